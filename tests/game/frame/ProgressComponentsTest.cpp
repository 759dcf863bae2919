// Timed loading bars, the slider-following fill and the reward counter.
#include <gtest/gtest.h>

#include "game/frame/ProgressComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Steps a simulated clock past timed progress components and reads back what they wrote to their
// image, text or stored balance. BarScene builds the same panel for either bar type: Boot runs the
// scene-building lambda, and the fixture keeps Refs to the created parts for later checks.
// ReferenceBarFill and CounterScene boot from inside the test instead, because their scenes depend
// on values the test supplies.
template <class Bar>
struct BarScene : EngineTest {
  Ref<Bar> bar;
  Ref<Image> fill;
  Ref<Text> text;
  void SetUp() override {
    Boot([this] {
      GameObject* panel = GameObject::Create("panel");
      auto* b = panel->AddComponent<Bar>();
      fill = b->loadingBar = GameObject::Create("bar", &panel->transform())->AddComponent<Image>();
      text = b->loadingText = GameObject::Create("text", &panel->transform())->AddComponent<Text>();
      bar = b;
    });
  }
};

using LoadingSceneBar = BarScene<LoadingScene>;
using BarLoadingBar = BarScene<BarLoading>;

// Six of twelve seconds give 50%. The second wait is 6.05 s so that its last frame lies past the
// end, and overwriting the text shows that a finished bar no longer writes to it.
TEST_F(LoadingSceneBar, FullAfterTwelveSecondsThenStops) {
  Seconds(6);
  EXPECT_EQ(text->text, "50%");
  Seconds(6.05);
  EXPECT_EQ(text->text, "100%");
  EXPECT_FALSE(bar->isLoading);
  text->text = "untouched";
  Seconds(1);
  EXPECT_EQ(text->text, "untouched");
}

// Twelve seconds at scale 0.001 make 0.012 s of scaled time, 0.1% of the bar, which the text shows
// as 00%.
TEST_F(LoadingSceneBar, BarelyMovesWhilePaused) {
  Time::SetTimeScale(0.001f);
  Seconds(12);
  EXPECT_EQ(text->text, "00%");
  EXPECT_TRUE(bar->isLoading);
}

TEST_F(BarLoadingBar, DisablingStopsAndEnablingRestartsFromZero) {
  Seconds(2.25);
  float halfway = fill->fillAmount();
  EXPECT_NEAR(halfway, 0.5f, 0.01f);
  bar->SetEnabled(false);
  Seconds(3);
  EXPECT_EQ(fill->fillAmount(), halfway);
  bar->SetEnabled(true);
  Frames(1);
  // A frame has already run since the restart, so the fill is near zero rather than exactly zero.
  EXPECT_LT(fill->fillAmount(), 0.01f);
  Seconds(4.6);
  EXPECT_EQ(text->text, "100%");
}

struct ReferenceCase {
  const char* name;
  float max, value, fill;
};
class ReferenceBarFill : public EngineTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceBarFill, FollowsTheSliderShare) {
  const ReferenceCase& c = GetParam();
  Ref<Image> image;
  Boot([&] {
    GameObject* go = GameObject::Create("slider");
    auto* slider = go->AddComponent<Slider>();
    // Keeps the minimum from exceeding the maximum: a maximum of -2 lowers it to -2, while the
    // other cases leave it at 0.
    slider->minValue = std::min(0.0f, c.max);
    slider->maxValue = c.max;
    slider->SetValueWithoutNotify(c.value);
    auto* bar = go->AddComponent<ReferenceBar>();
    bar->ref_Slider = slider;
    image = bar->fillImage = GameObject::Create("fill")->AddComponent<Image>();
  });
  Frames(1);
  EXPECT_FLOAT_EQ(image->fillAmount(), c.fill);
}

// A plain value/maximum would divide by zero in the third case and give -1/-2 = 0.5 in the fourth;
// both must come out as an empty fill.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceBarFill,
                         ::testing::Values(ReferenceCase{"Quarter", 4, 1, 0.25f}, ReferenceCase{"Full", 1, 1, 1},
                                           ReferenceCase{"ZeroMaximum", 0, 0, 0},
                                           ReferenceCase{"NegativeMaximum", -2, -1, 0}),
                         [](const ::testing::TestParamInfo<ReferenceCase>& p) { return std::string(p.param.name); });

struct CounterScene : EngineTest {
  Ref<NumberCounter> counter;
  Ref<Text> text;
  void Make(float target) {
    PlayerPrefs::SetInt("Coins", 100);
    Boot([&] {
      GameObject* go = GameObject::Create("counter");
      text = go->AddComponent<Text>();
      auto* c = go->AddComponent<NumberCounter>();
      c->startDelay = 1;
      c->endDelay = 0.5f;
      c->targetNumber = target;
      counter = c;
    });
    Frames(1);
  }
};

// Counting runs from 1 s to 2 s and the credit follows the end delay at about 2.5 s. At 2.1 s the
// text is final but the balance still 100; at 2.6 s it is 100 + 250, as 250.7 is rounded for
// display and cut for the credit.
TEST_F(CounterScene, CountsUpInOneSecondShowsTheRoundedTargetAndCreditsTheWholePart) {
  Make(250.7f);
  EXPECT_EQ(text->text, "0");
  Seconds(1.5);
  EXPECT_NE(text->text, "0");
  EXPECT_NE(text->text, "251");
  Seconds(0.6);
  EXPECT_EQ(text->text, "251");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
  Seconds(0.5);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 350);
}

TEST_F(CounterScene, ZeroCreditsNothing) {
  Make(0);
  Seconds(3);
  EXPECT_EQ(text->text, "0");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
}

}  // namespace
