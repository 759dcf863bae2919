/*
 * Holds a car's tuning, running state and saved state, and joins three callers: the template,
 * through the overrides of PuzzleMovable, the physics callbacks, and the routines of the
 * drive-off. A swipe sets the movement, a collision ends it, and a trigger hands the car to the
 * MoveToFinish chain. FinishSnap records how far that chain has come, so a State taken on the way
 * can start it again.
 */
#pragma once
// One parking car: placed on the lot's grid from its level entry, swiped along its own
// axis, stopped, snapped and bounced by what it hits, tilted when hit, and driven off the
// lot once it reaches a road.
#include <any>
#include <string>
#include <vector>

#include "game/arcade/parking/ParkingRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/media/MaterialPropertyBlock.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/hypercasual/Puzzle.h"
#include "platform/physics/Rigidbody.h"

class MovableController : public hypercasual::PuzzleMovable {
 public:
  // The order is the order of the drive-off: MoveToFinish enters at the saved stage and runs
  // through the later ones.
  enum class FinishStage { WAITING, MOVING_IN_PARKING, ROTATING, FINISHING };
  // The pose is the one at the start of the stage, not the current one, so a restored car repeats
  // the stage from its beginning. Save leaves finishPosition alone; it is set once, before the
  // first stage.
  struct FinishSnap {
    FinishStage stage = FinishStage::WAITING;
    Vector3 position;
    Vector3 euler;
    Vector3 finishPosition;
    void Save(FinishStage s, Vector3 p, Vector3 e) {
      stage = s;
      position = p;
      euler = e;
    }
  };
  // CreateState fills this by position, so a new or moved field must change there too. Swapping
  // two of the neighbouring bools would still compile.
  struct State {
    Vector3 position;
    Vector3 euler;
    float speed = 0;
    Vector3 offset;
    Vector3 movementDirection;
    bool isMoving = false;
    bool isFinishing = false;
    bool isMovingBackwards = false;
    FinishSnap finishSnap;
    Color bodyColor;
  };

  static inline const int ALBEDO_ID = Shader::PropertyToID("_Albedo");
  static inline const int TINT_ID = Shader::PropertyToID("_Tint");
  static inline const int SWAPPABLE_COLOR_ID = Shader::PropertyToID("_SwappableColor");
  static inline const int GRAYSCALE_INTENSITY_ID = Shader::PropertyToID("_GrayscaleIntensity");
  static constexpr int kObstacleLayer = 9;

  // Set on the car's template.
  float acceleration = 60;
  float maxSpeed = 20;
  Ref<MeshRenderer> movableRenderer;
  // The visible part that tilts, nudges and returns to rest while the car's own transform stays on
  // the grid.
  Ref<GameObject> collidablePart;
  Ref<ParticleSystem> exhaustParticle;
  Ref<ParticleSystem> hitParticle;
  // Running state.
  float speed = 0;
  // From the grid corner to the car's centre, already turned by the car's angle.
  Vector3 offset;
  // A unit vector along world x or z, or zero before the first swipe.
  Vector3 movementDirection;
  Ref<Rigidbody> rb;
  Color bodyColor = Color::white();
  bool isMoving = false;
  // True when the car drives against its own forward; it selects the edge target and the kind of
  // turn.
  bool isMovingBackwards = false;
  // True while Bounce owns the position.
  bool isCollisionMovement = false;
  FinishSnap finishSnap;
  // Slots may be empty; EmojiesShow picks by index, so the order matters.
  std::vector<Ref<GameObject>> Emojies;
  MaterialPropertyBlock propertyBlock;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Vector3 Euler() const;
  void SetEuler(Vector3 e);
  Quaternion Rotation() const;
  void SetRotation(Quaternion r);
  Vector3 ForwardPosition() const;
  Vector3 BackPosition() const;
  Color BodyColor() const { return bodyColor; }
  void SetBodyColor(Color c);
  bool IsTilting() const { return isTilting_; }
  // True only while another leaving car holds this one at the edge of the road.
  bool IsWaitingForOtherCarToPass() const { return isWaiting_; }
  bool IsInteractable() const { return isInteractable_; }
  // Null until a trigger was entered, and again after a restore.
  Transform* Road() const { return road_ ? &road_->transform() : nullptr; }
  bool IsFinishing() const { return isFinishing_; }
  const MovableObjectData& Data() const { return data_; }
  // The car's length and width in cells.
  int Length() const { return data_.movableObject ? data_.movableObject->Size().y : 0; }

  void Init(const MovableObjectData& data);
  void TryMove(Vector2 delta) override;
  void SetInteractable(bool interactable) override;
  void Disable() override;
  void Collide(Vector3 direction);
  State CreateState() const;
  // Rebuilds a car from a snapshot and, if it was leaving, starts the drive-off again.
  void Init(const State& state, const MovableObjectData& data);
  void EmojiesShow(int value);

  // What the template calls.
  void PlaceFrom(const hypercasual::PuzzleLevel& level, int index) override;
  bool Interactable() const override { return isInteractable_; }
  Vector3 FrontPoint() const override { return ForwardPosition(); }
  Vector3 BackPoint() const override { return BackPosition(); }
  std::any Snapshot() const override { return CreateState(); }
  void Restore(const std::any& state, const hypercasual::PuzzleLevel& level, int index) override;

  // The drive-off's routines.
  Routine MoveToFinish(Vector3 finishPosition);
  // Takes the snapshot by value: the routine overwrites finishSnap as it goes.
  Routine MoveToFinish(FinishSnap snap);
  Routine IsOtherFinishingMovableClose();
  Routine MoveToTarget(Vector3 target, bool final);
  Routine MoveInCircle();
  Routine BeckwardsCircle();

 private:
  void ApplyBlock();
  // Never zero while maxSpeed is positive, so the turns can divide by it.
  float TurnSpeed() const { return speed > 0 ? speed : maxSpeed; }
  Vector3 EdgeTarget() const;
  Routine Bounce(Vector3 snapped, Vector3 direction);
  Routine TiltRoutine(float xRotation, float zRotation, float yaw);
  Routine TintFade(bool toGrey);
  Routine HighlightFlash();
  Routine HideEmoji(int index);

  bool isTilting_ = false;
  bool isWaiting_ = false;
  bool isInteractable_ = true;
  bool isFinishing_ = false;
  // Set by a hit and used up by the next physics step.
  bool stopAtNextStep_ = false;
  Ref<GameObject> road_;
  MovableObjectData data_;
  Vector3 partRestPosition_;
  Vector3 partRestEuler_;
  // Kept so a new fade, flash or bubble can stop the one before it.
  CoroutineHandle tint_, flash_, emojiHide_;
};
