// The level side of the world's screen: the HUD a level shows, the countdown, the end
// panels and their buttons, the challenge offer, the level clock and the racing panels.
#include <string>

#include "game/world/GamePlayManager.h"
#include "game/world/TimeScript.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "scenes/GamePlayLevels.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using Hub = GamePlayManager;

// outroDuration is set only for a panel that fades out; any other keeps the component's default,
// so a caller that needs another length sets it on the returned object.
GameObject* Animated(const std::string& name, GameObject* parent, bool fadeOut = false) {
  GameObject* panel = build::Panel(name, parent, false);
  panel->AddComponent<CanvasGroup>();
  auto* animation = panel->AddComponent<PanelAnimation>();
  animation->outroOnEnable = fadeOut;
  if (fadeOut) animation->outroDuration = 0.5f;
  return panel;
}

// Bars are stored on the hub and then read back as parents, so checkPointBar, hpBar and levelbar
// have to be built before the icon or label under them. A child shows only while its bar is
// active, whatever its own flag says.
void LevelHud(Hub& hub, GameObject* canvas) {
  GameObject* hud = build::Object("LevelHud", canvas);
  hub.timer = build::Panel("timer", hud, false);
  hub.checkPointBar = build::Panel("checkPointBar", hud, false);
  hub.DistructionBoxIcon = build::Panel("DistructionBoxIcon", hub.checkPointBar.get(), false);
  hub.ClockIcon = build::Panel("ClockIcon", hud, false);
  hub.travelBar = build::Panel("travelBar", hud);
  hub.hpBar = build::Panel("hpBar", hud, false);
  hub.hpText = build::Label("hpText", hub.hpBar.get(), "2");
  hub.levelbar = build::Panel("levelbar", hud, false);
  hub.levelText = build::Label("levelText", hub.levelbar.get(), "1");
  hub.healthBar = build::Panel("healthBar", hud);
  hub.pointBar = build::Panel("pointBar", hud, false);
  hub.Nos_fake = build::Panel("Nos_fake", hud);
  for (int i = 0; i < 3; ++i)
    hub.Instruction_Images.push_back(build::Panel("Instruction_Images" + std::to_string(i), hud, false));
  hub.mapCanvas = build::Object("mapCanvas", hud)->AddComponent<Canvas>();
  // This hangs from the canvas and not from LevelHud, so hiding the HUD leaves it alone. It must
  // exist before Character() runs, because CombatButtons() returns without adding a button when
  // the hub has no tpsCanvas.
  hub.tpsCanvas = build::Object("tpsCanvas", canvas, false);
  // Names and fields are matched by position, so both arrays must keep the same order and length.
  const char* buttons[] = {"shopBtn", "cameraBtn", "musicBtn", "carResetBtn", "mobileBtn", "carEnterBtn"};
  Ref<GameObject>* fields[] = {&hub.shopBtn,   &hub.cameraBtn,   &hub.musicBtn,
                               &hub.carResetBtn, &hub.mobileBtn, &hub.carEnterBtn};
  // The test hides just carEnterBtn, which sits at index 5; a button inserted before it would
  // shift that limit.
  for (size_t i = 0; i < std::size(buttons); ++i) *fields[i] = build::Panel(buttons[i], hud, i < 5);
}

// The three end panels start inactive while their children are active, so switching a panel on
// brings up its buttons and labels together.
void EndPanels(Hub& hub, GameObject* canvas) {
  hub.failedPanel = build::Panel("failedPanel", canvas, false);
  build::ButtonFor("OnClickRetry", hub.failedPanel.get(), &hub, &Hub::OnClickRetry);
  build::ButtonFor("OnClickRestart", hub.failedPanel.get(), &hub, &Hub::OnClickRestart);
  build::ButtonFor("LeaveChallange", hub.failedPanel.get(), &hub, &Hub::LeaveChallange);
  hub.gainPointText = build::Label("gainPointText", hub.failedPanel.get(), "0");
  hub.gainPointBar = build::Panel("gainPointBar", hub.failedPanel.get())->GetComponent<Image>();

  hub.completeMsgPanel = build::Panel("completeMsgPanel", canvas, false);
  hub.rewardCountText = build::Label("rewardCountText", hub.completeMsgPanel.get(), "0");
  hub.noThanksBtn = &build::ButtonFor("noThanksBtn", hub.completeMsgPanel.get(), &hub, &Hub::NoThanks)->gameObject();

  hub.completedPanel = build::Panel("completedPanel", canvas, false);
  build::ButtonFor("OnClickNext", hub.completedPanel.get(), &hub, &Hub::OnClickNext);
  build::ButtonFor("OnClickReplay", hub.completedPanel.get(), &hub, &Hub::OnClickReplay);
  build::ButtonFor("LeaveChallange", hub.completedPanel.get(), &hub, &Hub::LeaveChallange);
  build::ButtonFor("OnBacktoOpenWorld", hub.completedPanel.get(), &hub, &Hub::OnBacktoOpenWorld);

  // The pause panel's level buttons; the hub shows the leave button only in a level.
  build::ButtonFor("OnClickRestart", hub.pausePanel.get(), &hub, &Hub::OnClickRestart);
  // ButtonFor returns the button component, while the hub keeps the object, hence the address of
  // gameObject(). The call takes no active flag, so hiding the button is a separate step.
  hub.leavechallangebtn =
      &build::ButtonFor("leavechallangebtn", hub.pausePanel.get(), &hub, &Hub::LeaveChallange)->gameObject();
  hub.leavechallangebtn->SetActive(false);
}

void Countdown(Hub& hub, GameObject* canvas) {
  hub.countdownPanel = build::Panel("countdownPanel", canvas, false);
  hub.countdownText = build::Label("countdownText", hub.countdownPanel.get(), "");
  hub.challangeAnim = build::Panel("challangeAnim", canvas, false);
  hub.fadeInOutPanel = Animated("fadeInOutPanel", canvas, true);
  GameObject* sound = build::Object("playSoundSource", canvas);
  hub.playSoundSource = sound->AddComponent<AudioSource>();
  // Slot 0 holds the go clip and slots 1 to 3 hold the clip of the same number, so a remaining
  // count can serve as the index. Reordering the list breaks that match.
  hub.counterSound = {AudioClip{"CountGo", 1}, AudioClip{"CountOne", 1}, AudioClip{"CountTwo", 1},
                      AudioClip{"CountThree", 1}};
  hub.musicList = {AudioClip{"CityTheme", 142}, AudioClip{"NightDrive", 150}, AudioClip{"Sunset", 131},
                   AudioClip{"Highway", 160}, AudioClip{"RaceTheme", 120}};
}

// The challenge panel of a marker, the capture flash of a checkpoint and the offer that
// comes every 100 s in free ride.
void ChallengePanels(Hub& hub, GameObject* canvas) {
  GameObject* panel = hub.challangePanel.get();
  panel->AddComponent<CanvasGroup>();
  panel->AddComponent<PanelAnimation>();
  build::ButtonFor("StartChallange", panel, &hub, &Hub::StartChallange, std::string());
  hub.capturePanel->AddComponent<CanvasGroup>();
  hub.capturePanel->AddComponent<PanelAnimation>()->introDuration = 0.8f;

  GameObject* offer = hub.challangeNotificationPanel.get();
  hub.notificationImageIcon = build::Panel("notificationImageIcon", offer)->GetComponent<Image>();
  hub.notificationTitleText = build::Label("notificationTitleText", offer, "");
  hub.notificationTimeText = build::Label("notificationTimeText", offer, "");
  // The offer's button leads to the same StartChallange call as the marker's panel, so a change to
  // that method affects both ways into a challenge.
  hub.challangestartBtn =
      &build::ButtonFor("challangestartBtn", offer, &hub, &Hub::StartChallange, std::string())->gameObject();
  hub.notificationIconSprite = {"RaceOffer", "ParkourOffer", "PoliceChaseOffer", "CheckpointOffer", "DestructionOffer",
                                "MegaRampOffer"};
  hub.casinoPanel = build::Panel("casinoPanel", canvas, false);
  hub.showingAdtextPanel = build::Panel("showingAdtextPanel", canvas, false);
  hub.policeLight = build::Panel("policeLight", canvas, false);
}

// The race runs in its own object with its own canvas, which the race hides the world's
// (the race's own screens join it, and lay it out).
void RacingPanels(Hub& hub) {
  // Hanging under racingObject ties both buttons to that object's active state, so they go when it
  // is hidden.
  GameObject* panels = build::Object("RacingPanels", hub.racingObject.get());
  panels->AddComponent<Canvas>();
  build::ButtonFor("OnClickExitRace", panels, &hub, &Hub::OnClickExitRace);
  build::ButtonFor("OnClickRestartRace", panels, &hub, &Hub::OnClickRestartRace);
}

// On an object that is never hidden: a police chase hides the clock's panel only.
void Clock(Hub& hub) {
  // The object has no parent, so hiding a panel or canvas cannot deactivate it. Its label sits
  // under hub.timer, which LevelHud() creates inactive, so the text can be out of sight while the
  // clock's object stays active.
  auto* clock = build::Object("TimeScript")->AddComponent<TimeScript>();
  clock->timeDisplayText = build::Label("timeDisplayText", hub.timer.get(), "");
}
}  // namespace

// LevelHud() has to come before Clock(), which parents its label to hub.timer. The hub must
// already hold pausePanel, challangePanel, capturePanel, challangeNotificationPanel and
// racingObject, since the helpers add to them and do not build them. Call this once per hub:
// Instruction_Images is appended to, so a second call would leave six entries.
void BuildLevelPanels(GamePlayManager& hub, GameObject* canvas) {
  LevelHud(hub, canvas);
  EndPanels(hub, canvas);
  Countdown(hub, canvas);
  ChallengePanels(hub, canvas);
  RacingPanels(hub);
  Clock(hub);
}
}  // namespace scenes
