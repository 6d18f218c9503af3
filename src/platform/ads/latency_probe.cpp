/*
 * Pings a host repeatedly for a set time and hands the average to a callback, and settles whether
 * this measuring is switched on. PingParams::Initial has to run first, since it supplies the host,
 * the callback and the switch saved by an earlier run. StartTestPing then starts SendPing, a
 * routine that polls for each reply instead of blocking on it.
 */
#include "platform/ads/latency_probe.h"

#include "core/application_model.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/system/ping.h"
#include "platform/constants_or.h"
#include "script/hot_fix.h"

namespace {

constexpr char kServerSwitch[] = "ad_download_network_func_special_control";
constexpr float kCheckInterval = 0.05F;

// Text other than 0 or 1 gives no value, so the caller can fall back further; false would count as
// a decision.
std::optional<bool> ReadSwitch(std::string_view text) {
  if (text != "0" && text != "1") return std::nullopt;
  return text == "1";
}

bool IsDone(const std::future<int>& ping) {
  return ping.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PingParams::Initial(Callback<void(float)> callBack) {
  Ip = ConstantTextOr("PING_IP_A", "");
  TestTime = ConstantOr("PING_TEST_TIME", TestTime);
  Timeout = ConstantOr("PING_TIMEOUT", Timeout);
  PingInterval = ConstantOr("PING_INTERVAL", PingInterval);
  PingThreshold = ConstantOr("PING_THRESHOLD", PingThreshold);
  TestCd = ConstantOr("PING_TEST_CD", TestCd);
  ResultCallBack = std::move(callBack);
  save_switch_ = ReadSwitch(Service<Preferences>().GetString(PingSwitchPrefKey));
  is_initial_ = true;
}

bool PingParams::GetPingSwitch() {
  const bool fallback = PingUtil::Instance().pingSwitchDefaultValue;
  if (!server_switch_ && ApplicationModel::Instance().IsSwitchDataBack()) {
    const std::string text = ApplicationModel::Instance().GetSwitch(kServerSwitch);
    server_switch_ = ReadSwitch(text).value_or(fallback);
    // The text is saved as it came, not the resolved value, so a fallback is never stored as if
    // the server had chosen it.
    Service<Preferences>().SetString(PingSwitchPrefKey, text);
    LogInfo("ping switch: {}", *server_switch_);
  }
  return server_switch_.value_or(save_switch_.value_or(fallback));
}

PingUtil::PingUtil() : ping(&StartPing) {}

void PingUtil::StartTestPing() {
  const PingParams& params = PingParams::Instance();
  if (!params.IsInitial()) return;
  if (begin_cd_time_ && Clock::RealTime() - *begin_cd_time_ < params.TestCd) return;
  LogInfo("start ping test IP:{} for {} s, time-out {} s", params.Ip, params.TestTime,
          params.Timeout);
  begin_cd_time_ = Clock::RealTime();
  StartRoutine(this, SendPing());
}

Routine PingUtil::SendPing() {
  const PingParams& params = PingParams::Instance();
  const double test_end = Clock::RealTime() + params.TestTime;
  float total = 0;
  for (int count = 1;; ++count) {
    std::future<int> reply = ping(params.Ip, params.Timeout);
    const double deadline = Clock::RealTime() + params.Timeout;
    do {
      co_await RealSeconds(kCheckInterval);
    } while (!IsDone(reply) && Clock::RealTime() <= deadline);
    // The loop also ends at the deadline, so the reply is tested once more: get() on an unfinished
    // future would block.
    const int measured = IsDone(reply) ? reply.get() : -1;
    const float time = measured < 0 ? TimeoutPing : static_cast<float>(measured);
    LogInfo("ping.time:{}", time);
    total += time;
    // The end is tested after a ping has been counted, so `count` is at least 1 in the division.
    // Replies of 80 and 100 and one failure average (80 + 100 + 9999) / 3 = 3393.
    if (Clock::RealTime() >= test_end)
      co_return params.ResultCallBack(total / static_cast<float>(count));
    co_await RealSeconds(params.PingInterval);
  }
}
