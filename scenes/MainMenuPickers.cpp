/*
 * Builds the screens between choosing a mode and choosing a weather: the mission kinds, their
 * level panels, the driving school levels and the racing grid. BuildModePickers receives mode and
 * weather buttons that exist already and adds the next step to them, so control runs from mode to
 * picker to the weather panel. Pickers carries the panels and handlers from the code that creates
 * them to the loop that cross-links them. Some mode and weather buttons are also locked here
 * behind a timer or watched videos.
 */
#include <string>
#include <vector>

#include "game/menus/LevelPickers.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/Unlocks.h"
#include "scenes/MainMenuAreas.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using Menu = MainMenuManager;
using build::AlsoSets;

const int kLevelsPerKind = 10;
// These numbers index the modes vector given to BuildModePickers, so they must follow the order in
// which the caller made its buttons.
const int kModeMission = 0, kModeFreeRide = 1, kModeDrivingSchool = 2, kModeRacing = 3;
const int kRacingVideos = 3;
const char* const kKinds[] = {"Checkpoint", "Destruction", "MegaRamp", "Parkour"};
using KindSetter = void (Levelselectionhandler::*)(int);
// Runs parallel to kKinds: entry 1 is the setter for "Destruction". A new kind needs an entry in
// both tables, in the same place, and a wider kinds array.
const KindSetter kSetters[] = {&Levelselectionhandler::SetCheckpointLevel, &Levelselectionhandler::SetDestructionLevel,
                               &Levelselectionhandler::SetMegaRampLevel, &Levelselectionhandler::SetParkourLevel};

// Holds plain pointers for the length of the build; the lasting links are the ones copied into the
// components.
struct Pickers {
  GameObject* missions = nullptr;
  // Indexed like kKinds, so kinds[2] is the MegaRamp panel.
  GameObject* kinds[4] = {};
  GameObject* drivingSchool = nullptr;
  // The four kind handlers come first, in kKinds order, and the driving school's handler is last.
  std::vector<Levelselectionhandler*> handlers;
};

// A level button: its caption, then its lock mark; only the first level is open in the scene.
Button* LevelButton(const std::string& name, GameObject* panel, int level, bool locks) {
  GameObject* go = build::Panel(name, panel);
  Button* b = go->AddComponent<Button>();
  build::Label("caption", go, "Level " + std::to_string(level + 1));
  // With locks on, level 0 gets an inactive mark and level 3 an active one. With locks off the
  // mark still exists but stays inactive, so the button has the same children either way.
  GameObject* lock = build::Object("lock", go, locks && level > 0);
  lock->AddComponent<Image>()->sprite = "Lock";
  b->interactable = !locks || level == 0;
  return b;
}

void BackButton(GameObject* panel, GameObject* to) {
  // Hides the panel the button stands on; the second action then shows the panel to return to.
  Button* b = build::SwitchButton("Back", panel, panel, false);
  AlsoSets(b, to, true);
}

void BuildMissionPickers(Pickers& p, GameObject* canvas, GameObject* modes, GameObject* weather) {
  // The panels are created before any wiring, because the mission screen, the back buttons and the
  // handlers refer to one another's panels.
  p.missions = build::Panel("MissionPanel", canvas, false);
  for (int kind = 0; kind < 4; ++kind)
    p.kinds[kind] = build::Panel(std::string(kKinds[kind]) + "LevelPanel", canvas, false);
  p.drivingSchool = build::Panel("DrivingSchoolLevelPanel", canvas, false);

  auto* missions = p.missions->AddComponent<MissionHandle>();
  missions->MissionPanel = p.missions;
  missions->CheckpointLevelPanel = p.kinds[0];
  missions->DestructionLevelPanel = p.kinds[1];
  missions->MegaRampLevelPanel = p.kinds[2];
  missions->ParkourLevelPanel = p.kinds[3];
  for (int kind = 0; kind < 4; ++kind)
    build::ButtonFor("MissionSelect(" + std::to_string(kind) + ")", p.missions, missions, &MissionHandle::MissionSelect,
                     kind);
  BackButton(p.missions, modes);

  // Each level panel unlocks its buttons when it first opens, after the kind was chosen.
  for (int kind = 0; kind < 4; ++kind) {
    auto* handler = p.kinds[kind]->AddComponent<Levelselectionhandler>();
    p.handlers.push_back(handler);
    for (int level = 0; level < kLevelsPerKind; ++level) {
      std::string name = "Set" + std::string(kKinds[kind]) + "Level(" + std::to_string(level) + ")";
      Button* b = LevelButton(name, p.kinds[kind], level, true);
      // Setter and level are captured by value, since the loop variables are gone by the time of a
      // click. For kind 1 and level 4 the click runs SetDestructionLevel(4) on that panel's
      // handler.
      b->onClick.AddListener([ref = Ref<Levelselectionhandler>(handler), setter = kSetters[kind], level] {
        if (Levelselectionhandler* h = ref.get()) (h->*setter)(level);
      });
      AlsoSets(b, weather, true);
    }
    BackButton(p.kinds[kind], p.missions);
  }
  auto* school = p.drivingSchool->AddComponent<Levelselectionhandler>();
  p.handlers.push_back(school);
  for (int level = 0; level < kLevelsPerKind; ++level) {
    // Passing false for locks leaves the ten driving school levels clickable from the start.
    Button* b = LevelButton("SetDrivingSchoolLevel(" + std::to_string(level) + ")", p.drivingSchool, level, false);
    b->onClick.AddListener([ref = Ref<Levelselectionhandler>(school), level] {
      if (Levelselectionhandler* h = ref.get()) h->SetDrivingSchoolLevel(level);
    });
    AlsoSets(b, weather, true);
  }
  BackButton(p.drivingSchool, modes);

  // Has to run after the loops above, because it collects the finished buttons from the panels.
  // Each handler, the driving school's included, gets the full set of panels and all four level
  // lists, not just its own.
  for (Levelselectionhandler* h : p.handlers) {
    h->MissionPanel = p.missions;
    h->CheckpointLevelPanel = p.kinds[0];
    h->DestructionLevelPanel = p.kinds[1];
    h->MegaRampLevelPanel = p.kinds[2];
    h->ParkourLevelPanel = p.kinds[3];
    h->DrivingSchoolLevelPanel = p.drivingSchool;
    // Ordered like kKinds, so that one index picks both a panel and the list it fills.
    std::vector<Ref<GameObject>>* kindLists[] = {&h->Checkpoint_Level, &h->Destruction_Level, &h->MegaRamp_Level,
                                                  &h->Parkour_Levels};
    // The back button is a child of the same panel and is left out by its name. If it were
    // renamed, it would end up in the list as if it were a level.
    for (int kind = 0; kind < 4; ++kind)
      for (Transform* child : p.kinds[kind]->transform().children())
        if (child->gameObject().name() != "Back") kindLists[kind]->push_back(&child->gameObject());
  }
}

// The racing levels: a grid that opens up to the stored level of its mode.
GameObject* BuildRacingGrid(GameObject* canvas, GameObject* modes, GameObject* weather) {
  GameObject* panel = build::Panel("RacingLevelPanel", canvas, false);
  auto* grid = panel->AddComponent<LevelSelectionHandler>();
  // Matches the order in which a level button's children are created below: the caption is child 0
  // and the highlight child 1.
  grid->HighlightIndex = 1;
  for (int level = 0; level < kLevelsPerKind; ++level) {
    GameObject* go = build::Panel("OnClickLevel(" + std::to_string(level) + ")", panel);
    AlsoSets(go->AddComponent<Button>(), weather, true);
    build::Label("caption", go, "");
    build::Object("highlight", go, false)->AddComponent<Image>()->sprite = "Highlight";
    grid->levelsBtn.push_back(go);
  }
  BackButton(panel, modes);
  return panel;
}

// A button that opens when its count-down has run out.
void TimerLock(Button* button, const std::string& timer) {
  // The button starts locked, and the component added to it is handed the button, the count-down
  // text and the icon it works with.
  button->interactable = false;
  auto* lock = button->gameObject().AddComponent<UnlockOnTimer>();
  lock->name = timer;
  lock->unlockbutton = button;
  lock->displayText = build::Label("timerText", &button->gameObject(), "");
  GameObject* icon = build::Object("lockIcon", &button->gameObject());
  icon->AddComponent<Image>()->sprite = "Lock";
  lock->unlockIcon = icon;
}

// The racing button opens after three watched videos; its badge asks for the next one.
void VideoLock(Button* button, GameObject* modes) {
  button->interactable = false;
  auto* lock = button->gameObject().AddComponent<VideoUnlock>();
  lock->btnnumber = kModeRacing;
  lock->multipleads = true;
  lock->multipleads_number = kRacingVideos;
  lock->multipleads_Text = build::Label("videosLeft", &button->gameObject(), std::to_string(kRacingVideos));
  // The badge is placed on the mode panel, not on the racing button, so it remains a separate
  // control while that button is not interactable.
  lock->WatchAd = &build::ButtonFor("showrewarded", modes, lock, &VideoUnlock::showrewarded)->gameObject();
}
}  // namespace

// Expects modeSelectionPanel and environmentPanel to be set on the manager, and at least four mode
// buttons, since modes is indexed without a size check.
void BuildModePickers(Menu& menu, GameObject* canvas, const std::vector<Button*>& modes,
                      const std::vector<Button*>& weathers) {
  GameObject* modePanel = menu.modeSelectionPanel.get();
  GameObject* weather = menu.environmentPanel.get();
  build::Object("EnvironmentUnlockTimer")->AddComponent<EnvironmentUnlockTimer>();

  Pickers p;
  BuildMissionPickers(p, canvas, modePanel, weather);
  GameObject* racing = BuildRacingGrid(canvas, modePanel, weather);

  AlsoSets(modes[kModeMission], p.missions, true);
  AlsoSets(modes[kModeFreeRide], weather, true);
  AlsoSets(modes[kModeDrivingSchool], p.drivingSchool, true);
  // Racing tells the manager about the mode in a listener of its own, added ahead of the action
  // that opens the grid.
  modes[kModeRacing]->onClick.AddListener([ref = Ref<Menu>(&menu)] {
    if (Menu* m = ref.get()) m->OnClickModes(kModeRacing);
  });
  AlsoSets(modes[kModeRacing], racing, true);

  TimerLock(modes[kModeDrivingSchool], "DrivingSchool");
  VideoLock(modes[kModeRacing], modePanel);
  // Lined up with the caller's weather buttons by position. The null entry leaves the first
  // weather without a lock, while index 1 gets the "Rain" timer.
  const char* const weatherTimers[] = {nullptr, "Rain", "Snow", "Night"};
  // The loop stops at the shorter of the two lists, so a missing weather button is not read past
  // the end.
  for (size_t i = 0; i < weathers.size() && i < 4; ++i)
    if (weatherTimers[i]) TimerLock(weathers[i], weatherTimers[i]);
}
}  // namespace scenes
