/*
 * Keeps loaded assets in two tables over the same entries, one by lower-case file name and one by
 * the cached object's id, so that an asset can be given back by either. A synchronous miss goes to
 * the loader, and addAssetItem files the result. Users are counted on the entry, while the entry
 * itself holds a single reference on the resource until the last user gives back. Asynchronous
 * requests wait in onLoadCBDic until onAsyncAssetItemLoaded has filled the cache and answers them.
 */
#include "assets/items/asset_item_manager_base.h"

#include <algorithm>

#include "assets/items/load_asset_manager.h"
#include "assets/loading/resources_manager.h"
#include "core/event_helper.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace {

// Methods are told apart by name, lambdas only by their owner.
bool IsSame(const LoadAssetCallback& a, const LoadAssetCallback& b) {
  return a.Key() == b.Key() && a.GetOwner() == b.GetOwner();
}

}  // namespace

std::optional<std::vector<std::string>> IAssetItemManager::DontRemoveByUseTimeFileNames() const {
  return std::nullopt;
}

Asset IAssetItemManager::LoadOneAssetItem(std::string_view file_name) {
  if (file_name.empty()) return nullptr;
  std::shared_ptr<AssetItem> item = Find(file_name);
  if (!item)
    item = addAssetItem(file_name, LoadAssetManager::LoadAssetItemByNames(type_, file_name));
  if (!item) return nullptr;
  item->increaseReferenceCount();
  return item->Obj;
}

void IAssetItemManager::LoadAssetItems(const std::vector<std::string>& file_names) {
  for (const std::string& file_name : file_names) LoadOneAssetItem(file_name);
}

int IAssetItemManager::LoadOneAssetItemAsync(std::string_view file_name,
                                             LoadAssetCallback on_loaded, AssetLoadedEvents evt) {
  if (const std::shared_ptr<AssetItem> item = Find(file_name)) {
    // Counted before the callback runs, so a callback that gives the asset back at once has a
    // reference to give.
    item->increaseReferenceCount();
    EventHelper::Do(on_loaded, LoadAssetItem{std::string(file_name), item->Obj, type_, item});
    return kAnsweredAtOnce;
  }
  const int id = LoadAssetManager::LoadAssetItemsAsync(
      type_, file_name, {this, &IAssetItemManager::onAsyncAssetItemLoaded}, evt);
  onLoadCBDic[std::string(file_name)].push_back({std::move(on_loaded), id});
  return id;
}

std::vector<std::string> IAssetItemManager::LoadAssetItemsAsync(
    const std::vector<std::string>& file_names, const LoadAssetCallback& on_loaded) {
  std::vector<std::string> started;
  for (const std::string& file_name : file_names) {
    // The callback is not run for a file that is already cached. With a cached, the list {a, b, b}
    // starts one load and returns {b}.
    if (HasAssetItem(file_name) || std::ranges::count(started, file_name) > 0) continue;
    started.push_back(file_name);
    LoadOneAssetItemAsync(file_name, on_loaded);
  }
  return started;
}

void IAssetItemManager::CancelAsyncLoad(std::string_view file_name,
                                        const LoadAssetCallback& on_loaded) {
  const auto waiting = onLoadCBDic.find(file_name);
  if (waiting == onLoadCBDic.end()) return;
  // A callback that was registered several times for this file is withdrawn everywhere in the
  // list.
  std::erase_if(waiting->second,
                [&](const Waiter& waiter) { return IsSame(waiter.callback, on_loaded); });
  if (waiting->second.empty()) onLoadCBDic.erase(waiting);
}

std::shared_ptr<AssetItem> IAssetItemManager::Find(std::string_view file_name) const {
  const auto found = _fileNameToItem.find(AsciiToLower(file_name));
  return found == _fileNameToItem.end() ? nullptr : found->second;
}

void IAssetItemManager::UnloadAsset(std::string_view file_name) { GiveBack(Find(file_name)); }

void IAssetItemManager::UnloadAsset(const Asset& object) {
  // The test comes first because at() throws for an object that is not in the table.
  if (IsObjIsAssetItem(object)) GiveBack(_objToItem.at(object.Id()));
}

// Both tables share their entries and test the same count, so they lose the same ones and stay in
// step.
void IAssetItemManager::StrategyRelease() {
  const auto unheld = [](const auto& entry) { return entry.second->getReferenceCount() == 0; };
  std::erase_if(_objToItem, unheld);
  std::erase_if(_fileNameToItem, unheld);
}

void IAssetItemManager::FixedRelease() {
  _objToItem.clear();
  _fileNameToItem.clear();
}

void IAssetItemManager::DebugPrint() const {
  if (_fileNameToItem.empty()) return;
  std::string listing = Format("assetType: {0}\n", InfoOf(type_).name);
  for (const auto& [name, item] : _fileNameToItem) {
    listing += fmt::format("\t{0}\t{1}\t{2}\n", name, item->getReferenceCount(), item->Obj.Id());
  }
  // The listing is passed as an argument, not as the pattern, so braces in a file name are printed
  // as they are.
  LogWarning("{}", listing);
}

void IAssetItemManager::ReleaseCached(const Asset& cached) {
  ResourcesManager::Instance().UnLoadResource(cached);
}

std::shared_ptr<AssetItem> IAssetItemManager::addAssetItem(std::string_view file_name,
                                                           const Asset& loaded) {
  if (!loaded) return nullptr;
  if (std::shared_ptr<AssetItem> existing = Find(file_name)) {
    // Loads overlapped, and an entry holds only one reference.
    ResourcesManager::Instance().UnLoadResource(loaded);
    return existing;
  }
  // ToCached may swap the loaded asset for another object. The id table is therefore keyed by what
  // the entry holds, not by what the loader delivered.
  const auto item = std::make_shared<AssetItem>(AsciiToLower(file_name), ToCached(loaded));
  _fileNameToItem[item->FileName] = item;
  _objToItem[item->Obj.Id()] = item;
  return item;
}

void IAssetItemManager::onAsyncAssetItemLoaded(const LoadAssetItem& loaded) {
  LoadAssetItem answer = loaded;
  answer.Item = addAssetItem(loaded.FileName, loaded.Obj);
  // Waiters get the cached object, which can differ from the one just loaded. After a failed load
  // Item stays null, and the waiters are still called.
  if (answer.Item) answer.Obj = answer.Item->Obj;
  // The list is taken out of the table before any callback runs, so a callback may start or cancel
  // loads of the same file without disturbing the loop.
  const auto waiting = onLoadCBDic.extract(loaded.FileName);
  if (!waiting) return;
  for (const Waiter& waiter : waiting.mapped()) {
    // Whoever cancelled their load by its id is not answered by somebody else's.
    if (ResourcesManager::Instance().IsLoadPending(waiter.load_id)) {
      EventHelper::Do(waiter.callback, answer);
    }
  }
}

// The pointer is taken by value on purpose: it keeps the entry alive while both tables drop it, so
// its name and object can still be read below.
void IAssetItemManager::GiveBack(std::shared_ptr<AssetItem> item) {
  if (!item || item->decreaseReferenceCount() > 0) return;
  _fileNameToItem.erase(item->FileName);
  _objToItem.erase(item->Obj.Id());
  ReleaseCached(item->Obj);
}
