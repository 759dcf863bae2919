#pragma once
// Small steps on scene references that the hall and villa code repeats; a missing object
// is skipped (and said so where a scene is expected to have it).
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Ui.h"

namespace world {
inline void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}

// Runs a button's scene binding as the player's press would, shown or not.
inline void Click(const Ref<GameObject>& button) {
  if (Button* b = button ? button->GetComponent<Button>() : nullptr) b->onClick.Invoke();
}

// Puts `object` at the marker's position and rotation.
inline void PlaceAt(const Ref<GameObject>& object, const Ref<GameObject>& marker, const std::string& what) {
  if (!object || !marker) {
    Debug::LogWarning("GamePlayManager: cannot place the " + what + "; skipped.");
    return;
  }
  object->transform().SetPositionAndRotation(marker->transform().position(), marker->transform().rotation());
}

// The world's analytics events go out only while the internet is reachable.
inline void SendWhenOnline(const std::string& event) {
  if (Application::internetReachability() != NetworkReachability::NotReachable) Analytics::LogEvent(event);
}
}  // namespace world
