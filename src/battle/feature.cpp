/*
 * Connects the battle feature to the rest of the game through RegisterBattle, which registers
 * components, windows and message handlers and installs callbacks for other layers. Other parts
 * then reach the battle models through those callbacks instead of including them. Hero cards ask
 * about teams through HeroCardFacts, the network layer asks whether a battle is running, and
 * SessionReset receives the function that drops the models' per-session state. The callbacks look
 * up the model at the time they are called, so they go on working after such a reset.
 */
#include "battle/feature.h"

#include "battle/model/battle_handlers.h"
#include "battle/model/battle_log_model.h"
#include "battle/model/battle_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "battle/script_exports.h"
#include "battle/ui/battle_result_cells.h"
#include "battle/ui/battle_side_panel.h"
#include "battle/ui/battle_windows.h"
#include "battle/ui/edit_model_item_touch.h"
#include "battle/ui/edit_team_cards.h"
#include "battle/ui/hero_and_soldier_item.h"
#include "battle/ui/puzzle_board.h"
#include "battle/ui/raid_box_reward_window.h"
#include "battle/ui/raid_player_info_window.h"
#include "battle/ui/raids_window.h"
#include "battle/ui/stage_pvp_window.h"
#include "battle/ui/team_widgets.h"
#include "battle/ui/tournament_windows.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "heroes/model/hero_card_facts.h"
#include "net/net_host.h"
#include "ui/framework/window_registry.h"

namespace {

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }

// Tells whether another team of the same group already uses the hero. The first group that the
// team belongs to decides, and its answer is returned as it is. A team outside all three groups
// gives nullopt, so callers must tell that apart from a team number.
std::optional<int> SiblingHolding(int team, int hero) {
  if (TeamType::IsMineWar(team)) return Teams().IsMineWarOtherTeamUsed(team, hero);
  if (TeamType::IsNewTournamentDef(team)) return Teams().IsNewTournamentDefTeamUsed(team, hero);
  if (TeamType::IsNewTournamentAtk(team)) return Teams().IsNewTournamentAtkTeamUsed(team, hero);
  return std::nullopt;
}

// Covers the modes in which taking part uses a hero up. It takes the whole hero rather than an id
// because the super element quest allows a number of uses that is stored on the hero itself. Teams
// of other modes never use a hero up.
bool IsUsedUp(int team, const HeroData& hero) {
  switch (team) {
    case TeamType::AllianceBattleAtkTeam: return Teams().IsAllianceWarAtkTeamUsed(hero.ID);
    case TeamType::QuestChampionTeam: return Teams().IsQuestChampionEventTeamUsed(hero.ID);
    case TeamType::QuestSuperElementTeam:
      return Teams().IsQuestSuperElementTeamUsed(hero.ID, hero.SuperElementMaxUseCount);
    default: return false;
  }
}

// Fills in the questions that hero cards ask about teams. None of the lambdas captures anything:
// each calls Teams() afresh, so none holds on to a model from before ForgetSession. A captured
// reference would.
void AnswerHeroCards() {
  auto& facts = HeroCardFacts::Instance().teams;
  facts.normal_teams = [](int hero) { return Teams().GetHeroInTeamList(hero, true); };
  facts.defends_in_war = [](int hero) { return Teams().IsInAllianceWarDefTeam(hero, true); };
  facts.edited = [] { return Teams().OperateTeamId; };
  facts.operated_hero = [] { return Teams().OperateDataId; };
  facts.operated_position = [] { return Teams().OperatePosition; };
  facts.holds = [](int team, int hero) {
    // The team data is dereferenced directly, so holds may be asked only about a team for which
    // GetShowTeamData returns something.
    return Teams().GetShowTeamData(team)->IsContainHero(hero);
  };
  facts.sibling_holding = SiblingHolding;
  facts.used_up = IsUsedUp;
}

// Drops what belongs to the player who was signed in, so that the next session does not start with
// the former one's teams, logs, raids or battle flags. A battle model that gains per-session state
// must be added here.
void ForgetSession() {
  // The qualified name picks the Clear of the singleton base, whatever the model itself may
  // declare under that name.
  Singleton<EditTeamNewModel>::Clear();
  // This Clear is a member function that empties the two log maps; the instance itself stays, so
  // references to it remain valid.
  BattleLogModel::Instance().Clear();
  BattleManager::Clear();
  RaidsModel::Clear();
  RaidsBalanceModel::Clear();
  PvpBoxModel::Clear();
}

// Ties each component class to the text it is looked up by. The text repeats the class name but is
// independent of it: renaming a class does not change the key, and changing the key breaks
// whatever refers to the component by that text.
void RegisterComponents() {
  RegisterComponent<HeroAndSoldierItem_New>("HeroAndSoldierItem_New");
  RegisterComponent<EditTeamTroopsItem>("EditTeamTroopsItem");
  RegisterComponent<EditTeamArtifactItem>("EditTeamArtifactItem");
  RegisterComponent<EditModelItemTouch>("EditModelItemTouch");
  RegisterComponent<HeroOrTroopForBattleResult>("HeroOrTroopForBattleResult");
  RegisterComponent<ItemForBattleResultScript>("ItemForBattleResultScript");
  RegisterComponent<ItemForMineBattleResultScript>("ItemForMineBattleResultScript");
  RegisterComponent<BattleSidePanel>("BattleSidePanel");
  RegisterComponent<ItemForDefeatBattleResultScript>("ItemForDefeatBattleResultScript");
  RegisterComponent<TokenForBattleResult>("TokenForBattleResult");
  RegisterComponent<TokenForPvpBattleResult>("TokenForPvpBattleResult");
  RegisterComponent<EditTeamConditionItem>("EditTeamConditionItem");
  RegisterComponent<ItemForEditTeam_New>("ItemForEditTeam_New");
  RegisterComponent<ItemForEditTeamTop_New>("ItemForEditTeamTop_New");
  RegisterComponent<ItemForEditTeamListItem_New>("ItemForEditTeamListItem_New");
  RegisterComponent<ItemUsePost>("ItemUsePost");
  RegisterComponent<RaidHeroTroopInfoScript>("RaidHeroTroopInfoScript");
  RegisterComponent<PvpPlayerInfoAutoSize>("PvpPlayerInfoAutoSize");
  RegisterComponent<RaidRankItemScript>("RaidRankItemScript");
  RegisterComponent<RaidBoxRewardItem>("RaidBoxRewardItem");
  RegisterComponent<TournamentRuleItem>("TournamentRuleItem");
  RegisterComponent<TournamentBoxRewardItemScript>("TournamentBoxRewardItemScript");
  RegisterComponent<TournamentBattleLogItem>("TournamentBattleLogItem");
  RegisterComponent<MatchItemHotProxy>("MatchItemHotProxy");
  RegisterComponent<CommonAttackItemHotProxy>("CommonAttackItemHotProxy");
}

}  // namespace

void RegisterBattle() {
  RegisterComponents();
  // The window type is the key here, and its name need not resemble the class:
  // Window_RaidPlayerInfo, for one, is opened as WINDOW_PLAYERINFO.
  BindWindow<Window_BuyBattleItemScript>(WindowType::Window_BuyBattleItem);
  BindWindow<Window_BattlePostMan>(WindowType::Window_BattlePostman);
  BindWindow<Window_RaidPlayerInfo>(WindowType::WINDOW_PLAYERINFO);
  BindWindow<Window_RaidsScript>(WindowType::WINDOW_RADIS);
  BindWindow<Window_RaidsBoxReward>(WindowType::Window_RaidBoxReward);
  BindWindow<Window_StagePvpScript>(WindowType::WINDOW_STAGEPVP);
  BindWindow<Window_TournamentRule>(WindowType::WINDOW_TOURNAMENTRULE);
  BindWindow<Window_TournamentBoxRewardScript>(WindowType::Window_TournamentBoxReward);
  BindWindow<Window_TournamentBoxGetReward>(WindowType::WINDOW_TOURNAMENTREWARD);
  MessageManger::Add<SCBattleHandler>();
  MessageManger::Add<SCRaidContestHandler>();
  // Only handed over here; it runs when the session is reset, not during registration.
  SessionReset::Add(ForgetSession);
  // The lambda uses no object of its own, so it needs no owner whose end would switch it off. It
  // reads the flag anew at each call.
  NetHost::Instance().game.is_in_battle = {Owner::Forever(),
                                           [] { return BattleManager::Instance().IsInBattle; }};
  AnswerHeroCards();
  ExposeBattleToScripts();
}
