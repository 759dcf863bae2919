/*
 * Runs one round of the drive, from setting up the stored level to paying out its end. Awake
 * publishes Instance and settles wallet and car; OnEnable then shows the level, its texts and its
 * progress bar, using the ads manager that Awake found. Completed and Failed compete for the
 * WinFail flag: the one that passes it first pays and shows its panel. What must outlast a scene
 * load is kept in PlayerPrefs.
 */
#include "game/arcade/pickup/Manger_Pickemup.h"

#include <algorithm>

#include "game/arcade/pickup/PickEmUpCarMover.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
void Write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
// Null stands both for an index past the end and for an empty slot, so callers need a single test
// and lists of differing length are accepted.
template <class T>
T* At(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}
// The first child is shown and the second hidden on the arcade variant's end panels.
void ShowFirstChildOnly(const Ref<GameObject>& panel) {
  GameObject* go = panel.get();
  if (!go) return;
  Transform& t = go->transform();
  if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(true);
  if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(false);
}
}  // namespace

// Pop_Up schedules the closing by this name through Invoke, so the two strings must stay the same.
Manger_Pickemup::Manger_Pickemup() { Callable("Pop_Up_Off", [this] { Pop_Up_Off(); }); }

void Manger_Pickemup::Awake() {
  mediationHandler = Object::FindObjectOfType<AdmobAdsManager>();
  Instance = this;
  // Stored before the reads below and in OnEnable, so the test values take effect at once; they
  // overwrite the saved cash and level.
  if (TesingLevels_Bool) {
    PlayerPrefs::SetInt("Cash_Earned", 100000);
    PlayerPrefs::SetInt("Level_PickEmUp", Tesing_Levels);
  }
  // Marks the starting car as owned before CarSelect asks: with carselect 0 and nothing stored,
  // car 0 then passes as bought and is shown, instead of being offered for sale.
  PlayerPrefs::SetInt("Car_PickEmUp" + std::to_string(carselect), 1);
  CarSelect(PlayerPrefs::GetInt("CarSelect_PickEmUp"));
  HideOwnedLocks();
  CashTextUpdate();
  GP_Lvl_Progress(0);
}

int Manger_Pickemup::LevelIndex(int stored) const {
  const int count = static_cast<int>(Levels.size());
  // Leaves before the remainder below, which is undefined for a count of 0.
  if (count == 0) return -1;
  // With 10 levels, stored 12 gives 2. Stored -1 gives 9: the C++ remainder keeps the sign, so -1
  // % 10 is -1 and the added count lifts it into range.
  return ((stored % count) + count) % count;
}

void Manger_Pickemup::OnEnable() {
  const int level = PlayerPrefs::GetInt("Level_PickEmUp");
  if (AdmobAdsManager* ads = mediationHandler.get()) ads->HideAdaptiveBanner();
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Show(Ground, true);
  const int shown = LevelIndex(level);
  if (shown < 0) {
    Debug::LogError("Pick-up drive: the scene has no levels");
  } else {
    if (shown != level)
      Debug::LogWarning("Pick-up level " + std::to_string(level) + " is outside the " + std::to_string(Levels.size()) +
                        " levels: playing level " + std::to_string(shown));
    if (GameObject* go = Levels[static_cast<size_t>(shown)].get()) {
      go->SetActive(true);
      // The car drives the path of the level shown.
      Transform* path = go->transform().Find("CarPath");
      PathMover* mover = PlayerCar ? PlayerCar->GetComponent<PathMover>() : nullptr;
      if (path && mover) mover->pathContainer = path->gameObject().GetComponent<WaypointPath>();
    }
  }
  // Re-arms the flag that lets one ending through per round.
  WinFail = true;
  Show(MainMenu_Panel, true);
  Show(MainPlayBtn, true);
  // The texts take the stored number, not the wrapped one: with 10 levels, stored 12 plays level 2
  // but is titled LEVEL 13.
  ShowLevelTexts(level);
  // Comes after the level is switched on, because it searches the scene for the Triggers object.
  ShowProgressBar();
  Write(GP_CurrentLvl_Text, std::to_string(level + 1));
  Write(GP_NextLvl_Text, std::to_string(level + 2));
  // FailVideoRestart sets this mark before it reloads the scene. It is cleared here after use, so
  // the next ordinary start shows the menu again.
  if (PlayerPrefs::GetInt("VideoRestart") == 1) {
    Show(MainMenu_Panel, false);
    if (auto* mover = PlayerCar ? PlayerCar->GetComponent<PickEmUpCarMover>() : nullptr)
      mover->ResetCar_AfterFail();
    else
      Debug::LogError("Pick-up drive: the player's car has no mover to continue on");
    PlayerPrefs::SetInt("VideoRestart", 0);
  }
  if (PlayerPrefs::GetInt("isAcradeGame") == 1) ShowArcadeVariant();
}

void Manger_Pickemup::ShowLevelTexts(int level) {
  if (Text* t = At(Main_LvlProgressText, 0)) t->text = "LEVEL " + std::to_string(level + 1);
  const char* location = nullptr;
  const char* next = nullptr;
  if (level <= 5) {
    location = "LONDON", next = "NEXT LOCATION ON LEVEL 5";
  } else if (level <= 10) {
    location = "New York", next = "NEXT LOCATION ON LEVEL 10";
  } else if (level <= 14) {
    location = "Venice", next = "NEXT LOCATION ON LEVEL 15";
  }
  if (!location) return;  // further on, the scene's own texts stay
  if (Text* t = At(Main_LvlProgressText, 1)) t->text = location;
  if (Text* t = At(Main_LvlProgressText, 2)) t->text = next;
}

void Manger_Pickemup::ShowProgressBar() {
  GameObject* triggers = GameObject::Find("Triggers");
  if (!triggers) {
    Debug::LogError("Pick-up level has no \"Triggers\" object: no progress bar");
    passengers = 0;
    return;
  }
  passengers = triggers->transform().childCount();
  // The count is of triggers, two to a passenger: 4 triggers pick bar 1, the one for two
  // passengers. For other counts the index is the list's size, At returns null and no bar is
  // switched on.
  size_t bar = passengers == 2 ? 0 : passengers == 4 ? 1 : passengers == 6 ? 2 : Gamplay_Image.size();
  if (Image* image = At(Gamplay_Image, bar))
    if (Transform* parent = image->transform().parent()) parent->gameObject().SetActive(true);
}

void Manger_Pickemup::ShowArcadeVariant() {
  if (AdmobAdsManager* ads = mediationHandler.get()) {
    // The stored mark limits the interstitial to one per arcade visit: restarts leave it at 1, and
    // ExitGame sets it back to 0.
    if (PlayerPrefs::GetInt("AcradeGameAds") == 0) {
      ads->ShowInterstitial();
      PlayerPrefs::SetInt("AcradeGameAds", 1);
    }
    ads->ShowSmallBanner(AdPosition::Top);
  } else {
    Debug::LogWarning("Pick-up drive: no advertising manager, the arcade adverts are skipped");
  }
  Show(MainMenu_Panel, false);
  Show(exitBtn, true);
  ShowFirstChildOnly(Win_Reward_Panel);
  ShowFirstChildOnly(Failed_Restart);
}

Routine Manger_Pickemup::Completed() {
  co_await WaitForSecondsRealtime{0};
  // Nothing below waits before WinFail is cleared, so a second ending cannot slip in between and
  // pay again.
  if (!WinFail) co_return;
  // The upper bound is left out, so the reward runs from 30 to 49.
  const int reward = Random::Range(30, 50);
  PlayerPrefs::SetInt("WayPoint", 0);
  userreward = reward;
  CashAdd(reward);
  if (Text* t = At(CashEarned_Text, 2)) t->text = "$ " + std::to_string(reward);
  Show(TopBar_Cash_Keys, true);
  Show(Gamplay_Level_Progres, false);
  Show(Win_Reward_Panel, true);
  // After this step the stored index equals the number of the level just won: index 4 was titled
  // LEVEL 5, 5 is stored, and the panel reads 5 and then 6.
  PlayerPrefs::SetInt("Level_PickEmUp", PlayerPrefs::GetInt("Level_PickEmUp") + 1);
  const int level = PlayerPrefs::GetInt("Level_PickEmUp");
  Write(CurrentLvl_Text, std::to_string(level));
  Write(NextLvl_Text, std::to_string(level + 1));
  WinFail = false;
}

Routine Manger_Pickemup::Failed() {
  // A win that comes through during these two seconds clears WinFail, and the failure is then
  // dropped without reward or panel.
  co_await WaitForSecondsRealtime{2};
  if (!WinFail) co_return;
  const int reward = Random::Range(0, 10);
  userreward = reward;
  CashAdd(reward);
  if (Text* t = At(CashEarned_Text, 1)) t->text = "$ " + std::to_string(reward);
  // Runs on its own beside this routine; its first pass updates the fill, and the panel shown
  // below stays up while it counts.
  StartCoroutine(FillImageSmoothly());
  Show(Gamplay_Level_Progres, false);
  Show(Fail_Panel, true);
  WinFail = false;
  Show(MainPlayBtn, false);
}

Routine Manger_Pickemup::FillImageSmoothly() {
  float elapsed = 0;
  while (elapsed < kContinueSeconds) {
    elapsed += Time::deltaTime();
    // Empties from 1 to 0: after 2.5 of the 10 seconds the fill is 0.75. The cap keeps a last long
    // frame from taking it below 0.
    if (Image* fill = ContnueFillImage.get()) fill->SetFillAmount(1 - std::min(elapsed / kContinueSeconds, 1.0f));
    co_await NextFrame{};
  }
  if (Image* fill = ContnueFillImage.get()) fill->SetFillAmount(0);
  // The offer gives way to the restart panel only if it is still open; a fail panel closed in the
  // meantime brings up nothing.
  if (Fail_Panel && Fail_Panel->activeSelf()) {
    Show(Fail_Panel, false);
    Show(Failed_Restart, true);
  }
}

void Manger_Pickemup::GP_Lvl_Progress(float value) {
  for (const Ref<Image>& bar : Gamplay_Image)
    if (Image* image = bar.get()) image->SetFillAmount(value);
}

void Manger_Pickemup::Pop_Up(const std::string& value) {
  Show(Pick_PopUp, true);
  Write(Pick_PopUp_Text, value);
  Invoke("Pop_Up_Off", 2);
}

void Manger_Pickemup::Pop_Up_Off() {
  Show(Pick_PopUp, false);
  // Closing early also drops the timed closing, which could otherwise shut a later pop-up.
  CancelInvoke("Pop_Up_Off");
}

// Obj is taken by value so that the coroutine keeps its own reference across the wait; a reference
// parameter could outlive the caller's object.
Routine Manger_Pickemup::ObjEnable_w_Delay(Ref<GameObject> Obj, float Delay, bool EnableValue) {
  co_await WaitForSecondsRealtime{Delay};
  Show(Obj, EnableValue);
}

void Manger_Pickemup::CashTextUpdate() {
  if (Text* t = At(CashEarned_Text, 0)) t->text = std::to_string(PlayerPrefs::GetInt("Cash_Earned"));
}

void Manger_Pickemup::CashAdd(int value) {
  PlayerPrefs::SetInt("Cash_Earned", PlayerPrefs::GetInt("Cash_Earned") + value);
  CashTextUpdate();
}

// Pays as well as checks: on true the sum is already taken. The wallet must hold more than the
// price, so 1000 does not buy at 1000, while 1001 does and leaves 1.
bool Manger_Pickemup::CashCheck(int value) {
  const int wallet = PlayerPrefs::GetInt("Cash_Earned");
  if (value >= wallet) return false;
  PlayerPrefs::SetInt("Cash_Earned", wallet - value);
  CashTextUpdate();
  return true;
}

void Manger_Pickemup::Setting_Btn() {
  if (GameObject* panel = Setting_Panel.get()) panel->SetActive(!panel->activeSelf());
}

// True pauses the listener, so it means silence, not sound on.
void Manger_Pickemup::Sound_Value(bool value) { AudioListener::SetPause(value); }
