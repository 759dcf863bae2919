/*
 * Takes a load from a reference through the loader's queue to its handlers. LoadAssetAsync queues
 * an operation, FrameUpdate counts it down and finishes it, and ReleaseAsset either takes it off
 * the queue or gives back its count. The counts are kept by asset name, so references to the same
 * name share one, and each successful load needs its own release.
 */
#include "platform/engine/AssetReference.h"

#include <algorithm>

void AssetLoadOperation::OnLoaded(std::function<void(AssetLoadOperation&)> handler) {
  OnCompleted([handler = std::move(handler)](AsyncOperation& op) { handler(static_cast<AssetLoadOperation&>(op)); });
}

// The outcome is stored before Complete, because the handlers that Complete runs read it from the
// operation.
void AssetLoadOperation::Finish(AssetLoadStatus status, Prefab result, std::string error) {
  status_ = status;
  result_ = std::move(result);
  error_ = std::move(error);
  Complete();
}

std::shared_ptr<AssetLoadOperation> AssetReference::LoadAssetAsync() {
  if (operation_) return operation_;
  operation_ = std::make_shared<AssetLoadOperation>();
  AssetLoader::Of(Engine::Current()).Begin(asset_, operation_);
  return operation_;
}

void AssetReference::ReleaseAsset() {
  if (!operation_) return;
  AssetLoader& loader = AssetLoader::Of(Engine::Current());
  // Only a successful load was counted, so a failed one has nothing to give back.
  if (!operation_->isDone())
    loader.Cancel(operation_.get());
  else if (operation_->status() == AssetLoadStatus::Succeeded)
    loader.Released(asset_.name);
  operation_.reset();
}

void AssetLoader::SetFailing(const std::string& assetName, bool failing) {
  if (failing)
    failing_.insert(assetName);
  else
    failing_.erase(assetName);
}

int AssetLoader::LoadedCount(const std::string& assetName) const {
  auto it = loaded_.find(assetName);
  return it == loaded_.end() ? 0 : it->second;
}

void AssetLoader::Begin(const Prefab& asset, const std::shared_ptr<AssetLoadOperation>& operation) {
  pending_.push_back({asset, operation, loadFrames_});
}

void AssetLoader::Cancel(const AssetLoadOperation* operation) {
  std::erase_if(pending_, [&](const Pending& p) { return p.operation.get() == operation; });
}

void AssetLoader::Released(const std::string& assetName) {
  auto it = loaded_.find(assetName);
  // After two loads of one name, the first release leaves 1 and the second erases the entry; an
  // unknown name is ignored.
  if (it != loaded_.end() && --it->second <= 0) loaded_.erase(it);
}

void AssetLoader::FrameUpdate() {
  std::vector<Pending> due;
  for (auto& p : pending_)
    if (--p.framesLeft <= 0) due.push_back(p);
  // Due loads leave the queue before any handler runs, so a handler can queue or cancel loads
  // without disturbing a loop over it.
  std::erase_if(pending_, [](const Pending& p) { return p.framesLeft <= 0; });
  // Handlers may start further loads; those wait for the next frames.
  for (auto& p : due) {
    if (!p.asset) {
      p.operation->Finish(AssetLoadStatus::Failed, {}, "Invalid key: the reference holds no asset.");
    } else if (failing_.count(p.asset.name)) {
      p.operation->Finish(AssetLoadStatus::Failed, {}, "The asset '" + p.asset.name + "' could not be loaded.");
    } else {
      // Counted before Finish, so a handler that releases the asset at once finds a count to take
      // down.
      loaded_[p.asset.name]++;
      p.operation->Finish(AssetLoadStatus::Succeeded, p.asset, "");
    }
  }
}
