// The framed client behind the game connection and the chat connection: connecting, sending,
// dispatch, the handshake and the heartbeat. It is used on the main thread only, and never blocks.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "net/host_lookup.h"
#include "net/link.h"
#include "net/net.h"
#include "net/rc4.h"

class TcpClient final : public Object {
 public:
  static constexpr float HandShakeTimeout = 10;
  static constexpr int MaxHandShakeFailNum = 3;
  static constexpr double kPingInterval = 10;

  // The last server sequence number above 1 that either connection has dispatched.
  static int lastMsgSeq();

  TcpClient();

  // Closes first. The outcome is reported by a later DealMessage.
  void Connect(const ServerAddress& address);
  // Drops what has not been dispatched. If it was connected, the next DealMessage raises OnClose.
  void Close();
  // The next Connect looks the host up again.
  void ClearIp() { resolved_.reset(); }

  // These drop the message while there is no connection.
  void Send(const msg_base& msg);
  void SendRaw(int msgId, std::string_view buf);
  // Whether a message sent now would be written: not before the connection is ready, nor once it
  // has ended or a write has failed.
  bool CanSend() const;

  // Once a frame: raises the callbacks, dispatches what has arrived and pings when it is time.
  void DealMessage();

  void HandShakeSuccess();
  // True when a ping is due, which it counts as sent. Closes after three without an answer.
  bool IsSendHeartBeat();
  void SetHeartBeat(double time, int num);

  // When on, the server's first frame is the key with which outgoing frames are enciphered.
  void SetEncrypt(bool encrypt) { encrypt_ = encrypt; }

  // False when the network is unreachable or the server has ended the connection.
  bool GetConnectState() const;
  // Why the last connection ended for what arrived on it, a frame too long or a body that does
  // not decode; empty when it ended otherwise. Kept until the next Connect.
  const std::string& RefusedStream() const { return refused_stream_; }
  Traffic GetTraffic() const;

  // The real seconds that each name lookup may take; 0 for no limit.
  double ConnectTimeout = 8;

  Action OnConnect;
  Action OnConnectFailed;
  Action OnClose;
  Callback<void(int msgid)> OnMessage;  // Just before each message is dispatched.

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Lookup {
    HostLookup host;
    bool is_backup;
    double started;
  };

  struct Resolved {
    std::vector<std::string> addresses;
    bool is_backup;
  };

  // All that Close forgets.
  struct Attempt {
    std::optional<Lookup> lookup;
    std::unique_ptr<Link> link;
    bool fresh = false;  // Made since the last DealMessage.
    bool failed = false;
    bool announced = false;
    bool ready_heart = false;
    bool send_failed = false;
    Link::State state = Link::State::kConnecting;
    double close_time = kNever;
    int seq = 0;
    double heart_beat_time = kNever;
    int heart_beat_num = 0;
    std::optional<RC4> rc4;
  };

  void PollLookup();
  void Open();
  void ReportClose();
  void Pump();
  void Announce(const std::string& key);
  void Dispatch(const MsgWrap& message);
  void NoteEnd(const Link::News& news);
  void WriteFrame(int id, std::string_view body);
  void Write(std::string_view bytes);
  void StartHandShake();
  void OnHandShakeTimeout();

  ServerAddress address_;
  std::optional<Resolved> resolved_;
  Attempt attempt_;
  int closes_ = 0;      // Tells a pump that a callback has closed or replaced its connection.
  bool ready_ = false;  // Connected, or closed without OnClose having been raised yet.
  bool encrypt_ = false;
  Traffic closed_traffic_;
  std::string refused_stream_;
  RoutineHandle hand_shake_timeout_;
  int hand_shake_fail_num_ = 0;
};
