// The entries of the shop table, bought with gems.

#include <algorithm>

#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_food_price.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_drop.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_iron_price.h"
#include "config/tables/conf_shop.h"
#include "engine/base/random.h"
#include "home/model/building_types.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/switches.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

using enum eBuildingType;

enum Entry { kFoodRefill = 1, kIronRefill, kPveRefill, kRaidRefill, kHeroBag, kExtraTeam };
constexpr int kBattleItem = 8;
constexpr int kFullRefill = 100;  // A `value` that fills the store; any other fills half the room.

// Charges the gems and grants the goods, and notes the purchase in the recent rewards.
msg::DDropInfo Buy(Player& player, int64_t gems, const GoodsList& goods) {
  const GoodsList price{Goods::Gems(gems)};
  player.Charge(price);
  msg::DDropInfo granted = player.Grant(goods);
  RecordReward(player, RewardSource::kPurchase, goods, price);
  return granted;
}

template <class PriceTable>
void Refill(Player& player, const ConfShop& entry, Resource resource) {
  const int64_t room = RoomFor(player, resource);
  Require(room > 0, "the store is full");
  const int64_t amount = entry.value == kFullRefill ? room : room / 2;
  Require(amount > 0, "too little room to fill");
  std::vector<PlayerModel::DiamondPair> prices;
  for (const auto& row : PriceTable::array()) prices.push_back({row.resource, row.diamond});
  const int gems = PlayerModel::GetLackTokForGem(amount, prices);
  Require(gems >= 0, "the price table is out of order");
  Buy(player, gems, {{Kind::kResource, resource, amount}});
}

void RefillEnergy(Player& player, const ConfShop& entry, Energy energy, int64_t limit) {
  const int64_t missing = limit - player.Count(Kind::kEnergy, energy);
  Require(missing > 0, "the energy is full");
  Buy(player, entry.price, {Goods::Energy(energy, missing)});
}

// Campaign energy is sold as a whole bar on top of what is held, as the entry says ("Restores 33
// energy"), so that no gem pays for energy lost at the cap.
void AddPveEnergy(Player& player, const ConfShop& entry) {
  const int64_t bar = ConfHuman::Get(player.Human().getLevel())->pveEnergy;
  Require(bar > 0, "the level has no energy bar");
  Buy(player, entry.price, {Goods::Energy(kPveEnergy, bar)});
}

// The client sells energy above the cap only where both the switch and the A/B test say so. The
// switch goes out with the login's list, so it is set before the first login and at every later
// one, for accounts older than it.
constexpr char kEnergyAboveTheCap[] = "energyNewLogic";
void OpenEnergyAboveTheCap(Player& player) { TurnSwitchOn(player, "energy_pve_new_logic_open"); }

void SellEnergyAboveTheCap(Player& player) {
  OpenEnergyAboveTheCap(player);
  msg::SCAbTestInit tests;
  msg::DAbTest& test = *tests.add_tests();
  test.setKey(kEnergyAboveTheCap);
  test.addParams("true");
  player.Send(tests);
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
    case kFoodRefill: Refill<ConfFoodPrice>(player, *entry, kFood); break;
    case kIronRefill: Refill<ConfIronPrice>(player, *entry, kIron); break;
    case kPveRefill: AddPveEnergy(player, *entry); break;
    case kRaidRefill:
      RefillEnergy(player, *entry, kRaidEnergy, ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE"));
      break;
    case kHeroBag: return ExtendHeroBag(player, request.getCount(), reply);
    case kExtraTeam: AddTeam(player); break;
    case kBattleItem: {
      // The buy window sends how many it chose; a count of 0 is one, as for a single tap.
      Require(request.getCount() >= 0, "a negative count");
      const int64_t count = std::max(request.getCount(), 1);
      Buy(player, int64_t{entry->price} * count, {Goods::Item(entry->value, count)});
      break;
    }
    default: throw Refusal("an entry of no known kind");
  }
  reply.setResult(true);
  player.Reply(reply);
}

// ---- Diamond gift bags. The stored offer keeps each bag's end as a time, which goes out as what
// is left of it.

constexpr char kGiftBags[] = "diamond gift bags";
constexpr int kBagNotOffered = 3;
constexpr int kBagSoldOut = 4;
constexpr int kRandomDrop = 2;
constexpr int64_t kBagDays = 3;
constexpr int64_t kDay = 24LL * 60 * 60 * 1000;

msg::SCUserShopInfo& GiftBags(Player& player) {
  return player.State<msg::SCUserShopInfo>(kGiftBags);
}

msg::DShopGiftBag Outgoing(Player& player, msg::DShopGiftBag bag) {
  bag.setLeftTime(bag.getLeftTime() - player.Now());
  return bag;
}

void OfferGiftBags(Player& player) {
  msg::SCUserShopInfo& offer = GiftBags(player);
  for (const ConfGiftBag& row : ConfGiftBag::array()) {
    msg::DShopGiftBag& bag = *offer.add_diamondgiftbaglist();
    bag.setSn(row.sn);
    bag.setBuyNum(0);
    bag.setLeftTime(player.Now() + kBagDays * kDay);
  }
}

msg::SCUserShopInfo SendGiftBags(Player& player, const msg::CSUserShopInfo&) {
  msg::SCUserShopInfo reply;
  for (const msg::DShopGiftBag& bag : GiftBags(player).getDiamondGiftbagList()) {
    if (bag.getLeftTime() > player.Now()) *reply.add_diamondgiftbaglist() = Outgoing(player, bag);
  }
  return reply;
}

// Everything the bag lists, or one of its entries by weight.
GoodsList ContentsOf(const ConfGiftDrop& drop) {
  const auto entry = [&](std::size_t i) {
    return Goods{static_cast<Kind>(i < drop.dropType.size() ? drop.dropType[i] : 0), drop.dropID[i],
                 i < drop.dropNumber.size() ? drop.dropNumber[i] : 0};
  };
  GoodsList goods;
  if (drop.outputType != kRandomDrop) {
    for (std::size_t i = 0; i < drop.dropID.size(); ++i) goods.push_back(entry(i));
    return goods;
  }
  int total = 0;
  for (std::size_t i = 0; i < drop.dropID.size(); ++i)
    total += i < drop.dropWeight.size() ? drop.dropWeight[i] : 1000;
  int roll = total > 0 ? Random::Range(0, total) : 0;
  for (std::size_t i = 0; i < drop.dropID.size(); ++i) {
    roll -= i < drop.dropWeight.size() ? drop.dropWeight[i] : 1000;
    if (roll < 0) return {entry(i)};
  }
  return goods;
}

msg::SCBuyDiamondGiftbag BuyGiftBag(Player& player, const msg::CSBuyDiamondGiftbag& request) {
  msg::SCBuyDiamondGiftbag reply;
  reply.setSn(request.getSn());
  msg::DShopGiftBag* bag = nullptr;
  for (msg::DShopGiftBag& each : *GiftBags(player).mutable_diamondgiftbaglist()) {
    if (each.getSn() == request.getSn() && each.getLeftTime() > player.Now()) bag = &each;
  }
  const auto row = ConfGiftBag::Get(request.getSn());
  reply.setRet(kBagNotOffered);
  if (!bag || !row) return reply;
  reply.setRet(kBagSoldOut);
  if (bag->getBuyNum() >= row->limitNumber) return reply;
  const auto sure = ConfDrops::Get(row->dropId);
  const auto contents = sure ? ConfGiftDrop::Get(sure->specialDropID) : nullptr;
  Require(contents, "a gift bag without contents");
  *reply.mutable_dropinfo() = Buy(player, row->number, ContentsOf(*contents));
  bag->setBuyNum(bag->getBuyNum() + 1);
  msg::SCUserShopDiamondGiftbagUpdate update;
  *update.add_mods() = Outgoing(player, *bag);
  player.Send(update);
  reply.setRet(0);
  return reply;
}

// ---- Head photos: one featured offer and a stall of others, each for a week.

constexpr char kAvatarGifts[] = "avatar gifts";
constexpr int kAvatarRefused = 1;
constexpr int kFeaturedStall = 1;
constexpr int kListStall = 2;
constexpr int kOfferedHeads[] = {252, 207, 105, 304, 208};
constexpr int kHeadPrices[] = {880, 680, 680, 300, 300};

// The server opens the head photo shop for everyone.
void OpenHeadPhotoShop(Player& player) { TurnSwitchOn(player, "avatar_shop_func_open"); }

msg::SCAvatarGiftUpdate& AvatarGifts(Player& player) {
  return player.State<msg::SCAvatarGiftUpdate>(kAvatarGifts);
}

void OfferHeads(Player& player) {
  msg::SCAvatarGiftUpdate& offers = AvatarGifts(player);
  for (std::size_t i = 0; i < std::size(kOfferedHeads); ++i) {
    if (!ConfHeadPhoto::Get(kOfferedHeads[i])) continue;
    msg::DAvatarGiftInfo& offer = *offers.add_gifts();
    offer.setSn(static_cast<int>(i) + 1);
    offer.setGroup(1);
    offer.setGoodsSn(kOfferedHeads[i]);
    offer.setStall(i == 0 ? kFeaturedStall : kListStall);
    offer.setLocation(static_cast<int>(i) + 1);
    offer.setPrice(kHeadPrices[i]);
    offer.setTimeStart(player.Now());
    offer.setTimeEnd(player.Now() + 7 * kDay);
  }
}

// The answer goes before the stall's new state, so the reply is sent here and only once.
void BuyHead(Player& player, const msg::CSBuyAvatarGift& request) {
  msg::SCBuyAvatarGift reply;
  reply.setSn(request.getSn());
  reply.setRet(kAvatarRefused);
  player.IfRefused(reply);
  const msg::DAvatarGiftInfo* offer = nullptr;
  for (const msg::DAvatarGiftInfo& each : AvatarGifts(player).getGifts()) {
    if (each.getSn() == request.getSn() && each.getTimeEnd() > player.Now()) offer = &each;
  }
  Require(offer, "no such head photo offer");
  Require(player.Count(Kind::kAvatar, offer->getGoodsSn()) == 0, "the head photo is owned");
  Buy(player, offer->getPrice(), {Goods::Avatar(offer->getGoodsSn())});
  reply.setRet(0);
  player.Reply(reply);
  player.Send(AvatarGifts(player));
}

}  // namespace

void AddShopRules(Rules& rules) {
  rules.On(BuyShopItem);
  rules.OnNewAccount(OfferGiftBags);
  rules.On(SendGiftBags);
  rules.On(BuyGiftBag);
  rules.OnNewAccount(OfferHeads);
  rules.OnNewAccount(OpenHeadPhotoShop, Stage::kSettings);
  rules.OnNewAccount(OpenEnergyAboveTheCap, Stage::kSettings);
  rules.OnLogin(SellEnergyAboveTheCap, Stage::kSettings);
  rules.OnLogin([](Player& player) { player.Send(AvatarGifts(player)); });
  rules.On(BuyHead);
}

}  // namespace sandbox
