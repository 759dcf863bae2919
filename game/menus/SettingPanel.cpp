/*
 * Flips the audio pause and a music flag, both static and so shared between panels, and turns the
 * slider position into a quality level.
 */
#include "game/menus/SettingPanel.h"

#include "platform/engine/StaticState.h"
#include "platform/media/AudioSource.h"
#include "platform/media/QualitySettings.h"

namespace {
const bool registered = StaticState::Register([] {
  SettingPanel::issound = false;
  SettingPanel::ismusic = false;
});
}  // namespace

void SettingPanel::Soundfun() {
  issound = !issound;
  AudioListener::SetPause(issound);
}

void SettingPanel::Musicfun() { ismusic = !ismusic; }

void SettingPanel::QualityFun() {
  // The cast drops the fraction, so 2.9 selects level 2.
  if (Slider* s = MySLider.get()) QualitySettings::SetQualityLevel(static_cast<int>(s->value()));
}
