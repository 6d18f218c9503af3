// Packages of the store. An order is delivered once, when the store reports it paid; vouchers pay
// for one at once. What a package holds goes by its type: gems, vouchers, VIP days or a gift.

#include "sandbox/server/rules/store.h"
#include "config/config_extend.h"
#include "config/tables/conf_custom_package.h"
#include "config/tables/conf_custom_package_stage.h"
#include "config/tables/conf_gift_chain_gifts.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_recharge_price.h"
#include "config/tables/conf_sell.h"
#include "config/tables/conf_vip.h"
#include "engine/base/numeric.h"
#include "protocol/common.pb.h"
#include "protocol/gifts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/http/store_service.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/reward_history.h"

namespace sandbox {
namespace {

// Checks, charges and delivers packages, and keeps the per-player state that limits them: held
// gifts, gift chains, custom stages and the seven-day gift. A purchase comes in through an order
// and its paid report, through vouchers or through gems, and these ways meet in Give, which hands
// out the goods by package type. For gifts and custom packages Give then raises kPackageBought,
// and the chains and the seven-day gift move on from that event. Both put their offers into the
// same list of held gifts, SCGiftInit. Limits are checked before payment, when the order is opened
// or the charge is made; Give checks none itself.
constexpr int kNoSuchOffer = 1;
constexpr int kSoldOut = 2;
enum PackageType { kGemPackage = 1, kVip = 2, kHiddenVouchers = 98, kVoucherPackage = 99 };
constexpr int64_t kDay = 24LL * 60 * 60 * 1000;

// The package's sn while the order is open, else 0.
int64_t& Order(Player& player, int64_t id) { return player.Number(fmt::format("order {}", id)); }

// Both types are paid out from bondNum, and neither can itself be bought with vouchers.
bool IsVouchers(const ConfRechargePackage& package) {
  return package.type == kVoucherPackage || package.type == kHiddenVouchers;
}

// Points into the player's own list, so Give can count a purchase through the result. Null when
// the gift is not held.
msg::DGiftInfo* HeldGift(Player& player, int sn) {
  for (msg::DGiftInfo& gift : *player.State<msg::SCGiftInit>().mutable_giftinfos()) {
    if (gift.getSn() == sn) return &gift;
  }
  return nullptr;
}

// A gift that the player holds, has not bought up and that has not ended; other packages need
// none.
bool CanBuyGift(Player& player, int sn) {
  const auto package = ConfRechargePackage::Get(sn);
  // Types 3, 4 and 6 are the ones tied to a held gift. An unknown sn passes too, so callers look
  // the package up themselves first.
  if (!package || (package->type != 3 && package->type != 4 && package->type != 6)) return true;
  const auto row = ConfSell::Get(sn);
  const msg::DGiftInfo* gift = HeldGift(player, sn);
  // An end of 0 means that the gift does not run out; a gift whose end equals the present moment
  // has already ended.
  const bool running =
      gift && (gift->getDispearTime() == 0 || gift->getDispearTime() > player.Now());
  // Without a row in ConfSell there is no limit to hold the gift to, so it passes even when not
  // held. With a limitNum of 2, counts of 0 and 1 pass and 2 is refused.
  return !row || (running && gift->getBuyedAmount() < row->limitNum);
}

bool CanBuyCustom(Player& player, const ConfRechargePackage& package);
void OfferSevenDays(Player& player);
// Delivers the package. With a price, even of nothing in goods (money), it is noted as a
// purchase; without one, as a free gift, it is not noted.
Delivery Give(Player& player, const ConfRechargePackage& package, const GoodsList* price);

// Takes no payment: it checks the offer and remembers which package the new id stands for, which
// Credit looks up once the payment is reported.
msg::SCRequestOrderId OpenOrder(Player& player, const msg::CSRequestOrderId& request) {
  msg::SCRequestOrderId reply;
  reply.setProductSn(request.getProductSn());
  // The code is set ahead of each check, so an early return already carries its reason; 0 is set
  // once the order exists.
  reply.setRet(kNoSuchOffer);
  if (!ConfRechargePackage::Get(request.getProductSn())) return reply;
  reply.setRet(kSoldOut);
  if (!CanBuyGift(player, request.getProductSn())) return reply;
  if (!CanBuyCustom(player, *ConfRechargePackage::Get(request.getProductSn()))) return reply;
  const int64_t id = player.GetWorld().NextId();
  Order(player, id) = request.getProductSn();
  reply.setOrderId(std::to_string(id));
  reply.setRet(0);
  return reply;
}

// Runs on the kPaid event, whose value is the order's id. The client hears of the result through a
// push, as there is no request to reply to.
void Credit(Player& player, int64_t order_id) {
  const auto package =
      ConfRechargePackage::Get(static_cast<int>(std::exchange(Order(player, order_id), 0)));
  Require(package, "no such order");
  // No price is passed, so the default empty list applies: the delivery still counts as a
  // purchase, paid with money.
  const Delivery delivery = Deliver(player, *package);
  // These two types yield a bare amount, which goes into the diamond field for vouchers as well.
  // The other types use the second push, whose drop stays unset for a VIP package.
  if (package->type == kGemPackage || IsVouchers(*package)) {
    msg::SCRechargeSuccess push;
    push.setProductSn(package->sn);
    push.setTransId(std::to_string(order_id));
    push.setDiamond(delivery.amount);
    player.Send(push);
    if (package->type == kGemPackage) OfferSevenDays(player);
    return;
  }
  msg::SCRechargeSuccessVipAndGift push;
  push.setProductSn(package->sn);
  push.setTransId(std::to_string(order_id));
  if (delivery.drop) *push.mutable_dropinfo() = *delivery.drop;
  player.Send(push);
}

// The priceId is text that holds the sn of a price row. Text that is no number, a missing row and
// a voucher price of 0 or less are all refused, so nothing is sold for free here.
int64_t VoucherPrice(const ConfRechargePackage& package) {
  const auto price_sn = ParseNumber<int>(package.priceId);
  const auto price = price_sn ? ConfRechargePrice::Get(*price_sn) : nullptr;
  Require(price && price->bondPrice > 0, "no price in vouchers");
  return price->bondPrice;
}

msg::SCBuy4Voucher BuyWithVouchers(Player& player, const msg::CSBuy4Voucher& request) {
  msg::SCBuy4Voucher reply;
  reply.setSn(request.getSn());
  reply.setResult(false);
  // The failed reply is handed over before the first check that can refuse.
  player.IfRefused(reply);
  const auto package = ConfRechargePackage::Get(request.getSn());
  // A sellType of 1 belongs here and any other to BuyWithGems, so a package passes this check in
  // just one of the two. Voucher packages are kept out, so vouchers cannot buy vouchers.
  Require(package && !IsVouchers(*package) && package->sellType == 1, "no such package");
  Require(CanBuyGift(player, package->sn), "the gift is sold out");
  Require(CanBuyCustom(player, *package), "the custom package cannot be bought");
  const GoodsList price{Goods::Vouchers(VoucherPrice(*package))};
  // The charge comes after the checks and before the delivery, so a sold-out package costs nothing
  // and Deliver can note the price paid.
  player.Charge(price);
  const Delivery delivery = Deliver(player, *package, price);
  reply.setResult(true);
  if (package->type == kGemPackage) {
    msg::DVoucherDiamondInfo& gems = *reply.mutable_diamondinfo();
    gems.setSn(package->sn);
    gems.setDiamondNum(delivery.amount);
  } else if (delivery.drop) {
    *reply.mutable_dropinfo() = *delivery.drop;
  }
  return reply;
}

// Gifts that cost gems or nothing.
msg::SCBuyNoRechargeGift BuyWithGems(Player& player, const msg::CSBuyNoRechargeGift& request) {
  msg::SCBuyNoRechargeGift reply;
  reply.setSn(request.getSn());
  reply.setResult(false);
  player.IfRefused(reply);
  const auto package = ConfRechargePackage::Get(request.getSn());
  Require(package && package->sellType != 1, "no such gem package");
  Require(CanBuyGift(player, package->sn), "the gift is sold out");
  Require(CanBuyCustom(player, *package), "the custom package cannot be bought");
  // Here showPrice is the actual price in gems, kept as text. A price of 0 is valid and marks a
  // free gift, which still had to pass the limits above.
  const auto gems = ParseNumber<int64_t>(package->showPrice);
  Require(gems.has_value(), "a price that is no number");
  const GoodsList price{Goods::Gems(*gems)};
  player.Charge(price);
  // A gift of no price, as a calendar's free day, is claimed, not bought.
  const Delivery delivery =
      *gems > 0 ? Deliver(player, *package, price) : Give(player, *package, nullptr);
  reply.setResult(true);
  if (delivery.drop) *reply.mutable_dropinfo() = *delivery.drop;
  return reply;
}

// One reward per period, counted back from the VIP's end: a day's share of the kind's gems.
msg::SCObtainVipDailyReward CollectVipReward(Player& player, const msg::CSObtainVipDailyReward&) {
  msg::SCObtainVipDailyReward reply;
  reply.setResult(false);
  player.IfRefused(reply);
  msg::DHuman& human = player.Human();
  const int64_t left = human.getVipExpireTime() - player.Now();
  Require(left > 0, "no VIP runs");
  // The setting is in seconds, the clock in milliseconds.
  const int64_t period = ConfigExtend::GetInteger("VIP_GET_REWARD_TIME") * 1000;
  Require(period > 0, "no reward period");
  // Finds the start of the current period by stepping back from its end. With 50 hours of VIP left
  // and a period of 24, 50 % 24 = 2 hours remain of this period, so it began 22 hours ago.
  const int64_t period_began = player.Now() + left % period - period;
  Require(human.getLastVipRewardTime() < period_began, "the reward is collected");
  const auto vip = ConfVIP::Get(human.getVipSn());
  // The days are the divisor of the share granted below, so 0 must be refused. The division drops
  // the remainder: 1000 gems over 30 days give 33 a day.
  Require(vip && vip->days > 0, "a VIP of no known kind");
  human.setLastVipRewardTime(player.Now());
  *reply.mutable_dropinfo() = player.Grant({Goods::Gems(vip->totalDiamond / vip->days)});
  reply.setResult(true);
  return reply;
}

// ---- Gift chains: each offers one gift at a time, and the next once that one is bought up.

constexpr char kGiftChains[] = "gift chains";
constexpr int64_t kChainStepDays = 3;

// One record holds all of the player's chains, each entry with its current gift and that gift's
// count.
msg::SCGiftChain& Chains(Player& player) { return player.State<msg::SCGiftChain>(kGiftChains); }

// Adds the gift to the held list with nothing bought yet. It sends nothing; the returned entry is
// for a caller that has to tell the client.
msg::DGiftInfo OfferGift(Player& player, int sn, int64_t end) {
  msg::DGiftInfo gift;
  gift.setSn(sn);
  gift.setBuyedAmount(0);
  gift.setDispearTime(end);
  player.State<msg::SCGiftInit>().addGiftInfos(gift);
  return gift;
}

// Runs once for a new account. The chain's entry and the held gift get the same end, so both run
// out together.
void StartChains(Player& player) {
  for (const ConfGiftChainGifts& chain : ConfGiftChainGifts::array()) {
    // A chain without gifts has no front to offer.
    if (chain.giftSn.empty()) continue;
    msg::DGiftChainInfo& step = *Chains(player).add_infos();
    step.setSn(chain.sn);
    step.setGiftSn(chain.giftSn.front());
    step.setPurchaseCount(0);
    step.setStartTime(player.Now());
    step.setEndTime(player.Now() + kChainStepDays * 24 * 60 * 60 * 1000);
    OfferGift(player, chain.giftSn.front(), step.getEndTime());
  }
}

// Receives the sn of each package that raises the event, and does nothing when no chain is at that
// gift. Otherwise the first chain at it counts the purchase and, at the limit, moves on.
void MoveChainOn(Player& player, int64_t sn) {
  for (msg::DGiftChainInfo& step : *Chains(player).mutable_infos()) {
    if (step.getGiftSn() != sn) continue;
    const auto chain = ConfGiftChainGifts::Get(step.getSn());
    const auto sell = ConfSell::Get(static_cast<int>(sn));
    step.setPurchaseCount(step.getPurchaseCount() + 1);
    msg::SCGiftChainUpdate update;
    // With a limitNum of 2, the first purchase just raises the count to 1; the second makes it 2,
    // takes the gift back and offers the next.
    if (chain && sell && step.getPurchaseCount() >= sell->limitNum) {
      const auto at = std::ranges::find(chain->giftSn, sn);
      msg::SCGiftUpdate gifts;
      gifts.add_dels(static_cast<int>(sn));
      DropGift(player, static_cast<int>(sn));
      // After the last gift there is no next one: the entry stays on it with its full count, and
      // the gift is gone from the held list.
      if (at != chain->giftSn.end() && std::next(at) != chain->giftSn.end()) {
        step.setGiftSn(*std::next(at));
        step.setPurchaseCount(0);
        step.setStartTime(player.Now());
        *gifts.add_adds() = OfferGift(player, step.getGiftSn(), step.getEndTime());
      }
      player.Send(gifts);
    }
    *update.add_infos() = step;
    // Sent for each counted purchase, not just when the chain moves, since the count has changed
    // either way.
    player.Send(update);
    return;
  }
}

// ---- Custom packages: an activity of each kind, whose stages are bought once every slot is
// chosen.

constexpr int kCustomPackage = 8;
constexpr int64_t kActivityDays = 7;

std::string ActivityKey(int kind) { return fmt::format("custom packages {}", kind); }

// The distinct sale types among the stages, in the order in which the table first shows them.
// Stages without a sale row are left out.
std::vector<int> CustomKinds() {
  std::vector<int> kinds;
  for (const ConfCustomPackageStage& stage : ConfCustomPackageStage::array()) {
    const auto sell = ConfSell::Get(stage.sellSn);
    if (sell && std::ranges::find(kinds, sell->type) == kinds.end()) kinds.push_back(sell->type);
  }
  return kinds;
}

void StartCustomPackages(Player& player) {
  int activity = 0;
  for (const int kind : CustomKinds()) {
    msg::SCCustomPackageInit& init = player.State<msg::SCCustomPackageInit>(ActivityKey(kind));
    // Activities are numbered from 1 in the order of CustomKinds, so two kinds get 1 and 2.
    init.setSn(++activity);
    init.setEndTime(player.Now() + kActivityDays * 24 * 60 * 60 * 1000);
    for (const ConfCustomPackageStage& stage : ConfCustomPackageStage::array()) {
      const auto sell = ConfSell::Get(stage.sellSn);
      if (!sell || sell->type != kind) continue;
      msg::DCustomPackageInfo& info = *init.add_infos();
      info.setSn(stage.sn);
      info.setBuyAmount(0);
    }
  }
}

// The stage sold as that package, in the activity that holds it.
msg::DCustomPackageInfo* StageOf(Player& player, int sell_sn,
                                 Ptr<const ConfCustomPackageStage>* row = nullptr) {
  for (const int kind : CustomKinds()) {
    for (msg::DCustomPackageInfo& info :
         *player.State<msg::SCCustomPackageInit>(ActivityKey(kind)).mutable_infos()) {
      const auto stage = ConfCustomPackageStage::Get(info.getSn());
      // The player's entry carries the stage's sn, not the package's, so the match goes through
      // the stage's row. The row is handed out only on success; callers test the returned pointer
      // before using it.
      if (!stage || stage->sellSn != sell_sn) continue;
      if (row) *row = stage;
      return &info;
    }
  }
  return nullptr;
}

// Slots count from 0; any slot other than 0 and 1 reads the third choice.
int Chosen(const msg::DCustomPackageInfo& info, int slot) {
  return slot == 0 ? info.getSellSn1() : slot == 1 ? info.getSellSn2() : info.getSellSn3();
}

// Every slot is chosen and the stage is not bought up.
bool CanBuyCustom(Player& player, const ConfRechargePackage& package) {
  if (package.type != kCustomPackage) return true;
  Ptr<const ConfCustomPackageStage> stage;
  const msg::DCustomPackageInfo* info = StageOf(player, package.sn, &stage);
  if (!info || info->getBuyAmount() >= stage->limitNum) return false;
  // selectNum includes the fixed first reward, so one less is left to choose. With 4 the slots 0
  // to 2 must be filled; with 1 there are none and the stage can be bought at once.
  for (int slot = 0; slot < stage->selectNum - 1; ++slot) {
    if (Chosen(*info, slot) == 0) return false;
  }
  return true;
}

// Rolls the fixed reward and each chosen one, and also counts the purchase, so it must be called
// once per delivery. The limit was checked earlier, by CanBuyCustom.
GoodsList CustomContents(Player& player, int sell_sn) {
  Ptr<const ConfCustomPackageStage> stage;
  msg::DCustomPackageInfo* info = StageOf(player, sell_sn, &stage);
  Require(info, "no such custom package");
  GoodsList goods;
  // Each sn names a row whose drop is rolled; one without a row adds nothing.
  const auto add = [&](int package_sn) {
    const auto row = ConfCustomPackage::Get(package_sn);
    if (!row) return;
    const GoodsList drop = RollDrop(row->dropId);
    goods.insert(goods.end(), drop.begin(), drop.end());
  };
  add(stage->firstDrop);
  for (int slot = 0; slot < stage->selectNum - 1; ++slot) add(Chosen(*info, slot));
  // Counted here because Give returns for custom packages before it reaches the count of held
  // gifts. The choices stay, so a further purchase uses them again unless they are changed.
  info->setBuyAmount(info->getBuyAmount() + 1);
  msg::SCCustomPackageUpdate update;
  *update.add_mod() = *info;
  player.Send(update);
  return goods;
}

msg::SCChoosePackage ChoosePackage(Player& player, const msg::CSChoosePackage& request) {
  msg::SCChoosePackage reply;
  reply.setResult(false);
  player.IfRefused(reply);
  // The request's package sn is the stage's sn, while StageOf searches by the sn it is sold as.
  const auto stage = ConfCustomPackageStage::Get(request.getPackageSn());
  Require(stage, "no such stage");
  msg::DCustomPackageInfo* info = StageOf(player, stage->sellSn);
  Require(info && info->getSn() == stage->sn, "the stage is not on offer");
  Require(info->getBuyAmount() < stage->limitNum, "the stage is bought up");
  const TableList<int>* pools[] = {&stage->otherItemPool1, &stage->otherItemPool2,
                                   &stage->otherItemPool3};
  const int chosen[] = {request.getSellSn1(), request.getSellSn2(), request.getSellSn3()};
  for (int slot = 0; slot < 3; ++slot) {
    const bool open = slot < stage->selectNum - 1;
    // A 0 leaves a slot unchosen and is accepted, though CanBuyCustom then refuses the purchase.
    // Slots beyond selectNum - 1 accept nothing but 0.
    Require(chosen[slot] == 0 ||
                (open && std::ranges::find(*pools[slot], chosen[slot]) != pools[slot]->end()),
            "a reward that the slot does not offer");
  }
  // Written after all three slots have passed, so a refused request leaves the earlier choice
  // whole.
  info->setSellSn1(chosen[0]);
  info->setSellSn2(chosen[1]);
  info->setSellSn3(chosen[2]);
  msg::SCCustomPackageUpdate update;
  *update.add_mod() = *info;
  player.Send(update);
  reply.setResult(true);
  return reply;
}

// ---- The seven-day gift: seven days of rewards, the first due at the purchase and one a day
// after.

constexpr char kSevenDays[] = "seven-day gift";
constexpr int kSevenDayGift = 2001;
constexpr int kFirstDayDrop = 7701;
constexpr int kDays = 7;
// A bought day is kDayDue even before its time comes; its param holds the moment from which it can
// be claimed.
enum DayStatus { kDayLocked = 0, kDayDue = 1, kDayClaimed = 3 };
constexpr int64_t kOneDay = 24LL * 60 * 60 * 1000;

msg::SCGiftSignInInit& SevenDays(Player& player) {
  return player.State<msg::SCGiftSignInInit>(kSevenDays);
}

// Offered once the player has bought gems for the first time, so that it pops up only then.
void OfferSevenDays(Player& player) {
  // Reads and sets the mark in one step, so later gem purchases stop here.
  if (std::exchange(player.Number(kSevenDays), 1) != 0) return;
  const auto rows = ConfSell::array();
  const auto sale = std::ranges::find(rows, kSevenDayGift, &ConfSell::type);
  if (sale == rows.end()) return;
  msg::SCGiftSignInInit& gift = SevenDays(player);
  gift.setGiftSn(sale->sn);
  gift.setBuyed(false);
  for (int day = 1; day <= kDays; ++day) {
    msg::DSevenDailyInfo& info = *gift.add_infos();
    info.setSn(day);
    // The drops are numbered in sequence: day 1 gives 7701 and day 7 gives 7707.
    info.setDroppId(kFirstDayDrop + day - 1);
    info.setStatus(kDayLocked);
    info.setParam(0);
  }
  // Being held like other gifts, the offer is bought through the usual ways, and the purchase
  // comes back as kPackageBought.
  const msg::DGiftInfo offer = OfferGift(player, sale->sn, player.Now() + kChainStepDays * kOneDay);
  msg::SCGiftUpdate update;
  *update.add_adds() = offer;
  player.Send(update);
  player.Send(gift);
}

// Hears of each package that raises the event, so it first compares the sn. A second purchase must
// not restart the days, which is why a bought gift returns at once.
void UnlockSevenDays(Player& player, int64_t sn) {
  msg::SCGiftSignInInit& gift = SevenDays(player);
  if (gift.getGiftSn() != sn || gift.getBuyed()) return;
  gift.setBuyed(true);
  msg::SCGiftSignInUpdate update;
  update.setGiftSn(gift.getGiftSn());
  update.setBuyed(true);
  for (msg::DSevenDailyInfo& day : *gift.mutable_infos()) {
    day.setStatus(kDayDue);
    // Day 1 is due at once and day 3 two days later, measured from the moment of purchase and not
    // from midnight.
    day.setParam(player.Now() + (day.getSn() - 1) * kOneDay);
    *update.add_mods() = day;
  }
  player.Send(update);
}

msg::SCObtainGiftSignInReward ClaimSevenDay(Player& player,
                                            const msg::CSObtainGiftSignInReward& request) {
  msg::SCObtainGiftSignInReward reply;
  reply.setResult(false);
  player.IfRefused(reply);
  msg::SCGiftSignInInit& gift = SevenDays(player);
  Require(gift.getGiftSn() == request.getGiftSn() && gift.getBuyed(), "the gift is not bought");
  msg::DSevenDailyInfo* day = nullptr;
  for (msg::DSevenDailyInfo& each : *gift.mutable_infos()) {
    if (each.getSn() == request.getSignInSn()) day = &each;
  }
  // Days can be claimed late and in any order, but each once, since a claimed day is no longer
  // kDayDue.
  Require(day && day->getStatus() == kDayDue && day->getParam() <= player.Now(),
          "the day cannot be claimed");
  day->setStatus(kDayClaimed);
  msg::SCGiftSignInUpdate update;
  update.setGiftSn(gift.getGiftSn());
  *update.add_mods() = *day;
  // The days are what the gift was bought for.
  const GoodsList due = RollDrop(day->getDroppId());
  *reply.mutable_dropinfo() = player.Grant(due);
  RecordReward(player, RewardSource::kPurchase, due);
  player.Send(update);
  reply.setResult(true);
  reply.setGiftSn(gift.getGiftSn());
  return reply;
}

// Without packages of its own, the list tells the client to use its table.
void SendOffers(Player& player) {
  msg::SCRechargePackageList list;
  list.setPayCallbackUrl(player.GetWorld().Text(StoreService::kCallbackUrl));
  player.Send(list);
  player.Send(player.State<msg::SCGiftInit>());
}

}  // namespace

msg::DGiftInfo HoldGift(Player& player, int sn, int64_t end) { return OfferGift(player, sn, end); }

// Removes each entry with that sn, or nothing if none is held. Going backwards keeps the indexes
// still to be visited valid after a deletion.
void DropGift(Player& player, int sn) {
  auto& held = *player.State<msg::SCGiftInit>().mutable_giftinfos();
  for (int i = held.size() - 1; i >= 0; --i) {
    if (held.Get(i).getSn() == sn) held.DeleteSubrange(i, 1);
  }
}

// The pointer passed on is never null, so even an empty price marks a purchase. Payment is up to
// the caller.
Delivery Deliver(Player& player, const ConfRechargePackage& package, const GoodsList& price) {
  return Give(player, package, &price);
}

namespace {

Delivery Give(Player& player, const ConfRechargePackage& package, const GoodsList* price) {
  // What a purchase brings is noted in the recent rewards, with its price; a free gift is not.
  const auto grant = [&player, price](const GoodsList& goods) {
    msg::DDropInfo granted = player.Grant(goods);
    if (price) RecordReward(player, RewardSource::kPurchase, goods, *price);
    return granted;
  };
  if (package.type == kGemPackage) {
    // Gems, vouchers and VIP return without raising kPackageBought, so chains and the seven-day
    // gift do not react to them.
    grant({Goods::Gems(package.coinNumber)});
    return {.amount = package.coinNumber};
  }
  if (IsVouchers(package)) {
    grant({Goods::Vouchers(package.bondNum)});
    return {.amount = package.bondNum};
  }
  if (package.type == kVip) {
    const auto vip = ConfVIP::Get(package.sn);
    Require(vip, "a VIP package without its kind");
    msg::DHuman& human = player.Human();
    // A running VIP is extended from its end, a lapsed one starts now: 30 days bought with 10 left
    // make 40.
    const int64_t from = std::max(player.Now(), human.getVipExpireTime());
    human.setVipExpireTime(from + vip->days * kDay);
    // The latest kind bought applies to all the time left, and sets the daily share that
    // CollectVipReward pays.
    human.setVipSn(package.sn);
    return {};
  }
  Delivery delivery;
  if (package.type == kCustomPackage) {
    delivery.drop = grant(CustomContents(player, package.sn));
    player.Raise(kPackageBought, package.sn);
    return delivery;
  }
  const auto sale = ConfSell::Get(package.sn);
  // The sale's drop takes precedence and the package's own is the fallback; when neither is above
  // 0, nothing is granted and the drop stays unset.
  const int drop = sale && sale->dropId > 0 ? sale->dropId : package.dropId;
  if (drop > 0) delivery.drop = grant(RollDrop(drop));
  if (msg::DGiftInfo* gift = HeldGift(player, package.sn)) {
    gift->setBuyedAmount(gift->getBuyedAmount() + 1);
    msg::SCGiftUpdate update;
    *update.add_mods() = *gift;
    player.Send(update);
  }
  // Raised after the count above, because MoveChainOn may remove the held gift in answer to it.
  player.Raise(kPackageBought, package.sn);
  return delivery;
}

}  // namespace

// Ties the handlers to requests, logins, new accounts and events. Login sends the client the state
// that later updates change piece by piece.
void AddStoreRules(Rules& rules) {
  rules.OnLogin(SendOffers);
  rules.On(OpenOrder);
  rules.On(BuyWithVouchers);
  rules.On(BuyWithGems);
  rules.On(CollectVipReward);
  // The voucher web shop is offered to every player.
  rules.On<msg::CSIsMeetTolvuPay>([](Player&, const msg::CSIsMeetTolvuPay&) {
    msg::SCIsMeetTolvuPay reply;
    reply.setIsMeet(true);
    return reply;
  });
  rules.OnEvent(StoreService::kPaid, Credit);
  rules.OnNewAccount(StartChains);
  rules.OnNewAccount(StartCustomPackages);
  rules.OnLogin([](Player& player) {
    for (const int kind : CustomKinds())
      player.Send(player.State<msg::SCCustomPackageInit>(ActivityKey(kind)));
  });
  rules.On(ChoosePackage);
  rules.OnLogin([](Player& player) {
    // Nothing is sent before the mark is set, so the gift stays unseen until it has been offered.
    if (player.Number(kSevenDays) != 0) player.Send(SevenDays(player));
  });
  rules.OnEvent(kPackageBought, UnlockSevenDays);
  rules.On(ClaimSevenDay);
  rules.OnLogin([](Player& player) { player.Send(Chains(player)); });
  // Shares its event with UnlockSevenDays; each tells by the sn whether the package concerns it.
  rules.OnEvent(kPackageBought, MoveChainOn);
}

}  // namespace sandbox
