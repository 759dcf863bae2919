/*
 * Drives a running game frame by frame. Frame moves the clock, runs overdue starts, then fixed
 * steps, updates, routines, delayed calls and late updates; destruction, scene loads and Compact
 * come last. Until Compact, destroyed objects and dropped hooks leave null slots and finished
 * routines or calls stay as flagged entries, so that loops by index survive callbacks which create
 * or destroy things. Waking goes through WakeIfReady and sleeping mostly through Sleep, which keep
 * the per-hook live bits in step with the behaviours' flags. While a scene is built or a template
 * filled, waking is held back until the whole tree exists.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/StaticState.h"
#include "platform/store/MemoryStore.h"

namespace {
Engine* g_current = nullptr;
// Slack for comparing summed floating-point times: without it, a sum of frame times that lands a
// hair under its mark would fire one frame late.
constexpr double kTimeEpsilon = 1e-9;
// Bounds the physics work of one frame, so slow steps cannot pile up ever more steps for the next
// frame.
constexpr int kMaxFixedSteps = 8;
// Objects that unload callbacks keep creating are dropped without callbacks after this.
constexpr int kMaxUnloadRounds = 8;
constexpr size_t kPrefetchAhead = 32;
}  // namespace

// One started coroutine. The entry owns the coroutine frame behind root; the frame is destroyed by
// Resume, StopRoutine or the engine's destructor, and the first two then null root so it cannot be
// destroyed twice.
struct Engine::RoutineEntry {
  long long id;
  Ref<Behaviour> owner;
  const Behaviour* ownerKey;  // identity only, never dereferenced
  Routine::Handle root;
  std::unique_ptr<RoutineState> state;
  bool running = false;
  // Set once the routine has ended or been stopped; Compact erases the entry later, since
  // ResumeRoutines may be walking the list right now.
  bool stopped = false;
};

// One delayed call by method name. The times are in scaled clock seconds, so the calls stand still
// while timeScale is 0.
struct Engine::InvokeEntry {
  Ref<Behaviour> owner;
  const Behaviour* ownerKey;
  std::string method;
  double next;
  double rate;
  bool repeating;
  bool cancelled = false;
};

// A background load in progress; frames counts the passes through ProcessSceneLoads and drives the
// reported progress.
struct Engine::AsyncLoad {
  int buildIndex;
  int frames = 0;
  std::shared_ptr<AsyncOperation> operation;
};

struct Engine::TimedDestroy {
  Ref<Object> target;
  double at;
};

// Engines nest: the new one becomes current and the destructor brings the previous one back, so
// they must be destroyed in reverse order of creation.
Engine::Engine() : store_(std::make_unique<MemoryStore>()) {
  previous_ = g_current;
  g_current = this;
  StaticState::ResetAll();
}

Engine::~Engine() {
  // Routine frames point into their owners: end them before the objects go.
  for (auto& r : routines_)
    if (r->root) r->root.destroy();
  routines_.clear();
  invokes_.clear();
  // Unlinked one by one, so no component's destructor follows a link to a freed parent.
  for (size_t i = objects_.size(); i-- > 0;)
    if (objects_[i]) DeleteObject(objects_[i].get());
  objects_.clear();
  // The two lists hold bare pointers into subsystems_, so they are emptied before their targets
  // are freed.
  subsystemOrder_.clear();
  subsystemBySlot_.clear();
  subsystems_.clear();
  // Restored last, so destructors run by the lines above still find this engine through Current.
  g_current = previous_;
}

// Needs a living engine, as the pointer is not checked; HasCurrent tells whether there is one.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- scenes

void Engine::AddScene(std::string name, std::function<void()> build) {
  sceneTable_.push_back({std::move(name), std::move(build)});
}

// With duplicate names the scene added first wins.
int Engine::SceneIndex(const std::string& name) const {
  for (size_t i = 0; i < sceneTable_.size(); ++i)
    if (sceneTable_[i].name == name) return static_cast<int>(i);
  return -1;
}

static bool ValidIndex(const std::vector<SceneEntry>& table, int index) {
  if (index >= 0 && index < static_cast<int>(table.size())) return true;
  Debug::LogError("Scene with build index " + std::to_string(index) +
                  " couldn't be loaded because it is not in the build table.");
  return false;
}

// Returns false and leaves the running scene untouched when the index is not in the table.
bool Engine::LoadSceneNow(int buildIndex) {
  if (!ValidIndex(sceneTable_, buildIndex)) return false;
  UnloadSceneObjects();
  for (size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->SceneUnloaded();
  // Replaced only after the unload, so objects created by unload callbacks still get the old
  // handle and are caught by the next unload round.
  activeScene_ = {sceneTable_[static_cast<size_t>(buildIndex)].name, buildIndex, nextSceneHandle_++};
  // Persistent objects and the null slots of deleted ones stay in front of this index; what the
  // build creates is appended from here on.
  size_t firstNew = objects_.size();
  // Non-zero while building, which keeps OnAttached, OnActiveChanged, OnEnabledChanged and
  // Instantiate from waking half-built objects. Handles start at 1, so 0 can mean "not building".
  buildingScene_ = activeScene_.handle;
  sceneTable_[static_cast<size_t>(buildIndex)].build();
  buildingScene_ = 0;
  // Every wake of the new scene runs before any start.
  for (size_t i = firstNew; i < objects_.size(); ++i) {
    // Only roots are taken, as WakeTree goes down to the children. Objects created by an Awake
    // extend the loop, but the flags in WakeIfReady keep them from waking twice.
    GameObject* go = objects_[i].get();
    if (go && !go->transform().parent()) WakeTree(*go);
  }
  Debug::Log("[scene] loaded " + activeScene_.name + " (" + std::to_string(buildIndex) + ")");
  return true;
}

// Only notes the index; the load happens in ProcessSceneLoads at the end of the frame, and a later
// request in the same frame replaces an earlier one.
void Engine::RequestSceneLoad(int buildIndex) {
  if (ValidIndex(sceneTable_, buildIndex)) pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (!ValidIndex(sceneTable_, buildIndex)) return op;  // never progresses
  asyncLoads_.push_back(std::make_unique<AsyncLoad>(AsyncLoad{buildIndex, 0, op}));
  return op;
}

void Engine::UnloadSceneObjects() {
  // An OnDisable or OnDestroy may create objects; they belong to the leaving scene and go
  // with it in a further round.
  for (int round = 0;; ++round) {
    // Collected first, because the callbacks below may append to objects_ and so invalidate an
    // iteration over it.
    std::vector<GameObject*> leaving;
    std::string names;
    for (auto& o : objects_)
      if (o && o->sceneHandle_ != kPersistentScene) {
        leaving.push_back(o.get());
        if (round > 0 && !o->transform().parent()) names += (names.empty() ? "" : ", ") + o->name();
      }
    if (leaving.empty()) return;
    if (round > 0)
      Debug::LogWarning("[scene] objects created while " + activeScene_.name + " unloads go with it: " + names);
    // Rounds 0 to 7 run callbacks: first all OnDisable calls, then all OnDestroy calls, then the
    // deletions, so a callback can still reach the other leaving objects. From round 8 on objects
    // are deleted without callbacks, which ends the chain.
    if (round < kMaxUnloadRounds) {
      for (GameObject* go : leaving)
        for (auto& c : go->components_)
          if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enableNotified_) {
            // Cleared before the call, so an OnDisable that switches its own behaviour off does
            // not trigger a second one through Sleep.
            b->enableNotified_ = false;
            UpdateHookLive(*b);
            b->OnDisable();
          }
      for (GameObject* go : leaving)
        for (auto& c : go->components_)
          if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnDestroy();
    } else {
      Debug::LogError("[scene] unload callbacks of " + activeScene_.name + " keep creating objects");
    }
    for (GameObject* go : leaving) DeleteObject(go);
  }
}

void Engine::ProcessSceneLoads() {
  for (auto& load : asyncLoads_) {
    if (!load) continue;
    AsyncOperation& op = *load->operation;
    load->frames++;
    // With asyncLoadFrames_ at 3, progress reads about 0.3, 0.6 and 0.9 on successive frames, then
    // stays at 0.9 until the scene may activate.
    op.SetProgress(std::min(0.9f, 0.9f * static_cast<float>(load->frames) / static_cast<float>(asyncLoadFrames_)));
    // A pending direct load goes first: it is carried out below, and the background load waits for
    // a later frame.
    if (op.progress() >= 0.9f && op.allowSceneActivation() && pendingLoad_ < 0) {
      int index = load->buildIndex;
      auto keep = load->operation;
      // The entry is emptied before loading, because wakes in the new scene may request further
      // loads and reallocate asyncLoads_. The break below also keeps the loop from going on over a
      // changed vector.
      load.reset();
      LoadSceneNow(index);
      keep->Complete();
      break;  // one activation per frame
    }
  }
  asyncLoads_.erase(std::remove(asyncLoads_.begin(), asyncLoads_.end(), nullptr), asyncLoads_.end());
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    // Cleared before the load, so a request made by an Awake of the new scene is kept for the next
    // frame instead of being wiped.
    pendingLoad_ = -1;
    LoadSceneNow(index);
  }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
  int scene = buildingScene_ ? buildingScene_ : activeScene_.handle;
  // A child joins its parent's scene, so what is created under a persistent object also survives
  // scene loads.
  if (parent) scene = parent->gameObject().sceneHandle_;
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, name, scene)));
  GameObject* go = objects_.back().get();
  go->slot_ = objects_.size() - 1;
  // Unlike slot_, which Compact rewrites, the serial stays fixed and is not reused; the tag lists
  // are sorted by it.
  go->serial_ = nextObjectSerial_++;
  if (parent) go->transform().SetParent(parent, false);
  return go;
}

std::vector<GameObject*> Engine::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o) out.push_back(o.get());
  return out;
}

namespace {
const std::string kUntagged = "Untagged";
}

// Null means "not indexed" and the caller must search by itself, while an empty list means no
// object has the tag. The list should not be kept: Untag erases it when its last object leaves.
const std::vector<GameObject*>* Engine::TaggedObjects(const std::string& tag) const {
  if (tag == kUntagged) return nullptr;
  static const std::vector<GameObject*> none;
  auto it = tagged_.find(tag);
  return it == tagged_.end() ? &none : &it->second;
}

// Expects go.tag_ to hold the new tag already.
void Engine::OnTagChanged(GameObject& go, const std::string& oldTag) {
  Untag(go, oldTag);
  if (go.tag_ == kUntagged) return;
  std::vector<GameObject*>& list = tagged_[go.tag_];
  // Inserts by serial to keep creation order: an object with serial 5 goes between 3 and 8, even
  // if it was tagged last.
  auto at = std::upper_bound(list.begin(), list.end(), go.serial_,
                             [](std::uint64_t serial, const GameObject* other) { return serial < other->serial_; });
  list.insert(at, &go);
}

void Engine::Untag(GameObject& go, const std::string& tag) {
  if (tag == kUntagged) return;
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return;
  std::erase(it->second, &go);
  if (it->second.empty()) tagged_.erase(it);
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  // A counter rather than a flag, as a template may instantiate others. Only the outermost call
  // wakes, and its WakeTree reaches whatever was hung below its object.
  instantiating_++;
  GameObject* go = CreateObject(prefab.name + "(Clone)", parent);
  if (prefab.build) prefab.build(*go);
  instantiating_--;
  if (!buildingScene_ && !instantiating_) WakeTree(*go);
  return go;
}

void Engine::OnAttached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  b->slot_ = static_cast<uint32_t>(behaviours_.size());
  behaviours_.push_back(b);
  // Enters the behaviour in each hook list, whether or not its class defines the hook; RunHook
  // drops it after a first call shows it does not. The live bit starts clear, so nothing is called
  // before Start.
  for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
    b->hookSlots_[h] = static_cast<uint32_t>(hooks_[h].size());
    hooks_[h].push_back(b);
    hookLive_[h].grow(hooks_[h].size());
  }
  if (!buildingScene_ && !instantiating_) WakeIfReady(*b);
}

// Brings a behaviour as far as its state allows and may be called repeatedly. Awake runs once,
// even for a disabled behaviour on an active object; OnEnable also needs enabled_. The flags are
// set before the callbacks, so a nested call does not repeat them.
void Engine::WakeIfReady(Behaviour& b) {
  GameObject& go = b.gameObject();
  if (!go.activeInHierarchy() || b.destroyPending_ || go.destroyPending_) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  // Active state is tested again, since Awake may have switched its own object off.
  if (b.enabled_ && !b.enableNotified_ && go.activeInHierarchy()) {
    b.enableNotified_ = true;
    UpdateHookLive(b);
    b.OnEnable();
    // A behaviour toggled off and on before its Start is queued twice; RunPendingStarts skips the
    // second entry by started_.
    if (!b.started_) startQueue_.push_back(&b);
  }
}

// Leaves started_ set, so a later wake brings OnEnable and the frame hooks back without a second
// Start.
void Engine::Sleep(Behaviour& b) {
  if (b.enableNotified_) {
    b.enableNotified_ = false;
    UpdateHookLive(b);
    b.OnDisable();
  }
}

void Engine::WakeTree(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  // Components added by a wake are woken by their own attach.
  std::vector<Behaviour*> list;
  for (auto& c : root.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
  for (Behaviour* b : list) WakeIfReady(*b);
  // Copied, as a wake may add or move children during the loop.
  std::vector<Transform*> children = root.transform().children();
  for (Transform* child : children) WakeTree(child->gameObject());
}

void Engine::OnActiveChanged(GameObject& root) {
  // Wake or sleep every object of the subtree whose active-in-hierarchy state changed.
  std::function<void(GameObject&, bool)> visit = [&](GameObject& go, bool parentActive) {
    // An object is active only if its own switch and all those above it are on. A child that was
    // switched off itself has now equal to was when its parent goes inactive, and so gets no
    // callback.
    bool now = parentActive && go.activeSelf_;
    bool was = go.activeInHierarchy_;
    go.activeInHierarchy_ = now;
    if (now != was) {
      if (now) {
        if (!buildingScene_ && !instantiating_) {
          std::vector<Behaviour*> list;
          for (auto& c : go.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
          for (Behaviour* b : list) WakeIfReady(*b);
        }
      } else {
        for (auto& c : go.components_)
          if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            Sleep(*b);
            // Deactivating an object ends its routines, whereas disabling a single behaviour,
            // through OnEnabledChanged, leaves them running. Delayed calls go on in both cases.
            StopRoutines(*b);
          }
      }
    }
    std::vector<Transform*> children = go.transform().children();
    for (Transform* child : children) visit(child->gameObject(), now);
  };
  Transform* parent = root.transform().parent();
  visit(root, parent ? parent->gameObject().activeInHierarchy() : true);
}

void Engine::OnEnabledChanged(Behaviour& b) {
  if (buildingScene_ || instantiating_) return;
  if (b.enabled_)
    WakeIfReady(b);
  else
    Sleep(b);
}

void Engine::OnBehaviourDestroyed(Behaviour& b) {
  // The slot is nulled, not erased, so walks in progress keep their indexes. The pointer is
  // compared because a behaviour dropped from a hook list keeps its old slot number, which may
  // belong to another one after Compact.
  if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
    behaviours_[b.slot_] = nullptr;
    behaviourHoles_ = true;
  }
  for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
    std::vector<Behaviour*>& list = hooks_[h];
    size_t slot = b.hookSlots_[h];
    if (slot < list.size() && list[slot] == &b) {
      list[slot] = nullptr;
      hookLive_[h].set(slot, false);
      hookHoles_[h] = true;
    }
  }
}

// Nothing is deleted here: the target lives on until ProcessDestroyQueue at the end of the frame.
// A positive delay counts in scaled time. The pending flags make repeated calls for an object or
// behaviour harmless.
void Engine::Destroy(Object* target, float delay) {
  if (!target) return;
  if (delay > 0) {
    timedDestroys_.push_back({target, clock_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->destroyPending_) return;
    go->destroyPending_ = true;
  } else if (auto* b = dynamic_cast<Behaviour*>(target)) {
    if (b->destroyPending_) return;
    b->destroyPending_ = true;
  }
  destroyQueue_.push_back(target);
}

void Engine::RunTimedDestroys() {
  for (auto& t : timedDestroys_)
    if (t.target && clock_.time + kTimeEpsilon >= t.at) {
      Destroy(t.target.get(), 0);
      t.target.reset();
    }
  // Drops the entries just handed over as well as those whose target was destroyed earlier by
  // other means.
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.target; });
}

void Engine::ProcessDestroyQueue() {
  // Repeats until the queue stays empty, because OnDisable and OnDestroy may destroy more; the
  // batch is moved out so those calls append to a fresh list.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Object* target = ref.get();
      // The target may have gone with a parent destroyed earlier in the same batch.
      if (!target) continue;
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        std::vector<GameObject*> tree;
        std::function<void(GameObject&)> collect = [&](GameObject& g) {
          tree.push_back(&g);
          for (Transform* c : g.transform().children()) collect(c->gameObject());
        };
        collect(*go);
        for (GameObject* g : tree)
          for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Sleep(*b);
        for (GameObject* g : tree)
          for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnDestroy();
        // The tree was collected parents first, so walking it backwards deletes children before
        // their parents.
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) DeleteObject(*it);
      } else if (auto* comp = dynamic_cast<Component*>(target)) {
        GameObject& owner = comp->gameObject();
        if (auto* b = dynamic_cast<Behaviour*>(comp)) {
          Sleep(*b);
          if (b->awoken_) b->OnDestroy();
          StopRoutines(*b);
          CancelInvokes(*b, nullptr);
        }
        auto& list = owner.components_;
        owner.ComponentsChanged();
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == comp; }), list.end());
        owner.ComponentsChanged();
      }
    }
  }
}

// Calls neither OnDisable nor OnDestroy; callers that want them run them first. Routines and
// delayed calls end before the object is freed, as they refer to its behaviours. The slot stays
// null until Compact, which keeps the other slot_ values right.
void Engine::DeleteObject(GameObject* go) {
  for (auto& c : go->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      StopRoutines(*b);
      CancelInvokes(*b, nullptr);
    }
  // Children are deleted by the caller; drop the links so no one follows them.
  go->transform_.DropChildren();
  go->transform_.DropParent();
  Untag(*go, go->tag_);
  objects_[go->slot_].reset();
  objectHoles_ = true;
}

void Engine::QueueMovedTransform(Transform& t) {
  movedTransforms_.push_back(&t);
  // Stores the index plus one, so the first entry gets 1 and 0 means "not listed".
  t.movedSlot_ = static_cast<std::uint32_t>(movedTransforms_.size());
}

// Only for a transform that is listed, with movedSlot_ above 0.
void Engine::ForgetMovedTransform(Transform& t) {
  movedTransforms_[t.movedSlot_ - 1] = nullptr;
  t.movedSlot_ = 0;
}

void Engine::TakeMovedTransforms(std::vector<Transform*>& into) {
  into.clear();
  for (Transform* t : movedTransforms_)
    if (t) {
      // Reset so the transform can be queued again by its next move.
      t->movedSlot_ = 0;
      into.push_back(t);
    }
  movedTransforms_.clear();
}

void Engine::DontDestroyOnLoad(Object* target) {
  GameObject* go = dynamic_cast<GameObject*>(target);
  if (auto* c = dynamic_cast<Component*>(target)) go = &c->gameObject();
  if (!go) return;
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.sceneHandle_ = kPersistentScene;
    for (Transform* c : g.transform().children()) mark(c->gameObject());
  };
  // Marks from the root down, so parents and siblings of the target persist as well.
  mark(go->transform().root()->gameObject());
}

// ---------------------------------------------------------------- routines

CoroutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" + owner.name() +
                    "' is inactive!");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = &owner;
  entry->ownerKey = &owner;
  // The entry takes over the coroutine frame here. The state sits in its own allocation, so the
  // pointer given to the promise holds when routines_ grows.
  entry->root = routine.release();
  entry->state = std::make_unique<RoutineState>();
  entry->root.promise().state = entry->state.get();
  entry->state->leaf = entry->root;
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  long long id = ref.id;
  // The routine runs at once up to its first wait, inside this call; it may even be finished when
  // the handle is returned.
  Resume(ref);
  return {id};
}

// Runs the routine to its next wait or its end. The old wait is cleared first, so only one set
// during this run counts afterwards.
void Engine::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.state->wait = {};
  entry.state->leaf.resume();
  entry.running = false;
  // A routine stopped from within its own run is destroyed only now, once it is suspended;
  // destroying a coroutine while it executes is undefined.
  if (entry.state->done || entry.stopped) {
    entry.root.destroy();
    entry.root = nullptr;
    entry.stopped = true;
  }
}

// An unknown or already stopped id does nothing.
void Engine::StopRoutine(long long id) {
  for (auto& e : routines_)
    if (e->id == id && !e->stopped) {
      e->stopped = true;
      if (!e->running && e->root) {
        e->root.destroy();
        e->root = nullptr;
      }
    }
}

void Engine::StopRoutines(const Behaviour& owner) {
  for (auto& e : routines_)
    if (e->ownerKey == &owner && !e->stopped) StopRoutine(e->id);
}

namespace {
bool DueInFrame(const RoutineWait& w, const Clock& c) {
  // A wait is not due in the frame it was set: one made in frame 10 is first tested in frame 11.
  if (c.frameCount <= w.sinceFrame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Scaled:
      return c.time + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::Realtime:
      return c.unscaledTime + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::Until:
      // Asked once per frame in the routine pass; without a predicate the routine is not resumed.
      return w.predicate && w.predicate();
    case RoutineWait::Kind::Operation:
      return !w.operation || w.operation->isDone();
    // End-of-frame and fixed-step waits land here and are served by the two tests below in their
    // own passes.
    default:
      return false;
  }
}
bool DueAtEndOfFrame(const RoutineWait& w, const Clock&) { return w.kind == RoutineWait::Kind::EndOfFrame; }
bool DueAfterFixedStep(const RoutineWait& w, const Clock& c) {
  // For this kind until holds a step count, not a time: with 5 stored, the routine resumes after
  // step 6. The frame number is not tested, so a routine can advance several times in a frame with
  // several steps.
  return w.kind == RoutineWait::Kind::FixedUpdate && c.fixedStepCount > static_cast<long long>(w.until);
}
}  // namespace

void Engine::ResumeRoutines(bool (*due)(const RoutineWait&, const Clock&)) {
  size_t n = routines_.size();  // routines started meanwhile already ran to their first wait
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stopped || e.running) continue;
    if (!e.owner) {
      StopRoutine(e.id);
      continue;
    }
    if (due(e.state->wait, clock_)) Resume(e);
  }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Behaviour& owner, const std::string& method, double delay, double rate, bool repeating) {
  // A rate of 0 or less would leave the entry due each frame, so it is turned into a single call.
  if (repeating && rate <= 0) {
    Debug::LogError("InvokeRepeating of " + owner.TypeName() + "." + method + " needs a rate above 0.");
    repeating = false;
  }
  invokes_.push_back(std::make_unique<InvokeEntry>(
      InvokeEntry{&owner, &owner, method, clock_.time + std::max(0.0, delay), rate, repeating}));
}

// A null method cancels all calls of the owner. Entries are only flagged, as RunDueInvokes may be
// walking the list.
void Engine::CancelInvokes(const Behaviour& owner, const std::string* method) {
  for (auto& i : invokes_)
    if (i->ownerKey == &owner && (!method || i->method == *method)) i->cancelled = true;
}

bool Engine::HasInvoke(const Behaviour& owner, const std::string* method) const {
  for (auto& i : invokes_)
    if (!i->cancelled && i->ownerKey == &owner && i->owner && (!method || i->method == *method)) return true;
  return false;
}

void Engine::RunDueInvokes() {
  // Calls added during this pass wait for the next frame, even with no delay.
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeEntry& e = *invokes_[i];
    if (e.cancelled || !e.owner) {
      e.cancelled = true;
      continue;
    }
    if (clock_.time + kTimeEpsilon < e.next) continue;
    // Settled before the call, so the method can cancel its own repetition and HasInvoke no longer
    // reports a single call. A repeating entry fires at most once per frame: with rate 0.1 and
    // 0.25 s frames, next moves by 0.1 each time.
    if (e.repeating)
      e.next += e.rate;
    else
      e.cancelled = true;
    std::string method = e.method;  // the call may add entries and move this one
    Behaviour* owner = e.owner.get();
    owner->CallByName(method);
  }
}

// ---------------------------------------------------------------- frame

void Engine::UpdateHookLive(Behaviour& b) {
  const bool live = b.started_ && b.enableNotified_;
  for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
    const size_t slot = b.hookSlots_[h];
    if (slot < hooks_[h].size() && hooks_[h][slot] == &b) hookLive_[h].set(slot, live);
  }
}

// Behaviours attached meanwhile wait for the next frame. A behaviour's bit is read when
// the walk reaches it, so one switched on or off by an earlier call runs or not at once.
template <class F>
void Engine::RunHook(int hook, F&& call) {
  std::vector<Behaviour*>& list = hooks_[hook];
  LiveBits& live = hookLive_[hook];
  const unsigned bit = 1u << hook;
  // Fixed at the start, so behaviours attached by the calls stay out of this walk.
  const size_t n = list.size();
  for (size_t w = 0; w * 64 < n; ++w) {
    std::uint64_t word = live.words[w];
    while (word) {
      const size_t offset = static_cast<size_t>(std::countr_zero(word));
      // Bit 6 of word 1 is slot 70: 1 * 64 + 6.
      const size_t i = w * 64 + offset;
      if (i >= n) break;
      // The next behaviours are fetched while this one runs: with many components the
      // walk is otherwise bound by memory latency.
      if (i + kPrefetchAhead < n && live.test(i + kPrefetchAhead)) {
        const char* ahead = reinterpret_cast<const char*>(list[i + kPrefetchAhead]);
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + 64);  // a behaviour's own fields follow the base's
      }
      Behaviour* b = list[i];
      call(*b);
      // Still in its slot, so still alive: a class without the hook leaves the list.
      if (list[i] == b && (b->undefinedHooks_ & bit)) {
        list[i] = nullptr;
        live.set(i, false);
        hookHoles_[hook] = true;
      }
      // The rest of this word as it is now: the call may have switched later ones.
      word = offset == 63 ? 0 : live.words[w] & (~std::uint64_t{0} << (offset + 1));
    }
  }
}

void Engine::RunPendingStarts() {
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
      Behaviour* b = ref.get();
      // One disabled meanwhile is dropped here without harm: WakeIfReady queues it again when it
      // is enabled.
      if (!b || b->started_ || !b->enableNotified_ || b->destroyPending_) continue;
      b->started_ = true;
      UpdateHookLive(*b);
      b->Start();
    }
  }
}

void Engine::Frame(double unscaledSeconds) {
  // Negative times count as 0, and a long stall is cut to the maximum.
  double dt = std::clamp(unscaledSeconds, 0.0, clock_.maximumDeltaTime);
  clock_.frameCount++;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  // Starts run before the fixed steps, so a new behaviour's Start precedes its first FixedUpdate.
  // The second pass below takes those created during the steps before Update.
  RunPendingStarts();

  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
  // frame.
  while (clock_.fixedDeltaTime > 0 && clock_.fixedAccumulator + kTimeEpsilon >= clock_.fixedDeltaTime &&
         steps < kMaxFixedSteps) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.fixedStepCount++;
    clock_.inFixedStep = true;
    RunHook(Behaviour::kFixedUpdateHook, [](Behaviour& b) { b.FixedUpdate(); });
    // By index: a callback may create a subsystem.
    for (size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->FixedStep(clock_.fixedDeltaTime);
    ResumeRoutines(DueAfterFixedStep);
    clock_.inFixedStep = false;
    steps++;
  }
  if (steps == kMaxFixedSteps) clock_.fixedAccumulator = 0;  // a stalled frame's backlog is dropped

  RunPendingStarts();
  for (size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->BeforeUpdate();
  RunHook(Behaviour::kUpdateHook, [](Behaviour& b) { b.Update(); });
  ResumeRoutines(DueInFrame);
  RunDueInvokes();
  for (size_t i = 0; i < subsystemOrder_.size(); ++i) subsystemOrder_[i]->FrameUpdate();
  RunHook(Behaviour::kLateUpdateHook, [](Behaviour& b) { b.LateUpdate(); });
  RunHook(Behaviour::kGuiHook, [](Behaviour& b) { b.OnGUI(); });
  ResumeRoutines(DueAtEndOfFrame);
  RunTimedDestroys();
  // Deletion waits until the hook walks and routines of the frame are over; scene loads follow,
  // and Compact moves slots only when nothing walks the lists.
  ProcessDestroyQueue();
  ProcessSceneLoads();
  Compact();
}

void Engine::SetApplicationPaused(bool paused) {
  Debug::Log(paused ? "[app] paused" : "[app] resumed");
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->awoken_ && b->gameObject().activeInHierarchy()) b->OnApplicationPause(paused);
}

void Engine::Advance(double seconds, double fps) {
  double step = 1.0 / fps;
  // The target lies a hair early, so rounding does not add a tiny extra frame. At 60 fps, 0.04 s
  // gives two full frames and a last one of about 0.0067 s.
  double target = clock_.unscaledTime + seconds - kTimeEpsilon;
  while (clock_.unscaledTime < target) Frame(std::min(step, target + kTimeEpsilon - clock_.unscaledTime));
}

void Engine::Compact() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; });
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
  // Slots are rewritten only after a removal: touching every object each frame would cost
  // as much as the frame itself in a large world.
  if (objectHoles_) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    objectHoles_ = false;
  }
  if (behaviourHoles_) {
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = static_cast<uint32_t>(i);
    behaviourHoles_ = false;
  }
  for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
    if (!hookHoles_[h]) continue;
    std::vector<Behaviour*>& list = hooks_[h];
    LiveBits& live = hookLive_[h];
    // Closes the gaps in place and moves each live bit with its behaviour: A, null, B with bits 1,
    // 0, 1 becomes A, B with bits 1, 1.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[kept] = list[i];
      live.set(kept, live.test(i));
      list[kept]->hookSlots_[h] = static_cast<uint32_t>(kept);
      ++kept;
    }
    list.resize(kept);
    // Bits past the end are cleared, since grow leaves existing words as they are and a new
    // behaviour would inherit a stale live bit.
    for (size_t i = kept; i < live.words.size() * 64; ++i) live.set(i, false);
    hookHoles_[h] = false;
  }
}
