#pragma once
// Tools for trying things out in a scene: a plain wheel-collider car, slow motion on the
// space key, a push at start, an on-screen colour picker and two frame-time displays.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/media/Material.h"

class Rigidbody;
class Text;
class Texture2D;
class WheelCollider;

struct Wheel {
  Ref<WheelCollider> wheelCollider;
  bool Steering = false;
  bool Motor = false;
  bool Handbrake = false;
  float DefSidewaysStiffness = 1;
};

class SimpleCarController : public Behaviour {
 public:
  std::vector<Wheel> Wheels;
  float MotorPower = 0;
  float SteeringAngle = 0;
  float BrakingTorque = 0;
  float SteeringSpeed = 0;
  float SmoothSteeringInput = 0;

  void Start() override;
  void Update() override;
  // Pushing against the way a wheel turns brakes it, once it turns faster than 20 rpm.
  static float BrakeTorqueFor(float vertical, float rpm, float brakingTorque);
};

class TimeManager : public Behaviour {
 public:
  float slowdownFactor = 0.25f;
  float slowdownLength = 2;
  void Update() override;
};

class TestingScript : public Behaviour {
 public:
  Ref<Rigidbody> rb;
  void Start() override;
};

class ColorPicker : public Behaviour {
 public:
  bool showPicker = false;
  Color setColor;
  Color lastSetColor;
  bool clickDown = false;
  std::shared_ptr<Texture2D> colorPicker;
  std::shared_ptr<Texture2D> displayPicker;
  float positionLeft = 0;
  float positionTop = 0;
  int textureWidth = 0;
  int textureHeight = 0;
  std::shared_ptr<Texture2D> saturationTexture;
  Texture styleTexture;  // the skin's, not drawn here

  void Awake() override;
  void OnGUI() override;
};

// Frame times smoothed over about ten frames.
struct FrameTimeSmoothing {
  float deltaTime = 0;
  void Add(float frameSeconds) { deltaTime += (frameSeconds - deltaTime) * 0.1f; }
  // "16.7 ms (60 fps)"; empty before the first frame.
  std::string Readout() const;
};

class FPSDisplay : public Behaviour {
 public:
  Ref<Text> display;
  float deltaTime = 0;
  Color color{0, 0, 0.5f, 1};  // kept for the designer, the text keeps its own

  void Update() override;
  void OnGUI() override;
};

class fpsDisplay : public Behaviour {
 public:
  Ref<Text> fpsText;
  float deltaTime = 0;

  void Update() override;
  void OnGUI() override;
};
