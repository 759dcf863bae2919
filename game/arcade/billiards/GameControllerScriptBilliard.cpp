/*
 * Runs a billiard match's turn clocks and message bubble, and ties the cue controller to the
 * shared GameManagerBilliard. Awake makes that connection, OnEnable swaps in the match's global
 * physics and time settings, and Start finds the scene's widgets. Update then drains the clock of
 * the seat in currentImage until gm.stopTimer is set. When a clock runs out, TimeOut hands the
 * turn on through the cue controller; resetTimers, one of the hooks given to that controller,
 * refills the clocks and lets them run again.
 */
#include "game/arcade/billiards/GameControllerScriptBilliard.h"

#include <algorithm>

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "game/arcade/billiards/SpinController.h"
#include "game/arcade/billiards/StaticStrings.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/ShotControls.h"
#include "platform/physics/Physics.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
template <class T>
T* FoundOn(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}
void Hide(const Ref<GameObject>& go) {
  if (go) go->SetActive(false);
}
}  // namespace

GameControllerScriptBilliard::GameControllerScriptBilliard() {
  // Invoke and CancelInvoke name the method by string, so it is registered here under the same
  // name that ShowBubbleNow uses.
  Callable("hideBubble", [this] { hideBubble(); });
}

// The cue controller gets the shared state and the calls into this match before any
// component starts, so the rack and the first turn already see them.
void GameControllerScriptBilliard::Awake() {
  GameManagerBilliard::Instance().gameControllerScript = this;
  ConnectCueController();
}

// Called from Awake, and again from Start if no cue controller was found the first time. A
// controller already set in the scene is kept; otherwise it is looked up on the object named
// "WhiteBall", which is also taken as the cue ball.
void GameControllerScriptBilliard::ConnectCueController() {
  if (!cueControllerScript) {
    if (GameObject* white = GameObject::Find("WhiteBall")) cueControllerScript = white->GetComponent<eightball::CueController>();
  }
  eightball::CueController* cue = cueControllerScript.get();
  if (!cue) return;
  cueController = &cue->gameObject();
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.cueController = cue;
  gm.whiteBall = &cue->gameObject();
  cue->state = &gm;
  cue->texts = {StaticStrings::faultCueBallDidntStrike, StaticStrings::failedToHitStriped,
                StaticStrings::failedToHitSolid,        StaticStrings::failedToHit8Ball,
                StaticStrings::potedCueBall,            StaticStrings::invalidStrike,
                StaticStrings::invalidShotNoBandContact};
  cue->player1Name = StaticStrings::offlineModePlayer1Name;
  cue->player2Name = StaticStrings::offlineModePlayer2Name;
  cue->callPocketText = StaticStrings::callPocket;
  // The hooks hold a checked reference instead of a bare this, so a call made after this component
  // is destroyed does nothing.
  Ref<GameControllerScriptBilliard> self(this);
  cue->hooks.showMessage = [self](const std::string& text) {
    if (self) self->showMessage(text);
  };
  cue->hooks.hideBubble = [self] {
    if (self) self->hideBubble();
  };
  cue->hooks.resetTimers = [self](int timer, bool show) {
    if (self) self->resetTimers(timer, show);
  };
  cue->hooks.stopSound = [self] {
    if (self) self->stopSound();
  };
  // The spin control is looked up once, when the hooks are made, whereas the coins hook below asks
  // for the manager at every call and so follows a later change of it.
  Ref<SpinController> spin = Object::FindObjectOfType<SpinController>();
  cue->hooks.resetSpin = [spin] {
    if (spin) spin->resetPositions();
  };
  cue->hooks.addCoins = [](int coins) {
    if (PlayFabManager* manager = GameManagerBilliard::Instance().playfabManager.get()) manager->addCoinsRequest(coins);
  };
}

void GameControllerScriptBilliard::OnEnable() {
  // Taken before any start of the scene changes them (the camera sets the quality).
  saved_ = SavedGlobals::Capture();
  // Gravity points along z because the table lies in the x-y plane; it presses the balls onto the
  // cloth instead of pulling them down the screen.
  Physics::SetGravity({0, 0, 10});
  // Game time runs at twice real time, so the waits and clocks here that count game seconds pass
  // in half as many real ones.
  Time::SetTimeScale(2);
  Physics::SetBounceThreshold(0);
  Physics::SetSleepThreshold(0.000001f);
  Physics::SetDefaultContactOffset(0.0001f);
  Physics::SetDefaultSolverIterations(10);
  Physics::SetAutoSyncTransforms(false);
}

// Pairs with the capture in OnEnable, so the next scene does not inherit this match's gravity,
// time scale or contact settings.
void GameControllerScriptBilliard::OnDisable() { saved_.Restore(); }

void GameControllerScriptBilliard::Start() {
  AdmobAdsManager* ads = AdmobAdsManager::Instance.get();
  if (ads) ads->HideAllBanners();
  GameManagerBilliard& gm = GameManagerBilliard::Instance();

  audioSources.clear();
  for (AudioSource* a : gameObject().GetComponents<AudioSource>()) audioSources.push_back(a);
  if (!shotPowerScript) shotPowerScript = Object::FindObjectOfType<eightball::ShotPowerScript>();
  if (shotPowerScript) shotPowerObject = &shotPowerScript->gameObject();
  if (!cueControllerScript) ConnectCueController();
  playerTime = gm.playerTime;
  imageClock1 = FoundOn<Image>("AvatarClock1");
  imageClock2 = FoundOn<Image>("AvatarClock2");
  messageBubble = FoundOn<Animator>("MessageBubble");
  messageBubbleText = FoundOn<Text>("BubbleText");

  Text* name1 = FoundOn<Text>("Name1");
  Text* name2 = FoundOn<Text>("Name2");
  if (gm.offlineMode) {
    if (name1) name1->text = StaticStrings::offlineModePlayer1Name;
    if (name2) name2->text = StaticStrings::offlineModePlayer2Name;
    if (Image* avatar2 = FoundOn<Image>("Avatar2")) avatar2->color = Color::red();
  } else {
    if (name1) name1->text = gm.nameMy;
    if (name2) name2->text = gm.nameOpponent;
    // An empty avatar leaves the picture the scene already has.
    if (Image* a = FoundOn<Image>("Avatar1"); a && !gm.avatarMy.empty()) a->sprite = gm.avatarMy;
    if (Image* a = FoundOn<Image>("Avatar2"); a && !gm.avatarOpponent.empty()) a->sprite = gm.avatarOpponent;
  }

  if (gm.roomOwner) {
    showMessage(StaticStrings::youAreBreaking);
  } else {
    showMessage(gm.nameOpponent + " " + StaticStrings::opponentIsBreaking);
    // Seat 2 breaks, so its clock is the one Update has to drain first.
    currentImage = 2;
  }
  if (ads) ads->ShowInterstitial();
}

// Any value other than 2 means the first clock, the same rule Update uses to choose the seat.
Image* GameControllerScriptBilliard::RunningClock() const {
  return (currentImage == 2 ? imageClock2 : imageClock1).get();
}

void GameControllerScriptBilliard::Update() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (gm.stopTimer) return;
  RunClock(currentImage == 2 ? 2 : 1);
}

// Takes one frame's share off the seat's clock, whose fill goes from 1 to 0 over length seconds of
// game time. With a playerTime of 30 and a cue bonus of 10, length is 40, and a frame of 0.02 s
// takes off 0.0005. The cue bonus counts only offline.
void GameControllerScriptBilliard::RunClock(int seat) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  if (seat == 2) Debug::Log(std::to_string(gm.opponentCueTime));
  float length = playerTime;
  if (gm.offlineMode) length += static_cast<float>(seat == 1 ? gm.cueTime : gm.opponentCueTime);
  Image* clock = RunningClock();
  // A length of zero or less would make the division below meaningless, so such a clock does not
  // run.
  if (!clock || length <= 0) return;
  clock->SetFillAmount(clock->fillAmount() - Time::deltaTime() / length);
  // Online, the ticking warns only the local player, in seat 1; offline both seats share the
  // device. The flag starts the sound once per turn, and resetTimers clears it.
  bool ticks = seat == 1 || gm.offlineMode;
  if (ticks && clock->fillAmount() < kClockTicking && !timeSoundsStarted) {
    timeSoundsStarted = true;
    if (!audioSources.empty() && audioSources[0]) audioSources[0]->Play();
  }
  if (clock->fillAmount() <= 0) TimeOut(seat);
}

void GameControllerScriptBilliard::TimeOut(int seat) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  stopSound();
  // Stops Update from running the clock again, which would otherwise time out on every following
  // frame. It holds until resetTimers clears it.
  gm.stopTimer = true;
  eightball::CueController* cue = cueControllerScript.get();
  // Online, the opponent's timeout is only announced here; no foul is set and the turn is not
  // passed from this side.
  if (seat == 2 && !gm.offlineMode) {
    showMessage(gm.nameOpponent + " " + StaticStrings::runOutOfTime);
    return;
  }
  // Offline both seats lose the turn the same way: a foul, and the controls of the seat
  // that ran out put back before the next seat gets its own.
  if (seat == 1 || gm.offlineMode) gm.wasFault = true;
  // The shot being prepared is dropped: power goes back, and the spin pad, ball limits and hand
  // are hidden so that none of them stays up into the next turn.
  if (shotPowerScript) shotPowerScript->resetShotPower();
  if (cue) {
    if (cue->powerIndicator) {
      cue->powerIndicator->deactivate();
      cue->powerIndicator->resetPower();
    }
    Hide(cue->spinPad);
    Hide(cue->cueBallLimits);
  }
  Hide(gm.ballHand);
  showMessage("You " + StaticStrings::runOutOfTime);
  if (!cue) return;
  if (gm.offlineMode) cue->setOfflineTurn(true);
  else cue->setOpponentTurn();
}

// Begins a turn for the seat in currentTimer. Both clocks are refilled, but only that seat's will
// drain. Online, a message appears only for the local player's turn, while offline either seat is
// named.
void GameControllerScriptBilliard::resetTimers(int currentTimer, bool showMessageBool) {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  stopSound();
  timeSoundsStarted = false;
  if (imageClock1) imageClock1->SetFillAmount(1);
  if (imageClock2) imageClock2->SetFillAmount(1);
  currentImage = currentTimer;
  if (gm.offlineMode) {
    if (showMessageBool)
      showMessage((currentTimer == 2 ? StaticStrings::offlineModePlayer2Name : StaticStrings::offlineModePlayer1Name) +
                  " turn");
  } else if (currentTimer == 1 && showMessageBool) {
    showMessage("It's your turn");
  }
  // Released last, once the clocks are full and the seat is chosen.
  gm.stopTimer = false;
}

// One bubble at a time: a message that comes too soon after the last one waits its
// turn, 6 s (game time) after the one before it, so none is lost or cut short.
void GameControllerScriptBilliard::showMessage(const std::string& text) {
  float now = Time::time();
  Debug::Log("Time diff: " + Format::Fixed(now - messageTime, 2));
  if (now - messageTime > kBubbleSpacing) {
    ShowBubbleNow(text);
    return;
  }
  Debug::Log("Show message with delay");
  // The slot is reserved before the wait starts, so further messages queue behind it. With the
  // last bubble at 10 s, a message at 12 s gets slot 16 and waits 4 s; another at 13 s gets slot
  // 22 and waits 9 s.
  float at = messageTime + kBubbleSpacing;
  messageTime = at;
  StartCoroutine(ShowBubbleLater(text, at - now));
}

// The text is taken by value because the coroutine goes on after showMessage returns, when the
// caller's string may be gone.
Routine GameControllerScriptBilliard::ShowBubbleLater(std::string text, float delay) {
  co_await WaitForSeconds{delay};
  ShowBubbleNow(text);
}

void GameControllerScriptBilliard::ShowBubbleNow(const std::string& text) {
  if (messageBubbleText) messageBubbleText->text = text;
  if (messageBubble) messageBubble->Play("ShowBubble");
  // The waiting message gets a countdown instead of a timed hide, so it stays up while the
  // opponent is awaited.
  if (text.find(StaticStrings::waitingForOpponent) != std::string::npos) {
    waitingOpponentTime = StaticStrings::realtimeDisconnectTimeout;
    StartCoroutine(WaitingCountdown());
  } else {
    // A hide still pending from an earlier bubble would cut this one short.
    CancelInvoke("hideBubble");
    Invoke("hideBubble", kBubbleShown);
  }
  // A later message may already hold the next slot.
  messageTime = std::max(messageTime, Time::time());
}

// Each pass waits 2 s of game time, about one real second at this match's time scale, and takes
// one off the counter. The conditions are tested after the wait, so at least one step is counted.
// It ends at zero, or when the opponent becomes active or is disconnected.
Routine GameControllerScriptBilliard::WaitingCountdown() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  do {
    co_await WaitForSeconds{2};
    waitingOpponentTime--;
    bool disconnectedShown =
        messageBubbleText && messageBubbleText->text.find("disconnected from room") != std::string::npos;
    // A notice that the opponent has left must not be overwritten by the countdown, whether the
    // flag or the bubble's text reports it first.
    if (!gm.opponentDisconnected && !disconnectedShown && messageBubbleText)
      messageBubbleText->text = StaticStrings::waitingForOpponent + " " + std::to_string(waitingOpponentTime);
  } while (waitingOpponentTime > 0 && !gm.opponentActive && !gm.opponentDisconnected);
}

void GameControllerScriptBilliard::hideBubble() {
  if (messageBubble) messageBubble->Play("HideBubble");
}

void GameControllerScriptBilliard::stopSound() {
  // Source 0 is the clock's ticking, the same one RunClock starts.
  if (!audioSources.empty() && audioSources[0]) audioSources[0]->Stop();
}

void GameControllerScriptBilliard::ExitGame() {
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  // The scene is chosen by its index, so changing the order of the scenes changes where leaving
  // the match leads.
  SceneManager::LoadScene(2);
}
