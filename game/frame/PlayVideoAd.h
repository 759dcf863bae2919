#pragma once
// The rewarded-video gate of a scene. A screen asks for a video with ShowRewardedVideo(0)
// and then marks what the reward is by setting one of the reward-intent flags on
// `instance`; when the advert pays out, Res grants every flagged reward into the store.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AdmobAdsManager;
class GameObject;
class VideoUnlock;

class PlayVideoAd : public Behaviour {
 public:
  static inline Ref<PlayVideoAd> instance;
  // The next reward is the doubled daily reward of 500 coins.
  static inline bool isRewardDouble = false;

  Ref<AdmobAdsManager> mediationHandler;
  Ref<GameObject> loadingads;
  bool modeunlock = false;
  bool Nitro = false;
  int modenumber = 0;
  Ref<VideoUnlock> VideoUnlock_instance;
  int rewardamount = 0;
  bool isPartsUnlock = false;
  std::string customPartString;  // "UnlockedRim", "UnlockedSpoiler" or "UnlockedLicensePlates"
  int customPartIndex = 0;
  bool isColorUnlock = false;
  std::string colorObjectString;   // "OwnedColor", "OwnedRimColor", "OwnedNeonColor" or "OwnedTintColor"
  std::string currentColorString;  // the colour's text, as the colour button stored it
  bool isCarUnlock = false;
  bool isHealthFill = false;
  bool isRevived = false;
  bool isLevelSkiped = false;
  bool isChUnlocked = false;
  bool isChObjectUnlocked = false;

  void Awake() override;

  // Asks for a video; the reward adds `reward` x 500 coins. Clears the intent of any
  // earlier request, so set the new flag after this call.
  void ShowRewardedVideo(int reward);
  void DoubleDailyReward();
  void modebtnunlock(int btnnumber);
  void Nitro_Update();
  // Grants every flagged reward; the advertising manager calls it when a video pays out.
  void Res();

  Routine showrewardedvideo();

 private:
  void ClearIntents();
  void GrantCoins();
  void GrantModeView();
  void GrantPart();
  void GrantColor();
  void GrantCar();
  void GrantSecondCharacter();
};
