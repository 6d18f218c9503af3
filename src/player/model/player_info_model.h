// The client's copy of the server's clock, and the copying of a login reply into the models.
//
//   const int seconds_left = end - PlayerInfoModel::Instance().CurrentTimestamp();
#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/base/signal.h"

namespace msg {
class DHuman;
}
class PlayerModel;

class PlayerInfoModel final : public Singleton<PlayerInfoModel> {
 public:
  // Sets the clock, at login and with every heartbeat answer.
  void LoadServerTime(int64_t milliseconds);

  // Since 1970 UTC. They run on real time, so the device's date cannot move them.
  int CurrentTimestamp() const;
  int64_t CurrentTimestampMiSecond() const;

  // In the device's time zone. Between two loads it follows the device's clock.
  DateTime ServerTime() const;
  DateTime NewServerTime() const;
  DateTime NeedSendServerTime() const;

  // Seconds since the clock was last set.
  int GetOnLineTime() const;

  // False, having changed nothing, when the tables have no row for the record's level.
  bool InitFromLoginData(const msg::DHuman& human);
  // Starts the day's count of limited chat messages anew when the last logout was on another day.
  void InitChatAstrictData();
  // Its body, if any, is the script layer's.
  void Login(const std::string& json);
  // Kept nowhere: it reads 0 and takes nothing, unless the script layer gives it bodies.
  int onlineTime() const;
  void SetOnlineTime(int seconds);
  void Logout();

  // The push topics that the server last named, apart by commas.
  void NewTopics(std::string topics) { newTopics = std::move(topics); }
  void CancelTopics(std::string topics) { cancelTopic = std::move(topics); }

  static PlayerModel& Pd();

  int LoginTimestamp = 0;
  std::string newTopics;
  std::string cancelTopic;
  Signal<> OnLogout;

  // For scripts; the client itself uses none of these.
  int HonorSection = 0;
  int64_t lastProtectTime = 0;
  Signal<> OnLogin;
  Signal<> OnCreatePlayer;

 private:
  TimeSpan server_time_span_;
  int64_t record_server_timestamp_ = 0;
  double local_time_ = 0;  // Clock::RealTime() at the last load
};
