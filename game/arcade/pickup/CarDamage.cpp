/*
 * Handles what the player's car touches on a pick-up run. Named triggers pause the car on its path
 * and set passengers walking, while a hit with a traffic car ends the run: the car breaks away
 * from its parent, is pushed for a while and the manager's failure routine starts. Crash prepares
 * the bodies and forces that Update then applies for as long as Addforce is set. The manager, the
 * path mover and the sounds may each be absent, and the step that needs them is then skipped.
 */
#include "game/arcade/pickup/CarDamage.h"

#include "game/arcade/pickup/Manger_Pickemup.h"
#include "game/arcade/pickup/CarManger_PickEmUp.h"
#include "game/arcade/pickup/Passenger_Handler.h"
#include "platform/engine/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/packages/waypoints/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr float kBlastRadius = 5;
constexpr float kUpwardsModifier = 100;
constexpr float kTorque = 100;

Manger_Pickemup* Manager() { return Manger_Pickemup::Instance.get(); }

// Stays silent without a manager, with too short a list or with an empty slot.
void PlaySound(int index) {
  Manger_Pickemup* m = Manager();
  if (!m || index >= static_cast<int>(m->Sounds.size())) return;
  if (AudioSource* s = m->Sounds[static_cast<size_t>(index)].get()) s->Play();
}

// A trigger holds the passenger group first and its marker second.
bool HasGroupAndMarker(GameObject& trigger) {
  if (trigger.transform().childCount() >= 2) return true;
  Debug::LogError("Pick-up trigger " + trigger.name() + " has no passenger group and marker");
  return false;
}

// The walking figure is the group's first child; null for an empty group or a child without the
// handler.
Passenger_Handler* Figure(GameObject& group) {
  if (group.transform().childCount() == 0) return nullptr;
  return group.transform().GetChild(0)->gameObject().GetComponent<Passenger_Handler>();
}

void DisableBox(GameObject& trigger) {
  if (auto* box = trigger.GetComponent<BoxCollider>()) box->SetEnabled(false);
}
}  // namespace

void CarDamage::Start() {
  rb = GetComponent<Rigidbody>();
  // The mover is looked up once. If no manager is set by then, CarSpline stays as it was, and
  // pausing does nothing while it is empty.
  if (Manger_Pickemup* m = Manager())
    if (GameObject* car = m->PlayerCar.get()) CarSpline = car->GetComponent<PathMover>();
}

// The order counts from 0 and the table covers half as many pick-ups as triggers: with 6 triggers
// the third pick-up gives 0.8. Any other pair gives -1, which PickUp takes as nothing to report.
float CarDamage::PickProgress(int order, int triggers) {
  switch (triggers) {
    case 2:
      return order == 0 ? 0.565f : -1;
    case 4:
      return order == 0 ? 0.415f : order == 1 ? 0.703f : -1;
    case 6:
      return order == 0 ? 0.332f : order == 1 ? 0.564f : order == 2 ? 0.8f : -1;
    default:
      return -1;
  }
}

void CarDamage::OnTriggerEnter(Collider& other) {
  GameObject& trigger = other.gameObject();
  if (trigger.name() == "PassengerPick")
    PickUp(trigger);
  else if (trigger.name() == "PassengerDrop")
    DropOff(trigger);
}

void CarDamage::PickUp(GameObject& trigger) {
  if (!HasGroupAndMarker(trigger)) return;
  // The marker must be fetched before the group is detached, since it moves from index 1 to 0 once
  // the first child has gone.
  trigger.transform().GetChild(1)->gameObject().SetActive(false);
  Transform& group = *trigger.transform().GetChild(0);
  if (Passenger_Handler* figure = Figure(group.gameObject())) figure->Pick_Passenger_Walk();
  // Detached so that the group no longer moves or goes inactive with the trigger.
  group.SetParent(nullptr);
  CarSplie_Stop();
  Manger_Pickemup* m = Manager();
  if (m) m->PassngerPicking = true;
  // With its box off the trigger cannot fire again for the same group.
  DisableBox(trigger);
  PlaySound(0);
  if (m) {
    // The counter is raised only at the end, so the first pick-up asks for order 0.
    const float progress = PickProgress(passengerspicked, m->passengers);
    if (progress >= 0) m->GP_Lvl_Progress(progress);
  }
  ++passengerspicked;
}

void CarDamage::DropOff(GameObject& trigger) {
  if (!HasGroupAndMarker(trigger)) return;
  trigger.transform().GetChild(1)->gameObject().SetActive(false);
  CarSplie_Stop();
  if (Manger_Pickemup* m = Manager()) m->PassngerPicking = true;
  Transform& group = *trigger.transform().GetChild(0);
  // Made active before its figure is told to walk.
  group.gameObject().SetActive(true);
  if (Passenger_Handler* figure = Figure(group.gameObject())) figure->Pick_Passenger_Walk();
  group.SetParent(nullptr);
  DisableBox(trigger);
  Debug::Log("Passenger Drop");
}

void CarDamage::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject().name() == "TrafficCar") Crash(collision);
}

// The order matters: both cars are detached and the traffic body is freed before the push begins,
// and the path point is saved so that it outlasts this run.
void CarDamage::Crash(const Collision& collision) {
  if (Transform* parent = transform().parent()) {
    ParentCar = &parent->gameObject();
    // The car must leave its parent before the parent is switched off below, or it would go
    // inactive too and its Update and routines would stop.
    transform().SetParent(nullptr);
  }
  GameObject& traffic = collision.gameObject();
  traffic.SetTag("Untagged");
  rb1 = traffic.GetComponent<Rigidbody>();
  // A kinematic body ignores forces, so Update could not push the traffic car without this.
  if (Rigidbody* other = rb1.get()) other->SetIsKinematic(false);
  traffic.transform().SetParent(nullptr);
  Debug::Log("Accident happend !!");
  Tweening::PauseAll();
  if (GameObject* car = ParentCar.get()) car->SetActive(false);
  if (GameObject* effect = CarDamageParticle.get()) effect->SetActive(true);
  Addforce = true;
  StartCoroutine(PushForAWhile());
  // Without a contact the normal is zero: the forces vanish and only the spin remains.
  const Vector3 n = collision.contacts.empty() ? Vector3{} : collision.contacts.front().normal;
  const float speed = CarManger_PickEmUp::SpeedCustom;
  oppositeDirection = -n;
  oppositeDirection1 = n;
  forceDirection = {0, 0, -n.z * speed};
  forceDirection1 = {0, 0, n.z * speed};
  // Runs on the manager, so the failure routine does not depend on this car staying active.
  if (Manger_Pickemup* m = Manager()) m->StartCoroutine(m->Failed());
  if (PathMover* mover = CarSpline.get()) PlayerPrefs::SetInt("WayPoint", mover->currentPoint());
  if (AudioSource* crash = CarCrash.get()) crash->Play();
  StartCoroutine(BeepLater());
}

// Ends the push that Crash switched on; the bodies keep whatever motion they have by then.
Routine CarDamage::PushForAWhile() {
  co_await WaitForSeconds{kPushSeconds};
  Addforce = false;
}

Routine CarDamage::BeepLater() {
  co_await WaitForSeconds{kBeepDelay};
  if (AudioSource* beep = CarBeep.get()) beep->Play();
}

// Idle until a crash. The two bodies spin in opposite directions, and either may be missing
// without stopping the other.
void CarDamage::Update() {
  if (!Addforce) return;
  const float speed = CarManger_PickEmUp::SpeedCustom;
  if (Rigidbody* own = rb.get()) {
    own->AddForce(-forceDirection);
    own->AddTorque(Vector3::up() * kTorque * speed);
  }
  if (Rigidbody* other = rb1.get()) {
    other->AddForce(forceDirection1);
    other->AddTorque(Vector3::down() * kTorque * speed);
  }
}

// Holds the car on its path for a pick-up or drop-off. Nothing in this class starts it again by
// itself; that takes a call to CarSplie_Resume.
void CarDamage::CarSplie_Stop() {
  if (PathMover* mover = CarSpline.get()) mover->Pause();
}

void CarDamage::CarSplie_Resume() {
  if (PathMover* mover = CarSpline.get()) mover->Resume();
}

void CarDamage::ApplyForce(int power) {
  const Vector3 at = transform().position();
  // Colliders without a body, such as fixed scenery, are passed over.
  for (Collider* c : Physics::OverlapSphere(at, kBlastRadius))
    if (Rigidbody* body = c ? c->attachedRigidbody() : nullptr)
      body->AddExplosionForce(static_cast<float>(power), at, kBlastRadius, kUpwardsModifier);
}
