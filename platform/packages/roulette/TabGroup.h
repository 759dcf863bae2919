#pragma once
// Tabs that light up under the pointer and show one window at a time.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ITabButton {
 public:
  virtual ~ITabButton() = default;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual void ChangeColor(Color c) = 0;
};

class TabGroup : public Behaviour {
 public:
  Color tabIdle = Color::white();
  Color tabHover{0.8f, 0.8f, 0.8f, 1};
  Color tabActive{1, 0.85f, 0.3f, 1};

  // `owner` is the button's component: a tab whose object is gone drops out.
  void Subscribe(ITabButton* button, Behaviour* owner) { tabs_.push_back({button, owner}); }
  void OnTabEnter(ITabButton* button);
  void OnTabExit() { ResetTabs(); }
  void OnTabSelected(ITabButton* button);
  void ResetTabs();
  ITabButton* selected() const { return selected_; }

 private:
  struct Tab {
    ITabButton* button;
    Ref<Behaviour> owner;
  };
  std::vector<Tab> tabs_;
  ITabButton* selected_ = nullptr;
};
