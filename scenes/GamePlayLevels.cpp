// The levels a designer made for the open world. Each kind has one builder varied by
// the level's index; the level's root carries a LevelHandler with the car's start and
// the checkpoints. Level 0 of each kind runs straight ahead of its start.
#include "scenes/GamePlayLevels.h"

#include <functional>
#include <string>

#include "game/player/PlayerCarManager.h"
#include "game/world/CheckPointMarkers.h"
#include "game/world/GamePlayManager.h"
#include "game/world/LevelHandler.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/FramePlacements.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
// This also becomes hub.totalLevels, which therefore does not describe the shorter police chase
// list.
constexpr int kLevelsPerKind = 10;
constexpr int kPoliceChaseLevels = 3;
constexpr int kDestructionBoxes = 30;

GameObject* Placed(const std::string& name, GameObject* parent, Vector3 local, float yaw = 0) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetLocalPosition(local);
  go->transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

// The size goes to the collider, not to the transform's scale, and the box is centred on the given
// point: a deck 1 high at y -0.5 has its top at 0. A negative pitch raises the far end.
GameObject* Solid(const std::string& name, GameObject* parent, Vector3 local, Vector3 size, float pitch = 0,
                  const std::string& tag = "Untagged") {
  GameObject* go = Placed(name, parent, local);
  go->transform().SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
  go->SetTag(tag);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

GameObject* Trigger(const std::string& name, GameObject* parent, Vector3 local, Vector3 size, const std::string& tag,
                    bool active = true) {
  GameObject* go = Placed(name, parent, local);
  go->SetTag(tag);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  if (!active) go->SetActive(false);
  return go;
}

LevelHandler& Root(GameObject& root, Vector3 start) {
  auto* handler = root.AddComponent<LevelHandler>();
  handler->startingPosition = Placed("startingPosition", &root, start);
  return *handler;
}

// ---------------------------------------------------------------- checkpoint runs

// A start gate, then checkpoints lit one by one; the last is the destination.
void CheckpointLevel(GameObject& root, int index) {
  LevelHandler& handler = Root(root, {0, 0.5f, 0});
  const Vector3 gate{12, 4, 2};
  // The gate is active from the start and stays out of handler.checkPoints, so the list begins
  // with the node after it.
  Trigger("StartGate", &root, {0, 1, 15}, gate, "CheckPoint");
  // For index 5 this gives 3 + 1 = 4 nodes with a spacing of 25 + 10 = 35: they stand at z 50, 85,
  // 120 and 155, with x going -8, 8, -8, 8. Indices divisible by 3 have no sideways swing.
  int count = 3 + index % 4;
  float spacing = 25 + static_cast<float>(index % 3) * 5;
  for (int i = 0; i < count; ++i) {
    float x = index == 0 ? 0 : static_cast<float>((i % 2) * 2 - 1) * static_cast<float>(index % 3) * 4;
    Vector3 at{x, 1, 15 + spacing * static_cast<float>(i + 1)};
    bool last = i == count - 1;
    GameObject* node = last ? Trigger("Destination", &root, at, gate, "LevelComplete", false)
                            : Trigger("CheckPoint" + std::to_string(i), &root, at, gate, "CheckPoint", false);
    if (last) {
      // The destination carries a second trigger of the same size in the same place, so arriving
      // there also meets a CheckPoint tag. The child is active itself but stays off until the
      // destination is switched on.
      Trigger("CheckPoint" + std::to_string(i), node, {}, gate, "CheckPoint");
      auto* destination = node->AddComponent<DestinationPointHandler>();
      destination->min = 1;
      destination->max = 4;
      destination->arrow = Placed("arrow", node, {0, 4, 0});
      destination->particlesObject = Placed("particlesObject", node, {});
      destination->particlesObject->AddComponent<ParticleSystem>()->Play();
    }
    Placed("direction", node, {0, 3, 0})->AddComponent<CheckPointDirection>();
    // The list follows the order of the course, and every node in it starts inactive, so it has to
    // be switched on before the car can trigger it.
    handler.checkPoints.push_back(node);
  }
}

// ---------------------------------------------------------------- destruction

// Level 1 is the box yard: thirty boxes to smash. The others score points boxes.
void DestructionLevel(GameObject& root, int index) {
  Root(root, {0, 0.5f, 0});
  // The index counts from 0 while level names count from 1, so the box yard is the level named
  // DestructionLevel_2.
  if (index == 1) {
    for (int i = 0; i < kDestructionBoxes; ++i) {
      // Six columns 3 apart run from x -7.5 to 7.5; the integer division starts a new row every
      // six boxes, giving five rows from z 20 to 44.
      float x = static_cast<float>(i % 6) * 3 - 7.5f;
      float z = 20 + static_cast<float>(i / 6) * 6;
      Solid("woodenbox2", &root, {x, 0.5f, z}, {1, 1, 1}, 0, "woodenbox2");
    }
    return;
  }
  int boxes = 4 + index % 3;
  for (int i = 0; i < boxes; ++i)
    Trigger(i % 2 == 0 ? "PaintBox" : "Redbox", &root, {static_cast<float>(i % 2) * 6 - 3, 1, 20 + 15.0f * i},
            {3, 2, 3}, i % 2 == 0 ? "PaintBox" : "Redbox");
}

// ---------------------------------------------------------------- ramps and parkour

// An elevated track: a start deck, ramps and gaps, a landing and the finish; falling off
// meets the failure plane under it.
void RampLevel(GameObject& root, int index, bool parkour) {
  Root(root, {0, 0.5f, 0});
  float length = 40 + static_cast<float>(index % 4) * 10;
  Solid("startDeck", &root, {0, -0.5f, length / 2 - 5}, {10, 1, length});
  // The deck spans z -5 to length - 5, so z now marks its far edge. The loop keeps z at the end of
  // the last piece built.
  float z = length - 5;
  int ramps = 1 + index % 3;
  // For index 0, z starts at 35. The single ramp is centred at 41, z moves on 19 to 54, the
  // landing covers 54 to 84, and the finish stands at 81. Odd indices widen the gap from 6 to 10.
  for (int i = 0; i < ramps; ++i) {
    // Tilted by 12 degrees, the 14 long ramp covers a little over 13 along z. Its foot sinks just
    // below the deck's top, which leaves no step to hit.
    Solid("ramp" + std::to_string(i), &root, {0, 1, z + 6}, {8, 0.5f, 14}, -12);
    z += 13 + 6 + static_cast<float>(index % 2) * 4;  // the ramp, then the gap
    Solid("landing" + std::to_string(i), &root, {0, -0.5f, z + 15}, {10, 1, 30});
    // The hurdle blocks 2 of the landing's 10 units of width, on the right for odd indices and on
    // the left for even ones, so there is room to pass it.
    if (parkour) Solid("hurdle" + std::to_string(i), &root, {index % 2 ? 3.0f : -3.0f, 0.5f, z + 12}, {2, 1, 1});
    z += 30;
  }
  Trigger("LevelComplete", &root, {0, 1.5f, z - 3}, {10, 3, 2}, "LevelComplete");
  // The plane reaches 100 beyond both z 0 and the end of the track, so a car that overshoots still
  // lands on it.
  Trigger("LevelFailed", &root, {0, -20, z / 2}, {200, 1, z + 200}, "LevelFailed");
}

// ---------------------------------------------------------------- police chases

// Built in world places (the level stands at its own pose): a start and an escape
// finish down an open corridor.
void PoliceChaseLevel(GameObject& root, int index) {
  float x = 200 + static_cast<float>(index) * 20;
  Root(root, {x, 0.5f, -250});
  Trigger("EscapeFinish", &root, {x, 1.5f, 100 + static_cast<float>(index) * 50}, {14, 3, 2}, "LevelComplete");
}

// ---------------------------------------------------------------- lists

void AddLevels(std::vector<Levels>& list, GameObject* spawns, const std::string& name, int count, Vector3 spawnAt,
               Vector3 step, std::function<void(GameObject&, int)> build) {
  for (int i = 0; i < count; ++i) {
    Levels entry;
    std::string levelName = name + std::to_string(i + 1);
    // The level is built when the prefab is instantiated, after this loop has ended, so the
    // builder and index are captured by value. Inside the lambda, build is the parameter; in
    // build::Object the name before the colons still finds the namespace.
    entry.levelTemplateReferences = AssetReference(Prefab{levelName, [build, i](GameObject& root) { build(root, i); }});
    GameObject* spawn = build::Object(levelName + "Spawn", spawns);
    // Levels alternate between two spots: with a step of 8 along x, even indices use spawnAt and
    // odd ones stand 8 further on.
    spawn->transform().SetPosition(spawnAt + step * static_cast<float>(i % 2));
    entry.levelSpawnPosition = spawn;
    list.push_back(std::move(entry));
  }
}

// The car the ramp levels give the player.
Prefab RampCar() {
  return Prefab{"MegaRampCar", [](GameObject& root) {
                  root.SetTag("Player");
                  // The car shares the Player tag with the character, and the layer tells them
                  // apart: the street's AI detects on layer 8 only.
                  root.SetLayer(25);
                  CarSpec design;
                  design.mass = 1250;
                  design.topSpeed = 160;
                  design.maxEngineTorque = 420;
                  BuildCar(root, design);
                  root.AddComponent<PlayerCarManager>();
                }};
}
}  // namespace

void BuildLevels(GamePlayManager& hub, GameObject* world) {
  GameObject* spawns = build::Object("levelSpawnPositions", world);
  // Checkpoint runs and destruction yards on the open corridor east of the centre,
  // ramp tracks high over the west corridor, police chases further east.
  const Vector3 ground{100, 0, -250}, high{-100, 40, -250}, across{8, 0, 0};
  AddLevels(hub.checkPoints, spawns, "CheckPoint-", kLevelsPerKind, ground, across, CheckpointLevel);
  AddLevels(hub.destruction, spawns, "DestructionLevel_", kLevelsPerKind, ground, across, DestructionLevel);
  AddLevels(hub.megaramp, spawns, "MegaRamp_", kLevelsPerKind, high, across,
            [](GameObject& root, int i) { RampLevel(root, i, false); });
  // Both ramp lists use the same builder, indices and spawn places, so a change to RampLevel()
  // alters the two alike, and parkour as well.
  AddLevels(hub.newMegaramp, spawns, "NewMegaRamp_", kLevelsPerKind, high, across,
            [](GameObject& root, int i) { RampLevel(root, i, false); });
  AddLevels(hub.parkour, spawns, "Parkour_", kLevelsPerKind, high, across,
            [](GameObject& root, int i) { RampLevel(root, i, true); });
  // The spawn and step are zero because PoliceChaseLevel() already works in world places; any
  // other spawn would be added to them.
  AddLevels(hub.policeChaseLevels, spawns, "PoliceChase_", kPoliceChaseLevels, {}, {}, PoliceChaseLevel);
  hub.totalLevels = kLevelsPerKind;
  hub.megaRampCarsReferences = AssetReference(RampCar());
  hub.animationObject = build::Object("animationObject", world, false);
  hub.levelCompleteParticles = build::Object("levelCompleteParticles", world, false);
  hub.levelCompleteParticles->AddComponent<ParticleSystem>()->Play();
  hub.policeCarsParent = build::Object("policeCarsParent", world);
}

// The marker must have its tag before this call, because the tag is read once here for the label's
// text and the icon's sprite name, which is the tag followed by Icon.
void ChallengeMarkerParts(GameObject& marker) {
  GameObject* holder = build::Object("CheckPointLiner", &marker);
  auto* liner = holder->AddComponent<CheckPointLiner>();
  liner->min = 1;
  liner->max = 5;
  liner->line = holder->AddComponent<LineRenderer>();
  liner->pos1 = Placed("pos1", holder, {0, 0, 0});
  liner->pos2 = Placed("pos2", holder, {0, 5, 0});
  liner->particle = holder->AddComponent<ParticleSystem>();
  liner->particle->Play();
  GameObject* label = Placed("label", holder, {0, 4, 0});
  liner->canvasAlpha = label->AddComponent<CanvasGroup>();
  label->AddComponent<Text>()->text = marker.tag();
  label->AddComponent<CheckPointLookAt>();
  auto* icon = Placed("icon", holder, {0, 3, 0})->AddComponent<SpriteRenderer>();
  icon->sprite = marker.tag() + "Icon";
  liner->image = icon;
  AddChallengeMarkerHints(marker);
}
}  // namespace scenes
