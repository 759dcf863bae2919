// The markers of a level: checkpoint chain nodes, the challenge marker's guide line,
// the destination and the turning signs, each on a small scene of its own.
#include <gtest/gtest.h>

#include "game/world/CheckPointMarkers.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// ---------------------------------------------------------------- chain nodes

class ChainTest : public EngineTest {
 protected:
  // A node at the origin, its successor hidden 30 units on, and a kinematic car that stays where a
  // test puts it. At 12.6 m the car is clear of the node's trigger, so nothing is handed over
  // until a test moves it.
  void SetUp() override {
    Boot([this] {
      node = At("Node", {0, 0, 0});
      node->AddComponent<BoxCollider>()->SetIsTrigger(true);
      handler = node->AddComponent<CheckPointHandler>();
      next = At("Next", {0, 0, 30});
      next->SetActive(false);
      handler->NextNode = next;
      handler->DistanceText = At("DistanceText", {})->AddComponent<Text>();
      handler->startAfter = 2;
      // A car body tagged "Car" waiting 12.6 m away.
      car = At("CarBody", {0, 0.5f, 12.6f}, "Car");
      car->AddComponent<BoxCollider>()->SetSize({1.8f, 1, 4});
      car->AddComponent<Rigidbody>()->SetIsKinematic(true);
      handler->playercar = car;
    });
    Frames(1);
  }
  GameObject* node = nullptr;
  GameObject* next = nullptr;
  GameObject* car = nullptr;
  CheckPointHandler* handler = nullptr;
};

// The samples at 1.9 and 2.1 s lie on either side of the delay of 2 s. The distance of 12.6 m is
// shown as 12, so it is cut to whole metres; rounding would give 13.
TEST_F(ChainTest, ShowsTheDistanceAfterItsDelay) {
  EXPECT_EQ(handler->DistanceText->text, "0");
  Seconds(1.9);
  EXPECT_EQ(handler->DistanceText->text, "0");
  Seconds(0.2);
  EXPECT_TRUE(handler->startFlag);
  EXPECT_EQ(handler->DistanceText->text, "12");
}

TEST_F(ChainTest, ACarDrivingThroughHandsOverToTheNextNode) {
  car->transform().SetPosition({0, 0.5f, 0});
  Frames(3);
  EXPECT_FALSE(node->activeSelf());
  EXPECT_TRUE(next->activeSelf());
}

// The walker stands in the same trigger as the car will later, and the node ignores it because of
// its tag. The successor is then unlinked, so the node must still hide itself when the car comes,
// with nothing to switch on.
TEST_F(ChainTest, OnlyACarCountsAndTheLastNodeOnlyGoes) {
  GameObject* walker = At("Walker", {0, 0.5f, 0}, "Player");
  walker->AddComponent<BoxCollider>();
  walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(3);
  EXPECT_TRUE(node->activeSelf());
  handler->NextNode.reset();
  car->transform().SetPosition({0, 0.5f, 0});
  Frames(3);
  EXPECT_FALSE(node->activeSelf());
  EXPECT_FALSE(next->activeSelf());
}

// ---------------------------------------------------------------- challenge marker

class LinerTest : public EngineTest {
 protected:
  // The limits are in height units and one unit stands for 10 m, so min 1 and max 5 cover
  // distances between 10 and 50 m. The sprite gets three different colour values so that a fade
  // touching more than alpha would show.
  void SetUp() override {
    Boot([this] {
      GameObject* marker = At("Marker", {0, 0, 0});
      liner = marker->AddComponent<CheckPointLiner>();
      liner->line = marker->AddComponent<LineRenderer>();
      liner->pos1 = At("pos1", {});
      liner->pos2 = GameObject::Create("pos2", &marker->transform());
      liner->min = 1;
      liner->max = 5;
      liner->particle = marker->AddComponent<ParticleSystem>();
      liner->canvasAlpha = marker->AddComponent<CanvasGroup>();
      auto* sprite = marker->AddComponent<SpriteRenderer>();
      sprite->color = {0.2f, 0.4f, 0.6f, 1};
      liner->image = sprite;
      target = At("Target", {0, 0, 30});
      liner->target = target;
    });
    Frames(1);
  }
  // Moves the target, lets one frame update the marker and returns the resulting height. Out of
  // range the marker keeps its last height, so the result depends on the calls made before.
  float HeightAt(float distance) {
    target->transform().SetPosition({0, 0, distance});
    Frames(1);
    return liner->height;
  }
  CheckPointLiner* liner = nullptr;
  GameObject* target = nullptr;
};

TEST_F(LinerTest, TheLineRisesWithTheDistanceOnlyStrictlyBetweenItsLimits) {
  EXPECT_EQ(liner->line->positionCount(), 2);
  // This call has to come first: it sets the height of 3 that the out-of-range distances after it
  // are expected to keep.
  EXPECT_FLOAT_EQ(HeightAt(30), 3);
  EXPECT_FLOAT_EQ(liner->pos2->transform().localPosition().y, 3);
  EXPECT_FLOAT_EQ(liner->line->GetPosition(1).y, 3);
  EXPECT_FLOAT_EQ(HeightAt(50), 3);  // exactly max x 10
  EXPECT_FLOAT_EQ(HeightAt(80), 3);  // farther: the last height
  EXPECT_FLOAT_EQ(HeightAt(10), 3);  // exactly min x 10
  EXPECT_FLOAT_EQ(HeightAt(5), 3);
  EXPECT_FLOAT_EQ(HeightAt(49), 4.9f);
  EXPECT_FLOAT_EQ(HeightAt(11), 1.1f);
  // The last argument is the current height, handed back when the distance is on a limit. The
  // result is therefore 2, and neither the maximum of 5 nor, in the next line, the minimum of 1.
  EXPECT_FLOAT_EQ(MarkerHeight(50, 1, 5, 2), 2);
  EXPECT_FLOAT_EQ(MarkerHeight(10, 1, 5, 2), 2);
}

TEST_F(LinerTest, TheMarkerFadesOutOverASecondAndComesBackAtOnce) {
  liner->particle->Play();
  liner->StartAnimation();
  EXPECT_FALSE(liner->particle->isPlaying());
  Seconds(0.5);
  float half = liner->canvasAlpha->alpha();
  EXPECT_NEAR(half, 0.5f, 0.05f);
  // The full width is 0.5 and is scaled by the same fade as the canvas, so halfway through the
  // line is about 0.25 wide.
  EXPECT_NEAR(liner->line->startWidth, half * 0.5f, 1e-4f);
  EXPECT_NEAR(liner->image->color.a, half, 1e-4f);
  EXPECT_FLOAT_EQ(liner->image->color.r, 0.2f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(liner->canvasAlpha->alpha(), 0);
  EXPECT_FLOAT_EQ(liner->line->endWidth, 0);
  liner->EndAnimation();
  EXPECT_FLOAT_EQ(liner->canvasAlpha->alpha(), 1);
  EXPECT_TRUE(liner->particle->isPlaying());
  EXPECT_FLOAT_EQ(liner->line->startWidth, 0.5f);
}

TEST_F(LinerTest, EndingDuringTheFadeOutStopsIt) {
  liner->StartAnimation();
  Seconds(0.3);
  liner->EndAnimation();
  // A fade left running would have ended at 1 s, and this wait goes on to 1.3 s, so it would show
  // as an alpha of 0.
  Seconds(1);
  EXPECT_FLOAT_EQ(liner->canvasAlpha->alpha(), 1);
  EXPECT_FLOAT_EQ(liner->image->color.a, 1);
}

// ---------------------------------------------------------------- destination, signs

TEST_F(EngineTest, TheDestinationsArrowRisesAndItsParticlesWidenWithTheDistance) {
  DestinationPointHandler* destination = nullptr;
  GameObject* car = nullptr;
  Boot([&] {
    GameObject* root = At("Destination", {});
    destination = root->AddComponent<DestinationPointHandler>();
    // With one unit to 10 m, these limits let the arrow follow distances between 10 and 40 m. The
    // car at 25 m gives a height of 2.5.
    destination->min = 1;
    destination->max = 4;
    destination->arrow = GameObject::Create("arrow", &root->transform());
    destination->particlesObject = GameObject::Create("particles", &root->transform());
    car = At("Car", {0, 0, 25});
    destination->target = car;
  });
  Frames(1);
  EXPECT_FLOAT_EQ(destination->height, 2.5f);
  EXPECT_FLOAT_EQ(destination->arrow->transform().localPosition().y, 2.5f);
  // The particles spread to twice the distance on both ground axes, 25 x 2 = 50, while their
  // height scale is 2.
  EXPECT_EQ(destination->particlesObject->transform().localScale(), (Vector3{50, 2, 50}));
  car->transform().SetPosition({0, 0, 40});  // exactly max x 10: kept
  Frames(1);
  EXPECT_FLOAT_EQ(destination->height, 2.5f);
}

TEST_F(EngineTest, TheDestinationArrowLooksStraightAtTheUnloadPoint) {
  GameObject* arrow = nullptr;
  Boot([&] {
    arrow = At("Arrow", {0, 0, 0});
    arrow->AddComponent<DestinationArrow>();
    // The arrow is given no reference to this object, so the tag is what links the two. It lies as
    // far up as ahead, a pitch of 45 degrees, so both y and z of the forward vector are 0.7071.
    At("Drop", {0, 10, 10}, "UnloadPoint");
  });
  Frames(1);
  Vector3 forward = arrow->transform().forward();
  EXPECT_NEAR(forward.y, 0.7071f, 1e-3f);  // pitched up too
  EXPECT_NEAR(forward.z, 0.7071f, 1e-3f);
}

TEST_F(EngineTest, SignsTurnToThePlayerLevelWithThemselves) {
  GameObject *sign = nullptr, *speedSign = nullptr, *player = nullptr;
  Boot([&] {
    // The signs hang 5 units above the player. If they looked straight at the player, forward
    // would have a y of about -0.45; turning level keeps it at 0.
    sign = At("Sign", {0, 5, 0});
    sign->AddComponent<CheckPointLookAt>();
    speedSign = At("SpeedSign", {0, 5, 0});
    speedSign->AddComponent<SpeedCheckDirection>();
    player = At("Player", {10, 0, 0}, "Player");
  });
  Frames(1);
  EXPECT_NEAR(sign->transform().forward().x, 1, 1e-4f);
  EXPECT_NEAR(sign->transform().forward().y, 0, 1e-4f);
  EXPECT_NEAR(speedSign->transform().forward().z, 1, 1e-4f);  // 10 m: too close to turn
  // At 20 m the speed sign turns, while at 10 m it kept its starting direction along +Z, so its
  // limit lies somewhere between the two.
  player->transform().SetPosition({20, 0, 0});
  Frames(1);
  EXPECT_NEAR(speedSign->transform().forward().x, 1, 1e-4f);
}

}  // namespace
