/*
 * Answers login and notice requests, and provides the identity check that the invite service
 * shares. A login passes through VerifiedUser, and only a proven user is issued a lobby token and
 * told the game and chat ports. The notice is the one piece of state that changes after
 * construction, so its setter and its reader both take the mutex.
 */
#include "sandbox/server/http/lobby_service.h"

#include "config/global_constants.h"
#include "engine/http/http_types.h"
#include "engine/storage/md5.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk/json_writer.h"
#include "sandbox/server/secrets.h"

namespace sandbox {
namespace {

constexpr int kUnauthorized = 401;

}  // namespace

// The same token gives the same id each time, so a claimed id can be checked by computing it
// again.
std::string UserIdOf(std::string_view platform_token) { return Md5Hex(platform_token); }

std::optional<std::string> VerifiedUser(const std::string& body) {
  try {
    const JsonRecord request(body);
    const std::string user = request.Text("userId");
    // One that the platform cannot have made, an empty one above all, would let every device
    // that sends it into the same account.
    const std::string token = request.Text("token");
    // The form of the token is checked first, because an id computed from a malformed token would
    // match just as well.
    if (IsToken(token) && SameSecret(user, UserIdOf(token))) return user;
  } catch (const BadAnswer&) {
    // Refused like a wrong token.
  }
  return std::nullopt;
}

LobbyService::LobbyService(HttpServer& server, LobbyTokens& tokens, int game_port, int chat_port)
    : server_(server), tokens_(tokens), game_port_(game_port), chat_port_(chat_port) {
  // The handlers keep a pointer to this object, so the destructor has to take both routes out.
  server_.AddRoute(kLobbyPath, [this](const HttpCall& call) { return AnswerLogin(call); });
  server_.AddRoute(kNoticePath, [this](const HttpCall&) { return AnswerNotice(); });
}

LobbyService::~LobbyService() {
  server_.RemoveRoute(kLobbyPath);
  server_.RemoveRoute(kNoticePath);
}

void LobbyService::SetNotice(std::optional<Notice> notice) {
  const std::lock_guard lock(mutex_);
  notice_ = std::move(notice);
}

HttpReply LobbyService::AnswerLogin(const HttpCall& call) const {
  const auto user = VerifiedUser(call.body);
  JsonWriter reply;
  // A refused login is still a JSON reply: "ok" is 0 and "respCode" 401 in the body, with no token
  // or address.
  reply.SetNumber("ok", user ? 1 : 0).SetNumber("respCode", user ? kHttpOk : kUnauthorized);
  if (user) {
    reply.Set("uid", *user)
        .Set("token", tokens_.Issue(*user))
        .Set("serverHost", GlobalConstants::kDefaultHost)
        .SetNumber("serverPort", game_port_)
        .Set("chatServerHost", GlobalConstants::kDefaultHost)
        .SetNumber("chatServerPort", chat_port_);
  }
  return HttpReply::Json(reply.Text());
}

HttpReply LobbyService::AnswerNotice() const {
  const std::lock_guard lock(mutex_);
  // SetNotice with an empty optional withdraws the notice, and requests then get 404.
  if (!notice_) return {.status = kHttpNotFound};
  return HttpReply::Json(JsonWriter()
                             .SetNumber("createTime", notice_->from)
                             .SetNumber("invalidTimer", notice_->until)
                             .Set("noticeContent", notice_->content)
                             .Set("noticeUrl", notice_->url)
                             .Text());
}

}  // namespace sandbox
