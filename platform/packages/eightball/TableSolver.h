#pragma once
// The billiard table as a 2D simulation in the table plane: balls slide, then roll, bounce
// off each other and off the cushions, and drop into the pockets. A general rigid-body
// solver gets a rack of touching balls wrong (the result depends on the order it visits
// the contacts) and has no sliding phase, so draw, follow and stun shots would not work;
// this one steps fixed substeps and inside each one resolves contacts in time order.
//
// Units are the scene's: lengths in table units, time in seconds of game time, masses
// per ball (every ball weighs 1). Spin is the ball's angular velocity in radians per
// second: x and y roll the ball across the cloth, z is side spin.
#include <vector>

namespace eightball {

struct Vec2 {
  double x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double s) const { return {x * s, y * s}; }
  double Dot(Vec2 o) const { return x * o.x + y * o.y; }
  double Length() const;
};

struct Spin {
  double x = 0, y = 0, z = 0;
};

struct TableConfig {
  double halfLength = 6.0;  // cushion lines at x = ±halfLength
  double halfWidth = 3.0;   // and y = ±halfWidth
  double ballRadius = 0.15;
  double ballRestitution = 0.95;
  double cushionRestitution = 0.75;
  double cushionFriction = 0.2;   // how much the cushion grips a spinning ball
  double slidingFriction = 0.2;   // cloth against a sliding ball
  double rollingFriction = 0.012;  // cloth against a rolling ball
  double spinFriction = 0.02;     // cloth against side spin
  double gravity = 10;
  double substep = 0.001;
  // Pockets: the gap each leaves in the cushions (along each cushion from the corner, or
  // either side of the middle) and how close a ball's centre must come to drop in.
  double cornerMouth = 0.45;
  double sideMouth = 0.34;
  double cornerPocketRadius = 0.3;
  double sidePocketRadius = 0.28;
  // Below this speed a rolling ball stops.
  double restSpeed = 0.004;
};

// What happened during the current shot, for the rules.
struct ShotReport {
  struct Pot {
    int ball;
    int pocket;
  };
  int firstHit = -1;         // the first ball the cue ball touched
  int cushionsAfterFirstHit = 0;
  std::vector<Pot> pots;     // in the order they dropped
  bool Potted(int ball) const;
};

class TableSolver {
 public:
  static constexpr int kCueBall = 0;
  // Pockets by number: 0 top left, 1 top middle, 2 top right, 3 bottom left,
  // 4 bottom middle, 5 bottom right (top is +y).
  static constexpr int kPockets = 6;

  explicit TableSolver(TableConfig config = {});
  const TableConfig& config() const { return config_; }

  // Balls are numbered in the order they are added; the first is the cue ball.
  int AddBall(Vec2 position);
  int ballCount() const { return static_cast<int>(balls_.size()); }
  // Puts a ball on the table at rest, also one that was potted.
  void Place(int ball, Vec2 position);
  // The fifteen object balls in a triangle at the foot spot and the cue ball at the head
  // spot, all at rest; adds the balls on first use.
  void Rack();
  Vec2 headSpot() const { return {-config_.halfLength / 2, 0}; }
  Vec2 footSpot() const { return {config_.halfLength / 2, 0}; }

  // Starts a shot: the cue ball leaves at `speed` towards `directionDegrees` (0 is +x,
  // counter-clockwise), struck `side` and `height` ball radii off centre (-0.5 to 0.5:
  // positive height is top spin, negative is draw; positive side is right-hand side spin).
  void Strike(double directionDegrees, double speed, double side = 0, double height = 0);
  // Starts a shot with the cue ball's motion given directly.
  void Launch(Vec2 velocity, Spin spin);

  // Advances `seconds` of game time in whole substeps; a remainder waits for the next call.
  void Step(double seconds);
  bool AtRest() const;
  const ShotReport& report() const { return report_; }

  Vec2 position(int ball) const { return balls_.at(ball).p; }
  Vec2 velocity(int ball) const { return balls_.at(ball).v; }
  Spin spin(int ball) const { return balls_.at(ball).w; }
  bool onTable(int ball) const { return balls_.at(ball).onTable; }
  // Whether a ball could stand at `position`: inside the cushions, clear of every ball on
  // the table other than `except`.
  bool IsFree(Vec2 position, int except = -1) const;
  Vec2 PocketCentre(int pocket) const;
  // Translational plus rotational kinetic energy of every ball on the table.
  double Energy() const;

 private:
  struct Ball {
    Vec2 p, v;
    Spin w;
    bool onTable = true;
  };
  struct Cushion {
    Vec2 a, b;     // ends
    Vec2 normal;   // into the table
  };
  enum class EventKind { None, Pair, Cushion, Jaw };
  struct Event {
    EventKind kind = EventKind::None;
    double time = 0;
    int i = -1, j = -1;  // balls, or ball and cushion / jaw
  };

  void Substep(double h);
  void ApplyCloth(Ball& b, double h) const;
  Event NextEvent(double horizon) const;
  void Drift(double t);
  struct Contact {
    int i, j;
    Vec2 normal;  // from i to j
    double impulse;
  };
  std::vector<Contact> ClosingContacts() const;
  void ResolveContacts(int i, int j);
  void ResolveFixed(Ball& b, Vec2 normal);
  void CapturePotted();
  void Separate();
  double PairTime(const Ball& a, const Ball& b) const;
  double CushionTime(const Ball& b, const Cushion& c) const;
  double PointTime(const Ball& b, Vec2 point) const;

  TableConfig config_;
  std::vector<Ball> balls_;
  std::vector<Cushion> cushions_;
  std::vector<Vec2> jaws_;
  double pending_ = 0;
  ShotReport report_;
};

}  // namespace eightball
