#pragma once
// The frame's small components where the scenes place them: store links, reminders,
// advert placements, loading and effect components.
class GameObject;
class GamePlayManager;
class MainMenuManager;

namespace scenes {
struct SettingsPanelUi;

// Start-up scene: the reward reminder, the timed bar on the loading panel.
void AddStartupFrameComponents(GameObject* loadingPanel);
// Main menu: the review prompt, and the share, rate and more-games buttons on `mainPanel`.
void AddMenuStoreLinks(GameObject* mainPanel);
// Main menu: the small banner over the mode selection, the cross-promotion icons, the
// camera's far plane by the device's memory, the fade panel's fade, the city backdrop
// loaded by reference.
void AddMenuFrameComponents(MainMenuManager& menu);
// Open world: the pause panel's banner and advert button, the interstitial when a level
// is completed, the loading screen's interstitial, the assets panel's timed bar, the main
// camera's per-layer cull distances, the harbour's bobbing buoys.
void AddWorldFrameComponents(GamePlayManager& hub, GameObject* canvas);
// A world challenge marker: arrows lit one by one above it and a scrolling arrow strip.
void AddChallengeMarkerHints(GameObject& marker);
// The effect a broken destruction box leaves: its particles, gone after a second.
void AddBrokenBoxEffect(GameObject& effect);
// A settings panel: a fill image under each volume slider that follows it.
void AddSliderFills(const SettingsPanelUi& ui);
}  // namespace scenes
