/*
 * Turns on-screen, keyboard and mouse controls into button and axis readings. VirtualButton writes
 * presses into the current engine's MobileInputs, and GenericInput combines that store with its
 * keyboard name, which may be an axis, a mouse button or a key. Presses and taps are stamped with
 * a frame number, so they expire without anything having to clear them.
 */
#include "platform/packages/thirdperson/GenericInput.h"

#include <set>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

void MobileInputs::SetButton(const std::string& name, bool held) {
  Button& b = buttons_[name];
  // Only the change from up to down stamps a press, so repeated calls while held do not press
  // again. A press during frame 10 reads as Pressed throughout frame 11, whatever order objects
  // update in and even if it is released in between.
  if (held && !b.held) b.pressedFrame = NextFrame();
  b.held = held;
}

void MobileInputs::Tap(const std::string& name) { buttons_[name].tapFrame = NextFrame(); }

bool MobileInputs::Held(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && (it->second.held || it->second.tapFrame == engine_.clock().frameCount);
}

bool MobileInputs::Pressed(const std::string& name) const {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) return false;
  long long frame = engine_.clock().frameCount;
  return it->second.pressedFrame == frame || it->second.tapFrame == frame;
}

float MobileInputs::Axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0 : it->second;
}

namespace {
const std::set<std::string> kAxes{"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};

int MouseButtonOf(const std::string& name) {
  // "Mouse1" gives 1; "Mouse X" has seven characters and "Mouse3" is out of range, so both give
  // -1.
  if (name.size() == 6 && name.rfind("Mouse", 0) == 0 && name[5] >= '0' && name[5] <= '2') return name[5] - '0';
  return -1;
}
}  // namespace

bool GenericInput::KnownKeyboardName(const std::string& name) {
  // An empty name passes so that an unset input is not logged; callers therefore test for empty
  // themselves.
  if (name.empty() || kAxes.count(name) || MouseButtonOf(name) >= 0 || KeyCodeFromName(name)) return true;
  static std::set<std::string> reported;
  if (reported.insert(name).second) Debug::LogError("Unknown input name \"" + name + "\"; it reads as nothing.");
  return false;
}

bool GenericInput::GetButtonDown() const {
  if (!mobile.empty() && MobileInputs::Current().Pressed(mobile)) return true;
  if (!KnownKeyboardName(keyboard) || keyboard.empty() || kAxes.count(keyboard)) return false;
  if (int m = MouseButtonOf(keyboard); m >= 0) return Input::GetMouseButtonDown(m);
  // The dereference relies on the returns above: empty, axis, mouse and unknown names never get
  // here.
  return Input::GetKeyDown(*KeyCodeFromName(keyboard));
}

bool GenericInput::GetButton() const {
  if (!mobile.empty() && MobileInputs::Current().Held(mobile)) return true;
  if (!KnownKeyboardName(keyboard) || keyboard.empty()) return false;
  if (kAxes.count(keyboard)) return Input::GetAxis(keyboard) != 0;
  if (int m = MouseButtonOf(keyboard); m >= 0) return Input::GetMouseButton(m);
  return Input::GetKey(*KeyCodeFromName(keyboard));
}

float GenericInput::GetAxis() const {
  float value = mobile.empty() ? 0 : MobileInputs::Current().Axis(mobile);
  if (!KnownKeyboardName(keyboard) || keyboard.empty()) return value;
  if (kAxes.count(keyboard)) return value + Input::GetAxis(keyboard);
  return value + (GetButton() ? 1.0f : 0.0f);
}

void VirtualButton::OnMouseDown() { MobileInputs::Current().SetButton(inputName, true); }
void VirtualButton::OnMouseUp() { MobileInputs::Current().SetButton(inputName, false); }
// A button disabled in mid-press may get no mouse-up, so it is released here or the input would
// stay held.
void VirtualButton::OnDisable() { MobileInputs::Current().SetButton(inputName, false); }
