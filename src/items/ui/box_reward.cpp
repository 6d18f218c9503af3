#include "items/ui/box_reward.h"

#include <algorithm>
#include <cmath>

#include "assets/update/game_resource_id.h"
#include "common/common_util.h"
#include "config/config_extend.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/scrollbar.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

constexpr int kIconsInView = 4;
constexpr Vec2 kRoomyCell{180, 278};
constexpr Vec2 kNarrowCell{160, 278};
// From one icon's left edge to the next, whatever the cell: the rest is space between them.
constexpr float kPitch = 190;
// The content's place when the fifth icon is the last in view. The content hangs from the point
// of the view that makes this so.
constexpr float kFifthIconSlideX = -523.5F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSettleSeconds = 0.25F;
// How near a stop, in pitches, the strip counts as resting on it.
constexpr float kAtAStop = 0.01F;
// How far a fling carries the strip before it settles, in seconds of its speed.
constexpr float kFlingCarry = 0.2F;
// The last reward to come in stays in view, its flash over, as long as this before the strip goes
// back: it is often the rarest, and the others have been in view longer as it came.
constexpr float kLastLook = 1.5F;

constexpr float kPause = 0.5F;
constexpr int kRevealSound = 2016;

float EndX(int icons, float fifth_x) {
  return fifth_x - kPitch * static_cast<float>(icons - kIconsInView - 1);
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

void BoxRewardScript::OnCreate() {
  HOTFIX(this);
  // The strip settles by itself where the player lets go: no spring or fling of the view's own
  // may move it after that.
  Scroll_Rewards->SetEdges(ScrollView::Edges::kClamped);
  Scroll_Rewards->SetInertia(false);
  Scroll_Rewards->on_drag_ended.Add(this, &BoxRewardScript::Settle);
}

Routine BoxRewardScript::RefreshAllContent(msg::DDropInfo dropInfo) {
  // The routine is the window's, so it could outlive the strip.
  const Ref<BoxRewardScript> self = this;
  Reset(RewardsOf(dropInfo).size());
  int shown = 0;
  // Since the last reward came in.
  float waited = 0;
  for (const RewardEntry& token : TokensOf(dropInfo)) {
    if (token.id != GameResourceID::ORE) co_await Seconds(TokenPause());
    self->Reveal(token);
    ++shown;
    waited = 0;
  }
  self->OnTweenToPos(shown);
  for (const RewardEntry& bonus : BonusesOf(dropInfo)) {
    co_await Seconds(kPause);
    waited += kPause;
    const bool revealed = self->Reveal(bonus);
    self->OnTweenToPos(++shown);
    if (!revealed) continue;
    waited = PauseAfter(bonus);
    co_await Seconds(waited);
  }
  if (self->GameButton_EffectBg) self->GameButton_EffectBg->SetActive(false);
  // The strip followed each reward in; the list they make is read from its first, once the last
  // has been seen, its flash over.
  if (shown > kIconsInView) {
    co_await Seconds(std::max(0.0F, UIItem::kFlashSeconds - waited) + kLastLook);
  }
  self->SlideToStart();
}

bool BoxRewardScript::Reveal(const RewardEntry& reward) {
  HOTFIX_RETURN(this, reward);
  const Ref<UIItem> icon = models_.Add(Rect_RewardsContent, reward, true);
  if (!icon) return false;
  // The names stand at one size, a long one that comes in drawing those before it at its own.
  FitLabelsAlike(*Rect_RewardsContent, "Text_Name");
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
  FitLabelsAlike(*Rect_RewardsContent, "Text_Name");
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

void BoxRewardScript::Settle() {
  HOTFIX(this);
  const float carried =
      Rect_RewardsContent->Position().x + Scroll_Rewards->Velocity().x * kFlingCarry;
  SettleOn(static_cast<int>(std::lround((StartX() - carried) / kPitch)));
}

void BoxRewardScript::SettleOn(int stop) {
  HOTFIX(this, stop);
  stop = std::clamp(stop, 0, LastStop());
  Scroll_Rewards->StopMoving();
  KillTweens(Rect_RewardsContent);
  const Vec2 end{StartX() - kPitch * static_cast<float>(stop), Rect_RewardsContent->Position().y};
  TweenPosition(Rect_RewardsContent, end, kSettleSeconds);
}

bool BoxRewardScript::TakesWheel() const {
  HOTFIX_RETURN(this);
  return Scroll_Rewards && Scroll_Rewards->TakesWheel();
}

void BoxRewardScript::OnWheel(const PointerEvent& event) {
  HOTFIX(this, event);
  // The view reads one wheel for a strip that only scrolls sideways, and has already moved the
  // strip by less than a pitch that way: the stop it left lies behind it, and the next one on.
  const float turned = event.wheel_notches.y - event.wheel_notches.x;
  if (turned == 0) return;
  const float stops = (StartX() - Rect_RewardsContent->Position().x) / kPitch;
  const int left =
      static_cast<int>(turned < 0 ? std::floor(stops + kAtAStop) : std::ceil(stops - kAtAStop));
  SettleOn(turned < 0 ? left + 1 : left - 1);
}

float BoxRewardScript::StartX() const {
  HOTFIX_RETURN(this);
  return -Rect_RewardsContent->AnchorMin().x * Rect_RewardsContent->Parent()->Size().x;
}

int BoxRewardScript::LastStop() const {
  HOTFIX_RETURN(this);
  const float beyond = Rect_RewardsContent->Size().x - Rect_RewardsContent->Parent()->Size().x;
  return std::max(0, static_cast<int>(std::lround(beyond / kPitch)));
}

void BoxRewardScript::Reset(size_t count) {
  HOTFIX(this, count);
  Rect_RewardsContent->DestroyChildren();
  const Vec2 cell = count > kIconsInView ? kNarrowCell : kRoomyCell;
  const float gap = kPitch - cell.x;
  ContentGrid->SetCellSize(cell);
  ContentGrid->SetSpacing({gap, 0});
  ContentGrid->SetPadding({.left = gap / 2, .right = gap / 2});
  // The reveal's first step, to kFifthIconSlideX, brings the fifth icon in whole, as the last.
  const float view = Rect_RewardsContent->Parent()->Size().x;
  const float anchor =
      std::clamp((view - kFifthIconSlideX - kPitch * (kIconsInView + 1)) / view, 0.0F, 1.0F);
  Rect_RewardsContent->SetAnchors({anchor, 0.5F}, {anchor, 0.5F});
  // A row shorter than the view sits in its middle.
  Rect_RewardsContent->Require<LayoutElement>()->SetMinWidth(view);
  const bool scrolls = kPitch * static_cast<float>(count) > view;
  Scroll_Rewards->SetDraggable(scrolls);
  if (const Ref<Scrollbar> bar = Scroll_Rewards->Bar(kHorizontal))
    bar->GetNode().SetActive(scrolls);
  ScrollToStart();
}

void BoxRewardScript::JumpTo(float x) {
  HOTFIX(this, x);
  KillTweens(Rect_RewardsContent);
  Scroll_Rewards->StopMoving();
  Rect_RewardsContent->SetPosition({x, Rect_RewardsContent->Position().y});
}
