// The standalone servers under many clients on loopback: 200 new accounts log in at once, then
// each asks in turn for a change of its settings and for its mail, as fast as the answers come.
// The servers run their loop as bannerhold-sandbox does, on a thread of their own.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/figures.h"
#include "config/conf_fact.h"
#include "config/config_util.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "net/frame.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/mail.pb.h"
#include "protocol/msg_def.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;

// The captions of the figures below spell out 200 clients, so they have to change along with this
// number.
constexpr int kClients = 200;
constexpr auto kLoadTime = std::chrono::seconds(4);
constexpr auto kLongestLogin = std::chrono::seconds(60);
// As bannerhold-sandbox waits between two turns of its loop.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

double Milliseconds(Clock::duration time) { return duration<double, std::milli>(time).count(); }

// The servers' loop, timing each turn.
class ServerLoop {
 public:
  explicit ServerLoop(sandbox::Sandbox& servers)
      : thread_([this, &servers] {
          while (!stop_) {
            const auto start = Clock::now();
            servers.Poll();
            const double turn = Milliseconds(Clock::now() - start);
            if (turn > longest_turn_) longest_turn_ = turn;
            std::this_thread::sleep_for(kPollInterval);
          }
        }) {}
  // The thread polls the servers until the join returns, so the loop has to be destroyed before
  // them; the benchmark declares it after them for that.
  ~ServerLoop() {
    stop_ = true;
    thread_.join();
  }

  // The longest turn since the last call.
  double TakeLongestTurn() { return longest_turn_.exchange(0); }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<double> longest_turn_ = 0;
  // Stays the last member: members are initialized in the order they are declared, and the thread
  // reads stop_ and longest_turn_ as soon as it starts.
  std::thread thread_;
};

class LoadClient {
 public:
  LoadClient(int port, int number) : number_(number), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
    // Without this, the kernel may hold back a small frame until earlier data is acknowledged, and
    // that delay would count as the servers' own.
    const int on = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  // The destructor closes the socket, so a copy would close the same descriptor twice.
  LoadClient(const LoadClient&) = delete;
  ~LoadClient() { ::close(socket_); }

  int Socket() const { return socket_; }
  bool Ready() const { return phase_ == Phase::kPlaying; }
  // Means something only once Ready() is true, as logged_in_ is not set before that.
  Clock::duration LoginTime() const { return logged_in_ - login_sent_; }
  const std::vector<Clock::duration>& Waits() const { return waits_; }

  void LogIn() {
    // The number makes each client an account of its own: client 7 sends {"uid":"load
    // 7","token":"secret 7"}. The doubled braces are fmt's way to write single ones.
    msg::CSLogin login;
    login.setLoginStr(fmt::format(R"({{"uid":"load {0}","token":"secret {0}"}})", number_));
    Send(login);
    login_sent_ = Clock::now();
  }

  void StartPlaying() { Ask(); }
  void StopCounting() { counting_ = false; }

  // Whatever has arrived.
  void Read() {
    char buffer[1 << 16];
    // Takes at most 64 KiB and never blocks. What is left stays in the socket, and the next poll
    // in Serve reports it again at once.
    const ssize_t size = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (size <= 0) return;
    // A frame may be split between two receives: the decoder is kept for the life of the
    // connection and calls On only for whole frames.
    decoder_.Feed({buffer, static_cast<size_t>(size)}, [this](const Frame& frame) { On(frame); });
  }

 private:
  // Moves forward only: SCLoginResult leads to kEntering and SCInitFinish to kPlaying. A frame
  // that the current phase does not wait for is dropped.
  enum class Phase { kLoggingIn, kEntering, kPlaying };

  void On(const Frame& frame) {
    if (phase_ == Phase::kLoggingIn && frame.id == MsgDef::SCLoginResult) {
      msg::SCLoginResult result;
      DecodeMessage(frame.body, result);
      msg::CSCharacterLogin enter;
      enter.setToken(result.getToken());
      Send(enter);
      phase_ = Phase::kEntering;
    } else if (phase_ == Phase::kEntering && frame.id == MsgDef::SCInitFinish) {
      logged_in_ = Clock::now();
      phase_ = Phase::kPlaying;
    } else if (phase_ == Phase::kPlaying && asked_ &&
               (frame.id == MsgDef::SCMsgFill || frame.id == MsgDef::SCGainMailMessage)) {
      // One request is under way at a time, and its answer sends the next, so the load follows the
      // servers' pace. Until StartPlaying sets asked_, frames of these two kinds are ignored, as
      // when others are still logging in.
      asked_ = false;
      if (counting_) waits_.push_back(Clock::now() - asked_at_);
      Ask();
    }
  }

  // A change of the settings, which is stored, and a look at the mail, which is not.
  void Ask() {
    if (++asks_ % 2 == 0) {
      msg::CSSetConfig settings;
      // Even asks come here, so asks 2, 4, 6 and 8 send false, true, false and true: each one
      // differs from the setting sent before it.
      settings.setMusic(asks_ % 4 == 0);
      Send(settings);
    } else {
      msg::CSGainMailMessage mail;
      mail.setPage(1);
      Send(mail);
    }
    asked_ = true;
    asked_at_ = Clock::now();
  }

  // The socket blocks, and send may take only part of a frame, hence the loop. MSG_NOSIGNAL turns
  // a closed connection into an error that can be thrown, where SIGPIPE would end the process.
  void Send(const msg_base& message) {
    const std::string frame = EncodeFrame(MsgId(message), ++sequence_, EncodeMessage(message));
    for (std::string_view left = frame; !left.empty();) {
      const ssize_t sent = ::send(socket_, left.data(), left.size(), MSG_NOSIGNAL);
      if (sent <= 0) throw std::runtime_error("the servers stopped reading");
      left.remove_prefix(static_cast<size_t>(sent));
    }
  }

  const int number_;
  const int socket_;
  FrameDecoder decoder_;
  Phase phase_ = Phase::kLoggingIn;
  int sequence_ = 0;
  int asks_ = 0;
  bool asked_ = false;
  bool counting_ = true;
  Clock::time_point asked_at_;
  Clock::time_point login_sent_;
  Clock::time_point logged_in_;
  std::vector<Clock::duration> waits_;
};

// Reads what has arrived for every client, for that long or until `done`.
template <class Done>
void Serve(std::vector<std::unique_ptr<LoadClient>>& clients, Clock::duration time, Done done) {
  // Entry i belongs to clients[i], so the list of clients must not change while this runs. All
  // reading and answering happens on the calling thread, and so LoadClient needs no locks.
  std::vector<pollfd> sockets;
  for (const auto& client : clients) sockets.push_back({.fd = client->Socket(), .events = POLLIN});
  const auto end = Clock::now() + time;
  while (Clock::now() < end && !done()) {
    // The wait of 1 ms at most lets the loop look at the time and at `done` even when nothing
    // arrives.
    if (::poll(sockets.data(), sockets.size(), 1) <= 0) continue;
    for (size_t i = 0; i < sockets.size(); ++i) {
      if (sockets[i].revents & POLLIN) clients[i]->Read();
    }
  }
}

void SandboxUnderLoad(benchmark::State& state) {
  ConfigUtil::SetSource(TablesInFolder(Service<AppFolders>().Content()));
  ConfFact::Register();
  for (auto _ : state) {
    // A new folder for each pass gives an empty database, so the accounts are new. Declared first,
    // it outlives the servers that use it.
    const TempDir folder;
    sandbox::Sandbox servers({.database = folder / "sandbox.db"});
    ServerLoop loop(servers);

    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.push_back(std::make_unique<LoadClient>(servers.Game().Port(), i));
    }
    // Drops the turns measured while the clients were connecting, so that the next call tells of
    // the logins.
    loop.TakeLongestTurn();
    for (const auto& client : clients) client->LogIn();
    const auto all_ready = [&] {
      return std::ranges::all_of(clients, [](const auto& client) { return client->Ready(); });
    };
    Serve(clients, kLongestLogin, all_ready);
    // Serve returns alike when all are ready and when the time is up, so it is asked again here.
    if (!all_ready()) throw std::runtime_error("not every client could log in");
    const double login_turn = loop.TakeLongestTurn();
    Clock::duration slowest_login{};
    for (const auto& client : clients) slowest_login = std::max(slowest_login, client->LoginTime());

    for (const auto& client : clients) client->StartPlaying();
    Serve(clients, kLoadTime, [] { return false; });
    for (const auto& client : clients) client->StopCounting();

    std::vector<Clock::duration> waits;
    for (const auto& client : clients)
      std::ranges::copy(client->Waits(), std::back_inserter(waits));
    std::ranges::sort(waits);
    const double per_second =
        static_cast<double>(waits.size()) / duration<double>(kLoadTime).count();
    // The list must be sorted by now. With an even count this is the upper of the two middle
    // waits: of four, the third.
    const double median = waits.empty() ? 0 : Milliseconds(waits[waits.size() / 2]);

    // The time per answer over all clients, not the wait of one: 8,000 answers in 4 s are 2,000/s,
    // or 0.5 ms each, while each of 200 clients waits about 100 ms.
    Figure(state, "ms/request", 1000 / per_second,
           "sandbox, 200 clients on loopback: milliseconds per request (at most 0.5 is 2,000/s)",
           0.5);
    Figure(state, "median_ms", median, "sandbox, 200 clients: median wait for an answer (ms)", 100);
    Figure(state, "login_turn_ms", login_turn,
           "sandbox, 200 logging in at once: longest turn of the servers' loop (ms)", 50);
    Figure(state, "slowest_login_s", duration<double>(slowest_login).count(),
           "sandbox, 200 logging in at once: the slowest login (s)", 10);
  }
}

// One pass already lasts the whole load time. The work is done on the servers' thread, so real
// time is measured and not this thread's CPU time.
BENCHMARK(SandboxUnderLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
