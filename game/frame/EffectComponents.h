#pragma once
// Small screen effects: alpha fades on an image, a hint of arrows shown one by one, a
// scrolling arrow texture, flipping sprites, objects that remove themselves (after a second,
// or when the player hits them), a slider moved by a swipe and a face that follows the camera.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
struct Collision;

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

class AlphaReducing : public Behaviour {
 public:
  enum class Type { FadeOut, FadeIn, FadeInOut };
  Type type = Type::FadeOut;
  float alphaReduce = 1;
  Ref<Image> myImage;
  bool isDecreasing = false;
  void Update() override;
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

// Scrolls a material's main texture sideways, as moving arrows on a marker.
class ArrowMovement : public Behaviour {
 public:
  Material* material = nullptr;
  float scrollSpeed = 0.5f;
  void Start() override;
  void Update() override;
};

class SpriteFlipping : public Behaviour {
 public:
  Ref<SpriteRenderer> sprite;
  Vector2 direction;
  SpriteFlipping();
  void Start() override;
  void splashing();
};

class BlastEffect : public Behaviour {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

class CamLookAt : public Behaviour {
 public:
  void Update() override;
};
