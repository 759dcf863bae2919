#pragma once
// The billiard match: the table's physics and time values (and putting back what it
// found), the two turn clocks, the message bubble, the entry advert and the exit.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SavedGlobals.h"

class Animator;
class AudioSource;
class GameObject;
class Image;
class Text;
namespace eightball {
class CueController;
class ShotPowerScript;
}  // namespace eightball

class GameControllerScriptBilliard : public Behaviour {
 public:
  // Bubbles stand at least this long apart and stay up this long (game time).
  static constexpr float kBubbleSpacing = 6;
  static constexpr float kBubbleShown = 5;
  static constexpr float kClockTicking = 0.25f;

  GameControllerScriptBilliard();

  Ref<Image> imageClock1, imageClock2;
  Ref<Animator> messageBubble;
  Ref<Text> messageBubbleText;
  int currentImage = 1;
  float playerTime = 60;
  Ref<GameObject> cueController;
  Ref<eightball::CueController> cueControllerScript;
  Ref<GameObject> shotPowerObject;
  Ref<eightball::ShotPowerScript> shotPowerScript;
  // The last bubble's game time; the first one shows at once.
  float messageTime = -kBubbleSpacing;
  std::vector<Ref<AudioSource>> audioSources;
  bool timeSoundsStarted = false;
  int waitingOpponentTime = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void showMessage(const std::string& text);
  void hideBubble();
  void resetTimers(int currentTimer, bool showMessageBool);
  void stopSound();
  // Bound to the exit button.
  void ExitGame();

  const SavedGlobals& savedGlobals() const { return saved_; }

 private:
  void ShowBubbleNow(const std::string& text);
  Routine ShowBubbleLater(std::string text, float delay);
  Routine WaitingCountdown();
  void RunClock(int seat);
  void TimeOut(int seat);
  void ConnectCueController();
  Image* RunningClock() const;

  SavedGlobals saved_;
};
