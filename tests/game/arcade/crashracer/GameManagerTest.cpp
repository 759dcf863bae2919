// The crash racer's manager on its real scene: the road and its pools, the recycling of
// pieces with traffic and gold, the state and its event, restart, game count and score.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine/Device.h"
#include "platform/media/Camera.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "platform/physics/Physics.h"
#include "tests/support/CrashRacerFixture.h"

namespace {
using hypercasual2::TrafficCar;

// Looks at direct children only and returns the first match, or null when none has the name. The
// lamp test relies on that null to tell a piece without a lamp from one with it.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
  for (Transform* child : parent.transform().children())
    if (child->gameObject().name() == name) return &child->gameObject();
  return nullptr;
}

// Puts the piece that the recycling looks at next behind the camera.
void NextPieceBehind(GameManager& gm) {
  GameObject& piece = *gm.listPath[static_cast<size_t>(gm.listPathIndex)];
  // Keeps x and y, so the piece leaves its place along the road only. The z is taken relative to
  // the camera, 100 units behind it, so this works wherever the camera stands.
  Vector3 p = piece.transform().position();
  piece.transform().SetPosition({p.x, p.y, Camera::main()->transform().position().z - 100});
}

// A car counts as active by its parent, not by its active flag. The result is a snapshot of the
// children, so a caller can go on using it after cars have changed parents.
std::vector<GameObject*> ActiveTraffic(GameManager& gm) {
  std::vector<GameObject*> out;
  for (Transform* child : gm.activeCarManager->transform().children()) out.push_back(&child->gameObject());
  return out;
}

TEST_F(CrashRacerTest, StartSetsTheScenesValuesAndBuildsTheRoad) {
  GameManager& gm = Load();
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_EQ(Physics::gravity(), Vector3(0, -40, 0));
  EXPECT_EQ(gm.gameState(), GameState::Prepare);
  ASSERT_EQ(gm.listPath.size(), 7u);
  EXPECT_FLOAT_EQ(gm.zPathSize, 40);
  EXPECT_EQ(gm.initialTreeAndRockNumber, 6 * 6 + 6);
  // Pieces lie end to end from z 0: with a length of 40 the seven stand at 0, 40, 80 and so on up
  // to 240.
  for (size_t i = 0; i < gm.listPath.size(); ++i)
    EXPECT_FLOAT_EQ(gm.listPath[i]->transform().position().z, 40.0f * static_cast<float>(i));
  EXPECT_EQ(gm.unactiveCarManager->transform().childCount(), 50);
  EXPECT_EQ(hypercasual2::CoinManager::Instance->transform().childCount(), 15);
}

TEST_F(CrashRacerTest, LampsStandOnTheThirdPieceLeftAndTheSixthRight) {
  GameManager& gm = Load();
  for (size_t i = 1; i < gm.listPath.size(); ++i) {
    GameObject& piece = *gm.listPath[i];
    GameObject* left = ChildNamed(piece, "LeftLamp(Clone)");
    GameObject* right = ChildNamed(piece, "RightLamp(Clone)");
    SCOPED_TRACE("piece " + std::to_string(i));
    // Index 0 is the first piece, so the lamps belong to indices 3 and 6. The check runs for each
    // later piece and so also fails on a lamp that stands where none belongs.
    EXPECT_EQ(left != nullptr, i == 3);
    EXPECT_EQ(right != nullptr, i == 6);
    GameObject* lamp = left ? left : right;
    if (!lamp) continue;
    // A lamp stands at the x and z of the barrier on its own side, with its height set to 0.5
    // instead of the barrier's own.
    GameObject* barrier = ChildNamed(piece, left ? "LeftBarrier" : "RightBarrier");
    EXPECT_EQ(lamp->transform().position(),
              Vector3(barrier->transform().position().x, 0.5f, barrier->transform().position().z));
  }
  EXPECT_EQ(gm.turn, 1);
  EXPECT_FLOAT_EQ(gm.lampCounter, 6);
}

TEST_F(CrashRacerTest, RecyclesAtMostOnePieceAFrameAndWrapsTheIndex) {
  GameManager& gm = Load();
  // The last piece starts at z 240. A recycled piece goes one length beyond the farthest, so step
  // 0 puts piece 0 at 280 and step 1 puts piece 1 at 320.
  float farthest = gm.listPath.back()->transform().position().z;
  // Nine steps are more than the seven pieces, so the index has to wrap: it goes up to 6, back to
  // 0, and ends at 9 % 7 = 2.
  for (int step = 0; step < 9; ++step) {
    int index = gm.listPathIndex;
    GameObject& piece = *gm.listPath[static_cast<size_t>(index)];
    // Two pieces behind: only one moves.
    NextPieceBehind(gm);
    GameObject& following = *gm.listPath[static_cast<size_t>((index + 1) % 7)];
    Vector3 was = following.transform().position();
    // At -1000 this piece is due for recycling as well. If one step handled both, the index would
    // move by two and the check below would fail.
    following.transform().SetPosition({was.x, was.y, -1000});
    gm.RecycleStep();
    // Back to its own place, so that the next pass again starts from an unbroken road before it
    // moves its pieces.
    following.transform().SetPosition(was);
    EXPECT_EQ(gm.listPathIndex, (index + 1) % 7);
    farthest += 40;
    EXPECT_FLOAT_EQ(piece.transform().position().z, farthest) << "step " << step;
  }
  EXPECT_EQ(gm.listPathIndex, 2);
}

TEST_F(CrashRacerTest, APieceAheadOfTheCameraStays) {
  GameManager& gm = Load();
  // The game has not been started, so the camera has not driven past piece 0 and these frames must
  // leave the road as it was built.
  Frames(3);
  EXPECT_EQ(gm.listPathIndex, 0);
  EXPECT_FLOAT_EQ(gm.listPath[0]->transform().position().z, 0);
}

TEST_F(CrashRacerTest, TrafficNeverTakesThePreviousCarsLaneAndGoldNeverItsPoint) {
  GameManager& gm = Load();
  // At 1 a car comes with every recycled piece, which the count of active + 1 below depends on.
  // The forty steps also stay within the fifty idle cars of the pool.
  gm.carFrequency = 1;
  gm.goldFrequency = 1;
  std::set<float> lanesUsed;
  for (int step = 0; step < 40; ++step) {
    // The manager overwrites this position when it places a car, so the old value has to be copied
    // before the step.
    Vector3 before = gm.previousCarPos;
    GameObject& piece = *gm.listPath[static_cast<size_t>(gm.listPathIndex)];
    // Park the cars placed so far where the recycling cannot see them.
    for (GameObject* car : ActiveTraffic(gm)) car->transform().SetPosition({0, 1, 1e7f});
    // Counted after the parking and before the step, so the difference is just what this one
    // recycling added.
    size_t active = ActiveTraffic(gm).size();
    NextPieceBehind(gm);
    gm.RecycleStep();
    // Fatal, because without a new car previousCarPos would still hold the old point and the lane
    // comparison below would say nothing.
    ASSERT_EQ(ActiveTraffic(gm).size(), active + 1) << "step " << step;
    EXPECT_NE(gm.previousCarPos.x, before.x);
    lanesUsed.insert(gm.previousCarPos.x);
    for (Transform* child : piece.transform().children())
      if (child->gameObject().CompareTag("Gold")) {
        Vector3 g = child->position();
        // Gold may share the new car's lane or its z, but not both at once, since it would then
        // lie inside the car.
        EXPECT_FALSE(g.x == gm.previousCarPos.x && g.z == gm.previousCarPos.z) << "step " << step;
        EXPECT_FLOAT_EQ(g.y, 0.7f);
      }
  }
  // Every lane gets its turn.
  EXPECT_EQ(lanesUsed.size(), 5u);
}

TEST_F(CrashRacerTest, APieceWithOneLaneGetsNoTrafficInThePreviousCarsLane) {
  GameManager& gm = Load();
  gm.carFrequency = 1;
  gm.goldFrequency = 1;
  GameObject& piece = *gm.listPath[0];
  GameObject* lane = nullptr;
  for (Transform* child : piece.transform().children())
    if (child->gameObject().CompareTag("Path")) {
      // The first child tagged as a path stays the lane and later ones lose their tag, which
      // leaves the piece one lane to choose from.
      if (lane) child->gameObject().SetTag("Untagged");
      else lane = &child->gameObject();
    }
  // The previous car is put into that very lane. Ruling out its x leaves no lane for traffic,
  // which is the case under test.
  gm.previousCarPos = {lane->transform().position().x, 1, 123};
  NextPieceBehind(gm);
  gm.RecycleStep();
  EXPECT_TRUE(ActiveTraffic(gm).empty());
  EXPECT_TRUE(Logged("a road piece without a second lane; no traffic placed."));
  // The gold may take the one lane: it is not the previous car's point.
  int gold = 0;
  for (Transform* child : piece.transform().children())
    if (child->gameObject().CompareTag("Gold")) {
      gold++;
      EXPECT_FLOAT_EQ(child->position().x, lane->transform().position().x);
    }
  EXPECT_EQ(gold, 1);
  // The index moves on even though no car was placed; otherwise the same piece would be looked at
  // again in the next step.
  EXPECT_EQ(gm.listPathIndex, 1);
}

TEST_F(CrashRacerTest, NoTrafficIsPlacedWhenNoCarIsIdle) {
  GameManager& gm = Load();
  gm.carFrequency = 1;
  GameObject* holder = GameObject::Create("Elsewhere");
  // Takes child 0 until none is left, because each change of parent shortens the list that a range
  // loop would be walking. The cars still exist, but the pool is empty.
  while (gm.unactiveCarManager->transform().childCount() > 0)
    gm.unactiveCarManager->transform().GetChild(0)->SetParent(&holder->transform());
  Vector3 before = gm.previousCarPos;
  NextPieceBehind(gm);
  gm.RecycleStep();
  // A second recycling with the pool still empty shows that the message is logged once, not once
  // per piece.
  NextPieceBehind(gm);
  gm.RecycleStep();
  EXPECT_TRUE(ActiveTraffic(gm).empty());
  // Nothing was placed, so the remembered car must not change; a new value would rule out a lane
  // for a car that does not exist.
  EXPECT_EQ(gm.previousCarPos, before);
  EXPECT_EQ(engine->log().Count("no idle traffic car left"), 1);
}

TEST_F(CrashRacerTest, ARecycledReverseCarDrivesTheRightWayWithItsConstraintsBack) {
  GameManager& gm = Load();
  gm.carFrequency = 1;
  gm.reverseCarFrequency = 1;
  gm.goldFrequency = 0;
  // Every idle car as a wreck would come back: thrown round, loose, moving, stopped.
  for (Transform* child : gm.unactiveCarManager->transform().children()) {
    // Each idle car is spoilt, not just one, so the test holds whichever car the manager draws.
    child->SetRotation(Quaternion::Euler(30, 90, 10));
    auto* body = child->gameObject().GetComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::None);
    child->gameObject().GetComponent<TrafficCar>()->stop = true;
  }
  NextPieceBehind(gm);
  gm.RecycleStep();
  ASSERT_EQ(ActiveTraffic(gm).size(), 1u);
  GameObject& car = *ActiveTraffic(gm).front();
  auto* traffic = car.GetComponent<TrafficCar>();
  EXPECT_TRUE(traffic->isReverse);
  EXPECT_FALSE(traffic->stop);
  EXPECT_FLOAT_EQ(traffic->turnTime, 0.6f);
  // The speed is drawn between the manager's limits, so a range is checked here instead of one
  // value.
  EXPECT_GE(traffic->speed, gm.minCarSpeed);
  EXPECT_LE(traffic->speed, gm.maxCarSpeed);
  EXPECT_EQ(car.transform().rotation(), Quaternion::Euler(0, 180, 0));
  auto* body = car.GetComponent<Rigidbody>();
  // With rotation and x frozen, physics cannot turn the car or push it out of its lane.
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
  EXPECT_EQ(body->velocity(), Vector3::zero());
  float z = car.transform().position().z;
  Frames(10);
  // A reverse car drives towards smaller z. More than one unit in ten frames shows that it really
  // drives, and the yaw check below that it does not turn meanwhile.
  EXPECT_LT(car.transform().position().z, z - 1);
  EXPECT_NEAR(car.transform().eulerAngles().y, 180, 0.5f);

  // Back to forward driving when it is drawn again as a plain car.
  gm.reverseCarFrequency = 0;
  // Far behind the camera the car is due for collection. No road piece is moved behind this time,
  // so the step has just the car to take back to the idle pool.
  car.transform().SetPosition({0, 1, -1e6f});
  gm.RecycleStep();
  EXPECT_EQ(car.transform().parent(), &gm.unactiveCarManager->transform());
  EXPECT_FALSE(car.activeSelf());
}

TEST_F(CrashRacerTest, NothingIsCreatedOrDestroyedDuringPlay) {
  GameManager& gm = Load();
  // Counted after loading, when the road and the pools exist, so anything created or destroyed
  // later shows as a difference.
  size_t objects = engine->Objects().size();
  gm.StartGame();
  int recycled = 0, last = gm.listPathIndex;
  // At most 1200 frames. A crash may end the run sooner, so the loop stops when the state leaves
  // Playing.
  for (int i = 0; i < 20 * 60; ++i) {
    Frames(1);
    if (gm.listPathIndex != last) recycled++, last = gm.listPathIndex;
    if (gm.gameState() != GameState::Playing) break;
  }
  // Without this the comparison below could pass on a run that ended before any recycling had
  // happened.
  EXPECT_GT(recycled, 3);
  EXPECT_EQ(engine->Objects().size(), objects);
}

TEST_F(CrashRacerTest, TheStateSetterRaisesOnlyOnAChange) {
  GameManager& gm = Load();
  std::vector<std::pair<GameState, GameState>> seen;
  // Handlers receive the new state first and the old one second, and the pairs are stored in that
  // order.
  int id = GameManager::GameStateChanged.Subscribe([&](GameState n, GameState o) { seen.emplace_back(n, o); });
  // The manager is already in Prepare, so this raises nothing. Of the three calls only the first
  // change to Paused counts, hence one entry.
  gm.SetGameState(GameState::Prepare);
  gm.SetGameState(GameState::Paused);
  gm.SetGameState(GameState::Paused);
  // The event is static and the handler holds a reference to a local vector, so it has to go
  // before the test returns. The fatal check comes after it for the same reason.
  GameManager::GameStateChanged.Unsubscribe(id);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, GameState::Paused);
  EXPECT_EQ(seen[0].second, GameState::Prepare);
}

TEST_F(CrashRacerTest, ARestartGoesStraightToPlayingAndGamesOverAreCounted) {
  GameManager& gm = Load();
  EXPECT_EQ(GameManager::GameCount(), 0);
  gm.StartGame();
  gm.GameOver();
  gm.GameOver();  // the end-game button after the car died: counted again
  EXPECT_EQ(GameManager::GameCount(), 2);
  gm.RestartGame(0.2f);
  EXPECT_TRUE(GameManager::isRestart);
  // Halfway through the delay of 0.2 seconds the old manager must still be in place; at 0.3
  // seconds the reloaded scene has brought a new one.
  Seconds(0.1);
  EXPECT_EQ(GameManager::Instance.get(), &gm);
  Seconds(0.2);
  ASSERT_TRUE(GameManager::Instance);
  // From here on gm refers to the manager of the scene that was left, so only its address may be
  // used.
  EXPECT_NE(GameManager::Instance.get(), &gm);
  EXPECT_EQ(GameManager::Instance->gameState(), GameState::Playing);
  // The flag carries the wish to play across the reload and is used up by it, so a later ordinary
  // load shows the start screen again.
  EXPECT_FALSE(GameManager::isRestart);
  EXPECT_FALSE(ActiveNamed("StartGame"));
  EXPECT_EQ(GameManager::GameCount(), 2);
}

TEST_F(CrashRacerTest, TheScoreGrowsEveryHalfSecondOfPlayOnly) {
  GameManager& gm = Load();
  // No traffic, so no crash can end the run before the points are counted.
  gm.carFrequency = 0;
  auto& score = *hypercasual2::ScoreManager::Instance;
  Seconds(2);
  EXPECT_EQ(score.Score(), 0);
  gm.StartGame();
  // Points fall due at 0.5, 1, 1.5 and 2 seconds, which makes four. The extra 0.04 covers rounding
  // in the frame times and stays well short of the next one at 2.5.
  Seconds(2.04);
  EXPECT_EQ(score.Score(), 4);
  gm.GameOver();
  Seconds(2);
  EXPECT_EQ(score.Score(), 4);
  EXPECT_EQ(score.HighScore(), 4);
}

TEST_F(CrashRacerTest, MissingTemplatesAndEmptyPoolsAreLoggedOnceAndPlayGoesOn) {
  // The scene is loaded without running a frame, because the fields below must be emptied before
  // the manager's first frame builds the road and fills the pools.
  engine->LoadSceneNow(kCrashyRacing);
  GameManager& gm = *GameManager::Instance;
  gm.carArray.clear();
  gm.goldTemplate = {};
  gm.treeAndRockArray.clear();
  gm.leftLampTemplate = {};
  // At 1 each recycled piece asks for a car, gold and a tree or rock, so every empty pool is met
  // many times in five seconds.
  gm.carFrequency = gm.goldFrequency = gm.treeAndRockFrequency = 1;
  Frames(1);
  ASSERT_EQ(gm.listPath.size(), 7u);
  gm.StartGame();
  Seconds(5);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
  // One line per pool, however often it was asked, keeps a missing template from flooding the log.
  for (const char* line : {"no idle traffic car left", "no idle gold left", "no idle tree or rock left"})
    EXPECT_EQ(engine->log().Count(line), 1) << line;
  EXPECT_TRUE(Logged("no barrier or lamp for a street lamp"));
  EXPECT_GT(car().transform().position().z, 200);
}

TEST_F(CrashRacerTest, AFirstPieceWithoutItsGroundBuildsNoRoad) {
  engine->LoadSceneNow(kCrashyRacing);
  GameManager& gm = *GameManager::Instance;
  GameObject& first = *gm.firstPath;
  // Detached between loading and the first frame, so the manager finds no renderer when it comes
  // to measure the piece's length.
  first.transform().GetChild(0)->SetParent(nullptr);  // the ground with its renderer
  Frames(1);
  EXPECT_TRUE(Logged("the first road piece has no renderer for its length; no road is built."));
  EXPECT_TRUE(gm.listPath.empty());
  gm.StartGame();
  // A second of play with an empty path list: the recycling must cope with having no piece to look
  // at.
  Seconds(1);
  EXPECT_EQ(gm.gameState(), GameState::Playing);
}

TEST_F(CrashRacerTest, WithoutTheAdvertisingManagerTheVisitsAdvertMarkStays) {
  // Stored before loading, so the manager already finds the value when it starts.
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  Load();
  // No advertising manager in this test: nothing is asked and the key stays.
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 0);
}
}  // namespace
