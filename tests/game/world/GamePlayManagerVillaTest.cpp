// The villa's stations in the real world scene: what each station plays, the camera swap
// and its end, and the kiss sequence's timing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/player/PlayerCharController.h"
#include "game/world/ArcadeStations.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "tests/support/WorldFixture.h"

namespace {

// The fixture loads the scene in free ride mode and plays the part of the character's trigger, so
// a test drives the hub through StandAt, StartAction and FinishAction without walking anywhere.
// The two Expect helpers hold the checks that several stations share.
class VillaTest : public WorldTest {
 protected:
  GamePlayManager& FreeRide() {
    PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
    return LoadAndStart();
  }
  // This initializer runs while the fixture is being constructed, before any test body, so the
  // mode preference is already stored when LoadAndStart brings up the scene.
  GamePlayManager& hub = FreeRide();

  // What the character's trigger copies into the hub at a station.
  GymMachineManager& StandAt(const std::string& name) {
    // The match is exact and case-sensitive, so "High pull" has to be written with its small p.
    // The first station with the name is taken.
    for (GameObject* go : Engine::Current().Objects())
      if (auto* station = go->GetComponent<GymMachineManager>(); station && station->machineName == name) {
        hub.gymMachineName = station->machineName;
        hub.gymExercisePosition = station->exercisePosition;
        hub.exerciseCamPosition = station->exerciseCamPosition;
        hub.gymEquipment = station->equipment;
        // The panel is shown here so that finding it hidden after StartAction proves that the hub
        // hid it.
        hub.actionStartPanel->SetActive(true);
        return *station;
      }
    // A reference cannot be null, so a misspelt name throws and fails the test here instead of
    // letting it run with stale hub fields.
    throw std::runtime_error("no station " + name);
  }
  // The state of the character's station layer, once the animator has stepped.
  bool Plays(const std::string& state) {
    // Each call moves the world on by one frame, which counts towards the elapsed time in tests
    // that measure seconds.
    Frames(1);
    return hub.tpsPlayer->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(kStationLayer).IsName(state);
  }
  float StationLayerWeight() const { return hub.tpsPlayer->GetComponent<Animator>()->GetLayerWeight(kStationLayer); }
  bool HeadFollowsCamera() const { return hub.tpsPlayer->GetComponent<HeadTrack>()->followCamera; }
  static constexpr int kStationLayer = 8;
  // This reads the camera component's own flag and not whether the tpsCam object is active, so it
  // tells a disabled camera from a hidden object.
  bool CharacterCamera() const { return hub.tpsCam->GetComponentInChildren<Camera>(true)->enabled(); }
  bool OnFootControls() const { return hub.tpsCanvas->GetComponent<Canvas>()->enabled(); }
  static float Distance(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return Vector3::Distance(a->transform().position(), b->transform().position());
  }
  // These checks run straight after StartAction with no frame in between, so the hub has to place
  // the character and swap the cameras within that call.
  void ExpectActionCameraOn(const GymMachineManager& station) {
    EXPECT_TRUE(hub.fadeInOutPanel->activeSelf());
    EXPECT_LT(Distance(hub.tpsPlayer, station.exercisePosition), 0.01f);
    EXPECT_TRUE(hub.tpsPlayer->transform().rotation() == station.exercisePosition->transform().rotation());
    EXPECT_TRUE(hub.actionCamera->activeSelf());
    EXPECT_LT(Distance(hub.actionCamera, station.exerciseCamPosition), 0.01f);
    EXPECT_FALSE(CharacterCamera());
    EXPECT_FALSE(OnFootControls());
    EXPECT_FALSE(hub.actionCheckpoints->activeSelf());
    EXPECT_FALSE(hub.actionStartPanel->activeSelf());
  }
  // The fade panel and the start panel are left out, so this says nothing about their state after
  // a station ends.
  void ExpectCharacterCameraBack() {
    EXPECT_FALSE(hub.actionCamera->activeSelf());
    EXPECT_TRUE(CharacterCamera());
    EXPECT_TRUE(OnFootControls());
    EXPECT_TRUE(hub.actionCheckpoints->activeSelf());
  }
};

// The three strings are separate because they can all differ. A test name may hold only letters,
// digits and underscores, so "Bicep Curl" is listed as BicepCurl, while the Treadmill station
// plays a state called "Jogging".
struct StationCase {
  const char* test;
  const char* station;
  const char* state;
};

// WithParamInterface adds the parameter on top of VillaTest, which leaves VillaTest itself usable
// for the plain TEST_F cases below.
class StationTest : public VillaTest, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationTest, TheActionCameraTakesOverAndTheCharacterPlaysTheStationsState) {
  const StationCase& c = GetParam();
  GymMachineManager& station = StandAt(c.station);
  hub.StartAction();
  ExpectActionCameraOn(station);
  EXPECT_TRUE(hub.actionEndPanel->activeSelf());
  // Plays steps the animator first, so the layer weight and head tracking below are read one frame
  // after the start.
  EXPECT_TRUE(Plays(c.state)) << c.state;
  EXPECT_FLOAT_EQ(StationLayerWeight(), 1);
  EXPECT_FALSE(HeadFollowsCamera());
  if (station.equipment) {  // the boxing bag, shown and swinging
    EXPECT_TRUE(station.equipment->activeSelf());
    EXPECT_TRUE(station.equipment->GetComponent<Animator>()->enabled());
  }

  // No frame runs between the finish and these checks, so the layer weight, head tracking and
  // cameras must all be restored inside FinishAction.
  hub.FinishAction();
  ExpectCharacterCameraBack();
  EXPECT_FLOAT_EQ(StationLayerWeight(), 0);
  EXPECT_TRUE(HeadFollowsCamera());
  EXPECT_FALSE(hub.actionEndPanel->activeSelf());
  // Finishing does not send the character back to where it came from; it stays at the exercise
  // position.
  EXPECT_LT(Distance(hub.tpsPlayer, station.exercisePosition), 0.01f);
  // The equipment stays visible after the finish. Only its visibility is checked here, not whether
  // its animator still runs.
  if (station.equipment) {
    EXPECT_TRUE(station.equipment->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Villa, StationTest,
                         ::testing::Values(StationCase{"WatchDance", "WatchDance", "WatchingDance"},
                                           StationCase{"Boxing", "Boxing", "Boxing"},
                                           StationCase{"Treadmill", "Treadmill", "Jogging"},
                                           StationCase{"BicepCurl", "Bicep Curl", "Bicep Curl"},
                                           StationCase{"HighPull", "High pull", "High Pull"},
                                           StationCase{"BackSquat", "Back Squat", "Back Squat"},
                                           StationCase{"KettlebellSwing", "Kettlebell Swing", "Kettlebell Swing"},
                                           StationCase{"FrontRaises", "Front Raises", "Front Raises"},
                                           StationCase{"DrinkVisky", "DrinkVisky", "Drinking"},
                                           StationCase{"Dancing", "Dancing", "Dancing"}),
                         [](const ::testing::TestParamInfo<StationCase>& param) {
                           return std::string(param.param.test);
                         });

// Only the name is replaced, so the markers copied from the Treadmill stay valid and the character
// and camera can still be placed. An empty name takes the same path as an unknown one.
TEST_F(VillaTest, AnUnknownStationOnlySwapsTheCamerasAndIsLogged) {
  GymMachineManager& station = StandAt("Treadmill");
  for (const char* name : {"", "Sauna"}) {
    hub.gymMachineName = name;
    hub.StartAction();
    ExpectActionCameraOn(station);
    EXPECT_TRUE(Plays("Empty")) << name;
    EXPECT_TRUE(Logged("No villa station named '" + std::string(name) + "'; nothing played.")) << name;
    // Finishing brings the character camera back, so the second name has to make the whole swap
    // again.
    hub.FinishAction();
  }
}

TEST_F(VillaTest, TheKissShowsItsPictureAfterOneAndAHalfSecondsAndEndsTwoSecondsLater) {
  GymMachineManager& station = StandAt("Girl Kiss");
  Animator& girl = *hub.villaGirl->GetComponent<Animator>();
  hub.StartAction();
  ExpectActionCameraOn(station);
  EXPECT_FALSE(hub.actionEndPanel->activeSelf());  // no finishing a kiss
  EXPECT_EQ(girl.currentState(), "Kiss");
  EXPECT_LT(Distance(hub.villaGirl, hub.girlKissPosition), 0.01f);
  // Unlike the other stations, the kiss leaves the station layer in "Empty" with weight 0, yet it
  // still turns head tracking off.
  EXPECT_TRUE(Plays("Empty"));
  EXPECT_FLOAT_EQ(StationLayerWeight(), 0);
  EXPECT_FALSE(HeadFollowsCamera());

  Seconds(1.45);
  EXPECT_FALSE(hub.kissUI->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(hub.kissUI->activeSelf());
  Seconds(1.9);
  EXPECT_TRUE(hub.kissUI->activeSelf());
  EXPECT_TRUE(hub.actionCamera->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(hub.kissUI->activeSelf());
  EXPECT_LT(Distance(hub.villaGirl, hub.girlSitPosition), 0.01f);
  EXPECT_LT(Distance(hub.tpsPlayer, station.exercisePosition), 0.01f);
  // FinishAction is never called here; the sequence itself has to restore the camera and the
  // controls.
  ExpectCharacterCameraBack();
  EXPECT_TRUE(HeadFollowsCamera());
}

TEST_F(VillaTest, StationsWithoutTheirMarkersAreLoggedAndSkipped) {
  StandAt("Dancing");
  // Both references are cleared after StandAt has filled them. Each missing one costs only its own
  // step: the two skips are logged and the dance still plays.
  hub.gymExercisePosition = nullptr;
  hub.actionCamera = nullptr;
  hub.StartAction();
  EXPECT_TRUE(Logged("GamePlayManager: cannot place the character at the station; skipped."));
  EXPECT_TRUE(Logged("GamePlayManager: cannot place the action camera; skipped."));
  EXPECT_TRUE(Plays("Dancing"));
  hub.FinishAction();
  // ExpectCharacterCameraBack cannot be used here because it dereferences actionCamera, which is
  // null in this test.
  EXPECT_TRUE(CharacterCamera());
}

// The props each station puts in the character's hands, all put away again at the finish.
TEST_F(VillaTest, StationsShowTheirPropsAndTheFinishPutsThemAllAway) {
  PlayerCharController& walker = *hub.tpsPlayer->GetComponent<PlayerCharController>();
  // The names come out in a fixed order, single props first and then the pairs, and the comparison
  // with the table depends on that order. Bicep Curl, for example, must give the left dumbbell
  // before the right.
  auto shown = [&walker] {
    std::vector<std::string> names;
    for (const Ref<GameObject>* prop : {&walker.smalldumbbells, &walker.heavydumbbells, &walker.wineGlass})
      if ((*prop)->activeSelf()) names.push_back((*prop)->name());
    for (const std::vector<Ref<GameObject>>* pair : {&walker.lowWeightdumbbells, &walker.bicepWeightdumbbells})
      for (const Ref<GameObject>& d : *pair)
        if (d->activeSelf()) names.push_back(d->name());
    return names;
  };
  using Names = std::vector<std::string>;
  // Treadmill has an empty list, which covers a station that must show no prop at all.
  const std::pair<const char*, Names> table[] = {
      {"Bicep Curl", {"bicepWeightdumbbellLeft", "bicepWeightdumbbellRight"}},
      {"High pull", {"smalldumbbells"}},
      {"Back Squat", {"heavydumbbells"}},
      {"Front Raises", {"lowWeightdumbbellLeft", "lowWeightdumbbellRight"}},
      {"DrinkVisky", {"wineGlass"}},
      {"Treadmill", {}},
  };
  EXPECT_EQ(shown(), Names{});
  // All rows share one scene, so a prop left out by one station would also upset the rows after
  // it.
  for (const auto& [station, props] : table) {
    StandAt(station);
    hub.StartAction();
    EXPECT_EQ(shown(), props) << station;
    hub.FinishAction();
    EXPECT_EQ(shown(), Names{}) << station;
  }
}
}  // namespace
