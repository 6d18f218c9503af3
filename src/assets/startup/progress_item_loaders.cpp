/*
 * Loads assets and creates template instances ahead of time, reporting progress as done out of
 * total. One loader works through its requests type by type and starts a group once the previous
 * one is fully answered; the other fires all its tasks in start() and can be cancelled, refilled
 * and run again. Both feed an optional download counter, which has to be told what to expect
 * before answers reach it. Failed loads still advance the progress, so a missing asset cannot
 * stall a job. Instance creation is spread over calls of work() by a time budget.
 */
#include "assets/startup/progress_item_loaders.h"

#include "assets/items/asset_manager.h"
#include "assets/items/asset_path_manager.h"
#include "assets/loading/resources_manager.h"
#include "assets/pools/stopwatch_item.h"
#include "assets/update/remote_resources_manager.h"
#include "core/event_helper.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/template/template.h"

namespace {

constexpr int64_t kCreateBudgetMs = 30;

struct HiddenRoot {
  Ref<Node> node = Node::Create("CreateGoRoot", nullptr, /*active=*/false);
};

// The result doubles as a count of 0 or 1, which lets a caller add it to a total. Insertion order
// is kept.
template <class T>
bool AddOnce(std::vector<T>& list, T value) {
  if (std::ranges::find(list, value) != list.end()) return false;
  list.push_back(std::move(value));
  return true;
}

Ref<Node> CreateHidden(const NeedCacheAssetItem& request) {
  const auto source =
      AssetManager::Instance().GetAssetItem<Template>(request.AssetType, request.FileName);
  return source ? source->Instantiate(Service<HiddenRoot>().node) : nullptr;
}

}  // namespace

// Awaited files are keyed by relative path, so expecting the same asset twice counts once.
// Arrived() must build the path in the same way to find it again.
void OptionalDownloadCount::Expect(AssetType type, const std::string& fileName) {
  std::string path = AssetPathManager::GetAssetRelativePath(type, fileName);
  if (RemoteResourcesManager::Instance().NeedDownLoad(path)) awaited_.insert(std::move(path));
}

// Erasing yields 1 for an awaited path and 0 otherwise, so a second answer for the same file
// changes nothing. Whether the load succeeded is not looked at.
bool OptionalDownloadCount::Arrived(const LoadAssetItem& answer) {
  const bool was_awaited =
      awaited_.erase(AssetPathManager::GetAssetRelativePath(answer.AssetType, answer.FileName));
  downloadedCount_ += was_awaited;
  return was_awaited;
}

// An arrival moves one file from awaited to downloaded, so the total stays put: 2 downloaded and 3
// awaited report (2, 5), and the next arrival reports (3, 5).
void OptionalDownloadCount::Report(const DownloadProgressCallback& callback) const {
  EventHelper::Do(callback, downloadedCount_, downloadedCount_ + static_cast<int>(awaited_.size()));
}

// Requests of the same type are merged and repeated names dropped. Type A with x, y, then B with
// z, then A with y, w become A: x, y, w and B: z, with sumCount_ at 4.
ProgressItem_LoadAssetsAsync::ProgressItem_LoadAssetsAsync(
    const std::vector<NeedLoadAssetsItem>& needLoadItems, DownloadProgressCallback downloadProgress)
    : OnDownloadProgress_(std::move(downloadProgress)) {
  for (const NeedLoadAssetsItem& request : needLoadItems) {
    auto group =
        std::ranges::find(needLoadItems_, request.AssetType, &NeedLoadAssetsItem::AssetType);
    if (group == needLoadItems_.end()) group = needLoadItems_.insert(group, {request.AssetType});
    for (const std::string& name : request.FileNames) {
      sumCount_ += AddOnce(group->FileNames, name);
      downloads_.Expect(request.AssetType, name);
    }
  }
  downloads_.Report(OnDownloadProgress_);
}

void ProgressItem_LoadAssetsAsync::start() { LoadNextRequest(); }

void ProgressItem_LoadAssetsAsync::dispose() {
  needLoadItems_.clear();
  downloads_.Clear();
  OnDownloadProgress_ = nullptr;
}

// A group of which nothing was started leaves unanswered_ at 0, so the loop goes straight on to
// the next. IsRunning() has to be tested first, because dispose() empties the list that the index
// refers to.
void ProgressItem_LoadAssetsAsync::LoadNextRequest() {
  while (IsRunning() && unanswered_ == 0) {
    if (needLoadItemIndex_ == needLoadItems_.size()) return setProgress(ProgressMaxValue);
    const NeedLoadAssetsItem& request = needLoadItems_[needLoadItemIndex_++];
    const std::vector<std::string> started = AssetManager::Instance().LoadAssetItemsAsync(
        request.AssetType, request.FileNames,
        {WhileRunning(), this, &ProgressItem_LoadAssetsAsync::OnLoaded});
    unanswered_ = static_cast<int>(started.size());
    // Names that were not started will bring no answer, so they leave the total: 5 names with 3
    // started lower it by 2.
    sumCount_ -= static_cast<int>(request.FileNames.size()) - unanswered_;
  }
}

void ProgressItem_LoadAssetsAsync::OnLoaded(const LoadAssetItem& answer) {
  if (downloads_.Arrived(answer)) downloads_.Report(OnDownloadProgress_);
  if (!answer.Obj) failedFileNames.push_back(answer.FileName);
  --unanswered_;
  setProgress(++loadCount_, sumCount_);
  LoadNextRequest();
}

// Name and type together identify a task; one name under two types makes two tasks.
void ProgressItem_LoadAssetsAsync2::AddLoadTask(std::string fileName, AssetType assetType) {
  AddOnce(needToLoad_, {std::move(fileName), assetType});
}

void ProgressItem_LoadAssetsAsync2::start() {
  AssetManager& assets = AssetManager::Instance();
  failedFileNames.clear();
  downloads_.Clear();
  sumCount_ = static_cast<int>(needToLoad_.size());
  for (const auto& [name, type] : needToLoad_) {
    downloads_.Expect(type, name);
    // An asset that is already held counts as done at once. It is not entered in assetLoaded_, so
    // UnloadAssets() will not give back a reference that this item did not take.
    if (assets.HasAssetItem(type, name)) {
      ++loadCount_;
      continue;
    }
    const int id = assets.LoadOneAssetItemsAsync(
        type, name, {loads_, this, &ProgressItem_LoadAssetsAsync2::handleOnLoadOneFinished});
    if (id > 0) loadingProcessorID_.push_back(id);
  }
  LogInfo("{0} / {1} to load", loadCount_, sumCount_);
  downloads_.Report(OnDownloadProgress);
  setProgress(loadCount_, sumCount_);
}

void ProgressItem_LoadAssetsAsync2::handleOnLoadOneFinished(const LoadAssetItem& answer) {
  if (answer.Obj) {
    assetLoaded_.push_back({answer.FileName, answer.AssetType});
  } else {
    LogError("handleOnLoadOneFinished obj == null {0}", answer.FileName);
    failedFileNames.push_back(answer.FileName);
  }
  // Held assets are in loadCount_ already: with 3 of 5 held, the second answer gets here. Dropping
  // the ids leaves CancelLoad() nothing to cancel.
  if (++loadCount_ >= sumCount_) {
    LogInfo("load finished~~~~ fail count {0}", failedFileNames.size());
    loadingProcessorID_.clear();
  }
  if (downloads_.Arrived(answer)) downloads_.Report(OnDownloadProgress);
  setProgress(loadCount_, sumCount_);
}

// The id list is emptied before the cancelling starts, so a repeated call, such as ReInit() after
// dispose(), does not cancel an id twice.
void ProgressItem_LoadAssetsAsync2::CancelLoad() {
  loads_.End();
  for (const int id : std::exchange(loadingProcessorID_, {})) {
    ResourcesManager::Instance().CancelAsyncLoadProcessor(id);
  }
}

// assetLoaded_ survives on purpose of later release: UnloadAssets() can still give back what
// earlier rounds loaded.
void ProgressItem_LoadAssetsAsync2::ReInit() {
  if (!loadingProcessorID_.empty()) LogWarning("cancel loading {0}", loadingProcessorID_.size());
  CancelLoad();
  needToLoad_.clear();
  sumCount_ = loadCount_ = 0;
  Rewind();
}

void ProgressItem_LoadAssetsAsync2::UnloadAssets(bool unloadUnusedAssets) {
  for (const auto& [name, type] : std::exchange(assetLoaded_, {})) {
    AssetManager::Instance().UnloadAsset(type, name);
  }
  AssetManager::Instance().StrategyRelease(unloadUnusedAssets);
}

ProgressItem_CreateByTemplate::ProgressItem_CreateByTemplate(
    const std::vector<NeedCacheAssetItem>& requests) {
  for (const NeedCacheAssetItem& request : requests) {
    // A negative count would turn into a huge vector size, so it is raised to 0.
    const int count = std::max(request.UseCount, 0);
    CreateSceneObjects.push_back({request, std::vector<Ref<Node>>(count)});
    sumCount_ += count;
  }
}

// index_ and nowCreateCount_ hold the position between calls. With counts of 2 and 3, a stop after
// three instances leaves them at 1 and 1 and the progress at 3 of 5.
void ProgressItem_CreateByTemplate::work() {
  const StopwatchItem budget(kCreateBudgetMs, /*start=*/true);
  for (; index_ < CreateSceneObjects.size(); ++index_, nowCreateCount_ = 0) {
    SceneObjectItem& item = CreateSceneObjects[index_];
    while (nowCreateCount_ < item.SceneObjects.size()) {
      // Checked before an instance is made, never during it, so one slow template can overrun the
      // budget.
      if (budget.CheckTimeOver()) return setProgress(createCount_, sumCount_);
      // Counted first, so that a template which throws is not tried again on every frame.
      ++createCount_;
      Ref<Node>& slot = item.SceneObjects[nowCreateCount_++];
      slot = CreateHidden(item.NeedCacheAssetItem);
    }
  }
  // Set outright rather than from the counts, so a job with nothing to create finishes too.
  setProgress(ProgressMaxValue);
}
