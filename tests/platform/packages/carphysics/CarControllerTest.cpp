// The car controller on the real physics world: the driving figures at both of the
// world's physics steps, the gearbox, engine and control switches, and the set-up calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/packages/carphysics/CarAIController.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

// Drives a car through a real physics world and measures what comes out: times, distances,
// headings, torques and damage. One fixture repeats the driving figures at two physics steps, the
// other checks switches and set-up calls at 0.02 s. Both let the car settle for a second before a
// test begins. Inputs are given in the order throttle, steering, brake, handbrake, and an override
// stays in force until it is replaced or disabled.
constexpr CarInputs kFullThrottle{1, 0, 0, 0};
constexpr CarInputs kFullBrake{0, 0, 1, 0};
constexpr CarInputs kCoast{0, 0, 0, 0};

// ---------------------------------------------------------------- figures at 0.02 s and 0.005 s

class CarFiguresTest : public CarTest, public ::testing::WithParamInterface<float> {
 protected:
  CarController* car = nullptr;
  void SetUp() override {
    BootWithGround(GetParam());
    car = SpawnCar();
    Seconds(1);
  }
  void Steps(int n) { Frames(n, GetParam()); }
  // Signed and in metres per second: negative when the car rolls backwards. The car's own speed()
  // is in km/h and stays positive in reverse, so it cannot tell the two directions apart.
  float ForwardSpeed() const { return Vector3::Dot(car->rigid()->velocity(), car->transform().forward()); }
};

TEST_P(CarFiguresTest, AcceleratesTo100InSixToTenSeconds) {
  car->OverrideInputs(kFullThrottle);
  double t = RunUntil([&] { return car->speed() >= 100; }, 15);
  EXPECT_GE(t, 6);
  EXPECT_LE(t, 10);
  EXPECT_GE(car->currentGear(), 1);  // it shifted on the way
  EXPECT_EQ(car->direction(), 1);
}

TEST_P(CarFiguresTest, StopsFrom100WithinFortyMetres) {
  car->OverrideInputs(kFullThrottle);
  RunUntil([&] { return car->speed() >= 100; }, 15);
  Vector3 from = car->transform().position();
  car->OverrideInputs(kFullBrake);
  double t = RunUntil([&] { return car->speed() < 0.5f; }, 10);
  float distance = Vector3::Distance(from, car->transform().position());
  // 100 km/h is 27.8 m/s, so stopping in 40 m takes an average of about 9.6 m/s², and stopping in
  // 25 m about 15.4 m/s². The bounds keep the braking between these two.
  EXPECT_LE(distance, 40);
  EXPECT_GE(distance, 25);  // brakes, not a wall
  EXPECT_LT(t, 4);
}

TEST_P(CarFiguresTest, RestsWithoutJitter) {
  // Taken after the second of settling in SetUp, so the drop onto the suspension does not count as
  // movement.
  Vector3 rest = car->transform().position();
  Seconds(3);
  EXPECT_LT(Vector3::Distance(rest, car->transform().position()), 0.001f);
  EXPECT_GT(car->transform().up().y, 0.999f);
  EXPECT_LT(car->rigid()->velocity().magnitude(), 0.01f);
  EXPECT_TRUE(car->isGrounded());
}

TEST_P(CarFiguresTest, TurnsAtModerateSpeedWithoutRollingOver) {
  car->OverrideInputs(kFullThrottle);
  RunUntil([&] { return car->speed() >= 60; }, 15);
  float startHeading = car->transform().eulerAngles().y;
  car->OverrideInputs({0.5f, 1, 0, 0});  // hard right at 60 km/h
  float lowestUp = 1;
  float turned = 0, last = startHeading;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    lowestUp = std::min(lowestUp, car->transform().up().y);
    float heading = car->transform().eulerAngles().y;
    // Shortest signed turn between two headings, across the 0/360 seam too. From 350 to 10: 10 -
    // 350 + 540 = 200, less 180 gives +20. From 10 to 350: 880 mod 360 = 160, less 180 gives -20.
    // Adding 540 rather than 180 keeps the argument of fmod positive, as fmod keeps the sign of
    // its input.
    float delta = std::fmod(heading - last + 540.0f, 360.0f) - 180.0f;
    turned += delta;
    last = heading;
  }
  // The up vector's y is the cosine of the tilt, so 0.9 allows a lean of about 25 degrees at the
  // worst moment of the turn.
  EXPECT_GT(lowestUp, 0.9f);
  EXPECT_GT(turned, 60);  // positive steering turns right
  EXPECT_GT(car->speed(), 15);
}

TEST_P(CarFiguresTest, HoldingTheBrakeAtAStandstillReverses) {
  car->OverrideInputs(kFullBrake);
  Seconds(6);
  // With the car standing, the brake pedal selects reverse and drives it backwards, so one held
  // input gives both gear -1 and a negative forward speed.
  EXPECT_EQ(car->currentGear(), -1);
  EXPECT_EQ(car->direction(), -1);
  EXPECT_LT(ForwardSpeed(), -5);
  EXPECT_LE(car->speed(), car->maxReverseSpeed + 2);
  // The throttle brakes a reversing car, then drives it forward again.
  car->OverrideInputs(kFullThrottle);
  Seconds(4);
  EXPECT_EQ(car->direction(), 1);
  EXPECT_GT(ForwardSpeed(), 1);
}

TEST_P(CarFiguresTest, AFastCarDoesNotTunnelThroughAWall) {
  // Head-on and sliding sideways at 200 km/h into a 0.3 m wall 40 m away.
  for (Vector3 heading : {Vector3::forward(), Vector3::right()}) {
    // Only the direction of travel changes between passes. The car always faces +z, so the second
    // pass, along +x, hits the wall with its side.
    car->transform().SetPositionAndRotation({0, 0, 0}, Quaternion::identity());
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(heading * 40 + Vector3{0, 1.5f, 0});
    wall->transform().SetRotation(Quaternion::LookRotation(heading));
    wall->AddComponent<BoxCollider>()->SetSize({30, 3, 0.3f});
    Steps(1);
    // 200 km/h is 55.6 m/s, or 1.1 m in a 0.02 s step: more than three times the wall's thickness.
    // A collision test made only at the end of each step could miss the wall altogether.
    car->rigid()->SetVelocity(heading * (200 / 3.6f));
    car->OverrideInputs(kCoast);
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      // The peak is kept as well as the final place, since a car that went past the wall and came
      // back would look fine at the end.
      furthest = std::max(furthest, Vector3::Dot(car->transform().position(), heading));
    }
    EXPECT_LT(furthest, 40) << heading.x;
    EXPECT_LT(Vector3::Dot(car->transform().position(), heading), 39) << heading.x;  // thrown back before it
    // The wall, the speed and the spin must all go, or the second heading would start with
    // leftovers of the first.
    Object::Destroy(wall);
    car->rigid()->SetVelocity({});
    car->rigid()->SetAngularVelocity({});
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, CarFiguresTest, ::testing::Values(0.02f, 0.005f), [](const auto& p) {
  // Gives Step20ms and Step5ms. GoogleTest accepts only letters, digits and underscores in these
  // names, so the step is written in whole milliseconds, without a decimal point.
  return "Step" + std::to_string(std::lround(p.param * 1000)) + "ms";
});

// ---------------------------------------------------------------- controls and set-up

class CarControllerTest : public CarTest {
 protected:
  CarController* car = nullptr;
  void SetUp() override {
    BootWithGround(0.02f);
    car = SpawnCar();
    Seconds(1);
  }
};

TEST_F(CarControllerTest, TheTopSpeedGovernsTheEngine) {
  car->topSpeed = 60;
  car->OverrideInputs(kFullThrottle);
  // Long enough to show the limit at work: the same car passes 100 km/h within ten seconds when it
  // is not held back.
  Seconds(15);
  EXPECT_GT(car->speed(), 50);
  EXPECT_LT(car->speed(), 63);
}

TEST_F(CarControllerTest, ARunningEngineIsNeededToDrive) {
  EXPECT_TRUE(car->engineRunning());  // started when the car woke
  car->KillEngine();
  EXPECT_FALSE(car->engineRunning());
  car->OverrideInputs(kFullThrottle);
  Seconds(2);
  EXPECT_LT(car->speed(), 1);
  EXPECT_EQ(car->engineRPM(), 0);
  EXPECT_EQ(car->engineSoundVolume(), 0);
  // Starts the engine here because it was stopped. The full throttle set earlier is still in
  // force, so the car pulls away without a new input.
  car->KillOrStartEngine();
  EXPECT_TRUE(car->engineRunning());
  Seconds(2);
  EXPECT_GT(car->speed(), 20);
  EXPECT_GE(car->engineRPM(), car->minEngineRPM);
}

TEST_F(CarControllerTest, WithoutControlThePlayersInputsAreIgnoredAndCodeHoldsTheCar) {
  car->OverrideInputs(kFullThrottle);
  Seconds(2);
  car->canControl = false;
  Seconds(0.1);
  EXPECT_EQ(car->throttleInput, 0);  // released when control was lost
  // A parked car is held on its brakes by whoever parks it.
  car->brakeInput = 1;
  car->handbrakeInput = 1;
  Seconds(4);
  EXPECT_LT(car->speed(), 0.5f);
  // Inputs are released once, when control is lost, and not on every frame. Otherwise the brake
  // set by the parking code would have been wiped during these four seconds.
  EXPECT_EQ(car->brakeInput, 1);
  EXPECT_EQ(car->direction(), 1);  // the handbrake keeps the gearbox out of reverse
  car->canControl = true;
  car->DisableOverrideInputs();
  EXPECT_FALSE(car->overridingInputs());
  Seconds(0.1);
  EXPECT_EQ(car->brakeInput, 0);  // the player's (empty) controls again
}

TEST_F(CarControllerTest, AnExternalControllerWritesTheInputsDirectly) {
  car->externalController = true;
  car->OverrideInputs(kFullBrake);  // the player's override does not reach an AI-driven car
  car->throttleInput = 1;
  car->steerInput = -1;
  Seconds(3);
  // The inputs were written once and still act after three seconds, so the controller does not
  // clear them between frames in this mode.
  EXPECT_GT(car->speed(), 10);
  EXPECT_LT(car->FrontLeftWheel()->wheelCollider()->steerAngle, 0);  // steering left
}

// The controller keeps its wheels between steps: one that dies, or a collider that comes
// to a wheel later, must still be noticed.
TEST_F(CarControllerTest, AWheelThatDiesOrGainsItsColliderLaterIsFollowed) {
  car->OverrideInputs(kFullThrottle);
  Seconds(1);
  CarWheel* rearLeft = car->RearLeftWheel();
  WheelCollider* rearRight = car->RearRightWheel()->wheelCollider();
  // Only the collider goes. The wheel component stays on its object, ready for another collider,
  // and the other rear wheel must keep its drive meanwhile.
  Object::Destroy(rearLeft->wheelCollider());
  Seconds(1);
  EXPECT_GT(rearRight->motorTorque, 0);
  auto* fresh = rearLeft->gameObject().AddComponent<WheelCollider>();
  fresh->radius = rearRight->radius;
  // The new collider is never handed to the car. Drive torque on it shows that the controller
  // looked at the wheel again by itself.
  Frames(2);
  EXPECT_GT(fresh->motorTorque, 0);
  Object::Destroy(&rearLeft->gameObject());
  Seconds(1);
  EXPECT_GT(car->speed(), 10);  // still driven, by the wheel that is left
}

TEST_F(CarControllerTest, EngineSoundVolumeRunsFromIdleToMaximum) {
  car->maxEngineSoundVolume = 0.8f;
  car->idleEngineSoundVolume = 0.4f;
  Seconds(0.1);
  EXPECT_FLOAT_EQ(car->engineSoundVolume(), 0.4f);
  car->OverrideInputs(kFullThrottle);
  Seconds(0.1);
  // The volume reaches its maximum within a tenth of a second of full throttle, so a slow fade
  // would fail here.
  EXPECT_FLOAT_EQ(car->engineSoundVolume(), 0.8f);
}

TEST_F(CarControllerTest, CamberAndSuspensionAreSetPerAxle) {
  car->SetFrontCambers(-3);
  car->SetRearSuspensionsDistances(0.25f);
  EXPECT_EQ(car->FrontLeftWheel()->camber, -3);
  EXPECT_EQ(car->FrontRightWheel()->camber, -3);
  // The rear camber is still 0 because the front setter must not touch the other axle. The 0.2
  // below is likewise the front's untouched suspension travel.
  EXPECT_EQ(car->RearLeftWheel()->camber, 0);
  EXPECT_EQ(car->RearLeftWheel()->wheelCollider()->suspensionDistance, 0.25f);
  EXPECT_EQ(car->RearRightWheel()->wheelCollider()->suspensionDistance, 0.25f);
  EXPECT_EQ(car->FrontLeftWheel()->wheelCollider()->suspensionDistance, 0.2f);
  car->SetRearCambers(2);
  car->SetFrontSuspensionsDistances(-1);  // no negative travel
  EXPECT_EQ(car->RearRightWheel()->camber, 2);
  EXPECT_EQ(car->FrontRightWheel()->wheelCollider()->suspensionDistance, 0);
  EXPECT_EQ(car->AllWheelColliders().size(), 4u);
  EXPECT_EQ(car->wheels().size(), 4u);
  // Read back from each axle's left wheel.
  EXPECT_EQ(car->FrontLeftCamber(), -3);
  EXPECT_EQ(car->RearLeftCamber(), 2);
  EXPECT_EQ(car->FrontLeftSuspensionDistance(), 0);
  EXPECT_EQ(car->RearLeftSuspensionDistance(), 0.25f);
}

TEST_F(CarControllerTest, HardHitsDamageTheCarAndRepairMendsIt) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1.5f, 25});
  wall->AddComponent<BoxCollider>()->SetSize({30, 3, 1});
  EXPECT_TRUE(car->repaired());
  car->OverrideInputs(kFullThrottle);
  // The wall's near face is 24.5 m ahead, close enough to be hit at speed within these five
  // seconds.
  Seconds(5);
  EXPECT_GT(car->damage(), 0);
  EXPECT_LE(car->damage(), 1);
  EXPECT_FALSE(car->repaired());
  car->Repair();
  // Read without running a frame: the repair is complete when the call returns.
  EXPECT_EQ(car->damage(), 0);
  EXPECT_TRUE(car->repaired());
}

TEST_F(CarControllerTest, AnOverturnedCarIsPutBackOnItsWheelsWhenAutoResetIsOn) {
  for (bool autoReset : {true, false}) {
    CarSettings::Instance().autoReset = autoReset;
    // Upside down, 2 m up and heading 30 degrees. The pose is set on each pass, because the first
    // one leaves the car back on its wheels.
    car->transform().SetPositionAndRotation({0, 2, 0}, Quaternion::Euler(0, 30, 180));
    Seconds(6);
    // Checks both ways at once: upright with the setting on, still overturned with it off. The
    // reset must also keep the heading.
    EXPECT_EQ(car->transform().up().y > 0.9f, autoReset) << autoReset;
    if (autoReset) {
      EXPECT_NEAR(car->transform().eulerAngles().y, 30, 2);
    }
  }
}

// The cases spell out the choice. Tagged cars come first, and control decides between several of
// them. Without a tag, a single car not driven by AI is taken. A tie gives null rather than a
// guess.
TEST_F(CarControllerTest, ThePlayersCarIsTheTaggedOneOrTheOnlyOne) {
  struct Spawn {
    const char* tag;
    bool ai;
    bool control;
  };
  struct Case {
    const char* name;
    std::vector<Spawn> cars;
    int expected;  // index into cars, -1 for none
  } cases[] = {
      {"one tagged", {{"Untagged", false, true}, {"Player", false, true}}, 1},
      {"two tagged, one under control", {{"Player", false, false}, {"Player", false, true}}, 1},
      {"two tagged under control", {{"Player", false, true}, {"Player", false, true}}, -1},
      {"one untagged", {{"Untagged", false, true}}, 0},
      {"an AI car and one untagged", {{"Untagged", true, true}, {"Untagged", false, true}}, 1},
      {"two untagged", {{"Untagged", false, true}, {"Untagged", false, true}}, -1},
      {"none", {}, -1},
  };
  for (const Case& c : cases) {
    // Each case needs an empty world: the car from SetUp would otherwise be counted, and "none"
    // would find it. That car dies with its engine, so the fixture's pointer must not be used from
    // here on. The old engine is destroyed before the next is built, so the two never overlap.
    engine.reset();
    engine = std::make_unique<Engine>();
    BootWithGround(0.02f);
    std::vector<CarController*> cars;
    float x = 0;
    for (const Spawn& s : c.cars) {
      // Cars stand 5 m apart, at x = 5, 10 and so on, so that they do not spawn inside each other.
      CarController* cc = SpawnCar({x += 5, 0, 0}, {}, s.tag);
      cc->canControl = s.control;
      // Adding the driver is enough to mark the car as externally controlled, which rules it out
      // as the untagged choice.
      if (s.ai) cc->gameObject().AddComponent<CarAIController>();
      cars.push_back(cc);
    }
    CarController* expected = c.expected < 0 ? nullptr : cars[static_cast<size_t>(c.expected)];
    EXPECT_EQ(CarController::ActivePlayerVehicle(), expected) << c.name;
  }
}

TEST_F(CarControllerTest, EngineCallsCanBeMadeByName) {
  // The result says that the name was found, and the engine state checked next shows that the call
  // really ran.
  EXPECT_TRUE(car->CallByName("KillEngine"));
  EXPECT_FALSE(car->engineRunning());
  EXPECT_TRUE(car->CallByName("StartEngine"));
  EXPECT_TRUE(car->engineRunning());
}

}  // namespace
