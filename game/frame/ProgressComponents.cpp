/*
 * Animates bars, sliders and a counter by frame time. Typically an enable or start callback resets
 * the display and records the goal, then Update or a coroutine advances it until the goal is
 * reached. References are checked before use, so an unset one skips its part of the display. The
 * counter also changes the stored coins, as its last step.
 */
#include "game/frame/ProgressComponents.h"

#include <algorithm>

#include "game/frame/PlayerPrefKeys.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

// LoadingScene reaches this from both OnEnable and Start, so it has to stay harmless when run
// twice.
void TimedLoadingBar::GameStart() {
  if (Image* bar = loadingBar.get()) bar->SetFillAmount(0);
  isLoading = true;
}

void TimedLoadingBar::Update() {
  Image* bar = loadingBar.get();
  if (!isLoading || !bar) return;
  // The fill is a fraction of 1: with 12 seconds to fill, a frame of 0.06 seconds adds 0.005, half
  // a per cent.
  bar->SetFillAmount(bar->fillAmount() + Time::deltaTime() / secondsToFill_);
  if (Text* text = loadingText.get()) text->text = Format::Padded(bar->fillAmount() * 100, 2) + "%";
  if (bar->fillAmount() >= 1) isLoading = false;
}

void NotificationPanelOn::OnEnable() {
  if (GameObject* panel = notificationPanel.get()) panel->SetActive(false);
  if (GameObject* loading = fakeLoading.get()) loading->SetActive(true);
  StartCoroutine(ShowAfterLoading());
}

Routine NotificationPanelOn::ShowAfterLoading() {
  co_await WaitForSeconds{2};
  if (GameObject* loading = fakeLoading.get()) loading->SetActive(false);
  if (GameObject* panel = notificationPanel.get()) panel->SetActive(true);
}

void FillImage::OnEnable() {
  Image* image = img.get();
  if (!image) return;
  // The fill found on the image is the goal, so it must be read before the reset; the other way
  // round the goal would be 0.
  endvalue = image->fillAmount();
  image->SetFillAmount(0);
  isFill = false;
}

void FillImage::Update() {
  Image* image = img.get();
  if (!image || isFill) return;
  if (image->fillAmount() < endvalue)
    image->SetFillAmount(std::min(endvalue, image->fillAmount() + Time::deltaTime() * Speed));
  // The capped step lands exactly on the goal, which ends the animation: from 0.58 a step of 0.05
  // towards 0.6 stops at 0.6.
  if (image->fillAmount() >= endvalue) isFill = true;
}

void FillSlider::OnEnable() {
  Slider* s = slider.get();
  if (!s) return;
  endvalue = s->value();
  // Starts from the slider's own minimum, which need not be 0.
  s->SetValue(s->minValue);
  isFill = false;
}

void FillSlider::Update() {
  Slider* s = slider.get();
  if (!s || isFill) return;
  if (s->value() < endvalue) s->SetValue(std::min(endvalue, s->value() + Time::deltaTime() * Speed));
  if (s->value() >= endvalue) isFill = true;
}

void ReferenceBar::Update() {
  Slider* s = ref_Slider.get();
  Image* image = fillImage.get();
  if (!s || !image) return;
  maxValue = s->maxValue;
  // A slider without a positive range has nothing to show.
  image->SetFillAmount(s->maxValue > 0 ? s->value() / s->maxValue : 0);
}

void NumberCounter::Start() {
  displayCountText = GetComponent<Text>();
  currentDisplayNumber = 0;
  if (Text* text = displayCountText.get()) text->text = "0";
  StartCoroutine(CountUp());
}

Routine NumberCounter::CountUp() {
  co_await WaitForSeconds{startDelay};
  while (currentDisplayNumber < targetNumber) {
    // The step scales with the target, so the count takes about 1 / `counterSpeed` seconds
    // whatever the amount: at 0.5, two seconds for 100 or 10000. A target of 0 or less skips the
    // loop, so the clamp's bounds stay in order.
    currentDisplayNumber =
        std::clamp(currentDisplayNumber + Time::deltaTime() * counterSpeed * targetNumber, 0.0f, targetNumber);
    if (Text* text = displayCountText.get()) text->text = Format::Whole(currentDisplayNumber);
    co_await NextFrame{};
  }
  co_await WaitForSeconds{endDelay};
  // The balance is read after the waits, so coins added meanwhile are kept. The cast drops a
  // fraction: 250.9 credits 250.
  PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) + static_cast<int>(targetNumber));
}
