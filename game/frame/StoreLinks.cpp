/*
 * Connects buttons to the store page and to a configurable link through one shared binding helper.
 */
#include "game/frame/StoreLinks.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Review.h"
#include "platform/ui/Ui.h"

namespace {
// Binds the button on the component's own object to `handler`.
template <class T>
void BindOwnButton(T* component, void (T::*handler)()) {
  // An object without a button is left unbound. The listener checks its Ref on each click, so a
  // click after the component is gone does nothing.
  if (Button* button = component->template GetComponent<Button>())
    button->onClick.AddListener([self = Ref<T>(component), handler] {
      if (T* t = self.get()) (t->*handler)();
    });
}
}  // namespace

void RateUs::Start() { BindOwnButton(this, &RateUs::rate_us); }
void RateUs::rate_us() { StorePage::Open(); }

void MoreGames::Start() { BindOwnButton(this, &MoreGames::More_Games); }
void MoreGames::More_Games() { Application::OpenURL(link); }
