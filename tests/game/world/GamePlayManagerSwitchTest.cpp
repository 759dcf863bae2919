// The world's side of boarding and leaving: the hand-over the riding module asks for.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

class SwitchTest : public WorldTest {
 protected:
  void SetUp() override { hub = &StartFreeRide(); }
  bool CanvasOn(const Ref<GameObject>& go) const { return go->GetComponent<Canvas>()->enabled(); }
  bool CharacterDrawn() const { return hub->tpsPlayer->GetComponent<Renderer>()->enabled(); }
  GamePlayManager* hub = nullptr;
};

TEST_F(SwitchTest, BoardingSwitchesTheWorldToDrivingAndLeavingBackToWalking) {
  CarController* car = Car()->GetComponent<CarController>();
  EXPECT_FALSE(car->canControl);  // parked until someone drives it
  Board();
  EXPECT_TRUE(GamePlayManager::isCarOn);
  EXPECT_TRUE(Logged("Car Active"));
  EXPECT_TRUE(Logged("Camera Active 2"));
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  EXPECT_TRUE(CanvasOn(hub->carCanvas));
  EXPECT_FALSE(CanvasOn(hub->tpsCanvas));
  EXPECT_FALSE(CharacterDrawn());
  EXPECT_TRUE(hub->tpsPlayer->activeSelf());  // hidden, still hearing the exit input
  EXPECT_TRUE(CarManager()->dummyPlayer->activeSelf());
  EXPECT_FALSE(CarManager()->doorParticles->activeSelf());
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(hub->carCamera->playerCar.get(), car);

  hub->cameraBtn->SetActive(false);
  hub->Car_Set_Speed = 70;
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Q, true);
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

}  // namespace
