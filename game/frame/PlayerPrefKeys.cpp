/*
 * Defines the texts under which progress is stored, thin typed wrappers over the store, and the
 * builders of composite keys. The wrappers are static and need no instance. The constants are
 * built during static initialisation, so initialisers of statics in other source files must not
 * rely on them.
 */
#include "game/frame/PlayerPrefKeys.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Format.h"
#include "platform/store/PlayerPrefs.h"

// These texts are the stored names themselves: after changing one, values saved under the old text
// are no longer found.
const std::string PlayerPrefKeys::PlayerName = "PlayerName";
const std::string PlayerPrefKeys::PlayerPic = "PlayerPic";
const std::string PlayerPrefKeys::GoldKey = "Gold";
const std::string PlayerPrefKeys::CoinsKey = "Coins";
const std::string PlayerPrefKeys::GemsKey = "Gems";
const std::string PlayerPrefKeys::SelectedVehicleKey = "SelectedVehicle";
// Also the prefix of the composite keys below, so changing it affects car and part ownership too.
const std::string PlayerPrefKeys::Car = "Car";
const std::string PlayerPrefKeys::CarRims = "CarRims";
const std::string PlayerPrefKeys::CarSpoilers = "CarSpoilers";
const std::string PlayerPrefKeys::CarLicensePlates = "CarLicensePlates";
const std::string PlayerPrefKeys::SelectedItemKey = "SelectedItem";
const std::string PlayerPrefKeys::SelectedLevelKey = "SelectedLevel";
const std::string PlayerPrefKeys::UnlockedLevelKey = "UnlockedLevel";
const std::string PlayerPrefKeys::UnlockedModeKey = "UnlockedMode";
const std::string PlayerPrefKeys::SelectedEnvironmentKey = "SelectedEnvironment";
const std::string PlayerPrefKeys::SoundKey = "Sound";
const std::string PlayerPrefKeys::MusicKey = "Music";
const std::string PlayerPrefKeys::FirstTimePlayedKey = "FirstTimePlayed";

// Keeps the object alive across scene loads.
void PlayerPrefKeys::Awake() { DontDestroyOnLoad(&gameObject()); }

void PlayerPrefKeys::SetIntegerKeyValue(const std::string& key, int val) { PlayerPrefs::SetInt(key, val); }
// An absent key and a stored 0 look the same to the caller.
int PlayerPrefKeys::GetIntegerKeyValue(const std::string& key) { return PlayerPrefs::GetInt(key, 0); }
void PlayerPrefKeys::SetStringKeyValue(const std::string& key, const std::string& val) {
  PlayerPrefs::SetString(key, val);
}
// To detect an absent key, compare with " "; a test for empty text would miss it.
std::string PlayerPrefKeys::GetStringKeyValue(const std::string& key) { return PlayerPrefs::GetString(key, " "); }
void PlayerPrefKeys::SetFloatKeyValue(const std::string& key, float val) { PlayerPrefs::SetFloat(key, val); }
float PlayerPrefKeys::GetFloatKeyValue(const std::string& key) { return PlayerPrefs::GetFloat(key, 0); }

namespace PrefKey {
std::string CarOwned(int carIndex) { return PlayerPrefKeys::Car + std::to_string(carIndex); }

// An empty kind makes the key ambiguous: car 1 with part 2 would give "Car12", which is also
// CarOwned(12).
std::string CarPart(int carIndex, const std::string& partKind, int partIndex) {
  return PlayerPrefKeys::Car + std::to_string(carIndex) + partKind + std::to_string(partIndex);
}

// Built on the object's name, not its index, so renaming a car object loses track of its owned
// colours.
std::string ColorOwned(const std::string& carObjectName, const std::string& colorKind, const Color& color) {
  return carObjectName + colorKind + Format::ColorText(color);
}

// An absent key reads as no, and so does a count that has reached 2; keys that are added up need a
// different test.
bool Flag(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }
}  // namespace PrefKey
