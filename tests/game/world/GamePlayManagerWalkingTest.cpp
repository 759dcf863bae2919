// The hub's own driving and walking paths: the full set-ups a level start applies, the
// older switch, the walk to the car's door and the leave button with its speed gate.
#include <gtest/gtest.h>

#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleRider.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/minimap/MiniMapMarker.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {
using com::kestrun::games::VehicleRidingState;
using com::kestrun::games::xqThirdPersonController;
using com::kestrun::games::xqVehicleRider;

// The helpers read the state of the character, the car and the minimap afresh on each call, so a
// test can ask the same question before and after a switch, even when the car has been replaced.
class WalkingTest : public FreeRideTest {
 protected:
  GameObject& Player() const { return *hub->tpsPlayer; }
  bool CharacterDrawn() const { return Player().GetComponent<Renderer>()->enabled(); }
  bool CarCanvasOn() const { return hub->carCanvas->GetComponent<Canvas>()->enabled(); }
  bool CarControlled() const { return Car()->GetComponent<CarController>()->canControl; }
  // This is not the opposite of CharacterCarried. Each helper needs all five of its conditions, so
  // a switch that stops halfway, say with the parent cleared but the collider still off, makes
  // both false.
  bool CharacterFree() const {
    GameObject& p = Player();
    return p.transform().parent() == nullptr && !p.GetComponent<Rigidbody>()->isKinematic() &&
           p.GetComponent<CapsuleCollider>()->enabled() && p.GetComponent<ThirdPersonInput>()->enabled() &&
           p.GetComponent<xqThirdPersonController>()->enabled();
  }
  // While carried, the character is a child of the car with its physics, collider and controls
  // off, so it moves with the car and takes no input of its own.
  bool CharacterCarried() const {
    GameObject& p = Player();
    return p.transform().parent() == &Car()->transform() && p.GetComponent<Rigidbody>()->isKinematic() &&
           !p.GetComponent<CapsuleCollider>()->enabled() && !p.GetComponent<ThirdPersonInput>()->enabled() &&
           !p.GetComponent<xqThirdPersonController>()->enabled();
  }
  GameObject* MapTarget() const { return hub->Minimap->GetComponentInChildren<MiniMap>(true)->target.get(); }
  bool MarkerOn() const { return Car()->GetComponent<MiniMapMarker>()->enabled(); }
  // The car moving at `kmh`, as its controller measures it on the next physics step.
  void CarAt(float kmh) {
    CarController* car = Car()->GetComponent<CarController>();
    // Dividing by 3.6 turns km/h into m/s, so 25 km/h becomes about 6.94 m/s along the car's
    // forward direction.
    car->GetComponent<Rigidbody>()->SetVelocity(car->transform().forward() * (kmh / 3.6f));
    // The step is run by hand so that the controller measures the new speed at once, without the
    // rest of the world advancing and changing the velocity.
    car->FixedUpdate();
  }
};

TEST_F(WalkingTest, LevelStartSetUpDrivesAndWalksWhole) {
  // TPS_Controller does not toggle anything. It applies the set-up for whatever isCarOn says, so
  // the test sets the flag before each call.
  GamePlayManager::isCarOn = true;
  hub->TPS_Controller();
  EXPECT_TRUE(Logged("Car On"));
  // Driving runs physics at 0.005 s a step, or 200 steps a second; walking goes back to 0.02 s, or
  // 50.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  for (const Ref<GameObject>* hidden : {&hub->tpsCam, &hub->tpsCanvas, &hub->carEnterBtn, &hub->carExitBtn})
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
  EXPECT_FALSE(CharacterDrawn());
  EXPECT_TRUE(CharacterCarried());
  EXPECT_TRUE(hub->maincam->enabled());
  EXPECT_TRUE(CarControlled());
  EXPECT_TRUE(CarCanvasOn());
  EXPECT_EQ(MapTarget(), Car());
  // The car's marker is off while the car is the map's target and on again once the map follows
  // the character.
  EXPECT_FALSE(MarkerOn());

  GamePlayManager::isCarOn = false;
  hub->TPS_Controller();
  EXPECT_TRUE(Logged("Car Off"));
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_TRUE(hub->tpsCam->activeSelf());
  EXPECT_FALSE(hub->tpsCam->GetComponentInChildren<ThirdPersonCamera>(true)->lockCamera);
  EXPECT_TRUE(hub->tpsCanvas->activeSelf());
  EXPECT_TRUE(CharacterDrawn());
  EXPECT_TRUE(CharacterFree());
  EXPECT_FALSE(hub->maincam->enabled());
  EXPECT_FALSE(CarControlled());
  EXPECT_FALSE(CarCanvasOn());
  EXPECT_EQ(MapTarget(), &Player());
  EXPECT_TRUE(MarkerOn());
}

TEST_F(WalkingTest, LevelStartSetUpWithoutCarOrCharacterSkipsTheirParts) {
  hub->playerVehicle = nullptr;
  GamePlayManager::isCarOn = true;
  hub->TPS_Controller();
  EXPECT_TRUE(Logged("Car On"));
  // The car is still null at this point, so the walking set-up runs with neither car nor
  // character. The log lines show that both calls got through.
  hub->tpsPlayer = nullptr;
  GamePlayManager::isCarOn = false;
  hub->TPS_Controller();
  EXPECT_TRUE(Logged("Car Off"));
}

TEST_F(WalkingTest, OlderSwitchBoardsAtOnceAndLeavesAfterASecond) {
  // SwitchControlls flips the current state, so the test is only meaningful if it starts on foot.
  ASSERT_FALSE(GamePlayManager::isCarOn);
  // The panel is hidden first so that the check after boarding shows whether the switch turned it
  // on.
  hub->fadeInOutPanel->SetActive(false);
  hub->SwitchControlls();
  EXPECT_TRUE(GamePlayManager::isCarOn);
  EXPECT_TRUE(CharacterCarried());
  EXPECT_EQ(Player().tag(), "Untagged");
  EXPECT_FALSE(CharacterDrawn());
  EXPECT_FALSE(hub->tpsCam->activeSelf());
  EXPECT_FALSE(hub->tpsCanvas->activeSelf());
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(hub->fadeInOutPanel->activeSelf());  // the car has a door that opens

  hub->SwitchControlls();
  // Leaving happens in two parts. The flag, the car's controls and the character's visibility
  // change within the call, while the release, the tag and the physics step are checked only after
  // the one-second routine.
  EXPECT_FALSE(GamePlayManager::isCarOn);
  EXPECT_TRUE(Logged("Player Exit From Car"));
  EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(CarControlled());
  EXPECT_TRUE(CharacterDrawn());
  EXPECT_EQ(Player().tag(), "Untagged");  // still riding along until the routine ends
  // The extra 0.1 s lets the one-second routine finish before the result is read.
  Seconds(1.1);
  EXPECT_TRUE(CharacterFree());
  EXPECT_EQ(Player().tag(), "Player");
  EXPECT_TRUE(hub->tpsCanvas->activeSelf());
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(WalkingTest, EnterIntoCarPutsTheCharacterAtTheDoorAndDrivesAfterTwoSeconds) {
  GamePlayManager::isCarOn = true;
  hub->EnterIntoCar();
  Vector3 entry = CarManager()->enterPosition->transform().position();
  // The character is moved to the door within the call itself; the driving set-up is checked only
  // after the wait below.
  EXPECT_LT(Vector3::Distance(Player().transform().position(), entry), 0.01f);
  EXPECT_TRUE(Player().GetComponent<Animator>()->GetBool("CarEnter"));
  Seconds(2.1);
  EXPECT_TRUE(CarControlled());
  EXPECT_TRUE(CarCanvasOn());
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  EXPECT_FALSE(CharacterDrawn());
}

TEST_F(WalkingTest, CarWithoutDoorFadesTheOlderSwitch) {
  // This is the counterpart of the door check in the older switch test: with no door to open, the
  // switch shows the fade panel instead.
  CarManager()->door = nullptr;
  hub->fadeInOutPanel->SetActive(false);
  hub->SwitchControlls();
  EXPECT_TRUE(hub->fadeInOutPanel->activeSelf());
}

TEST_F(WalkingTest, BoardButtonWalksToTheDoorAndTheRiderBoards) {
  GameObject* board = Player().GetComponent<PlayerCharController>()->switchControlBtn.get();
  // The canvas and the button are both made active before the press, and the assert stops the test
  // if the press is not accepted.
  hub->tpsCanvas->SetActive(true);
  board->SetActive(true);  // as the car's handle trigger shows it
  ASSERT_TRUE(board->GetComponent<Button>()->Press());
  // The press only starts the walk: the navigation agent is switched on and given the car's entry
  // position as its target. Boarding follows once the character arrives.
  EXPECT_TRUE(Player().GetComponent<NavMeshAgent>()->enabled());
  EXPECT_TRUE(Player().GetComponent<Animator>()->GetBool("Walk"));
  EXPECT_EQ(Player().GetComponent<PlayerCharController>()->targetDoor.get(), CarManager()->enterPosition.get());
  // This has to cover both the walk to the door and the boarding after it.
  Seconds(5);
  EXPECT_TRUE(Logged("Character has reached the car door."));
  EXPECT_TRUE(Logged("Camera Active 2"));
  EXPECT_TRUE(GamePlayManager::isCarOn);
}

TEST_F(WalkingTest, BoardButtonWithoutCarDoesNothing) {
  hub->playerVehicle = nullptr;
  hub->EnterCar();
  // The agent staying disabled shows that EnterCar never started the walk.
  EXPECT_FALSE(Player().GetComponent<NavMeshAgent>()->enabled());
}

// The speed is in km/h, and `allowed` is the single answer that all three checks of the gate test
// are compared with.
struct GateCase {
  const char* name;
  float kmh;
  bool allowed;
};

class LeaveGateTest : public WalkingTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LeaveGateTest, LeavesOnlyAtAStandstillOrFromTwenty) {
  const GateCase& c = GetParam();
  // The step, the fade panel and the dummy driver are all set to their driving values first. A
  // refused exit must leave all three alone, and an allowed one must change all three. At 10 km/h,
  // for example, the step stays at 0.005 and the dummy stays visible.
  Time::SetFixedDeltaTime(0.005f);
  hub->fadeInOutPanel->SetActive(false);
  CarManager()->dummyPlayer->SetActive(true);
  CarAt(c.kmh);
  hub->GetInOut();
  EXPECT_EQ(Time::fixedDeltaTime() == 0.02f, c.allowed);
  EXPECT_EQ(hub->fadeInOutPanel->activeSelf(), c.allowed);
  EXPECT_EQ(CarManager()->dummyPlayer->activeSelf(), !c.allowed);
}

// The speeds lie well inside the three bands, so a small difference in the measured speed cannot
// change the outcome.
INSTANTIATE_TEST_SUITE_P(Speeds, LeaveGateTest,
                         ::testing::Values(GateCase{"Standstill", 0.5f, true}, GateCase{"Slow", 10, false},
                                           GateCase{"Fast", 25, true}),
                         [](const ::testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

// The button at the centre of the leave button's rectangle, as a touch finds it.
GameObject* TouchedAtLeaveButton(GameObject& leave) {
  Rect r;
  // A null result passes the "not the leave button" checks and fails the one that expects the
  // button, so a missing rectangle counts as not touchable.
  if (!leave.GetComponent<RectTransform>()->ScreenRect(r)) return nullptr;
  auto hits = EventSystem::current().RaycastAll({r.x + r.width / 2, r.y + r.height / 2});
  // Only the first hit counts, so a leave button covered by something else is not reported as
  // touched.
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

TEST_F(WalkingTest, LeaveButtonTakesTouchesOnlyWhileThePlayerDrives) {
  GameObject& leave = *hub->carExitBtn;
  EXPECT_NE(TouchedAtLeaveButton(leave), &leave);
  Board();
  EXPECT_EQ(TouchedAtLeaveButton(leave), &leave);
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Q, true);
  // The key is held for two frames so that the exit input is seen before it is released.
  Frames(2);
  keys.SetKey(KeyCode::Q, false);
  Seconds(2);
  // Without this assert, the last check would say nothing about walking if the exit had failed.
  ASSERT_FALSE(GamePlayManager::isCarOn);
  EXPECT_NE(TouchedAtLeaveButton(leave), &leave);
}

TEST_F(WalkingTest, LeaveButtonPressesTheRidersExitInput) {
  Board();
  ASSERT_TRUE(GamePlayManager::isCarOn);
  ASSERT_TRUE(hub->carExitBtn->GetComponent<Button>()->Press());
  // The press only begins the exit, so the flag, the physics step and the character are read after
  // the rider has had time to climb out.
  Seconds(2.5);
  EXPECT_TRUE(Logged("Car Exit 2"));
  EXPECT_FALSE(GamePlayManager::isCarOn);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_TRUE(CharacterDrawn());
}

TEST_F(WalkingTest, RefusedExitPutsDrivingBack) {
  Board();
  xqVehicleRider* rider = Player().GetComponent<xqVehicleRider>();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  // The lock goes on only after the rider is confirmed as riding, so the refusal is met by an exit
  // and not by an unfinished boarding.
  rider->lockInput = true;  // the rider refuses, as it does with no ground beside the door
  hub->GetInOut();
  // GetInOut prepares for walking before the rider has answered, so the character is briefly
  // drawn. Within three frames the refusal has to undo this, bringing back the driving step and
  // the dummy driver.
  EXPECT_TRUE(CharacterDrawn());
  Frames(3);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  EXPECT_TRUE(CarManager()->dummyPlayer->activeSelf());
  EXPECT_FALSE(CharacterDrawn());
  EXPECT_TRUE(GamePlayManager::isCarOn);
}

TEST_F(WalkingTest, UnloadingTheCarSetsTheCarriedCharacterDownFirst) {
  GamePlayManager::isCarOn = true;
  hub->TPS_Controller();
  // The character must really be a child of the car here, since the test is about it outliving the
  // car it is attached to.
  ASSERT_TRUE(CharacterCarried());
  hub->UnloadCar();
  // One frame is run before the references are read, so that the removal of the car has taken
  // effect.
  Frames(1);
  EXPECT_FALSE(hub->playerVehicle);
  ASSERT_TRUE(hub->tpsPlayer);
  EXPECT_EQ(Player().transform().parent(), nullptr);
  hub->UnloadCar();  // no car: nothing to do
}

TEST_F(WalkingTest, SpawnVehicleRefusesABadIndexOrNoPosition) {
  GameObject* car = Car();
  Transform& at = car->transform();
  hub->loadingAssetsPanel->SetActive(false);
  // These are the nearest bad indices on either side of the valid range, -1 and the size of the
  // list; with three cars they would be -1 and 3.
  for (int index : {-1, static_cast<int>(hub->playerCarsReferences.size())}) hub->SpawnVehicle(index, &at);
  EXPECT_TRUE(Logged("Invalid carPickIndex."));
  hub->SpawnVehicle(0, nullptr);
  EXPECT_TRUE(Logged("carPickPosition is null."));
  EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
  // The frames give a spawn that was started by mistake time to appear, so the same car pointer
  // afterwards shows that nothing was queued.
  Frames(5);
  EXPECT_EQ(Car(), car);
}

TEST_F(WalkingTest, SpawnVehicleMakesOneCarAtTheSavedPoseAndNamesTheReplacedOne) {
  GameObject* old = Car();
  // A name of its own lets the test recognise the old car in the log and tell the new one from it.
  old->SetName("OldCar");
  hub->spwnPos = {30, 0.5f, -12};
  hub->spwnRot = Quaternion::Euler(0, 90, 0);
  // The transform passed in belongs to the old car, but the new car has to appear at spwnPos, the
  // saved pose.
  hub->SpawnVehicle(1, &old->transform());
  EXPECT_TRUE(hub->loadingAssetsPanel->activeSelf());
  // The car that owns that transform is unloaded before the spawn completes, so the spawn must not
  // depend on it, and `old` must not be used after this line.
  hub->UnloadCar();  // the replaced car goes before the new one exists
  Frames(5);
  EXPECT_TRUE(Logged("Vehicle carPickPosition_OldCar"));
  ASSERT_TRUE(Car());
  EXPECT_NE(Car()->name(), "OldCar");
  EXPECT_LT(Vector3::Distance(Car()->transform().position(), hub->spwnPos), 0.5f);
  EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
  // Counting the car managers among the engine's objects catches a second car that the hub's own
  // reference would not reveal. Objects without a name are not counted.
  int cars = 0;
  for (GameObject* go : engine->Objects())
    if (go->GetComponent<PlayerCarManager>() && !go->name().empty()) ++cars;
  EXPECT_EQ(cars, 1);
}

class WalkingSpeedTest : public WalkingTest, public ::testing::WithParamInterface<int> {};

// The limits lie on both sides of 130, so 70 and 100 must be raised while 150 must be lowered.
TEST_P(WalkingSpeedTest, WalkingAgainSetsTheSpeedLimitBackTo130) {
  hub->Car_Set_Speed = static_cast<float>(GetParam());
  GamePlayManager::isCarOn = false;
  hub->QXT_Switch();
  EXPECT_EQ(hub->Car_Set_Speed, 130);
}

// The suffix comes from the limit, so the case for 70 is called After70.
INSTANTIATE_TEST_SUITE_P(ChallengeLimits, WalkingSpeedTest, ::testing::Values(70, 100, 150),
                         [](const ::testing::TestParamInfo<int>& param) { return "After" + std::to_string(param.param); });

}  // namespace
