// From socket to handler, against reading the same bytes and parsing the bodies with protobuf
// alone. The server writes from a process of its own, so that both count the processor time of
// the reading end alone, all its threads, and both read the bytes as they come from another
// processor, as a player's client does.

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <system_error>
#include <thread>

#include "bench/figures.h"
#include "net/frame.h"
#include "net/message_handler.h"
#include "net/net_manager.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"

namespace {

using asio::ip::tcp;

constexpr int kRounds = 500;
constexpr int kMessages = kRounds * 4;

// A ping, a small update, a list and a whole player record, over and over.
std::string MixedStream() {
  msg::SCPing ping;
  ping.setDate(1'800'000'000'000);
  msg::SCHumanUpdate update;
  update.mutableHuman().setFood(123'456);
  update.mutableHuman().setDiamond(980);
  msg::SCHumanRecordInit record;
  for (int sn = 1; sn <= 20; ++sn) {
    record.mutableHumanRecord().addGuideRecords(sn);
    record.mutableHumanRecord().addBuyAvatar().setAvatarSn(sn);
  }
  msg::SCCharacterLoginResult login;
  login.setResultCode(1);
  login.setHuman(*update.getHuman());
  login.mutableHuman().setName("Warden of the Northern March");
  login.mutableHuman().setClientSet(std::string(200, 'x'));
  login.mutableHuman().mutableSettings().setLang("en");

  std::string stream;
  for (int round = 0; round < kRounds; ++round) {
    for (const msg_base* each : std::initializer_list<msg_base*>{&ping, &update, &record, &login}) {
      stream += EncodeFrame(MsgId(*each), round, EncodeMessage(*each));
    }
  }
  return stream;
}

// Sends the whole stream each time it is asked. The forked process makes system calls alone, as
// another thread of this one may have held a lock at the fork.
class Server {
 public:
  Server() {
    int control[2];
    if (pipe(control) != 0) throw std::system_error(errno, std::system_category(), "pipe");
    child_ = fork();
    if (child_ < 0) throw std::system_error(errno, std::system_category(), "fork");
    if (child_ == 0) {
      close(control[1]);
      Serve(control[0]);
    }
    close(control[0]);
    ask_ = control[1];
  }

  ~Server() {
    close(ask_);
    waitpid(child_, nullptr, 0);
  }

  uint16_t Port() const { return acceptor_.local_endpoint().port(); }
  bool Gone() const { return waitpid(child_, nullptr, WNOHANG) != 0; }
  // Returns at once; the stream follows.
  void Send() const {
    if (write(ask_, "s", 1) != 1) throw std::system_error(errno, std::system_category(), "ask");
  }

  const std::string stream = MixedStream();

 private:
  [[noreturn]] void Serve(int asked) {
    const int socket = accept(acceptor_.native_handle(), nullptr, nullptr);
    char request = 0;
    while (socket >= 0 && read(asked, &request, 1) == 1) {
      for (size_t sent = 0; sent < stream.size();) {
        const ssize_t count =
            send(socket, stream.data() + sent, stream.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) _exit(1);
        sent += static_cast<size_t>(count);
      }
    }
    _exit(0);
  }

  asio::io_context io_;
  tcp::acceptor acceptor_{io_, {asio::ip::address_v4::loopback(), 0}};
  pid_t child_ = -1;
  int ask_ = -1;
};

class CountingHandler final : public IMessageHandler {
 public:
  void Register() override {
    const auto count = [this](const auto&) { ++handled; };
    On<msg::SCPing>(count);
    On<msg::SCHumanUpdate>(count);
    On<msg::SCHumanRecordInit>(count);
    On<msg::SCCharacterLoginResult>(count);
  }

  int handled = 0;
};

void ProtobufAlone(benchmark::State& state) {
  const Server server;
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect({asio::ip::address_v4::loopback(), server.Port()});
  std::map<int, const msg_base*> prototypes;
  FrameDecoder().Feed(server.stream, [&](const Frame& frame) {
    prototypes[frame.id] = FindMessageKind(frame.id)->prototype;
  });

  std::vector<char> buffer(MAX_BUFF_SIZE);
  FrameDecoder decoder;
  for (auto _ : state) {
    server.Send();
    for (int parsed = 0; parsed < kMessages;) {
      const size_t size = socket.read_some(asio::buffer(buffer));
      decoder.Feed({buffer.data(), size}, [&](const Frame& frame) {
        const std::unique_ptr<msg_base> message(prototypes[frame.id]->New());
        message->ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size()));
        ++parsed;
      });
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}

void SocketToHandler(benchmark::State& state) {
  const Server server;
  CountingHandler handler;
  handler.Register();
  NetManager& net = NetManager::Instance();
  net.Init();
  net.Connect({"127.0.0.1", server.Port()});

  for (auto _ : state) {
    server.Send();
    bool gone = false;
    for (handler.handled = 0; handler.handled < kMessages && !gone;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The rest of a frame.
      const int before = handler.handled;
      net.TcpClient().DealMessage();
      gone = handler.handled == before && server.Gone();
    }
    if (gone) {
      state.SkipWithError("the server has gone");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
  NetManager::ClearInstance();
  handler.UnRigester();
}

// The processor time of a process on a shared machine moves with the load from one second to the
// next, by more than the two differ. So they take turns, one repetition of each at a time, and the
// ratio is of the medians of those turns.
constexpr int kTurns = 9;
[[maybe_unused]] const bool kTakingTurns = [] {
  for (int turn = 0; turn < kTurns; ++turn) {
    benchmark::RegisterBenchmark("Receive/baseline", ProtobufAlone)
        ->MeasureProcessCPUTime()
        ->Repetitions(1);
    benchmark::RegisterBenchmark("Receive/to_handler", SocketToHandler)
        ->MeasureProcessCPUTime()
        ->Repetitions(1);
  }
  return true;
}();
[[maybe_unused]] const int kReceiveLimit = RatioLimit("Receive/to_handler", 1.2);

}  // namespace
