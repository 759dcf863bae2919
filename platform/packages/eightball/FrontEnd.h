#pragma once
// The template's front-end pieces that the game's menu and online manager call: the
// social login, the friends menu, the avatar panel of the opponent search, the
// invitation dialog and the connection-lost panel. No service stands behind them: each
// keeps what it was asked, for the scene and the tests to read.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eightball {

class FacebookManager : public Behaviour {
 public:
  int randomGamesAsked = 0;
  int invitableFriendsAsked = 0;
  void startRandomGame() { randomGamesAsked++; }
  void getInvitableFriends() { invitableFriendsAsked++; }
  void destroy();
};

class FacebookFriendsMenu : public Behaviour {
 public:
  std::vector<std::string> ids, names, avatars;
  int shownCount = 0;
  std::vector<std::pair<std::string, int>> statusUpdates;
  void addFriends(std::vector<std::string> friendIds, std::vector<std::string> friendNames,
                  std::vector<std::string> friendAvatars);
  void showFriends();
  void updateFriendStatus(const std::string& user, int status) { statusUpdates.emplace_back(user, status); }
};

// The opponent-search panel's two avatars, its bubble and waiting countdown.
class ControlAvatars : public Behaviour {
 public:
  // A search that takes long shows a note, by a delayed call the panel can cancel.
  ControlAvatars() {
    Callable("showLongTimeMessage", [this] { longTimeMessageShown = true; });
  }
  bool opponentDisconnected = false;
  bool bubbleShown = false;
  std::string bubbleText;
  bool longTimeMessageShown = false;
  int waitingCountdown = 0;
  bool opponentActive = true;
  bool rejectedPlayer = false;
  bool foundPlayer = false;

  void playerDisconnected() { opponentDisconnected = true; }
  void hideBubble() { bubbleShown = false; }
  void showBubble(const std::string& text) {
    bubbleShown = true;
    bubbleText = text;
  }
  void hideLongTimeMessage() { longTimeMessageShown = false; }
  void startWaitingCountdown(int seconds) {
    waitingCountdown = seconds;
    opponentActive = false;
  }
};

// Kinds: 0 an invitation, 1 rejected, 2 accepted.
class InvitationDialog : public Behaviour {
 public:
  struct Shown {
    int kind;
    std::string text, sender, room;
  };
  std::vector<Shown> shown;
  void showDialog(int kind, const std::string& text, const std::string& sender, const std::string& room) {
    shown.push_back({kind, text, sender, room});
  }
};

class ConnectionLost : public Behaviour {
 public:
  void destroy();
};

}  // namespace eightball
