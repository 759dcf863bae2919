#pragma once
// The open world's props that move and react on their own: doors that open as the player
// nears, a spring pad, a turning ramp, burst crates, explosive barrels, loose props, a grid
// filler, a tappable road sign, flapping wings and a jet trigger. They find the player by
// the tag "Player".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

class Animator;
class Rigidbody;

// Both doors of a proximity door and the player they wait for.
class ProximityDoor : public Behaviour {
 public:
  Ref<GameObject> leftDoor, rightDoor;
  float openDistance = 5;
  float doorSpeed = 2;
  Ref<GameObject> player;
  bool isPlayerClose = false;

 protected:
  // Whether the (found) player stands closer than `openDistance` this frame.
  bool PlayerNear();
  void FindPlayer();
};

class SlidingDoor : public ProximityDoor {
 public:
  Vector3 leftOpenPosition, rightOpenPosition;
  Vector3 leftClosedPosition, rightClosedPosition;

  void Start() override;
  void Update() override;
};

class GarageDoorHandler : public ProximityDoor {
 public:
  Quaternion leftOpenRotation, rightOpenRotation;
  Quaternion leftClosedRotation, rightClosedRotation;

  void Start() override;
  void Update() override;
};

// Fires its spring every `repeatTime` seconds after a first `delay`; the spring's motion
// calls AddForce, which throws the body that entered last.
class SpringEffect : public Behaviour {
 public:
  float delay = 1;
  float repeatTime = 3;
  Ref<Rigidbody> rb;

  SpringEffect();
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void AddForce();
  Routine Spring();
};

// The player riding the ramp turns with it.
class RotatingRamp_Handler : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

class DestructionBox : public Behaviour {
 public:
  Ref<GameObject> particles;
  void OnTriggerEnter(Collider& other) override;
};

// On the player's car: "TNT" barrels throw it; props tagged "AddRigidbody" it drives into
// come loose.
class CollisionDetector : public Behaviour {
 public:
  Ref<Rigidbody> rb;
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
};

// A prop that starts to fall once the player touches it.
class Add_Rigidbody : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Fills its renderer's horizontal extent with copies of `itemTemplate`, `spacing` apart.
class GridSpawner : public Behaviour {
 public:
  Prefab itemTemplate;
  float spacing = 2;
  void OnEnable() override;
};

// A prop the player may tap.
class EnvironmentProp {
 public:
  virtual ~EnvironmentProp() = default;
  virtual void Tap() = 0;
};

// A road sign that flips between route 66 and route 69 when tapped.
class RouteSign : public Behaviour, public EnvironmentProp {
 public:
  Ref<Animator> animator;
  int trigger66 = 0;
  int trigger69 = 0;
  bool is66 = true;
  float lastTapTime = 0;

  void Awake() override;
  void Tap() override;
};

class wings : public Behaviour {
 public:
  float speed = 360;
  void Update() override;
};

// Something tagged "Fly" entering hides the jet under it for 4 s.
class JetEnabled : public Behaviour {
 public:
  Ref<GameObject> jet;
  void OnTriggerEnter(Collider& other) override;
  Routine ShowAgain(Ref<GameObject> hidden);
};
