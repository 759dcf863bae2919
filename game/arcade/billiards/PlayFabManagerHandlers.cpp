// The online manager's handlers for the room and chat services. Nothing calls them
// while no service is connected; what they are handed is checked all the same, and
// anything malformed is logged and dropped without a change.
#include <cmath>
#include <sstream>

#include "game/arcade/billiards/GameControllerScriptBilliard.h"
#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "game/arcade/billiards/StaticStrings.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/SceneManager.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/FrontEnd.h"

namespace {

// Ten getline calls are not needed to see the catch: it gives no field for a separator at the very
// end, so that empty field is added by hand. "a;b;" becomes "a", "b" and "", and the field counts
// checked by the callers stay true. An empty text gives no fields at all.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  if (!text.empty() && text.back() == by) out.push_back("");
  return out;
}

// A whole decimal number, nothing else.
bool ParseInt(const std::string& text, int& out) {
  // The length cap keeps the running value far inside long long, so the range check below sees the
  // true number. The sign counts as a character.
  if (text.empty() || text.size() > 10) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits and is refused here; otherwise it would read as 0.
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  // "9999999999" passes the length check but does not fit an int, so it fails here. On each
  // failure out keeps its old value.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// With the fees 100, 500, 2500 and 10000 this gives 10000, the upper limit for the stake of an
// invitation.
int LargestTableFee() {
  int largest = 0;
  for (int fee : StaticStrings::tableFees()) largest = std::max(largest, fee);
  return largest;
}

// An empty reference counts as a hidden panel, and so does a panel under an inactive parent.
bool PanelShown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

// The payload can hold one of several types. The cases that need it ask with get_if, which gives
// null for any other type, so a payload of the wrong kind is handled like a missing one.
void PlayFabManager::OnEvent(unsigned char eventcode, const EventContent& content, int /*senderid*/) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  switch (eventcode) {
    // 141 and 142 are a pair: the first starts the waiting countdown and shows its bubble, the
    // second marks the opponent active again and hides it. Both do nothing unless the match
    // players panel is on screen.
    case 141:
      if (PanelShown(gm.MatchPlayersCanvas) && gm.controlAvatars) {
        gm.controlAvatars->startWaitingCountdown(StaticStrings::realtimeDisconnectTimeout);
        gm.controlAvatars->showBubble(StaticStrings::waitingForOpponent + " " +
                                      std::to_string(StaticStrings::realtimeDisconnectTimeout));
      }
      break;
    case 142:
      if (PanelShown(gm.MatchPlayersCanvas) && gm.controlAvatars) {
        // Cancels the delayed call by its name, so it does not come up after the opponent is back.
        gm.controlAvatars->CancelInvoke("showLongTimeMessage");
        gm.controlAvatars->opponentActive = true;
        gm.controlAvatars->hideBubble();
      }
      break;
    case 198: {
      Debug::Log("Received 198");
      const auto* positions = std::get_if<std::vector<Vector3>>(&content);
      if (!positions || positions->empty()) {
        Debug::Log("null pos");
        return;
      }
      Debug::Log("not null pos");
      // One position per ball is required, and a single NaN or infinite coordinate rejects the
      // whole set, so a partly usable set is not stored.
      bool finite = positions->size() == kBallCount;
      for (const Vector3& p : *positions) finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
      if (!finite) {
        Debug::LogError("Ignored starting positions: " + std::to_string(kBallCount) + " finite positions expected.");
        return;
      }
      // The positions are stored before the flag is raised, so code that sees the flag finds the
      // full set.
      gm.initPositions = *positions;
      gm.receivedInitPositions = true;
      break;
    }
    case 199: {
      const auto* text = std::get_if<std::string>(&content);
      // "3-15" gives cue 3 and 15 extra seconds. A negative cue such as "-1-5" splits into three
      // fields and already fails on the count.
      std::vector<std::string> fields = text ? Split(*text, '-') : std::vector<std::string>{};
      int cue = 0, seconds = 0;
      if (fields.size() != 2 || !ParseInt(fields[0], cue) || !ParseInt(fields[1], seconds) || cue < 0 ||
          cue >= static_cast<int>(StaticStrings::cues().size()) || seconds < 0 || seconds > kMaxCueSeconds) {
        Debug::LogError("Ignored the opponent's cue: a known cue and 0 to " + std::to_string(kMaxCueSeconds) +
                        " extra seconds expected.");
        return;
      }
      // Cue, seconds and opponentReady are set before the scene load, so the match scene can read
      // them from its start.
      gm.opponentCueIndex = cue;
      gm.opponentCueTime = seconds;
      opponentReady = true;
      SceneManager::LoadScene("GameScene");
      break;
    }
    default:
      break;
  }
}

// Works in two stages. The flag and the avatars are updated in any case; the win is declared only
// if a match script exists, because before that there is no match to win.
void PlayFabManager::OnRealtimePlayerDisconnected(const RealtimePlayer&) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.opponentDisconnected = true;
  if (eightball::ControlAvatars* avatars = gm.controlAvatars.get()) {
    // Once the coins are ready to animate, the avatars handle the loss themselves; before that,
    // the opponent is marked as rejected, the same flag an INVITE_STOP message sets.
    if (gm.readyToAnimateCoins) avatars->playerDisconnected();
    else avatars->rejectedPlayer = true;
    avatars->hideBubble();
  }
  GameControllerScriptBilliard* match = gm.gameControllerScript.get();
  if (!match) return;
  if (eightball::CueController* cue = gm.cueController.get()) cue->hideAllControls();
  Debug::Log("Player disconnected. You won");
  gm.playerDisconnected = true;
  gm.iWon = true;
  match->showMessage(gm.nameOpponent + " disconnected from room");
  gm.stopTimer = true;
  // The win itself is already recorded above, so a missing message object costs only the picture,
  // sound and animation.
  if (eightball::CueController* cue = gm.cueController.get()) {
    if (GameObject* win = cue->winMessage.get()) {
      win->SetActive(true);
      // Index 3 needs at least four sources in the list, hence the size check before the element
      // is touched.
      if (gm.audioSources.size() > 3 && gm.audioSources[3]) gm.audioSources[3]->Play();
      if (Animator* a = win->GetComponent<Animator>()) a->Play("YouWinMessageAnimation");
    }
  }
}

void PlayFabManager::OnRealtimePlayerConnected(const RealtimePlayer&) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (gm.controlAvatars) gm.controlAvatars->hideLongTimeMessage();
  Debug::Log("New player joined");
  if (backButtonMatchPlayers) backButtonMatchPlayers->SetActive(false);
}

void PlayFabManager::OnDisconnectedFromRealtime() {
  Debug::Log("Disconnected from the room service");
  switchUser();
}

void PlayFabManager::OnJoinedLobby() {
  isInLobby = true;
  Debug::Log("OnJoinedLobby");
}

void PlayFabManager::OnConnectedToMaster() { isInMaster = true; }

// The last opponent's avatar is cleared so that it cannot appear for the next one. A guest loses
// the back button at once, while the owner keeps it until OnRealtimePlayerConnected reports that
// somebody has joined.
void PlayFabManager::OnJoinedRoom() {
  Debug::Log("OnJoinedRoom");
  Debug::Log("Owner room: " + Format::Bool(roomOwner));
  GameManagerBilliard::Instance().avatarOpponent.clear();
  if (!roomOwner && backButtonMatchPlayers) backButtonMatchPlayers->SetActive(false);
}

void PlayFabManager::OnCreatedRoom() {
  // Ownership is held twice, here and in the game manager. OnLeftRoom clears both, and a change to
  // one must be made to the other.
  roomOwner = true;
  GameManagerBilliard::Instance().roomOwner = true;
  Debug::Log("OnCreatedRoom");
}

void PlayFabManager::OnLeftRoom() {
  Debug::Log("OnLeftRoom called");
  roomOwner = false;
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.roomOwner = false;
  gm.resetAllData();
}

void PlayFabManager::OnConnected() { Debug::Log("Connected to the chat service"); }

void PlayFabManager::OnDisconnected() { Debug::Log("Chat disconnected called!!!!!!!!!!! Reconnect"); }

void PlayFabManager::OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) {
  Debug::Log("Subscribed to a new channel - set online status!");
}

// Statuses are kept as text in a list of pairs. A known user is updated in place and a new one is
// appended, so repeated updates do not make the list grow. The open friends menu gets the number
// itself.
void PlayFabManager::OnStatusUpdate(const std::string& user, int status, bool, const std::string&) {
  Debug::Log("STATUS UPDATE CHAT!");
  Debug::Log("Status change for: " + user + " to: " + std::to_string(status));
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  bool found = false;
  for (auto& pair : gm.friendsStatuses)
    if (pair.first == user) {
      pair.second = std::to_string(status);
      found = true;
    }
  if (!found) gm.friendsStatuses.emplace_back(user, std::to_string(status));
  if (gm.facebookFriendsMenu) gm.facebookFriendsMenu->updateFriendStatus(user, status);
}

// "KIND;room;text" or, for an invitation, "INVITE_SEND;room;text;stake;table".
void PlayFabManager::OnPrivateMessage(const std::string& sender, const std::string& message, const std::string&) {
  // Messages under the player's own id are dropped first, so an invitation sent from here does not
  // open a dialog here.
  if (sender == PlayFabId) return;
  std::vector<std::string> fields = Split(message, ';');
  // An empty message splits into no fields, so the first one may be read only after this test.
  const std::string kind = fields.empty() ? "" : fields[0];
  bool invitation = kind == "INVITE_SEND";
  bool known = invitation || kind == "INVITE_ACCEPT" || kind == "INVITE_REJECT" || kind == "INVITE_START" ||
               kind == "INVITE_STOP";
  // The exact count keeps the reads of fields[1] to fields[4] below in range.
  // "INVITE_SEND;r7;Play?;500;1" has the five fields an invitation needs. A room or text
  // containing ';' raises the count, and the message is refused.
  if (!known || fields.size() != (invitation ? 5u : 3u)) {
    Debug::LogError("Ignored a malformed chat message from " + sender);
    return;
  }
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (invitation) {
    int stake = 0, table = 0;
    int tables = static_cast<int>(StaticStrings::tableFees().size());
    // Accepts a stake from 0 to 10000 and a table from 0 to 3 with the present fee list. Nothing
    // is stored until both values have passed.
    if (!ParseInt(fields[3], stake) || stake < 0 || stake > LargestTableFee() || !ParseInt(fields[4], table) ||
        table < 0 || table >= tables) {
      Debug::LogError("Ignored an invitation from " + sender + ": its stake or table is not one of the game's.");
      return;
    }
    Debug::Log(kind + " " + message + "  " + sender + " room: " + fields[1]);
    // Table and stake are set before the dialog opens, so they are in place when the player
    // answers it.
    gm.tableNumber = table;
    gm.payoutCoins = stake;
    ShowInvitation(0, fields, sender, message);
    return;
  }
  Debug::Log(kind + " " + message + "  " + sender + " room: " + fields[1]);
  // The dialog's first argument tells the cases apart: 0 for an invitation, 1 for a rejection, 2
  // for an acceptance.
  if (kind == "INVITE_ACCEPT") ShowInvitation(2, fields, sender, message);
  if (kind == "INVITE_REJECT") ShowInvitation(1, fields, sender, message);
  if (kind == "INVITE_STOP" && gm.controlAvatars) gm.controlAvatars->rejectedPlayer = true;
}

// Reads fields[1], the room, and fields[2], the text, without checking, so the caller must have
// verified at least three fields. Without a dialog nothing is shown.
void PlayFabManager::ShowInvitation(int kind, const std::vector<std::string>& fields, const std::string& sender,
                                    const std::string&) {
  if (eightball::InvitationDialog* dialog = GameManagerBilliard::Instance().invitationDialog.get())
    dialog->showDialog(kind, fields[2], sender, fields[1]);
}
