/*
 * Most props here wait for a trigger or collision and then act on whatever entered, recognised by
 * its tag. The doors instead look for the player each frame and ease towards an open or closed
 * pose recorded per door. The spring pad joins two paths: its triggers remember a body in rb,
 * while a coroutine plays the animation whose AddForce call throws that body. The grid filler
 * rebuilds its children whenever it is enabled, and the jet trigger undoes its own effect through
 * a coroutine.
 */
#include "game/world/WorldProps.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool IsPlayer(const Collider& c) { return c.gameObject().CompareTag("Player"); }
}  // namespace

// ---------------------------------------------------------------- doors

// The player is the nearest active object tagged "Player": in free ride the character
// stands at the villa while its car drives, and the door must see whichever comes.
void ProximityDoor::FindPlayer() {
  Vector3 here = transform().position();
  GameObject* nearest = nullptr;
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Player"))
    if (!nearest || Vector3::Distance(go->transform().position(), here) <
                        Vector3::Distance(nearest->transform().position(), here))
      nearest = go;
  // When nobody is found the last known player stays.
  if (nearest) player = nearest;
}

// Needs a player: both callers return early while the reference is empty.
bool ProximityDoor::PlayerNear() {
  // Exactly at the opening distance the door stays shut.
  isPlayerClose = Vector3::Distance(player->transform().position(), transform().position()) < openDistance;
  return isPlayerClose;
}

// The pose at start counts as closed, so the doors must stand shut in the scene. Positions are
// local to each door's parent.
void SlidingDoor::Start() {
  if (leftDoor) leftClosedPosition = leftDoor->transform().localPosition();
  if (rightDoor) rightClosedPosition = rightDoor->transform().localPosition();
}

void SlidingDoor::Update() {
  FindPlayer();
  if (!player) return;
  bool open = PlayerNear();
  // The share of the remaining way covered this frame: 0.02 s at speed 2 gives 0.04, so the door
  // slows as it arrives. The clamp lets a very long frame end at the target, not beyond it.
  float t = Mathf::Clamp01(Time::deltaTime() * doorSpeed);
  auto slide = [t](GameObject* door, Vector3 to) {
    if (door) door->transform().SetLocalPosition(Vector3::Lerp(door->transform().localPosition(), to, t));
  };
  slide(leftDoor.get(), open ? leftOpenPosition : leftClosedPosition);
  slide(rightDoor.get(), open ? rightOpenPosition : rightClosedPosition);
}

// As with the sliding door, the rotation found at start is the closed one.
void GarageDoorHandler::Start() {
  if (leftDoor) leftClosedRotation = leftDoor->transform().localRotation();
  if (rightDoor) rightClosedRotation = rightDoor->transform().localRotation();
}

void GarageDoorHandler::Update() {
  FindPlayer();
  if (!player) return;
  bool open = PlayerNear();
  float t = Time::deltaTime() * doorSpeed;
  auto swing = [t](GameObject* door, Quaternion to) {
    if (door) door->transform().SetLocalRotation(Quaternion::Slerp(door->transform().localRotation(), to, t));
  };
  swing(leftDoor.get(), open ? leftOpenRotation : leftClosedRotation);
  swing(rightDoor.get(), open ? rightOpenRotation : rightClosedRotation);
}

// ---------------------------------------------------------------- spring pad

SpringEffect::SpringEffect() { Callable("AddForce", [this] { AddForce(); }); }

void SpringEffect::Start() { StartCoroutine(Spring()); }

// With the defaults the spring fires about 1, 4 and 7 s after the start, and so on until the
// coroutine ends.
Routine SpringEffect::Spring() {
  float wait = delay;
  for (;;) {
    co_await WaitForSeconds{wait};
    if (Animator* a = GetComponent<Animator>()) a->Play("L3_SP1");
    wait = repeatTime;
  }
}

// Only a body the pad can push is taken: a car's door, or the character seated in it (a
// kinematic body), entering just after the car must not take the push away from it.
void SpringEffect::OnTriggerEnter(Collider& other) {
  Rigidbody* body = other.gameObject().GetComponent<Rigidbody>();
  if (body && !body->isKinematic()) rb = body;
}

void SpringEffect::OnTriggerExit(Collider&) { rb = nullptr; }

void SpringEffect::AddForce() {
  // A velocity change ignores mass, so light and heavy bodies alike gain 10 upwards and 10 along
  // the world z axis.
  if (Rigidbody* body = rb.get()) body->AddForce({0, 10, 10}, ForceMode::VelocityChange);
  Debug::Log("Foreced");
}

// ---------------------------------------------------------------- ramp, crates, barrels, loose props

void RotatingRamp_Handler::OnTriggerEnter(Collider& other) {
  // As a child of the ramp the player is carried along by its rotation; leaving puts the player at
  // the scene root.
  if (IsPlayer(other)) other.transform().SetParent(&transform());
}

void RotatingRamp_Handler::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) other.transform().SetParent(nullptr);
}

void DestructionBox::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (MeshRenderer* r = GetComponent<MeshRenderer>()) r->SetEnabled(false);
  // With its collider off the crate can't be burst again during the 3 s before it is destroyed.
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  if (particles) particles->SetActive(true);
  Object::Destroy(&gameObject(), 3);
}

void CollisionDetector::Start() { rb = GetComponent<Rigidbody>(); }

void CollisionDetector::OnCollisionEnter(const Collision& collision) {
  // The first contact is read below, so a collision without contacts must stop here.
  if (!collision.gameObject().CompareTag("TNT") || collision.contactCount() == 0) return;
  Rigidbody* body = rb.get();
  if (!body) return;
  Vector3 n = collision.GetContact(0).normal;
  // The added 1 gives lift even to a level hit: normal (0,0,1) throws the car by (0,10,8), and
  // normal (0,1,0) by (0,20,0).
  body->AddForce({n.x * 8, (n.y + 1) * 10, n.z * 8}, ForceMode::VelocityChange);
}

void CollisionDetector::OnTriggerEnter(Collider& other) {
  GameObject& prop = other.gameObject();
  if (!prop.CompareTag("AddRigidbody")) return;
  prop.AddComponent<Rigidbody>();
  // The prop must turn solid once it has a body, or it would fall through the ground.
  if (Collider* c = prop.GetComponent<Collider>()) c->SetIsTrigger(false);
}

void Add_Rigidbody::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) gameObject().AddComponent<Rigidbody>();
}

// ---------------------------------------------------------------- grid filler

void GridSpawner::OnEnable() {
  Transform& self = transform();
  // Clears every child, so enabling again does not pile up copies; anything else placed under this
  // object goes too. The loop runs over a copy of the list, so changes to the children can't upset
  // it.
  for (Transform* child : std::vector<Transform*>(self.children())) Object::Destroy(&child->gameObject());
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) {
    Debug::LogError("Renderer component is missing on the parent object.");
    return;
  }
  // Written as a negation so that NaN is refused along with zero and negative values, before the
  // divisions below.
  if (!(spacing > 0)) {
    Debug::LogError("GridSpawner spacing must be above 0; nothing placed.");
    return;
  }
  Vector3 size = renderer->bounds.size;
  // Only whole cells count: an extent of 7 at spacing 2 gives 3 columns.
  int columns = static_cast<int>(std::floor(size.x / spacing));
  int rows = static_cast<int>(std::floor(size.z / spacing));
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  Debug::Log("Total objects to be spawned: " + std::to_string(columns * rows));
  if (!itemTemplate) {
    if (columns * rows > 0) Debug::LogError("GridSpawner has no item template; nothing placed.");
    return;
  }
  Vector3 centre = self.position();
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      // Centres the grid on the object: 3 columns at spacing 2 stand at -2, 0 and 2 from the
      // centre, 2 columns at -1 and 1. The height is the object's own.
      Vector3 at{centre.x - spacing * static_cast<float>(columns - 1) / 2 + spacing * static_cast<float>(i), centre.y,
                 centre.z - spacing * static_cast<float>(rows - 1) / 2 + spacing * static_cast<float>(j)};
      Object::Instantiate(itemTemplate, at, Quaternion(), &self);
    }
}

// ---------------------------------------------------------------- road sign, wings, jet

void RouteSign::Awake() {
  animator = GetComponent<Animator>();
  trigger66 = Animator::StringToHash("66 Trigger");
  trigger69 = Animator::StringToHash("69 Trigger");
  is66 = true;
  // Counting from now makes the sign ignore taps in its first 2 s.
  lastTapTime = Time::time();
}

void RouteSign::Tap() {
  float now = Time::time();
  // An ignored tap does not restart the wait, since lastTapTime changes only on a flip.
  if (now - lastTapTime < 2) return;
  if (Animator* a = animator.get()) a->SetTrigger(is66 ? trigger69 : trigger66);
  is66 = !is66;
  lastTapTime = now;
}

void wings::Update() {
  Transform& t = transform();
  // The default speed of 360 adds 7.2 degrees in a frame of 0.02 s; the other two angles are set
  // afresh each time.
  t.SetEulerAngles({t.eulerAngles().x + Time::deltaTime() * speed, 90, -90});
}

void JetEnabled::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Fly")) return;
  // The jet is the first object under the collider that flew in.
  Transform& under = other.transform();
  if (under.childCount() == 0) {
    Debug::LogError("JetEnabled: '" + other.gameObject().name() + "' has no object under it to hide");
    return;
  }
  jet = &under.GetChild(0)->gameObject();
  jet->SetActive(false);
  // Each hidden jet comes back 4 s after its own hiding.
  StartCoroutine(ShowAgain(jet));
}

// Takes its own reference because the jet field is overwritten by the next entry. A jet destroyed
// during the wait is skipped.
Routine JetEnabled::ShowAgain(Ref<GameObject> hidden) {
  co_await WaitForSeconds{4};
  if (GameObject* go = hidden.get()) go->SetActive(true);
}
