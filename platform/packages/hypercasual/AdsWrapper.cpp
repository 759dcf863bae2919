/*
 * Drives adverts through callbacks that may arrive long after the call that asked for them. No
 * load or show goes ahead until the initialisation begun in Start has come back. A finished load
 * fills a slot and a show empties it, so each show needs a load of its own. Callbacks that touch
 * the wrapper hold a Ref and test it first, because the component may be gone by then.
 */
#include "platform/packages/hypercasual/AdsWrapper.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace hypercasual {

void AdsWrapper::Awake() { instance = this; }

void AdsWrapper::Start() {
  MobileAds::Initialize([self = Ref<AdsWrapper>(this)](const InitializationStatus&) {
    AdsWrapper* w = self.get();
    if (!w) return;
    w->initialised_ = true;
    // Loops over a copy, so a handler may add or remove handlers while it runs. One added later is
    // not called; isInitialised() tells a latecomer.
    auto handlers = w->moduleStarted_;
    for (auto& [id, h] : handlers) h(kModule);
  });
}

void AdsWrapper::RequestInterstitial() {
  if (!initialised_) return;
  InterstitialAd::Load(interstitialUnit, {},
                       [self = Ref<AdsWrapper>(this)](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                         if (AdsWrapper* w = self.get(); w && ad) w->interstitial_ = ad;
                       });
}

void AdsWrapper::RequestRewardedVideo() {
  if (!initialised_) return;
  RewardedAd::Load(rewardedUnit, {},
                   [self = Ref<AdsWrapper>(this)](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
                     if (AdsWrapper* w = self.get(); w && ad) w->rewarded_ = ad;
                   });
}

void AdsWrapper::ShowInterstitial(std::function<void(bool)> onComplete) {
  bool allowed = initialised_ && interstitial_ && interstitial_->CanShowAd();
  // After one refusal the remaining conditions are not asked, and none is asked when no advert is
  // ready, so a condition cannot rely on being called at every attempt.
  for (auto& [id, condition] : conditions_)
    if (allowed && !condition()) allowed = false;
  if (!allowed) {
    if (onComplete) onComplete(false);
    return;
  }
  auto ad = std::move(interstitial_);
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
  // Both listeners share one callback. It is swapped for null as it is called, so a second event
  // finds it empty and the game hears one result per show.
  auto finish = [done](bool shown) {
    if (*done) std::exchange(*done, nullptr)(shown);
  };
  ad->OnAdFullScreenContentClosed.AddListener([finish] { finish(true); });
  ad->OnAdFullScreenContentFailed.AddListener([finish](AdError) { finish(false); });
  ad->Show();
}

void AdsWrapper::ShowRewardedVideo(std::function<void(bool)> onComplete) {
  if (rewardedPending_ || !initialised_ || !rewarded_ || !rewarded_->CanShowAd()) {
    // Asking with nothing to show starts a load, so a later ask can succeed.
    if (!rewardedPending_) RequestRewardedVideo();
    if (onComplete) onComplete(false);
    return;
  }
  rewardedPending_ = true;
  auto ad = std::move(rewarded_);
  auto earned = std::make_shared<bool>(false);
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
  // Reports whether the reward was earned, not its argument: a video closed early gives false
  // although it was shown. The pending flag drops before the callback runs, so the callback itself
  // may ask for another video.
  auto finish = [self = Ref<AdsWrapper>(this), done, earned](bool) {
    if (AdsWrapper* w = self.get()) w->rewardedPending_ = false;
    if (*done) std::exchange(*done, nullptr)(*earned);
  };
  ad->OnAdFullScreenContentClosed.AddListener([finish] { finish(true); });
  ad->OnAdFullScreenContentFailed.AddListener([finish](AdError) { finish(false); });
  ad->Show([earned](Reward) { *earned = true; });
}

void AdsWrapper::ShowBanner() {
  if (!initialised_) return;
  if (!banner_) {
    banner_ = BannerView::Create(bannerUnit, BannerView::Size::AdaptiveFullWidth, AdPosition::Bottom);
    banner_->LoadAd({});
  }
  banner_->Show();
}

int AdsWrapper::AddModuleStarted(std::function<void(const std::string&)> handler) {
  // Handlers and conditions draw ids from one counter: a handler given 1 may be followed by
  // condition 2.
  moduleStarted_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void AdsWrapper::RemoveModuleStarted(int id) {
  std::erase_if(moduleStarted_, [id](const auto& e) { return e.first == id; });
}

int AdsWrapper::AddInterstitialCondition(std::function<bool()> condition) {
  conditions_.emplace_back(nextId_, std::move(condition));
  return nextId_++;
}

void AdsWrapper::RemoveInterstitialCondition(int id) {
  std::erase_if(conditions_, [id](const auto& e) { return e.first == id; });
}

}  // namespace hypercasual
