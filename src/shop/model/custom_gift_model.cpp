/*
 * Keeps the custom package activities, one per kind, and the packages the player can fill with
 * chosen items. An init message builds a whole activity and stores it under the kind found through
 * the config tables; update messages then replace single packages in it and notify listeners. Both
 * go through NewGift, which checks and builds a package, and Place, which keeps one package per
 * stage type. A player's choice is only sent to the server from here, and the packages change when
 * a record comes back.
 */
#include "shop/model/custom_gift_model.h"

#include <algorithm>

#include "campaign/model/level_info.h"
#include "campaign/model/world_map_model.h"
#include "config/tables/conf_custom_package.h"
#include "config/tables/conf_custom_package_stage.h"
#include "config/tables/conf_sell.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "util/time_helper.h"

namespace {

// GetDropList returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<Ptr<const ConfCustomPackage>> kNoCandidates;

int StageType(const CustomGiftPtr& gift) { return gift->conf ? gift->conf->type : 0; }
int StagePriority(const CustomGiftPtr& gift) { return gift->conf ? gift->conf->priority : 0; }

// The kind of activity that a stage's packages belong to.
std::optional<int> KindOf(int stage_sn) {
  // Goes from stage to sell row to type; if either row is missing there is no kind.
  const auto stage = ConfCustomPackageStage::Get(stage_sn);
  const auto sell = stage ? ConfSell::Get(stage->sellSn) : nullptr;
  return sell ? std::optional(sell->type) : std::nullopt;
}

}  // namespace

// ---- One package

void CustomGift::SetValue(int sn) {
  HOTFIX(this, sn);
  Sn = sn;
  const auto row = ConfCustomPackageStage::Get(sn);
  // On a missing row conf and the drop lists keep their former values. For a new package conf is
  // then still null, which NewGift takes as failure.
  if (!row) return LogError("custom gift config is null , sn = {}", sn);
  conf = row;
  const auto fixed = ConfCustomPackage::Get(row->firstDrop);
  FixedDropId = fixed ? fixed->dropId : 0;
  dropLists = {GetAvailableItemPool(row->otherItemPool1), GetAvailableItemPool(row->otherItemPool2),
               GetAvailableItemPool(row->otherItemPool3)};
}

std::vector<Ptr<const ConfCustomPackage>> CustomGift::GetAvailableItemPool(
    const std::vector<int>& pool) {
  HOTFIX_RETURN(nullptr, pool);
  const int stronghold = HomeModel::Instance().StrongholdLevel();
  const LevelPtr level = WorldMapModel::Instance().CurLevelInfo();
  // With no current level the id counts as 0, so only rows asking for level 0 or lower pass.
  const int level_id = level ? level->Id : 0;
  std::vector<Ptr<const ConfCustomPackage>> offered;
  for (const int sn : pool) {
    const auto row = ConfCustomPackage::Get(sn);
    if (!row) {
      LogError("conf custom package is null , sn = {}", sn);
      continue;
    }
    // Both bounds are inclusive: a row with castleLevel 10 is offered at stronghold 10 but not at
    // 9. The result holds for the player's progress at this moment, and RefreshData filters anew.
    if (stronghold >= row->castleLevel && level_id >= row->normalActiveId) offered.push_back(row);
  }
  return offered;
}

int CustomGift::Slots() const {
  HOTFIX_RETURN(this);
  // One of the selectNum positions is not the player's to choose: selectNum 3 gives two slots. The
  // clamp keeps the answer usable as a slot count whatever the row says.
  return conf ? std::clamp(conf->selectNum - 1, 0, kSlots) : 0;
}

bool CustomGift::AllFilled() const {
  HOTFIX_RETURN(this);
  const int positions = conf ? conf->selectNum : 0;
  // A count out of range is refused rather than clamped, which also keeps the end of the search
  // below inside sells.
  if (positions < 1 || positions > kSlots + 1) return false;
  // With selectNum 3 the first two entries must be nonzero; with 1 the range is empty and the
  // package counts as filled.
  return std::all_of(sells.begin(), sells.begin() + (positions - 1),
                     [](int sn) { return sn != 0; });
}

const std::vector<Ptr<const ConfCustomPackage>>& CustomGift::GetDropList(int index) const {
  return index >= 0 && index < kSlots ? dropLists[index] : kNoCandidates;
}

std::string CustomGift::Price() const {
  HOTFIX_RETURN(this);
  if (!shopGemsItem) return " ";
  // showPrice is text, so the free case is exactly the string "0".
  return shopGemsItem->showPrice != "0" ? shopGemsItem->uiPrice : Tr("custom_gift_free");
}

// ---- One activity

int64_t CustomActivityData::RemainTime() const {
  HOTFIX_RETURN(this);
  // EndTime is in milliseconds and the division drops the remainder: 5999 becomes 5, and at
  // timestamp 3 two seconds remain. The result is negative once the end has passed.
  return EndTime / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
}

std::string CustomActivityData::RemainTimeString() const {
  HOTFIX_RETURN(this);
  // Raised to zero first, so an ended activity shows no negative time.
  return TimeHelper::ToTimeText4(static_cast<int>(std::max<int64_t>(RemainTime(), 0)));
}

bool CustomActivityData::IsOpen() const {
  HOTFIX_RETURN(this);
  return RemainTime() > 0 && !Gifts.empty() && ApplicationModel::Instance().IsCustomGiftOpen();
}

CustomGiftPtr CustomActivityData::NewGift(const msg::DCustomPackageInfo& record) {
  HOTFIX_RETURN(nullptr, record);
  auto gift = std::make_shared<CustomGift>(record.getSn());
  if (!gift->conf) return nullptr;
  // A limit of 5 with 2 already bought leaves 3.
  gift->LimitBuyCount = gift->conf->limitNum - record.getBuyAmount();
  const auto sell = ConfSell::Get(gift->conf->sellSn);
  gift->shopGemsItem = sell ? ShopModel::Instance().GetShopGemsItem(sell->sn) : nullptr;
  // A package without its price item is dropped, so those that reach Gifts had one when built.
  if (!gift->shopGemsItem) {
    LogError("充值档位为空,sn = {}", record.getSn());
    return nullptr;
  }
  // A position the record does not specify keeps the value the new package started with.
  if (record.sellSn1Specified()) gift->sells[0] = record.getSellSn1();
  if (record.sellSn2Specified()) gift->sells[1] = record.getSellSn2();
  if (record.sellSn3Specified()) gift->sells[2] = record.getSellSn3();
  gift->dCustomGift = record;
  return gift;
}

void CustomActivityData::Place(CustomGiftPtr gift) {
  HOTFIX(this, gift);
  const auto same = std::ranges::find_if(
      Gifts, [&](const CustomGiftPtr& each) { return StageType(each) == StageType(gift); });
  // A package of the same stage type is replaced where it stands, even if its Sn differs. The cast
  // gives both branches the type void, as the conditional operator needs.
  same == Gifts.end() ? Gifts.push_back(std::move(gift))
                      : static_cast<void>(*same = std::move(gift));
}

void CustomActivityData::InitCustomGiftData(const std::vector<msg::DCustomPackageInfo>& infos) {
  HOTFIX(this, infos);
  Gifts.clear();
  for (const msg::DCustomPackageInfo& record : infos) {
    if (CustomGiftPtr gift = NewGift(record)) Place(std::move(gift));
  }
  // Lower priority comes first, and equal ones keep their order in the list. Where two records
  // share a stage type, the later one has already replaced the earlier.
  std::ranges::stable_sort(Gifts, {}, &StagePriority);
}

void CustomActivityData::UpdateCustomGiftData(const msg::DCustomPackageInfo& giftItem) {
  HOTFIX(this, giftItem);
  if (CustomGiftPtr gift = NewGift(giftItem)) Place(std::move(gift));
  std::ranges::stable_sort(Gifts, {}, &StagePriority);
  // Sent even when the record was refused and the list is unchanged.
  Notify(ApplicationCMD::CUSTOMGIFT_UpdatePackageList);
}

void CustomActivityData::RefreshGiftConfig() {
  HOTFIX(this);
  // Rebuilds the item pools for the player's present progress; the chosen items and the remaining
  // purchases stay, and no one is notified.
  for (const CustomGiftPtr& gift : Gifts) gift->RefreshData();
}

void CustomActivityData::ConfirmDIY(const CustomGift& gift,
                                    const std::array<int, CustomGift::kSlots>& posDataCache) const {
  HOTFIX(this, gift, posDataCache);
  msg::CSChoosePackage request;
  request.setActivitySn(SN);
  request.setPackageSn(gift.Sn);
  // All three positions are sent as given, zeros included, and the gift's own sells are not
  // touched.
  request.setSellSn1(posDataCache[0]);
  request.setSellSn2(posDataCache[1]);
  request.setSellSn3(posDataCache[2]);
  Net::Send(request, true);
}

void CustomActivityData::ClearData() {
  HOTFIX(this);
  Gifts.clear();
  SN = 0;
  EndTime = 0;
}

// ---- The activities

std::shared_ptr<CustomActivityData> CustomGiftModel::GetCustomActivityData(
    GiftType giftType) const {
  HOTFIX_RETURN(this, giftType);
  const auto found = customActivityDataDic.find(static_cast<int>(giftType));
  return found == customActivityDataDic.end() ? nullptr : found->second;
}

void CustomGiftModel::OnSCCustomPackageInit(const msg::SCCustomPackageInit& msg) {
  HOTFIX(this, msg);
  auto activity = std::make_shared<CustomActivityData>(msg.getSn(), msg.getEndTime());
  const std::vector<msg::DCustomPackageInfo> infos(msg.getInfos().begin(), msg.getInfos().end());
  activity->InitCustomGiftData(infos);
  // The kind is read from the first record, so an empty message cannot be filed, and any activity
  // stored earlier remains.
  if (infos.empty()) return;
  // The new object takes the place of the old one; whoever still holds the old pointer goes on
  // seeing the old data.
  if (const auto kind = KindOf(infos.front().getSn())) customActivityDataDic[*kind] = activity;
}

void CustomGiftModel::OnSCCustomPackageUpdate(const msg::SCCustomPackageUpdate& msg) {
  HOTFIX(this, msg);
  for (const msg::DCustomPackageInfo& record : msg.getMod()) {
    const auto kind = KindOf(record.getSn());
    // A record is skipped when its kind is unknown or no init message has stored an activity for
    // it. Each accepted record notifies separately.
    if (!kind || !customActivityDataDic.contains(*kind)) continue;
    customActivityDataDic.at(*kind)->UpdateCustomGiftData(record);
  }
}

void CustomGiftModel::OnSCChoosePackage(const msg::SCChoosePackage& msg) {
  HOTFIX(nullptr, msg);
  if (msg.errorCodeSpecified() && msg.getErrorCode() != 0) {
    return LogError("选择失败;error code = {}", msg.getErrorCode());
  }
  // Reached with no error or a code of 0; the result is logged only when no code was specified at
  // all.
  if (!msg.errorCodeSpecified() && msg.getResult())
    LogUtil::LogFormat("-----------------{0}------------", msg.getResult());
}

void CustomGiftModel::ClearData() {
  HOTFIX(this);
  // The activities are emptied but stay in the map, so a lookup still finds them, though IsOpen is
  // false without gifts.
  for (const auto& [kind, activity] : customActivityDataDic) activity->ClearData();
}

void CustomGift::RefreshData() {
  HOTFIX(this);
  SetValue(Sn);
}

bool CustomActivityData::IsInTime() const {
  HOTFIX_RETURN(this);
  return RemainTime() > 0;
}
