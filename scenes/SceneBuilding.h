#pragma once
// Small helpers for building scene contents in code, as a level designer would place them.
#include <string>
#include <utility>
#include <vector>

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

// A designer's extra action on a button: switch one object on or off with the click.
inline void AlsoSets(Button* button, GameObject* object, bool on) {
  button->onClick.AddListener([ref = Ref<GameObject>(object), on] {
    if (GameObject* go = ref.get()) go->SetActive(on);
  });
}

// A plain button of the designer's: shows or hides one object.
inline Button* SwitchButton(const std::string& name, GameObject* parent, GameObject* object, bool on) {
  GameObject* go = Object(name, parent);
  go->AddComponent<Image>();
  Button* b = go->AddComponent<Button>();
  AlsoSets(b, object, on);
  return b;
}

// Gives every button, toggle and slider under `canvas` that has no rectangle yet one of
// its own, so that none overlaps another: each screen (a child of the canvas that holds
// some) gets a band of the canvas between `bottom` and `top` (fractions of its height),
// in building order from the top, and its controls share that band side by side (its
// lower part when the screen also holds labels, which are read above them).
// Screens and controls placed by hand (with a rectangle of their own) are left as they are.
inline void LayOutControls(GameObject* canvas, float bottom = 0, float top = 1) {
  std::vector<std::pair<GameObject*, std::vector<GameObject*>>> screens;
  for (Transform* child : canvas->transform().children()) {
    GameObject& screen = child->gameObject();
    if (screen.GetComponent<RectTransform>()) continue;
    std::vector<GameObject*> controls;
    for (Selectable* s : screen.GetComponentsInChildren<Selectable>(true))
      if (!s->GetComponent<RectTransform>()) controls.push_back(&s->gameObject());
    if (!controls.empty()) screens.emplace_back(&screen, std::move(controls));
  }
  float band = (top - bottom) / static_cast<float>(screens.empty() ? 1 : screens.size());
  for (size_t i = 0; i < screens.size(); ++i) {
    auto& [screen, controls] = screens[i];
    float y1 = top - band * static_cast<float>(i), y0 = y1 - band;
    if (controls.front() == screen) {  // a control right on the canvas
      screen->AddComponent<RectTransform>()->Stretch({0, y0}, {1, y1}, 4);
      continue;
    }
    screen->AddComponent<RectTransform>()->Stretch({0, y0}, {1, y1});
    // Labels and pictures of the screen itself keep the upper part of a tall band to be
    // read in.
    bool labelled = false;
    for (Transform* part : screen->transform().children())
      labelled = labelled || (part->gameObject().GetComponent<Graphic>() && !part->gameObject().GetComponent<Selectable>() &&
                              !part->gameObject().GetComponent<RectTransform>());
    float controlsTop = labelled && band >= 0.25f ? 0.4f : 1;
    float width = 1.0f / static_cast<float>(controls.size());
    for (size_t k = 0; k < controls.size(); ++k) {
      float x0 = width * static_cast<float>(k);
      controls[k]->AddComponent<RectTransform>()->Stretch({x0, 0}, {x0 + width, controlsTop}, 4);
      if (!controls[k]->GetComponent<Graphic>()) controls[k]->AddComponent<Image>();
    }
  }
}

}  // namespace build
