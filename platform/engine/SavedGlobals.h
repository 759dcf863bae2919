#pragma once
// The engine's global values a mini-game changes for itself (physics settings, time scale,
// graphics quality, the audio pause), taken in one record so that the game can put back
// exactly what it found when it leaves, also when it is left in the middle of play.
#include "platform/engine/Math.h"

struct SavedGlobals {
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  Vector3 gravity;
  float bounceThreshold = 0;
  float sleepThreshold = 0;
  float defaultContactOffset = 0;
  int solverIterations = 0;
  bool autoSyncTransforms = true;
  int qualityLevel = 0;
  bool audioPaused = false;

  // The current engine's values now.
  static SavedGlobals Capture();
  // Sets every value back on the current engine.
  void Restore() const;
  bool operator==(const SavedGlobals&) const = default;
};
