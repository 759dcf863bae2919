/*
 * Adds three extras to the main menu: a version label, a question before quitting and a tabbed
 * shop with a turning display item. BuildMenuExtras is the way in, and it reads mainPanel and
 * uperbar from the manager, so both have to be filled in before it runs; when either is null, the
 * piece that hangs on it is skipped. Both new panels start hidden. The shop is opened by the coin
 * button, which is reached through the ProfileEnable component on the top bar.
 */
#include <string>

#include "game/menus/MainMenuManager.h"
#include "game/menus/MenuComponents.h"
#include "game/menus/PlayerProfile.h"
#include "platform/media/Renderer.h"
#include "platform/ui/ScrollView.h"
#include "scenes/MainMenuAreas.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
const Color kTabSelected{1, 0.8f, 0, 1};

struct ShopItem {
  const char* name;
  float speed, handling, braking;
};
const ShopItem kShopItems[] = {{"Coin pack", 40, 60, 75}, {"Gold pack", 70, 55, 80}};

void BuildExitPanel(GameObject* canvas) {
  GameObject* exit = build::Panel("exitPanel", canvas, false);
  build::Label("Question", exit, "Leave the city?");
  // The component lives on an object of its own, not under the panel, so hiding the question does
  // not switch it off.
  auto* quit = build::Object("Quit")->AddComponent<Quit>();
  quit->toggledObj = exit;
  build::ButtonFor("QuitGame", exit, quit, &Quit::QuitGame);
  // The panel is both the parent and the target, so "No" hides the panel it stands on.
  build::SwitchButton("No", exit, exit, false);
}

Toggle* Tab(const std::string& name, GameObject* shop) {
  GameObject* go = build::Panel(name, shop);
  Toggle* toggle = go->AddComponent<Toggle>();
  build::Label("label", go, name);
  auto* colours = go->AddComponent<ColorChangeButton>();
  colours->isToggle = toggle;
  colours->selectedColor = kTabSelected;
  colours->normalColor = Color::white();
  return toggle;
}

void BuildItems(GameObject* shop) {
  auto* screen = shop->AddComponent<ItemSelectionScreen>();
  // The position in kShopItems becomes itemIndex and also sets the price, so reordering the table
  // changes both.
  for (size_t i = 0; i < std::size(kShopItems); ++i) {
    const ShopItem& s = kShopItems[i];
    GameObject* row = build::Object(std::string(s.name), shop);
    ItemAttributes item;
    item.itemName = s.name;
    item.itemIndex = static_cast<int>(i);
    item.itemObject = row;
    // The price rises by 500 a row: index 0 costs 500 and index 1 costs 1000, with the other two
    // amounts left at zero.
    item.itemPrice = {500 * static_cast<int>(i + 1), 0, 0};
    const std::pair<const char*, float> stats[] = {{"Speed", s.speed}, {"Handling", s.handling}, {"Braking", s.braking}};
    for (const auto& [statName, value] : stats) {
      ItemStats stat;
      stat.statName = statName;
      stat.statValue = value;
      stat.statHeadingTxt = build::Label(std::string(statName) + "Heading", row, "");
      stat.statFillerImage = build::Object(std::string(statName) + "Bar", row)->AddComponent<Image>();
      item.itemsstats.push_back(stat);
    }
    // Added last because push_back copies the item: stats appended to the local one afterwards
    // would not reach the screen's list.
    screen->items.push_back(item);
  }
}

// The shop's turning display item, repainted by a button once it has loaded.
void BuildDisplayItem(GameObject* shop) {
  GameObject* turning = build::Object("shopDisplay");
  turning->transform().SetPosition({40, 0, 10});
  turning->AddComponent<ItemRotationScript>();
  auto* paint = shop->AddComponent<ChangeColorOnClick>();
  paint->changeColorButton = build::Panel("ChangeColor", shop)->AddComponent<Button>();
  paint->targetAssetReference = AssetReference(Prefab{"ShopCar", [](GameObject& go) {
                                                        go.transform().SetPosition({40, 0.5f, 10});
                                                        go.AddComponent<MeshRenderer>()->sharedMaterials = {
                                                            Material::Shared("ShopCarPaint")};
                                                      }});
}

void BuildShop(MainMenuManager& menu, GameObject* canvas) {
  GameObject* shop = build::Panel("shopPanel", canvas, false);
  auto* tabs = shop->AddComponent<StoreToggles>();
  tabs->offers = Tab("offers", shop);
  tabs->gold = Tab("gold", shop);
  tabs->free = Tab("free", shop);
  GameObject* barObject = build::Panel("scrolSlider", shop);
  Scrollbar* bar = barObject->AddComponent<Scrollbar>();
  // The listener holds a Ref and tests it on each call instead of keeping a raw pointer. The
  // scroll value is ignored; a movement just triggers ChangeToggle.
  bar->onValueChanged.AddListener([ref = Ref<StoreToggles>(tabs)](float) {
    if (StoreToggles* t = ref.get()) t->ChangeToggle();
  });
  tabs->scrolSlider = bar;
  BuildItems(shop);
  BuildDisplayItem(shop);
  build::SwitchButton("CloseShop", shop, shop, false);
  // The top bar's coin button opens the shop.
  if (GameObject* top = menu.uperbar.get())
    if (auto* buttons = top->GetComponent<ProfileEnable>())
      if (GameObject* coins = buttons->coinBtn.get()) build::AlsoSets(coins->GetComponent<Button>(), shop, true);
}
}  // namespace

void BuildMenuExtras(MainMenuManager& menu, GameObject* canvas) {
  if (GameObject* main = menu.mainPanel.get())
    build::Label("versionText", main, "")->gameObject().AddComponent<VersionDisplay>();
  BuildExitPanel(canvas);
  BuildShop(menu, canvas);
}
}  // namespace scenes
