#include "platform/engine/Input.h"

namespace {
struct Named {
  const char* name;
  KeyCode key;
};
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
                       {"Escape", KeyCode::Escape}};

InputState& State() { return Engine::Current().Subsystem<InputState>(); }

float Pair(KeyCode negative, KeyCode alsoNegative, KeyCode positive, KeyCode alsoPositive) {
  float v = 0;
  if (Input::GetKey(negative) || Input::GetKey(alsoNegative)) v -= 1;
  if (Input::GetKey(positive) || Input::GetKey(alsoPositive)) v += 1;
  return v;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
  for (const Named& k : kKeys)
    if (name == k.name) return k.key;
  return std::nullopt;
}

void InputState::SetKey(KeyCode key, bool held) {
  KeyState& s = keys_[static_cast<int>(key)];
  if (s.held == held) return;
  s.held = held;
  s.changedForFrame = engine_.clock().frameCount + 1;
}

const InputState::KeyState* InputState::Find(KeyCode key) const {
  auto it = keys_.find(static_cast<int>(key));
  return it == keys_.end() ? nullptr : &it->second;
}

bool InputState::Held(KeyCode key) const {
  const KeyState* s = Find(key);
  return s && s->held;
}

bool InputState::PressedThisFrame(KeyCode key) const {
  const KeyState* s = Find(key);
  return s && s->held && s->changedForFrame == engine_.clock().frameCount;
}

bool InputState::ReleasedThisFrame(KeyCode key) const {
  const KeyState* s = Find(key);
  return s && !s->held && s->changedForFrame == engine_.clock().frameCount;
}

bool Input::GetKey(KeyCode key) { return State().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return State().PressedThisFrame(key); }
bool Input::GetKeyUp(KeyCode key) { return State().ReleasedThisFrame(key); }

float Input::GetAxis(const std::string& axisName) {
  if (axisName == "Horizontal") return Pair(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (axisName == "Vertical") return Pair(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  return 0;
}
