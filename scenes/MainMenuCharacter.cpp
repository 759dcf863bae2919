/*
 * Builds the whole character screen in code and wires it to one CharacterSelectionHandler, which
 * holds references to what the builders make and receives most of the clicks. BuildCharacterScreen
 * runs the helpers in turn: camera and models first, then the character bar, the category panels
 * and the variant buttons. A category click goes to OnClickObject, an item click to
 * OnClickObjectIndex and a variant click to that button's ObjectColorsButton, after which the
 * shown model is dressed again. The helpers share no state but the handler and the panels passed
 * to them.
 */
#include <string>
#include <vector>

#include "game/menus/CharacterSelectionHandler.h"
#include "game/menus/Ch_CustomizationApplied.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/ObjectColorsButton.h"
#include "platform/media/Camera.h"
#include "scenes/CharacterModels.h"
#include "scenes/MainMenuAreas.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using H = CharacterSelectionHandler;
using build::AlsoSets;

// The character corner of the menu scene, away from the showroom's cars.
const Vector3 kStage{40, 0, 0};
// One row of buttons serves every category, so this must cover the longest list in Pictures, which
// is the 8 female hats.
const int kVariantButtons = 8;

// Pictures of the colour variants, as many per category as the screen shows for it.
CharacterType Pictures(const std::string& name, bool female) {
  // Numbers start at 0: "hat" with a count of 2 for Character_Male would give "Character_Male hat
  // 0" and "Character_Male hat 1".
  auto list = [&](const char* what, int count) {
    CharacterType::Sprites s;
    for (int i = 0; i < count; ++i) s.push_back(name + " " + what + " " + std::to_string(i));
    return s;
  };
  CharacterType t;
  t._characterName = name;
  t._hatsSprite = list("hat", female ? 8 : 7);
  t._hairsSprite = list("hairs", female ? 3 : 2);
  t._beardSprite = list("beard", 2);
  t._glassesSprite = list("glasses", 1);
  t._jacketsSprite = list("jacket", female ? 3 : 4);
  t._shirtsSprite = list("shirt", female ? 4 : 2);
  t._pentsSprite = list("pent", female ? 4 : 3);
  t._shoesSprite = list("shoes", 2);
  return t;
}

// The three look-at points share the stage's x and z and differ only in height, so moving between
// them tilts the view without turning it sideways.
void BuildCameraAndStage(H& h) {
  GameObject* cam = build::Object("charactersCamera", nullptr, false);
  cam->transform().SetPosition(kStage + Vector3{0, 1.4f, 4});
  Camera* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 30;
  h.charactersCamera = cam;
  h._mainCamera = camera;
  h.characterBG = build::Object("characterBG", nullptr, false);
  auto point = [](const std::string& name, float height) {
    GameObject* p = build::Object(name);
    p->transform().SetPosition(kStage + Vector3{0, height, 0});
    return p;
  };
  // Where the character camera looks: the face, the whole body, the shoes.
  h.facePosition = point("cameraFace", 1.7f);
  h.fullbodyPosition = point("cameraFullBody", 1.0f);
  h.shoesPosition = point("cameraShoes", 0.15f);
  // Copies the reference set just above, so it has to come after fullbodyPosition is filled.
  h.targetLookAt = h.fullbodyPosition;
  h.femaleCharacter = DressedCharacter("Character_Female", nullptr, kStage);
  h.maleCharacter = DressedCharacter("Character_Male", nullptr, kStage);
  // Female is entry 0 and male entry 1, the same numbers the two character buttons pass to
  // OnClickCharacter; keep both in step.
  h._CharacterType = {Pictures("Character_Female", true), Pictures("Character_Male", false)};
}

// A character button with the mark of the character not shown as its first child.
Ref<Button> CharacterButton(H& h, GameObject* bar, int index) {
  Button* b = build::ButtonFor("OnClickCharacter(" + std::to_string(index) + ")", bar, &h, &H::OnClickCharacter, index);
  build::Object("mark", &b->gameObject())->AddComponent<Image>();
  return b;
}

void BuildCharacterBar(H& h, GameObject* canvas, GameObject* categories) {
  GameObject* bar = build::Panel("characterBar", canvas);
  h.femaleBtn = CharacterButton(h, bar, 0);
  h.maleBtn = CharacterButton(h, bar, 1);
  h.ch_CustomizeBtn = &build::SwitchButton("ch_CustomizeBtn", bar, categories, true)->gameObject();
  // Selecting calls the same OnBackToMain as the plain back button below, with no step of its own
  // here.
  h.ch_SelectBtn = &build::ButtonFor("ch_SelectBtn", bar, &h, &H::OnBackToMain)->gameObject();
  build::ButtonFor("RotateObject(1)", bar, &h, &H::RotateObject, 1);
  build::ButtonFor("RotateObject(-1)", bar, &h, &H::RotateObject, -1);
  build::ButtonFor("CharacterRotation(true)", bar, &h, &H::CharacterRotation, true);
  build::ButtonFor("CharacterRotation(false)", bar, &h, &H::CharacterRotation, false);
  build::ButtonFor("OnBackToMain", bar, &h, &H::OnBackToMain);

  GameObject* purchase = build::Panel("ch_PurchaseBtn", canvas, false);
  build::ButtonFor("OnBuyCharacter", purchase, &h, &H::OnBuyCharacter);
  build::ButtonFor("WatchToBuyCharacter", purchase, &h, &H::WatchToBuyCharacter);
  h.ch_PurchaseBtn = purchase;
  h.lowCashMsg = build::Object("lowCashMsg", purchase, false);
}

void BuildCategories(H& h, GameObject* canvas, GameObject* categories) {
  // Pointers to members let one loop fill a different pair of handler fields for each category.
  struct Opener {
    const char* category;
    Ref<Button> H::*button;
    Ref<GameObject> H::*panel;
  };
  const Opener openers[] = {{"Hat", &H::capBtn, &H::capSelectPanel},       {"Hairs", &H::hairBtn, &H::hairSelectPanel},
                            {"Beard", &H::beardBtn, &H::beardSelectPanel}, {"Glasses", &H::glassesBtn, &H::glassesSelectPanel},
                            {"Jacket", &H::dressBtn, &H::dressSelectPanel}, {"Pent", &H::pentBtn, &H::pentSelectPanel},
                            {"Shoes", &H::ShoesBtn, nullptr}};
  for (const Opener& o : openers) {
    Button* b = build::ButtonFor(std::string("OnClickObject(") + o.category + ")", categories, &h, &H::OnClickObject,
                                 std::string(o.category));
    h.*o.button = b;
    // Shoes have no item panel, so their button only calls OnClickObject. Going on with the null
    // member pointer would be undefined behaviour.
    if (!o.panel) continue;
    GameObject* panel = build::Panel(std::string(o.category) + "SelectPanel", canvas, false);
    h.*o.panel = panel;
    // The same click that reports the category also opens its item panel.
    AlsoSets(b, panel, true);
    int items = OutfitItems(o.category);
    for (int item = 0; item < items; ++item)
      build::ButtonFor("OnClickObjectIndex(" + std::to_string(item) + ")", panel, &h, &H::OnClickObjectIndex, item);
  }
}

void BuildVariants(H& h, GameObject* canvas) {
  GameObject* panel = build::Panel("colorSelectionPanel", canvas, false);
  h.colorSelectionPanel = panel;
  // Listeners capture this reference instead of a raw pointer, so a click can test whether the
  // handler still exists.
  Ref<H> handler(&h);
  for (int k = 0; k < kVariantButtons; ++k) {
    GameObject* go = build::Panel("OnClick(" + std::to_string(k) + ")", panel);
    Button* b = go->AddComponent<Button>();
    auto* variant = go->AddComponent<ObjectColorsButton>();
    variant->buttonIndex = k;
    build::Object("lock", go)->AddComponent<Image>()->sprite = "Lock";
    build::Object("selected", go, false)->AddComponent<Image>()->sprite = "Selected";
    // Added ahead of the dressing listener, which passes on _ObjectName but not k: the pick has to
    // be taken in here before the model can show it.
    b->onClick.AddListener([ref = Ref<ObjectColorsButton>(variant), k] {
      if (ObjectColorsButton* v = ref.get()) v->OnClick(k);
    });
    // The shown model puts the chosen variant on at once.
    b->onClick.AddListener([handler] {
      // With the handler gone, no character selected or a model without the dresser component, the
      // click ends here without effect.
      H* s = handler.get();
      GameObject* shown = s ? s->selectedCharacter.get() : nullptr;
      if (auto* dresser = shown ? shown->GetComponent<Ch_CustomizationApplied>() : nullptr)
        dresser->UpdateCustomization(s->_ObjectName);
    });
    // Pushed in loop order, so a button's place in the list equals its buttonIndex.
    h.objectsColorButtons.push_back(b);
  }
  Button* none = build::ButtonFor("OnClickObjectOff", panel, &h, &H::OnClickObjectOff);
  // Takes the first child's place, which keeps "selected" second, as on the variant buttons where
  // "lock" comes first.
  build::Object("icon", &none->gameObject());
  build::Object("selected", &none->gameObject(), false);
  h.noColorBtn = none;

  GameObject* purchase = build::Panel("purchaseBtn", canvas, false);
  build::ButtonFor("OnBuyItem", purchase, &h, &H::OnBuyItem);
  build::ButtonFor("WatchToBuyObject", purchase, &h, &H::WatchToBuyObject);
  h.purchaseBtn = purchase;
  GameObject* apply = build::Panel("applyBtn", canvas, false);
  build::ButtonFor("OnClickApply", apply, &h, &H::OnClickApply);
  h.applyBtn = apply;
}
}  // namespace

// Needs menu.maincamera and menu.mainPanel filled beforehand, since both are read once during the
// build.
void BuildCharacterScreen(MainMenuManager& menu, GameObject* canvas) {
  auto* h = build::Object("CharacterSelectionHandler")->AddComponent<H>();
  h->mainCanvas = canvas;
  h->mainCamera = menu.maincamera;
  BuildCameraAndStage(*h);

  GameObject* screen = build::Object("charactersCanvas", nullptr, false);
  screen->AddComponent<Canvas>()->sortingOrder = 1;
  h->charactersCanvas = screen;
  // Made before the bar because the bar's customize button switches this panel; BuildCategories
  // fills it afterwards.
  GameObject* categories = build::Panel("categoryPanel", screen, false);
  BuildCharacterBar(*h, screen, categories);
  BuildCategories(*h, screen, categories);
  BuildVariants(*h, screen);
  // Runs once the bar, categories and variants are all under the screen, so that the layout has
  // every control to work on.
  build::LayOutControls(screen);

  // Without a main panel the screen is still built, but no button to open it is added.
  if (GameObject* main = menu.mainPanel.get()) build::ButtonFor("OnSelectCharcter", main, h, &H::OnSelectCharcter);
}
}  // namespace scenes
