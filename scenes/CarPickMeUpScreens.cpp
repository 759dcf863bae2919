// The pick-up drive's canvas: the start menu with the garage, the in-play bar and the
// hold-to-drive button, the win, fail and restart panels, settings and the loading panel.
#include "game/arcade/pickup/CarManger_PickEmUp.h"
#include "game/arcade/pickup/LoadingManagerPickme.h"
#include "game/arcade/pickup/Manger_Pickemup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CarPickMeUpScene.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {

using M = Manger_Pickemup;

// Both users of this, the progress bars and the fail panel's continue image, start at a full
// amount of 1; the image is returned so that the caller can store it in the manager.
Image* FilledImage(const std::string& name, GameObject* parent) {
  auto* image = build::Object(name, parent)->AddComponent<Image>();
  image->SetFillAmount(1);
  return image;
}

// The two alternative button groups of an end panel: the arcade's first, the menu's second.
void EndButtons(M& m, GameObject* panel, const std::string& prefix) {
  // The arcade group starts hidden and the menu group shown, so a panel nobody switches offers
  // Restart and MainMenu. The prefix keeps the names apart: "Win" gives "WinArcadeButtons" and
  // "WinMenuButtons".
  GameObject* arcade = build::Object(prefix + "ArcadeButtons", panel, false);
  build::ButtonFor("ArcadeRestart", arcade, &m, &M::ArcadeRestart);
  build::ButtonFor("ExitGame", arcade, &m, &M::ExitGame);
  GameObject* menu = build::Object(prefix + "MenuButtons", panel);
  build::ButtonFor("Restart", menu, &m, &M::Restart);
  build::ButtonFor("MainMenu", menu, &m, &M::MainMenu);
}

void StartMenu(M& m, GameObject* canvas) {
  GameObject* menu = build::Panel("MainMenu_Panel", canvas);
  m.MainMenu_Panel = menu;
  m.Main_LvlProgressText = {build::Label("Main_LvlProgressText0", menu, "LEVEL 1"),
                            build::Label("Main_LvlProgressText1", menu, "PARIS"),
                            build::Label("Main_LvlProgressText2", menu, "MORE LOCATIONS SOON")};
  // The start menu hands over to play by hiding itself.
  GameObject* play = build::Panel("Play", menu);
  // The listener keeps a Ref, not a plain pointer, and resolves it on each click, so a click after
  // the menu is gone does nothing.
  play->AddComponent<Button>()->onClick.AddListener([ref = Ref<GameObject>(menu)] {
    if (GameObject* panel = ref.get()) panel->SetActive(false);
  });
  build::ButtonFor("Setting_Btn", menu, &m, &M::Setting_Btn);
  build::ButtonFor("MainMenu", menu, &m, &M::MainMenu);
  build::ButtonFor("ShowRewardedVideo_RewardAdd(50)", menu, &m, &M::ShowRewardedVideo_RewardAdd, 50);

  GameObject* garage = build::Panel("Garage", canvas);
  // Button i passes i, 0 to 7, to CarSelect. The picture lists below are filled in the same order,
  // so one index means the same car in all of them.
  for (int i = 0; i < kPickUpCars; ++i)
    build::ButtonFor("CarSelect(" + std::to_string(i) + ")", garage, &m, &M::CarSelect, i);
  m.CarBuy_Btn = &build::ButtonFor("CarBuy", garage, &m, &M::CarBuy)->gameObject();
  build::ButtonFor("UnlockRandomCar", garage, &m, &M::UnlockRandomCar);
  build::ButtonFor("CarGarage_Back", garage, &m, &M::CarGarage_Back);
  GameObject* pictures = build::Object("CarPictures", garage);
  for (int i = 0; i < kPickUpCars; ++i) {
    // Only car 0's picture starts shown. The unlock image is made as a child of its picture, and
    // both lists must get exactly one entry per pass to stay in step.
    GameObject* picture = build::Object("CarImage" + std::to_string(i), pictures, i == 0);
    picture->AddComponent<Image>();
    m.CarImages.push_back(picture);
    m.CarUnlockImages.push_back(build::Object("CarUnlockImage" + std::to_string(i), picture));
  }
  GameObject* tag = build::Object("PriceTag", garage, false);
  m.CarPrice = build::Label("CarPrice", tag, "");
  // The label is created shown, so it has to be hidden in a separate step.
  m.LowCash = &build::Label("LowCash", garage, "NOT ENOUGH CASH")->gameObject();
  m.LowCash->SetActive(false);
}

// Writes CashEarned_Text[0] by index, so the list must already have its three slots when this
// runs.
void PlayScreens(M& m, GameObject* canvas) {
  GameObject* top = build::Panel("TopBar_Cash_Keys", canvas);
  m.TopBar_Cash_Keys = top;
  m.CashEarned_Text[0] = build::Label("CashEarned_Text0", top, "0");
  m.exitBtn = &build::ButtonFor("ExitGame", top, &m, &M::ExitGame)->gameObject();
  m.exitBtn->SetActive(false);

  GameObject* progress = build::Panel("Gamplay_Level_Progres", canvas);
  m.Gamplay_Level_Progres = progress;
  m.GP_CurrentLvl_Text = build::Label("GP_CurrentLvl_Text", progress, "1");
  m.GP_NextLvl_Text = build::Label("GP_NextLvl_Text", progress, "2");
  // The manager gets the images, while it is their parent holders that start hidden: bar 0 is
  // "Gamplay_Image0" inside "ProgressBar1". To show a bar, activate the image's parent, not the
  // image.
  for (int bar = 0; bar < 3; ++bar) {
    GameObject* holder = build::Object("ProgressBar" + std::to_string(bar + 1), progress, false);
    m.Gamplay_Image.push_back(FilledImage("Gamplay_Image" + std::to_string(bar), holder));
  }

  GameObject* popUp = build::Panel("Pick_PopUp", canvas, false);
  m.Pick_PopUp = popUp;
  m.Pick_PopUp_Text = build::Label("Pick_PopUp_Text", popUp, "");
}

// All four panels start hidden. The cash labels go into fixed slots, 2 for the win panel and 1 for
// the fail panel, beside the top bar's 0.
void EndPanels(M& m, GameObject* canvas) {
  GameObject* win = build::Panel("Win_Reward_Panel", canvas, false);
  m.Win_Reward_Panel = win;
  EndButtons(m, win, "Win");
  m.CashEarned_Text[2] = build::Label("CashEarned_Text2", win, "");
  m.CurrentLvl_Text = build::Label("CurrentLvl_Text", win, "");
  m.NextLvl_Text = build::Label("NextLvl_Text", win, "");
  build::ButtonFor("ShowRewardedVideo_Multply(6)", win, &m, &M::ShowRewardedVideo_Multply, 6);

  GameObject* fail = build::Panel("Fail_Panel", canvas, false);
  m.Fail_Panel = fail;
  m.CashEarned_Text[1] = build::Label("CashEarned_Text1", fail, "");
  m.ContnueFillImage = FilledImage("ContnueFillImage", fail);
  build::ButtonFor("ShowVideoRestart1", fail, &m, &M::ShowVideoRestart1);

  GameObject* restart = build::Panel("Failed_Restart", canvas, false);
  m.Failed_Restart = restart;
  EndButtons(m, restart, "Restart");

  GameObject* settings = build::Panel("Setting_Panel", canvas, false);
  m.Setting_Panel = settings;
  // Two buttons share one handler and differ only in the bound value, true or false.
  build::ButtonFor("Sound_Value(true)", settings, &m, &M::Sound_Value, true);
  build::ButtonFor("Sound_Value(false)", settings, &m, &M::Sound_Value, false);
  build::ButtonFor("Setting_Btn", settings, &m, &M::Setting_Btn);
}

// Held down, the car drives; let go, it slows.
void DriveButton(M& m, GameObject* canvas) {
  GameObject* button = build::Panel("MainPlayBtn", canvas);
  // The button takes the middle 40% of the width, from 2% to 14% of the height. Its top edge at
  // 0.14 stays under the 0.16 handed to LayOutControls.
  button->AddComponent<RectTransform>()->Stretch({0.3f, 0.02f}, {0.7f, 0.14f});
  auto* events = button->AddComponent<EventTrigger>();
  // The reference is copied here, so PlayerCar must be set before the screens are built; a car
  // assigned to the manager later would not reach these listeners.
  Ref<GameObject> car = m.PlayerCar;
  // The drive component is looked up at each press, so it may be added to the car after this runs.
  // A missing car or component makes the press do nothing.
  events->onPointerDown.AddListener([car] {
    if (auto* drive = car ? car->GetComponent<CarManger_PickEmUp>() : nullptr) drive->PressedState();
  });
  events->onPointerUp.AddListener([car] {
    if (auto* drive = car ? car->GetComponent<CarManger_PickEmUp>() : nullptr) drive->ReleasedState();
  });
  m.MainPlayBtn = button;
}

}  // namespace

void BuildPickUpScreens(Manger_Pickemup& m) {
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  // Must come before PlayScreens and EndPanels, which assign to slots 0, 1 and 2 instead of
  // appending.
  m.CashEarned_Text.resize(3);
  PlayScreens(m, canvas);
  StartMenu(m, canvas);
  EndPanels(m, canvas);
  DriveButton(m, canvas);
  GameObject* overlay = build::Panel("LoadingAds_Panel", canvas, false);
  m.LoadingAds_Panel = overlay;
  GameObject* loading = build::Panel("loadingPanel", canvas, false);
  loading->AddComponent<RectTransform>()->Stretch({0, 0}, {1, 1});
  // The loading manager sits on an object of its own at the root, because the panel it controls
  // starts hidden.
  build::Object("LoadingManagerPickme")->AddComponent<LoadingManagerPickme>()->loadingPanel = loading;
  // Runs last, when all the panels and their controls are already under the canvas.
  build::LayOutControls(canvas, 0.16f, 1);
}

}  // namespace scenes
