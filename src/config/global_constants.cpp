/*
 * Decides at call time which of the shared addresses and time-outs apply. The constructor points
 * the HTTP endpoints at the default local server; later the getters read the one shared instance,
 * and several choose between an address and its online twin by the build setting OnLineUrlLogin.
 * Rows of the client settings table can override the online update address and both time-outs.
 */
#include "config/global_constants.h"

#include "config/game_config.h"
#include "config/number_text.h"
#include "config/tables/conf_client_setting.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/scene/scene.h"
#include "script/hot_fix.h"

namespace {

bool Online() { return GameConfigManager::Instance().OnLineUrlLogin; }

// Writes through `stored`, so the last good value outlives the call. Once a setting of "30" has
// been read, 30 stays in force even if the row is missing later or its text does not parse; the
// latter is also logged.
float RefreshTimeOut(std::string_view key, float& stored) {
  const auto setting = ConfClientSetting::Get(key);
  if (!setting) return stored;
  if (const std::optional<float> seconds = ParsePlainDecimal(setting->value)) {
    stored = *seconds;
  } else {
    LogError("client setting {} is not a time-out: '{}'", key, setting->value);
  }
  return stored;
}

}  // namespace

// The body runs after the default member initialisers, so a default given in the class to one of
// these endpoints would be overwritten here.
GlobalConstants::GlobalConstants() {
  UseHttpServer(std::string("http://") + kDefaultHost + ":" + std::to_string(kDefaultHttpPort));
}

// Each path starts with a slash, so `origin` must not end with one. Test and online twins get the
// same address, and the online switch has no effect on them until one is changed separately.
void GlobalConstants::UseHttpServer(const std::string& origin) {
  HOTFIX(this, origin);
  GameLobbyCheckLogin = GameLobbyCheckLoginOnline = origin + "/api?type=login";
  NoticeUrl = NoticeUrlOnline = origin + "/notice/notice_{0}.json";
  GameUpdateUrl = GameUpdateUrlOnline = origin + "/vms/setting";
  AssetOnlineUrl = AssetOnlineBackupUrl = origin + "/client/upd/";
  GameVoucherUrl = GameVoucherUrlTestOnline = GameVoucherUrlOnline = origin + "/#/voucher";
  GameStoreUrl = origin + "/store";
}

GlobalConstants& GlobalConstants::Instance() { return Service<GlobalConstants>(); }

Ref<Node> GlobalConstants::UICamera() {
  HOTFIX_RETURN(nullptr);
  // A reference to the shared field, so the node found below is remembered for later calls. While
  // the search finds nothing the field stays empty, and the next call searches again.
  Ref<Node>& camera = Instance().uiCamera;
  if (!camera) camera = Service<Scene>().Root().Find(UICameraName);
  return camera;
}

std::string GlobalConstants::GetGameLobbyCheckLoginUrl() {
  HOTFIX_RETURN(nullptr);
  return Online() ? Instance().GameLobbyCheckLoginOnline : Instance().GameLobbyCheckLogin;
}

std::string GlobalConstants::GetNoticeUrl() {
  HOTFIX_RETURN(nullptr);
  return Online() ? Instance().NoticeUrlOnline : Instance().NoticeUrl;
}

std::string GlobalConstants::GetUpdateUrl() {
  HOTFIX_RETURN(nullptr);
  if (!Online()) return Instance().GameUpdateUrl;
  // The table is consulted only in online mode; without the row the stored online address is used.
  const auto setting = ConfClientSetting::Get("VERSION_INFO");
  return setting ? setting->value.str() : Instance().GameUpdateUrlOnline;
}

std::string GlobalConstants::GetAssetUrl() {
  HOTFIX_RETURN(nullptr);
  LogInfo("sdk----------GetAssetUrl----{}", Instance().AssetOnlineUrl);
  // Unlike the login, notice, update and voucher addresses, this one does not depend on
  // OnLineUrlLogin.
  return Instance().AssetOnlineUrl;
}

std::string GlobalConstants::GetAssetBackupUrl() {
  HOTFIX_RETURN(nullptr);
  LogInfo("sdk----------GetAssetBackupUrl----{}", Instance().AssetOnlineBackupUrl);
  return Instance().AssetOnlineBackupUrl;
}

std::string GlobalConstants::GetVoucherUrl() {
  HOTFIX_RETURN(nullptr);
  if (!Online()) return Instance().GameVoucherUrl;
  // IsOuterTestSDK matters only in online mode, since the line above has already returned
  // otherwise.
  return GameConfigManager::Instance().IsOuterTestSDK ? Instance().GameVoucherUrlTestOnline
                                                      : Instance().GameVoucherUrlOnline;
}

float GlobalConstants::GetHttpTimeOut() {
  HOTFIX_RETURN(nullptr);
  return RefreshTimeOut("HTTP_TIMEOUT", Instance().HttpTimeOut);
}

float GlobalConstants::GetHttpConnectionTimeOut() {
  HOTFIX_RETURN(nullptr);
  return RefreshTimeOut("HTTP_CONNECTION_TIMEOUT", Instance().HttpConnectTimeOut);
}
