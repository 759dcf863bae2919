#pragma once
// The pick-up drive's manager: the level and its texts, the locations, the game's own cash
// wallet and car garage, the win and the fail with its continue offer, the rewarded
// videos, restarts and the ways out. The same component runs the menu's scene and the
// casino machine's; the arcade flag in the store, not the scene, picks the variant.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class AdmobAdsManager;
class AudioSource;
class Image;
class Text;

class Manger_Pickemup : public Behaviour {
 public:
  Manger_Pickemup();

  bool TesingLevels_Bool = false;
  int Tesing_Levels = 0;
  Ref<GameObject> PlayerCar;
  bool WinFail = true;
  bool PassngerPicking = false;
  Ref<GameObject> Pick_PopUp;
  Ref<Text> Pick_PopUp_Text;
  Ref<GameObject> MainPlayBtn;
  Ref<GameObject> TopBar_Cash_Keys;
  Ref<GameObject> exitBtn;
  Ref<GameObject> Win_Reward_Panel;
  Ref<GameObject> Fail_Panel;
  Ref<GameObject> Failed_Restart;
  Ref<GameObject> MainMenu_Panel;
  Ref<GameObject> Ground;
  std::vector<Ref<GameObject>> Levels;
  static inline Ref<Manger_Pickemup> Instance;
  Ref<Text> CurrentLvl_Text, NextLvl_Text;
  std::vector<Ref<Text>> Main_LvlProgressText;  // 0 level title, 1 location, 2 next location
  std::vector<Ref<Text>> CashEarned_Text;       // 0 wallet, 1 fail reward, 2 win reward
  Ref<Image> ContnueFillImage;
  std::vector<Ref<AudioSource>> Sounds;  // 0 picked up, 1 boarded, 2 last drop
  int passengers = 0;
  Ref<GameObject> Gamplay_Level_Progres;
  std::vector<Ref<Image>> Gamplay_Image;  // bars for 1, 2 and 3 passengers
  Ref<Text> GP_CurrentLvl_Text, GP_NextLvl_Text;
  Ref<GameObject> Dollar_Particle;
  Ref<GameObject> Setting_Panel;
  std::vector<Ref<GameObject>> MainPlayerCar;
  std::vector<Ref<GameObject>> CarImages;
  std::vector<Ref<GameObject>> CarUnlockImages;
  Ref<GameObject> CarBuy_Btn;
  Ref<GameObject> LowCash;
  Ref<Text> CarPrice;
  int carselect = 0;
  int userreward = 0;
  Ref<AdmobAdsManager> mediationHandler;
  Ref<GameObject> LoadingAds_Panel;
  int rewardamount = 0;
  int rewardmultiple1 = 0;

  static constexpr int kCarPrice = 1000;
  static constexpr int kRandomCarPrice = 2000;
  static constexpr float kContinueSeconds = 10;

  void Awake() override;
  void OnEnable() override;

  // Buttons.
  void CarSelect(int value);
  void CarBuy();
  void UnlockRandomCar();
  void CarGarage_Back();
  void Setting_Btn();
  void Sound_Value(bool value);
  void ShowRewardedVideo_RewardAdd(int reward);
  void ShowRewardedVideo_Multply(int reward);
  void ShowVideoRestart1();
  void Restart();
  void ArcadeRestart();
  void ExitGame();
  void MainMenu();

  // Called by the car, its body and the passengers.
  Routine Completed();
  Routine Failed();
  void GP_Lvl_Progress(float value);
  void Pop_Up(const std::string& value);
  void Pop_Up_Off();
  Routine ObjEnable_w_Delay(Ref<GameObject> Obj, float Delay, bool EnableValue);

  void CashTextUpdate();
  void CashAdd(int value);
  bool CashCheck(int value);

  // Rewarded-video callbacks.
  void Reward();
  void FailVideoRestart();

  // The level `Level_PickEmUp` plays: the stored index wrapped into the list (-1 with none).
  int LevelIndex(int stored) const;

 private:
  Routine FillImageSmoothly();
  Routine RewardedVideoAfterFrame(void (Manger_Pickemup::*onReward)());
  void ShowLevelTexts(int level);
  void ShowProgressBar();
  void ShowArcadeVariant();
  void HideOwnedLocks();
  static bool Owned(int car);
};
