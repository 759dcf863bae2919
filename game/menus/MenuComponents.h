#pragma once
// Small components of the menu's screens: the version label, the back key's panel, the
// shop's tabs that follow its scroll bar, item records with stat bars, a turning display
// item, a toggle that recolours its labels, and a button that recolours an object loaded
// by reference.
#include <string>
#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Button;
class GameObject;
class Image;
class Scrollbar;
class Text;
class Toggle;

class VersionDisplay : public Behaviour {
 public:
  std::string textBeforeVersionCode = "Version: ";
  Ref<Text> versionText;

  void Start() override;
};

class Quit : public Behaviour {
 public:
  Ref<GameObject> toggledObj;
  // The back key's name.
  static inline std::string scapeInput = "escape";

  void Update() override;
  void QuitGame();
};

class StoreToggles : public Behaviour {
 public:
  Ref<Toggle> offers, gold, free;
  Ref<Scrollbar> scrolSlider;

  // Bound to the scroll bar's change.
  void ChangeToggle();
};

struct PriceAttributes {
  int cashValue = 0, goldValue = 0, gemsValue = 0;
};

struct ItemStats {
  std::string statName;
  float statValue = 0;  // 0 to 100
  Ref<Text> statHeadingTxt;
  Ref<Image> statFillerImage;

  void Init();
  void SetHeadingTxt();
  void SetImageFill();
};

struct ItemAttributes {
  std::string itemName;
  int itemIndex = 0;
  Ref<GameObject> itemObject;
  std::vector<ItemStats> itemsstats;
  PriceAttributes itemPrice;

  void Init();
};

// A screen listing shop items: their stat bars are filled each time it opens.
class ItemSelectionScreen : public Behaviour {
 public:
  std::vector<ItemAttributes> items;

  void OnEnable() override;
};

class ItemRotationScript : public Behaviour {
 public:
  int speed = 50;  // degrees per second

  void FixedUpdate() override;
};

class ColorChangeButton : public Behaviour {
 public:
  Ref<Toggle> isToggle;
  Color selectedColor = Color::white(), normalColor = Color::white();
  Ref<GameObject> selectImage, normalImage;

  void Start() override;
  void Apply(bool on);
};

class ChangeColorOnClick : public Behaviour {
 public:
  Ref<Button> changeColorButton;
  AssetReference targetAssetReference;
  Color newColor = Color::red();
  Ref<GameObject> targetInstance;

  void Start() override;
  void OnDestroy() override;
  void OnButtonClick();

 private:
  void Loaded(AssetLoadOperation& operation);
};
