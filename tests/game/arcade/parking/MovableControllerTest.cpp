// One parking car on its own: placement, swipe, hits, tilt, turns, emojis and snapshots.
#include "game/arcade/parking/MovableController.h"

#include "game/arcade/parking/GameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/packages/hypercasual/Environment.h"
#include "platform/packages/hypercasual/ObstacleTilt.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineFixture.h"

namespace {

// Tests one MovableController without the game's scene: the car, a cone, a world-space button and
// a bare GameController are built by hand inside Boot. Cases call Init to place the car, then
// TryMove, OnCollisionEnter or OnTriggerEnter in place of the finger and the physics, and let
// Frames or Seconds run the movement that follows. The props stand far from the car's path, so
// contacts come from the test and not from driving into something. PlacementTest and EdgeTest run
// one body over a table of angles and directions.
class MovableTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* go = GameObject::Create("Car0");
      go->SetLayer(8);
      go->AddComponent<BoxCollider>()->SetSize({0.9f, 1, 1.9f});
      GameObject* part = GameObject::Create("collidablePart", &go->transform());
      // The part rests at a yaw of 90 and not 0, so a tilt that ended by zeroing the angles would
      // be noticed.
      part->transform().SetLocalEulerAngles({0, 90, 0});
      car = go->AddComponent<MovableController>();
      car->collidablePart = part;
      car->hitParticle = GameObject::Create("hitParticle", &go->transform())->AddComponent<ParticleSystem>();
      car->hitParticle->transform().SetLocalPosition({0, 0.3f, 1});
      for (int i = 0; i < 9; ++i) {
        GameObject* e = GameObject::Create("Emoji" + std::to_string(i), &go->transform());
        // Bubbles start hidden, so ShownEmojies counts just those the car has switched on.
        e->SetActive(false);
        car->Emojies.push_back(e);
      }
      GameObject* wall = GameObject::Create("Cone");
      wall->SetLayer(9);
      wall->transform().SetPosition({20, 0, 20});
      obstacleCollider = wall->AddComponent<BoxCollider>();
      cone = wall->AddComponent<hypercasual::ObstacleTilt>();
      cone->steps = {{Ease::Linear, 0.1f, 10}};
      GameObject* button = GameObject::Create("CollectButton");
      // The tag is what sets this collider apart from an obstacle: hitting it stops the car but
      // tilts nothing.
      button->SetTag("WorldSpaceButton");
      button->transform().SetPosition({-20, 0, -20});
      buttonCollider = button->AddComponent<BoxCollider>();
      kind = std::make_shared<MovableObject>();
      // The tilt steps come from the game's configuration.
      auto* game = GameObject::Create("GameController")->AddComponent<GameController>();
      game->gameConfigurations = std::make_shared<GameConfigurations>();
      // Two steps of 0.1, out to 8 and back to 0, are over within the 0.3 seconds the tests wait.
      game->gameConfigurations->collisionData = {{Ease::OutQuad, 0.1f, 8}, {Ease::Linear, 0.1f, 0}};
    });
    Frames(1);
  }
  MovableObjectData Entry(int col, int row, int angle) { return {kind, {col, row}, angle}; }
  // Fills in the collider alone; contact points and the rest keep their defaults, so the reaction
  // tested rests on what was hit and on the car's own state.
  static Collision HitBy(Collider* other) {
    Collision c;
    c.collider = other;
    return c;
  }
  // Checks before each of up to 300 frames and once more at the end, so a condition met by the
  // last frame still counts and one never met cannot hang the test.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) Frames(1);
    return done();
  }
  int ShownEmojies() const {
    int n = 0;
    for (auto& e : car->Emojies) n += e->activeSelf();
    return n;
  }
  MovableController* car = nullptr;
  hypercasual::ObstacleTilt* cone = nullptr;
  Collider* obstacleCollider = nullptr;
  Collider* buttonCollider = nullptr;
  std::shared_ptr<MovableObject> kind;
};

struct PlacementCase {
  // Becomes the test's suffix, so it must be unique and hold no spaces or signs; hence MinusNinety
  // and not -90.
  std::string name;
  int angle;
  Vector3 position;
  Vector3 forward;
};

class PlacementTest : public MovableTest, public ::testing::WithParamInterface<PlacementCase> {};

// A 1 x 2 car with its corner at column 3, row 5 of a 15 x 15 lot.
TEST_P(PlacementTest, StandsOnItsCellsFacingItsAngle) {
  const PlacementCase& c = GetParam();
  // Rows count down from z 15, so row 5 covers z 9 to 10 and column 3 covers x 3 to 4. The car
  // stands at the middle of the cell edge behind it: facing +z that is (3.5, 9), facing +x (3,
  // 9.5), facing -z (3.5, 10). Negative angles must land where their positive equals do, -270 with
  // 90.
  car->Init(Entry(3, 5, c.angle));
  EXPECT_EQ(car->Position(), c.position) << car->Position().x << ", " << car->Position().z;
  EXPECT_EQ(car->transform().forward(), c.forward);
  EXPECT_FALSE(car->isMoving);
  EXPECT_TRUE(car->IsInteractable());
  EXPECT_EQ(car->BodyColor(), Color::white());  // no configuration: no colours to draw from
}

INSTANTIATE_TEST_SUITE_P(
    Angles, PlacementTest,
    ::testing::Values(PlacementCase{"Zero", 0, {3.5f, 0, 9}, {0, 0, 1}},
                      PlacementCase{"Ninety", 90, {3, 0, 9.5f}, {1, 0, 0}},
                      PlacementCase{"MinusTwoSeventy", -270, {3, 0, 9.5f}, {1, 0, 0}},
                      PlacementCase{"OneEighty", 180, {3.5f, 0, 10}, {0, 0, -1}},
                      PlacementCase{"MinusOneEighty", -180, {3.5f, 0, 10}, {0, 0, -1}},
                      PlacementCase{"TwoSeventy", 270, {4, 0, 9.5f}, {-1, 0, 0}},
                      PlacementCase{"MinusNinety", -90, {4, 0, 9.5f}, {-1, 0, 0}}),
    [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

TEST_F(MovableTest, ASwipeMovesAlongTheCarsAxisTheWayTheFingerWent) {
  car->Init(Entry(3, 5, 90));
  car->TryMove({-80, 10});  // press minus current: the finger went right
  EXPECT_EQ(car->movementDirection, Vector3(1, 0, 0));
  EXPECT_FALSE(car->isMovingBackwards);
  // No frame has passed since the first swipe, so this one replaces the direction of a car that is
  // already set moving.
  car->TryMove({80, 0});
  EXPECT_EQ(car->movementDirection, Vector3(-1, 0, 0));
  EXPECT_TRUE(car->isMovingBackwards);
  // At angle 0 the axis is z, so now the vertical part of the swipe decides.
  car->Init(Entry(3, 5, 0));
  car->TryMove({0, 80});  // the finger went down
  EXPECT_EQ(car->movementDirection, Vector3(0, 0, -1));
  EXPECT_TRUE(car->isMovingBackwards);
  EXPECT_TRUE(car->isMoving);
  const float z = car->Position().z;
  Seconds(0.2);
  EXPECT_LT(car->Position().z, z);
  EXPECT_LE(car->speed, car->maxSpeed);
}

TEST_F(MovableTest, HittingAnObstacleTiltsItStopsSnapsAndBouncesOnce) {
  car->Init(Entry(3, 5, 0));
  car->TryMove({0, -80});  // up, +z
  // Off the grid on purpose. Rounding happens without the car's offset of -1, which is then added
  // back: 12 - 1 gives z 11. The third is taken off against the direction of travel, so the car
  // settles short of what it hit.
  car->SetPosition({3.5f, 0, 11.2f});
  car->OnCollisionEnter(HitBy(obstacleCollider));
  EXPECT_TRUE(cone->IsTilting());
  EXPECT_EQ(car->Position(), Vector3(3.5f, 0, 11));  // 11.2 - (-1) - 1/3 rounds to 12
  EXPECT_TRUE(car->isCollisionMovement);
  EXPECT_EQ(ShownEmojies(), 1);
  // A second contact while bouncing neither snaps nor bounces again.
  car->SetPosition({3.5f, 0, 11.25f});
  car->OnCollisionEnter(HitBy(obstacleCollider));
  EXPECT_EQ(car->Position(), Vector3(3.5f, 0, 11.25f));
  Seconds(0.3);
  EXPECT_FALSE(car->isCollisionMovement);
  EXPECT_FALSE(car->isMoving);
  // The bounce ends on the cell found at the first hit, even though the car was moved to 11.25 in
  // between.
  EXPECT_EQ(car->Position(), Vector3(3.5f, 0, 11));
  EXPECT_FALSE(cone->IsTilting());
}

TEST_F(MovableTest, ASwipeRightAfterAHitIsLostButOneDuringTheBounceIsNot) {
  car->Init(Entry(3, 5, 0));
  car->TryMove({0, -80});
  car->OnCollisionEnter(HitBy(buttonCollider));
  // Hit and swipe fall in the same frame here; the stop that follows the hit wipes out the swipe.
  car->TryMove({0, 80});  // before the next physics step
  Seconds(0.05);
  EXPECT_FALSE(car->isMoving);
  car->TryMove({0, 80});  // still bouncing: it goes once the bounce is over
  Seconds(0.3);
  EXPECT_TRUE(car->isMoving);
  EXPECT_EQ(car->movementDirection, Vector3(0, 0, -1));
  // Row 5 puts the car at z 9, so a smaller z means it has driven down past its start.
  EXPECT_LT(car->Position().z, 9);
}

TEST_F(MovableTest, TheSnapRoundsHalvesToTheEvenCell) {
  car->Init(Entry(3, 5, 0));  // offset x 0.5
  car->TryMove({0, -80});
  // Rounding halves up would give 3 and an x of 3.5, so this case tells the two rules apart. The
  // next one, where both give 4, rules out plain rounding down.
  car->SetPosition({3.0f, 0, 9});  // 2.5 across: to 2
  car->OnCollisionEnter(HitBy(buttonCollider));
  EXPECT_FLOAT_EQ(car->Position().x, 2.5f);
  // The bounce has to be over first, because a hit during it does not snap.
  Seconds(0.3);
  car->TryMove({0, -80});
  car->SetPosition({4.0f, 0, 9});  // 3.5 across: to 4
  car->OnCollisionEnter(HitBy(buttonCollider));
  EXPECT_FLOAT_EQ(car->Position().x, 4.5f);
}

TEST_F(MovableTest, WhatAHitTiltsDependsOnWhatWasHit) {
  car->Init(Entry(3, 5, 0));
  // A world-space button stops the car but tilts nothing.
  car->TryMove({0, -80});
  car->OnCollisionEnter(HitBy(buttonCollider));
  EXPECT_TRUE(car->isCollisionMovement);
  EXPECT_FALSE(cone->IsTilting());
  // Lets the bounce finish; until then a further hit would be ignored and the checks below would
  // test nothing.
  Seconds(0.3);
  // A parked car tilts; a moving one does not.
  GameObject* other = GameObject::Create("Car1");
  auto* otherCollider = other->AddComponent<BoxCollider>();
  GameObject* part = GameObject::Create("collidablePart", &other->transform());
  auto* parked = other->AddComponent<MovableController>();
  parked->collidablePart = part;
  Frames(1);
  car->TryMove({0, -80});
  // Set by hand, so the other car counts as moving without really driving off.
  parked->isMoving = true;
  car->OnCollisionEnter(HitBy(otherCollider));
  EXPECT_FALSE(parked->IsTilting());
  Seconds(0.3);
  parked->isMoving = false;
  car->TryMove({0, -80});
  car->OnCollisionEnter(HitBy(otherCollider));
  EXPECT_TRUE(parked->IsTilting());
  // A parked car hit by nothing moving ignores the contact.
  const Vector3 at = parked->Position();
  parked->OnCollisionEnter(HitBy(obstacleCollider));
  EXPECT_EQ(parked->Position(), at);
}

TEST_F(MovableTest, ATiltRunsItsStepsAndPutsThePartBack) {
  car->Init(Entry(3, 5, 90));
  // A hair off the right angle: the tilt must still start when the yaw is not exactly 90.
  car->SetEuler({0, 89.99999f, 0});
  car->Collide({0, 0, 1});
  EXPECT_TRUE(car->IsTilting());
  // Three frames fall inside the first 0.1 step, while the part is still on its way out.
  Frames(3);
  EXPECT_GT((car->collidablePart->transform().localEulerAngles() - Vector3(0, 90, 0)).magnitude(), 0.5f);
  Seconds(0.3);
  EXPECT_FALSE(car->IsTilting());
  // Compared with the part's own rest yaw of 90, which it must regain almost exactly.
  EXPECT_LT((car->collidablePart->transform().localEulerAngles() - Vector3(0, 90, 0)).magnitude(), 1e-3f);
}

TEST_F(MovableTest, TheForwardTurnEndsAQuarterTurnToTheRight) {
  for (float yaw : {90.0f, 270.0f}) {
    car->Init(Entry(3, 5, 0));
    car->SetEuler({0, yaw, 0});
    car->SetPosition({5, 0, 5});
    car->speed = 10;
    // The path is a quarter circle of radius 2.5. From (5, 5) facing +x, right is -z, so it ends
    // at (7.5, 2.5); facing -x it ends at (2.5, 7.5). The arc is 2.5 * pi / 2, about 3.93 long,
    // and takes some 0.4 seconds at speed 10.
    car->StartCoroutine(car->MoveInCircle());
    Seconds(1);
    const float end = yaw + 90;  // 360 comes back as 0: the seam
    EXPECT_NEAR(std::fmod(car->Euler().y, 360.0f), std::fmod(end, 360.0f), 1e-3) << yaw;
    const Vector3 expected = yaw == 90 ? Vector3(7.5f, 0, 2.5f) : Vector3(2.5f, 0, 7.5f);
    EXPECT_NEAR(car->Position().x, expected.x, 1e-3) << yaw;
    EXPECT_NEAR(car->Position().z, expected.z, 1e-3) << yaw;
  }
}

TEST_F(MovableTest, ATurnStartedAtRestUsesTheTopSpeed) {
  car->Init(Entry(3, 5, 0));
  // At speed 0 the turn would never advance, so the coroutine has to fall back on maxSpeed. The
  // wait below is the arc's length over that speed, plus a small margin.
  car->speed = 0;
  car->StartCoroutine(car->MoveInCircle());
  Seconds(3.926991 / car->maxSpeed + 0.1);
  EXPECT_NEAR(car->Euler().y, 90, 1e-3);
  // Back to yaw 0, so the second turn is measured from the same start: a quarter turn left is -90,
  // read as 270.
  car->SetEuler({0, 0, 0});
  car->StartCoroutine(car->BeckwardsCircle());
  Seconds(0.5);
  EXPECT_NEAR(car->Euler().y, 270, 1e-3);  // backing out turns against the forward turn
}

TEST_F(MovableTest, EmojiBubblesComeFromTheirKindAndOnlyFromThoseThatExist) {
  for (int i = 0; i < 20; ++i) {
    // Kind 0 draws from bubbles 0 to 3 and kind 1 from 5 to 8. Which one of them appears is left
    // open, so the call is repeated and just the range is checked. A count of 1 each time shows
    // that the previous bubble was hidden.
    car->EmojiesShow(i % 2);
    int shown = -1;
    for (int k = 0; k < 9; ++k)
      if (car->Emojies[static_cast<size_t>(k)]->activeSelf()) shown = k;
    EXPECT_EQ(ShownEmojies(), 1);
    EXPECT_TRUE(i % 2 == 0 ? shown <= 3 : shown >= 5) << shown;
  }
  Seconds(1.1);
  EXPECT_EQ(ShownEmojies(), 0);
  EXPECT_TRUE(Logged("Rmojies"));
  // There is no kind 2, so the call must show nothing.
  car->EmojiesShow(2);
  EXPECT_EQ(ShownEmojies(), 0);
  // Leaves indices 0 to 3, so any pick for kind 1 would lie outside the list.
  car->Emojies.resize(4);
  car->EmojiesShow(1);  // bubbles 5 to 8 are missing: none
  EXPECT_EQ(ShownEmojies(), 0);
}

TEST_F(MovableTest, ASnapshotPutsTheCarBackAsItWas) {
  car->Init(Entry(3, 5, 0));
  car->TryMove({0, -80});
  car->SetPosition({3.5f, 0, 9.7f});
  MovableController::State state = car->CreateState();
  // Overwrites place, angle and movement, so whatever is found after the restore came from the
  // snapshot and not from leftovers.
  car->Init(Entry(0, 0, 90));
  car->Init(state, Entry(3, 5, 0));
  // The restored z is 9.7 and not a whole cell: a snapshot is taken over without snapping.
  EXPECT_EQ(car->Position(), Vector3(3.5f, 0, 9.7f));
  EXPECT_TRUE(car->isMoving);
  EXPECT_EQ(car->movementDirection, Vector3(0, 0, 1));
  EXPECT_EQ(car->Road(), nullptr);
  EXPECT_TRUE(car->IsInteractable());
  // A car that was leaving resumes its drive-off at its stage, without the first bubble.
  state.isFinishing = true;
  state.finishSnap.stage = MovableController::FinishStage::FINISHING;
  state.finishSnap.position = {3.5f, 0, 16};
  state.finishSnap.finishPosition = {3.5f, 0, 20};
  car->Init(state, Entry(3, 5, 0));
  EXPECT_NEAR(car->Position().z, 16, 0.5f);
  EXPECT_TRUE(car->IsFinishing());
  EXPECT_TRUE(Until([this] { return !car->IsFinishing(); }));
  EXPECT_EQ(ShownEmojies(), 1);  // the last stretch's bubble only
  EXPECT_NEAR(car->Position().z, 20, 0.5f);
}

struct EdgeCase {
  std::string name;
  int angle;
  Vector2 swipe;  // press minus current
  bool backwards;
  // Compared in x and z alone.
  Vector3 edge;   // where the straight stretch ends on a 15 x 15 lot
};

class EdgeTest : public MovableTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  void SetUp() override {
    MovableTest::SetUp();
    GameObject* road = GameObject::Create("Road");
    trigger = road->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    // Far from the lot, so the road is entered only when a test calls OnTriggerEnter.
    road->transform().SetPosition({-30, 0, -30});
    Frames(1);
  }
  Collider* trigger = nullptr;
};

TEST_P(EdgeTest, TheDriveOffReachesTheLotsEdgeThenTurns) {
  const EdgeCase& c = GetParam();
  car->Init(Entry(7, 7, c.angle));
  car->TryMove(c.swipe);
  EXPECT_EQ(car->isMovingBackwards, c.backwards);
  car->OnTriggerEnter(*trigger);
  ASSERT_TRUE(car->IsFinishing());
  EXPECT_EQ(car->Road(), &trigger->transform());
  // Waits for the change of stage, because the position held at that moment is the end of the
  // straight stretch and the start of the turn.
  EXPECT_TRUE(Until([this] { return car->finishSnap.stage == MovableController::FinishStage::ROTATING; }));
  const Vector3 at = car->finishSnap.position;
  // Forward drives end at the far side, 15, and backward ones 1.5 past the near side, at -1.5. The
  // other coordinate keeps its starting value, such as x 7.5 at angle 0.
  EXPECT_NEAR(at.x, c.edge.x, 1e-3);
  EXPECT_NEAR(at.z, c.edge.z, 1e-3);
  // A hit now is not the car's business any more.
  car->OnCollisionEnter(HitBy(obstacleCollider));
  EXPECT_FALSE(car->isCollisionMovement);
}

// Corner (7, 7): angle 0 stands at x 7.5, z 7; angle 90 at x 7, z 7.5.
INSTANTIATE_TEST_SUITE_P(
    Directions, EdgeTest,
    ::testing::Values(EdgeCase{"ForwardUp", 0, {0, -80}, false, {7.5f, 0, 15}},
                      EdgeCase{"BackwardsDown", 0, {0, 80}, true, {7.5f, 0, -1.5f}},
                      EdgeCase{"ForwardRight", 90, {-80, 0}, false, {15, 0, 7.5f}},
                      EdgeCase{"BackwardsLeft", 90, {80, 0}, true, {-1.5f, 0, 7.5f}}),
    [](const ::testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

TEST_F(EdgeTest, ACarBouncingOffAHitIgnoresTheRoad) {
  car->Init(Entry(7, 7, 0));
  car->TryMove({0, -80});
  car->OnCollisionEnter(HitBy(buttonCollider));
  // The car is still bouncing here, and that alone must keep the drive-off from starting.
  car->OnTriggerEnter(*trigger);
  EXPECT_FALSE(car->IsFinishing());
  car->Init(Entry(7, 7, 0));
  car->OnTriggerEnter(*trigger);  // parked: not moving
  EXPECT_FALSE(car->IsFinishing());
}

TEST_F(MovableTest, DisableStopsEverythingAndSwitchesTheCarOff) {
  car->Init(Entry(3, 5, 0));
  car->TryMove({0, -80});
  // Gives Disable both a drive and a tilt to stop, so neither check below passes by default.
  car->Collide({1, 0, 0});
  car->Disable();
  EXPECT_FALSE(car->isMoving);
  EXPECT_FALSE(car->IsTilting());
  EXPECT_FALSE(car->IsFinishing());
  EXPECT_FALSE(car->gameObject().activeSelf());
}

}  // namespace
