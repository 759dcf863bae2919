#pragma once
// The frame's small components where the scenes place them: store links, reminders,
// advert placements, loading and effect components.
class GameObject;
class GamePlayManager;

namespace scenes {
// Start-up scene: the reward reminder.
void AddStartupFrameComponents();
// Main menu: the review prompt, and the share, rate and more-games buttons on `mainPanel`.
void AddMenuStoreLinks(GameObject* mainPanel);
// Main menu: the small banner over the mode selection, the cross-promotion icons.
void AddMenuAdPlacements(GameObject* modeSelectionPanel, GameObject* mainPanel);
// Open world: the pause panel's banner and advert button, the interstitial when a level
// is completed, and the loading screen's interstitial.
void AddWorldAdPlacements(GamePlayManager& hub, GameObject* canvas);
}  // namespace scenes
