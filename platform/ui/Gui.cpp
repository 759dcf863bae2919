#include "platform/ui/Gui.h"

#include "platform/engine/Device.h"
#include "platform/engine/Input.h"

bool GUI::RepeatButton(const Rect& position, const Texture& texture) {
  Vector3 mouse = Input::mousePosition();
  // The pointer counts from the bottom left, the drawing from the top left.
  Vector2 point{mouse.x, static_cast<float>(Screen::height()) - mouse.y};
  bool pressed = Input::GetMouseButton(0) && position.Contains(point);
  Engine::Current().Subsystem<GuiLayer>().Add(GuiRepeatButton{position, texture, pressed});
  return pressed;
}
