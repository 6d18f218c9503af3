// One login. It outlives its connections: what a client missed is sent again when it resumes.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "sandbox/server/frame_server.h"
#include "sandbox/server/player.h"

namespace sandbox {

class Session {
 public:
  Session(std::string token, const std::shared_ptr<Peer>& game);

  const std::string& Id() const { return id_; }
  const std::string& Token() const { return token_; }
  bool IsOnline() const;
  bool Uses(const Peer& peer) const;

  void Send(const Outgoing& message);
  // Moves to a new connection and repeats every frame after `last_seen`. False when those are no
  // longer kept.
  bool Resume(const std::shared_ptr<Peer>& game, int last_seen);
  // Keeps no frame sent so far: only what is sent after this can be repeated.
  void ForgetSentFrames();
  void JoinChat(const std::shared_ptr<Peer>& chat) { chat_ = chat; }

 private:
  // The client ignores sequence numbers up to 1.
  static constexpr int kFirstSequence = 2;

  std::string id_;
  std::string token_;
  std::weak_ptr<Peer> game_;
  std::weak_ptr<Peer> chat_;
  std::deque<std::string> history_;
  int oldest_kept_ = kFirstSequence;
};

// Outside the session's numbering, as is all of chat, which shares the client's counter.
void SendUnnumbered(Peer& peer, const msg_base& message);

}  // namespace sandbox
