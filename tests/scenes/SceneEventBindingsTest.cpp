// Handlers that the game binds to scene events, each seen doing its work when the event
// happens in the real scene: the main panel's opening, the volume sliders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Binding {
  const char* name;
  const char* scene;
  std::function<void()> before;  // store contents the handler looks at
  const char* source;            // the object whose event is raised
  std::function<void(GameObject&)> raise;
  std::function<bool()> done;
};

GameObject* Named(const std::string& name) {
  for (GameObject* go : Engine::Current().Objects())
    if (go->name() == name) return go;
  return nullptr;
}

bool Shown(const std::string& name) {
  GameObject* go = Named(name);
  return go && go->activeInHierarchy();
}

void Reopen(GameObject& panel) {
  panel.SetActive(false);
  panel.SetActive(true);
}

void SlideTo(GameObject& slider, float value) { slider.GetComponent<Slider>()->SetValue(value); }

const Binding kBindings[] = {
    {"CasinoInvitationOnTheMainPanelsOpening", "MainMenu", [] { PlayerPrefs::SetInt("EnteredToGame", 1); }, "mainPanel",
     Reopen, [] { return Shown("casinoPanel"); }},
    {"UpdateNoticeOnTheMainPanelsOpening", "MainMenu",
     [] {
       PlayerPrefs::SetString("GameVersion", "0.1");  // seen at the menu's start: an update since
       Named("updatePanel")->SetActive(false);
     },
     "mainPanel", Reopen,
     [] { return Shown("updatePanel") && PlayerPrefs::GetString("GameVersion") == Application::version(); }},
    {"MenuMusicSlider", "MainMenu", [] {}, "musicSlider", [](GameObject& s) { SlideTo(s, 0.25f); },
     [] { return PlayerPrefs::GetFloat("MusicVolume") == 0.25f; }},
    {"WorldMusicSlider", "GamePlay", [] {}, "musicSlider", [](GameObject& s) { SlideTo(s, 0.75f); },
     [] { return PlayerPrefs::GetFloat("MusicVolume") == 0.75f; }},
    {"WorldCarVolumeSlider", "GamePlay", [] {}, "carvolumeSlider", [](GameObject& s) { SlideTo(s, 0.6f); },
     [] { return PlayerPrefs::GetFloat("CarVolume") == 0.6f; }},
};

class SceneEventBindingsTest : public EngineTest, public ::testing::WithParamInterface<Binding> {};

TEST_P(SceneEventBindingsTest, TheEventRunsItsHandler) {
  const Binding& b = GetParam();
  scenes::RegisterAll(*engine);
  engine->LoadSceneNow(engine->SceneIndex(b.scene));
  Seconds(1);  // the scene has started and its own openings are over
  b.before();
  EXPECT_FALSE(b.done()) << "already done before the event";
  GameObject* source = Named(b.source);
  ASSERT_NE(source, nullptr) << b.source;
  b.raise(*source);
  Seconds(0.6);
  EXPECT_TRUE(b.done());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneEventBindingsTest, ::testing::ValuesIn(kBindings),
                         [](const ::testing::TestParamInfo<Binding>& binding) {
                           return std::string(binding.param.name);
                         });
}  // namespace
