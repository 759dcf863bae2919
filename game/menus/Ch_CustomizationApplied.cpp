/*
 * Dresses a character model by switching its child models on and off according to stored keys.
 * UpdateCustomization reads whether a category has been dressed and which item is worn, then
 * passes both to the method for that category. Those methods generally hide the whole list first
 * and then show one model, with defaults that differ between the male and the female character.
 * Hair and hats also share the stored "HeadStuff" value, which settles which of them the male
 * character shows.
 */
#include "game/menus/Ch_CustomizationApplied.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// The variable exists for the registration that runs when it is initialised. Its value is not
// read, hence the attribute.
[[maybe_unused]] const bool registered = StaticState::Register([] { Ch_CustomizationApplied::instance = nullptr; });

const char* const kMale = "Character_Male";
const char* const kFemale = "Character_Female";
// Beard items 0 and 1 are "no beard"; the models start at item 2.
const int kFirstBeardItem = 2;
}  // namespace

// The first component to wake keeps the place; later ones leave `instance` alone.
void Ch_CustomizationApplied::Awake() {
  if (!instance) instance = this;
}

int Ch_CustomizationApplied::WornItem(const std::string& character, const std::string& category) {
  return PlayerPrefs::GetInt(character + "_" + category);
}

void Ch_CustomizationApplied::HideAll(const Models& models) {
  for (const Ref<GameObject>& m : models)
    if (GameObject* go = m.get()) go->SetActive(false);
}

// Adds a model without hiding the others, so callers run HideAll first. An empty entry inside the
// list shows nothing and gives no warning.
void Ch_CustomizationApplied::ShowItem(const Models& models, int index, const std::string& what) {
  if (index < 0 || index >= static_cast<int>(models.size())) {
    Debug::LogWarning(what + " item " + std::to_string(index) + " is not among its " +
                      std::to_string(models.size()) + " models; none is shown.");
    return;
  }
  if (GameObject* go = models[index].get()) go->SetActive(true);
}

bool Ch_CustomizationApplied::IsMale() const { return name() == kMale; }
bool Ch_CustomizationApplied::IsFemale() const { return name() == kFemale; }

// The "_color" key decides whether a category counts as dressed. For a hat on the male model,
// "Character_Male_Hat_color" must exist, and the item comes from "Character_Male_Hat". An unknown
// category does nothing, nor does a beard or glasses on the female model.
void Ch_CustomizationApplied::UpdateCustomization(const std::string& category) {
  bool dressed = PlayerPrefs::HasKey(name() + "_" + category + "_color");
  int item = WornItem(name(), category);
  if (category == "Pent") DressPent(dressed, item);
  else if (category == "Hairs") DressHairs(dressed, item);
  else if (category == "Hat") DressHat(dressed, item);
  else if (category == "Shoes") DressShoes(dressed);
  else if (category == "Beard" && !IsFemale()) DressBeard(dressed, item);
  else if (category == "Glasses" && !IsFemale()) DressGlasses(dressed, item);
  else if (category == "Jacket") DressJacket(dressed, item);
}

void Ch_CustomizationApplied::DressPent(bool dressed, int item) {
  if (dressed) {
    HideAll(pents);
    if (IsFemale()) {
      // The female model has one look here: model 0, whatever item is stored.
      ShowItem(pents, 0, "Pent");
      Debug::Log("Female Pent");
    } else {
      ShowItem(pents, item, "Pent");
      Debug::Log("Male Pent");
    }
  } else if (IsMale()) {
    HideAll(pents);
    ShowItem(pents, 0, "Pent");
  }
}

void Ch_CustomizationApplied::DressHairs(bool dressed, int item) {
  if (!dressed) {
    if (IsMale()) HideAll(hairs);
    return;
  }
  HideAll(hairs);
  ShowItem(hairs, item, "Hairs");
  Debug::Log("Hairs Purchased Index Update" + std::to_string(item));
  if (!IsMale()) return;
  // Hair has just been shown; now "HeadStuff" may hide it again or hide the hats. DressHat applies
  // the same rule from its side, so with both dressed the result is the same in either order. Any
  // other value leaves both visible.
  std::string headStuff = PlayerPrefs::GetString("HeadStuff");
  if (headStuff == "_Hairs") {
    HideAll(hats);
    Debug::Log("HeadStuff _Hairs");
  } else if (headStuff == "_Hat") {
    HideAll(hairs);
  }
}

void Ch_CustomizationApplied::DressHat(bool dressed, int item) {
  if (!dressed) {
    if (IsMale()) HideAll(hats);
    return;
  }
  HideAll(hats);
  ShowItem(hats, item, "Hat");
  if (!IsMale()) return;
  std::string headStuff = PlayerPrefs::GetString("HeadStuff");
  if (headStuff == "_Hat") {
    HideAll(hairs);
    Debug::Log("HeadStuff _Hat");
  } else if (headStuff == "_Hairs") {
    HideAll(hats);
    Debug::Log("HeadStuff _Hairs");
  }
}

// Shoes have no models of their own to dress.
void Ch_CustomizationApplied::DressShoes(bool dressed) {
  if (!dressed || IsMale()) return;
  Debug::Log(IsFemale() ? "Female Shoes" : "Male Shoes");
}

void Ch_CustomizationApplied::DressBeard(bool dressed, int item) {
  if (!dressed) {
    if (IsMale()) HideAll(beard);
    return;
  }
  HideAll(beard);
  // Item 2 shows beard model 0 and item 5 shows model 3. Lower items leave every beard hidden,
  // without the warning ShowItem would give for a negative index.
  if (item >= kFirstBeardItem) ShowItem(beard, item - kFirstBeardItem, "Beard");
  Debug::Log("Beard " + std::to_string(item));
  Debug::Log(" BeardColor hair");
}

void Ch_CustomizationApplied::DressGlasses(bool dressed, int item) {
  if (!dressed) {
    if (IsMale()) HideAll(glasses);
    return;
  }
  HideAll(glasses);
  ShowItem(glasses, item, "Glasses");
  Debug::Log("Male Glasses");
}

// Unlike the other categories, shirts are hidden even when nothing is stored, because a default
// shirt always follows: 0 for the female model, 1 for the rest.
void Ch_CustomizationApplied::DressJacket(bool dressed, int item) {
  HideAll(shirts);
  if (!dressed) {
    ShowItem(shirts, IsFemale() ? 0 : 1, "Shirt");
    return;
  }
  if (IsFemale()) {
    // Jackets 0 and 1 share the first shirt model, 2 and 3 the second.
    if (item >= 0 && item <= 3) ShowItem(shirts, item / 2, "Jacket");
    else Debug::LogWarning("Jacket item " + std::to_string(item) + " has no shirt model; none is shown.");
    Debug::Log("Female Jacket");
  } else {
    ShowItem(shirts, item, "Jacket");
    Debug::Log("Male Jacket");
  }
}
