#include "net/link.h"

#include <google/protobuf/message.h>
#include <sys/socket.h>

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "net/frame.h"
#include "net/msg_handler.h"
#include "protocol/codec.h"

using asio::ip::tcp;

namespace {

// The block that a batch is made with and keeps. A read takes at most a quarter of it from the
// socket, so the messages of a receive fit it unless they are far larger than their bytes; more
// goes in blocks of their own, which go when the batch is cleared. Its pages are the system's
// until they are written.
constexpr size_t kKeptBatchBytes = size_t{1} << 20;
// Blocks beyond the kept one.
constexpr size_t kBatchBlockBytes = size_t{64} << 10;
// Batches kept by a link between receives.
constexpr size_t kKeptBatches = 4;
// The messages of a receive, and its records of their own, that a batch has room for from the
// start, so that a batch that has been filled before takes no memory to fill again. A receive of
// more makes room for them, which the batch gives back when it is cleared.
constexpr size_t kKeptMessages = 256;
// Bodies up to this size are parsed into records that are used again; larger ones into the arena,
// so that no kept record holds the room of a large body.
constexpr size_t kReusedBodyBytes = 4096;
// A link keeps spare records whose bodies, the largest that each has held, come to at most this.
constexpr size_t kSpareRecordBytes = size_t{512} << 10;

// Records that dispatched batches held, by message id, to parse later frames into. Parsing into a
// record that has held one of its kind takes no memory that the record does not already have.
class SpareRecords {
 public:
  std::unique_ptr<msg_base> Take(int32_t msgid, size_t& body_size) {
    const auto found = spare_.find(msgid);
    if (found == spare_.end() || found->second.empty()) return nullptr;
    MsgBatch::Record record = std::move(found->second.back());
    found->second.pop_back();
    bytes_ -= record.body_size;
    body_size = record.body_size;
    return std::move(record.message);
  }

  // Keeps what it has room for and frees the rest.
  void Keep(std::vector<MsgBatch::Record>& records) {
    for (MsgBatch::Record& record : records) {
      if (bytes_ + record.body_size > kSpareRecordBytes) continue;
      bytes_ += record.body_size;
      spare_[record.msgid].push_back(std::move(record));
    }
    records.clear();
  }

 private:
  std::unordered_map<int32_t, std::vector<MsgBatch::Record>> spare_;
  size_t bytes_ = 0;
};

}  // namespace

MsgBatch::MsgBatch()
    : block_(std::make_unique_for_overwrite<char[]>(kKeptBatchBytes)),
      block_size_(kKeptBatchBytes) {
  messages.reserve(kKeptMessages);
  records.reserve(kKeptMessages);
  MakeArena();
}

MsgBatch::~MsgBatch() {
  messages.clear();
  arena_.reset();  // Before the block that it uses.
}

void MsgBatch::Clear() {
  messages.clear();
  records.clear();
  if (messages.capacity() > kKeptMessages) {
    messages = {};
    messages.reserve(kKeptMessages);
  }
  if (records.capacity() > kKeptMessages) {
    records = std::vector<Record>();
    records.reserve(kKeptMessages);
  }
  arena_.reset();
  MakeArena();
}

void MsgBatch::MakeArena() {
  google::protobuf::ArenaOptions options;
  options.max_block_size = kBatchBlockBytes;
  options.initial_block = block_.get();
  options.initial_block_size = block_size_;
  arena_.emplace(options);
}

class Link::Reader {
 public:
  Reader(const std::vector<std::string>& addresses, int port, bool expect_key)
      : expect_key_(expect_key) {
    std::vector<tcp::endpoint> endpoints;
    for (const std::string& address : addresses) {
      endpoints.emplace_back(asio::ip::make_address(address), static_cast<uint16_t>(port));
    }
    traffic_ = {.phase = Traffic::Phase::kConnecting, .remote_port = port};
    asio::async_connect(socket_, endpoints,
                        [this](std::error_code error, const tcp::endpoint&) { OnConnect(error); });
    // Made here, so that a link holds the same batches from its first receive to its last.
    for (size_t i = 0; i < kKeptBatches; ++i) spare_.push_back(std::make_unique<MsgBatch>());
    thread_ = std::thread([this] { io_.run(); });
  }

  ~Reader() {
    io_.stop();
    thread_.join();
  }

  // Once connected, the descriptor stays the same until the reader is destroyed.
  int Descriptor() const { return descriptor_; }

  News Take() {
    const std::scoped_lock lock(mutex_);
    return {news_.state, news_.error, std::exchange(news_.batches, {}), news_.key};
  }

  // The batches are cleared on this reader's thread as soon as it is free, so that what a batch
  // held goes while the link waits, not at its next receive.
  void GiveBack(std::vector<std::unique_ptr<MsgBatch>>& batches) {
    {
      const std::scoped_lock lock(mutex_);
      const size_t before = given_back_.size();
      while (!batches.empty() && given_back_.size() + spare_.size() < kKeptBatches) {
        given_back_.push_back(std::move(batches.back()));
        batches.pop_back();
      }
      if (given_back_.size() == before) return;
    }
    asio::post(io_, [this] { ClearGivenBack(); });
  }

  Traffic GetTraffic() const {
    const std::scoped_lock lock(mutex_);
    return traffic_;
  }

 private:
  static constexpr size_t RECV_BUFFER_SIZE = 262'144;

  void OnConnect(std::error_code error) {
    if (error) return End(State::kConnectFailed, error.message());
    socket_.set_option(tcp::no_delay(true), error);
    {
      const std::scoped_lock lock(mutex_);
      descriptor_ = socket_.native_handle();
      news_.state = State::kOpen;
      traffic_.phase = Traffic::Phase::kOpen;
      traffic_.local_port = socket_.local_endpoint(error).port();
    }
    Receive();
  }

  void Receive() {
    socket_.async_read_some(asio::buffer(buffer_.get(), RECV_BUFFER_SIZE),
                            [this](std::error_code error, size_t size) { OnReceive(error, size); });
  }

  void OnReceive(std::error_code error, size_t size) {
    if (error) {
      const bool reset = error == asio::error::connection_reset;
      return End(reset ? State::kReset : State::kPeerClosed, error.message());
    }
    if (!decoded_) decoded_ = NextBatch();
    routes_.Refresh();
    try {
      decoder_.Feed({buffer_.get(), size}, [this](const Frame& frame) { Decode(frame); });
    } catch (const std::exception& bad) {
      Publish(size);
      return End(State::kBadStream, bad.what());
    }
    Publish(size);
    Receive();
  }

  void Decode(const Frame& frame) {
    if (std::exchange(expect_key_, false)) {
      const std::scoped_lock lock(mutex_);
      news_.key = frame.payload;
      return;
    }
    const MsgHandler::Route route = routes_.Of(frame.id);
    if (!route.prototype && !route.to_script) return;

    MsgWrap wrap{frame.id, frame.sequence};
    if (route.prototype && frame.body.size() <= kReusedBodyBytes) {
      size_t held = 0;
      std::unique_ptr<msg_base> message = spare_records_.Take(frame.id, held);
      if (!message || message->GetDescriptor() != route.prototype->GetDescriptor()) {
        message.reset(route.prototype->New());
        held = 0;
      }
      wrap.msg = message.get();
      decoded_->records.push_back(
          {frame.id, std::max(held, frame.body.size()), std::move(message)});
      DecodeMessage(frame.body, *decoded_->records.back().message);
    } else if (route.prototype) {
      msg_base* message = route.prototype->New(&decoded_->Arena());
      DecodeMessage(frame.body, *message);
      wrap.msg = message;
    }
    if (route.to_script) {
      wrap.hotMsg = google::protobuf::Arena::Create<std::string>(&decoded_->Arena(), frame.body);
    }
    decoded_->messages.push_back(wrap);
  }

  // A batch given back is cleared here, so that the main thread does not free what this thread
  // made.
  std::unique_ptr<MsgBatch> NextBatch() {
    std::unique_ptr<MsgBatch> batch;
    {
      const std::scoped_lock lock(mutex_);
      if (!spare_.empty()) {
        batch = std::move(spare_.back());
        spare_.pop_back();
        return batch;
      }
      if (given_back_.empty()) return std::make_unique<MsgBatch>();
      batch = std::move(given_back_.back());
      given_back_.pop_back();
    }
    Recycle(*batch);
    return batch;
  }

  void ClearGivenBack() {
    std::vector<std::unique_ptr<MsgBatch>> batches;
    {
      const std::scoped_lock lock(mutex_);
      batches.swap(given_back_);
    }
    for (const std::unique_ptr<MsgBatch>& batch : batches) Recycle(*batch);
    const std::scoped_lock lock(mutex_);
    for (std::unique_ptr<MsgBatch>& batch : batches) spare_.push_back(std::move(batch));
  }

  void Recycle(MsgBatch& batch) {
    spare_records_.Keep(batch.records);
    batch.Clear();
  }

  // An empty batch goes back among the spares.
  void Publish(size_t size) {
    if (decoded_->messages.empty()) spare_records_.Keep(decoded_->records);
    const std::scoped_lock lock(mutex_);
    if (!decoded_->messages.empty()) {
      news_.batches.push_back(std::move(decoded_));
    } else if (spare_.size() + given_back_.size() < kKeptBatches) {
      spare_.push_back(std::move(decoded_));
    } else {
      decoded_.reset();
    }
    traffic_.received += static_cast<int64_t>(size);
  }

  void End(State state, std::string error) {
    const std::scoped_lock lock(mutex_);
    news_.state = state;
    news_.error = std::move(error);
    traffic_.phase = Traffic::Phase::kEnded;
  }

  // The reading thread's own.
  asio::io_context io_;
  tcp::socket socket_{io_};
  const std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(RECV_BUFFER_SIZE);
  FrameDecoder decoder_;
  MsgHandler::Routes routes_;
  std::unique_ptr<MsgBatch> decoded_;  // Null between receives.
  SpareRecords spare_records_;
  bool expect_key_;

  mutable std::mutex mutex_;
  int descriptor_ = -1;
  News news_;
  std::vector<std::unique_ptr<MsgBatch>> given_back_;  // Dispatched, not yet cleared.
  std::vector<std::unique_ptr<MsgBatch>> spare_;       // Cleared.
  Traffic traffic_;

  std::thread thread_;
};

Link::Link(const std::vector<std::string>& addresses, int port, bool expect_key)
    : reader_(std::make_unique<Reader>(addresses, port, expect_key)) {}

Link::~Link() = default;

Link::News Link::Take() { return reader_->Take(); }

void Link::GiveBack(std::vector<std::unique_ptr<MsgBatch>> batches) { reader_->GiveBack(batches); }

std::error_code Link::Write(std::string_view bytes) {
  backlog_ += bytes;
  if (backlog_.empty()) return {};
  const ssize_t count =
      send(reader_->Descriptor(), backlog_.data(), backlog_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (count < 0) {
    if (errno == EAGAIN || errno == EINTR) return {};
    const std::error_code error(errno, std::system_category());
    backlog_.clear();
    return error;
  }
  backlog_.erase(0, count);
  sent_ += count;
  return {};
}

Traffic Link::GetTraffic() const {
  Traffic traffic = reader_->GetTraffic();
  traffic.sent = sent_;
  return traffic;
}
