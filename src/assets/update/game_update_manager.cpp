/*
 * Runs the version check and the updates that follow from it. The packaged and stored records
 * first set the versions in GlobalConstants; the server's reply is then kept in VmsData and
 * compared with them. A usable reply leads either to the store dialog, which ends the flow, or
 * through the asset stage, the table stage and completion, with a stage skipped when its version
 * already matches. Finished stages save their version before the next begins. Callbacks are tied
 * to flow_, which a new check ends first.
 */
#include "assets/update/game_update_manager.h"

#include "assets/download/content_server.h"
#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/items/asset_manager.h"
#include "assets/loading/resources_manager.h"
#include "assets/update/hot_update_manager.h"
#include "assets/update/update_host.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_client_setting.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/http/http_client.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/desktop.h"
#include "script/hot_fix.h"
#include "util/utf16.h"

namespace {

using GameVersionData = GameVersion::VersionData;

// Counts requests in all, the first one included, before the player is asked.
constexpr int kVersionAttempts = 3;
constexpr int kFirstErrorStatus = 400;
// Of a reply that is no version record, which may be anything and of any length, the log keeps
// this many characters.
constexpr int kLoggedReply = 300;

// Length is measured in UTF-16 units, while the note at the end gives bytes. A reply of 300 units
// is kept whole; one of 301 is cut.
std::string Excerpt(std::string_view reply) {
  if (Utf16Length(reply) <= kLoggedReply) return std::string(reply);
  return fmt::format("{}… ({} bytes)", Utf16Prefix(reply, kLoggedReply), reply.size());
}

std::string WritableRecordPath() {
  return CPathManager::Instance().persistentDataPath + "/" + GameVersion::kRecordFile;
}

// Changes the versions in memory only; SaveGameVersionConfig() writes them to the device.
void Adopt(const GameVersionData& record) {
  GlobalConstants& globals = GlobalConstants::Instance();
  globals.ClientVersion = record.GameVersion;
  globals.AssetVersion = record.AssetVersion;
  globals.ExcelDataVersion = record.ExcelDataVersion;
  globals.FileListVersion = record.FileListVersion;
}

// Entries whose name contains AddAssetPath are kept, wherever in the name it occurs.
void DeleteMandatoryBundles(const std::filesystem::path& assets_folder) {
  std::error_code missing;
  // The listing is completed before anything is deleted, because a directory iterator does not
  // promise what it shows once its folder changes. With the error code, a missing folder gives an
  // empty list instead of an exception.
  const std::vector<std::filesystem::path> folders(
      std::filesystem::directory_iterator(assets_folder, missing), {});
  for (const auto& folder : folders) {
    if (folder.filename().string().find(GlobalConstants::AddAssetPath) == std::string::npos) {
      CFileSytem::DeleteDirectory(folder);
    }
  }
}

// A forced update needs no version numbers; any other reply is useless without them.
bool IsUsable(const std::optional<VMSData>& reply) {
  // CheckValid() has to pass before versionSetting is dereferenced. Later stages rely on this
  // function: it is what lets Number() and Target() take their values without a further test.
  if (!reply || !reply->CheckValid()) return false;
  const VersionSetting& version = *reply->versionSetting;
  return version.forceUpdate ||
         (ParseNumber<int>(version.assetVersion) && ParseNumber<int>(version.excelDataVersion));
}

// Throws when the text is no number, so it is for versions of a reply that IsUsable() accepted
// without a forced update.
int Number(const std::string& version) { return ParseNumber<int>(version).value(); }

// The dialog of a forced update, which the player cannot dismiss. When the address cannot be opened
// here (it is no web address, or no browser starts), its text says where else to get the new
// version, and it stays, its button offering to try the address again.
void ShowStoreDialog(GameUpdateManager* owner, bool refused) {
  // A failed attempt shows the dialog anew with the other text and button. That happens per click,
  // so the calls do not nest on their own.
  const auto open_store = [owner] {
    if (Service<Desktop>().OpenLink(GlobalConstants::Instance().GameStoreUrl)) return;
    ShowStoreDialog(owner, true);
  };
  UpdateHost::Instance().show_dialog(
      {.title_key = "notice_update_available_title",
       .text_key = refused ? "notice_update_not_opened_desc" : "notice_update_available_desc",
       .button_key = refused ? "update_failed_retry" : "mail_main_panel_btn_003",
       .on_button = {owner, open_store}});
}

}  // namespace

// The packaged record is adopted first because its app version decides whether the stored one
// still applies. With "1.3" packaged and "1.2" stored, the downloads are removed and the packaged
// versions are saved; with equal app versions the stored numbers win.
void GameUpdateManager::ReadGameVersionConfig() {
  HOTFIX(nullptr);
  const std::string text =
      ReadFile(CPathManager::Instance().innerRootDir + "/" + GameVersion::kRecordFile);
  // Without a packaged record there is nothing to compare with, so versions and downloads stay as
  // they are.
  if (text.empty()) return;
  if (const auto packaged = GameVersionData::Parse(text)) Adopt(*packaged);

  if (FileExists(WritableRecordPath())) {
    const auto stored = GameVersionData::Parse(CFileSytem::ReadAStringFile(WritableRecordPath()));
    if (stored && stored->GameVersion == GlobalConstants::Instance().ClientVersion) {
      return Adopt(*stored);
    }
    // Without a readable record there is no telling which app version the downloads are for.
    RemovePersistentAssets();
  }
  // Reached on a first start, when no stored record exists, and after the downloads were removed.
  SaveGameVersionConfig();
}

void GameUpdateManager::SaveGameVersionConfig() {
  HOTFIX(nullptr);
  const GlobalConstants& globals = GlobalConstants::Instance();
  const GameVersionData record{globals.ClientVersion, globals.AssetVersion,
                               globals.ExcelDataVersion, globals.FileListVersion};
  CFileSytem::WriteStringToFile(WritableRecordPath(), record.ToJson());
}

// Deletes downloaded lists, tables and bundles but leaves the versions in GlobalConstants alone. A
// caller that goes on running must save a record again, as ReadGameVersionConfig() does.
void GameUpdateManager::RemovePersistentAssets() {
  HOTFIX(nullptr);
  const CPathManager& paths = CPathManager::Instance();
  // An emptied record outlives the wipe, so that the next start finishes one that was interrupted.
  CFileSytem::WriteStringToFile(WritableRecordPath(), "");
  CFileSytem::DeleteFile(CFileSytem::RelativePathToOutterPath(paths.addFileList));
  CFileSytem::DeleteFile(paths.updateConfigFileList);
  CFileSytem::DeleteDirectory(CFileSytem::RelativePathToOutterPath(paths.configSaveDir));
  CFileSytem::DeleteFile(paths.updateInnerFileList);
  CFileSytem::DeleteFile(paths.outerResourcesPath + "/" + paths.assetbundlesManifest);
  DeleteMandatoryBundles(paths.outerResourcesPath + "/assets");
  // Deleted last: while the emptied record exists, ReadGameVersionConfig() cannot parse it and
  // wipes again.
  CFileSytem::DeleteFile(WritableRecordPath());
  // The downloaded manifest was among the deleted files, so the one in memory has to be read
  // afresh.
  ResourcesManager::Instance().ReloadManifest();
}

void GameUpdateManager::GetBasePackageName() {
  HOTFIX(nullptr);
  // Without such a row the current name is kept.
  if (const auto setting = ConfClientSetting::Get("BASE_PACKAGENAME_ANDROID")) {
    Instance().BasePackageName = setting->value;
  }
}

void GameUpdateManager::SetAppStoreUrl(const std::string& url) {
  HOTFIX(nullptr, url);
  // An empty address would overwrite a usable one, so it is ignored.
  if (!url.empty()) GlobalConstants::Instance().GameStoreUrl = url;
}

void GameUpdateManager::SetAssetUrl(const std::string& url) {
  HOTFIX(nullptr, url);
  GlobalConstants::Instance().AssetOnlineUrl = url;
}

void GameUpdateManager::SetAssetBackupUrl(const std::string& url) {
  HOTFIX(nullptr, url);
  GlobalConstants::Instance().AssetOnlineBackupUrl = url;
}

void GameUpdateManager::SetLobbyUrl(const std::string& url) {
  HOTFIX(nullptr, url);
  GlobalConstants& globals = GlobalConstants::Instance();
  // Just the address of the current login mode is replaced; the other keeps its value.
  const bool online = GameConfigManager::Instance().OnLineUrlLogin;
  (online ? globals.GameLobbyCheckLoginOnline : globals.GameLobbyCheckLogin) = url;
}

void GameUpdateManager::SetNoticeUrl(const std::string& url) {
  HOTFIX(nullptr, url);
  GlobalConstants& globals = GlobalConstants::Instance();
  const bool online = GameConfigManager::Instance().OnLineUrlLogin;
  (online ? globals.NoticeUrlOnline : globals.NoticeUrl) = url;
}

void GameUpdateManager::SetNoticeState(bool flag) {
  HOTFIX(nullptr, flag);
  GlobalConstants::Instance().NoticeState = flag;
}

std::string GameUpdateManager::GetUpdateUrl() {
  HOTFIX_RETURN(nullptr);
  // The version is encoded so that a character such as & or + in it cannot alter the query.
  const std::string url = GlobalConstants::GetUpdateUrl() + "?packageName=" + kPackageName +
                          "&version=" + UrlEncode(GlobalConstants::Instance().ClientVersion);
  LogWarning("RUL:{0}", url);
  return url;
}

// times is the number of this attempt, starting at 1. Ending flow_ comes first, so that the new
// request is bound to a fresh run and not to the one before.
void GameUpdateManager::StartCheckForceUpdate(int times) {
  HOTFIX(nullptr, times);
  GameUpdateManager& self = Instance();
  self.flow_.End();
  // From the second attempt on, the report carries the last failure: attempt 2 after "timeout" is
  // sent as "2_timeout".
  UpdateHost::Instance().Report(
      UpdateStep::VersionCheck,
      times == 1 ? "1" : fmt::format("{0}_{1}", times, self.csFailReason_));

  HttpRequest request = MakeServiceRequest(GetUpdateUrl());
  auto on_done = &GameUpdateManager::GetVersionInfoByHttpsCallBack;
  // A stored preference picks the request style, and with it the handler and the wording of
  // failures.
  if (HttpMethodEnum{Service<Preferences>().GetInt(GlobalConstants::HttpMethod)} ==
      HttpMethodEnum::EngineWebRequest) {
    LogInfo("================GetVersionInfoByWebRequest==================");
    // Cuts the timeout to a whole number, 7.5 becoming 7.
    request.timeout = std::trunc(request.timeout);
    request.connect_timeout = 0;
    on_done = &GameUpdateManager::GetVersionInfoByWebRequestCallBack;
  } else {
    LogInfo("================GetVersionInfoByHttps==================");
  }
  Service<HttpClient>().Send(std::move(request), {self.flow_, &self, on_done});
}

// Failures differ in the reason they pass on: a finished request gives its state and status, an
// error its message, and other states just their name.
void GameUpdateManager::GetVersionInfoByHttpsCallBack(const HttpResponse& response) {
  HOTFIX(this, response);
  const std::string_view state = HttpStateName(response.state);
  if (response.state == HttpState::Finished) {
    LogInfo("UpdateCallBack----------response.StatusCode----{0}", response.status);
    if (response.Ok()) return ParseGameVersionJson(response.body, HttpMethodEnum::CommonHttps);
    return GetVersionInfoFail(fmt::format("{0}_StatusCode_{1}", state, response.status));
  }
  LogInfo("UpdateCallback========={0}", state);
  if (response.state != HttpState::Error) return GetVersionInfoFail(std::string(state));
  const std::string reason = "Request Finished with Error! Exception: " + response.error;
  LogInfo("{0}", reason);
  GetVersionInfoFail(reason);
}

void GameUpdateManager::GetVersionInfoByWebRequestCallBack(const HttpResponse& response) {
  HOTFIX(this, response);
  if (response.Ok()) {
    ParseGameVersionJson(response.body, HttpMethodEnum::EngineWebRequest);
  } else if (response.state != HttpState::Finished || response.status >= kFirstErrorStatus) {
    GetVersionInfoByWebRequestFail(response.Problem());
  } else {
    // Left for finished replies below 400 that Ok() does not accept, for instance a 304 if it is
    // refused.
    GetVersionInfoByWebRequestFail(fmt::format("request responseCode is ==={0}", response.status));
  }
}

void GameUpdateManager::GetVersionInfoByWebRequestFail(std::string error) {
  HOTFIX(this, error);
  GetVersionInfoFail(std::move(error));
}

// Takes the reason by value, so a caller may pass csFailReason_ itself.
void GameUpdateManager::GetVersionInfoFail(std::string reason) {
  HOTFIX(this, reason);
  csFailReason_ = std::move(reason);
  // The first failure makes the counter 1 and starts attempt 2, the second starts attempt 3, and
  // the third falls through to the dialog.
  if (++VersionInfoConnectErrorTimes_ < kVersionAttempts) {
    return StartCheckForceUpdate(VersionInfoConnectErrorTimes_ + 1);
  }
  // Reset so that the retry button gets the full three attempts again.
  VersionInfoConnectErrorTimes_ = 0;
  UpdateHost::Instance().ShowRetryDialog({flow_, [] { StartCheckForceUpdate(1); }});
  LogInfo("DataCollectionManager.Instance.LoadDataCollection(18)");
  UpdateHost::Instance().Report(UpdateStep::VersionError, csFailReason_);
}

void GameUpdateManager::ParseGameVersionJson(const std::string& text, HttpMethodEnum kind) {
  HOTFIX(this, text, kind);
  UpdateHost::Instance().Report(UpdateStep::VersionReply);
  LogInfo("==========ParseGameVersionJson===========");
  // Kept as a member because the later stages read their target versions from it after their
  // downloads have finished.
  VmsData = VMSData::Parse(text);
  if (!IsUsable(VmsData)) {
    LogError("==========Check vms data is not valid !===========str:{0}", Excerpt(text));
    if (kind == HttpMethodEnum::EngineWebRequest) {
      return GetVersionInfoByWebRequestFail("VmsData is null");
    }
    return GetVersionInfoFail(csFailReason_);
  }
  // A usable reply clears the failures, so a later check does not inherit used-up attempts.
  VersionInfoConnectErrorTimes_ = 0;
  csFailReason_.clear();

  // A forced update stops here: no address from the reply other than the store's is taken over,
  // and neither update stage runs. The removal leaves no stored record, so the next start begins
  // from the packaged one.
  if (Target().forceUpdate) {
    ShowUpdateUI(Target().updateUrl);
    RemovePersistentAssets();
    return;
  }
  const VMSData& reply = *VmsData;
  // The addresses are set before CheckResUpdate(), which may start downloading at once.
  SetAppStoreUrl(Target().updateUrl);
  SetAssetUrl(reply.assetSetting->masterUrl);
  SetAssetBackupUrl(reply.assetSetting->url);
  SetLobbyUrl(reply.serverSetting->serverUrl);
  SetNoticeUrl(reply.serverSetting->noticeUrl);
  // A reply without a server state counts as true.
  SetNoticeState(!reply.serverStateSetting || reply.serverStateSetting->serverState);
  OnClientConfigComplete.Emit(std::string(Target().fileListVersion));
  CheckResUpdate();
}

// Without an address from the server, the button leads to the store page that the build knows.
void GameUpdateManager::ShowUpdateUI(const std::string& url) {
  HOTFIX(this, url);
  SetAppStoreUrl(url);
  ShowStoreDialog(this, false);
}

void GameUpdateManager::CheckResUpdate() {
  HOTFIX(this);
  LogInfo("==========CheckResUpdate===========");
  // Counts checks that got this far, whether or not they found new assets; ResUpdateCompleteTip()
  // depends on it.
  ++checkResUpdateCount_;
  GlobalConstants& globals = GlobalConstants::Instance();
  // Tests for a difference, not for a higher number, so a server that goes from 120 back to 118
  // starts an update as well.
  if (globals.AssetVersion == Number(Target().assetVersion)) return CheckExcelDataUpdate();
  if (ResUpdateCompleteTip()) return;
  ResourcesUpdateManager::Instance().StartUpdate({flow_, this, &GameUpdateManager::StartUpdateRes});
  globals.initializeState = InitializeState::StartUpdateRes;
}

// Bundles are replaced only before the game has loaded any, so a later change needs a restart.
bool GameUpdateManager::ResUpdateCompleteTip() const {
  HOTFIX_RETURN(this);
  // The first check may replace bundles. From the second on, a changed asset version shows the
  // dialog, whose button quits, and the table stage is not reached.
  if (checkResUpdateCount_ < 2) return false;
  const UpdateHost& host = UpdateHost::Instance();
  host.show_dialog({.title_key = "system_download_file_panel_title_002",
                    .text_key = "system_download_filee_panel_desc_002",
                    .button_key = "system_download_filee_panel_btn",
                    .on_button = host.quit});
  return true;
}

// Runs when the asset download is done. The new version is taken over here and not at the start,
// so an interrupted download is found again by the next comparison.
void GameUpdateManager::StartUpdateRes() {
  HOTFIX(this);
  LogInfo("==========StartUpdateRes===========");
  UpdateHost::Instance().Report(UpdateStep::UpdateFinished);
  ResourcesManager::Instance().ReloadManifest();
  AssetManager::Instance().StrategyRelease(/*unload_unused_assets=*/true);
  GlobalConstants::Instance().AssetVersion = Number(Target().assetVersion);
  GlobalConstants::Instance().isCodeReload = true;
  // Saved before the table stage, so a stop during that stage does not make the assets count as
  // outdated again.
  SaveGameVersionConfig();
  CheckExcelDataUpdate();
}

void GameUpdateManager::CheckExcelDataUpdate() {
  HOTFIX(this);
  LogInfo("==========CheckExcelDataUpdate===========");
  GlobalConstants& globals = GlobalConstants::Instance();
  // Unlike the asset stage, this one has no restart condition, so tables can also be updated by a
  // later check.
  if (globals.ExcelDataVersion == Number(Target().excelDataVersion)) return CheckUpdateComplete();
  ExcelDataUpdateManager::Instance().StartUpdate(
      {flow_, this, &GameUpdateManager::StartUpdateExcelData});
  globals.initializeState = InitializeState::StartUpdateExcelData;
}

// The counterpart of StartUpdateRes() for tables: the version is recorded after the download and
// saved before completion is announced.
void GameUpdateManager::StartUpdateExcelData() {
  HOTFIX(this);
  LogInfo("==========StartUpdateExcelData===========");
  UpdateHost::Instance().Report(UpdateStep::UpdateFinished);
  GlobalConstants::Instance().ExcelDataVersion = Number(Target().excelDataVersion);
  GlobalConstants::Instance().isExcelReload = true;
  SaveGameVersionConfig();
  CheckUpdateComplete();
}

// Also reached directly when both versions matched and nothing was downloaded.
void GameUpdateManager::CheckUpdateComplete() {
  HOTFIX(this);
  LogInfo("==========CheckUpdateComplete===========");
  GlobalConstants::Instance().initializeState = InitializeState::UpdateComplete;
  UpdateHost::Instance().show_game_notice();
}

// Throws when no reply is held. The reference points into VmsData, so it must not be kept across
// the parsing of another reply.
const VersionSetting& GameUpdateManager::Target() const {
  return VmsData.value().versionSetting.value();
}
