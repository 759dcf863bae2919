/*
 * Presents a settled spin and then returns the table to betting. ShowResult sends the camera back,
 * shows a win, writes the number and adds it to the history, then starts BackToBetting. That
 * coroutine waits before it lifts the locks set by the spin. ResultManager calls it after paying
 * out but before clearing the stake.
 */
#include "game/arcade/roulette/WinSequence.h"

#include <algorithm>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/CameraControllerRoulette.h"
#include "game/arcade/roulette/ResultManager.h"
#include "game/arcade/roulette/SceneRoulette.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/roulette/BetPool.h"
#include "platform/packages/roulette/BetSpace.h"

// Both codes for double zero give "00", while a plain 0 stays "0".
std::string WinSequence::ShownNumber(int result) {
  return result == -1 || result == 37 ? "00" : std::to_string(result);
}

bool WinSequence::IsRed(int result) const {
  return std::find(redNumbers.begin(), redNumbers.end(), result) != redNumbers.end();
}

void WinSequence::ShowResult(int result, float win) {
  if (BetPool* pool = BetPool::Instance.get()) pool->ResetStatus();
  SceneRoulette* scene = SceneRoulette::_Instance.get();
  if (scene)
    if (CameraControllerRoulette* cam = scene->camCtrl.get()) cam->GoToOrigin();
  Debug::Log(Format::Plain(win) + " with " + std::to_string(result));
  // The panel and the win sound need a stake for this spin. A win from chips left riding, with
  // totalBet at 0, is paid without them.
  if (win > 0 && ResultManager::totalBet > 0) {
    if (GameObject* panel = winPanel.get()) panel->SetActive(true);
    // A label leaves out a colour tag it cannot read.
    if (Text* t = winText.get()) t->text = "<color=#yellow>WIN</color> " + Format::Fixed(win, 2);
    AudioManager::SoundPlay(0);
  }
  std::string shown = ShownNumber(result);
  Text* resultLabel = resultText.get();
  if (resultLabel) resultLabel->text = shown;

  GameObject* content = historyContent.get();
  Text* entryText = nullptr;
  if (content && historyEntry) {
    GameObject* entry = Object::Instantiate(historyEntry, &content->transform());
    // The newest entry goes to the front, so the oldest is last. Once there are more than kHistory
    // entries, the one at index kHistory is the surplus: with a limit of 10, the eleventh, at
    // index 10, is removed.
    entry->transform().SetSiblingIndex(0);
    if (content->transform().childCount() > kHistory)
      Object::Destroy(&content->transform().GetChild(kHistory)->gameObject());
    bool red = IsRed(result);
    // An entry has two text slots: child 1 takes red numbers and child 0 all others. Only the
    // chosen slot is filled.
    if (Transform* slot = entry->transform().GetChild(red ? 1 : 0)) entryText = slot->gameObject().GetComponent<Text>();
  }
  // The colour is worked out from the result itself, so the label gets it even without a history
  // list. Red is tested first, then both zeros give green, and the rest are white.
  Color colour = IsRed(result) ? Color::red() : shown == "0" || shown == "00" ? Color::green() : Color::white();
  if (entryText) {
    entryText->text = shown;
    entryText->color = colour;
  }
  if (resultLabel) resultLabel->color = colour;
  StartCoroutine(BackToBetting());
}

Routine WinSequence::BackToBetting() {
  // The wait runs in real time, so a changed or paused game clock does not stretch it.
  co_await WaitForSecondsRealtime{kBackToBetting};
  BetSpace::EnableBets(true);
  // From here OnButtonRoll accepts a press again, and closing the menu may enable bets.
  SceneRoulette::GameStarted = false;
  if (SceneRoulette* scene = SceneRoulette::_Instance.get()) {
    if (Button* rebet = scene->rebetButton.get()) rebet->gameObject().SetActive(true);
    // Chips left riding on the cloth may be spun again at once.
    if (Button* roll = scene->rollButton.get()) roll->interactable = true;
  }
  if (GameObject* panel = winPanel.get()) panel->SetActive(false);
}
