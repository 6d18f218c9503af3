// A loopback TCP server that speaks frames. It has no thread: everything happens inside its calls.
#pragma once

#include <chrono>
#include <cstddef>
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

  // From then on the connection is held neither to the deadline for logging in nor to the bound.
  void LogIn() { login_ = Login::kIn; }
  // One whose login was refused stays open for the client to show why and try again, past the
  // deadline, until a newcomer needs its place.
  void RefuseLogIn() {
    if (login_ == Login::kNone) login_ = Login::kRefused;
  }
  bool IsLoggedIn() const { return login_ == Login::kIn; }
  bool IsRefused() const { return login_ == Login::kRefused; }

 private:
  enum class Login { kNone, kRefused, kIn };
  Login login_ = Login::kNone;
};

// A connection that has not logged in must do so by a deadline, or is closed. Past a bound on
// those that have not, a newcomer takes the place of the oldest that has sent no whole frame or
// was refused; when there is none, the newcomer is closed at once. So connections that never log
// in, however many, hold no more than a few files and a little time.
class FrameServer {
 public:
  // A handler that throws closes the connection.
  using Handler = std::function<void(const std::shared_ptr<Peer>&, const Frame&)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kLoginDeadline{20'000};
  static constexpr size_t kMostNotLoggedIn = 256;

  // Port 0 takes any free one. Throws std::runtime_error when the port is taken.
  FrameServer(int port, Handler handler);
  ~FrameServer();

  int Port() const;
  void Poll();
  // The clock that the deadline for logging in is read from; at first, the steady one.
  void SetClock(Clock clock);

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
