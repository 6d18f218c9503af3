#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "sandbox/server/frame_server.h"

namespace sandbox {
namespace {

constexpr int kAsksForMuch = 1;
constexpr int kAsksForLittle = 2;

// A blocking loopback connection.
class RawClient {
 public:
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawClient() { ::close(socket_); }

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

 private:
  int socket_;
};

TEST(FrameServer, ClosesAConnectionThatNeverReadsAndGoesOnServingTheOthers) {
  const std::string much(1 << 20, 'x');
  FrameServer server(0, [&](const auto& peer, const Frame& frame) {
    peer->Write(EncodeFrame(frame.id, 0, frame.id == kAsksForMuch ? much : "little"));
  });
  const RawClient deaf(server.Port());
  const RawClient polite(server.Port());
  for (int i = 0; i < 64; ++i) {
    deaf.Send(EncodeFrame(kAsksForMuch, 0, ""));
    server.Poll();
  }

  const std::string answer = EncodeFrame(kAsksForLittle, 0, "little");
  std::string heard;
  ASSERT_TRUE(polite.Send(EncodeFrame(kAsksForLittle, 0, "")));
  for (int i = 0; i < 1000 && heard.size() < answer.size(); ++i) {
    server.Poll();
    heard += polite.ReadNow().value_or("");
  }
  EXPECT_EQ(heard, answer);

  // What the kernel had taken may still come, but then the connection ends.
  bool ended = false;
  for (int i = 0; i < 100'000 && !ended; ++i) {
    ended = !deaf.ReadNow();
    server.Poll();
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace sandbox
