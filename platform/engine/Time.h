#pragma once
// The engine's clock. Times are seconds; the simulated clock is advanced frame by frame.
struct Clock {
  double time = 0;          // scaled, since the engine started
  double unscaledTime = 0;  // real, since the engine started
  double fixedTime = 0;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double fixedAccumulator = 0;
  long long frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static float unscaledTime();
  static float fixedTime();
  // Inside FixedUpdate this is the fixed step, as in the original engine.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static int frameCount();
  static float realtimeSinceStartup();
};
