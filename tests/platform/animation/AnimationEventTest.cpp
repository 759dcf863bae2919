// Events on a state's clip call the listed method on the animator's object.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays a one-second state with an event a quarter of a second in and counts the calls that reach
// two listeners on the animator's object. A behaviour makes a method reachable by registering it
// by name with Callable, and the event finds it by that name. Build makes the scene, so it has to
// run before a test uses the animator or a listener.
class Listener : public Behaviour {
 public:
  Listener() { Callable("Hit", [this] { ++hits; }); }
  int hits = 0;
};

class AnimationEventTest : public EngineTest {
 protected:
  void Build(bool loop, const std::string& function = "Hit") {
    Boot([this, loop, function] {
      GameObject* go = GameObject::Create("Animated");
      animator = go->AddComponent<Animator>();
      animator->AddState("Idle");
      animator->AddState("Swing", AnimatorStateSettings{}.Length(1).Loop(loop).Event(0.25f, function));
      listener = go->AddComponent<Listener>();
      other = go->AddComponent<Listener>();
    });
    Frames(1);
  }
  Animator* animator = nullptr;
  Listener* listener = nullptr;
  Listener* other = nullptr;
};

TEST_F(AnimationEventTest, AClipThatHoldsItsEndFiresOnceAtItsMoment) {
  Build(false);
  animator->Play("Swing");
  Seconds(0.2);
  EXPECT_EQ(listener->hits, 0);
  Seconds(0.1);
  EXPECT_EQ(listener->hits, 1);
  EXPECT_EQ(other->hits, 1);  // every component that lists it
  Seconds(3);
  EXPECT_EQ(listener->hits, 1);
}

TEST_F(AnimationEventTest, ALoopingClipFiresEveryLap) {
  Build(true);
  animator->Play("Swing");
  // Laps fire at 0.25, 1.25 and 2.25 s; the fourth would come at 3.25 s, after the run ends.
  Seconds(3.1);
  EXPECT_EQ(listener->hits, 3);
}

TEST_F(AnimationEventTest, AnEventNobodyListsIsLoggedAsAnError) {
  Build(false, "Nobody");
  animator->Play("Swing");
  Seconds(0.5);
  EXPECT_TRUE(Logged("AnimationEvent 'Nobody' on state 'Swing' has no receiver"));
  EXPECT_EQ(listener->hits, 0);
}

}  // namespace
