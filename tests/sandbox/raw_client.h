// A blocking loopback connection that sends and reads bytes as they are.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class RawClient {
 public:
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawClient() { ::close(socket_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Send(std::string_view bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // What is there to read now; nothing when the connection has ended.
  std::optional<std::string> ReadNow() const {
    pollfd ready{.fd = socket_, .events = POLLIN};
    if (::poll(&ready, 1, 0) != 1) return std::string();
    std::string bytes(1 << 16, '\0');
    const ssize_t size = ::recv(socket_, bytes.data(), bytes.size(), 0);
    if (size <= 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(size));
    return bytes;
  }
  // Reads what has come, and tells whether the other end has closed.
  bool HasEnded() const {
    for (;;) {
      const std::optional<std::string> bytes = ReadNow();
      if (!bytes) return true;
      if (bytes->empty()) return false;
    }
  }

 private:
  int socket_;
};

}  // namespace sandbox
