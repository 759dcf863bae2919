/*
 * Fills the player's profile panel and the top bar that shows the name and badge. BuildProfile is
 * the way in and does nothing unless the manager already has both panels; it also copies the click
 * sound and uses the main panel, so those must be built earlier. The name is put together from
 * letter pickers whose texts are handed to the profile handler.
 */
#include <string>
#include <vector>

#include "game/menus/MainMenuManager.h"
#include "game/menus/PlayerProfile.h"
#include "scenes/MainMenuAreas.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using Menu = MainMenuManager;
const int kBadges = 6;

Button* PlainButton(const std::string& name, GameObject* parent) {
  return build::Panel(name, parent)->AddComponent<Button>();
}

// Gives "Badge 0" to "Badge 5". The top bar and the badge chooser both take their list from here,
// so an index means the same badge in both.
std::vector<std::string> Badges() {
  std::vector<std::string> badges;
  for (int i = 0; i < kBadges; ++i) badges.push_back("Badge " + std::to_string(i));
  return badges;
}

// The top bar: the player's name and badge, and the profile and coin buttons that work
// while the bar is shown.
void BuildTopBar(Menu& menu, GameObject* bar) {
  build::Label("NumberPlate", bar, "");
  build::Object("BadgeImage", bar)->AddComponent<Image>();
  auto* name = bar->AddComponent<CarPlayerName>();
  name->Player_name = build::Label("Player_name", bar, "");
  name->bagesimages = Badges();
  auto* buttons = bar->AddComponent<ProfileEnable>();
  buttons->profilebtn = &build::ButtonFor("profilebtn", bar, &menu, &Menu::UnlockedAnimation)->gameObject();
  buttons->coinBtn = &PlainButton("coinBtn", bar)->gameObject();
}
}  // namespace

void BuildProfile(Menu& menu) {
  GameObject* panel = menu.Profilepanel.get();
  GameObject* bar = menu.uperbar.get();
  // Tested before anything is created, so a missing panel does not leave half a profile behind.
  if (!panel || !bar) return;
  BuildTopBar(menu, bar);

  // Seven letter pickers spell the name; an unused letter is a blank.
  auto* profile = panel->AddComponent<PlayerProfile_Handler>();
  profile->clickSound = menu.clickSound;
  profile->ProfilePanel = panel;
  // The count comes from the handler's own constant, which keeps the number of pickers in step
  // with the handler.
  for (int i = 0; i < PlayerProfile_Handler::kLetters; ++i) {
    std::string n = "(" + std::to_string(i) + ")";
    GameObject* holder = build::Object("letter" + n, panel);
    auto* picker = holder->AddComponent<ChangeAlphabets>();
    picker->displayText = build::Label("displayText", holder, " ");
    picker->up = PlainButton("up" + n, holder);
    picker->down = PlainButton("down" + n, holder);
    // The picker's own text object is shared with the handler, in order, so inputname[2] is the
    // text that picker 2 shows.
    profile->inputname.push_back(picker->displayText);
  }
  profile->showname = build::Label("showname", panel, "");
  profile->displayName1 = build::Label("displayName1", panel, "");
  profile->displayLetters = build::Label("displayLetters", panel, "");
  build::ButtonFor("savedata", panel, profile, &PlayerProfile_Handler::savedata);

  GameObject* badgeHolder = build::Object("badges", panel);
  auto* badges = badgeHolder->AddComponent<BagesImages>();
  badges->bagesimages = Badges();
  badges->showimage = build::Object("showimage", badgeHolder)->AddComponent<Image>();
  build::ButtonFor("Up", badgeHolder, badges, &BagesImages::Up);
  build::ButtonFor("Down", badgeHolder, badges, &BagesImages::Down);

  // Closing takes two actions on one button: hide the profile, then show the main panel.
  Button* close = build::SwitchButton("CloseProfile", panel, panel, false);
  build::AlsoSets(close, menu.mainPanel.get(), true);
}
}  // namespace scenes
