#pragma once
// What the hub's driving and walking files share: the canvases they switch and the
// character's looks, which hide it without switching it off.
#include "platform/engine/GameObject.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Ui.h"

namespace switching {
inline void EnableCanvas(const Ref<GameObject>& object, bool enable) {
  if (GameObject* go = object.get())
    if (Canvas* canvas = go->GetComponent<Canvas>()) canvas->SetEnabled(enable);
}

// Seated, the character is hidden but stays active: its rider still hears the exit input.
inline void DrawCharacter(const Ref<GameObject>& character, bool drawn) {
  if (GameObject* go = character.get())
    if (Renderer* skin = go->GetComponent<Renderer>()) skin->SetEnabled(drawn);
}
}  // namespace switching
