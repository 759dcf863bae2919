/*
 * Moves, shakes and zooms the camera in answer to the game state and the player's death. Start
 * records the resting field of view, angles, offset to the car and the car's place in the picture,
 * so the scene must be in its starting pose by then. While a game runs, LateUpdate follows the
 * car, with the shake and the sideways moves working on the same position. Death starts the zoom,
 * and the change to Playing restores field of view and angles.
 */
#include "game/arcade/crashracer/CameraControllerCrashy.h"

#include <cmath>

#include "game/arcade/crashracer/GameManager.h"
#include "game/arcade/crashracer/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/media/Camera.h"

namespace {
GameState State() {
  // With no game manager the answer is Prepare, so loops that need Playing end instead of running
  // on.
  GameManager* gm = GameManager::Instance.get();
  return gm ? gm->gameState() : GameState::Prepare;
}
}  // namespace

void CameraControllerCrashy::Start() {
  mainCam = GetComponent<Camera>();
  if (Camera* cam = mainCam.get()) {
    defaultFOV = cam->fieldOfView;
    if (GameObject* player = playerTransform.get())
      defaultPlayerInViewport = cam->WorldToViewportPoint(player->transform().position());
  }
  defaultEulerAngles = transform().localEulerAngles();
  if (GameObject* player = playerTransform.get()) originalDistance = transform().position() - player->transform().position();
  // The listeners hold a reference they test on each call, so an event that comes after the camera
  // is gone does nothing.
  Ref<CameraControllerCrashy> self(this);
  stateSubscription_ = GameManager::GameStateChanged.Subscribe([self](GameState n, GameState o) {
    if (auto* c = self.get()) c->OnGameStateChanged(n, o);
  });
  diedSubscription_ = PlayerController::PlayerDied.Subscribe([self] {
    if (auto* c = self.get()) c->OnPlayerDie();
  });
  subscribed_ = true;
}

void CameraControllerCrashy::OnDestroy() {
  // If Start has not run, both ids are still 0 and belong to no subscription of this camera.
  if (!subscribed_) return;
  GameManager::GameStateChanged.Unsubscribe(stateSubscription_);
  PlayerController::PlayerDied.Unsubscribe(diedSubscription_);
}

void CameraControllerCrashy::LateUpdate() {
  GameObject* player = playerTransform.get();
  GameManager* gm = GameManager::Instance.get();
  if (!player || !gm) return;
  bool playing = gm->gameState() == GameState::Playing;
  if (!playing && !gm->cameraAlwaysfollowPlayer) return;
  // SmoothDamp keeps its speed in velocity between frames, so the member must persist. The follow
  // time is 0.1 s in play and a slower 0.5 s otherwise.
  transform().SetPosition(Vector3::SmoothDamp(transform().position(), player->transform().position() + originalDistance,
                                              velocity, playing ? smoothTime : 0.5f, Time::deltaTime()));
}

void CameraControllerCrashy::Update() {
  if (currentShakeDuration <= 0) return;
  // Jitters round where it has got to, so the picture drifts a little as it shakes.
  originalPos = transform().position();
  transform().SetPosition(originalPos + Random::insideUnitSphere() * shakeAmount);
  // The factor stretches the shake: 0.1 at a factor of 0.3 lasts about a third of a second.
  currentShakeDuration -= Time::deltaTime() * decreaseFactor;
  if (currentShakeDuration <= 0) {
    currentShakeDuration = 0;
    // Takes back the last jitter, so the shake does not end off to one side.
    transform().SetPosition(originalPos);
  }
}

void CameraControllerCrashy::MoveRight() { StartCoroutine(MoveSideways(4)); }
void CameraControllerCrashy::MoveLeft() { StartCoroutine(MoveSideways(-4)); }

Routine CameraControllerCrashy::MoveSideways(float step) {
  // Rounding removes the remains of smoothing and shaking, so small errors do not add up over many
  // lane changes.
  float startX = std::nearbyint(transform().position().x);
  float endX = startX + step;
  // From x = 4 a step right ends at 8 and is allowed; from 8 it would end at 12 and is dropped.
  if (std::fabs(endX) > 8) co_return;
  GameManager* gm = GameManager::Instance.get();
  float turnTime = gm ? gm->turnTime : 0.3f;
  float elapsed = 0;
  while (State() == GameState::Playing && elapsed < turnTime) {
    // The position is read again each frame and only x is replaced, so the forward movement made
    // by LateUpdate is kept.
    Vector3 p = transform().position();
    p.x = Mathf::Lerp(startX, endX, elapsed / turnTime);
    transform().SetPosition(p);
    co_await NextFrame{};
    elapsed += Time::deltaTime();
  }
}

void CameraControllerCrashy::ShakeCamera() {
  originalPos = transform().position();
  currentShakeDuration = shakeDuration;
}

void CameraControllerCrashy::OnPlayerDie() { StartCoroutine(Zoom()); }

Routine CameraControllerCrashy::Zoom() {
  Camera* cam = mainCam.get();
  if (!cam) co_return;
  // From 60 down to 40 in steps of 2 takes ten frames, whatever their length.
  while (cam->fieldOfView > zoomInFov) {
    cam->fieldOfView -= 2;
    co_await NextFrame{};
    // The camera may have been destroyed during the wait, so it is fetched again after each one.
    if (!(cam = mainCam.get())) co_return;
  }
  // Keeps the wreck at its usual height in the picture until a new game plays.
  while (State() != GameState::Playing) {
    GameObject* player = playerTransform.get();
    if (player) {
      // Positive when the car sits lower in the picture than at the start. At 0.25 instead of 0.35
      // the difference is 0.1, and the camera tilts down by 0.08 degrees this frame. The
      // correction shrinks as the car nears its old height.
      float dy = defaultPlayerInViewport.y - cam->WorldToViewportPoint(player->transform().position()).y;
      Vector3 e = transform().localEulerAngles();
      e.x += dy * 0.8f;
      transform().SetLocalEulerAngles(e);
    }
    co_await NextFrame{};
    if (!(cam = mainCam.get())) co_return;
  }
}

void CameraControllerCrashy::OnGameStateChanged(GameState gameState, GameState) {
  if (gameState != GameState::Playing) return;
  // Undoes what Zoom changed; the same change to Playing ends Zoom's second loop.
  if (Camera* cam = mainCam.get()) cam->fieldOfView = defaultFOV;
  transform().SetLocalEulerAngles(defaultEulerAngles);
}

void CameraControllerCrashy::FixPosition() {
  // Jumps straight to the follow position, without the smoothing of LateUpdate.
  if (GameObject* player = playerTransform.get()) transform().SetPosition(player->transform().position() + originalDistance);
}
