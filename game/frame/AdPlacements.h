#pragma once
// Where and when adverts appear inside panels and scenes: a per-panel banner policy, the
// open world's interstitial with its warning image, an interstitial button, the racing
// screens' advert panel, a loading screen with an interstitial, and a carousel of
// cross-promotion icons. Each finds the advertising manager when it wakes and leaves the
// adverts out when there is none.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AdmobAdsManager;
class Animator;
class GameObject;
class PanelAnimation;

class MediumBannerHandler : public Behaviour {
 public:
  bool Small_Banner = false;
  bool Adaptive_Banner = false;
  bool Medium_Banner = false;
  bool SmallPos_Top = true;
  bool SmallPos_Bottom = false;
  bool MedPos_Top = false;
  bool MedPos_Center = false;
  bool MedPos_Bottom = true;
  bool Hide_Mediumbanner_OnEnable = false;
  bool Hide_Mediumbanner_OnDisable = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CallingDelay();

 private:
  Ref<AdmobAdsManager> mediationHandler;
};

class Ad_Call : public Behaviour {
 public:
  Ref<GameObject> adimage;
  Ref<GameObject> blackimage;
  Ref<GameObject> target;

  Ad_Call();
  void Awake() override;
  void OnDisable() override;
  void loadingadimage();
  void loadblackimage();
  void ads();
  void relasecar();

 private:
  Ref<AdmobAdsManager> mediationHandler;
  Ref<GameObject> frozen;  // the object held during the advert
  bool frozenWasKinematic = false;
};

class AdsHandler : public Behaviour {
 public:
  void Awake() override;
  void showAD();

 private:
  Ref<AdmobAdsManager> mediationHandler;
};

class RacingAdEnable : public Behaviour {
 public:
  Ref<GameObject> adprefeb;
  void OnEnable() override;
  Routine AdsOn();
};

class Loading_Instertial : public Behaviour {
 public:
  std::vector<Ref<GameObject>> LoadingScreens;
  Ref<GameObject> LoadingChild;
  Ref<Animator> Ani;
  Ref<GameObject> Ani_Scripted;
  Ref<PanelAnimation> aniscript;
  bool ShowingAd = false;

  void Awake() override;
  void OnEnable() override;
  Routine ShowAd();

 private:
  void SwitchAnimations(bool on);
  void SetScreen(size_t index, bool on);
  Ref<AdmobAdsManager> mediationHandler;
};

class Ad_Icon : public Behaviour {
 public:
  float delay1 = 2;
  std::vector<Ref<GameObject>> icons;
  int currentIndex = 0;

  void OnEnable() override;
  void OnDisable() override;
  Routine Cycle();
  void AdIconCall(const std::string& URL);

 private:
  void SetIcon(bool on);
  CoroutineHandle cycle;
};
