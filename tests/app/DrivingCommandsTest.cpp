// The runner's driving lines: `drive` and `expect speed`, on a car built in the running game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/media/Renderer.h"
#include "platform/packages/thirdperson/Health.h"

namespace {
namespace fs = std::filesystem;

// Boots a real game on a store file in a directory of its own. The tests build their cars and
// ground directly in the running game and then drive them with scenario text.
struct DrivingCommandsTest : ::testing::Test {
  fs::path dir;
  RunnerOptions options;
  std::ostringstream out;
  std::unique_ptr<Game> game;

  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time in different
    // processes from sharing a store. Anything left under that name is removed before the game
    // boots.
    dir = fs::temp_directory_path() / ("citydrive-driving-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.storePath = (dir / "prefs.db").string();
    options.quiet = true;
    game = std::make_unique<Game>(options, out);
    game->Boot();
  }
  void TearDown() override {
    // The game goes first because its store file lies in the directory that is deleted next.
    game.reset();
    fs::remove_all(dir);
  }

  CarController* AddCar(const std::string& name, const std::string& tag, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform().SetPosition(at);
    return BuildCar(*go);
  }
  // The box is 2 high and centred at y = -1, so its top face lies at y = 0, the height at which
  // the tests put their cars.
  void AddGround() {
    GameObject* ground = GameObject::Create("TestGround");
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->SetSize({2000, 2, 2000});
  }
  // Each call makes a new player on the same game. Cars, inputs and positions carry over from one
  // call to the next, while the line numbers in messages start at 1 again. The result is empty
  // when the whole text passed.
  std::string Play(const std::string& text) {
    ScenarioPlayer player(*game);
    std::ostringstream err;
    player.PlayText(text, "test.txt", err);
    return err.str();
  }
};

TEST_F(DrivingCommandsTest, DriveSetsThePlayersInputsUntilChanged) {
  AddGround();
  CarController* car = AddCar("PlayerCar", "Player", {0, 0, 0});
  // A second car without the player's tag, so the lines have to pick the right one by its tag
  // rather than take the first they find.
  AddCar("Parked", "Untagged", {10, 0, 0});
  EXPECT_EQ(Play("drive 1 0\n"
                 "wait 8\n"
                 "expect speed above 80\n"
                 "expect speed below 140\n"
                 "drive 0 0 1 1\n"
                 "wait 4\n"
                 "expect speed below 1\n"
                 "drive 0 0.5 1\n"  // held on the brake at a standstill: reverse
                 "wait 4\n"
                 "expect speed above 10\n"),
            "");
  // The last drive line gave three numbers. Its inputs are still on the car after the text has
  // ended, and the handbrake left out has gone back from 1 to 0, or the car could not have
  // reversed. Its speed still reads above 10 with a direction of -1, so speed is checked without a
  // sign.
  EXPECT_EQ(car->steerInput, 0.5f);
  EXPECT_EQ(car->brakeInput, 1);
  EXPECT_EQ(car->direction(), -1);
  // The handbrake brings the car to a standstill, so that the next message can quote exactly 0.0
  // km/h.
  EXPECT_EQ(Play("drive 0 0 0 1\nwait 4\n"), "");
  EXPECT_EQ(Play("expect speed above 5\n"), "test.txt:1: the player car drives at 0.0 km/h, not above 5\n");
}

TEST_F(DrivingCommandsTest, TheOtherExpectationsStillWork) {
  EXPECT_EQ(Play("expect scene Privacy_Policy\n"), "");
  EXPECT_EQ(Play("expect nokey NoSuchKey\n"), "");
  EXPECT_EQ(Play("expect planets aligned\n"), "test.txt:1: unknown expectation 'planets'\n");
}

TEST_F(DrivingCommandsTest, BadLinesAndAMissingCarFailClearly) {
  const std::string noCar =
      "there is no player car: no single active car controller tagged \"Player\", nor a single one at all";
  // Both lines are valid and fail for want of a car. The car is added before the malformed lines
  // below, so those can fail on nothing but their arguments.
  EXPECT_EQ(Play("drive 1 0\n"), "test.txt:1: " + noCar + "\n");
  EXPECT_EQ(Play("expect speed above 10\n"), "test.txt:1: " + noCar + "\n");
  AddCar("PlayerCar", "Player", {0, 0, 0});
  const std::string driveUsage =
      "drive needs THROTTLE (0 to 1), STEER (-1 to 1) and optionally BRAKE and HANDBRAKE (0 to 1)";
  // In order: no numbers, one number, throttle above 1, steering below -1, five numbers, a word
  // for a number, and a negative brake.
  for (const char* line : {"drive", "drive 1", "drive 2 0", "drive 1 -1.5", "drive 1 0 0 0 0", "drive x 0", "drive 1 0 -1"})
    EXPECT_EQ(Play(std::string(line) + "\n"), "test.txt:1: " + driveUsage + "\n") << line;
  const std::string speedUsage = "expect speed needs above or below and a speed in km/h";
  for (const char* line : {"expect speed", "expect speed over 5", "expect speed above", "expect speed below fast"})
    EXPECT_EQ(Play(std::string(line) + "\n"), "test.txt:1: " + speedUsage + "\n") << line;
}

TEST_F(DrivingCommandsTest, PlaceAndDriveToTakeTheCarWhereAskedAndHoldItThere) {
  AddGround();
  CarController* car = AddCar("PlayerCar", "Player", {0, 0, 0});
  GameObject* spot = GameObject::Create("Spot");
  // A yaw of 180 degrees turns the spot to face -Z. Once placed there, the car has the point 40
  // -60 straight ahead, 60 metres away, and on the way back the spot is behind it.
  spot->transform().SetPositionAndRotation({40, 0, 0}, Quaternion::Euler(0, 180, 0));
  EXPECT_EQ(Play("place Spot\n"
                 "expect speed below 0.1\n"
                 "drive to 40 -60\n"  // straight ahead, arriving slowly
                 "expect speed below 25\n"
                 "wait 2\n"
                 "expect speed below 0.5\n"
                 "drive to Spot 60\n"  // behind it now: the driver turns round
                 "expect height above -0.2\n"
                 "expect height below 0.5\n"),
            "");
  Vector3 at = car->transform().position();
  // The goal takes the car's own height, so the distance is measured on the ground plane alone and
  // the ride height cannot use up part of the 2.5 metres.
  EXPECT_LT(Vector3::Distance(at, {40, at.y, 0}), 2.5f);
  EXPECT_FALSE(car->externalController) << "the scripted driver has left the car";
  EXPECT_EQ(Play("drive 1 0\nwait 2\nexpect speed above 10\n"), "") << "the player's inputs drive it again";
}

TEST_F(DrivingCommandsTest, PlaceAndDriveToRefuseBadLinesAndUnreachableGoals) {
  AddGround();
  AddCar("PlayerCar", "Player", {0, 0, 0});
  // This object exists so that "drive to Boxed fast" is refused for its speed and not for an
  // unknown name.
  GameObject::Create("Boxed");
  // Walls all round the goal: the car never gets there.
  for (Vector3 at : {Vector3{60, 1, 0}, Vector3{40, 1, 0}, Vector3{50, 1, 10}, Vector3{50, 1, -10}}) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(at);
    // The two walls at x = 50 run along X and the other two along Z. They stand 10 metres from the
    // goal at (50, 0) and are 22 long, from 39 to 61 along X for example, so they overlap at the
    // corners and leave no gap.
    wall->AddComponent<BoxCollider>()->SetSize(at.x == 50 ? Vector3{22, 2, 1} : Vector3{1, 2, 22});
  }
  const std::string toUsage = "drive to needs an object name or X Z, and optionally a speed in km/h";
  for (const char* line : {"drive to", "drive to 1 2 3 4", "drive to Boxed fast", "drive to 1 2 0"})
    EXPECT_EQ(Play(std::string(line) + "\n"), "test.txt:1: " + toUsage + "\n") << line;
  EXPECT_EQ(Play("drive to Nowhere\n"), "test.txt:1: there is no active object named 'Nowhere'\n");
  EXPECT_EQ(Play("place Nowhere\n"), "test.txt:1: there is no active object named 'Nowhere'\n");
  EXPECT_EQ(Play("place\n"), "test.txt:1: place needs the name of an object\n");
  EXPECT_EQ(Play("expect height up 3\n"), "test.txt:1: expect height needs above or below and a height in metres\n");
  EXPECT_EQ(Play("expect height above 3\n"), "test.txt:1: the player car is at a height of 0.00 m, not above 3\n");
  // The goal is X 50, Z 0 and the speed 80. Where the car ends up depends on the physics, so only
  // the start of the message is compared.
  EXPECT_EQ(Play("drive to 50 0 80\n").rfind("test.txt:1: the car did not reach 50 0: it stopped ", 0), 0u);
}

}  // namespace

namespace {
TEST_F(DrivingCommandsTest, PlaceSetsThePlayersCarDownAtRest) {
  AddGround();
  CarController* car = AddCar("Mine", "Player", {0, 0, 0});
  // Two seconds of full throttle give the car a speed to lose, which makes the zero velocity below
  // a real check. The object is named "Mine", so "car" here is a word of the command and not an
  // object's name.
  EXPECT_EQ(Play("drive 1 0\nwait 2\nplace car 10 0.5 -20 90\n"), "");
  EXPECT_EQ(car->transform().position(), (Vector3{10, 0.5f, -20}));
  EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(car->rigid()->velocity(), Vector3::zero());
  const std::string usage = "test.txt:1: place car needs X, Y, Z and a heading YAW in degrees\n";
  // In order: no yaw, a fifth number, a yaw out of range, and a word for a coordinate.
  for (const char* line : {"place car 1 2 3", "place car 1 2 3 0 5", "place car 1 2 3 720", "place car a 2 3 0"})
    EXPECT_EQ(Play(std::string(line) + "\n"), usage) << line;
}

TEST_F(DrivingCommandsTest, TimeScaleAndCountExpectations) {
  // Set as a float, which is not exactly the decimal 0.2, so the expectation has to compare in a
  // way that lets the two match.
  Time::SetTimeScale(0.2f);
  EXPECT_EQ(Play("expect timescale 0.2\n"), "");
  EXPECT_EQ(Play("expect timescale 1\n"), "test.txt:1: the time scale is 0.200, not 1\n");
  EXPECT_EQ(Play("expect timescale\n"), "test.txt:1: expect timescale needs a time scale\n");
  GameObject::Create("Cone");
  GameObject::Create("Cone");
  // The third cone is inactive and must stay out of the count: three exist, but the lines below
  // see 2.
  GameObject::Create("Cone")->SetActive(false);
  EXPECT_EQ(Play("expect count Cone 2\n"), "");
  EXPECT_EQ(Play("expect count Cone 3\n"), "test.txt:1: 2 active objects are named 'Cone', not 3\n");
  EXPECT_EQ(Play("expect count Cone\n"), "test.txt:1: expect count needs an object name and a count\n");
}
}  // namespace

namespace {
// `expect drawn` and `expect health` on an object of the running game.
TEST_F(DrivingCommandsTest, DrawnAndHealthReadTheObjectsRendererAndHealth) {
  GameObject* figure = GameObject::Create("Figure");
  auto* skin = figure->AddComponent<MeshRenderer>();
  auto* health = figure->AddComponent<HealthController>();
  health->currentHealth = 70;
  EXPECT_EQ(Play("expect drawn Figure on\nexpect health Figure 70\n"), "");
  // The object itself stays active. Turning off its renderer is enough for it to count as not
  // drawn.
  skin->SetEnabled(false);
  EXPECT_NE(Play("expect drawn Figure on\n").find("the renderer of 'Figure' is off"), std::string::npos);
  EXPECT_NE(Play("expect health Figure 100\n").find("the health of 'Figure' is 70.00"), std::string::npos);
  EXPECT_NE(Play("expect health Figure lots\n").find("expect health needs a number"), std::string::npos);
  EXPECT_NE(Play("expect drawn Nobody on\n"), "");
  // An object that exists but has no health component gets a message of its own, different from
  // the case of an object that is not there.
  GameObject::Create("Bare");
  EXPECT_NE(Play("expect health Bare 1\n").find("'Bare' has no health"), std::string::npos);
}
}  // namespace
