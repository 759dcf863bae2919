/*
 * Drives the player's car through two loops: the physics step pushes it forward at currentSpeed,
 * while the frame update reads the pointer and starts lane changes. A swipe launches two
 * coroutines side by side, one sliding x to the neighbouring lane and one yawing the car out and
 * back, and both write finishTurn, which Update checks before it starts another swipe. Hits with
 * traffic wear down initialHealth until the car dies and raises PlayerDied. Steering, gold and
 * hits count only while the game manager reports the Playing state, so without a manager the car
 * stays idle.
 */
#include "game/arcade/crashracer/PlayerController.h"

#include <cmath>

#include "game/arcade/crashracer/CameraControllerCrashy.h"
#include "game/arcade/crashracer/GameManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/StaticState.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using hypercasual2::SoundManager;

namespace {
// PlayerDied is static and outlives any one car, so its listeners need clearing apart from the
// life of the objects that added them.
const bool registered = StaticState::Register([] { PlayerController::PlayerDied.RemoveAllListeners(); });

// Lane centres lie 4 apart and the outermost sit at x = -8 and 8, which gives -8, -4, 0, 4 and 8
// for a car that starts on one of them.
constexpr float kLane = 4;
constexpr float kSideLane = 8;

// Null when no manager exists, so callers test the result before using it.
GameManager* Manager() { return GameManager::Instance.get(); }

// Nearest whole number, halves to the even one (the default rounding mode).
float NearestLane(float x) { return std::nearbyint(x); }

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// The pointer: the first finger, else the mouse.
bool PointerPressed(Vector3& at) {
  // While a finger is down the mouse is not consulted, so the two inputs cannot mix within one
  // frame.
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    at = {t.position.x, t.position.y, 0};
    return t.phase == TouchPhase::Began;
  }
  at = Input::mousePosition();
  return Input::GetMouseButtonDown(0);
}

bool PointerHeld(Vector3& at) {
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    at = {t.position.x, t.position.y, 0};
    // A finger counts as held in its first frame too, since only Ended and Canceled are excluded.
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }
  at = Input::mousePosition();
  return Input::GetMouseButton(0);
}
}  // namespace

PlayerController::PlayerController() {
  CallableRoutine("TurnRight", [this] { return TurnRight(); });
  CallableRoutine("TurnLeft", [this] { return TurnLeft(); });
  CallableRoutine("IncreaseCurrentSpeed", [this] { return IncreaseCurrentSpeed(); });
}

bool PlayerController::Playing() const { return Manager() && Manager()->gameState() == GameState::Playing; }

void PlayerController::Die() {
  if (PlayerDied.listenerCount() > 0) PlayerDied.Invoke();
}

void PlayerController::OnGameStateChanged(GameState, GameState) {}

void PlayerController::OnEnable() {
  // The handler holds a Ref and not a bare this, so a call that arrives after the car is gone does
  // nothing.
  stateSubscription_ = GameManager::GameStateChanged.Subscribe([ref = Ref<PlayerController>(this)](GameState n, GameState o) {
    if (PlayerController* p = ref.get()) p->OnGameStateChanged(n, o);
  });
}

void PlayerController::OnDisable() { GameManager::GameStateChanged.Unsubscribe(stateSubscription_); }

// Dresses the car as the selected model, then readies speed, particles and physics. With no
// character manager or no selection, the mesh and material already on the object stay.
void PlayerController::Start() {
  auto* characters = hypercasual2::CharacterManager::Instance.get();
  if (const hypercasual2::CarModel* model = characters ? characters->Selected() : nullptr) {
    if (auto* filter = GetComponent<MeshFilter>()) filter->sharedMesh = model->mesh;
    // Replaces the whole material list with one entry.
    if (auto* renderer = GetComponent<Renderer>()) renderer->sharedMaterials = {model->material};
    if (model->material) model->material->SetShader(curvedWorld);
  }
  finishTurn = true;
  if (GameManager* gm = Manager()) currentSpeed = gm->initialSpeed;
  rigid = GetComponent<Rigidbody>();
  if (ParticleSystem* p = particle.get()) p->gameObject().SetActive(false);
  StartCoroutine(IncreaseCurrentSpeed());
  if (Rigidbody* body = rigid.get()) {
    body->SetMaxAngularVelocity(maxAngularVelocity);
    body->ResetCenterOfMass();
  }
}

// Each pass adds one frame's share of increaseSpeedFactor and then waits half a second: at 30
// frames a second and a factor of 150, that is 5 units a pass.
Routine PlayerController::IncreaseCurrentSpeed() {
  GameManager* gm = Manager();
  if (!gm) co_return;
  while (currentSpeed < gm->playerSpeed && Playing()) {
    currentSpeed += gm->increaseSpeedFactor * Time::deltaTime();
    co_await WaitForSeconds{0.5f};
    // The manager may have gone during the wait, so it is fetched and tested again before the loop
    // condition reads it.
    gm = Manager();
    if (!gm) co_return;
  }
  currentSpeed = gm->playerSpeed;
}

// Writes the whole velocity, so sideways and vertical speed is dropped at each physics step of
// play; lane changes therefore move the position through SetX. Once play ends this returns at once
// and forces act on the body freely.
void PlayerController::FixedUpdate() {
  if (!Playing()) return;
  if (Rigidbody* body = rigid.get()) body->SetVelocity({0, 0, currentSpeed});
  if (ParticleSystem* p = particle.get()) p->transform().SetPosition(transform().position() + Vector3(0, 0, 30));
}

void PlayerController::Update() {
  Vector3 pointer;
  // A press counts wherever it begins, so a swipe is measured from where the finger went down.
  if (PointerPressed(pointer)) mouseDownPosition = pointer;
  GameManager* gm = Manager();
  // The press above is recorded before this test, so a finger that goes down during a lane change
  // still sets the start of the next swipe.
  if (!gm || !Playing() || !finishTurn) return;
  if (!PointerHeld(pointer)) return;
  // Start minus current, so a move to the right is negative: pressed at 300 and now at 700 gives
  // -400 before the division, which selects TurnRight.
  xDistance = (mouseDownPosition.x - pointer.x) / static_cast<float>(Screen::width());
  if (std::fabs(xDistance) <= gm->horizontalThresholdSwipe) return;
  CameraControllerCrashy* camera = cameraController.get();
  if (xDistance < 0) {
    StartCoroutine(TurnRight());
    StartCoroutine(Rotate(gm->rotateAngle));
    if (camera) camera->MoveRight();
  } else {
    StartCoroutine(TurnLeft());
    StartCoroutine(Rotate(-gm->rotateAngle));
    if (camera) camera->MoveLeft();
  }
  // The swipe's origin moves to the present point, so a finger that stays down must travel the
  // distance again to trigger another change.
  mouseDownPosition = pointer;
}

Routine PlayerController::TurnRight() { return ChangeLane(kLane); }
Routine PlayerController::TurnLeft() { return ChangeLane(-kLane); }

// Reads the position afresh and changes only x, so the forward travel made since the last call is
// kept.
void PlayerController::SetX(float x) {
  Vector3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
}

Routine PlayerController::ChangeLane(float step) {
  finishTurn = false;
  co_await WaitForFixedUpdate{};
  // Rounds off small drift, so a car at 3.97 starts from 4 and aims for exactly 8 or 0.
  float startX = NearestLane(transform().position().x);
  float endX = startX + step;
  // From 8 a step of 4 gives 12 and is refused, while from 4 it gives 8 and is allowed. finishTurn
  // is set again on this exit too, or swipes would stay blocked.
  if (std::fabs(endX) > kSideLane) {
    finishTurn = true;
    co_return;
  }
  float turnTime = Manager() ? Manager()->turnTime : 0.3f;
  float elapsed = 0;
  while (elapsed < turnTime) {
    co_await NextFrame{};
    elapsed += Time::deltaTime();
    SetX(Mathf::Lerp(startX, endX, elapsed / turnTime));
  }
  // Exactly on the lane, so the next change starts from it.
  SetX(endX);
  finishTurn = true;
}

// Yaws to the angle and back in two equal legs: a turnTime of 0.3 gives 0.15 seconds each. The
// first leg blends from the starting rotation to the target, the second reverses it, so the car
// ends as it began.
Routine PlayerController::Rotate(float angle) {
  finishTurn = false;
  co_await WaitForFixedUpdate{};
  float x = transform().position().x;
  if (x <= -kSideLane || x >= kSideLane) {
    finishTurn = true;
    co_return;
  }
  float half = (Manager() ? Manager()->turnTime : 0.3f) / 2;
  Quaternion from = transform().rotation();
  Quaternion to = Quaternion::Euler(0, angle, 0);
  for (int leg = 0; leg < 2; ++leg) {
    float elapsed = 0;
    while (elapsed < half) {
      co_await NextFrame{};
      elapsed += Time::deltaTime();
      // The last frame usually overshoots the leg, so the fraction is held at 1 and each leg ends
      // exactly on its target.
      float t = Mathf::Clamp01(elapsed / half);
      transform().SetRotation(leg == 0 ? Quaternion::Slerp(from, to, t) : Quaternion::Slerp(to, from, t));
    }
  }
  finishTurn = true;
}

void PlayerController::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Gold") || !Playing()) return;
  if (auto* coins = hypercasual2::CoinManager::Instance.get()) {
    coins->AddCoins(1);
    other.gameObject().SetActive(false);
    // Moves the collected piece under the coin manager, so it no longer belongs to the object that
    // held it.
    other.transform().SetParent(&coins->transform());
  } else {
    other.gameObject().SetActive(false);
  }
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->coin);
}

// Takes the strength of the hit from the remaining health, which carries over between hits: with 5
// left, an impulse of 3 leaves 2 and a second one kills. At playerSpeed or above, a hit with
// traffic is fatal whatever the health. The struck car stops driving and may tumble freely. gm
// needs no null test, because Playing() has already found a manager.
void PlayerController::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider || !collision.gameObject().CompareTag("Car") || !Playing()) return;
  GameManager* gm = Manager();
  GameObject& car = collision.gameObject();
  initialHealth -= collision.impulse.magnitude();
  if (auto* traffic = car.GetComponent<hypercasual2::TrafficCar>()) traffic->stop = true;
  if (Rigidbody* body = car.GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::None);
  Vector3 carPos = transform().position(), otherPos = car.transform().position();
  Vector3 direction = (otherPos - carPos).normalized();
  Rigidbody* body = rigid.get();
  if (initialHealth <= 0 || currentSpeed >= gm->playerSpeed) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->gameOver);
    Die();
    if (CameraControllerCrashy* camera = cameraController.get()) camera->ShakeCamera();
    if (ParticleSystem* p = particle.get(); p && p->gameObject().activeSelf()) p->gameObject().SetActive(false);
    if (body) {
      // The constraints must go before the spin starts, since a frozen axis would not turn.
      body->SetConstraints(RigidbodyConstraints::None);
      StartCoroutine(AddForce(body, true, 0, 0, direction, &car));
    }
  }
  // Pushes the player sideways, away from the struck car, and forward by twice the gap to 200: at
  // speed 40 that is 320, at 60 it is 280.
  if (body) body->AddForce({otherPos.x >= carPos.x ? -40.0f : 40.0f, 0, (200 - currentSpeed) * 2}, ForceMode::Impulse);
}

// Applies torque over two physics steps, then replaces the resulting spin with the full limit on
// each turning axis. The torque only decides the signs: a direction of (0.6, 0, 0.8) for the
// player gives (-300, 0, -400). The body is looked up again after each wait, as it may be gone by
// then.
Routine PlayerController::AddForce(Rigidbody*, bool isForPlayer, float, float, Vector3 dirCollision, GameObject*) {
  float factor = isForPlayer ? -500.0f : 40.0f;
  for (int step = 0; step < 2; ++step) {
    co_await WaitForFixedUpdate{};
    if (Rigidbody* body = rigid.get()) body->AddTorque(dirCollision * factor);
  }
  co_await EndOfFrame{};
  if (Rigidbody* body = rigid.get()) body->SetAngularVelocity(SpinAtLimit(body->angularVelocity(), maxAngularVelocity));
}

// For example (3, -2, 0) with a limit of 25 becomes (25, -25, 0).
Vector3 PlayerController::SpinAtLimit(Vector3 w, float limit) {
  return {Sign(w.x) * limit, Sign(w.y) * limit, Sign(w.z) * limit};
}
