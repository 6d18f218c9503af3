#include "items/ui/box_reward.h"

#include "assets/update/game_resource_id.h"
#include "common/common_util.h"
#include "config/config_extend.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"

namespace {

constexpr int kIconsInView = 4;
constexpr Vec2 kRoomyCell{180, 278};
constexpr Vec2 kNarrowCell{160, 278};
constexpr float kNarrowPitch = 190;
// The content's left edge, from the middle of the view, when the fifth icon is the last in view.
constexpr float kFifthIconSlideX = -523.5F;
constexpr float kSlideSeconds = 0.5F;

constexpr float kPause = 0.5F;
constexpr int kRevealSound = 2016;

float EndX(int icons, float fifth_x) {
  return fifth_x - kNarrowPitch * static_cast<float>(icons - kIconsInView - 1);
}

float TokenPause() {
  const auto row = ConfConstants::Get("DROP_ITEM_TIME_NORMAL");
  return row ? ConfigExtend::GetFloat(row) : kPause;
}

// A rarer reward is left to be admired for longer.
float PauseAfter(const RewardEntry& reward) {
  const std::optional<RewardLook> look = RewardLook::Of(reward.type, reward.id);
  const bool by_stars = reward.type >= RewardKind::kItem && reward.type <= RewardKind::kTroop;
  return look && by_stars ? CommonUtil::GetDropAniTime(look->star) : kPause;
}

int SoundOf(const RewardEntry& reward) {
  if (reward.type != RewardKind::kItem) return kRevealSound;
  const std::optional<RewardLook> look = RewardLook::Of(reward.type, reward.id);
  return look ? CommonUtil::GetItemStarSound(look->star) : kRevealSound;
}

}  // namespace

void BoxRewardScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Content", Rect_RewardsContent);
  fields("Scroll_Rewards", Scroll_Rewards);
  fields("ContentGrid", ContentGrid);
  models_.Describe(fields);
  fields.Optional("GameButton_EffectBg", GameButton_EffectBg);
}

Routine BoxRewardScript::RefreshAllContent(msg::DDropInfo dropInfo) {
  // The routine is the window's, so it could outlive the strip.
  const Ref<BoxRewardScript> self = this;
  Reset(RewardsOf(dropInfo).size());
  int shown = 0;
  for (const RewardEntry& token : TokensOf(dropInfo)) {
    if (token.id != GameResourceID::ORE) co_await Seconds(TokenPause());
    self->Reveal(token);
    ++shown;
  }
  self->OnTweenToPos(shown);
  for (const RewardEntry& bonus : BonusesOf(dropInfo)) {
    co_await Seconds(kPause);
    const bool revealed = self->Reveal(bonus);
    self->OnTweenToPos(++shown);
    if (revealed) co_await Seconds(PauseAfter(bonus));
  }
  if (self->GameButton_EffectBg) self->GameButton_EffectBg->SetActive(false);
  // The strip followed each reward in; the list they make is read from its first.
  self->SlideToStart();
}

bool BoxRewardScript::Reveal(const RewardEntry& reward) {
  HOTFIX_RETURN(this, reward);
  const Ref<UIItem> icon = models_.Add(Rect_RewardsContent, reward, true);
  if (!icon) return false;
  icon->StartAnimation();
  SoundManager::Instance().PlaySound(SoundOf(reward));
  return true;
}

void BoxRewardScript::OnClickButtonEffectBg(const msg::DDropInfo& dropInfo) {
  HOTFIX(this, dropInfo);
  const RewardEntries rewards = RewardsOf(dropInfo);
  Reset(rewards.size());
  for (const RewardEntry& reward : rewards) {
    const Ref<UIItem> icon = models_.Add(Rect_RewardsContent, reward, false);
    if (!icon) continue;
    const bool celebrated =
        reward.type == RewardKind::kAvatar || reward.type == RewardKind::kArtifact;
    celebrated ? icon->StartAnimation() : icon->StopAnimation();
  }
  if (Rect_RewardsContent->ChildCount() <= kIconsInView) return;
  RebuildLayoutNow(*Rect_RewardsContent);
  ScrollToStart();
}

void BoxRewardScript::OnTweenToPos(int index) {
  HOTFIX(this, index);
  if (index <= kIconsInView) return;
  KillTweens(Rect_RewardsContent);
  const Vec2 end{EndX(index, kFifthIconSlideX), Rect_RewardsContent->Position().y};
  TweenPosition(Rect_RewardsContent, end, kSlideSeconds);
}

void BoxRewardScript::ScrollToStart() {
  HOTFIX(this);
  JumpTo(StartX());
}

void BoxRewardScript::SlideToStart() {
  HOTFIX(this);
  if (Rect_RewardsContent->Position().x == StartX()) return;
  KillTweens(Rect_RewardsContent);
  Scroll_Rewards->StopMoving();
  TweenPosition(Rect_RewardsContent, {StartX(), Rect_RewardsContent->Position().y}, kSlideSeconds);
}

float BoxRewardScript::StartX() const {
  HOTFIX_RETURN(this);
  return -Rect_RewardsContent->Parent()->Size().x / 2;
}

void BoxRewardScript::Reset(size_t count) {
  HOTFIX(this, count);
  Rect_RewardsContent->DestroyChildren();
  ContentGrid->SetCellSize(count > kIconsInView ? kNarrowCell : kRoomyCell);
  ScrollToStart();
}

void BoxRewardScript::JumpTo(float x) {
  HOTFIX(this, x);
  KillTweens(Rect_RewardsContent);
  Scroll_Rewards->StopMoving();
  Rect_RewardsContent->SetPosition({x, Rect_RewardsContent->Position().y});
}
