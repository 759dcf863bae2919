// The driving school's parking course in the world: a barrier hit fails the lesson 3 s
// later with the barrier blinking and the orbit camera on the car; the finish completes
// it; the intro's cameras step every 2 s.
#include <gtest/gtest.h>

#include "game/player/SmoothCameras.h"
#include "game/world/DrivingSchool.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Plays the parking lesson by handing hand-made contacts to the learner's car and then stepping
// time. A barrier hit freezes the car, starts the barrier's blinking and leads to the failure
// panel; the finish trigger leads to the completion panel. The intro is a separate timed sequence
// that ends by giving the view back to the hub's car camera. SetUp finds the learner's car and the
// first barrier by name in the free-ride scene, so the tests depend on those names.
class DrivingSchoolTest : public WorldTest {
 protected:
  void SetUp() override {
    hub = &StartFreeRide();
    learner = Named("DrivingSchoolCar")->GetComponent<ParkingCarManager>();
    barrier = Named("Barrier0");
  }
  static Collision HitBy(GameObject& other) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    // One default contact point keeps the list from being empty, as in a real collision.
    c.contacts.push_back(ContactPoint{});
    return c;
  }
  int Lines(const std::string& message) const {
    int n = 0;
    // The whole message must match, so longer lines that merely contain the text are not counted.
    for (const LogEntry& e : engine->log().entries()) n += e.message == message;
    return n;
  }
  // The first material slot is compared by pointer, which makes a blink visible as a change of
  // address.
  Material* BarrierMaterial() const { return barrier->GetComponent<MeshRenderer>()->sharedMaterials[0]; }
  GamePlayManager* hub = nullptr;
  ParkingCarManager* learner = nullptr;
  GameObject* barrier = nullptr;
};

TEST_F(DrivingSchoolTest, TheLearnersCarBrakesWithoutLockingAndNoOtherAssist) {
  CarController* car = learner->carController.get();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->ABS);
  EXPECT_FALSE(car->TCS || car->ESP || car->steeringHelper || car->tractionHelper || car->angularDragHelper);
  // Parked on its handbrake: the brake lights are on.
  EXPECT_TRUE(learner->brakeLights->activeSelf());
}

TEST_F(DrivingSchoolTest, ABarrierHitFailsTheLessonOnceThreeSecondsLater) {
  Material* own = BarrierMaterial();
  learner->OnCollisionEnter(HitBy(*barrier));
  learner->OnCollisionEnter(HitBy(*Named("Barrier1")));  // a second contact changes nothing
  EXPECT_EQ(Lines("Collided"), 1);
  EXPECT_TRUE(learner->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(barrier->GetComponent<Animator>()->enabled());
  // Barrier1 keeps its animator because the lesson had already failed when its contact arrived;
  // the first hit decides which barrier reacts.
  EXPECT_TRUE(Named("Barrier1")->GetComponent<Animator>()->enabled());
  EXPECT_FALSE(hub->carCamera->enabled());
  auto* orbit = hub->maincam->GetComponent<RotateArround>();
  EXPECT_TRUE(orbit->enabled());
  EXPECT_EQ(orbit->target.get(), &learner->gameObject());

  // The material changes about every half second: the hit material shows at 0.55 s and the
  // barrier's own is back at 1.05 s.
  Seconds(0.55);
  EXPECT_EQ(BarrierMaterial(), learner->hittedMaterial);
  Seconds(0.5);
  EXPECT_EQ(BarrierMaterial(), own);
  // These waits add up to 2.85 s, just before the panel; the next 0.2 s crosses the 3 s mark.
  Seconds(1.8);
  EXPECT_FALSE(hub->failedPanel->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(hub->failedPanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
  EXPECT_EQ(Lines("Failed"), 1);
  // It goes on blinking in the failure panel's slowed time.
  Material* now = BarrierMaterial();
  Frames(1800, 1.0 / 3);  // 600 s: 0.6 s of the slowed game
  // The 0.6 s of game time is longer than one half-second blink but shorter than two, so exactly
  // one swap lies between the two readings.
  EXPECT_NE(BarrierMaterial(), now);
}

// The barrier made here has a tag and a collider but no animator or renderer, and the main camera
// loses its orbit component. The failure must still run through to its final log line.
TEST_F(DrivingSchoolTest, ABareBarrierAndAMainCameraWithoutOrbitAreSkipped) {
  Object::Destroy(hub->maincam->GetComponent<RotateArround>());
  GameObject* bare = GameObject::Create("BareBarrier");
  bare->SetTag("Barrier");
  bare->AddComponent<BoxCollider>();
  // The frame lets the destruction take effect before the hit looks for the orbit component.
  Frames(1);
  learner->OnCollisionEnter(HitBy(*bare));
  Seconds(3.1);
  EXPECT_TRUE(Logged("Collided"));
  EXPECT_TRUE(Logged("Failed"));
}

TEST_F(DrivingSchoolTest, TheFinishCompletesTheLessonWithTheCarHeld) {
  GameObject* finish = Named("Finish_Point");
  learner->OnTriggerEnter(*finish->GetComponent<Collider>());
  EXPECT_TRUE(learner->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(hub->completeMsgPanel->activeSelf());
}

TEST_F(DrivingSchoolTest, TheIntroStepsAtTwoFourAndSixSecondsAndHidesTheLevelsLastCheckpoint) {
  GameObject* level = GameObject::Create("SchoolLevel");
  auto* handler = level->AddComponent<LevelHandler>();
  GameObject* first = GameObject::Create("FirstMark", &level->transform());
  GameObject* last = GameObject::Create("LastMark", &level->transform());
  handler->checkPoints = {first, last};
  Frames(1);
  GameObject* intro = Named("ParkingCameraAni");
  auto* shots = intro->GetComponent<ParkingCameraAni>();
  // Switched on by hand, so that its going dark at the first step can be observed.
  shots->cam3->SetActive(true);
  GameObject& carCamera = hub->carCamera->gameObject();
  intro->SetActive(true);
  EXPECT_FALSE(carCamera.activeSelf());
  // The checks straddle the steps: 1.9 s and 2.1 s around the first, then 4.1 s and 6.1 s just
  // after the second and third.
  Seconds(1.9);
  EXPECT_TRUE(shots->cam3->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(shots->cam3->activeSelf());
  EXPECT_TRUE(shots->cam2->activeSelf());
  Seconds(2);
  EXPECT_FALSE(shots->cam2->activeSelf());
  EXPECT_TRUE(shots->cam1->activeSelf());
  EXPECT_TRUE(last->activeSelf());
  Seconds(2);
  EXPECT_FALSE(shots->cam1->activeSelf());
  EXPECT_TRUE(carCamera.activeSelf());
  EXPECT_FALSE(intro->activeSelf());
  // Only the final entry of checkPoints is hidden, and not before the last step; the first mark
  // stays visible.
  EXPECT_FALSE(last->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(shots->i, 3);
  // Four more seconds would allow two further steps if the sequence kept running, but the counter
  // stays at 3.
  Seconds(4);
  EXPECT_EQ(shots->i, 3);
}

TEST_F(DrivingSchoolTest, TheIntroWithoutALevelHidesNothing) {
  // With no current level there is no checkpoint list to read; the intro must still finish and
  // return the car camera.
  LevelHandler::instance = nullptr;
  GameObject* intro = Named("ParkingCameraAni");
  intro->SetActive(true);
  Seconds(6.1);
  EXPECT_FALSE(intro->activeSelf());
  EXPECT_TRUE(hub->carCamera->gameObject().activeSelf());
}

}  // namespace
