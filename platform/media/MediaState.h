#pragma once
// The render and audio settings of one engine, read by the static faces QualitySettings
// and AudioListener. Headless: nothing is rendered or heard, the values are state that
// tests and the runner read.
#include "platform/engine/Engine.h"

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowQuality { Disable, HardOnly, All };

class MediaState : public EngineSubsystem {
 public:
  explicit MediaState(Engine&) {}
  static MediaState& Of(Engine& engine) { return engine.Subsystem<MediaState>(); }

  int qualityLevel = 5;
  int masterTextureLimit = 0;  // 0 full, 1 half, 2 quarter, 3 eighth resolution
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
  int antiAliasing = 0;  // samples: 0, 2, 4 or 8
  ShadowQuality shadows = ShadowQuality::All;
  int shadowCascades = 4;
  bool audioPaused = false;
  float audioVolume = 1;
};
