/*
 * Runs a panel's fade as a small state machine: Begin sets the phase and resets the clock, Update
 * advances it, and Complete ends it and runs the handler. Apply turns progress into the shown
 * value and passes it to the canvas group when there is one.
 */
#include "platform/packages/panelanimation/PanelAnimation.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

void PanelAnimation::StartIntro(std::function<void()> onComplete) { Begin(Phase::Intro, std::move(onComplete)); }

void PanelAnimation::StartOutro(std::function<void()> onComplete) { Begin(Phase::Outro, std::move(onComplete)); }

void PanelAnimation::OutroThenHide(GameObject* panel) {
  if (!panel) return;
  PanelAnimation* animation = panel->GetComponent<PanelAnimation>();
  if (!animation || !panel->activeInHierarchy()) {
    panel->SetActive(false);
    return;
  }
  // Captures a Ref rather than the raw pointer, so the handler does nothing if the panel is gone
  // when the outro ends.
  animation->StartOutro([target = Ref<GameObject>(panel)] {
    if (GameObject* go = target.get()) go->SetActive(false);
  });
}

void PanelAnimation::IntroThenHide(GameObject* panel) {
  if (!panel) return;
  PanelAnimation* animation = panel->GetComponent<PanelAnimation>();
  if (!animation) {
    panel->SetActive(false);
    return;
  }
  animation->StartIntro([target = Ref<GameObject>(panel)] {
    if (GameObject* go = target.get()) go->SetActive(false);
  });
}

void PanelAnimation::Begin(Phase phase, std::function<void()> onComplete) {
  phase_ = phase;
  elapsed_ = 0;
  onComplete_ = std::move(onComplete);
  Apply();
  float duration = phase == Phase::Intro ? introDuration : outroDuration;
  // A duration of zero or less ends the animation here, so the handler runs before Begin returns
  // instead of on a later frame.
  if (duration <= 0) Complete();
}

float PanelAnimation::progress() const {
  if (phase_ == Phase::Idle) return 1;
  float duration = phase_ == Phase::Intro ? introDuration : outroDuration;
  return duration <= 0 ? 1 : Mathf::Clamp01(elapsed_ / duration);
}

void PanelAnimation::OnEnable() {
  if (phase_ != Phase::Idle) return;
  shown_ = 1;
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->SetAlpha(1);
  if (outroOnEnable) {
    Ref<GameObject> self = &gameObject();
    StartOutro([self] {
      if (GameObject* go = self.get()) go->SetActive(false);
    });
  }
}

// A panel hidden mid-animation drops it: its handler never runs.
void PanelAnimation::OnDisable() {
  phase_ = Phase::Idle;
  onComplete_ = nullptr;
}

void PanelAnimation::Update() {
  if (phase_ == Phase::Idle) return;
  elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Apply();
  if (progress() >= 1) Complete();
}

void PanelAnimation::Complete() {
  if (phase_ == Phase::Idle) return;
  // Moving the clock to the full duration makes Apply draw the last frame even when Complete is
  // called early. Apply must run before the phase turns Idle, because an idle phase reads as
  // progress 1 and would show the panel fully after an outro.
  elapsed_ = phase_ == Phase::Intro ? introDuration : outroDuration;
  Apply();
  phase_ = Phase::Idle;
  // The handler may start the next animation or hide the panel.
  auto handler = std::move(onComplete_);
  onComplete_ = nullptr;
  if (handler) handler();
}

void PanelAnimation::Apply() {
  float t = progress();
  // A progress of 0.25 shows 0.25 in an intro and 0.75 in an outro.
  shown_ = phase_ == Phase::Outro ? 1 - t : t;
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->SetAlpha(shown_);
}
