/*
 * Plays a billiard shot from one scenario line by working the spin pad, the cue and the power bar
 * in turn. Shoot checks the numbers and then the state of the table before it touches a control,
 * so a line refused by those checks moves nothing.
 */
#include "app/BilliardCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/ScenarioPlayer.h"
#include "game/arcade/billiards/SpinController.h"
#include "platform/engine/Engine.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/ShotControls.h"

namespace {
bool Number(const std::string& text, double lo, double hi, double& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> out;
  // Both ends of the range count as inside; a number with anything after it is refused.
  return !in.fail() && in.eof() && std::isfinite(out) && out >= lo && out <= hi;
}

// Plays the shot as a player would: the spin pad dragged off centre by SPINX and SPINY
// (-1 to 1 of its reach), the cue turned to DEGREES (0 along +x, counter-clockwise), the
// power bar pulled to POWER (0 to 1) and let go.
std::string Shoot(Game&, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  double degrees = 0, power = 0, spinX = 0, spinY = 0;
  if ((w.size() != 2 && w.size() != 4) || !Number(w[0], -360, 360, degrees) || !Number(w[1], 0, 1, power) ||
      (w.size() == 4 && (!Number(w[2], -1, 1, spinX) || !Number(w[3], -1, 1, spinY))))
    return "shoot needs DEGREES (-360 to 360), POWER (0 to 1) and optionally SPINX SPINY (-1 to 1)";
  // Number lets 0 through as the lower end, so a shot without power is turned away here.
  if (!(power > 0)) return "shoot needs a power above 0";
  auto* cue = Object::FindObjectOfType<eightball::CueController>();
  if (!cue) return "there is no billiard cue in the scene";
  eightball::ShotPowerScript* bar = cue->shotPower.get();
  if (!bar) return "the billiard cue has no power bar";
  if (cue->shotRunning()) return "the balls are still rolling";
  if (!cue->myTurn || cue->matchOver()) return "no shot may be played now";
  // Spin goes in before the aim and the power, since the bar's Release at the end is what starts
  // the shot.
  if (SpinController* pad = Object::FindObjectOfType<SpinController>(); pad && pad->circle1) {
    pad->showPad();
    pad->OnPress();
    Vector3 centre = pad->centerStart;
    float reach = SpinController::kRadius;
    // SPINX 0.5 puts the finger half of kRadius to the right of centerStart. Without spin words
    // both values are 0 and the drag ends at the centre itself.
    pad->OnDrag(centre + Vector3{static_cast<float>(spinX) * reach, static_cast<float>(spinY) * reach, 0});
    pad->OnRelease();
  }
  cue->SetAimAngle(static_cast<float>(degrees));
  bar->SetPower(static_cast<float>(power));
  Debug::Log("[input] shoot " + w[0] + " " + w[1]);
  bar->Release();
  // Nothing is read back from Release, so a shot that did not start is recognised by the balls not
  // running.
  if (!cue->shotRunning()) return "the shot was refused";
  return "";
}
}  // namespace

void AddBilliardCommands(ScenarioPlayer& player) { player.AddCommand("shoot", Shoot); }
