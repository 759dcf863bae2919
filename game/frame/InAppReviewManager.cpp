/*
 * Gets a review info from the store, then spends it on one launch of the review prompt. The
 * request starts at once and the launch three seconds later, which makes a forced request if no
 * info has arrived. A failed forced request or launch opens the store page instead.
 */
#include "game/frame/InAppReviewManager.h"

#include "platform/engine/Log.h"

InAppReviewManager::InAppReviewManager() { Callable("RateAndReview", [this] { RateAndReview(); }); }

void InAppReviewManager::Awake() { Instance = this; }

void InAppReviewManager::Start() {
  _initRequest = StartCoroutine(InitReview(false));
  Invoke("RateAndReview", 3);
}

Routine InAppReviewManager::InitReview(bool force) {
  if (!_reviewManager) _reviewManager = std::make_unique<ReviewManager>();
  auto request = _reviewManager->RequestReviewFlow();
  // The raw pointer stays valid because request lives in the coroutine across the wait.
  WaitUntil answered{[op = request.get()] { return op->isDone; }};
  co_await answered;
  if (request->error) {
    // An early failure stays silent, since the launch asks again.
    if (force) DirectlyOpen();
    co_return;
  }
  _playReviewInfo = request->result;
  Debug::Log("Review 1");
}

void InAppReviewManager::RateAndReview() {
  StartCoroutine(LaunchReview());
  Debug::Log("Review");
}

Routine InAppReviewManager::LaunchReview() {
  if (!_playReviewInfo) {
    // Stopped so that it cannot set the info alongside the forced request.
    if (_initRequest) StopCoroutine(_initRequest);
    _initRequest = {};
    co_await InitReview(true);
    // The forced request has already opened the store page when it failed.
    if (!_playReviewInfo) co_return;
  }
  auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  WaitUntil ended{[op = launch.get()] { return op->isDone; }};
  co_await ended;
  _playReviewInfo.reset();
  if (launch->error)
    DirectlyOpen();
  else
    Debug::Log("Review 2");
}

void InAppReviewManager::DirectlyOpen() {
  StorePage::Open();
  Debug::Log("Review 3");
}
