// Rules every scene of the build table keeps, checked on the real scene builders as the
// game builds them (on a large device, so that everything memory tiers hide is there):
// what the player is to reach stands outside the buildings and over the ground, spawn
// points stand on the ground, the world's failure volume lies under all of it, and every
// button, slider and toggle is bound, each button reachable by its panel path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/menus/MenuComponents.h"
#include "game/menus/PlayerProfile.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kTolerance = 0.01f;  // metres a point may touch a collider's face
constexpr float kGroundReach = 10;   // metres below a target that the ground must be
constexpr float kSpawnHeight = 1;    // metres a spawn point may stand above the ground
constexpr float kBeyondEdge = 100;   // metres the failure volume reaches beyond the map

bool UnderCanvas(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return true;
  return false;
}

std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

bool IsStatic(const Collider& c) {
  if (c.isTrigger() || dynamic_cast<const WheelCollider*>(&c)) return false;
  const Rigidbody* body = c.attachedRigidbody();
  return !body || body->isKinematic();
}

bool Inside(const Collider& c, Vector3 p) {
  Vector3 d = p - c.boundsCenter(), e = c.boundsExtents();
  return std::fabs(d.x) < e.x - kTolerance && std::fabs(d.y) < e.y - kTolerance && std::fabs(d.z) < e.z - kTolerance;
}

// Boxes that share more than a touch on every axis.
bool Overlap(const Collider& a, const Collider& b) {
  Vector3 d = a.boundsCenter() - b.boundsCenter(), ea = a.boundsExtents(), eb = b.boundsExtents();
  return std::fabs(d.x) < ea.x + eb.x - kTolerance && std::fabs(d.y) < ea.y + eb.y - kTolerance &&
         std::fabs(d.z) < ea.z + eb.z - kTolerance;
}

// Something the player is to reach or to be put at.
struct Target {
  std::string what;  // path and kind, for the failure message
  Vector3 at;
  const Collider* own = nullptr;
  bool spawn = false;
};

class SceneRulesTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    scenes::RegisterAll(*engine);
    engine->device().systemMemoryMB = 8192;
    engine->LoadSceneNow(engine->SceneIndex(GetParam()));
    Frames(1);
    Physics::SyncTransforms();
    for (GameObject* go : engine->Objects()) {
      if (!go->activeInHierarchy()) continue;
      for (Collider* c : go->GetComponents<Collider>())
        if (c->isActiveAndEnabled() && !dynamic_cast<WheelCollider*>(c)) colliders.push_back(c);
    }
  }

  // A table seen from above by an orthographic camera (billiards) has no ground or
  // buildings: its balls lie on the cloth along the scene's own gravity.
  static bool FlatScene() {
    Camera* camera = Camera::main();
    return camera && camera->orthographic;
  }

  std::vector<const Collider*> Static() const {
    std::vector<const Collider*> out;
    for (const Collider* c : colliders)
      if (IsStatic(*c)) out.push_back(c);
    return out;
  }

  // Trigger volumes, tagged or movable bodies, and the named placement points
  // ("...Position", the game's own "...Postion", "SpawnPoint...") outside the canvases.
  std::vector<Target> Targets() const {
    std::vector<Target> out;
    for (const Collider* c : colliders) {
      const GameObject& go = c->gameObject();
      const Rigidbody* body = c->attachedRigidbody();
      if (go.CompareTag("LevelFailed")) continue;  // lies below everything, by its own rule
      if (c->isTrigger())
        out.push_back({PathOf(go) + " (trigger \"" + go.tag() + "\")", c->boundsCenter(), c});
      else if (!go.CompareTag("Untagged"))
        out.push_back({PathOf(go) + " (tagged \"" + go.tag() + "\")", c->boundsCenter(), c});
      else if (body && !body->isKinematic())
        out.push_back({PathOf(go) + " (movable)", c->boundsCenter(), c});
    }
    for (GameObject* go : engine->Objects()) {
      if (!go->activeInHierarchy() || UnderCanvas(*go) || go->GetComponent<Collider>()) continue;
      std::string name = go->name();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
      if (name.find("position") != std::string::npos || name.find("postion") != std::string::npos ||
          name.find("spawnpoint") != std::string::npos)
        out.push_back({PathOf(*go) + " (spawn point)", go->transform().position(), nullptr, true});
    }
    return out;
  }

  // The nearest static surface straight below `from`, other than `own`.
  bool GroundBelow(Vector3 from, const Collider* own, float reach, RaycastHit& ground) const {
    RaycastHit hits[32];
    int n = Physics::RaycastNonAlloc(from, Vector3::down(), hits, reach, Physics::AllLayers,
                                     QueryTriggerInteraction::Ignore);
    bool found = false;
    for (int i = 0; i < n; ++i) {
      const Collider* c = hits[i].collider.get();
      if (!c || c == own || !IsStatic(*c)) continue;
      if (!found || hits[i].distance < ground.distance) ground = hits[i];
      found = true;
    }
    return found;
  }

  std::vector<Collider*> colliders;
};

TEST_P(SceneRulesTest, TargetsStandOutsideEveryStaticColliderAndOverTheGround) {
  if (FlatScene()) GTEST_SKIP() << "a flat table scene";
  for (const Target& t : Targets()) {
    for (const Collider* s : Static())
      if (s != t.own) {
        EXPECT_FALSE(t.own ? Overlap(*s, *t.own) : Inside(*s, t.at))
            << t.what << " lies inside " << PathOf(s->gameObject());
      }
    RaycastHit ground;
    EXPECT_TRUE(GroundBelow(t.at + Vector3{0, 0.5f, 0}, t.own, kGroundReach, ground))
        << t.what << " has no ground within " << kGroundReach << " m below it";
  }
}

TEST_P(SceneRulesTest, StaticCollidersDoNotSitInsideOneAnother) {
  if (FlatScene()) GTEST_SKIP() << "a flat table scene";
  for (const Collider* a : Static())
    for (const Collider* b : Static())
      if (a != b) {
        EXPECT_FALSE(Inside(*b, a->boundsCenter()))
            << PathOf(a->gameObject()) << " lies inside " << PathOf(b->gameObject());
      }
}

TEST_P(SceneRulesTest, SpawnPointsStandOnTheGround) {
  if (FlatScene()) GTEST_SKIP() << "a flat table scene";
  for (const Target& t : Targets()) {
    if (!t.spawn) continue;
    RaycastHit ground;
    ASSERT_TRUE(GroundBelow(t.at + Vector3{0, 0.5f, 0}, nullptr, 0.5f + kSpawnHeight, ground))
        << t.what << " stands more than " << kSpawnHeight << " m above any ground";
    EXPECT_GE(t.at.y, ground.point.y - kTolerance) << t.what << " stands below the ground";
  }
}

// The world (the scene with the hub) has one; any scene that has one has it under every
// static collider and well beyond, so whatever falls off an edge, however fast, meets it.
TEST_P(SceneRulesTest, TheFailureVolumeLiesUnderTheWholeMap) {
  std::vector<const Collider*> failure;
  for (const Collider* c : colliders)
    if (c->isTrigger() && c->gameObject().CompareTag("LevelFailed")) failure.push_back(c);
  bool world = false;
  for (GameObject* go : engine->Objects()) world |= go->GetComponent<GamePlayManager>() != nullptr;
  if (world) {
    EXPECT_FALSE(failure.empty()) << "the world has no \"LevelFailed\" volume";
  }
  if (failure.empty()) return;
  for (const Collider* s : Static()) {
    Vector3 c = s->boundsCenter(), e = s->boundsExtents();
    bool covered = std::any_of(failure.begin(), failure.end(), [&](const Collider* f) {
      Vector3 fc = f->boundsCenter(), fe = f->boundsExtents() - Vector3{kBeyondEdge, 0, kBeyondEdge};
      return c.x - e.x >= fc.x - fe.x && c.x + e.x <= fc.x + fe.x && c.z - e.z >= fc.z - fe.z &&
             c.z + e.z <= fc.z + fe.z && c.y - e.y >= fc.y + fe.y;
    });
    EXPECT_TRUE(covered) << PathOf(s->gameObject()) << " is not above a failure volume reaching " << kBeyondEdge
                         << " m beyond it";
  }
}

TEST_P(SceneRulesTest, EveryButtonSliderAndToggleIsBound) {
  // Some components bind their own controls when they start (the profile's letter
  // pickers, the shop's tab colours and its paint button).
  std::set<const Selectable*> boundAtStart;
  for (GameObject* go : engine->Objects()) {
    if (auto* picker = go->GetComponent<ChangeAlphabets>()) boundAtStart.insert({picker->up.get(), picker->down.get()});
    if (auto* tab = go->GetComponent<ColorChangeButton>()) boundAtStart.insert(tab->isToggle.get());
    if (auto* paint = go->GetComponent<ChangeColorOnClick>()) boundAtStart.insert(paint->changeColorButton.get());
  }
  for (GameObject* go : engine->Objects()) {
    if (Button* b = go->GetComponent<Button>(); b && !boundAtStart.count(b)) {
      EXPECT_GT(b->onClick.listenerCount(), 0) << PathOf(*go) << ": a button without a handler";
    }
    // A slider the player cannot move only shows a value.
    if (Slider* s = go->GetComponent<Slider>(); s && s->interactable) {
      EXPECT_GT(s->onValueChanged.listenerCount(), 0) << PathOf(*go) << ": a slider without a handler";
    }
    if (Toggle* t = go->GetComponent<Toggle>(); t && !boundAtStart.count(t)) {
      EXPECT_GT(t->onValueChanged.listenerCount(), 0) << PathOf(*go) << ": a toggle without a handler";
    }
  }
}

// Two buttons may share a name (the menu's and the invitation's "EnterToCasino") only
// under differently named panels, so `tap PANEL/NAME` always tells them apart.
TEST_P(SceneRulesTest, EveryButtonIsNamedUniquelyByItsPanelPath) {
  std::map<std::string, int> seen;
  for (GameObject* go : engine->Objects()) {
    if (!go->GetComponent<Button>()) continue;
    const Transform* parent = go->transform().parent();
    std::string path = (parent ? parent->gameObject().name() + "/" : std::string()) + go->name();
    EXPECT_EQ(++seen[path], 1) << "two buttons answer to " << path << " (" << PathOf(*go) << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(BuildTable, SceneRulesTest, ::testing::ValuesIn(scenes::Names()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           std::string name;
                           for (char ch : scene.param) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });
}  // namespace
