// The riding module's state behaviours on a real animator: the linked hooks frame by
// frame, the time-scale action once per visit, and the sound behaviour's source.
#include <gtest/gtest.h>

#include "game/player/riding/xqStateMachineBehaviours.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace com::kestrun::games {
namespace {

// An empty component is enough here, since the test checks which object gets linked and calls
// nothing on it.
class Rider : public Behaviour {};

// Writes each linked hook it gets for its state.
class Linked : public xqSceneLinkedSMB<Rider> {
 public:
  std::vector<std::string> calls;
  // Counted apart from the calls list, because OnStart comes from Initialize and not from a frame
  // of the animator.
  int starts = 0;
  void OnStart(Animator&) override { starts++; }
  void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) override { Add("Enter"); }
  void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Add("ToUpdate"); }
  void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int) override { Add("PostEnter"); }
  void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int) override { Add("Update"); }
  void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int) override { Add("PreExit"); }
  void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Add("FromUpdate"); }
  void OnSLStateExit(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) override { Add("Exit"); }

 private:
  void Add(const char* hook) { calls.push_back(hook); }
};

// Eject lasts one second and a step is 0.1 s, so a step moves it on by a tenth of its length. The
// normalized times in the tests below rest on this.
struct StateBehaviourTest : EngineTest {
  Animator* animator = nullptr;
  void SetUp() override {
    Boot([this] {
      animator = GameObject::Create("Character")->AddComponent<Animator>();
      animator->AddState("Idle", AnimatorStateSettings().Loop());
      animator->AddState("Eject", AnimatorStateSettings().Length(1).Loop());
    });
  }
  void Step(int n = 1) { Frames(n, 0.1); }
};

// The fade in takes 0.25 s: Enter comes at its start, ToUpdate at 0.1 and 0.2, and PostEnter at
// 0.3, the first frame past the end. The fade out takes 0.2 s: PreExit and FromUpdate at its
// start, FromUpdate at 0.1, Exit at 0.2. Changing the step or a fade length shifts these rows.
TEST_F(StateBehaviourTest, LinkedHooksFrameByFrame) {
  auto* linked = animator->AddBehaviour<Linked>(0, "Eject");
  auto* rider = animator->gameObject().AddComponent<Rider>();
  // The behaviour is already on the animator when Initialize runs; this call hands it the rider
  // and triggers its one OnStart, before a frame has passed.
  xqSceneLinkedSMB<Rider>::Initialize(*animator, rider);
  EXPECT_EQ(linked->behaviour.get(), rider);
  EXPECT_EQ(linked->starts, 1);

  struct Frame {
    const char* name;
    std::function<void(Animator&)> act;
    std::vector<std::string> calls;
  };
  // Rows are frames of one continuous run, not separate cases: a row starts from the state the
  // previous one left, so they can't be reordered or dropped singly.
  const std::vector<Frame> frames = {
      {"idle", nullptr, {}},
      {"fade in: entered", [](Animator& a) { a.CrossFadeInFixedTime("Eject", 0.25f); }, {"Enter"}},
      {"fading in", nullptr, {"ToUpdate"}},
      {"still fading in", nullptr, {"ToUpdate"}},
      {"first frame without a transition: post-enter only", nullptr, {"PostEnter"}},
      {"then plain updates", nullptr, {"Update"}},
      {"fade out starts: pre-exit once", [](Animator& a) { a.CrossFadeInFixedTime("Idle", 0.2f); },
       {"PreExit", "FromUpdate"}},
      {"fading out", nullptr, {"FromUpdate"}},
      {"fade out ends", nullptr, {"Exit"}},
  };
  for (const Frame& f : frames) {
    // Clearing first leaves just this frame's hooks to compare. The action runs before the step,
    // so the fade it starts shows up in the same row.
    linked->calls.clear();
    if (f.act) f.act(*animator);
    Step();
    EXPECT_EQ(linked->calls, f.calls) << f.name;
  }
  EXPECT_FALSE(linked->isLastFrame);
}

// The trigger point is 0.5 of the clip. Frame counts are chosen to stop short of it, at 0.3, and
// then beyond it, at 0.6.
TEST_F(StateBehaviourTest, TheTimeScaleActionRunsOncePerVisitAndIsNotRestored) {
  auto* slow = animator->AddBehaviour<xqTimeScaleSMB>(0, "Eject");
  slow->triggerType = TriggerType::NormalizedTime;
  slow->normalizedTime = 0.5f;
  slow->targetTimeScale = 0.2f;
  Step();
  animator->Play("Eject");
  Step(4);  // 0.3 of the clip
  EXPECT_EQ(Time::timeScale(), 1);
  Step(3);  // 0.6
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_TRUE(slow->hasTriggered);
  // Set back by hand so that a second firing would show as 0.2. Twelve more steps take the clip
  // from 0.6 to 1.8, past the trigger point of its second loop at 1.5.
  Time::SetTimeScale(1);
  Step(12);  // the loop comes round past 0.5 again: not a second time this visit
  EXPECT_EQ(Time::timeScale(), 1);
  animator->Play("Idle");
  Step();
  animator->Play("Eject");
  Step();
  EXPECT_FALSE(slow->hasTriggered);  // a new visit arms it again

  // The first behaviour is still on Eject, but the clip has only just begun and is well short of
  // 0.5, so the scale of 0.5 seen after leaving comes from this one.
  auto* onExit = animator->AddBehaviour<xqTimeScaleSMB>(0, "Eject");
  onExit->triggerType = TriggerType::ExitState;
  onExit->targetTimeScale = 0.5f;
  animator->Play("Idle");
  Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(StateBehaviourTest, TheSoundBehaviourSpawnsItsSourceOnceAndNeedsClips) {
  int spawned = 0;
  auto* sound = animator->AddBehaviour<xqTriggerSoundSMB>(0, "Eject");
  // The prefab's build function counts its runs, which is how the test tells a newly spawned
  // source from a reused one.
  sound->audioSourceTemplate = Prefab{"Whoosh", [&spawned](GameObject& go) {
                                        spawned++;
                                        go.AddComponent<AudioSource>();
                                      }};
  animator->transform().SetPosition({1, 2, 3});
  sound->PlayClip(*animator);
  EXPECT_EQ(spawned, 0);  // no clips: nothing, not even a source
  EXPECT_FALSE(sound->audioSourceObject);

  // Two plays with clips spawn one source: the first creates it at the animator's position, the
  // second reuses it. The clip and pitch vary from play to play, so the checks accept either clip
  // and a pitch from 0.8 to 1.2.
  sound->clipList = {AudioClip{"Door", 1}, AudioClip{"Glass", 1}};
  sound->PlayClip(*animator);
  sound->PlayClip(*animator);
  EXPECT_EQ(spawned, 1);
  ASSERT_TRUE(sound->audioSourceObject);
  EXPECT_EQ(sound->audioSourceObject->transform().position(), Vector3(1, 2, 3));
  AudioSource* source = sound->audioSourceObject->GetComponent<AudioSource>();
  EXPECT_GE(source->pitch, 0.8f);
  EXPECT_LE(source->pitch, 1.2f);
  EXPECT_TRUE(source->lastOneShot() == sound->clipList[0] || source->lastOneShot() == sound->clipList[1]);

  // On entry, as a state behaviour.
  sound->triggerType = TriggerType::EnterState;
  sound->audioSourceTemplate = Prefab{};
  animator->Play("Eject");
  Step(2);
  EXPECT_EQ(spawned, 1);
}

}  // namespace
}  // namespace com::kestrun::games
