// The engine's HTTP client against the sandbox's web server.
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/service.h"
#include "engine/http/http_client.h"
#include "sandbox/server/http/http_server.h"
#include "tests/support/log_check.h"

namespace {

using namespace std::chrono_literals;
using sandbox::HttpCall;
using sandbox::HttpFault;
using sandbox::HttpReply;

// Runs the client against a real server on the loopback. The client moves only when polled, so
// callbacks run on the test's thread and may write to its locals. The route "/" also answers
// "/file", the path that most tests ask for and script faults on.
class Http : public testing::Test {
 protected:
  Http() {
    server.AddRoute("/", [this](const HttpCall&) { return HttpReply{200, file}; });
    server.AddRoute("/echo", [](const HttpCall& call) {
      return HttpReply{201, call.method + call.query.at("q") + call.body};
    });
  }

  // Also stops when the client has nothing left to do, so a caller must still check that what it
  // waited for has come.
  void PollUntil(FunctionRef<bool()> done) {
    for (client.Poll(); client.Busy() && !done(); client.Poll()) client.Wait(10ms);
  }
  void Finish() {
    PollUntil([] { return false; });
  }
  HttpResponse Exchange(HttpRequest request) {
    HttpResponse result;
    client.Send(std::move(request), {owner, [&](const HttpResponse& reply) { result = reply; }});
    // The callback must not run inside Send: the result is still untouched here and is filled in
    // by the polling below.
    EXPECT_EQ(result.state, HttpState::Processing);
    Finish();
    return result;
  }

  // The order of these members matters. The server's route reads the file and the url needs the
  // server's origin, so each comes after what it uses. The owner is last and so ends first, taking
  // its callbacks with it.
  const std::string file = std::string(100'000, 'a') + std::string(100'000, 'b');
  sandbox::HttpServer server;
  const std::string url = server.Origin() + "/file";
  HttpClient& client = Service<HttpClient>();
  Scope owner;
};

TEST_F(Http, PostsAndReadsAReplyOfAnyStatus) {
  const HttpResponse reply = Exchange({.url = server.Origin() + "/echo?q=" + UrlEncode(" &é"),
                                       .method = "POST",
                                       .headers = {{"Content-Type", "application/json"}},
                                       .body = "{}"});
  EXPECT_EQ(reply.state, HttpState::Finished);
  EXPECT_EQ(reply.status, 201);
  // The echo puts together the method, the decoded query and the body: "POST", " &é" and "{}".
  EXPECT_EQ(reply.body, "POST &é{}");
  EXPECT_EQ(HttpClient::Fetch({.url = url, .method = "HEAD"}).content_length, std::ssize(file));
}

TEST_F(Http, StreamsTheBodyAsItArrives) {
  // The stalled reply stops after half of the body, 100,000 of 200,000 bytes, until the scripts
  // are cleared.
  server.Script("file", HttpFault::Stall);
  std::string streamed;
  std::pair<int64_t, int64_t> progress;
  bool ok = false;
  client.Stream({.url = url},
                {.on_data = {owner, [&](std::string_view bytes) { streamed += bytes; }},
                 .on_progress = {owner, [&](int64_t got, int64_t all) { progress = {got, all}; }},
                 .on_done = {owner, [&](const HttpResponse& reply) { ok = reply.Ok(); }}});
  PollUntil([&] { return streamed.size() == file.size() / 2; });
  EXPECT_EQ(progress, (std::pair<int64_t, int64_t>{100'000, 200'000}));
  server.ClearScripts();
  Finish();
  EXPECT_TRUE(ok);
  // Compared inside EXPECT_TRUE so that a failure does not print 200,000 characters.
  EXPECT_TRUE(streamed == file);
}

TEST_F(Http, NothingRunsAfterAnAbortOrTheOwnersEnd) {
  const Callback<void(const HttpResponse&)> never = {owner, [] { FAIL(); }};
  HttpRequestId id = 0;
  // The handler reads the id when it runs, which is after Stream has returned and assigned it.
  id = client.Stream({.url = url}, {.on_headers = {owner, [&] { client.Abort(id); }},
                                    .on_data = {owner, [] { FAIL(); }},
                                    .on_done = never});
  Finish();

  server.Script("file", HttpFault::Stall);
  client.Send({.url = url}, never);
  // The aborted stream was the first call. Waiting for the second makes sure that the owner ends
  // while its request is under way.
  PollUntil([&] { return server.Calls().size() == 2; });
  owner.End();
  client.Poll();
  EXPECT_FALSE(client.Busy());
}

// Opens a blocking connection to the loopback, which the caller must close.
int Connect(int port) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return connection;
}

// Each holds a thread of the server until its read times out.
TEST_F(Http, ConnectionsThatNeverFinishARequestHoldUpNoOther) {
  constexpr int kIdle = 16;
  // The blank line that ends the headers is missing, so the server keeps waiting for more.
  const std::string half = "GET /file HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  std::vector<int> idle;
  for (int i = 0; i < kIdle; ++i) {
    const int connection = Connect(server.Port());
    ASSERT_EQ(send(connection, half.data(), half.size(), MSG_NOSIGNAL), std::ssize(half));
    idle.push_back(connection);
  }
  const HttpResponse reply = Exchange({.url = url, .timeout = 2});
  for (const int connection : idle) close(connection);
  EXPECT_EQ(reply.state, HttpState::Finished);
  EXPECT_EQ(reply.body.size(), file.size());
}

// Opens connections that have sent the start of a request and no more.
std::vector<int> StartRequests(int port, int count) {
  std::vector<int> started;
  for (int i = 0; i < count; ++i) {
    started.push_back(Connect(port));
    // The last header has no line end, so any bytes sent later only lengthen its value.
    const std::string_view start = "GET /file HTTP/1.1\r\nX-Slow: ";
    send(started.back(), start.data(), start.size(), MSG_NOSIGNAL);
  }
  return started;
}

// Waits for `count` of the open connections to be closed by the server, and gives what each was
// told; those it closed leave `open`.
std::vector<std::string> AnswersOfTheClosed(std::vector<int>& open, size_t count) {
  // The entries of `watched` and `answers` share their indexes, which is why closed connections
  // are blanked out below and not erased.
  std::vector<pollfd> watched;
  for (const int connection : open) watched.push_back({connection, POLLIN, 0});
  std::vector<std::string> answers(open.size());
  std::vector<std::string> closed;
  while (closed.size() < count) {
    // After five seconds without any event the wait is given up and fewer than `count` answers
    // come back, so callers check the size. There may also be more, as one round handles every
    // connection that is ready.
    if (poll(watched.data(), watched.size(), 5000) <= 0) break;
    for (size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      char answer[256];
      const ssize_t got = recv(watched[i].fd, answer, sizeof answer, 0);
      if (got > 0) {
        answers[i].append(answer, static_cast<size_t>(got));
        continue;
      }
      // Zero means an orderly end and a negative result an error such as a reset. Either way,
      // nothing more will come.
      closed.push_back(answers[i]);
      // poll passes over negative descriptors, and the search below takes the connection as gone.
      watched[i].fd = -1;
    }
  }
  // The descriptors themselves stay open here. Callers therefore keep a second list to close them
  // from.
  std::erase_if(open, [&](int connection) {
    return std::ranges::none_of(watched, [&](const pollfd& each) { return each.fd == connection; });
  });
  return closed;
}

// However quickly connections that never finish their request come back, a whole request takes
// the place of the one that has waited longest for its own.
TEST_F(Http, AWholeRequestTakesThePlaceOfTheSlowestWhenEveryPlaceIsTaken) {
  // So long that no connection is closed for being late, only for want of a place.
  server.SetRequestDeadline(1h);
  ASSERT_EQ(Exchange({.url = url}).status, 200);  // The client is ready.
  constexpr int kPlaces = 64;
  // 70 connections for 64 places, so six must go.
  constexpr int kSlow = kPlaces + 6;
  const std::vector<int> slow = StartRequests(server.Port(), kSlow);
  std::vector<int> open = slow;
  // The six past the bound each took the place of an older one; then every place is taken.
  std::vector<std::string> closed = AnswersOfTheClosed(open, kSlow - kPlaces);
  ASSERT_EQ(closed.size(), kSlow - kPlaces);

  const HttpResponse reply = Exchange({.url = url, .timeout = 5});
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body.size(), file.size());
  // And so did the whole request.
  const std::vector<std::string> last = AnswersOfTheClosed(open, 1);
  closed.insert(closed.end(), last.begin(), last.end());
  EXPECT_EQ(closed.size(), kSlow - kPlaces + 1);
  for (const std::string& answer : closed) EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 503"));
  // Only the two whole requests reached the route. Those that were pushed out never counted as
  // calls.
  EXPECT_EQ(server.Calls("file").size(), 2);
  for (const int connection : slow) close(connection);
}

// A crowd that comes back the moment it is cut pushes out the oldest of those still sending their
// requests, many times a second. A client that sends its whole request at once, if a little late,
// is not among them: it is answered.
TEST_F(Http, AWholeRequestSentALittleLateIsNotPushedOutByACrowdOfNewcomers) {
  server.SetRequestDeadline(1h);
  constexpr int kPlaces = 64;
  const int honest = Connect(server.Port());
  // Makes this connection clearly older than the whole crowd, and so the first candidate to be
  // pushed out.
  std::this_thread::sleep_for(10ms);
  // With the one above this makes 65 connections for 64 places.
  const std::vector<int> crowd = StartRequests(server.Port(), kPlaces);
  pollfd watched{.fd = honest, .events = POLLIN, .revents = 0};
  // Stays silent for up to 40 milliseconds while the crowd presses, but goes on at once if the
  // server has already answered or closed.
  poll(&watched, 1, 40);
  const std::string_view whole = "GET /file HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  send(honest, whole.data(), whole.size(), MSG_NOSIGNAL);
  std::vector<int> open = {honest};
  const std::vector<std::string> answer = AnswersOfTheClosed(open, 1);
  ASSERT_EQ(answer.size(), 1);
  EXPECT_THAT(answer[0], testing::StartsWith("HTTP/1.1 200"));
  close(honest);
  for (const int connection : crowd) close(connection);
}

// Only requests that are in already keep a newcomer out.
TEST_F(Http, PastTheBoundOfRequestsBeingAnsweredANewOneIsTurnedAway) {
  constexpr int kPlaces = 64;
  // Exactly as many stalled replies as places, so that each place stays taken by a request that is
  // in.
  server.Script("file", HttpFault::Stall, kPlaces);
  std::vector<int> answering;
  for (int i = 0; i < kPlaces; ++i) {
    answering.push_back(Connect(server.Port()));
    const std::string_view whole = "GET /file HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(answering.back(), whole.data(), whole.size(), MSG_NOSIGNAL);
  }
  while (server.Calls("file").size() < kPlaces) std::this_thread::yield();

  const HttpResponse busy = Exchange({.url = url, .timeout = 5});
  // To the client a 503 is a finished exchange with a status, not a failure.
  EXPECT_EQ(busy.state, HttpState::Finished);
  EXPECT_EQ(busy.status, 503);
  server.ClearScripts();
  // Each place is free once its answer has ended.
  std::vector<int> open = answering;
  EXPECT_EQ(AnswersOfTheClosed(open, kPlaces).size(), kPlaces);
  for (const int connection : answering) close(connection);
  EXPECT_EQ(Exchange({.url = url, .timeout = 5}).status, 200);
}

// A byte now and then keeps a read timeout waiting for ever.
TEST_F(Http, ConnectionsThatTrickleAreCutOffByTheDeadline) {
  server.SetRequestDeadline(2s);
  constexpr int kTrickling = 70;
  const std::vector<int> trickling = StartRequests(server.Port(), kTrickling);
  std::vector<int> open = trickling;
  std::atomic<bool> done = false;
  std::jthread trickle([&] {
    while (!done) {
      // The server closes these while the thread still writes: MSG_NOSIGNAL keeps that from ending
      // the process, and MSG_DONTWAIT keeps one full buffer from holding up the others.
      for (const int connection : trickling) send(connection, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      std::this_thread::sleep_for(200ms);
    }
  });

  // Past the deadline each is closed, though it still trickles.
  EXPECT_EQ(AnswersOfTheClosed(open, kTrickling).size(), kTrickling);
  const HttpResponse reply = Exchange({.url = url, .timeout = 2});
  done = true;
  // The thread must have ended before the connections are closed, or it could write to a
  // descriptor that has since been given to something else.
  trickle.join();
  for (const int connection : trickling) close(connection);
  EXPECT_EQ(reply.state, HttpState::Finished);
  EXPECT_EQ(reply.body.size(), file.size());
}

TEST_F(Http, TellsFailuresApart) {
  server.Script("file", HttpFault::Cut);
  EXPECT_EQ(Exchange({.url = url}).failure, HttpFailure::Receive);
  // The limit of 1000 bytes is passed early in the body of 200,000.
  EXPECT_EQ(Exchange({.url = url, .max_body_size = 1000}).failure, HttpFailure::TooLarge);
  // A scheme other than the web's is an error, so a URL cannot be used to read local files.
  EXPECT_EQ(Exchange({.url = "file:///etc/hostname"}).state, HttpState::Error);
  server.Script("file", HttpFault::Stall);
  EXPECT_EQ(Exchange({.url = url, .timeout = 0.5}).state, HttpState::TimedOut);
  // Comes last, because nothing can connect to the server from here on.
  server.Suspend();
  EXPECT_EQ(Exchange({.url = url}).failure, HttpFailure::Connect);
}

TEST_F(Http, RefusesASelfSignedCertificate) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  // The name belongs to the certificate and is not freed separately.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, which makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago until an hour from now, so that its dates are no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { impostor.listen_after_bind(); });
  EXPECT_EQ(Exchange({.url = "https://127.0.0.1:" + std::to_string(port)}).failure,
            HttpFailure::UntrustedCertificate);
  while (!impostor.is_running()) std::this_thread::yield();
  // Must come once the server runs, as the loop above ensures. The thread is joined at the end of
  // the scope and would otherwise wait for ever.
  impostor.stop();
}

TEST_F(Http, APortIsNeverShared) {
  // With SO_REUSEPORT two servers could listen on one port, and the system would divide the
  // connections between them.
  EXPECT_THROW(sandbox::HttpServer{server.Port()}, std::runtime_error);
}

}  // namespace
