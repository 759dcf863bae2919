#pragma once
// Small helpers for building scene contents in code, as a level designer would place them.
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace build {

inline GameObject* Object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  if (!active) go->SetActive(false);
  return go;
}

inline GameObject* Panel(const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = Object(name, parent, active);
  go->AddComponent<Image>();
  return go;
}

inline Text* Label(const std::string& name, GameObject* parent, const std::string& text) {
  Text* t = Object(name, parent)->AddComponent<Text>();
  t->text = text;
  return t;
}

// A button bound to a handler of `target`; the button is named after the handler.
template <class T, class... Args>
Button* ButtonFor(const std::string& name, GameObject* parent, T* target, void (T::*handler)(Args...),
                  std::decay_t<Args>... args) {
  GameObject* go = Object(name, parent);
  go->AddComponent<Image>();
  Button* b = go->AddComponent<Button>();
  b->onClick.AddListener([ref = Ref<T>(target), handler, args...] {
    if (T* t = ref.get()) (t->*handler)(args...);
  });
  return b;
}

}  // namespace build
