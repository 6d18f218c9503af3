/*
 * Runs an HttpClient against a real HTTP server on loopback and checks when its answers reach
 * their handlers. The server accepts on a thread of its own and sends back the request's first
 * line, so an answer names the request it belongs to. The test sends two requests, lets the client
 * work through AdvanceUntil, and expects the handlers to run only in the Poll that follows.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/http/http_client.h"

namespace {

using testing::ElementsAre;

// Answers each request on loopback with its own first line, one connection at a time.
class EchoServer {
 public:
  EchoServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t size = sizeof address;
    // Binding to port 0 let the system pick a free port, so the real one must be read back before
    // Url can name it.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~EchoServer() {
    // Wakes the thread out of a blocked accept, which then fails and ends the loop in Serve;
    // without it the join below could wait forever.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

 private:
  void Serve() {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      std::string request;
      char buffer[1024];
      // A request may come in several pieces; the blank line marks the end of its headers.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = read(client, buffer, sizeof buffer);
        if (count <= 0) break;
        request.append(buffer, static_cast<size_t>(count));
      }
      // "GET /first HTTP/1.1" is cut to "GET /first".
      const std::string line = request.substr(0, request.find(" HTTP/"));
      const std::string answer =
          "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(line.size()) +
          "\r\n\r\n" + line;
      (void)!write(client, answer.data(), answer.size());
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// The main thread waits for its next frame while the answers come, and the next frame hands them
// over, however many steps each exchange takes; no handler runs in between.
TEST(Http, AnswersThatComeWhileTheMainThreadWaitsAreHandedOverInTheNextFrame) {
  const EchoServer server;
  HttpClient http;
  std::vector<std::string> answers;
  const Scope scope;
  for (const std::string_view path : {"/first", "/second"}) {
    http.Send({.url = server.Url(path)},
              {scope, [&](const HttpResponse& response) { answers.push_back(response.body); }});
  }
  http.AdvanceUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
  EXPECT_TRUE(answers.empty());
  http.Poll();
  EXPECT_THAT(answers, ElementsAre("GET /first", "GET /second"));
  EXPECT_FALSE(http.Busy());
}

}  // namespace
