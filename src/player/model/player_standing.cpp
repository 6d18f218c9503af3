// The player's level, medals and VIP state, and what follows from them.
#include "config/config_extend.h"
#include "config/lookups/arena_rows.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_human.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "social/model/invite_model.h"
#include "ui/framework/message_queue_manager.h"

namespace {

// The levels that earn an inviter something, and their analytics events.
struct InviteMilestone {
  int level;
  int event;
};
constexpr InviteMilestone kInviteMilestones[] = {{5, 430006}, {10, 430008}};

// Only an exact match counts: level 5 reports 430006, level 6 reports nothing.
void ReportInviteMilestone(int level) {
  for (const InviteMilestone& milestone : kInviteMilestones) {
    if (milestone.level != level) continue;
    DataCollectionManager::Instance().LoadInviteCollection(milestone.event);
  }
}

}  // namespace

void PlayerModel::SetLevel(int level) {
  HOTFIX(this, level);
  // Looked up first, so that a level without a row changes nothing.
  const ::ConfHuman& row = *::ConfHuman::Get(level);
  level_ = level;
  conf_human_ = &row;
  max_exp_ = row.exp;
  // The listeners are told last, when the level, its row and its experience limit already agree.
  Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  ReportInviteMilestone(level);
  InviteModel::Instance().OnLevelSet(level);
}

// Leaves level_ alone, so SetLevel has to run before it; otherwise the energy maximum comes from
// the old level's row.
void PlayerModel::LevelUp() {
  HOTFIX(this);
  RefreshPveEnergyMax();
  OnLevelup.Emit();
}

int PlayerModel::NextMaxExp() const {
  HOTFIX_RETURN(this);
  // The top level has no next row, and the null check then falls back to the current one.
  const Ptr<const ::ConfHuman> next = ::ConfHuman::Get(level_ + 1);
  return (next ? next : ::ConfHuman::Get(level_))->exp;
}

int PlayerModel::GetTotalMaxExpByLv(int level) {
  HOTFIX_RETURN(nullptr, level);
  int64_t total = 0;
  for (const ::ConfHuman& row : ::ConfHuman::array()) {
    // Strictly below, because a row's exp is what leaving that level takes: with 100, 150 and 200
    // for levels 1 to 3, reaching 3 takes 250 and reaching 1 takes 0.
    if (row.sn < level) total += row.exp;
  }
  return SaturateCast<int>(total);
}

void PlayerModel::SetHeroBagAmount(int count) {
  HOTFIX(this, count);
  // A single row gives the whole expansion for this count, so lower rows are not added. A count
  // below 1 skips the lookup.
  const int bought = count >= 1 ? ConfHeroBag::Get(count)->expandingTotal : 0;
  max_hero_bag_num_ = bought + ::ConfHuman::Get(level_)->Maxherocap;
  buy_hero_bag_amount_ = count;
}

void PlayerModel::SetMedal(int num) {
  HOTFIX(this, num);
  medal_num_ = num;
  medal_level_ = ::MedalLevel(num);
}

bool PlayerModel::IsVip() const {
  HOTFIX_RETURN(this);
  return PlayerInfoModel::Instance().CurrentTimestamp() < vip_expire_time_;
}

void PlayerModel::SetVipExpireTime(int64_t milliseconds) {
  HOTFIX(this, milliseconds);
  // Kept in seconds to compare with CurrentTimestamp, and set before QueueVipReminders, which
  // reads it. The reminders take the milliseconds for their key and payload.
  vip_expire_time_ = milliseconds / 1000;
  if (vip_expire_time_ > 0) QueueVipReminders(milliseconds);
}

void PlayerModel::QueueVipReminders(int64_t expire_milliseconds) const {
  HOTFIX(this, expire_milliseconds);
  // The presenter sets the preference, so that each expiry is announced once.
  const auto remind = [&](std::string_view key, MessageQueueType type) {
    if (Service<Preferences>().GetInt(Format(key, id_, expire_milliseconds)) != 0) return;
    MessageQueueManager::Instance().AddMessage(type, false, Payload::List{expire_milliseconds});
  };
  const int64_t since_end = PlayerInfoModel::Instance().CurrentTimestamp() - vip_expire_time_;
  const int64_t notice =
      ParseNumber<int64_t>(ConfigExtend::GetString("VIP_PAY_NOTICE_TIME")).value_or(0);
  // With a notice time of 86400, an expiry 3600 seconds ago queues only the first reminder; one
  // 90000 seconds ago queues both, unless their preferences are set.
  if (since_end >= 1) remind("VipPastTip_{0}_{1}", MessageQueueType::VipPast);
  if (since_end > notice) remind("VipRenewTip_{0}_{1}", MessageQueueType::VipRenew);
}

bool PlayerModel::IsUseVoucherPay(std::string_view voucher_price) const {
  HOTFIX_RETURN(this, voucher_price);
  const std::optional<int64_t> price = ParseNumber<int64_t>(voucher_price);
  if (!price) LogError("the voucher price \"{}\" is not a whole number", voucher_price);
  return price && voucher_count_ >= *price;
}
