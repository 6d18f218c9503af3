/*
 * Times a TCP connection attempt on a thread of its own and hands the result over through a
 * future. StartPing() packs the job, Ping() looks the host up and runs the clock, and Reaches()
 * decides whether an answer came.
 */
#include "engine/system/ping.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/numeric.h"

namespace {

constexpr int kNoReply = -1;
constexpr char kWebPort[] = "80";

bool Reaches(int socket, const addrinfo& address, int timeout_ms) {
  int error = connect(socket, address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
  pollfd wait{.fd = socket, .events = POLLOUT, .revents = 0};
  // A non-blocking connect normally reports EINPROGRESS. If poll() times out, the error keeps that
  // value and counts as no reply.
  if (error == EINPROGRESS && poll(&wait, 1, timeout_ms) == 1) {
    socklen_t size = sizeof error;
    // Being writable only says that the attempt has ended; SO_ERROR tells how.
    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
  }
  return error == 0 || error == ECONNREFUSED;
}

int Ping(const std::string& host, int timeout_ms) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), kWebPort, &hints, &found) != 0) return kNoReply;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

  const int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return kNoReply;
  // Started after the name look-up, whose time is not part of the round trip.
  const auto start = std::chrono::steady_clock::now();
  const bool reached = Reaches(socket, *address, timeout_ms);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  close(socket);
  return reached ? SaturateCast<int>(elapsed / std::chrono::milliseconds(1)) : kNoReply;
}

}  // namespace

std::future<int> StartPing(const std::string& host, float timeout) {
  // A negative timeout would make poll() wait without limit, so it becomes 0.
  const int timeout_ms = std::max(0, SaturateCast<int>(timeout * 1000));
  std::packaged_task<int()> task([host, timeout_ms] { return Ping(host, timeout_ms); });
  // Unlike a future from std::async, this one does not wait for the thread when dropped.
  std::future<int> result = task.get_future();
  // It shares nothing but its result, and a name look-up cannot be cancelled.
  std::thread(std::move(task)).detach();
  return result;
}
