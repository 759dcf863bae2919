/*
 * Turns review requests and launches into delayed completions. Each call returns a shared
 * operation at once and queues a callback that will fill it in; the frame update runs the
 * callbacks that have come due. Callers watch isDone, then look at error before using the result.
 */
#include "platform/services/Review.h"

#include "platform/engine/Device.h"
#include "platform/engine/Log.h"

namespace {
void Log(const std::string& line) { Debug::Log("[review] " + line); }
}  // namespace

void ReviewService::Deliver(std::function<void()> complete) {
  const Clock& clock = engine_.clock();
  // A negative delay counts as zero. The frame number is stored so that even a zero delay waits
  // for a later frame.
  pending_.push_back({clock.unscaledTime + std::max(0.0, script_.seconds), clock.frameCount, std::move(complete)});
}

void ReviewService::FrameUpdate() {
  const Clock& clock = engine_.clock();
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The small tolerance absorbs rounding in the sum: queued at 10.0 with a delay of 0.2, it runs
    // in the first later frame at about 10.2 or after.
    if (it->queuedInFrame < clock.frameCount && it->dueAt <= clock.unscaledTime + 1e-9) {
      due.push_back(std::move(it->complete));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Run only after the loop, since a callback that queued more work would invalidate the iterator
  // over pending_.
  for (auto& complete : due) complete();
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
  ReviewService& service = ReviewService::Current();
  auto op = std::make_shared<ReviewOperation<ReviewInfo>>();
  int serial = ++service.requests_;
  Log("request info");
  // Capturing op by value keeps the operation alive even if the caller drops its pointer.
  service.Deliver([op, serial, &service] {
    op->isDone = true;
    if (service.script_.requestSucceeds) {
      op->result.serial = serial;
      Log("info ready");
    } else {
      op->error = "request failed";
      Log("info failed: request failed");
    }
  });
  return op;
}

std::shared_ptr<ReviewOperation<bool>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
  ReviewService& service = ReviewService::Current();
  auto op = std::make_shared<ReviewOperation<bool>>();
  ++service.launches_;
  Log("launch");
  // Serials start at 1, so a default ReviewInfo, or one from a failed request, holds 0 and is
  // refused.
  bool valid = info.serial > 0;
  service.Deliver([op, valid, &service] {
    op->isDone = true;
    if (!valid || !service.script_.launchSucceeds) {
      op->error = valid ? "launch failed" : "no review information";
      Log("launch failed: " + *op->error);
    } else {
      op->result = true;
      Log("launched");
    }
  });
  return op;
}

std::string StorePage::Address() { return ReviewService::Current().script().storePagePrefix + Application::identifier(); }

void StorePage::Open() { Application::OpenURL(Address()); }
