/*
 * Leads from the privacy question to scene 1 through one timed coroutine, started at once if the
 * terms were accepted earlier, or otherwise by Accept.
 */
#include "game/frame/Privacy_Policy.h"

#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace {
const char* const kAcceptedKey = "PrivacyAccepted";
}

void Privacy_Policy::Start() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  if (PlayerPrefs::GetInt(kAcceptedKey) == 1) {
    ShowLoading();
    StartCoroutine(Load_Next_Scene());
  }
}

void Privacy_Policy::Accept() {
  ShowLoading();
  // Stored before the sequence, so the answer does not depend on the sequence finishing.
  PlayerPrefs::SetInt(kAcceptedKey, 1);
  StartCoroutine(Load_Next_Scene());
}

void Privacy_Policy::Url_Open(const std::string& url_call) { Application::OpenURL(url_call); }

void Privacy_Policy::ShowLoading() {
  if (Privacy_Panel) Privacy_Panel->SetActive(false);
  if (Loading_Panel) Loading_Panel->SetActive(true);
}

Routine Privacy_Policy::Load_Next_Scene() {
  co_await WaitForSeconds{1};
  // The manager is looked up anew after each wait, since it may have changed meanwhile. The waits
  // of 1, 10 and 5 seconds total 16.
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->LoadAllAds();
  co_await WaitForSeconds{10};
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowAppOpenAd();
  co_await WaitForSeconds{5};
  SceneManager::LoadScene(1);
}
