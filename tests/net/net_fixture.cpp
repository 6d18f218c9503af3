/*
 * Runs the client's network layer without the game, by filling the hooks of NetHost with lambdas
 * that read and write the fixture's fields. StartClient() sets up clock, tables, server address
 * and hooks before it initialises the managers, which may rely on them from then on. A login then
 * runs through Handler, from the login result to the character login and the chat connection,
 * while copies of the handled messages gather in received. Tests move time and traffic on with
 * Frame() and Play().
 */
#include "tests/net/net_fixture.h"

#include "core/notification_manager.h"
#include "core/session_reset.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "net/msg_handler.h"
#include "net/wait_manager.h"
#include "protocol/battle_result.pb.h"
#include "protocol/catalogue.h"
#include "protocol/chat.pb.h"
#include "protocol/common.pb.h"
#include "tests/support/sample_tables.h"

namespace {

constexpr int64_t kNoon = 1'736'942'400'000;
// In seconds, well past the eight after start-up before which no reconnect is sent.
constexpr double kLongAfterStartUp = 60;

template <class F>
void Fill(auto& hook, F function) {
  // The hook has no owner to end with it, and the lambdas given here use the fixture, so they hold
  // only as long as it lives.
  hook = {Owner::Forever(), function};
}

}  // namespace

// Stands in for the account logic. A result code above zero moves the login on; any other stops it
// silently, except that a refused resume goes to UnConnectTipLoginError().
class NetFixture::Handler final : public IMessageHandler {
 public:
  explicit Handler(NetFixture& test) : test_(test) {}

  void Register() override {
    On<msg::SCHandshake>([](const auto&) { Net::HandShakeSuccess(); });
    On<msg::SCSessionId>([](const auto& push) { Session().OnSCSessionId(push.getSessionId()); });
    On<msg::SCInitFinish>([this](const auto&) { test_.open.erase(Window::kLogin); });
    On(&Handler::OnLoginResult);
    On(&Handler::OnCharacterLoginResult);
    On(&Handler::OnReconnectResult);
    On<msg::SCPing>();
    On<msg::SCMsgFill>();
    On<msg::SCHumanUpdate>();
    On<msg::SCChangeName>();
    On<msg::SCBattleResult>();
    On<msg::SCKickPlayer>();
    On<msg::SCPelChatLoginResult>();
  }

 private:
  void OnLoginResult(const msg::SCLoginResult& result) {
    if (result.getResultCode() <= 0) return;
    // Kept for the login_token hook and the chat login, then sent straight on to ask for the
    // character.
    test_.login_token = result.getToken();
    Session().SetToken(result.getToken());
    msg::CSCharacterLogin request;
    request.setToken(result.getToken());
    Net::Send(request, true);
  }

  void OnCharacterLoginResult(const msg::SCCharacterLoginResult& result) {
    if (result.getResultCode() <= 0) return;
    // Set before the chat server is contacted, because request_chat_login sends it as the human
    // id.
    test_.player_id = result.getHuman()->getId();
    Session().ConnectNewChatServer();
    Session().SetNewSessionId();
  }

  static void OnReconnectResult(const msg::SCAccountReconnectResult& result) {
    if (result.getResultCode() <= 0) return Session().UnConnectTipLoginError();
    Session().OnResumed();
  }

  NetFixture& test_;
};

NetFixture::NetFixture(bool long_after_start_up) {
  if (long_after_start_up) Clock::Advance(kLongAfterStartUp);
  server.emplace();
  StartClient();
}

void NetFixture::StartClient() {
  SetLogEcho(false);
  Clock::SetUnixMillis(kNoon);
  LoadSampleTables();
  // Needs the sandbox in place, which is why the constructor emplaces it first.
  server->PointClientHere();
  FillHost();
  SessionReset::Add([this] { ++session_resets; });
  MsgHandler::OnHandled().Add(Owner::Forever(), [this](int, const msg_base& message) {
    // New() gives an empty message of the same concrete type, so Received() can still find the
    // copy by dynamic_cast once the handled message is gone.
    received.emplace_back(message.New())->CopyFrom(message);
  });
  Listen(
      ApplicationCMD::START_CONNECT_CHAT_SERVER,
      {Owner::Forever(), [] { Delay(1, {&Session(), &NetConnectManager::ConnectNewChatServer}); }});
  MessageManger::Add(std::make_unique<Handler>(*this));
  NetManager::Instance().Init();
  NewChatNetManager::Instance().Init();
  Session().Init();
  MessageManger::Init();
  open = {Window::kLogin};
}

// The sandbox stays, and of the recorded fields only open is set anew: received, tokens and
// counters carry over.
void NetFixture::RestartClient() {
  ShutDownServices();
  StartClient();
}

void NetFixture::FillHost() {
  NetHost& host = NetHost::Instance();
  Fill(host.ui.is_open, [this](Window window) { return open.contains(window); });
  Fill(host.ui.open, [this](Window window) { open.insert(window); });
  Fill(host.ui.hide_windows, [this] { open.clear(); });
  Fill(host.ui.show_wait_tip, [this] { wait_tip = true; });
  Fill(host.ui.hide_wait_tip, [this] { wait_tip = false; });
  Fill(host.ui.show_network_tip, [this] { network_tip = true; });
  Fill(host.ui.hide_network_tip, [this] { network_tip = false; });
  Fill(host.ui.show_error_tip, [this](const std::string& text) { toasts.push_back(text); });
  Fill(host.ui.show_dialog, [this](const NetHost::Dialog& shown) { dialog = shown; });
  Fill(host.ui.hide_dialog, [this] { dialog.reset(); });
  Fill(host.player.sdk_id, [] { return std::string("device-7"); });
  Fill(host.player.lobby_token, [this] { return lobby_token; });
  Fill(host.player.login_token, [this] { return login_token; });
  // Shares its counter with restart_update, so a test that expects 1 allows one call of either.
  Fill(host.platform.show_game_notice, [this] { ++restarts; });
  Fill(host.game.restart_update, [this] { ++restarts; });
  Fill(host.game.is_in_battle, [this] { return in_battle; });
  Fill(host.game.request_chat_login, [this] {
    msg::CSPelChatLogin request;
    request.setToken(login_token);
    request.setHumanId(player_id);
    NewChatNet::Send(request, true);
    NewChatNetManager::Instance().SetHeartBeat();
  });
}

bool NetFixture::LogIn(const std::string& account, const std::string& password) {
  Session().SetAccountLoginData(account, password, "127.0.0.1", server->Game().Port());
  return Connect();
}

bool NetFixture::Connect() {
  // An SCInitFinish left from an earlier login would make this attempt look successful.
  received.clear();
  Session().ConnectServer();
  Play(1);
  return !Received<msg::SCInitFinish>().empty();
}

void NetFixture::Frame(double seconds) {
  // The server goes first, so that what it has sent can be read in this same frame.
  server->Settle();
  Service<Engine>().Step(seconds);
  NotificationManager::Instance().Update();
  WaitManager::Instance().Update();
  ChatWaitManager::Instance().Update();
  NetManager::Instance().Update();
  NewChatNetManager::Instance().Update();
}

void NetFixture::Play(double seconds) {
  // Frame() steps 1/60 s, so Play(1) is about 60 frames; zero or less runs none.
  for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) Frame();
}

std::vector<int> NetFixture::ReceivedIds() const {
  std::vector<int> ids;
  for (const auto& message : received) ids.push_back(MsgId(*message));
  return ids;
}
