/*
 * Loads, shows and reloads banners and full-screen adverts from one manager kept across scene
 * changes. Awake asks for consent information, picks the unit ids and starts the service;
 * RequestAllAds then fills one slot for each enabled kind. The timed show calls start coroutines
 * that raise the loading overlay, wait and show what the slot holds. When a full-screen advert
 * closes or fails, its handler requests the next one and calls loadingoff. canshow_AppOpenAd is
 * shared by these paths and keeps the app open advert from following straight after another
 * advert.
 */
#include "game/frame/AdmobAdsManager.h"

#include <charconv>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace {
// Hands StaticState a function that empties the two statics. The variable exists so that the
// registration runs during static initialisation.
[[maybe_unused]] const bool registered = StaticState::Register([] {
  AdmobAdsManager::Instance = nullptr;
  AdmobAdsManager::NotifyReward = {};
});

constexpr float kStartCheckDelay = 20;
constexpr float kStartCheckRate = 5;
constexpr float kAllowAppOpenDelay = 5;
// Build index of the scene in which the start check and the resume advert are held back.
constexpr int kStartupScene = 0;

// A service callback that reaches the manager only while it is alive.
template <class F>
auto IfAlive(AdmobAdsManager* manager, F f) {
  // Captures a Ref and tests it when the callback arrives, since the service may answer after the
  // manager is gone. The generic argument list lets one wrapper serve callbacks with no arguments
  // as well as those with an advert and an error.
  return [self = Ref<AdmobAdsManager>(manager), f](auto&&... args) {
    if (AdmobAdsManager* m = self.get()) f(*m, std::forward<decltype(args)>(args)...);
  };
}

std::string Shortest(double v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
}  // namespace

// ---------------------------------------------------------------- the reward slot

AdmobAdsManager::RewardUserDelegate::RewardUserDelegate(const Object* owner, std::function<void()> call)
    : call_(std::move(call)) {
  // Without an owner the token stays empty, and the delegate then tests false and never calls.
  if (owner) owner_ = owner->lifeToken();
}

// The token must still exist and also still point at a target; either one missing means the owner
// is gone.
AdmobAdsManager::RewardUserDelegate::operator bool() const {
  auto token = owner_.lock();
  return call_ && token && token->target;
}

// Calling an empty delegate, or one whose owner is gone, does nothing, so NotifyReward() needs no
// test where it is called. A bare empty std::function would throw.
void AdmobAdsManager::RewardUserDelegate::operator()() const {
  if (*this) call_();
}

// ---------------------------------------------------------------- start-up

AdmobAdsManager::AdmobAdsManager() {
  // The names under which Invoke, InvokeRepeating and CancelInvoke reach these methods.
  Callable("checkIntilize", [this] { checkIntilize(); });
  Callable("AllowAppopen", [this] { AllowAppopen(); });
  Callable("loadingoff", [this] { loadingoff(); });
}

void AdmobAdsManager::Awake() {
  Instance = this;
  DontDestroyOnLoad(&gameObject());
  // The callbacks below touch game objects and start timers, which belong on the main thread, so
  // this comes before the first request.
  MobileAds::SetRaiseEventsOnMainThread(true);

  ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.consentDebugSettings.debugGeography = ConsentDebugGeography;
  request.consentDebugSettings.testDeviceHashedIds = TestDeviceHashedIds;
  ConsentInformation::Update(request, IfAlive(this, [](AdmobAdsManager& m, const std::optional<FormError>& error) {
                               m.OnConsentInfoUpdated(error);
                             }));

  // The ids must be settled before StartService, because its callback can lead straight to
  // requests that use them. In test mode both banner kinds share one id.
  if (isTest) {
    BannerId = MediumBannerId = TestBannerId;
    InterstitialID = TestInterstitialID;
    RewardedId = TestRewardedId;
    RewardedInterstitialId = TestRewardedInterstitialId;
    AdOpenId = TestAdOpenId;
  } else {
    BannerId = MainBannerId;
    MediumBannerId = MainMediumBannerId;
    InterstitialID = MainInterstitialID;
    RewardedId = MainRewardedId;
    RewardedInterstitialId = MainRewardedInterstitialId;
    AdOpenId = MainAdOpenId;
  }

  // With false, the start by itself loads nothing; adverts are requested on its answer if
  // LoadAllAds has been called by then.
  StartService(false);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  // The first check comes after 20 seconds and then every 5, which retries a start that failed,
  // for example for lack of a network.
  InvokeRepeating("checkIntilize", kStartCheckDelay, kStartCheckRate);
}

void AdmobAdsManager::OnConsentInfoUpdated(const std::optional<FormError>& error) {
  if (error) {
    Debug::LogError(error->message);
    return;
  }
  if (ConsentInformation::IsConsentFormAvailable()) LoadConsentForm();
}

// Repeats itself: a form dismissed without error loads the next one, and the loop ends once the
// status is no longer Required or an error arrives.
void AdmobAdsManager::LoadConsentForm() {
  ConsentForm::Load(
      IfAlive(this, [](AdmobAdsManager& m, std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
        if (error) {
          Debug::LogError(error->message);
          return;
        }
        m._consentForm = form;
        if (ConsentInformation::consentStatus() != ConsentStatus::Required) return;
        form->Show(IfAlive(&m, [](AdmobAdsManager& self, const std::optional<FormError>& dismissError) {
          if (dismissError)
            Debug::LogError(dismissError->message);
          else
            self.LoadConsentForm();
        }));
      }));
}

void AdmobAdsManager::StartService(bool loadWhenStarted) {
  MobileAds::Initialize(IfAlive(this, [loadWhenStarted](AdmobAdsManager& m, const InitializationStatus&) {
    m.OnServiceStarted(loadWhenStarted);
  }));
}

void AdmobAdsManager::OnServiceStarted(bool loadWhenStarted) {
  // Being offline leaves SDK_Intialized false, so checkIntilize will start the service again.
  if (!InternetCheck()) return;
  SDK_Intialized = true;
  // LoadAllAds tests SDK_Intialized, so the flag has to be set before this call.
  if (loadWhenStarted)
    LoadAllAds();
  else if (loadPending_)
    RequestAllAds();  // the start-up sequence asked before the service was up
}

void AdmobAdsManager::checkIntilize() {
  // In the startup scene the check does nothing but stays scheduled, so it takes effect after the
  // scene changes.
  if (SceneManager::GetActiveScene().buildIndex == kStartupScene) return;
  if (SDK_Intialized) {
    Debug::Log("SDK_Intialized with Ads");
    CancelInvoke("checkIntilize");
    return;
  }
  Debug::Log("Intilize Call ");
  StartService(true);
}

bool AdmobAdsManager::InternetCheck() const {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

void AdmobAdsManager::DebugLog(const std::string& message) const {
  if (Debug_On) Debug::Log(message);
}

void AdmobAdsManager::SetLoading(bool on) {
  if (Loading) Loading->SetActive(on);
}

// ---------------------------------------------------------------- requests

void AdmobAdsManager::LoadAllAds() {
  if (InternetCheck() && SDK_Intialized)
    RequestAllAds();
  else
    loadPending_ = true;
  // Set even when the requests are put off, since permission to show is separate from having an
  // advert loaded.
  canshow_AppOpenAd = true;
}

void AdmobAdsManager::RequestAllAds() {
  // Cleared first, so that a later service start does not repeat a request already served.
  loadPending_ = false;
  Debug::Log("Load All Ads");
  if (Enable_AdaptiveBanner)
    RequestBanner(AdaptiveBanner, BannerView::Size::AdaptiveFullWidth, BannerId, AdPosition::Top,
                  "--> Request Adaptive Banner");
  if (Enable_SmallBanner)
    RequestBanner(SmallBanner, BannerView::Size::Banner, BannerId, AdPosition::Top, "--> Request Small Banner");
  if (Enable_MediumBanner)
    RequestBanner(MediumBanner, BannerView::Size::MediumRectangle, MediumBannerId, AdPosition::BottomLeft,
                  "--> Request Medium Banner");
  if (Enable_Admob_RewardedVideo) RequestRewarded();
  if (Enable_Admob_RewardedInterstitial) RequestRewardedInterstitial();
  if (Enable_AppOpen) RequestAppOpen();
  // The interstitial has no enable flag and is requested each time.
  RequestInterstitial();
}

void AdmobAdsManager::RequestBanner(std::shared_ptr<BannerView>& slot, BannerView::Size size, const std::string& unitId,
                                    AdPosition position, const std::string& debugText) {
  DebugLog(debugText);
  // Taking the slot by reference lets one function serve the three banners. The old view is
  // destroyed first, since dropping the pointer is not the way to take a banner off the screen.
  if (slot) slot->Destroy();
  slot = BannerView::Create(unitId, size, position);
  slot->LoadAd(AdRequest{});
  // A banner view shows itself once loaded; hiding it here keeps it off the screen until
  // ShowBanner asks for it.
  slot->Hide();
}

// Holds what the full-screen kinds have in common. The closed and failed handlers are added by
// each request method, because each reloads a different slot.
void AdmobAdsManager::AttachCommonHandlers(FullScreenAd& ad, const std::string& name) {
  ad.OnAdPaid.AddListener(IfAlive(this, [name](AdmobAdsManager&, const AdValue& value) {
    // valueMicros counts millionths of the currency unit, so 5000 in the log stands for 0.005.
    Debug::Log(name + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  }));
  ad.OnAdImpressionRecorded.AddListener(
      IfAlive(this, [name](AdmobAdsManager& m) { m.DebugLog(name + " recorded an impression."); }));
  ad.OnAdClicked.AddListener(IfAlive(this, [name](AdmobAdsManager& m) { m.DebugLog(name + " was clicked."); }));
  ad.OnAdFullScreenContentOpened.AddListener(
      IfAlive(this, [name](AdmobAdsManager& m) { m.DebugLog(name + " full screen content opened."); }));
}

void AdmobAdsManager::RequestInterstitial() {
  // A full-screen advert can be shown once, so each request drops the old one. The slot is null
  // until the load succeeds, which is why the show methods test it.
  if (Interstitial) {
    Interstitial->Destroy();
    Interstitial = nullptr;
  }
  Debug::Log("Loading the interstitial ad.");
  DebugLog("--> Request Interstitial");
  InterstitialAd::Load(
      InterstitialID, AdRequest{},
      IfAlive(this, [](AdmobAdsManager& m, std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
        if (error || !ad) {
          Debug::Log("interstitial ad failed to load an ad with error : " + (error ? error->message : std::string()));
          return;
        }
        Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo());
        // The handlers below capture the manager and not the advert; holding the shared pointer in
        // its own listeners would keep the advert alive for good.
        m.Interstitial = ad;
        m.AttachCommonHandlers(*ad, "Interstitial ad");
        ad->OnAdFullScreenContentClosed.AddListener(IfAlive(&m, [](AdmobAdsManager& self) {
          self.DebugLog("Interstitial ad full screen content closed.");
          self.RequestInterstitial();
          self.loadingoff();
        }));
        ad->OnAdFullScreenContentFailed.AddListener(IfAlive(&m, [](AdmobAdsManager& self, const AdError& e) {
          self.DebugLog("Interstitial ad failed to open full screen content with error : " + e.message);
          self.RequestInterstitial();
          self.loadingoff();
          // A failure reported after Show has returned clears the flag, so ShowInterstitialRoutine
          // goes on to its second attempt, with the advert requested here if it has loaded by
          // then.
          self.InstertialAdShowed = false;
        }));
      }));
}

// Follows the same cycle as RequestInterstitial. Closing pays nothing: the reward comes through
// the callback given to Show, so a video closed early just reloads.
void AdmobAdsManager::RequestRewarded() {
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd = nullptr;
  }
  Debug::Log("Loading the rewarded ad.");
  DebugLog("--> Request Rewarded Video");
  RewardedAd::Load(
      RewardedId, AdRequest{},
      IfAlive(this, [](AdmobAdsManager& m, std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
        if (error || !ad) {
          Debug::Log("Rewarded ad failed to load an ad with error : " + (error ? error->message : std::string()));
          return;
        }
        Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo());
        m.rewardedAd = ad;
        m.AttachCommonHandlers(*ad, "Rewarded Video ad");
        ad->OnAdFullScreenContentClosed.AddListener(IfAlive(&m, [](AdmobAdsManager& self) {
          Debug::Log("Rewarded Video ad full screen content closed.");
          self.RequestRewarded();
          self.loadingoff();
        }));
        ad->OnAdFullScreenContentFailed.AddListener(IfAlive(&m, [](AdmobAdsManager& self, const AdError&) {
          self.RequestRewarded();
          self.loadingoff();
        }));
      }));
}

void AdmobAdsManager::RequestRewardedInterstitial() {
  // This slot is the fallback in TryShowRewarded, so it is kept filled separately from rewardedAd.
  if (_rewardedInterstitialAd) {
    Debug::Log("Destroying rewarded interstitial ad.");
    _rewardedInterstitialAd->Destroy();
    _rewardedInterstitialAd = nullptr;
  }
  Debug::Log("Loading rewarded interstitial ad.");
  DebugLog("--> Request Rewarded Instertial Video");
  RewardedInterstitialAd::Load(
      RewardedInterstitialId, AdRequest{},
      IfAlive(this,
              [](AdmobAdsManager& m, std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>& error) {
                if (error || !ad) return;
                Debug::Log("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo());
                m._rewardedInterstitialAd = ad;
                m.AttachCommonHandlers(*ad, "Rewarded interstitial ad");
                ad->OnAdFullScreenContentClosed.AddListener(IfAlive(&m, [](AdmobAdsManager& self) {
                  Debug::Log("Rewarded interstitial ad full screen content closed.");
                  self.RequestRewardedInterstitial();
                  self.loadingoff();
                }));
                ad->OnAdFullScreenContentFailed.AddListener(IfAlive(&m, [](AdmobAdsManager& self, const AdError&) {
                  self.RequestRewardedInterstitial();
                  self.loadingoff();
                }));
              }));
}

void AdmobAdsManager::RequestAppOpen() {
  if (_appOpenAd) {
    _appOpenAd->Destroy();
    _appOpenAd = nullptr;
  }
  Debug::Log("Loading app open ad.");
  AppOpenAd::Load(
      AdOpenId, AdRequest{},
      IfAlive(this, [](AdmobAdsManager& m, std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
        if (error || !ad) return;
        Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo());
        m._appOpenAd = ad;
        // App open adverts go stale, so the deadline is fixed at load time: one loaded at second
        // 100 may be shown until 100 + TIMEOUT. ShowAppOpenRoutine compares it against the same
        // clock, which ignores the time scale.
        m._expireTime = Time::realtimeSinceStartup() + m.TIMEOUT;
        m.AttachCommonHandlers(*ad, "App open ad");
        ad->OnAdFullScreenContentClosed.AddListener(IfAlive(&m, [](AdmobAdsManager& self) {
          Debug::Log("App open ad full screen content closed.");
          self.loadingoff();
          self.RequestAppOpen();
        }));
        ad->OnAdFullScreenContentFailed.AddListener(IfAlive(&m, [](AdmobAdsManager& self, const AdError&) {
          self.loadingoff();
          self.RequestAppOpen();
        }));
      }));
}

// ---------------------------------------------------------------- overlay and the resume advert

void AdmobAdsManager::loadingoff() {
  SetLoading(false);
  Debug::Log("Loading Off Event");
  // Closing an advert can itself raise a resume event. Giving the permission back five seconds
  // later keeps that event from bringing up an app open advert.
  if (!canshow_AppOpenAd) Invoke("AllowAppopen", kAllowAppOpenDelay);
}

void AdmobAdsManager::AllowAppopen() { canshow_AppOpenAd = true; }

void AdmobAdsManager::OnApplicationPause(bool paused) {
  // The event arrives both on leaving and on coming back; the advert belongs to the return.
  if (paused) return;
  if (SceneManager::GetActiveScene().buildIndex != kStartupScene && InternetCheck() && Enable_AppOpen &&
      canshow_AppOpenAd) {
    ShowAppOpenAd();
    // One permission serves one resume; the advert's closed and failed handlers start its return
    // through loadingoff.
    canshow_AppOpenAd = false;
  }
}

// ---------------------------------------------------------------- banners

void AdmobAdsManager::ShowBanner(const std::shared_ptr<BannerView>& banner, AdPosition position,
                                 const std::string& debugText) {
  // Offline, nothing is shown or moved. The debug text is logged before the null test, so a
  // request for a banner that was never created still leaves a trace.
  if (!InternetCheck()) return;
  DebugLog(debugText);
  if (!banner) return;
  banner->Show();
  // The position given at creation is just a starting value; each show call moves the banner to
  // its own.
  banner->SetPosition(position);
}

void AdmobAdsManager::HideBanner(const std::shared_ptr<BannerView>& banner, const std::string& debugText) {
  // Tests the service and not the network, so a banner already on screen can be hidden after the
  // connection drops.
  if (!SDK_Intialized) return;
  DebugLog(debugText);
  if (banner) banner->Hide();
}

void AdmobAdsManager::ShowAdaptiveBanner(AdPosition position) {
  ShowBanner(AdaptiveBanner, position, "--> Show Adaptive Banner");
}
void AdmobAdsManager::ShowSmallBanner(AdPosition position) {
  ShowBanner(SmallBanner, position, "--> Show Small Banner");
}
void AdmobAdsManager::ShowMediumBanner(AdPosition position) {
  ShowBanner(MediumBanner, position, "--> Show Medium Banner");
}
void AdmobAdsManager::HideAdaptiveBanner() { HideBanner(AdaptiveBanner, "--> Hide Adaptive Banner"); }
void AdmobAdsManager::HideSmallBanner() { HideBanner(SmallBanner, "--> Hide Small Banner"); }
void AdmobAdsManager::HideMediumBanner() { HideBanner(MediumBanner, "--> Hide Medium Banner"); }

void AdmobAdsManager::HideAllBanners() {
  if (!SDK_Intialized) return;
  if (Enable_AdaptiveBanner) HideAdaptiveBanner();
  if (Enable_SmallBanner) HideSmallBanner();
  if (Enable_MediumBanner) HideMediumBanner();
}

// ---------------------------------------------------------------- full-screen shows

void AdmobAdsManager::ShowInterstitial() {
  if (InternetCheck()) StartCoroutine(ShowInterstitialRoutine());
  // The interstitial covers the app and gives it back, which can look like a resume; clearing the
  // permission stops an app open advert from coming right behind it.
  canshow_AppOpenAd = false;
}

// The overlay goes up at once, the first attempt comes at 1 s, the check at 6 s and the second
// attempt at 11 s. The waits use real time, so a game paused through its time scale does not stall
// them.
Routine AdmobAdsManager::ShowInterstitialRoutine() {
  InstertialAdShowed = false;
  SetLoading(true);
  co_await WaitForSecondsRealtime{1};
  if (Interstitial && Interstitial->CanShowAd()) {
    Interstitial->Show();
    InstertialAdShowed = true;
  }
  co_await WaitForSecondsRealtime{5};
  // After a successful show the overlay is left to the advert's handlers, which call loadingoff.
  if (InstertialAdShowed) co_return;
  co_await WaitForSecondsRealtime{5};
  // If this attempt also finds no advert, no handler will run, so the overlay has to come down
  // here.
  if (Interstitial && Interstitial->CanShowAd())
    Interstitial->Show();
  else
    SetLoading(false);
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate onReward) {
  Debug::Log("Show Rewarded 2");
  if (InternetCheck()) StartCoroutine(ShowRewardedRoutine(std::move(onReward)));
  canshow_AppOpenAd = false;
}

// The delegate is taken by value because the coroutine outlives its caller; a reference would
// dangle after the first wait.
Routine AdmobAdsManager::ShowRewardedRoutine(RewardUserDelegate onReward) {
  Debug::Log("Show Rewarded 3");
  RewardedAdShowed = false;
  SetLoading(true);
  co_await WaitForSecondsRealtime{1};
  // When rewarded videos are not loaded up front, they are requested now and given 8 seconds. The
  // first attempt then comes at 9 s and the second at 19 s, instead of 1 s and 11 s.
  if (!Enable_Admob_RewardedVideo && !RewardedAdLoaded) {
    RequestRewarded();
    if (!MainRewardedInterstitialId.empty()) RequestRewardedInterstitial();
    co_await WaitForSecondsRealtime{8};
  }
  TryShowRewarded(onReward, true);
  co_await WaitForSecondsRealtime{5};
  if (RewardedAdShowed) co_return;
  co_await WaitForSecondsRealtime{5};
  if (!TryShowRewarded(onReward, false)) SetLoading(false);
}

// Prefers the rewarded video and falls back to the rewarded interstitial. It returns false when
// neither can be shown, and leaves NotifyReward as it was.
bool AdmobAdsManager::TryShowRewarded(const RewardUserDelegate& onReward, bool firstAttempt) {
  auto earned = [this, firstAttempt](const char* debugText) {
    return IfAlive(this, [firstAttempt, debugText](AdmobAdsManager& m, const Reward&) {
      // A reward earned on the first attempt marks the video as loaded, so later calls skip the
      // on-demand request and rely on the reload at closing.
      if (firstAttempt) m.RewardedAdLoaded = true;
      NotifyReward();
      m.DebugLog(debugText);
    });
  };
  if (rewardedAd && rewardedAd->CanShowAd()) {
    RewardedAdShowed = true;
    // Stored before Show, because the reward callback reads this static when it fires.
    NotifyReward = onReward;
    rewardedAd->Show(earned("--> Reward Given Here RewardedVideo"));
    return true;
  }
  if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
    RewardedAdShowed = true;
    NotifyReward = onReward;
    _rewardedInterstitialAd->Show(earned("--> Reward Given Here Rewarded Instertial Ad Video"));
    return true;
  }
  return false;
}

void AdmobAdsManager::ShowAppOpenAd() {
  if (InternetCheck()) StartCoroutine(ShowAppOpenRoutine());
}

Routine AdmobAdsManager::ShowAppOpenRoutine() {
  if (InternetCheck()) SetLoading(true);
  co_await WaitForSecondsRealtime{1};
  // CanShowAd alone does not cover the deadline set at load time, so both are tested.
  if (_appOpenAd && _appOpenAd->CanShowAd() && Time::realtimeSinceStartup() < _expireTime) {
    Debug::Log("Showing app open ad.");
    _appOpenAd->Show();
  } else {
    Debug::Log("App open ad is not ready yet.");
  }
  co_await WaitForSecondsRealtime{2};
  // Taken down by the clock, 3 seconds after the start, because no handler runs when there was
  // nothing to show.
  SetLoading(false);
}

// ---------------------------------------------------------------- for buttons

void AdmobAdsManager::ShowRewardedVideo() {
  // Shows at once, without overlay, second attempt or fallback. The reward goes to whatever
  // NotifyReward already holds, and an empty one pays nothing.
  if (!rewardedAd || !rewardedAd->CanShowAd()) return;
  rewardedAd->Show(IfAlive(this, [](AdmobAdsManager& m, const Reward&) {
    NotifyReward();
    m.DebugLog("--> Reward Given Here");
  }));
}

void AdmobAdsManager::ShowRewardedInterstitialAd() {
  // Bypasses the rewarded video that TryShowRewarded would prefer, and likewise pays through the
  // stored NotifyReward.
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->CanShowAd()) return;
  _rewardedInterstitialAd->Show(IfAlive(this, [](AdmobAdsManager&, const Reward& reward) {
    NotifyReward();
    Debug::Log("Rewarded interstitial ad rewarded the user. Type: " + reward.type +
               ", amount: " + Shortest(reward.amount) + ".");
  }));
}

// Returns no answer; it adds a listener that sets AdaptiveBannerLoaded at a later load. The
// listener belongs to the current view, so a banner created anew by RequestBanner needs another
// call.
void AdmobAdsManager::IsSmallAdaptiveBannerReady() {
  if (!InternetCheck() || !SDK_Intialized || !AdaptiveBanner) return;
  AdaptiveBanner->OnBannerAdLoaded.AddListener(IfAlive(this, [](AdmobAdsManager& m) {
    // Reads the slot again, since it may have changed between adding the listener and the load.
    Debug::Log("Banner view loaded an ad with response : " +
               (m.AdaptiveBanner ? m.AdaptiveBanner->GetResponseInfo() : std::string()));
    m.AdaptiveBannerLoaded = true;
  }));
}

void AdmobAdsManager::DestroyInterstitial() {
  if (!InternetCheck() || !Interstitial) return;
  Interstitial->Destroy();
  // Leaves the slot empty until RequestInterstitial runs again; show calls then find nothing to
  // show.
  Interstitial = nullptr;
}

void AdmobAdsManager::LogResponseInfo() {
  // Covers the app open advert alone, and logs nothing while its slot is empty.
  if (_appOpenAd) Debug::Log(_appOpenAd->GetResponseInfo());
}
