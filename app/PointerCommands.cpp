/*
 * Turns scenario lines into finger touches on the engine's InputState. Locate finds the named
 * object, works out its screen point and checks that a finger there would reach it; then the line
 * puts a finger down, moves it or lifts it. Frames run between those steps so that the game sees
 * them one after another. Press and Release share a Fingers record, which lets a finger stay down
 * while other lines run.
 */
#include "app/PointerCommands.h"

#include <cmath>
#include <locale>
#include <map>
#include <memory>
#include <sstream>

#include "app/ObjectLookup.h"
#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Device.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"

namespace {
constexpr int kMoveFrames = 5;       // a swipe or drag moves over this many frames
constexpr float kSwipePixels = 200;  // a swipe's length unless given

// The fingers that `press` holds down, by the name pressed, for the engine they went down on.
struct Fingers {
  Engine* engine = nullptr;
  std::map<std::string, std::pair<int, Vector2>> held;
  // Press and Release call this before they look at `held`, as a finger's id and point mean
  // nothing to an engine it was not put down on.
  void For(Engine& e) {
    if (engine != &e) held.clear();
    engine = &e;
  }
};

bool Number(const std::string& text, float& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  // The bound of a million lies far beyond a screen's pixels and keeps the value well within what
  // a float can hold.
  if (text.empty() || in.fail() || !in.eof() || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
  out = static_cast<float>(v);
  return true;
}

std::string At(Vector2 p) { return "(" + Format::Fixed(p.x, 0) + ", " + Format::Fixed(p.y, 0) + ")"; }

bool OnScreen(Vector2 p) {
  // The far edges count as on the screen, so a swipe end clamped to the full width or height still
  // passes this test.
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

void NextFrame(Game& game) { game.Advance(1.0 / Game::kFramesPerSecond); }

InputState& Prepared(Game& game) {
  game.engine().Subsystem<EventSystem>();  // pointer events need it from the first touch on
  return game.engine().Subsystem<InputState>();
}

// The lowest id not in use. While `press` holds finger 0, a `touch` takes finger 1, so the held
// one is not disturbed.
int FreeFinger(const InputState& in) {
  int id = 0;
  while (in.TouchDown(id)) ++id;
  return id;
}

// Where a player sees the object: the centre of its UI rectangle, or of its collider.
std::string ScreenPointOf(GameObject& go, const std::string& name, Vector2& out) {
  // A rectangle is tried before a collider, so an object with both is touched at its rectangle's
  // centre.
  if (auto* rt = go.GetComponent<RectTransform>()) {
    Rect r;
    if (!rt->canvas()) return "'" + name + "' has a rectangle but is on no canvas";
    if (!rt->ScreenRect(r)) return "'" + name + "' is on a canvas that no camera shows";
    out = r.center();
  } else if (auto* collider = go.GetComponent<Collider>()) {
    Camera* cam = Camera::main();
    if (!cam) return "there is no main camera to see '" + name + "' through";
    // The collider's centre is given in the object's own space, so it goes to world space first
    // and then to the screen.
    Vector3 p = cam->WorldToScreenPoint(go.transform().TransformPoint(collider->center()));
    // z is the depth ahead of the camera. It must be tested because a point behind the camera can
    // still yield x and y that lie on the screen.
    if (p.z <= cam->nearClipPlane) return "'" + name + "' is behind the camera";
    out = {p.x, p.y};
  } else {
    return "'" + name + "' has no rectangle on the screen nor a collider";
  }
  if (!OnScreen(out)) return "'" + name + "' is off the screen at " + At(out);
  return "";
}

// The named object's screen point; with `touchable`, also that a finger there reaches it.
std::string Locate(Game& game, const std::string& name, bool touchable, GameObject*& go, Vector2& point) {
  std::string failure;
  go = FindNamedObject(game.engine(), name, failure);
  if (!go) return failure;
  if (std::string f = ScreenPointOf(*go, name, point); !f.empty()) return f;
  if (!touchable) return "";
  Prepared(game);
  std::vector<RaycastResult> hits = game.engine().Subsystem<EventSystem>().RaycastAll(point);
  // The first hit is the front one and the one that would receive the touch.
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
  if (!top) return "'" + name + "' takes no touches at " + At(point);
  // The front object may also be a child of the named one, such as a label on a button; anything
  // else covers it.
  if (!top->transform().IsChildOf(&go->transform())) return "'" + name + "' is hidden behind '" + top->name() + "'";
  return "";
}

// A finger down at `from`, moved to `to` over a few frames, and lifted.
void Stroke(Game& game, Vector2 from, Vector2 to) {
  InputState& in = Prepared(game);
  int finger = FreeFinger(in);
  in.BeginTouch(finger, from);
  NextFrame(game);
  for (int i = 1; i <= kMoveFrames; ++i) {
    // Moves in equal parts and lands on `to` with the last: a stroke of 200 pixels advances 40 in
    // each of the 5 frames. With one frame for the touch and one for the lift it takes 7.
    in.MoveTouch(finger, from + (to - from) * (static_cast<float>(i) / kMoveFrames));
    NextFrame(game);
  }
  in.EndTouch(finger, to);
  NextFrame(game);
}

std::string TouchLine(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  Vector2 point;
  std::string what;
  // Two words count as a point just when both are numbers; otherwise the line must be a single
  // object name.
  if (w.size() == 2 && Number(w[0], point.x) && Number(w[1], point.y)) {
    if (!OnScreen(point))
      return "touch X Y needs a point on the screen, 0 to " + std::to_string(Screen::width()) + " by 0 to " +
             std::to_string(Screen::height());
    what = At(point);
  } else {
    if (w.size() != 1) return "touch needs the name of an object, or X and Y in screen pixels";
    GameObject* go = nullptr;
    if (std::string f = Locate(game, w[0], true, go, point); !f.empty()) return f;
    what = w[0];
  }
  Debug::Log("[input] touch " + what);
  InputState& in = Prepared(game);
  int finger = FreeFinger(in);
  in.BeginTouch(finger, point);
  // A frame must pass between down and up, or the game would get both at once and see no finger
  // held.
  NextFrame(game);
  in.EndTouch(finger, point);
  NextFrame(game);
  return "";
}

std::string Press(Game& game, const ScenarioPlayer::Line& line, Fingers& fingers) {
  if (line.words.size() != 1) return "press needs the name of an object";
  const std::string& name = line.words[0];
  fingers.For(game.engine());
  // A second press under the same name would overwrite the record of the first finger, which could
  // then no longer be lifted.
  if (fingers.held.count(name)) return "'" + name + "' is already pressed";
  GameObject* go = nullptr;
  Vector2 point;
  if (std::string f = Locate(game, name, true, go, point); !f.empty()) return f;
  Debug::Log("[input] press " + name);
  InputState& in = Prepared(game);
  int finger = FreeFinger(in);
  in.BeginTouch(finger, point);
  // The point is kept as well, so that the finger lifts where it went down even if the object has
  // moved since.
  fingers.held[name] = {finger, point};
  NextFrame(game);
  return "";
}

std::string Release(Game& game, const ScenarioPlayer::Line& line, Fingers& fingers) {
  if (line.words.size() != 1) return "release needs the name of a pressed object";
  const std::string& name = line.words[0];
  fingers.For(game.engine());
  auto it = fingers.held.find(name);
  if (it == fingers.held.end()) return "'" + name + "' is not pressed";
  // Finger and point are copied out here, as erasing the entry makes `it` unusable.
  auto [finger, point] = it->second;
  fingers.held.erase(it);
  Debug::Log("[input] release " + name);
  Prepared(game).EndTouch(finger, point);
  NextFrame(game);
  return "";
}

std::string Swipe(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  static const std::map<std::string, Vector2> kDirections{{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}},
                                                          {"right", {1, 0}}};
  // Index of the direction word: 0 in `swipe up 300`, 1 in `swipe Wheel left`. A first word that
  // is a direction is not taken for an object name.
  size_t d = !w.empty() && kDirections.count(w[0]) ? 0 : 1;
  float pixels = kSwipePixels;
  // The size test comes first so that w[d] exists when it is read; an empty line has d at 1 and
  // fails there.
  if (w.size() < d + 1 || !kDirections.count(w[d]) || w.size() > d + 2 ||
      (w.size() == d + 2 && (!Number(w[d + 1], pixels) || pixels <= 0)))
    return "swipe needs an optional object name, up, down, left or right, and optionally a length in pixels";
  Vector2 from(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
  if (d == 1) {
    GameObject* go = nullptr;
    if (std::string f = Locate(game, w[0], true, go, from); !f.empty()) return f;
  }
  Vector2 to = from + kDirections.at(w[d]) * pixels;
  // Keeps the finger on the screen, which can shorten the swipe: on a screen 720 high, `swipe up
  // 500` from the middle goes from 360 to 720, not to 860.
  to = {Mathf::Clamp(to.x, 0.0f, static_cast<float>(Screen::width())),
        Mathf::Clamp(to.y, 0.0f, static_cast<float>(Screen::height()))};
  Debug::Log("[input] swipe " + (d == 1 ? w[0] + " " : std::string()) + w[d]);
  Stroke(game, from, to);
  return "";
}

std::string Drag(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  if (w.size() != 2) return "drag needs the name of an object and the name of where it goes";
  GameObject* go = nullptr;
  GameObject* target = nullptr;
  Vector2 from, to;
  if (std::string f = Locate(game, w[0], true, go, from); !f.empty()) return f;
  // The target has to be on the screen but need not take touches. Both points are fixed before the
  // finger goes down, so a target that moves during the drag is not followed.
  if (std::string f = Locate(game, w[1], false, target, to); !f.empty()) return f;
  Debug::Log("[input] drag " + w[0] + " to " + w[1]);
  Stroke(game, from, to);
  return "";
}
}  // namespace

void AddPointerCommands(ScenarioPlayer& player) {
  // Both lambdas hold this pointer, so `release` sees what `press` recorded, and the record lives
  // as long as either command.
  auto fingers = std::make_shared<Fingers>();
  player.AddCommand("touch", TouchLine);
  player.AddCommand("press", [fingers](Game& g, const ScenarioPlayer::Line& l) { return Press(g, l, *fingers); });
  player.AddCommand("release", [fingers](Game& g, const ScenarioPlayer::Line& l) { return Release(g, l, *fingers); });
  player.AddCommand("swipe", Swipe);
  player.AddCommand("drag", Drag);
}
