// The parking level flow in the real scene: progression, the advert gate, one credit per
// win, one finish per level, swipes that are too short, the road check between two cars.
#include "game/arcade/parking/GameController.h"

#include <algorithm>

#include "game/arcade/parking/ParkingLogic.h"
#include "platform/physics/Collider.h"
#include "tests/game/arcade/parking/ParkingFixture.h"

namespace {

const Level* Played() { return LevelController::CurrentLevel(); }
// Counts from 0, while Play counts from 1: Play(1) runs DatabaseLevel(0). The database keeps
// ownership, so the pointer serves to compare identity and is valid only while the level stays in
// the list.
const hypercasual::PuzzleLevel* DatabaseLevel(int i) {
  return GameController::LevelDatabase()->levels[static_cast<size_t>(i)].get();
}

TEST_F(ParkingTest, TheFirstWinUnlocksAndStartsTheSecondLevel) {
  Open();
  Play(1);
  GameController::CalculateNextLevel(false);
  // Ids count from 0 and the stored numbers from 1: the second level has id 1 but is stored as 2,
  // and the label shows 2 too.
  EXPECT_EQ(GameController::CurrentLevelId(), 1);
  EXPECT_EQ(GameController::ActualLevelId(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels_ParkJam"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Levels_ParkJam"), 2);
  EXPECT_EQ(Played(), DatabaseLevel(1));
  EXPECT_EQ(Ui().levelText->text, "LEVEL 2");
}

TEST_F(ParkingTest, FinishingAnEarlierLevelKeepsTheUnlocks) {
  // Stored before the scene opens. Winning level 1 would by itself unlock just level 2, so the 5
  // shows that the higher value is kept.
  PlayerPrefs::SetInt("Unlock_Levels_ParkJam", 5);
  Open();
  Play(1);
  GameController::CalculateNextLevel(false);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels_ParkJam"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Levels_ParkJam"), 5);
}

TEST_F(ParkingTest, PastTheLastLevelARandomOtherOneIsPlayedWhileTheLabelCountsOn) {
  Open();
  const int count = GameController::LevelDatabase()->count();
  PlayerPrefs::SetInt("Unlock_Levels_ParkJam", count);
  Play(count);
  GameController::CalculateNextLevel(false);
  // The current id counts on past the last index, count - 1, and feeds the label. The actual id
  // names the level that is really played.
  EXPECT_EQ(GameController::CurrentLevelId(), count);
  // The last level was just won, so the random choice must leave it out.
  EXPECT_NE(GameController::ActualLevelId(), count - 1);
  EXPECT_EQ(Played(), DatabaseLevel(GameController::ActualLevelId()));
  EXPECT_EQ(Ui().levelText->text, "LEVEL " + std::to_string(count + 1));
}

TEST_F(ParkingTest, ABossLevelIsPlayedAgainWhileItsLabelAndUnlocksCountOn) {
  Open();
  Ui().ModeSelect(1);
  Ui().BossSelect(1);
  Seconds(1.5);
  // The first boss level is the database's index 4.
  EXPECT_EQ(GameController::CurrentLevelId(), 4);
  EXPECT_EQ(Ui().levelText->text, "BOSS LEVEL 1");
  GameController::CalculateNextLevel(false);
  EXPECT_EQ(Played(), DatabaseLevel(4));
  EXPECT_EQ(Ui().levelText->text, "BOSS LEVEL 2");
  // The level to play stays at 1 while the unlocked number goes to 2, so the label and the unlocks
  // move on without the played level.
  EXPECT_EQ(PlayerPrefs::GetInt("BossLevels_ParkJam"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock_BossLevels_ParkJam"), 2);
}

TEST_F(ParkingTest, ADatabaseOfOneLevelPlaysItAgainAndOneOfNoneStartsNothing) {
  Open();
  auto& levels = GameController::LevelDatabase()->levels;
  // Shrinks the loaded database itself, so the controller meets the short list on its next choice.
  levels.resize(1);
  Play(1);
  GameController::CalculateNextLevel(false);
  // With one level there is no other to choose, so the rule against repeating the last one has to
  // give way.
  EXPECT_EQ(GameController::ActualLevelId(), 0);
  EXPECT_EQ(Played(), DatabaseLevel(0));
  levels.clear();
  GameController::LevelStart();
  EXPECT_TRUE(Logged("GameController: the level database is empty, no level starts"));
  GameController::CalculateNextLevel(true);
  EXPECT_EQ(GameController::ActualLevelId(), 0);  // nothing stored that no level answers to
}

TEST_F(ParkingTest, AStoredLevelPastTheDatabaseStartsARandomOne) {
  // Stored before opening, so the controller reads a number for which the database has no level.
  PlayerPrefs::SetInt("Levels_ParkJam", 50);
  PlayerPrefs::SetInt("Unlock_Levels_ParkJam", 50);
  Open();
  GameController::LevelStart();
  Seconds(1.5);
  const int id = GameController::ActualLevelId();
  // Fatal bounds, because the id is used as an index into the database right after.
  ASSERT_GE(id, 0);
  ASSERT_LT(id, GameController::LevelDatabase()->count());
  EXPECT_EQ(Played(), DatabaseLevel(id));
  EXPECT_NE(Car(0), nullptr);
}

TEST_F(ParkingTest, InterstitialsWaitForFiveTurnsAfterAPaidVideo) {
  Open();
  GameController& game = *GameController::instance.get();
  // The advert gate opens at five turns and stays shut up to four, so 5 passes and 0 does not.
  GameController::TurnsAfterRewardVideo = 5;
  EXPECT_TRUE(game.ExtraInterstitialCondition());
  GameController::TurnsAfterRewardVideo = 0;
  EXPECT_FALSE(game.ExtraInterstitialCondition());
  EXPECT_TRUE(Logged("[AdsManager]: Custom condition - TurnsAfterRewardVideo <= 4"));
  // An unpaid multiplier video counts a turn, credits the coins and moves on.
  Play(1);
  GameController::TurnsAfterRewardVideo = 0;  // as after a paid skip
  GameController::SkipLevel();
  // Read before the result arrives, since the panel's amount is what the credit is compared with.
  const int coins = Env().panelCoins();
  Env().onMultiplierResult(false);
  EXPECT_EQ(GameController::TurnsAfterRewardVideo, 1);
  EXPECT_EQ(GameController::CoinsCount(), coins);
  // A paid one multiplies the panel's coins and waits for them to be collected.
  Seconds(2);
  GameController::SkipLevel();
  Env().MultiplyCoins(hypercasual::Environment::kMultiplier);
  Env().onMultiplierResult(true);
  EXPECT_EQ(GameController::TurnsAfterRewardVideo, 0);
  // Still the amount from the first win: the multiplied coins are on the panel but not yet
  // credited.
  EXPECT_EQ(GameController::CoinsCount(), coins);
}

TEST_F(ParkingTest, OneWinIsCreditedAndAdvancedOnce) {
  Open();
  Play(1);
  GameController::SkipLevel();
  Seconds(0.5);
  const int coins = Env().panelCoins();
  // Two taps, a direct collect and a direct advance all act on the same win. The coins must be
  // added once, and the level id must go from 0 to 1 and no further.
  TapScreen();
  TapScreen();
  Env().Collect();
  GameController::NextLevel(true);
  EXPECT_EQ(GameController::CoinsCount(), coins);
  Seconds(8);  // the level's interstitial, if one shows, then the next level
  EXPECT_EQ(GameController::CurrentLevelId(), 1);
  EXPECT_FALSE(GameController::WinStage);
  // With nothing left pending, a late advert or timer cannot move the level on a second time.
  EXPECT_FALSE(GameController::AdvancePending());
}

TEST_F(ParkingTest, ASkipDuringADriveOffFinishesTheLevelOnce) {
  Open();
  Play(1);
  MovableController* car = Car(0);
  Swipe(*car, Direction("left"));
  // The skip has to fall while the car is driving off, so the test stops here if that does not
  // begin within a second.
  ASSERT_TRUE(Until([car] { return car->IsFinishing(); }, 1));
  GameController::SkipLevel();
  Seconds(3);
  // Both the leaving car and the skip could finish the level; together they may report it once.
  EXPECT_EQ(Count("FINISH"), 1);
}

TEST_F(ParkingTest, ASwipeOf40PixelsDoesNothingAndOneOf60StartsTheCar) {
  Open();
  Play(1);
  MovableController* car = Car(0);
  // The two lengths enclose the minimum: 40 pixels must be ignored and 60 accepted.
  Swipe(*car, Direction("left"), 40);
  EXPECT_FALSE(car->isMoving);
  Swipe(*car, Direction("left"), 60);
  // The car may already have reached the road during the swipe's frames, so driving off counts as
  // having started.
  EXPECT_TRUE(car->isMoving || car->IsFinishing());
  EXPECT_EQ(car->movementDirection, Vector3(-1, 0, 0));
}

TEST_F(ParkingTest, TheTutorialLetsOnlyItsCarMoveFirst) {
  Open();
  Play(1);
  MovableController* blocked = Car(1);
  EXPECT_FALSE(blocked->IsInteractable());
  Swipe(*blocked, Direction("up"));
  EXPECT_FALSE(blocked->isMoving);
  // Moving the tutorial's own car is what frees the other one, which the next line checks.
  Swipe(*Car(0), Direction("left"));
  EXPECT_TRUE(blocked->IsInteractable());
}

TEST_F(ParkingTest, ACarBlockedByAnotherStopsOnItsCellAndTiltsTheOther) {
  Open();
  Play(1);
  hypercasual::Tutorial& tutorial = *LevelController::instance->tutorial.get();
  // Ends the tutorial without moving car 0, because that car has to stay in the way to be hit.
  tutorial.Done();
  MovableController* blocked = Car(1);
  const Vector3 start = blocked->Position();
  Swipe(*blocked, Direction("up"));
  EXPECT_TRUE(Until([blocked] { return blocked->isCollisionMovement; }, 2));
  EXPECT_TRUE(Car(0)->IsTilting());
  // Leaves time for the bounce to end, so that the resting position is compared and not a point on
  // the way.
  Seconds(1.2);
  // Back on the cell it was entering from: one cell up from where it stood.
  EXPECT_EQ(blocked->Position(), start + Vector3(0, 0, 1));
  EXPECT_FALSE(blocked->isMoving);
  EXPECT_TRUE(Logged("Rmojies"));
  EXPECT_TRUE(Car(0)->gameObject().activeInHierarchy());
}

TEST_F(ParkingTest, TwoCarsOnOneRoadTakeTurns) {
  Open();
  Play(2);
  // Level 2's first two leave by the same road: the later one honks until the road is clear.
  const scenes::ParkingDesign& design = scenes::ParkingDesigns()[1];
  MovableController* first = Car(design.solution[0].car);
  MovableController* second = Car(design.solution[1].car);
  Swipe(*first, Direction(design.solution[0].direction));
  Swipe(*second, Direction(design.solution[1].direction));
  // The cars are sent off in the order of the level's solution. Both must be gone within ten
  // seconds, which would fail if each waited for the other.
  EXPECT_TRUE(Until([first, second] {
    return !first->gameObject().activeInHierarchy() && !second->gameObject().activeInHierarchy();
  }, 10));
}

TEST_F(ParkingTest, ACarWaitsForALeavingCarCloseByOnItsRoadButNotTheOtherWayRound) {
  Open();
  Play(2);
  MovableController* first = Car(0);
  MovableController* second = Car(1);
  Collider* west = Env().roads[3]->GetComponent<Collider>();
  EXPECT_FALSE(LevelController::IsOtherFinishingMovableClose(first));  // nobody leaves yet
  // Starts the car and reports the road's trigger by hand, so it counts as leaving at once without
  // having to drive there.
  first->TryMove({80, 0});
  first->OnTriggerEnter(*west);
  ASSERT_TRUE(first->IsFinishing());
  EXPECT_FALSE(first->IsWaitingForOtherCarToPass());
  // The second comes onto the same road right beside it: it honks and waits.
  second->SetPosition(first->Position());
  second->TryMove({80, 0});
  second->OnTriggerEnter(*west);
  EXPECT_TRUE(second->IsWaitingForOtherCarToPass());
  // A waiting car holds nobody up.
  EXPECT_FALSE(LevelController::IsOtherFinishingMovableClose(first));
  // Waits for the honking to stop first and for the car to disappear after that, so a car that
  // never starts again is told from one that is merely slow.
  EXPECT_TRUE(Until([second] { return !second->IsWaitingForOtherCarToPass(); }, 5));
  EXPECT_TRUE(Until([second] { return !second->gameObject().activeInHierarchy(); }, 10));
}

}  // namespace

namespace {

TEST_F(ParkingTest, AReplayPutsTheCarsBackWhereTheyStartedAndTheyMoveAgain) {
  Open();
  Play(1);
  MovableController* first = Car(0);
  const Vector3 start = first->Position();
  Swipe(*first, Direction("left"));
  // Long enough for the car to have moved and too short for it to finish, so the replay has
  // something to put back.
  Seconds(0.1);
  ASSERT_NE(first->Position(), start);
  Ui().ReplayButton();
  EXPECT_TRUE(LevelController::isReplaying);
  GameController::ReplayLevel();  // ignored while the first one runs
  Seconds(1);
  EXPECT_FALSE(LevelController::isReplaying);
  // Fetched anew, because the replay sets the level up again and the old pointer need not be the
  // car that now stands there.
  MovableController* again = Car(0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Position(), start);
  EXPECT_FALSE(again->IsFinishing());
  Swipe(*again, Direction("left"));
  EXPECT_TRUE(again->isMoving || again->IsFinishing());
  // Neither the broken-off drive nor the replay may count as a finished level.
  EXPECT_EQ(Count("FINISH"), 0);
}

}  // namespace

namespace {

TEST_F(ParkingTest, TheMultiplierButtonPaysFiveTimesWhenItsVideoIsWatched) {
  Open();
  Play(1);
  Seconds(1);  // the template's advert module is up and its video loaded
  GameController::SkipLevel();
  // The panel needs a moment before its coins can be read and its button hit.
  Seconds(0.5);
  const int coins = Env().panelCoins();
  GameObject* button = GameObject::Find("MultiplyButton");
  ASSERT_NE(button, nullptr);
  // The button's place is turned into screen coordinates, so the tap goes through the ordinary
  // input and must really hit it.
  Vector3 at = Camera::main()->WorldToScreenPoint(button->transform().position());
  TapScreen({at.x, at.y});
  EXPECT_TRUE(hypercasual::AdsWrapper::instance->rewardedPending());
  // Time for the video to run to its end, after which the panel's amount is multiplied.
  Seconds(6);
  EXPECT_EQ(Env().panelCoins(), coins * hypercasual::Environment::kMultiplier);
  EXPECT_EQ(GameController::TurnsAfterRewardVideo, 0);
  EXPECT_EQ(GameController::CoinsCount(), 0);  // not yet collected
  TapScreen();
  EXPECT_EQ(GameController::CoinsCount(), coins * hypercasual::Environment::kMultiplier);
}

}  // namespace

namespace {

TEST_F(ParkingTest, SavedCarsComeBackAsTheyWereAndALeavingOneLeavesOnRestore) {
  Open();
  Play(1);
  hypercasual::LevelSpawner& spawner = *LevelController::instance->spawner.get();
  MovableController* leaving = Car(0);
  Swipe(*leaving, Direction("left"));
  // The states must be saved while this car is leaving, as that is the condition the restore has
  // to bring back.
  ASSERT_TRUE(Until([leaving] { return leaving->IsFinishing(); }, 1));
  const Vector3 parked = Car(1)->Position();
  std::vector<std::any> states = spawner.SaveStates();
  spawner.RestoreStates(*LevelController::CurrentLevel(), states);
  EXPECT_EQ(Car(1)->Position(), parked);
  EXPECT_TRUE(Car(0)->IsFinishing());
  // Looks the car up anew on each pass, since restoring may have given index 0 to another object
  // and the lookup may return null once the car has left.
  EXPECT_TRUE(Until([this] { return !Car(0) || !Car(0)->gameObject().activeInHierarchy(); }, 5));
  EXPECT_EQ(Count("FINISH"), 0);  // one car still stands
}

TEST_F(ParkingTest, ACarUnderAPanelCannotBePicked) {
  Open();
  Play(1);
  // A panel over the whole screen, as a pause overlay would lie.
  GameObject* overlay = GameObject::Create("Overlay", &GameObject::Find("Canvas")->transform());
  overlay->AddComponent<Image>();
  // Anchored from corner to corner, the image covers the whole canvas and so lies over the car at
  // any screen size.
  overlay->AddComponent<RectTransform>()->Stretch({0, 0}, {1, 1});
  // One frame lets the new panel take its size before the swipe looks for what lies under the
  // finger.
  Frames(1);
  MovableController* car = Car(0);
  Swipe(*car, Direction("left"));
  EXPECT_FALSE(car->isMoving);
  // The same swipe then works, so it was the panel and nothing else that stopped the first one.
  overlay->SetActive(false);
  Swipe(*car, Direction("left"));
  EXPECT_TRUE(car->isMoving || car->IsFinishing());
}

}  // namespace

namespace {

TEST_F(ParkingTest, ThePoolsAreBuiltOnceForTheLargestLevel) {
  Open();
  Play(1);
  // The number after the first level is the measure: the later plays must neither add objects to
  // the pools nor leave any outside them.
  const int pooled = GameObject::Find("Pools")->transform().childCount();
  int largest = 0;
  for (const auto& d : scenes::ParkingDesigns())
    largest = std::max(largest, static_cast<int>(d.cars.size() + d.obstacles.size()));
  // A level needs one object for each car and each obstacle, so the level with the largest sum
  // sets the least number the pools must hold.
  EXPECT_GE(pooled, largest);
  Play(1);
  Play(1);
  EXPECT_EQ(GameObject::Find("Pools")->transform().childCount(), pooled);
}

}  // namespace
