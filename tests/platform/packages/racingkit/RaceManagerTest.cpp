// The racing kit: a race runs while the manager's object is shown; the countdown holds
// every car, checkpoints count only in order, laps end in the finish with the player's
// place, opponents drive round on the kit's own driver, and hiding the race removes it.
#include <gtest/gtest.h>

#include "platform/packages/racingkit/RaceAIDriver.h"
#include "platform/packages/racingkit/RaceCameraManager.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/packages/racingkit/RaceUI.h"
#include "platform/media/Camera.h"
#include "platform/ui/Ui.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

// Runs whole races on a small square track and checks the state, the racers, their places and the
// race UI. Build sets everything up with the race object hidden; showing it spawns the cars and
// starts the countdown, and after three seconds the race is on. The player is then moved from
// checkpoint to checkpoint by hand, one frame each, while opponents drive themselves. Hiding the
// object ends the race and removes its cars.
class RaceManagerTest : public CarTest {
 protected:
  // A square of four checkpoints 100 m apart, the grid at its south-west corner; the
  // player's car is a plain marker moved by hand, the opponents real cars.
  void Build(int laps, int opponents, bool withPlayer = true) {
    Boot([&] {
      Ground();
      kit = GameObject::Create("Race");
      // Hidden before the manager is added, so that no race starts until a test shows the object
      // with its slots and checkpoints in place.
      kit->SetActive(false);
      race = kit->AddComponent<RaceManager>();
      // The empty builder gives the player no physics, so the marker stays exactly where PlayerAt
      // puts it.
      if (withPlayer) race->playerCar = Prefab{"Player", [](GameObject&) {}};
      for (int i = 0; i < opponents; ++i)
        race->opponentCars.push_back(Prefab{"Opponent", [](GameObject& go) { BuildCar(go); }});
      // The first slot is the player's; the other two are for opponents, so a third opponent finds
      // no place.
      for (Vector3 at : {Vector3{0, 0.5f, 0}, Vector3{-6, 0.5f, -6}, Vector3{6, 0.5f, -6}}) {
        GameObject* slot = GameObject::Create("Slot", &kit->transform());
        slot->transform().SetPosition(at);
        race->startPositions.emplace_back(slot);
      }
      // The last checkpoint closes the lap 20 m in front of the player's slot and not on it, so a
      // car waiting on the grid does not stand on the line.
      for (Vector3 at : {Vector3{0, 0, 100}, Vector3{100, 0, 100}, Vector3{100, 0, 0}, Vector3{0, 0, 20}}) {
        GameObject* point = GameObject::Create("Checkpoint", &kit->transform());
        point->transform().SetPosition(at);
        race->racingCheckpoints.emplace_back(point);
      }
      race->totalLaps = laps;
      GameObject* screen = GameObject::Create("RaceUI");
      ui = screen->AddComponent<RaceUI>();
      ui->countdownPanel = GameObject::Create("countdownPanel", &screen->transform());
      ui->countdownText = GameObject::Create("countdownText", &ui->countdownPanel->transform())->AddComponent<Text>();
      GameObject* racing = GameObject::Create("racing", &screen->transform());
      ui->racingUI = racing->AddComponent<RacingUIPanel>();
      ui->racingUI->lapText = GameObject::Create("lap", &racing->transform())->AddComponent<Text>();
      ui->racingUI->positionText = GameObject::Create("position", &racing->transform())->AddComponent<Text>();
      ui->finishPanel = GameObject::Create("finishPanel", &screen->transform());
      ui->finishPositionText = GameObject::Create("place", &ui->finishPanel->transform())->AddComponent<Text>();
      // Called last, when the panels it hides have been assigned.
      ui->HideAll();
    });
  }
  void StartAndGo() {
    kit->SetActive(true);
    // Three seconds of countdown and a small margin, so the race is certainly running on return.
    Seconds(3.05);
  }
  void PlayerAt(Vector3 at) {
    race->temporaryPlayerObject()->transform().SetPosition(at);
    // The manager needs a frame at each position to notice the checkpoint; two moves within one
    // frame would skip the first.
    Frames(1);
  }
  // Once round the square.
  void Lap() {
    // The same points in the same order as in Build. A change to one list has to be made in the
    // other.
    for (Vector3 at : {Vector3{0, 0, 100}, Vector3{100, 0, 100}, Vector3{100, 0, 0}, Vector3{0, 0, 20}}) PlayerAt(at);
  }
  // The player comes first in the list, so this holds only for races built with a player.
  const RaceManager::Racer& Player() const { return race->racers().front(); }

  GameObject* kit = nullptr;
  RaceManager* race = nullptr;
  RaceUI* ui = nullptr;
};

TEST_F(RaceManagerTest, TheCountdownHoldsEveryCarThenGoReleasesThem) {
  Build(1, 2);
  kit->SetActive(true);
  ASSERT_NE(race->temporaryPlayerObject(), nullptr);
  EXPECT_EQ(race->racers().size(), 3u);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Countdown);
  // Read with no frame in between: showing the object has already started the countdown.
  EXPECT_EQ(ui->countdownText->text, "3");
  for (const auto& racer : race->racers())
    if (!racer.player) {
      EXPECT_TRUE(racer.car->GetComponent<RaceAIDriver>()->held);
    }
  // The extra 0.02 s carries each later check just past its whole second: 1.02, 2.02 and 3.02.
  Seconds(1.02);
  EXPECT_EQ(ui->countdownText->text, "2");
  Seconds(1);
  EXPECT_EQ(ui->countdownText->text, "1");
  Seconds(1);
  EXPECT_EQ(ui->countdownText->text, "GO!");
  EXPECT_EQ(race->state(), RaceManager::RaceState::Racing);
  for (const auto& racer : race->racers())
    if (!racer.player) {
      EXPECT_FALSE(racer.car->GetComponent<RaceAIDriver>()->held);
    }
  EXPECT_TRUE(ui->racingUI->gameObject().activeSelf());
  // "GO!" stays up for a moment after the start; by about 4.1 s the panel must be gone.
  Seconds(1.1);
  EXPECT_FALSE(ui->countdownPanel->activeSelf());
  EXPECT_TRUE(Logged("[race] go"));
}

TEST_F(RaceManagerTest, CheckpointsCountOnlyInOrder) {
  Build(1, 0);
  StartAndGo();
  PlayerAt({100, 0, 100});  // the second checkpoint first: not counted
  EXPECT_EQ(Player().nextCheckpoint, 0);
  PlayerAt({0, 0, 100});
  EXPECT_EQ(Player().nextCheckpoint, 1);
  PlayerAt({0, 0, 100});  // standing on it counts it once
  EXPECT_EQ(Player().nextCheckpoint, 1);
  PlayerAt({100, 0, 100});
  EXPECT_EQ(Player().nextCheckpoint, 2);
}

TEST_F(RaceManagerTest, LapsEndInTheFinishWithThePlayersPlace) {
  Build(2, 0);
  StartAndGo();
  Lap();
  // lap counts completed laps from 0, while the text shows the lap being driven, so 1 reads as
  // "LAP 2/2".
  EXPECT_EQ(Player().lap, 1);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Racing);
  EXPECT_EQ(ui->racingUI->lapText->text, "LAP 2/2");
  EXPECT_FALSE(ui->finishPanel->activeSelf());
  Lap();
  EXPECT_TRUE(Player().finished);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Finished);
  EXPECT_TRUE(ui->finishPanel->activeSelf());
  EXPECT_FALSE(ui->racingUI->gameObject().activeSelf());
  EXPECT_EQ(ui->finishPositionText->text, "1st");
  EXPECT_TRUE(Logged("[race] finished 1st"));
}

TEST_F(RaceManagerTest, OpponentsDriveTheRouteOnTheKitsDriverAndRankBehindALeader) {
  Build(1, 1);
  StartAndGo();
  // The list holds the player and one opponent, so the last entry is the opponent. The reference
  // is good as long as the race is not hidden and its list rebuilt.
  const RaceManager::Racer& opponent = race->racers().back();
  Vector3 start = opponent.car->transform().position();
  Seconds(8);
  // Distance is measured straight from the start, so a car that spins or circles on the spot does
  // not pass.
  EXPECT_GT(Vector3::Distance(opponent.car->transform().position(), start), 30);
  EXPECT_EQ(opponent.car->GetComponent<CarController>()->externalController, true);
  // The player jumps ahead by two checkpoints: first place.
  PlayerAt({0, 0, 100});
  PlayerAt({100, 0, 100});
  // Places follow progress round the checkpoints, and the player has just passed two of them.
  EXPECT_EQ(race->PlayerPosition(), 1);
  EXPECT_EQ(race->PositionOf(opponent.car.get()), 2);
  EXPECT_EQ(ui->racingUI->positionText->text, "1st/2");
}

TEST_F(RaceManagerTest, HidingTheRaceRemovesItsCarsAndAShownRaceStartsAfresh) {
  Build(1, 2);
  StartAndGo();
  // A Ref reads as empty once its object is destroyed, which is what lets the test look at the car
  // after the race has removed it.
  Ref<GameObject> player = race->temporaryPlayerObject();
  kit->SetActive(false);
  Frames(1);
  EXPECT_FALSE(player);
  EXPECT_EQ(race->temporaryPlayerObject(), nullptr);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Idle);
  // Place 0 means that no race is on.
  EXPECT_EQ(race->PlayerPosition(), 0);
  kit->SetActive(true);
  // Three and not six: the earlier race's racers were cleared before the new ones were added.
  EXPECT_EQ(race->racers().size(), 3u);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Countdown);
}

TEST_F(RaceManagerTest, AnEmptyTrackIsLoggedAndRunsNoRace) {
  Build(1, 1);
  race->racingCheckpoints.clear();
  kit->SetActive(true);
  // Longer than the countdown, so a race that was merely slow to start would show up here.
  Seconds(4);
  EXPECT_TRUE(Logged("[race] no checkpoints: the race cannot start"));
  EXPECT_EQ(race->state(), RaceManager::RaceState::Idle);
  EXPECT_EQ(race->temporaryPlayerObject(), nullptr);
}

TEST_F(RaceManagerTest, ARaceWithoutAPlayerTemplateOrGridSlotsStillRuns) {
  Build(1, 3, false);  // three opponents, two slots left for them
  kit->SetActive(true);
  EXPECT_TRUE(Logged("[race] no player car template"));
  // Opponents are numbered from 0, so this is the third. The first grid slot stays reserved even
  // though there is no player to fill it.
  EXPECT_TRUE(Logged("[race] opponent 2 has no car or no grid slot"));
  // The two opponents that found a slot; neither the missing player nor the third opponent leaves
  // an empty entry.
  EXPECT_EQ(race->racers().size(), 2u);
  Seconds(3.1);
  EXPECT_EQ(race->state(), RaceManager::RaceState::Racing);
}

TEST_F(RaceManagerTest, TheCameraChasesThePlayersCar) {
  Build(1, 0);
  Camera* camera = nullptr;
  auto* cameras = kit->AddComponent<RaceCameraManager>();
  camera = GameObject::Create("RaceCamera")->AddComponent<Camera>();
  // The camera is assigned while the race is still hidden, so it is in place when the race starts.
  cameras->playerCamera = camera;
  StartAndGo();
  PlayerAt({50, 0, 50});
  // The car has jumped, so the camera gets three seconds to catch up before its position is
  // compared.
  Seconds(3);
  Vector3 behind = camera->transform().position();
  EXPECT_NEAR(behind.x, 50, 0.5f);
  // The marker is never turned and faces along +z, so behind it means a smaller z: 50 minus the
  // chase distance.
  EXPECT_NEAR(behind.z, 50 - cameras->distance, 0.5f);
  EXPECT_NEAR(behind.y, cameras->height, 0.5f);
}

struct OrdinalCase {
  int position;
  const char* text;
};

class OrdinalTest : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(OrdinalTest, PlacesReadAsOrdinals) { EXPECT_EQ(RaceManager::Ordinal(GetParam().position), GetParam().text); }

// The last digit alone does not settle the ending: 11, 12 and 13 take "th", while 21 goes back to
// "st". 112 shows that the last two digits decide, since they are 12. The texts double as test
// names, which works because they hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(Places, OrdinalTest,
                         ::testing::Values(OrdinalCase{1, "1st"}, OrdinalCase{2, "2nd"}, OrdinalCase{3, "3rd"},
                                           OrdinalCase{4, "4th"}, OrdinalCase{11, "11th"}, OrdinalCase{12, "12th"},
                                           OrdinalCase{13, "13th"}, OrdinalCase{21, "21st"}, OrdinalCase{112, "112th"}),
                         [](const auto& param_info) { return std::string(param_info.param.text); });

}  // namespace
