/*
 * Small front-end hooks that pass menu objects to the shared state or forward a button's press to
 * the online manager, doing nothing where the object they need is absent.
 */
#include "game/arcade/billiards/FrontEndComponents.h"

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Ui.h"

void CheckIfPlayerIsFriend::Start() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.smallMenu = smallMenu;
  gm.friendButtonMenu = AddFriendButton;
  if (gm.offlineMode) {
    if (AddFriendButton) AddFriendButton->SetActive(false);
    height = kOfflineHeight;
  }
}

void ClearStoredValues::clear() { PlayFabManager::EraseStoredLogin(); }

void DisconnectFromRealtime::Disconnect() {
  if (PlayFabManager* manager = GameManagerBilliard::Instance().playfabManager.get()) manager->DisconnecteFromRealtime();
}

// The button is a separate reference and may outlive this component. Clearing removes all its
// listeners, including those added elsewhere.
void RoomButton::OnDestroy() {
  if (button) button->onClick.RemoveAllListeners();
}
