/*
 * Keeps the latest invitation state and turns it into queued pop-ups. A push overwrites the fields
 * first, then decides from them and the player's level what to queue; OnLevelSet later repeats the
 * invitee's part of that decision from the stored fields. Both offers share the Invite queue key
 * and differ only in their payload, so one waiting offer keeps out the other. InviteRewardCell::Of
 * stands apart and flattens a drop row into cells to show.
 */
#include "social/model/invite_model.h"

#include "config/tables/conf_drops.h"
#include "config/tables/conf_invite_reward.h"
#include "core/guide_facts.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "items/model/reward.h"
#include "protocol/social.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr char kShowInvite[] = "SHOW_INVITE";
constexpr int kLastLevelToHearOfInviter = 4;
constexpr int kInviteeRewardLevel = 5;
constexpr int kInviteGuideLevel = 10;
constexpr int kInviteGuide = 1070001;

MessageQueueManager& Queue() { return MessageQueueManager::Instance(); }
int Level() { return PlayerFacts::Instance().level(); }

}  // namespace

void InviteModel::SCInviteInfoMsg(const msg::SCInviteInfoMsg* msg) {
  HOTFIX(this, msg);
  if (!msg) return LogUtil::LogError("SCInviteInfoMsg error null");
  introducer = msg->getIntroducer();
  introducerName = msg->getIntroducerName();
  introducerRewardIndex = msg->getIntroducerRewardIndex();
  inviteNum = msg->getInviteNum();
  inviteRewardIndex = msg->getInviteRewardIndex();

  if (HasIntroducer()) {
    Notify(ApplicationCMD::INVITE_INFO_SUCCESS);
    // The notice about the inviter needs all three: the preference still at 0, a level of at most
    // 4, and no such notice waiting already.
    if (Service<Preferences>().GetInt(kShowInvite) == 0 && Level() <= kLastLevelToHearOfInviter &&
        !Queue().IsContainKey(MessageQueueType::Invited)) {
      Queue().AddMessage(MessageQueueType::Invited);
    }
    // Index 0 means the invitee's reward is still open. It goes ahead of the inviter's, as this
    // branch returns in every case. At level 4 the reward is not queued yet; OnLevelSet makes the
    // same offer when given 5 or more.
    if (introducerRewardIndex == 0) {
      if (Level() < kInviteeRewardLevel) return;
      if (Queue().IsContainKey(MessageQueueType::Invite)) {
        return LogUtil::LogInfo("MessageQueueType.Invite already exist 2");
      }
      return Queue().AddMessage(MessageQueueType::Invite, false,
                                Payload::List{Payload(kInviteeRewardDue)});
    }
  }
  // With 2 rewards taken, row 3 is next, and it is due once inviteNum reaches that row's number.
  // No row means nothing is left to offer. The saturating add keeps the largest index from
  // overflowing.
  const auto next = ConfInviteReward::Get(SaturateAdd(inviteRewardIndex, 1));
  if (!next || inviteNum < next->inviteNum) return;
  if (Queue().IsContainKey(MessageQueueType::Invite)) {
    return LogUtil::LogInfo("MessageQueueType.Invite already exist 1");
  }
  Queue().AddMessage(MessageQueueType::Invite, false, Payload::List{Payload(kInviterRewardDue)});
}

bool InviteModel::IsInviteAccwiz() const {
  HOTFIX_RETURN(this);
  GuideFacts& guide = GuideFacts::Instance();
  const bool due = Level() >= kInviteGuideLevel && !guide.IsGuide() &&
                   ScreenManager::CurrentScreen() == ScreenType::HOME_SCREEN &&
                   WindowManager::CurrentWindow() == WindowNavigator::kNone;
  // SetLocalAccwiz runs only when all the conditions above hold, so a call at the wrong moment
  // leaves the guide untouched.
  return due && guide.SetLocalAccwiz(kInviteGuide);
}

void InviteModel::OnLevelSet(int level) const {
  HOTFIX(this, level);
  if (level < kInviteeRewardLevel || !HasIntroducer() || introducerRewardIndex != 0) return;
  if (Queue().IsContainKey(MessageQueueType::Invite)) return;
  Queue().AddMessage(MessageQueueType::Invite, false, Payload::List{Payload(kInviteeRewardDue)});
}

std::vector<InviteRewardCell> InviteRewardCell::Of(const ConfDrops& drop) {
  HOTFIX_RETURN(nullptr, drop);
  enum Token { kGem = 1, kFood = 2, kIron = 3, kFarmer = 4, kExperience = 101 };
  std::vector<InviteRewardCell> cells;
  const std::pair<int, int> tokens[] = {{kGem, drop.gemMax},
                                        {kFood, drop.foodMax},
                                        {kIron, drop.ironMax},
                                        {kFarmer, drop.farmerMax},
                                        {kExperience, drop.exp}};
  for (const auto& [token, amount] : tokens) {
    if (amount > 0) cells.push_back({RewardKind::kToken, token, amount});
  }
  // A count list may be shorter than its item list, and a missing count reads as 1: items {7, 8}
  // with counts {3} give 3 of item 7 and 1 of item 8.
  const auto count_at = [](const std::vector<int>& counts, size_t index) {
    return index < counts.size() ? counts[index] : 1;
  };
  for (const int hero : drop.sureHero) cells.push_back({RewardKind::kHero, hero, 1});
  for (size_t i = 0; i < drop.sureItem.size(); ++i) {
    cells.push_back({RewardKind::kItem, drop.sureItem[i], count_at(drop.itemNum, i)});
  }
  for (const int troop : drop.sureTroop) cells.push_back({RewardKind::kTroop, troop, 1});
  for (size_t i = 0; i < drop.otherItemId.size(); ++i) {
    cells.push_back({RewardKind::kItem, drop.otherItemId[i], count_at(drop.otherItemNum, i)});
  }
  for (const int avatar : drop.avatarDrop) cells.push_back({RewardKind::kAvatar, avatar, 1});
  return cells;
}
