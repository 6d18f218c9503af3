/*
 * Drives the client's HTTP requests against a sandbox server and records the statuses that a
 * request goes through. The fixture binds one context to /echo; a test edits its data, hands it to
 * the manager and pumps client and engine until the work is done. Timeouts run on game time, which
 * Finish() does not advance, so the tests that are about them step the engine by hand. The last
 * test only reads the table of server paths.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/engine.h"
#include "engine/http/http_client.h"
#include "net/http/http_message.h"
#include "net/http/http_request_manager.h"
#include "net/http/server_path_manager.h"
#include "sandbox/server/http/http_server.h"
#include "tests/support/log_check.h"

namespace {

using enum WebRequestContextStatus;
using testing::ElementsAre;

class WebRequests : public testing::Test {
 protected:
  WebRequests() {
    server.AddRoute("/echo", [](const sandbox::HttpCall& call) {
      return sandbox::HttpReply{.body = call.method + " " + call.body};
    });
    context->RequestData.URL = url;
    // The status is stored before the stop, so a StopResponse that the stop causes lands behind it
    // in seen.
    context->OnStatusChange = {scope, [this](WebRequestContext& changed) {
                                 seen.push_back(changed.Status());
                                 if (changed.Status() == stop_at) Manager().StopResponse(changed);
                               }};
  }

  static HttpRequestManager& Manager() { return HttpRequestManager::Instance(); }

  // No game time passes meanwhile.
  static void Finish() {
    // The waiting is in real time, while Step(0) runs the engine without moving its clock, so a
    // slow machine cannot time a request out here.
    while (Service<HttpClient>().Busy()) {
      Service<HttpClient>().Wait(std::chrono::milliseconds(10));
      Service<Engine>().Step(0);
    }
    Service<Engine>().Step(0);
  }

  sandbox::HttpServer server;
  // Built from server, so it must stay declared below it.
  const std::string url = server.Origin() + "/echo";
  const std::shared_ptr<WebRequestContext> context = std::make_shared<WebRequestContext>();
  std::vector<WebRequestContextStatus> seen;
  WebRequestContextStatus stop_at = None;
  // Declared last and so destroyed first, while seen and context, which the callback bound to it
  // uses, still exist.
  Scope scope;
};

TEST_F(WebRequests, PassThroughEachStatusToTheBody) {
  context->RequestData.Method = HttpMethods::Post;
  context->RequestData.RequestBytes = "hello";
  Manager().Request(context);
  Finish();
  EXPECT_THAT(seen, ElementsAre(Init, WaitResponse, Response, Finished));
  EXPECT_EQ(context->ResponseData().Bytes, "POST hello");
}

TEST_F(WebRequests, StoppedAtTheHeadNeitherFinishNorTimeOut) {
  stop_at = Response;
  Manager().Request(context);
  Finish();
  // 50 steps of 0.3 s are 15 s of game time, in which a timeout still running would add an Error
  // to seen.
  for (int frame = 0; frame < 50; ++frame) Service<Engine>().Step(0.3);
  EXPECT_THAT(seen, ElementsAre(Init, WaitResponse, Response, StopResponse));
}

TEST_F(WebRequests, WhoseBodyIsCutFailAfterTheHead) {
  ExpectError("请求错误:ReceiveFailure");
  server.Script("/echo", sandbox::HttpFault::Cut);
  Manager().Request(context);
  Finish();
  EXPECT_THAT(seen, ElementsAre(Init, WaitResponse, Response, Error));
}

TEST_F(WebRequests, TimeOutWithoutAHead) {
  ExpectError("请求错误:Timeout 连接超时！");
  std::promise<void> release;
  // A shared future can be copied along with the handler and waited on through a const capture,
  // which a plain future's owner could not offer.
  server.AddRoute("/echo/slow", [slow = release.get_future().share()](const auto&) {
    slow.wait();
    return sandbox::HttpReply();
  });
  // Replaces the whole request data, not just these two fields. The limit is in milliseconds: the
  // three steps below reach 0.9 s, past 0.5.
  context->RequestData = {.URL = url + "/slow", .Timeout = 500};
  Manager().Request(context);
  for (int frame = 0; frame < 3; ++frame) Service<Engine>().Step(0.3);
  // Lets the route's handler return before the fixture takes the server down.
  release.set_value();
  EXPECT_THAT(seen, ElementsAre(Init, WaitResponse, Error));
}

TEST_F(WebRequests, ThatCannotBeSentSafelyAreRefused) {
  for (const WebRequestData& bad : {
           WebRequestData{.URL = "file:///etc/hosts"},
           WebRequestData{.URL = url, .HeaderKeys = {"A"}},
           WebRequestData{.URL = url, .HeaderKeys = {"A"}, .HeaderValues = {"1\r\nB: 2"}},
           WebRequestData{.URL = url, .ContentType = "a\nB: 2"},
       }) {
    context->RequestData = bad;
    EXPECT_THROW(Manager().Request(context), std::invalid_argument);
  }
  // Four refusals leave a single Init and no WaitResponse behind.
  EXPECT_THAT(seen, ElementsAre(Init));
}

TEST_F(WebRequests, InOneCallStreamToAnEmptyChunkOrReportAnErrorStatus) {
  std::vector<std::string> chunks;
  std::vector<WebErrorStatus> errors;
  const HttpMessage::OnBody keep(scope,
                                 [&](std::string_view chunk) { chunks.emplace_back(chunk); });
  const HttpMessage::OnError fail(scope, [&](const HttpMessage& message) {
    errors.push_back(message.RequestContext().ErrorStatus());
  });
  ExpectError("请求错误:ProtocolError");
  ExpectError("连接错误:");
  const auto stream = HttpMessage::RequestHttpReturnByte(url, "GET", true, "", keep, fail);
  const auto missing = HttpMessage::RequestHttp(server.Origin() + "/none", "GET", "", keep, fail);
  Finish();
  // The echo of an empty GET is the method and a space. Both requests share keep, so this also
  // shows that the failed one delivered no body text.
  EXPECT_EQ(std::accumulate(chunks.begin(), chunks.end(), std::string()), "GET ");
  // The first empty chunk is the last chunk, so there is exactly one and nothing follows it.
  EXPECT_EQ(std::ranges::find(chunks, ""), chunks.end() - 1);
  EXPECT_THAT(errors, ElementsAre(WebErrorStatus::ProtocolError));
}

TEST(ServerPaths, EveryKindHasItsTemplatesAndAnUnknownOneIsLogged) {
  const ServerPathManager& paths = ServerPathManager::Instance();
  EXPECT_EQ(paths.ServerPathDictionary().Count(), 4);
  ASSERT_TRUE(paths[ServerPathType::Trunk]);
  EXPECT_TRUE(paths[ServerPathType::Trunk]->ServerPath.ends_with("{0}"));
  ASSERT_TRUE(paths[ServerPathType::JPTest]);
  EXPECT_EQ(paths[ServerPathType::JPTest]->DownloadPath, "");
  ExpectError("未找到0对应的服务器地址");
  EXPECT_FALSE(paths[static_cast<ServerPathType>(0)]);
}

}  // namespace
