#pragma once
// A background load: a scene (whose progress stops at 0.9 while activation is held back)
// or an asset.
#include <functional>
#include <vector>

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // Runs on the main thread when the operation is done (at once if it already is).
  void OnCompleted(std::function<void(AsyncOperation&)> handler);

  // For the loader that drives this operation.
  void SetProgress(float p) { progress_ = p; }
  void Complete();

 private:
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};
