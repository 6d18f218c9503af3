/*
 * Turns frames from the game and chat connections into logins, sessions and calls of the world's
 * rules, and sends back the answers. A password login goes from Login through FinishLogins to
 * AnswerLogin, which hands out a token; the client shows it on the same connection to
 * CharacterLogin, and OpenSession then makes the session. Later requests find their player through
 * that session, and reconnects and chat logins are checked against its token. Rules go through
 * Run, which wraps each in a world transaction and leaves in unsaved_ whether saving was the
 * trouble. Poll drives it all: frames first, then finished password work, save notices and ticks.
 */
#include "sandbox/server/game_server.h"

#include <nlohmann/json.hpp>

#include "config/tables/conf_human.h"
#include "engine/base/log.h"
#include "protocol/catalogue.h"
#include "protocol/chat.pb.h"
#include "protocol/codec.h"
#include "protocol/msg_def.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/rules/language.h"

namespace sandbox {
namespace {

constexpr int kAccepted = 1;
constexpr int kRefused = -2;
constexpr int kLoggedInElsewhere = -11;
constexpr int kBanned = -13;
constexpr int kDeleted = -15;
// How the client shows an SCInformMsg.
constexpr int kDialog = 1;

// FinishLogin stores the hash among the player's texts under this name and Login reads it back by
// the same one, so the two must agree.
constexpr char kPasswordHash[] = "password hash";

constexpr SampleText kUnsavedTitle = {"Cannot save", "Speichern nicht möglich"};
constexpr SampleText kUnsaved = {
    "The server cannot save anything right now, perhaps because its disk is full. It keeps your "
    "last changes and saves them as soon as it can, unless it is stopped before then; until "
    "then it takes no new ones. Please try again later.",
    "Der Server kann gerade nichts speichern, etwa weil sein Datenträger voll ist. Deine letzten "
    "Änderungen behält er und speichert sie, sobald er kann, sofern er nicht vorher beendet "
    "wird; bis dahin nimmt er keine neuen an. Bitte versuche es später noch einmal."};
// Travels as the reason in the login reply, since without an account there is no session to send a
// notice through.
constexpr SampleText kUnsavedAccount = {
    "The server cannot save anything right now, perhaps because its disk is full, and so cannot "
    "make your account. Please try again later.",
    "Der Server kann gerade nichts speichern, etwa weil sein Datenträger voll ist, und darum dein "
    "Konto nicht anlegen. Bitte versuche es später noch einmal."};

template <class Reply>
Reply Result(int code) {
  Reply reply;
  reply.setResultCode(code);
  return reply;
}

// Deletion is looked at before a ban. A ban ends at the very moment it names: with an end of 5000,
// a player is turned away at 4999 and admitted at 5000. Resume uses only the code of the reply and
// drops the new token, so a resumed session keeps its old one.
msg::SCLoginResult Admit(Player& player) {
  if (player.Number(Player::kDeleted) != 0) return Result<msg::SCLoginResult>(kDeleted);
  if (const int64_t until = player.Number(Player::kBannedUntil); until > player.Now()) {
    auto reply = Result<msg::SCLoginResult>(kBanned);
    reply.setResultReason(player.Text(Player::kBanReason));
    reply.setParam1(std::to_string(until));
    return reply;
  }
  auto reply = Result<msg::SCLoginResult>(kAccepted);
  reply.setToken(NewToken());
  reply.setServerTimeStamp(player.Now());
  return reply;
}

}  // namespace

GameServer::GameServer(World& world, int game_port, int chat_port)
    : world_(world),
      game_(game_port, std::bind_front(&GameServer::OnFrame, this, Channel::kGame)),
      chat_(chat_port, std::bind_front(&GameServer::OnFrame, this, Channel::kChat)) {
  // A message for a player without a session is dropped here.
  world_.deliver = [this](Player& player, const Outgoing& message) {
    const auto session = sessions_.find(player.Id());
    if (session != sessions_.end()) session->second.Send(message);
  };
}

void GameServer::Poll() {
  game_.Poll();
  chat_.Poll();
  FinishLogins();
  TellOfAFailedSave();

  // The tables are the client's, and are gone for a moment when it restarts.
  const int64_t second = world_.Now() / 1000;
  // Ticks come at most once per second of world time: 12000 and 12999 both give 12, and 13000
  // gives the next tick. Several seconds that pass between two polls bring one tick, not several.
  // While the tables are unloaded the exchange is not reached, so the second stays unticked and is
  // made up for once they are back.
  if (!ConfHuman::resLoaded() || std::exchange(ticked_second_, second) == second) return;
  for (const auto& [id, session] : sessions_) {
    if (session.IsOnline()) Run("a tick", world_.GetRules().tick_, *world_.Find(id));
  }
}

void GameServer::ForgetSentFrames() {
  for (auto& [id, session] : sessions_) session.ForgetSentFrames();
}

// A connection that belongs to a session is written to through it; only one without a session gets
// the message unnumbered.
void GameServer::Send(Peer& peer, Channel channel, const msg_base& message) {
  const Ptr<Player> player = PlayerUsing(peer);
  if (!player) return SendUnnumbered(peer, message);
  sessions_.at(player->Id()).Send({channel, MsgId(message), EncodeMessage(message)});
}

// An exception that leaves this method makes FrameServer::Poll close the connection, as when a
// body cannot be decoded and decoding throws. One thrown by a rule is caught in Run, and the
// connection stays.
void GameServer::OnFrame(Channel channel, const PeerPtr& peer, const Frame& frame) {
  const MessageKind* kind = FindMessageKind(frame.id);
  if (!kind || !kind->IsRequest()) {
    LogWarning("[sandbox] {} is not a request", frame.id);
    if (channel == Channel::kGame) Send(*peer, channel, msg::SCMsgFill());
    return;
  }
  const std::unique_ptr<msg_base> request = NewMessage(frame.id);
  DecodeMessage(frame.body, *request);
  // The hook sees the decoded request before anything else does, pings and logins included; when
  // it returns true, the request goes no further.
  if (intercept && intercept(*peer, channel, *request)) return;

  // Answered before any player is looked up, so a ping works without a login and stays out of the
  // session's own traffic.
  if (frame.id == MsgDef::CSPing) {
    msg::SCPing pong;
    pong.setDate(world_.Now());
    return SendUnnumbered(*peer, pong);
  }
  if (channel == Channel::kChat && frame.id == MsgDef::CSPelChatLogin) {
    return ChatLogin(peer, static_cast<const msg::CSPelChatLogin&>(*request));
  }
  // These requests must come before the lookup of the player, because a connection that is only
  // now logging in or reconnecting has none.
  if (channel == Channel::kGame && OnGameSessionRequest(peer, *request)) return;

  if (const Ptr<Player> player = PlayerUsing(*peer)) {
    OnRequest(*player, channel, *request);
  } else {
    LogInfo("[sandbox] {} without a login", kind->name);
  }
}

bool GameServer::OnGameSessionRequest(const PeerPtr& peer, const msg_base& request) {
  switch (MsgId(request)) {
    case MsgDef::CSHandshake: SendUnnumbered(*peer, msg::SCHandshake()); return true;
    case MsgDef::CSLogin: Login(peer, static_cast<const msg::CSLogin&>(request)); return true;
    case MsgDef::CSCharacterLogin:
      CharacterLogin(peer, static_cast<const msg::CSCharacterLogin&>(request));
      return true;
    case MsgDef::CSAccountReconnect:
      Resume(peer, static_cast<const msg::CSAccountReconnect&>(request));
      return true;
    default: return false;
  }
}

void GameServer::OnRequest(Player& player, Channel channel, const msg_base& request) {
  const std::string_view name = MsgName(MsgId(request));
  const auto& handlers = world_.GetRules().handlers_;
  const auto handler = handlers.find(MsgId(request));
  if (handler == handlers.end()) LogWarning("[sandbox] no rule for {}", name);

  player.request_channel_ = channel;
  // Otherwise a refusal left from an earlier request could be sent as the answer to this one.
  player.refusal_.reset();
  // Run clears this too, but is not called when there is no handler, and an old value would then
  // bring up the notice below.
  unsaved_ = false;
  bool answered = false;
  const bool done = handler != handlers.end() && Run(name, [&] {
                      handler->second(player, request);
                      // Only messages on the request's own channel count as an answer: a game
                      // request whose rule queues nothing but a chat message still gets an empty
                      // SCMsgFill.
                      answered =
                          std::ranges::count(player.outbox_, channel, &Outgoing::channel) > 0;
                    });
  player.request_channel_ = Channel::kGame;

  Session& session = sessions_.at(player.Id());
  if (unsaved_) TellUnsaved(session);
  // A game request never goes without some reply: the refusal if the rule left one, else an empty
  // SCMsgFill when it failed or answered nothing. A chat request in the latter case gets none.
  if (!done && player.refusal_) {
    session.Send(*player.refusal_);
  } else if (!(done && answered) && channel == Channel::kGame) {
    session.Send({channel, MsgDef::SCMsgFill, {}});
  }
}

void GameServer::Login(const PeerPtr& peer, const msg::CSLogin& request) {
  // With exceptions turned off, malformed text gives a value that contains no keys, so both fields
  // come out empty and the login is refused for its empty uid.
  const auto data = nlohmann::json::parse(request.getLoginStr(), nullptr, false);
  const auto text = [&](const char* key) {
    return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
  };
  const std::string uid = text("uid");
  std::string secret = text("token");
  const std::string& language = request.getLanguage();
  unsaved_ = false;
  if (uid.empty()) return AnswerLogin(peer, nullptr, language);
  // On the lobby road the token stands in for the password, and there is nothing to hash.
  if (LobbyTokens::LooksLikeOne(secret)) {
    if (!lobby_tokens_.Check(uid, secret)) return AnswerLogin(peer, nullptr, language);
    const int64_t id = world_.Number("account " + uid);
    return AnswerLogin(peer, id != 0 ? world_.Find(id) : NewAccount(uid, language, [](Player&) {}),
                       language);
  }
  // Hashing and checking hand back futures, so the login is parked here and FinishLogins answers
  // it in a later step. An id of 0 means that the uid has no account yet.
  PendingLogin login{.peer = peer,
                     .uid = uid,
                     .language = request.getLanguage(),
                     .id = world_.Number("account " + uid)};
  // One of the two futures is set, never both; FinishLogin tells a known account from a new one by
  // which it is.
  if (login.id == 0) {
    login.hash = password_work_.Hash(std::move(secret));
  } else {
    login.matches =
        password_work_.Check(std::move(secret), world_.Find(login.id)->Text(kPasswordHash));
  }
  logins_.push_back(std::move(login));
}

void GameServer::FinishLogins() {
  const auto ready = [](const auto& future) {
    // Waiting on a future without a state is undefined, hence the test of valid() first. The
    // unused future of a login therefore never counts as ready.
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  for (auto login = logins_.begin(); login != logins_.end();) {
    if (!ready(login->hash) && !ready(login->matches)) {
      ++login;
      continue;
    }
    // Taken out of the list before it is finished, so that an exception on the way cannot leave it
    // there to be finished twice.
    PendingLogin finished = std::move(*login);
    login = logins_.erase(login);
    // FinishLogin can return without calling Run, and must not inherit the failed save of the
    // login before it.
    unsaved_ = false;
    const Ptr<Player> player = FinishLogin(finished);
    // Only the answer depends on the client still being there. An account made for one that has
    // left stays, and its next login finds it.
    if (const PeerPtr peer = finished.peer.lock(); peer && peer->IsOpen())
      AnswerLogin(peer, player, finished.language);
  }
}

Ptr<Player> GameServer::FinishLogin(PendingLogin& login) {
  if (login.matches.valid()) {
    if (login.matches.get()) return world_.Find(login.id);
    LogWarning("[sandbox] refused a login: wrong password");
    return nullptr;
  }
  // Two first logins for one uid can both be hashing at once, each with id 0. The first to finish
  // makes the account; the second finds it below and is refused, even with the same password.
  std::string hash = login.hash.get();
  // Another login may have made the account meanwhile; that one's password stands.
  if (world_.Number("account " + login.uid) != 0) return nullptr;
  return NewAccount(login.uid, login.language,
                    [&](Player& player) { player.Text(kPasswordHash) = hash; });
}

Ptr<Player> GameServer::NewAccount(const std::string& uid, const std::string& language,
                                   FunctionRef<void(Player&)> set_up) {
  Ptr<Player> player;
  // Player, account name, language and password hash go into one transaction, so no account is
  // left half made. The steps for a new account run afterwards on their own, and one that fails
  // does not undo it.
  const bool made = Run("a login", [&] {
    Player& made = world_.AddPlayer();
    world_.Number("account " + uid) = made.Id();
    made.Text(Player::kAskedLanguage) = language;
    set_up(made);
    player = &made;
  });
  if (!made) return nullptr;
  Run("a new account", world_.GetRules().new_account_, *player);
  return player;
}

void GameServer::AnswerLogin(const PeerPtr& peer, Ptr<Player> player, std::string_view language) {
  // Starts as a refusal, so that the client is still refused if Admit throws inside Run.
  auto reply = Result<msg::SCLoginResult>(kRefused);
  // A new account that cannot be saved: the client shows the reason.
  if (!player && unsaved_)
    reply.setResultReason(Written(NewAccountLanguage(world_, language), kUnsavedAccount));
  if (player) {
    Run("a login", [&] { reply = Admit(*player); });
    // Kept by player, so a second login replaces the first one's token, and a character login with
    // the older token is then refused.
    if (reply.getResultCode() == kAccepted) admitted_[player->Id()] = {reply.getToken(), peer};
  }
  if (reply.getResultCode() != kAccepted) peer->RefuseLogIn();
  SendUnnumbered(*peer, reply);
}

void GameServer::CharacterLogin(const PeerPtr& peer, const msg::CSCharacterLogin& request) {
  const auto admitted = std::ranges::find_if(admitted_, [&](const auto& each) {
    // The token counts only on the connection it was given to.
    return each.second.peer.lock() == peer && SameSecret(each.second.token, request.getToken());
  });
  if (admitted == admitted_.end()) {
    peer->RefuseLogIn();
    return SendUnnumbered(*peer, Result<msg::SCCharacterLoginResult>(kRefused));
  }
  // Extracting the entry uses the token up: a second character login needs a new login first.
  Player& player = *world_.Find(admitted_.extract(admitted).key());

  // A connection plays one player at a time. Because its own session goes first, a player who logs
  // in again on the same connection is not kicked by the step below.
  if (const Ptr<Player> before = PlayerUsing(*peer)) sessions_.erase(before->Id());
  // The old session must leave the map before OpenSession, whose try_emplace would keep an
  // existing entry and ignore the new token and peer.
  if (auto other = sessions_.extract(player.Id())) {
    const auto kick = Result<msg::SCKickPlayer>(kLoggedInElsewhere);
    other.mapped().Send({Channel::kGame, MsgDef::SCKickPlayer, EncodeMessage(kick)});
  }
  OpenSession(player, peer, request.getToken());
}

void GameServer::OpenSession(Player& player, const PeerPtr& peer, const std::string& token) {
  // Catching up comes before the session, since the initial pushes will carry its results.
  Run("a tick", world_.GetRules().tick_, player);
  auto result = Result<msg::SCCharacterLoginResult>(kAccepted);
  Run("a login", [&] {
    player.Human().setLastLoginDate(player.Now());
    // Filled in after the new date is set and before the flag is cleared; with the last two
    // swapped, a first login would no longer be shown as one.
    result.setHuman(player.Human());
    player.Human().setIsNewUser(false);
  });

  last_player_ = player.Id();
  peer->LogIn();
  msg::SCSessionId id;
  id.setSessionId(sessions_.try_emplace(player.Id(), token, peer).first->second.Id());
  Send(*peer, Channel::kGame, id);  // First, because the result commits it.
  Send(*peer, Channel::kGame, result);
  // A step that fails is logged and passed over, so SCInitFinish still closes the sequence.
  Run("a login push", world_.GetRules().login_, player);
  Send(*peer, Channel::kGame, msg::SCInitFinish());
}

void GameServer::Resume(const PeerPtr& peer, const msg::CSAccountReconnect& request) {
  const auto session = std::ranges::find_if(sessions_, [&](const auto& each) {
    return SameSecret(each.second.Id(), request.getOldSessionId()) &&
           SameSecret(each.second.Token(), request.getToken());
  });
  // The order matters: the session takes over the new connection only after the player has passed
  // Admit again, so one banned or deleted since the login cannot come back this way.
  const bool resumed = session != sessions_.end() &&
                       Admit(*world_.Find(session->first)).getResultCode() == kAccepted &&
                       session->second.Resume(peer, request.getNum());
  if (resumed) {
    peer->LogIn();
  } else {
    peer->RefuseLogIn();
  }
  SendUnnumbered(*peer, Result<msg::SCAccountReconnectResult>(resumed ? kAccepted : kRefused));
}

void GameServer::ChatLogin(const PeerPtr& peer, const msg::CSPelChatLogin& request) {
  const auto session = sessions_.find(request.getHumanId());
  // Chat has no login of its own: it needs a session already opened on the game side, and that
  // session's token.
  const bool known =
      session != sessions_.end() && SameSecret(session->second.Token(), request.getToken());
  SendUnnumbered(*peer, Result<msg::SCPelChatLoginResult>(known ? kAccepted : kRefused));
  if (!known) return peer->RefuseLogIn();
  peer->LogIn();
  // Joined before the steps run, so that they find the chat connection in place.
  session->second.JoinChat(peer);
  Run("a chat login", world_.GetRules().chat_login_, *world_.Find(session->first));
}

// A change already answered may be what waits for the disk: those who play hear of it at once,
// and those who log in meanwhile as they do, not only at their next change, which may never come
// before the server stops.
void GameServer::TellOfAFailedSave() {
  // Forgetting everyone once all is saved lets the next failure be told afresh.
  if (world_.Unsaved().empty()) return told_unsaved_.clear();
  // Once to each, and again to one who comes back.
  for (auto& [id, session] : sessions_) {
    if (!session.IsOnline()) {
      told_unsaved_.erase(id);
    } else if (told_unsaved_.insert(id).second) {
      TellUnsaved(session);
    }
  }
}

// Goes straight to the session, outside any transaction, so it does not depend on saving.
// OnRequest also calls it for each change turned away, whether or not the player has been told
// before.
void GameServer::TellUnsaved(Session& session) {
  msg::SCInformMsg notice;
  notice.setChannel(kDialog);
  notice.setTitle(Written(world_.spoken_language, kUnsavedTitle));
  notice.setContent(Written(world_.spoken_language, kUnsaved));
  notice.setDate(world_.Now());
  session.Send({Channel::kGame, MsgId(notice), EncodeMessage(notice)});
}

Ptr<Player> GameServer::PlayerUsing(const Peer& peer) {
  for (const auto& [id, session] : sessions_) {
    if (session.Uses(peer)) return world_.Find(id);
  }
  return nullptr;
}

// A refusal is part of the game. Any other exception is a fault in a rule or a table.
bool GameServer::Run(std::string_view what, FunctionRef<void()> rule) {
  // unsaved_ speaks only of the latest Run, so callers must read it before they run anything else,
  // as AnswerLogin does.
  unsaved_ = false;
  try {
    world_.Transact(rule);
    return true;
  } catch (const NotSaved& error) {
    // The database has said why, once.
    unsaved_ = true;
    LogInfo("[sandbox] turned away {}: {}", what, error.what());
  } catch (const Refusal& refusal) {
    LogWarning("[sandbox] refused {}: {}", what, refusal.what());
  } catch (const std::exception& error) {
    LogError("[sandbox] {} failed: {}", what, error.what());
  }
  return false;
}

void GameServer::Run(std::string_view what, const Rules::Steps& steps, Player& player) {
  // Each step has its own transaction: one that fails is logged, and the next still runs.
  for (const auto& [stage, step] : steps) Run(what, [&] { step(player); });
}

}  // namespace sandbox
