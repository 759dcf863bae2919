/*
 * Turns a level's placed objects into scene objects taken from a pool, and brings them in and out
 * with scale tweens. The pool can be filled ahead from the whole database; after that an object is
 * handed out, parked and handed out again. The spawner's lists only refer to pieces, so dropping
 * one from a list does not free it in the pool, and a piece that leaves needs both steps. The
 * bounce routines start their tweens and then wait equally long, and other calls may change the
 * lists during that wait.
 */
#include "platform/packages/hypercasual/LevelSpawner.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/engine/Log.h"
#include "platform/packages/hypercasual/ObstacleTilt.h"
#include "platform/packages/tweening/Tween.h"

namespace hypercasual {

namespace {
// An object's centre from its corner cell: half its turned footprint, then the corner
// moved by the turn so that the footprint stays on the cells it names.
Vector3 PlacedCentre(const PlacedObject& p, int lotRows) {
  Quaternion turn = Quaternion::Euler(0, static_cast<float>(p.angle), 0);
  Vector3 half = (turn * Vector3(static_cast<float>(p.size.x), 0, -static_cast<float>(p.size.y))) * 0.5f;
  Vector3 at = CellCorner(p.cell, lotRows) + half;
  // The turn swings the footprint off its own cell, and whole-cell shifts bring it back. A 2 by 1
  // piece at 180 has half = (-1, 0, 0.5); the shift makes it (0, 0, -0.5), so it spans x from -1
  // to 1 and z from -1 to 0 around the corner, which still covers the named cell. Angles not
  // listed get no shift.
  switch (p.angle) {
    case 90: case -270: at.x += 1; break;
    case 180: case -180: at.x += 1; at.z -= 1; break;
    case 270: case -90: at.z -= 1; break;
    default: break;
  }
  return at;
}
}  // namespace

void ObjectPools::Build(const LevelDatabase& database) {
  // Holds the largest number any single level needs of each template and kind, not the sum: levels
  // using 3 and 5 of one obstacle lead to 5 objects.
  std::map<std::pair<const Prefab*, Kind>, int> most;
  for (const auto& level : database.levels) {
    if (!level) continue;
    std::map<std::pair<const Prefab*, Kind>, int> here;
    for (int i = 0; i < level->ObstacleCount(); ++i) ++here[{level->ObstacleAt(i).prefab, Kind::Obstacle}];
    for (int i = 0; i < level->MovableCount(); ++i) ++here[{level->MovableAt(i).prefab, Kind::Movable}];
    for (auto& [key, n] : here) most[key] = std::max(most[key], n);
  }
  for (auto& [key, n] : most) {
    if (!key.first) continue;
    int have = 0;
    // Counts living objects already pooled, in use or not, so building again only tops up the
    // difference.
    for (const Entry& e : entries_) have += e.prefab == key.first && e.kind == key.second && e.object;
    for (int i = have; i < n; ++i) Create(*key.first, key.second)->SetActive(false);
  }
}

GameObject* ObjectPools::Create(const Prefab& prefab, Kind kind) {
  GameObject* go = Object::Instantiate(prefab, &transform());
  // Entries remember the template by address and Take compares addresses, so an equal template
  // stored elsewhere counts as a different one.
  entries_.push_back({go, &prefab, kind, false});
  return go;
}

GameObject* ObjectPools::Take(const Prefab& prefab, Kind kind) {
  if (!prefab) {
    Debug::LogError("[puzzle] a level object has no template");
    return nullptr;
  }
  for (Entry& e : entries_) {
    // Kind is part of the match: a template used both as obstacle and as movable has separate
    // objects for each, which lets ReturnAll clear one kind alone.
    if (e.inUse || e.prefab != &prefab || e.kind != kind || !e.object) continue;
    e.inUse = true;
    e.object->SetActive(true);
    return e.object.get();
  }
  GameObject* go = Create(prefab, kind);
  // Create has just appended its entry, so the last one belongs to this object.
  entries_.back().inUse = true;
  return go;
}

void ObjectPools::Park(GameObject& object) {
  // Back at full size first: its colliders join the world again at the size they are
  // switched on with.
  object.transform().SetLocalScale(Vector3::one());
  object.SetActive(false);
}

void ObjectPools::Return(GameObject* object) {
  for (Entry& e : entries_) {
    if (e.object.get() != object) continue;
    Park(*object);
    e.inUse = false;
  }
}

void ObjectPools::ReturnAll(Kind kind) {
  for (Entry& e : entries_) {
    if (e.kind != kind || !e.object) continue;
    Park(*e.object);
    e.inUse = false;
  }
}

void LevelSpawner::SpawnObstacles(const PuzzleLevel& level) {
  // Forgets the earlier obstacles without parking them; they stay in use in the pool until Return
  // or ReturnAll.
  obstacles_.clear();
  if (!pools) return;
  for (int i = 0; i < level.ObstacleCount(); ++i) {
    PlacedObject p = level.ObstacleAt(i);
    if (!p.prefab) continue;
    GameObject* go = pools->Take(*p.prefab, ObjectPools::Kind::Obstacle);
    if (!go) continue;
    // Numbered by place in the level, so a skipped entry leaves a gap in the names.
    go->SetName("Obstacle" + std::to_string(i));
    go->transform().SetPosition(PlacedCentre(p, level.LotSize().y));
    go->transform().SetRotation(Quaternion::Euler(0, static_cast<float>(p.angle), 0));
    go->transform().SetLocalScale(Vector3::one());
    if (auto* tilt = go->GetComponent<ObstacleTilt>()) tilt->steps = obstacleTilt;
    obstacles_.push_back(go);
  }
}

void LevelSpawner::SpawnMovables(const PuzzleLevel& level) {
  movables_.clear();
  if (!pools) return;
  for (int i = 0; i < level.MovableCount(); ++i) {
    PlacedObject p = level.MovableAt(i);
    if (!p.prefab) continue;
    GameObject* go = pools->Take(*p.prefab, ObjectPools::Kind::Movable);
    if (!go) continue;
    go->SetName("Car" + std::to_string(i));
    go->transform().SetLocalScale(Vector3::one());
    auto* movable = go->GetComponent<PuzzleMovable>();
    if (!movable) {
      Debug::LogError("[puzzle] the template of movable " + std::to_string(i) + " has no movable piece");
      continue;
    }
    movable->PlaceFrom(level, i);
    movables_.push_back(movable);
  }
}

void LevelSpawner::SpawnAll(const PuzzleLevel& level) {
  SpawnObstacles(level);
  SpawnMovables(level);
}

void LevelSpawner::Grow(Transform& t, float seconds) {
  t.SetLocalScale(Vector3::one() * 0.01f);
  // OutBack overshoots full size a little before settling on it, which gives the bounce.
  Tweening::Scale(t, 1, seconds).SetEase(Ease::OutBack);
}

void LevelSpawner::Shrink(Transform& t, float seconds) { Tweening::Scale(t, 0.01f, seconds).SetEase(Ease::InBack); }

Routine LevelSpawner::BounceInMovables(const PuzzleLevel* level) {
  if (!level) co_return;
  SpawnMovables(*level);
  for (auto& m : movables_)
    if (m) Grow(m->transform(), bounceSeconds);
  // Waits as long as the tweens run, so a routine awaiting this one goes on when the pieces have
  // grown.
  co_await WaitForSeconds{bounceSeconds};
}

Routine LevelSpawner::BounceInObstacles(const PuzzleLevel* level) {
  if (!level) co_return;
  SpawnObstacles(*level);
  for (auto& o : obstacles_)
    if (o) Grow(o->transform(), bounceSeconds);
  co_await WaitForSeconds{bounceSeconds};
}

Routine LevelSpawner::HideMovablesWithBounce() {
  // Only what shows now goes: a level spawned meanwhile keeps its own pieces.
  std::vector<Ref<PuzzleMovable>> shown;
  for (PuzzleMovable* m : ActiveMovables()) {
    shown.push_back(m);
    Shrink(m->transform(), bounceSeconds);
  }
  co_await WaitForSeconds{bounceSeconds};
  // A piece may have been destroyed during the wait, so each Ref is tested again before use.
  for (auto& m : shown) {
    if (!m) continue;
    m->Disable();
    Remove(m.get());
    if (pools) pools->Return(&m->gameObject());
  }
}

Routine LevelSpawner::HideObstaclesWithBounce() {
  std::vector<Ref<GameObject>> shown;
  for (auto& o : obstacles_)
    if (o && o->activeInHierarchy()) {
      shown.push_back(o);
      Shrink(o->transform(), bounceSeconds);
    }
  co_await WaitForSeconds{bounceSeconds};
  for (auto& o : shown) {
    if (!o) continue;
    // Also sweeps out references to destroyed obstacles. The reference o points into the local
    // list, so erasing here cannot invalidate it.
    std::erase_if(obstacles_, [&o](const Ref<GameObject>& x) { return !x || x.get() == o.get(); });
    if (pools) pools->Return(o.get());
  }
}

Routine LevelSpawner::BringBackMovables(const PuzzleLevel* level) {
  if (!level || !pools) co_return;
  // Parking comes first so that the spawn can take these same objects again; otherwise they would
  // still count as in use and the pool would have to create more.
  pools->ReturnAll(ObjectPools::Kind::Movable);
  co_await BounceInMovables(level);
}

// The raw pointers are for immediate use; HideMovablesWithBounce copies them into Refs before it
// waits.
std::vector<PuzzleMovable*> LevelSpawner::ActiveMovables() const {
  std::vector<PuzzleMovable*> out;
  for (const auto& m : movables_)
    if (m && m->gameObject().activeInHierarchy()) out.push_back(m.get());
  return out;
}

void LevelSpawner::Remove(PuzzleMovable* movable) {
  std::erase_if(movables_, [movable](const Ref<PuzzleMovable>& m) { return !m || m.get() == movable; });
}

std::vector<std::any> LevelSpawner::SaveStates() const {
  std::vector<std::any> out;
  for (const auto& m : movables_)
    if (m) out.push_back(m->Snapshot());
  return out;
}

void LevelSpawner::RestoreStates(const PuzzleLevel& level, const std::vector<std::any>& states) {
  if (!pools) return;
  pools->ReturnAll(ObjectPools::Kind::Movable);
  movables_.clear();
  // State i is applied to the level's movable i, and the shorter list sets the limit: 3 states for
  // 5 movables bring back the first 3 and leave the other two off the board.
  const int n = std::min(static_cast<int>(states.size()), level.MovableCount());
  for (int i = 0; i < n; ++i) {
    PlacedObject p = level.MovableAt(i);
    if (!p.prefab) continue;
    GameObject* go = pools->Take(*p.prefab, ObjectPools::Kind::Movable);
    auto* movable = go ? go->GetComponent<PuzzleMovable>() : nullptr;
    if (!movable) continue;
    go->SetName("Car" + std::to_string(i));
    movable->Restore(states[static_cast<size_t>(i)], level, i);
    movables_.push_back(movable);
  }
}

}  // namespace hypercasual
