// The lobby, which lets a platform identity in and says where the servers are, and the notice that
// is shown before it.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/server/http/http_server.h"

namespace sandbox {

class LobbyTokens;

// A platform user's id follows from the token, so the lobby can check one with no account service.
std::string UserIdOf(std::string_view platform_token);
// The platform user that a JSON request body proves to be, by its "userId" and the "token" that
// only that user's client holds; none when they do not match or the body is not such a request.
std::optional<std::string> VerifiedUser(const std::string& body);

struct Notice {
  // Unix milliseconds.
  int64_t from = 0;
  int64_t until = 0;
  std::string content = {};
  std::string url = {};
};

class LobbyService {
 public:
  static constexpr char kLobbyPath[] = "/api";
  static constexpr char kNoticePath[] = "/notice/";

  // The server and the tokens must outlive the service.
  LobbyService(HttpServer& server, LobbyTokens& tokens, int game_port, int chat_port);
  ~LobbyService();

  // For every language. Clients ask for it only after UpdateService::SetNoticeShown.
  void SetNotice(std::optional<Notice> notice);

 private:
  HttpReply AnswerLogin(const HttpCall& call) const;
  HttpReply AnswerNotice() const;

  HttpServer& server_;
  LobbyTokens& tokens_;
  const int game_port_;
  const int chat_port_;

  mutable std::mutex mutex_;
  std::optional<Notice> notice_;
};

}  // namespace sandbox
