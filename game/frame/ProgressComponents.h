#pragma once
// Progress shown on screen: timed loading bars that fill without loading anything, a
// panel shown after a fake loading object, fill animations, and a counter that counts a
// reward up and then credits it to the coins.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AsyncOperation;
class GameObject;
class Image;
class Slider;
class Text;

// A loading bar that fills in `secondsToFill` of frame time and writes "00%" as it goes.
class TimedLoadingBar : public Behaviour {
 public:
  Ref<Image> loadingBar;
  Ref<Text> loadingText;
  bool isLoading = false;
  std::shared_ptr<AsyncOperation> asyncOperation;  // never set: nothing is loaded

  void OnEnable() override { GameStart(); }
  void Update() override;
  void GameStart();

 protected:
  explicit TimedLoadingBar(float secondsToFill) : secondsToFill_(secondsToFill) {}

 private:
  float secondsToFill_;
};

class LoadingScene : public TimedLoadingBar {
 public:
  LoadingScene() : TimedLoadingBar(12) {}
  void Start() override { GameStart(); }
};

class BarLoading : public TimedLoadingBar {
 public:
  BarLoading() : TimedLoadingBar(4.5f) {}
  void OnDisable() override { isLoading = false; }
};

class NotificationPanelOn : public Behaviour {
 public:
  Ref<GameObject> fakeLoading;
  Ref<GameObject> notificationPanel;
  void OnEnable() override;
  Routine ShowAfterLoading();
};

class FillImage : public Behaviour {
 public:
  float Speed = 1;
  Ref<Image> img;
  float endvalue = 0;
  bool isFill = false;
  void OnEnable() override;
  void Update() override;
};

class FillSlider : public Behaviour {
 public:
  float Speed = 1;
  Ref<Slider> slider;
  float endvalue = 0;
  bool isFill = false;
  void OnEnable() override;
  void Update() override;
};

class ReferenceBar : public Behaviour {
 public:
  Ref<Slider> ref_Slider;
  Ref<Image> fillImage;
  float maxValue = 0;
  void Update() override;
};

class NumberCounter : public Behaviour {
 public:
  float startDelay = 0;
  float counterSpeed = 1;
  float endDelay = 0;
  float targetNumber = 0;
  Ref<Text> displayCountText;
  float currentDisplayNumber = 0;

  void Start() override;
  Routine CountUp();
};
