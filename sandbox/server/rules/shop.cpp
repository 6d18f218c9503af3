// The entries of the shop table, bought with gems.

#include <algorithm>

#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_food_price.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_iron_price.h"
#include "config/tables/conf_shop.h"
#include "home/model/building_types.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/teams.h"

namespace sandbox {
namespace {

using enum eBuildingType;

enum Entry { kFoodRefill = 1, kIronRefill, kPveRefill, kRaidRefill, kHeroBag, kExtraTeam };
constexpr int kBattleItem = 8;
constexpr int kFullRefill = 100;  // A `value` that fills the store; any other fills half the room.

struct Store {
  Resource resource;
  const char* base_key;
  eBuildingType basic;
  eBuildingType advanced;
};

constexpr Store kGranary{kFood, "INIT_FOOD_LIMIT", FoodStorage, AdvancedFoodStorage};
constexpr Store kIronworks{kIron, "INIT_IRON_LIMIT", IronStorage, AdvancedIronStorage};

int64_t Room(Player& player, const Store& store) {
  int64_t capacity = ConfigExtend::GetInteger(store.base_key);
  for (const msg::DCommonBuilding& building : City(player).building()) {
    const auto type = static_cast<eBuildingType>(building.getTypeId());
    if (type == store.basic || type == store.advanced)
      capacity += RowOf(building).maxStoredResource1;
  }
  return capacity - player.Count(Kind::kResource, store.resource);
}

template <class PriceTable>
void Refill(Player& player, const ConfShop& entry, const Store& store) {
  const int64_t room = Room(player, store);
  Require(room > 0, "the store is full");
  const int64_t amount = entry.value == kFullRefill ? room : room / 2;
  Require(amount > 0, "too little room to fill");
  std::vector<PlayerModel::DiamondPair> prices;
  for (const auto& row : PriceTable::array()) prices.push_back({row.resource, row.diamond});
  const int gems = PlayerModel::GetLackTokForGem(amount, prices);
  Require(gems >= 0, "the price table is out of order");
  player.Charge({Goods::Gems(gems)});
  player.Grant({{Kind::kResource, store.resource, amount}});
}

void RefillEnergy(Player& player, const ConfShop& entry, Energy energy, int64_t limit) {
  const int64_t missing = limit - player.Count(Kind::kEnergy, energy);
  Require(missing > 0, "the energy is full");
  player.Charge({Goods::Gems(entry.price)});
  player.Grant({Goods::Energy(energy, missing)});
}

// Each extension costs the row of its number; those past the table cost the last row.
void ExtendHeroBag(Player& player, int count, msg::SCBuyShopItemResult& reply) {
  const auto rows = ConfHeroBag::array();
  Require(count >= 1 && count <= std::ssize(rows), "a bad number of extensions");
  const int bought = player.Human().getBuyHeroBagAmount();
  int64_t gems = 0;
  for (int n = bought + 1; n <= bought + count; ++n) {
    const auto row = ConfHeroBag::Get(std::min<int>(n, std::ssize(rows)));
    gems += row ? row->costGem : rows.back().costGem;
  }
  player.Charge({Goods::Gems(gems)});
  // The client shows its own size as the old one, so the new one must follow the reply.
  reply.setResult(true);
  player.Reply(reply);
  player.Human().setBuyHeroBagAmount(bought + count);
}

void AddTeam(Player& player) {
  msg::SCTeamUpdate& teams = player.State<msg::SCTeamUpdate>();
  const int bought = teams.getBuyTeams().size();
  const auto price = ConfAddTeam::Get(bought + 1);
  Require(price, "every team is bought");
  const int id = TeamType::kNormalCount + bought + 1;
  Require(TeamType::IsBought(id), "no further team can be kept");
  player.Charge({Goods::Gems(price->addPrice)});
  teams.addBuyTeams(id);
  // The client counts its teams when the reply comes.
  PushTeams(player);
}

void BuyShopItem(Player& player, const msg::CSBuyShopItem& request) {
  msg::SCBuyShopItemResult reply;
  reply.setSn(request.getSn());
  reply.setResult(false);
  player.IfRefused(reply);
  const auto entry = ConfShop::Get(request.getSn());
  Require(entry && entry->sell != 0, "no such entry on sale");
  switch (entry->typeId) {
    case kFoodRefill: Refill<ConfFoodPrice>(player, *entry, kGranary); break;
    case kIronRefill: Refill<ConfIronPrice>(player, *entry, kIronworks); break;
    case kPveRefill:
      RefillEnergy(player, *entry, kPveEnergy,
                   ConfHuman::Get(player.Human().getLevel())->pveEnergy);
      break;
    case kRaidRefill:
      RefillEnergy(player, *entry, kRaidEnergy, ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE"));
      break;
    case kHeroBag: return ExtendHeroBag(player, request.getCount(), reply);
    case kExtraTeam: AddTeam(player); break;
    case kBattleItem:
      player.Charge({Goods::Gems(entry->price)});
      player.Grant({Goods::Item(entry->value)});
      break;
    default: throw Refusal("an entry of no known kind");
  }
  reply.setResult(true);
  player.Reply(reply);
}

}  // namespace

void AddShopRules(Rules& rules) { rules.On(BuyShopItem); }

}  // namespace sandbox
