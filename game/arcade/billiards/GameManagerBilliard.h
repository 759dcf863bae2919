#pragma once
// The billiard game's shared match state: one plain object for the whole run, created
// on first use and shared by the front end, the match and the eight-ball template.
// Scene objects are held as weak handles, so a field whose scene has gone reads empty.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/eightball/MatchState.h"

class AudioSource;
class GameObject;
class GameControllerScriptBilliard;
class InitMenuScript;
class PlayFabManager;
namespace eightball {
class CueController;
class FacebookFriendsMenu;
class FacebookManager;
class ControlAvatars;
class ConnectionLost;
class InvitationDialog;
}  // namespace eightball

class GameManagerBilliard : public eightball::MatchState {
 public:
  static GameManagerBilliard& Instance();

  float playerTime = 60;
  bool inviteFriendActivated = false;
  Ref<InitMenuScript> initMenuScript;
  std::string challengedFriendID;
  Ref<GameObject> tablesCanvas;
  std::string ownedCues = "'0'";
  std::string ownedChats;
  Ref<eightball::FacebookFriendsMenu> facebookFriendsMenu;
  Ref<eightball::FacebookManager> facebookManager;
  Ref<GameObject> matchPlayerObject, backButtonMatchPlayers, MatchPlayersCanvas;
  Ref<GameControllerScriptBilliard> gameControllerScript;
  Ref<GameObject> usingCueText;
  bool receivedInitPositions = false;
  std::vector<Vector3> initPositions;
  bool logged = false;
  std::vector<std::string> friendsIDForStatus;
  std::string nameMy, avatarMy, avatarMyUrl;  // a picture is its sprite's name
  Ref<GameObject> dialog;
  std::string nameOpponent, avatarOpponent, opponentPlayFabID;
  std::string facebookIDMy;
  bool playerDisconnected = false;
  Ref<eightball::InvitationDialog> invitationDialog;
  int coinsCount = 0;
  bool opponentDisconnected = false;
  Ref<eightball::CueController> cueController;
  Ref<GameObject> friendButtonMenu, smallMenu;
  Ref<PlayFabManager> playfabManager;
  int tableNumber = 0;
  std::vector<Ref<AudioSource>> audioSources;
  Ref<GameObject> coinsTextMenu, coinsTextShop;
  int cueIndex = 0, cuePower = 0, cueAim = 0, cueTime = 0;
  std::vector<std::pair<std::string, std::string>> friendsStatuses;
  int opponentCueIndex = 0, opponentCueTime = 0;
  Ref<eightball::ControlAvatars> controlAvatars;
  Ref<eightball::ConnectionLost> connectionLost;
  bool opponentActive = true;

  // Back to a fresh match: groups, fouls, turns and the result.
  void resetAllData();
  void resetTurnVariables() { stopTimer = false; }
};
