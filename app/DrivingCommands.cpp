#include "app/DrivingCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/ScenarioPlayer.h"
#include "platform/engine/Format.h"
#include "platform/packages/carphysics/CarController.h"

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
}  // namespace

void AddDrivingCommands(ScenarioPlayer& player) {
  player.AddCommand("drive", Drive);
  ScenarioPlayer::Command previous = player.FindCommand("expect");
  player.AddCommand("expect", [previous](Game& game, const ScenarioPlayer::Line& line) -> std::string {
    if (!line.words.empty() && line.words[0] == "speed") return ExpectSpeed(line);
    if (!previous) return "unknown expectation '" + (line.words.empty() ? std::string() : line.words[0]) + "'";
    return previous(game, line);
  });
}
