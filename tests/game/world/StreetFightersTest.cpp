// The street's fighters and the police on foot in the open world: they chase and strike the
// character on foot; every third defeated enemy calls officers behind (or beside) the
// character, and the officers' deaths end the chase.
#include <gtest/gtest.h>

#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqAILayers.h"
#include "game/world/Enemy_Handler.h"
#include "game/world/PoliceCars.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {
using namespace com::kestrun::games;

// Puts a box collider on layer 9, the layer on which the officer placement finds buildings. `at`
// is the centre of the box, so a building 6 high has to be centred at y = 3 to stand on the
// ground.
GameObject* Building(Vector3 at, Vector3 size) {
  GameObject* b = GameObject::Create("TestBuilding");
  b->SetLayer(9);
  b->transform().SetPosition(at);
  b->AddComponent<BoxCollider>()->SetSize(size);
  return b;
}

// Name of the spawned group, not of a single officer: one group holds two officers as children, so
// a count of 1 means two of them.
constexpr const char* kOfficers = "policeCharacters(Clone)";

// Starts a free ride and keeps the character and its controller at hand. The tests place the
// character, kill fighters or call the spawning directly, then check the group of officers and the
// chase flag on the player's car.
class StreetFightersTest : public WorldTest {
 protected:
  void SetUp() override {
    hub = &StartFreeRide();
    character = hub->tpsPlayer.get();
    walker = character->GetComponent<PlayerCharController>();
  }
  void PutCharacter(Vector3 at, float yaw) {
    Quaternion heading = Quaternion::Euler(0, yaw, 0);
    // Body and transform are both set, so that code reading either one sees the new place at once,
    // without waiting for a physics step.
    character->GetComponent<Rigidbody>()->SetPosition(at);
    character->GetComponent<Rigidbody>()->SetRotation(heading);
    character->transform().SetPositionAndRotation(at, heading);
  }
  float Health() { return character->GetComponent<xqThirdPersonController>()->currentHealth; }
  // Goes through the ordinary damage call, so the death events that count enemies and end chases
  // run as they do for a real hit.
  static void Kill(GameObject& who) {
    Damage lethal;
    lethal.damageValue = 1000;
    ApplyDamage(&who, lethal);
  }
  static int Count(const std::string& name) {
    int n = 0;
    for (GameObject* go : Engine::Current().Objects()) n += go->name() == name && go->activeInHierarchy();
    return n;
  }
  GamePlayManager* hub = nullptr;
  GameObject* character = nullptr;
  PlayerCharController* walker = nullptr;
};

TEST_F(StreetFightersTest, TheStreetsFightersChaseTheCharacterOnTheMeshAndPunchIt) {
  GameObject* fighter = Named("Enemy0");
  ASSERT_NE(fighter, nullptr);
  PutCharacter({-230, 0.05f, -50}, 180);
  Seconds(6);
  auto* ai = fighter->GetComponent<xqControlAIMelee>();
  EXPECT_EQ(ai->currentTarget.get(), character);
  EXPECT_LT(Health(), 100);
  // They look for the character, not the car that carries the same tag.
  EXPECT_EQ(ai->GetDetectionLayerMask(), LayerMask::Of(8));
}

TEST_F(StreetFightersTest, EveryThirdDefeatedEnemyCallsOfficersAndTheChase) {
  Kill(*Named("Enemy0"));
  Kill(*Named("Enemy1"));
  EXPECT_EQ(engine->log().Count("Shoot killed"), 2);
  EXPECT_EQ(PlayerCharController::enemyKilled, 2);
  EXPECT_EQ(Count(kOfficers), 0);
  PutCharacter({-230, 0.05f, -120}, 0);
  // Stands in for the third death. The count is 2 at this point; this call brings it to the limit,
  // places the officers, starts the chase and sets the count back to 0. The character was moved to
  // open street first because the place is worked out from where it stands.
  walker->CheckKilledEnemy();
  EXPECT_EQ(PlayerCharController::enemyKilled, 0);
  EXPECT_EQ(Count(kOfficers), 1);
  EXPECT_TRUE(CarManager()->isPoliceChasing);
  GameObject* officers = Named(kOfficers);
  // Five metres behind, looking at the character.
  EXPECT_LT(Vector3::Distance(officers->transform().position(), {-230, 0, -125}), 0.2f);
  // The officers stand south of the character, so looking at it means facing along +z.
  EXPECT_GT(officers->transform().forward().z, 0.99f);
}

TEST_F(StreetFightersTest, OfficersDrawAndShootAndTheirDeathsEndTheChase) {
  PutCharacter({-230, 0.05f, -120}, 0);
  walker->SpawnPoliceCharacter();
  Seconds(4);
  EXPECT_LT(Health(), 100);
  std::vector<GameObject*> officers;
  // The officers are collected before the first kill, so the second kill does not depend on what
  // the group looks like after a death.
  for (Transform* child : Named(kOfficers)->transform().children()) officers.push_back(&child->gameObject());
  ASSERT_EQ(officers.size(), 2u);
  Kill(*officers[0]);
  // One death of two is not enough; the chase must last until the second.
  EXPECT_TRUE(CarManager()->isPoliceChasing);
  Kill(*officers[1]);
  EXPECT_FALSE(CarManager()->isPoliceChasing);
  EXPECT_TRUE(Logged("Police killed"));
  EXPECT_EQ(engine->log().Count("Stoped"), 1);
  // Counted enemies are the street's, not the police.
  EXPECT_EQ(PlayerCharController::enemyKilled, 0);
}

struct ProbeCase {
  const char* name;
  Vector3 stand;  // where the character stands, facing north
  // A plain function pointer, because the cases are built before any engine exists. The test calls
  // it after SetUp, when objects can be created; the lambdas given here can therefore capture
  // nothing.
  void (*buildings)();
  const char* logged;
  bool spawned;
  Vector3 at;
};

constexpr Vector3 kStreet{-230, 0.05f, -120};

class OfficerProbeTest : public StreetFightersTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(OfficerProbeTest, OfficersStandBehindOrBesideOnGroundOrNotAtAll) {
  PutCharacter(GetParam().stand, 0);
  GetParam().buildings();
  Frames(1);
  walker->SpawnPoliceCharacter();
  // The log is checked only for cases that name a message.
  if (GetParam().logged[0]) {
    EXPECT_TRUE(Logged(GetParam().logged));
  }
  EXPECT_EQ(Count(kOfficers), GetParam().spawned ? 1 : 0);
  // The chase flag follows the spawning: where no officers find a place, no chase may begin.
  EXPECT_EQ(CarManager()->isPoliceChasing, GetParam().spawned);
  if (GetParam().spawned) {
    EXPECT_LT(Vector3::Distance(Named(kOfficers)->transform().position(), GetParam().at), 0.2f);
  }
}

// From z = -120 facing north, the first spot is 5 behind, at z = -125, and the other is 5 to the
// side, at x = -225. A 4 by 4 building centred on the first covers z from -127 to -123 and pushes
// the officers to the second.
INSTANTIATE_TEST_SUITE_P(
    Places, OfficerProbeTest,
    ::testing::Values(
        ProbeCase{"OpenGroundBehind", kStreet, [] {}, "", true, {-230, 0, -125}},
        ProbeCase{"BuildingBehind", kStreet, [] { Building({-230, 3, -125}, {4, 6, 4}); },
                  "Building detected behind the player, attempting to spawn at an alternative position.", true,
                  {-225, 0, -120}},
        ProbeCase{"BuildingsBehindAndBeside", kStreet,
                  [] {
                    // Both spots are blocked here, so nothing is spawned.
                    Building({-230, 3, -125}, {4, 6, 4});
                    Building({-225, 3, -120}, {4, 6, 4});
                  },
                  "Building detected at alternative position, car not spawned.", false, {}},
        ProbeCase{"OnARoof", {-50, 12.05f, -50}, [] {}, "No ground detected, car not spawned.", false, {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(StreetFightersTest, AShotPoliceCarLetsItsOfficersOut) {
  GameObject* car = GameObject::Create("TrafficPolice");
  car->transform().SetPosition({-230, 0.7f, -100});
  auto* handler = car->AddComponent<TrafficCarHandler>();
  handler->isPoliceCar = true;
  // Called directly, without counting shots. The officers appear, the car itself is switched off
  // and the chase starts.
  handler->SpawnPoliceCharacter();
  EXPECT_EQ(Count(kOfficers), 1);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_TRUE(CarManager()->isPoliceChasing);
}

TEST_F(StreetFightersTest, AnEnemyThatAppearsLetsTheCharacterLockOn) {
  LockOn* lockOn = character->GetComponent<LockOn>();
  // Cleared first, so that a true value afterwards can only come from the spawning.
  lockOn->inTarget = false;
  walker->SpawnPoliceCharacter();
  EXPECT_TRUE(lockOn->inTarget);
}
}  // namespace
