// The start-up update: ask the version service, update the bundles, update the tables, and hand
// over to the game notice. It reaches dialogs, analytics and the notice through UpdateHost.
#pragma once

#include <optional>
#include <string>

#include "assets/update/game_version.h"
#include "core/singleton.h"
#include "engine/base/signal.h"

struct HttpResponse;

// The values of the preference "HttpMethod". They differ in time-outs and in reported reasons.
enum class HttpMethodEnum { CommonHttps = 0, EngineWebRequest = 1 };

class GameUpdateManager final : public SimpleSingleton<GameUpdateManager> {
 public:
  static constexpr char kPackageName[] = "org.bannerhold.client";

  // Loads the versions into GlobalConstants, and wipes what another app version downloaded.
  // Throws StorageError when the packaged record cannot be read.
  static void ReadGameVersionConfig();
  static void SaveGameVersionConfig();
  // Deletes all downloads except the optional bundles.
  static void RemovePersistentAssets();

  static void GetBasePackageName();

  // Each stores one value of the reply in GlobalConstants. An empty store address is ignored; the
  // lobby and notice addresses go to the online slots when the build logs in online.
  static void SetAppStoreUrl(const std::string& url);
  static void SetAssetUrl(const std::string& url);
  static void SetAssetBackupUrl(const std::string& url);
  static void SetLobbyUrl(const std::string& url);
  static void SetNoticeUrl(const std::string& url);
  static void SetNoticeState(bool flag);

  static std::string GetUpdateUrl();

  // `times` is the attempt's number, 1 for a fresh start.
  static void StartCheckForceUpdate(int times);

  // Given the reply's fileListVersion, once the server addresses are known.
  Signal<const std::string&> OnClientConfigComplete;
  // The last reply.
  std::optional<VMSData> VmsData;
  std::string BasePackageName = kPackageName;

 private:
  void GetVersionInfoByHttpsCallBack(const HttpResponse& response);
  void GetVersionInfoByWebRequestCallBack(const HttpResponse& response);
  void GetVersionInfoByWebRequestFail(std::string error);
  void GetVersionInfoFail(std::string reason);
  void ParseGameVersionJson(const std::string& text, HttpMethodEnum kind);
  void ShowUpdateUI(const std::string& url);

  void CheckResUpdate();
  bool ResUpdateCompleteTip() const;
  void StartUpdateRes();
  void CheckExcelDataUpdate();
  void StartUpdateExcelData();
  void CheckUpdateComplete();
  const VersionSetting& Target() const;

  // One exchange and the updates that follow from it.
  Scope flow_;
  int VersionInfoConnectErrorTimes_ = 0;
  int checkResUpdateCount_ = 0;
  std::string csFailReason_;
};
