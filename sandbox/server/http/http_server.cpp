#include "sandbox/server/http/http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "engine/base/guard.h"

namespace sandbox {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// Connections served at once. Past them a newcomer takes the place of the slowest still sending
// its request, or, when none is, is turned away with a 503 at once by a few more threads.
constexpr size_t kMostConnections = 64;
constexpr size_t kTurningAway = 4;
// How long a new connection is given to send the head of its request before it takes a place,
// and the threads that wait so. A client sends its head at once; one that does not within this
// while is counted among the slow.
constexpr std::chrono::milliseconds kPromptness{100};
constexpr std::chrono::milliseconds kPeekAgainAfter{5};
constexpr size_t kWaitingForHeads = 64;
// A prompt connection gives way only once it has had this long for the rest of its request.
constexpr std::chrono::seconds kPromptGrace{1};
constexpr std::chrono::milliseconds kWriteTimeout{5000};
constexpr std::chrono::milliseconds kRequestDeadline{10'000};
constexpr size_t kMaxRequestBody = 1 << 20;
constexpr size_t kCallsRemembered = 4096;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;

struct ScriptedCall {
  std::string path_part;
  std::variant<HttpReply, HttpFault> outcome;
  int times;
};

// The library's default would let a second sandbox share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// A thread for each open connection, up to a bound; idle threads are reused. A pool of a few
// threads would let a few connections that never finish their request stall every other call.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override {
    {
      const std::scoped_lock lock(mutex_);
      jobs_.push_back(std::move(job));
      if (jobs_.size() > idle_ &&
          threads_.size() < kMostConnections + kTurningAway + kWaitingForHeads) {
        threads_.emplace_back([this] { Work(); });
      }
    }
    wake_.notify_one();
  }

  void shutdown() override {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (jobs_.empty()) return;
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

// A connection that holds one of the places served at once.
struct Connection {
  socket_t socket;
  // Whether the head of its request had come by the time it took its place, and when that was.
  bool prompt = false;
  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  // Set, under the places' lock, once it has given way to a newer one before its request was in.
  std::atomic<bool> given_way = false;
  bool request_in = false;
};

// The places for connections served at once. When all are taken, a newcomer takes the place of
// the one that has been reading its request longest, that is the slowest to deliver it: so a
// crowd of connections that trickle a byte now and then cannot keep a whole request out, however
// quickly they come back. One that had sent its head when it came is passed over for a while, so
// that a crowd that comes back the moment it is cut cannot push out a whole request before it is
// read. Only when every place holds a request already read, or one so passed over, is the
// newcomer turned away.
class Places {
 public:
  // False when the connection is to be turned away.
  bool Take(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    if (taken_ == kMostConnections) {
      const auto now = std::chrono::steady_clock::now();
      auto slowest = std::ranges::find(reading_, false, &Connection::prompt);
      if (slowest == reading_.end()) {
        slowest = std::ranges::find_if(
            reading_, [&](const Connection* each) { return now - each->since >= kPromptGrace; });
      }
      if (slowest == reading_.end()) return false;
      // Its place passes to the newcomer; waking its read ends it.
      (*slowest)->given_way = true;
      ::shutdown((*slowest)->socket, SHUT_RD);
      reading_.erase(slowest);
    } else {
      ++taken_;
    }
    reading_.push_back(&connection);
    return true;
  }

  // False when the connection has given way, and its request is not to be served.
  bool RequestIn(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    if (connection.given_way) return false;
    std::erase(reading_, &connection);
    connection.request_in = true;
    return true;
  }

  // Before the socket is closed: the place is not touched after this.
  void Leave(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    if (connection.given_way) return;
    std::erase(reading_, &connection);
    --taken_;
  }

 private:
  std::mutex mutex_;
  // Oldest first.
  std::deque<Connection*> reading_;
  size_t taken_ = 0;
};

// The connection that this thread serves.
thread_local Connection* serving = nullptr;

// A connection whose request must have come in whole by a deadline: a client that sends a byte
// now and then would keep a mere read timeout waiting for as long as it likes.
class DeadlineStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  DeadlineStream(Connection& connection, Clock::time_point deadline)
      : connection_(connection), socket_(connection.socket), deadline_(deadline) {}

  bool is_readable() const override { return begin_ < end_ || Wait(POLLIN, deadline_); }
  bool is_writable() const override { return Wait(POLLOUT, Clock::now() + kWriteTimeout); }

  ssize_t read(char* into, size_t size) override {
    if (begin_ == end_) {
      if (!Wait(POLLIN, deadline_) || connection_.given_way) return -1;
      ssize_t got = 0;
      do {
        got = ::recv(socket_, buffer_, sizeof buffer_, 0);
      } while (got < 0 && errno == EINTR);
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<size_t>(got);
    }
    const size_t taken = std::min(size, end_ - begin_);
    std::copy_n(buffer_ + begin_, taken, into);
    begin_ += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, size_t size) override {
    // What the library would say of the cut-off request: the connection is told it is busy instead.
    if (connection_.given_way) return -1;
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
      sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(::getsockname, ip, port);
  }
  socket_t socket() const override { return socket_; }

 private:
  bool Wait(short event, Clock::time_point until) const {
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return false;
      pollfd watched{.fd = socket_, .events = event, .revents = 0};
      const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
      if (ready > 0) return true;
      if (ready == 0 || errno != EINTR) return false;
    }
  }

  void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = {};
    if (query(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        address.sin_family != AF_INET || !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
      return;
    ip = text;
    port = ntohs(address.sin_port);
  }

  Connection& connection_;
  socket_t socket_;
  Clock::time_point deadline_;
  char buffer_[4096];
  size_t begin_ = 0;
  size_t end_ = 0;
};

// One request on each connection, read by a deadline; a connection past the bound, or one that
// gives way to a newer one, is told to come back later and closed.
class DeadlineServer final : public httplib::Server {
 public:
  std::atomic<std::chrono::milliseconds> deadline{kRequestDeadline};

  // Called by the handler on the connection's thread: false when the request is not to be served.
  bool RequestIn() { return !serving || places_.RequestIn(*serving); }

  // The library's queue of connections not yet taken holds a handful: past them, a client waits a
  // second or more to connect, as if the server were far away.
  void LengthenTheQueue() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t socket) override {
    bool served = false;
    Connection connection{.socket = socket, .prompt = HeadArrives(socket)};
    if (!places_.Take(connection)) {
      TurnAway(socket);
    } else {
      serving = &connection;
      DeadlineStream stream(connection, DeadlineStream::Clock::now() + deadline.load());
      bool closed = false;
      served = process_request(stream, true, closed, [](httplib::Request&) {});
      serving = nullptr;
      places_.Leave(connection);
      if (connection.given_way) TurnAway(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
  }

  // Whether the whole head of the request is there, or comes within kPromptness. Nothing is read.
  static bool HeadArrives(socket_t socket) {
    const auto until = std::chrono::steady_clock::now() + kPromptness;
    char head[4096];
    for (;;) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
      const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      const ssize_t got = ::recv(socket, head, sizeof head, MSG_PEEK | MSG_DONTWAIT);
      if (got <= 0 && !(got < 0 && errno == EINTR)) return false;
      const std::string_view seen(head, static_cast<size_t>(std::max<ssize_t>(got, 0)));
      if (seen.find("\r\n\r\n") != std::string_view::npos) return true;
      if (seen.size() == sizeof head) return false;
      // Part of it is there: what is readable stays readable, so the rest is looked for again.
      std::this_thread::sleep_for(kPeekAgainAfter);
    }
  }

  // What the client has sent so far is read first: closing on unread bytes would reset the
  // connection and lose the answer.
  static void TurnAway(socket_t socket) {
    char ignored[4096];
    while (::recv(socket, ignored, sizeof ignored, MSG_DONTWAIT) > 0) {
    }
    static constexpr std::string_view kBusy =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_WR);
  }

  Places places_;
};

}  // namespace

class HttpServer::Impl {
 public:
  void Listen();
  void Stop();
  void ReleaseStalls();
  void SetDeadline() {
    if (server_) server_->deadline = deadline;
  }

  int port = 0;
  std::chrono::milliseconds deadline = kRequestDeadline;

  std::mutex mutex;
  std::map<std::string, Handler> routes;
  std::vector<ScriptedCall> scripts;
  std::deque<HttpCall> calls;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);
  std::optional<ScriptedCall> TakeScript(const std::string& path);
  HttpReply Route(const HttpCall& call) const;
  void SendInHalves(HttpReply reply, HttpFault fault, httplib::Response& response);

  std::unique_ptr<DeadlineServer> server_;
  std::thread listener_;
  std::condition_variable stalls_released_;
  int stall_generation_ = 0;
  bool stopping_ = false;
};

void HttpServer::Impl::Listen() {
  if (server_) return;
  auto server = std::make_unique<DeadlineServer>();
  server->deadline = deadline;
  server->new_task_queue = [] { return new ConnectionThreads(); };
  server->set_socket_options(ReuseAddressOnly);
  server->set_tcp_nodelay(true);
  server->set_payload_max_length(kMaxRequestBody);
  // An idle connection would hold a worker, and hold up Stop(), for seconds.
  server->set_keep_alive_max_count(1);
  const auto serve = [this, server = server.get()](const httplib::Request& request,
                                                   httplib::Response& response) {
    if (server->RequestIn()) Serve(request, response);
  };
  server->Get(".*", serve).Post(".*", httplib::Server::Handler(serve));

  const int wanted = port;
  if (wanted == kAnyFreePort) port = server->bind_to_any_port(kLoopback);
  if (wanted == kAnyFreePort ? port < 0 : !server->bind_to_port(kLoopback, port)) {
    throw std::runtime_error("cannot listen for HTTP on port " + std::to_string(wanted));
  }
  server->LengthenTheQueue();
  stopping_ = false;
  server_ = std::move(server);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A server that is not running yet would ignore stop().
  while (!server_->is_running()) std::this_thread::yield();
}

void HttpServer::Impl::Stop() {
  if (!server_) return;
  {
    const std::scoped_lock lock(mutex);
    stopping_ = true;
    ReleaseStalls();
  }
  server_->stop();
  listener_.join();
  server_.reset();
}

void HttpServer::Impl::ReleaseStalls() {
  ++stall_generation_;
  stalls_released_.notify_all();
}

void HttpServer::Impl::Serve(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(mutex);
  if (calls.size() == kCallsRemembered) calls.pop_front();
  calls.push_back(
      {request.method, request.path, {request.params.begin(), request.params.end()}, request.body});

  const std::optional<ScriptedCall> script = TakeScript(request.path);
  const HttpFault* fault = script ? std::get_if<HttpFault>(&script->outcome) : nullptr;
  HttpReply reply = script && !fault ? std::get<HttpReply>(script->outcome) : Route(calls.back());
  if (reply.later) {
    const std::function<HttpReply()> later = std::move(reply.later);
    lock.unlock();
    reply = {kInternalError};
    Guarded("sandbox reply to " + request.path, [&] { reply = later(); });
    lock.lock();
  }
  response.status = reply.status;
  if (fault && !reply.body.empty()) {
    if (*fault != HttpFault::Corrupt) return SendInHalves(std::move(reply), *fault, response);
    reply.body[reply.body.size() / 2] ^= 1;
  }
  response.set_content(reply.body, reply.content_type);
}

std::optional<ScriptedCall> HttpServer::Impl::TakeScript(const std::string& path) {
  const auto script = std::ranges::find_if(scripts, [&](const ScriptedCall& each) {
    return each.times > 0 && path.find(each.path_part) != std::string::npos;
  });
  if (script == scripts.end()) return std::nullopt;
  --script->times;
  return *script;
}

HttpReply HttpServer::Impl::Route(const HttpCall& call) const {
  // Of the prefixes of one path, the longest sorts last.
  for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
    if (!call.path.starts_with(route->first)) continue;
    HttpReply reply{kInternalError};
    Guarded("sandbox route " + route->first, [&] { reply = route->second(call); });
    return reply;
  }
  return {kNotFound};
}

void HttpServer::Impl::SendInHalves(HttpReply reply, HttpFault fault, httplib::Response& response) {
  const size_t size = reply.body.size();
  auto send = [this, fault, generation = stall_generation_, body = std::move(reply.body)](
                  size_t, size_t, httplib::DataSink& sink) {
    const size_t half = body.size() / 2;
    if (!sink.write(body.data(), half) || fault == HttpFault::Cut) return false;
    std::unique_lock lock(mutex);
    stalls_released_.wait(lock, [&] { return stopping_ || stall_generation_ != generation; });
    if (stopping_) return false;
    lock.unlock();
    return sink.write(body.data() + half, body.size() - half);
  };
  response.set_content_provider(size, reply.content_type, std::move(send));
}

HttpServer::HttpServer(int port) : impl_(std::make_unique<Impl>()) {
  impl_->port = port;
  impl_->Listen();
}

HttpServer::~HttpServer() { impl_->Stop(); }

int HttpServer::Port() const { return impl_->port; }

std::string HttpServer::Origin() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(Port());
}

void HttpServer::AddRoute(std::string path_prefix, Handler handler) {
  const std::scoped_lock lock(impl_->mutex);
  impl_->routes[std::move(path_prefix)] = std::move(handler);
}

void HttpServer::RemoveRoute(const std::string& path_prefix) {
  const std::scoped_lock lock(impl_->mutex);
  impl_->routes.erase(path_prefix);
}

void HttpServer::Script(std::string path_part, HttpReply reply, int times) {
  const std::scoped_lock lock(impl_->mutex);
  impl_->scripts.push_back({std::move(path_part), std::move(reply), times});
}

void HttpServer::Script(std::string path_part, HttpFault fault, int times) {
  const std::scoped_lock lock(impl_->mutex);
  impl_->scripts.push_back({std::move(path_part), fault, times});
}

void HttpServer::ClearScripts() {
  const std::scoped_lock lock(impl_->mutex);
  impl_->scripts.clear();
  impl_->ReleaseStalls();
}

void HttpServer::SetRequestDeadline(std::chrono::milliseconds deadline) {
  const std::scoped_lock lock(impl_->mutex);
  impl_->deadline = deadline;
  impl_->SetDeadline();
}

void HttpServer::Suspend() { impl_->Stop(); }

void HttpServer::Resume() { impl_->Listen(); }

std::vector<HttpCall> HttpServer::Calls(std::string_view path_part) const {
  const std::scoped_lock lock(impl_->mutex);
  std::vector<HttpCall> matches;
  std::ranges::copy_if(impl_->calls, std::back_inserter(matches), [&](const HttpCall& call) {
    return call.path.find(path_part) != std::string::npos;
  });
  return matches;
}

void HttpServer::ForgetCalls() {
  const std::scoped_lock lock(impl_->mutex);
  impl_->calls = std::deque<HttpCall>();
}

}  // namespace sandbox
