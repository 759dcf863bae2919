/*
 * Implements the parts of objects, components and behaviours that need the engine. An object
 * changes its own state first and then tells the engine, so engine hooks see the new value.
 * Behaviours keep tables from names to functions, which stand in for calling a method by its name,
 * while timers and running coroutines are held by the engine. The static functions work on
 * Engine::Current(), the member functions on the engine their object belongs to.
 */
#include "platform/engine/GameObject.h"

#include <cxxabi.h>

#include <utility>

#include "platform/engine/Engine.h"

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name, int sceneHandle)
    : engine_(engine), name_(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject::~GameObject() {
  // Components go first, while their object is still whole.
  while (!components_.empty()) {
    // Cleared on every turn, since a component's destructor may call GetComponent and fill the
    // cache with pointers to components about to go. Components are destroyed last attached first.
    ComponentsChanged();
    components_.pop_back();
  }
  ComponentsChanged();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Engine::Current().CreateObject(name, parent);
}

// The back pointers are set and the cached lookups dropped before the engine hears of the
// component, so code run from OnAttached can already find it and use its owner. `ref` stays valid
// even if that code attaches more components, because growing the vector moves only the owning
// pointers.
void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->transform_ = &transform_;
  Component& ref = *component;
  components_.push_back(std::move(component));
  ComponentsChanged();
  engine_.OnAttached(ref);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Only the object's own flag changes here; activeInHierarchy_ is not touched, so it must not be
  // relied on as updated before OnActiveChanged has run.
  activeSelf_ = value;
  engine_.OnActiveChanged(*this);
}

void GameObject::SetTag(std::string t) {
  if (tag_ == t) return;
  // The engine gets the old tag as an argument and can read the new one from the object.
  std::string old = std::exchange(tag_, std::move(t));
  engine_.OnTagChanged(*this, old);
}

// A new parent can change whether the object is active in the hierarchy although its own flag
// stays the same.
void GameObject::OnParentChanged() { engine_.OnActiveChanged(*this); }

GameObject* GameObject::Find(const std::string& name) {
  return Engine::Current().FindObject([&](GameObject& go) { return go.activeInHierarchy() && go.name_ == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  Engine& engine = Engine::Current();
  // A list from the engine settles the answer, even when none of its objects is active. Only a
  // null result leads to the search through all objects.
  if (const std::vector<GameObject*>* tagged = engine.TaggedObjects(tag)) {
    for (GameObject* go : *tagged)
      if (go->activeInHierarchy()) return go;
    return nullptr;
  }
  return engine.FindObject([&](GameObject& go) { return go.activeInHierarchy() && go.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine& engine = Engine::Current();
  if (const std::vector<GameObject*>* tagged = engine.TaggedObjects(tag)) {
    for (GameObject* go : *tagged)
      if (go->activeInHierarchy()) out.push_back(go);
    return out;
  }
  engine.FindObject([&](GameObject& go) {
    if (go.activeInHierarchy() && go.tag_ == tag) out.push_back(&go);
    // Returning false keeps the search going, so the predicate collects matches as a side effect.
    return false;
  });
  return out;
}

// ---------------------------------------------------------------- Component

const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }

// typeid on *this gives the dynamic type, so a derived class reports its own name without
// overriding anything. Namespaces are cut off: "game::Door" gives "Door". If demangling fails, the
// raw type name is used.
std::string Component::TypeName() const {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : typeid(*this).name();
  // __cxa_demangle allocates the text with malloc, so it is freed here; freeing null does nothing.
  std::free(demangled);
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() { gameObject().engine().OnBehaviourDestroyed(*this); }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  gameObject().engine().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

CoroutineHandle Behaviour::StartCoroutine(Routine routine) {
  return gameObject().engine().StartRoutine(*this, std::move(routine));
}

// Created on first use, so a behaviour that registers nothing carries just an empty pointer. Code
// that only asks, such as HasCallable, tests byName_ instead and creates nothing.
Behaviour::ByName& Behaviour::byName() {
  if (!byName_) byName_ = std::make_unique<ByName>();
  return *byName_;
}

CoroutineHandle Behaviour::StartCoroutine(const std::string& routineName) {
  auto& routines = byName().routines;
  auto it = routines.find(routineName);
  if (it == routines.end()) {
    Debug::LogError("Coroutine '" + routineName + "' couldn't be started: " + TypeName() + " has no such routine.");
    return {};
  }
  // The stored function makes a fresh Routine for each start, so one name can have several runs at
  // once, each with its own id.
  CoroutineHandle h = StartCoroutine(it->second());
  if (h) byName().namedRoutines[routineName].push_back(h.id);
  return h;
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
  if (handle) gameObject().engine().StopRoutine(handle.id);
}

// Stops each run started under this name. Runs started from a Routine directly are not in the
// table and go on.
void Behaviour::StopCoroutine(const std::string& routineName) {
  if (!byName_) return;
  auto& named = byName_->namedRoutines;
  auto it = named.find(routineName);
  if (it == named.end()) return;
  for (long long id : it->second) gameObject().engine().StopRoutine(id);
  named.erase(it);
}

void Behaviour::StopAllCoroutines() {
  gameObject().engine().StopRoutines(*this);
  // Forgets the ids of stopped runs; the registered functions stay, so routines can be started by
  // name again.
  if (byName_) byName_->namedRoutines.clear();
}

void Behaviour::Invoke(const std::string& method, float delay) {
  // Rate 0 with the repeat flag off makes a single call.
  gameObject().engine().AddInvoke(*this, method, delay, 0, false);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
  gameObject().engine().AddInvoke(*this, method, delay, rate, true);
}

void Behaviour::CancelInvoke(const std::string& method) { gameObject().engine().CancelInvokes(*this, &method); }
// A null method name stands for all of this behaviour's invokes.
void Behaviour::CancelInvoke() { gameObject().engine().CancelInvokes(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return gameObject().engine().HasInvoke(*this, &method); }
bool Behaviour::IsInvoking() const { return gameObject().engine().HasInvoke(*this, nullptr); }

bool Behaviour::CallByName(const std::string& method) {
  auto& callables = byName().callables;
  auto it = callables.find(method);
  if (it == callables.end()) {
    Debug::LogError("Trying to Invoke method: " + TypeName() + "." + method + " couldn't be called.");
    return false;
  }
  it->second();
  return true;
}

bool Behaviour::HasCallable(const std::string& method) const {
  return byName_ && byName_->callables.count(method) > 0;
}

void Behaviour::Callable(const std::string& method, std::function<void()> call) {
  // Registering a name again replaces the earlier function.
  byName().callables[method] = std::move(call);
}

void Behaviour::CallableRoutine(const std::string& routineName, std::function<Routine()> start) {
  byName().routines[routineName] = std::move(start);
}

// ---------------------------------------------------------------- Object statics

void Object::Destroy(Object* target, float delay) { Engine::Current().Destroy(target, delay); }
void Object::DontDestroyOnLoad(Object* target) { Engine::Current().DontDestroyOnLoad(target); }

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
  return Engine::Current().Instantiate(prefab, parent);
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  // Placed before it wakes, so its Awake sees the pose.
  Prefab placed{prefab.name, [&](GameObject& go) {
                  // The pose is set before the prefab's own build function, which can therefore
                  // read it or override it. The lambda holds references to this call's arguments
                  // and must not be kept after the call returns.
                  go.transform().SetPositionAndRotation(position, rotation);
                  if (prefab.build) prefab.build(go);
                }};
  return Engine::Current().Instantiate(placed, parent);
}
