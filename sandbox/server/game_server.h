// The game server and the chat server: logins, sessions, and the way from a request to its rule.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sandbox/server/frame_server.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/secrets.h"
#include "sandbox/server/session.h"

namespace sandbox {

class GameServer {
 public:
  GameServer(World& world, int game_port, int chat_port);

  FrameServer& Game() { return game_; }
  FrameServer& Chat() { return chat_; }
  LobbyTokens& Tokens() { return lobby_tokens_; }

  // Answers what has arrived and runs the ticks that are due.
  void Poll();
  // No login is waiting for its password to be hashed.
  bool IsIdle() const { return logins_.empty(); }

  // Empty before the first login.
  Ptr<Player> LastPlayer() { return world_.Find(last_player_); }
  // No session can be resumed after this, as if the server had been restarted.
  void ForgetSessions() { sessions_.clear(); }
  // A session resumes only from what it is sent after this.
  void ForgetSentFrames();
  // Through the session that uses the connection, if any.
  void Send(Peer& peer, Channel channel, const msg_base& message);

  // Sees each request first. True when it has dealt with it.
  std::function<bool(Peer&, Channel, const msg_base&)> intercept;

 private:
  using PeerPtr = std::shared_ptr<Peer>;

  struct Admission {
    std::string token;
    std::weak_ptr<Peer> peer;
  };

  // A login on the debug road, while its password is hashed: a new account's, or a check
  // against the hash of the account that is `id`.
  struct PendingLogin {
    std::weak_ptr<Peer> peer;
    std::string uid;
    std::string language;
    int64_t id = 0;
    std::future<std::string> hash;
    std::future<bool> matches;
  };

  void OnFrame(Channel channel, const PeerPtr& peer, const Frame& frame);
  bool OnGameSessionRequest(const PeerPtr& peer, const msg_base& request);
  void OnRequest(Player& player, Channel channel, const msg_base& request);

  void Login(const PeerPtr& peer, const msg::CSLogin& request);
  void FinishLogins();
  Ptr<Player> FinishLogin(PendingLogin& login);
  Ptr<Player> NewAccount(const std::string& uid, const std::string& language,
                         FunctionRef<void(Player&)> set_up);
  // Without a player the login is refused; `language` is the one its client asked for.
  void AnswerLogin(const PeerPtr& peer, Ptr<Player> player, std::string_view language);
  void CharacterLogin(const PeerPtr& peer, const msg::CSCharacterLogin& request);
  void OpenSession(Player& player, const PeerPtr& peer, const std::string& token);
  void Resume(const PeerPtr& peer, const msg::CSAccountReconnect& request);
  void ChatLogin(const PeerPtr& peer, const msg::CSPelChatLogin& request);

  Ptr<Player> PlayerUsing(const Peer& peer);
  bool Run(std::string_view what, FunctionRef<void()> rule);
  void TellOfAFailedSave();
  void TellUnsaved(Session& session);
  void Run(std::string_view what, const Rules::Steps& steps, Player& player);

  World& world_;
  LobbyTokens lobby_tokens_;
  PasswordWork password_work_;
  std::vector<PendingLogin> logins_;
  FrameServer game_;
  FrameServer chat_;
  // By player: those between the two steps of a login, and those past it.
  std::map<int64_t, Admission> admitted_;
  std::map<int64_t, Session> sessions_;
  int64_t last_player_ = 0;
  int64_t ticked_second_ = 0;
  // The last rule that Run ran was turned away because the world cannot save.
  bool unsaved_ = false;
  // The players told that the world cannot save, since it last could.
  std::set<int64_t> told_unsaved_;
};

}  // namespace sandbox
