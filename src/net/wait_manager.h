// Watches the one request of a connection that is waiting for an answer. A new request takes the
// place of the last, and any message from the server ends the wait.
#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"

class RequestWait {
 public:
  static constexpr float TimeOut = 10;

  virtual ~RequestWait() = default;

  bool IsWait() const { return is_wait_; }
  virtual void Remove() { is_wait_ = false; }
  // Once a frame.
  void Update();

 protected:
  explicit RequestWait(std::string_view name) : name_(name) {}

  void Arm(int msgId);
  virtual void OnTimeOut(int msgId) = 0;

 private:
  std::string_view name_;
  bool is_wait_ = false;
  double wait_time_ = 0;
  int msg_id_ = 0;
};

class WaitManager final : public RequestWait, public Singleton<WaitManager> {
 public:
  WaitManager() : RequestWait("WaitManager") {}

  // `wait` only decides whether the waiting indicator is shown.
  void Add(int msgId, bool wait);
  void Remove() override;
  void Update();
  void CheckMessageTimeOutHandle(int msgId);
  // Forgets earlier time-outs.
  void ClearTimes();

 private:
  void OnTimeOut(int msgId) override;
  void OnResumeTimeOut();
  // Two time-outs close together end the session.
  void CheckTimeOutStatus();

  std::optional<double> last_time_out_;
  int account_reconnect_times_ = 0;
};

class ChatWaitManager final : public RequestWait, public Singleton<ChatWaitManager> {
 public:
  ChatWaitManager() : RequestWait("ChatWaitManager") {}

  void Add(int msgId);
  void Remove() override;
  void Update();
  static void CheckMessageTimeOutHandle(int msgId);

 private:
  void OnTimeOut(int msgId) override;
};
