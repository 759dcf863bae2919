#pragma once
// Asks for the store's in-app review shortly after its scene starts; falls back to the
// store page when the flow cannot be launched.
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/services/Review.h"

class InAppReviewManager : public Behaviour {
 public:
  static inline Ref<InAppReviewManager> Instance;

  InAppReviewManager();
  void Awake() override;
  void Start() override;

  Routine InitReview(bool force);
  void RateAndReview();
  Routine LaunchReview();
  void DirectlyOpen();

 private:
  std::unique_ptr<ReviewManager> _reviewManager;
  std::optional<ReviewInfo> _playReviewInfo;
  CoroutineHandle _initRequest;
};
