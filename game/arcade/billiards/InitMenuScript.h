#pragma once
// The billiard front end's menu glue: hands the menu's objects to the shared match state
// and starts the offline two-seat match at once.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;
class Image;
class Text;

class InitMenuScript : public Behaviour {
 public:
  Ref<Text> playerName, videoRewardText;
  Ref<Image> playerAvatar;
  Ref<GameObject> fbFriendsMenu, matchPlayer, backButtonMatchPlayers, MatchPlayersCanvas, menuCanvas, tablesCanvas,
      gameTitle, changeDialog;
  Ref<Text> inputNewName, tooShortText, coinsText, coinsTextShop;
  Ref<GameObject> coinsTab, dialog;

  void Start() override;

  void playOffline();
  void backToMenuFromTableSelect();
  void showSelectTableScene(bool challengeFriend);
  void switchUser();
  void showChangeDialog();
  void startQuickGame();
  void startQuickGameTableNumer(int tableNumer, int fee);
  void showFacebookFriends();
  void setTableNumber();
  void showAdStore() {}
};
