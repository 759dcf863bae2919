// The engine rules the game's components rely on, each on the simulated clock.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

// ---------------------------------------------------------------- scene loads

TEST_F(EngineTest, LoadingASceneEndsTheOldOneThenWakesAllBeforeAnyStart) {
  // The scene builder holds this record by reference and runs only when the scene is loaded, so
  // the record must still be alive by then.
  CallRecord rec;
  int second = AddScene("Second", [&] {
    GameObject::Create("A")->AddComponent<Recorder>(rec, "A");
    GameObject::Create("B")->AddComponent<Recorder>(rec, "B");
    GameObject* off = GameObject::Create("Off");
    // The object is already inactive when the builder ends and the scene's objects are woken, so
    // its component gets no Awake.
    off->SetActive(false);
    off->AddComponent<Recorder>(rec, "Off");
  });
  Boot([&] { GameObject::Create("Old")->AddComponent<Recorder>(rec, "Old"); });
  Frames(1);
  // This drops the wake and start calls of Old's first frame, so the list below begins with its
  // second frame.
  rec.calls.clear();

  SceneManager::LoadScene(second);
  Frames(1);  // the load happens at the end of this frame
  EXPECT_EQ(engine->activeScene().name, "Second");
  // The old scene gets its complete frame before it is disabled and destroyed. No Start of the new
  // scene is in the list, because starting waits for the next frame.
  std::vector<std::string> expected = {"Old.FixedUpdate", "Old.Update", "Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy",
                                       "A.Awake",       "A.OnEnable",     "B.Awake",       "B.OnEnable"};
  EXPECT_EQ(rec.calls, expected);

  Frames(1);
  // B was made after A, yet its Start has to come before A's first Update. That holds only if the
  // starts are run as a pass of their own ahead of the updates.
  EXPECT_LT(rec.IndexOf("B.Start"), rec.IndexOf("A.Update"));
  EXPECT_FALSE(rec.Has("Off.Awake"));  // inactive objects wake when first activated
  Frames(3);
  EXPECT_EQ(rec.Count("A.Start"), 1);
}

class LoadsThenKeepsGoing : public Behaviour {
 public:
  int target = 0;
  bool ranAfter = false;
  void Update() override {
    if (ranAfter) return;
    SceneManager::LoadScene(target);
    ranAfter = true;  // code after the call still runs
  }
};

TEST_F(EngineTest, ASceneLoadAskedForDuringAFrameHappensAtItsEnd) {
  CallRecord rec;
  int next = AddScene("Next");
  LoadsThenKeepsGoing* loader = nullptr;
  Boot([&] {
    loader = GameObject::Create("Loader")->AddComponent<LoadsThenKeepsGoing>();
    loader->target = next;
    // Late is made after Loader, so its Update comes after the load request within the same frame.
    // A load that took place inside the call would leave it without one.
    GameObject::Create("Late")->AddComponent<Recorder>(rec, "Late");
  });
  // The raw pointer dangles once the scene is gone. The weak reference can still be asked whether
  // its target exists.
  Ref<LoadsThenKeepsGoing> ref = loader;
  Frames(1);
  EXPECT_TRUE(rec.Has("Late.Update"));
  EXPECT_TRUE(rec.Has("Late.LateUpdate"));  // the rest of the frame ran in the old scene
  EXPECT_EQ(engine->activeScene().name, "Next");
  EXPECT_FALSE(ref);  // and the loader is gone with it
}

TEST_F(EngineTest, BackgroundLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
  int next = AddScene("Next");
  Boot();
  auto op = SceneManager::LoadSceneAsync(next);
  // Activation is held back before the first frame runs, so the load cannot finish early. Thirty
  // frames later it still waits at 0.9 with the old scene active.
  op->SetAllowSceneActivation(false);
  Frames(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine->activeScene().name, "Test");
  bool completed = false;
  // The handler is added while the operation is still waiting, so it is called by the completion
  // itself, in the one frame that follows the permission.
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  op->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(engine->activeScene().name, "Next");
}

TEST_F(EngineTest, UnknownScenesAreLoggedAndIgnored) {
  Boot();
  SceneManager::LoadScene(42);
  SceneManager::LoadScene("Nowhere");
  // Even for an unknown name an operation comes back that can be queried. It is still not done
  // after five frames, so code that waits for isDone would go on waiting.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Frames(5);
  EXPECT_EQ(engine->activeScene().name, "Test");
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Logged("build index 42"));
  EXPECT_TRUE(Logged("Scene 'Nowhere' couldn't be loaded"));
}

// Leaves something behind as it goes, as an explosion or a last message might.
class LeavesDebris : public Behaviour {
 public:
  CallRecord* rec = nullptr;
  // The two hooks cover both ways of making an object: Create here and Instantiate in OnDestroy.
  // Only Instantiate adds (Clone) to the object's name, while the recorder's label stays plain
  // Debris.
  void OnDisable() override { GameObject::Create("Smoke")->AddComponent<Recorder>(*rec, "Smoke"); }
  void OnDestroy() override {
    Object::Instantiate(Prefab{"Debris", [this](GameObject& go) { go.AddComponent<Recorder>(*rec, "Debris"); }});
  }
};

TEST_F(EngineTest, ObjectsCreatedWhileASceneUnloadsGoWithIt) {
  CallRecord rec;
  int next = AddScene("Next", [] { GameObject::Create("Arrived"); });
  // The record is handed over after the component is added. That is early enough, because the
  // hooks that use it first run when the scene unloads.
  Boot([&] { GameObject::Create("Crate")->AddComponent<LeavesDebris>()->rec = &rec; });
  Frames(1);
  // LoadSceneNow unloads and loads within the call, so the checks below need no frame in between.
  engine->LoadSceneNow(next);
  EXPECT_EQ(engine->activeScene().name, "Next");
  EXPECT_EQ(GameObject::Find("Smoke"), nullptr);
  EXPECT_EQ(GameObject::Find("Debris(Clone)"), nullptr);
  EXPECT_NE(GameObject::Find("Arrived"), nullptr);
  // They woke as any new object does, so they are ended as any leaving object is.
  for (const char* label : {"Smoke", "Debris"}) {
    EXPECT_EQ(rec.Count(std::string(label) + ".OnDisable"), 1) << label;
    EXPECT_EQ(rec.Count(std::string(label) + ".OnDestroy"), 1) << label;
  }
  EXPECT_TRUE(Logged("[scene] objects created while Test unloads go with it: Smoke, Debris(Clone)"));
  // A Start would come with the first frame after creation. These frames show that none is still
  // queued for the objects that went with the old scene.
  Frames(2);
  EXPECT_FALSE(rec.Has("Smoke.Start"));
}

// Every unload callback makes a new object: the chain is cut, not followed for ever.
class Multiplies : public Behaviour {
 public:
  // Each Copy that is destroyed makes the next one, so an unload that kept going until no object
  // was left would never return.
  void OnDestroy() override { GameObject::Create("Copy")->AddComponent<Multiplies>(); }
};

TEST_F(EngineTest, UnloadCallbacksThatKeepCreatingObjectsAreCut) {
  int next = AddScene("Next");
  Boot([] { GameObject::Create("Seed")->AddComponent<Multiplies>(); });
  engine->LoadSceneNow(next);
  // Cutting the chain must not let its last link slip into the new scene.
  EXPECT_EQ(GameObject::Find("Copy"), nullptr);
  EXPECT_TRUE(Logged("keep creating objects"));
}

TEST_F(EngineTest, ObjectsKeptAcrossLoadsSurviveWithTheirRoutinesAndCalls) {
  CallRecord rec;
  int next = AddScene("Next");
  Boot([&] {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>(rec, "Keeper");
    // The child is not marked itself. It survives because it hangs under an object that is,
    // whereas Plain has no such parent and goes.
    GameObject::Create("Child", &keeper->transform());
    Object::DontDestroyOnLoad(keeper);
    GameObject::Create("Plain");
  });
  Frames(1);
  engine->LoadSceneNow(next);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(GameObject::Find("Plain"), nullptr);
  EXPECT_FALSE(rec.Has("Keeper.OnDestroy"));
}

// ---------------------------------------------------------------- objects

TEST_F(EngineTest, InstantiateNamesTheCopyAndWakesItAtOnce) {
  CallRecord rec;
  Boot();
  Prefab prefab{"Coin", [&](GameObject& go) { go.AddComponent<Recorder>(rec, "Coin"); }};
  GameObject* copy = Object::Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity());
  EXPECT_EQ(copy->name(), "Coin(Clone)");
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
  // Both hooks have run by the time Instantiate returns, without a frame in between. Start is not
  // among them and comes with the next frame.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Coin.Awake", "Coin.OnEnable"}));
  Frames(1);
  // Start stands directly before the first Update, with no other recorded call between the two.
  EXPECT_EQ(rec.IndexOf("Coin.Start") + 1, rec.IndexOf("Coin.Update"));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameAndTwiceIsHarmless) {
  CallRecord rec;
  GameObject* go = nullptr;
  Boot([&] {
    go = GameObject::Create("Doomed");
    go->AddComponent<Recorder>(rec, "Doomed");
    GameObject::Create("Child", &go->transform())->AddComponent<Recorder>(rec, "Child");
  });
  Frames(1);
  // The weak reference is what gets checked after the frame, since the raw pointer must not be
  // followed once the object has been freed.
  Ref<GameObject> ref = go;
  Object::Destroy(go);
  // The second request must not queue the object again: the counts below allow one OnDestroy for
  // it and one for its child.
  Object::Destroy(go);
  EXPECT_TRUE(ref);  // still usable until the frame ends
  EXPECT_EQ(GameObject::Find("Doomed"), go);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(rec.Count("Doomed.OnDestroy"), 1);
  EXPECT_EQ(rec.Count("Child.OnDestroy"), 1);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(EngineTest, ADestroyedComponentAndADestroyedObjectBothFinishTheirFrame) {
  // Both ways of destroying are held to the same list of calls: a full frame first, then OnDisable
  // and OnDestroy.
  struct Case {
    const char* name;
    std::function<void(Recorder&)> destroy;
  } cases[] = {
      {"component", [](Recorder& r) { Object::Destroy(&r); }},
      {"object", [](Recorder& r) { Object::Destroy(&r.gameObject()); }},
  };
  for (const Case& c : cases) {
    // The old engine is ended before the next one is built. Assignment alone would construct the
    // new engine while the old one still existed.
    engine.reset();
    engine = std::make_unique<Engine>();
    CallRecord rec;
    Recorder* r = nullptr;
    Boot([&] { r = GameObject::Create("Doomed")->AddComponent<Recorder>(rec, "Doomed"); });
    Frames(1);
    rec.calls.clear();
    c.destroy(*r);
    // A frame of 0.02 s is one physics step long, which puts exactly one FixedUpdate into the
    // list.
    Frames(1, 0.02);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"Doomed.FixedUpdate", "Doomed.Update", "Doomed.LateUpdate",
                                                   "Doomed.OnDisable", "Doomed.OnDestroy"}))
        << c.name;
  }
}

TEST_F(EngineTest, DelayedDestroyFollowsScaledTime) {
  GameObject* go = nullptr;
  Boot([&] { go = GameObject::Create("Smoke"); });
  Ref<GameObject> ref = go;
  // The delay is bracketed by the two waits: at 1.9 s the object is still there, and at 2.1 s it
  // is gone.
  Object::Destroy(go, 2);
  Seconds(1.9);
  EXPECT_TRUE(ref);
  Seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DelayedDestroyCountsScaledTimeNotRealTime) {
  GameObject* go = nullptr;
  Boot([&] { go = GameObject::Create("Smoke"); });
  Ref<GameObject> ref = go;
  // At half speed 1.9 real seconds are 0.95 scaled ones, short of the delay of 1. With 0.2 more it
  // is 1.05 and the object goes.
  Time::SetTimeScale(0.5f);
  Object::Destroy(go, 1);
  Seconds(1.9);  // under 1 s of scaled time
  EXPECT_TRUE(ref);
  Seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, WeakReferencesReadEmptyOnceTheTargetIsGone) {
  int next = AddScene("Next");
  Recorder* comp = nullptr;
  CallRecord rec;
  Boot([&] { comp = GameObject::Create("Hub")->AddComponent<Recorder>(rec, "Hub"); });
  Ref<Recorder> ref = comp;
  // A reference to the base class made from one to the derived class follows the same target, so
  // both read empty together after the load.
  Ref<Behaviour> asBase = ref;
  EXPECT_EQ(ref.get(), comp);
  EXPECT_TRUE(asBase);
  engine->LoadSceneNow(next);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EngineTest, FindingSeesActiveObjectsOnly) {
  CallRecord rec;
  Boot([&] {
    GameObject* a = GameObject::Create("Target");
    a->SetTag("Player");
    a->AddComponent<Recorder>(rec, "A");
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // Hidden is itself active and carries the same tag as Target. Only its parent's state keeps it
    // out, which is why each lookup below finds one object instead of two.
    GameObject* hidden = GameObject::Create("Hidden", &parent->transform());
    hidden->AddComponent<Recorder>(rec, "Hidden");
    hidden->SetTag("Player");
  });
  EXPECT_NE(GameObject::Find("Target"), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // its parent is inactive
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 1u);
  GameObject::Find("Target")->SetActive(false);
  EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

// Tags are looked up in the order the objects were made, whatever order they got their
// tags in, and follow retagging, deactivation and destruction.
TEST_F(EngineTest, TaggedObjectsAreFoundInCreationOrderThroughRetagAndDestroy) {
  std::vector<GameObject*> made;
  Boot([&] {
    for (const char* name : {"A", "B", "C", "D", "E"}) made.push_back(GameObject::Create(name));
  });
  auto names = [](const std::vector<GameObject*>& found) {
    std::string out;
    for (GameObject* go : found) out += go->name();
    return out;
  };
  // The tags are given in the order D, B, E, A, while the lookup returns A, B, D, E. An index that
  // merely appended newly tagged objects would fail here.
  made[3]->SetTag("Enemy");
  made[1]->SetTag("Enemy");
  made[4]->SetTag("Enemy");
  made[0]->SetTag("Enemy");
  EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Enemy")), "ABDE");
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), made[0]);

  // A leaves the tag and B is hidden, so D becomes the first match. When B is active again it
  // returns ahead of D, because its place depends on when it was made.
  made[0]->SetTag("Player");
  made[1]->SetActive(false);
  EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Enemy")), "DE");
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), made[3]);
  EXPECT_EQ(GameObject::FindWithTag("Player"), made[0]);
  made[1]->SetActive(true);
  EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Enemy")), "BDE");

  Object::Destroy(made[3]);
  Frames(1);
  // F is made after D has gone and comes last, as the newest object. D must be missing from the
  // result, not left behind as a dead entry.
  GameObject* late = GameObject::Create("F");
  late->SetTag("Enemy");
  EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Enemy")), "BEF");
  // Untagged objects are found too, and an unknown tag finds nothing.
  EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Untagged")), "C");
  EXPECT_EQ(GameObject::FindWithTag("Untagged"), made[2]);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nobody").empty());
  EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
}

// A component's lookup sees components as they are now: one added after a miss, the next
// of its kind once the first is destroyed.
TEST_F(EngineTest, ComponentLookupsFollowAddedAndDestroyedComponents) {
  CallRecord rec;
  GameObject* go = nullptr;
  Boot([&] { go = GameObject::Create("Holder"); });
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  Recorder* first = go->AddComponent<Recorder>(rec, "first");
  EXPECT_EQ(go->GetComponent<Recorder>(), first);
  // A lookup by base class finds the derived component too, so a change to the component list has
  // to be seen under both types.
  EXPECT_EQ(go->GetComponent<Behaviour>(), first);
  Recorder* second = go->AddComponent<Recorder>(rec, "second");
  EXPECT_EQ(go->GetComponent<Recorder>(), first);
  Object::Destroy(first);
  // Destruction waits for the end of the frame, so the second component becomes the answer only
  // after this.
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), second);
  EXPECT_EQ(go->GetComponent<Behaviour>(), second);
  Object::Destroy(second);
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, ActivationWakesAndDeactivationDisablesTheWholeSubtree) {
  CallRecord rec;
  GameObject* parent = nullptr;
  Boot([&] {
    parent = GameObject::Create("Parent");
    // The parent is inactive before the scene is woken, so the child's component has had no hook
    // at all when the record is first checked.
    parent->SetActive(false);
    GameObject::Create("Child", &parent->transform())->AddComponent<Recorder>(rec, "Child");
  });
  EXPECT_TRUE(rec.calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(rec.calls.back(), "Child.OnDisable");
  // Awake runs once in a component's life, while OnEnable runs at each activation. Two activations
  // therefore give counts of 1 and 2.
  parent->SetActive(true);
  EXPECT_EQ(rec.Count("Child.Awake"), 1);
  EXPECT_EQ(rec.Count("Child.OnEnable"), 2);
}

// ---------------------------------------------------------------- routines

class Sequencer : public Behaviour {
 public:
  std::vector<std::string> steps;
  Sequencer() {
    // The strings are the names that Invoke and StartCoroutine look up. A named routine is
    // registered as a function that makes a new Routine, since a coroutine that has been started
    // cannot be run again from its beginning.
    Callable("Tick", [this] { steps.push_back("tick@" + std::to_string(Time::time())); });
    Callable("Tock", [this] { steps.push_back("tock"); });
    CallableRoutine("Named", [this] { return Forever(); });
  }
  Routine Timed(float seconds) {
    steps.push_back("begin");
    co_await WaitForSeconds{seconds};
    steps.push_back("scaled");
  }
  Routine Real(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    steps.push_back("real");
  }
  Routine Forever() {
    for (;;) {
      // The wait comes before the step is recorded, so starting the routine adds nothing and each
      // frame it lives through adds exactly one.
      co_await NextFrame{};
      steps.push_back("frame");
    }
  }
  Routine Child() {
    steps.push_back("child-begin");
    co_await WaitForSeconds{1};
    steps.push_back("child-end");
  }
  Routine Parent() {
    // Waiting on another routine runs it as part of this one, and the line below is reached only
    // once the child has ended.
    co_await Child();
    steps.push_back("parent-after-child");
  }
  Routine EndOfFrameRoutine() {
    co_await EndOfFrame{};
    steps.push_back("end-of-frame");
  }
  Routine UntilRoutine(bool* flag) {
    // The condition reads the flag through the pointer each time it is checked, so the flag has to
    // outlive the wait.
    co_await WaitUntil{[flag] { return *flag; }};
    steps.push_back("until");
  }
};

struct SequencerTest : EngineTest {
  Sequencer* seq = nullptr;
  void SetUp() override {
    Boot([&] { seq = GameObject::Create("Seq")->AddComponent<Sequencer>(); });
    // One frame passes before each test so that the component has started. None of its routines or
    // calls has been set going, so the steps are still empty.
    Frames(1);
  }
  // Only whole strings match. Tick steps carry the time after their name and are therefore counted
  // through the size of the list instead.
  int Count(const std::string& s) const { return static_cast<int>(std::count(seq->steps.begin(), seq->steps.end(), s)); }
};

TEST_F(SequencerTest, ARoutineRunsAtOnceUpToItsFirstWait) {
  seq->StartCoroutine(seq->Timed(1));
  EXPECT_EQ(seq->steps, (std::vector<std::string>{"begin"}));
  Seconds(0.95);
  EXPECT_EQ(Count("scaled"), 0);
  Seconds(0.1);
  EXPECT_EQ(Count("scaled"), 1);
}

TEST_F(SequencerTest, ScaledWaitsFollowTheTimeScaleAndRealOnesIgnoreIt) {
  // At 0.001 the first 1.05 real seconds are about 0.001 scaled ones. After 990 more it is 0.991,
  // still short of 1, and after another 20 it is 1.011, so the wait ends.
  Time::SetTimeScale(0.001f);
  seq->StartCoroutine(seq->Timed(1));
  seq->StartCoroutine(seq->Real(1));
  Seconds(1.05);
  EXPECT_EQ(Count("real"), 1);
  EXPECT_EQ(Count("scaled"), 0);
  Seconds(990);
  EXPECT_EQ(Count("scaled"), 0);
  Seconds(20);
  EXPECT_EQ(Count("scaled"), 1);  // about 1000 s at 0.001

  Time::SetTimeScale(0);
  seq->StartCoroutine(seq->Timed(0.5f));
  Seconds(100);
  EXPECT_EQ(Count("scaled"), 1);  // at 0 it never ends
}

TEST_F(SequencerTest, AtTimeScaleZeroScaledTimeStandsStill) {
  GameObject* smoke = GameObject::Create("Smoke");
  Ref<GameObject> smokeRef = smoke;
  Time::SetTimeScale(0);
  seq->StartCoroutine(seq->Timed(0.5f));
  seq->StartCoroutine(seq->Real(0.5f));
  // Four waits of half a second run side by side: a scaled routine, a real-time routine, a delayed
  // call and a delayed destroy. Only the real-time one may end while the scale is zero.
  seq->Invoke("Tick", 0.5f);
  Object::Destroy(smoke, 0.5f);
  double before = Time::time();
  Seconds(100);
  // Exact equality is meant here: a frame that adds zero leaves the time unchanged, not just close
  // to it.
  EXPECT_EQ(Time::time(), before);
  EXPECT_EQ(Count("real"), 1);  // real time still passes
  EXPECT_EQ(Count("scaled"), 0);
  EXPECT_TRUE(seq->IsInvoking("Tick"));
  EXPECT_TRUE(smokeRef);
  Time::SetTimeScale(1);
  // No scaled time has passed so far, so the full half second is still to come once the scale is
  // back at 1.
  Seconds(0.55);
  EXPECT_EQ(Count("scaled"), 1);
  EXPECT_FALSE(smokeRef);
}

TEST_F(SequencerTest, ARealTimeWaitOfZeroResumesOnTheNextFrame) {
  seq->StartCoroutine(seq->Real(0));
  // A wait of zero still suspends the routine, so the step is missing right after the start.
  EXPECT_EQ(Count("real"), 0);
  Frames(1);
  EXPECT_EQ(Count("real"), 1);
}

TEST_F(SequencerTest, NestedRoutinesResumeTheirCallerWhenTheyEnd) {
  seq->StartCoroutine(seq->Parent());
  EXPECT_EQ(seq->steps, (std::vector<std::string>{"child-begin"}));
  Seconds(1.05);
  EXPECT_EQ(seq->steps, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(SequencerTest, EndOfFrameAndWaitUntilResumeWhenDue) {
  bool flag = false;
  // This routine waits once and then ends, so three frames still give one step. The other one has
  // its condition checked again from frame to frame until the flag is set.
  seq->StartCoroutine(seq->EndOfFrameRoutine());
  seq->StartCoroutine(seq->UntilRoutine(&flag));
  Frames(3);
  EXPECT_EQ(Count("end-of-frame"), 1);
  EXPECT_EQ(Count("until"), 0);
  flag = true;
  Frames(1);
  EXPECT_EQ(Count("until"), 1);
}

TEST_F(SequencerTest, DisablingTheComponentDoesNotStopItsRoutines) {
  seq->StartCoroutine(seq->Forever());
  // Disabling the component stops its updates but not its routines. Deactivating the whole object
  // does stop them, as the next test shows.
  seq->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(Count("frame"), 3);
}

TEST_F(SequencerTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  seq->StartCoroutine(seq->Forever());
  Frames(2);
  // Off and on again with no frame between is enough to end the routine. The count stays at 2, so
  // activation does not bring it back.
  seq->gameObject().SetActive(false);
  seq->gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(Count("frame"), 2);

  seq->StartCoroutine(seq->Forever());
  Object::Destroy(&seq->gameObject());
  Frames(3);  // nothing runs on a freed component (the sanitizers would tell)
}

TEST_F(SequencerTest, StoppingOneRoutineByHandleOrNameOrAll) {
  CoroutineHandle h = seq->StartCoroutine(seq->Forever());
  // Two copies of the same endless routine now run, one known by handle and one by name. The first
  // frame adds two steps, the next adds one after the handle is stopped, and then none once the
  // name is stopped too.
  seq->StartCoroutine("Named");
  Frames(1);
  EXPECT_EQ(Count("frame"), 2);
  seq->StopCoroutine(h);
  Frames(1);
  EXPECT_EQ(Count("frame"), 3);
  seq->StopCoroutine("Named");
  Frames(1);
  EXPECT_EQ(Count("frame"), 3);
  seq->StartCoroutine(seq->Forever());
  // The routine started just before has not yet seen a frame, so the count stays at 3 if it is
  // really stopped.
  seq->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(Count("frame"), 3);
}

TEST_F(SequencerTest, ARoutineCannotStartOnAnInactiveObject) {
  seq->gameObject().SetActive(false);
  // A refused start returns a handle that tests false, so the caller can tell it from a running
  // routine.
  EXPECT_FALSE(seq->StartCoroutine(seq->Forever()));
  EXPECT_TRUE(Logged("is inactive"));
  EXPECT_FALSE(seq->StartCoroutine("NoSuchRoutine"));
}

// ---------------------------------------------------------------- delayed calls

TEST_F(SequencerTest, DelayedCallsSurviveDisablingAndDeactivation) {
  seq->Invoke("Tick", 1);
  // Both switches are thrown while the call is pending. It still runs after its second, on a
  // component that is disabled and on an inactive object.
  seq->SetEnabled(false);
  seq->gameObject().SetActive(false);
  EXPECT_TRUE(seq->IsInvoking("Tick"));
  Seconds(1.05);
  EXPECT_EQ(seq->steps.size(), 1u);
  // A single call is removed once it has run, so it no longer counts as pending. A repeating one
  // would still be listed.
  EXPECT_FALSE(seq->IsInvoking("Tick"));
}

TEST_F(SequencerTest, RepeatingCallsKeepTheirRateUntilCancelled) {
  seq->InvokeRepeating("Tick", 2, 0.5f);
  seq->StopAllCoroutines();  // does not cancel delayed calls
  // The first call is due at 2 s, so nothing has run at 1.99. At 3.01 the calls for 2.0, 2.5 and
  // 3.0 have all run.
  Seconds(1.99);
  EXPECT_TRUE(seq->steps.empty());
  Seconds(1.02);  // 2.0, 2.5, 3.0
  EXPECT_EQ(seq->steps.size(), 3u);
  seq->CancelInvoke("Tick");
  Seconds(2);
  EXPECT_EQ(seq->steps.size(), 3u);
  // Without a name this asks about the component's delayed calls as a whole.
  EXPECT_FALSE(seq->IsInvoking());
}

TEST_F(SequencerTest, CancellingOneNameLeavesTheOtherNamesInFlight) {
  seq->Invoke("Tick", 1);
  // Tock is due at 0.5 and 1.0, which makes two steps by 1.05. Tick would have come at 1 and is
  // missing because its name was cancelled.
  seq->InvokeRepeating("Tock", 0.5f, 0.5f);
  seq->CancelInvoke("Tick");
  EXPECT_FALSE(seq->IsInvoking("Tick"));
  EXPECT_TRUE(seq->IsInvoking("Tock"));
  Seconds(1.05);
  EXPECT_EQ(seq->steps, (std::vector<std::string>{"tock", "tock"}));
}

TEST_F(SequencerTest, DelayedCallsFollowTheTimeScaleAndEndWithTheirComponent) {
  Time::SetTimeScale(0.5f);
  seq->Invoke("Tick", 1);
  // At half speed this is 0.95 scaled seconds, just short of the call. The next 0.2 real seconds
  // bring it to 1.05.
  Seconds(1.9);
  EXPECT_TRUE(seq->steps.empty());
  Seconds(0.2);
  EXPECT_EQ(seq->steps.size(), 1u);

  Time::SetTimeScale(1);
  seq->InvokeRepeating("Tick", 0.1f, 0.1f);
  // The repeating call is pending when its component goes. From the end of the next frame the
  // component is freed, so the test no longer reads its steps.
  Object::Destroy(seq);
  Seconds(1);  // no call reaches the destroyed component
}

TEST_F(SequencerTest, AnUnknownMethodNameIsLoggedNotCalled) {
  seq->Invoke("Missing", 0.1f);
  Seconds(0.5);
  // The message names the component's class and the missing method, and it is matched as it
  // stands, so a change of wording has to be made here too.
  EXPECT_TRUE(Logged("Trying to Invoke method: Sequencer.Missing couldn't be called."));
}

// ---------------------------------------------------------------- frame order and clock

class OrderProbe : public Behaviour {
 public:
  CallRecord* rec = nullptr;
  void FixedUpdate() override { rec->Add("FixedUpdate"); }
  void Update() override { rec->Add("Update"); }
  void LateUpdate() override { rec->Add("LateUpdate"); }
  void OnGUI() override { rec->Add("OnGUI"); }
  Routine Frame() {
    // The endless loops record once per frame, so each kind of wait shows its own place in the
    // frame for as long as the probe lives.
    for (;;) {
      co_await NextFrame{};
      rec->Add("routine");
    }
  }
  Routine EndFrame() {
    for (;;) {
      co_await EndOfFrame{};
      rec->Add("end-of-frame");
    }
  }
  OrderProbe() { Callable("Call", [this] { rec->Add("delayed"); }); }
};

TEST_F(EngineTest, FrameOrderIsPhysicsThenUpdateThenRoutinesThenLateUpdateThenGuiThenEndOfFrame) {
  CallRecord rec;
  OrderProbe* probe = nullptr;
  Boot([&] {
    probe = GameObject::Create("Probe")->AddComponent<OrderProbe>();
    probe->rec = &rec;
  });
  Frames(1);
  probe->StartCoroutine(probe->Frame());
  probe->StartCoroutine(probe->EndFrame());
  // With no delay and a rate of 0.02 the call falls due once in the measured frame. Both routines
  // begin with a wait, so none of the three lines adds to the record before it is cleared.
  probe->InvokeRepeating("Call", 0, 0.02f);
  rec.calls.clear();
  // A frame of one physics step gives a single FixedUpdate, so each phase appears once and the
  // list shows their order alone.
  Frames(1, 0.02);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"FixedUpdate", "Update", "routine", "delayed", "LateUpdate",
                                                 "OnGUI", "end-of-frame"}));
}

// Classes that define one frame hook each, or none.
class UpdatesOnly : public Behaviour {
 public:
  CallRecord* rec = nullptr;
  void Update() override { rec->Add(name() + ".Update"); }
};
class LateUpdatesOnly : public Behaviour {
 public:
  CallRecord* rec = nullptr;
  void LateUpdate() override { rec->Add(name() + ".LateUpdate"); }
};
// With no hook to run it must not show up in the record, nor disturb the order of its neighbours.
class NoFrameHooks : public Behaviour {};

TEST_F(EngineTest, EachHookRunsOnlyWhereDefinedInAttachOrderThroughDestroyDisableAndAdd) {
  CallRecord rec;
  std::vector<Behaviour*> made;
  // Kind 0 adds an Update, 1 a LateUpdate, and anything else no hook. The pointers are kept in the
  // order of adding, so A is at index 0 and B at index 3.
  auto add = [&](const std::string& name, int kind) {
    GameObject* go = GameObject::Create(name);
    Behaviour* b = nullptr;
    if (kind == 0) {
      auto* u = go->AddComponent<UpdatesOnly>();
      u->rec = &rec;
      b = u;
    } else if (kind == 1) {
      auto* l = go->AddComponent<LateUpdatesOnly>();
      l->rec = &rec;
      b = l;
    } else {
      b = go->AddComponent<NoFrameHooks>();
    }
    made.push_back(b);
  };
  Boot([&] {
    add("A", 0);
    add("N", 2);
    add("L", 1);
    add("B", 0);
    add("C", 0);
  });
  auto frame = [&] {
    rec.calls.clear();
    Frames(1);
    return rec.calls;
  };
  using Calls = std::vector<std::string>;
  // L was attached before B and C but is recorded last, because the LateUpdate calls begin only
  // after the Update calls are through.
  EXPECT_EQ(frame(), (Calls{"A.Update", "B.Update", "C.Update", "L.LateUpdate"}));
  EXPECT_EQ(frame(), (Calls{"A.Update", "B.Update", "C.Update", "L.LateUpdate"}));

  Object::Destroy(&made[3]->gameObject());  // B finishes this frame, then is gone
  EXPECT_EQ(frame(), (Calls{"A.Update", "B.Update", "C.Update", "L.LateUpdate"}));
  EXPECT_EQ(frame(), (Calls{"A.Update", "C.Update", "L.LateUpdate"}));

  made[0]->SetEnabled(false);
  EXPECT_EQ(frame(), (Calls{"C.Update", "L.LateUpdate"}));
  made[0]->SetEnabled(true);  // back in its old place, before C
  // D is added last and so runs after C, already in the very next frame.
  add("D", 0);
  EXPECT_EQ(frame(), (Calls{"A.Update", "C.Update", "D.Update", "L.LateUpdate"}));
  EXPECT_EQ(frame(), (Calls{"A.Update", "C.Update", "D.Update", "L.LateUpdate"}));
}

// Enables or disables another component from inside its own Update.
class SwitchesOther : public Behaviour {
 public:
  Behaviour* other = nullptr;
  bool enable = false;
  CallRecord* rec = nullptr;
  void Update() override {
    rec->Add(name() + ".Update");
    if (other) other->SetEnabled(enable);
    // Clearing the pointer makes each order a single switch. The next Update does not repeat it,
    // so the test can give the opposite order later.
    other = nullptr;
  }
};

// A started component that an Update switches off or back on later in the same walk
// stays quiet or runs in that very frame.
TEST_F(EngineTest, ComponentsSwitchedDuringTheUpdateWalkTakeEffectAtOnce) {
  CallRecord rec;
  SwitchesOther* switcher = nullptr;
  UpdatesOnly* later = nullptr;
  Boot([&] {
    // The switcher is made first so that its Update comes before the other's in the walk. The
    // other way round, a change would show only in the following frame.
    switcher = GameObject::Create("S")->AddComponent<SwitchesOther>();
    switcher->rec = &rec;
    later = GameObject::Create("L")->AddComponent<UpdatesOnly>();
    later->rec = &rec;
  });
  // Nothing is set to be switched yet, so this frame just lets both components start.
  Frames(1);
  rec.calls.clear();
  using Calls = std::vector<std::string>;
  switcher->other = later;
  switcher->enable = false;
  Frames(1);
  EXPECT_EQ(rec.calls, (Calls{"S.Update"}));
  rec.calls.clear();
  switcher->other = later;
  switcher->enable = true;
  Frames(1);
  EXPECT_EQ(rec.calls, (Calls{"S.Update", "L.Update"}));
}

// Starts one routine from inside its first Update and notes the frame of each resume.
class StartsFromUpdate : public Behaviour {
 public:
  enum class Wait { NextFrame, RealtimeZero, ScaledZero };
  Wait wait = Wait::NextFrame;
  long long startedIn = -1;
  std::vector<long long> resumedIn;
  void Update() override {
    // The start frame doubles as a marker: -1 means not started yet, and any frame number from 0
    // up keeps later updates from starting a second routine.
    if (startedIn >= 0) return;
    startedIn = Time::frameCount();
    StartCoroutine(Run());
  }
  Routine Run() {
    // Exactly one of the three conditions holds, so a run waits once and then notes the frame in
    // which it resumed.
    if (wait == Wait::NextFrame) co_await NextFrame{};
    if (wait == Wait::RealtimeZero) co_await WaitForSecondsRealtime{0};
    if (wait == Wait::ScaledZero) co_await WaitForSeconds{0};
    resumedIn.push_back(Time::frameCount());
  }
};

TEST_F(EngineTest, AWaitStartedInsideUpdateResumesOnALaterFrame) {
  for (auto wait : {StartsFromUpdate::Wait::NextFrame, StartsFromUpdate::Wait::RealtimeZero,
                    StartsFromUpdate::Wait::ScaledZero}) {
    engine.reset();
    engine = std::make_unique<Engine>();
    StartsFromUpdate* probe = nullptr;
    Boot([&] { probe = GameObject::Create("Probe")->AddComponent<StartsFromUpdate>(); });
    // The kind of wait is set after the scene is built and before its first Update, which is where
    // the routine starts and reads it.
    probe->wait = wait;
    Frames(1);
    ASSERT_GE(probe->startedIn, 0);
    EXPECT_TRUE(probe->resumedIn.empty()) << static_cast<int>(wait);
    Frames(1);
    // Routines are resumed after Update in the same frame, so a wait begun in Update could end at
    // once. It has to resume exactly one frame later, even for a wait of zero.
    EXPECT_EQ(probe->resumedIn, (std::vector<long long>{probe->startedIn + 1})) << static_cast<int>(wait);
  }
}

class EndOfFrameWitness : public Behaviour {
 public:
  CallRecord* rec = nullptr;
  Routine Witness() {
    co_await EndOfFrame{};
    // The name of the active scene goes into the record to show that the routine ran while the old
    // scene was still the current one.
    rec->Add("end-of-frame in " + SceneManager::GetActiveScene().name);
  }
};

TEST_F(EngineTest, EndOfFrameWaitsRunBeforeTheFramesDestructionAndSceneLoad) {
  struct Case {
    const char* name;
    std::function<void(GameObject&, int)> end;
  } cases[] = {
      {"object destroyed", [](GameObject& go, int) { Object::Destroy(&go); }},
      {"scene loaded", [](GameObject&, int next) { SceneManager::LoadScene(next); }},
  };
  for (const Case& c : cases) {
    engine.reset();
    engine = std::make_unique<Engine>();
    CallRecord rec;
    int next = AddScene("Next");
    EndOfFrameWitness* witness = nullptr;
    Boot([&] { witness = GameObject::Create("Witness")->AddComponent<EndOfFrameWitness>(); });
    witness->rec = &rec;
    Ref<EndOfFrameWitness> ref = witness;
    witness->StartCoroutine(witness->Witness());
    // The end is asked for before the frame runs, and both kinds take effect when it finishes. The
    // waiting routine must get its turn before that, on an object that still exists.
    c.end(witness->gameObject(), next);
    Frames(1);
    EXPECT_FALSE(ref) << c.name;  // gone by the end of the frame
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"end-of-frame in Test"})) << c.name;
  }
}

TEST_F(EngineTest, FrameTimeIsClampedAndPhysicsStepsAreCapped) {
  CallRecord rec;
  OrderProbe* probe = nullptr;
  Boot([&] {
    probe = GameObject::Create("Probe")->AddComponent<OrderProbe>();
    probe->rec = &rec;
  });
  Frames(1);
  rec.calls.clear();
  Time::SetFixedDeltaTime(0.005f);
  // The 5 s frame counts as a third of a second. Even that would call for about 66 steps of 0.005
  // s, and the cap lets 8 of them run.
  Frames(1, 5.0);  // a long stall
  EXPECT_NEAR(engine->clock().deltaTime, 1.0 / 3.0, 1e-9);
  EXPECT_EQ(rec.Count("FixedUpdate"), 8);
  // The steps the stall could not run are dropped, not owed to the frames after it.
  rec.calls.clear();
  Frames(1, 1.0 / 60);
  // A frame of 1/60 s holds 3.33 steps of 0.005 s, so 3 run and a third of a step remains. The
  // next frame then has 3.67 and again runs 3. Steps still owed from the stall would push the
  // count above that.
  EXPECT_EQ(rec.Count("FixedUpdate"), 3);
  rec.calls.clear();
  Frames(1, 1.0 / 60);
  EXPECT_EQ(rec.Count("FixedUpdate"), 3);
}

TEST_F(EngineTest, FixedStepsFollowTheScaledClock) {
  CallRecord rec;
  OrderProbe* probe = nullptr;
  Boot([&] {
    probe = GameObject::Create("Probe")->AddComponent<OrderProbe>();
    probe->rec = &rec;
  });
  Seconds(1);
  // Steps of 0.02 s fit 50 times into a second. The margin of one allows for a step that falls on
  // the edge of the measured time.
  EXPECT_NEAR(rec.Count("FixedUpdate"), 50, 1);
  rec.calls.clear();
  // One real second is now a thousandth of a scaled one, far less than a single step.
  Time::SetTimeScale(0.001f);
  Seconds(1);
  EXPECT_EQ(rec.Count("FixedUpdate"), 0);
}

// ---------------------------------------------------------------- enabled flag

TEST_F(EngineTest, TheEnabledFlagStopsTheUpdateFamily) {
  CallRecord rec;
  Recorder* r = nullptr;
  Boot([&] { r = GameObject::Create("R")->AddComponent<Recorder>(rec, "R"); });
  Frames(1);
  r->SetEnabled(false);
  // Disabling calls the hook at once, so it is the last entry before another frame has run.
  EXPECT_EQ(rec.calls.back(), "R.OnDisable");
  rec.calls.clear();
  Frames(2, 0.02);
  EXPECT_TRUE(rec.calls.empty());
  r->SetEnabled(true);
  Frames(1, 0.02);
  // Enabling again brings back OnEnable and the update calls but neither Awake nor Start, which
  // belong to the first time only.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"R.OnEnable", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(EngineTest, AComponentDisabledFromTheStartWakesButStartsOnlyWhenEnabled) {
  CallRecord rec;
  Recorder* r = nullptr;
  Boot([&] {
    r = GameObject::Create("R")->AddComponent<Recorder>(rec, "R");
    // The flag is cleared inside the scene builder, before the scene is woken. That is why the
    // record holds Awake alone, with no OnEnable or OnDisable around it.
    r->SetEnabled(false);
  });
  Frames(2);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"R.Awake"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(rec.Count("R.Start"), 1);
}

class PauseProbe : public Behaviour {
 public:
  std::vector<bool> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(EngineTest, LeavingAndReturningToTheAppReachesEveryActiveComponent) {
  PauseProbe* active = nullptr;
  PauseProbe* hidden = nullptr;
  Boot([&] {
    active = GameObject::Create("Active")->AddComponent<PauseProbe>();
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // This component sits on an inactive object and is not told of the pause. What decides is
    // whether the object is active, not the component's own flag.
    hidden = off->AddComponent<PauseProbe>();
  });
  active->SetEnabled(false);  // a disabled component is still told, as in the original engine
  // The components are told within the call itself, so both changes have been seen without a frame
  // being run.
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  EXPECT_EQ(active->seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(hidden->seen.empty());
}

}  // namespace
