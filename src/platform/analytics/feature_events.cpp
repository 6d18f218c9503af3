/*
 * Builds and sends the events of the shop, payments, start-up, invitations, ads, alliance,
 * summoning, raids, tasks and buildings. A method collects its parameters in a JsonWriter, often
 * starting from a shared set that describes the player, and passes them to Send with the event
 * table as the template argument. Send looks up the row and hands its key and type to SDKManager.
 * Player values are read while the event is built, so the moment of the call decides which balance
 * and energy are reported.
 */
#include "config/tables/conf_alliance_data.h"
#include "config/tables/conf_building_upgrade_data.h"
#include "config/tables/conf_enter_pay_data.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_bag_buy.h"
#include "config/tables/conf_invitation.h"
#include "config/tables/conf_load_data.h"
#include "config/tables/conf_mopub_video_ad.h"
#include "config/tables/conf_raid_data.h"
#include "config/tables/conf_recharge_data.h"
#include "config/tables/conf_sdk_pay_data.h"
#include "config/tables/conf_sell.h"
#include "config/tables/conf_special_sell_buy.h"
#include "config/tables/conf_special_sell_show.h"
#include "config/tables/conf_summon_data.h"
#include "config/tables/conf_task_data.h"
#include "config/tables/conf_vendor_video_ad.h"
#include "config/tables/conf_video_ad.h"
#include "engine/base/log.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/analytics/load_step.h"
#include "platform/game_facts.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

// These are the event numbers that the code itself has to know: either the caller's `sn` is not
// the event, or one event carries parameters that its neighbours do not.
constexpr int kStrongholdUpgraded = 20001;
constexpr int kVipClicked = 50501;
constexpr int kAllianceJoined = 90000;
constexpr int kOfferShown = 200000;
constexpr int kOfferBought = 210000;
constexpr int kGiftBagBought = 220000;
constexpr int kOrderRequested = 330001;
constexpr int kOrderAnswered = 330002;
constexpr int kInviteFailed = 430010;
// The failure is in this list too, so it carries the code and the level as well as its error.
constexpr int kEventsWithInviteCode[] = {430005, 430007, 430009, kInviteFailed, 430011};
constexpr int kAdFailed = 460008;

// What an event calls the id that it carries.
struct IdName {
  int event;
  std::string_view name;
};

// An event missing from these lists can still be sent, but without its id. A new event that
// carries one needs an entry here as well as its row.
constexpr IdName kPayIdNames[] = {{50101, "clickRechargeId"},
                                  {50201, "clickShopId"},
                                  {50301, "clickItemId"},
                                  {50401, "giftBagId"},
                                  {kVipClicked, "vipSn"}};
constexpr IdName kTaskIdNames[] = {{60100, "completeBoxTaskId"},
                                   {60101, "collectBoxTaskId"},
                                   {60200, "completeMissionId"},
                                   {60201, "collectMissionId"}};

// Finds the name that belongs to the event and makes the id the only member. Event 50401 with id 7
// gives giftBagId with the text 7, and an unlisted event gives a writer with no members.
JsonWriter NamedId(std::span<const IdName> names, int event, std::string_view id) {
  JsonWriter parameters;
  const auto found = std::ranges::find(names, event, &IdName::event);
  if (found != names.end()) parameters.Set(found->name, id);
  return parameters;
}

// The caller names the table because `sn` is looked up in that one alone. When the row is missing
// the call ends quietly, so callers need no check of their own unless they do other work first.
template <class EventTable>
void Send(int sn, std::string_view text) {
  if (const auto row = EventTable::Get(sn)) {
    SDKManager::Instance().SendEvent(row->key, sn, row->type, text);
  }
}

// Serialises the writer and goes on to the overload above, so the row lookup is written once.
template <class EventTable>
void Send(int sn, const JsonWriter& parameters) {
  Send<EventTable>(sn, parameters.Text());
}

const PlayerModel& Player() { return PlayerModel::Instance(); }

// Takes the writer by value and returns it, so it can begin a new set or extend one that already
// has members. The caller's own writer is not changed when it is passed as an lvalue.
JsonWriter WithCastleAndEnergy(JsonWriter parameters = {}) {
  return parameters.Set("castleLevel", GameFacts::StrongholdLevel())
      .Set("pveRemainingEnergy", Player().PveEnergy())
      .Set("pvpRemainingEnergy", Player().RaidEnergy());
}

// Sets the level first, then adds castle and energy through the function above, then the chapter
// and the gems. The caller appends whatever is particular to its event.
JsonWriter WithPlayerContext(JsonWriter parameters = {}) {
  return WithCastleAndEnergy(parameters.Set("playerLevel", Player().Level()))
      .Set("normalMissionId", GameFacts::CurrentChapter())
      .Set("primitiveDiamond", Player().Gem());
}

// The widest of the three sets: purchases add the online time to everything in WithPlayerContext.
JsonWriter WithBuyerContext(JsonWriter parameters) {
  return WithPlayerContext(std::move(parameters))
      .SetNumber("landTime", PlayerInfoModel::Instance().GetOnLineTime());
}

// Nothing unless the offer has a row and is on sale.
std::optional<JsonWriter> DescribeOffer(int sn) {
  const auto offer = ConfSell::Get(sn);
  // The product id is looked up apart from the row, since an offer can have a row and still have
  // no product to sell. Both are needed before anything is built.
  const auto product = GameFacts::ProductId(sn);
  if (!offer || !product) return std::nullopt;
  return JsonWriter()
      .Set("giftType", offer->dataSellType)
      .Set("giftName", offer->dataSellName)
      .Set("iap", *product);
}

}  // namespace

// The step's numeric value is the event number, so an enumerator has to equal the `sn` of its row
// in ConfLoadData or the step is not reported.
void ReportLoadStep(LoadStep step, std::string_view text) {
  DataCollectionManager::Instance().LoadDataCollection(static_cast<int>(step), text);
}

void DataCollectionManager::EnterPayDataCollection(int sn, Text id, std::optional<Text> iapName) {
  HOTFIX(this, sn, id, iapName);
  // Send would make the same test, but the log line comes before it; returning here keeps the log
  // free of events that are not sent.
  if (!ConfEnterPayData::Get(sn)) return;
  JsonWriter parameters = NamedId(kPayIdNames, sn, id);
  // A nullopt is sent as a JSON null and a given name as text. The default argument holds a Text,
  // so leaving it out does not send null; only an explicit nullopt does.
  if (sn == kVipClicked) iapName ? parameters.Set("IAP", *iapName) : parameters.SetNull("IAP");
  LogDebug("付费入口统计上报sn:{} {}", sn, parameters.Text());
  Send<ConfEnterPayData>(sn, parameters);
}

void DataCollectionManager::SpecialSellShowCollection(int sn, int push, int clickIcon,
                                                      int clickClose, int clickBuy,
                                                      int sellComplete) {
  HOTFIX(this, sn, push, clickIcon, clickClose, clickBuy, sellComplete);
  auto parameters = DescribeOffer(sn);
  if (!parameters) return;
  // DescribeOffer gave a value, so this row exists and can be dereferenced without another test.
  const ConfSell& offer = *ConfSell::Get(sn);
  parameters->SetNumber("layout", offer.layout)
      .Set("push", push)
      .Set("iconName", offer.mainIcon)
      .Set("clickIcon", clickIcon)
      .Set("clickClose", clickClose)
      .Set("clickBuy", clickBuy)
      .Set("sellComplete", sellComplete);
  // The offer's `sn` has done its work by now. Passing it on instead of kOfferShown would look for
  // an event row under an offer's number.
  Send<ConfSpecialSellShow>(kOfferShown, *parameters);
}

void DataCollectionManager::SpecialSellBuyCollection(int sn) {
  HOTFIX(this, sn);
  if (const auto offer = DescribeOffer(sn)) {
    // The offer's members are already in the writer, and the buyer's are added to them. The gift
    // bag below is put together in the same way.
    Send<ConfSpecialSellBuy>(kOfferBought, WithBuyerContext(*offer));
  }
}

void DataCollectionManager::GiftBagBuyCollection(int sn) {
  HOTFIX(this, sn);
  const auto bag = ConfGiftBag::Get(sn);
  // Both rows are tested first: the bag's supplies the type and name, and the event's decides
  // whether there is anything to log and send.
  if (!bag || !ConfGiftBagBuy::Get(kGiftBagBought)) return;
  JsonWriter gift;
  gift.Set("giftType", bag->dataGiftType).Set("giftName", bag->dataGiftName).Set("giftId", sn);
  // The text is made once and used for both the log and the event, so the two cannot differ.
  const std::string text = WithBuyerContext(gift).Text();
  LogDebug("商城钻石礼包购买场景事件:{} {}", sn, text);
  Send<ConfGiftBagBuy>(kGiftBagBought, text);
}

void DataCollectionManager::RechargeCollection(int sn, int rechargeDiamond) {
  HOTFIX(this, sn, rechargeDiamond);
  // The context's primitiveDiamond is the balance at this moment. A call made after the model has
  // taken in the recharge therefore reports the raised balance, not the one before it.
  Send<ConfRechargeData>(sn, WithPlayerContext().Set("rechargeDiamond", rechargeDiamond));
}

void DataCollectionManager::RechargeVipCollection(int sn, int vipSn) {
  HOTFIX(this, sn, vipSn);
  Send<ConfRechargeData>(sn, WithPlayerContext().Set("vipSn", vipSn));
}

void DataCollectionManager::LoadSdkPayData(int sn, Text guid, Text status) {
  HOTFIX(this, sn, guid, status);
  JsonWriter parameters;
  // The two tests overlap on purpose of the data: 330001 carries payId, 330002 carries payId and
  // status, and another event with a row goes out with neither.
  if (sn == kOrderRequested || sn == kOrderAnswered) parameters.Set("payId", guid);
  if (sn == kOrderAnswered) parameters.Set("status", status);
  Send<ConfSdkPayData>(sn, parameters);
}

void DataCollectionManager::LoadDataCollection(int sn, Text res) {
  HOTFIX(this, sn, res);
  // `res` is a string_view, so this picks the overload that sends text as it is; no JSON is built
  // around it.
  Send<ConfLoadData>(sn, res);
}

void DataCollectionManager::LoadInviteCollection(int sn, Text inviteCode, int playerLevel,
                                                 int errorCode) {
  HOTFIX(this, sn, inviteCode, playerLevel, errorCode);
  JsonWriter parameters;
  // Event 430005 gets the code and the level, 430010 gets these and errorCode, and an event
  // outside the list goes out without members.
  if (std::ranges::count(kEventsWithInviteCode, sn) > 0) {
    parameters.Set("inviteCode", inviteCode).Set("playerLevel", playerLevel);
  }
  if (sn == kInviteFailed) parameters.Set("errorCode", errorCode);
  Send<ConfInvitation>(sn, parameters);
}

void DataCollectionManager::LoadFbAdCollection(int sn, Text res) {
  HOTFIX(this, sn, res);
  Send<ConfVideoAd>(sn, res);
}

void DataCollectionManager::LoadVendorAdCollection(int sn, Text res) {
  HOTFIX(this, sn, res);
  Send<ConfVendorVideoAd>(sn, res);
}

void DataCollectionManager::LoadMopubCollection(int sn, Text res, Text error) {
  HOTFIX(this, sn, res, error);
  JsonWriter parameters;
  parameters.Set("adid", res);
  // An error passed with another event is dropped, so a caller may pass one without checking which
  // event it reports.
  if (sn == kAdFailed) parameters.Set("reason", error);
  Send<ConfMopubVideoAD>(sn, parameters);
}

void DataCollectionManager::AllianceDataCollection() {
  HOTFIX(this);
  // This starts from the smaller set, so the player's level is absent, and progress and gems go
  // under names that differ from those in WithPlayerContext. Switching to that set would change
  // the event's members.
  Send<ConfAllianceData>(kAllianceJoined,
                         WithCastleAndEnergy()
                             .Set("normalMissionProcess", GameFacts::PassedLevelCount())
                             .Set("diamondBalance", Player().Gem()));
}

void DataCollectionManager::SummonDataCollection(int sn, int summonSn, int summonGroupId,
                                                 int summonTroopGroupId, int summonDiamondOrToken,
                                                 int summonGuide, int summonSpecialWeigh) {
  HOTFIX(this, sn, summonSn, summonGroupId, summonTroopGroupId, summonDiamondOrToken, summonGuide,
         summonSpecialWeigh);
  // The caller supplies all members but the last. The balance is read here, so whether it includes
  // the cost of the summon depends on when the caller reports.
  Send<ConfSummonData>(sn, JsonWriter()
                               .Set("summonSn", summonSn)
                               .Set("summonGroupId", summonGroupId)
                               .Set("summonTroopGroupId", summonTroopGroupId)
                               .Set("summonDiamondOrToken", summonDiamondOrToken)
                               .Set("summonGuide", summonGuide)
                               .Set("summonSpecialWeigh", summonSpecialWeigh)
                               .Set("diamondBalance", Player().Gem()));
}

void DataCollectionManager::SummonClickDataCollection(int sn, int summonSn, Text clickType,
                                                      int troopSn, int heroSn) {
  HOTFIX(this, sn, summonSn, clickType, troopSn, heroSn);
  JsonWriter parameters;
  parameters.Set("playerId", Player().ID()).Set("summonSn", summonSn).Set("clickType", clickType);
  // A click on hero 7 with no troop sends playerId, summonSn, clickType and heroSn, with no
  // troopSn of 0 that could pass for a real one.
  if (troopSn > 0) parameters.Set("troopSn", troopSn);
  if (heroSn > 0) parameters.Set("heroSn", heroSn);
  Send<ConfSummonData>(sn, parameters);
}

void DataCollectionManager::RaidDataCollection(
    int sn, int attackPlayerPrimitiveTrophy, int attackPlayerChangedTrophy,
    int attackPlayerPrimitiveRank, int attackPlayerChangedRank, int attackedPlayerPrimitiveTrophy,
    int attackedPlayerChangedTrophy, int attackedPlayerPrimitiveRank, int attackedPlayerChangedRank,
    int battleResult) {
  HOTFIX(this, sn, attackPlayerPrimitiveTrophy, attackPlayerChangedTrophy,
         attackPlayerPrimitiveRank, attackPlayerChangedRank, attackedPlayerPrimitiveTrophy,
         attackedPlayerChangedTrophy, attackedPlayerPrimitiveRank, attackedPlayerChangedRank,
         battleResult);
  // All ten parameters are ints with similar names, so the compiler cannot notice two that are
  // swapped. Keep the order here, in the header and at the call the same.
  Send<ConfRaidData>(sn, JsonWriter()
                             .Set("attackPlayerPrimitiveTrophy", attackPlayerPrimitiveTrophy)
                             .Set("attackPlayerChangedTrophy", attackPlayerChangedTrophy)
                             .Set("attackPlayerPrimitiveRank", attackPlayerPrimitiveRank)
                             .Set("attackPlayerChangedRank", attackPlayerChangedRank)
                             .Set("attackedPlayerPrimitiveTrophy", attackedPlayerPrimitiveTrophy)
                             .Set("attackedPlayerChangedTrophy", attackedPlayerChangedTrophy)
                             .Set("attackedPlayerPrimitiveRank", attackedPlayerPrimitiveRank)
                             .Set("attackedPlayerChangedRank", attackedPlayerChangedRank)
                             .Set("battleResult", battleResult));
}

void DataCollectionManager::TaskDataCollection(int sn, int taskId) {
  HOTFIX(this, sn, taskId);
  // Names in kTaskIdNames are matched by event, and the id is turned into text because NamedId
  // also serves the pay events, whose ids are text.
  Send<ConfTaskData>(sn, NamedId(kTaskIdNames, sn, std::to_string(taskId)));
}

void DataCollectionManager::BuildingUpgradeDataCollection(int castlePrimitiveLevel,
                                                          int castleChangedLevel) {
  HOTFIX(this, castlePrimitiveLevel, castleChangedLevel);
  // The event is the same for every level of the castle; the two levels in its text tell one
  // upgrade from another.
  Send<ConfBuildingUpgradeData>(kStrongholdUpgraded,
                                JsonWriter()
                                    .Set("castlePrimitiveLevel", castlePrimitiveLevel)
                                    .Set("castleChangedLevel", castleChangedLevel));
}
