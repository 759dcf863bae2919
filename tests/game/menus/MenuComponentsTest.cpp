// The menu's small components: shop tabs, the back key, stat bars, the turning item, the
// toggle colours, the version label and the recolouring button.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/MenuComponents.h"
#include "platform/engine/Input.h"
#include "platform/media/Renderer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// One scroll position and the tab it must switch on. The label serves only as the test's name,
// which may hold letters and digits but no dot, so 0.3 becomes At0_3.
struct TabCase {
  std::string label;
  float value;
  std::string chosen;  // empty: nothing changes
};

class StoreTogglesTest : public EngineTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(StoreTogglesTest, TheScrollPositionPicksATab) {
  StoreToggles* tabs = nullptr;
  Boot([&] {
    tabs = GameObject::Create("shop")->AddComponent<StoreToggles>();
    tabs->offers = GameObject::Create("offers")->AddComponent<Toggle>();
    tabs->gold = GameObject::Create("gold")->AddComponent<Toggle>();
    tabs->free = GameObject::Create("free")->AddComponent<Toggle>();
    tabs->scrolSlider = GameObject::Create("bar")->AddComponent<Scrollbar>();
  });
  // The position is set silently and ChangeToggle is then called by hand, so the choice of tab is
  // tested apart from the scrollbar's own change event.
  tabs->scrolSlider->SetValueWithoutNotify(GetParam().value);
  tabs->ChangeToggle();
  // Each case names at most one tab but checks all three toggles. An empty name matches none of
  // them, so they must all still be off.
  EXPECT_EQ(tabs->offers->isOn(), GetParam().chosen == "offers");
  EXPECT_EQ(tabs->gold->isOn(), GetParam().chosen == "gold");
  EXPECT_EQ(tabs->free->isOn(), GetParam().chosen == "free");
}

// The cases sit on both sides of the band limits: gold already answers at 0.4894702 and still at
// 0.5, but no longer at 0.6305698. The gaps at 0.3 and 0.7 leave the toggles alone.
INSTANTIATE_TEST_SUITE_P(Values, StoreTogglesTest,
                         ::testing::Values(TabCase{"At0_05", 0.05f, "offers"}, TabCase{"At0_3", 0.3f, ""},
                                           TabCase{"At0_4894702", 0.4894702f, "gold"}, TabCase{"At0_5", 0.5f, "gold"},
                                           TabCase{"At0_6305698", 0.6305698f, ""}, TabCase{"At0_7", 0.7f, ""},
                                           TabCase{"At0_95", 0.95f, "free"}),
                         [](const ::testing::TestParamInfo<TabCase>& p) { return p.param.label; });

TEST_F(EngineTest, TheBackKeyShowsThenHidesItsPanel) {
  GameObject* panel = nullptr;
  Boot([&] {
    panel = GameObject::Create("exitPanel");
    panel->SetActive(false);
    GameObject::Create("Quit")->AddComponent<Quit>()->toggledObj = panel;
  });
  InputState& keys = engine->Subsystem<InputState>();
  // The first press must show the panel and the second hide it. Releasing the key at the end of
  // each round lets the next SetKey count as a new press.
  for (bool shown : {true, false}) {
    keys.SetKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_EQ(panel->activeSelf(), shown);
    keys.SetKey(KeyCode::Escape, false);
    Frames(2);
    EXPECT_EQ(panel->activeSelf(), shown);  // a held key toggles once
  }
}

TEST_F(EngineTest, AStatOfSeventyFiveFillsThreeQuartersOfItsBar) {
  ItemAttributes item;
  Boot([&] {
    ItemStats stat;
    stat.statName = "Speed";
    stat.statValue = 75;
    stat.statHeadingTxt = GameObject::Create("heading")->AddComponent<Text>();
    stat.statFillerImage = GameObject::Create("bar")->AddComponent<Image>();
    item.itemsstats.push_back(stat);
  });
  // The item is a local value and not a component, so the test runs Init itself, after Boot has
  // filled in the stat. A value of 75 out of 100 gives a fill of 0.75.
  item.Init();
  EXPECT_FLOAT_EQ(item.itemsstats[0].statFillerImage->fillAmount(), 0.75f);
  EXPECT_EQ(item.itemsstats[0].statHeadingTxt->text, "Speed");
}

TEST_F(EngineTest, TheDisplayItemTurnsBySpeedTimesTheStep) {
  GameObject* item = nullptr;
  Boot([&] {
    item = GameObject::Create("item");
    item->AddComponent<ItemRotationScript>();
  });
  engine->Frame(0.02);
  // The expected angle is reckoned from the clock's frame count, not from one assumed step. Each
  // frame of 0.02 at 50 degrees a second adds 1 degree.
  EXPECT_NEAR(item->transform().eulerAngles().y, 50 * 0.02f * engine->clock().frameCount, 1e-3);
}

TEST_F(EngineTest, AColourToggleRecoloursItsLabelsAndSwapsItsImages) {
  Toggle* toggle = nullptr;
  Text* label = nullptr;
  ColorChangeButton* colours = nullptr;
  Boot([&] {
    GameObject* go = GameObject::Create("tab");
    toggle = go->AddComponent<Toggle>();
    // The label is a child of the toggle's object and is not assigned to the component, which has
    // to reach it through the hierarchy.
    label = GameObject::Create("label", &go->transform())->AddComponent<Text>();
    colours = go->AddComponent<ColorChangeButton>();
    colours->selectedColor = Color::red();
    colours->normalColor = Color::white();
    colours->selectImage = GameObject::Create("selected");
  });
  Frames(1);
  EXPECT_EQ(label->color, Color::white());
  EXPECT_FALSE(colours->selectImage->activeSelf());
  // No frame runs between the switch and the checks, so the change of the toggle itself must
  // recolour the label and show the image.
  toggle->SetIsOn(true);
  EXPECT_EQ(label->color, Color::red());
  EXPECT_TRUE(colours->selectImage->activeSelf());
}

TEST_F(EngineTest, TheVersionLabelNamesTheApplicationVersion) {
  Text* label = nullptr;
  Boot([&] {
    GameObject* go = GameObject::Create("version");
    label = go->AddComponent<Text>();
    go->AddComponent<VersionDisplay>();
  });
  Frames(1);
  EXPECT_EQ(label->text, "Version: " + engine->device().version);
}

class ChangeColorTest : public EngineTest {
 protected:
  ChangeColorOnClick* paint = nullptr;
  Button* button = nullptr;
  void BootPaint() {
    Boot([&] {
      GameObject* go = GameObject::Create("paint");
      paint = go->AddComponent<ChangeColorOnClick>();
      button = GameObject::Create("ChangeColor")->AddComponent<Button>();
      paint->changeColorButton = button;
      paint->targetAssetReference = AssetReference(Prefab{"ShopCar", [](GameObject& car) {
        car.AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared("ShopCarPaint")};
      }});
    });
  }
  // Gives null as long as no car has been instantiated, so the tests can check for a missing car
  // without touching an empty reference.
  Renderer* Car() {
    GameObject* car = paint->targetInstance.get();
    return car ? car->GetComponent<Renderer>() : nullptr;
  }
};

TEST_F(ChangeColorTest, APressBeforeTheLoadDoesNothingAndOneAfterPaintsTheOwnMaterial) {
  // The delay must be set before the scene boots. The first press comes one frame into a
  // five-frame load, and the six frames after it carry the load past its end.
  AssetLoader::Of(*engine).SetLoadFrames(5);
  BootPaint();
  Frames(1);
  ASSERT_TRUE(button->Press());
  EXPECT_EQ(Car(), nullptr);
  Frames(6);
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(paint->targetInstance->name(), "ShopCar(Clone)");
  button->Press();
  // Reading material() gives the renderer its own copy, so red must show here while the shared
  // material keeps its white.
  EXPECT_EQ(Car()->material()->color(), Color::red());
  EXPECT_EQ(Material::Shared("ShopCarPaint")->color(), Color::white());  // the shared asset is untouched
}

TEST_F(ChangeColorTest, AFailedLoadIsLoggedAndThePressDoesNothing) {
  AssetLoader::Of(*engine).SetFailing("ShopCar", true);
  BootPaint();
  Frames(5);
  EXPECT_EQ(Car(), nullptr);
  EXPECT_TRUE(Logged("The referenced object ShopCar failed to load"));
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(Material::Shared("ShopCarPaint")->color(), Color::white());
}

}  // namespace
