// What the sandbox's servers do. Every file rules/some_name.cpp defines
// `void AddSomeNameRules(Rules&)`, which the build finds; rules/account.cpp is an example and
// docs/sandbox.md the guide.
//
// A rule is all or nothing: when it is refused, or throws, its changes and its messages are
// dropped.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/world.h"

namespace msg {
class DBattleResult;
class SCBattleResult;
class SCBattleValidate;
}  // namespace msg

namespace sandbox {

class Refusal : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Refuses the request unless the condition holds. See Player::IfRefused for the answer.
template <class Condition>
void Require(const Condition& condition, const char* what) {
  if (!condition) throw Refusal(what);
}

// Orders the steps of setting up an account and of logging in.
enum class Stage {
  kSettings,     // The player record, switches, server-side table rows.
  kCollections,  // Items, heroes, troops, artifacts.
  kFeatures,     // What refers to those: teams, buildings, missions.
  kLast,
};

// Holds one kind of goods for the players, and pushes its changes. Amounts are above 0, and a
// charge has been checked against the count.
struct Keeper {
  std::function<int64_t(Player&, int sn)> count = {};
  std::function<void(Player&, int sn, int64_t amount)> grant = {};
  std::function<void(Player&, int sn, int64_t amount)> charge = {};
};

class Rules {
 public:
  using Step = std::function<void(Player&)>;
  using Handler = std::function<void(Player&, const msg_base&)>;
  using Listener = std::function<void(Player&, int64_t value)>;
  // Pays a battle whose result came back with the kind and token of its start (rules/battle.h).
  // `reply` arrives with result, win and battleType set.
  using BattlePay =
      std::function<void(Player&, const msg::SCBattleValidate& started,
                         const msg::DBattleResult& result, msg::SCBattleResult& reply)>;

  // Handles a request of the game or the chat connection, in place of any earlier handler. A
  // message that it returns is the reply. A game request that is sent nothing is answered with
  // SCMsgFill.
  template <class Request, class F>
  void On(F handler) {
    handlers_[Request::_msgid()] = [handler](Player& player, const msg_base& message) {
      const auto& request = static_cast<const Request&>(message);
      if constexpr (std::is_void_v<decltype(handler(player, request))>) {
        handler(player, request);
      } else {
        player.Reply(handler(player, request));
      }
    };
  }
  template <class Request, class Reply>
  void On(Reply (*handler)(Player&, const Request&)) {
    On<Request>([handler](Player& player, const Request& each) { return handler(player, each); });
  }

  // Whether a rule handles requests of that id.
  bool Handles(int msgid) const { return handlers_.contains(msgid); }

  // Runs once, before the first login. Messages sent here go nowhere.
  void OnNewAccount(Step step, Stage stage = Stage::kFeatures) { Add(new_account_, step, stage); }
  // Sends a feature's initial state, after the player record and before SCInitFinish.
  void OnLogin(Step step, Stage stage = Stage::kFeatures) { Add(login_, step, stage); }
  void OnChatLogin(Step step) { Add(chat_login_, step, Stage::kFeatures); }
  // Runs each second for a player who is online, and just before a login.
  void OnTick(Step step) { Add(tick_, step, Stage::kFeatures); }
  // Hears Player::Raise, through which one feature counts what happens in another.
  void OnEvent(std::string name, Listener listener) { listeners_.emplace(name, listener); }

  void Keep(Kind kind, Keeper keeper) { keepers_[kind] = std::move(keeper); }

  // Pays the results of one kind of battle (a BattleType), in place of an earlier rule.
  void OnBattleResult(int kind, BattlePay pay) { battle_pays_[kind] = std::move(pay); }
  // Null for a kind that no rule pays.
  const BattlePay* BattlePayOf(int kind) const {
    const auto found = battle_pays_.find(kind);
    return found == battle_pays_.end() ? nullptr : &found->second;
  }

 private:
  friend class GameServer;
  friend class Player;

  using Steps = std::multimap<Stage, Step>;

  static void Add(Steps& steps, Step step, Stage stage) { steps.emplace(stage, std::move(step)); }

  std::map<int, Handler> handlers_;
  Steps new_account_;
  Steps login_;
  Steps chat_login_;
  Steps tick_;
  std::multimap<std::string, Listener, std::less<>> listeners_;
  std::map<Kind, Keeper> keepers_;
  std::map<int, BattlePay> battle_pays_;
};

// Calls the function of every file in rules/. Generated.
void AddAllRules(Rules& rules);

}  // namespace sandbox
