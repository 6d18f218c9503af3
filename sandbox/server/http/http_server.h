// The sandbox's web server, on loopback. Services add routes; tests script failures and read back
// what was asked. Every method may be called from any thread but a handler's.
#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

struct HttpCall {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;
  std::string body;
};

struct HttpReply {
  static HttpReply Json(std::string text) { return {200, std::move(text), "application/json"}; }

  int status = 200;
  std::string body = {};
  std::string content_type = "application/octet-stream";
  // For an answer that another thread gives. When set, the call waits for it while the server's
  // other calls go on, and sends what it returns instead. It must return in a few seconds.
  std::function<HttpReply()> later = {};
};

// Ways to spoil the reply that a route gives.
enum class HttpFault {
  Corrupt,  // One byte of the body is wrong.
  Cut,      // The connection closes halfway through the body.
  Stall,    // The second half of the body waits for ClearScripts().
};

class HttpServer {
 public:
  // Handlers run on the server's threads, one at a time. One that throws answers 500. Each
  // connection has a thread of its own, so one that sends slowly or not at all holds up no other,
  // and its whole request must have come by a deadline. Past a bound, a new connection takes the
  // place of the one that has been sending its request longest, which is answered 503; when every
  // connection's request is in already, the new one is answered 503 at once.
  using Handler = std::function<HttpReply(const HttpCall&)>;

  static constexpr int kAnyFreePort = 0;
  static constexpr int kAlways = std::numeric_limits<int>::max();

  // Listens from now on. Throws std::runtime_error when the port is taken.
  explicit HttpServer(int port = kAnyFreePort);
  ~HttpServer();

  int Port() const;
  // "http://127.0.0.1:<port>"
  std::string Origin() const;

  // Serves GET, HEAD and POST for the paths that begin with the prefix; the longest prefix wins.
  void AddRoute(std::string path_prefix, Handler handler);
  // Returns once the handler is no longer running.
  void RemoveRoute(const std::string& path_prefix);

  // Applies to the next `times` calls whose path contains `path_part`; earlier scripts go first.
  void Script(std::string path_part, HttpReply reply, int times = 1);
  void Script(std::string path_part, HttpFault fault, int times = 1);
  void ClearScripts();

  // For the connections from now on; at first, 10 seconds.
  void SetRequestDeadline(std::chrono::milliseconds deadline);

  // Refuses connections until Resume(), which listens on the same port again.
  void Suspend();
  void Resume();

  // The calls since ForgetCalls() whose path contains `path_part`, oldest first.
  std::vector<HttpCall> Calls(std::string_view path_part = {}) const;
  void ForgetCalls();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
