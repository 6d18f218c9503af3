/*
 * Fills the cells of the season pass lists from quest and level records. SetData can run many
 * times on one cell, so button listeners are added once behind a flag and call through a stored
 * Action, which each SetData replaces. A quest cell draws itself in UpdateView and polls the state
 * of the ad from a frame handler. A level row picks its lock, stamps and claim button from the
 * player's level, the paid flag and the record's claim flag. The marker that both kinds of level
 * row share is switched on in SetData and animated through PlayBottom.
 */
#include "activities/season_pass/pass_cells.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_net_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr int kBattlePassAd = AdType::BattlePass;
// Counted in the unit of Clock::RealTime, from the last video that OnWatch started.
constexpr double kWatchGap = 10;
constexpr int kWatchSound = 2002;
constexpr int64_t kDaySeconds = 86'400;
constexpr float kRewardScale = 1.2F;
constexpr int kRewardLayout = 3;
constexpr float kEffectSeconds = 0.5F;
constexpr int kFifth = 5;
// The clip of a received stamp, which lands on the reward just claimed.
constexpr char kStampClip[] = "stamp";

Color Html(std::string_view text) { return TextUtil::GetColorFromHtml(text); }

// The tip stands at the button's world position plus the offset, so the offset is in world units:
// {0, 1} moves it by one along y.
void ShowTip(const std::string& title, const std::string& text, const Ref<GameButton>& at,
             Vec2 offset = {}) {
  TipManager::ShowCommonTip(title, text, at->GetNode().WorldPosition() + offset, 0.5F);
}

}  // namespace

// ---- One quest

void BattlePassChallengsSubItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Image_Icon", Image_Icon);
  fields("Rect_None", Rect_None);
  fields("Text_Progress", Text_Progress);
  fields("UIImageSlider_Progress", UIImageSlider_Progress);
  fields("Text_Desc", Text_Desc);
  fields("Text_Exp", Text_Exp);
  fields("Rect_Watch", Rect_Watch);
  fields("GameButton_Watch", GameButton_Watch);
  fields("Rect_WatchRotator", Rect_WatchRotator);
  fields("GameButton_Complete", GameButton_Complete);
  fields("Rect_Complete", Rect_Complete);
  fields("GameButton_Help4", GameButton_Help4);
}

// Caps the count at the target so that an overshoot is not shown: 7 of 5 gives 5. There is no
// lower bound, so a negative Process passes through.
int BattlePassChallengsSubItem::ShownProgress(const BattlepassQuestInfo& quest) {
  HOTFIX_RETURN(nullptr, quest);
  return std::min(quest.Process, quest.ObjectiveValue);
}

float BattlePassChallengsSubItem::Fraction(const BattlepassQuestInfo& quest) {
  HOTFIX_RETURN(nullptr, quest);
  // Returns before the division below could meet a zero. For a positive target the capped count
  // keeps the result at 1 or less: 3 of 4 gives 0.75, 7 of 5 gives 1.
  if (quest.ObjectiveValue <= 0) return 1;
  return static_cast<float>(ShownProgress(quest)) / static_cast<float>(quest.ObjectiveValue);
}

void BattlePassChallengsSubItem::OnStart() {
  HOTFIX(this);
  // Readiness of the ad is polled on every 30th frame, so the rotator that UpdateView switches on
  // may stay for some frames although a video is ready.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (Clock::Frame() % 30 == 0) CheckVideo();
  });
}

void BattlePassChallengsSubItem::SetData(BattlePassData::Quest quest, Action onComplete) {
  HOTFIX(this, quest, onComplete);
  // Without the flag a second SetData would add the listeners again, and one tap would run the
  // claim more than once. The listener reads m_Complete when tapped, so it uses the latest action.
  if (!listening_) {
    listening_ = true;
    GameButton_Complete->AddListener({this, [this](GameButton&) {
                                        if (m_Complete) m_Complete();
                                      }});
    GameButton_Watch->AddListener({this, [this](GameButton&) { OnWatch(); }});
    GameButton_Help4->AddListener({this, [this](GameButton&) { OnHelp(); }});
    // A claimed quest shows a check in the button's place and "Done" on its bar; tapped, either
    // says that the reward is claimed.
    for (const Ref<Node>& mark : {Rect_Complete, Ref<Node>(&Text_Progress->GetNode())})
      UIEventListener::Get(mark)->onClick = {this, &BattlePassChallengsSubItem::SayItIsClaimed};
  }
  m_BattlepassQuestInfo = std::move(quest);
  m_Complete = std::move(onComplete);
  // Zero stands for no video started since the cell was filled; OnWatch tests for it before it
  // compares times.
  clickWatchTime = 0;
  UpdateView();
}

Vec2 BattlePassChallengsSubItem::GetExpIconPos() const {
  HOTFIX_RETURN(this);
  return Text_Exp->GetNode().WorldPosition();
}

// Translates the names, skipping null records, and measures them with this cell's own label, so
// the scale holds for cells whose Text_Name is laid out alike. One cell measures, and FitName then
// applies the result in each.
float BattlePassChallengsSubItem::NameScale(std::span<const BattlePassData::Quest> quests) {
  HOTFIX_RETURN(this, quests);
  std::vector<std::string> names;
  for (const BattlePassData::Quest& quest : quests) {
    if (quest) names.push_back(Tr(quest->Name));
  }
  return AlikeScale(*Text_Name, names);
}

void BattlePassChallengsSubItem::FitName(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> name[] = {Text_Name};
  FitLabelsAlike(name, scale);
}

// Puts every switchable part back to a known state first, because a reused cell still shows its
// last quest. With no quest it stops there and leaves the texts and the icon as they were.
// Otherwise it draws one of three states: unfinished, finished but unclaimed, or collected.
void BattlePassChallengsSubItem::UpdateView() {
  HOTFIX(this);
  Rect_None->SetActive(true);
  Rect_Watch->SetActive(false);
  Rect_WatchRotator->SetActive(true);
  Rect_Complete->SetActive(false);
  GameButton_Complete->GetNode().SetActive(false);
  if (!m_BattlepassQuestInfo) return;
  const BattlepassQuestInfo& quest = *m_BattlepassQuestInfo;
  Text_Name->SetText(Tr(quest.Name));
  // The pass's own dictionary wins when it holds the sprite; any other icon name is looked up
  // among the item icons.
  if (!Icons().IsSpriteInDictionary(IconType::BattlePassIcon, quest.Icon)) {
    SetIcon(Image_Icon, IconType::Item, quest.Icon);
  } else {
    SetIcon(Image_Icon, IconType::BattlePassIcon, quest.Icon);
  }
  const int shown = ShownProgress(quest);
  Text_Progress->SetText(FormatShown("{0}/{1}", shown, quest.ObjectiveValue));
  UIImageSlider_Progress->SetValue(Fraction(quest));
  Text_Desc->SetText(Tr(quest.Description));
  // The order of the tests matters: IsCollected is asked only of a finished quest. What is left
  // for the last branch is a reward that waits, and there the claim button takes the place of the
  // description.
  if (!quest.IsDone()) {
    Text_Desc->GetNode().SetActive(true);
    GameButton_Watch->GetNode().SetActive(true);
  } else if (quest.IsCollected()) {
    Text_Desc->GetNode().SetActive(true);
    GameButton_Watch->GetNode().SetActive(false);
    Rect_Complete->SetActive(true);
    // Overwrites the count set above, so it must come after it. The same label carries the tap
    // handler that says the reward is claimed.
    Text_Progress->SetText(Tr("ui_battlepass_challenges_task_completed"));
  } else {
    GameButton_Complete->GetNode().SetActive(true);
    Text_Desc->GetNode().SetActive(false);
    GameButton_Watch->GetNode().SetActive(false);
  }
  Text_Exp->SetText(NumHelper::WholeNumber(quest.RewardExpCount));
  // Rect_None keeps the true set at the top for other quests; a video quest makes it depend on the
  // record's Flag.
  const bool video = quest.ObjectiveType == BattlepassQuestInfo::kWatchVideo;
  if (video) {
    Rect_None->SetActive(quest.Flag == 1);
    Rect_Watch->SetActive(true);
  }
}

void BattlePassChallengsSubItem::CheckVideo() {
  HOTFIX(this);
  if (!m_BattlepassQuestInfo ||
      m_BattlepassQuestInfo->ObjectiveType != BattlepassQuestInfo::kWatchVideo) {
    return;
  }
  const bool ready =
      AdManager::Instance().IsReady(ApplicationModel::Instance().GetMopubId(kBattlePassAd));
  // The rotator is active exactly while no ad is ready. The comparison limits SetActive to real
  // changes.
  if (Rect_WatchRotator->IsActive() == ready) Rect_WatchRotator->SetActive(!ready);
}

void BattlePassChallengsSubItem::OnWatch() {
  HOTFIX(this);
  const double now = Clock::RealTime();
  // The first tap passes because the stored time is 0. After a start at 100, taps are dropped
  // until 110.
  if (clickWatchTime > 0 && now - clickWatchTime < kWatchGap) {
    return LogUtil::LogInfo("防止连点");
  }
  // A tap refused here leaves clickWatchTime alone, so the player may try again at once; the time
  // is stored only after a video has been started.
  if (!AdManager::Instance().IsReady(ApplicationModel::Instance().GetMopubId(kBattlePassAd))) {
    return TipManager::ShowErrorTip("video_lose_notice_desc_001");
  }
  AdNetManager::Instance().WatchAdverRewardStart(kBattlePassAd);
  SoundManager::Instance().PlaySound(kWatchSound);
  clickWatchTime = now;
}

// The progress text carries this handler in every state of the quest, so a tap on it must stay
// silent until the reward is collected.
void BattlePassChallengsSubItem::SayItIsClaimed() {
  HOTFIX(this);
  if (m_BattlepassQuestInfo && m_BattlepassQuestInfo->IsCollected())
    TipManager::ShowErrorTip("ui_battlepass_quest_claimed");
}

void BattlePassChallengsSubItem::OnHelp() {
  HOTFIX(this);
  if (!m_BattlepassQuestInfo) return;
  ShowTip(Tr("ui_battlepass_tip_points_title"),
          Tr("ui_battlepass_tip_task_desc", m_BattlepassQuestInfo->RewardExpCount),
          GameButton_Help4, {0, 1});
}

// ---- The banner row

void BattlePassChallengsItem1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", Text_Title);
  fields("GameButton_Activate", GameButton_Activate);
}

void BattlePassChallengsItem1::SetData(Action callback) {
  HOTFIX(this, callback);
  if (!listening_) {
    listening_ = true;
    // The lambda looks up m_Callback at the tap, so a later SetData changes the action without
    // touching the listener.
    GameButton_Activate->AddListener({this, [this](GameButton&) {
                                        if (m_Callback) m_Callback();
                                      }});
  }
  m_Callback = std::move(callback);
  Text_Title->SetOutlineColor(Html("#D81D1D"));
}

// ---- Rows of three quests

void BattlePassQuestRow::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", Text_Title);
  fields("Items", Items);
}

void BattlePassQuestRow::SetSizeDelta(Vec2 size) {
  HOTFIX(this, size);
  GetNode().SetSize(size);
}

void BattlePassChallengsItem2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // The base describes Items, which the window reaches through Cells() to fill the three quests;
  // the derived row adds only its own field.
  BattlePassQuestRow::Describe(fields);
  fields("Text_Time", Text_Time);
}

void BattlePassChallengsItem2::OnStart() {
  HOTFIX(this);
  // Every tenth frame is enough for a text that counts in seconds.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (Clock::Frame() % 10 == 0) UpdateTime();
  });
}

void BattlePassChallengsItem2::SetData(const BattlePassData* battlePassData) {
  HOTFIX(this, battlePassData);
  // Held without ownership and never read through here: UpdateTime only tests it to learn whether
  // there is a season, and takes the time from the server's clock.
  m_BattlePassData = battlePassData;
  // Written at once, so that the row does not show an old time until the next tenth frame.
  UpdateTime();
}

int BattlePassChallengsItem2::SecondsToReset(int64_t server_ms) {
  HOTFIX_RETURN(nullptr, server_ms);
  // The remainder is the time since midnight: 90,000,000 ms is 90,000 s, so 3,600 s into the day
  // and 82,800 s left. At midnight itself the result is 86,400, not 0. In C++ the remainder of a
  // negative time is negative, so a day is added: -1 s becomes 86,399, which leaves 1 s.
  const int64_t into_day = (server_ms / 1000) % kDaySeconds;
  return static_cast<int>(kDaySeconds - (into_day < 0 ? into_day + kDaySeconds : into_day));
}

void BattlePassChallengsItem2::UpdateTime() {
  HOTFIX(this);
  if (!m_BattlePassData) return;
  const int seconds = SecondsToReset(PlayerInfoModel::Instance().CurrentTimestampMiSecond());
  Text_Time->SetText(
      Tr("ui_battlepass_challenges_daily_tasks_time", TimeHelper::ToTimeText4(seconds)));
}

void BattlePassChallengsItem3::Describe(Fields& fields) {
  HOTFIX(this, fields);
  BattlePassQuestRow::Describe(fields);
  fields("Rect_Title", Rect_Title);
}

void BattlePassChallengsItem3::SetData(bool isTitle) {
  HOTFIX(this, isTitle);
  m_IsTitle = isTitle;
  Rect_Title->SetActive(m_IsTitle);
}

// ---- The levels

void BattlePassRewardsMarker::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Bottom", Rect_Bottom);
  fields("Group_Bottom", Group_Bottom);
  fields("Rect_BottomUnlockEffect", Rect_BottomUnlockEffect);
  fields("Rect_BottomLuckEffect", Rect_BottomLuckEffect);
  fields("Animator_Bottom", Animator_Bottom);
  fields("GameButton_Buy", GameButton_Buy);
}

void BattlePassRewardsMarker::ListenToBuy() {
  HOTFIX(this);
  if (listening_) return;
  listening_ = true;
  GameButton_Buy->AddListener({this, [this](GameButton&) {
                                 if (m_BuyClick) m_BuyClick();
                               }});
}

// A reused row may still have an effect switched on from its last use.
void BattlePassRewardsMarker::HideEffects() {
  HOTFIX(this);
  Rect_BottomLuckEffect->SetActive(false);
  Rect_BottomUnlockEffect->SetActive(false);
}

// Drawn over the neighbouring rows.
void BattlePassRewardsMarker::ShowBottom() {
  HOTFIX(this);
  Rect_Bottom->SetActive(true);
  GetNode().MoveToFront();
}

// An unlock shows the marker in full with its effect, while luck first sets the marker's alpha to
// 0 and starts the other effect. Any other state starts neither effect, but still shows the marker
// and plays the clip of that number.
void BattlePassRewardsMarker::PlayBottom(int state) {
  HOTFIX(this, state);
  const auto restart = [this](const Ref<Node>& effect) {
    // Switching off and on again restarts an effect that is still active. The delayed step copies
    // the Ref and tests it, since half a second later the node may be gone.
    effect->SetActive(false);
    effect->SetActive(true);
    Delay(kEffectSeconds, {this, [effect] {
                             if (effect) effect->SetActive(false);
                           }});
  };
  if (state == kLuck) {
    Group_Bottom->SetAlpha(0);
    Rect_BottomUnlockEffect->SetActive(false);
    restart(Rect_BottomLuckEffect);
  } else if (state == kUnlock) {
    Group_Bottom->SetAlpha(1);
    Rect_BottomLuckEffect->SetActive(false);
    restart(Rect_BottomUnlockEffect);
  }
  // Null on the head row, whose Describe does not bind it.
  if (Rect_Progress) Rect_Progress->SetActive(true);
  ShowBottom();
  Animator_Bottom->Play(Format("state{0}", state));
}

void BattlePassRewardsItem1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  BattlePassRewardsMarker::Describe(fields);
  fields("Text_Item1", Text_Item1);
  fields("Text_Item2", Text_Item2);
}

void BattlePassRewardsItem1::SetData(const BattlePassData* battlePassData, Action buyClick) {
  HOTFIX(this, battlePassData, buyClick);
  ListenToBuy();
  m_BuyClick = std::move(buyClick);
  HideEffects();
  Text_Item1->SetOutlineColor(Html("#FFF1BA60"));
  Text_Item2->SetOutlineColor(Html("#FFFFFF60"));
  Rect_Bottom->SetActive(false);
  // No level row stands for level 0, so the head carries the marker until the first level is
  // reached.
  if (battlePassData && battlePassData->Level == 0) ShowBottom();
}

void BattlePassRewardsItem2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  BattlePassRewardsMarker::Describe(fields);
  fields("Rect_Progress", Rect_Progress);
  fields("AwardItem_1", AwardItem_1);
  fields("Rect_Lock1", Rect_Lock1);
  fields("Rect_Received1", Rect_Received1);
  fields("GameButton_Received1", GameButton_Received1);
  fields("Animator_Received1", Animator_Received1);
  fields("Rect_AwardItemEffect1", Rect_AwardItemEffect1);
  fields("AwardItem_2", AwardItem_2);
  fields("Rect_Received2", Rect_Received2);
  fields("GameButton_Received2", GameButton_Received2);
  fields("Animator_Received2", Animator_Received2);
  fields("Rect_AwardItemEffect2", Rect_AwardItemEffect2);
  fields("Rect_Frame", Rect_Frame);
  fields("Rect_Claim", Rect_Claim);
  fields("GameButton_Claim", GameButton_Claim);
  fields("Text_Level", Text_Level);
  fields("Rect_LevelEffect", Rect_LevelEffect);
  fields("Rect_BottoEffect", Rect_BottoEffect);
}

void BattlePassRewardsItem2::ListenToClicks() {
  HOTFIX(this);
  ListenToBuy();
  // A flag of its own is needed, because ListenToBuy has already set listening_ by this point.
  if (clicks_) return;
  clicks_ = true;
  GameButton_Claim->AddListener({this, [this](GameButton&) {
                                   if (m_ClaimClick) m_ClaimClick();
                                 }});
  for (const Ref<GameButton>& stamp : {GameButton_Received1, GameButton_Received2}) {
    // The button is captured by value, so each listener places its tip at its own stamp long after
    // the loop has ended.
    stamp->AddListener({this, [stamp](GameButton&) {
                          ShowTip(Tr("ui_battlepass_tip_reward_claimed_title"),
                                  Tr("ui_battlepass_tip_reward_claimed_desc"), stamp);
                        }});
  }
}

// Works in two passes: the row is first reset to the look of a locked level not yet reached, then
// the parts that the player's level, payment and claims call for are switched on. Everything
// switched on later must be reset in the first pass, or a reused row keeps it.
void BattlePassRewardsItem2::SetData(const BattlePassData* battlePassData,
                                     BattlePassData::LevelRecord level, int receivedLevel,
                                     Action claimClick, Action buyClick, bool isLuckEffect) {
  HOTFIX(this, battlePassData, level, receivedLevel, claimClick, buyClick, isLuckEffect);
  ListenToClicks();
  m_BattlepassLevelInfo = std::move(level);
  m_ClaimClick = std::move(claimClick);
  m_BuyClick = std::move(buyClick);
  HideEffects();
  // PlayBottom leaves the alpha at 0 when it starts the luck effect, so a reused row needs it put
  // back before its marker can be seen.
  Group_Bottom->SetAlpha(1);
  // The actions are already replaced here, but nothing more of the row is drawn.
  if (!battlePassData || !m_BattlepassLevelInfo) return;
  const ::BattlepassLevelInfo& row = *m_BattlepassLevelInfo;
  // In the numbered fields 1 is the paid reward and 2 the free one, for the items, stamps and
  // effects alike.
  AwardItem_1->SetData(row.BattlePassRewardType, row.BattlePassRewardId, row.BattlePassRewardCount,
                       0, kRewardScale, kRewardLayout);
  AwardItem_2->SetData(row.FreePassRewardType, row.FreePassRewardId, row.FreePassRewardCount, 0,
                       kRewardScale, kRewardLayout);
  AwardItem_2->GetNode().SetActive(row.HasFreeReward());
  Text_Level->SetText(NumHelper::WholeNumber(row.Level));
  Rect_AwardItemEffect1->SetActive(row.BattlePassUIFlag == 1);
  Rect_AwardItemEffect2->SetActive(row.FreePassUIFlag == 1);
  Rect_Lock1->SetActive(true);
  for (const Ref<Node>& hidden :
       {Rect_Received1, Rect_Received2, Rect_Claim, Rect_Progress, Rect_LevelEffect, Rect_Bottom}) {
    hidden->SetActive(false);
  }
  Rect_Frame->SetActive(true);
  const bool paid = battlePassData->PayFlag == BattlePassModel::kPaid;
  if (paid) Rect_Lock1->SetActive(false);
  const bool free = row.HasFreeReward();
  // The level named by the last successful claim; it decides below which row's stamps play from
  // the start.
  const bool received = row.Level == receivedLevel;
  if (battlePassData->Level >= row.Level) {
    // The claim button shows only if something can be claimed. With nothing claimed, an unpaid
    // player sees it only on a level that has a free reward. Once the free reward is claimed, only
    // a paid player still sees it, beside the stamp on the free reward.
    switch (row.Flag) {
      case BattlepassLevelInfo::kNoneClaimed: Rect_Claim->SetActive(paid || free); break;
      case BattlepassLevelInfo::kFreeClaimed:
        Rect_Claim->SetActive(paid);
        Rect_Received2->SetActive(free);
        break;
      case BattlepassLevelInfo::kPaidClaimed:
      case BattlepassLevelInfo::kBothClaimed:
        Rect_Claim->SetActive(false);
        // Whatever PayFlag says, a claimed paid reward shows its stamp and no lock.
        Rect_Lock1->SetActive(false);
        Rect_Received1->SetActive(true);
        Rect_Received2->SetActive(row.Flag == BattlepassLevelInfo::kBothClaimed && free);
        break;
      default: break;
    }
    // Only the stamps of the level just received land; the others rest as they ended.
    for (const Ref<ClipPlayer>& stamp : {Animator_Received1, Animator_Received2}) {
      // With receivedLevel 7, the row of level 7 plays its stamps from 0 and all other rows start
      // at 1. Stamps that the switch left hidden are skipped.
      if (stamp->GetNode().IsActive()) stamp->Play(kStampClip, received ? 0 : 1);
    }
    Rect_Progress->SetActive(true);
    Rect_LevelEffect->SetActive(true);
    Rect_Frame->SetActive(false);
  }
  // A required amount of 0 is the sign that the level does not exist. At the top level the marker
  // therefore stays hidden, as there is no next level to buy.
  const bool next_exists = battlePassData->GetBattlepassLevelInfo(row.Level + 1)->ReqExp != 0;
  if (battlePassData->Level == row.Level && next_exists) {
    // During the purchase effect the marker enters with its animation; at other times it is simply
    // shown.
    if (isLuckEffect) {
      PlayBottom(kLuck);
    } else {
      ShowBottom();
    }
  }
  // Lit on levels 5, 10, 15 and so on, whether reached or not.
  Rect_BottoEffect->SetActive(row.Level % kFifth == 0);
}
