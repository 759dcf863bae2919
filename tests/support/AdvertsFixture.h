#pragma once
// An engine with the advertising manager woken in a start-up scene (build index 0) and a
// second scene (build index 1) to move on to; the scripted advertising service; helpers
// that read the "[ads] ..." log lines and their times.
#include <functional>
#include <string>
#include <vector>

#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Advertising.h"
#include "tests/support/EngineFixture.h"

class AdvertsTest : public EngineTest {
 protected:
  AdvertisingService& ads() { return engine->Subsystem<AdvertisingService>(); }
  AdvertisingScript& script() { return ads().script(); }

  // Scene 0 holds the manager (set up by `configure` before it wakes) and its overlay;
  // scene 1 is built by `next`. Boots into scene 0 and runs one frame.
  void BootManager(
      std::function<void(AdmobAdsManager&)> configure = {}, std::function<void()> next = [] {}) {
    AddScene("Startup", [this, configure] {
      GameObject* root = GameObject::Create("AdmobAdsManager");
      auto* m = root->AddComponent<AdmobAdsManager>();
      m->MainBannerId = m->MainMediumBannerId = "main/banner";
      m->MainInterstitialID = "main/interstitial";
      m->MainRewardedId = "main/rewarded";
      m->MainRewardedInterstitialId = "main/rewarded-interstitial";
      m->MainAdOpenId = "main/app-open";
      GameObject* loading = GameObject::Create("Loading", &root->transform());
      loading->SetActive(false);
      m->Loading = loading;
      if (configure) configure(*m);
      manager = m;
    });
    AddScene("Menu", std::move(next));
    engine->LoadSceneNow(0);
    Frames(1);
  }
  // Boots, leaves the start-up scene and waits for the service to be up.
  void BootStartedInMenu(std::function<void(AdmobAdsManager&)> configure = {}) {
    BootManager(std::move(configure));
    engine->LoadSceneNow(1);
    Seconds(1);
  }
  void Offline() { engine->device().reachability = NetworkReachability::NotReachable; }
  void Online() { engine->device().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
  bool LoadingShown() const { return GameObject::Find("Loading") != nullptr; }

  // The "[ads] " lines logged since `from` (an index into the log), without the prefix.
  std::vector<std::string> AdsLines(size_t from = 0) const {
    std::vector<std::string> out;
    const auto& entries = engine->log().entries();
    for (size_t i = from; i < entries.size(); ++i)
      if (entries[i].message.rfind("[ads] ", 0) == 0) out.push_back(entries[i].message.substr(6));
    return out;
  }
  // The time of the first log line equal to `text`, or -1.
  double TimeOf(const std::string& text) const {
    for (const auto& e : engine->log().entries())
      if (e.message == text) return e.time;
    return -1;
  }
  int CountLines(const std::string& text) const {
    int n = 0;
    for (const auto& e : engine->log().entries()) n += e.message == text;
    return n;
  }
  size_t LogSize() const { return engine->log().entries().size(); }
  // Frames until `done` holds or `limit` seconds have passed; returns the seconds taken.
  double Until(const std::function<bool()>& done, double limit = 60) {
    double start = Now();
    while (!done() && Now() - start < limit) Frames(1);
    return Now() - start;
  }

  Ref<AdmobAdsManager> manager;
};
