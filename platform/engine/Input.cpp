/*
 * Records keyboard, mouse and touch input and answers questions about it frame by frame. Reports
 * such as SetKey or AddTouchEvent stamp each change with NextFrame(), and queries compare the
 * stamp with the engine clock, so a press or move shows for one frame without anything having to
 * be reset. Each touch keeps a short queue of events, at most one per frame, from which Touches
 * builds the list for the current frame. The static Input functions read the current engine's
 * InputState and, if simulateMouseWithTouches is set, let the oldest touch act as the mouse.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace {
struct Named {
  const char* name;
  KeyCode key;
};
// Names as KeyCodeFromName takes them, with exact case. kKeyNames lists the same keys under the
// names that Input::GetKey takes, so a new key belongs in both tables.
const Named kKeys[] = {{"W", KeyCode::W},
                       {"A", KeyCode::A},
                       {"S", KeyCode::S},
                       {"D", KeyCode::D},
                       {"UpArrow", KeyCode::UpArrow},
                       {"DownArrow", KeyCode::DownArrow},
                       {"LeftArrow", KeyCode::LeftArrow},
                       {"RightArrow", KeyCode::RightArrow},
                       {"Space", KeyCode::Space},
                       {"LeftShift", KeyCode::LeftShift},
                       {"Return", KeyCode::Return},
                       {"Escape", KeyCode::Escape},
                       {"P", KeyCode::P},
                       {"Q", KeyCode::Q},
                       {"E", KeyCode::E},
                       {"C", KeyCode::C},
                       {"F", KeyCode::F},
                       {"R", KeyCode::R},
                       {"Tab", KeyCode::Tab},
                       {"G", KeyCode::G},
                       {"H", KeyCode::H}};

const Named kKeyNames[] = {{"w", KeyCode::W},
                           {"a", KeyCode::A},
                           {"s", KeyCode::S},
                           {"d", KeyCode::D},
                           {"up", KeyCode::UpArrow},
                           {"down", KeyCode::DownArrow},
                           {"left", KeyCode::LeftArrow},
                           {"right", KeyCode::RightArrow},
                           {"space", KeyCode::Space},
                           {"left shift", KeyCode::LeftShift},
                           {"return", KeyCode::Return},
                           {"escape", KeyCode::Escape},
                           {"p", KeyCode::P},
                           {"q", KeyCode::Q},
                           {"e", KeyCode::E},
                           {"c", KeyCode::C},
                           {"f", KeyCode::F},
                           {"r", KeyCode::R},
                           {"tab", KeyCode::Tab},
                           {"g", KeyCode::G},
                           {"h", KeyCode::H}};

// Scales mouse movement to axis values: a move of 30 gives 3.
constexpr float kMouseAxisPerPixel = 0.1f;

InputState& State() { return Engine::Current().Subsystem<InputState>(); }

// Keys for one direction count once, and opposite directions cancel out: A with LeftArrow gives
// -1, A with D gives 0.
float Pair(KeyCode negative, KeyCode alsoNegative, KeyCode positive, KeyCode alsoPositive) {
  float v = 0;
  if (Input::GetKey(negative) || Input::GetKey(alsoNegative)) v -= 1;
  if (Input::GetKey(positive) || Input::GetKey(alsoPositive)) v += 1;
  return v;
}
}  // namespace

// Asked for by name several times per frame by every input binding.
std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
  // Built on the first call. The string_view keys point at the literals in kKeys, which live as
  // long as the program.
  static const std::unordered_map<std::string_view, KeyCode> byName = [] {
    std::unordered_map<std::string_view, KeyCode> map;
    for (const Named& k : kKeys) map.emplace(k.name, k.key);
    return map;
  }();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

std::optional<KeyCode> KeyCodeFromKeyName(const std::string& name) {
  for (const Named& k : kKeyNames)
    if (name == k.name) return k.key;
  return std::nullopt;
}

namespace {
std::optional<KeyCode> KnownKeyName(const std::string& name) {
  std::optional<KeyCode> key = KeyCodeFromKeyName(name);
  // FirstUnknownKeyName is asked only about names missing from the table, and its answer decides
  // whether the error is logged.
  if (!key && State().FirstUnknownKeyName(name)) Debug::LogError("Input Key named: " + name + " is unknown");
  return key;
}
}  // namespace

void InputState::Change(ButtonState& s, bool held, long long next) {
  // A repeated report of the same state keeps the old stamp, so a key that is held down does not
  // count as pressed again.
  if (s.held == held) return;
  s.held = held;
  s.changedForFrame = next;
}

void InputState::SetKey(KeyCode key, bool held) { Change(keys_[static_cast<int>(key)], held, NextFrame()); }

// Null for a key that was never reported; HeldFor and EdgeFor read that as not held and not
// changed.
const InputState::ButtonState* InputState::FindKey(KeyCode key) const {
  auto it = keys_.find(static_cast<int>(key));
  return it == keys_.end() ? nullptr : &it->second;
}

bool InputState::HeldFor(const ButtonState* s) const { return s && s->held; }

bool InputState::EdgeFor(const ButtonState* s, bool held) const {
  // A press stamped for frame 8 is an edge only while the clock shows 8. The held flag itself
  // changes at once, so Held can be true before PressedThisFrame is.
  return s && s->held == held && s->changedForFrame == engine_.clock().frameCount;
}

bool InputState::Held(KeyCode key) const { return HeldFor(FindKey(key)); }
bool InputState::PressedThisFrame(KeyCode key) const { return EdgeFor(FindKey(key), true); }
bool InputState::ReleasedThisFrame(KeyCode key) const { return EdgeFor(FindKey(key), false); }

const InputState::ButtonState* InputState::FindMouse(int button) const {
  // A button outside the range reads as never pressed in queries, whereas SetMouseButton logs an
  // error for it.
  return button >= 0 && button < kMouseButtons ? &mouseButtons_[button] : nullptr;
}

void InputState::SetMouseButton(int button, bool held) {
  if (button < 0 || button >= kMouseButtons) {
    Debug::LogError("Input: there is no mouse button " + std::to_string(button));
    return;
  }
  Change(mouseButtons_[button], held, NextFrame());
  pointerUsed_ = mousePresent_ = true;
}

void InputState::SetMousePosition(Vector2 p) {
  long long next = NextFrame();
  // Only the first move for a frame saves the old position, so the delta spans all of them: from x
  // 10, moves to 15 and then 22 give 12.
  if (mouse_.movedForFrame != next) mouse_.previous = mouse_.position;
  mouse_.position = p;
  mouse_.movedForFrame = next;
  pointerUsed_ = mousePresent_ = true;
}

void InputState::ScrollMouse(float amount) {
  long long next = NextFrame();
  // Amounts for the same frame add up; the first for a new frame starts again from zero.
  if (mouse_.scrolledForFrame != next) mouse_.scroll = 0;
  mouse_.scroll += amount;
  mouse_.scrolledForFrame = next;
  pointerUsed_ = mousePresent_ = true;
}

namespace {
bool Down(TouchPhase p) { return p != TouchPhase::Ended && p != TouchPhase::Canceled; }
}  // namespace

bool InputState::MouseHeld(int button) const {
  if (HeldFor(FindMouse(button))) return true;
  // Only button 0 is simulated, by the touch that began first among those in the current frame's
  // list.
  if (button != 0 || !simulateMouseWithTouches) return false;
  std::vector<Touch> t = Touches();
  return !t.empty() && Down(t[0].phase);
}

bool InputState::MousePressedThisFrame(int button) const {
  if (EdgeFor(FindMouse(button), true)) return true;
  if (button != 0 || !simulateMouseWithTouches) return false;
  std::vector<Touch> t = Touches();
  return !t.empty() && t[0].phase == TouchPhase::Began;
}

bool InputState::MouseReleasedThisFrame(int button) const {
  if (EdgeFor(FindMouse(button), false)) return true;
  if (button != 0 || !simulateMouseWithTouches) return false;
  std::vector<Touch> t = Touches();
  // Touches lists a lifted touch only in the frame of its last event, so this is true for one
  // frame. A cancelled touch counts as a release too.
  return !t.empty() && !Down(t[0].phase);
}

// While any touch is listed its delta replaces the mouse's, even when the touch rests and the
// delta is zero.
Vector2 InputState::MouseDelta() const {
  if (simulateMouseWithTouches)
    if (std::vector<Touch> t = Touches(); !t.empty()) return t[0].deltaPosition;
  return mouse_.movedForFrame == engine_.clock().frameCount ? mouse_.position - mouse_.previous : Vector2();
}

float InputState::ScrollDelta() const {
  return mouse_.scrolledForFrame == engine_.clock().frameCount ? mouse_.scroll : 0;
}

const InputState::TouchEvent* InputState::Current(const TouchRecord& r) const {
  long long now = engine_.clock().frameCount;
  const TouchEvent* found = nullptr;
  for (const TouchEvent& e : r.events)
    if (e.frame <= now) found = &e;
  return found;
}

// Judges by the newest reported event, even one whose frame has not come yet, so reports are
// checked against each other and not against what the game currently sees.
bool InputState::TouchDown(int id) const {
  auto it = touches_.find(id);
  return it != touches_.end() && !it->second.events.empty() && Down(it->second.events.back().phase);
}

bool InputState::IsPrimary(int id) const {
  // The record must exist already, since at() throws for an unknown id. AddTouchEvent creates it
  // before asking.
  long long order = touches_.at(id).order;
  for (const auto& [other, r] : touches_)
    if (other != id && TouchDown(other) && r.order < order) return false;
  return true;
}

bool InputState::AddTouchEvent(int id, TouchPhase phase, Vector2 point, const char* what) {
  bool began = phase == TouchPhase::Began;
  // A begin needs the touch to be up and every other phase needs it to be down, so equal values
  // mean a report out of order.
  if (began == TouchDown(id)) {
    Debug::LogError("Input: touch " + std::to_string(id) + (began ? " is already down" : " was never begun") +
                    "; " + what + " ignored");
    return false;
  }
  TouchRecord& r = touches_[id];
  long long next = NextFrame();
  if (began) r.order = nextTouchOrder_++;
  // Older events that no frame will read again go.
  while (r.events.size() > 1 && r.events[1].frame <= engine_.clock().frameCount) r.events.erase(r.events.begin());
  // Looked up after the erasing above, which moves the remaining events.
  TouchEvent* last = r.events.empty() ? nullptr : &r.events.back();
  // The earlier touch with this id ended before the coming frame, so the new one starts with an
  // empty queue. An end still waiting for its frame is kept, and the new begin queues behind it.
  if (began && last && !Down(last->phase) && last->frame < next) r.events.clear(), last = nullptr;
  if (last && last->phase == TouchPhase::Moved && phase == TouchPhase::Moved && last->frame >= next) {
    last->delta = last->delta + (point - last->position);  // two moves before one frame add up
    last->position = point;
  } else {
    // Each event gets a frame of its own, so a quick tap is not lost: with next at 8, the begin
    // goes to frame 8 and an end reported right after it to frame 9.
    long long frame = last ? std::max(next, last->frame + 1) : next;
    Vector2 delta = last && !began ? point - last->position : Vector2();
    r.events.push_back({frame, phase, point, delta});
  }
  // Leaves the mouse where the touch was, so the position holds after the finger lifts. The move
  // stamp is not set, so this adds no mouse delta.
  if (simulateMouseWithTouches && IsPrimary(id)) mouse_.position = point;
  pointerUsed_ = true;
  return true;
}

void InputState::BeginTouch(int id, Vector2 p) { AddTouchEvent(id, TouchPhase::Began, p, "began"); }
void InputState::MoveTouch(int id, Vector2 p) { AddTouchEvent(id, TouchPhase::Moved, p, "move"); }
void InputState::EndTouch(int id, Vector2 p) { AddTouchEvent(id, TouchPhase::Ended, p, "end"); }
void InputState::CancelTouch(int id) {
  // A cancel carries no position, so the last known one is used. If the touch is not down,
  // AddTouchEvent logs an error and drops the event.
  Vector2 at = TouchDown(id) ? touches_[id].events.back().position : Vector2();
  AddTouchEvent(id, TouchPhase::Canceled, at, "cancel");
}

std::vector<Touch> InputState::Touches() const {
  long long now = engine_.clock().frameCount;
  std::vector<std::pair<long long, Touch>> found;
  for (const auto& [id, r] : touches_) {
    const TouchEvent* e = Current(r);
    if (!e) continue;
    Touch t{id, e->position, e->delta, e->phase};
    // The event belongs to an earlier frame, so nothing is new in this one. A touch begun in frame
    // 8 and ended in 12 reads Began, then Stationary for 9 to 11, Ended in 12, and is gone in 13.
    if (e->frame < now) {
      if (!Down(e->phase)) continue;  // lifted in an earlier frame
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vector2();
    }
    found.push_back({r.order, t});
  }
  // Sorted by the order in which touches began, so index 0 is the oldest, whatever the ids.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Touch> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

bool Input::GetKey(KeyCode key) { return State().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return State().PressedThisFrame(key); }
bool Input::GetKeyUp(KeyCode key) { return State().ReleasedThisFrame(key); }
bool Input::GetKey(const std::string& name) {
  std::optional<KeyCode> key = KnownKeyName(name);
  // An unknown name counts as not held.
  return key && GetKey(*key);
}
bool Input::GetKeyDown(const std::string& name) {
  std::optional<KeyCode> key = KnownKeyName(name);
  return key && GetKeyDown(*key);
}

// Key axes jump straight between -1, 0 and 1 with no smoothing. An unknown axis name gives 0
// without a message.
float Input::GetAxis(const std::string& axisName) {
  if (axisName == "Horizontal") return Pair(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (axisName == "Vertical") return Pair(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  if (axisName == "Mouse X") return State().MouseDelta().x * kMouseAxisPerPixel;
  if (axisName == "Mouse Y") return State().MouseDelta().y * kMouseAxisPerPixel;
  if (axisName == "Mouse ScrollWheel") return State().ScrollDelta();
  return 0;
}

bool Input::GetMouseButton(int button) { return State().MouseHeld(button); }
bool Input::GetMouseButtonDown(int button) { return State().MousePressedThisFrame(button); }
bool Input::GetMouseButtonUp(int button) { return State().MouseReleasedThisFrame(button); }
Vector3 Input::mousePosition() {
  InputState& s = State();
  Vector2 p = s.mousePosition();
  if (s.simulateMouseWithTouches)
    if (std::vector<Touch> t = s.Touches(); !t.empty()) p = t[0].position;
  return {p.x, p.y, 0};
}
Vector2 Input::mouseScrollDelta() { return {0, State().ScrollDelta()}; }

bool Input::touchSupported() { return State().touchSupported; }
int Input::touchCount() { return static_cast<int>(State().Touches().size()); }
// Takes an index into the current list, not a touch id. Out of range, it logs an error and returns
// a default Touch.
Touch Input::GetTouch(int index) {
  std::vector<Touch> t = State().Touches();
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Debug::LogError("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(t.size()) + " touches");
    return Touch{};
  }
  return t[static_cast<size_t>(index)];
}

bool Cursor::locked() { return State().cursorLocked; }
// Only stores the flag in InputState; the pointer itself is not changed here.
void Cursor::SetLocked(bool locked) { State().cursorLocked = locked; }
bool Cursor::visible() { return State().cursorVisible; }
void Cursor::SetVisible(bool visible) { State().cursorVisible = visible; }
