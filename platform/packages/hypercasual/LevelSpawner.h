#pragma once
// Pools of level objects built once from the level database, and the spawner that puts a
// level's obstacles and movable pieces on the lot: at once, or bouncing in and out.
#include <any>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/hypercasual/Puzzle.h"

namespace hypercasual {

class ObjectPools : public Behaviour {
 public:
  enum class Kind { Obstacle, Movable };
  static inline Ref<ObjectPools> instance;
  void Awake() override { instance = this; }

  // Enough objects of every template for the largest level; building again only tops up.
  void Build(const LevelDatabase& database);
  // A free object of the template, switched on; null without a template.
  GameObject* Take(const Prefab& prefab, Kind kind);
  // The object switched off and free again.
  void Return(GameObject* object);
  // Every object of the kind switched off and free again.
  void ReturnAll(Kind kind);

 private:
  struct Entry {
    Ref<GameObject> object;
    const Prefab* prefab = nullptr;
    Kind kind = Kind::Obstacle;
    bool inUse = false;
  };
  GameObject* Create(const Prefab& prefab, Kind kind);
  static void Park(GameObject& object);
  std::vector<Entry> entries_;
};

class LevelSpawner : public Behaviour {
 public:
  static inline Ref<LevelSpawner> instance;
  Ref<ObjectPools> pools;
  // The tilt a hit obstacle plays, handed to every obstacle spawned.
  std::vector<TiltStep> obstacleTilt;
  float bounceSeconds = 0.3f;

  void Awake() override { instance = this; }

  // Both kinds placed at once.
  void SpawnAll(const PuzzleLevel& level);
  // Routines, to be started on any component of the scene.
  Routine BounceInMovables(const PuzzleLevel* level);
  Routine BounceInObstacles(const PuzzleLevel* level);
  Routine HideMovablesWithBounce();
  Routine HideObstaclesWithBounce();
  // Every piece of the level placed anew from its entry, bouncing in.
  Routine BringBackMovables(const PuzzleLevel* level);

  // The pieces still on the lot, in level order.
  const std::vector<Ref<PuzzleMovable>>& movables() const { return movables_; }
  std::vector<PuzzleMovable*> ActiveMovables() const;
  void Remove(PuzzleMovable* movable);
  bool Empty() const { return ActiveMovables().empty(); }

  // The pieces' states, and the pieces put back from them.
  std::vector<std::any> SaveStates() const;
  void RestoreStates(const PuzzleLevel& level, const std::vector<std::any>& states);

 private:
  void SpawnObstacles(const PuzzleLevel& level);
  void SpawnMovables(const PuzzleLevel& level);
  static void Grow(Transform& t, float seconds);
  static void Shrink(Transform& t, float seconds);
  std::vector<Ref<PuzzleMovable>> movables_;
  std::vector<Ref<GameObject>> obstacles_;
};

}  // namespace hypercasual
