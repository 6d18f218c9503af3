// One account as a rule sees it: its stored state, its goods and the way to its client.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/goods.h"
#include "sandbox/server/records.h"

namespace sandbox {

class World;

enum class Channel { kGame, kChat };

struct Outgoing {
  Channel channel;
  int id;
  std::string body;
};

class Player : public Records {
 public:
  // Numbers that bar a login: any but 0, and a time that has not come yet.
  static constexpr char kDeleted[] = "account deleted";
  static constexpr char kBannedUntil[] = "banned until";
  static constexpr char kBanReason[] = "ban reason";  // A text.
  // The language that the client asked for when the account was made. A text.
  static constexpr char kAskedLanguage[] = "language asked";

  Player(World& world, int64_t id);
  ~Player() override;

  int64_t Id() const { return id_; }
  World& GetWorld() { return world_; }
  // The server's clock, in Unix milliseconds.
  int64_t Now() const;
  // For a new hero, mail or the like: never given twice to this player, and above 0.
  int NextId();

  // The fields that a rule changes are pushed in an SCHumanUpdate, ahead of its next message.
  msg::DHuman& Human();

  // These go nowhere while the player is logged out.
  void Send(const msg_base& message);
  void SendChat(const msg_base& message);
  // On the connection that the request came by.
  void Reply(const msg_base& message);
  // The answer should the request be refused from here on; at first, SCMsgFill.
  void IfRefused(const msg_base& reply);

  int64_t Count(Kind kind, int sn);
  bool Has(const GoodsList& goods);
  // Refuses the request when something is lacking or an amount is negative.
  void Charge(const GoodsList& goods);
  // Gives the record that shows the reward. Kinds that nobody keeps are only shown.
  msg::DDropInfo Grant(const GoodsList& goods);

  // Tells the listeners of Rules::OnEvent.
  void Raise(std::string_view event, int64_t value = 1);

 private:
  friend class GameServer;
  friend class World;

  void QueueHumanChanges();
  void OnFirstTouch() override;

  World& world_;
  const int64_t id_;
  // While a rule that has asked for the record runs: what the client will know of it.
  std::unique_ptr<msg::DHuman> known_human_;
  std::vector<Outgoing> outbox_;
  Channel request_channel_ = Channel::kGame;
  std::optional<Outgoing> refusal_;
  bool involved_ = false;
};

}  // namespace sandbox
