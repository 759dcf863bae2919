// The world's car picks as placed: the traffic models ready to be boarded and driven like the
// player's cars, the two spots beside the villa's road, and the pick button beside the
// camera button.
#include <gtest/gtest.h>

#include <string>

#include "game/player/riding/xqCarAssistantPhysics.h"
#include "game/player/riding/xqVehicleEntryTrigger.h"
#include "game/world/StreetVehicles.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMapMarker.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {
using namespace com::kestrun::games;

using CarPickSceneTest = FreeRideTest;

// Checks that cars standing in the world can be taken over by the player. The first test
// instantiates the traffic models and looks for the driving and riding parts, the second finds the
// placed pick spots and matches their cars to the hub's lists, and the third presses the pick
// button and sees the car change. All three read the hub of a running free ride, and a spot's
// index has meaning only together with its vehicle type.
TEST_F(CarPickSceneTest, EveryTrafficModelIsADrivableCarWithTheRidingSetUpInItsOwnPaint) {
  // The traffic spot uses index 10, so the list needs at least 11 models.
  ASSERT_GE(hub->trafficCarModels.size(), 11u);
  for (const Prefab& model : hub->trafficCarModels) {
    GameObject* car = Object::Instantiate(model, {0, 0, -300}, Quaternion::identity());
    // Names the model in any failure inside the loop.
    SCOPED_TRACE(model.name);
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_EQ(car->layer(), 25);
    EXPECT_NE(car->GetComponent<CarController>(), nullptr);
    auto* manager = car->GetComponent<PlayerCarManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->enterPosition);
    EXPECT_TRUE(manager->dummyPlayer);
    EXPECT_NE(car->GetComponent<MiniMapMarker>(), nullptr);
    auto* assistant = car->GetComponent<xqCarAssistantPhysics>();
    ASSERT_NE(assistant, nullptr);
    // A single entry with a single seat, which the trigger below offers as Driver.
    ASSERT_EQ(assistant->entryList.size(), 1u);
    EXPECT_EQ(assistant->entryList.front().seatList.size(), 1u);
    auto* trigger = car->GetComponentInChildren<xqVehicleEntryTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->entryName, "Driver");
    // The traffic's paint is its own: the showroom recolours none of it.
    Material* paint = manager->body->GetComponent<Renderer>()->sharedMaterials.front();
    // Compares material pointers, not colours: a material shared with a showroom car would change
    // along with it.
    for (const AssetReference& showroomCar : hub->playerCarsReferences)
      EXPECT_NE(paint, Material::Shared(showroomCar.name() + "Body"));
    // Removed before the next model is placed at the same point.
    Object::Destroy(car);
  }
}

TEST_F(CarPickSceneTest, ATrafficSpotAndAShowroomSpotStandBesideTheVillasRoad) {
  int traffic = 0, personal = 0;
  Vector3 villa = hub->villaCarPosition->transform().position();
  for (GameObject* go : engine->Objects()) {
    auto* spot = go->GetComponent<CarPickManager>();
    if (!spot) continue;
    EXPECT_TRUE(go->CompareTag("CarPick"));
    ASSERT_TRUE(spot->carObject);
    EXPECT_LT(Vector3::Distance(spot->carObject->transform().position(), villa), 60);
    // The type decides which list carPickIndex points into: trafficCarModels here,
    // playerCarsReferences otherwise.
    if (spot->_vehicleType == CarPickManager::VehicleType::TrafficCar) {
      ++traffic;
      EXPECT_EQ(spot->carPickIndex, 10);
      EXPECT_EQ(spot->carObject->name(), hub->trafficCarModels[10].name);
    } else {
      ++personal;
      // The cast also catches a negative index, which becomes a huge unsigned number and fails the
      // bound. ASSERT stops the test before the list is read out of range.
      ASSERT_LT(static_cast<size_t>(spot->carPickIndex), hub->playerCarsReferences.size());
      EXPECT_EQ(spot->carObject->name(), hub->playerCarsReferences[static_cast<size_t>(spot->carPickIndex)].name());
    }
  }
  EXPECT_EQ(traffic, 1);
  EXPECT_EQ(personal, 1);
}

TEST_F(CarPickSceneTest, ThePickButtonSitsBesideTheCameraButtonHiddenAndTakesTheCar) {
  GameObject* button = hub->carPickButton.get();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(button->transform().parent(), hub->cameraBtn->transform().parent());
  ASSERT_TRUE(hub->adText);
  EXPECT_EQ(hub->adText->transform().parent(), &button->transform());
  ASSERT_TRUE(hub->loadingRewardedpanel);
  EXPECT_FALSE(hub->loadingRewardedpanel->activeSelf());
  // Fills in by hand the car, type and index of a pick, so the player need not walk to a spot.
  hub->carPickPosition = Named("StreetTruck");
  hub->vehicleType = "TrafficCar";
  hub->carPickIndex = 10;
  // An inactive button refuses Press, so it has to be shown first.
  button->SetActive(true);
  ASSERT_TRUE(button->GetComponent<Button>()->Press());
  // No frame runs after the press, so the car must already have changed when Press returns.
  EXPECT_EQ(Car()->name(), "StreetTruck");
}
}  // namespace
