// The character on foot in the open world: the walk to the car door on the world's mesh,
// the triggers it reacts to, drowning and the reload.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/PlayerCharController.h"
#include "game/world/ArcadeStations.h"
#include "game/world/StreetVehicles.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {
// Unlike tests that call a handler directly, the zone tests let the physics find the overlap: a
// zone is placed on the character and a few frames are run. The zone is left again by deactivating
// it.
class OnFootTest : public WorldTest {
 protected:
  void SetUp() override {
    PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
    hub = &LoadAndStart();
    character = hub->tpsPlayer.get();
    controller = character->GetComponent<PlayerCharController>();
  }
  void PutCharacter(Vector3 at) {
    // Body and transform are moved together, so neither can pull the character back to where the
    // other still is.
    character->GetComponent<Rigidbody>()->SetPosition(at);
    character->transform().SetPosition(at);
  }
  // A trigger volume of `tag` where the character stands.
  GameObject* Zone(const std::string& tag) {
    GameObject* zone = GameObject::Create(tag + "Zone");
    zone->SetTag(tag);
    zone->transform().SetPosition(character->transform().position() + Vector3{0, 1, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3, 3, 3});
    return zone;
  }
  // Starts the hub's walk to the car's door, as the board button will.
  void WalkToDoor() {
    // Sets the state the controller's walk expects: a target door, an enabled agent and no capsule
    // collider. The enabled agent is what makes the controller treat the character as walking.
    Transform& door = CarManager()->enterPosition->transform();
    controller->targetDoor = CarManager()->enterPosition;
    NavMeshAgent* agent = character->GetComponent<NavMeshAgent>();
    agent->SetEnabled(true);
    character->GetComponent<CapsuleCollider>()->SetEnabled(false);
    // Off the mesh no destination is given; the controller then has to finish the walk in another
    // way.
    if (agent->isOnNavMesh()) agent->SetDestination(door.position());
    character->GetComponent<Animator>()->SetBool("Walk", true);
  }
  GamePlayManager* hub = nullptr;
  GameObject* character = nullptr;
  PlayerCharController* controller = nullptr;
};

TEST_F(OnFootTest, TheWorldStartsOnFootBesideTheCar) {
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(PlayerCharController::instance.get(), controller);
  EXPECT_FALSE(GamePlayManager::isCarOn);
  EXPECT_EQ(character->layer(), 8);
  EXPECT_LT((character->transform().position() - Car()->transform().position()).magnitude(), 4);
  EXPECT_FALSE(character->GetComponent<NavMeshAgent>()->enabled());
}

// Arrival must undo what WalkToDoor set up: agent off, collider on, walk animation off and target
// cleared.
TEST_F(OnFootTest, WalksToTheDoorOnTheMeshAndStopsThere) {
  PutCharacter(CarManager()->enterPosition->transform().position() + Vector3{-5, 0.5f, 0});
  // The character is dropped half a unit above the door point and needs a moment to settle before
  // the agent is enabled.
  Seconds(0.5);
  WalkToDoor();
  Seconds(10);
  EXPECT_TRUE(Logged("Character has reached the car door."));
  EXPECT_FALSE(Logged("Agent is not on a valid NavMesh."));
  EXPECT_FALSE(character->GetComponent<NavMeshAgent>()->enabled());
  EXPECT_TRUE(character->GetComponent<CapsuleCollider>()->enabled());
  EXPECT_FALSE(character->GetComponent<Animator>()->GetBool("Walk"));
  EXPECT_FALSE(controller->targetDoor);
  Vector3 door = CarManager()->enterPosition->transform().position();
  Vector3 at = character->transform().position();
  EXPECT_LT(Vector2(at.x - door.x, at.z - door.z).magnitude(), 0.6f);
}

// At a height of 60 there is no mesh to walk on, so the character is moved to the door directly.
// The panel is hidden first so that its return can be put down to this.
TEST_F(OnFootTest, OffTheMeshTheCharacterIsPlacedAtTheDoorBehindTheFade) {
  hub->fadeInOutPanel->SetActive(false);
  PutCharacter({0, 60, 0});
  WalkToDoor();
  Frames(2);
  EXPECT_TRUE(Logged("Agent is not on a valid NavMesh."));
  EXPECT_TRUE(Logged("Character has reached the car door."));
  EXPECT_TRUE(hub->fadeInOutPanel->activeSelf());
  Vector3 door = CarManager()->enterPosition->transform().position();
  EXPECT_LT((character->transform().position() - door).magnitude(), 0.1f);
}

// The agent is enabled with no target door and no car to fall back on. The walk must still end and
// switch the agent off, leaving the character in the air instead of at a door.
TEST_F(OnFootTest, WithoutACarTheWalkEndsAndBoardsNothing) {
  Object::Destroy(Car());
  Frames(1);
  PutCharacter({0, 60, 0});
  character->GetComponent<NavMeshAgent>()->SetEnabled(true);
  Frames(2);
  EXPECT_TRUE(Logged("Character has reached the car door."));
  EXPECT_FALSE(character->GetComponent<NavMeshAgent>()->enabled());
  EXPECT_NEAR(character->transform().position().y, 60, 0.1f);
}

TEST_F(OnFootTest, DrowningSlowsTheWorldAndReloadsIt) {
  PutCharacter({350, -2, 250});
  Frames(3);
  EXPECT_TRUE(Logged("TPS Drowned into water"));
  EXPECT_TRUE(hub->wastedPanel1->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_FALSE(hub->playerVehicle->activeSelf());
  Seconds(2);
  EXPECT_EQ(GamePlayManager::Instance.get(), hub);
  // The reload comes between 2 and 3.5 s after the drowning. Afterwards hub refers to the old
  // world, so it is compared as an address and not read.
  Seconds(1.5);
  ASSERT_TRUE(GamePlayManager::Instance);
  EXPECT_NE(GamePlayManager::Instance.get(), hub);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(OnFootTest, WaterIsIgnoredWhileDriving) {
  GamePlayManager::isCarOn = true;
  Zone("Water");
  Frames(3);
  EXPECT_FALSE(Logged("TPS Drowned into water"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  GamePlayManager::isCarOn = false;
}

// An enabled agent means the character is walking to a car, and the button must then stay hidden
// even inside the zone.
TEST_F(OnFootTest, TheSwitchButtonShowsOnlyWhenNotWalking) {
  GameObject* button = GameObject::Create("switchControlBtn");
  button->SetActive(false);
  controller->switchControlBtn = button;
  GameObject* zone = Zone("HandleTrigger");
  Frames(3);
  EXPECT_TRUE(button->activeSelf());
  zone->SetActive(false);
  Frames(3);
  EXPECT_FALSE(button->activeSelf());
  NavMeshAgent* agent = character->GetComponent<NavMeshAgent>();
  agent->SetEnabled(true);
  agent->isStopped = true;
  zone->SetActive(true);
  Frames(3);
  EXPECT_FALSE(button->activeSelf());
}

struct ExitCase {
  const char* name;
  float before, after;
};
class TriggerExitTimeScale : public OnFootTest, public ::testing::WithParamInterface<ExitCase> {};

// Same rule as for the car: an exit turns 0.6 into 1 and leaves other scales as they are.
TEST_P(TriggerExitTimeScale, OnlyTheMarkersSlowMotionEnds) {
  GameObject* zone = Zone("Tunnel");
  // The entry is registered in normal time before the scale is changed, so the exit is the one
  // event under test.
  Frames(3);
  Time::SetTimeScale(GetParam().before);
  zone->SetActive(false);
  Frames(3);
  EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Scales, TriggerExitTimeScale,
                         ::testing::Values(ExitCase{"Marker", 0.6f, 1}, ExitCase{"Paused", 0.001f, 0.001f},
                                           ExitCase{"Drowning", 0.2f, 0.2f}, ExitCase{"Normal", 1, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

// The hub keeps the full machine name while the button text shows just the action, Kiss from Girl
// Kiss. Leaving empties the name and hides the panel, so no stale station stays on offer.
TEST_F(OnFootTest, TheStationsNameTheirActionAndMachine) {
  GameObject* station = Zone("GymMachine");
  station->AddComponent<GymMachineManager>()->machineName = "Girl Kiss";
  Frames(3);
  EXPECT_EQ(hub->gymMachineName, "Girl Kiss");
  EXPECT_EQ(hub->actionText->text, "Kiss");
  EXPECT_TRUE(hub->actionStartPanel->activeSelf());
  station->SetActive(false);
  Frames(3);
  EXPECT_EQ(hub->gymMachineName, "");
  EXPECT_FALSE(hub->actionStartPanel->activeSelf());
  GameObject* machine = Zone("ArcadeGames");
  machine->AddComponent<ArcadeGameManager>()->gameName = "Roulette";
  Frames(3);
  EXPECT_EQ(hub->arcadeGameName, "Roulette");
  EXPECT_TRUE(hub->arcadeGamePanel->activeSelf());
  machine->SetActive(false);
  Frames(3);
  EXPECT_EQ(hub->arcadeGameName, "");
  EXPECT_FALSE(hub->arcadeGamePanel->activeSelf());
}

struct PickSpotCase {
  const char* name;
  CarPickManager::VehicleType type;
  bool driving;
  bool won;
  const char* offered;  // the hub's vehicle type, or "" when the spot is ignored
  bool adText;
};

class PickSpotTest : public OnFootTest, public ::testing::WithParamInterface<PickSpotCase> {};

// The hub is offered the object the spot is parented to, not the spot itself, together with the
// index and the type. An ignored spot leaves the empty values: no button, index 0, type empty.
TEST_P(PickSpotTest, TheSpotOffersItsCarToTheHubAndTakesTheOfferBackWhenLeft) {
  const PickSpotCase& c = GetParam();
  // The key ends in the spot's index, 7, so this marks that very car as won.
  if (c.won) PlayerPrefs::SetInt("ShowroomCar7", 1);
  GamePlayManager::isCarOn = c.driving;
  GameObject* parked = At("ParkedCar", character->transform().position());
  GameObject* zone = Zone("CarPick");
  zone->transform().SetParent(&parked->transform(), true);
  auto* spot = zone->AddComponent<CarPickManager>();
  spot->_vehicleType = c.type;
  spot->carPickIndex = 7;
  // Preset to the opposite, so the check fails unless the spot sets it.
  hub->adText->SetActive(!c.adText);
  Frames(3);
  bool offered = std::string(c.offered) != "";
  EXPECT_EQ(hub->carPickButton->activeSelf(), offered);
  EXPECT_EQ(hub->vehicleType, c.offered);
  EXPECT_EQ(hub->carPickIndex, offered ? 7 : 0);
  EXPECT_EQ(hub->carPickPosition.get(), offered ? parked : nullptr);
  if (offered) {
    EXPECT_EQ(hub->adText->activeSelf(), c.adText);
  }
  EXPECT_EQ(Logged("Personal Car Pick"), c.type == CarPickManager::VehicleType::personalCar);
  EXPECT_EQ(Logged("Traffic Car Pick"), offered && c.type == CarPickManager::VehicleType::TrafficCar);

  zone->SetActive(false);
  Frames(3);
  EXPECT_FALSE(hub->carPickButton->activeSelf());
  EXPECT_EQ(hub->carPickIndex, 0);
  EXPECT_EQ(hub->vehicleType, "");
  EXPECT_FALSE(hub->carPickPosition);
  GamePlayManager::isCarOn = false;
}

using Type = CarPickManager::VehicleType;
// A showroom car is offered in both states and needs the ad text until it is won; a traffic car is
// offered on foot and without the ad text.
INSTANTIATE_TEST_SUITE_P(
    Spots, PickSpotTest,
    ::testing::Values(PickSpotCase{"ShowroomCarBehindItsVideo", Type::personalCar, false, false, "PersonalCar", true},
                      PickSpotCase{"ShowroomCarAlreadyWon", Type::personalCar, false, true, "PersonalCar", false},
                      PickSpotCase{"ShowroomCarWhileDriving", Type::personalCar, true, false, "PersonalCar", true},
                      PickSpotCase{"TrafficCarOnFoot", Type::TrafficCar, false, false, "TrafficCar", false},
                      PickSpotCase{"TrafficCarIgnoredWhileDriving", Type::TrafficCar, true, false, "", false}),
    [](const auto& c) { return std::string(c.param.name); });
}  // namespace

namespace {
class WalkEdgeTest : public OnFootTest {
 protected:
  NavMeshAgent* Agent() { return character->GetComponent<NavMeshAgent>(); }
};

// The comparison includes equality. nextafter gives the largest float below the remaining
// distance, so the threshold misses by the smallest possible step before it is set to match
// exactly.
TEST_F(WalkEdgeTest, TheDoorCountsAsReachedAtExactlyTheThreshold) {
  PutCharacter(CarManager()->enterPosition->transform().position() + Vector3{-3, 0.5f, 0});
  Seconds(0.5);
  WalkToDoor();
  Agent()->speed = 0;  // it stands where it is, the path planned
  Frames(2);
  float remaining = Agent()->remainingDistance();
  ASSERT_GT(remaining, 1);
  controller->reachThreshold = std::nextafter(remaining, 0.0f);
  Frames(2);
  EXPECT_FALSE(Logged("Character has reached the car door."));
  controller->reachThreshold = remaining;
  Frames(1);
  EXPECT_TRUE(Logged("Character has reached the car door."));
}

TEST_F(WalkEdgeTest, APendingPathWaitsAndAnIncompleteOneOnlyLogs) {
  PutCharacter(CarManager()->enterPosition->transform().position() + Vector3{-3, 0.5f, 0});
  Seconds(0.5);
  WalkToDoor();
  Frames(1);
  ASSERT_EQ(Agent()->pathStatus(), NavMeshPathStatus::PathComplete);
  // A new destination is planned at the agent's next update: until then the walk waits.
  Agent()->SetDestination(CarManager()->enterPosition->transform().position() + Vector3{0, 0, 0.1f});
  ASSERT_TRUE(Agent()->pathPending());
  // Called by hand because a frame would also update the agent and finish the planning, ending the
  // pending state.
  controller->Update();
  EXPECT_FALSE(Logged("Path is not complete."));
  EXPECT_FALSE(Agent()->isStopped);
  // A roof cannot be walked to from the street: the walk never ends by itself.
  Agent()->SetDestination({-50, 12, -50});
  Frames(4);
  // One message per frame once the path is planned; the first of the four frames may still find it
  // pending, so three are enough.
  EXPECT_GE(engine->log().Count("Path is not complete."), 3);
  EXPECT_TRUE(Agent()->enabled());
  EXPECT_FALSE(Logged("Character has reached the car door."));
}
}  // namespace
