// Where the sandbox's platform reports an invite code that a player entered. The game server then
// tells the invitee, and the inviter, what came of it.
//
// The invitee is the platform user whom the report proves to be, by the "userId" and "token" that
// the lobby checks too, never a player named in it; a report that proves nobody is refused (401)
// and changes nothing.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/server/http/http_server.h"

namespace sandbox {

class World;

class InviteService {
 public:
  static constexpr char kPath[] = "/invite";

  // The server and the world must outlive the service.
  InviteService(HttpServer& server, World& world);
  ~InviteService();

  // Applies what has been reported. On the game server's thread.
  void Poll();

 private:
  struct Entry {
    std::string invitee;  // The platform user, whose account is found on the game server's thread.
    std::string code;
  };

  HttpReply TakeCode(const HttpCall& call);

  HttpServer& server_;
  World& world_;
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace sandbox
