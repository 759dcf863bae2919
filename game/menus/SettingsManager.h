#pragma once
// The open world's settings panel. It applies the stored options when it starts, moves
// the hub's driving buttons when the controller type or the layout changes, and sets the
// player car's engine volume.
#include "game/menus/SettingsOptions.h"

class AudioSource;

class SettingsManager : public SettingsOptions {
 public:
  SettingsManager() : SettingsOptions(Panel::World) {}

  Ref<AudioSource> music;

  void Start() override;

 protected:
  AudioSource* MusicSource() const override;
};
