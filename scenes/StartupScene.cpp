/*
 * Builds the start-up scene in code: the preference-key and advertising objects first, then a
 * canvas holding a privacy panel that starts shown and a loading panel that starts hidden. The
 * Privacy_Policy component is the link between them: the two buttons are bound to its methods, so
 * it is created before the panels. Its pointers to the panels are filled in last, once both exist,
 * and until then it has nothing to switch between.
 */
#include "game/frame/AdmobAdsManager.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/frame/Privacy_Policy.h"
#include "scenes/FramePlacements.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {
const char* const kPolicyAddress = "https://citydrive.example/privacy";

// The advertising manager wakes here and keeps its object, with its own overlay, for the
// whole run.
void BuildAdvertisingManager() {
  GameObject* root = build::Object("AdmobAdsManager");
  auto* ads = root->AddComponent<AdmobAdsManager>();
  ads->MainBannerId = "citydrive/banner";
  ads->MainMediumBannerId = "citydrive/medium-banner";
  ads->MainInterstitialID = "citydrive/interstitial";
  ads->MainRewardedId = "citydrive/rewarded";
  ads->MainRewardedInterstitialId = "citydrive/rewarded-interstitial";
  ads->MainAdOpenId = "citydrive/app-open";

  GameObject* canvas = build::Object("AdsCanvas", root);
  canvas->AddComponent<Canvas>();
  GameObject* loading = build::Panel("Loading", canvas, false);
  build::Label("LoadingText", loading, "Loading ad...");
  ads->Loading = loading;
}
}  // namespace

void BuildStartup() {
  build::Object("PlayerPrefKeys")->AddComponent<PlayerPrefKeys>();
  BuildAdvertisingManager();

  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  auto* policy = build::Object("Privacy_Policy")->AddComponent<Privacy_Policy>();

  GameObject* privacy = build::Panel("Privacy_Panel", canvas);
  build::Label("Title", privacy, "Privacy Policy");
  build::Label("Body", privacy, "We use your data to show you adverts and to improve the game. "
                                "Read our privacy policy to learn more.");
  build::ButtonFor("Accept", privacy, policy, &Privacy_Policy::Accept);
  // The address goes in twice: as part of the button's name, by which a scenario can tap it, and
  // as the argument that a click hands to Url_Open.
  build::ButtonFor(std::string("Url_Open(") + kPolicyAddress + ")", privacy, policy, &Privacy_Policy::Url_Open,
                   std::string(kPolicyAddress));

  GameObject* loading = build::Panel("Loading_Panel", canvas, false);
  build::Label("LoadingText", loading, "Loading...");
  AddStartupFrameComponents(loading);
  build::LayOutControls(canvas);

  policy->Privacy_Panel = privacy;
  policy->Loading_Panel = loading;
}
}  // namespace scenes
