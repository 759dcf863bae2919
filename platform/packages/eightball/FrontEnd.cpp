/*
 * Removes a panel or manager by destroying its whole game object, and fills and shows the friends
 * menu.
 */
#include "platform/packages/eightball/FrontEnd.h"

#include "platform/engine/GameObject.h"

namespace eightball {

void FacebookManager::destroy() { Object::Destroy(&gameObject()); }

// Replaces the earlier lists instead of extending them; entries are not checked for equal counts.
void FacebookFriendsMenu::addFriends(std::vector<std::string> friendIds, std::vector<std::string> friendNames,
                                     std::vector<std::string> friendAvatars) {
  ids = std::move(friendIds);
  names = std::move(friendNames);
  avatars = std::move(friendAvatars);
}

void FacebookFriendsMenu::showFriends() {
  shownCount++;
  gameObject().SetActive(true);
}

void ConnectionLost::destroy() { Object::Destroy(&gameObject()); }

}  // namespace eightball
