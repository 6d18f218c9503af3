// The goods that the player record itself holds: resources, energies and experience.

#include <algorithm>
#include <iterator>

#include "config/config_extend.h"
#include "config/tables/conf_human.h"
#include "home/model/building_types.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/home.h"

namespace sandbox {
namespace {

using msg::DHuman;

template <class T>
struct Field {
  T (DHuman::*get)() const;
  void (DHuman::*set)(T);
};

// Keeps each sn in a field of the player record.
template <class T>
Keeper KeepInFields(std::map<int, Field<T>> fields) {
  const auto count = [fields](Player& player, int sn) -> int64_t {
    return fields.contains(sn) ? (player.Human().*fields.at(sn).get)() : 0;
  };
  const auto add = [fields, count](Player& player, int sn, int64_t amount) {
    if (!fields.contains(sn)) return;
    const int64_t held = count(player, sn);
    const int64_t room = std::numeric_limits<T>::max() - held;
    (player.Human().*fields.at(sn).set)(static_cast<T>(held + std::min(amount, room)));
  };
  return {count, add, [add](Player& player, int sn, int64_t amount) { add(player, sn, -amount); }};
}

// The watchtower counts once it is built, as the client counts it.
bool WatchtowerUsable(Player& player) {
  return std::ranges::any_of(City(player).building(), [](const msg::DCommonBuilding& building) {
    return building.getTypeId() == static_cast<int>(eBuildingType::Watchtower) &&
           building.getStatus() != static_cast<int>(eBuildingState::Construct);
  });
}

// What the level-up window says is refilled: the raid energy once the watchtower stands, and the
// alliance boss's in an alliance, each up to its top; what is held above the top stays.
GoodsList Refills(Player& player) {
  GoodsList refills;
  const auto fill = [&](Energy energy, const char* top) {
    const int64_t missing = ConfigExtend::GetInteger(top) - player.Count(Kind::kEnergy, energy);
    if (missing > 0) refills.push_back(Goods::Energy(energy, missing));
  };
  if (WatchtowerUsable(player)) fill(kRaidEnergy, "INIT_TOKEN_PVP_PRE");
  if (AllianceOf(player) != 0) fill(kBossEnergy, "INIT_TOKEN_ALLIANCE_BOSS_PRE");
  return refills;
}

void GrantExp(Player& player, int /*sn*/, int64_t amount) {
  DHuman& human = player.Human();
  int64_t exp = human.getExp() + amount;
  Ptr<const ConfHuman> level = ConfHuman::Get(human.getLevel());
  for (; exp >= level->exp && ConfHuman::Get(level->sn + 1);
       level = ConfHuman::Get(level->sn + 1)) {
    exp -= level->exp;
    human.setLevel(level->sn + 1);
    GoodsList goods{Goods::Gems(level->sendGem), Goods::Energy(kPveEnergy, level->sendPveEnergy),
                    Goods::Item(level->sendTokenId, level->sendTokenNum)};
    std::ranges::copy(Refills(player), std::back_inserter(goods));
    player.Grant(goods);
    player.Raise("player level", human.getLevel());
  }
  human.setExp(static_cast<int>(std::min<int64_t>(exp, level->exp)));
}

}  // namespace

void AddResourcesRules(Rules& rules) {
  Keeper resources = KeepInFields<int64_t>({
      {kGems, {&DHuman::getDiamond, &DHuman::setDiamond}},
      {kFood, {&DHuman::getFood, &DHuman::setFood}},
      {kIron, {&DHuman::getIron, &DHuman::setIron}},
      {kRecruits, {&DHuman::getRecruit, &DHuman::setRecruit}},
      {kOre, {&DHuman::getOre, &DHuman::setOre}},
      {kVouchers, {&DHuman::getVoucher, &DHuman::setVoucher}},
  });
  // The day's gems count towards the tarot's tasks.
  resources.grant = [grant = resources.grant](Player& player, int sn, int64_t amount) {
    grant(player, sn, amount);
    if (sn == kGems) player.Raise("gems gained", amount);
  };
  rules.Keep(Kind::kResource, std::move(resources));
  rules.Keep(Kind::kEnergy,
             KeepInFields<int32_t>({
                 {kPveEnergy, {&DHuman::getPveEnergy, &DHuman::setPveEnergy}},
                 {kRaidEnergy, {&DHuman::getRaidEnergy, &DHuman::setRaidEnergy}},
                 {kBossEnergy, {&DHuman::getBossEnergy, &DHuman::setBossEnergy}},
                 {kTowerEnergy, {&DHuman::getBabelEnergy, &DHuman::setBabelEnergy}},
                 {kNewTowerEnergy, {&DHuman::getNewBabelEnergy, &DHuman::setNewBabelEnergy}},
             }));
  rules.Keep(Kind::kExp, {.grant = GrantExp});
}

}  // namespace sandbox
