/*
 * Builds the login message from the account, the device and the configuration, and gives the
 * platform hook the last word on it.
 */
#include "net/login_request.h"

#include <nlohmann/json.hpp>

#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_language_mapping.h"
#include "engine/system/device.h"
#include "net/net_host.h"
#include "protocol/session.pb.h"

namespace {

std::string LoginString(const std::string& uid, const std::string& token) {
  // The ordered type keeps the keys as written, where plain json would sort them: u1 and t1 give
  // {"uid":"u1","token":"t1","fbId":null}.
  const nlohmann::ordered_json data = {{"uid", uid}, {"token", token}, {"fbId", nullptr}};
  // Invalid UTF-8 becomes U+FFFD here; the default error handler would throw instead.
  return data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

msg::CSLogin MakeLoginRequest(const std::string& uid, const std::string& secret, bool through_sdk) {
  const Device& device = Service<Device>();
  const Ptr<const ConfLanguageMapping> english = ConfLanguageMapping::Get("en");

  msg::CSLogin login;
  login.setLoginStr(LoginString(uid, secret));
  // The table may have no entry for English, and the bare code is then sent.
  login.setLanguage(english ? english->serverId : "en");
  login.setCountry("zh-CN");
  login.setClientVersion(GlobalConstants::Instance().ClientVersion);
  login.setDevice("Desktop");
  login.setDeviceType(device.model);
  login.setDeviceVersion(device.operating_system);
  login.setDeviceGuid(device.UniqueId());
  login.setPlatformType(GameConfigManager::Instance().PlatformType);
  login.setOs("Android");
  login.setOsv(device.os_version);
  login.setIdfa("");
  login.setIdfv("");
  login.setGpsAdid("");
  login.setAndroidId("");
  login.setAdid("");
  login.setDeviceModel("");
  // Must follow the setters above, which would otherwise overwrite what the hook puts in the same
  // fields.
  NetHost::Instance().platform.describe_device(login, through_sdk);
  return login;
}
