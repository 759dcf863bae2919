#pragma once
// The store's in-app review flow and its store page, as the game calls them.
//
// A stand-in: the review sheet is never drawn. A request for the review information and
// a launch of the flow each complete after the script's time in real seconds, on the
// main thread from the engine's frame (never inside the call). Every request is logged:
//   [review] request info / info ready / info failed: ERROR
//   [review] launch / launched / launch failed: ERROR
// The store page is opened through the device's browser ("[browser] open ADDRESS").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

struct ReviewScript {
  bool requestSucceeds = true;
  bool launchSucceeds = true;
  double seconds = 0.2;  // real time a request or a launch takes
  // The store's app-details address; the application identifier follows it.
  std::string storePagePrefix = "https://store.example/apps/details?id=";
};

// What a request hands back: opaque to the game, good for one launch.
struct ReviewInfo {
  int serial = 0;
};

// A request under way; `isDone` once it has completed, `error` set when it failed.
template <class T>
struct ReviewOperation {
  bool isDone = false;
  std::optional<std::string> error;
  T result{};
};

class ReviewService : public EngineSubsystem {
 public:
  explicit ReviewService(Engine& engine) : engine_(engine) {}
  static ReviewService& Current() { return Engine::Current().Subsystem<ReviewService>(); }

  ReviewScript& script() { return script_; }
  int requests() const { return requests_; }
  int launches() const { return launches_; }

  void FrameUpdate() override;

 private:
  friend class ReviewManager;
  struct Pending {
    double dueAt;
    long long queuedInFrame;
    std::function<void()> complete;
  };
  void Deliver(std::function<void()> complete);

  Engine& engine_;
  ReviewScript script_;
  std::vector<Pending> pending_;
  int requests_ = 0;
  int launches_ = 0;
};

// The review client the game creates.
class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
  std::shared_ptr<ReviewOperation<bool>> LaunchReviewFlow(const ReviewInfo& info);
};

// This application's page in the store.
class StorePage {
 public:
  static std::string Address();  // the prefix setting + Application::identifier()
  static void Open();
};
