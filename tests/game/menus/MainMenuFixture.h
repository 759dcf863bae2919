#pragma once
// The real main-menu scene on a fresh engine: open it as the start-up scene would, then
// tap its buttons or call the menu directly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/menus/MainMenuManager.h"
#include "game/menus/Unlocks.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

// Remembers the order of writes and counts explicit saves.
class RecordingStore : public MemoryStore {
 public:
  std::vector<std::string> writes;
  int saves = 0;
  void Set(const std::string& key, const StoredValue& value) override {
    writes.push_back(key);
    MemoryStore::Set(key, value);
  }
  void Save() override { ++saves; }
};

class MainMenuTest : public EngineTest {
 protected:
  void SetUp() override { scenes::RegisterAll(*engine); }

  // Loads the menu and runs its first frame, so that it has woken and started.
  void OpenMenu() {
    engine->LoadSceneNow(engine->SceneIndex("MainMenu"));
    Frames(1);
  }
  MainMenuManager& Menu() {
    MainMenuManager* m = MainMenuManager::instance.get();
    if (!m) throw std::runtime_error("the main menu is not loaded");
    return *m;
  }
  bool Shown(const std::string& name) const { return GameObject::Find(name) != nullptr; }
  const std::string& SceneName() const { return engine->activeScene().name; }
  // Presses the one active button of that name, as the player would.
  void Tap(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name << " is not shown";
    Button* b = go->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name << " is not a button";
    EXPECT_TRUE(b->Press()) << name;
  }
  // The count-down locks of the driving school and the weathers have run out, as after
  // the first twenty minutes of play.
  void OpenTimedLocks() {
    for (const char* timer : {"UnlockTimer_DrivingSchool", "UnlockTimer_Rain", "UnlockTimer_Snow", "UnlockTimer_Night"})
      PlayerPrefs::SetFloat(timer, 0);
    if (EnvironmentUnlockTimer* keeper = EnvironmentUnlockTimer::Instance.get())
      keeper->UnlockTimer_DrivingSchool = keeper->UnlockTimer_Rain = keeper->UnlockTimer_Snow =
          keeper->UnlockTimer_Night = 0;
    // What each lock does in its next frame, for the buttons not shown yet.
    for (GameObject* go : engine->Objects())
      if (auto* lock = go->GetComponent<UnlockOnTimer>())
        if (Button* b = lock->unlockbutton.get()) b->interactable = true;
  }
  void Offline() { engine->device().reachability = NetworkReachability::NotReachable; }
  // Analytics events of exactly that name sent so far.
  int Events(const std::string& name) const {
    int n = 0;
    for (const LogEntry& e : engine->log().entries()) n += e.message == "[analytics] event " + name;
    return n;
  }
};
