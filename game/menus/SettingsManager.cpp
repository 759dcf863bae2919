/*
 * Gives the shared options code its start call and its music source.
 */
#include "game/menus/SettingsManager.h"

#include "platform/media/AudioSource.h"

void SettingsManager::Start() { ApplyStoredSettings(); }

AudioSource* SettingsManager::MusicSource() const { return music.get(); }
