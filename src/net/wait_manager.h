// Watches the one request of a connection that is waiting for an answer. A new request takes the
// place of the last, and any message from the server ends the wait.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class RequestWait {
 public:
  static constexpr float TimeOut = 10;

  virtual ~RequestWait() = default;

  bool IsWait() const { return is_wait_; }
  virtual void Remove() { is_wait_ = false; }
  // For each message that arrives on the connection.
  virtual void Received(int msgId) { Remove(); }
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
  void Received(int msgId) override;
  void Update();
  void CheckMessageTimeOutHandle(int msgId);
  // Forgets earlier time-outs.
  void ClearTimes();

  // A request that the player waits for and that ends without an answer, by its time-out or by
  // the loss of the connection that carried it, is not left to look as if it never happened: the
  // player is told. Requests with a time-out of their own, and those that the session sends again
  // by itself, say nothing here.
  void OnConnectionLost();
  // The player already knows: the request could not even be sent.
  void SaidNotSent();

  // A battle's result is kept from its sending until its answer comes, whatever is sent in
  // between: a cut may have taken it on its way, and a resumed session sends it again. The
  // server pays a result once, by its token.
  void Keep(const msg_base& request);
  void Keep(int msgId, std::string_view body);
  bool HasUnanswered() const { return unanswered_ != nullptr; }
  int UnansweredId() const;
  // Once the session is resumed. The copy says that it is one.
  void SendUnansweredAgain();
  // When the session ends.
  void ForgetUnanswered();

 private:
  void OnTimeOut(int msgId) override;
  void OnResumeTimeOut();
  // Two time-outs close together end the session.
  void CheckTimeOutStatus();
  void SayUnanswered();

  bool tells_ = false;
  std::optional<double> last_time_out_;
  int account_reconnect_times_ = 0;
  std::shared_ptr<msg_base> unanswered_;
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
