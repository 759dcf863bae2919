/*
 * Counts the level's time down while TimerOn is set, writes it to the label and reports a failure
 * to the hub at zero. The state is static, so Start clears both flags and something must switch
 * the clock on afterwards.
 */
#include "game/world/TimeScript.h"

#include <cmath>

#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
const bool registered = StaticState::Register([] {
  TimeScript::Instance.reset();
  TimeScript::TimerOn = false;
  TimeScript::timeup = false;
});

struct ClockParts {
  std::string minutes, seconds, milliseconds;
};

ClockParts PartsOf(float time) {
  // 125.25 gives minutes 2, seconds "5" and milliseconds "250", which Join turns into "2:05:250".
  return {std::to_string(static_cast<int>(time / 60)), Format::Whole(std::fmod(time, 60.0f)),
          Format::Padded(std::fmod(time * 1000, 1000.0f), 2)};
}

std::string Join(const ClockParts& p) {
  return p.minutes + (p.seconds.size() < 2 ? ":0" : ":") + p.seconds + ":" + p.milliseconds;
}
}  // namespace

void TimeScript::Awake() {
  if (!Instance) Instance = this;
}

// The statics outlive a scene: a level left by going home must not run on in free ride.
void TimeScript::Start() {
  timeup = false;
  TimerOn = false;
}

void TimeScript::Timer_Start() { TimerOn = true; }

std::string TimeScript::ClockText(float t) { return Join(PartsOf(t)); }

void TimeScript::Update() {
  if (!TimerOn || timeup) return;
  // The text is taken before the frame's time is subtracted, so the label shows the time at the
  // start of the frame.
  ClockParts parts = PartsOf(time);
  minutes = parts.minutes;
  seconds = parts.seconds;
  milliseconds = parts.milliseconds;
  time -= Time::deltaTime();
  if (Text* label = timeDisplayText.get()) label->text = Join(parts);
  int mission = PlayerPrefs::GetInt("Misson");
  // Missions 2 and 3 count on past zero without failing.
  if (time <= 0 && mission != 2 && mission != 3) {
    Debug::Log("Pfail");
    timeup = true;
    TimerOn = false;
    if (GamePlayManager* hub = GamePlayManager::Instance.get()) hub->LevelFailed();
  }
}
