/*
 * Ties adverts to panels and scenes: enabling, disabling or a timer leads to a show or hide call
 * on AdmobAdsManager. The classes that talk to the manager look it up in Awake and test the
 * reference at each use. Ad_Call runs as a chain of named Invokes, while the racing panel, the
 * loading screen and the icon carousel run as coroutines started in OnEnable.
 */
#include "game/frame/AdPlacements.h"

#include "game/frame/AdmobAdsManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/physics/Rigidbody.h"

namespace {
// An empty reference is skipped, so callers need no check of their own.
void SetActive(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- MediumBannerHandler

void MediumBannerHandler::Awake() { mediationHandler = Object::FindObjectOfType<AdmobAdsManager>(); }

void MediumBannerHandler::OnEnable() { CallingDelay(); }

void MediumBannerHandler::OnDisable() {
  if (AdmobAdsManager* ads = mediationHandler.get(); ads && Hide_Mediumbanner_OnDisable) ads->HideMediumBanner();
}

// The flags are not exclusive and the later call wins. Small_Banner and Adaptive_Banner together
// leave the adaptive one, because its block runs second and hides the small one. Likewise
// MedPos_Center overrides MedPos_Top, which overrides MedPos_Bottom.
void MediumBannerHandler::CallingDelay() {
  if (AdmobAdsManager* ads = mediationHandler.get()) {
    if (Small_Banner) {
      if (SmallPos_Top) ads->ShowSmallBanner(AdPosition::Top);
      if (SmallPos_Bottom) ads->ShowSmallBanner(AdPosition::Bottom);
      ads->HideAdaptiveBanner();
    }
    if (Adaptive_Banner) {
      if (SmallPos_Top) ads->ShowAdaptiveBanner(AdPosition::Top);
      if (SmallPos_Bottom) ads->ShowAdaptiveBanner(AdPosition::Bottom);
      ads->HideSmallBanner();
    }
    if (Medium_Banner) {
      if (MedPos_Bottom) ads->ShowMediumBanner(AdPosition::BottomLeft);
      if (MedPos_Top) ads->ShowMediumBanner(AdPosition::TopLeft);
      if (MedPos_Center) ads->ShowMediumBanner(AdPosition::Center);
    }
    // Runs after the show calls, so this flag beats Medium_Banner when both are set.
    if (Hide_Mediumbanner_OnEnable) ads->HideMediumBanner();
  }
  CancelInvoke();
}

// ---------------------------------------------------------------- Ad_Call

Ad_Call::Ad_Call() {
  // Invoke and CancelInvoke find the methods by these strings, so a renamed step must change here
  // and at each use.
  Callable("loadingadimage", [this] { loadingadimage(); });
  Callable("loadblackimage", [this] { loadblackimage(); });
  Callable("ads", [this] { ads(); });
  Callable("relasecar", [this] { relasecar(); });
}

void Ad_Call::Awake() { mediationHandler = Object::FindObjectOfType<AdmobAdsManager>(); }

// relasecar is left pending, since cancelling it would leave a body held by ads() kinematic.
void Ad_Call::OnDisable() {
  CancelInvoke("loadingadimage");
  CancelInvoke("loadblackimage");
  CancelInvoke("ads");
}

void Ad_Call::loadingadimage() {
  Debug::Log("Ads Calling ");
  GamePlayManager* hub = GamePlayManager::Instance.get();
  // A racing challenge gets no advert; a scene without a GamePlayManager goes on with the
  // sequence.
  if (hub && hub->challangeName == "Racing" && GamePlayManager::challangeMode) return;
  Debug::Log("Ads Called 1");
  SetActive(adimage, true);
  // Clearing the target makes ads() look the player up by tag again, five seconds later, after
  // four of warning image and one of black.
  target.reset();
  Invoke("loadblackimage", 4);
}

void Ad_Call::loadblackimage() {
  SetActive(adimage, false);
  SetActive(blackimage, true);
  Invoke("ads", 1);
}

void Ad_Call::ads() {
  SetActive(adimage, false);
  SetActive(blackimage, false);
  if (AdmobAdsManager* manager = mediationHandler.get()) manager->ShowInterstitial();
  if (!target) target = GameObject::FindWithTag("Player");
  GameObject* player = target.get();
  Rigidbody* body = player ? player->GetComponent<Rigidbody>() : nullptr;
  if (!body) return;
  // Remembered so that a body already held for another reason (a countdown, the map)
  // stays held afterwards.
  frozen = player;
  frozenWasKinematic = body->isKinematic();
  // Kinematic bodies ignore forces, so the player stays put until relasecar restores the saved
  // state.
  body->SetIsKinematic(true);
  Invoke("relasecar", 1);
}

void Ad_Call::relasecar() {
  // Uses frozen and not target, because a new loadingadimage clears target in the meantime.
  GameObject* player = frozen.get();
  if (!player) return;
  if (Rigidbody* body = player->GetComponent<Rigidbody>()) body->SetIsKinematic(frozenWasKinematic);
  frozen.reset();
}

// ---------------------------------------------------------------- AdsHandler

void AdsHandler::Awake() { mediationHandler = Object::FindObjectOfType<AdmobAdsManager>(); }

void AdsHandler::showAD() {
  if (AdmobAdsManager* ads = mediationHandler.get()) ads->ShowInterstitial();
}

// ---------------------------------------------------------------- RacingAdEnable

void RacingAdEnable::OnEnable() { StartCoroutine(AdsOn()); }

Routine RacingAdEnable::AdsOn() {
  co_await WaitForSeconds{5};
  SetActive(adprefeb, true);
}

// ---------------------------------------------------------------- Loading_Instertial

void Loading_Instertial::Awake() { mediationHandler = Object::FindObjectOfType<AdmobAdsManager>(); }

// The animations stay off until ShowAd turns them back on at its end.
void Loading_Instertial::OnEnable() {
  SetActive(LoadingChild, true);
  StartCoroutine(ShowAd());
  SwitchAnimations(false);
}

void Loading_Instertial::SwitchAnimations(bool on) {
  if (Animator* animator = Ani.get()) animator->SetEnabled(on);
  SetActive(Ani_Scripted, on);
  if (PanelAnimation* panel = aniscript.get()) panel->SetEnabled(on);
}

void Loading_Instertial::SetScreen(size_t index, bool on) {
  // Indices past the end are ignored, so the list may hold fewer than the four screens ShowAd
  // addresses.
  if (index < LoadingScreens.size()) SetActive(LoadingScreens[index], on);
}

// Screen 1 appears at 0.5 s, the interstitial is asked for at 1.6 s and the panel closes at 2.6 s.
// The manager waits a second of its own before showing, so the advert comes up about as the panel
// closes.
Routine Loading_Instertial::ShowAd() {
  co_await WaitForSecondsRealtime{0.5f};
  SetScreen(1, true);
  co_await WaitForSecondsRealtime{0.1f};
  co_await WaitForSecondsRealtime{1};
  if (AdmobAdsManager* ads = mediationHandler.get()) ads->ShowInterstitial();
  co_await WaitForSecondsRealtime{1};
  SetScreen(0, true);
  for (size_t i = 1; i <= 3; ++i) SetScreen(i, false);
  SetActive(LoadingChild, false);
  SwitchAnimations(true);
}

// ---------------------------------------------------------------- Ad_Icon

void Ad_Icon::SetIcon(bool on) {
  if (icons.empty()) return;
  // The double remainder also handles negative values: with 3 icons, 3 becomes 0 and -1 becomes 2.
  int count = static_cast<int>(icons.size());
  // The list may have shrunk since the index was advanced.
  currentIndex = ((currentIndex % count) + count) % count;
  SetActive(icons[static_cast<size_t>(currentIndex)], on);
}

void Ad_Icon::OnEnable() {
  if (icons.empty()) return;
  cycle = StartCoroutine(Cycle());
}

// The current icon and index are kept, so the next enable goes on from the same icon.
void Ad_Icon::OnDisable() {
  if (cycle) StopCoroutine(cycle);
  cycle = {};
}

Routine Ad_Icon::Cycle() {
  SetIcon(true);
  for (;;) {
    co_await WaitForSeconds{delay1};
    if (icons.empty()) co_return;
    // Hides before advancing, because SetIcon acts on whatever currentIndex names.
    SetIcon(false);
    ++currentIndex;
    SetIcon(true);
  }
}

void Ad_Icon::AdIconCall(const std::string& URL) { Application::OpenURL(URL); }
