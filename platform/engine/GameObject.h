/*
 * Defines the object that owns a transform and a list of components, with typed searches on
 * itself, its children and its parents. All the searches end in GetComponent or GetComponents,
 * which try a small cache by type before casting through the components. Attach and the destructor
 * clear that cache, and this is what keeps the raw pointers in it valid. The templates at the end
 * forward a component's searches to its owner.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class Engine;

// Components point back at the object and its transform_, so an object must keep its address for
// life. The constructor is private; objects come from Create or the engine.
class GameObject : public Object {
 public:
  // A new object in the scene being built, or else in the active scene.
  static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  // Unlike SetTag, this tells the engine nothing: Find compares names at the time of the search.
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t);
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  int sceneHandle() const { return sceneHandle_; }
  Engine& engine() const { return engine_; }

  // The component is constructed before Attach links it to its owner, so its constructor must not
  // use the object. When an existing one is returned, the arguments are ignored.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    // A kind an object holds at most once (a rigid body) hands back the one it has.
    if constexpr (requires { T::kOnePerObject; })
      if (T* existing = GetComponent<T>()) return existing;
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    // The first attached match wins, and a derived class counts as its base. T may also be an
    // interface that does not derive from Component, since the cast starts from the real type.
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    // When full, the oldest entry makes room, not the least used one.
    if (lookups_.size() >= kMaxLookups) lookups_.erase(lookups_.begin());
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    const std::type_info* type = &typeid(T);
    const ListLookup* cached = nullptr;
    for (const ListLookup& l : listLookups_)
      if (l.type == type) cached = &l;
    if (!cached) {
      ListLookup l{type, {}};
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) l.found.push_back(t);
      if (listLookups_.size() >= kMaxLookups) listLookups_.erase(listLookups_.begin());
      listLookups_.push_back(std::move(l));
      // Taken after the push, which may move the entries.
      cached = &listLookups_.back();
    }
    // Callers get their own copy, so they may add components while looping over it.
    std::vector<T*> out;
    out.reserve(cached->found.size());
    for (void* t : cached->found) out.push_back(static_cast<T*>(t));
    return out;
  }
  // Depth first, the object itself before its children. An inactive object hides its whole branch
  // unless includeInactive is set.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Starts at the object itself and goes up to the root, whatever the active state.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Active objects only, as the original engine finds them.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Engine;
  friend class Transform;
  GameObject(Engine& engine, std::string name, int sceneHandle);
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  // The engine must outlive the object, whose behaviours call it when destroyed.
  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  int sceneHandle_;
  size_t slot_ = 0;  // index in the engine's object list
  std::uint64_t serial_ = 0;  // creation order, which compaction keeps
  // Declared before components_, so it is destroyed after them.
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  // The answers of recent GetComponent(s) calls (null included), forgotten whenever the
  // components change: the game asks for the same ones every frame, and each cast walks
  // the class tree.
  struct Lookup {
    const std::type_info* type;
    // Holds a T* and may be cast back only to the same T, which the type match ensures. With
    // multiple inheritance a T* can differ from the Component's address.
    void* found;
  };
  struct ListLookup {
    const std::type_info* type;
    std::vector<void*> found;
  };
  static constexpr size_t kMaxLookups = 8;
  // Mutable because const searches fill them; even a const lookup writes to the object.
  mutable std::vector<Lookup> lookups_;
  mutable std::vector<ListLookup> listLookups_;
  // Must run at each change to components_. Otherwise a cached null would hide a new component, or
  // a pointer would outlive a removed one.
  void ComponentsChanged() {
    lookups_.clear();
    listLookups_.clear();
  }
};

// Defined here because the bodies need the complete GameObject.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
