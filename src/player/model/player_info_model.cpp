/*
 * Carries the server's time forward between loads in two ways. The timestamps add the real time
 * passed since the last load to the server's value, while the DateTime getters add a fixed offset
 * to the device's clock. LoadServerTime sets both.
 */
#include "player/model/player_info_model.h"

#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "hotupdate/script.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "util/time_helper.h"

void PlayerInfoModel::LoadServerTime(int64_t milliseconds) {
  HOTFIX(this, milliseconds);
  server_time_span_ = TimeHelper::JavaLongTimeToDateTime(milliseconds) - DateTime::Now();
  record_server_timestamp_ = milliseconds;
  local_time_ = Clock::RealTime();
  // Comes last, because CurrentTimestamp reads the two fields set just above.
  LoginTimestamp = CurrentTimestamp();
}

int PlayerInfoModel::CurrentTimestamp() const {
  HOTFIX_RETURN(this);
  return SaturateCast<int>(CurrentTimestampMiSecond() / 1000);
}

int64_t PlayerInfoModel::CurrentTimestampMiSecond() const {
  HOTFIX_RETURN(this);
  const double passed = (Clock::RealTime() - local_time_) * 1000;
  // Loaded with 1,000,000 ms when RealTime was 50.0, the clock reads 1,002,500 ms at 52.5.
  // CurrentTimestamp then gives 1002, and GetOnLineTime 2.
  return SaturateCast<int64_t>(static_cast<double>(record_server_timestamp_) + passed);
}

int PlayerInfoModel::GetOnLineTime() const {
  HOTFIX_RETURN(this);
  return CurrentTimestamp() - LoginTimestamp;
}

void PlayerInfoModel::Login(const std::string& json) { HOTFIX(this, json); }

int PlayerInfoModel::onlineTime() const {
  HOTFIX_RETURN(this);
  const auto seconds = RunSlot("PlayerInfoModel.onlineTime");
  // Without an answer from the script layer the time reads 0.
  return seconds ? FromScript<int>(*seconds) : 0;
}

void PlayerInfoModel::SetOnlineTime(int seconds) { HOTFIX(this, seconds); }

PlayerModel& PlayerInfoModel::Pd() { return PlayerModel::Instance(); }

DateTime PlayerInfoModel::ServerTime() const {
  HOTFIX_RETURN(this);
  return DateTime::Now() + server_time_span_;
}

DateTime PlayerInfoModel::NewServerTime() const {
  HOTFIX_RETURN(this);
  return ServerTime();
}

DateTime PlayerInfoModel::NeedSendServerTime() const {
  HOTFIX_RETURN(this);
  return ServerTime();
}

void PlayerInfoModel::Logout() {
  HOTFIX(this);
  OnLogout.Emit();
}
