/*
 * Static accessors over the current engine's MediaState, so the values belong to an engine and not
 * to the process. Numeric setters adjust a value to a supported one before storing it, except the
 * quality level, which refuses a bad index.
 */
#include "platform/media/QualitySettings.h"

#include <algorithm>

namespace {
// Looked up on each call, because a cached reference would outlive a change of engine.
MediaState& M() { return MediaState::Of(Engine::Current()); }
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> table = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return table;
}

int QualitySettings::GetQualityLevel() { return M().qualityLevel; }
void QualitySettings::SetQualityLevel(int level) {
  // Six names make 0 to 5 valid.
  if (level < 0 || level >= static_cast<int>(names().size())) {
    Debug::LogError("Quality level " + std::to_string(level) + " is not in the quality table.");
    return;
  }
  M().qualityLevel = level;
}

int QualitySettings::masterTextureLimit() { return M().masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { M().masterTextureLimit = std::clamp(limit, 0, 3); }

AnisotropicFiltering QualitySettings::anisotropicFiltering() { return M().anisotropicFiltering; }
void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering mode) { M().anisotropicFiltering = mode; }

int QualitySettings::antiAliasing() { return M().antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
  // For example 6 gives 4, and 1 or a negative count gives 0.
  M().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

ShadowQuality QualitySettings::shadows() { return M().shadows; }
void QualitySettings::SetShadows(ShadowQuality quality) { M().shadows = quality; }

int QualitySettings::shadowCascades() { return M().shadowCascades; }
void QualitySettings::SetShadowCascades(int cascades) {
  // Rounds down as well: 3 gives 2, 1 gives 0.
  M().shadowCascades = cascades >= 4 ? 4 : cascades >= 2 ? 2 : 0;
}
