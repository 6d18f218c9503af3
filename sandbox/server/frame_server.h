// A loopback TCP server that speaks frames. It has no thread: everything happens inside its calls.
#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string_view>

#include "net/frame.h"

struct Traffic;

namespace sandbox {

// One accepted connection.
class Peer {
 public:
  virtual ~Peer() = default;

  virtual bool IsOpen() const = 0;
  // Never blocks, and does nothing once closed.
  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

class FrameServer {
 public:
  // A handler that throws closes the connection.
  using Handler = std::function<void(const std::shared_ptr<Peer>&, const Frame&)>;

  // Port 0 takes any free one. Throws std::runtime_error when the port is taken.
  FrameServer(int port, Handler handler);
  ~FrameServer();

  int Port() const;
  void Poll();

  // To every connection, as they are: for frames that no server should send.
  void WriteRaw(std::string_view bytes);
  // Closes every connection.
  void Cut();
  // Cuts, and refuses connections until Resume().
  void Suspend();
  void Resume();

  // Whether a client with that traffic and this server have each seen all that the other did.
  bool IsLevelWith(const Traffic& client) const;
  // Grows with every connection taken or ended and every byte read or written. It changes only on
  // the thread that polls, so a driver can tell from it, without a race, that something happened.
  int64_t Activity() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
