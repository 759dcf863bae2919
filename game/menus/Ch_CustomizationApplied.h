#pragma once
// On a character model ("Character_Male", "Character_Female"): dresses the model from the
// stored outfit keys, one category at a time. The keys are built from the model's name.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

class Ch_CustomizationApplied : public Behaviour {
 public:
  using Models = std::vector<Ref<GameObject>>;
  static inline Ref<Ch_CustomizationApplied> instance;

  Ref<GameObject> head;
  Models masks, hats, glasses, hairs, beard, shirts, jackets, pents, shoes;

  void Awake() override;
  void UpdateCustomization(const std::string& category);
  void CharacterCustomized() {}

  // The worn item of a category, C + "_" + category.
  static int WornItem(const std::string& character, const std::string& category);
  static void HideAll(const Models& models);
  // Shows item `index`; an index outside the list shows nothing and says so.
  static void ShowItem(const Models& models, int index, const std::string& what);

 private:
  bool IsMale() const;
  bool IsFemale() const;
  void DressPent(bool dressed, int item);
  void DressHairs(bool dressed, int item);
  void DressHat(bool dressed, int item);
  void DressShoes(bool dressed);
  void DressBeard(bool dressed, int item);
  void DressGlasses(bool dressed, int item);
  void DressJacket(bool dressed, int item);
};
