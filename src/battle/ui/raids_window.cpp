/*
 * Shows the player's raid arena: their card, the heroes of their defence team, the row of medal
 * ranks and the reward chest. OnData caches the defence team's id and the medal level, then
 * InitUIData fills the panels from the models and ends with the ranks and the chest. Medal levels
 * count from 1 and pages from 0, so the rank code shifts by one between them. While the window is
 * open, a PvpBox event copies the chest's state into fields, and the frame update redraws the
 * countdown from those copies. Taps lead on to the team editor, the raid sheet, the leaderboard or
 * the reward window.
 */
#include "battle/ui/raids_window.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "common/portrait_effects.h"
#include "config/config_extend.h"
#include "config/tables/conf_raid_rank.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/animation/node_tweens.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/params.h"
#include "heroes/ui/hero_item.h"
#include "home/model/watchtower_model.h"
#include "net/net.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/ui/energy/energy_bar.h"
#include "protocol/pvp.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/rendering/ui_color.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr char kRankItem[] = "Window_Raids/RaidRankItem";
// The name's height below the top of the player's panel, raised to make room for an alliance.
constexpr float kNameWithAlliance = -39;
constexpr float kNameAlone = -70;
// Subtracted from the world height of a tapped tip button, so the tip opens below it.
constexpr float kTipDrop = 1.2F;
// The name gradient of the ranks the player does not hold.
constexpr Color kGreyTop = Color::FromBytes(150, 150, 150);
constexpr Color kGreyBottom = Color::FromBytes(79, 79, 79);

// The progress that fills the chest. It comes from configuration, so PvpBox checks that it is
// above zero before dividing by it.
int BoxGoal() { return ConfigExtend::GetInteger("INIT_PVP_NUM_REWARD"); }

}  // namespace

void Window_RaidsScript::OnInit() {
  HOTFIX(this);
  Bind(mPlayerEnergyScript, "Rect_Top");
  mPlayerEnergyScript->Init();
  Bind(heroList, "Rect_Player/scrollViewLoop_HeroLoopList/Viewport/Content");
  Bind(heroScroll, "Rect_Player/scrollViewLoop_HeroLoopList");
  Bind(rankPages, "Rect_RaidArenaList/scrollViewLoop_RaidRankList");
  Bind(rankContent, "Rect_RaidArenaList/scrollViewLoop_RaidRankList/Viewport/Content");
  Bind(teamPower, "Rect_Player/team_power");
  Bind(globalRank, "Rect_Player/IconPanel/global_rank_num");
  Bind(teamName, "Rect_Player/team_num");
  Bind(playerName, "Rect_Player/Name");
  Bind(allianceName, "Rect_Player/Alliance");
  Bind(level, "Rect_Player/IconPanel/icon_bg/level_bg/level");
  Bind(medalCount, "Rect_Player/IconPanel/medal_panel/cup_num");
  Bind(medalPanel, "Rect_Player/IconPanel/medal_panel");
  Bind(avatarBg, "Rect_Player/IconPanel/icon_bg/bg");
  Bind(avatarIcon, "Rect_Player/IconPanel/icon_bg/icon");
  Bind(avatarPin, "Rect_Player/IconPanel/icon_bg/icon/pin");
  Bind(medalBadge, "Rect_Player/IconPanel/icon_bg/medal");
  Bind(foodStock, "Rect_Player/tower_bg/Rect_Food/num");
  Bind(ironStock, "Rect_Player/tower_bg/Rect_Iron/num");
  Bind(boxTip, "Rect_RaidArenaList/tip");
  Bind(box, "Rect_RaidArenaList/box");
  // The same node as box, bound a second time as an image so that its picture can follow the medal
  // level.
  Bind(boxImage, "Rect_RaidArenaList/box");
  Bind(boxGlow, "Rect_RaidArenaList/raid_effect_winer_light");
  Bind(boxBar, "Rect_RaidArenaList/Image_RaidEnergyBg");
  Bind(boxText, "Rect_RaidArenaList/Image_RaidEnergyBg/Text_RaidEnergy");
  teamPower->SetTint(UIColor::blue1);
  teamName->SetTint(UIColor::blue2);
  allianceName->SetTint(UIColor::blue1);
  Child<Label>("Rect_Player/defense_team")->SetTint(UIColor::blue1);
  Child<Label>("Rect_Player/IconPanel/medal_panel/cup_sign")->SetTint(UIColor::blue1);

  // One page and one grid column for each configured rank, which lays the ranks out in a single
  // row. InitRaidsRankList must therefore create exactly one item per table row.
  const int ranks = static_cast<int>(ConfRaidRank::array().size());
  rankPages->SetPageViewNum(ranks);
  if (const Ref<Grid> grid = rankContent->Get<Grid>()) grid->SetColumns(ranks);

  OnClick("gameButton_Close", &Window_RaidsScript::closeUI);
  OnClick("Rect_Player/edit_team_btn", &Window_RaidsScript::showEditTeam);
  OnClick("Rect_Bottom/gameButton_Find", &Window_RaidsScript::onFind);
  OnClick("Rect_RaidArenaList/gameButton_LeaderBoard", &Window_RaidsScript::onLeaderBoard);
  // The chest's bar answers a tap as the chest does.
  OnClick(box, &Window_RaidsScript::onPvpBoxShow);
  OnClick(boxBar, &Window_RaidsScript::onPvpBoxShow);
  // The handler takes a page counted from 0.
  On(rankPages->OnPageChanged, &Window_RaidsScript::UpdateRaidsRank);
}

// Both fields must be set before InitUIData runs: the team lookup uses the id, and the rank list
// uses the level to pick the page and the coloured row.
void Window_RaidsScript::OnData() {
  HOTFIX(this);
  curDefTeamId = EditTeamNewModel::Instance().DefendTeamId();
  medalLevel = PlayerModel::Instance().MedalLevel();
  InitUIData();
}

void Window_RaidsScript::OnOpen() {
  HOTFIX(this);
  RunTimer::Instance().OnUpdate.Add(WhileOpen(), [this] { OnUpdate(); });
  Listen(ApplicationCMD::PvpBox, &Window_RaidsScript::PvpBox);
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] { mPlayerEnergyScript->UpdateEnergy(); });
  // The listener above covers later changes only, so the energy is also drawn once on opening.
  mPlayerEnergyScript->UpdateEnergy();
  // Given a raid sheet, the arena comes back with that sheet over it, as it was left for the team
  // editor.
  if (const auto* sheet = Data().If<Window_RaidReadyToBattleScriptParam>()) {
    WindowManager::ShowWindow(WindowType::WINDOW_RAIDSREADYTOBATTLE, *sheet);
  }
}

void Window_RaidsScript::OnClose() {
  HOTFIX(this);
  OnCloseClearRes();
}

void Window_RaidsScript::OnBack() {
  HOTFIX(this);
  closeUI();
}

// Fills the window from the models' current values. A missing defence team is allowed: the power
// reads 0, the name is empty and the cards are built without heroes.
void Window_RaidsScript::InitUIData() {
  HOTFIX(this);
  EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const PlayerModel& me = PlayerModel::Instance();
  defenseTeamData = teams.GetTeamData(curDefTeamId);
  medalBadge->GetNode().SetActive(me.MedalLevel() > 1);
  // Level 1 has no badge. The icon is read by place in the table, so the rows must be ordered by
  // level starting at 1: level 3 reads element 2.
  if (const auto rank = ConfRaidRank::Get(me.MedalLevel()); rank && me.MedalLevel() > 1) {
    SetIcon(medalBadge, IconType::Raids, ConfRaidRank::array().at(me.MedalLevel() - 1).icon);
  }
  const int power = defenseTeamData ? defenseTeamData->GetTeamCostAndPower().power : 0;
  teamPower->SetText(Tr("raids_rank_panel_desc_005", power));
  globalRank->SetText(TextUtil::SetGlobalRankFormat(me.globalRank()));
  // Escaped, like the alliance and player names below, so that markup characters in a name appear
  // as plain text.
  teamName->SetText(defenseTeamData ? EscapeMarkup(defenseTeamData->TeamName()) : std::string());

  const int64_t avatar = PlayerAvatarModel::Instance().AvatarInfo();
  IconUtil::SetPlayerBg(avatarBg, avatar);
  IconUtil::SetPlayerPin(avatarPin, avatar);
  PortraitEffects::SetAvatarEffect(avatarBg, avatar, 1, 1);
  avatarIcon->SetSprite(IconUtil::GetPlayerIcon(me.ImageId()));
  level->SetText(NumHelper::WholeNumber(me.Level()));

  const AllianceModel& alliance = AllianceModel::Instance();
  Node& name = playerName->GetNode();
  allianceName->GetNode().SetActive(alliance.HasLeague());
  if (alliance.HasLeague()) allianceName->SetText(EscapeMarkup(alliance.MyAllianceInfo().Name));
  name.SetPosition({name.Position().x, alliance.HasLeague() ? kNameWithAlliance : kNameAlone});
  playerName->SetText(EscapeMarkup(me.Name()));

  medalCount->SetText(NumHelper::WholeNumber(me.MedalNum()));
  // Comes after the count is set, so the panel is sized for the new number.
  medalPanel->ReSize();
  const WatchtowerModel& tower = WatchtowerModel::Instance();
  foodStock->SetText(NumHelper::WholeNumber(tower.CurrentCollectFood()));
  ironStock->SetText(NumHelper::WholeNumber(tower.CurrentCollectIron()));
  // Unlike the badge, the chest has a picture at level 1 too. If the level has no row, the picture
  // already there stays.
  if (const auto rank = ConfRaidRank::Get(me.MedalLevel())) {
    SetIcon(boxImage, IconType::MainUI, rank->boxImage);
  }

  // The old cards go first, otherwise filling the window again would add a second set.
  heroList->DestroyChildren();
  EditTeamNewModel::GetTeamFamiy(teams.GetTeamHeroList(curDefTeamId));
  // Team positions count from 1 up to and including kPositions. An empty position still gets a
  // card, and tapping it opens the team editor.
  for (int position = 1; position <= TeamData::kPositions; ++position) {
    const Ref<HeroItem_New> card = HeroItem_New::GetHeroItem(heroList);
    card->IniUI(defenseTeamData ? defenseTeamData->GetHeroData(position) : nullptr,
                {.context = OpenHeroInfoType::FromRaids});
    card->ClickNoDataAction = {BindingOwner(), [this] { showEditTeam(); }};
  }
  // The five cards are the whole team, so the row shows them whole: drawn smaller where the well
  // is narrower or lower than they are, never cut at its edges.
  RebuildLayoutNow(*heroList);
  const Vec2 room = heroList->Parent()->Size();
  const Vec2 length = heroList->Size();
  // The smallest ratio wins and the scale never exceeds 1. A row 1000 wide and 200 high in a well
  // of 900 by 200 gives 1, 0.9 and 1, so it is drawn at 0.9. The layout must be rebuilt first, or
  // the size read would not include the new cards.
  heroList->SetScale(std::min({1.0F, room.x / length.x, room.y / length.y}));
  // The whole row is visible after scaling, so there is nothing to scroll to.
  heroScroll->SetDraggable(false);
  InitRaidsRankList();
  PvpBox();
}

void Window_RaidsScript::InitRaidsRankList() {
  HOTFIX(this);
  rankContent->DestroyChildren();
  // These tweens belong to the items just destroyed.
  rankTweens_.clear();
  const auto& rows = ConfRaidRank::array();
  // Counts from 1 so that index can be compared directly with medalLevel; the row itself is at
  // index - 1.
  for (int index = 1; index <= std::ssize(rows); ++index) {
    const Ref<Node> item = InstantiateUI(kRankItem, rankContent);
    InitRaidsRankItem(index, item, rows[index - 1]);
  }
  // Opens on the player's own rank: level 4 is page 3. The scales are then set directly, without
  // relying on a page change being reported.
  rankPages->SetIndexByOpen(medalLevel - 1);
  UpdateRaidsRank(medalLevel - 1);
}

void Window_RaidsScript::InitRaidsRankItem(int index, const Ref<Node>& item,
                                           const ConfRaidRank& row) {
  HOTFIX(this, index, item, row);
  const Ref<Label> name = item->Child("rank_icon/top_bg/rank_name")->Require<Label>();
  name->SetText(Tr(row.name));
  // Shows the lowest medal count of the rank, so a minimum of 400 reads "400+".
  item->Child("rank_icon/rect_medal/num")
      ->Require<Label>()
      ->SetText(NumHelper::WholeNumber(row.min) + "+");
  const Ref<Image> picture = item->Child("rank_icon")->Require<Image>();
  const Ref<Image> sign = item->Child("rank_icon/sign")->Require<Image>();
  const Ref<Image> top = item->Child("rank_icon/top_bg")->Require<Image>();
  SetIcon(picture, IconType::Raids, row.bg);
  // The row with sn 1 has no sign, so the node is hidden and no icon is loaded for it.
  sign->GetNode().SetActive(row.sn != 1);
  if (row.sn != 1) SetIcon(sign, IconType::Raids, row.icon);
  const bool mine = index == medalLevel;
  if (mine) {
    // Only the player's own rank gets its configured colours, with a fixed pair as fallback if the
    // lookup finds no row.
    const auto colours = ConfRaidRank::Get(index);
    name->SetGradient(TextUtil::GetColorFromHtml(colours ? colours->nameColor1 : "#daf1ff"),
                      TextUtil::GetColorFromHtml(colours ? colours->nameColor2 : "#6d75a2"));
  } else {
    name->SetGradient(kGreyTop, kGreyBottom);
  }
  for (const Ref<Image>& part : {picture, sign, top}) part->SetGrey(!mine);
  const Ref<Node> ranking = item->Child("rank_btn");
  // The leaderboard button appears only on the player's own rank.
  ranking->SetActive(mine);
  const Ref<Node> tip = item->Child("rank_icon/tip_btn");
  AddMouseClick(tip, {BindingOwner(), [this, tip] { onHandleMedalTips(tip); }});
  AddMouseClick(ranking, {BindingOwner(), [this] { onLeaderBoard(); }});
}

// Brings the chosen page to full size and the others to kOtherRankScale. Children are in table
// order, so a child's place is its page number. The list is emptied first and so holds only the
// tweens of the latest change.
void Window_RaidsScript::UpdateRaidsRank(int page) {
  HOTFIX(this, page);
  rankTweens_.clear();
  int index = 0;
  for (const Ref<Node>& child : rankContent->Children()) {
    rankTweens_.push_back(TweenScale(child, index == page ? 1.0F : kOtherRankScale, scaleTime));
    ++index;
  }
}

// Redraws the chest from the model, on opening and on each PvpBox event. The status and trigger
// time are kept in fields because the countdown and the tap handler read them between events.
void Window_RaidsScript::PvpBox() {
  HOTFIX(this);
  const int goal = BoxGoal();
  boxTip->SetText(Tr("raids_rank_panel_desc_001", goal));
  const PvpBoxModel& model = PvpBoxModel::Instance();
  boxStatus = model.status;
  boxProgress = model.progress;
  boxTrigerTime = model.trigger;
  // The bar's share of the goal: 3 of 5 gives 0.6. The casts keep the fraction, which integer
  // division would drop, and a goal of zero gives an empty bar.
  const float filled = goal > 0 ? static_cast<float>(boxProgress) / static_cast<float>(goal) : 0;
  switch (boxStatus) {
    case PvpBoxModel::kWaiting:
      boxGlow->SetActive(false);
      boxBar->GetNode().SetActive(true);
      boxBar->SetValue(0);
      // Writes the countdown at once instead of waiting for the next frame refresh. It checks
      // boxStatus, which must already be set by now.
      SetBoxClockTime();
      break;
    case PvpBoxModel::kReady:
      boxGlow->SetActive(true);
      boxBar->GetNode().SetActive(true);
      boxBar->SetValue(filled);
      boxText->SetText(Tr("raids_rank_panel_desc_003"));
      break;
    case PvpBoxModel::kFilling:
      boxGlow->SetActive(false);
      boxBar->SetValue(filled);
      boxText->SetText(Tr("raids_rank_panel_desc_002", boxProgress, goal));
      break;
    default: break;
  }
}

void Window_RaidsScript::SetBoxClockTime() {
  HOTFIX(this);
  if (boxStatus != PvpBoxModel::kWaiting) return;
  // The trigger time is in milliseconds and the clock in seconds: 90500 becomes 90, and at time 60
  // that leaves 30. Once nothing is left the last text stays until a PvpBox event brings a new
  // status.
  const int64_t left = boxTrigerTime / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  if (left > 0) boxText->SetText(TimeHelper::ToTimeText4(static_cast<int>(left)));
}

void Window_RaidsScript::OnUpdate() {
  HOTFIX(this);
  // Redraws once every kClockFrames frames, since the text does not need refreshing on each one.
  // The call is harmless in other states, as SetBoxClockTime returns unless the chest is waiting.
  if (++frames_ % kClockFrames == 0) SetBoxClockTime();
}

void Window_RaidsScript::closeUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::WINDOW_RADIS);
}

// Reached from the edit button and from empty hero cards. It passes the cached id, so the editor
// gets the same team this window shows.
void Window_RaidsScript::showEditTeam() {
  HOTFIX(this);
  constexpr int kDefenceEditing = 4;
  WindowMemoryManager::ShowWindow(
      WindowType::WINDOW_RADIS, Payload{}, WindowType::Window_EditTeam,
      EditTeamParamMain{.OpenEditTeamType = kDefenceEditing, .teamId = curDefTeamId});
}

void Window_RaidsScript::onFind() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::WINDOW_RAIDSREADYTOBATTLE,
                            Window_RaidReadyToBattleScriptParam{});
}

void Window_RaidsScript::onLeaderBoard() {
  HOTFIX(this);
  WindowMemoryManager::ShowWindow(
      WindowType::WINDOW_RADIS, Payload{}, WindowType::Window_Rank,
      Window_RankScriptParam{.rankType = Window_RankScriptParam::kRaids});
}

void Window_RaidsScript::onPvpBoxShow() {
  HOTFIX(this);
  // Only a full chest sends the request to open it; in any other state the tap shows the reward
  // window. Nothing is changed here: the chest is redrawn when a PvpBox event arrives.
  if (boxStatus == PvpBoxModel::kReady) return Net::Send(msg::CSOpenPvpBattleBox(), true);
  WindowManager::ShowWindow(WindowType::Window_RaidBoxReward);
}

void Window_RaidsScript::onHandleMedalTips(const Ref<Node>& button) {
  HOTFIX(this, button);
  // The name's key is built from the player's own level: level 3 gives raid_rank_name_003.
  const std::string rank = Tr("raid_rank_name_00" + std::to_string(medalLevel));
  TipManager::ShowCommonTip(Tr("ui_tips_title_RaidArena"), Tr("ui_tips_content_RaidArena", rank),
                            button->WorldPosition() - Vec2{0, kTipDrop}, 0.5F, false);
}
