// The tweening package: curves, timing, sequences, control and tweens outliving objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/packages/tweening/Tween.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the easing curves as plain functions, then runs tweens in a booted engine. The engine
// tests build a tween with chained setters, let time pass with Seconds or Frames, and read the
// object's transform or UI values at chosen moments. The handle kept from the chain tells whether
// the tween is playing, complete or still active, and callbacks are counted through captured
// locals. Linear easing is set where a value partway is checked against plain proportion.
struct CurveCase {
  Ease ease;
  float atHalf;  // the curve's formula at t = 0.5
};

class EaseCurveTest : public ::testing::TestWithParam<CurveCase> {};

// The two ends are checked for every curve because a tween has to begin and finish exactly on its
// values, even where the curve leaves the range 0 to 1 on the way, as InBack and OutElastic do.
TEST_P(EaseCurveTest, StartsAtZeroEndsAtOneAndFollowsItsFormulaHalfway) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5);
  EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6);
}

// Halfway values worked out by hand from each curve's formula.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(CurveCase{Ease::Linear, 0.5f}, CurveCase{Ease::InQuad, 0.25f}, CurveCase{Ease::OutQuad, 0.75f},
                      CurveCase{Ease::OutInQuad, 0.5f}, CurveCase{Ease::InCubic, 0.125f},
                      CurveCase{Ease::OutCubic, 0.875f}, CurveCase{Ease::InOutCubic, 0.5f},
                      CurveCase{Ease::InQuart, 0.0625f}, CurveCase{Ease::OutQuart, 0.9375f},
                      CurveCase{Ease::InOutQuart, 0.5f}, CurveCase{Ease::InQuint, 0.03125f},
                      CurveCase{Ease::OutQuint, 0.96875f}, CurveCase{Ease::InOutQuint, 0.5f},
                      CurveCase{Ease::InSine, 0.2928932f}, CurveCase{Ease::OutSine, 0.7071068f},
                      CurveCase{Ease::InOutSine, 0.5f}, CurveCase{Ease::InCirc, 0.1339746f},
                      CurveCase{Ease::OutCirc, 0.8660254f}, CurveCase{Ease::InOutCirc, 0.5f},
                      CurveCase{Ease::InExpo, 0.03125f}, CurveCase{Ease::OutExpo, 0.96875f},
                      CurveCase{Ease::InOutExpo, 0.5f}, CurveCase{Ease::InElastic, -0.015625f},
                      CurveCase{Ease::OutElastic, 1.015625f}, CurveCase{Ease::InOutElastic, 0.5f},
                      CurveCase{Ease::InBack, -0.0876975f}, CurveCase{Ease::OutBack, 1.0876975f},
                      CurveCase{Ease::InOutBack, 0.5f}, CurveCase{Ease::InBounce, 0.234375f},
                      CurveCase{Ease::OutBounce, 0.765625f}, CurveCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<CurveCase>& p) { return EaseName(p.param.ease); });

// Stored numbers are turned into curves by position, so inserting or reordering an entry would
// change what saved indices mean. The 31 curves take 0 to 30; the first index past either end
// gives nullopt instead of a curve.
TEST(EaseOrder, StoredIndicesNameTheCurvesInThePackageOrder) {
  EXPECT_EQ(kEaseCount, 31);
  EXPECT_EQ(EaseFromIndex(0), Ease::Linear);
  EXPECT_EQ(EaseFromIndex(2), Ease::OutQuad);
  EXPECT_EQ(EaseFromIndex(3), Ease::OutInQuad);
  EXPECT_EQ(EaseFromIndex(15), Ease::InOutSine);
  EXPECT_EQ(EaseFromIndex(30), Ease::InOutBounce);
  EXPECT_EQ(EaseFromIndex(31), std::nullopt);
  EXPECT_EQ(EaseFromIndex(-1), std::nullopt);
  // Quarter of the way, the out-in curve has done most of its first half already.
  EXPECT_NEAR(EaseValue(Ease::OutInQuad, 0.25f), 0.375f, 1e-6);
  // The second half is an in-quad squeezed into the upper half: 0.5 + 0.5 * 0.5² = 0.625.
  EXPECT_NEAR(EaseValue(Ease::OutInQuad, 0.75f), 0.625f, 1e-6);
}

class TweenTest : public EngineTest {
 protected:
  GameObject* Box(Vector3 at = {}) {
    GameObject* go = GameObject::Create("Box");
    go->transform().SetPosition(at);
    return go;
  }
};

TEST_F(TweenTest, AMoveReachesItsEndOnTimeAndCallsBackOnce) {
  Boot();
  GameObject* box = Box();
  int calls = 0;
  Tween t = Tweening::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  Seconds(0.5);
  // Half of 10 units after half a second; the tolerance allows for time moving on in whole frames.
  EXPECT_NEAR(box->transform().position().x, 5, 0.2);
  EXPECT_TRUE(t.IsPlaying());
  Seconds(0.55);
  // An exact end value shows that the last frame lands on the target instead of overshooting by
  // the time left over.
  EXPECT_FLOAT_EQ(box->transform().position().x, 10);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  // Another second shows that a finished tween neither runs again nor repeats its callback.
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ScaledTweensStopWithTimeWhileUnscaledOnesRun) {
  Boot();
  GameObject* a = Box();
  GameObject* b = Box();
  Tweening::MoveLocal(a->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear);
  Tweening::MoveLocal(b->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetUnscaledTime();
  // At this scale 1.1 real seconds are about 0.00001 scaled ones, so the first tween hardly leaves
  // its start while the unscaled one finishes.
  Time::SetTimeScale(0.00001f);
  Seconds(1.1);
  EXPECT_LT(a->transform().localPosition().x, 0.01f);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, 1);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenItStarts) {
  Boot();
  GameObject* box = Box();
  Tween t = Tweening::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1);
  Seconds(0.5);
  box->transform().SetPosition({4, 0, 0});  // moved by something else during the delay
  // 0.99 s have passed, just short of the delay, so the box must still be where it was put by
  // hand.
  Seconds(0.49);
  EXPECT_FLOAT_EQ(box->transform().position().x, 4);
  // Half a second into the move, from 4 towards 10, gives 7. Had the start been read when the
  // tween was made, it would be 5.
  Seconds(0.51);
  EXPECT_NEAR(box->transform().position().x, 7, 0.2);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(box->transform().position().x, 10);
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderAfterItsDelay) {
  Boot();
  GameObject* box = Box();
  std::vector<std::string> calls;
  Sequence s = Tweening::NewSequence();
  // Join runs the turn alongside the move, so the two share the first second. The callback follows
  // at 1 s, the gap lasts until 1.5 s and the scaling until 2 s.
  s.Append(Tweening::Move(box->transform(), {0, 0, 4}, 1).SetEase(Ease::Linear))
      .Join(Tweening::Rotate(box->transform(), {0, 90, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("moved"); })
      .AppendInterval(0.5f)
      .Append(Tweening::Scale(box->transform(), 2, 0.5f).OnComplete([&] { calls.push_back("scaled"); }));
  s.SetDelay(0.45f).OnComplete([&] { calls.push_back("done"); });
  // The length is 1 + 0.5 + 0.5; the joined turn adds nothing, and the delay is not counted.
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(box->transform().position().z, 0);
  Seconds(0.55);  // half a second into the sequence
  EXPECT_NEAR(box->transform().position().z, 2, 0.2);
  EXPECT_NEAR(box->transform().eulerAngles().y, 45, 3);
  // 1.55 s less the 0.45 s delay puts the sequence at 1.1 s: the move is over and the scaling has
  // not begun.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(box->transform().position().z, 4);
  EXPECT_EQ(calls, std::vector<std::string>{"moved"});
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1);  // the gap
  // At 2.1 s the sequence is past its end. The part's own callback comes before that of the whole.
  Seconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"moved", "scaled", "done"}));
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndResumeWhereTheyStopped) {
  Boot();
  GameObject* box = Box();
  Tween t = Tweening::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  // About 3 units are covered before the pause. The two seconds spent paused must not count, so
  // 0.4 s more after Play gives 7.
  Seconds(0.3);
  t.Pause();
  float held = box->transform().position().x;
  Seconds(2);
  EXPECT_FLOAT_EQ(box->transform().position().x, held);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Seconds(0.4);
  EXPECT_NEAR(box->transform().position().x, 7, 0.3);
  // The return value is the number of tweens paused, here the only one there is.
  EXPECT_EQ(Tweening::PauseAll(), 1);
  Seconds(1);
  EXPECT_LT(box->transform().position().x, 10);
  EXPECT_EQ(Tweening::PlayAll(), 1);
  // About 0.3 s of the move are left, so half a second is enough to finish it.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(box->transform().position().x, 10);
}

TEST_F(TweenTest, KillStopsQuietlyAndCompleteJumpsToTheEnd) {
  Boot();
  GameObject* a = Box();
  GameObject* b = Box();
  int aCalls = 0, bCalls = 0;
  Tween ta = Tweening::Move(a->transform(), {10, 0, 0}, 1).OnComplete([&] { ++aCalls; });
  Tweening::Scale(b->transform(), 3, 1).OnComplete([&] { ++bCalls; });
  // A second tween on the same object, without a callback: Complete by transform has to end both,
  // yet only one call is counted.
  Tweening::MoveLocal(b->transform(), {0, 5, 0}, 1);
  Seconds(0.2);
  float where = a->transform().position().x;
  // Kill leaves the object where it is and skips OnComplete, and the handle does not count as
  // complete afterwards. Complete instead applies the end value and does call back.
  ta.Kill();
  EXPECT_EQ(Tweening::Complete(b->transform()), 2);
  Seconds(1);
  EXPECT_FLOAT_EQ(a->transform().position().x, where);
  EXPECT_EQ(aCalls, 0);
  EXPECT_FALSE(ta.IsComplete());
  EXPECT_FLOAT_EQ(b->transform().localScale().y, 3);
  EXPECT_FLOAT_EQ(b->transform().localPosition().y, 5);
  EXPECT_EQ(bCalls, 1);
  EXPECT_EQ(Tweening::TweensOf(*b), 0);
  ta.Complete();  // ended already: nothing happens
  EXPECT_EQ(aCalls, 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  Boot();
  GameObject* a = Box();
  GameObject* b = Box();
  // Two passes of a second each, the second one backwards. The other tween starts over from 0 on
  // each pass and has no end.
  Tweening::MoveLocal(a->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tween endless = Tweening::MoveLocal(b->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(-1);
  // Both are halfway through their second pass, one on its way back and the other on its way out,
  // so both read 0.5.
  Seconds(1.5);
  EXPECT_NEAR(a->transform().localPosition().x, 0.5, 0.05);
  EXPECT_NEAR(b->transform().localPosition().x, 0.5, 0.05);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0);  // back where it began
  // Ten more passes show that a loop count of -1 does not run out.
  Seconds(10);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ATweenOutlivingItsObjectEndsQuietly) {
  Boot();
  GameObject* box = Box();
  Text* label = GameObject::Create("Label")->AddComponent<Text>();
  int calls = 0;
  // The move stands alone and dies with its box. The fade is a part of a sequence, which has to
  // survive the loss of its label.
  Tween move = Tweening::Move(box->transform(), {10, 0, 0}, 1).OnComplete([&] { ++calls; });
  Sequence s = Tweening::NewSequence();
  s.Append(Tweening::Fade(*label, 0, 1)).AppendCallback([&] { ++calls; });
  Seconds(0.3);
  Object::Destroy(box);
  Object::Destroy(&label->gameObject());
  // 1.8 s in total, well past the one-second fade, so the callback appended after it is due even
  // though the label is gone.
  Seconds(1.5);
  EXPECT_EQ(calls, 1);  // the sequence goes on without the fade; the move says nothing
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(move.IsComplete());
  // Completing a tween whose object is gone must neither touch the object nor call back late.
  move.Complete();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, UiColoursAndCanvasGroupsFade) {
  Boot();
  GameObject* panel = GameObject::Create("Panel");
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  Image* image = panel->AddComponent<Image>();
  Tweening::Fade(*group, -1, 0.5f);  // past the end: the group clamps it
  Tweening::ColorTo(*image, Color::red(), 0.5f).SetEase(Ease::Linear);
  Seconds(0.25);
  // Green goes from 1 in the image's starting colour to 0 in red, so it is 0.5 halfway.
  EXPECT_NEAR(image->color.g, 0.5, 0.05);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(image->color, Color::red());
}

TEST_F(TweenTest, AButtonSlidesToAnAnchoredPosition) {
  Boot();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* image = GameObject::Create("replayButton", &canvas->transform());
  auto* rt = image->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->SetAnchoredPosition({0, 470});
  Tweening::AnchorPos(*rt, {200, 470}, 0.5f).SetEase(Ease::OutQuad);
  Seconds(0.25);
  EXPECT_NEAR(rt->anchoredPosition().x, 150, 5);  // out-quad is three quarters there halfway
  Seconds(0.3);
  // At the end the position equals the target exactly, and y has kept its 470 throughout because
  // start and end agree there.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 470));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndSettlesAtRest) {
  Boot();
  GameObject* chip = Box();
  Tweening::ShakeScale(chip->transform(), 0.3f, 0.2f, 10, 0, true);
  float widest = 0;
  // The widest swing can come on any frame, so the scale is sampled after each one rather than at
  // a single moment.
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    widest = std::max(widest, std::fabs(chip->transform().localScale().x - 1));
  }
  // Without a lower bound a shake that did nothing would pass.
  EXPECT_GT(widest, 0.05f);
  EXPECT_LE(widest, 0.2f + 1e-4f);
  Seconds(0.2);
  // The scale has to return to exactly one, otherwise repeated shakes would slowly change the
  // object's size.
  EXPECT_EQ(chip->transform().localScale(), Vector3::one());
}

TEST_F(TweenTest, APathMovesAtAnEvenSpeedThroughItsWaypoints) {
  Boot();
  GameObject* car = Box();
  // The path runs from the object's own position: 2 units to the first waypoint and 8 more to the
  // second. Timing goes by length, so half the time gives z = 5; an equal share of time for each
  // stretch would give 2.
  Tweening::Path(car->transform(), {{0, 0, 2}, {0, 0, 10}}, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(car->transform().position().z, 5, 0.3);
  Seconds(0.6);
  EXPECT_EQ(car->transform().position(), Vector3(0, 0, 10));
}

TEST_F(TweenTest, ADelayedCallWaitsForScaledTime) {
  Boot();
  int calls = 0;
  Tweening::DelayedCall(1, [&] { ++calls; });
  Seconds(0.9);
  EXPECT_EQ(calls, 0);
  Seconds(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AStartedSequenceRefusesNewParts) {
  Boot();
  GameObject* box = Box();
  Sequence s = Tweening::NewSequence();
  s.AppendInterval(1);
  // One frame is enough to start the sequence, and from then on its parts are fixed.
  Frames(1);
  s.Append(Tweening::Move(box->transform(), {1, 0, 0}, 1));
  EXPECT_TRUE(Logged("a sequence cannot change once it has started"));
  // Still the interval alone; an accepted move would have made it 2.
  EXPECT_FLOAT_EQ(s.Duration(), 1);
}

}  // namespace
