/*
 * Reads ten engine-wide values through their static getters and writes them back through the
 * matching setters. Both functions must cover the same fields: one that is only captured would
 * stay as the game left it, and one that is only restored would be set to the struct's default.
 */
#include "platform/engine/SavedGlobals.h"

#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/media/QualitySettings.h"
#include "platform/physics/Physics.h"

SavedGlobals SavedGlobals::Capture() {
  SavedGlobals g;
  g.timeScale = Time::timeScale();
  g.fixedDeltaTime = Time::fixedDeltaTime();
  g.gravity = Physics::gravity();
  g.bounceThreshold = Physics::bounceThreshold();
  g.sleepThreshold = Physics::sleepThreshold();
  g.defaultContactOffset = Physics::defaultContactOffset();
  g.solverIterations = Physics::defaultSolverIterations();
  g.autoSyncTransforms = Physics::autoSyncTransforms();
  g.qualityLevel = QualitySettings::GetQualityLevel();
  g.audioPaused = AudioListener::pause();
  return g;
}

// The setters keep their own rules: in a record filled by hand, a negative time scale becomes 0
// and a fixed step of 0 or less is ignored.
void SavedGlobals::Restore() const {
  Time::SetTimeScale(timeScale);
  Time::SetFixedDeltaTime(fixedDeltaTime);
  Physics::SetGravity(gravity);
  Physics::SetBounceThreshold(bounceThreshold);
  Physics::SetSleepThreshold(sleepThreshold);
  Physics::SetDefaultContactOffset(defaultContactOffset);
  Physics::SetDefaultSolverIterations(solverIterations);
  Physics::SetAutoSyncTransforms(autoSyncTransforms);
  QualitySettings::SetQualityLevel(qualityLevel);
  AudioListener::SetPause(audioPaused);
}
