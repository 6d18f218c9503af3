// Where the sandbox's platform reports an invite code that a player entered. The game server then
// tells the invitee, and the inviter, what came of it.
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
    int64_t invitee;
    std::string code;
  };

  HttpReply TakeCode(const HttpCall& call);

  HttpServer& server_;
  World& world_;
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace sandbox
