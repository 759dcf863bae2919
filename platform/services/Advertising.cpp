/*
 * Simulates adverts and consent forms with a queue of closures run from the engine's frame. The
 * public calls count and log what was asked at once, then hand the outcome to Deliver as a
 * closure; FrameUpdate runs it when its wait is over, and only then are the script, the network
 * state and the destroyed flags consulted. Banners, full-screen adverts and consent calls share
 * one AdvertisingService, so a successful start lets later loads fill, and a successful consent
 * update makes the form loadable.
 */
#include "platform/services/Advertising.h"

#include <algorithm>

#include "platform/engine/Format.h"

namespace {
// In the order of AdFormat.
constexpr const char* kFormatNames[] = {
    "adaptive-banner", "small-banner", "medium-banner", "interstitial", "rewarded", "rewarded-interstitial", "app-open",
};
constexpr const char* kNoInternet = "No internet connection.";

AdvertisingService& Service() { return AdvertisingService::Current(); }
}  // namespace

// Indexes the table by the enum's value, so a new AdFormat needs its name at the same place in
// kFormatNames.
std::string AdFormatName(AdFormat format) { return kFormatNames[static_cast<size_t>(format)]; }

// Matches the whole name, case included; anything else, such as "banner", gives nullopt.
std::optional<AdFormat> ParseAdFormat(const std::string& name) {
  for (size_t i = 0; i < std::size(kFormatNames); ++i)
    if (name == kFormatNames[i]) return static_cast<AdFormat>(i);
  return std::nullopt;
}

std::string AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "top";
    case AdPosition::Bottom:
      return "bottom";
    case AdPosition::TopLeft:
      return "top-left";
    case AdPosition::TopRight:
      return "top-right";
    case AdPosition::BottomLeft:
      return "bottom-left";
    case AdPosition::BottomRight:
      return "bottom-right";
    case AdPosition::Center:
      return "center";
  }
  // Reached only by a value outside the enum, since the switch returns for each named position.
  return "top";
}

// ---------------------------------------------------------------- the service

void AdvertisingService::Deliver(Wait wait, std::function<void()> event) {
  // Stores the kind of wait rather than a due time, together with the present time and frame, so
  // DueTime can follow later changes to the script.
  pending_.push_back({wait, engine_.clock().unscaledTime, engine_.clock().frameCount, std::move(event)});
}

// Worked out afresh on each scan. A load queued at 10.0 with loadSeconds 0.5 is due at 10.5; if
// the script is set to 2 before then, it moves to 12.0. A negative duration counts as zero.
double AdvertisingService::DueTime(const Pending& p) const {
  double seconds = p.wait == Wait::Start  ? script_.startSeconds
                   : p.wait == Wait::Load ? script_.loadSeconds
                   : p.wait == Wait::Show ? script_.showSeconds
                                          : 0;
  return p.since + std::max(0.0, seconds);
}

// Scans the whole queue again after each event, because an event may queue others or change the
// script's durations. What an event queues carries the current frame number and so waits for a
// later frame, which also lets the loop end.
void AdvertisingService::FrameUpdate() {
  const Clock& clock = engine_.clock();
  for (;;) {
    // The earliest due event first; among equals, the one queued first.
    auto due = pending_.end();
    double dueAt = 0;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      double at = DueTime(*it);
      // The small tolerance keeps rounding in the sum from holding an event back a frame. The
      // strict comparison on the due time leaves the earlier queued event chosen on a tie.
      if (it->queuedInFrame < clock.frameCount && at <= clock.unscaledTime + 1e-9 &&
          (due == pending_.end() || at < dueAt)) {
        due = it;
        dueAt = at;
      }
    }
    if (due == pending_.end()) return;
    // Moved out and erased before the call: the event may push onto pending_, which can reallocate
    // the vector and invalidate `due`.
    std::function<void()> event = std::move(due->event);
    pending_.erase(due);
    event();
  }
}

void AdvertisingService::Log(const std::string& line) const {
  engine_.log().Write(engine_.clock().unscaledTime, LogType::Log, "[ads] " + line);
}

bool AdvertisingService::online() const { return engine_.device().reachability != NetworkReachability::NotReachable; }

// The order decides which reason is reported: offline hides a service that has not started, and
// that hides a script without fill.
std::optional<AdError> AdvertisingService::LoadOutcome() const {
  if (!online()) return AdError{kNoInternet};
  if (!started_) return AdError{"The advertising service has not started."};
  if (!script_.fill) return AdError{"No fill."};
  return std::nullopt;
}

void MobileAds::SetRaiseEventsOnMainThread(bool value) { Service().mainThreadEvents_ = value; }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onStarted) {
  AdvertisingService& s = Service();
  s.starts_++;
  s.Log("start");
  // The start's result is read when the wait ends. A failed start leaves started_ as it was, so an
  // earlier success still counts.
  s.Deliver(AdvertisingService::Wait::Start, [&s, onStarted = std::move(onStarted)] {
    if (!s.script_.startSucceeds) {
      s.Log("start failed");
      return;
    }
    s.started_ = true;
    s.Log("started");
    if (onStarted) onStarted(InitializationStatus{});
  });
}

// ---------------------------------------------------------------- banners

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, Size size, AdPosition position) {
  AdFormat format = size == Size::AdaptiveFullWidth ? AdFormat::AdaptiveBanner
                    : size == Size::Banner          ? AdFormat::SmallBanner
                                                    : AdFormat::MediumBanner;
  // The constructor is private, so make_shared could not reach it; the shared_ptr made here is
  // what lets LoadAd call shared_from_this.
  return std::shared_ptr<BannerView>(new BannerView(unitId, format, position));
}

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  AdvertisingService& s = Service();
  // Counted when asked, whatever the outcome, so requests that end without fill are included.
  s.requests_[static_cast<size_t>(format_)]++;
  s.Log("request " + AdFormatName(format_));
  // Holding `self` keeps the view alive until the load is delivered, even if the caller drops it;
  // a view destroyed meanwhile raises neither event.
  s.Deliver(AdvertisingService::Wait::Load, [&s, self = shared_from_this()] {
    if (self->destroyed_) return;
    if (std::optional<AdError> outcome = s.LoadOutcome()) {
      s.Log("no fill " + AdFormatName(self->format_) + ": " + outcome->message);
      self->OnBannerAdLoadFailed.Invoke(*outcome);
      return;
    }
    self->loaded_ = true;
    s.Log("loaded " + AdFormatName(self->format_));
    self->OnBannerAdLoaded.Invoke();
  });
}

void BannerView::Show() {
  if (destroyed_) return;
  visible_ = true;
  // Counts calls, not changes of visibility: showing a visible banner twice adds two.
  Service().shows_[static_cast<size_t>(format_)]++;
  Service().Log("show " + AdFormatName(format_));
}

void BannerView::Hide() {
  if (destroyed_) return;
  visible_ = false;
  Service().Log("hide " + AdFormatName(format_));
}

void BannerView::Destroy() {
  if (destroyed_) return;
  // Nothing is taken off the queue; a pending load finds this flag and stops.
  destroyed_ = true;
  Service().Log("destroy " + AdFormatName(format_));
}

void BannerView::SetPosition(AdPosition position) {
  if (destroyed_) return;
  position_ = position;
  Service().Log("position " + AdFormatName(format_) + " " + AdPositionName(position));
}

std::string BannerView::GetResponseInfo() const {
  return "{ unit: " + unitId_ + ", format: " + AdFormatName(format_) + " }";
}

// ---------------------------------------------------------------- full-screen adverts

template <class T>
void FullScreenAd::LoadAd(const std::string& unitId,
                          std::function<void(std::shared_ptr<T>, std::optional<AdError>)> onLoaded) {
  AdvertisingService& s = Service();
  // The advert exists from the request on, but the caller receives it only if the load fills;
  // otherwise it goes with the closure. It must be owned by a shared_ptr, since ShowAd calls
  // shared_from_this.
  auto ad = std::make_shared<T>(unitId);
  AdFormat format = ad->format();
  s.requests_[static_cast<size_t>(format)]++;
  s.Log("request " + AdFormatName(format));
  s.Deliver(AdvertisingService::Wait::Load, [&s, ad, format, onLoaded = std::move(onLoaded)] {
    if (std::optional<AdError> outcome = s.LoadOutcome()) {
      s.Log("no fill " + AdFormatName(format) + ": " + outcome->message);
      if (onLoaded) onLoaded(nullptr, outcome);
      return;
    }
    s.Log("loaded " + AdFormatName(format));
    if (onLoaded) onLoaded(ad, std::nullopt);
  });
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<InterstitialAd>(unitId, std::move(onLoaded));
}
void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<RewardedAd>(unitId, std::move(onLoaded));
}
void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<RewardedInterstitialAd>(unitId, std::move(onLoaded));
}
void AppOpenAd::Load(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<AppOpenAd>(unitId, std::move(onLoaded));
}

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Service().Log("destroy " + AdFormatName(format_));
}

std::string FullScreenAd::GetResponseInfo() const {
  return "{ unit: " + unitId_ + ", format: " + AdFormatName(format_) + " }";
}

void FullScreenAd::ShowAd(std::function<void(Reward)> onReward) {
  AdvertisingService& s = Service();
  auto self = shared_from_this();
  std::string kind = AdFormatName(format_);
  if (!CanShowAd()) {
    AdError error{destroyed_ ? "The ad has been destroyed." : "The ad has already been shown."};
    s.Log("failed to show " + kind + ": " + error.message);
    s.Deliver(AdvertisingService::Wait::None, [self, error] {
      if (!self->destroyed_) self->OnAdFullScreenContentFailed.Invoke(error);
    });
    return;
  }
  // Set before anything is delivered, so a second show in the same frame already fails.
  shown_ = true;
  s.shows_[static_cast<size_t>(format_)]++;
  s.Log("show " + kind);
  // Queued before the close below, so with showSeconds at 0 both fall due together and the opening
  // still comes first.
  s.Deliver(AdvertisingService::Wait::None, [&s, self] {
    if (self->destroyed_) return;
    self->OnAdFullScreenContentOpened.Invoke();
    self->OnAdImpressionRecorded.Invoke();
    self->OnAdPaid.Invoke(s.script_.paid);
  });
  // The reward precedes the close. Kinds without a reward pass a null callback and just close, as
  // does a rewarded advert when watchToEnd is false. Destroying the advert before the show time is
  // up drops both.
  s.Deliver(AdvertisingService::Wait::Show, [&s, self, kind, onReward = std::move(onReward)] {
    if (self->destroyed_) return;
    if (onReward && s.script_.watchToEnd) {
      const Reward& reward = s.script_.reward;
      s.Log("reward " + kind + " " + reward.type + " " + Format::Whole(reward.amount));
      onReward(reward);
    }
    s.Log("close " + kind);
    self->OnAdFullScreenContentClosed.Invoke();
  });
}

// ---------------------------------------------------------------- user consent

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> onUpdated) {
  AdvertisingService& s = Service();
  // Kept for inspection only: the outcome below depends on the network and the script, not on
  // these parameters.
  s.lastConsentRequest_ = parameters;
  s.Log("consent update");
  // Uses loadSeconds, like an advert's load. Offline, the status and the form's availability stay
  // as they were.
  s.Deliver(AdvertisingService::Wait::Load, [&s, onUpdated = std::move(onUpdated)] {
    std::optional<FormError> error;
    if (!s.online()) {
      error = FormError{1, kNoInternet};
    } else {
      s.consentFormAvailable_ = true;
      // An answer already given stays; otherwise the script says whether one is needed.
      if (s.consentStatus_ != ConsentStatus::Obtained)
        s.consentStatus_ = s.script_.consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    if (onUpdated) onUpdated(error);
  });
}

bool ConsentInformation::IsConsentFormAvailable() { return Service().consentFormAvailable_; }
ConsentStatus ConsentInformation::consentStatus() { return Service().consentStatus_; }

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
  AdvertisingService& s = Service();
  s.Log("consent form load");
  // Availability is checked on delivery, so a load asked right after an update in the same frame
  // can succeed: both wait loadSeconds, and the update, queued first, runs first.
  s.Deliver(AdvertisingService::Wait::Load, [&s, onLoaded = std::move(onLoaded)] {
    // Loading a form changes no service state, so without a callback there is nothing to do.
    if (!onLoaded) return;
    if (!s.online())
      onLoaded(nullptr, FormError{1, kNoInternet});
    else if (!s.consentFormAvailable_)
      onLoaded(nullptr, FormError{2, "No consent form is available."});
    else
      onLoaded(std::make_shared<ConsentForm>(), std::nullopt);
  });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
  AdvertisingService& s = Service();
  s.Log("consent form show");
  s.Deliver(AdvertisingService::Wait::Show, [&s, onDismissed = std::move(onDismissed)] {
    // Only a required consent becomes obtained; dismissing the form under NotRequired or Unknown
    // leaves the status alone. The callback gets no error in either case.
    if (s.consentStatus_ == ConsentStatus::Required) s.consentStatus_ = ConsentStatus::Obtained;
    s.Log("consent form dismissed");
    if (onDismissed) onDismissed(std::nullopt);
  });
}
