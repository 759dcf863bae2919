#include "platform/packages/hypercasual/Environment.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/physics/Collider.h"

namespace hypercasual {

void Environment::Awake() {
  if (collectButton) collectButton->onPress = [this] { Collect(); };
  if (multiplyButton) multiplyButton->onPress = [this] { Multiply(); };
}

void Environment::Collect() {
  if (onCollect) onCollect(panelCoins_);
}

void Environment::Multiply() {
  AdsWrapper* ads = AdsWrapper::instance.get();
  if (!ads || ads->rewardedPending()) return;
  ads->ShowRewardedVideo([self = Ref<Environment>(this)](bool paid) {
    Environment* env = self.get();
    if (!env) return;
    if (paid) env->MultiplyCoins(kMultiplier);
    if (env->onMultiplierResult) env->onMultiplierResult(paid);
  });
}

void Environment::SetUp(const PuzzleLevel& level, bool withLogo) {
  LayOut(level.LotSize());
  if (logo) logo->SetActive(withLogo);
  clear_ = false;
  HideWinCanvas();
}

void Environment::LayOut(Vector2Int lotSize) {
  size_ = lotSize;
  const float w = static_cast<float>(size_.x), h = static_cast<float>(size_.y);
  if (lot) {
    lot->transform().SetPosition({w / 2, -0.05f, h / 2});
    lot->transform().SetLocalScale({w, 0.1f, h});
  }
  // Each road's trigger lies a quarter cell past its edge, wider than the lot.
  const Vector3 centres[4] = {{w / 2, 0.5f, h + 0.75f}, {w / 2, 0.5f, -0.75f}, {w + 0.75f, 0.5f, h / 2},
                              {-0.75f, 0.5f, h / 2}};
  const Vector3 sizes[4] = {{w + 10, 1, 1}, {w + 10, 1, 1}, {1, 1, h + 10}, {1, 1, h + 10}};
  for (int i = 0; i < 4; ++i) {
    if (!roads[i]) continue;
    roads[i]->transform().SetPosition(centres[i]);
    if (auto* box = roads[i]->GetComponent<BoxCollider>()) box->SetSize(sizes[i]);
  }
  if (winPanel) winPanel->transform().SetPosition({w / 2, 3, h / 2});
}

void Environment::FirstTap() {
  if (logo) logo->SetActive(false);
}

void Environment::ShowWinPanel(int levelNumber, int coins) {
  panelCoins_ = coins;
  if (winLevelText) winLevelText->text = "LEVEL " + std::to_string(levelNumber) + " COMPLETED";
  RefreshCoins();
  if (winCanvas) winCanvas->SetActive(true);
  if (winPanel) winPanel->SetActive(true);
}

void Environment::RefreshCoins() {
  if (winCoinsText) winCoinsText->text = std::to_string(panelCoins_);
}

void Environment::HideWinCanvas() {
  if (winCanvas) winCanvas->SetActive(false);
  if (winPanel) winPanel->SetActive(false);
}

Vector3 Environment::FinishPoint(const Transform* trigger) const {
  const float w = static_cast<float>(size_.x), h = static_cast<float>(size_.y);
  // Every road is driven with the lot on the right hand: north to the east, east to the
  // south, south to the west, west to the north.
  const Vector3 ends[4] = {{w + kFinishReach, 0, h + kRoadOffset}, {-kFinishReach, 0, -kRoadOffset},
                           {w + kRoadOffset, 0, -kFinishReach}, {-kRoadOffset, 0, h + kFinishReach}};
  for (int i = 0; i < 4; ++i)
    if (roads[i] && trigger == &roads[i]->transform()) return ends[i];
  return {w / 2, 0, h / 2};
}

void CameraRig::InitForLevel(Vector2Int lotSize) {
  if (!cam) return;
  const float w = static_cast<float>(lotSize.x), h = static_cast<float>(lotSize.y);
  // High enough for the lot and its roads across the narrow side of a portrait screen,
  // and a little south of the centre so the top bar covers none of it.
  const float halfFov = std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float aspect = Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                            : 1080.0f / 1920.0f;
  const float across = (w / 2 + Environment::kRoadOffset + 2) / (halfFov * aspect);
  const float along = (h / 2 + Environment::kRoadOffset + 2) / halfFov;
  const float height = std::max(across, along) * 1.25f;
  cam->transform().SetPosition({w / 2, height, h / 2 + height * halfFov * 0.15f});
  cam->transform().SetRotation(Quaternion::Euler(90, 0, 0));
}

}  // namespace hypercasual
