/*
 * Drives and places the player's car or character from scenario lines and checks the state of the
 * scene. Handlers parse their words with Number, find the car through PlayerCar or an object
 * through ActiveNamed, act, and return an empty string or the failure text. `drive to` is the one
 * line here that advances the game itself; the others act or check at once and leave time to later
 * lines. The `expect` handler wraps the one registered before it, so the order in which command
 * sets are added to the player matters.
 */
#include "app/DrivingCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/media/Renderer.h"
#include "platform/packages/thirdperson/Health.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Parses a whole word as a number from lo to hi, ends included. `out` is written just on success,
// so a caller's default, such as the 40 km/h in DriveTo, survives a refused word.
bool Number(const std::string& text, float lo, float hi, float& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  // Read and range-checked as a double, then narrowed, so the limits are compared before any
  // rounding to float.
  double v = 0;
  in >> v;
  if (in.fail() || !in.eof() || !std::isfinite(v) || v < lo || v > hi) return false;
  out = static_cast<float>(v);
  return true;
}

// Returns null and fills `failure` when there is no car to act on; callers hand that text straight
// back as the line's result.
CarController* PlayerCar(std::string& failure) {
  CarController* car = CarController::ActivePlayerVehicle();
  if (!car) failure = "there is no player car: no single active car controller tagged \"Player\", nor a single one at all";
  return car;
}

// Declared ahead because Drive hands lines that begin with "to" over to it.
std::string DriveTo(Game& game, const std::vector<std::string>& w);

std::string Drive(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  if (!w.empty() && w[0] == "to") return DriveTo(game, w);
  // Optional words that are absent leave their inputs at the CarInputs defaults. `drive 1 0`
  // therefore sets throttle and steering alone, and `drive 0 0 1` adds full brake.
  CarInputs in;
  if (w.size() < 2 || w.size() > 4 || !Number(w[0], 0, 1, in.throttle) || !Number(w[1], -1, 1, in.steer) ||
      (w.size() > 2 && !Number(w[2], 0, 1, in.brake)) || (w.size() > 3 && !Number(w[3], 0, 1, in.handbrake)))
    return "drive needs THROTTLE (0 to 1), STEER (-1 to 1) and optionally BRAKE and HANDBRAKE (0 to 1)";
  std::string failure;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  car->OverrideInputs(in);
  return "";
}

// The one active object named NAME, else a failure.
GameObject* ActiveNamed(Game& game, const std::string& name, std::string& failure) {
  GameObject* found = nullptr;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == name && go->activeInHierarchy()) {
      // A second match ends the search at once, so a line cannot act on whichever namesake happens
      // to come first. Inactive namesakes do not count.
      if (found) {
        failure = "'" + name + "' is ambiguous: more than one active object has the name";
        return nullptr;
      }
      found = go;
    }
  if (!found) failure = "there is no active object named '" + name + "'";
  return found;
}

// "place NAME": the car stands still at NAME's position and heading.
void StandStill(CarController& car, Vector3 position, Quaternion rotation) {
  car.transform().SetPositionAndRotation(position, rotation);
  // Speed and spin are cleared along with the move; otherwise the car would carry its old motion
  // on from the new place.
  if (Rigidbody* rb = car.rigid()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
  }
  // Brings the physics in line with the transform now, so what follows finds the car at its new
  // place.
  Physics::SyncTransforms();
}

// Declared ahead for Place, as the definition stands further down with the other point-based code.
std::string PlaceAtPoint(const std::vector<std::string>& w);
std::string PlaceCharacter(const std::vector<std::string>& w);

// "place character X Y Z YAW": the character on foot stands there at rest, its camera behind it.
std::string PlaceCharacter(const std::vector<std::string>& w) {
  float x = 0, y = 0, z = 0, yaw = 0;
  constexpr float kFar = 1e5f;
  if (w.size() != 5 || !Number(w[1], -kFar, kFar, x) || !Number(w[2], -kFar, kFar, y) ||
      !Number(w[3], -kFar, kFar, z) || !Number(w[4], -360, 360, yaw))
    return "place character needs X, Y, Z and a heading YAW in degrees";
  GameObject* character = GameObject::FindWithTag("Player");
  if (!character) return "there is no active character (tag Player)";
  Quaternion heading = Quaternion::Euler(0, yaw, 0);
  character->transform().SetPositionAndRotation({x, y, z}, heading);
  // The body gets the same position and heading as the transform, so the two agree before the next
  // physics step.
  if (Rigidbody* body = character->GetComponent<Rigidbody>()) {
    body->SetPosition({x, y, z});
    body->SetRotation(heading);
    // A kinematic body is not moved by its velocity, so there is none to clear.
    if (!body->isKinematic()) body->SetVelocity({});
  }
  // Cameras that follow something else keep their angle; one that follows this character takes the
  // new heading as its horizontal angle.
  for (ThirdPersonCamera* camera : Object::FindObjectsOfType<ThirdPersonCamera>())
    if (camera->target.get() == character) camera->mouseX = yaw;
  return "";
}

std::string Place(Game& game, const ScenarioPlayer::Line& line) {
  // The size test keeps "car" and "character" usable as object names: `place car` alone looks for
  // an object called car, while `place car 1 0 2 90` gives a point and a heading.
  if (line.words.size() > 1 && line.words[0] == "car") return PlaceAtPoint(line.words);
  if (line.words.size() > 1 && line.words[0] == "character") return PlaceCharacter(line.words);
  if (line.words.size() != 1) return "place needs the name of an object";
  std::string failure;
  GameObject* at = ActiveNamed(game, line.words[0], failure);
  // The car is looked up just when the object was found, so `failure` holds the first thing that
  // went wrong and one null test covers both cases.
  CarController* car = at ? PlayerCar(failure) : nullptr;
  if (!car) return failure;
  StandStill(*car, at->transform().position(), at->transform().rotation());
  return "";
}

// Drops the height, so distances are measured on the ground plane. A car at (3, 12, 4) is 5 m from
// a goal at the origin this way, not 13 m, and an X Z goal needs no height.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// "drive to NAME|X Z [KMH]": a scripted driver takes the car to where NAME stands now (or to
// the point X Z), arriving slowly, and the line ends there with the car held on its brakes.
std::string DriveTo(Game& game, const std::vector<std::string>& w) {
  constexpr float kReach = 2.5f;     // metres from the goal that count as there
  constexpr double kLimit = 180;     // seconds of driving before the line fails
  const char* usage = "drive to needs an object name or X Z, and optionally a speed in km/h";
  Vector3 goal;
  float x = 0, z = 0, kmh = 40;
  // Index of the first word after the goal: 3 after a point, 2 after a name. `drive to 10 20 60`
  // heads for x 10, z 20 at 60 km/h; `drive to Garage 60` heads for Garage at 60.
  size_t next = 1;
  std::string failure;
  // The point form is tried first, so two numbers in a row are read as X and Z even if an object
  // has the first number as its name.
  if (w.size() >= 3 && Number(w[1], -1e5f, 1e5f, x) && Number(w[2], -1e5f, 1e5f, z)) {
    goal = {x, 0, z};
    next = 3;
  } else if (w.size() >= 2) {
    GameObject* target = ActiveNamed(game, w[1], failure);
    if (!target) return failure;
    goal = target->transform().position();
    next = 2;
  } else {
    return usage;
  }
  // At most one word may follow the goal, and it must be a speed from 1 to 400 km/h.
  if (w.size() > next + 1 || (w.size() == next + 1 && !Number(w[next], 1, 400, kmh))) return usage;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  // The driver follows an object, so the goal gets a marker of its own. It stays where NAME stood
  // at the start, even if that object moves on during the drive.
  GameObject* mark = GameObject::Create("drive to");
  mark->transform().SetPosition(goal);
  // The driver is added for this line alone and is destroyed below, whether the car arrives or
  // not.
  auto* driver = car->gameObject().AddComponent<CarAIController>();
  driver->mode = CarAIController::Mode::FollowTarget;
  driver->target = mark;
  driver->stopDistance = 0;
  driver->maximumSpeed = kmh;
  double driven = 0;
  float left = 0;
  // `left` is measured anew before each frame and keeps its last value after the loop, where it
  // decides between success and failure. A car already within reach does not drive at all.
  while ((left = Vector3::Distance(Flat(car->transform().position()), Flat(goal))) > kReach && driven < kLimit) {
    game.Advance(1 / Game::kFramesPerSecond);
    driven += 1 / Game::kFramesPerSecond;
    // `left` still holds the distance from before this frame, which was above kReach, so leaving
    // here makes the line fail.
    if (!car->isActiveAndEnabled()) break;  // the car was replaced on the way
  }
  Object::Destroy(driver);
  Object::Destroy(mark);
  // The brakes go on after a failed drive too, so the car is not left rolling with the driver's
  // last inputs.
  car->OverrideInputs({0, 0, 1, 1});
  game.Advance(1 / Game::kFramesPerSecond);  // the driver leaves the car within this line
  // Only a goal given as a point has its second word repeated in the message, since w[2] may
  // otherwise be a speed or absent.
  if (left > kReach)
    return "the car did not reach " + w[1] + (next == 3 ? " " + w[2] : "") + ": it stopped " +
           Format::Fixed(left, 1) + " m away";
  return "";
}

std::string ExpectHeight(const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  float limit = 0;
  if (w.size() != 3 || (w[1] != "above" && w[1] != "below") || !Number(w[2], -1e5f, 1e5f, limit))
    return "expect height needs above or below and a height in metres";
  std::string failure;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  float y = car->transform().position().y;
  // Both comparisons are strict: a car at exactly 5 m passes neither `above 5` nor `below 5`.
  if (w[1] == "above" ? y > limit : y < limit) return "";
  return "the player car is at a height of " + Format::Fixed(y, 2) + " m, not " + w[1] + " " + w[2];
}

std::string ExpectSpeed(const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  float limit = 0;
  if (w.size() != 3 || (w[1] != "above" && w[1] != "below") || !Number(w[2], 0, 1e6f, limit))
    return "expect speed needs above or below and a speed in km/h";
  std::string failure;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  float speed = car->speed();
  bool above = w[1] == "above";
  // As with the height, a speed equal to the limit fails either way.
  if (above ? speed > limit : speed < limit) return "";
  return "the player car drives at " + Format::Fixed(speed, 1) + " km/h, not " + w[1] + " " + w[2];
}

// `place car X Y Z YAW`: the player's car stands there, at rest, heading YAW degrees.
std::string PlaceAtPoint(const std::vector<std::string>& w) {
  float x = 0, y = 0, z = 0, yaw = 0;
  constexpr float kFar = 1e5f;
  if (w.size() != 5 || !Number(w[1], -kFar, kFar, x) || !Number(w[2], -kFar, kFar, y) ||
      !Number(w[3], -kFar, kFar, z) || !Number(w[4], -360, 360, yaw))
    return "place car needs X, Y, Z and a heading YAW in degrees";
  std::string failure;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  // The heading turns about the vertical axis alone, so the car is set down level whatever tilt it
  // had before.
  StandStill(*car, {x, y, z}, Quaternion::Euler(0, yaw, 0));
  return "";
}

std::string ExpectTimeScale(const ScenarioPlayer::Line& line) {
  float scale = 0;
  if (line.words.size() != 2 || !Number(line.words[1], 0, 100, scale)) return "expect timescale needs a time scale";
  // The small tolerance lets values that differ by float rounding alone pass as equal.
  if (std::fabs(Time::timeScale() - scale) < 1e-6f) return "";
  return "the time scale is " + Format::Fixed(Time::timeScale(), 3) + ", not " + line.words[1];
}

// `expect count NAME N`: exactly N active objects are named NAME.
std::string ExpectCount(const ScenarioPlayer::Line& line) {
  float wanted = 0;
  if (line.words.size() != 3 || !Number(line.words[2], 0, 1e6f, wanted))
    return "expect count needs an object name and a count";
  int count = 0;
  // Unlike the checks that go through ActiveNamed, this one accepts namesakes and none at all, so
  // `expect count NAME 0` can confirm that something is gone.
  for (GameObject* go : Engine::Current().Objects())
    if (go->name() == line.words[1] && go->activeInHierarchy()) count += 1;
  if (count == static_cast<int>(wanted)) return "";
  return std::to_string(count) + " active objects are named '" + line.words[1] + "', not " + line.words[2];
}
// "expect KIND NAME on|off": the component of KIND on the active object NAME is enabled
// (on) or not (off): `animator`, or `drawn` for its renderer.
template <class C>
std::string ExpectEnabled(Game& game, const ScenarioPlayer::Line& line, const std::string& what) {
  // The type C chooses which component is examined, `what` names it in messages, and `kind` is the
  // word the line used. `expect drawn Lamp off` looks for a Renderer and speaks of "the renderer
  // of 'Lamp'".
  const std::string& kind = line.words[0];
  if (line.words.size() != 3 || (line.words[2] != "on" && line.words[2] != "off"))
    return "expect " + kind + " needs an object name and on or off";
  std::string failure;
  // The object itself must be active and unique; an inactive one is a failure here and does not
  // pass as "off".
  GameObject* go = ActiveNamed(game, line.words[1], failure);
  if (!go) return failure;
  C* component = go->GetComponent<C>();
  if (!component) return "'" + line.words[1] + "' has no " + what;
  bool wanted = line.words[2] == "on";
  if (component->enabled() == wanted) return "";
  return "the " + what + " of '" + line.words[1] + "' is " + (component->enabled() ? "on" : "off");
}

// "expect health NAME VALUE": the health of the active object NAME, to within 0.01.
std::string ExpectHealth(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 3) return "expect health needs an object name and a value";
  float value = 0;
  if (!Number(line.words[2], 0, 1e6f, value)) return "expect health needs a number, not '" + line.words[2] + "'";
  std::string failure;
  GameObject* go = ActiveNamed(game, line.words[1], failure);
  if (!go) return failure;
  HealthController* health = go->GetComponent<HealthController>();
  if (!health) return "'" + line.words[1] + "' has no health";
  // Health is a fraction that changes in steps, so exact equality is not asked for: 74.995 passes
  // for 75, 74.9 does not.
  if (std::fabs(health->currentHealth - value) <= 0.01f) return "";
  return "the health of '" + line.words[1] + "' is " + Format::Fixed(health->currentHealth, 2);
}
}  // namespace

void AddDrivingCommands(ScenarioPlayer& player) {
  player.AddCommand("drive", Drive);
  player.AddCommand("place", Place);
  // Fetched before AddCommand puts the new handler under the same word, so that forms not known
  // here still reach the earlier one. An `expect` handler registered later has to do the same to
  // keep these forms working.
  ScenarioPlayer::Command previous = player.FindCommand("expect");
  player.AddCommand("expect", [previous](Game& game, const ScenarioPlayer::Line& line) -> std::string {
    if (!line.words.empty() && line.words[0] == "speed") return ExpectSpeed(line);
    if (!line.words.empty() && line.words[0] == "height") return ExpectHeight(line);
    if (!line.words.empty() && line.words[0] == "timescale") return ExpectTimeScale(line);
    if (!line.words.empty() && line.words[0] == "count") return ExpectCount(line);
    if (!line.words.empty() && line.words[0] == "animator") return ExpectEnabled<Animator>(game, line, "animator");
    if (!line.words.empty() && line.words[0] == "drawn") return ExpectEnabled<Renderer>(game, line, "renderer");
    if (!line.words.empty() && line.words[0] == "health") return ExpectHealth(game, line);
    // Without an earlier handler there is nobody to pass the line to, so the unknown form is
    // reported here; an empty line gives an empty name.
    if (!previous) return "unknown expectation '" + (line.words.empty() ? std::string() : line.words[0]) + "'";
    return previous(game, line);
  });
}
