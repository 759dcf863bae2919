#pragma once
// The keyboard, the mouse and touches as the game reads them. Headless, they are fed by
// the runner's scenario (`key down W`, `touch Play`) or by tests, later by the window,
// all through InputState. What is fed between two frames is seen from the next frame on:
// a press by GetKeyDown or GetMouseButtonDown during that frame only, a touch's phase
// during the frame it applies to.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

#include "platform/engine/Engine.h"

enum class KeyCode { W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, Space, LeftShift, Return, Escape,
                     P, Q, E, C, F, R, Tab, G, H };

// The key's name as scenarios write it ("W", "UpArrow", "Space"), and back.
std::optional<KeyCode> KeyCodeFromName(const std::string& name);
// The key's name as the game looks keys up by text ("escape", "space", "w", "up").
std::optional<KeyCode> KeyCodeFromKeyName(const std::string& name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, from the bottom left
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class InputState : public EngineSubsystem {
 public:
  static constexpr int kMouseButtons = 3;  // left, right, middle

  explicit InputState(Engine& engine) : engine_(engine) {}

  // A phone reports touches; with `simulateMouseWithTouches` the first touch also works
  // the left mouse button and the mouse position, as the original engine does.
  bool touchSupported = true;
  bool simulateMouseWithTouches = true;
  // The pointer's state as the game last set it (`Cursor`).
  bool cursorLocked = false;
  bool cursorVisible = true;

  void SetKey(KeyCode key, bool held);
  bool Held(KeyCode key) const;
  bool PressedThisFrame(KeyCode key) const;
  bool ReleasedThisFrame(KeyCode key) const;

  void SetMouseButton(int button, bool held);
  void SetMousePosition(Vector2 screenPoint);
  // Wheel movement for the next frame ("Mouse ScrollWheel"), added up until then.
  void ScrollMouse(float amount);
  bool MouseHeld(int button) const;
  bool MousePressedThisFrame(int button) const;
  bool MouseReleasedThisFrame(int button) const;
  Vector2 mousePosition() const { return mouse_.position; }
  Vector2 MouseDelta() const;
  float ScrollDelta() const;

  // A finger put down, moved, lifted or lost. An id that is not down (or already down
  // for BeginTouch) is logged as an error and ignored.
  void BeginTouch(int id, Vector2 screenPoint);
  void MoveTouch(int id, Vector2 screenPoint);
  void EndTouch(int id, Vector2 screenPoint);
  void CancelTouch(int id);
  bool TouchDown(int id) const;
  // Whether a mouse or a finger has been fed at all (until then nothing points anywhere),
  // and whether a real mouse has (not only fingers working it).
  bool pointerUsed() const { return pointerUsed_; }
  bool mousePresent() const { return mousePresent_; }
  // The touches of the current frame, in the order they began.
  std::vector<Touch> Touches() const;
  // True the first time a key name is found to be unknown, so that it is logged once.
  bool FirstUnknownKeyName(const std::string& name) { return unknownKeyNames_.insert(name).second; }

 private:
  struct ButtonState {
    bool held = false;
    long long changedForFrame = -1;  // the frame that sees the last change
  };
  struct MouseState {
    Vector2 position, previous;  // previous: where it was before the frame `movedForFrame`
    long long movedForFrame = -1;
    float scroll = 0;
    long long scrolledForFrame = -1;
  };
  struct TouchEvent {
    long long frame;
    TouchPhase phase;
    Vector2 position, delta;
  };
  struct TouchRecord {
    long long order = 0;
    std::vector<TouchEvent> events;  // by frame; the last one at or before a frame holds for it
  };
  long long NextFrame() const { return engine_.clock().frameCount + 1; }
  // A change is seen by the next frame, or by the one after a change not yet seen.
  static void Change(ButtonState& s, bool held, long long next);
  const ButtonState* FindKey(KeyCode key) const;
  const ButtonState* FindMouse(int button) const;
  bool HeldFor(const ButtonState* s) const;
  bool EdgeFor(const ButtonState* s, bool held) const;
  const TouchEvent* Current(const TouchRecord& r) const;
  bool AddTouchEvent(int id, TouchPhase phase, Vector2 point, const char* what);
  bool IsPrimary(int id) const;

  Engine& engine_;
  std::unordered_map<int, ButtonState> keys_;
  ButtonState mouseButtons_[kMouseButtons];
  MouseState mouse_;
  std::map<int, TouchRecord> touches_;
  long long nextTouchOrder_ = 0;
  bool pointerUsed_ = false;
  bool mousePresent_ = false;
  std::set<std::string> unknownKeyNames_;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By key name ("escape", "space"); an unknown name reads false and is logged once.
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows), -1 to 1;
  // "Mouse X" and "Mouse Y", the mouse movement of this frame (0.1 per pixel);
  // "Mouse ScrollWheel", the wheel movement of this frame; any other name reads 0.
  static float GetAxis(const std::string& axisName);

  // Button 0 left, 1 right, 2 middle; other numbers read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();

  static bool touchSupported();
  static int touchCount();
  // An index outside 0..touchCount-1 is logged and reads a default touch.
  static Touch GetTouch(int index);
};

// The mouse pointer: locked to the window's centre and hidden while a look camera turns.
class Cursor {
 public:
  static bool locked();
  static void SetLocked(bool locked);
  static bool visible();
  static void SetVisible(bool visible);
};
