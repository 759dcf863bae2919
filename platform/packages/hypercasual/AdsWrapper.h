#pragma once
// The template's own advert wrapper over the advertising service: it starts its module,
// keeps one interstitial and one rewarded video loaded, asks the game's extra conditions
// before an interstitial, and tells every show's end through a callback.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Advertising.h"

namespace hypercasual {

class AdsWrapper : public Behaviour {
 public:
  static inline Ref<AdsWrapper> instance;
  static inline const std::string kModule = "mobile-ads";
  std::string interstitialUnit = "hypercasual/interstitial";
  std::string rewardedUnit = "hypercasual/rewarded";
  std::string bannerUnit = "hypercasual/banner";

  void Awake() override;
  void Start() override;

  bool isInitialised() const { return initialised_; }
  void RequestInterstitial();
  void RequestRewardedVideo();
  // `onComplete(shown)`: at once when it cannot show, else when the advert closes.
  void ShowInterstitial(std::function<void(bool)> onComplete);
  // `onComplete(watched)`; a second ask while one is up is refused (false at once).
  void ShowRewardedVideo(std::function<void(bool)> onComplete);
  bool rewardedPending() const { return rewardedPending_; }
  void ShowBanner();

  // Handlers told when the module has started, and conditions every interstitial needs;
  // each Add returns the id that removes it.
  int AddModuleStarted(std::function<void(const std::string&)> handler);
  void RemoveModuleStarted(int id);
  int AddInterstitialCondition(std::function<bool()> condition);
  void RemoveInterstitialCondition(int id);

 private:
  template <class F>
  using List = std::vector<std::pair<int, F>>;
  List<std::function<void(const std::string&)>> moduleStarted_;
  List<std::function<bool()>> conditions_;
  int nextId_ = 1;
  bool initialised_ = false;
  bool rewardedPending_ = false;
  std::shared_ptr<InterstitialAd> interstitial_;
  std::shared_ptr<RewardedAd> rewarded_;
  std::shared_ptr<BannerView> banner_;
};

}  // namespace hypercasual
