/*
 * Checks how progress items run, report and end, alone and inside a weighted queue. Items moved by
 * hand show the queue's arithmetic and lifetime exactly; the later tests use real loading items on
 * the client that the fixture launches, and play frames until a status is reached. Listeners
 * belong to a scope of the fixture, and a status change may come some frames after the progress
 * that caused it.
 */
#include "assets/items/asset_manager.h"
#include "assets/startup/progress_item_loaders.h"
#include "engine/scene/node.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "tests/assets/update_fixture.h"

namespace {

using enum ProgressItemStatus;
using Queue = ProgressItem_ProgressItemQueueRun;
constexpr AssetType kNotes = AssetType::ExcelDataBytesFile;

// An item that does nothing by itself: the test moves it by calling setProgress, which is made
// public here.
class ManualItem final : public ProgressItemBase {
 public:
  using ProgressItemBase::setProgress;

 private:
  void start() override {}
  void dispose() override {}
};

class ProgressItems : public UpdateFixture {
 protected:
  ProgressItems() { Launch(); }

  const std::shared_ptr<ManualItem> first = std::make_shared<ManualItem>();
  const std::shared_ptr<ManualItem> second = std::make_shared<ManualItem>();
  std::shared_ptr<Queue> queue = std::make_shared<Queue>();
  Scope screen;
};

TEST_F(ProgressItems, AQueueWeighsItsItemsAndLivesUntilItHasFinished) {
  float shown = 0;
  std::vector<ProgressItemStatus> heard;
  queue->SetProgressData({{2, first}, {1, second}});
  queue->OnProgressChange.Add(screen, [&](ProgressItemBase& item) { shown = item.Progress(); });
  queue->OnStatusChange.Add(screen,
                            [&](ProgressItemBase& item) { heard.push_back(item.Status()); });
  queue->Start(/*autoDispose=*/true);
  // Drops the test's own reference. From here the running queue has to keep itself alive, and the
  // weak pointer shows when it lets go.
  const std::weak_ptr<Queue> dropped = std::exchange(queue, nullptr);

  first->setProgress(0.5F);
  // Weights 2 and 1 give (2 * 0.5 + 1 * 0) / 3. The second item stays in Init until the first is
  // done.
  EXPECT_FLOAT_EQ(shown, 1.0F / 3);
  EXPECT_EQ(second->Status(), Init);
  // Progress past 1 counts as 1; with the second item at a half the sum becomes (2 * 1 + 1 * 0.5)
  // / 3.
  first->setProgress(7);
  second->setProgress(0.5F);
  EXPECT_FLOAT_EQ(shown, 2.5F / 3);
  second->setProgress(1);
  EXPECT_EQ(shown, 1);
  // Full progress is reported at once, but Finished is not heard until later frames.
  EXPECT_EQ(heard, std::vector{ProgressItemStatus::Run});

  PlayUntil([&] { return dropped.expired(); });
  EXPECT_EQ(heard, (std::vector{ProgressItemStatus::Run, Finished, Dispose}));
}

TEST_F(ProgressItems, AListenerMayDisposeTheQueueInMidReport) {
  queue->SetProgressData({{1, first}, {1, second}});
  // The exchange empties the member before the queue is disposed inside its own report, so a
  // further report would go through a null pointer. The second item must end as well, though its
  // turn had not come.
  queue->OnProgressChange.Add(screen, [&] { std::exchange(queue, nullptr)->Dispose(); });
  queue->Start(/*autoDispose=*/false);
  first->setProgress(1);
  Step();
  EXPECT_EQ(first->Status(), Dispose);
  EXPECT_EQ(second->Status(), Dispose);
}

TEST_F(ProgressItems, AWeightOfZeroRefusesAllItems) {
  ExpectError("Weights == 0");
  // A single zero weight is enough: the queue ends as Finished without starting the valid first
  // item.
  queue->SetProgressData({{1, first}, {0, second}});
  queue->Start(/*autoDispose=*/false);
  PlayUntil([&] { return queue->Status() == Finished; });
  EXPECT_EQ(first->Status(), Init);
}

TEST_F(ProgressItems, ABatchCanBeCancelledRefilledAndUnloaded) {
  const auto batch = std::make_shared<ProgressItem_LoadAssetsAsync2>();
  batch->AddLoadTask("a", kNotes);
  batch->Start(/*autoDispose=*/true);
  // Drops the load of "a" that has just been started; the check for "a" further down proves that
  // nothing of it arrives late.
  batch->ReInit();

  AllowErrors("nowhere");
  for (const char* name : {"b", "b", "nowhere"}) batch->AddLoadTask(name, kNotes);
  std::vector<float> shown;
  batch->OnProgressChange.Add(screen, [&] { shown.push_back(batch->Progress()); });
  batch->Start(/*autoDispose=*/true);
  PlayUntil([&] { return batch->Status() == Dispose; });
  // The repeated "b" counts once, leaving two names and steps of one half. The missing file moves
  // the progress too, and is listed as failed.
  EXPECT_EQ(shown, (std::vector{0.5F, 1.0F}));
  EXPECT_EQ(batch->failedFileNames, std::vector<std::string>{"nowhere"});
  EXPECT_FALSE(AssetManager::Instance().HasAssetItem(kNotes, "a"));

  const auto cached = std::make_shared<ProgressItem_LoadAssetsAsync>(
      std::vector<NeedLoadAssetsItem>{{kNotes, {"b"}}});
  cached->Start(/*autoDispose=*/false);
  // "b" is already loaded, so this item finishes inside Start, with no frame played.
  EXPECT_EQ(cached->Status(), Finished);

  batch->UnloadAssets(/*unloadUnusedAssets=*/false);
  EXPECT_FALSE(AssetManager::Instance().HasAssetItem(kNotes, "b"));
}

TEST_F(ProgressItems, InstancesAreMadeAheadAndHidden) {
  WriteFileAtomically(package / "gameassets/android/assetbundles/assets/gameassets/ui/cell.bundle",
                      PackBundle({{"assets/gameassets/ui/cell.xml", R"(<Node name="Cell"/>)"}}));
  const auto maker =
      std::make_shared<ProgressItem_CreateByTemplate>(std::vector<NeedCacheAssetItem>{
          {AssetType::GameUI, "Cell", 2}, {AssetType::GameUI, "Cell", 3}});
  maker->Start(/*autoDispose=*/false);
  PlayUntil([&] { return maker->Status() == Finished; });
  // Both requests for the same template share one parent, so it holds 2 + 3 = 5 copies. Being
  // inactive, it hides them all.
  const Ref<Node> root = maker->CreateSceneObjects.at(1).SceneObjects.at(2)->Parent();
  EXPECT_EQ(root->ChildCount(), 5);
  EXPECT_FALSE(root->IsActive());
}

}  // namespace
