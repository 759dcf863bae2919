#pragma once
// The graphics quality the game asks for. Levels are indices into the quality table.
#include <string>
#include <vector>

#include "platform/media/MediaState.h"

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // An index outside the table is logged and ignored.
  static void SetQualityLevel(int level);
  static int masterTextureLimit();
  static void SetMasterTextureLimit(int limit);
  static AnisotropicFiltering anisotropicFiltering();
  static void SetAnisotropicFiltering(AnisotropicFiltering mode);
  static int antiAliasing();
  // 0, 2, 4 or 8 samples; other counts are rounded down to one of those.
  static void SetAntiAliasing(int samples);
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality quality);
  static int shadowCascades();
  // 0, 2 or 4 cascades.
  static void SetShadowCascades(int cascades);
};
