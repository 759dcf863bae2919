#pragma once
// Buttons that open after a play-time count-down or after rewarded videos. One keeper
// counts the stored timers down in game time in every scene and saves them each frame.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Button;
class GameObject;
class PlayVideoAd;
class Text;

class EnvironmentUnlockTimer : public Behaviour {
 public:
  static inline Ref<EnvironmentUnlockTimer> Instance;

  float unlockTime = 0;
  float UnlockTimer_DrivingSchool = 0, UnlockTimer_Rain = 0, UnlockTimer_Snow = 0, UnlockTimer_Night = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  // One count-down step: each timer above 1 s loses the frame time; all are stored.
  void UpdateTimerUI();

 private:
  // A second keeper goes away at once and counts nothing meanwhile.
  bool duplicate_ = false;
};

class UnlockOnTimer : public Behaviour {
 public:
  std::string name;  // "DrivingSchool", "Rain", "Snow" or "Night"
  Ref<Button> unlockbutton;
  Ref<Text> displayText;
  Ref<GameObject> unlockIcon;
  std::string minutes, seconds;

  void Update() override;
  // "UNLOCK AFTER m:ss" for `secondsLeft`.
  static std::string Label(float secondsLeft);
};

class VideoUnlock : public Behaviour {
 public:
  Ref<GameObject> WatchAd;
  int btnnumber = 0;
  Ref<PlayVideoAd> PlayVideoAd_Instance;
  bool multipleads = false;
  int multipleads_number = 1;
  Ref<Text> multipleads_Text;

  void OnEnable() override;
  void showrewarded();
  // After the gate counted one more view.
  void hidebutton();

 private:
  int Views() const;
  int Needed() const { return multipleads ? multipleads_number : 1; }
  void Open();
};
