#pragma once
// The pick-up car's body: it stops at the pick-up and drop triggers and hands the
// passengers their walk, and a touch of a traffic car ends the drive in a crash.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

class AudioSource;
class PathMover;
class Rigidbody;

class CarDamage : public Behaviour {
 public:
  static constexpr float kPushSeconds = 1;
  static constexpr float kBeepDelay = 0.5f;

  Ref<GameObject> ParentCar;
  Ref<GameObject> CarDamageParticle;
  Vector3 forceDirection, forceDirection1;
  Vector3 oppositeDirection, oppositeDirection1;
  Ref<Rigidbody> rb, rb1;
  bool Addforce = false;
  Ref<PathMover> CarSpline;
  Ref<AudioSource> CarCrash, CarBeep;
  int passengerspicked = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void CarSplie_Stop();
  void CarSplie_Resume();
  void ApplyForce(int power);

  // The in-play progress after pick-up `order` (from 0) in a level of `triggers` triggers;
  // negative where the bars stay as they are.
  static float PickProgress(int order, int triggers);

 private:
  void PickUp(GameObject& trigger);
  void DropOff(GameObject& trigger);
  void Crash(const Collision& collision);
  Routine PushForAWhile();
  Routine BeepLater();
};
