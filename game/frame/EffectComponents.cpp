/*
 * Runs small effects from per-frame updates, timed calls by name and a collision. The fades keep
 * their progress in the image's own alpha, so other code that writes that alpha shifts the fade.
 * The timed components register a method in their constructor under the name they later schedule,
 * and the two names must match. Some effects end by switching off or destroying an object.
 */
#include "game/frame/EffectComponents.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Material.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- FadeInOut

void FadeInOut::SetAlpha(float alpha) {
  // The clamp lets a fade land exactly on 0 or 1, where Update looks for the end of a pass.
  if (Image* image = myImage.get()) image->color.a = Mathf::Clamp01(alpha);
}

// Each enable restarts the fade. FadeIn begins opaque and the other two begin transparent.
void FadeInOut::OnEnable() {
  if (!myImage) myImage = GetComponent<Image>();
  isActive = true;
  isDecreasing = type == Type::FadeIn;
  SetAlpha(type == Type::FadeIn ? 1 : 0);
}

void FadeInOut::PassEnded(float restartAlpha) {
  // Alpha is put back before hiding, so a looping fade can go straight on with its next pass.
  SetAlpha(restartAlpha);
  if (repeat == Repeat::once)
    if (Image* image = myImage.get()) image->gameObject().SetActive(false);
}

void FadeInOut::Update() {
  Image* image = myImage.get();
  if (!image || !isActive) return;
  float step = speed * Time::deltaTime();
  float alpha = image->color.a;
  switch (type) {
    case Type::FadeIn:
      // FadeIn lowers the alpha: the image clears away and shows what is behind it. Speed 0.5
      // takes two seconds.
      SetAlpha(alpha - step);
      if (image->color.a <= 0) PassEnded(1);
      break;
    case Type::FadeOut:
      SetAlpha(alpha + step);
      if (image->color.a >= 1) PassEnded(0);
      break;
    case Type::FadeInOut:
      SetAlpha(isDecreasing ? alpha - step : alpha + step);
      // Reaching 1 only turns the fade round; the pass ends back at 0, so at speed 1 it lasts
      // about two seconds.
      if (!isDecreasing && image->color.a >= 1) {
        isDecreasing = true;
      } else if (isDecreasing && image->color.a <= 0) {
        isDecreasing = false;
        PassEnded(0);
      }
      break;
  }
}

// ---------------------------------------------------------------- AlphaReducing

void AlphaReducing::Update() {
  Image* image = myImage.get();
  if (!image) return;
  float step = alphaReduce * Time::deltaTime();
  // A reference into the image, so each change below shows directly.
  Color& c = image->color;
  switch (type) {
    // The names run opposite to FadeInOut: here FadeOut lowers the alpha and FadeIn raises it.
    case Type::FadeOut:
      c.a -= step;
      if (c.a <= 0) {
        image->gameObject().SetActive(false);
        // Restored while hidden, so the image is opaque and ready to fade when it is next switched
        // on.
        c.a = 1;
      }
      break;
    case Type::FadeIn:
      c.a += step;
      if (c.a >= 1) {
        image->gameObject().SetActive(false);
        c.a = 0;
      }
      break;
    case Type::FadeInOut:
      // This mode has no end: it pulses between 0 and 1 and does not hide the image.
      c.a = Mathf::Clamp01(isDecreasing ? c.a - step : c.a + step);
      Debug::LogError(isDecreasing ? "Pong" : "Ping");
      if (!isDecreasing && c.a >= 1) isDecreasing = true;
      else if (isDecreasing && c.a <= 0) isDecreasing = false;
      break;
  }
}

// ---------------------------------------------------------------- ArrowAnimation

ArrowAnimation::ArrowAnimation() { Callable("ArrowMovement", [this] { ArrowMovement(); }); }

void ArrowAnimation::HideAll() {
  for (auto& arrow : _arrows)
    if (GameObject* go = arrow.get()) go->SetActive(false);
}

void ArrowAnimation::Start() {
  HideAll();
  // Here speed is the number of seconds between arrows, so a larger value is slower.
  InvokeRepeating("ArrowMovement", 0.1f, speed);
}

void ArrowAnimation::ArrowMovement() {
  // The call after the last arrow only clears them: three arrows make a cycle of four calls, the
  // fourth leaving none shown. An empty list also ends here, before the indexing below.
  if (index >= static_cast<int>(_arrows.size())) {
    index = 0;
    HideAll();
    return;
  }
  if (GameObject* go = _arrows[static_cast<size_t>(std::max(index, 0))].get()) go->SetActive(true);
  ++index;
}

// ---------------------------------------------------------------- Destroyafteronesecod

Destroyafteronesecod::Destroyafteronesecod() { Callable("OnDest", [this] { OnDest(); }); }

// Removes the whole object, not just this component.
void Destroyafteronesecod::OnDest() { Object::Destroy(&gameObject()); }

// ---------------------------------------------------------------- SwipeSlider

void SwipeSlider::Update() {
  if (Input::touchCount() < 1) return;
  Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    touchStartPosition = touch.position;
    return;
  }
  if (touch.phase != TouchPhase::Moved) return;
  // Measured from where the touch began, not from the last frame, so a slow drag also passes the
  // threshold.
  float distance = touch.position.x - touchStartPosition.x;
  if (std::fabs(distance) <= swipeThreshold) return;
  RectTransform* rect = sliderRect.get();
  if (!rect) return;
  // A swipe of 540 pixels on a 1080 wide screen gives 0.5; a swipe to the left is negative and
  // gives 0.
  float share = Mathf::Clamp01(distance / static_cast<float>(Screen::width()));
  // Equal anchors pin the slider to a single point, halfway up its parent.
  rect->anchorMin = rect->anchorMax = Vector2{share, 0.5f};
}

// ---------------------------------------------------------------- ArrowMovement

void ArrowMovement::Start() {
  if (material) material->SetTextureOffset("_MainTex", {0, 0});
}

void ArrowMovement::Update() {
  // Taken from the total time rather than added up: at 10 seconds and speed 0.5 the offset is -5.
  if (material) material->SetTextureOffset("_MainTex", {-Time::time() * scrollSpeed, 0});
}

// ---------------------------------------------------------------- SpriteFlipping

SpriteFlipping::SpriteFlipping() { Callable("splashing", [this] { splashing(); }); }

// Twenty calls a second, so a sprite is back to its first side every 0.1 seconds.
void SpriteFlipping::Start() { InvokeRepeating("splashing", 0.1f, 0.05f); }

void SpriteFlipping::splashing() {
  SpriteRenderer* s = sprite.get();
  if (!s) return;
  // Each part of direction is a switch: (1, 0) flips sideways only, and 0.5 does nothing.
  if (direction.x >= 1) s->flipX = !s->flipX;
  if (direction.y >= 1) s->flipY = !s->flipY;
}

// ---------------------------------------------------------------- BlastEffect

void BlastEffect::OnCollisionEnter(const Collision& collision) {
  // Destroys this object; the player is left alone.
  if (collision.collider && collision.gameObject().CompareTag("Player")) Object::Destroy(&gameObject());
}

// ---------------------------------------------------------------- CamLookAt

void CamLookAt::Update() {
  // Without a camera to face there is nothing to turn to this frame.
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) transform().LookAt(cam->transform().position());
}
