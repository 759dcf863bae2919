#pragma once
// Components: what sits on a game object. Behaviour adds the enabled flag, the engine's
// callbacks, routines and delayed calls by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class GameObject;
class Transform;
class Behaviour;
class Collider;
struct Collision;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  // Kept beside the owner: every step reads it many times over.
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }
  // The class name without namespaces, as log texts show it.
  std::string TypeName() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Null unless this is a behaviour; cheaper than a cast where every step asks.
  Behaviour* AsBehaviour();

 protected:
  Component() = default;
  explicit Component(bool behaviour) : isBehaviour_(behaviour) {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;
  bool isBehaviour_ = false;
};

class Behaviour : public Component {
 public:
  Behaviour() : Component(true) {}
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the engine that a class does not define the hook, so the frame
  // stops calling it on that component: an override must never call them.
  virtual void Update() { undefinedHooks_ |= 1u << kUpdateHook; }
  virtual void FixedUpdate() { undefinedHooks_ |= 1u << kFixedUpdateHook; }
  virtual void LateUpdate() { undefinedHooks_ |= 1u << kLateUpdateHook; }
  // The immediate-mode drawing pass, once per frame after LateUpdate (see platform/ui/Gui.h).
  virtual void OnGUI() { undefinedHooks_ |= 1u << kGuiHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The contact callbacks' base versions likewise tell the physics world to stop calling
  // them on this component.
  enum ContactHook { kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter, kCollisionStay, kCollisionExit };
  virtual void OnTriggerEnter(Collider& /*other*/) { undefinedContactHooks_ |= 1u << kTriggerEnter; }
  virtual void OnTriggerStay(Collider& /*other*/) { undefinedContactHooks_ |= 1u << kTriggerStay; }
  virtual void OnTriggerExit(Collider& /*other*/) { undefinedContactHooks_ |= 1u << kTriggerExit; }
  virtual void OnCollisionEnter(const Collision& /*collision*/) { undefinedContactHooks_ |= 1u << kCollisionEnter; }
  virtual void OnCollisionStay(const Collision& /*collision*/) { undefinedContactHooks_ |= 1u << kCollisionStay; }
  virtual void OnCollisionExit(const Collision& /*collision*/) { undefinedContactHooks_ |= 1u << kCollisionExit; }
  // False once this component's class turned out not to define the callback.
  bool MayHandleContact(ContactHook hook) const { return !(undefinedContactHooks_ & (1u << hook)); }
  // The mouse (or the first finger) on this object's collider: pressed on it, held after
  // that (wherever it goes), let go (and "as button" when still over it); over it.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}

  // Routines run their body at once up to the first wait. They stop when this object is
  // deactivated or destroyed, not when only this component is disabled.
  CoroutineHandle StartCoroutine(Routine routine);
  CoroutineHandle StartCoroutine(const std::string& routineName);
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutine(const std::string& routineName);
  void StopAllCoroutines();

  // Delayed calls by method name, in scaled time. They survive disabling and
  // deactivation, and end with the component or when cancelled.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Runs a listed method now; false (and an error logged) when the name is not listed.
  bool CallByName(const std::string& method);
  bool HasCallable(const std::string& method) const;

 protected:
  // Each class lists the methods that may be called by name, once, in its constructor.
  void Callable(const std::string& method, std::function<void()> call);
  void CallableRoutine(const std::string& routineName, std::function<Routine()> start);

 private:
  friend class Engine;
  enum FrameHook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kGuiHook, kFrameHookCount };
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  unsigned char undefinedHooks_ = 0;         // bits by FrameHook
  unsigned char undefinedContactHooks_ = 0;  // bits by ContactHook
  // Indexes in the engine's behaviour list and in each of its hook lists; narrow, so that
  // a behaviour's own fields begin within its first cache line or two.
  uint32_t slot_ = 0;
  uint32_t hookSlots_[kFrameHookCount] = {};
  // What is called by name, kept apart (made on first use): the frame walks every
  // behaviour, and a small one takes fewer cache lines.
  struct ByName {
    std::unordered_map<std::string, std::function<void()>> callables;
    std::unordered_map<std::string, std::function<Routine()>> routines;
    std::unordered_map<std::string, std::vector<long long>> namedRoutines;
  };
  std::unique_ptr<ByName> byName_;
  ByName& byName();
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }
