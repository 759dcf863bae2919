#pragma once
// A list of handlers raised together, like a toolkit's button or value-changed event.
#include <functional>
#include <vector>

template <class... Args>
class Event {
 public:
  void AddListener(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  int listenerCount() const { return static_cast<int>(handlers_.size()); }
  void Invoke(Args... args) const {
    auto copy = handlers_;  // a handler may change the list
    for (auto& h : copy) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};
