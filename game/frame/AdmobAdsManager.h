#pragma once
// The game's single advertising manager. It wakes in the start-up scene and survives
// every later load; it runs the consent flow, starts the advertising service (again,
// until it is up), keeps one advert of each kind and shows them when the game asks.
// Every show does nothing while the internet is unreachable.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/services/Advertising.h"

class GameObject;

class AdmobAdsManager : public Behaviour {
 public:
  // The one callback paid out by an earned reward. It is bound to the object that asked,
  // and does nothing once that object has been destroyed (its scene unloaded).
  class RewardUserDelegate {
   public:
    RewardUserDelegate() = default;
    RewardUserDelegate(const Object* owner, std::function<void()> call);
    template <class T>
    RewardUserDelegate(T* target, void (T::*method)())
        : RewardUserDelegate(target, [target, method] { (target->*method)(); }) {}

    // True while it holds a call whose owner is alive.
    explicit operator bool() const;
    void operator()() const;

   private:
    std::weak_ptr<LifeToken> owner_;
    std::function<void()> call_;
  };

  static inline Ref<AdmobAdsManager> Instance;
  static inline RewardUserDelegate NotifyReward;

  AdmobAdsManager();

  // Settings (the scene may override them).
  bool isTest = false;
  bool Debug_On = false;
  bool SDK_Intialized = false;
  bool Enable_AdaptiveBanner = true;
  bool Enable_SmallBanner = false;
  bool Enable_MediumBanner = true;
  bool Enable_AppOpen = true;
  bool Enable_Admob_RewardedVideo = true;
  bool Enable_Admob_RewardedInterstitial = false;

  std::string BannerId, MediumBannerId, InterstitialID, RewardedId, RewardedInterstitialId, AdOpenId;
  std::string MainAppId, MainBannerId, MainMediumBannerId, MainInterstitialID, MainRewardedId,
      MainRewardedInterstitialId, MainAdOpenId;
  // The advertising network's test units, used when isTest.
  std::string TestBannerId = "test/banner";
  std::string TestInterstitialID = "test/interstitial";
  std::string TestRewardedId = "test/rewarded";
  std::string TestRewardedInterstitialId = "test/rewarded-interstitial";
  std::string TestAdOpenId = "test/app-open";
  // What the consent update is asked with.
  DebugGeography ConsentDebugGeography = DebugGeography::EEA;
  std::vector<std::string> TestDeviceHashedIds = {"TEST-DEVICE-HASHED-ID"};

  std::shared_ptr<BannerView> AdaptiveBanner, SmallBanner, MediumBanner;
  std::shared_ptr<InterstitialAd> Interstitial;
  std::shared_ptr<RewardedAd> rewardedAd;
  std::shared_ptr<RewardedInterstitialAd> _rewardedInterstitialAd;
  std::shared_ptr<AppOpenAd> _appOpenAd;
  Ref<GameObject> Loading;
  std::shared_ptr<ConsentForm> _consentForm;

  bool AdaptiveBannerLoaded = false;
  bool InstertialAdShowed = false;
  bool RewardedAdShowed = false;
  bool RewardedAdLoaded = false;
  bool canshow_AppOpenAd = false;
  // Seconds of real time: how long a loaded app-open advert may be shown, and until when.
  double TIMEOUT = 4 * 60 * 60;
  double _expireTime = 0;

  void Awake() override;
  // Returning from the background may show the app-open advert.
  void OnApplicationPause(bool paused) override;

  // What the rest of the game calls.
  void ShowInterstitial();
  void ShowRewardedVideo(RewardUserDelegate onReward);
  void ShowAdaptiveBanner(AdPosition position);
  void ShowSmallBanner(AdPosition position);
  void ShowMediumBanner(AdPosition position);
  void HideAdaptiveBanner();
  void HideSmallBanner();
  void HideMediumBanner();
  void HideAllBanners();
  void LoadAllAds();
  void ShowAppOpenAd();

  // For buttons.
  void ShowRewardedVideo();
  void ShowRewardedInterstitialAd();
  void IsSmallAdaptiveBannerReady();
  void DestroyInterstitial();
  void LogResponseInfo();
  bool InternetCheck() const;

  // Called by name.
  void checkIntilize();
  void AllowAppopen();
  void loadingoff();

  Routine ShowInterstitialRoutine();
  Routine ShowRewardedRoutine(RewardUserDelegate onReward);
  Routine ShowAppOpenRoutine();

 private:
  void DebugLog(const std::string& message) const;
  void SetLoading(bool on);
  void StartService(bool loadWhenStarted);
  void OnServiceStarted(bool loadWhenStarted);
  void OnConsentInfoUpdated(const std::optional<FormError>& error);
  void LoadConsentForm();

  void RequestBanner(std::shared_ptr<BannerView>& slot, BannerView::Size size, const std::string& unitId,
                     AdPosition position, const std::string& debugText);
  void ShowBanner(const std::shared_ptr<BannerView>& banner, AdPosition position, const std::string& debugText);
  void HideBanner(const std::shared_ptr<BannerView>& banner, const std::string& debugText);
  void RequestAllAds();
  // Paid, impression, clicked and opened, logged under the kind's name ("Interstitial ad").
  void AttachCommonHandlers(FullScreenAd& ad, const std::string& name);
  void RequestInterstitial();
  void RequestRewarded();
  void RequestRewardedInterstitial();
  void RequestAppOpen();
  // Shows a rewarded or else a rewarded interstitial advert; true when one was shown.
  bool TryShowRewarded(const RewardUserDelegate& onReward, bool firstAttempt);

  // LoadAllAds was asked for while the service was not up; the start that brings it up
  // requests them.
  bool loadPending_ = false;
};
