// The world's side of boarding and leaving: the hand-over the riding module asks for.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

// The canvases and the character are switched through the enabled flag of a component while their
// objects stay active. Checking activeSelf would therefore miss the change.
class SwitchTest : public FreeRideTest {
 protected:
  bool CanvasOn(const Ref<GameObject>& go) const { return go->GetComponent<Canvas>()->enabled(); }
  bool CharacterDrawn() const { return hub->tpsPlayer->GetComponent<Renderer>()->enabled(); }
};

TEST_F(SwitchTest, BoardingSwitchesTheWorldToDrivingAndLeavingBackToWalking) {
  // The same controller is checked before boarding, while driving and after leaving, since the car
  // is handed over and not replaced.
  CarController* car = Car()->GetComponent<CarController>();
  EXPECT_FALSE(car->canControl);  // parked until someone drives it
  Board();
  EXPECT_TRUE(GamePlayManager::isCarOn);
  EXPECT_TRUE(Logged("Car Active"));
  EXPECT_TRUE(Logged("Camera Active 2"));
  // Driving runs physics at 200 steps a second (0.005 s) and walking at 50 (0.02 s). The step has
  // to be put back on leaving.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  EXPECT_TRUE(CanvasOn(hub->carCanvas));
  EXPECT_FALSE(CanvasOn(hub->tpsCanvas));
  EXPECT_FALSE(CharacterDrawn());
  EXPECT_TRUE(hub->tpsPlayer->activeSelf());  // hidden, still hearing the exit input
  EXPECT_TRUE(CarManager()->dummyPlayer->activeSelf());
  EXPECT_FALSE(CarManager()->doorParticles->activeSelf());
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(hub->carCamera->playerCar.get(), car);

  // The button and the speed are moved away from their walking values first, so the checks after
  // leaving prove that the hand-over restores them.
  hub->cameraBtn->SetActive(false);
  hub->Car_Set_Speed = 70;
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Q, true);
  // The key is held for two frames so that the input is seen, then released. The two seconds after
  // it let the exit finish.
  Frames(2);
  keys.SetKey(KeyCode::Q, false);
  Seconds(2);
  EXPECT_FALSE(GamePlayManager::isCarOn);
  EXPECT_TRUE(Logged("Player Active"));
  EXPECT_TRUE(Logged("Exit Active 2"));
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(CanvasOn(hub->carCanvas));
  EXPECT_TRUE(CanvasOn(hub->tpsCanvas));
  EXPECT_TRUE(CharacterDrawn());
  EXPECT_FALSE(CarManager()->dummyPlayer->activeSelf());
  EXPECT_TRUE(hub->cameraBtn->activeSelf());
  EXPECT_EQ(hub->Car_Set_Speed, 130);
  CarCamera& chase = *hub->carCamera;
  EXPECT_FLOAT_EQ(chase.distance, 3.4f);
  EXPECT_FLOAT_EQ(chase.height, 0.15f);
  EXPECT_EQ(chase.minimumPitch, 0);
  EXPECT_EQ(chase.maximumPitch, 75);
  EXPECT_FALSE(car->canControl);
}

// The hand-over alone, as the riding module calls it, with and without a car.
struct HandOverCase {
  const char* name;
  bool carOn;
  bool withCar;
  bool driving;  // the driving set-up, else the walking one
};

class HandOverTest : public SwitchTest, public ::testing::WithParamInterface<HandOverCase> {
 protected:
  // The flag is static and outlives the world, so a case that boards would otherwise leave it set
  // for the next test.
  void TearDown() override { GamePlayManager::isCarOn = false; }
};

TEST_P(HandOverTest, AppliesTheDrivingSetUpOnlyWithACar) {
  const HandOverCase& c = GetParam();
  // The test keeps its own reference, because the hub loses its one in the cases without a car and
  // the car's state is still checked afterwards.
  Ref<GameObject> car = hub->playerVehicle;
  if (!c.withCar) hub->playerVehicle = nullptr;
  // The car starts held and its figure starts in the opposite state to the expected one. A held
  // car at the end without a hub reference means that it was left untouched.
  car->GetComponent<Rigidbody>()->SetIsKinematic(true);
  car->GetComponent<PlayerCarManager>()->dummyPlayer->SetActive(!c.driving);
  GamePlayManager::isCarOn = c.carOn;
  hub->QXT_Switch();
  EXPECT_TRUE(Logged(c.driving ? "Car Active" : "Player Active"));
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), c.driving ? 0.005f : 0.02f);
  EXPECT_EQ(CanvasOn(hub->carCanvas), c.driving);
  EXPECT_EQ(CanvasOn(hub->tpsCanvas), !c.driving);
  EXPECT_EQ(CharacterDrawn(), !c.driving);
  EXPECT_EQ(car->GetComponent<Rigidbody>()->isKinematic(), !c.driving);
  // Without a car the hub has no figure of it to switch.
  EXPECT_EQ(car->GetComponent<PlayerCarManager>()->dummyPlayer->activeSelf(), c.withCar ? c.driving : true);
}

// The third row is the telling one: the flag says driving, but without a car the walking set-up
// must be applied.
INSTANTIATE_TEST_SUITE_P(States, HandOverTest,
                         ::testing::Values(HandOverCase{"Boarded", true, true, true},
                                           HandOverCase{"Left", false, true, false},
                                           HandOverCase{"BoardedWithoutCar", true, false, false},
                                           HandOverCase{"LeftWithoutCar", false, false, false}),
                         [](const ::testing::TestParamInfo<HandOverCase>& p) { return std::string(p.param.name); });

}  // namespace
