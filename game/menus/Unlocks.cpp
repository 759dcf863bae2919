/*
 * Opens menu buttons after time played or after rewarded videos watched. The keeper loads its
 * timers once in Start, then works on its own copies and writes them to PlayerPrefs; a timer
 * button reads just the stored value, so neither side needs a reference to the other. A video
 * button decides from the stored view count, so it opens again when its menu is next enabled.
 */
#include "game/menus/Unlocks.h"

#include <algorithm>
#include <cmath>

#include "game/frame/PlayVideoAd.h"
#include "game/menus/MenuShow.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
[[maybe_unused]] const bool registered = StaticState::Register([] { EnvironmentUnlockTimer::Instance = nullptr; });

// A timer counts down to this many seconds left, and opens its button there.
const float kOpenAt = 1;
}  // namespace

// ---- EnvironmentUnlockTimer

void EnvironmentUnlockTimer::Awake() {
  // The first keeper stays for later scenes; a newcomer flags itself before it goes, because Start
  // and Update check the flag and would otherwise write a second set of timers.
  if (Instance && Instance.get() != this) {
    duplicate_ = true;
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(&gameObject());
}

void EnvironmentUnlockTimer::Start() {
  if (duplicate_) return;
  unlockTime = PlayerPrefs::GetFloat("UnlockTimer");
  UnlockTimer_DrivingSchool = PlayerPrefs::GetFloat("UnlockTimer_DrivingSchool");
  UnlockTimer_Rain = PlayerPrefs::GetFloat("UnlockTimer_Rain");
  UnlockTimer_Snow = PlayerPrefs::GetFloat("UnlockTimer_Snow");
  UnlockTimer_Night = PlayerPrefs::GetFloat("UnlockTimer_Night");
}

void EnvironmentUnlockTimer::Update() {
  if (!duplicate_) UpdateTimerUI();
}

void EnvironmentUnlockTimer::UpdateTimerUI() {
  float dt = Time::deltaTime();
  // A timer stops at the first value not above 1, so it rests slightly under: 1.01 less a 0.02 s
  // frame stays at 0.99.
  for (float* t : {&unlockTime, &UnlockTimer_DrivingSchool, &UnlockTimer_Rain, &UnlockTimer_Snow, &UnlockTimer_Night})
    if (*t > kOpenAt) *t -= dt;
  // The copies overwrite the stored values on each step, so a timer changed only in PlayerPrefs
  // while the keeper runs is lost.
  PlayerPrefs::SetFloat("UnlockTimer", unlockTime);
  PlayerPrefs::SetFloat("UnlockTimer_DrivingSchool", UnlockTimer_DrivingSchool);
  PlayerPrefs::SetFloat("UnlockTimer_Rain", UnlockTimer_Rain);
  PlayerPrefs::SetFloat("UnlockTimer_Snow", UnlockTimer_Snow);
  PlayerPrefs::SetFloat("UnlockTimer_Night", UnlockTimer_Night);
}

// ---- UnlockOnTimer

namespace {
// Minutes are cut, seconds rounded: 599.7 s reads 9:60.
std::string WholeMinutes(float secondsLeft) { return std::to_string(static_cast<int>(secondsLeft) / 60); }
std::string RoundedSeconds(float secondsLeft) { return Format::Whole(std::fmod(secondsLeft, 60.0f)); }
std::string Compose(const std::string& minutes, const std::string& seconds) {
  // Pads a single digit: 65.2 s gives "1" and "5", and reads "UNLOCK AFTER 1:05".
  return "UNLOCK AFTER " + minutes + (seconds.size() == 1 ? ":0" : ":") + seconds;
}
}  // namespace

std::string UnlockOnTimer::Label(float secondsLeft) {
  return Compose(WholeMinutes(secondsLeft), RoundedSeconds(secondsLeft));
}

void UnlockOnTimer::Update() {
  // The stored key is built from `name`, so it must match the keeper's spelling exactly.
  float t = PlayerPrefs::GetFloat("UnlockTimer_" + name);
  if (t > kOpenAt) {
    minutes = WholeMinutes(t);
    seconds = RoundedSeconds(t);
    if (Text* label = displayText.get()) label->text = Compose(minutes, seconds);
    return;
  }
  if (Button* b = unlockbutton.get()) b->interactable = true;
  SetShown(unlockIcon, false);
}

// ---- VideoUnlock

int VideoUnlock::Views() const { return PlayerPrefs::GetInt("Unlockbtn" + std::to_string(btnnumber)); }

void VideoUnlock::Open() {
  SetShown(WatchAd, false);
  if (Button* b = GetComponent<Button>()) b->interactable = true;
}

void VideoUnlock::OnEnable() {
  if (Views() < Needed()) return;
  Open();
  if (multipleads)
    if (Text* left = multipleads_Text.get()) left->text = "0";
}

void VideoUnlock::showrewarded() {
  // A gate assigned to this button goes before the shared one.
  PlayVideoAd* gate = PlayVideoAd_Instance ? PlayVideoAd_Instance.get() : PlayVideoAd::instance.get();
  if (!gate) {
    Debug::LogWarning("No rewarded-video gate in this scene; button " + std::to_string(btnnumber) + " stays locked.");
    return;
  }
  gate->ShowRewardedVideo(0);
  gate->modebtnunlock(btnnumber);
  gate->VideoUnlock_instance = this;
}

void VideoUnlock::hidebutton() {
  int views = Views();
  // A single-video button opens without looking at the count.
  if (!multipleads) {
    Open();
    return;
  }
  // Two rewards granted together may pass the number needed; the button opens all the same.
  if (views >= multipleads_number) Open();
  // With 3 needed and 2 seen it shows 1; with 4 seen the difference is -1 and shows as 0.
  if (Text* left = multipleads_Text.get()) left->text = std::to_string(std::max(0, multipleads_number - views));
}
