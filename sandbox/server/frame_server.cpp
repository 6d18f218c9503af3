#include "sandbox/server/frame_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/log.h"
#include "net/link.h"

namespace sandbox {
namespace {

using asio::ip::tcp;

constexpr size_t kReadSize = 16 * 1024;
// Reads of one connection in one turn of the loop.
constexpr int kMostReadsPerTurn = 4;
// A client that reads nothing may not make the server hold more than this for it.
constexpr size_t kMostUnsentBytes = size_t{16} << 20;

using TimePoint = std::chrono::steady_clock::time_point;

class SocketPeer final : public Peer {
 public:
  SocketPeer(tcp::socket socket, TimePoint accepted)
      : socket_(std::move(socket)), accepted_(accepted) {
    std::error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    port_ = socket_.remote_endpoint(ignored).port();
  }
  ~SocketPeer() override { Close(); }

  bool IsOpen() const override { return socket_.is_open(); }

  void Write(std::string_view bytes) override {
    if (!IsOpen()) return;
    backlog_ += bytes;
    sent_ += std::ssize(bytes);
    if (backlog_.empty()) return;
    std::error_code error;
    backlog_.erase(0, socket_.write_some(asio::buffer(backlog_), error));
    if (error && error != asio::error::would_block) return Close();
    if (backlog_.size() > kMostUnsentBytes) {
      LogWarning("[sandbox] closing a connection that has left {} bytes unread", backlog_.size());
      Close();
    }
  }

  // Unread bytes would turn the close into a reset.
  void Close() override {
    std::error_code error;
    std::array<char, kReadSize> unread;
    while (!error) socket_.read_some(asio::buffer(unread), error);
    socket_.close(error);
    backlog_ = {};
  }

  // A few reads at most, so that a client that sends without pause waits like the others.
  void Read(FunctionRef<void(const Frame&)> on_frame) {
    std::array<char, kReadSize> buffer;
    for (int reads = 0; IsOpen() && reads < kMostReadsPerTurn; ++reads) {
      std::error_code error;
      const size_t size = socket_.read_some(asio::buffer(buffer), error);
      if (error == asio::error::would_block) return;
      if (error) return Close();
      received_ += static_cast<int64_t>(size);
      decoder_.Feed({buffer.data(), size}, [&](const Frame& frame) {
        sent_a_frame_ = true;
        on_frame(frame);
      });
    }
  }

  int Port() const { return port_; }
  TimePoint Accepted() const { return accepted_; }
  // May give way to a newcomer.
  bool MayGiveWay() const { return !sent_a_frame_ || IsRefused(); }
  // Open, and held to the deadline and the bound.
  bool IsWaiting() const { return IsOpen() && !IsLoggedIn(); }
  int64_t Bytes() const { return sent_ + received_; }
  bool IsLevelWith(const Traffic& client) const {
    return client.sent == received_ && client.received == sent_;
  }

 private:
  tcp::socket socket_;
  TimePoint accepted_;
  int port_ = 0;
  bool sent_a_frame_ = false;
  FrameDecoder decoder_;
  std::string backlog_;
  int64_t sent_ = 0;
  int64_t received_ = 0;
};

}  // namespace

class FrameServer::Impl {
 public:
  // Bound but not listening, a port refuses connections and stays ours.
  void Bind() {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.non_blocking(true);
    std::error_code error;
    acceptor.bind({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}, error);
    if (error) throw std::runtime_error(fmt::format("port {}: {}", port, error.message()));
    port = acceptor.local_endpoint().port();
  }

  void Accept() {
    for (std::error_code error;;) {
      tcp::socket socket = acceptor.accept(error);
      if (error) return;
      auto peer = std::make_shared<SocketPeer>(std::move(socket), clock());
      ++finished;
      if (MakeRoom()) {
        peers.push_back(std::move(peer));
      } else {
        peer->Close();
        finished += peer->Bytes() + 1;
        ++turned_away;
      }
    }
  }

  // False when every place for a connection that has not logged in holds one on its way to a
  // login. Otherwise, when they are all taken, the oldest of the others gives way.
  bool MakeRoom() {
    size_t waiting = 0;
    auto oldest = peers.end();
    for (auto peer = peers.begin(); peer != peers.end(); ++peer) {
      if (!(*peer)->IsWaiting()) continue;
      ++waiting;
      if (oldest == peers.end() && (*peer)->MayGiveWay()) oldest = peer;
    }
    if (waiting < FrameServer::kMostNotLoggedIn) return true;
    if (oldest == peers.end()) return false;
    (*oldest)->Close();
    finished += (*oldest)->Bytes() + 1;
    peers.erase(oldest);
    ++turned_away;
    return true;
  }

  void CloseLate() {
    const TimePoint now = clock();
    for (const auto& peer : peers) {
      if (peer->IsWaiting() && !peer->IsRefused() &&
          now - peer->Accepted() >= FrameServer::kLoginDeadline) {
        peer->Close();
        ++turned_away;
      }
    }
  }

  // Says once a turn how many were closed, rather than once for each of a crowd.
  void LogTurnedAway() {
    if (turned_away == 0) return;
    LogInfo("[sandbox] closed {} connections on port {} that had not logged in", turned_away, port);
    turned_away = 0;
  }

  // Forgets the closed connections, keeping count of what they did.
  void DropClosed() {
    std::erase_if(peers, [this](const auto& peer) {
      if (peer->IsOpen()) return false;
      finished += peer->Bytes() + 1;
      return true;
    });
  }

  int port = 0;
  Handler handler;
  FrameServer::Clock clock = [] { return std::chrono::steady_clock::now(); };
  int64_t turned_away = 0;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::vector<std::shared_ptr<SocketPeer>> peers;
  // Connections taken and ended, and the bytes of those that ended.
  int64_t finished = 0;
};

FrameServer::FrameServer(int port, Handler handler) : impl_(std::make_unique<Impl>()) {
  impl_->port = port;
  impl_->handler = std::move(handler);
  impl_->Bind();
  Resume();
}

FrameServer::~FrameServer() = default;

int FrameServer::Port() const { return impl_->port; }

void FrameServer::Poll() {
  impl_->Accept();
  for (const auto& peer : std::vector(impl_->peers)) {
    try {
      peer->Write({});
      peer->Read([&](const Frame& frame) {
        if (peer->IsOpen()) impl_->handler(peer, frame);
      });
    } catch (const std::exception& error) {
      LogWarning("[sandbox] closing a connection: {}", error.what());
      peer->Close();
    }
  }
  impl_->CloseLate();
  impl_->LogTurnedAway();
  impl_->DropClosed();
}

void FrameServer::SetClock(Clock clock) { impl_->clock = std::move(clock); }

void FrameServer::WriteRaw(std::string_view bytes) {
  for (const auto& peer : impl_->peers) peer->Write(bytes);
}

void FrameServer::Cut() {
  impl_->Accept();
  for (const auto& peer : impl_->peers) peer->Close();
  impl_->DropClosed();
}

void FrameServer::Suspend() {
  Cut();
  impl_->acceptor.close();
  impl_->Bind();
}

void FrameServer::Resume() { impl_->acceptor.listen(); }

int64_t FrameServer::Activity() const {
  int64_t activity = impl_->finished;
  for (const auto& peer : impl_->peers) activity += peer->Bytes();
  return activity;
}

bool FrameServer::IsLevelWith(const Traffic& client) const {
  if (client.remote_port != Port()) return true;
  const auto peer = std::ranges::find_if(impl_->peers, [&](const auto& each) {
    return each->IsOpen() && each->Port() == client.local_port;
  });
  const bool known = peer != impl_->peers.end();
  switch (client.phase) {
    case Traffic::Phase::kClosed: return !known;
    case Traffic::Phase::kConnecting: return false;
    case Traffic::Phase::kOpen: return known && (*peer)->IsLevelWith(client);
    case Traffic::Phase::kEnded: return true;
  }
  return true;
}

}  // namespace sandbox
