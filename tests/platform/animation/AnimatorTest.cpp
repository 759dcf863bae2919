// The headless animator on the simulated clock: parameters, layers, states and their
// time, transitions, cross-fades, target matching, IK goals and state behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

// Steps one animator through fixed frames of a tenth of a second and checks its state, time and
// callbacks after a known number of them. The tests share the parameters and four states made in
// SetUp, with Idle, the first added, as the default. Play, the cross-fades and SetTrigger only
// leave a request that the animator's next step carries out, so a Step comes between the request
// and the check of its effect. The frame that enters a state leaves it at its start time, and time
// advances from the frame after.
constexpr double kFrame = 0.1;  // ten frames a second keeps the arithmetic readable

struct AnimatorTest : EngineTest {
  Animator* animator = nullptr;
  void SetUp() override {
    Boot([this] {
      animator = GameObject::Create("Character")->AddComponent<Animator>();
      animator->AddBool("IsGarage");
      animator->AddBool("BackView", true);
      animator->AddInteger("VehicleRiderState");
      animator->AddFloat("VehicleRidingMode");
      animator->AddFloat("AnimationSpeed", 1);
      animator->AddTrigger("Jump");
      animator->AddState("Idle", AnimatorStateSettings().Length(2).Loop().Tag("Ground"));
      // Without Length a clip lasts one second, so each frame of Walk or Seated adds 0.1 to its
      // normalized time.
      animator->AddState("Walk", AnimatorStateSettings().Loop());
      // The parameter multiplies this state's speed. It starts at 1, so Enter plays at its normal
      // pace until a test changes it.
      animator->AddState("Enter", AnimatorStateSettings().Length(2).SpeedParameter("AnimationSpeed"));
      animator->AddState("Seated", AnimatorStateSettings().Loop().Tag("Riding"));
    });
  }
  void Step(int frames = 1) { Frames(frames, kFrame); }
  float Norm() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

// Values are written by name and read by id, and the other way round, so both must lead to the
// same parameter. Ids are case-sensitive, as the last check shows.
TEST_F(AnimatorTest, ParametersOfEachKindByNameAndById) {
  EXPECT_FALSE(animator->GetBool("IsGarage"));
  EXPECT_TRUE(animator->GetBool("BackView"));
  animator->SetBool("IsGarage", true);
  EXPECT_TRUE(animator->GetBool(Animator::StringToHash("IsGarage")));
  int state = Animator::StringToHash("VehicleRiderState");
  animator->SetInteger(state, 7);
  EXPECT_EQ(animator->GetInteger("VehicleRiderState"), 7);
  animator->SetFloat("VehicleRidingMode", 2);
  EXPECT_EQ(animator->GetFloat(Animator::StringToHash("VehicleRidingMode")), 2);
  animator->SetEnabled(false);  // a disabled animator still takes its parameters
  animator->SetBool("IsGarage", false);
  EXPECT_FALSE(animator->GetBool("IsGarage"));
  EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash("Idle"));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

TEST_F(AnimatorTest, UnknownNamesLayersAndKindsAreWarnedAboutAndChangeNothing) {
  animator->SetBool("Missing", true);
  EXPECT_FALSE(animator->GetBool("Missing"));
  EXPECT_TRUE(Logged("Parameter 'Missing' does not exist."));
  // An id that matches no known name is reported by its number.
  animator->SetInteger(12345, 3);
  EXPECT_TRUE(Logged("Parameter 'Hash 12345' does not exist."));
  animator->SetFloat("IsGarage", 1);  // a bool read as a float
  EXPECT_FALSE(animator->GetBool("IsGarage"));
  EXPECT_TRUE(Logged("Parameter type mismatch for 'IsGarage'."));
  animator->Play("Nowhere");
  animator->SetLayerWeight(9, 1);
  EXPECT_EQ(animator->GetLayerWeight(9), 0);
  EXPECT_TRUE(Logged("Invalid Layer Index '9'"));
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_TRUE(Logged("State could not be found: Nowhere"));

  using T = AnimatorTransitionSettings;
  // One transition leads to a state that does not exist and the other tests a parameter that does
  // not exist. Both are dropped, so Idle keeps playing. Reported on every frame, they would fill
  // the log with 40 lines over the 20 frames instead of 2.
  animator->AddTransition(T::Between("Idle", "Nowhere").ExitTime(0));
  animator->AddTransition(T::Between("Idle", "Walk").When(AnimatorConditionMode::If, "Missing"));
  Step(20);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(engine->log().Count("Animator transition ignored"), 2);  // once each, not per frame
}

TEST_F(AnimatorTest, NormalizedTimeFollowsLengthStateSpeedMultiplierAndAnimatorSpeed) {
  Step();  // the default state's first frame
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Ground"));
  Step(10);  // 1 s of a 2 s clip
  EXPECT_NEAR(Norm(), 0.5, 1e-4);
  animator->Play("Enter");
  Step();
  EXPECT_EQ(animator->currentState(), "Enter");
  EXPECT_NEAR(Norm(), 0, 1e-6);
  animator->SetFloat("AnimationSpeed", 0.5f);  // the rider's multiplier: 2 s clip, half speed
  Step(10);
  EXPECT_NEAR(Norm(), 0.25, 1e-4);
  // The animator's speed multiplies the state's: one second at 0.5 * 2 is a full second of a 2 s
  // clip, which adds 0.5 to the 0.25 reached so far.
  animator->speed = 2;
  Step(10);
  EXPECT_NEAR(Norm(), 0.75, 1e-4);
  Time::SetTimeScale(0.5f);  // animators run on scaled time
  // Ten frames at half time scale are 0.5 s of animation, a quarter of the clip, which takes 0.75
  // to 1.0.
  Step(10);
  EXPECT_NEAR(Norm(), 1.0, 1e-4);
  // The third argument is a normalized start time. The entering frame does not advance it, so it
  // can be checked exactly.
  animator->Play("Walk", 0, 0.5f);
  Step();
  EXPECT_NEAR(Norm(), 0.5, 1e-6);
}

TEST_F(AnimatorTest, ExitTimeAndConditionTransitions) {
  using T = AnimatorTransitionSettings;
  // The exit time is a fraction of the clip, here 0.9 * 2 s = 1.8 s, while the true makes the
  // fade's 0.25 a length in seconds.
  animator->AddTransition(T::Between("Enter", "Seated").ExitTime(0.9f).Duration(0.25f, true));
  animator->AddTransition(T::Between("Seated", "Walk").When(AnimatorConditionMode::Equals, "VehicleRiderState", 7));
  // An empty source name lets the transition start from whatever state is playing, which is Walk
  // when the trigger is set below.
  animator->AddTransition(T::Between("", "Idle").When(AnimatorConditionMode::If, "Jump"));
  animator->Play("Enter");
  Step(2);
  // The first of the ten frames enters the state at 0, and the other nine add 0.9 s: 0.9 / 2 =
  // 0.45.
  Step(8);  // normalized 0.45 of the 2 s clip
  EXPECT_FALSE(animator->IsInTransition(0));
  Step(10);  // past 0.9
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Seated"));
  EXPECT_EQ(animator->currentState(), "Enter");
  Step(3);  // 0.25 s later the fade has ended
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(animator->currentState(), "Seated");
  // A hash of 0 means that there is no next state.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
  // Seated has no exit time on its way to Walk, so it holds for as long as the integer is not 7.
  Step(5);
  EXPECT_EQ(animator->currentState(), "Seated");
  animator->SetInteger("VehicleRiderState", 7);
  Step();
  EXPECT_EQ(animator->currentState(), "Walk");  // no duration: at once
  animator->SetTrigger("Jump");
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  Step(3);
  EXPECT_EQ(animator->currentState(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, CrossFadesNormalizedAndInFixedTime) {
  Step();
  // The first Step starts the fade of 0.5 * 2 s = 1 s. Nine more frames leave it running and the
  // tenth ends it.
  animator->CrossFade("Walk", 0.5f);  // half of Idle's 2 s
  Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  Step(9);
  EXPECT_TRUE(animator->IsInTransition(0));
  Step();
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(animator->currentState(), "Walk");
  animator->CrossFadeInFixedTime("Seated", 0.25f, 0, 0.5f);  // starts half a second into the 1 s clip
  Step();
  EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6);
  // 0.2 s of the 0.25 s fade have passed after these two frames; the third takes it past the end.
  Step(2);
  EXPECT_TRUE(animator->IsInTransition(0));
  Step();
  EXPECT_EQ(animator->currentState(), "Seated");
  // Seated has been running since the fade began: entered at 0.5, then three frames of 0.1 s. The
  // end of the fade does not restart it.
  EXPECT_NEAR(Norm(), 0.8, 1e-4);
}

TEST_F(AnimatorTest, LayersKeepTheirWeightsAndStates) {
  // An added layer starts with weight 0, unlike the base layer, and shows nothing of its weight
  // until one is set.
  int phone = animator->AddLayer("Phone");
  animator->AddState("PhoneIdle", {}, phone);
  animator->AddState("PhoneCall", {}, phone);
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Phone"), 1);
  EXPECT_EQ(animator->GetLayerWeight(0), 1);
  EXPECT_EQ(animator->GetLayerWeight(phone), 0);
  // Weights are clamped, so 1.5 is kept as 1.
  animator->SetLayerWeight(phone, 1.5f);
  EXPECT_EQ(animator->GetLayerWeight(phone), 1);
  animator->SetLayerWeight(0, 0);  // the base layer always counts fully
  EXPECT_EQ(animator->GetLayerWeight(0), 1);
  animator->Play("PhoneCall");  // -1: the first layer that has the state
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(phone).IsName("PhoneCall"));
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, TargetMatchingCarriesTheObjectInItsWindowOnly) {
  Transform& body = animator->transform();
  Quaternion facing = Quaternion::Euler(0, 90, 0);
  animator->Play("Enter");
  Step(2);
  // The window from 0.2 to 0.6 is in the normalized time of the playing state. The default mask
  // matches position and rotation in full, as the checks after the window show.
  animator->MatchTarget({4, 0, 0}, facing, AvatarTarget::Root, {}, 0.2f, 0.6f);
  Step(3);  // 0.15: before the window
  EXPECT_EQ(body.position(), Vector3(0, 0, 0));
  Step(4);  // 0.35: part of the way
  // The bounds are wide on purpose of the check: it asks that the object is on its way, not which
  // curve it follows.
  EXPECT_GT(body.position().x, 0.5f);
  EXPECT_LT(body.position().x, 3.5f);
  Step(6);  // 0.65: past the end, exactly there
  EXPECT_EQ(body.position(), Vector3(4, 0, 0));
  EXPECT_TRUE(body.rotation() == facing);
  EXPECT_FALSE(animator->isMatchingTarget());

  // Masked axes stay where they are; during a transition the call is ignored.
  animator->Play("Enter", 0, 0);
  Step();
  // The mask lets only z through and gives rotation no weight. The target's y of 3 is what proves
  // it: the body ends at y 0 but z 8.
  animator->MatchTarget({4, 3, 8}, facing, AvatarTarget::Root, {{0, 0, 1}, 0}, 0, 0.5f);
  Step(10);
  EXPECT_EQ(body.position(), Vector3(4, 0, 8));
  animator->CrossFadeInFixedTime("Walk", 0.5f);
  // The fade has to be under way before the next call, since a request alone is not yet a
  // transition.
  Step();
  animator->MatchTarget({0, 0, 0}, facing, AvatarTarget::Root, {}, 0, 1);
  EXPECT_FALSE(animator->isMatchingTarget());
  Step(3);
  EXPECT_EQ(body.position(), Vector3(4, 0, 8));
}

// Records the IK passes and writes a goal, as the rider does.
class Gripper : public Behaviour, public AnimatorIKReceiver {
 public:
  std::vector<int> passes;
  void OnAnimatorIK(int layer) override {
    passes.push_back(layer);
    Animator* a = GetComponent<Animator>();
    a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    a->SetIKPosition(AvatarIKGoal::LeftHand, {0.3f, 1, 0.4f});
  }
};

TEST_F(AnimatorTest, IKPassesRunPerLayerThatAsksAndKeepTheirGoals) {
  auto* gripper = animator->gameObject().AddComponent<Gripper>();
  // The base layer is switched on by SetIKPass, Arms by its last argument, and Face declines. Two
  // frames therefore give layers 0 and 1 twice, in layer order.
  animator->AddLayer("Arms", 1, true);
  animator->AddLayer("Face", 1, false);
  animator->SetIKPass(0, true);
  Step(2);
  EXPECT_EQ(gripper->passes, (std::vector<int>{0, 1, 0, 1}));
  // Goals written during a pass can still be read after the frame, and a goal nobody wrote has
  // weight 0.
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0.3f, 1, 0.4f));
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0);
  animator->SetLookAtWeight(2);
  EXPECT_EQ(animator->lookAtWeight(), 1);
  // The hand hangs under an arm, so finding it by name has to search deeper than the animator's
  // direct children.
  GameObject* hand = GameObject::Create("hand_R", &GameObject::Create("arm", &animator->transform())->transform());
  animator->SetBoneName(HumanBodyBones::RightHand, "hand_R");
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), &hand->transform());
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
}

// Writes every callback, plain and handle variants, with the state it came for.
class Script : public StateMachineBehaviour {
 public:
  explicit Script(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override { Add("Enter", i); }
  // The lower-case word marks the variant that takes the playable handle, so a log shows that both
  // variants run and that the plain one comes first.
  void OnStateEnter(Animator&, const AnimatorStateInfo& i, int, AnimatorControllerPlayable) override { Add("enter", i); }
  void OnStateUpdate(Animator& a, const AnimatorStateInfo& i, int layer) override {
    Add(a.IsInTransition(layer) ? "Fading" : "Update", i);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& i, int) override { Add("Exit", i); }
  void OnStateExit(Animator&, const AnimatorStateInfo& i, int, AnimatorControllerPlayable) override { Add("exit", i); }
  void OnStateMachineEnter(Animator&, int) override { log_.push_back("MachineEnter"); }
  void OnStateMachineExit(Animator&, int) override { log_.push_back("MachineExit"); }

 private:
  void Add(const char* what, const AnimatorStateInfo& i) {
    // A state that is not in this list leaves no entry, so a new state used in the script below
    // has to be added here.
    for (const char* s : {"Idle", "Walk", "Get_In", "Sit"})
      if (i.IsName(s)) log_.push_back(std::string(what) + " " + s);
  }
  // The three instances write to one vector, which is what shows the order of calls across states.
  std::vector<std::string>& log_;
};

struct Scripted {
  const char* name;
  std::function<void(Animator&)> act;  // before the frame
  std::vector<std::string> calls;      // during it
};

TEST_F(AnimatorTest, BehaviourCallbacksFrameByFrame) {
  std::vector<std::string> log;
  animator->AddState("Get_In", AnimatorStateSettings().Machine("Riding"));
  animator->AddState("Sit", AnimatorStateSettings().Loop().Machine("Riding"));
  animator->AddTransition(AnimatorTransitionSettings::Between("Get_In", "Sit").ExitTime(0.5f).Duration(0.2f, true));
  for (const char* s : {"Idle", "Walk"}) animator->AddBehaviour<Script>(0, s, log);
  // Get_In and Sit have no behaviour of their own. Their entries come from this one, which hears
  // the machine's enter and exit as well as those of the states inside it.
  animator->AddMachineBehaviour<Script>(0, "Riding", log);
  // The order within a frame matters as much as the calls. The frame that starts a fade enters the
  // target before it updates the source, and enters without updating it. While the fade lasts the
  // source updates before the target, and in the frame that ends it the source exits first.
  const std::vector<Scripted> frames = {
      {"default state enters", nullptr, {"Enter Idle", "enter Idle"}},
      {"then updates", nullptr, {"Update Idle"}},
      {"a fade enters the next state", [](Animator& a) { a.CrossFadeInFixedTime("Walk", 0.2f); },
       {"Enter Walk", "enter Walk", "Fading Idle"}},
      {"both update during the fade", nullptr, {"Fading Idle", "Fading Walk"}},
      {"the fade ends: source exits, the first frame without a transition", nullptr,
       {"Exit Idle", "exit Idle", "Update Walk"}},
      {"play switches at once into a machine", [](Animator& a) { a.Play("Get_In"); },
       {"Exit Walk", "exit Walk", "MachineEnter", "Enter Get_In", "enter Get_In"}},
      {"inside the machine", nullptr, {"Update Get_In"}},
  };
  for (const Scripted& f : frames) {
    log.clear();
    if (f.act) f.act(*animator);
    Step();
    EXPECT_EQ(log, f.calls) << f.name;
  }
  log.clear();
  // Get_In stands at 0.1 of its one second here. Four frames bring it to the exit time of 0.5, and
  // the fade of 0.2 s fits into the rest.
  Step(8);  // exit time, and the fade to Sit, which stays in the machine
  EXPECT_EQ(std::count(log.begin(), log.end(), "MachineEnter"), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "Enter Sit"), log.end());
  log.clear();
  animator->Play("Idle");
  Step();
  // Leaving goes from the inside out: the state exits, then its machine, and only then does the
  // new state enter.
  EXPECT_EQ(log, (std::vector<std::string>{"Exit Sit", "exit Sit", "MachineExit", "Enter Idle", "enter Idle"}));
  EXPECT_EQ(animator->GetBehaviours<Script>().size(), 3u);
}

// Notes where the animator's step falls in the frame.
class FrameOrder : public Behaviour {
 public:
  std::vector<std::string> seen;
  Routine Watch() {
    for (;;) {
      co_await NextFrame{};
      seen.push_back("routine:" + State());
    }
  }
  void Start() override { StartCoroutine(Watch()); }
  void Update() override {
    // The request is made in Update of the third frame. The routine in that frame still sees Idle
    // and LateUpdate sees Walk, so the animator must have stepped between them.
    if (Time::frameCount() == 3) GetComponent<Animator>()->Play("Walk");
    seen.push_back("update:" + State());
  }
  void LateUpdate() override { seen.push_back("late:" + State()); }

 private:
  std::string State() const {
    return GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Walk") ? "Walk" : "Idle";
  }
};

TEST_F(AnimatorTest, StepsAfterRoutinesAndBeforeLateUpdate) {
  auto* order = animator->gameObject().AddComponent<FrameOrder>();
  Step(3);
  // A running frame adds three entries, one each from Update, the routine and LateUpdate, so the
  // last three belong to the third frame.
  std::vector<std::string> third(order->seen.end() - 3, order->seen.end());
  EXPECT_EQ(third, (std::vector<std::string>{"update:Idle", "routine:Idle", "late:Walk"}));
  animator->gameObject().SetActive(false);  // an inactive animator does not step
  animator->gameObject().SetActive(true);
  animator->SetEnabled(false);
  animator->Play("Enter");
  Step(2);
  // currentState() already answers with the pending request, while the state info keeps to the
  // state last stepped into. The two differ here because a disabled animator takes no step.
  EXPECT_EQ(animator->currentState(), "Enter");  // asked for
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));  // but not stepped into
}

}  // namespace
