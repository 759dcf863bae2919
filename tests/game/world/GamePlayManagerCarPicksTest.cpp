// The street's car picks: a traffic model taken and boarded, a showroom car behind its
// reward or free once won, the car taken at an earlier spot put back, and the bad picks
// that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {
using com::kestrun::games::VehicleRidingState;
using com::kestrun::games::xqVehicleRider;

// Takes cars from the street in a free-ride scene and checks that the player ends up with at most
// one. A spot sets the hub's carPickPosition, vehicleType and carPickIndex, and OnClickCarPick
// reads them: a traffic model is swapped in at once, while a showroom car is loaded over several
// frames, if it has been won. The parked car is hidden meanwhile and remembered in tempCar, so a
// later pick can put it back. Tests reach a spot by walking into its marker or by setting those
// three fields directly. Checks made before the load's frames have passed see no player vehicle.
constexpr int kTruck = 10;
// The index is also part of the saved key: a won supercar is stored as ShowroomCar12.
constexpr int kSupercar = 12;

class CarPickTest : public WorldTest {
 protected:
  void SetUp() override {
    hub = &StartFreeRide();
    truck = Named("StreetTruck");
    supercar = Named("Supercar");
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(supercar, nullptr);
  }
  GameObject& Player() const { return *hub->tpsPlayer; }
  // The character walks into the marker beside the parked car's driver's door.
  void WalkInto(GameObject* parked) {
    // The marker is a child of the parked car, so it disappears together with the car when that is
    // hidden.
    Vector3 at = parked->transform().Find("CarPickMarker")->position();
    // The marker's own height is replaced by one just above the ground, where the character
    // stands.
    at.y = 0.05f;
    // Body and transform are moved together; if only one were moved, the two would disagree on
    // where the character is when physics next runs.
    Player().GetComponent<Rigidbody>()->SetPosition(at);
    Player().transform().SetPosition(at);
    // The trigger needs a few frames to notice the character and fill in the spot.
    Frames(3);
  }
  // What the spot's trigger would have set, for a spot of either kind.
  void AtSpot(GameObject* parked, const char* type, int index) {
    // A null parked car is allowed here and stands for a pick without a spot.
    hub->carPickPosition = parked;
    hub->vehicleType = type;
    hub->carPickIndex = index;
  }
  // Active player cars in the world, named `name`.
  int CarsNamed(const std::string& name) const {
    int cars = 0;
    for (GameObject* go : engine->Objects())
      if (go->activeInHierarchy() && go->name() == name && go->GetComponent<PlayerCarManager>()) ++cars;
    return cars;
  }
  int PlayerCars() const {
    int cars = 0;
    for (GameObject* go : engine->Objects())
      if (go->activeInHierarchy() && go->GetComponent<PlayerCarManager>()) ++cars;
    return cars;
  }
  AssetLoader& Loader() const { return AssetLoader::Of(*engine); }

  GamePlayManager* hub = nullptr;
  GameObject* truck = nullptr;
  GameObject* supercar = nullptr;
};

TEST_F(CarPickTest, TheTrafficModelReplacesTheCarAtTheSpotAndTheCharacterWalksToItsDoorAndBoards) {
  GameObject* old = Car();
  WalkInto(truck);
  ASSERT_TRUE(Logged("Traffic Car Pick"));
  ASSERT_TRUE(hub->carPickButton->activeSelf());
  // Hidden first, so that finding it active after the press proves that the pick itself showed it.
  hub->fadeInOutPanel->SetActive(false);
  ASSERT_TRUE(hub->carPickButton->GetComponent<Button>()->Press());

  GameObject* picked = Car();
  ASSERT_NE(picked, nullptr);
  EXPECT_NE(picked, old);
  EXPECT_EQ(picked->name(), "StreetTruck");
  EXPECT_LT(Vector3::Distance(picked->transform().position(), Vector3{-9, 0, 30}), 0.01f);
  EXPECT_FALSE(truck->activeSelf());
  // The hidden street car is kept for its return to the street, not destroyed.
  EXPECT_EQ(hub->tempCar.get(), truck);
  EXPECT_FALSE(hub->cameraBtn->activeSelf());
  EXPECT_TRUE(hub->fadeInOutPanel->activeSelf());
  EXPECT_FALSE(hub->tpsCam->activeSelf());
  EXPECT_TRUE(hub->maincam->enabled());
  EXPECT_EQ(hub->Minimap->GetComponentInChildren<MiniMap>(true)->target.get(), picked);
  // Sent walking to the new car's door by its board button.
  EXPECT_TRUE(Player().GetComponent<NavMeshAgent>()->enabled());
  EXPECT_EQ(Player().GetComponent<PlayerCharController>()->targetDoor.get(), CarManager()->enterPosition.get());

  Frames(2);
  EXPECT_FALSE(hub->carPickButton->activeSelf());  // the spot's marker went with its parked car
  EXPECT_EQ(PlayerCars(), 1);
  // The walk to the door and the boarding both fit into these 4 s; the log lines and the riding
  // state show that each was completed.
  Seconds(4);
  EXPECT_TRUE(Logged("Character has reached the car door."));
  EXPECT_TRUE(Logged("Camera Active 2"));
  EXPECT_TRUE(GamePlayManager::isCarOn);
  EXPECT_EQ(Player().GetComponent<xqVehicleRider>()->VehicleRiderState(), VehicleRidingState::Riding);
}

struct ChaseCase {
  const char* name;
  int model;
  float distance, height;
};

class TrafficChaseCameraTest : public CarPickTest, public ::testing::WithParamInterface<ChaseCase> {};

// The truck gets a camera height of 1 where the other models get 0.25, and a slightly shorter
// distance. Leaving the car must restore all four values, or the walking view would keep the chase
// limits.
TEST_P(TrafficChaseCameraTest, TheTallModelSitsTheCameraHigherAndWalkingPutsItBack) {
  const ChaseCase& c = GetParam();
  AtSpot(truck, "TrafficCar", c.model);
  hub->OnClickCarPick();
  EXPECT_EQ(Car()->name(), hub->trafficCarModels[static_cast<size_t>(c.model)].name);
  CarCamera& chase = *hub->carCamera;
  EXPECT_FLOAT_EQ(chase.distance, c.distance);
  EXPECT_FLOAT_EQ(chase.height, c.height);
  EXPECT_FLOAT_EQ(chase.minimumPitch, -10);
  EXPECT_FLOAT_EQ(chase.maximumPitch, 60);

  // QXT_Switch chooses its branch by this flag, so clearing it first selects the walking setup.
  GamePlayManager::isCarOn = false;
  hub->QXT_Switch();
  EXPECT_FLOAT_EQ(chase.distance, 3.4f);
  EXPECT_FLOAT_EQ(chase.height, 0.15f);
  EXPECT_FLOAT_EQ(chase.minimumPitch, 0);
  EXPECT_FLOAT_EQ(chase.maximumPitch, 75);
}

// Model 10 is the tall one; 0 and 8 share the ordinary values, so the special case is tied to the
// model and not to traffic cars in general.
INSTANTIATE_TEST_SUITE_P(Models, TrafficChaseCameraTest,
                         ::testing::Values(ChaseCase{"Truck", kTruck, 3.5f, 1}, ChaseCase{"First", 0, 3.8f, 0.25f},
                                           ChaseCase{"Coupe", 8, 3.8f, 0.25f}),
                         [](const auto& c) { return std::string(c.param.name); });

struct BadPickCase {
  const char* name;
  const char* type;
  int index;
  bool spot;
  const char* error;
};

class BadCarPickTest : public CarPickTest, public ::testing::WithParamInterface<BadPickCase> {};

// Refused picks must leave the car, the spot, the panels and the reward flag as they were. The
// wait of five frames would let a wrongly started load finish and show up as another car.
TEST_P(BadCarPickTest, ChangesNothing) {
  const BadPickCase& c = GetParam();
  // Marked as won, so that a showroom pick gets past the video panel and reaches the check of its
  // index or spot.
  PlayerPrefs::SetInt("ShowroomCar" + std::to_string(c.index), 1);
  bool traffic = std::string(c.type) == "TrafficCar";
  GameObject* parked = traffic ? truck : supercar;
  AtSpot(c.spot ? parked : nullptr, c.type, c.index);
  GameObject* car = Car();
  // Both are set to the opposite of what a successful pick leaves behind, which shows the fade
  // panel and hides the camera button.
  hub->fadeInOutPanel->SetActive(false);
  hub->cameraBtn->SetActive(true);
  hub->OnClickCarPick();
  // The reward path reads the same index and spot, so it has to refuse them as well and must not
  // record a grant.
  if (!traffic) hub->ShowRoomCarReward();
  EXPECT_TRUE(Logged(c.error));
  Frames(5);
  EXPECT_EQ(Car(), car);
  EXPECT_EQ(PlayerCars(), 1);
  EXPECT_TRUE(parked->activeSelf());
  EXPECT_FALSE(hub->tempCar);
  EXPECT_FALSE(hub->fadeInOutPanel->activeSelf());
  EXPECT_TRUE(hub->cameraBtn->activeSelf());
  EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
  EXPECT_FALSE(hub->loadingRewardedpanel->activeSelf());
  EXPECT_FALSE(hub->isCarRewardGranted);
}

// The traffic indices sit just outside the range: 10 is a valid model, 11 and -1 are not. The
// cases without a spot use valid indices, so only the missing position can stop them.
INSTANTIATE_TEST_SUITE_P(
    Picks, BadCarPickTest,
    ::testing::Values(BadPickCase{"TrafficPastTheModels", "TrafficCar", 11, true, "Invalid carPickIndex."},
                      BadPickCase{"TrafficBelowZero", "TrafficCar", -1, true, "Invalid carPickIndex."},
                      BadPickCase{"ShowroomPastTheCars", "PersonalCar", 19, true, "Invalid carPickIndex."},
                      BadPickCase{"ShowroomBelowZero", "PersonalCar", -1, true, "Invalid carPickIndex."},
                      BadPickCase{"TrafficWithoutSpot", "TrafficCar", kTruck, false, "carPickPosition is null."},
                      BadPickCase{"ShowroomWithoutSpot", "PersonalCar", kSupercar, false, "carPickPosition is null."}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CarPickTest, AShowroomCarNotYetWonOnlyShowsTheVideosLoadingPanelAndAsksForNoAdvert) {
  WalkInto(supercar);
  ASSERT_TRUE(Logged("Personal Car Pick"));
  EXPECT_TRUE(hub->adText->activeInHierarchy());
  GameObject* car = Car();
  hub->OnClickCarPick();
  EXPECT_TRUE(hub->loadingRewardedpanel->activeSelf());
  // At half speed a wait in game time would last 8 s; the panel closing between 3.9 s and 4.1 s
  // shows that it does not follow the time scale.
  Time::SetTimeScale(0.5f);  // the panel's wait is real time
  Seconds(3.9);
  EXPECT_TRUE(hub->loadingRewardedpanel->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(hub->loadingRewardedpanel->activeSelf());
  Time::SetTimeScale(1);
  // Leaves time for a late grant or car swap, which must not come.
  Seconds(6);
  EXPECT_EQ(Car(), car);
  EXPECT_TRUE(supercar->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey("ShowroomCar12"));
  EXPECT_FALSE(Logged("[ads] show rewarded"));
}

TEST_F(CarPickTest, AWonShowroomCarGivesExactlyOneNewCarAtThePoseOfTheOneItReplaces) {
  PlayerPrefs::SetInt("ShowroomCar12", 1);
  WalkInto(supercar);
  EXPECT_FALSE(hub->adText->activeSelf());  // already won: no video to watch
  GameObject* old = Car();
  // The car is moved far from the spot and turned, so the new car's position can only come from
  // the car it replaces.
  old->transform().SetPositionAndRotation({40, 0.2f, -12}, Quaternion::Euler(0, 90, 0));
  hub->OnClickCarPick();
  EXPECT_TRUE(Logged("Destroyed previous player vehicle."));
  EXPECT_FALSE(hub->playerVehicle);  // nothing to drive until the load completes
  EXPECT_TRUE(hub->loadingAssetsPanel->activeSelf());
  EXPECT_FALSE(supercar->activeSelf());
  // The character must not be a child of the old car, or it would be destroyed along with it.
  EXPECT_EQ(Player().transform().parent(), nullptr);
  Frames(5);
  EXPECT_TRUE(Logged("Vehicle carPickPosition_Hatchback"));
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->name(), "Supercar");
  // The wide tolerance leaves room for the new car to settle during the frames since it was
  // placed.
  EXPECT_LT(Vector3::Distance(Car()->transform().position(), {40, 0.2f, -12}), 0.5f);
  EXPECT_EQ(PlayerCars(), 1);
  EXPECT_EQ(CarsNamed("Hatchback"), 0);
  // The replaced car's load went with it, and the pick's own load once its car was placed.
  EXPECT_EQ(Loader().LoadedCount("Hatchback"), 0);
  EXPECT_EQ(Loader().LoadedCount("Supercar"), 0);
}

TEST_F(CarPickTest, PickingTheShowroomCarOfTheCarDrivenLoadsItAfreshAfterTheOldOneIsGone) {
  PlayerPrefs::SetInt("ShowroomCar0", 1);
  // Showroom index 0 is the Hatchback already being driven, so the old and the new car share one
  // asset and one name.
  AtSpot(supercar, "PersonalCar", 0);
  GameObject* old = Car();
  ASSERT_EQ(old->name(), "Hatchback");
  hub->OnClickCarPick();
  EXPECT_FALSE(hub->playerVehicle);
  // One frame later there is no Hatchback at all: the old car is gone before its replacement
  // appears, so the two never overlap here.
  Frames(1);
  EXPECT_EQ(CarsNamed("Hatchback"), 0);
  Frames(4);
  ASSERT_NE(Car(), nullptr);
  EXPECT_NE(Car(), old);
  EXPECT_EQ(CarsNamed("Hatchback"), 1);
  // Unloading the picked car leaves every list entry as it is.
  hub->UnloadCar();
  Frames(1);
  EXPECT_EQ(PlayerCars(), 0);
  EXPECT_EQ(Loader().LoadedCount("Hatchback"), 0);
}

// Of two requests made before either load ends, only the second may produce a car. UnloadCar then
// removes the old car without cancelling that pending request, and the single log line shows that
// the first load never placed anything.
TEST_F(CarPickTest, ASpawnAskedForWhileAnotherLoadsReplacesIt) {
  GameObject* old = Car();
  hub->SpawnVehicle(kSupercar, &old->transform());
  hub->SpawnVehicle(3, &old->transform());
  hub->UnloadCar();
  Frames(5);
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->name(), hub->playerCarsReferences[3].name());
  EXPECT_EQ(PlayerCars(), 1);
  EXPECT_EQ(engine->log().Count("Vehicle carPickPosition_"), 1);
}

TEST_F(CarPickTest, PickingASecondSpotReturnsTheFirstSpotsCarToTheStreet) {
  WalkInto(truck);
  hub->OnClickCarPick();
  Seconds(4);
  ASSERT_TRUE(GamePlayManager::isCarOn);
  ASSERT_FALSE(truck->activeSelf());
  // Driving, the personal spot still offers its car.
  PlayerPrefs::SetInt("ShowroomCar12", 1);
  // The spot is set directly because the character is sitting in the truck and cannot walk into
  // the marker.
  AtSpot(supercar, "PersonalCar", kSupercar);
  hub->OnClickCarPick();
  // tempCar moves on to the supercar only after the truck has been shown again; otherwise the
  // truck would be lost from the street.
  EXPECT_TRUE(truck->activeSelf());
  EXPECT_FALSE(supercar->activeSelf());
  EXPECT_EQ(hub->tempCar.get(), supercar);
  EXPECT_EQ(Player().transform().parent(), nullptr);  // set down before its car goes
  Frames(5);
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->name(), "Supercar");
  EXPECT_EQ(PlayerCars(), 1);
  ASSERT_NE(hub->tpsPlayer, nullptr);
}

TEST_F(CarPickTest, TheShowroomCarRewardGrantsAndTakesTheCarOncePerScene) {
  AtSpot(supercar, "PersonalCar", kSupercar);
  GameObject* old = Car();
  Vector3 pose = old->transform().position();
  // Called directly, as if the video had been watched: it saves the car as won and takes it in the
  // same step.
  hub->ShowRoomCarReward();
  EXPECT_EQ(PlayerPrefs::GetInt("ShowroomCar12"), 1);
  EXPECT_TRUE(hub->isCarRewardGranted);
  EXPECT_FALSE(hub->playerVehicle);
  EXPECT_FALSE(supercar->activeSelf());
  Frames(5);
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->name(), "Supercar");
  EXPECT_LT(Vector3::Distance(Car()->transform().position(), pose), 0.5f);

  // The parked car is shown again by hand, so a second taking would be visible as its
  // disappearing.
  supercar->SetActive(true);
  AtSpot(supercar, "PersonalCar", kSupercar);
  GameObject* granted = Car();
  hub->ShowRoomCarReward();
  Frames(5);
  EXPECT_EQ(Car(), granted);
  EXPECT_TRUE(supercar->activeSelf());
  // One destruction in total means that the second reward call never touched the car in use.
  EXPECT_EQ(engine->log().Count("Destroyed previous player vehicle."), 1);
}

// The win is saved even though there is no vehicle whose pose a new car could take. The spot's car
// stays where it is and no loading panel is left open.
TEST_F(CarPickTest, TheRewardWithoutACarGrantsTheCarButSpawnsNothing) {
  AtSpot(supercar, "PersonalCar", kSupercar);
  hub->UnloadCar();
  Frames(1);
  hub->ShowRoomCarReward();
  EXPECT_TRUE(Logged("Player vehicle transform is null."));
  EXPECT_EQ(PlayerPrefs::GetInt("ShowroomCar12"), 1);
  Frames(5);
  EXPECT_EQ(PlayerCars(), 0);
  EXPECT_TRUE(supercar->activeSelf());
  EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
}

TEST_F(CarPickTest, AWonPickWithoutACarChangesNothing) {
  PlayerPrefs::SetInt("ShowroomCar12", 1);
  AtSpot(supercar, "PersonalCar", kSupercar);
  hub->UnloadCar();
  Frames(1);
  // The car has been won, so the pick gets past the video and stops at the missing vehicle, before
  // it hides the parked car.
  hub->OnClickCarPick();
  EXPECT_TRUE(Logged("Player vehicle transform is null."));
  Frames(5);
  EXPECT_EQ(PlayerCars(), 0);
  EXPECT_TRUE(supercar->activeSelf());
}

// Every hub operation that touches the car, while there is none.
void EveryCarOperation(GamePlayManager& hub) {
  // Both values of the flag are run, so the driving and the walking branch are each entered
  // without a car. The flag is left false.
  for (bool driving : {true, false}) {
    GamePlayManager::isCarOn = driving;
    hub.QXT_Switch();
    hub.TPS_Controller();
  }
  hub.SwitchControlls();
  hub.SwitchControlls();
  hub.EnterIntoCar();
  hub.EnterCar();
  hub.GetInOut();
  // The second call finds nothing left to unload and must be harmless.
  hub.UnloadCar();
  hub.UnloadCar();
  hub.OnClickCarPick();
  hub.ShowRoomCarReward();
}

// There is no car during the load and none after it fails; both gaps are entered with the full set
// of operations. The test passes if nothing crashes, no car appears and the character survives.
TEST_F(CarPickTest, WhileThePickLoadsAndAfterItFailedEveryOperationSkipsTheCar) {
  PlayerPrefs::SetInt("ShowroomCar12", 1);
  // A load of 30 frames keeps the gap open long enough to run the operations inside it after a
  // single frame.
  Loader().SetLoadFrames(30);
  Loader().SetFailing("Supercar", true);
  AtSpot(supercar, "PersonalCar", kSupercar);
  hub->OnClickCarPick();
  ASSERT_FALSE(hub->playerVehicle);
  Frames(1);
  EveryCarOperation(*hub);
  Seconds(2.5);
  EXPECT_TRUE(Logged("Failed to load vehicle model."));
  EXPECT_FALSE(hub->playerVehicle);
  EXPECT_TRUE(hub->loadingAssetsPanel->activeSelf());  // a car that failed to load keeps it up
  AtSpot(supercar, "PersonalCar", kSupercar);
  EveryCarOperation(*hub);
  Seconds(3);
  EXPECT_EQ(PlayerCars(), 0);
  ASSERT_NE(hub->tpsPlayer, nullptr);
}
}  // namespace
