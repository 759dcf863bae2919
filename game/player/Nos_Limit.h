#pragma once
// The driving HUD's nitro button. Nitro comes in charges, each a gauge that drains while
// the button is held; the last charge spent, the button offers a rewarded video that
// refills two. Charges live in "Nitro", the gauge (stored on release) in "NosValue".
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Button;
class CarUIButton;
class Image;
class Text;

class Nos_Limit : public Behaviour {
 public:
  // Every wake overwrites it: the rewarded-video gate pays the nitro reward through it.
  static inline Ref<Nos_Limit> instance;
  static constexpr float kEmptyGauge = 0.01f;
  // km/h a car's top speed rises above the hub's normal one while nitro is on.
  static constexpr float kTopSpeedBoost = 60;

  Ref<Text> buttonText;
  int availableTimes = 0;
  Ref<Image> fillImage;
  float fillSpeed = 0.5f;
  bool filling = true;
  Ref<Button> Nosbtn;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnButtonDown();
  void OnButtonUp();
  void nitroshow();
  void Nitro_Reward();
  void StopFilling() { filling = false; }
  void StartFilling() { filling = true; }

  float gauge() const;

 private:
  void SetGauge(float value);
  void UpdateButtonText();
  void Empty();
  void EnableCarButton(bool enabled);
  static void NitroOnCars(bool on);
};
