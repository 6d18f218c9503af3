/*
 * Fills two windows that share a drawing of one hero: a dialog for invitations that are open or
 * for a player who was invited, and one that lays out a reward. The base binds the drawing in
 * OnInit and sets the hero in OnData, and both derived windows call its OnInit before their own
 * bindings. Each OnOpen hides the tip dialog and removes its own kind of message from the queue
 * before it reads its parameters.
 */
#include "social/ui/invite/invite_windows.h"

#include "config/config_extend.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_hero.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/animation/skeleton_body.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/ui/hero_display.h"
#include "items/ui/box_reward.h"
#include "script/hot_fix.h"
#include "social/model/invite_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kInviteGuideStep = 1070001;
constexpr int kSenderRewards = 1;
constexpr char kMotion[] = "animation2";

// Falls back to level 5 when the constants table has no such row.
int BeInvitedLevelLimit() {
  return ConfConstants::Get("BE_INVITED_LEVEL_LIMIT")
             ? ConfigExtend::GetInteger("BE_INVITED_LEVEL_LIMIT")
             : 5;
}

}  // namespace

void InviteHeroWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(heroDisplayHandlePool, "HeroBodyMask/GPos/HeroBodyPos/Image_Body");
}

void InviteHeroWindow::OnData() {
  HOTFIX(this);
  const auto hero = ConfHero::Get(kHero);
  if (!hero) return;
  heroDisplayHandlePool->SetData(
      hero,
      {WhileOpen(), [this] {
         heroDisplayHandlePool->SetSkeletonFreeze(false);
         // A hero with no SkeletonBody under the display's node is only unfrozen; there is then no
         // motion to start.
         if (const auto body = heroDisplayHandlePool->GetNode().GetInChildren<SkeletonBody>()) {
           // Bodies drawn without that motion stand still.
           if (body->DurationOf(kMotion) > 0) body->Play(kMotion, true);
         }
       }});
}

// --- Invited ---

void Window_Friend::OnInit() {
  HOTFIX(this);
  InviteHeroWindow::OnInit();
  OnClick("GameButton_Ok", &Window_Friend::OnOk);
}

void Window_Friend::OnOpen() {
  HOTFIX(this);
  TipManager::HideDialog();
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::Invited);
  const Param param = DataOrDefault<Param>();
  const Ref<Label> content = Child<Label>("content");
  const Ref<Label> title = Child<Label>("title");
  const Ref<Label> button = Child<Label>("GameButton_Ok/price");
  // A type other than these two leaves all three labels as they were.
  if (param.type == FriendParam::kUnlocked) {
    content->SetText(Tr("Invite_unlocked_tips"));
    title->SetText(Tr("Invite_title"));
    button->SetText(Tr("Invite_Ok_button"));
  } else if (param.type == FriendParam::kInvited) {
    // The name is escaped so that markup characters in it show as plain text.
    content->SetText(Tr("Mail.invited.dialog.message",
                        EscapeMarkup(InviteModel::Instance().introducerName),
                        BeInvitedLevelLimit()));
    title->SetText(Tr("Mail.invited.dialog.title"));
    button->SetText(Tr("Mail.invited.dialog.confirm.button"));
  }
  // Registered under the same step that OnClose removes, so both have to use this one constant.
  GuideFacts::Instance().Add(kInviteGuideStep, Child("GameButton_Ok"));
}

void Window_Friend::OnOk() {
  HOTFIX(this);
  Close();
  GuideFacts::Instance().NextIfGuide();
}

void Window_Friend::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kInviteGuideStep);
  Dispose();
}

// --- The reward ---

void Window_FriendReward::OnInit() {
  HOTFIX(this);
  InviteHeroWindow::OnInit();
  box_ = Child<BoxRewardScript>("Rect_Rewards");
  OnClick("GameButton_Ok", &Window_FriendReward::OnOk);
}

void Window_FriendReward::OnOpen() {
  HOTFIX(this);
  // An inviteType of 1 gives the sender's title; each other value gives the receiver's.
  Child<Label>("title")->SetText(Tr(GlobalConstants::Instance().inviteType == kSenderRewards
                                        ? "Mail.invites.Sreward.title"
                                        : "Mail.invites.Rreward.title"));
  TipManager::HideDialog();
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::Invite);
  // Kept in a member because the step routine below works from *drop_ and may still be running
  // after OnOpen has returned.
  drop_ = DataOrDefault<Param>().DDropInfo;
  // With no box to fill or no reward to show, the window closes before either would be
  // dereferenced.
  if (!box_ || !drop_) return Close();
  StartStepRoutine(box_->RefreshAllContent(*drop_));
}

void Window_FriendReward::OnOk() {
  HOTFIX(this);
  Close();
  TipManager::Dialog(Tr("player_level_up_title_001"), Tr("Mail.invited.VIPreward"),
                     Tr("Mail.invited.dialog.confirm.button"), {}, true);
}

void Window_FriendReward::OnClose() {
  HOTFIX(this);
  // Counterpart of RemoveMessage in OnOpen: the message leaves the queue on opening, and the queue
  // is looked at again on closing.
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_FriendReward);
}
