// The headless toolkit's state and handlers.
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks how widgets clamp their values, when a button accepts a press and which setters call
// listeners. The tests add what they need to the one object made in SetUp and call the widgets
// directly, without input or frames.
struct UiTest : EngineTest {
  GameObject* go = nullptr;
  void SetUp() override {
    Boot([this] { go = GameObject::Create("Widget"); });
  }
};

TEST_F(UiTest, ImageFillIsClampedToZeroToOne) {
  auto* image = go->AddComponent<Image>();
  // One value below the range, one inside and one above. The inside value must come back
  // unchanged, so exact float comparison is fine.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, std::pair{0.25f, 0.25f}, std::pair{3.0f, 1.0f}}) {
    image->SetFillAmount(in);
    EXPECT_EQ(image->fillAmount(), out);
  }
}

TEST_F(UiTest, CanvasGroupAlphaIsClampedToZeroToOne) {
  auto* group = go->AddComponent<CanvasGroup>();
  for (auto [in, out] : {std::pair{-1.0f, 0.0f}, std::pair{0.4f, 0.4f}, std::pair{2.0f, 1.0f}}) {
    group->SetAlpha(in);
    EXPECT_EQ(group->alpha(), out);
  }
}

TEST_F(UiTest, AButtonClicksOnlyWhenActiveEnabledAndInteractable) {
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(button->Press());
  button->interactable = false;
  EXPECT_FALSE(button->Press());
  button->interactable = true;
  go->SetActive(false);
  EXPECT_FALSE(button->Press());
  // Activity is restored before the component is disabled, so that each refusal has a single
  // cause. The one click counted at the end is from the first press.
  go->SetActive(true);
  button->SetEnabled(false);
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SettingSliderAndToggleFromCodeCallsTheirHandlersUnlessWithoutNotify) {
  auto* slider = go->AddComponent<Slider>();
  auto* toggle = go->AddComponent<Toggle>();
  std::vector<float> values;
  std::vector<bool> states;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  toggle->onValueChanged.AddListener([&](bool b) { states.push_back(b); });
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);  // no change, no call
  slider->SetValue(7);     // clamped to the maximum
  // Stores 0.1 silently: it is missing from values but is what value() returns.
  slider->SetValueWithoutNotify(0.1f);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(slider->value(), 0.1f);
  toggle->SetIsOn(true);
  // The silent switch to off is really stored, which makes the next SetIsOn(true) a change again
  // and gives the second true in states.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(true);
  EXPECT_EQ(states, (std::vector<bool>{true, true}));
}

}  // namespace
