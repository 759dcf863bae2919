#pragma once
// The keyboard as the game reads it. Headless, keys are pressed and released by the
// runner's scenario (`key down W`) or by tests; a press is seen by GetKeyDown during the
// next frame only.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/Engine.h"

enum class KeyCode { W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, Space, LeftShift, Return, Escape };

// The key's name as scenarios write it ("W", "UpArrow", "Space"), and back.
std::optional<KeyCode> KeyCodeFromName(const std::string& name);

class InputState : public EngineSubsystem {
 public:
  explicit InputState(Engine& engine) : engine_(engine) {}
  void SetKey(KeyCode key, bool held);
  bool Held(KeyCode key) const;
  bool PressedThisFrame(KeyCode key) const;
  bool ReleasedThisFrame(KeyCode key) const;

 private:
  struct KeyState {
    bool held = false;
    long long changedForFrame = -1;  // the frame that sees the last change
  };
  const KeyState* Find(KeyCode key) const;
  Engine& engine_;
  std::unordered_map<int, KeyState> keys_;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows), -1 to 1;
  // any other name reads 0.
  static float GetAxis(const std::string& axisName);
};
