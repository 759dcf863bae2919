/*
 * Ties the roulette package to this game and steers a round from bet to spin. Awake resets the
 * static state and registers hooks, through which the package reaches the balance, sounds, results
 * and tips. Placing a bet enables the buttons, and a roll disables them, starts the wheel and
 * moves the camera. The round ends outside this class, in WinSequence, which clears GameStarted
 * and lets bets in again. GameStarted and MenuOn are shared statics that decide when bets may be
 * placed.
 */
#include "game/arcade/roulette/SceneRoulette.h"

#include <algorithm>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/BalanceManager.h"
#include "game/arcade/roulette/CameraControllerRoulette.h"
#include "game/arcade/roulette/Cloth.h"
#include "game/arcade/roulette/ResultManager.h"
#include "game/arcade/roulette/ToolTipManager.h"
#include "game/arcade/roulette/WheelRoulette.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/packages/roulette/BetPool.h"
#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/ChipManager.h"
#include "platform/packages/roulette/RouletteTable.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// Both helpers accept an empty reference, so a table without one of the buttons still works.
void SetInteractable(const Ref<Button>& b, bool on) {
  if (Button* button = b.get()) button->interactable = on;
}
void SetShown(const Ref<Button>& b, bool on) {
  if (Button* button = b.get()) button->gameObject().SetActive(on);
}
}  // namespace

void SceneRoulette::Awake() {
  _Instance = this;
  ResetTableState();
  RegisterHooks();
}

// The table's statics outlive a visit (a spin left half-way, a chip of the last visit):
// every visit starts from a table at rest.
void SceneRoulette::ResetTableState() {
  GameStarted = false;
  MenuOn = false;
  BetSpace::EnableBets(true);
  ResultManager::totalBet = 0;
  ChipManager::Reset();
  ToolTipManager::Target.reset();
}

// The hooks capture nothing and look up their objects through statics on each call. Hooks left
// from an earlier visit therefore hold no pointer to a destroyed scene.
void SceneRoulette::RegisterHooks() {
  RouletteTable::Hooks& h = RouletteTable::current().hooks;
  h.registerBetSpace = [](BetSpace& s) { ResultManager::RegisterBetSpace(s); };
  h.instanceStack = [] { return Cloth::InstanceStack(); };
  h.balance = [] { return BalanceManager::Balance(); };
  h.changeBalance = [](float d) { BalanceManager::ChangeBalance(d); };
  // Chips riding from a won spin are in no stake, so taking them off leaves it at 0.
  h.addToTotalBet = [](float d) { ResultManager::totalBet = std::max(0.0f, ResultManager::totalBet + d); };
  h.updateTexts = [] { UpdateLocalPlayerText(); };
  h.betPlaced = [] {
    // The instance is looked up when the bet is placed, not when the hook is registered.
    if (SceneRoulette* s = _Instance.get()) s->EnableBetButtons();
  };
  h.playSound = [](int i) { AudioManager::SoundPlay(i); };
  h.stopAuxiliar = [] { AudioManager::StopAuxiliar(); };
  h.setResult = [](int n) { ResultManager::SetResult(n); };
  h.selectTarget = [](ChipStack& s) { ToolTipManager::SelectTarget(s); };
  h.deselect = [] { ToolTipManager::Deselect(); };
  // Without a selected chip the value is 0, whatever selectedValue still holds.
  h.selectedChipValue = [] { return ChipManager::selected ? ChipManager::selectedValue : 0.0f; };
}

void SceneRoulette::Start() {
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) {
    ads->ShowAdaptiveBanner(AdPosition::Top);
    ads->ShowInterstitial();
  }
  // This needs _Instance from Awake, because SetBalance refreshes the texts through it. It also
  // discards whatever balance the last visit left.
  BalanceManager::SetBalance(kStartBalance);
}

// Reads the static stake and balance afresh, so callers must change those first. Both appear with
// two decimals: a stake of 5 reads "Bet: 5.00".
void SceneRoulette::UpdateLocalPlayerText() {
  SceneRoulette* s = _Instance.get();
  if (!s) return;
  if (Text* t = s->textBet.get()) t->text = "Bet: " + Format::Fixed(ResultManager::totalBet, 2);
  if (Text* t = s->textBalance.get()) t->text = Format::Fixed(BalanceManager::Balance(), 2);
}

void SceneRoulette::OnButtonRoll() {
  // GameStarted stays true until WinSequence returns to betting, so a second press during a spin
  // is ignored.
  if (GameStarted) return;
  SetInteractable(undoButton, false);
  SetInteractable(clearButton, false);
  SetInteractable(rollButton, false);
  if (Text* t = resultText.get()) t->text = "";
  SpinRoulette();
}

void SceneRoulette::SpinRoulette() {
  // If both wheels are set, only the European one spins. Spin also turns off bets and sets
  // GameStarted.
  if (EuropeanWheel* w = _EuroWheel.get()) w->Spin();
  else if (AmericanWheel* a = _AmeWheel.get()) a->Spin();
  ChangeUI();
  // Sound 2 becomes the auxiliary sound, which the stopAuxiliar hook can end.
  AudioManager::SoundPlay(2);
}

// Puts the table into its spinning state: the camera goes to the wheel, the tip disappears and
// neither chips nor buttons can be used. WinSequence brings back the camera, the roll and the
// rebet button; clear and undo wait for the next bet.
void SceneRoulette::ChangeUI() {
  if (CameraControllerRoulette* cam = camCtrl.get()) cam->GoToTarget();
  ToolTipManager::Deselect();
  SetInteractable(clearButton, false);
  SetInteractable(undoButton, false);
  SetShown(rebetButton, false);
  SetInteractable(rollButton, false);
  ChipManager::EnableAll(false);
}

void SceneRoulette::EnableBetButtons() {
  SetInteractable(clearButton, true);
  SetInteractable(undoButton, true);
  SetInteractable(rollButton, true);
}

void SceneRoulette::OnButtonClear() {
  AudioManager::SoundPlay(3);
  SetInteractable(clearButton, false);
  // An emptied cloth leaves nothing to roll for, so the button stays off until the betPlaced hook
  // enables it again.
  SetInteractable(rollButton, false);
  if (BetPool* p = pool.get()) p->Clear();
}

void SceneRoulette::OnButtonUndo() {
  // One undo per bet: the button comes back only through EnableBetButtons.
  SetInteractable(undoButton, false);
  AudioManager::SoundPlay(3);
  if (BetPool* p = pool.get()) p->Undo();
}

void SceneRoulette::OnButtonRebet() {
  // The button is hidden at once, so one round's bets cannot be repeated by a second press. It is
  // shown again after the next result.
  SetShown(rebetButton, false);
  if (BetPool* p = pool.get()) p->StartRebet();
}

void SceneRoulette::ExitGame() {
  // Both flags are stored before the scene changes, so code in the next scene can already read
  // them.
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  SceneManager::LoadScene(2);
}

void SceneRoulette::MessageQuitResult(int result) {
  if (GameObject* d = quitDialog.get()) d->SetActive(false);
  if (result == 1) Application::Quit();
}

void SceneRoulette::BlockBets() {
  MenuOn = true;
  BetSpace::EnableBets(false);
}

void SceneRoulette::ReleaseBets() {
  MenuOn = false;
  // Closing the menu during a spin must not reopen the bets; WinSequence does that once the result
  // has been shown.
  if (!GameStarted) BetSpace::EnableBets(true);
}
