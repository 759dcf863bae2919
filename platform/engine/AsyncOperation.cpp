/*
 * Keeps completion handlers until Complete sets the done flag, then runs them once; later handlers
 * run at once.
 */
#include "platform/engine/AsyncOperation.h"

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
  if (done_)
    handler(*this);
  else
    completed_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  auto handlers = std::move(completed_);
  for (auto& h : handlers) h(*this);
}
