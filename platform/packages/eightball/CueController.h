#pragma once
// The template's cue and rules controller, on the cue ball: aiming, the shot, spin, the
// rules after each shot, turns and the end of the match. It reaches the game only
// through the state record and the hooks the game hands it.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/eightball/MatchState.h"
#include "platform/packages/eightball/Rules.h"

class GameObject;

namespace eightball {

class BilliardTable;
class ShotPowerScript;
class PowerIndicator;
class PottedBallsDisplay;

class CueController : public Behaviour {
 public:
  // The spin pad's largest trick-shot offset (its 1.65 units over 20).
  static constexpr float kMaxTrickShotOffset = 1.65f / 20;
  // Speed of the cue ball at full power, in table units per second.
  static constexpr double kMaxShotSpeed = 14;

  CueController();

  // Given by the game when the match starts.
  MatchState* state = nullptr;
  MatchHooks hooks;
  FoulTexts texts;
  std::string player1Name = "Player 1", player2Name = "Player 2";
  std::string callPocketText = "Call Pocket";

  // Scene data.
  Ref<BilliardTable> table;
  Ref<ShotPowerScript> shotPower;
  Ref<PowerIndicator> powerIndicator;
  Ref<PottedBallsDisplay> pottedBalls;
  Ref<GameObject> spinPad;
  Ref<GameObject> cueBallLimits;
  Ref<GameObject> winMessage;  // played with "YouWinMessageAnimation"
  Ref<GameObject> cueImage;    // its sprite shows the cue in use
  std::vector<Ref<GameObject>> callPocketButtons;

  // Flags and values the game sets.
  bool spinShown = false;
  Vector3 trickShotOffset;
  bool myTurn = true;  // this side is the one shooting

  // Aiming: the cue points from the cue ball towards this angle (degrees, 0 is +x).
  void SetAimAngle(float degrees) { aimDegrees_ = degrees; }
  // The drag: the cue points from the cue ball at a point of the table.
  void AimAt(Vector3 worldPoint);
  float aimDegrees() const { return aimDegrees_; }
  // Plays the shot at `power` (0 to 1) with the spin pad's offset; false when no shot
  // may be played now.
  bool Shoot(float power);
  bool shotRunning() const { return shotRunning_; }
  bool matchOver() const { return matchOver_; }
  bool isBreak() const { return isBreak_; }
  // Ball in hand: puts the cue ball at a free spot of the table; false when not allowed.
  bool PlaceCueBall(Vector3 worldPoint);

  // Calls of the game.
  void setOfflineTurn(bool showMessage);
  void setOpponentTurn();
  void hideAllControls();
  void changeCueImage(int cueIndex);

  void Start() override;
  // Aiming by drag: while the pointer is held on the table (not on a control, and the
  // spin pad closed), the cue follows it.
  void Update() override;

  // The seat whose turn it is offline (1 or 2), and that seat's name.
  int seat() const;
  const std::string& SeatName(int seat) const { return seat == 2 ? player2Name : player1Name; }

 private:
  void EndShot();
  void PassTurn(int nextSeat, bool showMessage);
  void PrepareTurn();
  void EndMatch(int winnerSeat);
  bool SeatHasSolids(int seat) const;
  int BallsLeft(bool solids) const;
  void RespotCueBall();

  float aimDegrees_ = 0;
  bool shotRunning_ = false;
  bool isBreak_ = true;
  bool matchOver_ = false;
};

}  // namespace eightball
