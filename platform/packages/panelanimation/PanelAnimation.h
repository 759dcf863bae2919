#pragma once
// The UI package's panel animation: a panel slides and fades in (intro) or out (outro)
// over a set time, and a completion handler runs once when the animation ends. The
// canvas group on the panel, when there is one, carries the fade.
#include <functional>

#include "platform/engine/Component.h"

class PanelAnimation : public Behaviour {
 public:
  enum class Phase { Idle, Intro, Outro };

  float introDuration = 0.4f;
  float outroDuration = 0.3f;
  // Menus that run while the world is paused animate on real time.
  bool useUnscaledTime = false;
  // A screen fade: each time the panel is shown it plays its outro and hides itself.
  bool outroOnEnable = false;

  // Starting an animation replaces the one running; its handler is dropped.
  void StartIntro(std::function<void()> onComplete = {});
  void StartOutro(std::function<void()> onComplete = {});
  // Ends the running animation at once, at its last frame, and runs its handler.
  void Complete();
  // Plays the panel's outro and then hides it; a hidden panel or one without the
  // animation is hidden at once.
  static void OutroThenHide(GameObject* panel);
  // Plays the panel's intro and then hides it (a flash); a panel without the animation is
  // hidden at once.
  static void IntroThenHide(GameObject* panel);

  Phase phase() const { return phase_; }
  // 0 at the start of the running animation, 1 at its end (1 when idle).
  float progress() const;
  // 1 when fully shown, 0 when fully hidden.
  float shown() const { return shown_; }

  // A panel shown again starts fully shown, whatever its last outro left.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Begin(Phase phase, std::function<void()> onComplete);
  void Apply();

  Phase phase_ = Phase::Idle;
  float elapsed_ = 0;
  float shown_ = 1;
  std::function<void()> onComplete_;
};
