/*
 * Runs a computer-played character frame by frame. Think first settles whether the character is
 * down, then FindTarget keeps or picks a target, and the distance to it decides between chasing
 * and attacking. The state left by the previous frame tells Think when a change calls for Stop.
 * Chasing moves through the navigation agent when it stands on a mesh, else through the rigidbody
 * or the transform. The companion and the head tracking read currentTarget from the AI on their
 * own object.
 */
#include "platform/packages/thirdperson/AIControl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kEyeHeight = 1.6f;
constexpr float kRadToDeg = 57.29578f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Compares the topmost transforms, so any two limbs of one character match. Two characters placed
// under a common parent would match as well and could not target each other.
bool SameCharacter(GameObject& a, GameObject& b) {
  return a.transform().root() == b.transform().root();
}
}  // namespace

NavMeshAgent* AIControl::agent() { return useNavMeshAgent ? self().GetComponent<NavMeshAgent>() : nullptr; }

Vector3 AIControl::Eyes() { return self().transform().position() + Vector3{0, kEyeHeight, 0}; }

bool AIControl::IsDown() {
  // A cast across the layers: the health base and AIControl meet in one object. Without that base
  // the character counts as down just by its disabled capsule.
  auto* health = dynamic_cast<HealthController*>(this);
  if (health && health->isDead()) return true;
  CapsuleCollider* capsule = self().GetComponent<CapsuleCollider>();
  return capsule && !capsule->enabled();
}

bool AIControl::CanSee(GameObject& target) {
  if (!target.activeInHierarchy() || !(LayerMask::Of(target.layer()) & detectionLayer)) return false;
  Vector3 eyes = Eyes();
  Vector3 aim = target.transform().position() + Vector3{0, kEyeHeight * 0.6f, 0};
  Vector3 to = aim - eyes;
  float distance = to.magnitude();
  if (distance > maxDetectDistance) return false;
  Vector3 flat = Flat(to);
  // A target straight above or below has no horizontal direction to measure, so the angle test is
  // left out for it.
  if (flat.sqrMagnitude() > 1e-6f) {
    float angle = Vector3::Angle(Flat(self().transform().forward()), flat);
    // The field is split evenly about the forward: 120 degrees allows up to 60 to either side.
    if (angle > fieldOfView * 0.5f) return false;
  }
  // Looked along from just outside its own capsule.
  constexpr float kClear = 0.4f;
  RaycastHit hit;
  // The ray starts 0.4 along the line and is shortened by as much, so for an aim point 10 away it
  // covers 9.6 and ends there. Closer than 0.4, nothing is taken to block the view.
  if (distance > kClear &&
      Physics::Raycast(eyes + to / distance * kClear, to / distance, hit, distance - kClear, obstacleLayer,
                       QueryTriggerInteraction::Ignore)) {
    Collider* blocker = hit.collider.get();
    if (blocker && !SameCharacter(blocker->gameObject(), target)) return false;
  }
  return true;
}

void AIControl::FindTarget() {
  if (GameObject* kept = currentTarget.get()) {
    float distance = Vector3::Distance(kept->transform().position(), self().transform().position());
    // Losing takes a longer distance than finding, which keeps the target from flickering at the
    // edge: with the defaults, one at 20 is kept but would not be picked anew beyond 15.
    if (kept->activeInHierarchy() && distance <= loseTargetDistance) return;
    currentTarget = nullptr;
  }
  GameObject* nearest = nullptr;
  float best = maxDetectDistance;
  for (const std::string& tag : detectionTags)
    for (GameObject* candidate : GameObject::FindGameObjectsWithTag(tag)) {
      if (SameCharacter(*candidate, self().gameObject()) || !CanSee(*candidate)) continue;
      float distance = Vector3::Distance(candidate->transform().position(), self().transform().position());
      if (distance <= best) best = distance, nearest = candidate;
    }
  currentTarget = nearest;
}

void AIControl::Stop() {
  if (NavMeshAgent* a = agent(); a && a->isOnNavMesh()) a->isStopped = true;
  if (Rigidbody* body = self().GetComponent<Rigidbody>(); body && !body->isKinematic()) {
    Vector3 v = body->velocity();
    // The vertical speed is kept, so a character stopped in mid-air goes on falling.
    body->SetVelocity({0, v.y, 0});
  }
}

void AIControl::Face(Vector3 point, float dt) {
  Vector3 to = Flat(point - self().transform().position());
  if (to.sqrMagnitude() < 1e-6f) return;
  Transform& t = self().transform();
  Quaternion wanted = Quaternion::LookRotation(to.normalized(), Vector3::up());
  // Turns by a share of the remaining angle: at speed 8 and a frame of 0.02 s that is 0.16 of it.
  // The cap at 1 keeps a long frame from turning past the target.
  t.SetRotation(Quaternion::Slerp(t.rotation(), wanted, std::min(1.0f, rotationSpeed * dt)));
}

void AIControl::Chase(GameObject& target, float dt) {
  Vector3 goal = target.transform().position();
  Face(goal, dt);
  if (NavMeshAgent* a = agent(); a && a->isOnNavMesh()) {
    a->speed = chaseSpeed;
    // Stops well inside the reach, at 0.96 for a reach of 1.2, so that Think finds the target
    // close enough to attack.
    a->stoppingDistance = AttackDistance() * 0.8f;
    a->isStopped = false;
    // Re-planned only when the target has moved on, so the path is not pending forever.
    if ((!a->hasPath() && !a->pathPending()) || Vector3::Distance(goal, chasedTo_) > 0.5f) {
      a->SetDestination(goal);
      chasedTo_ = goal;
    }
    return;
  }
  // No mesh: straight at the target.
  Vector3 to = Flat(goal - self().transform().position());
  float gap = to.magnitude() - AttackDistance() * 0.8f;
  if (gap <= 0) return Stop();
  Vector3 direction = to / to.magnitude();
  if (Rigidbody* body = self().GetComponent<Rigidbody>(); body && !body->isKinematic()) {
    Vector3 v = direction * chaseSpeed;
    body->SetVelocity({v.x, body->velocity().y, v.z});
  } else {
    // The step never exceeds the gap, so a long frame cannot carry the character past its stopping
    // point.
    self().transform().SetPosition(self().transform().position() + direction * std::min(gap, chaseSpeed * dt));
  }
}

void AIControl::Think(float dt) {
  if (IsDown()) {
    // The old state is tested before it is overwritten, so Stop runs once on going down and not in
    // each frame after.
    if (state != AIState::Dead) Stop();
    state = AIState::Dead;
    currentTarget = nullptr;
    return;
  }
  FindTarget();
  GameObject* target = currentTarget.get();
  if (!target) {
    if (state != AIState::Idle) Stop();
    state = AIState::Idle;
    return;
  }
  // Measured without height, as the attack reach is, so a target on a step does not keep the
  // character chasing.
  float distance = Vector3::Distance(Flat(target->transform().position()), Flat(self().transform().position()));
  if (distance > AttackDistance()) {
    state = AIState::Chase;
    Chase(*target, dt);
    return;
  }
  if (state != AIState::Attack) Stop();
  state = AIState::Attack;
  Face(target->transform().position(), dt);
  AttackTarget(*target);
}

ShooterWeapon* AIShooterManager::CurrentWeapon() const {
  if (ShooterWeapon* r = rWeapon.get()) return r;
  return lWeapon.get();
}

// False means that no shot left the weapon: none in hand, an empty clip, no horizontal direction
// to the target, or an ignored tag in the way.
bool AIShooterManager::ShotAt(GameObject& shooter, GameObject& target) {
  ShooterWeapon* weapon = CurrentWeapon();
  if (!weapon || !weapon->gameObject().activeInHierarchy()) return false;
  if (weapon->ammo <= 0) {
    weapon->Reload();
    return false;
  }
  // The muzzle stands clear of its own capsule, towards the target.
  Vector3 toTarget = Flat(target.transform().position() - shooter.transform().position());
  if (toTarget.sqrMagnitude() < 1e-6f) return false;
  Vector3 muzzle = shooter.transform().position() + Vector3{0, kEyeHeight * 0.9f, 0} + toTarget.normalized() * 0.5f;
  Vector3 direction = (target.transform().position() + Vector3{0, kEyeHeight * 0.6f, 0} - muzzle).normalized();
  RaycastHit hit;
  // Uses the same origin, direction, range and layers as the shot below, so the object checked
  // here is the one the shot would meet. The shooter's own colliders do not count as ignored.
  if (Physics::Raycast(muzzle, direction, hit, weapon->range, Physics::DefaultRaycastLayers,
                       QueryTriggerInteraction::Ignore))
    if (Collider* first = hit.collider.get()) {
      GameObject& struck = first->gameObject();
      if (!SameCharacter(struck, shooter) &&
          std::find(ignoreTags.begin(), ignoreTags.end(), struck.tag()) != ignoreTags.end())
        return false;
    }
  return weapon->Shoot(muzzle, direction, &shooter);
}

void AICompanion::Update() {
  GameObject* lead = leader.get();
  if (!lead) return;
  // Any AI on this object with a target takes over the movement; following resumes once the target
  // is gone.
  for (Behaviour* b : gameObject().GetComponents<Behaviour>())
    if (auto* ai = dynamic_cast<AIControl*>(b); ai && ai->currentTarget) return;
  Vector3 to = Flat(lead->transform().position() - transform().position());
  float gap = to.magnitude() - followDistance;
  if (gap <= 0) return;
  if (NavMeshAgent* a = GetComponent<NavMeshAgent>(); a && a->isOnNavMesh()) {
    a->isStopped = false;
    a->stoppingDistance = followDistance;
    if (!a->hasPath() && !a->pathPending()) a->SetDestination(lead->transform().position());
    return;
  }
  transform().SetPosition(transform().position() + to / to.magnitude() * std::min(gap, 3.5f * Time::deltaTime()));
}

void AIHeadtrack::LateUpdate() {
  // Cleared first, so that the head does not hold on to the last point after the target is lost.
  RemoveLookTarget();
  for (AIControl* ai : gameObject().GetComponents<AIControl>())
    if (GameObject* target = ai->currentTarget.get())
      SetLookTarget(target->transform().position() + Vector3{0, kEyeHeight, 0});
  HeadTrack::LateUpdate();
}
