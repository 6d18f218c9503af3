/*
 * Draws the alliance war tab: a chest progress bar on top and, below it, a list with a single row
 * whose template follows the war's stage. An AllianceWarUpdate message or a view update first
 * takes the war data from the model and rebuilds the row, then redraws the chest. The row for the
 * battle stages shows both sides, their points and a countdown; the other row covers matchmaking
 * and waiting for the next war. Both rows keep a pointer into the model's data rather than a copy,
 * and rewrite their countdown from it on timer frames between updates. Taps go out as requests to
 * the server, new windows or tips, and both rows share one handler for joining and leaving.
 */
#include "alliance/war/ui/war_tab.h"

#include <cmath>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/war/ui/war_timers.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/bars/ui_image_slider.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/engine_util.h"

namespace {

using Stage = AllianceWarStage;
constexpr float kTipPivot = 0.5F;
// In canvas units: it is subtracted before the tip's position is converted to world units.
constexpr float kChestTipGap = 8;
// A fmt pattern with one slot, which wraps a text in a rich text colour tag.
constexpr char kPendingColour[] = "<color=#FFEE2D>{}</color>";
const VirtualList::Settings kListSettings{
    .recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500};

AllianceModel& Model() { return AllianceModel::Instance(); }

// Chooses the row's template in OnWarItemByIndex and the visible parts within the second row, so a
// stage added here affects both.
bool IsBattleStage(Stage stage) {
  return stage == Stage::BattleBefore || stage == Stage::BattleBegan || stage == Stage::BattleEnd;
}

// False as well when there is no data for the defence team, so the warning shows only for a team
// known to have gaps.
bool DefenceTeamLacksHeroes() {
  const auto team = EditTeamNewModel::Instance().GetDefTeamData(TeamType::AllianceBattleDefTeam);
  return team && !team->TeamHeroIsFull();
}

// Any status other than victory or defeat reads as a draw.
std::string ResultWord(int winStatus) {
  const char* key = winStatus == static_cast<int>(WarResult::Victory)  ? "alliance_war_victory_txt"
                    : winStatus == static_cast<int>(WarResult::Defeat) ? "alliance_war_defeated_txt"
                                                                       : "alliance_war_draw_txt";
  return ToUpper(Tr(key));
}

}  // namespace

// Joining is applied at once, while leaving asks first. The toggle therefore stays on while the
// dialog is open and goes off only on Yes. With the war closed, WarCloseTip ends the tap before
// anything changes.
void OnParticipateInWars(const Ref<Toggle>& toggle) {
  if (Model().WarCloseTip()) return;
  if (!toggle->IsOn()) {
    toggle->SetOnSilently(true);
    AllianceModel::CSSetJoinWar(true);
    return;
  }
  WindowManager::ShowWindow(
      WindowType::Window_RedTwiceNotarize,
      RedTwiceNotarizeParam{.TitleID = Tr("alliance_war_out_tips_title"),
                            .InfoID = Tr("alliance_war_out_tips_desc_001"),
                            .YesAc = Action(Owner::Forever(),
                                            [toggle] {
                                              // The answer comes later, when the row's toggle may
                                              // be gone, and the callback is not tied to the row's
                                              // life. The request to leave is sent in either case.
                                              if (toggle) toggle->SetOnSilently(false);
                                              AllianceModel::CSSetJoinWar(false);
                                            }),
                            .YesID = Tr("alliance_war_out_tips_btn"),
                            .NoID = Tr("UI_Window_TwiceNotarize_04")});
}

// ---- Row 1

void AllianceWarItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_MatchmakingIn", Rect_MatchmakingIn);
  fields("Text_MatchmakingIn", Text_MatchmakingIn);
  fields("Rect_MatchmakingProgress", Rect_MatchmakingProgress);
  fields("Rect_NextWar", Rect_NextWar);
  fields("Toggle_ParticipateInWars", Toggle_ParticipateInWars);
  fields("GameButton_ParticipateInWars", GameButton_ParticipateInWars);
  fields("GameButton_DefenseTeam", GameButton_DefenseTeam);
}

void AllianceWarItemScript1::OnStart() {
  HOTFIX(this);
  GameButton_ParticipateInWars->on_click.Add(
      this, [this] { OnParticipateInWars(Toggle_ParticipateInWars); });
  GameButton_DefenseTeam->on_click.Add(this, [this] { OnDefenseTeam(); });
  // Called on every update; IsWarTimerFrame picks the frames on which the text is really
  // rewritten.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (IsWarTimerFrame()) SetEndTime();
  });
}

void AllianceWarItemScript1::SetData(int, AllianceWarInfo& allianceWarInfo) {
  HOTFIX(this, nullptr, allianceWarInfo);
  // A pointer, not a copy: the war data must outlive the row, and the timer reads the current
  // EndTime through it.
  m_AllianceWarInfo = &allianceWarInfo;
  UpdateView();
}

// Hides the three panels first, so at most one of them is visible afterwards, and none without
// data. A closed war goes before the stage: closed while still in Matching shows Rect_NextWar, not
// the matchmaking progress.
void AllianceWarItemScript1::UpdateView() {
  HOTFIX(this);
  Rect_MatchmakingIn->SetActive(false);
  Rect_MatchmakingProgress->SetActive(false);
  Rect_NextWar->SetActive(false);
  if (!m_AllianceWarInfo) return;
  Toggle_ParticipateInWars->SetOnSilently(m_AllianceWarInfo->JoinWar);
  const Stage stage = m_AllianceWarInfo->WarStage;
  if (AllianceModel::IsWarClose()) {
    Rect_NextWar->SetActive(true);
  } else if (stage == Stage::Matching) {
    Rect_MatchmakingProgress->SetActive(true);
  } else if (stage == Stage::MatchBefore) {
    Rect_MatchmakingIn->SetActive(true);
    // Fills in the time at once, rather than leaving an old text until the next timer frame.
    SetEndTime();
  } else {
    Rect_NextWar->SetActive(true);
  }
}

// After the end the last text stays until the server moves the war on.
void AllianceWarItemScript1::SetEndTime() {
  HOTFIX(this);
  if (!m_AllianceWarInfo || m_AllianceWarInfo->IsEndTime()) return;
  Text_MatchmakingIn->SetText(WarTimeLeftText(m_AllianceWarInfo->EndTime));
}

void AllianceWarItemScript1::OnDefenseTeam() {
  HOTFIX(this);
  if (Model().WarCloseTip()) return;
  WindowMemoryManager::ShowWindow(
      WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War},
      WindowType::Window_EditTeamAllianceWar,
      EditTeamParamAllianceWar{.teamId = TeamType::AllianceBattleDefTeam});
}

// ---- Row 2

void AllianceWarItemScript2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Item1", GameButton_Item1);
  fields("GameButton_Item2", GameButton_Item2);
  fields("GameButton_Progress", GameButton_Progress);
  fields("Toggle_ParticipateInWars", Toggle_ParticipateInWars);
  fields("GameButton_ParticipateInWars", GameButton_ParticipateInWars);
  fields("Rect_Time", Rect_Time);
  fields("Text_TimeTitle", Text_TimeTitle);
  fields("Text_Time", Text_Time);
  fields("GameButton_Skill", GameButton_Skill);
  fields("Image_Skill", Image_Skill);
  fields("Rect_Participate", Rect_Participate);
  fields("Rect_Empty", Rect_Empty);
  fields("GameButton_Battlefield", GameButton_Battlefield);
}

// UpdateView uses contest_ without a check, so the bar has to exist before the first SetData.
void AllianceWarItemScript2::OnCreate() {
  HOTFIX(this);
  contest_ = std::make_unique<WarContestBar>(GetNode(), WarContestBar::Paths{
                                                            .background1 = "Image_Bg1",
                                                            .pattern1 = "Image_Icon1",
                                                            .name1 = "Text_Name1",
                                                            .points1 = "Text_Progress1",
                                                            .bar1 = "ImageSlider_Progress1",
                                                            .background2 = "Image_Bg2",
                                                            .pattern2 = "Image_Icon2",
                                                            .name2 = "Text_Name2",
                                                            .points2 = "Text_Progress2",
                                                            .bar2 = "ImageSlider_Progress2",
                                                            .meeting = "Rect_Progress",
                                                        });
}

void AllianceWarItemScript2::OnStart() {
  HOTFIX(this);
  GameButton_Battlefield->on_click.Add(this, [] {
    if (Model().WarCloseTip()) return;
    // The current screen is read at the moment of the tap, not when the handler is added.
    ScreenManager::ShowScreen(ScreenType::SCREEN_ALLIANCE_WAR,
                              AllianceWarMapParam{.ScreenId = ScreenManager::CurrentScreen()});
  });
  GameButton_Item1->on_click.Add(this, [this] { OnItemClick(true); });
  GameButton_Item2->on_click.Add(this, [this] { OnItemClick(false); });
  GameButton_Progress->on_click.Add(this, [this] { OnProgressClick(); });
  GameButton_ParticipateInWars->on_click.Add(
      this, [this] { OnParticipateInWars(Toggle_ParticipateInWars); });
  GameButton_Skill->on_click.Add(this, [this] { OnSkillClick(); });
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (IsWarTimerFrame()) SetEndTime();
  });
}

void AllianceWarItemScript2::SetData(int, AllianceWarInfo& allianceWarInfo) {
  HOTFIX(this, nullptr, allianceWarInfo);
  m_AllianceWarInfo = &allianceWarInfo;
  UpdateView();
}

// Starts from the own alliance with 0 points and a blank opponent, then fills in the war if there
// is one. The three optional panels are switched off first because the row can be drawn again for
// another stage.
void AllianceWarItemScript2::UpdateView() {
  HOTFIX(this);
  const AllianceInfo& own = Model().MyAllianceInfo();
  WarContestBar::Side mine{own.IconBgSprite(), own.IconSprite(), own.Name, 0};
  WarContestBar::Side theirs;
  Rect_Time->SetActive(false);
  Rect_Participate->SetActive(false);
  Rect_Empty->SetActive(false);
  if (AllianceWarInfo* war = m_AllianceWarInfo) {
    const WarButtleInfo& enemy = war->EnemyWarButtleInfo;
    mine.points = war->MyWarButtleInfo.Point;
    theirs = {enemy.IconBgSprite(), enemy.IconSprite(), enemy.AllianceName(), enemy.Point};
    Image_Skill->SetSprite(war->SkillSprite());
    Toggle_ParticipateInWars->SetOnSilently(war->JoinWar);
    const Stage stage = war->WarStage;
    // The result is written here once. SetEndTime does nothing in this stage, so the timer leaves
    // it in place.
    if (stage == Stage::BattleEnd) {
      Text_TimeTitle->SetText(Tr("alliance_war_finish"));
      Text_Time->SetText(ResultWord(war->WinStatus));
    } else if (stage == Stage::BattleBegan || stage == Stage::BattleBefore) {
      // The title has to be set before SetEndTime, which reads it back to compose the countdown
      // and may replace it when the time is already over.
      Text_TimeTitle->SetText(
          Tr(stage == Stage::BattleBegan ? "alliance_war_end_in" : "alliance_war_start_in"));
      SetEndTime();
      // The warning is for members who take part and can still act: before the battle, not for a
      // spectator, and only with hero places unfilled.
      Rect_Empty->SetActive(stage == Stage::BattleBefore && !war->Spectator &&
                            DefenceTeamLacksHeroes());
    }
    Rect_Time->SetActive(IsBattleStage(stage));
    Rect_Participate->SetActive(IsBattleStage(stage) && war->Spectator);
    // A watcher of this war who opts in takes part from the next one: the server keeps them a
    // watcher until this war is over.
    Rect_Participate->Child<Label>("Text")->SetText(
        Tr(war->JoinWar ? "alliance_war_joins_next_war" : "alliance_war_spectator"));
  }
  // Runs without a war too, so the bar then shows the own alliance against an empty side.
  contest_->SetSides(mine, theirs);
}

// Once the stage's time is over, and until the server moves the war on, the row says so.
void AllianceWarItemScript2::SetEndTime() {
  HOTFIX(this);
  const AllianceWarInfo* war = m_AllianceWarInfo;
  if (!war) return;
  if (war->WarStage == Stage::BattleBegan) {
    if (!war->IsEndTime())
      return Text_Time->SetText(ShownAfter(Text_TimeTitle->Text(), WarTimeLeftText(war->EndTime)));
    // The title is changed along with the text, since a title announcing the time to the end no
    // longer fits. In BattleBefore only the text changes. UpdateView sets the title again with the
    // next data.
    Text_TimeTitle->SetText(Tr("alliance_war_finish"));
    Text_Time->SetText(fmt::format(kPendingColour, ToUpper(Tr("event_quest_processing_txt"))));
  } else if (war->WarStage == Stage::BattleBefore) {
    if (!war->IsEndTime())
      return Text_Time->SetText(ShownAfter(Text_TimeTitle->Text(), WarTimeLeftText(war->EndTime)));
    Text_Time->SetText(fmt::format(kPendingColour, ToUpper(Tr("alliance_war_start_soon"))));
  }
}

void AllianceWarItemScript2::OnItemClick(bool own) {
  HOTFIX(this, own);
  if (!m_AllianceWarInfo) return;
  ShowWarSideAlliance(own ? m_AllianceWarInfo->MyWarButtleInfo
                          : m_AllianceWarInfo->EnemyWarButtleInfo);
}

void AllianceWarItemScript2::OnProgressClick() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("alliance_war_tug_title"), Tr("alliance_war_tug_desc"),
                            GameButton_Progress->GetNode().WorldPosition() + Vec2{0, -1.3F},
                            kTipPivot, false);
}

// Shows nothing while there is no opponent, which an AllianceId of 0 marks, or when the skill is
// not in the config. The tip is placed from the progress button, like the one in OnProgressClick,
// but further right and lower.
void AllianceWarItemScript2::OnSkillClick() {
  HOTFIX(this);
  if (!m_AllianceWarInfo || m_AllianceWarInfo->EnemyWarButtleInfo.AllianceId == 0) return;
  const auto skill = ConfSkill::Get(m_AllianceWarInfo->SkillId);
  if (!skill) return;
  TipManager::ShowCommonTip(Tr(skill->name), m_AllianceWarInfo->SkillDesc(),
                            GameButton_Progress->GetNode().WorldPosition() + Vec2{1.0F, -1.8F},
                            kTipPivot, false);
}

// ---- The tab

void AllianceWarsScript::OnInit() {
  HOTFIX(this);
  Bind(Text_Chest, "Rect_Chest/Rect_Progress/Text");
  Bind(ImageSlider_Chest, "Rect_Chest/Rect_Progress/Image_Progress");
  Bind(GameButton_Chest, "Rect_Chest/Rect_Progress");
  Bind(Image_Chest, "Rect_Chest/Rect_Progress/Image_Chest");
  Bind(Image_Box, "Rect_Chest/Rect_Progress/Rect_Box/Image_Box");
  Bind(Rect_ChestEffect, "Rect_Chest/Rect_Progress/Rect_Box/box_effect_reward_light");
  Bind(ListView_War, "Scroll View");
  // Starts with no rows; UpdateData raises the count to 1 once there is data to build from.
  ListView_War->Init(0, Handle<Ref<Node>(int)>(&AllianceWarsScript::OnWarItemByIndex),
                     kListSettings);
}

void AllianceWarsScript::OnOpen() {
  HOTFIX(this);
  OnClick(GameButton_Chest, &AllianceWarsScript::OnChestClick);
  // The data goes first: UpdateView returns early without m_AllianceWarData.
  Listen(ApplicationCMD::AllianceWarUpdate, [this] {
    UpdateData();
    UpdateView();
  });
}

void AllianceWarsScript::OnUpdateView() {
  HOTFIX(this);
  UpdateData();
  UpdateView();
}

// The pointer is set before the list is touched, because OnWarItemByIndex returns no row without
// it. A new stage changes the row's template but not the count of 1, hence the Refresh.
void AllianceWarsScript::UpdateData() {
  HOTFIX(this);
  m_AllianceWarData = &Model().AllianceWarData();
  ListView_War->SetCount(1, false);
  ListView_War->Refresh();
}

void AllianceWarsScript::UpdateView() {
  HOTFIX(this);
  if (!m_AllianceWarData) return;
  const int score = m_AllianceWarData->CurChestScore;
  const int most = AllianceWarData::MaxChestScore();
  Text_Chest->SetText(FormatShown("{0}/{1}", score, most));
  // A maximum of 0 gives an empty bar instead of a division by zero. For example, 30 of 120 gives
  // 0.25; a score above the maximum is passed on as more than 1.
  ImageSlider_Chest->SetData(most > 0 ? static_cast<float>(score) / static_cast<float>(most) : 0);
  Rect_ChestEffect->SetActive(m_AllianceWarData->WarChestComplete);
}

// A closed war gets Item1 even if its stage is still a battle stage, and that row then shows its
// next war panel. Only negative indexes are refused here; the upper limit comes from the list's
// count.
Ref<Node> AllianceWarsScript::OnWarItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || !m_AllianceWarData) return nullptr;
  AllianceWarInfo& war = m_AllianceWarData->AllianceWarInfo;
  if (!AllianceModel::IsWarClose() && IsBattleStage(war.WarStage)) {
    const Ref<Node> row = ListView_War->NewRow("Item2");
    row->Require<AllianceWarItemScript2>()->SetData(index, war);
    return row;
  }
  const Ref<Node> row = ListView_War->NewRow("Item1");
  row->Require<AllianceWarItemScript1>()->SetData(index, war);
  return row;
}

void AllianceWarsScript::OnChestClick() {
  HOTFIX(this);
  LogDebug("#dizi# OnChestClick");
  if (!m_AllianceWarData) return;
  // A full chest is claimed by the tap, and no tip opens.
  if (m_AllianceWarData->WarChestComplete) return AllianceModel::CSObtainChestReward();
  // Missing or unreadable parts of the constant read 0.
  const std::vector<std::string> parts =
      ConfigExtend::GetStringArr("ALLIANCE_WAR_CHEST_ADD_NUMBER");
  const auto part = [&parts](size_t i) {
    return i < parts.size() ? ParseNumber<int>(parts[i]).value_or(0) : 0;
  };
  const int a = part(0);
  const int b = part(1);
  const int c = part(2);
  // The texts take the third part before the second: parts 10, 5 and 2 are passed as 10, 2, 5.
  std::string description = Tr("alliance_war_chest_desc_001", a, c, b);
  const int score = m_AllianceWarData->CurChestScore;
  // Below a score of 1 the first text stays, which also keeps the division away from zero.
  // Otherwise the share is a percentage: a JoinPoint of 30 in a score of 120 gives 25 and the
  // third text, while a JoinPoint of 0 gives the second, without a share.
  if (score >= 1) {
    const float share =
        static_cast<float>(m_AllianceWarData->JoinPoint) / static_cast<float>(score) * 100;
    description = share > 0 ? Tr("alliance_war_chest_desc_003", a, c, b, SaturateCast<int>(share))
                            : Tr("alliance_war_chest_desc_002", a, c, b);
  }
  // Its top just under the chest's row, by the side of the chest tapped (the bar has one at each
  // end), clear of the war's box below.
  const float tapped = ScreenToCanvas(EngineUtil::GetInputPos()).x;
  const Rect left = Image_Chest->CanvasRect();
  const Rect right = Image_Box->CanvasRect();
  // Compares horizontal distances to the two centres. With centres at 100 and 500, a tap at 350 is
  // 250 from the left and 150 from the right, so the right one is taken; a tie goes to the left.
  const bool on_right = std::abs(tapped - right.Center().x) < std::abs(tapped - left.Center().x);
  const Rect chest = on_right ? right : left;
  // The middle of the chest's lower edge, moved down by the gap: a chest from 460 to 540 across
  // with its lower edge at 200 gives (500, 192), still in canvas units.
  const Vec2 below{(chest.min.x + chest.max.x) / 2, chest.min.y - kChestTipGap};
  TipManager::ShowAllianceTip(Tr("alliance_war_chest_title"), description,
                              below / kCanvasUnitsPerWorldUnit);
}
