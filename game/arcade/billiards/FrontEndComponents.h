#pragma once
// Small components of the billiard front end.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Button;
class GameObject;

// The player menu: hands its panel and add-friend button to the shared state.
class CheckIfPlayerIsFriend : public Behaviour {
 public:
  static constexpr float kOfflineHeight = 260;
  Ref<GameObject> smallMenu;
  Ref<GameObject> AddFriendButton;
  float height = 320;  // of the panel
  void Start() override;
};

// Bound to a button: forgets the front end's login, and nothing else of the game.
class ClearStoredValues : public Behaviour {
 public:
  void clear();
};

class DisconnectFromRealtime : public Behaviour {
 public:
  void Disconnect();
};

// A room's button in a list; its listeners go with it.
class RoomButton : public Behaviour {
 public:
  Ref<Button> button;
  void OnDestroy() override;
};

class FriendsFilteringScript : public Behaviour {};

class PlayFabFriendScript : public Behaviour {
 public:
  std::string id;
  Ref<GameObject> onlineStatus, offlineStatus;
};
