// Object templates loaded by reference in the background, and released.
#include <gtest/gtest.h>

#include "platform/engine/AssetReference.h"
#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

namespace {
// The name is what LoadedCount and SetFailing look up, and instances appear as Crate(Clone). The
// builder tags its object, so a test that reads the tag back knows the builder ran on that
// instance.
Prefab Crate() {
  return Prefab{"Crate", [](GameObject& go) { go.SetTag("Crate"); }};
}

TEST_F(EngineTest, ALoadCompletesOnALaterFrameAndCallsItsHandlersOnce) {
  Boot();
  // Three load frames fix the numbers below: after two frames the operation is still pending, and
  // the third one finishes it and runs the handler.
  AssetLoader::Of(*engine).SetLoadFrames(3);
  AssetReference crate(Crate());
  auto op = crate.LoadAssetAsync();
  EXPECT_EQ(crate.LoadAssetAsync(), op);  // one load per reference
  int calls = 0;
  op->OnLoaded([&](AssetLoadOperation& loaded) {
    ++calls;
    EXPECT_EQ(loaded.status(), AssetLoadStatus::Succeeded);
    // The template is ready by the time a handler runs, so it can be instantiated right here. The
    // instance stays in the scene and is looked up again at the end of the test.
    GameObject* go = Object::Instantiate(loaded.result());
    EXPECT_EQ(go->tag(), "Crate");
  });
  Frames(2);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 1);
  bool late = false;
  op->OnLoaded([&](AssetLoadOperation&) { late = true; });  // already done: at once
  EXPECT_TRUE(late);
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_NE(GameObject::Find("Crate(Clone)"), nullptr);
}

TEST_F(EngineTest, EmptyOrFailingReferencesFailWithAReason) {
  Boot();
  AssetReference empty;
  EXPECT_FALSE(empty.RuntimeKeyIsValid());
  auto a = empty.LoadAssetAsync();
  // The failure is set by template name and before the load is asked for. The empty reference
  // needs no such setting, since it has no template to load.
  AssetLoader::Of(*engine).SetFailing("Crate", true);
  AssetReference crate(Crate());
  auto b = crate.LoadAssetAsync();
  Frames(3);
  EXPECT_EQ(a->status(), AssetLoadStatus::Failed);
  EXPECT_FALSE(a->result());
  EXPECT_EQ(b->status(), AssetLoadStatus::Failed);
  EXPECT_EQ(b->error(), "The asset 'Crate' could not be loaded.");
  // A failed load holds no template, so it adds nothing to the count and leaves nothing to
  // release.
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 0);
}

TEST_F(EngineTest, ReleasingDropsTheTemplateAndCancelsARunningLoad) {
  Boot();
  AssetReference first(Crate()), second(Crate());
  first.LoadAssetAsync();
  second.LoadAssetAsync();
  Frames(3);
  // The count goes by template name over all references: two references that each loaded Crate
  // give 2, and releasing one of them leaves 1.
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 2);
  first.ReleaseAsset();
  first.ReleaseAsset();  // harmless
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 1);
  EXPECT_FALSE(first.operation());

  AssetReference pending(Crate());
  bool called = false;
  pending.LoadAssetAsync()->OnLoaded([&](AssetLoadOperation&) { called = true; });
  // The release comes before any frame has run. The five frames that follow are more than the load
  // would need, so a handler that was still attached would have shown itself.
  pending.ReleaseAsset();
  Frames(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 1);
  AssetReference never;
  never.ReleaseAsset();
}

TEST_F(EngineTest, AnUnloadedCopyLoadsOnItsOwnAndLeavesTheOriginalsLoadAlone) {
  Boot();
  AssetReference original(Crate());
  auto first = original.LoadAssetAsync();
  Frames(3);
  AssetReference copy = original.Unloaded();
  EXPECT_EQ(copy.name(), "Crate");
  EXPECT_FALSE(copy.operation());
  auto second = copy.LoadAssetAsync();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->isDone());  // a background load of its own, not the finished one
  // The original lets go while the copy's load is still pending. The count then ends at 1, which
  // is the copy's own share.
  original.ReleaseAsset();
  Frames(3);
  EXPECT_EQ(second->status(), AssetLoadStatus::Succeeded);  // releasing the original cancels nothing
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 1);
  copy.ReleaseAsset();
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Crate"), 0);
}

TEST_F(EngineTest, LoadsKeepRunningAcrossASceneLoad) {
  int next = AddScene("Next");
  Boot();
  AssetReference crate(Crate());
  auto op = crate.LoadAssetAsync();
  // The scene changes while the load is pending, so a running load must not belong to the scene it
  // was started in.
  engine->LoadSceneNow(next);
  Frames(3);
  EXPECT_EQ(op->status(), AssetLoadStatus::Succeeded);
}

TEST_F(EngineTest, RandomNumbersRepeatForTheSameSeedAndStayInRange) {
  Random::InitState(7);
  std::vector<int> first;
  // The integer range leaves out its upper bound: Range(0, 4) gives 0 to 3. The empty range (3, 3)
  // returns its lower bound, and the float overload may return either end.
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 4));
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 4), first[static_cast<size_t>(i)]);
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 4);
  EXPECT_EQ(Random::Range(3, 3), 3);
  float f = Random::Range(1.0f, 2.0f);
  EXPECT_TRUE(f >= 1 && f <= 2);
}
}  // namespace
