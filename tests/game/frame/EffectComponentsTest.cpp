// The image fades, the arrow hint, the self-removing effect and the swipe slider.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/EffectComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

struct FadeCase {
  const char* name;
  FadeInOut::Type type;
  FadeInOut::Repeat repeat;
  bool hiddenAfterOnePass;
  double passSeconds;
};
class FadeTypes : public EngineTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTypes, OnceHidesAfterAPassLoopNever) {
  const FadeCase& c = GetParam();
  Ref<GameObject> panel;
  Boot([&] {
    panel = GameObject::Create("fadeInOutPanel");
    panel->AddComponent<Image>();
    auto* fade = panel->AddComponent<FadeInOut>();
    fade->type = c.type;
    fade->repeat = c.repeat;
    fade->speed = 2;
  });
  Seconds(c.passSeconds - 0.1);
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.2);
  EXPECT_EQ(!panel->activeSelf(), c.hiddenAfterOnePass);
  Seconds(c.passSeconds * 3);
  EXPECT_EQ(!panel->activeSelf(), c.hiddenAfterOnePass);
}

using T = FadeInOut::Type;
using R = FadeInOut::Repeat;
INSTANTIATE_TEST_SUITE_P(Table, FadeTypes,
                         ::testing::Values(FadeCase{"FadeInOnce", T::FadeIn, R::once, true, 0.5},
                                           FadeCase{"FadeInLoop", T::FadeIn, R::loop, false, 0.5},
                                           FadeCase{"FadeOutOnce", T::FadeOut, R::once, true, 0.5},
                                           FadeCase{"FadeInOutOnce", T::FadeInOut, R::once, true, 1.0},
                                           FadeCase{"FadeInOutLoop", T::FadeInOut, R::loop, false, 1.0}),
                         [](const ::testing::TestParamInfo<FadeCase>& p) { return std::string(p.param.name); });

TEST_F(EngineTest, ArrowsShowOneByOneAndAllHideOnTheFourthTick) {
  std::vector<Ref<GameObject>> arrows;
  Boot([&] {
    auto* hint = GameObject::Create("hint")->AddComponent<ArrowAnimation>();
    hint->speed = 1;
    for (int i = 0; i < 3; ++i) {
      GameObject* arrow = GameObject::Create("arrow" + std::to_string(i));
      hint->_arrows.push_back(arrow);
      arrows.push_back(arrow);
    }
  });
  auto shown = [&] {
    int n = 0;
    for (auto& a : arrows) n += a->activeSelf() ? 1 : 0;
    return n;
  };
  Frames(1);
  EXPECT_EQ(shown(), 0);
  for (int tick = 1; tick <= 3; ++tick) {
    Seconds(tick == 1 ? 0.15 : 1);
    EXPECT_EQ(shown(), tick);
    EXPECT_TRUE(arrows[static_cast<size_t>(tick - 1)]->activeSelf());
  }
  Seconds(1);
  EXPECT_EQ(shown(), 0);
}

TEST_F(EngineTest, EffectRemovesItselfOneSecondAfterEachEnable) {
  Ref<GameObject> effect;
  Boot([&] {
    effect = GameObject::Create("brokenBox");
    effect->AddComponent<Destroyafteronesecod>();
  });
  Seconds(0.9);
  EXPECT_TRUE(effect);
  Seconds(0.2);
  EXPECT_FALSE(effect);
}

struct SwipeCase {
  const char* name;
  float pixels;
  bool moves;
};
class SwipeThreshold : public EngineTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeThreshold, OnlyMovesBeyondTheThreshold) {
  Ref<RectTransform> rect;
  Boot([&] {
    GameObject* go = GameObject::Create("slider");
    rect = go->AddComponent<RectTransform>();
    go->AddComponent<SwipeSlider>()->sliderRect = rect;
  });
  InputState& input = engine->Subsystem<InputState>();
  input.BeginTouch(0, {500, 500});
  Frames(1);
  input.MoveTouch(0, {500 + GetParam().pixels, 500});
  Frames(1);
  float expected = GetParam().moves ? std::clamp(GetParam().pixels / 1920, 0.0f, 1.0f) : 0.5f;
  EXPECT_FLOAT_EQ(rect->anchorMin.x, expected);
  EXPECT_FLOAT_EQ(rect->anchorMax.x, expected);
  input.EndTouch(0, {500 + GetParam().pixels, 500});
  Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Pixels, SwipeThreshold,
                         ::testing::Values(SwipeCase{"Exactly100", 100, false}, SwipeCase{"Right101", 101, true},
                                           SwipeCase{"Left101ClampsToZero", -101, true}),
                         [](const ::testing::TestParamInfo<SwipeCase>& p) { return std::string(p.param.name); });

}  // namespace
