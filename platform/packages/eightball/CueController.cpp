/*
 * Runs a match shot by shot: a held pointer sets the angle, Shoot strikes the table, and the
 * table's end-of-shot event brings control back for judging. EndShot combines the solver's report
 * with the match record into a verdict, writes the result to the record, then ends the match,
 * keeps the turn or passes it. Play that goes on passes through PrepareTurn, which restores the
 * controls. The shotRunning_ and matchOver_ flags gate drag aiming, shooting and ball placement.
 * The state pointer must be set before Start, which otherwise neither racks nor listens.
 */
#include "platform/packages/eightball/CueController.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/engine/Log.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/packages/eightball/BilliardTable.h"
#include "platform/packages/eightball/ShotControls.h"
#include "platform/ui/Ui.h"

namespace eightball {
namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

CueController::CueController() = default;

int CueController::seat() const { return state ? state->offlinePlayerTurn : 1; }

// Seat 2 is the mirror of seat 1, so one flag serves both; the answer carries meaning once
// playersHaveTypes is set.
bool CueController::SeatHasSolids(int s) const {
  bool p1 = !state || state->offlinePlayer1OwnSolid;
  return s == 1 ? p1 : !p1;
}

int CueController::BallsLeft(bool solids) const {
  if (!table) return 0;
  int n = 0;
  // Starts at 1 to skip the cue ball; the 8 counts in neither group.
  for (int b = 1; b < table->solver().ballCount(); ++b)
    if (table->solver().onTable(b) && (solids ? IsSolid(b) : IsStripe(b))) ++n;
  return n;
}

void CueController::Start() {
  if (!state) {
    Debug::LogError("CueController: no match state was handed over; the cue stays idle.");
    return;
  }
  if (table) {
    table->Rack();
    // The table tells the end of a shot: this object is hidden while the cue ball is potted.
    table->onShotEnded.AddListener([self = Ref<CueController>(this)] {
      // An end of movement that no Shoot began is ignored, so one shot is judged once.
      if (self && self->shotRunning_) self->EndShot();
    });
  }
  isBreak_ = true;
  // The table's fee; the offline match charges nothing.
  Debug::Log("Minus Coins");
  if (hooks.addCoins) hooks.addCoins(-state->payoutCoins);
  PrepareTurn();
}

void CueController::Update() {
  if (!state || !table || shotRunning_ || matchOver_ || !myTurn || spinShown || !Input::GetMouseButton(0)) return;
  // A finger on the power bar or another control is not aiming.
  if (EventSystem::current().IsPointerOverGameObject()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 pointer = Input::mousePosition();
  // The conversion needs the distance from the camera to the balls' plane: a camera at z -10 and
  // balls at z 0 give 10.
  float depth = table->ballZ - camera->transform().position().z;
  Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  const TableConfig& c = table->solver().config();
  // A pointer off the cloth leaves the last angle in place.
  if (std::fabs(world.x) <= c.halfLength && std::fabs(world.y) <= c.halfWidth) AimAt(world);
}

void CueController::AimAt(Vector3 worldPoint) {
  if (!table) return;
  Vec2 cue = table->solver().position(TableSolver::kCueBall);
  double dx = worldPoint.x - cue.x, dy = worldPoint.y - cue.y;
  // Within a millionth of a unit of the cue ball there is no usable direction, so the old angle
  // stays.
  if (dx * dx + dy * dy < 1e-12) return;
  // A cue ball at (-1, 0) and a point at (0, 1) give atan2(1, 1), so 45 degrees.
  aimDegrees_ = static_cast<float>(std::atan2(dy, dx) * 180 / 3.14159265358979);
}

bool CueController::Shoot(float power) {
  if (!state || !table || shotRunning_ || matchOver_ || !myTurn) return false;
  // The negated test refuses a NaN power as well as zero and below.
  if (!table->solver().onTable(TableSolver::kCueBall) || !(power > 0)) return false;
  power = Mathf::Clamp01(power);
  // The spin pad's offset: its y is the side (marker right is negative), its z the height.
  double side = Mathf::Clamp(-trickShotOffset.y / kMaxTrickShotOffset, -1.0f, 1.0f) * 0.5;
  // Both offsets become ball radii from -0.5 to 0.5, the range TableSolver::Strike clamps to: a z
  // of -0.04125, half the maximum, gives 0.5 * 0.5 = 0.25.
  double height = Mathf::Clamp(-trickShotOffset.z / kMaxTrickShotOffset, -1.0f, 1.0f) * 0.5;
  if (hooks.stopSound) hooks.stopSound();
  state->ballsStriked = true;
  state->shotPower = static_cast<int>(std::lround(power * 100));
  state->stopTimer = true;
  // Ends the placing of the cue ball; PlaceCueBall refuses until this flag is granted again.
  state->hasCueInHand = false;
  Show(state->ballHand, false);
  if (ShotPowerScript* bar = shotPower.get()) bar->deactivate();
  if (PowerIndicator* ind = powerIndicator.get()) ind->resetPower();
  Show(cueBallLimits, false);
  table->Strike(aimDegrees_, power * kMaxShotSpeed, side, height);
  shotRunning_ = true;
  return true;
}

void CueController::EndShot() {
  shotRunning_ = false;
  const ShotReport& report = table->solver().report();
  const int shooter = seat();
  Situation s;
  s.isBreak = isBreak_;
  s.groupsAssigned = state->playersHaveTypes;
  s.shooterSolids = SeatHasSolids(shooter);
  s.shooterBallsLeft = BallsLeft(s.shooterSolids);
  // The verdict needs the count from before the shot, but potted balls have already left the
  // table, so they are added back. With two solids left and the 3 potted, BallsLeft gives 1 and
  // this loop restores 2. Without it, potting the last solid and the 8 together would look like a
  // legal shot on the 8.
  for (const ShotReport::Pot& p : report.pots)
    if (s.shooterSolids ? IsSolid(p.ball) : IsStripe(p.ball)) s.shooterBallsLeft++;
  // Without a call, -1 matches no pocket (0 to 5), so an 8 potted then loses.
  s.calledPocket = state->calledPocket ? state->calledPocketID : -1;
  Verdict v = Judge(report, s, texts);
  isBreak_ = false;

  for (const ShotReport::Pot& p : report.pots) {
    if (p.ball == TableSolver::kCueBall) continue;
    state->ballTouchBeforeStrike.push_back(std::to_string(p.ball));
    if (PottedBallsDisplay* shown = pottedBalls.get()) {
      shown->AddBall(p.ball);
      shown->moveOthers();
    }
  }
  state->firstBallTouched = report.firstHit >= 0;
  state->ballTouchedBand = report.cushionsAfterFirstHit;
  state->solidPoted += v.solidsPotted;
  state->stripedPoted += v.stripesPotted;
  state->validPot = !v.foul && v.keepsTurn;
  if (state->validPot) state->validPotsCount++;
  state->wasFault = v.foul;
  state->faultMessage = v.foulText;
  if (v.assignsGroups) {
    state->playersHaveTypes = true;
    // The flag is stored from seat 1's side: if seat 2 takes stripes, false == false gives true,
    // and seat 1 owns the solids.
    state->offlinePlayer1OwnSolid = (shooter == 1) == v.shooterTakesSolids;
    state->ownSolids = state->offlinePlayer1OwnSolid;
  }
  // Must come before PrepareTurn, which puts the hand marker at the cue ball's position.
  if (report.Potted(TableSolver::kCueBall)) RespotCueBall();
  state->calledPocket = false;

  if (v.outcome != Verdict::Outcome::Playing) {
    // 3 - shooter is the other seat: 1 gives 2, and 2 gives 1.
    EndMatch(v.outcome == Verdict::Outcome::ShooterWins ? shooter : 3 - shooter);
    return;
  }
  if (v.foul) {
    Debug::Log("Fault: " + v.foulText);
    if (hooks.showMessage) hooks.showMessage("Fault: " + v.foulText);
  }
  // Set before the turn is prepared, because PrepareTurn reads it to decide whether to show the
  // hand.
  state->hasCueInHand = v.ballInHand;
  if (v.keepsTurn) {
    if (hooks.resetTimers) hooks.resetTimers(shooter, false);
    if (hooks.resetSpin) hooks.resetSpin();
    PrepareTurn();
  } else {
    PassTurn(3 - shooter, true);
  }
}

void CueController::PassTurn(int nextSeat, bool showMessage) {
  // The seat changes first, since PrepareTurn checks through seat() whether the new shooter is on
  // the 8.
  state->offlinePlayerTurn = nextSeat;
  Debug::Log("Turn: " + SeatName(nextSeat));
  if (hooks.resetTimers) hooks.resetTimers(nextSeat, showMessage);
  if (hooks.resetSpin) hooks.resetSpin();
  PrepareTurn();
}

// The next shot: controls back, the ball in hand marked, the pocket to call on the 8.
void CueController::PrepareTurn() {
  if (ShotPowerScript* bar = shotPower.get()) {
    bar->activate();
    bar->resetShotPower();
  }
  if (PowerIndicator* ind = powerIndicator.get()) {
    ind->gameObject().SetActive(true);
    ind->resetPower();
  }
  Show(spinPad, true);
  Show(cueBallLimits, true);
  if (state->hasCueInHand && table) {
    Vec2 p = table->solver().position(TableSolver::kCueBall);
    if (GameObject* hand = state->ballHand.get()) {
      hand->SetActive(true);
      hand->transform().SetPosition({static_cast<float>(p.x), static_cast<float>(p.y), hand->transform().position().z});
    }
  }
  bool onEight = state->playersHaveTypes && BallsLeft(SeatHasSolids(seat())) == 0;
  state->callPocketBlack = onEight;
  // A call lasts for one shot; a player still on the 8 has to call again.
  state->calledPocket = false;
  for (auto& b : callPocketButtons) Show(b, onEight);
  if (onEight && hooks.showMessage) hooks.showMessage(callPocketText);
}

// Passes the turn without a shot being judged. The ball in hand comes from wasFault, which still
// holds the last verdict.
void CueController::setOfflineTurn(bool showMessage) {
  if (!state || matchOver_ || shotRunning_) return;
  state->hasCueInHand = state->wasFault;
  PassTurn(3 - seat(), showMessage);
}

void CueController::setOpponentTurn() { myTurn = false; }

// Nothing in this class sets myTurn back to true, so aiming and shooting stay blocked until the
// game does.
void CueController::hideAllControls() {
  if (ShotPowerScript* bar = shotPower.get()) bar->deactivate();
  if (PowerIndicator* ind = powerIndicator.get()) ind->deactivate();
  Show(spinPad, false);
  Show(cueBallLimits, false);
  myTurn = false;
}

void CueController::changeCueImage(int cueIndex) {
  if (GameObject* img = cueImage.get())
    if (SpriteRenderer* sr = img->GetComponent<SpriteRenderer>()) sr->sprite = "Cue" + std::to_string(cueIndex);
}

void CueController::EndMatch(int winnerSeat) {
  matchOver_ = true;
  state->iWon = true;
  state->stopTimer = true;
  hideAllControls();
  for (auto& b : callPocketButtons) Show(b, false);
  Debug::Log("Winner: " + SeatName(winnerSeat));
  if (GameObject* msg = winMessage.get()) {
    msg->SetActive(true);
    if (Animator* a = msg->GetComponent<Animator>()) a->Play("YouWinMessageAnimation");
    if (Text* t = msg->GetComponentInChildren<Text>()) t->text = SeatName(winnerSeat) + " wins";
  }
}

// A potted cue ball comes back at the head spot, or the nearest free place behind it.
void CueController::RespotCueBall() {
  TableSolver& s = table->solver();
  Vec2 p = s.headSpot();
  const double limit = s.config().halfLength - s.config().ballRadius;
  // Tries spots 0.05 further towards -x until one is free. Past the cushion limit it returns to
  // the head spot's x, 2.1 radii higher, a little over a ball's width so the new row clears the
  // old one. The count of 200 bounds the search.
  for (int i = 0; i < 200 && !s.IsFree(p, TableSolver::kCueBall); ++i) {
    p.x -= 0.05;
    if (p.x < -limit) p = {s.headSpot().x, p.y + 2.1 * s.config().ballRadius};
  }
  table->Place(TableSolver::kCueBall, p);
}

bool CueController::PlaceCueBall(Vector3 worldPoint) {
  if (!state || !table || !state->hasCueInHand || shotRunning_ || matchOver_) return false;
  Vec2 p{worldPoint.x, worldPoint.y};
  // The cue ball is left out of the check, so it can move by less than its own width. The flag
  // stays set, so it can be placed repeatedly before the shot.
  if (!table->solver().IsFree(p, TableSolver::kCueBall)) return false;
  table->Place(TableSolver::kCueBall, p);
  if (GameObject* hand = state->ballHand.get())
    hand->transform().SetPosition({worldPoint.x, worldPoint.y, hand->transform().position().z});
  return true;
}

}  // namespace eightball
