/*
 * Registers with the script layer the functions for data folder files, the version check's reply,
 * downloads, progress items, stopwatches and particle effects. ExposeAssets at the end runs the
 * helpers, and their lambdas stand between script values and the client's types where a plain
 * function pointer will not do: they fill in optional arguments, convert tables to structs and
 * check paths. State stays in the client's singletons and in the shared objects handed to scripts.
 * Full paths given by a script pass through InDataFolder before a file or download call sees them,
 * and a refused path ends that call with a ScriptError.
 */
#include "assets/download/data_folder.h"
#include "assets/download/download_manager.h"
#include "assets/effects/effect_object.h"
#include "assets/effects/particle_managers.h"
#include "assets/pools/stopwatch_item.h"
#include "assets/startup/progress_item_loaders.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/game_version.h"
#include "assets/update/remote_resources_manager.h"
#include "engine/storage/files.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_event.h"

namespace {

using Files = AppPersistentDataPathFileHelper;

// A full path that the layer names must lie in the data folder, as the names relative to it do.
std::string InDataFolder(const std::string& path) {
  // The path is returned unchanged; only the view called inside is trimmed for the check. With a
  // base of "/data/", "/data/a/b/" is checked as "a/b" and still returned with its final slash.
  const std::string base = Files::BasePath();
  std::string_view inside = path;
  if (inside.starts_with(base)) inside.remove_prefix(base.size());
  if (inside.ends_with('/')) inside.remove_suffix(1);
  // The prefix is tested again because a path outside the folder reaches this line untrimmed, and
  // something like "a/b" could pass as a relative name although it is no full path.
  if (!path.starts_with(base) || !IsSafeRelativePath(inside)) {
    throw ScriptError(fmt::format("{} is not in the data folder", path));
  }
  return path;
}

void ExposeDataFolder() {
  Expose("AppPersistentDataPathFileHelper.BasePath", &Files::BasePath);
  Expose("AppPersistentDataPathFileHelper.FullPath", &Files::FullPath);
  Expose("AppPersistentDataPathFileHelper.ExistsDir", &Files::ExistsDir);
  Expose("AppPersistentDataPathFileHelper.CreateDir", &Files::CreateDir);
  // The flag is optional for scripts, and leaving it out means false, so deleting a folder with
  // what it holds has to be asked for.
  Expose("AppPersistentDataPathFileHelper.DeleteDir",
         [](const std::string& path, std::optional<bool> recursive) {
           Files::DeleteDir(path, recursive.value_or(false));
         });
  Expose("AppPersistentDataPathFileHelper.ExistsFile", &Files::ExistsFile);
  // A full path could name a file anywhere, so it is checked first; when InDataFolder throws, the
  // file helper is not called. A further function that takes a full path needs the same wrapping.
  Expose("AppPersistentDataPathFileHelper.ExistsFileByFullPath",
         [](const std::string& path) { return Files::ExistsFileByFullPath(InDataFolder(path)); });
  Expose("AppPersistentDataPathFileHelper.GetLocalFile", &Files::GetLocalFile);
  Expose("AppPersistentDataPathFileHelper.CreateLocalFile",
         [](const std::string& name, std::optional<std::string> bytes) {
           Files::CreateLocalFile(name, bytes.value_or(""));
         });
  Expose("AppPersistentDataPathFileHelper.DeleteFile", &Files::DeleteFile);
  Expose("AppPersistentDataPathFileHelper.DeleteFileByFullPath",
         [](const std::string& path) { Files::DeleteFileByFullPath(InDataFolder(path)); });
  Expose("AppPersistentDataPathFileHelper.GetLocalFileSize", &Files::GetLocalFileSize);
  Expose("AppPersistentDataPathFileHelper.GetLocalFileSizeByFullPath", [](const std::string& path) {
    return Files::GetLocalFileSizeByFullPath(InDataFolder(path));
  });
}

// The reply of the version check crosses as a table of its four settings, by their field names.
ScriptValue VmsToScript(const VMSData& data) {
  // A setting that the reply lacks is not put into the table, so the script reads nil for it.
  // VmsFromScript turns that nil back into an empty optional, which lets a reply make the round
  // trip without gaining settings.
  ScriptValue::Table table;
  if (const auto& version = data.versionSetting) {
    ScriptValue::Table setting;
    setting.Set("forceUpdate", ToScript(version->forceUpdate));
    setting.Set("updateUrl", ToScript(version->updateUrl));
    setting.Set("assetVersion", ToScript(version->assetVersion));
    setting.Set("excelDataVersion", ToScript(version->excelDataVersion));
    setting.Set("fileListVersion", ToScript(version->fileListVersion));
    table.Set("versionSetting", ScriptValue::OfTable(std::move(setting)));
  }
  if (const auto& server = data.serverSetting) {
    ScriptValue::Table setting;
    setting.Set("serverUrl", ToScript(server->serverUrl));
    setting.Set("noticeUrl", ToScript(server->noticeUrl));
    table.Set("serverSetting", ScriptValue::OfTable(std::move(setting)));
  }
  if (const auto& asset = data.assetSetting) {
    ScriptValue::Table setting;
    setting.Set("url", ToScript(asset->url));
    setting.Set("masterUrl", ToScript(asset->masterUrl));
    table.Set("assetSetting", ScriptValue::OfTable(std::move(setting)));
  }
  if (const auto& state = data.serverStateSetting) {
    ScriptValue::Table setting;
    setting.Set("serverState", ToScript(state->serverState));
    table.Set("serverStateSetting", ScriptValue::OfTable(std::move(setting)));
  }
  return ScriptValue::OfTable(std::move(table));
}

// Reads the table that VmsToScript builds, so a key renamed in one must be renamed in the other. A
// table { assetSetting = { url = "u" } } gives an assetSetting whose url is "u" and leaves the
// other three settings unset.
VMSData VmsFromScript(const ScriptValue& value) {
  // A text field may be missing from a setting that is present. The nil is caught here, so Text()
  // is asked only of a field that has a value.
  const auto text = [](const ScriptValue& field) { return field.IsNil() ? "" : field.Text(); };
  VMSData data;
  if (const ScriptValue version = value["versionSetting"]; !version.IsNil()) {
    data.versionSetting = VersionSetting{.forceUpdate = version["forceUpdate"].IsTrue(),
                                         .updateUrl = text(version["updateUrl"]),
                                         .assetVersion = text(version["assetVersion"]),
                                         .excelDataVersion = text(version["excelDataVersion"]),
                                         .fileListVersion = text(version["fileListVersion"])};
  }
  if (const ScriptValue server = value["serverSetting"]; !server.IsNil()) {
    data.serverSetting = ServerSetting{.serverUrl = text(server["serverUrl"]),
                                       .noticeUrl = text(server["noticeUrl"])};
  }
  if (const ScriptValue asset = value["assetSetting"]; !asset.IsNil()) {
    data.assetSetting =
        AssetSetting{.url = text(asset["url"]), .masterUrl = text(asset["masterUrl"])};
  }
  if (const ScriptValue state = value["serverStateSetting"]; !state.IsNil()) {
    data.serverStateSetting = ServerStateSetting{.serverState = state["serverState"].IsTrue()};
  }
  return data;
}

void ExposeVersionCheck() {
  // The table is built anew at each call. A script that changes it changes its own copy, and has
  // to pass the table to SetVmsData for the client to see the change.
  Expose("GameUpdateManager.VmsData", [] {
    const auto& data = GameUpdateManager::Instance().VmsData;
    return data ? VmsToScript(*data) : ScriptValue();
  });
  // Replaces the whole reply and merges nothing: a setting missing from the given table is unset
  // afterwards, even if the earlier reply had it. Nil clears the reply, after which VmsData reads
  // as nil.
  Expose("GameUpdateManager.SetVmsData", [](const ScriptValue& value) {
    GameUpdateManager::Instance().VmsData =
        value.IsNil() ? std::nullopt : std::optional(VmsFromScript(value));
  });
  // Judges the table passed in, not the reply that GameUpdateManager holds, so a script can test a
  // reply before setting it.
  Expose("VMSData.CheckValid",
         [](const ScriptValue& value) { return VmsFromScript(value).CheckValid(); });
}

void ExposeDownloads() {
  using Manager = RemoteResourcesManager;
  Expose<Manager>("RemoteResourcesManager.NeedDownLoad", &Manager::NeedDownLoad);
  // The asset class crosses as a plain number and is cast as it stands, so the script has to pass
  // the numeric value of an AssetClass.
  Expose("RemoteResourcesManager.DownLoadFile", [](const std::string& relativeFile,
                                                   const std::string& ext, int assetType) {
    return Manager::Instance().DownLoadFile(relativeFile, ext, static_cast<AssetClass>(assetType));
  });
  ExposeMethod("isDone", &Manager::DownLoadRequest::isDone);

  // The queue writes only inside the data folder, as the layer's other files are.
  Expose("DownloadManager.Download", [](std::string url, const std::string& savePath) {
    // The path is checked while the arguments are evaluated, so a refused one throws before
    // Download is entered and nothing is queued.
    return DownloadManager::Instance().Download(std::move(url), InDataFolder(savePath));
  });
  Expose("DownloadManager.GetDownloadProgress", [](const std::vector<std::string>& names) {
    return DownloadManager::Instance().GetDownloadProgress({names.begin(), names.end()});
  });
  Expose("DownloadManager.GetCurrentDownloadSize", &DownloadManager::GetCurrentDownloadSize);
  ExposeMethod("url", &DownloadTask::url);
  ExposeMethod("savePath", &DownloadTask::savePath);
  ExposeMethod("state", &DownloadTask::state);
  ExposeMethod("downloadFailCount", &DownloadTask::downloadFailCount);
  ExposeMethod("IsDone", &DownloadTask::IsDone);
  // Belongs to the request that DownLoadFile deals in, unlike the task methods just above. The
  // lambda returns by value, so the script does not hold a reference into the request.
  ExposeMethod("m_fileToDownLoad",
               [](const Manager::DownLoadRequest& request) { return request.m_fileToDownLoad; });
}

// A request is a table { AssetType = n, FileNames = { ... } }, or one that the client handed out.
std::vector<NeedLoadAssetsItem> LoadRequests(const ScriptValue& list) {
  std::vector<NeedLoadAssetsItem> requests;
  // Nil counts as an empty list, so a progress item can be made without requests.
  if (list.IsNil()) return requests;
  // Only the list part of the table is read. Entries under keys of their own are kept in the
  // table's fields and are passed over here.
  for (const ScriptValue& each : list.AsTable().items) {
    // An entry that is already a client object is copied as it is, and the continue keeps it from
    // being read as a table below. Later changes to that object do not reach the copy.
    if (const auto* given = script_detail::Target<const NeedLoadAssetsItem>(each)) {
      requests.push_back(*given);
      continue;
    }
    requests.push_back({.AssetType = FromScript<AssetType>(each["AssetType"]),
                        .FileNames = FromScript<std::vector<std::string>>(each["FileNames"])});
  }
  return requests;
}

// An item keeps itself alive while it runs; the layer's handle keeps it the rest of the time.
void ExposeProgressItems() {
  using Item = ProgressItemBase;
  // The loader is returned as a pointer to the base class because the methods below are registered
  // on ProgressItemBase. The requests are converted before the item is built, so an entry that
  // fails to convert leaves no item behind.
  Expose("ProgressItem_LoadAssetsAsync.New",
         [](const ScriptValue& requests, DownloadProgressCallback downloadProgress) {
           return std::shared_ptr<Item>(std::make_shared<ProgressItem_LoadAssetsAsync>(
               LoadRequests(requests), std::move(downloadProgress)));
         });
  // Left out, autoDispose is false, and the script then calls Dispose itself.
  ExposeMethod("Start", [](Item& item, std::optional<bool> autoDispose) {
    item.Start(autoDispose.value_or(false));
  });
  ExposeMethod("Stop", &Item::Stop);
  ExposeMethod("Dispose", &Item::Dispose);
  ExposeMethod("Progress", &Item::Progress);
  ExposeMethod("Status", &Item::Status);
  ExposeMethod("OnProgressChange",
               [](Item& item, const ScriptValue& f) { JoinEvent(item.OnProgressChange, f); });
  ExposeMethod("OnStatusChange",
               [](Item& item, const ScriptValue& f) { JoinEvent(item.OnStatusChange, f); });
  // The list exists only on the loading item, hence the cast. Any other kind of item answers with
  // an empty list, so an empty result alone does not prove that a load succeeded.
  ExposeMethod("failedFileNames", [](Item& item) {
    const auto* loader = dynamic_cast<const ProgressItem_LoadAssetsAsync*>(&item);
    return loader ? loader->failedFileNames : std::vector<std::string>();
  });
}

void ExposeStopwatch() {
  // A stopwatch runs from its creation unless the script passes false; here a missing flag means
  // true, whereas for a progress item's Start it means false.
  Expose("StopwatchItem.New", [](int64_t checkTime, std::optional<bool> start) {
    return std::make_shared<StopwatchItem>(checkTime, start.value_or(true));
  });
  ExposeMethod("ResetAndStart", &StopwatchItem::ResetAndStart);
  ExposeMethod("CheckTimeOver", &StopwatchItem::CheckTimeOver);
  ExposeMethod("ElapsedMilliseconds", &StopwatchItem::ElapsedMilliseconds);
  ExposeMethod("Start", &StopwatchItem::Start);
  ExposeMethod("Stop", &StopwatchItem::Stop);
  ExposeMethod("Reset", &StopwatchItem::Reset);
}

void ExposeParticles() {
  ExposeMethod("setParticleSystemSortingLayerByActor",
               &EffectObject::setParticleSystemSortingLayerByActor);
  ExposeMethod("setParticleSystemSortingLayerByActor2",
               &EffectObject::setParticleSystemSortingLayerByActor2);
  // The same method name as for EffectObject, registered with SkeletonObject as its receiver, so a
  // script can make the same call on either kind of object.
  ExposeMethod("setParticleSystemSortingLayerByActor",
               &SkeletonObject::setParticleSystemSortingLayerByActor);
  Expose("ParticleManagers.GetParticleTimeLength", &ParticleManagers::GetParticleTimeLength);
  Expose("ParticleManagers.ParticleScaleChange", &ParticleManagers::ParticleScaleChange);
  // The colour is { r, g, b, a }, each from 0 to 1; a left out is 1.
  Expose("ParticleManagers.ParticleColorChange",
         [](const Ref<Node>& root, const ScriptValue& color) {
           // Only alpha is read as an optional: { r = 1, g = 0.5, b = 0 } becomes (1, 0.5, 0, 1).
           // The other three go through the plain float conversion and have no fallback here.
           ParticleManagers::ParticleColorChange(
               root, {FromScript<float>(color["r"]), FromScript<float>(color["g"]),
                      FromScript<float>(color["b"]),
                      FromScript<std::optional<float>>(color["a"]).value_or(1)});
         });
}

}  // namespace

// The helpers above are local to their unnamed namespace, so a new group of functions reaches
// scripts only once it is called from here.
void ExposeAssets() {
  ExposeDataFolder();
  ExposeVersionCheck();
  ExposeDownloads();
  ExposeProgressItems();
  ExposeStopwatch();
  ExposeParticles();
}
