// The pick-up drive's rewarded videos, restarts and ways out.
#include "game/arcade/pickup/Manger_Pickemup.h"
#include "game/frame/AdmobAdsManager.h"
#include "game/menus/MainMenuManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// Reward compares the requested value with this one and then pays the fixed sum below; nothing is
// multiplied.
constexpr int kMultiplyVideo = 6;
constexpr int kMultiplyReward = 36;

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
}  // namespace

void Manger_Pickemup::ShowVideoRestart1() {
  Show(LoadingAds_Panel, true);
  StartCoroutine(RewardedVideoAfterFrame(&Manger_Pickemup::FailVideoRestart));
}

void Manger_Pickemup::ShowRewardedVideo_RewardAdd(int reward) {
  Show(LoadingAds_Panel, true);
  rewardamount = reward;
  StartCoroutine(RewardedVideoAfterFrame(&Manger_Pickemup::Reward));
  // Clears an earlier multiply request, which would make Reward pay the fixed sum instead of
  // rewardamount. The coroutine is still in its opening wait, so this comes before the callback.
  rewardmultiple1 = 0;
}

void Manger_Pickemup::ShowRewardedVideo_Multply(int reward) {
  Show(LoadingAds_Panel, true);
  rewardmultiple1 = reward;
  StartCoroutine(RewardedVideoAfterFrame(&Manger_Pickemup::Reward));
}

// The wait lets the loading panel appear before the video is requested. The panel comes down
// whether or not there is an ads manager, and onReward is handed over as the reward callback
// rather than called here.
Routine Manger_Pickemup::RewardedVideoAfterFrame(void (Manger_Pickemup::*onReward)()) {
  co_await WaitForSecondsRealtime{0};
  Show(LoadingAds_Panel, false);
  if (AdmobAdsManager* ads = mediationHandler.get())
    ads->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate(this, onReward));
  else
    Debug::LogWarning("Pick-up drive: no advertising manager, no rewarded video");
}

void Manger_Pickemup::Reward() {
  if (rewardmultiple1 == kMultiplyVideo) {
    userreward = kMultiplyReward;
    CashAdd(kMultiplyReward);
    // Slot 2 is the win panel's text, so the sum shown there is replaced, while the wallet gets
    // this sum on top of the reward Completed already added.
    if (CashEarned_Text.size() > 2 && CashEarned_Text[2]) CashEarned_Text[2]->text = "$ " + std::to_string(kMultiplyReward);
    return;
  }
  CashAdd(rewardamount);
}

void Manger_Pickemup::FailVideoRestart() {
  // Written before the load so that OnEnable in the reloaded scene continues the drive. WayPoint
  // is left alone here, whereas Restart sets it to 0.
  PlayerPrefs::SetInt("VideoRestart", 1);
  SceneManager::LoadScene("CarPickMeUp");
}

void Manger_Pickemup::Restart() {
  SceneManager::LoadScene("CarPickMeUp");
  PlayerPrefs::SetInt("WayPoint", 0);
}

void Manger_Pickemup::ArcadeRestart() {
  // The arcade flag stays set, so OnEnable picks the arcade variant again.
  SceneManager::LoadScene("ArcadeCarPickMeUp");
  PlayerPrefs::SetInt("WayPoint", 0);
}

// Both ways out resume the audio first: a game left with its sound switched off must not
// start the next scene silenced.
void Manger_Pickemup::ExitGame() {
  AudioListener::SetPause(false);
  // With both marks cleared, the next ordinary start is not taken for an arcade one, and the next
  // arcade visit is due its interstitial again.
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  // Undoes the portrait mode that OnEnable set.
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene(2);
}

void Manger_Pickemup::MainMenu() {
  AudioListener::SetPause(false);
  if (AdmobAdsManager* ads = mediationHandler.get()) ads->HideAdaptiveBanner();
  // Set before the load; being static, it carries over to the next scene.
  MainMenuManager::isModeSelection = true;
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene("MainMenu");
}
