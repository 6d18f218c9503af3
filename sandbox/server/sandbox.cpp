/*
 * Builds the world, the game and chat servers and the HTTP services around one set of rules, and
 * runs the servers and two of the services from the caller's thread through Poll. A request passes
 * Intercept first, which records a copy and may answer it from a script, so that the rules see
 * only what no script took. Settle repeats Poll until client and servers have caught up with each
 * other.
 */
#include "sandbox/server/sandbox.h"

#include <thread>

#include "config/global_constants.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"
#include "net/net_manager.h"
#include "protocol/catalogue.h"
#include "protocol/session.pb.h"
#include "sandbox/server/own_work.h"

namespace sandbox {
namespace {

constexpr size_t kRequestsKept = 1000;
constexpr auto kSettleStep = std::chrono::microseconds(100);
constexpr int kSettleSteps = 100'000;

// A client manager that does not exist has nothing in flight, so it counts as level.
bool IsLevel(const FrameServer& server, ConnectionManager* client) {
  return !client || server.IsLevelWith(client->TcpClient().GetTraffic());
}

}  // namespace

// lobby_ asks server_ for its tokens and ports, so server_ must stay declared before it. The rules
// are filled in only here, after world_ was built on them.
Sandbox::Sandbox(const Options& options)
    : world_(rules_, options.database),
      server_(world_, options.game_port, options.chat_port),
      http_(options.http_port),
      updates_(http_, options.content.empty() ? Service<AppFolders>().Content() : options.content),
      lobby_(http_, Tokens(), Game().Port(), Chat().Port()),
      store_(http_, world_),
      invites_(http_, world_) {
  AddAllRules(rules_);
  world_.first_tutorial = options.first_tutorial;
  world_.recommend_alliances = options.recommend_alliances;
  world_.chat_regulars = options.chat_regulars;
  world_.new_account_language = options.language;
  if (!options.language.empty()) world_.spoken_language = options.language;
  server_.intercept = std::bind_front(&Sandbox::Intercept, this);
}

Sandbox::~Sandbox() = default;

void Sandbox::PointClientHere() {
  GlobalConstants& settings = GlobalConstants::Instance();
  // The backup addresses are the same as the first ones, so falling back still ends here.
  settings.Ip = settings.backupIp = GlobalConstants::kDefaultHost;
  settings.ChatIp = settings.backupChatIp = GlobalConstants::kDefaultHost;
  settings.Port = settings.backupPort = settings.HandshakePort = Game().Port();
  settings.ChatPort = settings.backupChatPort = Chat().Port();
  settings.UseHttpServer(http_.Origin());
  // Loopback works on a machine that has no network.
  Service<Device>().reachability = Reachability::LocalNetwork;
}

void Sandbox::Poll() {
  const OwnWork own;
  store_.Poll();
  invites_.Poll();
  server_.Poll();
}

bool Sandbox::IsQuiet() {
  return server_.IsIdle() && IsLevel(Game(), NetManager::GetInstance()) &&
         IsLevel(Chat(), NewChatNetManager::GetInstance());
}

int64_t Sandbox::Activity() { return server_.Game().Activity() + server_.Chat().Activity(); }

void Sandbox::Settle() {
  // 100,000 steps with a sleep of 100 microseconds each: at least 10 seconds pass before it
  // throws.
  for (int step = 0; step < kSettleSteps; ++step) {
    Poll();
    if (IsQuiet()) return;
    std::this_thread::sleep_for(kSettleStep);
  }
  throw std::runtime_error("bytes are still in flight between the client and the sandbox");
}

void Sandbox::Edit(FunctionRef<void(Player&)> edit) {
  // A player must have logged in before. When `edit` throws, Transact undoes its changes and
  // delivers none of its messages.
  world_.Transact([&] { edit(*server_.LastPlayer()); });
}

void Sandbox::Push(const msg_base& message) {
  Edit([&](Player& player) { player.Send(message); });
}

void Sandbox::PushChat(const msg_base& message) {
  Edit([&](Player& player) { player.SendChat(message); });
}

bool Sandbox::Intercept(Peer& peer, Channel channel, const msg_base& request) {
  const std::shared_ptr<msg_base> copy(request.New());
  copy->CopyFrom(request);
  // Only the kept copy loses the string; the request itself goes on unchanged.
  if (auto* login = dynamic_cast<msg::CSLogin*>(copy.get())) login->setLoginStr("");
  requests_.push_back(copy);
  if (requests_.size() > kRequestsKept) requests_.pop_front();

  std::deque<Messages>& scripts = scripts_[MsgId(request)];
  // A script without replies is still an entry here, so its request is taken and gets no answer.
  // Only an empty queue leaves the request to its usual handling.
  if (scripts.empty()) return false;
  for (const auto& reply : scripts.front()) server_.Send(peer, channel, *reply);
  scripts.pop_front();
  return true;
}

}  // namespace sandbox
