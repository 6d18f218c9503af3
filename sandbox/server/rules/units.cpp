// Gaining, spending and locking heroes, troops and artifacts, and making room for more heroes.

#include "sandbox/server/units.h"

#include "config/tables/conf_hero_bag.h"
#include "protocol/player.pb.h"

namespace sandbox {
namespace {

constexpr int kMostPerGrant = 5000;

// The unlocked units of a kind, the newest first.
template <class Kept>
std::vector<int> Spendable(Player& player, int sn) {
  std::vector<int> ids;
  for (const auto& unit : Kept::All(player)) {
    if (unit.getConfId() == sn && !unit.getLocked()) ids.push_back(unit.getId());
  }
  std::ranges::reverse(ids);
  return ids;
}

template <class Kept>
Keeper KeepUnits(auto make) {
  return {
      .count = [](Player& player, int sn) { return std::ssize(Spendable<Kept>(player, sn)); },
      .grant =
          [make](Player& player, int sn, int64_t amount) {
            Require(amount <= kMostPerGrant, "too many units at once");
            Kept::Add(player, make(sn), amount);
          },
      .charge =
          [](Player& player, int sn, int64_t amount) {
            std::vector<int> ids = Spendable<Kept>(player, sn);
            ids.resize(amount);
            Kept::Consume(player, ids);
          },
  };
}

// A successful reply, with its failing twin kept ready for a refusal.
template <class Reply>
Reply Attempt(Player& player) {
  Reply reply;
  reply.setResult(false);
  player.IfRefused(reply);
  reply.setResult(true);
  return reply;
}

template <class Kept, class Reply, class Request>
void Lock(Player& player, const Request& request) {
  Reply reply = Attempt<Reply>(player);
  auto& unit = Kept::Get(player, request.getTargetId());
  unit.setLocked(request.getLocked());
  unit.setIsNew(false);
  if constexpr (std::same_as<Kept, Heroes>) reply.setHero(unit);
  if constexpr (std::same_as<Kept, Artifacts>) {
    reply.setTargetId(unit.getId());
    reply.setLocked(unit.getLocked());
  }
  player.Reply(reply);
  Kept::Push(player, unit);
}

void BuyHeroBag(Player& player, const msg::CSBuyHeroBag&) {
  const auto reply = Attempt<msg::SCBuyHeroBag>(player);
  const int bought = player.Human().getBuyHeroBagAmount();
  const auto next = ConfHeroBag::Get(bought + 1);
  Require(next, "the roster cannot grow further");
  player.Charge({Goods::Gems(next->costGem)});
  // The client shows its own size as the old one, so the new one must follow the reply.
  player.Reply(reply);
  player.Human().setBuyHeroBagAmount(bought + 1);
}

}  // namespace

void AddUnitsRules(Rules& rules) {
  rules.Keep(Kind::kHero, KeepUnits<Heroes>(NewHero));
  rules.Keep(Kind::kTroop, KeepUnits<Troops>(NewTroop));
  rules.Keep(Kind::kArtifact, KeepUnits<Artifacts>(NewArtifact));
  rules.On(Lock<Heroes, msg::SCHeroLock, msg::CSHeroLock>);
  rules.On(Lock<Troops, msg::SCTroopLock, msg::CSTroopLock>);
  rules.On(Lock<Artifacts, msg::SCEquipmentLock, msg::CSEquipmentLock>);
  rules.On(BuyHeroBag);
}

}  // namespace sandbox
