/*
 * Edits teams through their model and the editor window in a running game, then checks what the
 * model holds, what the window shows and what reached the server. Two views of a team run through
 * the tests: GetTeamData gives the saved one, GetShowTeamData the one with edits still pending. An
 * edit such as SetTeamHeroInfo touches the pending view, and saving carries it over if the server
 * accepts. Teams name their heroes and troops by id and look them up in HeroModel and TroopModel,
 * so a team can outlive the contents of those stores.
 */
#include "artifacts/model/artifact_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/input/input.h"
#include "heroes/model/hero_model.h"
#include "items/model/item_model.h"
#include "protocol/heroes.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/system.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "troops/model/troop_model.h"
#include "ui/framework/window_type.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

EditTeamNewModel& Model() { return EditTeamNewModel::Instance(); }
// The argument is the hero's configuration number; teams store the hero's own ID, so the tests go
// through this lookup first.
HeroPtr Hero(int sn) { return HeroModel::Instance().GetGuideHero(sn); }

class Teams : public PlayedGame {
 protected:
  // Teams of one hero each, as the server would push them.
  void PushTeamsOf(int hero, std::vector<int> ids, int troop = 0) {
    // Bought teams and mine teams are also listed by id beside the team data itself. Of the ids 7,
    // 201, 301 and 1001, for instance, one counts as bought.
    msg::SCTeamUpdate update;
    for (const int id : ids) {
      TeamData team(id);
      team.heroDict.Set(1, hero);
      team.troopDict.Set(1, troop);
      update.addTeams(team.SwitchProtoData());
      if (TeamType::IsBought(id)) update.addBuyTeams(id);
      if (TeamType::IsMineWar(id)) update.addMineTeams(id);
    }
    player.Push(update);
  }

  // The value travels as text. Plain switches take "1", while equipment_special_control is given a
  // list, "[{}]".
  void SwitchOn(const std::string& key, const std::string& value = "1") {
    msg::DGameSwitch each;
    each.setSwitchKey(key);
    each.setSwitchValue(value);
    msg::SCGameSwitchList list;
    list.addSwitchs(each);
    player.Push(list);
  }

  // A defence other than 0 names the team that is to defend, as Save(3) does below. Settling comes
  // before any check, because the answer to the save is what changes the saved teams.
  void Save(int defence = 0) {
    Model().CSSaveTeam(false, defence);
    player.Settle();
  }

  auto Saves() { return player.Server().Requests<msg::CSSaveTeam>(); }
};

TEST_F(Teams, ATeamSavesAndComesBack) {
  ASSERT_TRUE(Model().GetTeamData(1)->TeamHeroIsFull());
  Scope listening;
  int closes = 0;
  Listen(ApplicationCMD::EDITTEAM_CLOSE_UI, {listening, [&] { ++closes; }});
  const int hero = Hero(5101)->ID;
  const int troop = Model().GetTeamData(1)->troopDict[1];

  // A hero alone is set, yet the position gets a troop as well: after the restart it holds the
  // same troop that team 1 has on position 1.
  Model().SetTeamHeroInfo(3, 2, hero);
  Model().SetTeamName(3, "Raiders");
  EXPECT_TRUE(Model().IsEditTeam());
  // Until the save the hero stands in the pending view alone, so the saved team 3 is still empty.
  EXPECT_TRUE(Model().GetTeamData(3)->TeamHeroIsEmpty());
  Save(3);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Model().IsEditTeam());

  // After a restart the team has to come from the server, so what follows cannot pass on values
  // left in memory.
  player.Restart();
  const TeamPtr team = Model().GetTeamData(3);
  EXPECT_EQ(team->TeamName(), "Raiders");
  EXPECT_EQ(team->troopDict[2], troop);
  // One hero and one troop make up the whole team, so its power is the plain sum of the two.
  EXPECT_EQ(team->GetTeamCostAndPower().power,
            Hero(5101)->FightNum + team->GetTroopData(2)->TeamPower);
  EXPECT_EQ(Model().DefendTeamId(), 3);
  EXPECT_THAT(Model().GetHeroInTeamList(hero, true), ElementsAre(1, 3));
}

// A session begins with no troops until their list comes, and the list may come late: the teams
// keep their troops meanwhile, and the editor shows none until they are there.
TEST_F(Teams, BeforeTheTroopsArriveTeamsKeepThemAndTheEditorWaits) {
  // The list is copied out before Clear empties the store, to be pushed later as the late arrival.
  msg::SCTroopInit init;
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues())
    init.addTroops(*troop->DTroop);
  const TeamPtr saved = Model().GetTeamData(1);
  const int hero = saved->heroDict[1];
  const int troop = saved->troopDict[1];
  const std::string name = Tr(TroopModel::Instance()[troop]->ConfTroops->name);
  TroopModel::Instance().Clear();

  EXPECT_EQ(saved->GetTroopData(1), nullptr);
  // With the store empty no troop id can be found. The check for invalid members must not take
  // that for a lost troop and wipe it, nor may setting the same hero again choose a new troop.
  Model().CheckTeamInvalidHeroAndTroop(1);
  Model().SetTeamHeroInfo(1, 1, hero);
  EXPECT_EQ(saved->troopDict[1], troop);
  EXPECT_EQ(Model().GetShowTeamData(1)->troopDict[1], troop);
  player.Open(WindowType::Window_EditTeam, EditTeamParamMain{.teamId = 1});
  player.Click("Toggle_Troops");
  EXPECT_EQ(player.Count("Scroll_PickTroops/TroopsItem_New"), 0);

  player.Push(init);
  // The id that stayed in the team finds its troop again as soon as the list is there; the open
  // editor refreshes without being reopened.
  EXPECT_EQ(Model().GetShowTeamData(1)->GetTroopData(1)->ID, troop);
  EXPECT_GT(player.Count("Scroll_PickTroops/TroopsItem_New"), 0);
  EXPECT_EQ(player.TextOf("HeroAndSoldierItem_New[0]/Text_Name"), name);
}

// So do the heroes, which the teams keep meanwhile; the editor, opened or refreshed before they
// come (a rename, an automatic fill), shows and fills no hero until it has them.
TEST_F(Teams, BeforeTheHeroesArriveTeamsKeepThemAndTheEditorWaits) {
  msg::SCHeroInit init;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) init.addHero(*hero->Dhero);
  const TeamPtr saved = Model().GetTeamData(1);
  // The values are copied, so the later comparisons are made against the team as it was before the
  // store was emptied.
  const std::vector<int> heroes = saved->heroDict.Values();
  const int first = saved->heroDict[1];
  HeroModel::Instance().Clear();

  EXPECT_EQ(saved->GetHeroData(1), nullptr);
  Model().CheckTeamInvalidHeroAndTroop(1);
  EXPECT_EQ(saved->heroDict.Values(), heroes);
  player.Open(WindowType::Window_EditTeam, EditTeamParamMain{.teamId = 1});
  EXPECT_EQ(player.Count("Scroll_Pick/HeroItem_New"), 0);
  EXPECT_FALSE(player.Sees("Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Hero/HeroItem_New"));
  // The rename refreshes the editor and the automatic fill looks for heroes, both while there are
  // none. Neither may replace the ids that the team keeps.
  player.Click("NameButton");
  player.Type("InputField_Name", "Vanguard");
  player.Press(Key::kEnter);
  player.Click("GameButton_AutoFill");
  EXPECT_EQ(Model().GetShowTeamData(1)->heroDict.Values(), heroes);

  player.Push(init);
  EXPECT_GT(player.Count("Scroll_Pick/HeroItem_New"), 0);
  EXPECT_TRUE(player.Sees("Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Hero/HeroItem_New"));
  const HeroPtr hero = HeroModel::Instance().Find(first);
  ASSERT_TRUE(hero);
  // Pointers are compared: the team must lead to the very object in the refilled store.
  EXPECT_EQ(Model().GetShowTeamData(1)->GetHeroData(1), hero);
  // The name typed before the heroes came survives the refresh that their arrival causes.
  EXPECT_EQ(player.TextOf("Text_TeamName"), "Vanguard");
}

// The session lost while a new name is being typed: the editor, hidden with the rest after the
// stores are emptied, takes the name and shows the team again from no heroes and no troops.
TEST_F(Teams, ARenameEndedByALostSessionReadsNoStoreBeforeItIsFilled) {
  player.Open(WindowType::Window_EditTeam, EditTeamParamMain{.teamId = 1});
  player.Click("NameButton");
  // No Enter follows, so the field is still being edited when the session goes.
  player.Type("InputField_Name", "Vanguard");
  // The sessions are forgotten before both connections are cut, so the game cannot resume where it
  // was and must fall back to the login window.
  player.Server().ForgetSessions();
  player.Server().Game().Cut();
  player.Server().Chat().Cut();
  player.WaitForWindow(WindowType::WINDOW_LOGIN);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
  // The store is still unfilled here, so whatever the closing editor did, it did against empty
  // stores.
  EXPECT_FALSE(HeroModel::Instance().IsInit());
}

TEST_F(Teams, OnlyRealChangesAreSentAndARefusalKeepsThem) {
  // Asking for the edit copy of team 1 without altering it is no change, and an edit to the
  // alliance attack team is not sent by this save. The server therefore receives nothing.
  Model().GetEditTeamData(1);
  Model().SetTeamHeroInfo(TeamType::AllianceBattleAtkTeam, 1, Hero(5101)->ID);
  Save();
  EXPECT_THAT(Saves(), IsEmpty());

  Model().SetTeamHeroInfo(1, 2, Hero(5101)->ID);  // It stands on position 1 already.
  Save();
  // The doubled hero is sent, and the server refuses it. The pending view keeps 5101 on position 2
  // for the player to correct, while the saved team still has 4201 there.
  ASSERT_EQ(Saves().size(), 1U);
  EXPECT_EQ(Model().GetShowTeamData(1)->heroDict[2], Hero(5101)->ID);
  EXPECT_EQ(Model().GetTeamData(1)->heroDict[2], Hero(4201)->ID);
}

TEST_F(Teams, BasicTroopsAndStrayPositionsStayOffTheWire) {
  // Three positions are filled in, but one is fit to send: 6 lies outside the team and 1 holds
  // hero 0, which leaves position 3.
  TeamData team(303);
  team.heroDict.Set(3, Hero(5301)->ID);
  team.heroDict.Set(6, Hero(5101)->ID);
  team.heroDict.Set(1, 0);
  team.troopDict.Set(3, 3);
  EXPECT_EQ(team.GetTroopData(3)->ID, 3);
  // No name was set, so the team gets a default one, in which id 303 is numbered 3.
  EXPECT_EQ(team.TeamName(), "Team 3");

  const msg::DTeam sent = team.SwitchProtoData();
  ASSERT_EQ(sent.getItems().size(), 1);
  // Troop 3 is a basic troop: the team finds it locally, but it goes to the server as 0.
  EXPECT_EQ(sent.getItems().at(0).getTroopId(), 0);
  EXPECT_TRUE(sent.getItems().at(0).equipmentIdSpecified());
  // With this switch on, the equipment id is left unset in the message, which differs from sending
  // it as zero.
  SwitchOn("equipment_special_control", "[{}]");
  EXPECT_FALSE(team.SwitchProtoData().getItems().at(0).equipmentIdSpecified());

  TeamData copy = team;
  // Since a basic troop is sent as 0, 0 and 3 must compare as equal here, or an untouched team
  // would look changed. Troop 57 is a real difference.
  copy.troopDict.Set(3, 0);
  EXPECT_TRUE(copy.Equals(team));
  copy.troopDict.Set(3, 57);
  EXPECT_FALSE(copy.Equals(team));
}

TEST_F(Teams, SwitchingBoughtTeamsOffDropsThemAloneAndStopsTheirSave) {
  const int hero = Hero(3301)->ID;
  PushTeamsOf(hero, {7, 201, 301, 1001});
  EXPECT_EQ(Model().BuyTeamCount, 1);
  // One ordinary team and one bought team now have pending names, so the save below has something
  // to send for both.
  Model().SetTeamName(2, "Second");
  Model().SetTeamName(7, "Seventh");

  SwitchOn("buy_team_team_close");
  // The key says close, so turning it on takes bought team 7 out of the normal list. Its data
  // stays: the unfiltered search still finds the hero there, and the bought count is still 1.
  EXPECT_THAT(Model().normalTeamList, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Model().GetHeroInTeamList(hero, false), ElementsAre(7, 201, 301, 1001));
  EXPECT_THAT(Model().GetHeroInTeamList(hero, true), IsEmpty());
  EXPECT_EQ(Model().BuyTeamCount, 1);
  EXPECT_FALSE(Model().GetDefTeamData(7));
  EXPECT_TRUE(Model().GetDefTeamData(301));
  EXPECT_TRUE(Model().IsInAllianceWarDefTeam(hero, false));
  EXPECT_FALSE(Model().IsInAllianceWarDefTeam(hero, true));  // No war is being fought.
  // The pending change to team 7 holds back the whole save, the rename of team 2 included, and a
  // dialog opens in place of a request.
  Save();
  EXPECT_THAT(Saves(), IsEmpty());
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TwiceNotarize));
}

TEST_F(Teams, AnyOccupyingTeamKeepsAHeroOutMining) {
  const int hero = Hero(3301)->ID;
  PushTeamsOf(hero, {302, 301});
  // Standing in a mine team is not enough; one of the hero's teams must be occupying a mine.
  EXPECT_FALSE(Model().IsHeroInMineWarTeam(hero));
  msg::DMineTeamInfo second;
  second.setTeamId(302);
  // Team 302 alone gets this status. The hero now counts as out mining although 301 is idle, and
  // 301 becomes the team to prefer.
  second.setStatus(1);
  msg::SCMineUpdate update;
  update.addWarInfoAdd(second);
  player.Push(update);
  EXPECT_TRUE(Model().IsHeroInMineWarTeam(hero));
  EXPECT_EQ(Model().GetOptimalMineWarTeamId(), 301);

  Model().SetTeamHeroInfo(301, 2, Hero(5101)->ID);
  // The result is the id of the other team that uses the hero, or 0 for none. Asked for 302 it
  // gives 301; asked for 301 it gives 0, since a team does not stand in its own way.
  EXPECT_EQ(Model().IsMineWarOtherTeamUsed(302, Hero(5101)->ID), 301);
  EXPECT_FALSE(Model().IsMineWarOtherTeamUsed(301, Hero(5101)->ID));
}

TEST_F(Teams, TournamentTeamsOfOneSideShareNoTroop) {
  const int best = Model().GetTeamData(1)->troopDict[1];
  // Team 1001 takes the troop that a new hero would otherwise be given. Team 1002 is on the same
  // side and must get another, while 1101 is on the other side and may have it too.
  PushTeamsOf(Hero(3101)->ID, {1001}, best);
  Model().SetTeamHeroInfo(1002, 1, Hero(5101)->ID);
  Model().SetTeamHeroInfo(1101, 1, Hero(5101)->ID);
  EXPECT_NE(Model().GetShowTeamData(1002)->troopDict[1], best);
  EXPECT_EQ(Model().GetShowTeamData(1101)->troopDict[1], best);
}

TEST_F(Teams, AutoFillTakesTheStrongestThatFitAndHaveNotFought) {
  HeroList heroes = HeroModel::Instance().GetAllValues();
  std::ranges::stable_sort(heroes, std::greater(), &HeroData::FightNum);
  // The limit is exactly what the second and third strongest cost together. The strongest has
  // already fought, so the fill takes these two and has nothing left for the other three
  // positions.
  const int limit = heroes[1]->TeamCost + heroes[2]->TeamCost;
  SetRows<ConfHuman>(fmt::format("sn,teamCost\n20,{}", limit));
  Model().SetAllianceWarAtkTeamUsedHero({heroes[0]->ID});

  const TeamPtr team = Model().AutoFillHeroAndTroop(TeamType::AllianceBattleAtkTeam);
  EXPECT_THAT(team->heroDict.Values(), ElementsAre(heroes[1]->ID, heroes[2]->ID, 0, 0, 0));
  // The hero on the chosen position is about to be replaced, so his cost is not counted. A
  // newcomer at the same cost just reaches the limit, and one point more exceeds it.
  Model().OperatePosition = 2;
  EXPECT_FALSE(Model().GetTeamCostIsExceed(team->teamId, heroes[2]->TeamCost));
  EXPECT_TRUE(Model().GetTeamCostIsExceed(team->teamId, heroes[2]->TeamCost + 1));
}

TEST_F(Teams, FillItemReplacesWhatIsForbidden) {
  const auto all = ItemModel::Instance().GetItemForTypeAndStar(ItemCategory::kBattle, 5);
  // One star below the first item, so that this item is just forbidden.
  const int limit = all.front()->ConfItem->star - 1;
  auto allowed = ItemModel::Instance().GetItemForTypeAndStar(ItemCategory::kBattle, limit);
  ASSERT_GE(allowed.size(), 2U);
  // The allowed item already in the team keeps its place at the front, and the gaps are filled
  // from the start of the list without taking it twice. Five allowed items a0 to a4 give a4, a0,
  // a1, a2; two give a1, a0.
  std::vector<int> expected{allowed.back()->ID};
  for (size_t i = 0; i + 1 < allowed.size() && i < 3; ++i) expected.push_back(allowed[i]->ID);

  Model().SetTeamItemInfo(1, {allowed.back()->ID, 0, all.front()->ID});
  Model().FillItem(1, limit);
  EXPECT_EQ(Model().GetShowTeamData(1)->itemList, expected);
}

TEST_F(Teams, AnArtifactTooGreatForItsNewWearerLeavesOnlyWhenConfirmed) {
  const int artifact = ArtifactModel::Instance().GetArtifactDatas().at(0)->Id;  // Five stars.
  Model().SetTeamArtifactInfo(1, 1, artifact);
  // The last two arguments are the positions the artifact moves from and to. The hero on position
  // 3 can wear it, so it moves at once.
  Model().SwitchArtifactInfo(1, 1, 3);
  const TeamPtr team = Model().GetShowTeamData(1);
  EXPECT_EQ(team->artifactDict[3], artifact);

  // The hero on position 2 cannot wear it, so it stays on 3 until the player confirms. It then
  // leaves the team altogether rather than passing to position 2.
  Model().SwitchArtifactInfo(1, 3, 2);
  EXPECT_EQ(team->artifactDict[3], artifact);
  player.Click("text=Confirm");
  EXPECT_FALSE(team->artifactDict.ContainsValue(artifact));
}

}  // namespace
