#pragma once
// The character controller's named inputs: each reads a keyboard name (a key, "Mouse0".."Mouse2"
// or a keyboard axis), a joystick name and a mobile name. Mobile names are fed by on-screen
// virtual buttons and axes (`MobileInputs`), so a phone and a keyboard drive the same input.
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

// What the on-screen controls hold this frame, by mobile name.
class MobileInputs : public EngineSubsystem {
 public:
  explicit MobileInputs(Engine& engine) : engine_(engine) {}
  static MobileInputs& Current() { return Engine::Current().Subsystem<MobileInputs>(); }

  void SetButton(const std::string& name, bool held);
  // Pressed for exactly one frame: the next one the game sees.
  void Tap(const std::string& name);
  void SetAxis(const std::string& name, float value) { axes_[name] = value; }
  bool Held(const std::string& name) const;
  bool Pressed(const std::string& name) const;
  float Axis(const std::string& name) const;

 private:
  struct Button {
    bool held = false;
    long long pressedFrame = -1;
    long long tapFrame = -1;
  };
  long long NextFrame() const { return engine_.clock().frameCount + 1; }
  Engine& engine_;
  std::map<std::string, Button> buttons_;
  std::map<std::string, float> axes_;
};

class GenericInput {
 public:
  GenericInput() = default;
  GenericInput(std::string keyboard, std::string joystick, std::string mobile)
      : keyboard(std::move(keyboard)), joystick(std::move(joystick)), mobile(std::move(mobile)) {}

  std::string keyboard, joystick, mobile;

  bool GetButtonDown() const;
  bool GetButton() const;
  // A keyboard axis ("Horizontal", "Mouse X", ...) plus the mobile axis; a button reads 0 or 1.
  float GetAxis() const;
  // Whether any of its sources is working this frame.
  bool inUse() const { return GetButton() || GetAxis() != 0; }

 private:
  // Unknown names are logged once each and read as nothing.
  static bool KnownKeyboardName(const std::string& name);
};

// An on-screen button that holds a mobile input while a finger or the mouse is on it.
class VirtualButton : public Behaviour {
 public:
  std::string inputName;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnDisable() override;
};
