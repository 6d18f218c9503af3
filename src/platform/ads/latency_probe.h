// Measures the network before an ad is loaded, when the server has switched that on.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/scene/routine.h"

class PingParams final : public SimpleSingleton<PingParams> {
 public:
  static constexpr char PingSwitchPrefKey[] = "pingSwitch";

  // Reads the settings from the game constants.
  void Initial(Callback<void(float)> callBack);
  bool IsInitial() const { return is_initial_; }
  // The server decides once for each run; until then its last decision holds.
  bool GetPingSwitch();

  std::string Ip;  // an address or a host name
  // In seconds.
  float TestTime = 3;
  float Timeout = 1;
  float PingInterval = 0.5F;
  float TestCd = 60;
  // In milliseconds, like the average that the callback gets.
  float PingThreshold = 300;
  Callback<void(float)> ResultCallBack;

 private:
  bool is_initial_ = false;
  std::optional<bool> server_switch_;
  std::optional<bool> save_switch_;
};

class PingUtil final : public SimpleSingleton<PingUtil> {
 public:
  // What a failed ping counts as, in milliseconds.
  static constexpr float TimeoutPing = 9999;

  PingUtil();

  // Does nothing before PingParams::Initial, or during the cool-down.
  void StartTestPing();
  // Ends the cool-down.
  void Reset() { begin_cd_time_.reset(); }

  bool pingSwitchDefaultValue = false;
  // Sends one ping; see engine/system/ping.h.
  std::function<std::future<int>(const std::string& host, float timeout)> ping;

 private:
  Routine SendPing();

  std::optional<double> begin_cd_time_;
};
