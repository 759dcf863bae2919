/*
 * Switches the racer's panels as the game changes state and refreshes their texts each frame.
 * State events choose between the play screen and the game over screen, while Start sets up the
 * opening one. Update polls the car, score, coins, daily reward and sound settings and writes what
 * it finds into the labels and buttons. The remaining methods are small actions that pass a
 * request to the game manager, a shared manager or a panel. Managers and widgets are tested before
 * use, so a missing one leaves its part of the screen unchanged or takes a default.
 */
#include "game/arcade/crashracer/UIManagerCrashyRacing.h"

#include <cmath>

#include "game/arcade/crashracer/GameManager.h"
#include "game/arcade/crashracer/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/packages/hypercasual2/DailyReward.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/Sharing.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

using namespace hypercasual2;

namespace {
// Accepts an unset or vanished object and then does nothing, which lets the screen methods list
// their widgets without testing each.
void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
// Reads the object's own active flag, so it can be true while a parent is hidden.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
void Write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
GameManager* Manager() { return GameManager::Instance.get(); }
bool Playing() { return Manager() && Manager()->gameState() == GameState::Playing; }
}  // namespace

UIManagerCrashyRacing::UIManagerCrashyRacing() {
  // Invoke in GameManager_GameStateChanged asks for this method by name, so the two strings must
  // match.
  Callable("ShowGameOverUI", [this] { ShowGameOverUI(); });
}

// The handlers capture a Ref, so an event that comes after this object has gone is ignored. The
// score manager may not exist yet; scoreSubscribed_ records whether the subscription was made, and
// so whether its id means anything to OnDisable.
void UIManagerCrashyRacing::OnEnable() {
  Ref<UIManagerCrashyRacing> self(this);
  stateSubscription_ = GameManager::GameStateChanged.Subscribe([self](GameState n, GameState o) {
    if (auto* ui = self.get()) ui->GameManager_GameStateChanged(n, o);
  });
  if (ScoreManager* s = ScoreManager::Instance.get()) {
    scoreSubscription_ = s->ScoreUpdated.Subscribe([self](int value) {
      if (auto* ui = self.get()) ui->OnScoreUpdated(value);
    });
    scoreSubscribed_ = true;
  }
}

void UIManagerCrashyRacing::OnDisable() {
  GameManager::GameStateChanged.Unsubscribe(stateSubscription_);
  if (ScoreManager* s = ScoreManager::Instance.get(); s && scoreSubscribed_) s->ScoreUpdated.Unsubscribe(scoreSubscription_);
  // Cleared even when the score manager has gone, so a later disable cannot reuse the old id.
  scoreSubscribed_ = false;
}

void UIManagerCrashyRacing::GameManager_GameStateChanged(GameState newState, GameState) {
  // The game over screen follows 1.2 seconds after the state change, and the play screen stays up
  // until then. Paused, PreGameOver and Prepare change nothing here.
  if (newState == GameState::GameOver)
    Invoke("ShowGameOverUI", 1.2f);
  else if (newState == GameState::Playing)
    ShowGameUI();
}

void UIManagerCrashyRacing::OnScoreUpdated(int) {
  if (Animator* a = scoreAnimator.get()) a->Play("NewScore");
}

// The order matters: Reset hides nearly everything, and ShowStartUI then turns on what the opening
// screen needs. The other way round, the title and play button would be hidden again.
void UIManagerCrashyRacing::Start() {
  if (Text* s = score.get()) scoreAnimator = s->GetComponent<Animator>();
  if (GameObject* b = dailyRewardBtn.get()) dailyRewardAnimator = b->GetComponent<Animator>();
  Reset();
  ShowStartUI();
}

void UIManagerCrashyRacing::Reset() {
  Show(mainCanvas, true);
  for (const Ref<GameObject>* off : {&characterSelectionUI, &header, &title, &newBestScore, &playBtn, &menuButtons,
                                     &dailyRewardBtn, &velocityBoard, &storeUI, &settingsUI, &shareUI,
                                     &watchRewardedAdBtn})
    Show(*off, false);
  // The score is held as a Text and not as a GameObject, so it is hidden apart from the list
  // above.
  if (Text* s = score.get()) s->gameObject().SetActive(false);
  Show(leaderboardBtn, PremiumFeatures::Enabled());
}

void UIManagerCrashyRacing::ShowStartUI() {
  // A key that was never saved reads as 0, so the tutorial appears on the first start only; the
  // flag is written at once, whether or not the player finishes it.
  if (PlayerPrefs::GetInt("firstTime") == 0) {
    Show(tutorial, true);
    Show(swipeLR, true);
    Show(swipeUp, false);
    PlayerPrefs::SetInt("firstTime", 1);
  } else {
    Show(tutorial, false);
  }
  Show(settingsUI, false);
  for (const Ref<GameObject>* on : {&header, &title, &playBtn, &menuButtons}) Show(*on, true);
  for (const Ref<GameObject>* off : {&restartBtn, &shareUI, &velocityBoard}) Show(*off, false);
  // The reward button joins the opening screen only while the game count is 0; ShowGameOverUI
  // offers it without that condition.
  if (GameManager::GameCount() == 0) ShowDailyRewardBtn();
}

void UIManagerCrashyRacing::ShowGameUI() {
  Show(header, true);
  if (Text* s = score.get()) s->gameObject().SetActive(true);
  for (const Ref<GameObject>* off : {&title, &playBtn, &menuButtons, &dailyRewardBtn, &watchRewardedAdBtn, &shareUI,
                                     &velocityNote})
    Show(*off, false);
  Show(velocityBoard, true);
}

// Turns the play screen into the result screen: restart takes the place of play, and the best
// score badge appears only for a new record.
void UIManagerCrashyRacing::ShowGameOverUI() {
  Show(header, true);
  if (Text* s = score.get()) s->gameObject().SetActive(true);
  Show(title, false);
  ScoreManager* scores = ScoreManager::Instance.get();
  Show(newBestScore, scores && scores->HasNewHighScore());
  Show(playBtn, false);
  Show(restartBtn, true);
  Show(menuButtons, true);
  Show(settingsUI, false);
  // Shows the top speed in place of the current one. Update writes this label only during play, so
  // the value stays on screen.
  Write(velocityText, std::to_string(static_cast<int>(maxSpeed)));
  Show(velocityNote, true);
  ShowDailyRewardBtn();
  if (PremiumFeatures::Enabled()) ShowShareUI();
}

void UIManagerCrashyRacing::ShowDailyRewardBtn() {
  DailyRewardController* reward = DailyRewardController::Instance.get();
  // Hidden only when a controller exists and is disabled by its flag; with no controller the
  // button is shown.
  Show(dailyRewardBtn, !(reward && reward->disable));
}

// A sharer with sharing disabled suppresses the panel. With no sharer at all the panel still
// opens, but no screenshot is handed to it.
void UIManagerCrashyRacing::ShowShareUI() {
  ScreenshotSharer* sharer = ScreenshotSharer::Instance.get();
  if (sharer && sharer->disableSharing) return;
  if (ShareUIController* share = shareUIController.get(); share && sharer) share->ImgTex(sharer->capturedScreenshot());
  Show(shareUI, true);
}

// Drops the fraction and treats negative time as zero: 3725.9 seconds become 3725, which is 1
// hour, 2 minutes and 5 seconds, shown as 01:02:05. Hours are not wrapped into days, so 90000
// seconds count as 25 hours.
std::string UIManagerCrashyRacing::CountdownLabel(double secondsLeft) {
  long long total = static_cast<long long>(secondsLeft < 0 ? 0 : secondsLeft);
  return "REWARD IN " + Format::Padded(static_cast<double>(total / 3600), 2) + ":" +
         Format::Padded(static_cast<double>(total / 60 % 60), 2) + ":" + Format::Padded(static_cast<double>(total % 60), 2);
}

void UIManagerCrashyRacing::Update() {
  if (Playing()) {
    timeCount += Time::deltaTime();
    // The speed label changes about four times a second and not every frame. The top speed is
    // taken from the same samples, in whole units.
    if (timeCount > 0.25f) {
      if (PlayerController* car = playerController.get()) {
        int speed = static_cast<int>(car->currentSpeed);
        Write(velocityText, std::to_string(speed));
        if (speed > maxSpeed) maxSpeed = static_cast<float>(speed);
      }
      // Reset even when no car is set, so the next sample is again a quarter of a second away.
      timeCount = 0;
    }
  }
  if (ScoreManager* s = ScoreManager::Instance.get()) {
    Write(score, std::to_string(s->Score()));
    Write(bestScore, std::to_string(s->HighScore()));
  }
  if (CoinManager* c = CoinManager::Instance.get()) Write(coinText, std::to_string(c->Coins()));
  DailyRewardController* reward = DailyRewardController::Instance.get();
  // The label and animation are worked on only while the button is on screen, so hiding it also
  // stops this polling.
  if (reward && reward->enabled() && Shown(dailyRewardBtn)) {
    bool ready = reward->CanRewardNow();
    Write(dailyRewardBtnText, ready ? "GRAB YOUR REWARD!" : CountdownLabel(reward->TimeUntilReward()));
    if (Animator* a = dailyRewardAnimator.get()) {
      // A trigger no transition took stays set: the other one is cleared so it cannot win.
      a->ResetTrigger(ready ? "deactivate" : "activate");
      a->SetTrigger(ready ? "activate" : "deactivate");
    }
  }
  // The state is read back from the sound manager each frame, so the toggles need not touch the
  // buttons. In each pair exactly one of on and off is shown.
  if (Shown(settingsUI)) {
    if (SoundManager* sound = SoundManager::Instance.get()) {
      Show(soundOnBtn, !sound->IsSoundOff());
      Show(soundOffBtn, sound->IsSoundOff());
      Show(musicOnBtn, !sound->IsMusicOff());
      Show(musicOffBtn, sound->IsMusicOff());
    }
  }
}

void UIManagerCrashyRacing::StartGame() {
  if (GameManager* gm = Manager()) gm->StartGame();
}
void UIManagerCrashyRacing::RestartGame() {
  // The delay, 0.2 seconds, is passed on to the manager, which carries out the restart.
  if (GameManager* gm = Manager()) gm->RestartGame(0.2f);
}
void UIManagerCrashyRacing::EndGame() {
  if (GameManager* gm = Manager()) gm->GameOver();
}

// Clears both saved arcade flags and sets the landscape orientation before asking for the scene,
// which is chosen by its index, so the scene order in the build matters here.
void UIManagerCrashyRacing::ExitGame() {
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene(2);
}

void UIManagerCrashyRacing::ShowSettingsUI() { Show(settingsUI, true); }
void UIManagerCrashyRacing::HideSettingsUI() { Show(settingsUI, false); }
void UIManagerCrashyRacing::ToggleSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->ToggleSound();
}
void UIManagerCrashyRacing::ToggleMusic() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->ToggleMusic();
}
void UIManagerCrashyRacing::ShowStoreUI() { Show(storeUI, true); }
void UIManagerCrashyRacing::HideStoreUI() { Show(storeUI, false); }

// Swaps the main canvas for the selection panel, and CloseCharacterSelectionScene swaps them back.
// The panel has to lie outside the main canvas, since a child of a hidden object is not drawn.
void UIManagerCrashyRacing::ShowCharacterSelectionScene() {
  Show(mainCanvas, false);
  Show(characterSelectionUI, true);
}

void UIManagerCrashyRacing::CloseCharacterSelectionScene() {
  Show(mainCanvas, true);
  Show(characterSelectionUI, false);
}

void UIManagerCrashyRacing::GrabDailyReward() {
  DailyRewardController* reward = DailyRewardController::Instance.get();
  // The button is also visible while the countdown runs, so readiness is tested here and an early
  // tap does nothing.
  if (!reward || !reward->CanRewardNow()) return;
  ShowRewardUI(RoundedReward(reward->GetRandomReward()));
  // The next countdown starts only after a reward has been drawn and handed to the panel.
  reward->ResetNextRewardTime();
}

// The panel is switched on first and then told the amount; a panel without the controller
// component just appears.
void UIManagerCrashyRacing::ShowRewardUI(int reward) {
  Show(rewardUI, true);
  if (GameObject* panel = rewardUI.get())
    if (auto* controller = panel->GetComponent<RewardUIController>()) controller->ShowReward(reward);
}

// Leaves the closing to the panel's controller and does not switch the panel off here.
void UIManagerCrashyRacing::HideRewardUI() {
  if (GameObject* panel = rewardUI.get())
    if (auto* controller = panel->GetComponent<RewardUIController>()) controller->Close();
}

void UIManagerCrashyRacing::HideShareUI() { Show(shareUI, false); }

// Swaps the left and right swipe hint for the upward one; ShowStartUI begins with the opposite
// pair.
void UIManagerCrashyRacing::ShowSwipeup() {
  Show(swipeLR, false);
  Show(swipeUp, true);
}

void UIManagerCrashyRacing::RateApp() { Utilities::RateApp(); }
void UIManagerCrashyRacing::ButtonClickSound() { Utilities::ButtonClickSound(); }
void UIManagerCrashyRacing::OpenFacebookPage() { Utilities::OpenFacebookPage(); }
void UIManagerCrashyRacing::OpenTwitterPage() { Utilities::OpenTwitterPage(); }
