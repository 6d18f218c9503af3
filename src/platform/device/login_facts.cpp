/*
 * Fills the device part of the login message in two stages. The first needs only the device and
 * the package name; the second, taken when through_sdk is true, adds what the SDK and the stored
 * player identity know.
 */
#include "platform/device/login_facts.h"

#include "assets/update/game_update_manager.h"
#include "platform/device/device_info.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/session.pb.h"

void DescribeDevice(msg::CSLogin& login, bool through_sdk) {
  login.setClientType(DeviceInfo::PlatformType());
  login.setClientMac(DeviceInfo::GetMacAddress());
  login.setModelVersion(DeviceInfo::GetModelVersion());
  login.setPackageName(GameUpdateManager::kPackageName);
  // Left unset where the system has no Android version.
  if (const auto version = DeviceInfo::getOSVersion()) login.setOsv(*version);
  if (!through_sdk) return;

  SDKManager& sdk = SDKManager::Instance();
  login.setLanguage(sdk.DeviceLanguageId());
  login.setCountry(sdk.GetCountry());
  login.setDeviceGuid(PlayerModel::Instance().deviceId());
  login.setOs(sdk.GetOs());
  // Replaces the version set above, so on this path the SDK's answer wins; it must stay after the
  // first stage.
  login.setOsv(sdk.GetOsVersion());
  login.setChannelId(PlayerModel::Instance().channelId());
  login.setIdfa(sdk.GetIdfa());
  login.setIdfv(sdk.GetIdfv());
  login.setGpsAdid(sdk.GetGpsAdid());
  login.setAndroidId(sdk.GetAndroidId());
  login.setAdid(sdk.GetAdjustAdid());
  login.setDeviceModel(sdk.GetModel());
}
