#pragma once
// Small screen effects: alpha fades on an image, a hint of arrows shown one by one, an
// object that removes itself after a second, and a slider moved by a swipe.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;
class Image;
class RectTransform;

class FadeInOut : public Behaviour {
 public:
  enum class Type { FadeIn, FadeOut, FadeInOut };
  enum class Repeat { once, loop };
  Type type = Type::FadeIn;
  Repeat repeat = Repeat::once;
  float speed = 1;
  Ref<Image> myImage;
  bool isActive = false;
  bool isDecreasing = false;

  void OnEnable() override;
  void OnDisable() override { isActive = false; }
  void Update() override;

 private:
  void SetAlpha(float alpha);
  // One pass ended: hidden with `once`, started again with `loop`.
  void PassEnded(float restartAlpha);
};

class ArrowAnimation : public Behaviour {
 public:
  float speed = 1;
  std::vector<Ref<GameObject>> _arrows;
  int index = 0;

  ArrowAnimation();
  void Start() override;
  void ArrowMovement();

 private:
  void HideAll();
};

class Destroyafteronesecod : public Behaviour {
 public:
  Destroyafteronesecod();
  void OnEnable() override { Invoke("OnDest", 1); }
  void OnDest();
};

class SwipeSlider : public Behaviour {
 public:
  Ref<RectTransform> sliderRect;
  float swipeThreshold = 100;
  Vector2 touchStartPosition;
  void Update() override;
};
