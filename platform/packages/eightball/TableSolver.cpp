#include "platform/packages/eightball/TableSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eightball {
namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.14159265358979323846;
// Contacts resolved within one substep; a rack that is still busy after that many is
// left for the next substep, with the balls pushed apart.
constexpr int kMaxEventsPerSubstep = 400;
// Balls this much (relative to their diameter) apart still touch.
constexpr double kTouchTolerance = 1e-9;
constexpr double kClosingTolerance = 1e-9;
// Rounds of pressing the contacts of one instant together.
constexpr int kPressRounds = 200;
// The rack's balls stand this far apart (a thirtieth of a percent of their size), so
// they touch without overlapping.
constexpr double kRackGap = 1e-4;
constexpr double kRackJitter[15][2] = {{0.1, 0.3}, {-0.2, 0.4}, {0.3, -0.1}, {0.0, -0.4}, {-0.3, 0.2},
                                       {0.2, 0.1}, {-0.1, -0.3}, {0.4, 0.0}, {-0.4, 0.1}, {0.1, -0.2},
                                       {0.3, 0.3}, {-0.2, -0.1}, {0.0, 0.2}, {0.2, -0.4}, {-0.3, -0.2}};
// The object balls in rack order: row by row from the apex, the 8 in the middle of the
// third row and a solid and a stripe in the back corners.
constexpr int kRackOrder[15] = {1, 9, 2, 10, 8, 3, 11, 7, 14, 4, 5, 13, 15, 6, 12};

// A ball's moment of inertia over its mass and radius squared.
constexpr double kInertia = 0.4;

// The earliest t >= 0 at which |p + v t| = distance while closing in; 0 when already
// that close and closing; never when it does not happen.
double ClosingTime(Vec2 p, Vec2 v, double distance) {
  double b = p.Dot(v);
  if (b >= 0) return kNever;  // moving apart or side by side
  double c = p.Dot(p) - distance * distance;
  if (c <= 0) return 0;
  double a = v.Dot(v);
  double disc = b * b - a * c;
  if (disc < 0) return kNever;
  return (-b - std::sqrt(disc)) / a;
}
}  // namespace

double Vec2::Length() const { return std::sqrt(x * x + y * y); }

bool ShotReport::Potted(int ball) const {
  return std::any_of(pots.begin(), pots.end(), [ball](const Pot& p) { return p.ball == ball; });
}

TableSolver::TableSolver(TableConfig config) : config_(config) {
  const double L = config_.halfLength, W = config_.halfWidth;
  const double cm = config_.cornerMouth, sm = config_.sideMouth;
  // Long cushions are cut by the middle pockets; every cut end is a jaw.
  cushions_ = {
      {{-L + cm, W}, {-sm, W}, {0, -1}},  {{sm, W}, {L - cm, W}, {0, -1}},
      {{-L + cm, -W}, {-sm, -W}, {0, 1}}, {{sm, -W}, {L - cm, -W}, {0, 1}},
      {{-L, -W + cm}, {-L, W - cm}, {1, 0}}, {{L, -W + cm}, {L, W - cm}, {-1, 0}},
  };
  for (const Cushion& c : cushions_) {
    jaws_.push_back(c.a);
    jaws_.push_back(c.b);
  }
}

int TableSolver::AddBall(Vec2 position) {
  balls_.push_back(Ball{position, {}, {}, true});
  return ballCount() - 1;
}

void TableSolver::Place(int ball, Vec2 position) {
  Ball& b = balls_.at(ball);
  b = Ball{position, {}, {}, true};
}

void TableSolver::Rack() {
  while (ballCount() < 16) AddBall({});
  Place(kCueBall, headSpot());
  const double d = 2 * config_.ballRadius + kRackGap;
  int n = 0;
  for (int row = 0; row < 5; ++row)
    for (int k = 0; k <= row; ++k) {
      // No rack is perfect: each ball sits a little off its spot, the same every time.
      Vec2 off{kRackJitter[n][0] * kRackGap, kRackJitter[n][1] * kRackGap};
      Place(kRackOrder[n++], Vec2{footSpot().x + row * d * std::sqrt(3.0) / 2, (k - row / 2.0) * d} + off);
    }
  report_ = {};
  pending_ = 0;
}

void TableSolver::Strike(double directionDegrees, double speed, double side, double height) {
  const double R = config_.ballRadius;
  side = std::clamp(side, -0.5, 0.5);
  height = std::clamp(height, -0.5, 0.5);
  double a = directionDegrees * kPi / 180;
  Vec2 dir{std::cos(a), std::sin(a)};
  // A cue striking `h` radii above centre spins the ball at 5 v h / (2 R) about the axis
  // across the shot: 0.4 radii gives exactly rolling.
  double roll = 5 * speed * height / (2 * R);
  double english = -5 * speed * side / (2 * R);
  Launch(dir * speed, Spin{-dir.y * roll, dir.x * roll, english});
}

void TableSolver::Launch(Vec2 velocity, Spin spin) {
  Ball& cue = balls_.at(kCueBall);
  cue.v = velocity;
  cue.w = spin;
  report_ = {};
  pending_ = 0;
}

void TableSolver::Step(double seconds) {
  if (!(seconds > 0)) return;
  pending_ += seconds;
  const double h = config_.substep;
  while (pending_ >= h) {
    pending_ -= h;
    if (AtRest()) continue;
    Substep(h);
  }
}

bool TableSolver::AtRest() const {
  for (const Ball& b : balls_)
    if (b.onTable && (b.v.x != 0 || b.v.y != 0 || b.w.x != 0 || b.w.y != 0 || b.w.z != 0)) return false;
  return true;
}

void TableSolver::Substep(double h) {
  for (Ball& b : balls_)
    if (b.onTable) ApplyCloth(b, h);
  double left = h;
  for (int events = 0; left > 0; ++events) {
    Event e = events < kMaxEventsPerSubstep ? NextEvent(left) : Event{};
    if (e.kind == EventKind::None) {
      Drift(left);
      CapturePotted();
      break;
    }
    Drift(e.time);
    left -= e.time;
    CapturePotted();
    if (e.kind == EventKind::Pair) {
      if (balls_[e.i].onTable && balls_[e.j].onTable) ResolveContacts(e.i, e.j);
    } else {
      Ball& b = balls_[e.i];
      if (!b.onTable) continue;
      Vec2 normal = e.kind == EventKind::Cushion ? cushions_[e.j].normal : b.p - jaws_[e.j];
      normal = normal * (1 / std::max(normal.Length(), 1e-12));
      ResolveFixed(b, normal);
      if (report_.firstHit >= 0) report_.cushionsAfterFirstHit++;
    }
  }
  Separate();
}

// The cloth: a sliding ball's contact point is dragged until it rolls; a rolling ball
// slows gently; side spin wears off.
void TableSolver::ApplyCloth(Ball& b, double h) const {
  const double R = config_.ballRadius, g = config_.gravity;
  Vec2 slip{b.v.x - R * b.w.y, b.v.y + R * b.w.x};
  double slipSpeed = slip.Length();
  if (slipSpeed > 1e-9) {
    // Friction changes the slip 3.5 times as fast as the velocity; stop it at rolling.
    double dv = std::min(config_.slidingFriction * g * h, slipSpeed / (1 + 1 / kInertia));
    Vec2 change = slip * (-dv / slipSpeed);
    b.v = b.v + change;
    b.w.x += change.y / (kInertia * R);
    b.w.y -= change.x / (kInertia * R);
  } else {
    double speed = b.v.Length();
    double dv = config_.rollingFriction * g * h;
    if (speed <= std::max(dv, config_.restSpeed)) {
      b.v = {};
    } else {
      b.v = b.v * ((speed - dv) / speed);
    }
    b.w.x = -b.v.y / R;
    b.w.y = b.v.x / R;
  }
  double spinDrop = config_.spinFriction * g * h / (kInertia * R);
  b.w.z = std::fabs(b.w.z) <= spinDrop ? 0 : b.w.z - std::copysign(spinDrop, b.w.z);
}

TableSolver::Event TableSolver::NextEvent(double horizon) const {
  Event best;
  best.time = horizon;
  auto consider = [&best](EventKind kind, double t, int i, int j) {
    if (t <= best.time) {
      if (kind == EventKind::None) return;
      if (t < best.time || best.kind == EventKind::None) best = Event{kind, t, i, j};
    }
  };
  const int n = ballCount();
  for (int i = 0; i < n; ++i) {
    const Ball& a = balls_[i];
    if (!a.onTable) continue;
    for (int j = i + 1; j < n; ++j)
      if (balls_[j].onTable) consider(EventKind::Pair, PairTime(a, balls_[j]), i, j);
    for (int c = 0; c < static_cast<int>(cushions_.size()); ++c)
      consider(EventKind::Cushion, CushionTime(a, cushions_[c]), i, c);
    for (int k = 0; k < static_cast<int>(jaws_.size()); ++k) consider(EventKind::Jaw, PointTime(a, jaws_[k]), i, k);
  }
  return best;
}

double TableSolver::PairTime(const Ball& a, const Ball& b) const {
  return ClosingTime(b.p - a.p, b.v - a.v, 2 * config_.ballRadius);
}

double TableSolver::PointTime(const Ball& b, Vec2 point) const {
  return ClosingTime(point - b.p, b.v * -1, config_.ballRadius);
}

double TableSolver::CushionTime(const Ball& b, const Cushion& c) const {
  double approach = -b.v.Dot(c.normal);  // speed towards the cushion
  if (approach <= 0) return kNever;
  double gap = (b.p - c.a).Dot(c.normal) - config_.ballRadius;
  double t = gap <= 0 ? 0 : gap / approach;
  // Only where the cushion is: the ends are jaws.
  Vec2 along = c.b - c.a;
  double s = (b.p + b.v * t - c.a).Dot(along) / along.Dot(along);
  if (s < 0 || s > 1) return kNever;
  // A ball already behind the cushion line (through a pocket mouth) is not pulled back.
  if (gap < -config_.ballRadius) return kNever;
  return t;
}

void TableSolver::Drift(double t) {
  if (t <= 0) return;
  for (Ball& b : balls_)
    if (b.onTable) b.p = b.p + b.v * t;
}

std::vector<TableSolver::Contact> TableSolver::ClosingContacts() const {
  std::vector<Contact> out;
  const double touch = 2 * config_.ballRadius * (1 + kTouchTolerance);
  for (int i = 0; i < ballCount(); ++i) {
    if (!balls_[i].onTable) continue;
    for (int j = i + 1; j < ballCount(); ++j) {
      if (!balls_[j].onTable) continue;
      Vec2 n = balls_[j].p - balls_[i].p;
      double len = n.Length();
      if (len > touch || len < 1e-12) continue;
      n = n * (1 / len);
      double closing = (balls_[j].v - balls_[i].v).Dot(n);
      if (closing < -kClosingTolerance) out.push_back({i, j, n, 0});
    }
  }
  return out;
}

// Balls meet: equal masses, no friction between them, so spin stays and the cue ball's
// spin decides whether it stops, draws back or follows. Every contact that closes at
// this instant is resolved together, so a touching rack scatters the same whatever the
// order of its balls: first the contacts are pressed until none closes (each round
// moves the balls to the average of resolving each contact alone, which can only lose
// energy), then the stored impulses come back at the balls' restitution, less if that
// would give the balls more energy than they had.
void TableSolver::ResolveContacts(int first, int second) {
  if (report_.firstHit < 0) {
    if (first == kCueBall) report_.firstHit = second;
    else if (second == kCueBall) report_.firstHit = first;
  }
  std::vector<Contact> contacts = ClosingContacts();
  if (contacts.empty()) return;
  double before = Energy();
  std::vector<Vec2> start(balls_.size());
  for (size_t k = 0; k < balls_.size(); ++k) start[k] = balls_[k].v;
  // Impulses summed per pair of balls, kept across rounds.
  std::vector<Contact> pressed;
  for (int round = 0; round < kPressRounds && !contacts.empty(); ++round) {
    const double share = 1.0 / static_cast<double>(contacts.size());
    std::vector<Vec2> change(balls_.size());
    for (const Contact& c : contacts) {
      double closing = (balls_[c.j].v - balls_[c.i].v).Dot(c.normal);
      double impulse = -closing / 2 * share;
      change[c.i] = change[c.i] - c.normal * impulse;
      change[c.j] = change[c.j] + c.normal * impulse;
      auto same = [&c](const Contact& p) { return p.i == c.i && p.j == c.j; };
      auto it = std::find_if(pressed.begin(), pressed.end(), same);
      if (it == pressed.end()) pressed.push_back({c.i, c.j, c.normal, impulse});
      else it->impulse += impulse;
    }
    for (size_t k = 0; k < balls_.size(); ++k) balls_[k].v = balls_[k].v + change[k];
    contacts = ClosingContacts();
  }
  std::vector<Vec2> pressedVelocity(balls_.size());
  for (size_t k = 0; k < balls_.size(); ++k) pressedVelocity[k] = balls_[k].v;
  auto restore = [&](double e) {
    for (size_t k = 0; k < balls_.size(); ++k) balls_[k].v = pressedVelocity[k];
    for (const Contact& c : pressed) {
      balls_[c.i].v = balls_[c.i].v - c.normal * (c.impulse * e);
      balls_[c.j].v = balls_[c.j].v + c.normal * (c.impulse * e);
    }
  };
  double e = config_.ballRestitution;
  restore(e);
  // Halve the restitution until the balls have no more energy than before.
  for (int tries = 0; tries < 30 && Energy() > before; ++tries) restore(e *= 0.5);
  if (Energy() > before) restore(0);
}

// A cushion or jaw: the normal speed comes back at the cushion's restitution; the
// cushion's grip turns side spin into a bend of the rebound (and the reverse), never
// more than stops the contact point from slipping.
void TableSolver::ResolveFixed(Ball& b, Vec2 normal) {
  const double R = config_.ballRadius;
  double vn = b.v.Dot(normal);
  if (vn >= 0) return;
  Vec2 tangent{-normal.y, normal.x};
  double vt = b.v.Dot(tangent);
  double normalImpulse = -(1 + config_.cushionRestitution) * vn;
  double slip = vt - R * b.w.z;
  double grip = config_.cushionFriction * normalImpulse;
  double tangentImpulse = std::clamp(-slip / (1 + 1 / kInertia), -grip, grip);
  b.v = b.v + normal * normalImpulse + tangent * tangentImpulse;
  b.w.z -= tangentImpulse / (kInertia * R);
}

Vec2 TableSolver::PocketCentre(int pocket) const {
  const double L = config_.halfLength, W = config_.halfWidth;
  const double corner = 0.05, side = 0.1;
  switch (pocket) {
    case 0: return {-L - corner, W + corner};
    case 1: return {0, W + side};
    case 2: return {L + corner, W + corner};
    case 3: return {-L - corner, -W - corner};
    case 4: return {0, -W - side};
    default: return {L + corner, -W - corner};
  }
}

void TableSolver::CapturePotted() {
  const double L = config_.halfLength, W = config_.halfWidth;
  // Anything that got past the cushion lines by more than the pockets' depth went in.
  const double beyond = 2 * config_.ballRadius;
  for (int i = 0; i < ballCount(); ++i) {
    Ball& b = balls_[i];
    if (!b.onTable) continue;
    int nearest = 0;
    double nearestDistance = kNever;
    for (int p = 0; p < kPockets; ++p) {
      double d = (b.p - PocketCentre(p)).Length();
      if (d < nearestDistance) nearestDistance = d, nearest = p;
    }
    bool middle = nearest == 1 || nearest == 4;
    double radius = middle ? config_.sidePocketRadius : config_.cornerPocketRadius;
    bool outside = std::fabs(b.p.x) > L + beyond || std::fabs(b.p.y) > W + beyond;
    if (nearestDistance < radius || outside) {
      b = Ball{PocketCentre(nearest), {}, {}, false};
      report_.pots.push_back({i, nearest});
    }
  }
}

// Balls a busy substep left overlapping are pushed apart; velocities stay.
void TableSolver::Separate() {
  const double d = 2 * config_.ballRadius;
  for (int i = 0; i < ballCount(); ++i) {
    if (!balls_[i].onTable) continue;
    for (int j = i + 1; j < ballCount(); ++j) {
      if (!balls_[j].onTable) continue;
      Vec2 n = balls_[j].p - balls_[i].p;
      double len = n.Length();
      if (len >= d || len < 1e-12) continue;
      Vec2 push = n * ((d - len) / (2 * len));
      balls_[i].p = balls_[i].p - push;
      balls_[j].p = balls_[j].p + push;
    }
  }
  // ... and never through a cushion.
  const double R = config_.ballRadius;
  for (Ball& b : balls_) {
    if (!b.onTable) continue;
    for (const Cushion& c : cushions_) {
      double gap = (b.p - c.a).Dot(c.normal) - R;
      Vec2 along = c.b - c.a;
      double s = (b.p - c.a).Dot(along) / along.Dot(along);
      if (gap < 0 && gap > -R && s >= 0 && s <= 1) b.p = b.p - c.normal * gap;
    }
  }
}

bool TableSolver::IsFree(Vec2 position, int except) const {
  const double R = config_.ballRadius;
  if (std::fabs(position.x) > config_.halfLength - R || std::fabs(position.y) > config_.halfWidth - R) return false;
  for (int i = 0; i < ballCount(); ++i)
    if (i != except && balls_[i].onTable && (balls_[i].p - position).Length() < 2 * R) return false;
  return true;
}

double TableSolver::Energy() const {
  const double R = config_.ballRadius;
  double e = 0;
  for (const Ball& b : balls_)
    if (b.onTable)
      e += 0.5 * b.v.Dot(b.v) + 0.5 * kInertia * R * R * (b.w.x * b.w.x + b.w.y * b.w.y + b.w.z * b.w.z);
  return e;
}

}  // namespace eightball
