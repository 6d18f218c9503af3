// The lobby as a client meets it: a platform identity in, a lobby token out.
#include <httplib.h>

#include "platform/sdk/json_record.h"
#include "platform/sdk/json_writer.h"
#include "sandbox/server/http/http_server.h"
#include "sandbox/server/http/lobby_service.h"
#include "sandbox/server/secrets.h"

namespace {

class Lobby : public testing::Test {
 protected:
  // The lobby's answer to a login whose user id follows from its token, as the platform's does.
  JsonRecord LogIn(const std::string& token) {
    httplib::Client client(server.Origin());
    const std::string body = JsonWriter()
                                 .Set("userId", sandbox::UserIdOf(token))
                                 .Set("token", token)
                                 .Set("cpId", "")
                                 .Set("appId", "")
                                 .Set("channelId", "desktop")
                                 .Set("channelAction", "device")
                                 .Set("extInfo", "")
                                 .Set("gameInfos", "{}")
                                 .Text();
    const auto reply = client.Post("/api?type=login", body, "application/json; charset=UTF-8");
    EXPECT_TRUE(reply);
    return JsonRecord(reply ? reply->body : "{}");
  }

  sandbox::HttpServer server;
  sandbox::LobbyTokens tokens;
  sandbox::LobbyService lobby{server, tokens, 1, 2};
};

TEST_F(Lobby, TakesATokenThatThePlatformMakes) {
  const std::string token = sandbox::NewToken();
  const JsonRecord reply = LogIn(token);
  EXPECT_EQ(reply.Text("ok"), "1");
  EXPECT_EQ(reply.Text("uid"), sandbox::UserIdOf(token));
  EXPECT_TRUE(tokens.Check(sandbox::UserIdOf(token), reply.Text("token")));
}

// Each would let every device that sends it into one shared account.
TEST_F(Lobby, RefusesATokenThatThePlatformCannotHaveMade) {
  const std::string made = sandbox::NewToken();
  for (const std::string& token :
       {std::string(), std::string(" "), made.substr(1), made + "0", made + made,
        std::string(100'000, 'a'), std::string("guess"), made.substr(1) + "\n"}) {
    SCOPED_TRACE(token.substr(0, 70));
    const JsonRecord reply = LogIn(token);
    EXPECT_EQ(reply.Text("ok"), "0");
    EXPECT_EQ(reply.Text("respCode"), "401");
    EXPECT_EQ(reply.Find("token"), std::nullopt);
  }
}

}  // namespace
