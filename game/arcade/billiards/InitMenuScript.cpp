/*
 * Connects the menu scene to the shared match state and moves the player on to other scenes. Start
 * passes the menu's objects to GameManagerBilliard, fills in the visible texts and then goes
 * directly into playOffline, which prepares the state and loads the game scene. The remaining
 * methods are menu actions: they switch canvases, or pass a request to the Facebook or PlayFab
 * manager held in the shared state and do nothing when that handle is empty.
 */
#include "game/arcade/billiards/InitMenuScript.h"

#include <charconv>

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "game/arcade/billiards/StaticStrings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/packages/eightball/FrontEnd.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void InitMenuScript::Start() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.dialog = dialog;
  gm.tablesCanvas = tablesCanvas;
  if (fbFriendsMenu) gm.facebookFriendsMenu = fbFriendsMenu->GetComponent<eightball::FacebookFriendsMenu>();
  gm.matchPlayerObject = matchPlayer;
  gm.backButtonMatchPlayers = backButtonMatchPlayers;
  gm.MatchPlayersCanvas = MatchPlayersCanvas;
  // The shared state keeps the label's game object; PlayFabManager looks up its Text again
  // whenever the coin count changes.
  if (coinsText) gm.coinsTextMenu = &coinsText->gameObject();
  if (coinsTextShop) gm.coinsTextShop = &coinsTextShop->gameObject();
  gm.initMenuScript = this;
  if (playerName) playerName->text = gm.nameMy;
  // An empty avatar name leaves the picture set in the scene.
  if (playerAvatar && !gm.avatarMy.empty()) playerAvatar->sprite = gm.avatarMy;
  if (videoRewardText) videoRewardText->text = "+" + std::to_string(StaticStrings::rewardForVideoAd);
  if (StaticStrings::hideCoinsTabInShop) Show(coinsTab, false);
  // The arcade machine opens the offline match straight away.
  playOffline();
}

void InitMenuScript::playOffline() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // The reset has to come first: it turns offlineMode off, so running it later would undo the
  // setting below.
  gm.resetAllData();
  gm.tableNumber = 0;
  gm.offlineMode = true;
  gm.roomOwner = true;
  SceneManager::LoadScene("GameScene");
}

void InitMenuScript::backToMenuFromTableSelect() {
  Show(tablesCanvas, false);
  Show(menuCanvas, true);
  Show(gameTitle, true);
}

void InitMenuScript::showSelectTableScene(bool challengeFriend) {
  // With challengeFriend true the flag keeps its present value; it is not set here.
  if (!challengeFriend) GameManagerBilliard::Instance().inviteFriendActivated = false;
  Show(menuCanvas, false);
  Show(gameTitle, false);
  Show(tablesCanvas, true);
}

void InitMenuScript::switchUser() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // The PlayFab manager survives scene loads, so it is destroyed explicitly before the login scene
  // opens.
  if (PlayFabManager* manager = gm.playfabManager.get()) manager->destroy();
  if (gm.facebookManager) gm.facebookManager->destroy();
  if (gm.connectionLost) gm.connectionLost->destroy();
  gm.avatarMy.clear();
  PlayFabManager::EraseStoredLogin();
  gm.resetAllData();
  gm.coinsCount = 0;
  SceneManager::LoadScene("LoginSplash");
}

void InitMenuScript::showChangeDialog() { Show(changeDialog, true); }

void InitMenuScript::startQuickGame() {
  if (eightball::FacebookManager* fb = GameManagerBilliard::Instance().facebookManager.get()) fb->startRandomGame();
}

void InitMenuScript::startQuickGameTableNumer(int tableNumer, int fee) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // Fee and table are stored before the start, and stay stored even if no Facebook manager is
  // there to begin a game.
  gm.payoutCoins = fee;
  gm.tableNumber = tableNumer;
  startQuickGame();
}

void InitMenuScript::showFacebookFriends() {
  if (PlayFabManager* manager = GameManagerBilliard::Instance().playfabManager.get()) manager->GetPlayfabFriends();
}

// A text that is not a table number keeps the table chosen before.
void InitMenuScript::setTableNumber() {
  GameObject* go = GameObject::Find("TextTableNumber");
  Text* label = go ? go->GetComponent<Text>() : nullptr;
  if (!label) {
    Debug::LogError("setTableNumber: there is no table number text.");
    return;
  }
  const std::string& text = label->text;
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: "3" gives 3, while "3a" stops at the letter and is refused.
  // Empty text or a number too large for int comes back as an error, and "-1" parses but fails the
  // sign test.
  if (error != std::errc() || end != text.data() + text.size() || number < 0) {
    Debug::LogError("setTableNumber: '" + text + "' is not a table number; the table stays " +
                    std::to_string(GameManagerBilliard::Instance().tableNumber) + ".");
    return;
  }
  GameManagerBilliard::Instance().tableNumber = number;
}
