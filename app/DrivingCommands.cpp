#include "app/DrivingCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/ScenarioPlayer.h"
#include "platform/engine/Format.h"
#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool Number(const std::string& text, float lo, float hi, float& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  if (in.fail() || !in.eof() || !std::isfinite(v) || v < lo || v > hi) return false;
  out = static_cast<float>(v);
  return true;
}

CarController* PlayerCar(std::string& failure) {
  CarController* car = CarController::ActivePlayerVehicle();
  if (!car) failure = "there is no player car: no single active car controller tagged \"Player\", nor a single one at all";
  return car;
}

std::string Drive(Game&, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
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
  if (above ? speed > limit : speed < limit) return "";
  return "the player car drives at " + Format::Fixed(speed, 1) + " km/h, not " + w[1] + " " + w[2];
}

// `place car X Y Z YAW`: the player's car stands there, at rest, heading YAW degrees.
std::string Place(Game&, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  float x = 0, y = 0, z = 0, yaw = 0;
  constexpr float kFar = 1e5f;
  if (w.size() != 5 || w[0] != "car" || !Number(w[1], -kFar, kFar, x) || !Number(w[2], -kFar, kFar, y) ||
      !Number(w[3], -kFar, kFar, z) || !Number(w[4], -360, 360, yaw))
    return "place needs car, X, Y, Z and a heading YAW in degrees";
  std::string failure;
  CarController* car = PlayerCar(failure);
  if (!car) return failure;
  car->transform().SetPositionAndRotation({x, y, z}, Quaternion::Euler(0, yaw, 0));
  if (Rigidbody* body = car->rigid()) {
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
  return "";
}

std::string ExpectTimeScale(const ScenarioPlayer::Line& line) {
  float scale = 0;
  if (line.words.size() != 2 || !Number(line.words[1], 0, 100, scale)) return "expect timescale needs a time scale";
  if (std::fabs(Time::timeScale() - scale) < 1e-6f) return "";
  return "the time scale is " + Format::Fixed(Time::timeScale(), 3) + ", not " + line.words[1];
}

// `expect count NAME N`: exactly N active objects are named NAME.
std::string ExpectCount(const ScenarioPlayer::Line& line) {
  float wanted = 0;
  if (line.words.size() != 3 || !Number(line.words[2], 0, 1e6f, wanted))
    return "expect count needs an object name and a count";
  int count = 0;
  for (GameObject* go : Engine::Current().Objects())
    if (go->name() == line.words[1] && go->activeInHierarchy()) count += 1;
  if (count == static_cast<int>(wanted)) return "";
  return std::to_string(count) + " active objects are named '" + line.words[1] + "', not " + line.words[2];
}
}  // namespace

void AddDrivingCommands(ScenarioPlayer& player) {
  player.AddCommand("drive", Drive);
  player.AddCommand("place", Place);
  ScenarioPlayer::Command previous = player.FindCommand("expect");
  player.AddCommand("expect", [previous](Game& game, const ScenarioPlayer::Line& line) -> std::string {
    if (!line.words.empty() && line.words[0] == "speed") return ExpectSpeed(line);
    if (!line.words.empty() && line.words[0] == "timescale") return ExpectTimeScale(line);
    if (!line.words.empty() && line.words[0] == "count") return ExpectCount(line);
    if (!previous) return "unknown expectation '" + (line.words.empty() ? std::string() : line.words[0]) + "'";
    return previous(game, line);
  });
}
