#pragma once
// The interchangeable parts on a car model (rims, spoilers, licence plates) and the part
// buttons of the showroom. The same part components sit on the showroom's cars and on the
// world's player car, which keeps only its stored parts.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

// What a part kind stores: "Car" + i + unlockText + n owns part n, "Car" + i + appliedKey
// is the part shown.
struct PartKind {
  const char* unlockText;
  const std::string& appliedKey;
  // Whether part 0 is owned without its flag in the showroom's preview.
  bool firstIsFree;
};
extern const PartKind kRimParts, kSpoilerParts, kPlateParts;

// The stored part of car `carIndex`.
int AppliedPart(const PartKind& kind, int carIndex);
bool PartUnlocked(const PartKind& kind, int carIndex, int partIndex);

// The shared handling of one list of models: exactly one shown, an index outside the list
// shown as model 0 (logged once per component).
class PartModels : public Behaviour {
 protected:
  void ShowOnly(std::vector<Ref<GameObject>>& models, int index);
  // The world's car drops every model but the stored one.
  void KeepOnly(std::vector<Ref<GameObject>>& models, int index);
  int InList(const std::vector<Ref<GameObject>>& models, int index);
  static void Show(const Ref<GameObject>& go, bool on);

 private:
  bool loggedOutOfRange_ = false;
};

class RimsCustomization : public PartModels {
 public:
  static inline int rimIndex = 0;
  bool hasDefaultTyre = false;
  Ref<GameObject> defaultTyre;
  Ref<GameObject> tyreRubber;
  std::vector<Ref<GameObject>> rims;
  bool isGamePlayCar = false;

  void Start() override;
  void UpdateRims();
  void ChangeRims();

 private:
  void ShowRim(int index);
};

class SpoilersCustomization : public PartModels {
 public:
  static inline int spoilerIndex = 0;
  bool hasDefaultspoiler = false;
  Ref<GameObject> defaultspoiler;
  std::vector<Ref<GameObject>> spoilers;
  bool isGamePlayCar = false;

  void Start() override;
  void Updatespoilers();
  void Changespoilers();

 private:
  void ShowSpoiler(int index);
};

class LicensePlatesCustomization : public PartModels {
 public:
  static inline int LicensePlateIndex = 0;
  std::vector<Ref<GameObject>> LicensePlates;
  bool isGamePlayCar = false;

  void Start() override;
  void UpdateLicensePlates();
  void ChangeLicensePlates();
};

// A part button of the showroom: child 0 is its lock mark, child 1 its selection mark.
class PartButton : public Behaviour {
 public:
  int buttonIndex = 0;
  void OnEnable() override { Refresh(false); }
  void Update() override { Refresh(true); }

 protected:
  explicit PartButton(const PartKind& kind) : kind_(kind) {}

 private:
  void Refresh(bool withSelection);
  const PartKind& kind_;
};

class WheelsButton : public PartButton {
 public:
  WheelsButton() : PartButton(kRimParts) {}
};
class SpoilersButton : public PartButton {
 public:
  SpoilersButton() : PartButton(kSpoilerParts) {}
};
class PlatesButtons : public PartButton {
 public:
  PlatesButtons() : PartButton(kPlateParts) {}
};

// Shows or hides child `index` of `go`, when it has one.
void ShowChild(GameObject& go, int index, bool on);
