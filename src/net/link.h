// One TCP connection, from the connect to the close, with the thread that reads it. That thread
// only reads, decodes and queues; every method here is for the main thread.
#pragma once

#include <google/protobuf/arena.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "protocol/messages_fwd.h"

// A received frame that somebody handles. What it points to belongs to its batch.
struct MsgWrap {
  int32_t msgid = 0;
  int32_t sequence = 0;
  const msg_base* msg = nullptr;        // For the native handler.
  const std::string* hotMsg = nullptr;  // For the script layer, which parses it on the main thread.
};

// The frames of one receive. A dispatched batch goes back to its link, which clears it on the
// reading thread and fills it again, in memory that is already the process's own. Small records
// are records of their own that the link parses into again, keeping the room that their fields
// have; the rest share an arena, because freeing each record on another thread than made it costs
// more than parsing it.
class MsgBatch {
 public:
  // A record of its own, with the largest body that it has held.
  struct Record {
    int32_t msgid;
    size_t body_size;
    std::unique_ptr<msg_base> message;
  };

  MsgBatch();
  ~MsgBatch();

  google::protobuf::Arena& Arena() { return *arena_; }
  // Drops the messages, keeping the block that the batch was made with and the room for messages
  // that it had then. The records must have been taken first.
  void Clear();

  std::vector<MsgWrap> messages;
  std::vector<Record> records;  // Those of `messages` that are not in the arena.

 private:
  void MakeArena();

  std::unique_ptr<char[]> block_;
  size_t block_size_ = 0;
  std::optional<google::protobuf::Arena> arena_;
};

// Lets a peer in the same process tell when nothing is on its way.
struct Traffic {
  enum class Phase { kClosed, kConnecting, kOpen, kEnded };

  Phase phase = Phase::kClosed;
  int local_port = 0;
  int remote_port = 0;
  int64_t sent = 0;
  int64_t received = 0;  // Counted once the frames in them are queued.
};

class Link {
 public:
  enum class State {
    kConnecting,
    kConnectFailed,
    kOpen,
    kPeerClosed,  // Or any receive error but the next.
    kReset,
    kBadStream,  // A frame of an impossible length, or a malformed body.
  };

  struct News {
    State state = State::kConnecting;
    std::string error;
    std::vector<std::unique_ptr<MsgBatch>> batches;  // All that came before `state` was reached.
    std::string key;
  };

  // Tries the numeric addresses in turn. With `expect_key`, the first frame is the cipher's key.
  Link(const std::vector<std::string>& addresses, int port, bool expect_key);
  ~Link();

  // The state, and what has arrived since the last call.
  News Take();
  // Hands dispatched batches back, for later receives to fill again.
  void GiveBack(std::vector<std::unique_ptr<MsgBatch>> batches);

  // Never blocks: what the socket does not take at once goes out with later calls. Only for a link
  // that has been open.
  std::error_code Write(std::string_view bytes);

  Traffic GetTraffic() const;

 private:
  class Reader;

  std::unique_ptr<Reader> reader_;
  std::string backlog_;
  int64_t sent_ = 0;
};
