#pragma once
// An object template reached by reference and loaded in the background, as an
// addressable asset would be: the load completes on a later frame on the main thread and
// calls its handlers; releasing drops the loaded template again.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"

enum class AssetLoadStatus { None, Succeeded, Failed };

class AssetLoadOperation : public AsyncOperation {
 public:
  AssetLoadStatus status() const { return status_; }
  // The loaded template; empty unless the load succeeded.
  const Prefab& result() const { return result_; }
  const std::string& error() const { return error_; }
  // Runs when the load ends, at once if it already has.
  void OnLoaded(std::function<void(AssetLoadOperation&)> handler);

  // For the loader.
  void Finish(AssetLoadStatus status, Prefab result, std::string error);

 private:
  AssetLoadStatus status_ = AssetLoadStatus::None;
  Prefab result_;
  std::string error_;
};

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(Prefab asset) : asset_(std::move(asset)) {}

  const std::string& name() const { return asset_.name; }
  // False for an empty reference: loading it fails.
  bool RuntimeKeyIsValid() const { return static_cast<bool>(asset_); }
  // Starts the load, or returns the one already started.
  std::shared_ptr<AssetLoadOperation> LoadAssetAsync();
  // The running or finished load; empty when none.
  const std::shared_ptr<AssetLoadOperation>& operation() const { return operation_; }
  // Drops the loaded template; a load still running is cancelled (its handlers never
  // run). Harmless when nothing was loaded.
  void ReleaseAsset();
  // Another reference to the same template with nothing loaded: its loads and releases
  // neither share nor cancel this one's.
  AssetReference Unloaded() const { return AssetReference(asset_); }

 private:
  Prefab asset_;
  std::shared_ptr<AssetLoadOperation> operation_;
};

// Drives the background loads of one engine. Tests and the runner can make loads slower
// or make a named asset fail.
class AssetLoader : public EngineSubsystem {
 public:
  explicit AssetLoader(Engine&) {}
  static AssetLoader& Of(Engine& engine) { return engine.Subsystem<AssetLoader>(); }

  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
  void SetFailing(const std::string& assetName, bool failing);
  // Templates loaded and not yet released, by name.
  int LoadedCount(const std::string& assetName) const;

  void FrameUpdate() override;

  // For AssetReference.
  void Begin(const Prefab& asset, const std::shared_ptr<AssetLoadOperation>& operation);
  void Cancel(const AssetLoadOperation* operation);
  void Released(const std::string& assetName);

 private:
  struct Pending {
    Prefab asset;
    std::shared_ptr<AssetLoadOperation> operation;
    int framesLeft;
  };
  int loadFrames_ = 2;
  std::set<std::string> failing_;
  std::map<std::string, int> loaded_;
  std::vector<Pending> pending_;
};
