// The image fades, the arrow hint and strip, flipping sprites, the self-removing effects,
// the swipe slider and the face that turns to the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/EffectComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/media/Material.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "tests/platform/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace {

// One row per fade type and repeat mode. passSeconds follows from the speed of 2 that the test
// sets: one sweep of the alpha takes 1 / 2 = 0.5 s, and FadeInOut, which goes there and back,
// takes 1.0 s. A different speed in the test means new values here.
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
// The name function turns each row's name into the test's suffix, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, FadeTypes,
                         ::testing::Values(FadeCase{"FadeInOnce", T::FadeIn, R::once, true, 0.5},
                                           FadeCase{"FadeInLoop", T::FadeIn, R::loop, false, 0.5},
                                           FadeCase{"FadeOutOnce", T::FadeOut, R::once, true, 0.5},
                                           FadeCase{"FadeInOutOnce", T::FadeInOut, R::once, true, 1.0},
                                           FadeCase{"FadeInOutLoop", T::FadeInOut, R::loop, false, 1.0}),
                         [](const ::testing::TestParamInfo<FadeCase>& p) { return std::string(p.param.name); });

// With speed 1 the first tick comes almost at once and the others a second apart. The looks at
// about 0.15, 1.15, 2.15 and 3.15 s find 1, 2, 3 and then 0 arrows shown.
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
    // The short first step puts the looks 0.15 s into the schedule. The whole-second steps after
    // it then land well clear of a tick, where one frame more or less would change the count.
    Seconds(tick == 1 ? 0.15 : 1);
    EXPECT_EQ(shown(), tick);
    // The count alone would accept any order. Checking the newest arrow at every tick as well
    // proves that they appear in list order.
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
  // A Ref reads as false once its object is destroyed, so this tells removal from mere hiding.
  EXPECT_FALSE(effect);
}

// pixels is the signed sideways travel of the finger, negative to the left. moves says whether
// that travel is expected to shift the slider.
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
  // The touch begins in a frame of its own, so the slider runs once with the finger at 500 before
  // the finger moves. The travel is then exactly the row's pixels.
  input.BeginTouch(0, {500, 500});
  Frames(1);
  input.MoveTouch(0, {500 + GetParam().pixels, 500});
  Frames(1);
  // A swipe sets both anchors to the travel divided by 1920, kept within 0 and 1: 101 gives about
  // 0.0526 and -101 gives 0. A swipe that is too short must leave them at 0.5.
  float expected = GetParam().moves ? std::clamp(GetParam().pixels / 1920, 0.0f, 1.0f) : 0.5f;
  EXPECT_FLOAT_EQ(rect->anchorMin.x, expected);
  EXPECT_FLOAT_EQ(rect->anchorMax.x, expected);
  // The finger lifts only after the anchors are checked, so the checks cover a drag still in
  // progress.
  input.EndTouch(0, {500 + GetParam().pixels, 500});
  Frames(1);
}

// 100 sits on the threshold and must not count, while 101 is the first whole pixel beyond it. The
// left swipe shows that the threshold applies to the distance in either direction, and that the
// result stops at 0 instead of going negative.
INSTANTIATE_TEST_SUITE_P(Pixels, SwipeThreshold,
                         ::testing::Values(SwipeCase{"Exactly100", 100, false}, SwipeCase{"Right101", 101, true},
                                           SwipeCase{"Left101ClampsToZero", -101, true}),
                         [](const ::testing::TestParamInfo<SwipeCase>& p) { return std::string(p.param.name); });

class AlphaReducingTest : public EngineTest {
 protected:
  Ref<GameObject> panel;
  Ref<Image> image;
  // The image gets its start alpha before the fade is added, so the fade never meets another
  // value. An alphaReduce of 2 crosses the full range in 0.5 s, and the times in the tests below
  // rest on that.
  void Make(AlphaReducing::Type type, float startAlpha) {
    Boot([&] {
      panel = GameObject::Create("flash");
      image = panel->AddComponent<Image>();
      image->color.a = startAlpha;
      auto* fade = panel->AddComponent<AlphaReducing>();
      fade->type = type;
      fade->alphaReduce = 2;
      fade->myImage = image;
    });
  }
  int Lines(const std::string& text) const { return engine->log().Count(text); }
};

// After 0.4 s the alpha is 1 - 2 * 0.4 = 0.2, with some slack for whole frames. It passes zero at
// 0.5 s, so at 0.6 s the panel is hidden and the alpha is back at its start value, not left at 0.
TEST_F(AlphaReducingTest, FadeOutHidesAtZeroAndResetsTheAlpha) {
  Make(AlphaReducing::Type::FadeOut, 1);
  Seconds(0.4);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(image->color.a, 0.2f, 0.05f);
  Seconds(0.2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

// The mirror case: the alpha climbs from 0 and reaches 1 at 0.5 s, and 0 is what must be restored
// when the panel hides.
TEST_F(AlphaReducingTest, FadeInHidesAtOneAndResetsTheAlpha) {
  Make(AlphaReducing::Type::FadeIn, 0);
  Seconds(0.6);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(AlphaReducingTest, PingPongsForEverAndSaysWhichWayEveryFrame) {
  Make(AlphaReducing::Type::FadeInOut, 0);
  Seconds(0.45);  // rising
  EXPECT_GT(Lines("Ping"), 20);
  EXPECT_EQ(Lines("Pong"), 0);
  Seconds(0.3);  // over the top and falling
  EXPECT_GT(Lines("Pong"), 10);
  EXPECT_LT(image->color.a, 1);
  // One round trip takes 1 s, so this covers about ten more turns at each end. The alpha must not
  // run past 0 or 1 at any length of play, and the panel must not hide.
  Seconds(10);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_GE(image->color.a, 0);
  EXPECT_LE(image->color.a, 1);
}

TEST_F(EngineTest, ArrowStripScrollsItsTextureWithTime) {
  Material* strip = Material::Shared("strip");
  // Starting from an offset of 3 on both axes shows that the component sets the offset from the
  // time and does not add to what is there: x ends near -1 after two seconds and y at 0.
  strip->SetTextureOffset("_MainTex", {3, 3});
  Boot([&] { GameObject::Create("ArrowStrip")->AddComponent<ArrowMovement>()->material = strip; });
  Frames(1);
  Seconds(2);
  Vector2 offset = strip->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, -Time::time() * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(offset.y, 0);
}

TEST_F(EngineTest, SpriteFlipsOnlyOnTheAxesItsDirectionNames) {
  Ref<SpriteRenderer> sprite;
  Boot([&] {
    GameObject* go = GameObject::Create("splash");
    sprite = go->AddComponent<SpriteRenderer>();
    auto* flip = go->AddComponent<SpriteFlipping>();
    flip->sprite = sprite;
    // A 1 turns flipping on for x, while 0.5 is not enough to turn it on for y.
    flip->direction = {1, 0.5f};
  });
  std::vector<bool> seen;
  // Starting at 0.14 s puts each look about 0.04 s after a flip. The flips at 0.10, 0.15, 0.20 and
  // 0.25 s are seen at 0.14, 0.19, 0.24 and 0.29 s, away from the frame in which the value
  // changes.
  Seconds(0.14);  // the first flip comes 0.1 s after the start, then one every 0.05 s
  for (int i = 0; i < 4; ++i) {
    seen.push_back(sprite->flipX);
    EXPECT_FALSE(sprite->flipY);
    Seconds(0.05);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

class BlastEffectTest : public PhysicsTest {};

// The two boxes stand 10 apart, so each falling ball can reach only the one below it. Both balls
// are made the same way, and the tag on one of them is what decides.
TEST_F(BlastEffectTest, GoesWhenThePlayerHitsItAndStaysForAnythingElse) {
  Ref<GameObject> blastHitByPlayer, blastHitByBall;
  Boot([&] {
    Ground();
    blastHitByPlayer = Box("Blast", {0, 0.5f, 0}, {1, 1, 1});
    blastHitByPlayer->AddComponent<BlastEffect>();
    blastHitByBall = Box("Blast", {10, 0.5f, 0}, {1, 1, 1});
    blastHitByBall->AddComponent<BlastEffect>();
    Ball("Car", {0, 3, 0})->gameObject().SetTag("Player");
    Ball("Ball", {10, 3, 0});
  });
  Seconds(2);
  EXPECT_FALSE(blastHitByPlayer);
  EXPECT_TRUE(blastHitByBall);
}

TEST_F(EngineTest, FaceTurnsToTheMainCameraAndWaitsWithoutOne) {
  Ref<GameObject> face, cam;
  Boot([&] {
    face = GameObject::Create("label");
    face->AddComponent<CamLookAt>();
  });
  Frames(2);  // no camera yet: nothing to face
  // The identity rotation faces along z. Once a camera stands at x = 10, forward must become (1,
  // 0, 0), so the face points towards the camera and not away from it.
  EXPECT_EQ(face->transform().rotation(), Quaternion::identity());
  cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({10, 0, 0});
  Frames(1);
  Vector3 f = face->transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-4f);
  EXPECT_NEAR(f.z, 0, 1e-4f);
}
}  // namespace
