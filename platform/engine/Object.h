#pragma once
// Base of everything that lives in a scene, and the weak handle that reads as empty
// once its target has been destroyed.
#include <cstdint>
#include <memory>
#include <vector>
#include <type_traits>

class Object;
class GameObject;
class Transform;
struct Prefab;
struct Vector3;
struct Quaternion;

// Shared between an object and every handle to it; cleared when the object dies.
struct LifeToken {
  Object* target = nullptr;
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    token_->target = nullptr;
    ++deaths_;
  }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // Rises whenever any object dies: while it stays the same, every handle still reads as it did.
  static std::uint64_t deathCount() { return deaths_; }

  // The engine's object operations, reachable from every component as in the original.
  // Destroy takes effect at the end of the frame (or after `delay` scaled seconds);
  // destroying twice is harmless.
  static void Destroy(Object* target, float delay = 0);
  static void DontDestroyOnLoad(Object* target);
  // The copy is named after the template with "(Clone)" and wakes at once when active.
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);
  // Active objects only.
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();

 private:
  static inline std::uint64_t deaths_ = 0;
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Object*>(target)->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_ && token_->target ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};
