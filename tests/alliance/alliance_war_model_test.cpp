// What the client makes of the alliance war's pushes: the stage, the sides and their members, the
// logs and points, the red dot and the slots kept on the device.

#include <gmock/gmock.h>

#include "alliance/model/alliance_model.h"
#include "alliance/war/model/alliance_war_data.h"
#include "alliance/war/model/war_map_route.h"
#include "alliance/war/ui/war_contest_bar.h"
#include "alliance/war/ui/war_rows.h"
#include "battle/model/edit_team_new_model.h"
#include "core/notification_manager.h"
#include "engine/base/service.h"
#include "engine/storage/preferences.h"
#include "player/model/player_model.h"
#include "protocol/league.pb.h"
#include "protocol/league_war.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/war_heroes.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using AllianceWar = PlayedGame;
// The own and enemy ids must differ: a side counts as the player's when its league id equals the
// one that JoinAlliance pushes.
constexpr int64_t kOwn = 42;
constexpr int64_t kEnemy = 77;

// Hands out a reference to the model's object, not a copy, so each call sees what the last push
// left behind.
AllianceWarInfo& War() { return AllianceModel::Instance().AllianceWarInfo(); }

// Has to run before a war push, since the alliance id it sets is what tells the own side from the
// enemy.
void JoinAlliance(Driver& player) {
  msg::SCLeagueUpdate push;
  msg::DLeagueUpdateInfo& update = *push.mutable_updateinfo();
  update.setHasLeague(true);
  update.mutable_leagueinfo()->setLeagueId(kOwn);
  player.Push(push);
}

msg::DWarGridHero Hero(int position, int hp, int sn = 1101) {
  return SampleWarHero(position, hp, sn);
}

// The name comes wrapped in a size tag so that a test can see it stripped. The default rank 4
// marks an ordinary member; Init passes 1 for the leader.
msg::DWarGrid Grid(int64_t id, std::initializer_list<msg::DWarGridHero> heroes, int rank = 4) {
  msg::DWarGrid grid;
  grid.setHumanId(id);
  grid.setName("<size=40>Member</size>");
  grid.setRank(rank);
  grid.setHeroChange(true);
  for (const auto& hero : heroes) *grid.add_heros() = hero;
  return grid;
}

msg::DLeagueWarInfo Side(int64_t league, float points, std::initializer_list<msg::DWarGrid> grids) {
  msg::DLeagueWarInfo side;
  side.setLeagueId(league);
  side.setName(league == kOwn ? "Silver Ravens" : "Ashen Crows");
  side.setWarPoint(points);
  side.setGridChange(true);
  for (const auto& grid : grids) *side.add_grids() = grid;
  return side;
}

msg::DWarLog Log(int64_t attacker, int64_t defender, float point, int64_t when) {
  msg::DWarLog log;
  log.setAttackerId(attacker);
  log.setDefenderId(defender);
  log.setPoint(point);
  log.setCreateTime(when);
  return log;
}

// Builds the full war state most tests start from. The enemy side is added first, so warinfos(1)
// is the own side and its grids(0) the first record of member 10; tests that edit the message rely
// on those indexes. The logs are deliberately out of time order.
msg::SCLeagueWarInit Init(int stage) {
  msg::SCLeagueWarInit init;
  init.setJoinWar(true);
  init.setWarChestAmount(3);
  init.setWarChestComplete(false);
  init.setWarStatus(stage);
  init.setNextTime(Driver::kFirstMoment + 600'000);
  init.setBattleUID("war-1");
  init.setEnergy(2);
  *init.add_warinfos() = Side(kEnemy, 7, {Grid(20, {Hero(1, 100)})});
  *init.add_warinfos() =
      Side(kOwn, 12.9f,
           {Grid(10, {Hero(1, 100), Hero(2, 50), Hero(5, 0)}, 1), Grid(11, {}), Grid(10, {})});
  *init.add_logs() = Log(10, 20, 3.5f, 100);
  *init.add_logs() = Log(10, 20, 2, 300);
  *init.add_logs() = Log(20, 11, 1, 200);
  init.addHeroRecord(1101);
  return init;
}

TEST_F(AllianceWar, AnInitSortsTheSidesByAllianceAndTotalsTheLogs) {
  JoinAlliance(player);
  player.Push(Init(4));
  const AllianceWarInfo& war = War();
  EXPECT_EQ(war.WarStage, AllianceWarStage::BattleBegan);
  EXPECT_EQ(war.MyWarButtleInfo.AllianceName(), "Silver Ravens");
  EXPECT_EQ(war.MyWarButtleInfo.Point, 12);  // Truncated.
  EXPECT_EQ(war.EnemyWarButtleInfo.AllianceId, kEnemy);
  EXPECT_EQ(AllianceModel::Instance().AllianceWarData().CurChestScore, 3);

  // The duplicate 10 keeps its first record; heroes in 1, 2 and 5 leave two slots empty.
  const WarMemberPtr first = war.MyWarButtleInfo.GetWarMemberInfo(10);
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_TRUE(first);
  EXPECT_EQ(first->WarHeroInfos.size(), 5u);
  EXPECT_TRUE(first->IsHeroLack());
  // One hero of member 10 has 0 hit points, but those with 100 and 50 keep the member alive.
  EXPECT_FALSE(first->IsDeath());
  EXPECT_EQ(first->Name(), "Member");
  EXPECT_GT(first->TeamPower, 0);
  EXPECT_GT(first->WarHeroInfos[0]->MaxHp, 0);
  // No heroes at all: nothing is lacking, and the member counts as dead.
  const WarMemberPtr empty = war.MyWarButtleInfo.GetWarMemberInfo(11);
  EXPECT_FALSE(empty->IsHeroLack());
  EXPECT_TRUE(empty->IsDeath());
  EXPECT_EQ(empty->TeamPower, 0);
  // Side order: the leader first.
  EXPECT_EQ(war.MyWarButtleInfo.GetWarMemberInfos().front()->Id, 10);

  // Points go to the attacker: logs of 3.5 and 2 make 5.5 for member 10. Member 11 only defends in
  // a log worth 1 and gets nothing.
  EXPECT_FLOAT_EQ(war.GetMemberPoint(10), 5.5f);
  EXPECT_FLOAT_EQ(war.GetMemberPoint(11), 0);
  const auto latest = War().AllianceWarLatestLogs();
  ASSERT_EQ(latest.size(), 3u);
  // Newest first: logs sent with times 100, 300, 200 come back as 300, 200, 100. The second one's
  // attacker is member 20, so the lookup must reach the enemy side too.
  EXPECT_EQ(latest[0]->CreateTime, 300);
  EXPECT_EQ(latest[1]->AttackMemberInfo()->Id, 20);
  EXPECT_EQ(war.GetWarAllMemberInfos().front()->Id, 10);
  EXPECT_TRUE(EditTeamNewModel::Instance().IsAllianceWarAtkTeamUsed(1101));
}

TEST_F(AllianceWar, AnUpdateChangesOnlyWhatItCarries) {
  JoinAlliance(player);
  player.Push(Init(4));
  int updates = 0;
  Listen(ApplicationCMD::AllianceWarUpdate, {Owner::Forever(), [&] { ++updates; }});

  // Sides without the change flag are ignored, and so is a hero record without its flag.
  msg::SCLeagueWarUpdate ignored;
  *ignored.add_warinfos() = Side(kOwn, 99, {});
  ignored.addHeroRecord(1201);
  // The value counts here, not mere presence: a false leaves all three logs in place.
  ignored.setClearLogs(false);
  player.Push(ignored);
  EXPECT_EQ(War().MyWarButtleInfo.Point, 12);
  EXPECT_FALSE(EditTeamNewModel::Instance().IsAllianceWarAtkTeamUsed(1201));
  EXPECT_EQ(War().AllianceWarAllLogs().size(), 3u);
  // The event fires once for the push even though nothing in the war changed, so listeners can't
  // take it as proof of a change.
  EXPECT_EQ(updates, 1);

  // The flag with no sides clears both; clearing the logs also clears the points.
  msg::SCLeagueWarUpdate cleared;
  // Being present is enough for this flag: it is sent as false and the sides are still cleared.
  // The push above left it out, and its side was ignored.
  cleared.setWarInfoChange(false);
  cleared.setClearLogs(true);
  cleared.setEnergy(0);
  player.Push(cleared);
  EXPECT_EQ(War().MyWarButtleInfo.AllianceId, 0);
  EXPECT_TRUE(War().EnemyWarButtleInfo.GetWarMemberInfos().empty());
  EXPECT_TRUE(War().AllianceWarAllLogs().empty());
  EXPECT_FLOAT_EQ(War().GetMemberPoint(10), 0);
  EXPECT_EQ(War().BattleUID, "war-1");

  // A new init without an id keeps the last war's.
  msg::SCLeagueWarInit next = Init(1);
  // Init always fills in the id, so it has to be taken out again to show that the earlier one
  // survives.
  next.clear_battleuid();
  player.Push(next);
  EXPECT_EQ(War().BattleUID, "war-1");
  // The maximum is 0 at stage 1, although Init still sends an energy of 2.
  EXPECT_EQ(War().MaxEnergy(), 0);
}

TEST_F(AllianceWar, GridPushesReachOnlyTheSideThatHoldsTheMember) {
  JoinAlliance(player);
  player.Push(Init(4));
  std::vector<int64_t> revived;
  std::vector<CampType> removed;
  int updated = 0;
  Listen<WarMemberPtr>(ApplicationCMD::AllianceWarGridUpdate,
                       {Owner::Forever(), [&](const WarMemberPtr&) { ++updated; }});
  Listen<int64_t>(ApplicationCMD::AllianceWarGridHeroRevive,
                  {Owner::Forever(), [&](int64_t id) { revived.push_back(id); }});
  Listen<CampType>(ApplicationCMD::AllianceWarDeleteWarGrid,
                   {Owner::Forever(), [&](CampType camp) { removed.push_back(camp); }});

  // Member 999 belongs to neither side, so of the two grids only the one for member 20 raises an
  // update. That grid also carries the revival flag, which raises a second event with the member's
  // id.
  msg::SCUpdateWarGrid grids;
  msg::DWarGrid stranger;
  stranger.setHumanId(999);
  stranger.setHeroChange(false);
  *grids.add_grids() = stranger;
  msg::DWarGrid revival = Grid(20, {Hero(1, 100)});
  revival.setResurgenceMovie(true);
  revival.setStatus(0);
  *grids.add_grids() = revival;
  player.Push(grids);
  EXPECT_EQ(updated, 1);
  EXPECT_THAT(revived, testing::ElementsAre(20));

  // Removing 20 reports the enemy camp once; the unknown 999 is passed over without an event.
  msg::SCDeleteWarGrid removal;
  removal.addHumanId(20);
  removal.addHumanId(999);
  player.Push(removal);
  EXPECT_THAT(removed, testing::ElementsAre(CampType::Enemy));
  EXPECT_FALSE(War().FindMember(20));
}

TEST_F(AllianceWar, AHeroOutsideTheTeamHasNoSlot) {
  JoinAlliance(player);
  msg::SCLeagueWarInit init = Init(3);
  player.Push(init);
  // Power before the extra heroes, for comparison. Slots run from 1 to 5, so heroes at 7 and 0
  // must neither add a slot nor raise the power.
  const int power = War().MyWarButtleInfo.GetWarMemberInfo(10)->TeamPower;
  *init.mutable_warinfos(1)->mutable_grids(0)->add_heros() = Hero(7, 100);
  *init.mutable_warinfos(1)->mutable_grids(0)->add_heros() = Hero(0, 100);
  player.Push(init);
  const WarMemberPtr member = War().MyWarButtleInfo.GetWarMemberInfo(10);
  EXPECT_EQ(member->WarHeroInfos.size(), 5u);
  EXPECT_EQ(member->TeamPower, power);
}

TEST_F(AllianceWar, HitPointsScaleInOrderAndNeverWrap) {
  WarHeroInfo hero;
  // Base 1000 with a 200 artifact, talents +15% and +30, then the troop's 110%.
  hero.MaxHp = 1200;
  TalentModel::Addition talents;
  // Rates are in hundredths of a percent, and 1550 counts as a whole 15%. The attack bonus is
  // there to show that it leaves hit points alone.
  talents.stats = {{TalentModel::StatType::HpRate, 1550},
                   {TalentModel::StatType::HpNum, 30},
                   {TalentModel::StatType::AtkNum, 500}};
  hero.AddTalentsBonus(talents);
  // The rate comes before the flat bonus: 1200 plus 15% is 1380, plus 30 is 1410. Adding the 30
  // first would give about 1414.
  EXPECT_EQ(hero.MaxHp, 1410);

  hero.MaxHp = 2'000'000'000;
  talents.stats = {{TalentModel::StatType::HpRate, 5000}};
  hero.AddTalentsBonus(talents);
  // 2,000,000,000 plus 50% is 3,000,000,000, beyond what an int holds, so the result stops at the
  // largest int.
  EXPECT_EQ(hero.MaxHp, std::numeric_limits<int>::max());
}

TEST_F(AllianceWar, ASidesEnergyAddsUpWithoutWrapping) {
  JoinAlliance(player);
  msg::SCLeagueWarInit init = Init(4);
  msg::DLeagueWarInfo& own = *init.mutable_warinfos(1);
  // The repeated record for member 10 is dropped, which leaves two members at the limit. Their
  // sum, 4,294,967,294, would wrap to -2 in 32 bits.
  for (msg::DWarGrid& grid : *own.mutable_grids()) grid.setEnergy(INT32_MAX);
  player.Push(init);
  EXPECT_EQ(War().MyWarButtleInfo.Energy(), INT32_MAX);
}

TEST_F(AllianceWar, TheRedDotAsksForATeamThenForAttacks) {
  JoinAlliance(player);
  RedDotManager& dots = RedDotManager::Instance();
  player.Push(Init(4));
  EXPECT_EQ(dots.GetPoint(RedDotType::AllianceWar), 1);  // Energy left.
  // Carries no energy, so the 2 from Init still stands and only watching turns the dot off. The
  // next push ends the watching but spends the energy, so the dot stays off for the other reason.
  msg::SCLeagueWarUpdate watching;
  watching.setSpectator(true);
  player.Push(watching);
  EXPECT_EQ(dots.GetPoint(RedDotType::AllianceWar), 0);
  msg::SCLeagueWarUpdate spent;
  spent.setSpectator(false);
  spent.setEnergy(0);
  player.Push(spent);
  EXPECT_EQ(dots.GetPoint(RedDotType::AllianceWar), 0);
}

TEST_F(AllianceWar, SlotsAreKeptPerWarAndDamagedPairsAreSkipped) {
  AllianceWarInfo::SetAllianceWarPos("w7", {{1001, 2}, {1002, 1}}, true);
  EXPECT_THAT(AllianceWarInfo::GetAllianceWarPos("w7", true),
              testing::ElementsAre(testing::Pair(1001, 2), testing::Pair(1002, 1)));
  EXPECT_TRUE(AllianceWarInfo::GetAllianceWarPos("w7", false).empty());
  AllianceWarInfo::SetAllianceWarPos("", {{1, 1}}, true);
  EXPECT_TRUE(AllianceWarInfo::GetAllianceWarPos("", true).empty());

  // Written straight to the key that the false argument reads. Of the pairs, the blank one, the
  // one with no comma and the two with a letter for a number are skipped; 5,1 and 8,3 survive
  // around them.
  Service<Preferences>().SetString("AllianceWarPos_Enemy_w7", "5,1;;x,2;6;7,y;8,3;");
  EXPECT_THAT(AllianceWarInfo::GetAllianceWarPos("w7", false),
              testing::ElementsAre(testing::Pair(5, 1), testing::Pair(8, 3)));
}

TEST_F(AllianceWar, TheResultKeepsBothSidesInOrderWithCleanNames) {
  JoinAlliance(player);
  msg::SCLeagueWarReward reward;
  reward.setWinStatus(1);
  // Calling the mutable accessor marks the field as present while leaving it empty.
  reward.mutable_dropinfo();
  msg::DLeagueWarRewardInfo& own = *reward.add_infos();
  own.setLeagueId(kOwn);
  own.setName("<size=30>Silver<br>Ravens</size>");
  own.setBanner(1);
  own.setBannerBackgroud(1);
  own.setPoint(40);
  own.setHumanName("Ada");
  // A protobuf repeated message field holds its elements by pointer, so the reference to the first
  // entry stays valid when the second is added and can be copied from.
  msg::DLeagueWarRewardInfo& enemy = *reward.add_infos();
  enemy = own;
  enemy.setLeagueId(kEnemy);
  player.Push(reward);
  const auto& results = AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
  EXPECT_EQ(results.WinStatus, 1);
  ASSERT_EQ(results.AllianceWarResultInfos().size(), 2u);
  // The size tags vanish, but the line break becomes a space, or the two words would run together.
  EXPECT_EQ(results.AllianceWarResultInfos()[0].AllianceName(), "Silver Ravens");
  EXPECT_EQ(results.AllianceWarResultInfos()[1].AllianceId, kEnemy);
}

}  // namespace

namespace {

TEST(AllianceWarRoute, RowsCostTimeAndTheStartChoosesTheBridge) {
  // The figures fit rows of five cells, with 1.2 plus 0.3 for the row number of each end: cells 3
  // and 12 lie in rows 1 and 3, giving 1.2 + 4 × 0.3 = 2.4.
  EXPECT_FLOAT_EQ(GetMoveTime(3, 12), 2.4F);
  EXPECT_FLOAT_EQ(GetMoveTime(1, 5), 1.8F);
  EXPECT_FLOAT_EQ(GetMoveTime(30, 30), 4.8F);

  const WarBridges bridges{{-400, -160}, {-400, 160}, {400, -160}, {400, 160}};
  struct Case {
    Vec2 start, end;
    std::vector<Vec2> path;
  };
  // A start at x 0 leaves the choice to the end: -200 goes left, 25 goes right. A start at 200
  // takes the right bridge even towards -200, and going down visits the bridge's points in
  // reverse. The last case starts and ends in the upper half, so it needs no bridge.
  const Case cases[] = {
      {{0, -300}, {-200, 300}, {{0, -300}, {-400, -160}, {-400, 160}, {-200, 300}}},
      {{0, -300}, {25, 300}, {{0, -300}, {400, -160}, {400, 160}, {25, 300}}},
      {{200, 300}, {-200, -300}, {{200, 300}, {400, 160}, {400, -160}, {-200, -300}}},
      {{0, 10}, {200, 300}, {{0, 10}, {200, 300}}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(SetBridgeMovePath(each.start, each.end, bridges), each.path);
}

TEST(AllianceWarContest, SharesSplitThePointsAndNeverDivideByNothing) {
  // Negative points count as 0 before the split, so -5 against 10 gives 0 and 1. When nothing is
  // left on either side, each gets half instead of a division by zero; otherwise 30 against 10 is
  // 30/40.
  const std::tuple<int, int, float, float> cases[] = {{0, 0, 0.5F, 0.5F},
                                                      {7, 7, 0.5F, 0.5F},
                                                      {30, 10, 0.75F, 0.25F},
                                                      {-5, 10, 0, 1},
                                                      {-5, -3, 0.5F, 0.5F}};
  for (const auto& [own, enemy, own_share, enemy_share] : cases) {
    const auto [a, b] = WarContestBar::Shares(own, enemy);
    EXPECT_FLOAT_EQ(a, own_share) << own << " " << enemy;
    EXPECT_FLOAT_EQ(b, enemy_share) << own << " " << enemy;
  }
  // The share is capped at 1 when hit points exceed the maximum, and a maximum of 0 gives 0 rather
  // than a division by zero.
  EXPECT_FLOAT_EQ(WarHpShare(50, 200), 0.25F);
  EXPECT_FLOAT_EQ(WarHpShare(300, 200), 1);
  EXPECT_FLOAT_EQ(WarHpShare(50, 0), 0);
}

}  // namespace
