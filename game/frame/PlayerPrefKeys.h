#pragma once
// The table of shared key names, and the helpers that build composite keys so that
// writers and readers cannot drift apart.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class PlayerPrefKeys : public Behaviour {
 public:
  static const std::string PlayerName;
  static const std::string PlayerPic;
  static const std::string GoldKey;
  static const std::string CoinsKey;
  static const std::string GemsKey;
  static const std::string SelectedVehicleKey;
  static const std::string Car;
  static const std::string CarRims;
  static const std::string CarSpoilers;
  static const std::string CarLicensePlates;
  static const std::string SelectedItemKey;
  static const std::string SelectedLevelKey;
  static const std::string UnlockedLevelKey;
  static const std::string UnlockedModeKey;
  static const std::string SelectedEnvironmentKey;
  static const std::string SoundKey;
  static const std::string MusicKey;
  static const std::string FirstTimePlayedKey;

  void Awake() override;

  static void SetIntegerKeyValue(const std::string& key, int val);
  static int GetIntegerKeyValue(const std::string& key);
  static void SetStringKeyValue(const std::string& key, const std::string& val);
  // Defaults to a single space, unlike the store's own empty text.
  static std::string GetStringKeyValue(const std::string& key);
  static void SetFloatKeyValue(const std::string& key, float val);
  static float GetFloatKeyValue(const std::string& key);
};

// Composite keys: base texts, decimal indices and names joined without separators.
namespace PrefKey {
// "Car" + index: the showroom car at that index is owned.
std::string CarOwned(int carIndex);
// "Car" + car + kind + part, e.g. CarPart(3, "UnlockedRim", 2) gives "Car3UnlockedRim2".
std::string CarPart(int carIndex, const std::string& partKind, int partIndex);
// Object name + kind + colour text, e.g. "Car_1OwnedColorRGBA(1.000, 0.000, 0.000, 1.000)".
std::string ColorOwned(const std::string& carObjectName, const std::string& colorKind, const Color& color);
// Flags are integers; only 1 means yes.
bool Flag(const std::string& key);
}  // namespace PrefKey
