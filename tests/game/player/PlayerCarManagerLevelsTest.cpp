// The player car in a level: the checkpoint route, failure planes, the destruction
// boxes and the finish, and the challenge markers' guide lines.
#include <gtest/gtest.h>

#include "game/player/PlayerCarManager.h"
#include "game/world/CheckPointMarkers.h"
#include "platform/media/ParticleSystem.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "tests/support/LevelFixture.h"

namespace {

// Calls the player car's own trigger and collision handlers with chosen colliders, so most tests
// need no driving and the order of contacts is exact. A level is started first and counted in,
// then its gates, failure planes or boxes are handed over one at a time, and the results are read
// from the hub's panels and the store. The marker tests do the same in the open world. The driven
// tests at the end hold real inputs and let the physics make the contacts.
class CarInLevelTest : public LevelTest {
 protected:
  // Delivers a single enter event without moving the car. The object must carry a collider, since
  // the pointer is followed unchecked.
  void Enter(GameObject& go) { CarManager()->OnTriggerEnter(*go.GetComponent<Collider>()); }
  GameObject& Gate() { return *Named("StartGate"); }
  GameObject& Node(size_t i) { return *Handler()->checkPoints[i]; }
  // Makes a volume with nothing but a tag and a trigger box, for contacts where only the tag
  // should count.
  Collider& Tagged(const std::string& tag) {
    GameObject* go = GameObject::Create(tag + "Volume");
    go->SetTag(tag);
    go->transform().SetPosition({300, 50, 300});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
};

TEST_F(CarInLevelTest, CheckpointsLightOneByOneAndCountOutOfAll) {
  StartMission(0, 0);
  CountIn();
  ParticleSystem* burst = CarManager()->hitParticele.get();
  // Counted from here, because only the difference made by the gate matters.
  int bursts = burst->playCount();
  EXPECT_FALSE(Node(0).activeSelf());

  Enter(Gate());
  // The start gate raises the index but is not collected, so index 1 goes with a text of 0 / 3.
  EXPECT_EQ(PlayerCarManager::checkPointIndex, 1);
  EXPECT_EQ(hub->checkpointCollect->text, "0 / 3");
  EXPECT_FALSE(Gate().activeSelf());
  EXPECT_EQ(hub->respawnPosition.get(), &Gate());
  EXPECT_FALSE(hub->capturePanel->activeSelf());  // not for the start gate
  EXPECT_TRUE(Node(0).activeSelf());
  EXPECT_EQ(hub->checkPointParticles->transform().position(), Node(0).transform().position());
  EXPECT_EQ(burst->playCount(), bursts + 1);  // a mission bursts at each checkpoint

  Enter(Node(0));
  EXPECT_EQ(hub->checkpointCollect->text, "1 / 3");
  EXPECT_TRUE(hub->capturePanel->activeSelf());
  EXPECT_TRUE(Node(1).activeSelf());
  EXPECT_EQ(hub->checkPointPrefeb->transform().position(), Node(1).transform().position());
  Seconds(1);
  EXPECT_FALSE(hub->capturePanel->activeSelf());  // gone after its intro

  Enter(Node(1));
  EXPECT_EQ(hub->checkpointCollect->text, "2 / 3");
  EXPECT_FALSE(hub->checkPointParticles->activeSelf());  // the last one is the destination
  EXPECT_TRUE(Node(2).activeSelf());
  EXPECT_EQ(Node(2).tag(), "LevelComplete");

  // The last node is two triggers in one: its child counts as the third checkpoint, while the node
  // itself, tagged LevelComplete, ends the level. The child is entered first here, so the count
  // reaches 3 / 3 before the finish.
  GameObject& ownCheckpoint = Node(2).transform().GetChild(0)->gameObject();
  ASSERT_EQ(ownCheckpoint.tag(), "CheckPoint");
  Enter(ownCheckpoint);
  EXPECT_EQ(hub->checkpointCollect->text, "3 / 3");
  EXPECT_FALSE(hub->checkPointPrefeb->activeSelf());
  Enter(Node(2));
  EXPECT_TRUE(hub->completeMsgPanel->activeSelf());
  // Finishing level 0 stores 1, the next level.
  EXPECT_EQ(PlayerPrefs::GetInt("CheckpointLevelunlock"), 1);
}

TEST_F(CarInLevelTest, TheCheckpointHuntDoesNotBurstAndNoLevelMeansNoCount) {
  StartWorld(1);
  Enter(Tagged("CheckPoint").gameObject());  // free ride: not a level's checkpoint
  EXPECT_EQ(PlayerCarManager::checkPointIndex, 0);
  StartChallenge("CheckPointChallange", 0);
  CountIn();
  // The hunt moves the index as a mission does, but the particle count must stay where it was.
  int bursts = CarManager()->hitParticele->playCount();
  Enter(Gate());
  EXPECT_EQ(PlayerCarManager::checkPointIndex, 1);
  EXPECT_EQ(CarManager()->hitParticele->playCount(), bursts);
}

// The level allows one hit: the first contact shows the hit text, the second one fails the level.
TEST_F(CarInLevelTest, AFailurePlaneInALevelCostsAHitAndTheLastHitFails) {
  StartWorld(1);
  StartChallenge("Parkour", 0);
  CountIn();
  Enter(*Named("LevelFailed"));
  EXPECT_EQ(CarManager()->collisionCount, 1);
  EXPECT_TRUE(hub->hitAnimatedText->activeSelf());
  EXPECT_FALSE(hub->failedPanel->activeSelf());
  Enter(*Named("LevelFailed"));  // not re-armed: ignored
  EXPECT_EQ(CarManager()->collisionCount, 1);
  // After a hit further contacts are ignored until the flag is reset, so one fall cannot cost two
  // hits.
  CarManager()->ResetCollisionFlag();
  Enter(*Named("LevelFailed"));
  EXPECT_FALSE(hub->hitAnimatedText->activeSelf());
  EXPECT_TRUE(hub->failedPanel->activeSelf());
  // A failed level nearly stops the game by time scale, not fully to 0.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
}

TEST_F(CarInLevelTest, TheThirtiethBoxCompletesTheBoxYardOnce) {
  StartMission(1, 1);
  CountIn();
  std::vector<GameObject*> boxes;
  // Only boxes directly under the running level are taken, so others with the same tag in the
  // world do not spoil the count of 30.
  for (GameObject* go : engine->Objects())
    if (go->CompareTag("woodenbox2") && go->transform().parent() == &hub->level->transform()) boxes.push_back(go);
  ASSERT_EQ(boxes.size(), 30u);
  // Stops one short, to show that the level does not end before the last box.
  for (size_t i = 0; i < 29; ++i) {
    Collision hit;
    hit.collider = boxes[i]->GetComponent<BoxCollider>();
    CarManager()->OnCollisionEnter(hit);
  }
  EXPECT_FALSE(hub->completeMsgPanel->activeSelf());
  engine->log().Clear();
  // The last box is hit three times, as a tumbling box might be. The log was cleared just before,
  // so a count of 1 means that the finish ran once.
  for (int again = 0; again < 3; ++again) {
    Collision hit;
    hit.collider = boxes[29]->GetComponent<BoxCollider>();
    CarManager()->OnCollisionEnter(hit);
  }
  EXPECT_TRUE(hub->completeMsgPanel->activeSelf());
  EXPECT_EQ(engine->log().Count("Misson 1"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("DestructionLevelunlock"), 1);
}

TEST_F(CarInLevelTest, AReplayedBoxYardCountsFromNone) {
  StartMission(1, 1);
  // Set as if all boxes had been hit; a count kept across the restart would finish the new run too
  // early.
  hub->count = 30;
  hub->OnClickRestart();
  Frames(4);
  EXPECT_EQ(hub->count, 0);
}

TEST_F(CarInLevelTest, AChallengeMarkersGuideLineFadesWhileTheCarStandsInIt) {
  StartWorld(1);
  GameObject& marker = *Named("CheckPointChallangeMarker");
  auto* liner = marker.transform().GetChild(0)->gameObject().GetComponent<CheckPointLiner>();
  ASSERT_NE(liner, nullptr);
  Collider& trigger = *marker.GetComponent<Collider>();
  // Switched on by hand, so that the groups found hidden below were hidden by the marker.
  for (auto& group : hub->uI) group->SetActive(true);
  CarManager()->OnTriggerEnter(trigger);
  EXPECT_FALSE(liner->particle->isPlaying());
  EXPECT_FALSE(hub->uI[1]->activeSelf());
  EXPECT_FALSE(hub->travelBar->activeSelf());
  // The fade takes about a second, so half a second leaves the alpha near 0.5.
  Seconds(0.5);
  EXPECT_NEAR(liner->canvasAlpha->alpha(), 0.5f, 0.05f);
  CarManager()->OnTriggerExit(trigger);
  EXPECT_FLOAT_EQ(liner->canvasAlpha->alpha(), 1);
  EXPECT_TRUE(liner->particle->isPlaying());
  EXPECT_TRUE(hub->travelBar->activeSelf());
  EXPECT_TRUE(hub->uI[1]->activeSelf());
  // Long enough for the old fade to reach its end, had it kept running after the exit.
  Seconds(1);
  EXPECT_FLOAT_EQ(liner->canvasAlpha->alpha(), 1);  // the fade that ran was stopped
}

TEST_F(CarInLevelTest, AChallengeTakenAtItsMarkerKeepsItsNameWhenTheCarIsMovedOut) {
  StartWorld(1);
  Collider& trigger = *Named("MegaRampMarker")->GetComponent<Collider>();
  CarManager()->OnTriggerEnter(trigger);
  ASSERT_EQ(hub->challangeName, "MegaRamp");
  ASSERT_TRUE(Named("StartChallange")->GetComponent<Button>()->Press());
  Frames(4);
  // Moving the car to the level's start also leaves the marker's trigger, which normally ends the
  // offer. The name must survive that, because completion builds its store key from it.
  CarManager()->OnTriggerExit(trigger);  // placed at the level's start
  EXPECT_EQ(hub->challangeName, "MegaRamp");
  hub->LevelCompleted();
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampUnlockedLevel"), 1);
  // This is the key an empty challenge name would have produced.
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedLevel"));
}

}  // namespace

namespace {

// Level 0 of each kind is played by holding the throttle; steering off a ramp track
// meets its failure plane.
class DrivenLevelTest : public CarInLevelTest {
 protected:
  // Drives with these inputs until the level ends or `seconds` pass; true when it completed.
  bool DriveUntilTheEnd(CarInputs inputs, double seconds) {
    CountIn();
    Car()->GetComponent<CarController>()->OverrideInputs(inputs);
    // Looks at the panel each quarter second, so 25 s means at most 100 looks. Only completion
    // ends the loop early: a failed level uses up the time and returns false.
    for (double t = 0; t < seconds; t += 0.25) {
      Seconds(0.25);
      if (hub->completeMsgPanel->activeSelf()) return true;
    }
    return false;
  }
};

TEST_F(DrivenLevelTest, FullThrottlePlaysLevelZeroOfEachKindToItsFinish) {
  CarInputs throttle;
  throttle.throttle = 1;
  for (int type : {0, 2, 3}) {
    SCOPED_TRACE(type);
    StartMission(type, 0);
    EXPECT_TRUE(DriveUntilTheEnd(throttle, 25));
    // Checked as well as the finish, since a run must not show both panels.
    EXPECT_FALSE(hub->failedPanel->activeSelf());
  }
}

TEST_F(DrivenLevelTest, SteeringOffARampTrackMeetsItsFailurePlane) {
  StartWorld(1);
  // The car has to be boarded before the challenge starts, or the inputs would have no driver.
  Board();
  StartChallenge("MegaRamp", 0);
  CarInputs off;
  off.throttle = 1;
  off.steer = 1;
  EXPECT_FALSE(DriveUntilTheEnd(off, 12));
  // One hit and no finish: the fall was noticed by the plane itself and did not end the level as a
  // success.
  EXPECT_EQ(CarManager()->collisionCount, 1);  // the first fall costs a hit
}

}  // namespace
