#pragma once
// The billiard front end's online manager. No backend, room or chat service is
// connected: every request keeps only its local effects, and the handlers for the
// services' events lie dormant (they still check what they are given).
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;
class Image;
class Text;
namespace eightball {
class FacebookManager;
class FacebookFriendsMenu;
}  // namespace eightball

// A participant of the room service.
struct RealtimePlayer {};

class PlayFabManager : public Behaviour {
 public:
  // What a room event carries: nothing, a text, or ball positions.
  using EventContent = std::variant<std::monostate, std::string, std::vector<Vector3>>;
  static constexpr int kBallCount = 16;
  static constexpr int kMaxCueSeconds = 60;
  static constexpr size_t kMaxImageUrl = 2048;

  PlayFabManager();

  std::string PlayFabId;
  std::string PlayFabTitleID, RealtimeAppID, RealtimeChatID;
  bool multiGame = true;
  bool roomOwner = false;
  Ref<eightball::FacebookManager> fbManager;
  Ref<GameObject> fbButton;
  Ref<eightball::FacebookFriendsMenu> facebookFriendsMenu;
  bool alreadyGotFriends = false;
  Ref<GameObject> menuCanvas, MatchPlayersCanvas, splashCanvas, loginCanvas, registerCanvas;
  bool opponentReady = false, imReady = false;
  Ref<Image> playerAvatar;
  Ref<Text> playerName;
  Ref<GameObject> backButtonMatchPlayers;
  Ref<Text> loginEmail, loginPassword;
  Ref<GameObject> loginInvalidEmailorPassword;
  Ref<Text> regiterEmail, registerPassword, registerNickname;
  Ref<Text> registerInvalidInput;
  Ref<Text> resetPasswordEmail;
  Ref<GameObject> resetPasswordInformationText;
  bool isInLobby = false, isInMaster = false;
  std::string authToken, roomname;

  // The values of the player record the front end builds (nothing stores them).
  const std::map<std::string, std::string>& playerData() const { return playerData_; }

  void Awake() override;
  void Start() override;

  // Local operations.
  void addCoinsRequest(int count);
  void setUsedCue(int index, int power, int aim, int time);
  void updateBoughtCues(int index);
  void updateBoughtChats(int index);
  void setInitNewAccountData();
  void updateCoinsTextMenu();
  void updateCoinsTextShop();
  void GetPlayfabFriends();
  void Login();
  void LoginWithEmailAccount();
  void LoginWithFacebook();
  void RegisterNewAccountWithID();
  void resetPassword();
  void switchUser();
  void destroy();
  void showMenu();
  void startGameScene();
  void challengeFriend(const std::string& id, const std::string& message);
  std::string androidUnique();
  void loadImageOpponent(const std::string& url);
  void getPlayerDataRequest();
  void GetRealtimeToken() {}
  void connectToChat() {}
  void join() {}
  void JoinRoomAndStartGame() {}
  void DisconnecteFromRealtime() {}

  // Dormant handlers of the room and chat services.
  void OnEvent(unsigned char eventcode, const EventContent& content, int senderid);
  void OnRealtimePlayerDisconnected(const RealtimePlayer& player);
  void OnRealtimePlayerConnected(const RealtimePlayer& player);
  void OnDisconnectedFromRealtime();
  void OnJoinedLobby();
  void OnConnectedToMaster();
  void OnJoinedRoom();
  void OnCreatedRoom();
  void OnLeftRoom();
  void OnRealtimeRandomJoinFailed() {}
  void OnConnected();
  void OnDisconnected();
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results);
  void OnUnsubscribed(const std::vector<std::string>&) {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) {}
  void OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channelName);
  void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message);

  // The coin count as the menu and shop show it: "0", or groups of three digits
  // separated by blanks.
  static std::string CoinsText(int coins);
  // Whether the whole text is a well-formed e-mail address (lower-case letters only).
  static bool IsEmail(const std::string& text);
  // Erases the front end's own keys and no other key of the game.
  static void EraseStoredLogin();

 private:
  Routine CheckServiceFlags();
  Routine WaitForGameStart();
  void CopyIdentifiers();
  void ShowInvitation(int kind, const std::vector<std::string>& fields, const std::string& sender,
                      const std::string& message);
  std::map<std::string, std::string> playerData_;
  bool menuRequested_ = false;
};
