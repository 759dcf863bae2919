#pragma once
// The mobile advertising service and its user-consent part, as the game calls them.
//
// A stand-in: nothing leaves the machine. Loads, starts and shows take real (unscaled)
// seconds on the engine clock and every callback and event is delivered on the main
// thread from the engine's frame, never inside the call that caused it. What happens is
// decided by the script (AdvertisingService::script()), which tests and the runner set.
// Everything the game asks for is written to the log as "[ads] VERB KIND[ DETAIL]":
//   [ads] start / started / start failed
//   [ads] request KIND / loaded KIND / no fill KIND: ERROR
//   [ads] show KIND / position KIND POSITION / hide KIND / destroy KIND / close KIND
//   [ads] reward KIND TYPE AMOUNT / failed to show KIND: ERROR
//   [ads] consent update / consent form load / consent form show / consent form dismissed
// KIND is one of adaptive-banner, small-banner, medium-banner, interstitial, rewarded,
// rewarded-interstitial, app-open.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

enum class AdFormat {
  AdaptiveBanner,
  SmallBanner,
  MediumBanner,
  Interstitial,
  Rewarded,
  RewardedInterstitial,
  AppOpen
};
// "adaptive-banner", "interstitial", ... as the log writes them; parses back.
std::string AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(const std::string& name);

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
std::string AdPositionName(AdPosition position);  // "top", "bottom-left", ...

struct AdError {
  std::string message;
};
// What an advert earned, in micro-units of the currency.
struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};
struct Reward {
  std::string type;
  double amount = 0;
};
struct AdRequest {};

// How the stand-in behaves. Read when each outcome falls due, so a change made while a
// start, load or show is under way applies to it; durations count from the request.
struct AdvertisingScript {
  bool fill = true;              // loads find an advert
  double loadSeconds = 0.5;      // real time from a request to loaded or no fill
  double startSeconds = 0.5;     // real time a service start takes
  bool startSucceeds = true;     // a failed start never calls back
  bool consentRequired = false;  // the consent update reports the form as required
  bool watchToEnd = true;        // the player watches rewarded adverts to the end
  double showSeconds = 5;        // real time a full-screen advert or consent form stays up
  AdValue paid{1000, "USD"};     // paid with each impression
  Reward reward{"Reward", 1};    // earned by a rewarded advert watched to the end
};

// ---------------------------------------------------------------- user consent types

struct FormError {
  int errorCode = 0;
  std::string message;
};

enum class DebugGeography { Disabled, EEA, NotEEA };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

// The engine's advertising service: queues and delivers everything in real time.
class AdvertisingService : public EngineSubsystem {
 public:
  explicit AdvertisingService(Engine& engine) : engine_(engine) {}

  static AdvertisingService& Current() { return Engine::Current().Subsystem<AdvertisingService>(); }

  AdvertisingScript& script() { return script_; }
  // How many times each kind was requested and shown, and the service asked to start.
  int requests(AdFormat format) const { return requests_[static_cast<size_t>(format)]; }
  int shows(AdFormat format) const { return shows_[static_cast<size_t>(format)]; }
  int starts() const { return starts_; }
  bool started() const { return started_; }
  bool raisesEventsOnMainThread() const { return mainThreadEvents_; }
  ConsentStatus consentStatus() const { return consentStatus_; }
  bool consentFormAvailable() const { return consentFormAvailable_; }
  // What the last consent update was asked with.
  const ConsentRequestParameters& lastConsentRequest() const { return lastConsentRequest_; }

  void FrameUpdate() override;

 private:
  friend class MobileAds;
  friend class BannerView;
  friend class FullScreenAd;
  friend class ConsentInformation;
  friend class ConsentForm;
  // How long an event waits: the script's duration of that kind at the time it is due.
  enum class Wait { None, Start, Load, Show };
  struct Pending {
    Wait wait;
    double since;
    long long queuedInFrame;
    std::function<void()> event;
  };

  // Runs `event` on the main thread once the wait has passed in real time, and never in
  // the frame in which it was queued.
  void Deliver(Wait wait, std::function<void()> event);
  double DueTime(const Pending& p) const;
  void Log(const std::string& line) const;
  bool online() const;
  // Why a load that completes now fails, or nothing when it fills.
  std::optional<AdError> LoadOutcome() const;

  Engine& engine_;
  AdvertisingScript script_;
  std::vector<Pending> pending_;
  int requests_[7] = {};
  int shows_[7] = {};
  int starts_ = 0;
  bool started_ = false;
  bool mainThreadEvents_ = false;
  ConsentStatus consentStatus_ = ConsentStatus::Unknown;
  bool consentFormAvailable_ = false;
  ConsentRequestParameters lastConsentRequest_;
};

struct InitializationStatus {};

// The service as a whole.
class MobileAds {
 public:
  // Ours always delivers on the main thread; the setting is recorded for those who check.
  static void SetRaiseEventsOnMainThread(bool value);
  // Each call starts the service again; each successful start calls back once.
  static void Initialize(std::function<void(const InitializationStatus&)> onStarted);
};

// A banner kind is named by its size: adaptive full width, 320 x 50, or 300 x 250.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  enum class Size { AdaptiveFullWidth, Banner, MediumRectangle };
  static std::shared_ptr<BannerView> Create(const std::string& unitId, Size size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  void SetPosition(AdPosition position);
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_ && !destroyed_; }
  AdPosition position() const { return position_; }
  AdFormat format() const { return format_; }
  std::string GetResponseInfo() const;

  Event<> OnBannerAdLoaded;
  Event<AdError> OnBannerAdLoadFailed;

 private:
  BannerView(std::string unitId, AdFormat format, AdPosition position)
      : unitId_(std::move(unitId)), format_(format), position_(position) {}
  std::string unitId_;
  AdFormat format_;
  AdPosition position_;
  bool loaded_ = false;
  bool visible_ = true;  // a new banner view shows itself once loaded, until hidden
  bool destroyed_ = false;
};

// What the four full-screen kinds share: readiness, one show, destroy and the events.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  AdFormat format() const { return format_; }
  // Loaded, not yet shown and not destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Destroy();
  std::string GetResponseInfo() const;

  Event<AdValue> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;

 protected:
  FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  // Starts the show; `onReward` (rewarded kinds) is called when the player earns it.
  void ShowAd(std::function<void(Reward)> onReward);
  // Requests an advert of T's kind and hands it over when it is loaded.
  template <class T>
  static void LoadAd(const std::string& unitId,
                     std::function<void(std::shared_ptr<T>, std::optional<AdError>)> onLoaded);

 private:
  AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void Show() { ShowAd(nullptr); }
  explicit InterstitialAd(const std::string& unitId) : FullScreenAd(AdFormat::Interstitial, unitId) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void Show(std::function<void(Reward)> onReward) { ShowAd(std::move(onReward)); }
  explicit RewardedAd(const std::string& unitId) : FullScreenAd(AdFormat::Rewarded, unitId) {}
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void Show(std::function<void(Reward)> onReward) { ShowAd(std::move(onReward)); }
  explicit RewardedInterstitialAd(const std::string& unitId) : FullScreenAd(AdFormat::RewardedInterstitial, unitId) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void Show() { ShowAd(nullptr); }
  explicit AppOpenAd(const std::string& unitId) : FullScreenAd(AdFormat::AppOpen, unitId) {}
};

// ---------------------------------------------------------------- user consent

class ConsentInformation {
 public:
  // Offline the update fails; online it reports whether the form is required.
  static void Update(const ConsentRequestParameters& parameters,
                     std::function<void(std::optional<FormError>)> onUpdated);
  static bool IsConsentFormAvailable();
  static ConsentStatus consentStatus();
};

class ConsentForm {
 public:
  static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);
  // The player answers after the script's show time; the answer obtains consent.
  void Show(std::function<void(std::optional<FormError>)> onDismissed);
};
