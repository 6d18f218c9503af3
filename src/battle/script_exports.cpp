/*
 * Makes the C++ side of battles available to the script layer: ExposeBattleToScripts runs the
 * helpers above it, which register functions, methods and fields under string names. Dotted names
 * such as BattleTouch.Start name their class, while ExposeMethod takes a bare name that several
 * types may share, as InitUI is shared by the cells. Lambdas adapt signatures that do not suit a
 * script: they settle overloads, turn numbers into enums, and replace absent values by null or a
 * default. The calls that open the team editor also pass on the window to come back to.
 */
#include "battle/script_exports.h"

#include "battle/model/battle_handlers.h"
#include "battle/model/battle_log_model.h"
#include "battle/model/battle_log_report.h"
#include "battle/model/battle_manager.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/battle_team_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "battle/model/team_type.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "battle/ui/battle_result_cells.h"
#include "battle/ui/battle_side_panel.h"
#include "battle/ui/hero_and_soldier_item.h"
#include "battle/ui/puzzle_board.h"
#include "battle/ui/raid_player_info_window.h"
#include "battle/ui/team_widgets.h"
#include "battle/ui/tournament_windows.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_tournament_rank.h"
#include "core/language_manager.h"
#include "engine/system/app_folders.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_item.h"
#include "hotupdate/expose_field.h"
#include "hotupdate/expose_param.h"
#include "items/model/reward.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/race_balance.pb.h"
#include "protocol/raid_contest.pb.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/window_manager.h"

namespace {

// The team editor opened from a sheet that lies over another window. The editor's opening closes
// both, so its return opens the window beneath with the sheet's data, or the sheet alone when
// nothing lay beneath.
void ShowTeamEditorFromSheet(int under, int sheet, const Payload& sheet_data, int team) {
  // IsOpen is evaluated as an argument, so before ShowWindow runs and the editor closes the
  // windows. Asked afterwards, it could no longer tell whether the sheet had lain over another
  // window. The sheet's data goes along in both cases, whichever window is to return.
  WindowMemoryManager::ShowWindow(WindowManager::IsOpen(under) ? under : sheet, sheet_data,
                                  WindowType::Window_EditTeam, EditTeamParamMain{.teamId = team});
}

// A card's badge names the player's numbered teams, which a mine team has nothing to do with: a
// hero of the campaign's team may join one as well.
void HideCampaignBadge(Node& card, int team) {
  // Applies to ids 301 to 400; for other teams the badge stays as the card has set it. A card
  // without a node called Image_Team is passed over.
  if (!TeamType::IsMineWar(team)) return;
  if (const Ref<Node> badge = card.Find("Image_Team")) badge->SetActive(false);
}

void ExposeTeamRecord() {
  // The same name may be registered for several types: teamId is exposed here for a team and
  // further down for the editor's parameters, and InitUI for many cells. The member pointer
  // carries the type that tells them apart, so it has to name the right class.
  ExposeMethod("teamId", &TeamData::teamId);
  // Two members that differ in the case of one letter, each exposed under its own spelling. A
  // script that mixes them up reads the other one.
  ExposeMethod("TeamName", &TeamData::TeamName);
  ExposeMethod("teamName", &TeamData::teamName);
  ExposeMethod("itemList", &TeamData::itemList);
  ExposeMethod("GetHeroData", &TeamData::GetHeroData);
  ExposeMethod("GetTroopData", &TeamData::GetTroopData);
  ExposeMethod("GetArtifactData", &TeamData::GetArtifactData);
  ExposeMethod("GetBalanceHeroData", &TeamData::GetBalanceHeroData);
  ExposeMethod("GetBalanceTroopData", &TeamData::GetBalanceTroopData);
  ExposeMethod("GetBalanceArtifactData", &TeamData::GetBalanceArtifactData);
  ExposeMethod("GetTeamCostAndPower", &TeamData::GetTeamCostAndPower);
  ExposeMethod("GetBalanceTeamCostAndPower", &TeamData::GetBalanceTeamCostAndPower);
  ExposeMethod("TeamHeroIsEmpty", &TeamData::TeamHeroIsEmpty);
  ExposeMethod("TeamHeroIsFull", &TeamData::TeamHeroIsFull);
  ExposeMethod("IsContainHero", &TeamData::IsContainHero);
  ExposeMethod("cost", &TeamTotals::cost);
  ExposeMethod("power", &TeamTotals::power);
  ExposeMethod("OpenEditTeamType", &EditTeamParamMain::OpenEditTeamType);
  ExposeMethod("CombatLevelsID", &EditTeamParamMain::CombatLevelsID);
  ExposeMethod("teamId", &EditTeamParamMain::teamId);
  ExposeMethod("isFillItem", &EditTeamParamMain::isFillItem);
  ExposeMethod("Data", &EditTeamParamMain::Data);
}

void ExposeTeamModel() {
  // The string is the name that scripts use, and it is not tied to the member beside it. A C++
  // member can be renamed freely as long as its string stays; a changed string breaks the scripts
  // that use the old one.
  Expose("EditTeamNewModel.normalTeamList", &EditTeamNewModel::normalTeamList);
  Expose("EditTeamNewModel.mineWarTeamList", &EditTeamNewModel::mineWarTeamList);
  Expose("EditTeamNewModel.GetTeamData", &EditTeamNewModel::GetTeamData);
  Expose("EditTeamNewModel.GetDefTeamData", &EditTeamNewModel::GetDefTeamData);
  Expose("EditTeamNewModel.GetShowTeamData", &EditTeamNewModel::GetShowTeamData);
  Expose("EditTeamNewModel.GetEditTeamData", &EditTeamNewModel::GetEditTeamData);
  Expose("EditTeamNewModel.IsEditTeam", &EditTeamNewModel::IsEditTeam);
  Expose("EditTeamNewModel.DeleteEditTeamData", &EditTeamNewModel::DeleteEditTeamData);
  Expose("EditTeamNewModel.CancelEditTeamOperate", &EditTeamNewModel::CancelEditTeamOperate);
  Expose("EditTeamNewModel.CheckTeamInvalidHeroAndTroop",
         &EditTeamNewModel::CheckTeamInvalidHeroAndTroop);
  Expose("EditTeamNewModel.CSSaveTeam", &EditTeamNewModel::CSSaveTeam);
  Expose("EditTeamNewModel.DefendTeamId", &EditTeamNewModel::DefendTeamId);
  Expose("EditTeamNewModel.LastPveAttackTeamId", &EditTeamNewModel::LastPveAttackTeamId);
  Expose("EditTeamNewModel.LastPvpAttackTeamId", &EditTeamNewModel::LastPvpAttackTeamId);
  Expose("EditTeamNewModel.LastTitanAttackTeamId", &EditTeamNewModel::LastTitanAttackTeamId);
  Expose("EditTeamNewModel.SetLastPveAttackTeamId", &EditTeamNewModel::SetLastPveAttackTeamId);
  Expose("EditTeamNewModel.SetLastPvpAttackTeamId", &EditTeamNewModel::SetLastPvpAttackTeamId);
  Expose("EditTeamNewModel.SetLastTitanAttackTeamId", &EditTeamNewModel::SetLastTitanAttackTeamId);
  Expose("EditTeamNewModel.SetTeamHeroInfo", &EditTeamNewModel::SetTeamHeroInfo);
  Expose("EditTeamNewModel.SetTeamTroopInfo", &EditTeamNewModel::SetTeamTroopInfo);
  Expose("EditTeamNewModel.SetTeamArtifactInfo", &EditTeamNewModel::SetTeamArtifactInfo);
  Expose("EditTeamNewModel.SwitchTroopInfo", &EditTeamNewModel::SwitchTroopInfo);
  Expose("EditTeamNewModel.SwitchArtifactInfo", &EditTeamNewModel::SwitchArtifactInfo);
  Expose("EditTeamNewModel.SetTeamItemInfo", &EditTeamNewModel::SetTeamItemInfo);
  Expose("EditTeamNewModel.SetTeamName", &EditTeamNewModel::SetTeamName);
  Expose("EditTeamNewModel.FillItem", &EditTeamNewModel::FillItem);
  Expose("EditTeamNewModel.AutoFillHeroAndTroop", &EditTeamNewModel::AutoFillHeroAndTroop);
  Expose("EditTeamNewModel.GetTeamCostIsExceed", &EditTeamNewModel::GetTeamCostIsExceed);
  Expose("EditTeamNewModel.TeamCostLimit", &EditTeamNewModel::TeamCostLimit);
  Expose("EditTeamNewModel.GetBalanceTeamCostIsExceed",
         &EditTeamNewModel::GetBalanceTeamCostIsExceed);
  Expose("EditTeamNewModel.GetHeroInTeamList", &EditTeamNewModel::GetHeroInTeamList);
  Expose("EditTeamNewModel.GetTroopInTeamList", &EditTeamNewModel::GetTroopInTeamList);
  Expose("EditTeamNewModel.GetArtifactInTeamList", &EditTeamNewModel::GetArtifactInTeamList);
  Expose("EditTeamNewModel.GetTeamFamiy", &EditTeamNewModel::GetTeamFamiy);
  Expose("EditTeamNewModel.GetAllianceWarTeamName", &EditTeamNewModel::GetAllianceWarTeamName);
  Expose("EditTeamNewModel.GetOptimalMineWarTeamId", &EditTeamNewModel::GetOptimalMineWarTeamId);
  Expose("EditTeamNewModel.SetQuestChampionEventTeamUsedHero",
         &EditTeamNewModel::SetQuestChampionEventTeamUsedHero);
  Expose("EditTeamNewModel.GetBalanceSameRelationTroops",
         &EditTeamNewModel::GetBalanceSameRelationTroops);
  Expose("EditTeamNewModel.GetBalanceSameRelationArtifact",
         &EditTeamNewModel::GetBalanceSameRelationArtifact);
  ExposeField("EditTeamNewModel.OperateTeamId", &EditTeamNewModel::OperateTeamId);
  ExposeField("EditTeamNewModel.OperatePosition", &EditTeamNewModel::OperatePosition);
  ExposeField("EditTeamNewModel.OperateDataId", &EditTeamNewModel::OperateDataId);
  ExposeField("EditTeamNewModel.TempDefendTeamId", &EditTeamNewModel::TempDefendTeamId);
  ExposeField("EditTeamNewModel.curMineWarSelectId", &EditTeamNewModel::curMineWarSelectId);
  // Takes two parallel lists in place of a map and pairs them by index: heroes {11, 12} with times
  // {1, 3} become {11: 1, 12: 3}.
  Expose("EditTeamNewModel.SetQuestSuperElementTeamUsedHero",
         [](const std::vector<int>& heroes, const std::vector<int>& times) {
           std::map<int, int> uses;
           // The list times must be at least as long as heroes, because at() throws for a hero
           // without a count. Surplus counts are ignored, and for a hero listed twice the later
           // count stays.
           for (size_t i = 0; i < heroes.size(); ++i) uses[heroes[i]] = times.at(i);
           // Replaces the whole record, so a hero left out of the lists counts as unused from then
           // on.
           EditTeamNewModel::Instance().SetQuestSuperElementTeamUsedHero(std::move(uses));
         });
}

void ExposeBattleServices() {
  ExposeField("BattleManager.IsInBattle", &BattleManager::IsInBattle);
  ExposeField("BattleManager.isFledBattle", &BattleManager::isFledBattle);
  ExposeField("BattleManager.IsGemRevive", &BattleManager::IsGemRevive);
  Expose("BattlePingManager.SendBattlePing", &BattlePingManager::SendBattlePing);
  Expose("BattlePreLoadRes.preLoadRes", &BattlePreLoadRes::preLoadRes);
  Expose("BattleLogModel.OnSCBattleLogUpdate", &BattleLogModel::OnSCBattleLogUpdate);
  Expose("BattleLogReport.AddListener", &BattleLogReport::AddListener);
  Expose("BattleLogReport.RemoveListener", &BattleLogReport::RemoveListener);
  Expose("BattleLogReport.LoggerCallBack", &BattleLogReport::LoggerCallBack);
  // Scripts have no files of their own, so they do not choose the folder.
  Expose("BattleLogReport.OnBattleStartReadyLogger",
         [] { BattleLogReport::OnBattleStartReadyLogger(Service<AppFolders>().Data()); });
}

void ExposeContests() {
  ExposeField("RaidsModel.mSCRaidContestInit", &RaidsModel::mSCRaidContestInit);
  ExposeField("RaidsModel.result", &RaidsModel::result);
  ExposeField("RaidsModel.errorCode", &RaidsModel::errorCode);
  ExposeField("RaidsModel.dMatchInfo", &RaidsModel::dMatchInfo);
  ExposeField("RaidsModel.IsRankLootCheckPlayerInfo", &RaidsModel::IsRankLootCheckPlayerInfo);
  ExposeField("RaidsModel.IsTournamentLogCheckPlayerInfo",
              &RaidsModel::IsTournamentLogCheckPlayerInfo);
  ExposeField("RaidsModel.IsTournamentReadyCheckPlayerInfo",
              &RaidsModel::IsTournamentReadyCheckPlayerInfo);
  ExposeField("RaidsBalanceModel.mSCRaceBalanceInit", &RaidsBalanceModel::mSCRaceBalanceInit);
  // The tournament's windows and rows that the client supplies.
  ExposeMethod("SetData", [](TournamentBattleLogItem& row,
                             const std::optional<msg::DRaidContestBattleLog>& log) {
    // An absent log reaches the row as null. Otherwise the pointer leads into the argument, which
    // is not guaranteed to outlive this call.
    row.SetData(log ? &*log : nullptr);
  });
  ExposeMethod("SetItemData", [](TournamentBoxRewardItemScript& row, int tier, int index) {
    // The script names the tier by number and the row is looked up here; if the table has none,
    // the item gets null along with the index.
    const auto found = ConfTournamentRank::Get(tier);
    row.SetItemData(found ? &*found : nullptr, index);
  });
  ExposeMethod("RefreshDropsInfo", &TournamentBoxRewardItemScript::RefreshDropsInfo);
  ExposeMethod("randomState",
               [](const TournamentBoxRewardItemScript& row) { return row.randomState; });
  // Getter and setter have separate names, since the getter returns a copy of the flag and writing
  // to that would not reach the row.
  ExposeMethod("SetRandomState",
               [](TournamentBoxRewardItemScript& row, bool state) { row.randomState = state; });
  ExposeMethod("SetData", &TournamentRuleItem::SetData);
  Expose("TournamentReward.Show", [](int score, int tier, const msg::DDropInfo& drop) {
    // The drop is copied into a shared message, so the window can keep it after the script's own
    // drop is gone. The script's tier travels in the field RankRatio.
    WindowManager::ShowWindow(
        WindowType::WINDOW_TOURNAMENTREWARD,
        TournamentRewardParam{.Score = score,
                              .RankRatio = tier,
                              .DDropInfo = std::make_shared<msg::DDropInfo>(drop)});
  });
  ExposeMethod("OpenRaidReadyToBattleType",
               &Window_RaidReadyToBattleScriptParam::OpenRaidReadyToBattleType);
  ExposeMethod("logId", &Window_RaidReadyToBattleScriptParam::logId);
  ExposeMethod("keepMatch", &Window_RaidReadyToBattleScriptParam::keepMatch);
  ExposeMethod("rankType", &Window_RankScriptParam::rankType);
  // The attack team, edited from the raid sheet. The sheet comes back with the rival it showed,
  // and over the arena when it lay over the arena, since the editor's opening closes both.
  Expose("EditTeam.ShowFromRaidSheet", [](const Payload& sheet_data, int team) {
    // If gives null when the payload holds something other than the raid sheet's parameters. The
    // sheet then starts from its defaults: it looks for an opponent, with logId 0.
    const auto* shown = sheet_data.If<Window_RaidReadyToBattleScriptParam>();
    Window_RaidReadyToBattleScriptParam sheet =
        shown ? *shown : Window_RaidReadyToBattleScriptParam{};
    // Set on a copy, so the payload that the script passed in stays unchanged. A sheet with type 4
    // and logId 17 returns with both values and keepMatch true; without the flag it would search
    // instead of showing the same rival.
    sheet.keepMatch = true;
    ShowTeamEditorFromSheet(WindowType::WINDOW_RADIS, WindowType::WINDOW_RAIDSREADYTOBATTLE, sheet,
                            team);
  });
  // The same for another sheet over the window it was opened from; that window, given the sheet's
  // data, opens the sheet again over itself.
  Expose("EditTeam.ShowFromSheet", [](int under, int sheet, const Payload& sheet_data, int team) {
    // The data goes through unchanged here: keepMatch belongs to the raid sheet, and a sheet
    // opened this way has to bring whatever it needs to restore itself.
    ShowTeamEditorFromSheet(under, sheet, sheet_data, team);
  });
  // A team edited from a tournament window, which comes back afterwards.
  Expose("EditTeam.ShowFrom", [](int back, const Payload& back_data, int team) {
    // The window to return to is the one the script names; unlike in ShowTeamEditorFromSheet,
    // whether it is open is not asked.
    WindowMemoryManager::ShowWindow(back, back_data, WindowType::Window_EditTeam,
                                    EditTeamParamMain{.teamId = team});
  });
  // Three exports open the same reward box and differ in FromType: this one for player battles,
  // and RewardBox.ShowStageLevel and RewardBox.ShowTitled further down. A script picks one by name
  // and does not have to know the enum's values.
  Expose("RewardBox.Show", [](const msg::DDropInfo& drop) {
    ShowRewardBox({.FromType = FromType::FROM_PVP_BOX, .DDropInfo = drop});
  });
}

void ExposeExchange() {
  Expose("BattleServerModel.GetGuid", &BattleServerModel::GetGuid);
  // The lambda reads the member at the moment of the call, so a script gets the current value and
  // not the one from the time of registration. XLEN, YLEN and delayTime are exposed in the same
  // way, and none of them can be set through these names.
  Expose("BattleServerModel.ident", [] { return BattleServerModel::Instance().ident; });
  Expose("BattleServerModel.SCStageLevelBattle", &BattleServerModel::SCStageLevelBattle);
  Expose("BattleServerModel.SendBattleDataLocal", &BattleServerModel::SendBattleDataLocal);
  Expose("IDGenerator4RequestBattleStart.Reset", &IDGenerator4RequestBattleStart::Reset);
  using BattleServerTeamData::BattleSHero;
  using BattleServerTeamData::BattleTeamModel;
  Expose("BattleTeamModel.Init", &BattleTeamModel::Init);
  Expose("BattleTeamModel.HeroList", &BattleTeamModel::HeroList);
  Expose("BattleTeamModel.Clear", &BattleTeamModel::Clear);
  ExposeMethod("ConfHeroData", &BattleSHero::ConfHeroData);
  ExposeMethod("getLevel", &BattleSHero::getLevel);
  ExposeMethod("getRank", &BattleSHero::getRank);
  ExposeMethod("IsHaveEquipment", &BattleSHero::IsHaveEquipment);
  Expose("SCBattleHandler.SCBattleResultSucceed", &SCBattleHandler::SCBattleResultSucceed);
  Expose("SCBattleHandler.SetBattleResultData", &SCBattleHandler::SetBattleResultData);
  // What the result window needs of the player and of the way back.
  Expose("PlayerModel.IsLevelUp", [] { return PlayerModel::Instance().IsLevelUp(); });
  // Reading the level-up flag does not clear it, so a script that has dealt with the level-up puts
  // it back to false through this call.
  Expose("PlayerModel.SetIsLevelUp",
         [](bool levelled) { PlayerModel::Instance().SetIsLevelUp(levelled); });
  Expose("WindowMemoryManager.HideWindow", &WindowMemoryManager::HideWindow);
  Expose("RewardBox.ShowStageLevel", [](const msg::DDropInfo& drop) {
    ShowRewardBox({.FromType = FromType::FROM_STAGE_LEVEL, .DDropInfo = drop});
  });
  // A box under a title of the script's own, such as a sweep's loot; the subtitle is the usual one.
  Expose("RewardBox.ShowTitled", [](const msg::DDropInfo& drop, const std::string& title) {
    // Tr runs when the box is shown and not at registration, so the subtitle is in the language in
    // use at that time. The title is shown as given, so the script has to translate it beforehand.
    ShowRewardBox({.FromType = FromType::FROM_INFINITE_TOWER,
                   .TitleText = title,
                   .SubTitleText = Tr("get_reward_panel_desc_001"),
                   .DDropInfo = drop});
  });
  // The action is moved into the window's parameter, and it is the window that decides when to run
  // it. Nothing is called from here.
  Expose("PlayerLevelUp.Show", [](Action then) {
    WindowManager::ShowWindow(WindowType::Window_PlayerLevelUp,
                              PlayerLevelUpParam{std::move(then)});
  });
}

// Registers one result cell class. The factory gets the class name as a prefix, because a script
// calls it before it has an object; the rest are bare names that go with the cell itself.
template <class Cell>
void ExposeItemCell(const std::string& name) {
  Expose(name + ".GetItemForBattleResult", &Cell::GetItemForBattleResult);
  // The lambdas take Cell& and so tie each name to the concrete class. A member pointer such as
  // &Cell::StartAnimation would have the type of a base class if the member were inherited from
  // one.
  ExposeMethod("InitUI",
               [](Cell& cell, const ReqBaseData& data, bool effect) { cell.InitUI(data, effect); });
  ExposeMethod("StartAnimation", [](Cell& cell) { cell.StartAnimation(); });
  ExposeMethod("StopAnimation", [](Cell& cell) { cell.StopAnimation(); });
  ExposeMethod("Star", [](const Cell& cell) { return cell.Star(); });
}

// The cells that the editor and the result window of the layer are built from.
void ExposeCells() {
  Expose("HeroAndSoldierItem_New.CreateItem", &HeroAndSoldierItem_New::CreateItem);
  // Type arrives as a plain number and is cast without a range check, so a script has to pass a
  // value that ShowHeroAndSoldierType defines. The three actions belong to the hero, the troop and
  // the artifact, in the same order as the units.
  ExposeMethod("initUI",
               [](HeroAndSoldierItem_New& slot, HeroPtr hero, TroopPtr troop, ArtifactPtr artifact,
                  HeroAndSoldierItem_New::PositionAction on_hero,
                  HeroAndSoldierItem_New::PositionAction on_troop,
                  HeroAndSoldierItem_New::PositionAction on_artifact, int type, int position) {
                 slot.initUI(std::move(hero), std::move(troop), std::move(artifact),
                             std::move(on_hero), std::move(on_troop), std::move(on_artifact),
                             static_cast<ShowHeroAndSoldierType>(type), position);
               });
  // The cards of the lists that a position is filled from.
  Expose("HeroItem_New.GetHeroItem", [](const Ref<Node>& parent, std::optional<float> scale) {
    const Ref<HeroItem_New> card = HeroItem_New::GetHeroItem(parent);
    // The scale is written even when the script gives none, so the card then stands at 1 whatever
    // scale it came with.
    card->GetNode().SetScale(scale.value_or(1));
    return card;
  });
  // Heroes and troops both answer to ShowForTeam with the same arguments, so a script can fill
  // either list with the same code although the two cards are set up differently underneath.
  ExposeMethod("ShowForTeam", [](HeroItem_New& card, HeroPtr hero, int team,
                                 HeroItem_New::HeroAction action) {
    card.IniUI(std::move(hero), {.context = OpenHeroInfoType::FromEditTeam, .show_team = true},
               std::move(action), {}, team);
    // Comes after IniUI, which was told to show the team; in the other order, IniUI could bring
    // the badge back.
    HideCampaignBadge(card.GetNode(), team);
  });
  // scale = card:NameScale(heroes), then card:FitName(scale) for each card of the list.
  ExposeMethod("NameScale",
               [](HeroItem_New& card, const HeroList& heroes) { return card.NameScale(heroes); });
  ExposeMethod("FitName", &HeroItem_New::FitName);
  Expose("TroopsItem_New.GetTroopsItem",
         [](Ref<Node> parent) { return TroopsItem_New::GetTroopsItem(std::move(parent)); });
  ExposeMethod("ShowForTeam", [](TroopsItem_New& card, TroopPtr troop, int team,
                                 TroopsItem_New::TroopAction action) {
    card.InitUI(std::move(troop),
                {.type = OpenTroopItemType::FromEditTeam, .isShowTeam = true, .teamId = team},
                std::move(action));
    HideCampaignBadge(card.GetNode(), team);
  });

  // The object is handed over in a shared pointer, so it lives as long as the script or someone
  // else holds it. The script itself has to call OnOpen and OnClose.
  Expose("EditTeamChangeName.New",
         [](Ref<Node> root) { return std::make_shared<EditTeamChangeName>(root); });
  ExposeMethod("OnOpen", &EditTeamChangeName::OnOpen);
  ExposeMethod("OnClose", &EditTeamChangeName::OnClose);
  Expose("ItemForEditTeam_New.GetItemForEdit", &ItemForEditTeam_New::GetItemForEdit);
  ExposeMethod("InitUI", &ItemForEditTeam_New::InitUI);
  Expose("ItemForEditTeamTop_New.GetItemForEdit", &ItemForEditTeamTop_New::GetItemForEdit);
  ExposeMethod("InitUI", &ItemForEditTeamTop_New::InitUI);
  Expose("ItemForEditTeamListItem_New.GetItemForBag", &ItemForEditTeamListItem_New::GetItemForBag);
  ExposeMethod("InitUI", &ItemForEditTeamListItem_New::InitUI);
  ExposeMethod("OnClickTip", &ItemForEditTeamListItem_New::OnClickTip);
  Expose("EditTeamConditionItem.CreateItem", &EditTeamConditionItem::CreateItem);
  // Another unchecked cast: the number has to be a value of EditTeamConditionType.
  ExposeMethod("SetInfo", [](EditTeamConditionItem& row, int type, int stars) {
    row.SetInfo(static_cast<EditTeamConditionType>(type), stars);
  });

  // Flattens a drop into rows of plain numbers, in the order type, id, num: 5 pieces of id 12 with
  // type 1 become {1, 12, 5}. A drop without rewards gives an empty list. Scripts read these by
  // place, so the order must not change.
  Expose("Rewards.Of", [](const msg::DDropInfo& drop) {
    std::vector<std::vector<int>> rewards;
    for (const RewardEntry& each : RewardsOf(drop))
      rewards.push_back({each.type, each.id, each.num});
    return rewards;
  });
  // Builds the record that InitUI of the item result cells takes, so a script can go from a row of
  // Rewards.Of to a cell. The icon type is a number cast to IconType without a check.
  Expose("ReqBaseData.New", [](int id, int num, int icon_type) {
    return ReqBaseData(id, num, static_cast<IconType>(icon_type));
  });
  Expose("TokenForBattleResult.GetTokenItem", &TokenForBattleResult::GetTokenItem);
  ExposeMethod("InitUI", &TokenForBattleResult::InitUI);
  ExposeMethod("ShowAdReward", &TokenForBattleResult::ShowAdReward);
  Expose("TokenForPvpBattleResult.GetTokenItem", &TokenForPvpBattleResult::GetTokenItem);
  ExposeMethod("InitUI", &TokenForPvpBattleResult::InitUI);
  Expose("BattleSidePanel.Create", &BattleSidePanel::Create);
  ExposeMethod("ShowTeam", &BattleSidePanel::ShowTeam);
  ExposeMethod("ShowTeamData", &BattleSidePanel::ShowTeamData);
  ExposeMethod("ShowOpponent", &BattleSidePanel::ShowOpponent);
  // Both classes have to offer the members that ExposeItemCell uses, or the template does not
  // compile. The string repeats the class name by hand, and nothing checks that the two agree.
  ExposeItemCell<ItemForBattleResultScript>("ItemForBattleResultScript");
  ExposeItemCell<ItemForMineBattleResultScript>("ItemForMineBattleResultScript");
  Expose("HeroOrTroopForBattleResult.GetheroOrTroopForBag",
         &HeroOrTroopForBattleResult::GetheroOrTroopForBag);
  // Hero and troop are both arguments of one call, as the card can stand for either. They are
  // moved on, and the lambda fixes which form of InitUI the script gets.
  ExposeMethod("InitUI",
               [](HeroOrTroopForBattleResult& card, HeroPtr hero, TroopPtr troop, bool effect) {
                 card.InitUI(std::move(hero), std::move(troop), effect);
               });
  ExposeMethod("StartAnimation", &HeroOrTroopForBattleResult::StartAnimation);
  ExposeMethod("StopAnimation", &HeroOrTroopForBattleResult::StopAnimation);
  Expose("ItemForDefeatBattleResultScript.GetItemForDefeatBattleResult",
         &ItemForDefeatBattleResultScript::GetItemForDefeatBattleResult);
  ExposeMethod("InitUI", &ItemForDefeatBattleResultScript::InitUI);
  // A player's team and header, as the player info window shows them.
  Expose("RaidHeroTroopInfoScript.GetListItemBox", &RaidHeroTroopInfoScript::GetListItemBox);
  ExposeMethod("initUI", &RaidHeroTroopInfoScript::initUI);
  ExposeMethod("SetContent", &PvpPlayerInfoAutoSize::SetContent);
  ExposeMethod("ReSize", &PvpPlayerInfoAutoSize::ReSize);
}

// The board helpers of the puzzle battle. Lua has no overloads: the forms that fill a list given by
// the caller are the ones that return a new list here.
void ExposePuzzleBoard() {
  using Piece = MatchItemHotProxy;
  using PieceRef = Ref<MatchItemHotProxy>;
  Expose("SysModelHotProxy.XLEN", [] { return SysModelHotProxy::Instance().XLEN; });
  Expose("SysModelHotProxy.YLEN", [] { return SysModelHotProxy::Instance().YLEN; });
  Expose("SysModelHotProxy.cellList", &SysModelHotProxy::cellList);
  Expose("SysModelHotProxy.InitCellList", &SysModelHotProxy::InitCellList);
  Expose("SysModelHotProxy.GetItem", &SysModelHotProxy::GetItem);
  // SaveItem has two forms, and a bare &SysModelHotProxy::SaveItem would be ambiguous. Each form
  // therefore gets a lambda and a name of its own: this one takes the piece alone, SaveItemAt also
  // takes its place, type and level.
  Expose("SysModelHotProxy.SaveItem",
         [](Piece& piece) { SysModelHotProxy::Instance().SaveItem(piece); });
  Expose("SysModelHotProxy.SaveItemAt", [](int x, int y, int type, int level, Piece& piece) {
    SysModelHotProxy::Instance().SaveItem(x, y, type, level, piece);
  });
  // Calling this again for the same node gives back the piece it already has, with its state, and
  // not a fresh one.
  Expose("MatchItemHotProxy.Add", [](const Ref<Node>& node) { return node->GetOrAdd<Piece>(); });
  // The arguments of the lambda select the overload that returns a new list. The same holds for
  // the other three directions and for the row and column below.
  ExposeMethod("GetLeft",
               [](const Piece& piece, Vec2 p, int type) { return piece.GetLeft(p, type); });
  ExposeMethod("GetRight",
               [](const Piece& piece, Vec2 p, int type) { return piece.GetRight(p, type); });
  ExposeMethod("GetTop",
               [](const Piece& piece, Vec2 p, int type) { return piece.GetTop(p, type); });
  ExposeMethod("GetBot",
               [](const Piece& piece, Vec2 p, int type) { return piece.GetBot(p, type); });
  // GetRow takes the bonus piece as a plain pointer, so the reference is unwrapped here. The
  // parameter holds it until the call is over.
  ExposeMethod("GetRow", [](const Piece& piece, Vec2 p, int type, PieceRef bonus) {
    return piece.GetRow(p, type, bonus.Get());
  });
  ExposeMethod("GetColl", [](const Piece& piece, Vec2 p, int type, PieceRef bonus) {
    return piece.GetColl(p, type, bonus.Get());
  });
  ExposeMethod("StartMoveAnim", &Piece::StartMoveAnim);
  // Packs four fields into one call, in the order type, x, y, level: a piece of type 3 at column
  // 2, row 5 and level 1 gives {3, 2, 5, 1}. SetPiece takes its arguments in this order too, so a
  // description can be passed straight back.
  ExposeMethod("Describe", [](const Piece& piece) {
    return std::vector<int>{piece._Type, piece.OrderX, piece.OrderY, piece.Level};
  });
  ExposeMethod("SetPiece", [](Piece& piece, int type, int x, int y, int level) {
    // This is _Type, with a capital letter; SetGem writes the separate member _type. Setting one
    // leaves the other as it was, so a script that changes both the piece and its look has to make
    // both calls.
    piece._Type = type;
    piece.OrderX = x;
    piece.OrderY = y;
    piece.Level = level;
  });
  ExposeMethod("bindData", [](const Piece& piece) { return piece.bindData; });
  // The value is the script's own. It is stored on the piece and handed back through bindData, and
  // nothing here looks into it.
  ExposeMethod("SetBindData", [](Piece& piece, ScriptValue data) { piece.bindData = data; });
  ExposeMethod("Checked", [](const Piece& piece) { return piece.Checked; });
  ExposeMethod("SetChecked", [](Piece& piece, bool checked) { piece.Checked = checked; });
  ExposeMethod("SetGem", [](Piece& piece, Ref<Node> gem, int shown) {
    // The gem node and the type it shows are replaced together, so that they cannot come apart
    // between two calls from the script.
    piece.baoshiObj = std::move(gem);
    piece._type = shown;
  });

  // Each call makes a new checker with its own NeiObjOld, so what one move check has left behind
  // does not show up in another checker.
  Expose("SupportHotProxy.New", [] { return std::make_shared<SupportHotProxy>(); });
  ExposeMethod("CanMove", &SupportHotProxy::CanMove);
  ExposeMethod("MoveChecker", &SupportHotProxy::MoveChecker);
  ExposeMethod("NeiObjOld", [](const SupportHotProxy& checker) { return checker.NeiObjOld; });

  using Attack = CommonAttackItemHotProxy;
  Expose("CommonAttackItemHotProxy.Add",
         [](const Ref<Node>& node) { return node->GetOrAdd<Attack>(); });
  // Sets the whole flight in one call, including the action for the arrival. An action from an
  // earlier Aim is replaced, not added to.
  ExposeMethod("Aim", [](Attack& attack, float end, float top, bool target, Action arrived) {
    attack.endPos = end;
    attack.matchTopPosY = top;
    attack.hasTarget = target;
    attack.OnArrived = std::move(arrived);
  });
  // Speed and its increase are set apart from the aim, so either call can be repeated without
  // touching what the other has set.
  ExposeMethod("SetSpeed", [](Attack& attack, float speed, float add) {
    attack.speed = speed;
    attack.Addspeed = add;
  });
  ExposeMethod("SetLocked", [](Attack& attack, bool locked) { attack.Locked = locked; });

  Expose("BattleTouch.Start", &BattleTouch::Start);
  Expose("BattleTouch.OnDestroy", &BattleTouch::OnDestroy);
  Expose("BattleTouch.PickOutCityEnemy", &BattleTouch::PickOutCityEnemy);
  Expose("BattleTouch.DropUnit", &BattleTouch::DropUnit);
  Expose("BattleTouch.CanDropUnit", &BattleTouch::CanDropUnit);
  Expose("DamageUIManager.AddDamageUI", &DamageUIManager::AddDamageUI);
  Expose("DamageUIManager.Clear", &DamageUIManager::Clear);
  Expose("DamageUIManager.delayTime", [] { return DamageUIManager::Instance().delayTime; });
}

}  // namespace

// The one entry point of these exports: until it has run, scripts find none of the names
// registered above. A new helper has to be added to the calls below to have any effect.
void ExposeBattleToScripts() {
  using Info = RaidPlayerInfoParam;
  // Ties the record to its window, so that a script can open the player info window with named
  // fields in place of a C++ struct. A field added to RaidPlayerInfoParam has to be listed here
  // too before a script can fill it.
  ExposeWindowParam<Info>(WindowType::WINDOW_PLAYERINFO, ParamField("targetId", &Info::targetId),
                          ParamField("teamId", &Info::teamId),
                          ParamField("isRobot", &Info::isRobot),
                          ParamField("OpenRaidPlayerInfoType", &Info::OpenRaidPlayerInfoType),
                          ParamField("pvpBattleType", &Info::pvpBattleType));
  ExposeExchange();
  ExposeCells();
  ExposeTeamRecord();
  ExposeTeamModel();
  ExposeBattleServices();
  ExposeContests();
  ExposePuzzleBoard();
}
