/*
 * Runs a car on the lot up to the moment it leaves. Init places it on the grid, TryMove turns a
 * swipe into a direction, and FixedUpdate carries it along until OnCollisionEnter snaps it to a
 * cell and starts a short bounce. The flags isMoving, isCollisionMovement and isFinishing_ decide
 * who moves the car: the physics step, the bounce or the drive-off. The visual effects are
 * coroutines that share one property block, and Disable ends them and resets the flags they would
 * have cleared.
 */
#include "game/arcade/parking/MovableController.h"

#include <cmath>

#include "game/arcade/parking/GameController.h"
#include "game/arcade/parking/LevelController.h"
#include "game/arcade/parking/ParkingLogic.h"
#include "platform/engine/Time.h"
#include "platform/packages/hypercasual/ObstacleTilt.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

using hypercasual::AudioService;

void MovableController::Awake() {
  propertyBlock = MaterialPropertyBlock();
  isInteractable_ = true;
  // The part's rest pose is taken before a tilt or nudge can move it; Disable puts it back when it
  // cuts such a movement short.
  if (collidablePart) {
    partRestPosition_ = collidablePart->transform().localPosition();
    partRestEuler_ = collidablePart->transform().localEulerAngles();
  }
}

void MovableController::Start() {
  rb = GetComponent<Rigidbody>();
  isCollisionMovement = false;
  isTilting_ = false;
  isWaiting_ = false;
}

Vector3 MovableController::Position() const { return transform().position(); }
void MovableController::SetPosition(Vector3 p) { transform().SetPosition(p); }
Vector3 MovableController::Euler() const { return transform().eulerAngles(); }
void MovableController::SetEuler(Vector3 e) { transform().SetEulerAngles(e); }
Quaternion MovableController::Rotation() const { return transform().rotation(); }
void MovableController::SetRotation(Quaternion r) { transform().SetRotation(r); }
Vector3 MovableController::ForwardPosition() const {
  return Position() + transform().forward() * (static_cast<float>(Length()) / 2);
}
Vector3 MovableController::BackPosition() const {
  return Position() - transform().forward() * (static_cast<float>(Length()) / 2);
}

// Body colour, grey level and flash live in the same block, so sending it for one change carries
// the other values along.
void MovableController::ApplyBlock() {
  if (movableRenderer) movableRenderer->SetPropertyBlock(propertyBlock);
}

void MovableController::SetBodyColor(Color c) {
  bodyColor = c;
  propertyBlock.SetColor(SWAPPABLE_COLOR_ID, c);
  ApplyBlock();
}

void MovableController::Init(const MovableObjectData& data) {
  data_ = data;
  const Vector2Int size = data.movableObject ? data.movableObject->Size() : Vector2Int{1, 1};
  const Level* level = LevelController::CurrentLevel();
  const int rows = level ? level->Size().y : Level().Size().y;
  SetEuler({0, static_cast<float>(data.angle), 0});
  // Half the footprint, turned with the car: the way from its corner on the grid to its centre.
  // OnCollisionEnter needs it again to snap.
  offset = (Rotation() * Vector3(static_cast<float>(size.x), 0, -static_cast<float>(size.y))) * 0.5f;
  // Rows count from the far edge and z from the near one, hence rows minus y. A 1 by 2 car at
  // column 3, row 4, angle 0 on 15 rows has offset (0.5, 0, -1) and lands at x 3.5, z 10.
  Vector3 p(static_cast<float>(data.position.x) + offset.x, offset.y,
            static_cast<float>(rows - data.position.y) + offset.z);
  // The turned offset swings the car out of its entry's cell; these shifts make it pivot about
  // that cell's centre. The same car at 90 has offset (-1, 0, -0.5), so x goes from 2 to 3 while z
  // stays 10.5. Other angles get no shift.
  switch (data.angle) {
    case 90: case -270: p.x += 1; break;
    case 180: case -180: p.x += 1; p.z -= 1; break;
    case 270: case -90: p.z -= 1; break;
    default: break;
  }
  SetPosition(p);
  isMoving = false;
  stopAtNextStep_ = false;
  speed = 0;
  movementDirection = Vector3::zero();
  const GameConfigurations* config = GameController::GameConfigurations();
  SetBodyColor(config ? config->GetRandomMovableBodyColor() : Color::white());
  isInteractable_ = true;
  propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0);
  ApplyBlock();
  isCollisionMovement = false;
}

// A level of another kind fails the cast and leaves the car as it was.
void MovableController::PlaceFrom(const hypercasual::PuzzleLevel& level, int index) {
  if (const auto* own = dynamic_cast<const Level*>(&level)) Init(own->GetMovableObject(index));
}

void MovableController::TryMove(Vector2 delta) {
  Vector3 direction;
  // A car turned by an odd number of quarters lies along x and reads only the swipe's x; the
  // others read only y. A positive delta drives towards the negative axis.
  if (data_.angle % 180 != 0) {
    direction = Vector3::right();
    if (delta.x > 0) direction = -direction;
  } else {
    direction = Vector3::forward();
    if (delta.y > 0) direction = -direction;
  }
  movementDirection = direction;
  // Direction and forward lie on one axis, so the dot product is near 1 or -1 and 0.5 separates
  // them despite rounding.
  isMovingBackwards = Vector3::Dot(direction, transform().forward()) < 0.5f;
  speed = 0;
  // A swipe between a hit and the next physics step is lost to the stop that step makes.
  isMoving = true;
  // The running flash is stopped first, or two of them would write the albedo in turn.
  StopCoroutine(flash_);
  flash_ = StartCoroutine(HighlightFlash());
  AudioService::PlayVibration(AudioService::Vibration::Short);
}

void MovableController::FixedUpdate() {
  if (!isMoving) return;
  // The stop waits for this step so that isMoving stays true through all callbacks of a hit. When
  // two moving cars meet, each then sees the other as moving and neither is tilted, whichever
  // callback comes first.
  if (stopAtNextStep_) {
    stopAtNextStep_ = false;
    isMoving = false;
    return;
  }
  const float step = Time::fixedDeltaTime();
  // With the default tuning and a step of 0.02 s the speed grows by 1.2 a step and reaches 20 on
  // the 17th. It also grows during the drive-off, which reads it through TurnSpeed.
  if (speed < maxSpeed) speed = std::fmin(maxSpeed, speed + acceleration * step);
  if (!isFinishing_ && !isCollisionMovement) SetPosition(Position() + movementDirection * speed * step);
}

void MovableController::OnCollisionEnter(const Collision& collision) {
  if (!isMoving || isFinishing_ || !collision.collider) return;
  GameObject& other = collision.gameObject();
  const bool obstacle = other.layer() == kObstacleLayer;
  if (obstacle) {
    auto* tilt = other.GetComponentInParent<hypercasual::ObstacleTilt>();
    if (tilt && !tilt->IsTilting()) tilt->Collide(movementDirection);
  } else if (!collision.collider->CompareTag("WorldSpaceButton")) {
    auto* car = other.GetComponentInParent<MovableController>();
    // Only a car that stands still and is not yet tilting is tilted, so a tilt is not started
    // twice.
    if (car && car != this && !car->IsTilting() && !car->isMoving) car->Collide(movementDirection);
  }
  // Further contacts during the bounce may still tilt what they touch, but must not snap the car
  // or start a second bounce.
  if (isCollisionMovement) return;
  if (obstacle) {
    AudioService::PlaySound(AudioService::Sound::ObstacleHit);
  } else {
    if (hitParticle) {
      Vector3 at = hitParticle->transform().localPosition();
      // The particle sits at the end that hit: the sign of z follows the driving direction,
      // whatever sign the last hit left.
      at.z = isMovingBackwards ? -std::fabs(at.z) : std::fabs(at.z);
      hitParticle->transform().SetLocalPosition(at);
      hitParticle->Play();
    }
    AudioService::PlaySound(AudioService::Sound::ShortHorn);
  }
  EmojiesShow(0);
  if (rb) rb->SetVelocity(Vector3::zero());
  stopAtNextStep_ = true;
  // Back onto the cell it was entering from: a third of a cell back, then the nearest
  // cell, halves to the even one.
  const Vector3 p = Position();
  // Taking the offset off first puts the grid on whole numbers. With offset z -1, driving towards
  // +z, a hit at z 10.3 gives 10.97, rounds to 11 and snaps to 10; at 10.8 it is 11.47 and still
  // snaps to 10.
  const float cx = std::nearbyint(p.x - offset.x - movementDirection.x / 3);
  const float cz = std::nearbyint(p.z - offset.z - movementDirection.z / 3);
  const Vector3 snapped(offset.x + cx, offset.y, offset.z + cz);
  SetPosition(snapped);
  // Set before the bounce starts, so FixedUpdate leaves the position alone until Bounce clears it.
  isCollisionMovement = true;
  StartCoroutine(Bounce(snapped, movementDirection));
}

// Goes 0.3 towards the obstacle and back in two legs of 0.075 s. The last write lands exactly on
// the cell, since a frame rarely ends just at the leg's end.
Routine MovableController::Bounce(Vector3 snapped, Vector3 direction) {
  const float half = 0.075f;
  const Vector3 out = snapped + direction * 0.3f;
  for (float t = 0; t < half;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    SetPosition(Vector3::Lerp(snapped, out, t / half));
  }
  for (float t = 0; t < half;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    SetPosition(Vector3::Lerp(out, snapped, t / half));
  }
  SetPosition(snapped);
  isCollisionMovement = false;
  AudioService::PlayVibration(AudioService::Vibration::Short);
}

void MovableController::Collide(Vector3 direction) {
  // Set here and not in the routine, so a second hit already finds the car tilting.
  isTilting_ = true;
  // Read back, a yaw of 90 may come out as 89.99999: the grid's quarter turn is meant.
  const int yaw = parking::GridYaw(Euler().y);
  // The signs and the turn in TiltRoutine undo the car's yaw. A hit along the car's forward ends
  // as the same lean about z: yaw 0 hit towards +z and yaw 90 hit towards +x both give (0, 0, 1).
  const float a = yaw == 90 || yaw == 270 ? 1.0f : -1.0f;
  const float b = yaw == 180 || yaw == 0 ? 1.0f : -1.0f;
  StartCoroutine(TiltRoutine(direction.z * a, direction.x * b, static_cast<float>(yaw)));
}

Routine MovableController::TiltRoutine(float xRotation, float zRotation, float yaw) {
  if (!collidablePart) {
    isTilting_ = false;
    co_return;
  }
  Transform& part = collidablePart->transform();
  const Vector3 remembered = part.localEulerAngles();
  Vector3 from = remembered;
  const GameConfigurations* config = GameController::GameConfigurations();
  const Quaternion across = Quaternion::Euler(0, yaw + 90, 0);
  if (config) {
    for (const ::CollisionData& entry : config->CollisionData()) {
      const Vector3 target = (across * Vector3(xRotation, 0, zRotation)) * entry.Offset() + Vector3(0, 90, 0);
      // Each entry starts where the last one ended. A duration of 0 skips the loop, so nothing is
      // divided by zero and the next entry starts from this target.
      for (float t = 0; t < entry.Duration();) {
        co_await NextFrame{};
        t += Time::deltaTime();
        part.SetLocalEulerAngles(from + (target - from) * EaseValue(entry.EaseFunction(), t / entry.Duration()));
      }
      from = target;
    }
  }
  part.SetLocalEulerAngles(remembered);
  isTilting_ = false;
}

void MovableController::SetInteractable(bool interactable) {
  // Without this check a repeated call would start the fade again.
  if (interactable == isInteractable_) return;
  isInteractable_ = interactable;
  StopCoroutine(tint_);
  tint_ = StartCoroutine(TintFade(!interactable));
}

Routine MovableController::TintFade(bool toGrey) {
  const float from = toGrey ? 0.0f : 1.0f, to = toGrey ? 1.0f : 0.0f;
  for (float t = 0; t < 1;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, Mathf::Lerp(from, to, t));
    ApplyBlock();
  }
}

// Two legs of 0.2 s, up to the lit colour and back. Since t can pass the end of a leg, the last
// write sets the unlit value exactly.
Routine MovableController::HighlightFlash() {
  propertyBlock.SetColor(SWAPPABLE_COLOR_ID, bodyColor);
  const Color off(0, 0, 0, 0), lit(0.4f, 0.4f, 0.4f, 0.4f);
  const float half = 0.2f;
  for (int leg = 0; leg < 2; ++leg) {
    const Color from = leg == 0 ? off : lit, to = leg == 0 ? lit : off;
    const Ease ease = leg == 0 ? Ease::OutSine : Ease::InSine;
    for (float t = 0; t < half;) {
      co_await NextFrame{};
      t += Time::deltaTime();
      const float k = EaseValue(ease, t / half);
      propertyBlock.SetColor(ALBEDO_ID, Color(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                              from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k));
      ApplyBlock();
    }
  }
  propertyBlock.SetColor(ALBEDO_ID, off);
  ApplyBlock();
}

void MovableController::Disable() {
  // The stopped routines no longer reach the lines that clear their flags or restore the part, so
  // both are done by hand below.
  StopAllCoroutines();
  isMoving = false;
  stopAtNextStep_ = false;
  isFinishing_ = false;
  isCollisionMovement = false;
  isTilting_ = false;
  isWaiting_ = false;
  if (collidablePart) {
    collidablePart->transform().SetLocalPosition(partRestPosition_);
    collidablePart->transform().SetLocalEulerAngles(partRestEuler_);
  }
  for (auto& e : Emojies)
    if (e) e->SetActive(false);
  gameObject().SetActive(false);
}
