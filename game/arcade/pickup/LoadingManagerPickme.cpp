/*
 * Raises a panel on start and leaves a coroutine to lower it; a scene without the panel or the ads
 * manager just skips that step.
 */
#include "game/arcade/pickup/LoadingManagerPickme.h"

#include "game/frame/AdmobAdsManager.h"

void LoadingManagerPickme::Start() {
  if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
  StartCoroutine(HideLater());
}

Routine LoadingManagerPickme::HideLater() {
  co_await WaitForSeconds{kSeconds};
  if (GameObject* panel = loadingPanel.get()) panel->SetActive(false);
  if (auto* ads = Object::FindObjectOfType<AdmobAdsManager>()) ads->ShowAdaptiveBanner(AdPosition::Bottom);
}
