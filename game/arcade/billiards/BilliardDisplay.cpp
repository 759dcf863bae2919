/*
 * Dresses the billiard scene from what is found at run time. The start-up work picks the table's
 * sprite, sizes the camera and colours the cue's cover once, while the ball's shadow is placed
 * again on every update. References to scene objects are tested before use, so a scene without one
 * of them simply goes without that effect.
 */
#include "game/arcade/billiards/BilliardDisplay.h"

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/media/QualitySettings.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/packages/eightball/ShotControls.h"
#include "platform/ui/Ui.h"

void FakeShadowController::Start() {
  if (shadowTemplate) shadow = Object::Instantiate(shadowTemplate);
  table = GameObject::Find("Table");
}

void FakeShadowController::Update() {
  GameObject* b = ball.get();
  GameObject* s = shadow.get();
  if (!s) return;
  // Disabling the component along with hiding the shadow ends these updates, so a ball that
  // becomes active again does not get its shadow back by itself.
  if (!b || !b->activeInHierarchy()) {
    s->SetActive(false);
    SetEnabled(false);
    return;
  }
  Vector3 p = b->transform().position();
  Vector3 centre = table ? table->transform().position() : Vector3::zero();
  // Only x and y count for the direction. With the table at the origin and the ball at (3, 4),
  // away is (0.6, 0.8) and the shadow shifts by (0.024, 0.032), plus 0.04 in z.
  Vector3 away = Vector3{p.x - centre.x, p.y - centre.y, 0}.normalized();
  s->transform().SetPosition({p.x + kOffset * away.x, p.y + kOffset * away.y, p.z + kOffset});
}

void SetTableTexture::Start() {
  int n = GameManagerBilliard::Instance().tableNumber;
  if (n < 0 || n >= static_cast<int>(sprites.size())) {
    Debug::LogError("SetTableTexture: table " + std::to_string(n) + " has no picture; showing table 0.");
    n = 0;
  }
  // Falling back to table 0 still needs a list with at least one sprite, so this test has to come
  // before the indexing.
  if (sprites.empty()) return;
  if (auto* own = GetComponent<SpriteRenderer>()) own->sprite = sprites[n];
  if (downside) downside->sprite = sprites[n];
}

void BallUIController::Start() {
  if (GameObject* gui = GameObject::Find("PotedBallsGUI")) display = gui->GetComponent<eightball::PottedBallsDisplay>();
}

void BallUIController::moveOthersAfterPot() {
  if (display) display->moveOthers();
}

void ChangeBallsMessageText::changeSprite() {
  if (auto* image = GetComponent<Image>()) image->sprite = other;
}

void CameraAdjustSize::Start() {
  // The orthographic size is half the visible height. For a width of 14.2 on a 1920x1080 screen it
  // is 14.2 * 1080 / 1920 * 0.5, about 3.99.
  if (auto* camera = GetComponent<Camera>(); camera && Screen::width() > 0)
    camera->orthographicSize = widthToBeSeen * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) * 0.5f;
  QualitySettings::SetQualityLevel(5);
}

void CueHideSetColor::Start() {
  Camera* camera = Camera::main();
  auto* sprite = GetComponent<SpriteRenderer>();
  if (!camera || !sprite) return;
  Color c = camera->backgroundColor;
  // The background's alpha may be below 1; the sprite must be opaque to hide what is behind it.
  c.a = 1;
  sprite->color = c;
}
