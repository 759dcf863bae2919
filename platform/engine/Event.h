#pragma once
// A list of handlers raised together, like a toolkit's button or value-changed event.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
 public:
  void AddListener(std::function<void(Args...)> handler) { Subscribe(std::move(handler)); }
  // Like AddListener; the id takes the handler off again.
  int Subscribe(std::function<void(Args...)> handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void RemoveAllListeners() { handlers_.clear(); }
  int listenerCount() const { return static_cast<int>(handlers_.size()); }
  void Invoke(Args... args) const {
    auto copy = handlers_;  // a handler may change the list
    for (auto& h : copy) h.second(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
  int lastId_ = 0;
};
