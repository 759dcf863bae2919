/*
 * Runs the front end's account, coin, cue and friend actions on local data alone. One manager
 * stays alive across scene loads; Start registers it in GameManagerBilliard and launches a
 * coroutine that waits until both players are ready. Changes go to the shared state first and are
 * then copied as text into playerData_, and the coin labels are redrawn from the shared count.
 * Scene changes follow either from a direct call or from coroutines that watch the ready and
 * connection flags.
 */
#include "game/arcade/billiards/PlayFabManager.h"

#include <regex>

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/StaticStrings.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Guid.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/FrontEnd.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// The manager kept across scene loads.
Ref<PlayFabManager> kept;
// Drops the handle only; the manager's game object is not destroyed here.
[[maybe_unused]] const bool registered = StaticState::Register([] { kept.reset(); });

void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(const Ref<GameObject>& go, const std::string& text) {
  if (go)
    if (Text* t = go->GetComponent<Text>()) t->text = text;
}
// Formats one entry of the cue and chat lists: 3 becomes '3'.
std::string Quoted(int value) { return "'" + std::to_string(value) + "'"; }
}  // namespace

PlayFabManager::PlayFabManager() = default;

void PlayFabManager::CopyIdentifiers() {
  PlayFabTitleID = StaticStrings::PlayFabTitleID;
  RealtimeAppID = StaticStrings::RealtimeAppID;
  RealtimeChatID = StaticStrings::RealtimeChatID;
}

// A manager that wakes replaces the one kept from an earlier scene, so there is only
// ever one, and it belongs to the scene that was opened last.
void PlayFabManager::Awake() {
  if (PlayFabManager* old = kept.get(); old && old != this) Object::Destroy(&old->gameObject());
  kept = this;
  CopyIdentifiers();
  // Surviving the load also keeps WaitForGameStart with an object to run on after the scene
  // changes.
  Object::DontDestroyOnLoad(&gameObject());
}

void PlayFabManager::Start() {
  Debug::Log("Timeout 4");
  CopyIdentifiers();
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.playfabManager = this;
  if (GameObject* fb = GameObject::Find("FacebookManager")) fbManager = fb->GetComponent<eightball::FacebookManager>();
  if (fbManager) gm.facebookManager = fbManager;
  // Copied once, so InitMenuScript must have registered the friends menu by now for
  // GetPlayfabFriends to reach it through this field.
  facebookFriendsMenu = gm.facebookFriendsMenu;
  StartCoroutine(WaitForGameStart());
}

std::string PlayFabManager::CoinsText(int coins) {
  if (coins == 0) return "0";
  // Grouping commas turn into blanks: 1250000 is shown as 1 250 000.
  std::string text = Format::Grouped(coins);
  for (char& c : text)
    if (c == ',') c = ' ';
  return text;
}

void PlayFabManager::addCoinsRequest(int count) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // Offline matches leave the coins alone: playOffline sets this flag, so neither the count, the
  // record nor the labels change. Otherwise the count may be negative to take coins away.
  if (gm.offlineMode) return;
  gm.coinsCount += count;
  playerData_["Coins"] = std::to_string(gm.coinsCount);
  updateCoinsTextMenu();
  updateCoinsTextShop();
  Debug::Log("Coins updated successfull ");
}

void PlayFabManager::updateCoinsTextMenu() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  SetText(gm.coinsTextMenu, CoinsText(gm.coinsCount));
}

void PlayFabManager::updateCoinsTextShop() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  SetText(gm.coinsTextShop, CoinsText(gm.coinsCount));
}

void PlayFabManager::setUsedCue(int index, int power, int aim, int time) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.cueIndex = index;
  gm.cuePower = power;
  gm.cueAim = aim;
  gm.cueTime = time;
  // The cue exists only while a table is loaded; without one the choice is still kept in the
  // shared state and the record.
  if (eightball::CueController* cue = gm.cueController.get()) cue->changeCueImage(index);
  // Field order is index, power, aim, time: 2, 3, 1, 4 is written as '2';'3';'1';'4'.
  playerData_["UsedCue"] = Quoted(index) + ";" + Quoted(power) + ";" + Quoted(aim) + ";" + Quoted(time);
}

void PlayFabManager::updateBoughtCues(int index) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // Appends without looking for duplicates. From the starting list '0', buying cue 3 gives
  // '0';'3', and buying it again adds a second '3'.
  gm.ownedCues += ";" + Quoted(index);
  playerData_["Cues"] = gm.ownedCues;
}

void PlayFabManager::updateBoughtChats(int index) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.ownedChats += ";" + Quoted(index);
  playerData_["Chats"] = gm.ownedChats;
}

// Overwrites the owned items, cue and coins in both the shared state and the record. The coin
// labels are not redrawn, so a caller with a visible menu must update them.
void PlayFabManager::setInitNewAccountData() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.ownedCues = Quoted(0);
  gm.ownedChats.clear();
  gm.cueIndex = gm.cuePower = gm.cueAim = gm.cueTime = 0;
  gm.coinsCount = StaticStrings::initCoinsCount;
  playerData_["Cues"] = gm.ownedCues;
  playerData_["Chats"] = gm.ownedChats;
  playerData_["UsedCue"] = "'0';'0';'0';'0'";
  playerData_["Coins"] = std::to_string(gm.coinsCount);
}

void PlayFabManager::GetPlayfabFriends() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  // The friends menu is given its empty list on the first call only; later calls go straight to
  // showing it.
  if (!alreadyGotFriends) {
    Debug::Log("IND");
    gm.friendsIDForStatus.clear();
    if (facebookFriendsMenu) facebookFriendsMenu->addFriends({}, {}, {});
    alreadyGotFriends = true;
  } else {
    Debug::Log("show firneds FFFF");
  }
  // The stored login type picks the route: Facebook logins ask the Facebook manager for friends to
  // invite, all others open the friends menu.
  if (PlayerPrefs::GetString("LoggedType") != "Facebook") {
    if (facebookFriendsMenu) facebookFriendsMenu->showFriends();
  } else if (fbManager) {
    fbManager->getInvitableFriends();
  }
}

void PlayFabManager::Login() {
  std::string id = PlayerPrefs::GetString("unique_identifier");
  // The identifier is made once and reused by later logins, until EraseStoredLogin deletes it and
  // the next login creates a new one.
  if (id.empty()) {
    id = Guid::NewGuid();
    PlayerPrefs::SetString("unique_identifier", id);
  }
  Debug::Log("UNIQUE IDENTIFIER: " + id);
}

// No password is read or kept: the login has nowhere to go.
void PlayFabManager::LoginWithEmailAccount() { Show(loginInvalidEmailorPassword, false); }

void PlayFabManager::LoginWithFacebook() {
  playerData_["LoggedType"] = "Facebook";
  playerData_["PlayerAvatarUrl"] = GameManagerBilliard::Instance().avatarMyUrl;
}

bool PlayFabManager::IsEmail(const std::string& text) {
  // Compiled once, on the first call. The part before the @ may not hold two dots in a row, so a.b
  // passes and a..b fails. The domain is a bracketed numeric address or dotted labels whose last
  // one has 2 to 24 characters.
  static const std::regex pattern(
      R"(^("[^"\\]*(\\.[^"\\]*)*"|[0-9a-z](([-!#$%&'*+/=?^`{}|~_0-9a-z]|\.(?!\.))*[0-9a-z])?))"
      R"(@(\[(\d{1,3}\.){3}\d{1,3}\]|([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9])$)");
  return std::regex_match(text, pattern);
}

void PlayFabManager::RegisterNewAccountWithID() {
  if (registerInvalidInput) registerInvalidInput->gameObject().SetActive(false);
  std::string email = regiterEmail ? regiterEmail->text : "";
  // Only the length of the password is taken. A missing input field counts as empty and so fails
  // the check below; five characters are too few, six are enough.
  size_t passwordLength = registerPassword ? registerPassword->text.size() : 0;
  std::string nickname = registerNickname ? registerNickname->text : "";
  if (!IsEmail(email) || passwordLength < 6 || nickname.empty()) {
    if (Text* note = registerInvalidInput.get()) {
      note->gameObject().SetActive(true);
      note->text = "Invalid input specified";
    }
  }
}

void PlayFabManager::resetPassword() { Show(resetPasswordInformationText, false); }

void PlayFabManager::EraseStoredLogin() {
  for (const char* key : {"unique_identifier", "LoggedType", "email_account", "password"}) PlayerPrefs::DeleteKey(key);
}

// Unlike InitMenuScript::switchUser, this leaves the stored login keys in place and also clears
// the logged flag. The manager destroys itself last, because the scene load alone would not remove
// it.
void PlayFabManager::switchUser() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (gm.facebookManager) gm.facebookManager->destroy();
  if (fbManager) fbManager->destroy();
  if (gm.connectionLost) gm.connectionLost->destroy();
  gm.avatarMy.clear();
  gm.resetAllData();
  gm.coinsCount = 0;
  gm.logged = false;
  SceneManager::LoadScene("LoginSplash");
  destroy();
}

void PlayFabManager::destroy() { Object::Destroy(&gameObject()); }

void PlayFabManager::showMenu() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  Show(menuCanvas, true);
  if (playerName) playerName->text = gm.nameMy;
  if (playerAvatar && !gm.avatarMy.empty()) playerAvatar->sprite = gm.avatarMy;
  Show(splashCanvas, false);
}

void PlayFabManager::startGameScene() { SceneManager::LoadScene("GameScene"); }

void PlayFabManager::challengeFriend(const std::string& id, const std::string& /*message*/) {
  Debug::Log("Send invitation to: " + id);
}

std::string PlayFabManager::androidUnique() { return SystemInfo::deviceUniqueIdentifier(); }

// Only a secure address of bounded length is taken; headless, nothing is fetched and the
// address stands for the picture.
void PlayFabManager::loadImageOpponent(const std::string& url) {
  Debug::Log("Opponent image url: " + url);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test, and
  // it is case-sensitive. An address of 2048 characters passes, one of 2049 is refused, and a
  // refusal leaves the earlier opponent picture and foundPlayer untouched.
  if (url.rfind("https://", 0) != 0 || url.size() > kMaxImageUrl) {
    Debug::LogError("Opponent image refused: only https addresses up to " + std::to_string(kMaxImageUrl) +
                    " characters are loaded.");
    return;
  }
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.avatarOpponent = url;
  if (gm.controlAvatars) gm.controlAvatars->foundPlayer = true;
  Show(backButtonMatchPlayers, false);
}

void PlayFabManager::getPlayerDataRequest() {
  // Cleared for each request, so a later one can open the menu again.
  menuRequested_ = false;
  StartCoroutine(CheckServiceFlags());
}

Routine PlayFabManager::CheckServiceFlags() {
  while (!(isInLobby && isInMaster)) co_await WaitForSeconds{0.1f};
  // Two requests made before the connection leave two coroutines waiting; the first to get here
  // sets the flag and the second then skips the load.
  if (!menuRequested_) {
    menuRequested_ = true;
    SceneManager::LoadScene("Menu");
  }
}

Routine PlayFabManager::WaitForGameStart() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  while (true) {
    co_await NextFrame{};
    // The room owner needs just the two ready flags; the other player also waits for the ball
    // positions. roomOwner is this manager's own field, not the shared one that playOffline sets.
    if (opponentReady && imReady && (roomOwner || gm.receivedInitPositions)) {
      SceneManager::LoadScene("GameScene");
      // The loop runs on after the load, so both flags must drop or the scene would be loaded
      // again on the next frame.
      opponentReady = imReady = false;
    }
  }
}
