/*
 * Runs the season pass window: a list of quests and a list of levels, drawn from records taken
 * from BattlePassModel. OnInit binds the nodes and the row factories, OnData takes the season's
 * state, and OnOpen adds the handlers and draws. A message that brings new data must update the
 * window's records before the lists refresh, because the factories index into them. Buying a level
 * is a chain: BuyLevel stores the row and the amounts, PlayUnlock shows the effect behind a
 * blocker, the list moves on, and PlayLuckEffect draws the marker at the new level.
 */
#include "activities/season_pass/pass_window.h"

#include <algorithm>
#include <cmath>

#include "activities/season_pass/pass_cells.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "home/ui/resource_harvest_manager.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "platform/ads/ad_net_manager.h"
#include "player/model/player_info_model.h"
#include "protocol/battle_pass.pb.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"
#include "ui/widgets/bars/slider_progress.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using MenuType = BattlePassMenuType;

BattlePassModel& Model() { return BattlePassModel::Instance(); }
// Milliseconds here, seconds in Now(). The season's EndTime is in milliseconds, so it is compared
// with this directly and divided by 1000 before it meets Now().
int64_t NowMs() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }
int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

constexpr int kFramesBetweenCountDowns = 10;

// The rows of quests: a group's first row is headed by its title band; the rows after it hold only
// their three quests, so that the group reads as one block with no empty band in it.
constexpr float kDailyHeadRowHeight = 700;
constexpr float kMainHeadRowHeight = 540;
constexpr float kQuestsHeight = 470;
constexpr float kDailyQuestsBelow = 20;

// The row where the player stands is taller by the marker under its frame, so that the marker
// covers nothing of its own frame nor of the next row: the stars over the next row's rewards stand
// in the room left below the marker.
constexpr float kStartRowHeight = 180;
// Gives 88 + 40 = 128 for a row whose marker is active, and 0 for others or for a row without one.
// SetData decides whether the marker shows, so a row must be filled before it is measured.
float MarkerRoom(const Ref<Node>& row) {
  constexpr float kMarkerHeight = 88;
  constexpr float kBelowMarker = 40;
  const Ref<Node> marker = row->FindPath("Rect_Bottom");
  return marker && marker->IsActive() ? kMarkerHeight + kBelowMarker : 0;
}

// The badges of the two tabs, by the counts that they show.
constexpr std::pair<const char*, int> kTabDots[] = {
    {"Rect_Top/Toggle_Menu/Content/Item1/RedDotItem", RedDotType::BattlePass_Challengs},
    {"Rect_Top/Toggle_Menu/Content/Item2/RedDotItem", RedDotType::BattlePass_Rewards}};
constexpr int kUnlockSound = 2009;
constexpr float kUnlockSeconds = 2;
constexpr float kLuckDelay = 0.15F;
constexpr float kBlockerRelease = 0.25F;
constexpr float kFinishSnapDelay = 0.35F;
// Whatever way the purchase's effects go, the blocker lifts by then.
constexpr float kLongestBlock = 2.5F;
constexpr int kFlyingIcons = 10;

// The list's rows: the tier names, the season's start, then one for each level in order.
constexpr int kFirstLevelRow = 2;

// Rounds up, so that a last row of one or two quests still counts: 7 quests take 3 rows, 6 take 2,
// none take 0.
int RowsOfThree(std::size_t count) { return static_cast<int>((count + 2) / 3); }

// Returns the key of the name, still to be translated, from the table that belongs to the reward
// type. An unknown type or id gives an empty string, which the caller must not pass to Tr; the
// break after each lookup keeps a miss from running on into the next table.
std::string RewardName(int type, int id) {
  switch (type) {
    case 1:
      if (const auto row = ConfGameResource::Get(id)) return row->name;
      break;
    case 2:
      if (const auto row = ConfItem::Get(id)) return row->name;
      break;
    case 3:
      if (const auto row = ConfHero::Get(id)) return row->name;
      break;
    case 4:
      if (const auto row = ConfTroops::Get(id)) return row->name;
      break;
    case 5:
      if (const auto row = ConfHeadPhoto::Get(id)) return row->name;
      break;
    default: break;
  }
  return "";
}

void Tip(const std::string& title, const std::string& text, const Ref<Node>& at, float offset) {
  TipManager::ShowCommonTip(title, text, at->WorldPosition() + Vec2{0, offset}, 0.5F);
}

}  // namespace

// Prices the step from the season's current points to the next level. No value means that there is
// no next level, which callers must tell apart from a price of 0.
std::optional<int> Window_BattlePassScript::NextLevelCost(const BattlePassData& season) {
  HOTFIX_RETURN(nullptr, season);
  const BattlePassData::LevelRecord next = season.GetBattlepassLevelInfo(season.Level + 1);
  if (next->ReqExp == 0) return std::nullopt;
  return BattlePassModel::LevelCost(*next, season.Exp);
}

// ---- Opening

void Window_BattlePassScript::OnInit() {
  HOTFIX(this);
  Bind(challengs_, "Rect_Top/Toggle_Menu/Content/Item1");
  Bind(rewards_, "Rect_Top/Toggle_Menu/Content/Item2");
  Bind(bar_, "Rect_Top/Rect_Level");
  Bind(challengsList_, "Rect_ListView/Rect_Challengs/ListView");
  Bind(rewardsList_, "Rect_ListView/Rect_Rewards/ListView");
  blocker_ = Child("Rect_ModalBlocker");
  challengs_->SetOnSilently(true);
  rewards_->SetOnSilently(false);
  Child("Rect_ListView/Rect_Challengs")->SetActive(true);
  Child("Rect_ListView/Rect_Rewards")->SetActive(true);
  // Both lists start empty, since the season is only read in OnData; the two Refresh methods set
  // the real counts.
  challengsList_->Init(0, Handle<Ref<Node>(int)>(&Window_BattlePassScript::ChallengsRow));
  rewardsList_->Init(0, Handle<Ref<Node>(int)>(&Window_BattlePassScript::RewardsRow));
  // The purchase effect relies on snapping: the end of the snap is what starts PlayLuckEffect.
  rewardsList_->SetSnaps(true);
}

// Opened by an entry that gives no data, the window starts on the quests.
void Window_BattlePassScript::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
  m_MenuType = m_Param.MenuType;
  // Must come before the block below, which copies from the season that this call fetches.
  UpdateData();
  // Where the bar stands on open: later season updates move it on from here, level by level.
  if (m_BattlePassData) {
    // The level that the bar is filling towards: 5 for a player at level 4. UpdateLevel compares
    // it with the season to learn how many levels were gained since.
    m_NextLevel = m_BattlePassData->Level + 1;
    m_CurExp = m_BattlePassData->Exp;
    // A copy of the paid state, kept so that a season update can notice the moment when the tier
    // is bought.
    m_IsPayFlag = m_BattlePassData->PayFlag == BattlePassModel::kPaid;
    m_IsFinish = m_BattlePassData->EndTime - NowMs() < 1;
  }
  // What remains of a purchase effect from an earlier opening must not start in this one.
  m_IsLuckEffect = false;
  m_RewardsListViewItem = nullptr;
  m_NextSnapNearestItemIndex = 0;
  m_BoughtLevel = 0;
}

void Window_BattlePassScript::UpdateData() {
  HOTFIX(this);
  // May be null when there is no season, so the rest of the window tests it. UpdateRewardsData
  // below reads the member and therefore has to run after this line.
  m_BattlePassData = Model().BattlePassData();
  if (m_BattlePassData) m_BattlePassData->UpdateRedPoint();
  UpdateChallengsData();
  UpdateRewardsData();
}

void Window_BattlePassScript::UpdateChallengsData() {
  HOTFIX(this);
  // Counts the banner as one row while the tier is unpaid. It serves both as part of the list's
  // length and as the offset of the first daily row in ChallengsRow.
  m_PayFlagCount = Model().IsPayFlag() ? 0 : 1;
  m_DailyBattlepassQuestInfos = Model().GetBattlepassQuestInfos(BattlepassQuestInfo::kDailyQuest);
  m_DailyCount = RowsOfThree(m_DailyBattlepassQuestInfos.size());
  m_MainBattlepassQuestInfos = Model().GetBattlepassQuestInfos(BattlepassQuestInfo::kMainQuest);
  m_MainCount = RowsOfThree(m_MainBattlepassQuestInfos.size());
}

void Window_BattlePassScript::UpdateRewardsData() {
  HOTFIX(this);
  m_BattlepassLevelInfos = Model().GetBattlepassLevelInfos();
  if (!m_BattlePassData) return;
  m_ReviewLevels = m_BattlePassData->ReviewLevels();
  m_ReviewLevelsIndex =
      PastClaimedReviews(m_BattlePassData->GetReviewLevelsIndex(m_BattlePassData->Level));
  m_CurReviewLevel = GetCurReviewLevel(m_ReviewLevelsIndex);
}

// A preview level already reached whose paid reward has been claimed is nothing to look forward
// to: the panel moves on to the next one, and stays on the last when all are claimed.
int Window_BattlePassScript::PastClaimedReviews(int index) const {
  HOTFIX_RETURN(this, index);
  if (!m_BattlePassData) return index;
  // Both conditions are needed: the level must be reached, and its flag must say that the paid
  // reward is gone. A claimed free reward alone does not move the panel on.
  const auto claimed = [this](int level) {
    const int flag = m_BattlePassData->GetBattlepassLevelInfo(level)->Flag;
    return level <= m_BattlePassData->Level &&
           (flag == BattlepassLevelInfo::kPaidClaimed || flag == BattlepassLevelInfo::kBothClaimed);
  };
  // With preview levels 5, 10 and 15, a player at level 11 and the paid rewards of 5 and 10
  // claimed, index 0 moves to 2. The loop stops at the last entry and returns a negative index
  // unchanged.
  const int count = static_cast<int>(m_ReviewLevels.size());
  while (index >= 0 && index + 1 < count && claimed(m_ReviewLevels[index])) ++index;
  return index;
}

// An index outside the list falls back to the first preview level, and an empty list gives 0, so
// callers need not check the index first.
int Window_BattlePassScript::GetCurReviewLevel(int index) const {
  HOTFIX_RETURN(this, index);
  if (index >= 0 && index < std::ssize(m_ReviewLevels)) return m_ReviewLevels[index];
  return m_ReviewLevels.empty() ? 0 : m_ReviewLevels.front();
}

void Window_BattlePassScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("Rect_Top/GameButton_Help", &Window_BattlePassScript::OnHelpClick);
  OnClick("Rect_Top/Toggle_Menu/Content/Item1/Background",
          &Window_BattlePassScript::OnChallengsClick);
  OnClick("Rect_Top/Toggle_Menu/Content/Item2/Background",
          &Window_BattlePassScript::OnRewardsClick);
  OnClick("Rect_Activate/aniPivot/GameButton_Activate", &Window_BattlePassScript::OnActivateClick);
  OnClick("Rect_Top/Rect_Level/GameButton_Exp", &Window_BattlePassScript::OnExpClick);
  OnClick("Rect_Top/Rect_Level/Image_Level", &Window_BattlePassScript::OnLevelClick);
  OnClick("Rect_ListView/Rect_Rewards/Rect_Bottom/Rect_Content",
          &Window_BattlePassScript::OnRewardsBottomClick);
  for (const auto& [path, type] : kTabDots)
    RedDotManager::Instance().AddPoint(type, Child<RedDot>(path));
  // The count-down can wait for every tenth frame, but the marker's order and the burst's place
  // are put right on each frame, because the list may be moving.
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesBetweenCountDowns == 0) SetEndTime();
    KeepMarkerOnTop();
    PlaceUnlock();
  });
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassUpdate, [this](const Payload&) {
    // The records come first; all that follows in this handler reads them.
    UpdateData();
    // True once, when the tier turns out to be bought while the window is open. The level rows are
    // then redrawn in place, so that they lose their locks without the list jumping.
    if (!m_IsPayFlag && Model().IsPayFlag()) {
      m_IsPayFlag = true;
      RefreshRewards(false);
    }
    if (m_MenuType == MenuType::MT_Challengs) RefreshChallengs(false);
    UpdateView();
    // Moves the bar from where it stood to the new points; it needs the season fetched above and
    // the old m_NextLevel.
    UpdateLevel();
  });
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassQuestUpdate, [this](const Payload&) {
    UpdateChallengsData();
    RefreshChallengs(false);
  });
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassGainQuestReward,
                  [this](const Payload&) { OnQuestClaimed(); });
  Listen<Payload>(
      ApplicationCMD::SCActivityBattlepassGainLevelReward, [this](const Payload& value) {
        // A reply that carries another message or a nonzero result keeps the last received level.
        // The list is redrawn in either case.
        const auto* reply = value.If<msg::SCActivityBattlepassGainLevelReward>();
        OnLevelClaimed(reply ? reply->getRet() == 0 ? reply->getLevel() : m_ReceivedLevel
                             : m_ReceivedLevel);
      });
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassBuyLevelExp,
                  [this](const Payload&) { PlayUnlock(); });
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassGainStoreExp, [this](const Payload&) {
    if (m_MenuType == MenuType::MT_Rewards) RefreshRewards(true);
  });
  Listen<Payload>(ApplicationCMD::START_GET_REWARD_VIDEO,
                  [this](const Payload&) { OnAdPlayFinish(); });
  // The event does not say what caused the snap; PlayLuckEffect recognises the one after a
  // purchase by m_IsLuckEffect.
  On(rewardsList_->on_snap_finished, [this](int) { PlayLuckEffect(); });
  On(rewardsList_->on_nearest_changed, [this](int) { OnRewardsSnapNearestChanged(); });
  // Both lists are filled before UpdateView hides the page of the other tab.
  OpenView();
  UpdateView();
}

// The tabs' badges follow the counts only while the window is open.
void Window_BattlePassScript::OnClose() {
  HOTFIX(this);
  for (const auto& [path, type] : kTabDots) {
    RedDotManager::Instance().RemovePoint(type, Child<RedDot>(path));
  }
}

void Window_BattlePassScript::OpenView() {
  HOTFIX(this);
  if (m_BattlePassData) {
    const ::BattlePassData& season = *m_BattlePassData;
    if (!season.BattlepassTemplate.Name.empty()) {
      const Ref<Label> title = Child<Label>("Rect_Top/Title/Text");
      title->SetText(ToUpper(Tr(season.BattlepassTemplate.Name)));
      title->SetOutlineColor(TextUtil::GetColorFromHtml("#952207"));
    }
    const BattlePassData::LevelRecord next = season.GetBattlepassLevelInfo(season.Level + 1);
    const Ref<Label> level = Child<Label>("Rect_Top/Rect_Level/Image_Level/Text_Level");
    const Ref<Label> exp = Child<Label>("Rect_Top/Rect_Level/Text_Exp");
    // While there is a next level the bar names that one: at level 4 with 30 of 100 points it
    // shows 5, the two amounts and a bar at 0.3. A requirement of 0 means the top, which shows the
    // level itself and a full bar, and also keeps the division from a zero.
    if (next->ReqExp != 0) {
      level->SetText(NumHelper::WholeNumber(season.Level + 1));
      exp->SetText(FormatShown("{0}/{1}", season.Exp, next->ReqExp));
      bar_->Slider->SetValue(static_cast<float>(season.Exp) / static_cast<float>(next->ReqExp));
    } else {
      level->SetText(NumHelper::WholeNumber(season.Level));
      exp->SetText(Tr("ui_battlepass_expbar_txt_maxlevel"));
      bar_->Slider->SetValue(1);
    }
    // Stored points are asked for only when the dialog is confirmed. The action uses nothing of
    // this window and is owned by Owner::Forever, so it does not depend on the window staying
    // open.
    if (season.StoreExp > 0) {
      WindowManager::ShowWindow(
          WindowType::Window_BattlePassTwiceNotarize,
          BattlePassTwiceNotarizeParam{
              .TitleText = Tr("ui_battlepass_expired_point_title"),
              .DecsText = Tr("ui_battlepass_expired_point_content", season.StoreExp),
              .Exp = season.StoreExp,
              .OnNotarize = Action(Owner::Forever(), [] {
                Net::Send(msg::CSActivityBattlepassGainStoreExp(), true);
              })});
    }
  }
  bar_->Stop();
  RefreshChallengs(m_Param.IsMovePanel);
  RefreshRewards(m_Param.IsMovePanel);
  // PlayUnlock raises the blocker and timers lift it; here it is lowered whatever an earlier
  // opening left behind.
  blocker_->SetActive(false);
}

// ---- Tabs, the banner and the count-down

void Window_BattlePassScript::UpdateView() {
  HOTFIX(this);
  UpdateView(m_MenuType);
  UpdateActivate();
  SetEndTime();
}

// Makes the given tab the current one and brings the pages and the toggles in line with it. It
// fills neither list, so callers that change the tab refresh the list themselves.
void Window_BattlePassScript::UpdateView(MenuType menuType) {
  HOTFIX(this, menuType);
  m_MenuType = menuType;
  const Ref<Node> challengs = Child("Rect_ListView/Rect_Challengs");
  const Ref<Node> rewards = Child("Rect_ListView/Rect_Rewards");
  challengs->SetActive(menuType == MenuType::MT_Challengs);
  rewards->SetActive(menuType == MenuType::MT_Rewards);
  challengs_->SetOnSilently(menuType == MenuType::MT_Challengs);
  rewards_->SetOnSilently(menuType == MenuType::MT_Rewards);
  // Draws the level worked out by the last UpdateRewardsData or scroll; the panel belongs to this
  // page alone.
  if (menuType == MenuType::MT_Rewards) UpdateRewardsBottom(m_CurReviewLevel);
}

void Window_BattlePassScript::UpdateActivate() {
  HOTFIX(this);
  Child("Rect_Activate")->SetActive(!Model().IsPayFlag() && !m_IsFinish);
}

// More than a question: when the answer is true it also shows the closed tip, so it belongs in
// answers to a tap and not in a frame handler. A missing season counts as finished. It reads the
// clock itself, since m_IsFinish follows only at the next count-down.
bool Window_BattlePassScript::IsFinish() const {
  HOTFIX_RETURN(this);
  if (m_BattlePassData && m_BattlePassData->EndTime - NowMs() > 0) return false;
  TipManager::ShowErrorTip("ui_battlepass_closed_title");
  return true;
}

void Window_BattlePassScript::SetEndTime() {
  HOTFIX(this);
  if (!m_BattlePassData) return;
  const int64_t left = m_BattlePassData->EndTime / 1000 - Now();
  const Ref<Label> label = Child<Label>("Rect_Top/Rect_Time/Image_Bg/Layout_Time/Text");
  if (left >= 1) {
    // The remainder is a 64-bit number, cut to INT32_MAX before it is narrowed to the int that the
    // formatter is given.
    label->SetText(
        ShownPhrase(Tr("event_quest_end_time_001"),
                    TimeHelper::ToTimeText4(static_cast<int>(std::min<int64_t>(left, INT32_MAX)))));
    return;
  }
  label->SetText(Tr("event_quest_end_txt_001"));
  // Runs once, when the season ends under an open window: it leaves the quests, whose tab IsFinish
  // now refuses, for the levels. If the season was over on opening, OnData has already set the
  // flag and the chosen tab stays.
  if (!m_IsFinish) {
    m_IsFinish = true;
    UpdateView(MenuType::MT_Rewards);
    RefreshRewards(true);
  }
  Child("Rect_Activate")->SetActive(false);
}

void Window_BattlePassScript::OnChallengsClick() {
  HOTFIX(this);
  if (challengs_->IsOn() && m_MenuType == MenuType::MT_Challengs) return;
  // The quests cannot be opened once the season is over; UpdateView sets the toggles back to the
  // tab that is still shown.
  if (IsFinish()) return UpdateView(m_MenuType);
  UpdateView(MenuType::MT_Challengs);
  RefreshChallengs(true);
}

void Window_BattlePassScript::OnRewardsClick() {
  HOTFIX(this);
  if (rewards_->IsOn() && m_MenuType == MenuType::MT_Rewards) return;
  UpdateView(MenuType::MT_Rewards);
  RefreshRewards(true);
}

void Window_BattlePassScript::OnActivateClick() {
  HOTFIX(this);
  if (!IsFinish()) WindowManager::ShowWindow(WindowType::Window_BattlePassGift);
}

// ---- The bar

bool Window_BattlePassScript::IsTopLevel() const {
  HOTFIX_RETURN(this);
  const BattlePassData::LevelRecord top =
      m_BattlePassData ? m_BattlePassData->LastBattlepassLevelInfo() : nullptr;
  // Without a season or without any levels the answer is false, and the second operand is never
  // evaluated on a null season.
  return top && m_BattlePassData->Level >= top->Level;
}

// At the top level the next requirement is 0, so the difference is negative or 0 and the result is
// 0.
int Window_BattlePassScript::MissingExp() const {
  HOTFIX_RETURN(this);
  if (!m_BattlePassData) return 0;
  const int need = m_BattlePassData->GetBattlepassLevelInfo(m_BattlePassData->Level + 1)->ReqExp;
  return std::max(0, need - m_BattlePassData->Exp);
}

// Turns the gain since the last call into fills for the bar. Say it was filling towards 5, each
// level needs 100, and the season now stands at level 6 with 30 points: rise is 1, the targets are
// 100, 100, 30, the maxima 100 each and the labels 6 and 7. With no level gained rise is -1, and
// the only fill goes to the current points.
void Window_BattlePassScript::UpdateLevel() {
  HOTFIX(this);
  // A season that stands lower than the bar gives no fills, and the bar's state is left as it is.
  if (!m_BattlePassData || m_NextLevel > m_BattlePassData->Level + 1) return;
  const ::BattlePassData& season = *m_BattlePassData;
  const int rise = season.Level - m_NextLevel;
  std::vector<int> targets;
  std::vector<int> maxima;
  std::vector<int> labels;
  // The first fill finishes the level already named on the bar, which is why it adds no label and
  // labels is one shorter than targets.
  if (const int need = season.GetBattlepassLevelInfo(m_NextLevel)->ReqExp; need != 0) {
    targets.push_back(rise >= 0 ? need : season.Exp);
    maxima.push_back(need);
  }
  for (int n = 0; n <= rise; ++n) {
    const int level = m_NextLevel + n + 1;
    const int need = season.GetBattlepassLevelInfo(level)->ReqExp;
    // Past the last level there is nothing to fill: on reaching the top the bar ends full, under
    // the label it already has.
    if (need == 0) continue;
    targets.push_back(n == rise ? season.Exp : need);
    maxima.push_back(need);
    labels.push_back(level);
  }
  if (!targets.empty()) bar_->Play(targets, maxima, labels, 0);
  // Moved on even when nothing was played, so that the next update starts from this level and does
  // not replay the gain.
  m_NextLevel = season.Level + 1;
  m_CurExp = season.Exp;
}

// ---- The quests

void Window_BattlePassScript::RefreshChallengs(bool isMovePanel) {
  HOTFIX(this, isMovePanel);
  const int count = m_PayFlagCount + m_DailyCount + m_MainCount;
  if (challengsList_->Count() != count) challengsList_->SetCount(count);
  if (isMovePanel) challengsList_->JumpTo(0);
  // A negative scale tells the first cell filled by the refresh to measure the names again, since
  // the quests may have changed. It must be reset before Refresh.
  quest_name_scale_ = -1;
  challengsList_->Refresh();
}

// Maps an index to the banner, then the daily rows, then the main rows. For an unpaid player with
// 4 daily and 5 main quests, index 0 is the banner, 1 and 2 are daily, 3 and 4 are main, and 5
// gives null.
Ref<Node> Window_BattlePassScript::ChallengsRow(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0) return nullptr;
  if (index == 0 && !Model().IsPayFlag()) {
    const Ref<Node> row = challengsList_->NewRow("Item1");
    row->Require<BattlePassChallengsItem1>()->SetData(
        Handle([] { WindowManager::ShowWindow(WindowType::Window_BattlePassGift); }));
    return row;
  }
  const auto fill = [this](BattlePassQuestRow& row,
                           const std::vector<BattlePassData::Quest>& quests, int first) {
    // Bounded by the cells that the row really has as well as by three, so a row with fewer cells
    // is not overrun.
    for (int slot = 0; slot < std::ssize(row.Cells()) && slot < 3; ++slot) {
      const Ref<BattlePassChallengsSubItem>& cell = row.Cells()[slot];
      const int at = first + slot;
      // The last row of a group may be partly empty: with 4 quests the second row starts at 3,
      // fills one cell and hides the other two.
      cell->GetNode().SetActive(at < std::ssize(quests));
      if (at >= std::ssize(quests)) continue;
      const BattlePassData::Quest quest = quests[at];
      // The quest and the cell are captured by value and used at the tap. The position is read at
      // that moment, since the cell moves with the list, and the flag lets OnQuestClaimed fly the
      // icons from it when the reply comes.
      cell->SetData(quest, Handle([this, quest, cell] {
                      msg::CSActivityBattlepassGainQuestReward request;
                      request.setQuestSn(quest->Sn);
                      Net::Send(request, true);
                      m_ExpStartValue = cell->GetExpIconPos();
                      m_IsExpPlay = true;
                    }));
      // Measured by the first cell that has a quest and then shared by all others until the next
      // refresh, so the names are not measured again for each cell.
      if (quest_name_scale_ < 0) {
        // The daily and the main quests share the list, and their cells.
        std::vector<BattlePassData::Quest> all = m_DailyBattlepassQuestInfos;
        all.insert(all.end(), m_MainBattlepassQuestInfos.begin(), m_MainBattlepassQuestInfos.end());
        quest_name_scale_ = cell->NameScale(all);
      }
      cell->FitName(quest_name_scale_);
    }
  };
  // For a paid player the offset is 0, and index 0 is already the first daily row.
  const int daily = index - m_PayFlagCount;
  if (daily < m_DailyCount) {
    const Ref<Node> node = challengsList_->NewRow("Item2");
    const auto row = node->Require<BattlePassChallengsItem2>();
    row->SetData(m_BattlePassData);
    // The daily quests are one group: its title and count-down head the first of its rows.
    row->SetSizeDelta({1080, daily == 0 ? kDailyHeadRowHeight : kQuestsHeight + kDailyQuestsBelow});
    node->Child("Title")->SetActive(daily == 0);
    fill(*row, m_DailyBattlepassQuestInfos, daily * 3);
    return node;
  }
  const int main = daily - m_DailyCount;
  if (main < m_MainCount) {
    const Ref<Node> node = challengsList_->NewRow("Item3");
    const auto row = node->Require<BattlePassChallengsItem3>();
    row->SetData(main == 0);
    row->SetSizeDelta({1080, main == 0 ? kMainHeadRowHeight : kQuestsHeight});
    fill(*row, m_MainBattlepassQuestInfos, main * 3);
    return node;
  }
  return nullptr;
}

void Window_BattlePassScript::OnQuestClaimed() {
  HOTFIX(this);
  // Only a claim tapped in this window has a start position to fly from. The flag is cleared at
  // once, so one tap gives one flight.
  if (!m_IsExpPlay) return;
  m_IsExpPlay = false;
  ResourceHarvestManager::Instance().Play(m_ExpStartValue,
                                          Child("Rect_Top/Rect_Level/Image_Icon")->WorldPosition(),
                                          IconType::Token, "Ui_battlepass_frame_003", kFlyingIcons);
}

// ---- The levels

void Window_BattlePassScript::RefreshRewards(bool isMovePanel) {
  HOTFIX(this, isMovePanel);
  const int level = m_BattlePassData ? m_BattlePassData->Level : 0;
  // Levels 0 to 3 open at the top. If the records begin with level 1, level 7 stands in row 8 and
  // the list opens at row 6, which leaves two rows above the player's.
  const int target = level > 3 ? level - 1 : 0;
  // The two extra rows are the tier names and the season's start, the same two that kFirstLevelRow
  // skips.
  const int count = static_cast<int>(m_BattlepassLevelInfos.size()) + 2;
  if (rewardsList_->Count() != count) rewardsList_->SetCount(count);
  if (isMovePanel) rewardsList_->JumpTo(target);
  // Ending a snap reports it as finished, which can lead into PlayLuckEffect and from there back
  // into this method; playing_luck_ keeps that to one round.
  rewardsList_->FinishSnap();
  rewardsList_->Refresh();
}

Ref<Node> Window_BattlePassScript::RewardsRow(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0) return nullptr;
  if (index == 0) return rewardsList_->NewRow("Item0");
  // The button's action carries its row, so that PlayUnlock can later play the marker on the very
  // row where the purchase began.
  const auto buy = [this](Ref<Node> row) { return Handle([this, row] { BuyLevel(row); }); };
  if (index == 1) {
    const Ref<Node> node = rewardsList_->NewRow("Item1");
    node->Require<BattlePassRewardsItem1>()->SetData(m_BattlePassData, buy(node));
    node->SetSize({1080, kStartRowHeight + MarkerRoom(node)});
    return node;
  }
  const int entry = index - kFirstLevelRow;
  if (entry >= std::ssize(m_BattlepassLevelInfos)) return nullptr;
  const BattlePassData::LevelRecord level = m_BattlepassLevelInfos[entry];
  const Ref<Node> node = rewardsList_->NewRow("Item2");
  // The row gets m_ReceivedLevel and m_IsLuckEffect as they are now, so both must be set before
  // the refresh that should show them.
  node->Require<BattlePassRewardsItem2>()->SetData(
      m_BattlePassData, level, m_ReceivedLevel, Handle([level] {
        msg::CSActivityBattlepassGainLevelReward request;
        request.setLevel(level->Level);
        Net::Send(request, true);
      }),
      buy(node), m_IsLuckEffect);
  // A level row is 294 high, or 294 + 128 = 422 with the marker. The last row is 460, and it has
  // no marker even at the top level.
  const float height = entry + 1 == std::ssize(m_BattlepassLevelInfos) ? 460.0F : 294.0F;
  node->SetSize({1080, height + MarkerRoom(node)});
  return node;
}

// Rows that the list makes later are laid after the one with the marker, which must stay over them.
void Window_BattlePassScript::KeepMarkerOnTop() {
  HOTFIX(this);
  const Ref<Node> content = rewardsList_->Content();
  const int rows = content ? content->ChildCount() : 0;
  for (int at = 0; at < rows; ++at) {
    const Ref<Node> row = content->ChildAt(at);
    const Ref<Node> marker = row->FindPath("Rect_Bottom");
    if (!row->IsActive() || !marker || !marker->IsActive()) continue;
    // A row that is already last is left alone, so the children are not reordered on every frame.
    // The loop returns after the first match because the move changes the order it is walking
    // through.
    if (at != rows - 1) row->MoveToFront();
    return;
  }
}

void Window_BattlePassScript::OnLevelClaimed(int level) {
  HOTFIX(this, level);
  // A claim answered while the quests are shown changes nothing here, not even the received level.
  if (m_MenuType != MenuType::MT_Rewards) return;
  // Set before the refresh, whose rows compare their level with it to let the stamp land.
  m_ReceivedLevel = level;
  RefreshRewards(false);
}

void Window_BattlePassScript::BuyLevel(Ref<Node> row) {
  HOTFIX(this, row);
  // Kept until the reply, when PlayUnlock needs the row.
  m_RewardsListViewItem = row;
  m_NextSnapNearestItemIndex = 0;
  if (!m_BattlePassData || IsFinish()) return;
  const ::BattlePassData& season = *m_BattlePassData;
  const std::optional<int> cost = NextLevelCost(season);
  // At the top level the tap ends here without a dialog.
  if (!cost) return;
  const BattlePassData::LevelRecord next = season.GetBattlepassLevelInfo(season.Level + 1);
  const int missing = std::max(0, next->ReqExp - season.Exp);
  const int price = *cost;
  // Stored now, because the season's level and points may have moved on by the time PlayUnlock
  // runs. The level also tells PlaceUnlock which frame to stand on.
  m_BoughtExp = missing;
  m_BoughtLevel = next->Level;
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirm1,
      TwiceTokenConfirm1Param{
          .TitleText = Tr("pay_confirm_title_001"),
          .DescText = Tr("ui_battlepass_buylevel_desc", missing, next->Level),
          .Action_Confirm = Action(
              Owner::Forever(),
              [price] {
                // The gems are checked when the dialog is confirmed, since the balance may change
                // while it is open; the price is the one that was shown. A player who is short
                // gets the gem dialog, with a way back to the levels page.
                if (PlayerFacts::Instance().gem() >= price) {
                  return Net::Send(msg::CSActivityBattlepassBuyLevelExp(), true);
                }
                ShowNotEnoughGems(ReopenWindow(
                    WindowType::Window_BattlePass,
                    BattlePassParam{.MenuType = MenuType::MT_Rewards, .IsMovePanel = false}));
              }),
          .NeedGemNum = price});
}

// The purchase is confirmed at once, by what it bought; the unlock plays over the bought row, then
// the list moves on to the new level.
void Window_BattlePassScript::PlayUnlock() {
  HOTFIX(this);
  // Zero means that no purchase was begun here since the window took its data, so there are no
  // amounts to name.
  if (m_BoughtLevel > 0) {
    TipManager::ShowErrorTip(Tr("ui_battlepass_buylevel_done", m_BoughtExp, m_BoughtLevel), 0,
                             false);
  }
  const Ref<Node> unlock = Child("effect_UI_unlock_2");
  unlock->SetActive(false);
  // Put back to the middle first, because PlaceUnlock leaves the position alone when it finds no
  // frame to stand on.
  Child("effect_UI_unlock_2/Burst")->SetPosition({});
  unlock->SetActive(true);
  // Has to follow the activation: PlaceUnlock returns at once while the effect is inactive.
  PlaceUnlock();
  blocker_->SetActive(true);
  SoundManager::Instance().PlaySound(kUnlockSound);
  SetTimeout([this] { blocker_->SetActive(false); }, kLongestBlock);
  SetTimeout(
      [this, unlock] {
        // Two seconds have passed, so the season and the row are tested again. The purchase may
        // have begun on the head row or on a level row, and only one of the two lookups finds its
        // component.
        if (m_BattlePassData && m_RewardsListViewItem) {
          if (const auto head = m_RewardsListViewItem->Get<BattlePassRewardsItem1>()) {
            head->PlayBottom(BattlePassRewardsMarker::kUnlock);
          } else if (const auto level = m_RewardsListViewItem->Get<BattlePassRewardsItem2>()) {
            level->PlayBottom(BattlePassRewardsMarker::kUnlock);
          }
        }
        // Raised before the list moves: rows filled from now on play the luck effect at the
        // current level, and PlayLuckEffect acts only while it is set.
        m_IsLuckEffect = true;
        unlock->SetActive(false);
        const int nearest = rewardsList_->Nearest();
        if (m_BattlePassData && m_BattlePassData->Level >= 3) {
          // The list rests where it would open at the new level, its row and marker in full
          // view: one row on from where it stood falls short when it stood above that place.
          const int target = std::max(nearest + 1, m_BattlePassData->Level - 1);
          // Set before the snap, since the changes of the nearest row during the snap are compared
          // with it. With row 4 nearest and level 8 reached, the target is the larger of 5 and 7,
          // so 7.
          m_NextSnapNearestItemIndex = target;
          rewardsList_->SnapTo(target);
        } else {
          m_NextSnapNearestItemIndex = nearest;
          // Below level 3 the list does not move, so no snap will report its end and a short timer
          // has to start the effect.
          SetTimeout([this] { PlayLuckEffect(); }, kLuckDelay);
        }
      },
      kUnlockSeconds);
}

// The unlock's burst stands on the frame of the level bought, and follows it as the list moves;
// with no row of that level in the list it stays in the middle of the list's part of the window.
void Window_BattlePassScript::PlaceUnlock() {
  HOTFIX(this);
  if (!Child("effect_UI_unlock_2")->IsActive()) return;
  const Ref<Node> unlock = Child("effect_UI_unlock_2/Burst");
  // Searched by level number and not taken as an index, so it does not matter at which level the
  // records begin.
  const auto bought = std::ranges::find_if(m_BattlepassLevelInfos, [this](const auto& level) {
    return level && level->Level == m_BoughtLevel;
  });
  if (bought == m_BattlepassLevelInfos.end()) return;
  const auto entry = static_cast<int>(bought - m_BattlepassLevelInfos.begin());
  const Ref<Node> row = rewardsList_->RowAt(kFirstLevelRow + entry);
  // The row may have scrolled out of the list or lack a frame; the burst then keeps its last
  // position.
  const Ref<Node> frame = row ? row->FindPath("Rect_Frame") : nullptr;
  if (frame) unlock->SetCanvasPosition(frame->CanvasRect().Center());
}

// The refresh ends the list's snap, which tells of it again: the guard keeps that from coming back.
void Window_BattlePassScript::PlayLuckEffect() {
  HOTFIX(this);
  if (playing_luck_) return;
  // A snap with no purchase behind it only clears the target row, so that later scrolling is not
  // hurried to its end.
  if (!m_IsLuckEffect) {
    m_NextSnapNearestItemIndex = 0;
    return;
  }
  playing_luck_ = true;
  // The rows read m_IsLuckEffect during this refresh, so the flag may be cleared only afterwards;
  // cleared earlier, the marker would appear without its animation.
  RefreshRewards(false);
  playing_luck_ = false;
  m_IsLuckEffect = false;
  m_NextSnapNearestItemIndex = 0;
  SetTimeout([this] { blocker_->SetActive(false); }, kBlockerRelease);
}

// ---- The preview of a coming reward

void Window_BattlePassScript::UpdateRewardsBottom(int level) {
  HOTFIX(this, level);
  // With no season an empty record goes through the same steps; its reward type of 0 hides the
  // item.
  const BattlePassData::LevelRecord record = m_BattlePassData
                                                 ? m_BattlePassData->GetBattlepassLevelInfo(level)
                                                 : std::make_shared<BattlepassLevelInfo>();
  const std::string name = RewardName(record->BattlePassRewardType, record->BattlePassRewardId);
  const std::string root = "Rect_ListView/Rect_Rewards/Rect_Bottom/Rect_Content";
  Child<Label>(root + "/Text_Value")
      ->SetText(Tr("ui_battlepass_rewards_levelreview", record->Level, name.empty() ? "" : Tr(name),
                   record->BattlePassRewardCount));
  const Ref<AwardItemScript1> cell = Child<AwardItemScript1>(root + "/Item/AwardItem");
  cell->GetNode().SetActive(record->BattlePassRewardType != 0);
  if (record->BattlePassRewardType != 0) {
    cell->SetData(record->BattlePassRewardType, record->BattlePassRewardId,
                  record->BattlePassRewardCount, 0, 1.2F, 4);
  }
  Child(root + "/Item/effect_itemBG_R")->SetActive(record->BattlePassUIFlag == 1);
}

// The panel follows the list: it shows the first preview level at or past the level in view.
void Window_BattlePassScript::OnRewardsSnapNearestChanged() {
  HOTFIX(this);
  const int nearest = rewardsList_->Nearest();
  m_ReviewLevelsIndex = 0;
  const int levels = static_cast<int>(m_BattlepassLevelInfos.size());
  // The nearest index counts rows, so 2 is taken off to reach the record: row 7 is entry 5. Rows 0
  // to 4 keep the first preview level, and the upper bound keeps the entry inside the records.
  if (nearest >= 5 && m_BattlePassData && levels > 0 && nearest < levels + 2) {
    m_ReviewLevelsIndex =
        m_BattlePassData->GetReviewLevelsIndex(m_BattlepassLevelInfos[nearest - 2]->Level);
  }
  m_ReviewLevelsIndex = PastClaimedReviews(m_ReviewLevelsIndex);
  const int level = GetCurReviewLevel(m_ReviewLevelsIndex);
  UpdateRewardsBottom(level);
  // The row that a purchase moves to is reached at once, not glided to.
  if (m_NextSnapNearestItemIndex >= nearest)
    SetTimeout([this] { rewardsList_->FinishSnap(); }, kFinishSnapDelay);
  // The panel was redrawn above in any case; it slides in again only when another preview level
  // has taken its place.
  if (level == m_CurReviewLevel) return;
  m_CurReviewLevel = level;
  const Ref<UTweenPosition> slide =
      Child<UTweenPosition>("Rect_ListView/Rect_Rewards/Rect_Bottom/Rect_Content");
  // Rewound first, so that a slide still under way starts from the beginning.
  slide->ResetToBeginning();
  slide->SetEnabled(true);
  slide->PlayForward();
}

void Window_BattlePassScript::OnRewardsBottomClick() {
  HOTFIX(this);
  const int level = GetCurReviewLevel(m_ReviewLevelsIndex);
  const int last = m_ReviewLevels.empty() ? 0 : m_ReviewLevels.back();
  // Brings the previewed level into view. With 50 as the last preview level, 10 snaps to row 13
  // and 50 to row 51; if the records begin with level 1, these rows hold levels 12 and 50.
  rewardsList_->SnapTo(level + 3 <= last ? level + 3 : last + 1);
  UpdateRewardsBottom(level);
  // The next tap previews the following level, and the last one stays. The inner max keeps the
  // upper bound at 0 for an empty list, since std::clamp needs bounds in order.
  m_ReviewLevelsIndex = std::clamp(m_ReviewLevelsIndex + 1, 0,
                                   std::max(0, static_cast<int>(m_ReviewLevels.size()) - 1));
}

// ---- Tips and the video

void Window_BattlePassScript::OnHelpClick() {
  HOTFIX(this);
  Tip(Tr("ui_battlepass_tip_feature_title"), Tr("ui_battlepass_tip_feature_desc"),
      Child("Rect_Top/GameButton_Help"), -3.5F);
}

void Window_BattlePassScript::OnExpClick() {
  HOTFIX(this);
  if (!m_BattlePassData) return;
  const Ref<Node> at = Child("Rect_Top/Rect_Level/GameButton_Exp");
  // At the top no points are missing, so a text without an amount is used.
  if (IsTopLevel()) {
    return Tip(Tr("ui_battlepass_tip_points_title"), Tr("ui_battlepass_tip_level_desc_maxlevel"),
               at, -1.8F);
  }
  Tip(Tr("ui_battlepass_tip_points_title"), Tr("ui_battlepass_tip_points_desc", MissingExp()), at,
      -1.5F);
}

void Window_BattlePassScript::OnLevelClick() {
  HOTFIX(this);
  if (!m_BattlePassData) return;
  const Ref<Node> at = Child("Rect_Top/Rect_Level/Image_Level");
  if (IsTopLevel()) {
    return Tip(Tr("ui_battlepass_tip_points_desc_maxlevel"),
               Tr("ui_battlepass_tip_level_desc_maxlevel"), at, -1.8F);
  }
  Tip(Tr("ui_battlepass_tip_level_title"), Tr("ui_battlepass_tip_level_desc", MissingExp()), at,
      -1.3F);
}

void Window_BattlePassScript::OnAdPlayFinish() {
  HOTFIX(this);
  LogUtil::LogInfo("OnAdPlayFinish");
  // The event does not say which ad was played, so the type of the current one is checked before
  // its reward is asked for.
  if (AdNetManager::Instance().CurrentAdType == AdType::BattlePass)
    AdNetManager::Instance().GetAdReward();
}
