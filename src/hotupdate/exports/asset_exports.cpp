#include "assets/download/data_folder.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/game_version.h"
#include "assets/update/remote_resources_manager.h"
#include "engine/storage/files.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"

namespace {

using Files = AppPersistentDataPathFileHelper;

// A full path that the layer names must lie in the data folder, as the names relative to it do.
std::string InDataFolder(const std::string& path) {
  const std::string base = Files::BasePath();
  std::string_view inside = path;
  if (inside.starts_with(base)) inside.remove_prefix(base.size());
  if (inside.ends_with('/')) inside.remove_suffix(1);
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
  Expose("AppPersistentDataPathFileHelper.DeleteDir",
         [](const std::string& path, std::optional<bool> recursive) {
           Files::DeleteDir(path, recursive.value_or(false));
         });
  Expose("AppPersistentDataPathFileHelper.ExistsFile", &Files::ExistsFile);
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

VMSData VmsFromScript(const ScriptValue& value) {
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
  Expose("GameUpdateManager.VmsData", [] {
    const auto& data = GameUpdateManager::Instance().VmsData;
    return data ? VmsToScript(*data) : ScriptValue();
  });
  Expose("GameUpdateManager.SetVmsData", [](const ScriptValue& value) {
    GameUpdateManager::Instance().VmsData =
        value.IsNil() ? std::nullopt : std::optional(VmsFromScript(value));
  });
  Expose("VMSData.CheckValid",
         [](const ScriptValue& value) { return VmsFromScript(value).CheckValid(); });
}

void ExposeDownloads() {
  using Manager = RemoteResourcesManager;
  Expose<Manager>("RemoteResourcesManager.NeedDownLoad", &Manager::NeedDownLoad);
  Expose("RemoteResourcesManager.DownLoadFile", [](const std::string& relativeFile,
                                                   const std::string& ext, int assetType) {
    return Manager::Instance().DownLoadFile(relativeFile, ext, static_cast<AssetClass>(assetType));
  });
  ExposeMethod("isDone", &Manager::DownLoadRequest::isDone);
  ExposeMethod("m_fileToDownLoad",
               [](const Manager::DownLoadRequest& request) { return request.m_fileToDownLoad; });
}

}  // namespace

void ExposeAssets() {
  ExposeDataFolder();
  ExposeVersionCheck();
  ExposeDownloads();
}
