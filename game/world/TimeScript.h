#pragma once
// The level's count-down clock. The hub sets the limit and switches it on and off; when
// the time runs out the running level fails (except in the ramp and parkour missions).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Text;

class TimeScript : public Behaviour {
 public:
  static inline Ref<TimeScript> Instance;
  static inline bool TimerOn = false;
  // The time ran out in this level: the clock neither counts nor fails again.
  static inline bool timeup = false;

  float time = 0;
  Ref<Text> timeDisplayText;
  std::string minutes, seconds, milliseconds;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Bound in the scene.
  void Timer_Start();

  // The clock's text for `time`: minutes cut, seconds rounded, so 59.7 reads "0:60:700".
  static std::string ClockText(float time);
};
