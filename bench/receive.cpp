// From socket to handler, against reading the same bytes and parsing the bodies with protobuf
// alone. Both count the processor time of the whole process, the writing end included.

#include <benchmark/benchmark.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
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

struct Server {
  void Accept() { socket = acceptor.accept(); }
  void Send() { asio::write(socket, asio::buffer(stream)); }

  asio::io_context io;
  tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
  tcp::socket socket{io};
  const std::string stream = MixedStream();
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
  Server server;
  tcp::socket socket(server.io);
  socket.connect(server.acceptor.local_endpoint());
  server.Accept();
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
  Server server;
  CountingHandler handler;
  handler.Register();
  NetManager& net = NetManager::Instance();
  net.Init();
  net.Connect({"127.0.0.1", server.acceptor.local_endpoint().port()});
  server.Accept();

  for (auto _ : state) {
    server.Send();
    for (handler.handled = 0; handler.handled < kMessages;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The rest of a frame.
      net.TcpClient().DealMessage();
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
