#pragma once
// The table's own start menu: items that pulse while the pointer is over them, and the
// three kinds of item. The arcade flow starts the table directly and never shows it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class menuScript : public Behaviour {
 public:
  static constexpr float kPulse = 0.2f;
  static constexpr float kPulseSpeed = 4;
  static constexpr float kRestTolerance = 0.01f;

  void Start() override;
  void Update() override;
  void OnMouseEnter() override { over_ = true; }
  void OnMouseExit() override { over_ = false; }
  bool pulsing() const { return pulsing_; }

 private:
  Vector3 restScale_ = Vector3::one();
  float t_ = 0;
  bool over_ = false;
  bool pulsing_ = false;
};

class playScript : public menuScript {
 public:
  void OnMouseUpAsButton() override;
};

class exitScript : public menuScript {
 public:
  void OnMouseUpAsButton() override;
};

class optionScript : public menuScript {
 public:
  void OnMouseUpAsButton() override;
};
