#pragma once
// The parking puzzle's own canvas: start menu and quit confirmation, the mode choice, the
// level grids with their unlock marks, the in-play buttons, pause, the arcade exit, the way
// back to the main menu and a small developer panel.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/packages/hypercasual/CanvasBase.h"
#include "platform/packages/hypercasual/Environment.h"
#include "platform/ui/Ui.h"

class GameUIController : public hypercasual::CanvasBase {
 public:
  static constexpr float kPausedTimeScale = 0.00001f;

  Ref<RectTransform> safeAreaPanel;
  Ref<Button> replayButton, skipButton;
  Ref<Text> levelText;
  Ref<Text> coinsAmountText;
  Ref<GameObject> devPanel;
  Ref<GameObject> MainMenu;
  Ref<GameObject> LevelSelection;
  Ref<GameObject> Pause;
  Ref<GameObject> Complete;
  Ref<GameObject> Exit;
  Ref<GameObject> GamePlay;
  Ref<GameObject> completePanel;
  Ref<GameObject> exitBtn;
  std::vector<Ref<GameObject>> uiBtn;
  std::vector<Ref<GameObject>> LevelsBtn, BossLevelsBtn;
  Ref<GameObject> LevelsBtn_Parent, BossLevelsBtn_Parent;
  // The template's parts it speaks for and to.
  Ref<hypercasual::UIController> templateUi;
  Ref<hypercasual::CameraRig> cameraRig;

  static inline Ref<GameUIController> instance;

  void Awake() override;
  void OnEnable() override;
  void Show() override {}
  void Hide() override {}

  void SetLevelText(int level);
  void SetReplayButtonVisibility(bool isShown);
  void SetSkipButtonVisibility(bool isShown);
  void SetCoinsAmount(int coinsAmount);
  void SceneReload() {}

  void ModeSelect(int i);
  void LevelSelect(int level);
  void BossSelect(int level);
  void PlayBtn();
  void Pausebtn();
  void Resume();
  void ReplayButton();
  void SkipButton();
  void Home();
  void ExitBtn();
  void Exit_Yes();
  void Exit_No();
  void ExitGame();
  void Modes();
  void FirstLevelButton();
  void PreviousLevel();
  void NextLevelButton();
  void HideButton();

 private:
  void LevelUnlock();
  static void Unlock(const std::vector<Ref<GameObject>>& buttons, int unlocked);
  static void Slide(Button* button, Vector2 to);
  static void Click();
};
