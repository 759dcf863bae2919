#pragma once
// The engine owns everything that runs: scenes and their objects, the clock, routines and
// delayed calls, the store, the device, the log and the services. The static faces the
// game calls (Time, PlayerPrefs, SceneManager, Application, ...) forward to the current
// engine; tests make a fresh one per test.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/KeyValueStore.h"

// A part of the platform that the frame loop drives (physics, services, ...).
class EngineSubsystem {
 public:
  virtual ~EngineSubsystem() = default;
  // Once per physics step, after every FixedUpdate.
  virtual void FixedStep(double /*step*/) {}
  // Once per frame, after the physics steps and before any Update (input events).
  virtual void BeforeUpdate() {}
  // Once per frame, after the routines and delayed calls that were due.
  virtual void FrameUpdate() {}
  // After the old scene's objects are gone and before the new scene is built.
  virtual void SceneUnloaded() {}
};

// The build table: build index is the position in the list.
struct SceneEntry {
  std::string name;
  std::function<void()> build;
};

class Engine {
 public:
  static constexpr int kPersistentScene = -1;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  Clock& clock() { return clock_; }
  LogSink& log() { return log_; }
  DeviceState& device() { return device_; }
  KeyValueStore& store() { return *store_; }
  void SetStore(std::unique_ptr<KeyValueStore> store) { store_ = std::move(store); }

  void AddScene(std::string name, std::function<void()> build);
  const std::vector<SceneEntry>& sceneTable() const { return sceneTable_; }
  int SceneIndex(const std::string& name) const;  // -1 when absent
  const Scene& activeScene() const { return activeScene_; }
  // Loads a scene at once (start-up, tests); in-game loads go through SceneManager.
  bool LoadSceneNow(int buildIndex);
  // How many frames a background scene load takes to reach 0.9.
  void SetAsyncLoadFrames(int frames) { asyncLoadFrames_ = frames < 1 ? 1 : frames; }

  // One frame of `unscaledSeconds` (clamped to the maximum frame time).
  void Frame(double unscaledSeconds);
  // Frames of 1/fps each until `seconds` of unscaled time have passed.
  void Advance(double seconds, double fps = 60);
  // The player sends the game to the background (true) or brings it back (false).
  void SetApplicationPaused(bool paused);

  template <class T>
  T& Subsystem() {
    if (T* found = FindSubsystem<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    subsystems_.emplace(std::type_index(typeid(T)), std::move(owned));
    subsystemOrder_.push_back(&ref);
    const size_t slot = SubsystemSlot<T>();
    if (subsystemBySlot_.size() <= slot) subsystemBySlot_.resize(slot + 1, nullptr);
    subsystemBySlot_[slot] = &ref;
    return ref;
  }
  // Asked for many times per physics step: found by a small number given to each type.
  template <class T>
  T* FindSubsystem() {
    const size_t slot = SubsystemSlot<T>();
    return slot < subsystemBySlot_.size() ? static_cast<T*>(subsystemBySlot_[slot]) : nullptr;
  }

  // Every live object, in creation order.
  std::vector<GameObject*> Objects() const;
  // The first live object, in creation order, that `match` accepts; nothing is copied, so
  // the game may look objects up every frame. `match` must not create or destroy objects.
  template <class F>
  GameObject* FindObject(F&& match) const {
    for (const auto& o : objects_)
      if (o && match(*o)) return o.get();
    return nullptr;
  }

  // The objects carrying `tag`, active or not, in creation order; null for "Untagged",
  // which is not indexed (nearly every object has it).
  const std::vector<GameObject*>* TaggedObjects(const std::string& tag) const;

  // Used by the platform's own types.
  GameObject* CreateObject(const std::string& name, Transform* parent);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent);
  void Destroy(Object* target, float delay);
  void DontDestroyOnLoad(Object* target);
  void RequestSceneLoad(int buildIndex);
  std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(int buildIndex);
  CoroutineHandle StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(long long id);
  void StopRoutines(const Behaviour& owner);
  void AddInvoke(Behaviour& owner, const std::string& method, double delay, double rate, bool repeating);
  void CancelInvokes(const Behaviour& owner, const std::string* method);
  bool HasInvoke(const Behaviour& owner, const std::string* method) const;
  void OnAttached(Component& component);
  void OnActiveChanged(GameObject& root);
  void OnEnabledChanged(Behaviour& behaviour);
  void OnBehaviourDestroyed(Behaviour& behaviour);
  void OnTagChanged(GameObject& go, const std::string& oldTag);
  // Watched transforms set since the list was last taken (see Transform::Watch), each once,
  // in the order first set; taking it empties it.
  void TakeMovedTransforms(std::vector<Transform*>& into);
  void QueueMovedTransform(Transform& t);
  void ForgetMovedTransform(Transform& t);

 private:
  struct RoutineEntry;
  struct InvokeEntry;
  struct AsyncLoad;
  struct TimedDestroy;

  void WakeIfReady(Behaviour& b);
  void Sleep(Behaviour& b);
  void WakeTree(GameObject& root);
  void RunPendingStarts();
  void ResumeRoutines(bool (*due)(const RoutineWait&, const Clock&));
  void Resume(RoutineEntry& entry);
  void RunDueInvokes();
  void RunTimedDestroys();
  void ProcessDestroyQueue();
  void ProcessSceneLoads();
  void UnloadSceneObjects();
  void DeleteObject(GameObject* go);
  void Compact();
  template <class F>
  void RunHook(int hook, F&& call);

  Clock clock_;
  LogSink log_;
  DeviceState device_;
  std::unique_ptr<KeyValueStore> store_;
  std::vector<SceneEntry> sceneTable_;
  Scene activeScene_;
  int nextSceneHandle_ = 1;
  int buildingScene_ = 0;  // handle of the scene being built, 0 when none
  int instantiating_ = 0;  // >0 while a template is being filled
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // Objects by tag, "Untagged" left out: the game looks its tags up every frame.
  std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
  std::uint64_t nextObjectSerial_ = 1;
  void Untag(GameObject& go, const std::string& tag);
  // Per frame hook, in attach order: the behaviours that may define it (a behaviour leaves
  // a list once its class turns out not to define that hook).
  std::vector<Behaviour*> hooks_[Behaviour::kFrameHookCount];
  // Beside each hook list, a bit per slot: whether that behaviour is started and enabled,
  // so the walk skips the sleeping ones (most of a large scene, on inactive objects) a
  // word at a time without touching them.
  struct LiveBits {
    std::vector<std::uint64_t> words;
    bool test(size_t i) const { return (words[i / 64] >> (i % 64)) & 1; }
    void set(size_t i, bool on) {
      const std::uint64_t mask = std::uint64_t{1} << (i % 64);
      words[i / 64] = on ? words[i / 64] | mask : words[i / 64] & ~mask;
    }
    void grow(size_t size) {  // room for `size` slots, the new ones clear
      if (words.size() * 64 < size) words.resize((size + 63) / 64, 0);
    }
  };
  LiveBits hookLive_[Behaviour::kFrameHookCount];
  void UpdateHookLive(Behaviour& b);
  // Holes left by destruction or dropped hooks; only then are the lists compacted.
  bool objectHoles_ = false;
  bool behaviourHoles_ = false;
  bool hookHoles_[Behaviour::kFrameHookCount] = {};
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::vector<std::unique_ptr<AsyncLoad>> asyncLoads_;
  int pendingLoad_ = -1;
  int asyncLoadFrames_ = 3;
  long long nextRoutineId_ = 1;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSubsystem>> subsystems_;
  std::vector<EngineSubsystem*> subsystemOrder_;
  std::vector<EngineSubsystem*> subsystemBySlot_;  // by SubsystemSlot, null where absent
  static inline size_t subsystemTypes_ = 0;
  template <class T>
  static size_t SubsystemSlot() {
    static const size_t slot = subsystemTypes_++;
    return slot;
  }
  std::vector<Transform*> movedTransforms_;  // null where one was deleted while listed
  Engine* previous_ = nullptr;
};

template <class T>
T* Object::FindObjectOfType() {
  T* found = nullptr;
  Engine::Current().FindObject([&](GameObject& go) { return go.activeInHierarchy() && (found = go.GetComponent<T>()); });
  return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* go : Engine::Current().Objects())
    if (go->activeInHierarchy())
      for (T* t : go->GetComponents<T>()) out.push_back(t);
  return out;
}
