#pragma once
// The roulette table's controller: the buttons under the cloth, the spin, the texts, the
// menu that blocks bets and the way back to the casino.
#include "platform/engine/Component.h"
#include "platform/ui/Ui.h"

class BetPool;
class CameraControllerRoulette;
class EuropeanWheel;
class AmericanWheel;

class SceneRoulette : public Behaviour {
 public:
  static constexpr float kStartBalance = 1000;

  static inline Ref<SceneRoulette> _Instance;
  static inline bool GameStarted = false;  // a spin is under way
  static inline bool MenuOn = false;       // a menu blocks the bets

  Ref<BetPool> pool;
  Ref<EuropeanWheel> _EuroWheel;
  Ref<AmericanWheel> _AmeWheel;
  Ref<Text> textBalance, textBet, resultText;
  Ref<Button> clearButton, undoButton, rebetButton, rollButton;
  Ref<Slider> volumeSlider;
  Ref<Toggle> soundToggle, musicToggle;
  Ref<CameraControllerRoulette> camCtrl;
  Ref<GameObject> quitDialog;

  void Awake() override;
  void Start() override;

  void OnButtonRoll();
  void OnButtonClear();
  void OnButtonUndo();
  void OnButtonRebet();
  void ExitGame();
  // The quit dialog's answer: 1 quits, anything else only closes the dialog.
  void MessageQuitResult(int result);
  void BlockBets();
  void ReleaseBets();

  static void UpdateLocalPlayerText();
  // A bet was placed: clear, undo and roll work again.
  void EnableBetButtons();

 private:
  void SpinRoulette();
  void ChangeUI();
  // What the template asks of the game, registered once the table wakes.
  void RegisterHooks();
  static void ResetTableState();
};
