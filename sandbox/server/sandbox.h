// Every server that the client talks to, on loopback. The game and chat servers run only inside
// Poll, on the caller's thread, and read the process's config tables. A sandbox holds on to no
// service, so a client can be shut down and started again against it. See docs/sandbox.md.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/server/game_server.h"
#include "sandbox/server/http/http_server.h"
#include "sandbox/server/http/invite_service.h"
#include "sandbox/server/http/lobby_service.h"
#include "sandbox/server/http/store_service.h"
#include "sandbox/server/http/update_service.h"

namespace sandbox {

struct Options {
  std::filesystem::path database = {};  // Empty: accounts last as long as the sandbox.
  std::filesystem::path content = {};   // Empty: the client's own packed content.
  // Of new accounts, as the servers name languages: "en" or "de"; when empty, the one that their
  // client asks for.
  std::string language;
  // 0 takes any free port.
  int game_port = 0;
  int chat_port = 0;
  int http_port = 0;
  bool first_tutorial = false;  // New accounts begin with the first tutorial.
  // Players without an alliance are offered a few, once, when alliances open to them.
  bool recommend_alliances = false;
  // The world rooms of the chat open with a few lines of the ranked rivals.
  bool chat_regulars = false;
};

class Sandbox {
 public:
  // Throws std::runtime_error when a port, the database or the content cannot be used; for the
  // database a DatabaseError (database.h).
  explicit Sandbox(const Options& options = {});
  ~Sandbox();

  // Writes the servers' addresses into the client's settings; again after each restart.
  void PointClientHere();

  // Once a frame.
  void Poll();
  // Whether the client in this process has received all that was sent to it, and the reverse,
  // and no login waits for its password to be checked.
  bool IsQuiet();
  // What the game and chat servers have done so far (see FrameServer::Activity).
  int64_t Activity();
  // Polls until it is quiet. Called before each frame, it makes the reply to a request arrive in
  // the very next frame, whatever the clock does. Throws when that takes many seconds.
  void Settle();

  FrameServer& Game() { return server_.Game(); }
  FrameServer& Chat() { return server_.Chat(); }
  HttpServer& Http() { return http_; }
  UpdateService& Updates() { return updates_; }
  LobbyService& Lobby() { return lobby_; }
  LobbyTokens& Tokens() { return server_.Tokens(); }
  Rules& GetRules() { return rules_; }
  World& GetWorld() { return world_; }

  // For tests. "The player" is whoever logged in last.

  // Runs as a rule would, pushes included. An exception reaches the caller.
  void Edit(FunctionRef<void(Player&)> edit);
  void Push(const msg_base& message);
  void PushChat(const msg_base& message);
  void MoveClock(std::chrono::milliseconds by) { world_.MoveClock(by); }
  void ForgetSessions() { server_.ForgetSessions(); }
  void ForgetSentFrames() { server_.ForgetSentFrames(); }

  // The next such request gets these messages, or none, instead of its usual handling.
  template <class Request, class... Replies>
  void Script(const Replies&... replies) {
    scripts_[Request::_msgid()].push_back({std::make_shared<Replies>(replies)...});
  }

  // The latest requests of a kind, oldest first. Login strings are not kept.
  template <class Request>
  std::vector<Request> Requests() const {
    std::vector<Request> found;
    for (const auto& each : requests_) {
      if (const auto* request = dynamic_cast<const Request*>(each.get())) found.push_back(*request);
    }
    return found;
  }
  // With the storage that they took.
  void ForgetRequests() { requests_ = decltype(requests_)(); }

 private:
  using Messages = std::vector<std::shared_ptr<const msg_base>>;

  bool Intercept(Peer& peer, Channel channel, const msg_base& request);

  Rules rules_;
  World world_;
  GameServer server_;
  HttpServer http_;
  UpdateService updates_;
  LobbyService lobby_;
  StoreService store_;
  InviteService invites_;
  std::map<int, std::deque<Messages>> scripts_;
  std::deque<std::shared_ptr<const msg_base>> requests_;
};

}  // namespace sandbox
