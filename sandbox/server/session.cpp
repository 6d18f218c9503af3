/*
 * Numbers and keeps the game frames of one login, so that a new connection can be brought up to
 * date. Send appends to the history whether or not the client is connected, and Resume writes the
 * part that the client has not seen. history_[i] has the sequence number oldest_kept_ + i, which
 * every change to either must preserve.
 */
#include "sandbox/server/session.h"

#include "engine/base/log.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "sandbox/server/secrets.h"

namespace sandbox {
namespace {

constexpr size_t kFramesKept = 1024;

}  // namespace

Session::Session(std::string token, const std::shared_ptr<Peer>& game)
    : id_(NewToken()), token_(std::move(token)), game_(game) {}

bool Session::IsOnline() const {
  const auto game = game_.lock();
  return game && game->IsOpen();
}

// A connection that is gone locks to null, which is no peer's address.
bool Session::Uses(const Peer& peer) const {
  return game_.lock().get() == &peer || chat_.lock().get() == &peer;
}

void Session::Send(const Outgoing& message) {
  // As a server would, it sends nothing that a client must refuse.
  if (message.body.size() + kFrameHeaderSize - kFrameLengthSize > MAX_BUFF_SIZE) {
    LogError("[sandbox] message {} is {} bytes, too long for a frame; it is not sent", message.id,
             message.body.size());
    return;
  }
  // Chat frames carry the number 0 and are not kept: without a chat connection they are lost.
  if (message.channel == Channel::kChat) {
    if (const auto chat = chat_.lock()) chat->Write(EncodeFrame(message.id, 0, message.body));
    return;
  }
  const int sequence = oldest_kept_ + static_cast<int>(history_.size());
  history_.push_back(EncodeFrame(message.id, sequence, message.body));
  if (const auto game = game_.lock()) game->Write(history_.back());
  if (history_.size() > kFramesKept) {
    history_.pop_front();
    ++oldest_kept_;
  }
}

bool Session::Resume(const std::shared_ptr<Peer>& game, int last_seen) {
  // A client that has seen nothing may say 0; it counts as 1, just before the first frame.
  last_seen = std::max(last_seen, kFirstSequence - 1);
  if (last_seen < oldest_kept_ - 1) return false;
  if (const auto old = game_.lock(); old && old != game) old->Close();
  game_ = game;
  // With 10 as the oldest kept, a client that saw 12 starts at index 12 - 9 = 3, which is frame
  // 13. One that saw 8 was refused above, as frame 9 is gone.
  for (size_t i = last_seen - (oldest_kept_ - 1); i < history_.size(); ++i)
    game->Write(history_[i]);
  return true;
}

void Session::ForgetSentFrames() {
  // The numbering goes on where it was, as if those frames had been dropped one by one.
  oldest_kept_ += static_cast<int>(history_.size());
  // Its storage too, which has grown with what it held.
  history_ = std::deque<std::string>();
}

void SendUnnumbered(Peer& peer, const msg_base& message) {
  peer.Write(EncodeFrame(MsgId(message), 0, EncodeMessage(message)));
}

}  // namespace sandbox
