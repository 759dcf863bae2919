/*
 * Stores the player's mission and level choices in PlayerPrefs and opens the buttons of unlocked
 * levels. MissionSelect writes the kind under "Misson", and Levelselectionhandler reads it once in
 * Start, so the kind has to be stored before then. The grid of LevelSelectionHandler works apart
 * from that: its keys begin with the menu's selected mode, and it is rebuilt whenever it is
 * enabled or started.
 */
#include "game/menus/LevelPickers.h"

#include <algorithm>

#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/MenuShow.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// Both tables share one order with the panel and button lists below: checkpoint, destruction, mega
// ramp, parkour. A new kind needs an entry in each, and wider range tests.
const char* const kMissionEvents[] = {"ModeMission_CheckPoint", "ModeMission_Destruction", "ModeMission_MegaRamp",
                                      "ModeMission_Parkour"};
const char* const kUnlockKeys[] = {"CheckpointLevelunlock", "DestructionLevelunlock", "MegaRampLevelunlock",
                                   "ParkourLevelunlock"};

Button* ButtonOf(const Ref<GameObject>& holder) {
  GameObject* go = holder.get();
  return go ? go->GetComponent<Button>() : nullptr;
}
}  // namespace

// ---- MissionHandle

void MissionHandle::MissionSelect(int kind) {
  // The kind is stored before the range test, so one outside 0 to 3 is kept but changes no panel;
  // Start repeats the test when it reads the value.
  PlayerPrefs::SetInt("Misson", kind);
  const Ref<GameObject>* panels[] = {&CheckpointLevelPanel, &DestructionLevelPanel, &MegaRampLevelPanel,
                                     &ParkourLevelPanel};
  if (kind < 0 || kind > 3) return;
  SetShown(MissionPanel, false);
  SetShown(*panels[kind], true);
  MainMenuManager::SendEvent(kMissionEvents[kind]);
}

// ---- Levelselectionhandler

void Levelselectionhandler::Start() {
  int kind = PlayerPrefs::GetInt("Misson");
  const Buttons* lists[] = {&Checkpoint_Level, &Destruction_Level, &MegaRamp_Level, &Parkour_Levels};
  if (kind < 0 || kind > 3) return;
  const Buttons& buttons = *lists[kind];
  int unlocked = PlayerPrefs::GetInt(kUnlockKeys[kind]);
  // The stored value is a number of levels: 3 opens buttons 0, 1 and 2. With 10 buttons, 12
  // becomes 10 and -1 becomes 0, each with a warning. Buttons past the count are left as they are.
  int count = std::clamp(unlocked, 0, static_cast<int>(buttons.size()));
  if (count != unlocked)
    Debug::LogWarning(std::string(kUnlockKeys[kind]) + " " + std::to_string(unlocked) + " is outside 0 to " +
                      std::to_string(buttons.size()) + "; " + std::to_string(count) + " levels are open.");
  for (int k = 0; k < count; ++k) {
    if (Button* b = ButtonOf(buttons[k])) b->interactable = true;
    if (GameObject* lock = ChildOf(buttons[k].get(), 1)) lock->SetActive(false);
  }
}

// The five public setters differ just in their key. The level is stored as given, and without a
// menu the analytics call is skipped.
void Levelselectionhandler::SetLevel(const std::string& key, int level) {
  PlayerPrefs::SetInt(key, level);
  for (const Ref<GameObject>* panel : {&CheckpointLevelPanel, &DestructionLevelPanel, &MegaRampLevelPanel,
                                       &ParkourLevelPanel, &DrivingSchoolLevelPanel})
    SetShown(*panel, false);
  if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->analyticsstart(key, level);
}

void Levelselectionhandler::SetCheckpointLevel(int level) { SetLevel("CheckpointLevel", level); }
void Levelselectionhandler::SetDestructionLevel(int level) { SetLevel("DestructionLevel", level); }
void Levelselectionhandler::SetMegaRampLevel(int level) { SetLevel("MegaRampLevel", level); }
void Levelselectionhandler::SetParkourLevel(int level) { SetLevel("ParkourLevel", level); }
void Levelselectionhandler::SetDrivingSchoolLevel(int level) { SetLevel("DrivingSchoolLevel", level); }

// ---- LevelSelectionHandler

void LevelSelectionHandler::OnEnable() { Refresh(); }
void LevelSelectionHandler::Start() { Refresh(); }

void LevelSelectionHandler::Refresh() {
  int mode = MainMenuManager::selectedMode;
  std::string key = std::to_string(mode) + PlayerPrefKeys::UnlockedLevelKey;
  unlockedLevel = PlayerPrefs::GetInt(key);
  int count = static_cast<int>(levelsBtn.size());
  // Here the stored value is the highest open index, not a number of levels: 0 opens the first
  // button, and 3 opens four, captioned "Level 1" to "Level 4".
  for (int k = 0; k < count; ++k)
    if (Button* b = ButtonOf(levelsBtn[k])) b->interactable = k <= unlockedLevel;
  Debug::Log("Mode " + std::to_string(mode) + "Levels " + std::to_string(PlayerPrefs::GetInt(key)));
  bindings_.resize(count, 0);
  // The click handler holds this Ref instead of a bare pointer and resolves it at each click, so a
  // grid that is gone ignores the click.
  Ref<LevelSelectionHandler> self(this);
  for (int k = 0; k < count; ++k) {
    GameObject* button = levelsBtn[k].get();
    if (GameObject* caption = ChildOf(button, 0))
      if (Text* t = caption->GetComponent<Text>()) t->text = "Level " + std::to_string(k + 1);
    if (Button* b = ButtonOf(levelsBtn[k])) {
      // Refresh can run several times on the same buttons. Without dropping the old binding, one
      // click would call OnClickLevel once per refresh.
      b->onClick.Unsubscribe(bindings_[k]);
      bindings_[k] = b->onClick.Subscribe([self, k] {
        if (LevelSelectionHandler* grid = self.get()) grid->OnClickLevel(k);
      });
    }
    if (GameObject* mark = ChildOf(button, HighlightIndex)) mark->SetActive(false);
  }
  // With 10 buttons a stored 10 leaves them all open but highlights none.
  if (unlockedLevel >= 0 && unlockedLevel < count)
    if (GameObject* mark = ChildOf(levelsBtn[unlockedLevel].get(), HighlightIndex)) mark->SetActive(true);
}

// The index counts from 0, so a click on "Level 3" stores 2. The mode is read at the click, not
// kept from the last refresh.
void LevelSelectionHandler::OnClickLevel(int index) {
  for (const Ref<GameObject>& button : levelsBtn)
    if (GameObject* mark = ChildOf(button.get(), HighlightIndex)) mark->SetActive(false);
  if (index >= 0 && index < static_cast<int>(levelsBtn.size()))
    if (GameObject* mark = ChildOf(levelsBtn[index].get(), HighlightIndex)) mark->SetActive(true);
  Debug::Log("Level No " + std::to_string(index));
  int mode = MainMenuManager::selectedMode;
  PlayerPrefs::SetInt(std::to_string(mode) + PlayerPrefKeys::SelectedLevelKey, index);
  Debug::Log(" Mode " + std::to_string(mode) + "Levels" +
             std::to_string(PlayerPrefs::GetInt(std::to_string(mode) + PlayerPrefKeys::SelectedLevelKey)));
}
