// The billiard front end: the menu "Menu", which opens the offline match at once, and
// the login "LoginSplash", which leads back to the menu.
#include <string>

#include "game/arcade/billiards/CueShopController.h"
#include "game/arcade/billiards/FrontEndComponents.h"
#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/InitMenuScript.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "game/arcade/billiards/StaticStrings.h"
#include "platform/engine/SceneManager.h"
#include "platform/packages/eightball/FrontEnd.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {
// An empty label that the manager holds by pointer, to be read or filled in later.
Text* Field(const std::string& name, GameObject* parent) { return build::Label(name, parent, ""); }

// The online manager with the canvases and fields of the login and the menu.
PlayFabManager* BuildOnlineManager(GameObject* canvas) {
  // Both the menu and the login scene start from this. It fills in the login and register parts;
  // menuCanvas, playerName, MatchPlayersCanvas and backButtonMatchPlayers are set afterwards by
  // BuildBilliardMenu and keep their defaults in the login scene.
  auto* manager = build::Object("PlayFabManager")->AddComponent<PlayFabManager>();
  GameObject* splash = build::Panel("splashCanvas", canvas);
  // Login and register are both children of the splash panel, so hiding the splash hides the two
  // together, while each can still be switched on its own.
  GameObject* login = build::Panel("loginCanvas", splash);
  manager->splashCanvas = splash;
  manager->loginCanvas = login;
  manager->loginEmail = Field("loginEmail", login);
  manager->loginPassword = Field("loginPassword", login);
  // The manager keeps the object and not its Text, because this message has fixed words and is
  // just shown or hidden. registerInvalidInput below is kept as a Text, so its words can change
  // with the mistake.
  manager->loginInvalidEmailorPassword = &build::Label("loginInvalidEmailorPassword", login, "Invalid e-mail or password")->gameObject();
  manager->loginInvalidEmailorPassword->SetActive(false);
  GameObject* reg = build::Panel("registerCanvas", splash, false);
  manager->registerCanvas = reg;
  manager->regiterEmail = Field("regiterEmail", reg);
  manager->registerPassword = Field("registerPassword", reg);
  manager->registerNickname = Field("registerNickname", reg);
  manager->registerInvalidInput = Field("registerInvalidInput", reg);
  manager->registerInvalidInput->gameObject().SetActive(false);
  // Resetting the password has no panel of its own: its field, its message and its button sit on
  // the register panel.
  manager->resetPasswordEmail = Field("resetPasswordEmail", reg);
  manager->resetPasswordInformationText = &build::Label("resetPasswordInformationText", reg, "")->gameObject();
  build::ButtonFor("LoginWithEmailAccount", login, manager, &PlayFabManager::LoginWithEmailAccount);
  build::ButtonFor("RegisterNewAccountWithID", reg, manager, &PlayFabManager::RegisterNewAccountWithID);
  build::ButtonFor("resetPassword", reg, manager, &PlayFabManager::resetPassword);
  return manager;
}

void BuildTemplatePieces(GameObject* canvas) {
  // These pieces are reached through the shared manager and not through the scene. Each building
  // of the menu points the manager at the new objects, in place of those from the menu before.
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.facebookManager = build::Object("FacebookManager")->AddComponent<eightball::FacebookManager>();
  gm.controlAvatars = build::Object("ControlAvatars", canvas)->AddComponent<eightball::ControlAvatars>();
  gm.invitationDialog = build::Object("InvitationDialog", canvas, false)->AddComponent<eightball::InvitationDialog>();
  gm.connectionLost = build::Object("ConnectionLost", canvas, false)->AddComponent<eightball::ConnectionLost>();
}

void BuildShop(GameObject* canvas, GameObject* dialog) {
  GameObject* shop = build::Panel("CueShop", canvas);
  const auto& cues = StaticStrings::cues();
  // The position in StaticStrings::cues() is the cue's identity: it goes into the component and
  // into the names "Cue0" and "buyCue0". Reordering the list would therefore change which cue an
  // index means.
  for (int index = 0; index < static_cast<int>(cues.size()); ++index) {
    const StaticStrings::Cue& c = cues[index];
    GameObject* entry = build::Panel("Cue" + std::to_string(index), shop);
    auto* cue = entry->AddComponent<CueShopController>();
    cue->index = index;
    cue->additionalPower = c.power;
    cue->additionalAim = c.aim;
    cue->additionalTime = c.time;
    cue->price = c.price;
    // The label starts empty, since the price is handed over as a number above and the component
    // has its own label to write it in.
    cue->priceText = build::Label("Price", entry, "");
    // Each of the three ratings gets three images, added in the order of i, so entry 0 of a list
    // is the image whose name ends in 0.
    for (int i = 0; i < 3; ++i) {
      cue->forceIndicators.push_back(build::Panel("Force" + std::to_string(i), entry)->GetComponent<Image>());
      cue->aimIndicators.push_back(build::Panel("Aim" + std::to_string(i), entry)->GetComponent<Image>());
      cue->timeIndicators.push_back(build::Panel("Time" + std::to_string(i), entry)->GetComponent<Image>());
    }
    Button* buy = build::ButtonFor("buyCue" + std::to_string(index), entry, cue, &CueShopController::buyCue);
    // This is the button's picture and not the Button itself; with the text and the sprite name
    // below it lets the component change how the button looks.
    cue->button = buy->GetComponent<Image>();
    cue->buttonText = build::Label("ButtonText", &buy->gameObject(), "Buy");
    cue->blueSprite = "ButtonBlue";
  }
  (void)dialog;
}
}  // namespace

void BuildBilliardMenu() {
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  // The manager comes first because several parts below are shared: they are made once and stored
  // in both the manager and the menu.
  PlayFabManager* manager = BuildOnlineManager(canvas);
  BuildTemplatePieces(canvas);

  GameObject* menuCanvas = build::Panel("menuCanvas", canvas);
  manager->menuCanvas = menuCanvas;
  auto* menu = build::Object("InitMenuScript")->AddComponent<InitMenuScript>();
  menu->menuCanvas = menuCanvas;
  menu->gameTitle = &build::Label("gameTitle", menuCanvas, "8 Ball Pool")->gameObject();
  menu->playerName = build::Label("playerName", menuCanvas, "");
  // Both hold the same Text, so a name written by either one shows in the menu.
  manager->playerName = menu->playerName;
  menu->playerAvatar = build::Panel("playerAvatar", menuCanvas)->GetComponent<Image>();
  menu->videoRewardText = build::Label("videoRewardText", menuCanvas, "");
  menu->coinsText = build::Label("coinsText", menuCanvas, "0");
  GameObject* tables = build::Panel("tablesCanvas", canvas, false);
  menu->tablesCanvas = tables;
  // No field keeps this label, so other code has to find it in the tree, and its name should not
  // be changed lightly.
  build::Label("TextTableNumber", tables, "0");
  menu->MatchPlayersCanvas = build::Panel("MatchPlayersCanvas", canvas, false);
  manager->MatchPlayersCanvas = menu->MatchPlayersCanvas;
  menu->matchPlayer = build::Panel("matchPlayer", menu->MatchPlayersCanvas.get());
  menu->backButtonMatchPlayers = build::Panel("backButtonMatchPlayers", menu->MatchPlayersCanvas.get());
  // The same panel object again, so hiding it through the menu also hides it for the manager.
  manager->backButtonMatchPlayers = menu->backButtonMatchPlayers;
  GameObject* friends = build::Panel("fbFriendsMenu", canvas, false);
  friends->AddComponent<eightball::FacebookFriendsMenu>();
  menu->fbFriendsMenu = friends;
  // The dialog has to exist before the name field and the warning, which are made as its children.
  menu->changeDialog = build::Panel("changeDialog", canvas, false);
  menu->inputNewName = build::Label("inputNewName", menu->changeDialog.get(), "");
  menu->tooShortText = build::Label("tooShortText", menu->changeDialog.get(), "");
  menu->coinsTab = build::Panel("coinsTab", canvas);
  // A second label for the coins, apart from coinsText on the menu, so a change of the amount has
  // to reach both.
  menu->coinsTextShop = build::Label("coinsTextShop", menu->coinsTab.get(), "0");
  menu->dialog = build::Panel("dialog", canvas, false);
  build::ButtonFor("playOffline", menuCanvas, menu, &InitMenuScript::playOffline);
  build::ButtonFor("switchUser", menuCanvas, menu, &InitMenuScript::switchUser);
  build::ButtonFor("showFacebookFriends", menuCanvas, menu, &InitMenuScript::showFacebookFriends);
  // The trailing false is the argument the handler gets at each press, and the button's name
  // spells it out.
  build::ButtonFor("showSelectTableScene(False)", menuCanvas, menu, &InitMenuScript::showSelectTableScene, false);
  build::ButtonFor("backToMenuFromTableSelect", tables, menu, &InitMenuScript::backToMenuFromTableSelect);
  build::ButtonFor("setTableNumber", tables, menu, &InitMenuScript::setTableNumber);
  BuildShop(canvas, menu->dialog.get());

  GameObject* playerMenu = build::Panel("smallMenu", canvas);
  auto* friendCheck = playerMenu->AddComponent<CheckIfPlayerIsFriend>();
  // The component is told about the very panel it sits on, so it can handle that panel as a whole.
  friendCheck->smallMenu = playerMenu;
  friendCheck->AddFriendButton = build::Panel("AddFriendButton", playerMenu);
  auto* clear = build::Object("ClearStoredValues")->AddComponent<ClearStoredValues>();
  build::ButtonFor("clear", canvas, clear, &ClearStoredValues::clear);
  // Comes last, when every button and panel is already under the canvas to be laid out.
  build::LayOutControls(canvas);
}

void BuildBilliardLogin() {
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  PlayFabManager* manager = BuildOnlineManager(canvas);
  // The login: an identifier of the device, then the menu.
  Button* login = build::ButtonFor("Login", manager->loginCanvas.get(), manager, &PlayFabManager::Login);
  // A further listener on the same button, so one press both logs in and changes the scene. It
  // captures nothing, so it holds no pointer into the scene that the change replaces.
  login->onClick.AddListener([] { SceneManager::LoadScene("Menu"); });
  build::LayOutControls(canvas);
}
}  // namespace scenes
