#pragma once
// A loadable level: the template reached by reference and where it is created; and the
// component on every level's root with the car's start pose and its checkpoints.
#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

struct Levels {
  AssetReference levelTemplateReferences;
  Ref<GameObject> levelSpawnPosition;
};

class LevelHandler : public Behaviour {
 public:
  // The level enabled last.
  static inline Ref<LevelHandler> instance;

  Ref<GameObject> startingPosition;
  // In order; entry 0 is where the checkpoint marker stands when the level starts.
  std::vector<Ref<GameObject>> checkPoints;

  void Awake() override;
  void OnEnable() override;
};
