// Doing something with items and gems in the place of missing resources.

#include "sandbox/server/rules/exchange.h"

#include "config/tables/conf_food_price.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_iron_price.h"
#include "config/tables/conf_item.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_resolve.h"
#include "heroes/model/talent_model.h"
#include "home/model/exchange.h"
#include "player/model/player_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/hero_ascension.h"
#include "sandbox/server/rules/hero_growth.h"
#include "sandbox/server/rules/hero_resolve.h"
#include "sandbox/server/rules/hero_talents.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/production.h"
#include "sandbox/server/rules/troops.h"
#include "troops/model/troop_growth.h"

namespace sandbox {
namespace {

// One request type covers many actions that a player cannot fully afford. The handler first opens
// the packs named in the request, then picks the action by its function type and calls the rule
// that also serves the plain request, telling it to buy what is lacking with gems. Such a rule
// comes back here through Pay, which turns the shortfall into gems by the price table of the
// resource and charges the rest as usual. The packs have to come first, because Pay measures the
// shortfall against what the player holds at that moment.
template <class Table>
int GemsFor(int64_t amount) {
  std::vector<PlayerModel::DiamondPair> prices;
  for (const auto& row : Table::array()) prices.push_back({row.resource, row.diamond});
  return PlayerModel::GetLackTokForGem(amount, prices);
}

// The pack's resource is the first row that agrees with the item in both type and use type. The
// charge stands inside the match, so an item that fits no row is refused before any is taken.
void OpenPack(Player& player, const msg::DItemUse& use) {
  const auto item = ConfItem::Get(use.getSn());
  Require(item, "no such item");
  for (const ConfGameResource& resource : ConfGameResource::array()) {
    if (resource.type != item->type || resource.useType != item->useType) continue;
    player.Charge({Goods::Item(item->sn, use.getCount())});
    // The product is widened to 64 bits before it is multiplied, so a large count of a large pack
    // does not overflow an int.
    player.Grant({{Kind::kResource, resource.sn, int64_t{item->addNum} * use.getCount()}});
    return;
  }
  throw Refusal("the item holds no resource");
}

msg::SCExchangeResourcesResult Exchange(Player& player, const msg::CSExchangeFunc& request) {
  msg::SCExchangeResourcesResult reply;
  reply.setFuncType(request.getFuncType());
  player.IfRefused(reply);
  for (const msg::DItemUse& use : request.getUseItems()) OpenPack(player, use);

  // Parameters come from the client, so a missing one is refused instead of read past the end, and
  // one too large for an int is brought to the nearest int rather than wrapped.
  const auto param = [&](int index) {
    Require(index < request.getParams().size(), "too few parameters");
    return SaturateCast<int>(request.getParams()[index]);
  };
  constexpr Shortfall kGems = Shortfall::kBuyWithGems;
  switch (request.getFuncType()) {
    case ExchangeFunc::kBuyBuilding: Build(player, param(0), param(1), kGems); break;
    case ExchangeFunc::kUpgradeBuilding: Upgrade(player, param(0), kGems); break;
    case ExchangeFunc::kConvertBuilding:
      Convert(player, param(0), param(1), std::nullopt, kGems);
      break;
    case HeroExchangeFunc::kLevelUp:
    case HeroExchangeFunc::kBreakLevelUp: {
      std::vector<int> materials;
      // Parameter 0 is the hero who is fed, so the materials start at 1. With parameters 7, 20, 21
      // hero 7 is fed 20 and 21.
      for (int i = 1; i < request.getParams().size(); ++i) materials.push_back(param(i));
      const bool past_cap = request.getFuncType() == HeroExchangeFunc::kBreakLevelUp;
      (past_cap ? FeedHeroesPastTheCap : FeedHeroes)(player, param(0), materials, kGems);
      break;
    }
    case HeroExchangeFunc::kEvolve:
      EvolveByExchange(player, {request.getParams().begin(), request.getParams().end()}, kGems);
      break;
    case CraftExchangeFunc::kResearch: ResearchFormula(player, param(0), param(1), kGems); break;
    case CraftExchangeFunc::kProduction:
      ProduceFormula(player, param(0), param(1), param(2), kGems);
      break;
    case TrainExchangeFunc::kResearch: ResearchTraining(player, param(0), param(1), kGems); break;
    case TrainExchangeFunc::kProduction:
      TrainHeroes(player, param(0), param(1), param(2), kGems);
      break;
    case AlchemyExchangeFunc::kProduction:
      ProduceAtLab(player, {request.getParams().begin(), request.getParams().end()}, kGems);
      break;
    case FurnaceExchangeFunc::kProduction:
      ProduceArtifacts(player, param(0), param(1), param(2), kGems);
      break;
    case kAscensionExchangeFunc: AscendHero(player, param(0), kGems); break;
    case ResolveExchangeFunc::kFoodAndIron:
    case ResolveExchangeFunc::kOneResource: {
      std::vector<int> heroes;
      // Here there is no leading target: the whole list, from index 0, is heroes to resolve.
      for (int i = 0; i < request.getParams().size(); ++i) heroes.push_back(param(i));
      ResolveHeroes(player, heroes, kGems);
      break;
    }
    case TalentExchangeFunc::kFoodAndIron:
    case TalentExchangeFunc::kOneResource:
      LearnTalent(player, param(0), param(1), false, kGems);
      break;
    case TroopExchangeFunc::kLevelUp:
    case TroopExchangeFunc::kEvolveBoth:
    case TroopExchangeFunc::kEvolveOne: {
      std::vector<int> materials;
      // As with heroes, parameter 0 is the troop that grows and the rest are what it consumes.
      for (int i = 1; i < request.getParams().size(); ++i) materials.push_back(param(i));
      const bool levels = request.getFuncType() == TroopExchangeFunc::kLevelUp;
      (levels ? LevelUpTroop : EvolveTroop)(player, param(0), materials, kGems);
      break;
    }
    case TroopExchangeFunc::kConvertBoth:
    case TroopExchangeFunc::kConvertOne: ConvertTroop(player, param(0), param(1), kGems); break;
    default: throw Refusal("no such function");
  }
  reply.setSuccess(true);
  return reply;
}

}  // namespace

// With kRefuse, or when enough is held, the whole amount goes to the final Charge. With
// kBuyWithGems a shortfall is paid in gems and only what the player holds is taken: for a price of
// 500 with 300 held, 200 are priced in gems and 300 are charged.
void Pay(Player& player, int resource, int64_t amount, Shortfall shortfall) {
  const int64_t lack = amount - player.Count(Kind::kResource, resource);
  if (lack > 0 && shortfall == Shortfall::kBuyWithGems) {
    // Any resource other than food is priced by the iron table, so a third kind that can be bought
    // would need a branch of its own.
    const int gems =
        resource == kFood ? GemsFor<ConfFoodPrice>(lack) : GemsFor<ConfIronPrice>(lack);
    player.Charge({Goods::Gems(gems)});
    amount -= lack;
  }
  player.Charge({{Kind::kResource, resource, amount}});
}

void AddExchangeRules(Rules& rules) { rules.On(Exchange); }

}  // namespace sandbox
