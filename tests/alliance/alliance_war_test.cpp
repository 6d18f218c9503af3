// The alliance war as a player meets it against the sandbox: opting in, the defence team, the locks
// and their refusals, and the results.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/ui/alliance_tips.h"
#include "alliance/war/model/alliance_war_data.h"
#include "alliance/war/ui/war_rows.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/backend/window_pixels.h"
#include "engine/base/numeric.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/engine.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "net/net.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/league.pb.h"
#include "protocol/league_war.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/rules/language.h"
#include "social/model/rank_net_manager.h"
#include "tests/alliance/alliance_list.h"
#include "tests/support/chat_lines.h"
#include "tests/support/played_game.h"
#include "tests/support/war_heroes.h"
#include "tests/support/window_shapes.h"
#include "tools/gallery/checks.h"
#include "troops/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using AllianceWarFlow = PlayedGame;

// A player logged in, speaking the language of the case, whose `code` names it.
template <class Language>
class LoggedInSpeaking : public testing::TestWithParam<Language> {
 protected:
  void SetUp() override { player.LogIn(); }
  Driver player{{}, this->GetParam().code};
};

AllianceWarInfo& War() { return AllianceModel::Instance().AllianceWarInfo(); }

void FoundWarAlliance(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account); });
}

void MoveTo(Driver& player, AllianceWarStage stage) {
  player.Give([stage](sandbox::Player& account) {
    sandbox::SetSampleWarStage(account, static_cast<int>(stage));
  });
}

// The player's alliance, with the player joined, at a stage of a war against the sample enemy.
void EnterWarAt(Driver& player, AllianceWarStage stage) {
  player.Give([stage](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::SetSampleWarStage(account, static_cast<int>(stage));
  });
}

int64_t FirstEnemy() { return War().EnemyWarButtleInfo.GetWarMemberInfos().at(0)->Id; }

void Join(Driver& player, bool join) {
  AllianceModel::CSSetJoinWar(join);
  player.WaitFor<msg::SCSetJoinWar>();
}

// Before the war every defender's life is whole, counted as the member sheet counts it, with what
// its troop adds.
TEST_F(AllianceWarFlow, EveryDefendersLifeIsWholeBeforeTheWar) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.Settle();
  for (const WarButtleInfo* side : {&War().MyWarButtleInfo, &War().EnemyWarButtleInfo}) {
    for (const auto& member : side->GetWarMemberInfos()) {
      for (const auto& hero : member->WarHeroInfos) {
        if (!hero) continue;
        EXPECT_EQ(hero->CurHp, hero->MaxHp) << member->Name() << " " << hero->Sn;
      }
    }
  }
}

TEST_F(AllianceWarFlow, OptingInPutsThePlayerOnTheOwnSide) {
  FoundWarAlliance(player);
  EXPECT_EQ(War().WarStage, AllianceWarStage::MatchBefore);
  EXPECT_EQ(War().EnemyWarButtleInfo.AllianceName(), "Ashen Crows");
  Join(player, true);
  EXPECT_TRUE(War().JoinWar);
  EXPECT_TRUE(War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID()));
  Join(player, false);
  EXPECT_FALSE(War().JoinWar);
  EXPECT_FALSE(War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID()));
}

// The enemy's members are of the enemy's alliance wherever they appear: in the server's ranking, on
// their cards, and their alliance among the others of the alliance ranking.
TEST_F(AllianceWarFlow, TheEnemyMembersAreOfTheirAllianceEverywhere) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  const WarButtleInfo& enemy = War().EnemyWarButtleInfo;
  ASSERT_FALSE(enemy.GetWarMemberInfos().empty());
  RankNetManager::RequestLocalRankData();
  const auto ranking = player.WaitFor<msg::SCGainRanking>();
  for (const WarMemberPtr& member : enemy.GetWarMemberInfos()) {
    SCOPED_TRACE(member->Id);
    const auto rows = ranking.getRankings4();
    const auto row = std::ranges::find(rows, member->Id, &msg::DHumanRankingInfo::getId);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->getLeagueId(), enemy.AllianceId);
    EXPECT_EQ(row->getLeagueName(), enemy.AllianceName());
  }
  const auto alliances = ranking.getLeagueRankings2();
  const auto crows =
      std::ranges::find(alliances, enemy.AllianceId, &msg::DLeagueRankingInfo::getId);
  ASSERT_NE(crows, alliances.end());
  EXPECT_EQ(crows->getName(), enemy.AllianceName());

  msg::CSGetPlayerInfo ask;
  ask.setHumanId(FirstEnemy());
  Net::Send(ask, false);
  const auto card = player.WaitFor<msg::SCGetPlayerInfo>();
  ASSERT_TRUE(card.getResult());
  EXPECT_EQ(card.getResult()->getLeagueName(), enemy.AllianceName());
}

// Both sides of the war go by the names that the rest of the game gives the sample alliances, in
// the language spoken now: at the next start, and at once when the player chooses another.
TEST_F(AllianceWarFlow, TheSampleAlliancesFightUnderTheNamesOfTheLanguageSpoken) {
  FoundWarAlliance(player);
  const auto expect_names = [&](const char* own, const char* enemy) {
    EXPECT_EQ(AllianceModel::Instance().MyAllianceInfo().Name, own);
    EXPECT_EQ(War().MyWarButtleInfo.AllianceName(), own);
    EXPECT_EQ(War().EnemyWarButtleInfo.AllianceName(), enemy);
  };
  expect_names("Golden Griffins", "Ashen Crows");
  const auto choose = [&](const char* language, bool now) {
    player.Give([language, now](sandbox::Player& account) {
      account.Human().mutableSettings().setLang(language);
      if (now) account.Raise(sandbox::kLanguageChosen);
    });
  };
  choose("de", false);
  player.Restart();
  expect_names("Goldene Greifen", "Aschenkrähen");

  choose("en", true);
  player.WaitFor<msg::SCLeagueWarUpdate>();
  expect_names("Golden Griffins", "Ashen Crows");
}

// A result that waits for the player to come back to the city names the alliances as the language
// chosen meanwhile does; chosen while the result is on the screen, the language renames them there,
// and the result claimed comes up no second time.
TEST_F(AllianceWarFlow, TheResultNamesTheAlliancesInTheLanguageChosenSinceTheWarEnded) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  player.Open(WindowType::WINDOW_BAG);
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Settle();
  ASSERT_FALSE(player.IsOpen(WindowType::Window_AllianceWarResults));
  const auto choose = [&](const char* language) {
    player.Give([language](sandbox::Player& account) {
      account.Human().mutableSettings().setLang(language);
      account.Raise(sandbox::kLanguageChosen);
    });
    player.WaitFor<msg::SCLeagueWarUpdate>();
    player.Settle();
  };
  const auto expect_names = [&](const char* own, const char* enemy) {
    EXPECT_EQ(player.TextOf("Rect_Content/Rect_Contest/Item1/Name"), own);
    EXPECT_EQ(player.TextOf("Rect_Content/Rect_Contest/Item2/Name"), enemy);
  };
  choose("de");
  player.Back();
  player.WaitForWindow(WindowType::Window_AllianceWarResults);
  expect_names("Goldene Greifen", "Aschenkrähen");

  choose("en");
  expect_names("Golden Griffins", "Ashen Crows");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.WaitFor<msg::SCObtainCountReward>().getResult());
  player.Settle();
  player.Open(WindowType::WINDOW_BAG);
  player.Back();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_AllianceWarResults));
}

// On the own side the player goes by their own face and frame, as in the member list, not by a
// made-up member's.
TEST_F(AllianceWarFlow, ThePlayerTakesPartUnderTheirOwnFace) {
  FoundWarAlliance(player);
  Join(player, true);
  const WarMemberPtr me = War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID());
  ASSERT_TRUE(me);
  EXPECT_EQ(me->IconId, PlayerModel::Instance().ImageId());
  EXPECT_EQ(me->AvatarInfo, PlayerAvatarModel::Instance().AvatarInfo());
}

TEST_F(AllianceWarFlow, LocksAreRefusedOutsideTheWarAndWithoutEnergy) {
  FoundWarAlliance(player);
  Join(player, true);
  AllianceModel::CSLockTarget(FirstEnemy());
  EXPECT_FALSE(player.WaitFor<msg::SCLockTarget>().getResult());

  MoveTo(player, AllianceWarStage::BattleBefore);
  MoveTo(player, AllianceWarStage::BattleBegan);
  EXPECT_EQ(War().CurEnergy, 3);
  EXPECT_EQ(War().MaxEnergy(), 3);
  const int64_t target = FirstEnemy();
  AllianceModel::CSCanAttackTarget(target);
  EXPECT_TRUE(player.WaitFor<msg::SCCanAttackTarget>().getResult());
  AllianceModel::CSLockTarget(target);
  EXPECT_TRUE(player.WaitFor<msg::SCLockTarget>().getResult());
  const WarMemberPtr me = War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID());
  EXPECT_EQ(me->Status, WarMemberInfo::kFacing);
  EXPECT_EQ(me->TargetId, target);
  AllianceModel::CSReleaseLock(target);
  EXPECT_TRUE(player.WaitFor<msg::SCReleaseLock>().getResult());
  EXPECT_EQ(me->Status, 0);

  // Our own side cannot be attacked, and no energy means no lock.
  AllianceModel::CSLockTarget(me->Id);
  EXPECT_FALSE(player.WaitFor<msg::SCLockTarget>().getResult());
  player.Give(
      [](sandbox::Player& account) { account.State<msg::SCLeagueWarUpdate>("war").setEnergy(0); });
  AllianceModel::CSLockTarget(target);
  const msg::SCLockTarget refused = player.WaitFor<msg::SCLockTarget>();
  EXPECT_FALSE(refused.getResult());
  EXPECT_EQ(refused.getErrorCode(), 2);
}

TEST_F(AllianceWarFlow, TheEndBringsAResultThatPaysOnce) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  MoveTo(player, AllianceWarStage::BattleEnd);
  EXPECT_EQ(War().WarStage, AllianceWarStage::BattleEnd);
  const auto& results = AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
  ASSERT_EQ(results.AllianceWarResultInfos().size(), 2u);
  EXPECT_EQ(results.AllianceWarResultInfos()[1].AllianceName(), "Ashen Crows");
  // Nobody won an attack, so neither side has a best member.
  EXPECT_EQ(results.AllianceWarResultInfos()[0].MemberId, 0);
  EXPECT_EQ(results.AllianceWarResultInfos()[1].MemberId, 0);
  AllianceModel::CSObtainCountReward();
  EXPECT_TRUE(player.WaitFor<msg::SCObtainCountReward>().getResult());
  AllianceModel::CSObtainCountReward();
  EXPECT_FALSE(player.WaitFor<msg::SCObtainCountReward>().getResult());
}

// No war result is kept, nor its window shown.
void ExpectNoWarResult(Driver& player) {
  EXPECT_TRUE(AllianceModel::Instance()
                  .AllianceWarData()
                  .AllianceWarResultData.AllianceWarResultInfos()
                  .empty());
  EXPECT_FALSE(player.IsOpen(WindowType::Window_AllianceWarResults));
}

// A member who leaves while the war is on leaves its map: come back before it ends, they are no
// part of its end, and nothing of it pays them.
TEST_F(AllianceWarFlow, AMemberWhoLeftDuringTheWarHasNoResultOfIt) {
  const int64_t me = PlayerModel::Instance().ID();
  JoinAlliance(player, "Silver Ravens");
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  ASSERT_TRUE(War().MyWarButtleInfo.GetWarMemberInfo(me));
  AllianceModel::CSLeagueLeave(AllianceModel::Instance().MyAllianceInfo().Id);
  player.WaitFor<msg::SCLeagueLeave>();
  JoinAlliance(player, "Silver Ravens");
  EXPECT_FALSE(War().MyWarButtleInfo.GetWarMemberInfo(me));
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Settle();
  ExpectNoWarResult(player);
  AllianceModel::CSObtainCountReward();
  EXPECT_FALSE(player.WaitFor<msg::SCObtainCountReward>().getResult());
}

// A result that names neither the player's alliance nor any, as one of an alliance left, is not
// shown: not to a member of another alliance, nor to a player in none.
TEST_F(AllianceWarFlow, AResultOfAnotherAllianceIsNotShown) {
  msg::SCLeagueWarReward reward;
  reward.setWinStatus(1);
  reward.mutable_dropinfo()->setDiamond(100);
  for (const int64_t league : {7, 8}) reward.add_infos()->setLeagueId(league);
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member ? "in another alliance" : "in none");
    if (member) FoundWarAlliance(player);
    player.Push(reward);
    player.Settle();
    ExpectNoWarResult(player);
  }
}

// The next war's match may begin before the result is claimed: the claim still pays.
TEST_F(AllianceWarFlow, AResultClaimedAfterTheNextMatchBeganStillPays) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  MoveTo(player, AllianceWarStage::BattleEnd);
  MoveTo(player, AllianceWarStage::MatchBefore);
  const int64_t gems = PlayerModel::Instance().Gem();
  AllianceModel::CSObtainCountReward();
  EXPECT_TRUE(player.WaitFor<msg::SCObtainCountReward>().getResult());
  player.Settle();
  EXPECT_GT(PlayerModel::Instance().Gem(), gems);
}

TEST_F(AllianceWarFlow, TheResultsWindowRevealsTheRewardsExplainsTheTugAndClaimsOnConfirm) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.WaitForWindow(WindowType::Window_AllianceWarResults);
  EXPECT_EQ(player.TextOf("Rect_Rewards/Title/Text"), "Rewards of a draw");
  ASSERT_TRUE(player.Sees("Rect_Rewards/GameButton_EffectBg"));
  player.Click("Rect_Rewards/GameButton_EffectBg");
  EXPECT_FALSE(player.Sees("Rect_Rewards/GameButton_EffectBg"));
  EXPECT_GT(player.Find("Rect_Rewards/Scroll View/Content")->ChildCount(), 0);

  // Equal points: the marker and its button meet in the middle, and the button explains them.
  const Ref<Node> marker = player.Find("Rect_Content/Rect_Contest/Partition");
  const Ref<Node> button = player.Find("Rect_Content/Rect_Contest/Gamebutton_Partition");
  EXPECT_FLOAT_EQ(marker->Position().x, button->Position().x);
  EXPECT_FLOAT_EQ(marker->Position().x,
                  player.Find("Rect_Content/Rect_Contest/Item1/Score")->Size().x);
  player.Click("Rect_Content/Rect_Contest/Gamebutton_Partition");
  EXPECT_TRUE(player.SeesText("Tug of War"));
  player.Click("TipLayer/TipsPostEvent");

  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.WaitFor<msg::SCObtainCountReward>().getResult());
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_AllianceWarResults));
}

// The war's rewards as the language names and writes them: two draws' gems and food.
struct WarEndLanguage {
  const char* code;
  const char* gems;
  const char* food;
  const char* names[2];
};

using AllianceWarEnd = LoggedInSpeaking<WarEndLanguage>;

// A result left unseen when the game closed comes back after it starts again; unclaimed at the next
// war's end, it joins the new result: the counters move only when the window naming it all is
// confirmed.
TEST_P(AllianceWarEnd, AnUnclaimedResultIsNeverPaidUnseen) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBegan);
  player.Open(WindowType::WINDOW_BAG);
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Settle();
  ASSERT_FALSE(player.IsOpen(WindowType::Window_AllianceWarResults));
  const int64_t gems = PlayerModel::Instance().Gem();
  const int64_t food = PlayerModel::Instance().Food();

  player.Restart();
  const auto& results = AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
  ASSERT_TRUE(results.DropInfo);
  EXPECT_EQ(results.DropInfo->getDiamond(), 60);

  MoveTo(player, AllianceWarStage::MatchBefore);
  MoveTo(player, AllianceWarStage::BattleBegan);
  player.Open(WindowType::WINDOW_BAG);
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);
  EXPECT_EQ(PlayerModel::Instance().Food(), food);

  player.Back();
  player.WaitForWindow(WindowType::Window_AllianceWarResults);
  player.Click("Rect_Rewards/GameButton_EffectBg");
  EXPECT_TRUE(player.SeesText(GetParam().gems));
  EXPECT_TRUE(player.SeesText(GetParam().food));
  for (const char* name : GetParam().names) EXPECT_TRUE(player.SeesText(name)) << name;
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.WaitFor<msg::SCObtainCountReward>().getResult());
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 120);
  EXPECT_EQ(PlayerModel::Instance().Food(), food + 5000);
}

INSTANTIATE_TEST_SUITE_P(Languages, AllianceWarEnd,
                         testing::Values(WarEndLanguage{"en", "x120", "x5,000", {"Gems", "Food"}},
                                         WarEndLanguage{
                                             "de", "x120", "x5.000", {"Edelsteine", "Nahrung"}}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace

namespace {

using AllianceWarMap = PlayedGame;

// A player in a war who has set a defence team and may attack.
void ReadyToAttack(Driver& player) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
}

TEST_F(AllianceWarMap, AnAttackRunsFromTheEditorThroughTheBattleBackToTheMap) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item1");
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), "Fight");
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  EXPECT_EQ(player.TextOf("Text_TeamName"), "War Attack");
  const int64_t target = player.Server().Requests<msg::CSLockTarget>().at(0).getTargetId();
  EXPECT_TRUE(player.Sees("EditTeamAllianceWarEnemy/nameText"));
  player.Click("GameButton_AutoFill");
  FightFromTheTeam(player, "GameButton_Win", WindowType::Window_BattleResult);
  player.Click("GameButton_OK");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  EXPECT_GT(War().MyWarButtleInfo.Point, 0);
  ASSERT_EQ(War().AllianceWarAllLogs().size(), 1u);
  EXPECT_EQ(War().AllianceWarAllLogs()[0]->DefenderId, target);
  EXPECT_TRUE(War().EnemyWarButtleInfo.GetWarMemberInfo(target)->IsDeath());
  EXPECT_EQ(War().CurEnergy, 2);

  // The defeated revive after a while, with the revival shown.
  int revivals = 0;
  Listen<int64_t>(ApplicationCMD::AllianceWarGridHeroRevive,
                  {Owner::Forever(), [&](int64_t id) { revivals += id == target ? 1 : 0; }});
  player.Server().MoveClock(std::chrono::minutes(4));
  player.Wait(2);
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(War().EnemyWarButtleInfo.GetWarMemberInfo(target)->IsDeath());

  // The end names the member of the own side who won it the most points.
  const int won = static_cast<int>(War().GetMemberPoint(PlayerModel::Instance().ID()));
  MoveTo(player, AllianceWarStage::BattleEnd);
  const auto& results = AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
  ASSERT_EQ(results.AllianceWarResultInfos().size(), 2u);
  const AllianceWarResultInfo& best = results.AllianceWarResultInfos()[0];
  EXPECT_GE(best.MemberPoint, won);
  EXPECT_EQ(static_cast<int>(War().GetMemberPoint(best.MemberId)), best.MemberPoint);
  for (const WarMemberPtr& member : War().MyWarButtleInfo.GetWarMemberInfos())
    EXPECT_LE(War().GetMemberPoint(member->Id), best.MemberPoint);
}

// The enemy's bonus points, on the panel of the attack, are named as points; the enemy's support,
// a tab of the war's rules, is no bonus, so that neither is taken for the other.
struct BonusLanguage {
  const char* code;
  const char* bonus;
};

using AllianceWarBonus = LoggedInSpeaking<BonusLanguage>;

TEST_P(AllianceWarBonus, TheEnemysBonusPointsAndItsSupportGoByNamesOfTheirOwn) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item1");
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  const int64_t target = player.Server().Requests<msg::CSLockTarget>().at(0).getTargetId();
  const int bonus = static_cast<int>(War().FindMember(target)->BonusPoint);
  EXPECT_EQ(player.TextOf("EditTeamAllianceWarEnemy/bonusText"),
            fmt::format("{}: {}", GetParam().bonus, bonus));
  WindowManager::HideWindow(WindowType::Window_EditTeamAllianceWar);
  player.Open(WindowType::Window_AllianceWarDescription);
  ASSERT_TRUE(player.Sees("Rect_Top/Toggle_Menu/Content/Item2"));
  EXPECT_FALSE(player.SeesText("Bonus"));
  EXPECT_FALSE(player.SeesText("bonus"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AllianceWarBonus,
                         testing::Values(BonusLanguage{"en", "Bonus points"},
                                         BonusLanguage{"de", "Bonuspunkte"}),
                         [](const auto& info) { return std::string(info.param.code); });

// A lock that the server refuses, as when the member has just been beaten by another: the editor
// that waited on it gives way, no lock is given back, and the player reads why, for as long as a
// tip lasts.
struct RefusalLanguage {
  const char* code;
  const char* defeated;  // {} is the member's name
};

using AllianceWarRefusal = LoggedInSpeaking<RefusalLanguage>;

TEST_P(AllianceWarRefusal, ARefusedLockClosesTheEditorAndSaysWhy) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item1");
  const int64_t target =
      player.Find<AllianceWarMemberItemScript>("Rect_Up/Item1/AllianceWarMemberItem")
          ->WarMemberInfo()
          ->Id;
  msg::SCLockTarget refused;
  refused.setResult(false);
  refused.setErrorCode(static_cast<int>(WarAttackError::Defeated));
  refused.setTargetId(target);
  player.Server().Script<msg::CSLockTarget>(refused);
  player.Click("GameButton_Find");
  player.WaitFor<msg::SCLockTarget>();
  player.Wait(3);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  EXPECT_TRUE(player.SeesText(
      fmt::format(fmt::runtime(GetParam().defeated), War().FindMember(target)->Name())));
  EXPECT_TRUE(player.Server().Requests<msg::CSReleaseLock>().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, AllianceWarRefusal,
                         testing::Values(RefusalLanguage{"en", "{} was just defeated."},
                                         RefusalLanguage{"de", "{} wurde gerade besiegt."}),
                         [](const auto& info) { return std::string(info.param.code); });

int64_t ClientNow() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }

TEST_F(AllianceWarMap, CountDownsShowTheWholeSecondsThatRemain) {
  ReadyToAttack(player);
  const int64_t enemy = FirstEnemy();
  // Not quite 151 seconds, which is 2m 30s and never 2m 31s.
  const int64_t end = ClientNow() + 150'900;
  msg::SCLeagueWarUpdate update;
  update.setNextTime(end);
  update.setNextCoverTime(end);
  player.Push(update);
  msg::SCUpdateWarGrid grids;
  msg::DWarGrid& fallen = grids.addGrids();
  fallen.setHumanId(enemy);
  fallen.setHeroChange(false);
  fallen.setStatus(WarMemberInfo::kReviving);
  fallen.setResurgenceTime(end);
  player.Push(grids);
  player.Wait(0.3);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Time/Image_Bg/Text"), "2m 30s");
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Time"), "2m 30s");
  EXPECT_EQ(player.TextOf("Rect_Up/Item1/Rect_Time/Text_Time"), "2m 30s");
}

TEST_F(AllianceWarMap, TheLastMinuteIsCountedDownWhileTheMapStaysOpen) {
  ReadyToAttack(player);
  msg::SCLeagueWarUpdate update;
  update.setNextTime(ClientNow() + 65'000);
  player.Push(update);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Rect_CountDownTime"));
  player.Wait(5);
  EXPECT_TRUE(player.Sees("Rect_CountDownTime"));
  EXPECT_THAT(player.TextOf("Rect_CountDownTime/Text"), testing::MatchesRegex("(59|60)s"));
}

TEST_F(AllianceWarMap, TheAlliancesOtherMembersAttackAndTheMapShowsIt) {
  ReadyToAttack(player);
  player.Server().MoveClock(std::chrono::seconds(45));
  const msg::SCAttackTargetMovie movie = player.WaitFor<msg::SCAttackTargetMovie>();
  EXPECT_NE(movie.getAttackerId(), PlayerModel::Instance().ID());
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Rect_Attack/AllianceWarMemberAttackItem"));

  player.Server().MoveClock(std::chrono::seconds(5));
  player.WaitFor<msg::SCAddWarLog>();
  player.Settle();
  ASSERT_EQ(War().AllianceWarAllLogs().size(), 1u);
  const WarLogPtr log = War().AllianceWarAllLogs()[0];
  EXPECT_EQ(log->AttackerId, movie.getAttackerId());
  EXPECT_EQ(log->DefenderId, movie.getDefenderId());
  EXPECT_GT(log->Point, 0);
  EXPECT_TRUE(log->DefenderMemberInfo()->IsDeath());
  EXPECT_TRUE(player.Sees("Rect_Log/Scroll View/Item[0]"));
}

TEST_F(AllianceWarMap, AnAttackOnItsWayWhenTheMapClosesIsGoneWhenItOpensAgain) {
  ReadyToAttack(player);
  for (int visit = 0; visit < 2; ++visit) {
    player.Server().MoveClock(std::chrono::seconds(41));
    player.WaitFor<msg::SCAttackTargetMovie>();
    player.Wait(0.3);
    ASSERT_TRUE(player.Sees("Rect_Attack/AllianceWarMemberAttackItem"));
    player.Click("Rect_Consume/Rect_Close/GameButton_Close");
    player.WaitForWindow(WindowType::Window_Alliance);
    player.Click("Item2/GameButton_Battlefield");
    player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
    EXPECT_FALSE(player.Sees("Rect_Attack/AllianceWarMemberAttackItem"));
    // The attack ends on the server all the same.
    player.Server().MoveClock(std::chrono::seconds(6));
    player.WaitFor<msg::SCAddWarLog>();
  }
}

TEST_F(AllianceWarMap, TheLogStripShowsTheThreeNewestWhollyAndRestsAtItsEnd) {
  ReadyToAttack(player);
  const auto& mine = War().MyWarButtleInfo.GetWarMemberInfos();
  const auto& theirs = War().EnemyWarButtleInfo.GetWarMemberInfos();
  ASSERT_GE(mine.size(), 2u);
  for (int sent = 1; sent <= 4; ++sent) {
    msg::SCAddWarLog logs;
    msg::DWarLog& log = logs.addAddLogs();
    log.setAttackerId(mine[sent % 2]->Id);
    log.setDefenderId(theirs.at(sent)->Id);
    log.setPoint(10.0F * static_cast<float>(sent));
    log.setCreateTime(ClientNow() + sent);
    player.Push(logs);
    player.Settle();
  }
  EXPECT_EQ(player.Count("Rect_Log/Scroll View/Item"), 3);
  const Ref<VirtualList> strip = player.Find<VirtualList>("Rect_Log/Scroll View");
  EXPECT_THAT(player.TextOf("Rect_Log/Scroll View/Item[0]/Text_AttackPoint"),
              testing::HasSubstr("40"));
  const float view = strip->GetNode().Size().y;
  for (const VirtualList::Row& row : strip->Rows()) {
    EXPECT_GE(strip->OffsetInView(row), -0.5F) << row.index;
    EXPECT_LE(strip->OffsetInView(row) + row.length, view + 0.5F) << row.index;
  }
}

// The names and points of the log strip keep the pale tints of their sides, so the strip under
// them is dark enough for those tints to read as small type should.
TEST_F(AllianceWarMap, TheLogStripsPaleNamesReadOnIt) {
  constexpr double kReadable = 4.5;
  constexpr Pixel kOwnTint{0xBB, 0xD7, 0xEE, 255};
  constexpr Pixel kEnemyTint{0xEE, 0xBB, 0xBB, 255};
  ReadyToAttack(player);
  msg::SCAddWarLog logs;
  msg::DWarLog& log = logs.addAddLogs();
  log.setAttackerId(War().MyWarButtleInfo.GetWarMemberInfos().at(0)->Id);
  log.setDefenderId(FirstEnemy());
  log.setPoint(36);
  log.setCreateTime(ClientNow());
  player.Push(logs);
  player.Settle();
  const std::string row = "Rect_Log/Scroll View/Item[0]/";
  const std::pair<const char*, Pixel> kTexts[] = {{"Text_AttackName", kOwnTint},
                                                  {"Text_AttackPoint", kOwnTint},
                                                  {"Text_DefenderName", kEnemyTint}};
  std::vector<Ref<Label>> labels;
  for (const auto& [name, tint] : kTexts) labels.push_back(player.Find<Label>(row + name));
  for (const Ref<Label>& label : labels) label->SetAlpha(0);
  const Bitmap strip = Service<Engine>().Screenshot();
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto& [name, tint] = kTexts[i];
    // What lies under the words, on average.
    const Rect box = DrawnText(*labels[i]);
    const Vec2 per_pixel = ScreenSize() / Vec2(strip.Width(), strip.Height());
    double under = 0;
    int count = 0;
    for (float y = box.min.y; y < box.max.y; y += per_pixel.y) {
      for (float x = box.min.x; x < box.max.x; x += per_pixel.x) {
        const Vec2 at = CanvasToScreen({x, y}) / per_pixel;
        under += Luminance(
            strip.At(static_cast<int>(at.x), strip.Height() - 1 - static_cast<int>(at.y)));
        ++count;
      }
    }
    ASSERT_GT(count, 0) << name;
    EXPECT_GE(ContrastRatio(Luminance(tint), under / count), kReadable) << name;
  }
}

// The shown member cards of one side of the map.
std::vector<std::string> CardsOf(Driver& player, std::string_view side) {
  std::vector<std::string> cards;
  for (int slot = 1; slot <= 30; ++slot) {
    const std::string card =
        fmt::format("Rect_MapList/{}/Item{}/AllianceWarMemberItem", side, slot);
    if (player.Sees(card)) cards.push_back(card);
  }
  return cards;
}

// A close look at a member's card: dragged into view if it is not, then tapped, which zooms onto
// it.
void LookAt(Driver& player, const std::string& card) {
  if (!player.CanClick(card)) {
    const Rect screen = player.Find("Screen_AllianceWarMap")->CanvasRect();
    player.Drag("Rect_MapRoot/Image_Map",
                screen.Center() - player.Find(card)->CanvasRect().Center());
    player.Wait(3);
  }
  player.Click(card);
  player.Wait(1);
}

TEST_F(AllianceWarMap, TheSettingsButtonCoversNoCardAndOpensTheMenu) {
  ReadyToAttack(player);
  const Rect gear = player.Find("Rect_Setting/GameButton_Setting")->CanvasRect();
  for (const std::string_view side : {"Rect_Down", "Rect_Up"}) {
    const std::vector<std::string> cards = CardsOf(player, side);
    EXPECT_FALSE(cards.empty()) << side;
    for (const std::string& card : cards)
      EXPECT_FALSE(gear.Overlaps(player.Find(card)->CanvasRect())) << card;
  }
  player.Click("Rect_Setting/GameButton_Setting");
  EXPECT_TRUE(player.CanClick("AllianceWarMenuTips/GameButton3"));
}

// Wherever the map comes to rest, dragged to its bounds before and after a close look, or looking
// closely at any member, the ground covers the whole screen.
TEST_F(AllianceWarMap, TheGroundCoversTheScreenWhereverTheMapRests) {
  ReadyToAttack(player);
  std::vector<std::string> cards = CardsOf(player, "Rect_Up");
  for (std::string& card : CardsOf(player, "Rect_Down")) cards.push_back(std::move(card));
  ASSERT_TRUE(std::ranges::count(cards, "Rect_MapList/Rect_Up/Item1/AllianceWarMemberItem"));
  const Rect screen = player.Find("Screen_AllianceWarMap")->CanvasRect();
  const auto covers = [&] {
    const Rect ground = player.Find("Rect_MapRoot/Image_Map")->CanvasRect();
    return ground.Intersection(screen) == screen;
  };
  const auto drag_to_every_bound = [&](std::string_view zoom) {
    for (const Vec2 by : {Vec2{900, 0}, Vec2{-900, 0}, Vec2{0, 1500}, Vec2{0, -1500},
                          Vec2{900, 1500}, Vec2{-900, -1500}}) {
      player.Drag("Rect_MapRoot/Image_Map", by);
      player.Wait(3);
      EXPECT_TRUE(covers()) << zoom << " after a drag by " << by.x << ", " << by.y;
    }
  };
  drag_to_every_bound("at first");
  for (const std::string& card : cards) {
    LookAt(player, card);
    EXPECT_TRUE(covers()) << "looking at " << card;
  }
  drag_to_every_bound("after a look");
}

// The bars of the map begin at the screen's top, the preparation says once that the defence team
// is missing, and the message that opens the war floats over the river, clear of the bars and of
// the members, and goes once the player looks at an enemy.
TEST_F(AllianceWarMap, TheMessagesOfTheMapLeaveItsBarsClear) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  const Rect screen = player.Find("Screen_AllianceWarMap")->CanvasRect();
  EXPECT_FLOAT_EQ(player.Find("Rect_Up/Header")->CanvasRect().max.y, screen.max.y);
  EXPECT_TRUE(player.Sees("Rect_TeamWarning"));
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
  player.Quit();

  player.LogIn();
  MoveTo(player, AllianceWarStage::BattleBegan);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  ASSERT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  // Over the river, between the front rows of the two sides.
  const Rect enemies = player.Find("Rect_MapList/Rect_Up/Item1")->CanvasRect();
  const Rect own = player.Find("Rect_MapList/Rect_Down/Item1")->CanvasRect();
  for (const double seconds : {0.0, 1.0, 1.0}) {
    player.Wait(seconds);
    const Rect message =
        DrawnText(*player.Find<Label>("Window_DriftMessage/Lift/MessageTra/Text_MessageInfo"));
    EXPECT_LT(message.max.y, enemies.min.y) << "after " << seconds;
    EXPECT_GT(message.min.y, own.max.y) << "after " << seconds;
  }
  player.Click("Rect_Up/Item1");
  player.Settle();
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
}

// A line written from the map's chat strip comes back to the strip with its emoji drawn and the
// member's mark-up shown as written, as the alliance window's strip shows it.
TEST_F(AllianceWarMap, TheChatStripShowsEmojiAndNoMarkUp) {
  ReadyToAttack(player);
  player.Click("Rect_Down/Chat_Content");
  player.WaitForWindow(WindowType::Window_Chat);
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  SendALineWithAnEmoji(player, "<b>hold</b>");
  player.Back();
  player.WaitUntil([&] { return !player.IsOpen(WindowType::Window_Chat); }, "the chat to close");
  const auto line = player.Find<Label>("Chat_Content/Viewport/Item[0]/mNameText");
  EXPECT_TRUE(line->IsRich());
  EXPECT_THAT(line->Text(), testing::HasSubstr("<sprite name=\"emoji_smile\">"));
  EXPECT_THAT(line->Text(), testing::Not(testing::HasSubstr("<b>")));
}

// Each made-up member defends with a team of its own, on both sides.
TEST_F(AllianceWarMap, EveryMadeUpMemberShowsATeamOfItsOwn) {
  ReadyToAttack(player);
  std::map<std::string, std::string> teams;
  for (const std::string_view side : {"Rect_Down", "Rect_Up"}) {
    for (const std::string& card : CardsOf(player, side)) {
      std::string team;
      for (int hero = 1; hero <= 5; ++hero) {
        const std::string icon = fmt::format(
            "{}/Rect_TeamHeros/AllianceWarMemberTeamItems/Hero{}/Rect_Content/Image_Icon", card,
            hero);
        if (!player.Sees(icon)) continue;
        const auto sprite = player.Find<Image>(icon)->GetSprite();
        team += (sprite ? sprite->name : std::string("?")) + " ";
      }
      if (!team.empty()) teams[player.TextOf(card + "/NameRow/Text_Name")] = team;
    }
  }
  ASSERT_GE(teams.size(), 6u);
  std::set<std::string> distinct;
  for (const auto& [name, team] : teams) distinct.insert(team);
  EXPECT_EQ(distinct.size(), teams.size()) << testing::PrintToString(teams);
}

TEST_F(AllianceWarMap, WithoutEnergyTheMapSaysWhyAndLocksNothing) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
    account.State<msg::SCLeagueWarUpdate>("war").setEnergy(0);
  });
  msg::SCLeagueWarUpdate spent;
  spent.setEnergy(0);
  player.Push(spent);
  // As after a battle, so that no opening tip is shown first.
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR,
                    AllianceWarMapParam{.ScreenId = 3, .IsBattle = true});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Click("Rect_Up/Item1");
  player.Click("GameButton_Find");
  EXPECT_TRUE(player.SeesText("no war energy"));
  EXPECT_TRUE(player.Server().Requests<msg::CSLockTarget>().empty());
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
}

// The main button is lit only while an enemy member stands and an attack is left; grey, a tap says
// why, in the language spoken.
struct FindLanguage {
  const char* code;
  const char* beaten;
  const char* spent;
  const char* fight;
};

using AllianceWarFind = LoggedInSpeaking<FindLanguage>;

msg::DWarGrid EnemyGrid(int64_t id, int hp) {
  msg::DWarGrid grid;
  grid.setHumanId(id);
  grid.setHeroChange(true);
  grid.addHeros() = SampleWarHero(1, hp);
  if (hp == 0) {
    grid.setStatus(WarMemberInfo::kReviving);
    grid.setResurgenceTime(ClientNow() + 600'000);
  }
  return grid;
}

// The sword held down while another's attack beats its member that instant goes from under the
// finger: the release attacks nobody, and the player reads why, as a refused lock says it.
TEST_P(AllianceWarRefusal, ASwordTakenFromUnderTheFingerSaysWhy) {
  ReadyToAttack(player);
  const std::string card = "Rect_Up/Item1/AllianceWarMemberItem";
  player.Click(card + "/NameRow");
  const WarMemberPtr member = player.Find<AllianceWarMemberItemScript>(card)->WarMemberInfo();
  msg::SCUpdateWarGrid beaten;
  beaten.addGrids() = EnemyGrid(member->Id, 0);
  player.HoldWhile(card + "/GameButton_Attack", [&] { player.Push(beaten); });
  player.Settle();
  EXPECT_FALSE(player.Sees(card + "/GameButton_Attack"));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  EXPECT_TRUE(player.Server().Requests<msg::CSLockTarget>().empty());
  EXPECT_TRUE(player.SeesText(fmt::format(fmt::runtime(GetParam().defeated), member->Name())));
}

TEST_P(AllianceWarFind, TheFindButtonIsGreyWithNobodyToAttackOrNoAttackLeftAndSaysWhy) {
  ReadyToAttack(player);
  const std::vector<WarMemberPtr> enemies = War().EnemyWarButtleInfo.GetWarMemberInfos();
  ASSERT_GT(enemies.size(), 1u);
  msg::SCUpdateWarGrid beaten;
  for (const WarMemberPtr& enemy : enemies) beaten.addGrids() = EnemyGrid(enemy->Id, 0);
  msg::SCUpdateWarGrid revived;
  revived.addGrids() = EnemyGrid(enemies.back()->Id, 100);
  msg::SCLeagueWarUpdate spent;
  spent.setEnergy(0);
  msg::SCLeagueWarUpdate refilled;
  refilled.setEnergy(1);

  struct Step {
    const char* what;
    std::function<void()> push;
    const char* said;  // by a tap on the grey button; none while it is lit
  };
  const std::vector<Step> steps = {
      {"at the start", [] {}, nullptr},
      {"all beaten", [&] { player.Push(beaten); }, GetParam().beaten},
      {"one revived", [&] { player.Push(revived); }, nullptr},
      {"no attack left", [&] { player.Push(spent); }, GetParam().spent},
      {"an attack again", [&] { player.Push(refilled); }, nullptr},
  };
  for (const Step& step : steps) {
    step.push();
    player.Wait(0.3);
    EXPECT_EQ(player.Find<GameButton>("GameButton_Find")->IsButtonEnable, step.said == nullptr)
        << step.what;
    if (!step.said) continue;
    // A message within a second of the one before is not shown again: taps are a second apart.
    player.Wait(1);
    player.Click("GameButton_Find");
    EXPECT_TRUE(player.SeesText(step.said)) << step.what;
    EXPECT_TRUE(player.Server().Requests<msg::CSLockTarget>().empty()) << step.what;
  }
  // Lit again, the tap finds the one standing.
  player.Click("GameButton_Find");
  player.Wait(0.5);
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), GetParam().fight);
}

INSTANTIATE_TEST_SUITE_P(Languages, AllianceWarFind,
                         testing::Values(FindLanguage{"en", "Every enemy member is beaten",
                                                      "no war energy left", "Fight"},
                                         FindLanguage{"de", "Alle Gegner sind besiegt",
                                                      "keine Kriegsenergie mehr", "Kämpfen"}),
                         [](const auto& info) { return std::string(info.param.code); });

// The own side of the war with the player, whose defence team is still missing, and `others`
// more members, who have theirs.
void OwnSideOf(Driver& player, int others) {
  msg::SCLeagueWarUpdate update;
  update.setWarInfoChange(true);
  msg::DLeagueWarInfo& own = update.addWarInfos();
  own.setLeagueId(AllianceModel::Instance().MyAllianceInfo().Id);
  own.setGridChange(true);
  msg::DWarGrid& mine = own.addGrids();
  mine.setHumanId(PlayerModel::Instance().ID());
  mine.setName(PlayerModel::Instance().Name());
  for (int other = 1; other <= others; ++other) {
    msg::DWarGrid& grid = own.addGrids();
    grid.setHumanId(970000 + other);
    grid.setName(fmt::format("Member {}", other));
    grid.setHeroChange(true);
    for (int hero = 1; hero <= 5; ++hero) grid.addHeros() = SampleWarHero(hero, 100);
  }
  player.Push(update);
  player.Settle();
}

// Every member's name keeps clear of the right of its card's frame, by more than the frame's
// border: a long one is made smaller to fit inside whole, and only one too wide even then ends in
// an ellipsis there. All of them are drawn at one size, that of the one that shrank most.
TEST_F(AllianceWarMap, EveryNameKeepsClearOfItsCardsFrame) {
  constexpr float kClear = 10;  // The frame's border is 8 wide.
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  // Each name, and whether it is drawn whole.
  const std::map<std::string, bool> names = {{"Greta Falkner", true},
                                             {"Ida", true},
                                             {"Wilhelmina Grimm", false},
                                             {"WWWWWWWWWWWWWWWW", false}};
  msg::SCLeagueWarUpdate update;
  update.setWarInfoChange(true);
  msg::DLeagueWarInfo& own = update.addWarInfos();
  own.setLeagueId(AllianceModel::Instance().MyAllianceInfo().Id);
  own.setGridChange(true);
  for (int64_t id = 970001; const auto& [name, whole] : names) {
    msg::DWarGrid& grid = own.addGrids();
    grid.setHumanId(id++);
    grid.setName(name);
  }
  player.Push(update);
  player.Settle();
  std::set<std::string> seen;
  std::set<float> sizes;
  for (const std::string& card : CardsOf(player, "Rect_Down")) {
    const Ref<Node> frame = player.Find(card + "/Image_Bg");
    const Rect drawn = frame->CanvasRect();
    const float unit = drawn.Width() / frame->Size().x;
    const auto label = player.Find<Label>(card + "/NameRow/Text_Name");
    seen.insert(label->Text());
    sizes.insert(label->FontSize());
    EXPECT_GE(drawn.max.x - DrawnText(*label).max.x, kClear * unit) << label->Text();
    EXPECT_NE(label->Shown().truncated, names.at(label->Text())) << label->Text();
  }
  EXPECT_EQ(seen.size(), names.size());
  EXPECT_EQ(sizes.size(), 1u);
}

// A language and a window: the phone's tall one the tests draw by default, or a wider one.
struct SpeakingIn {
  const char* code;
  std::optional<WindowPixels> window;
};

class AllianceWarPreparation : public testing::TestWithParam<SpeakingIn> {
 protected:
  void SetUp() override {
    if (GetParam().window) player.UseWindow(*GetParam().window);
    player.LogIn();
  }
  Driver player{{}, GetParam().code};
};

// What the map shows of a rectangle: the part between the bars at the top and the band at the
// bottom, which both stand over it. A badge that spans the screen's foot lifts that band.
Rect InViewOfTheMap(Driver& player, const Rect& rect) {
  const Rect screen = player.Find("Screen_AllianceWarMap")->CanvasRect();
  float bottom = player.Find("Rect_View/Footer")->CanvasRect().max.y;
  for (const char* badge : {"Rect_TeamWarning", "Rect_Spectator"}) {
    if (!player.Sees(badge)) continue;
    const Rect band = player.Find(badge)->CanvasRect();
    if (band.min.y <= screen.min.y && band.min.x <= screen.min.x && band.max.x >= screen.max.x)
      bottom = std::max(bottom, band.max.y);
  }
  const Rect open{{screen.min.x, bottom},
                  {screen.max.x, player.Find("Rect_Up/Header")->CanvasRect().min.y}};
  return rect.Intersection(open);
}

// However many members the side has, and wherever the map looks, the warning that the defence
// team is missing holds its whole text and lies over no card, nor over the power and buttons that
// the chosen card shows: at rest, and zoomed onto cards of the front, second and third rows.
TEST_P(AllianceWarPreparation, TheTeamWarningCoversNoCardAtAnyZoom) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  const auto covers_nothing = [&](const std::string& where) {
    ASSERT_TRUE(player.Sees("Rect_TeamWarning")) << where;
    const Rect warning = player.Find("Rect_TeamWarning")->CanvasRect();
    const Rect text = DrawnText(*player.Find<Label>("Rect_TeamWarning/Text"));
    EXPECT_EQ(warning.Intersection(text), text) << where;
    for (const char* under : {"Rect_Down/Chat_Content", "Rect_Down/Rect_Button/GameButton_Find"})
      EXPECT_FALSE(text.Overlaps(player.Find(under)->CanvasRect())) << where << ": " << under;
    for (const std::string& card : CardsOf(player, "Rect_Down")) {
      for (const char* part : {"", "/Rect_Power", "/Rect_Buttons"}) {
        if (!player.Sees(card + part)) continue;
        EXPECT_FALSE(
            warning.Overlaps(InViewOfTheMap(player, player.Find(card + part)->CanvasRect())))
            << where << ": " << card << part;
      }
    }
  };
  for (const int members : {1, 6, 11, AllianceInfo::MaxMemberNum}) {
    OwnSideOf(player, members - 1);
    EXPECT_EQ(std::ssize(War().MyWarButtleInfo.GetWarMemberInfos()), members);
    EXPECT_GE(std::ssize(CardsOf(player, "Rect_Down")), std::min(members, 10)) << members;
    covers_nothing(fmt::format("at rest with {}", members));
  }
  for (const int slot : {1, 3, 5, 7, 13}) {
    const std::string card =
        fmt::format("Rect_MapList/Rect_Down/Item{}/AllianceWarMemberItem", slot);
    LookAt(player, card);
    ASSERT_TRUE(player.Sees(card + "/Rect_Power")) << slot;
    covers_nothing(fmt::format("zoomed onto slot {}", slot));
  }
}

// A card tapped in the front row is zoomed onto and shows its power, energy and buttons within
// itself, in place of its defenders: they cover no other card, nor the card's own name.
TEST_P(AllianceWarPreparation, TheChosenCardKeepsItsMarksToItself) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  OwnSideOf(player, 10);
  const std::string chosen = "Rect_MapList/Rect_Down/Item1/AllianceWarMemberItem";
  player.Click(chosen);
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees(chosen + "/Rect_Power"));
  EXPECT_FALSE(player.Find(chosen)->Child("Rect_Team")->IsActive());
  const Rect card = player.Find(chosen)->CanvasRect();
  const Rect name = player.Find(chosen + "/NameRow")->CanvasRect();
  for (const char* part : {"/Rect_Power", "/Rect_Buttons", "/Rect_Energy"}) {
    ASSERT_TRUE(player.Sees(chosen + part)) << part;
    const Rect marks = player.Find(chosen + part)->CanvasRect();
    EXPECT_EQ(card.Intersection(marks), marks) << part;
    EXPECT_FALSE(marks.Overlaps(name)) << part;
    for (const std::string& other : CardsOf(player, "Rect_Down")) {
      if (other == chosen) continue;
      EXPECT_FALSE(marks.Overlaps(player.Find(other)->CanvasRect())) << part << " over " << other;
    }
  }
  // Chosen again by another card, it shows its defenders again.
  LookAt(player, "Rect_MapList/Rect_Down/Item2/AllianceWarMemberItem");
  EXPECT_TRUE(player.Find(chosen)->Child("Rect_Team")->IsActive());
  EXPECT_FALSE(player.Find(chosen)->Child("Rect_Power")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, AllianceWarPreparation,
                         testing::Values(SpeakingIn{"en", {}}, SpeakingIn{"de", {}},
                                         SpeakingIn{"en", {{720, 960}}},
                                         SpeakingIn{"de", {{720, 960}}}),
                         [](const auto& info) {
                           const auto& window = info.param.window;
                           return std::string(info.param.code) +
                                  (window ? fmt::format("_{}x{}", window->width, window->height)
                                          : "");
                         });

// A member who did not take part watches: no tip on the way in, a gray main button and the badge
// that says so.
TEST_F(AllianceWarMap, ASpectatorOnlyWatches) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account, false);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
  });
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  ASSERT_TRUE(War().Spectator);
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
  EXPECT_TRUE(player.Sees("Rect_Spectator"));
  const Rect badge = player.Find("Rect_Spectator")->CanvasRect();
  for (const std::string_view side : {"Rect_Down", "Rect_Up"})
    for (const std::string& card : CardsOf(player, side))
      EXPECT_FALSE(badge.Overlaps(player.Find(card)->CanvasRect())) << card;
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Find")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), "Find Opponent");
  player.Click("Rect_Up/Item1");
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), "Find Opponent");
  // The gray button, tapped, says why and opens nothing.
  player.Click("GameButton_Find");
  EXPECT_TRUE(player.SeesText("You are only watching this war."));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
}

TEST_F(AllianceWarMap, AFullChestIsClaimedFromTheTab) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::FillSampleWarChest(account);
  });
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
  player.Click("Rect_Chest/Rect_Progress");
  player.WaitFor<msg::SCObtainChestReward>();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  EXPECT_EQ(AllianceModel::Instance().AllianceWarData().CurChestScore, 0);
}

TEST_F(AllianceWarMap, ClosingTheEditorWithoutAFightReleasesTheLock) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item2");
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  player.Click("GameButton_Back");
  player.WaitFor<msg::SCReleaseLock>();
  EXPECT_EQ(War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID())->Status, 0);
}

// The back key leaves both war editors as their back button does: the attack editor gives its
// target up, and the defence editor returns to the alliance's war tab rather than to the city.
TEST_F(AllianceWarMap, TheBackKeyLeavesTheEditorsAsTheirButtonDoes) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item2");
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  player.Back();
  player.WaitFor<msg::SCReleaseLock>();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  EXPECT_EQ(War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID())->Status, 0);

  player.Give([](sandbox::Player& account) {
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::MatchBefore));
  });
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
  player.Click("Item1/GameButton_DefenseTeam");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  player.Back();
  player.WaitForWindow(WindowType::Window_Alliance);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  EXPECT_TRUE(player.Sees("Item1/GameButton_DefenseTeam"));
}

}  // namespace

namespace {

using AllianceWarSlots = PlayedGame;

TEST_F(AllianceWarSlots, DamagedSavedSlotsArePlacedAgainInSideOrder) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.Settle();
  const auto enemies = War().EnemyWarButtleInfo.GetWarMemberInfos();
  ASSERT_GE(enemies.size(), 2u);
  // Every member saved, but two on one slot.
  std::map<int64_t, int> damaged;
  for (const WarMemberPtr& member : enemies) damaged[member->Id] = 1;
  AllianceWarInfo::SetAllianceWarPos(War().BattleUID, damaged, false);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);

  const auto saved = AllianceWarInfo::GetAllianceWarPos(War().BattleUID, false);
  std::set<int> slots;
  for (const auto& [id, slot] : saved) slots.insert(slot);
  EXPECT_EQ(slots.size(), enemies.size());
  EXPECT_EQ(saved.at(enemies[0]->Id), 1);
  EXPECT_TRUE(player.Sees("Rect_Up/Item2/AllianceWarMemberItem"));
  EXPECT_FALSE(player.Sees("Rect_Up/Item30/AllianceWarMemberItem"));
}

}  // namespace

namespace {

using AllianceWarTab = PlayedGame;

void OpenWarTab(Driver& player) {
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
}

// Lets the servers' clock run on, and the client see what that brought.
void Pass(Driver& player, std::chrono::seconds time) {
  player.Server().MoveClock(time);
  player.Wait(2);
}

TEST_F(AllianceWarTab, AJoinedAllianceMeetsAWarWithinMinutesAndTheChoiceToTakePartHolds) {
  JoinAlliance(player, "Silver Ravens");
  player.Click("Toggle_Menu/Content/Item3");
  // Before the war time there is no war energy to count, and the titans' is not shown here.
  EXPECT_FALSE(player.Sees("Rect_Top/Rect_BossEnergy"));

  // Matchmaking is counted down, and taking part is chosen once for every war.
  ASSERT_TRUE(player.Sees("Item1/Rect_MatchmakingIn"));
  EXPECT_THAT(player.TextOf("Item1/Text_MatchmakingIn"), testing::MatchesRegex("1m [0-9]+s"));
  // It loses a second in every second that passes, and no more.
  const auto seconds_left = [&] {
    int minutes = 0;
    int seconds = 0;
    std::sscanf(player.TextOf("Item1/Text_MatchmakingIn").c_str(), "%dm %ds", &minutes, &seconds);
    return minutes * 60 + seconds;
  };
  const int before = seconds_left();
  player.Wait(10.5);
  EXPECT_THAT(before - seconds_left(), testing::AllOf(testing::Ge(10), testing::Le(11)));
  player.Click("Item1/GameButton_ParticipateInWars");
  EXPECT_TRUE(player.WaitFor<msg::SCSetJoinWar>().getResult());
  Pass(player, std::chrono::minutes(2));
  EXPECT_TRUE(player.Sees("Item1/Rect_MatchmakingProgress"));
  // The search shows that it goes on.
  const float turned = player.Find("Item1/Rect_MatchmakingProgress/Spinner")->Rotation();
  player.Wait(0.5);
  EXPECT_NE(player.Find("Item1/Rect_MatchmakingProgress/Spinner")->Rotation(), turned);
  Pass(player, std::chrono::seconds(30));
  EXPECT_EQ(War().WarStage, AllianceWarStage::BattleBefore);
  EXPECT_TRUE(player.Sees("Item2/Rect_Time"));
  EXPECT_EQ(War().EnemyWarButtleInfo.AllianceName(), "Ashen Crows");
  const int64_t me = PlayerModel::Instance().ID();
  EXPECT_TRUE(War().MyWarButtleInfo.GetWarMemberInfo(me));

  for (const auto stage :
       {std::chrono::minutes(5), std::chrono::minutes(15), std::chrono::minutes(5)})
    Pass(player, stage);
  EXPECT_EQ(War().WarStage, AllianceWarStage::MatchBefore);
  EXPECT_TRUE(War().JoinWar);
  EXPECT_TRUE(War().MyWarButtleInfo.GetWarMemberInfo(me));
  EXPECT_TRUE(player.Find<Toggle>("Item1/Toggle_ParticipateInWars")->IsOn());
}

// The score tip and the war's need call the points an alliance won in wars by one name, in each
// language: the need names what the tip's line of wars counts.
TEST(AllianceWarNeed, NamesThePointsAsTheScoreTipDoes) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    player.LogIn();
    const std::string tip = Tr("alliance_score_tips_desc_artifact_001", 0, 0, 0);
    const std::string wars = tip.substr(tip.rfind('\n') + 1);
    const std::string name = wars.substr(0, wars.find(':'));
    ASSERT_FALSE(name.empty()) << language;
    const std::string need = Tr("alliance_war_join_error_002", 1000);
    // As a word within a sentence, where an English name begins in lower case.
    const auto lower = [](std::string text) {
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return text;
    };
    EXPECT_THAT(lower(need), testing::HasSubstr(lower(name))) << language;
  }
}

// An alliance is matched only once it has the war score that its members need to fight: short of
// it, switching wars on begins no war, and the war tab, closed to its members, has no badge.
TEST_F(AllianceWarTab, AnAllianceShortOfTheWarScoreIsMatchedWithNoOne) {
  const int needed = ConfigExtend::GetInteger("ALLIANCE_WAR_NEED_WAR_SCORE");
  const auto score = [&](int points) {
    player.Give([points](sandbox::Player& account) {
      const int64_t id = account.Number("league");
      account.GetWorld()
          .State<msg::SCLeagueInit>(fmt::format("league/{}", id))
          .mutable_leagueinfo()
          ->setWarScore(points);
    });
  };
  const auto wars = [&](bool on) {
    AllianceModel& model = AllianceModel::Instance();
    model.CSLeagueChangeSetting(model.MySettings(), model.MyAllianceInfo().LeagueNotice, on);
    player.WaitFor<msg::SCLeagueChangeSetting>();
    player.Settle();
  };
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  score(needed - 1);
  wars(true);
  for (int minute = 0; minute < 10; ++minute) Pass(player, std::chrono::minutes(1));
  EXPECT_EQ(War().WarStage, AllianceWarStage::None);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceWar), 0);

  wars(false);
  score(needed);
  wars(true);
  EXPECT_EQ(War().WarStage, AllianceWarStage::MatchBefore);
}

// The war tab and the titans tab stay hidden behind the members tab, and their lists are filled
// at every change of the war all the same.
TEST_F(AllianceWarTab, TheMembersTabStaysOpenWhileTheWarMovesOn) {
  JoinAlliance(player, "Silver Ravens");
  for (int minute = 0; minute < 3; ++minute) Pass(player, std::chrono::minutes(1));
  EXPECT_EQ(War().WarStage, AllianceWarStage::BattleBefore);

  player.Click("Toggle_Menu/Content/Item3");
  EXPECT_TRUE(player.Sees("Item2/Rect_Time"));
  EXPECT_EQ(player.TextOf("Item2/Text_Name2"), "Ashen Crows");
}

TEST_F(AllianceWarTab, TakingPartOnceTheWarHasBegunHoldsFromTheNextWar) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
  });
  OpenWarTab(player);
  EXPECT_TRUE(player.Sees("Item2/Rect_Participate"));
  EXPECT_EQ(player.TextOf("Item2/Rect_Participate/Text"), "Watching");
  player.Click("Item2/GameButton_ParticipateInWars");
  EXPECT_TRUE(player.WaitFor<msg::SCSetJoinWar>().getResult());
  player.Settle();
  const int64_t me = PlayerModel::Instance().ID();
  EXPECT_TRUE(War().JoinWar);
  EXPECT_TRUE(War().Spectator);
  // The card says when the choice takes effect, where it said that the player watches.
  EXPECT_TRUE(player.Sees("Item2/Rect_Participate"));
  EXPECT_EQ(player.TextOf("Item2/Rect_Participate/Text"), "From the next war");
  EXPECT_FALSE(War().MyWarButtleInfo.GetWarMemberInfo(me));

  // Watching pays nothing; the next war has the player on its side.
  MoveTo(player, AllianceWarStage::BattleEnd);
  EXPECT_TRUE(AllianceModel::Instance()
                  .AllianceWarData()
                  .AllianceWarResultData.AllianceWarResultInfos()
                  .empty());
  MoveTo(player, AllianceWarStage::MatchBefore);
  EXPECT_TRUE(War().MyWarButtleInfo.GetWarMemberInfo(me));
  EXPECT_TRUE(War().JoinWar);
}

// The battlefield's grey way to an opponent tells a watcher what the war card tells: how to fight
// in the next war, or, once taking part is switched on, that the player fights in it.
TEST_F(AllianceWarTab, TheBattlefieldTellsAWatcherWhenTheyFightNext) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleWarAlliance(account, false);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
  });
  struct Case {
    bool opted_in;
    const char* says;
    const char* badge;
  };
  const Case cases[] = {
      {false, "You are only watching this war. Take part to fight in the next one.", "Watching"},
      {true, "You are only watching this war. You fight in the next one.",
       "Watching, fighting from the next war"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opted_in ? "opted in" : "not opted in");
    if (c.opted_in) {
      OpenWarTab(player);
      player.Click("Item2/GameButton_ParticipateInWars");
      ASSERT_TRUE(player.WaitFor<msg::SCSetJoinWar>().getResult());
      player.Settle();
      player.Back();
    }
    player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
    player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
    ASSERT_TRUE(War().Spectator);
    ASSERT_EQ(War().JoinWar, c.opted_in);
    EXPECT_EQ(player.Find("Rect_Spectator/Text")->Get<Label>()->PlainText(), c.badge);
    player.Click("GameButton_Find");
    EXPECT_TRUE(player.SeesText(c.says));
    EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
    player.Wait(5);  // The tip fades.
  }
}

// The rule of the war stands as an icon beside the countdown, and a tap on it explains the rule.
TEST_F(AllianceWarTab, TheWarsRuleIconExplainsTheRule) {
  JoinAlliance(player, "Silver Ravens");
  for (int minute = 0; minute < 3; ++minute) Pass(player, std::chrono::minutes(1));
  ASSERT_EQ(War().WarStage, AllianceWarStage::BattleBefore);
  player.Click("Toggle_Menu/Content/Item3");
  player.Click("Item2/GameButton_Skill");
  EXPECT_TRUE(player.SeesText("Rallying Cry"));
  EXPECT_TRUE(player.SeesText("10% more health"));
}

// An alliance that its leader keeps out of the wars says so at its war tab, and opens no switch
// that the server would refuse.
TEST_F(AllianceWarTab, AnAllianceOutOfTheWarsSaysSoAndKeepsTheTabShut) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::Members});
  player.Click("Toggle_Menu/Content/Item3");
  EXPECT_TRUE(player.SeesText("Your alliance does not take part in wars."));
  EXPECT_FALSE(player.Find<Toggle>("Toggle_Menu/Content/Item3")->IsOn());
  EXPECT_TRUE(player.Find<Toggle>("Toggle_Menu/Content/Item1")->IsOn());
  EXPECT_FALSE(player.Sees("Item1/GameButton_ParticipateInWars"));
}

// A window opened from the members or the alliances tab leads back to that tab, though the
// alliance's window was opened on its war tab, and the war tab turns the page again after.
TEST_F(AllianceWarTab, TabsLeadBackToThemselvesAndTheWarTabStillTurnsThePage) {
  JoinAlliance(player, "Silver Ravens");
  struct Case {
    const char* tab;
    const char* area;
    const char* opener;
    int window;
    const char* closer;
  };
  const Case cases[] = {
      {"Item1", "Rect_Members", "Rect_Members/Well/Scroll View/Item[1]",
       WindowType::WINDOW_PLAYERINFO, "Rect_Player/gameButton_Ok"},
      {"Item4", "Rect_Alliances", "Rect_Alliances/Scroll View/Item[0]",
       WindowType::Window_AllianceInfo, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.opener);
    OpenWarTab(player);
    player.Click(fmt::format("Toggle_Menu/Content/{}", each.tab));
    player.Click(each.opener);
    player.WaitForWindow(each.window);
    if (*each.closer != 0) {
      player.Click(each.closer);
    } else {
      player.Back();
    }
    player.WaitForWindow(WindowType::Window_Alliance);
    ASSERT_FALSE(player.IsOpen(each.window));
    EXPECT_TRUE(player.Find<Toggle>(fmt::format("Toggle_Menu/Content/{}", each.tab))->IsOn());
    EXPECT_TRUE(player.Sees(each.area));

    player.Click("Toggle_Menu/Content/Item3");
    EXPECT_TRUE(player.Find<Toggle>("Toggle_Menu/Content/Item3")->IsOn());
    EXPECT_TRUE(player.Sees("Rect_War"));
    EXPECT_FALSE(player.Sees(each.area));
    // The titans' energy, counted on the other tabs, is not shown on the war's.
    EXPECT_FALSE(player.Sees("Rect_Top/Rect_BossEnergy"));
    player.Click("Rect_Top/GameButton_Close");
  }
}

// Where a tug of war's parts lie under its root.
struct TugOfWar {
  std::string bars, marker, bar1, bar2, points1, points2;
};

// The marker stands whole within the bars, the two bars meet under its middle, and neither side's
// points lie under the marker or the other side's bar.
void ExpectTheTugReadable(Driver& player, const TugOfWar& tug) {
  SCOPED_TRACE(tug.marker);
  const Rect bars = player.Find(tug.bars)->CanvasRect();
  const Rect marker = player.Find(tug.marker)->CanvasRect();
  EXPECT_GE(marker.min.x, bars.min.x);
  EXPECT_LE(marker.max.x, bars.max.x);
  const Rect own = player.Find(tug.bar1)->CanvasRect();
  const Rect enemy = player.Find(tug.bar2)->CanvasRect();
  EXPECT_FLOAT_EQ(own.max.x, enemy.min.x) << "where the bars meet";
  EXPECT_FLOAT_EQ(marker.Center().x, own.max.x);
  const Rect own_points = DrawnText(*player.Find<Label>(tug.points1));
  const Rect enemy_points = DrawnText(*player.Find<Label>(tug.points2));
  EXPECT_FALSE(own_points.Overlaps(marker) || own_points.Overlaps(enemy)) << "own points";
  EXPECT_FALSE(enemy_points.Overlaps(marker) || enemy_points.Overlaps(own)) << "enemy points";
}

// The tug of war reads alike at every score, also when one side has all the points, on the war's
// row and on its map, whose bars span the window's width.
TEST(AllianceWarTug, TheMarkerStaysWithinItsBarsAtEveryScore) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    SCOPED_TRACE(shape);
    EnterWarAt(player, AllianceWarStage::BattleBegan);
    player.Give([](sandbox::Player& account) { sandbox::HoldSampleWarStage(account); });
    const int64_t me = PlayerModel::Instance().ID();
    const auto expect_readable = [&](const char* score) {
      SCOPED_TRACE(score);
      OpenWarTab(player);
      ExpectTheTugReadable(player, {"Item2/Bars", "Item2/Rect_Progress/GameButton_Progress/Mark",
                                    "Item2/ImageSlider_Progress1", "Item2/ImageSlider_Progress2",
                                    "Item2/Text_Progress1", "Item2/Text_Progress2"});
      player.Click("Rect_Top/GameButton_Close");
      player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
      player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
      for (const char* marker :
           {"Rect_Contest/Partition/Mark", "Rect_Contest/GameButton_Partition"}) {
        ExpectTheTugReadable(
            player, {"Rect_Contest", marker, "Rect_Contest/Item1/Score", "Rect_Contest/Item2/Score",
                     "Rect_Contest/Item1/Num", "Rect_Contest/Item2/Num"});
      }
      player.OpenScreen(ScreenType::HOME_SCREEN);
      player.WaitForScreen(ScreenType::HOME_SCREEN);
    };
    expect_readable("nothing to nothing");
    player.Give(
        [me](sandbox::Player& account) { sandbox::WinSampleWarAttack(account, me, FirstEnemy()); });
    ASSERT_GT(War().MyWarButtleInfo.Point, 0);
    ASSERT_EQ(War().EnemyWarButtleInfo.Point, 0);
    expect_readable("all to the own side");

    // The next war, won by the enemy alone.
    MoveTo(player, AllianceWarStage::BattleEnd);
    MoveTo(player, AllianceWarStage::MatchBefore);
    MoveTo(player, AllianceWarStage::BattleBegan);
    player.Give([](sandbox::Player& account) { sandbox::HoldSampleWarStage(account); });
    player.Give(
        [me](sandbox::Player& account) { sandbox::WinSampleWarAttack(account, FirstEnemy(), me); });
    ASSERT_EQ(War().MyWarButtleInfo.Point, 0);
    ASSERT_GT(War().EnemyWarButtleInfo.Point, 0);
    expect_readable("all to the enemy");
  });
}

TEST_F(AllianceWarTab, TheToggleOptsInAndTheConfirmationOptsOut) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account); });
  OpenWarTab(player);
  player.Click("Item1/GameButton_ParticipateInWars");
  player.WaitFor<msg::SCSetJoinWar>();
  EXPECT_TRUE(War().JoinWar);
  player.Click("Item1/GameButton_ParticipateInWars");
  player.WaitForWindow(WindowType::Window_RedTwiceNotarize);
  player.Click("GameButton_Yes");
  player.WaitFor<msg::SCSetJoinWar>();
  EXPECT_FALSE(War().JoinWar);
}

// The chest's tip, after a draw, a victory and a defeat: what each result adds, and the player's
// share of what the chest holds, which is what the player won of their side's points.
struct ChestTip {
  const char* code;
  const char* gains;
  const char* none;
  const char* share;
};

class AllianceWarChest : public LoggedInSpeaking<ChestTip> {
 protected:
  // Fights the war now matched to its end: each pair is an attacker that wins an attack on a
  // defender.
  void Fight(const std::vector<std::pair<int64_t, int64_t>>& wins) {
    MoveTo(player, AllianceWarStage::BattleBegan);
    player.Give([](sandbox::Player& account) { sandbox::HoldSampleWarStage(account); });
    player.Settle();
    for (const auto& [attacker, defender] : wins) {
      player.Give([attacker, defender](sandbox::Player& account) {
        sandbox::WinSampleWarAttack(account, attacker, defender);
      });
    }
    MoveTo(player, AllianceWarStage::BattleEnd);
    player.Settle();
  }

  // The chest answers alike on its bar and on its picture beside the bar.
  void ExpectTip(const std::string& text) {
    OpenWarTab(player);
    player.Settle();
    for (const char* place : {"Rect_Chest/Rect_Progress", "Rect_Chest/Image_Chest"}) {
      ASSERT_FALSE(player.SeesText(text)) << place;
      player.Click(place);
      EXPECT_TRUE(player.SeesText(text)) << place << ": " << text;
      // A tap on the title, where nothing lies beneath the tip's catcher, closes the tip.
      player.ClickAt(player.Find("Rect_Top/Header/Text_Title")->WorldPosition());
    }
    player.Back();
    player.Settle();
  }
};

TEST_P(AllianceWarChest, TheTipNamesEachResultsGainAndTheSharePlayersWon) {
  FoundWarAlliance(player);
  Join(player, true);
  const auto& data = AllianceModel::Instance().AllianceWarData();

  // A draw in which nobody won an attack fills nothing; nor does a defeat by the enemy's attacks
  // alone.
  Fight({});
  EXPECT_EQ(data.CurChestScore, 0);
  MoveTo(player, AllianceWarStage::MatchBefore);
  const int64_t me = PlayerModel::Instance().ID();
  int64_t other = 0;
  for (const WarMemberPtr& member : War().MyWarButtleInfo.GetWarMemberInfos()) {
    if (member->Id != me && other == 0) other = member->Id;
  }
  std::vector<int64_t> enemies;
  for (const WarMemberPtr& member : War().EnemyWarButtleInfo.GetWarMemberInfos())
    enemies.push_back(member->Id);
  ASSERT_NE(other, 0);
  ASSERT_GE(enemies.size(), 4u);
  Fight({{enemies[0], me}});
  ASSERT_EQ(War().WinStatus, static_cast<int>(WarResult::Defeat));
  EXPECT_EQ(data.CurChestScore, 0);

  // A victory that another member won: the chest gains 5, and the player has no share of it.
  MoveTo(player, AllianceWarStage::MatchBefore);
  Fight({{other, enemies[0]}});
  EXPECT_EQ(data.CurChestScore, 5);
  ExpectTip(std::string(GetParam().gains) + GetParam().none);

  // A victory with two members' points, each about half of them: the player's part of the gain's
  // 5, rounded down.
  MoveTo(player, AllianceWarStage::MatchBefore);
  Fight({{me, enemies[0]}, {other, enemies[1]}});
  EXPECT_EQ(data.CurChestScore, 10);
  EXPECT_EQ(data.JoinPoint, 2);
  const int victory = data.JoinPoint;

  // A defeat adds 1, all of it the player's, who alone won an attack of the side.
  MoveTo(player, AllianceWarStage::MatchBefore);
  Fight({{me, enemies[0]}, {enemies[1], other}, {enemies[2], me}, {enemies[3], other}});
  EXPECT_EQ(data.CurChestScore, 11);
  EXPECT_EQ(data.JoinPoint, victory + 1);
  MoveTo(player, AllianceWarStage::MatchBefore);
  ExpectTip(std::string(GetParam().gains) + GetParam().share);
}

// Each war's end adds the points that the alliance won in it to its score, which its info shows.
TEST_P(AllianceWarChest, TheAlliancesScoreGainsThePointsItsWarsWon) {
  FoundWarAlliance(player);
  Join(player, true);
  const int64_t me = PlayerModel::Instance().ID();
  const int64_t before = AllianceModel::Instance().MyAllianceInfo().Score();
  int64_t won = 0;
  for (int war = 0; war < 2; ++war) {
    MoveTo(player, AllianceWarStage::MatchBefore);
    Fight({{me, FirstEnemy()}});
    ASSERT_EQ(War().WinStatus, static_cast<int>(WarResult::Victory));
    ASSERT_GT(War().MyWarButtleInfo.Point, 0);
    won += War().MyWarButtleInfo.Point;
    EXPECT_EQ(AllianceModel::Instance().MyAllianceInfo().Score(), before + won) << "war " << war;
  }
}

// Each war's end adds each side's points to its alliance's score by one rule: the rivals' score in
// the rankings grows by what they won as the player's own does.
TEST_P(AllianceWarChest, BothSidesScoresGainThePointsTheyWon) {
  FoundWarAlliance(player);
  Join(player, true);
  const int64_t me = PlayerModel::Instance().ID();
  const auto scores = [this] {
    std::map<std::string, int64_t> by_name;
    for (const auto& row : sandbox::AllianceRankings(player.Server().GetWorld()))
      by_name[row.getName()] = row.getScore();
    return by_name;
  };
  for (int war = 0; war < 2; ++war) {
    MoveTo(player, AllianceWarStage::MatchBefore);
    const auto before = scores();
    const std::string own = War().MyWarButtleInfo.AllianceName();
    const std::string rivals = War().EnemyWarButtleInfo.AllianceName();
    const auto& enemies = War().EnemyWarButtleInfo.GetWarMemberInfos();
    ASSERT_GE(enemies.size(), 3u);
    Fight({{me, enemies[0]->Id}, {enemies[1]->Id, me}, {enemies[2]->Id, me}});
    const int64_t own_won = SaturateCast<int64_t>(War().MyWarButtleInfo.Point);
    const int64_t rivals_won = SaturateCast<int64_t>(War().EnemyWarButtleInfo.Point);
    ASSERT_GT(own_won, 0);
    ASSERT_GT(rivals_won, 0);
    const auto after = scores();
    EXPECT_EQ(after.at(own), before.at(own) + own_won) << "war " << war;
    EXPECT_EQ(after.at(rivals), before.at(rivals) + rivals_won) << "war " << war;
  }
}

// A defeat adds 1, which the player's half of the side's points would round down to nothing: a
// player who won an attack has filled the chest all the same.
TEST_P(AllianceWarChest, AWonAttackFillsTheChestThoughItsPartRoundsToNothing) {
  FoundWarAlliance(player);
  Join(player, true);
  MoveTo(player, AllianceWarStage::BattleBefore);
  const int64_t me = PlayerModel::Instance().ID();
  std::vector<int64_t> others;
  for (const WarMemberPtr& member : War().MyWarButtleInfo.GetWarMemberInfos()) {
    if (member->Id != me) others.push_back(member->Id);
  }
  std::vector<int64_t> enemies;
  for (const WarMemberPtr& member : War().EnemyWarButtleInfo.GetWarMemberInfos())
    enemies.push_back(member->Id);
  ASSERT_GE(others.size(), 2u);
  ASSERT_GE(enemies.size(), 4u);
  Fight({{me, enemies[0]},
         {others[0], enemies[1]},
         {enemies[2], others[1]},
         {enemies[3], others[0]}});
  const auto& data = AllianceModel::Instance().AllianceWarData();
  ASSERT_EQ(War().WinStatus, static_cast<int>(WarResult::Defeat));
  EXPECT_EQ(data.CurChestScore, 1);
  EXPECT_EQ(data.JoinPoint, 1);
  std::string all = GetParam().share;
  all.replace(all.find("27"), 2, "100");
  ExpectTip(std::string(GetParam().gains) + all);
}

// A share counted before as more than the chest holds is cut to the chest when the player is back.
TEST_P(AllianceWarChest, AShareAboveTheChestIsCutToItAtLogin) {
  FoundWarAlliance(player);
  Join(player, true);
  Fight({{PlayerModel::Instance().ID(), FirstEnemy()}});
  player.Give([](sandbox::Player& account) {
    account.State<msg::SCLeagueWarUpdate>("war").setJoinPoint(9);
  });
  player.Restart();
  EXPECT_EQ(AllianceModel::Instance().AllianceWarData().JoinPoint, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AllianceWarChest,
    testing::Values(ChestTip{"en", "A victory adds 5, a draw 3 and a defeat 1 to the chest. ",
                             "You have not filled it yet.", "Your share: 27%"},
                    ChestTip{"de",
                             "Ein Sieg bringt der Truhe 5, ein Unentschieden 3 und eine "
                             "Niederlage 1. ",
                             // German sets the sign apart by a space that does not break.
                             "Du hast noch nichts beigetragen.", "Dein Anteil: 27\u00a0%"}),
    [](const auto& info) { return std::string(info.param.code); });

// The empty-team marker stands on a line of its own, between the count-down and the switch that it
// is about: clear of both above and below, so that no length of the count reaches it.
TEST_F(AllianceWarTab, TheEmptyTeamMarkerStandsClearOfTheCountDown) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  OpenWarTab(player);
  ASSERT_TRUE(player.Sees("Item2/Rect_Empty"));
  const Rect marker = player.Find("Item2/Rect_Empty")->CanvasRect();
  const Rect count = player.Find("Item2/Rect_Time")->CanvasRect();
  const Rect toggle = player.Find("Item2/Participate")->CanvasRect();
  EXPECT_GT(count.min.y - marker.max.y, 0) << "the count-down";
  EXPECT_GT(marker.min.y - toggle.max.y, 0) << "the switch";
}

TEST_F(AllianceWarTab, ADefenceTeamSavedInThePreparationClearsTheMarkerAndTheDot) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  OpenWarTab(player);
  EXPECT_TRUE(player.Sees("Item2/Rect_Empty"));
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceWar), 1);
  player.Click("Item2/GameButton_Battlefield");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  // A team of the war's own, named for its part until the player renames it.
  EXPECT_EQ(player.TextOf("Text_TeamName"), "War Defence");
  // An empty team cannot be kept: Save is grey, and a tap says why.
  const auto can_save = [&] { return player.Find<GameButton>("GameButton_Save")->IsButtonEnable; };
  EXPECT_FALSE(can_save());
  player.Click("GameButton_Save");
  EXPECT_TRUE(player.SeesText(Tr("edit_team_no_hero")));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  player.Click("GameButton_AutoFill");
  EXPECT_TRUE(can_save());
  player.Click("GameButton_Save");
  player.WaitFor<msg::SCSaveTeam>();
  player.Settle();
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceWar), 0);
  EXPECT_FALSE(player.Sees("Rect_TeamWarning"));
  const WarMemberPtr me = War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID());
  EXPECT_EQ(me->WarHeroInfos.size(), 5u);

  // Closing the map goes home and opens the alliance on its war tab.
  player.Click("GameButton_Close");
  player.WaitForWindow(WindowType::Window_Alliance);
  EXPECT_FALSE(player.Sees("Item2/Rect_Empty"));
}

// Once the war is over the way to an opponent is grey, and a tap says why.
TEST_F(AllianceWarTab, AfterTheWarTheGreyFindSaysTheWarIsOver) {
  EnterWarAt(player, AllianceWarStage::BattleEnd);
  OpenWarTab(player);
  player.Click("Item2/GameButton_Battlefield");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Wait(4);
  ASSERT_FALSE(player.SeesText(Tr("alliance_war_finish_tips")));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Find")->IsButtonEnable);
  player.Click("GameButton_Find");
  EXPECT_TRUE(player.SeesText(Tr("alliance_war_finish_tips")));
}

}  // namespace

namespace {

using AllianceWarWindows = PlayedGame;

TEST_F(AllianceWarWindows, ARankingRowOpensThePlayerAndClosingItComesBack) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.Open(WindowType::Window_AllianceWarAttackInfo);
  player.Click("Toggle_Menu/Content/Item2");
  EXPECT_TRUE(player.Sees("Rect_TopAttackers"));
  EXPECT_FALSE(player.Sees("Rect_AttackHistory"));
  player.Click("Rect_TopAttackers/Item[0]/GameButton_Item");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Click("gameButton_Close");
  player.WaitForWindow(WindowType::Window_AllianceWarAttackInfo);
  // The tab chosen stays chosen.
  EXPECT_TRUE(player.Sees("Rect_TopAttackers"));
}

TEST_F(AllianceWarWindows, AHeroOrTroopOfAMemberOpensAsAnotherPlayersDoes) {
  ReadyToAttack(player);
  for (const bool hero : {true, false}) {
    player.Click("Rect_Up/Item1/AllianceWarMemberItem/NameRow");
    player.Click("Rect_Up/Item1/GameButton_Info");
    player.WaitForWindow(WindowType::Window_AllianceWarPlayerInfo);
    const int opened = hero ? WindowType::WINDOW_HEROINFO : WindowType::Window_TroopInfo;
    player.Click(hero ? "ScrollViewLoop/Content/Item1/GameButton_OpenHero"
                      : "ScrollViewLoop/Content/Item1/GameButton_OpenTroop");
    player.WaitForWindow(opened);
    const auto& data = WindowManager::GetWindowData(opened)->Data;
    if (hero) {
      EXPECT_EQ(data.As<HeroInfoParam>().OpenHeroInfoType, OpenHeroInfoType::FromRaidsPlayerInfo);
    } else {
      EXPECT_EQ(data.As<TroopInfoParam>().OpenTroopInfoType,
                OpenTroopInfoType::FromRaidsPlayerInfo);
    }
    WindowManager::HideWindow(opened);
    WindowManager::HideWindow(WindowType::Window_AllianceWarPlayerInfo);
    player.Settle();
  }
}

// The sheet tells when the member joined the alliance, however long after that the war began.
TEST_F(AllianceWarWindows, AMembersSheetTellsWhenTheyJoinedTheAlliance) {
  FoundWarAlliance(player);
  player.Wait(5 * 60 + 16);
  AllianceModel::CSSetJoinWar(true);
  player.WaitFor<msg::SCSetJoinWar>();
  MoveTo(player, AllianceWarStage::BattleBefore);
  const int64_t me = PlayerModel::Instance().ID();
  struct Case {
    WarMemberPtr member;
    const char* joined;
  };
  for (const auto& [member, joined] :
       {Case{War().MyWarButtleInfo.GetWarMemberInfo(me), "Joined: 5m ago"},
        Case{War().EnemyWarButtleInfo.GetWarMemberInfos().at(0), "Joined: 30d ago"}}) {
    ASSERT_TRUE(member) << joined;
    player.Open(WindowType::Window_AllianceWarPlayerInfo, member);
    player.Settle();
    EXPECT_EQ(player.TextOf("Rect_Alliance/JoinTime"), joined);
    WindowManager::HideWindow(WindowType::Window_AllianceWarPlayerInfo);
    player.Settle();
  }
}

// An enemy who cannot be attacked now says so; the sheet of one's own side, whom no one of it
// attacks, says nothing of attacks, and asks nothing about one.
TEST_F(AllianceWarWindows, AMemberWhoCannotBeAttackedSaysSo) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  const struct {
    WarMemberPtr member;
    bool told;
  } cases[] = {
      {War().EnemyWarButtleInfo.GetWarMemberInfos().at(0), true},
      {War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID()), false},
  };
  for (const auto& each : cases) {
    ASSERT_TRUE(each.member) << each.told;
    const size_t asked = player.Server().Requests<msg::CSCanAttackTarget>().size();
    player.Open(WindowType::Window_AllianceWarPlayerInfo, each.member);
    player.Settle();
    EXPECT_EQ(player.Server().Requests<msg::CSCanAttackTarget>().size() - asked,
              each.told ? 1u : 0u);
    EXPECT_EQ(player.Sees("Text_Prompt"), each.told);
    if (each.told) EXPECT_EQ(player.Count("ScrollViewLoop/Content/Item1/heroArea"), 1);
    WindowManager::HideWindow(WindowType::Window_AllianceWarPlayerInfo);
    player.Settle();
  }
}

}  // namespace

namespace {

using AllianceWarFights = PlayedGame;

std::string MyEnergyOnTheMap(Driver& player) {
  const WarMemberPtr me = War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID());
  for (int slot = 1; slot <= 30; ++slot) {
    const std::string card = fmt::format("Rect_Down/Item{}/AllianceWarMemberItem", slot);
    if (player.Sees(card) && player.TextOf(card + "/NameRow/Text_Name") == me->Name())
      return player.Find(card)->Child("Rect_Energy/Text_Energy")->Get<Label>()->Text();
  }
  player.Fail("the map shows no card of the player");
}

// Attacks the enemy of a slot from its card with a full team, and ends the battle so.
void Attack(Driver& player, std::string_view slot, bool win) {
  player.Click(fmt::format("Rect_Up/{}", slot));
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(win ? "GameButton_Win" : "GameButton_Lose");
  player.WaitForWindow(WindowType::Window_BattleResult);
}

// Wins an attack on the first enemy and comes back to the war's map.
void WinTheFirstAttackAndComeBack(Driver& player) {
  Attack(player, "Item1", true);
  player.Click("GameButton_OK");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
}

// Auto fill places the heroes that have not yet attacked in this war; with every hero spent, it
// says that none is free, and the team stays empty.
TEST_F(AllianceWarFights, AutoFillWithEveryHeroSpentSaysNoneIsFree) {
  ReadyToAttack(player);
  for (const bool spent : {false, true}) {
    EditTeamNewModel::Ids used;
    if (spent) {
      for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) used.push_back(hero->ID);
    }
    EditTeamNewModel::Instance().SetAllianceWarAtkTeamUsedHero(used);
    // By its name: chosen the second time, the card holds its buttons in its middle.
    player.Click("Rect_Up/Item1/AllianceWarMemberItem/NameRow");
    player.Click("GameButton_Find");
    player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
    player.Click("GameButton_AutoFill");
    const TeamPtr team =
        EditTeamNewModel::Instance().GetShowTeamData(TeamType::AllianceBattleAtkTeam);
    EXPECT_EQ(team->TeamHeroIsEmpty(), spent) << spent;
    EXPECT_EQ(player.SeesText(Tr("edit_team_no_hero_free")), spent) << spent;
    player.Click("GameButton_Back");
    player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
    player.Settle();
  }
}

// The attack team is never saved on the server, yet one set up and not fought with is there at
// the next attack of the same war, whether the player went back or the lock was refused: less the
// heroes that have attacked since, and not at all in another war.
TEST_F(AllianceWarFights, AnUnfoughtAttackTeamComesBackInItsWarLessTheHeroesSpent) {
  ReadyToAttack(player);
  const auto heroes = [] {
    const TeamPtr team =
        EditTeamNewModel::Instance().GetShowTeamData(TeamType::AllianceBattleAtkTeam);
    std::vector<int> by_position;
    for (int position = 1; position <= TeamData::kPositions; ++position) {
      by_position.push_back(team->heroDict[position]);
    }
    return by_position;
  };
  const auto open = [&] {
    player.Click("Rect_Up/Item1/AllianceWarMemberItem/NameRow");
    player.Click("GameButton_Find");
    player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  };
  const auto back = [&] {
    player.Click("GameButton_Back");
    player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  };
  open();
  player.Click("GameButton_AutoFill");
  const std::vector<int> filled = heroes();
  ASSERT_GT(filled.at(1), 0);
  std::vector<int> less_first = filled;
  less_first[0] = 0;
  const int first = filled[0];

  struct Step {
    const char* what;
    std::function<void()> leave;  // the editor that is open
    std::vector<int> next;        // the heroes at the next opening, by position
  };
  const std::vector<Step> steps = {
      {"back", back, filled},
      {"lock refused",
       [&] {
         msg::SCLockTarget refused;
         refused.setResult(false);
         refused.setErrorCode(static_cast<int>(WarAttackError::Taken));
         refused.setTargetId(War().EnemyWarButtleInfo.GetWarMemberInfos().at(0)->Id);
         player.Push(refused);
       },
       filled},
      {"a hero attacked since",
       [&] {
         back();
         EditTeamNewModel::Instance().SetAllianceWarAtkTeamUsedHero({first});
       },
       less_first},
      {"another war",
       [&] {
         back();
         War().BattleUID += "-next";
       },
       std::vector<int>(TeamData::kPositions, 0)},
  };
  for (const Step& step : steps) {
    step.leave();
    player.Settle();
    ASSERT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar)) << step.what;
    open();
    EXPECT_EQ(heroes(), step.next) << step.what;
  }
}

TEST_F(AllianceWarFights, TheBattleShowsTheTeamSentAndTheResultThePointsWonOrMissed) {
  ReadyToAttack(player);
  player.Click("Rect_Up/Item1");
  player.Click("GameButton_Find");
  player.WaitForWindow(WindowType::Window_EditTeamAllianceWar);
  // The enemy's panel leaves the own team's positions free to tap.
  ASSERT_TRUE(player.Sees("EditTeamAllianceWarEnemy/nameText"));
  player.Click("Rect_Slots/HeroAndSoldierItem_New[4]/GameButton_NoData");
  player.Click("GameButton_AutoFill");
  const std::string power = player.TextOf("Text_TeamPower");
  EXPECT_NE(power, "0");
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  EXPECT_EQ(player.TextOf("Rect_OwnSide/Text_Power"), power);
  EXPECT_FALSE(player.Sees("Rect_OwnSide/text=Empty"));

  player.Click("GameButton_Win");
  player.WaitForWindow(WindowType::Window_BattleResult);
  ASSERT_EQ(War().AllianceWarAllLogs().size(), 1u);
  const int won = static_cast<int>(War().AllianceWarAllLogs()[0]->Point);
  EXPECT_GT(won, 0);
  EXPECT_EQ(player.TextOf("Text_Level"), fmt::format("+{} points", won));
  player.Click("GameButton_OK");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  EXPECT_EQ(MyEnergyOnTheMap(player), "2");

  // A defeat names what a win would have brought, and costs its energy like a win.
  const WarMemberPtr next = War().EnemyWarButtleInfo.GetWarMemberInfos().at(1);
  const int missed = static_cast<int>(next->CurrentPoint + next->BonusPoint);
  Attack(player, "Item2", false);
  EXPECT_EQ(player.TextOf("Text_Title"), "Defeat");
  EXPECT_EQ(player.TextOf("Text_Level"),
            fmt::format("A win would have brought {} points.", missed));
  EXPECT_FALSE(player.Sees("Text_LostHint"));
  player.Click("GameButton_OK");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Wait(1);
  EXPECT_EQ(War().CurEnergy, 1);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Energy"), "1");
  EXPECT_EQ(MyEnergyOnTheMap(player), "1");
}

TEST_F(AllianceWarFights, ABeatenMemberIsNotOfferedToFightAndShowsItsPowerBesideItsRevival) {
  ReadyToAttack(player);
  WinTheFirstAttackAndComeBack(player);
  // Chosen again on the way back, the card is tapped by its name, clear of its buttons.
  const std::string card = "Rect_Up/Item1/AllianceWarMemberItem";
  player.Click(card + "/NameRow");
  ASSERT_TRUE(player.Sees(card + "/Rect_Time"));
  ASSERT_TRUE(player.Sees(card + "/Rect_Power"));
  EXPECT_FALSE(player.Find(card + "/Rect_Time/Text_Time")
                   ->CanvasRect()
                   .Overlaps(player.Find(card + "/Rect_Power/Text_Power")->CanvasRect()));
  EXPECT_FALSE(player.Sees(card + "/GameButton_Attack"));
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), "Find Opponent");
  // The button looks for a living member instead, and locks nobody.
  player.Click("GameButton_Find");
  player.Wait(0.5);
  EXPECT_EQ(player.Server().Requests<msg::CSLockTarget>().size(), 1u);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamAllianceWar));
  EXPECT_EQ(player.TextOf("GameButton_Find/Text"), "Fight");
}

// The cards of either side that show the marks of the chosen one: energy, power and buttons.
std::vector<std::string> ChosenCards(Driver& player) {
  std::vector<std::string> chosen;
  for (const char* side : {"Rect_Up", "Rect_Down"}) {
    for (int slot = 1; slot <= 30; ++slot) {
      const std::string card = fmt::format("{}/Item{}/AllianceWarMemberItem", side, slot);
      if (!player.Sees(card)) continue;
      const int marks = player.Sees(card + "/Rect_Power") + player.Sees(card + "/Rect_Energy") +
                        player.Sees(card + "/Rect_Buttons") + player.Sees(card + "/Image_Select");
      if (marks > 0) chosen.push_back(fmt::format("{}/Item{} ({} of 4)", side, slot, marks));
    }
  }
  return chosen;
}

// Whether chosen again on the way back from a battle, by a tap or by the find button, the card
// chosen before gives up its marks.
TEST_F(AllianceWarFights, OneCardIsChosenAtATime) {
  ReadyToAttack(player);
  WinTheFirstAttackAndComeBack(player);
  player.Wait(0.5);
  EXPECT_THAT(ChosenCards(player), testing::ElementsAre("Rect_Up/Item1 (4 of 4)"));
  player.Click("Rect_Up/Item2");
  player.Wait(0.5);
  EXPECT_THAT(ChosenCards(player), testing::ElementsAre("Rect_Up/Item2 (4 of 4)"));
  player.Click("Rect_Up/Item1");
  player.Wait(0.5);
  EXPECT_THAT(ChosenCards(player), testing::ElementsAre("Rect_Up/Item1 (4 of 4)"));
  // Beaten, it is not the one the button goes for.
  player.Click("GameButton_Find");
  player.Wait(0.5);
  const std::vector<std::string> found = ChosenCards(player);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0], "Rect_Up/Item1 (4 of 4)");
  EXPECT_TRUE(found[0].ends_with("(4 of 4)")) << found[0];
}

// A card refreshed while its magnifier is held, as when its member's attack is logged and the
// scores move, keeps the tap: the release opens the member's sheet. A card that shows another
// member by the release, its own having left the war, takes the tap for nobody.
TEST_F(AllianceWarMap, ACardRefreshedUnderTheFingerKeepsItsTap) {
  ReadyToAttack(player);
  const std::string card = "Rect_Down/Item2/AllianceWarMemberItem";
  const auto shown = [&] {
    return player.Find<AllianceWarMemberItemScript>(card)->WarMemberInfo();
  };
  const WarMemberPtr member = shown();
  ASSERT_TRUE(member && !member->IsMySelf());
  const int64_t enemy = FirstEnemy();
  msg::SCDeleteWarGrid left;
  left.addHumanId(member->Id);
  struct Case {
    const char* what;
    std::function<void()> refresh;
    bool opens;
  };
  const Case cases[] = {
      {"an attack of its member is logged",
       [&] {
         player.Give([&](sandbox::Player& account) {
           sandbox::WinSampleWarAttack(account, member->Id, enemy);
         });
       },
       true},
      {"its member has left the war", [&] { player.Push(left); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    LookAt(player, card);
    ASSERT_TRUE(player.Sees(card + "/GameButton_Info"));
    player.HoldWhile(card + "/GameButton_Info", [&] {
      each.refresh();
      player.Settle();
    });
    EXPECT_EQ(player.IsOpen(WindowType::Window_AllianceWarPlayerInfo), each.opens);
    if (each.opens) {
      EXPECT_EQ(player.TextOf("Rect_Player/PlayerName"), member->Name());
      player.Click("Rect_Top/GameButton_Close");
      player.Settle();
    }
  }
  EXPECT_NE(shown()->Id, member->Id);
}

// A beaten member's revival means nothing once the war is over, whether its time ran out on the
// map or the war moved on to its result.
void EndTheWarWhileTheFirstEnemyRevives(Driver& player, bool toResult) {
  ReadyToAttack(player);
  WinTheFirstAttackAndComeBack(player);
  const std::string time = "Rect_Up/Item1/AllianceWarMemberItem/Rect_Time";
  ASSERT_TRUE(player.Sees(time));
  if (toResult) {
    MoveTo(player, AllianceWarStage::BattleEnd);
  } else {
    msg::SCLeagueWarUpdate update;
    update.setNextTime(ClientNow() + 1'000);
    player.Push(update);
  }
  player.Wait(2);
  ASSERT_TRUE(War().IsEndTime() || War().WarStage == AllianceWarStage::BattleEnd);
  EXPECT_TRUE(War().EnemyWarButtleInfo.GetWarMemberInfo(FirstEnemy())->IsDeath());
  EXPECT_FALSE(player.Sees(time));
}

TEST_F(AllianceWarFights, NoRevivalIsCountedDownOnceTheWarTimeHasRunOut) {
  EndTheWarWhileTheFirstEnemyRevives(player, false);
}

TEST_F(AllianceWarFights, NoRevivalIsCountedDownOnceTheWarHasItsResult) {
  EndTheWarWhileTheFirstEnemyRevives(player, true);
}

TEST_F(AllianceWarFights, TheEnergyLeftLapsesWithTheWarTime) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  OpenWarTab(player);
  EXPECT_EQ(player.TextOf("Text_BossEnergyNum"), "3/3");
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Settle();
  EXPECT_EQ(War().CurEnergy, 0);
  player.Restart();
  EXPECT_EQ(War().CurEnergy, 0);
}

// War energy is spent only in the war time: the tab counts it then, and before and after it shows
// no counter of nothing out of nothing. The titans' tab counts its own energy all along.
TEST_F(AllianceWarFights, TheTabCountsTheWarEnergyOnlyInTheWarTime) {
  const struct {
    AllianceWarStage stage;
    std::string shown;  // Or empty: no counter.
  } stages[] = {
      {AllianceWarStage::MatchBefore, ""},
      {AllianceWarStage::BattleBefore, ""},
      {AllianceWarStage::BattleBegan, "3/3"},
      {AllianceWarStage::BattleEnd, ""},
  };
  EnterWarAt(player, stages[0].stage);
  OpenWarTab(player);
  for (const auto& [stage, shown] : stages) {
    SCOPED_TRACE(static_cast<int>(stage));
    MoveTo(player, stage);
    player.Settle();
    EXPECT_EQ(player.Sees("Rect_Top/Rect_BossEnergy"), !shown.empty());
    if (!shown.empty()) EXPECT_EQ(player.TextOf("Text_BossEnergyNum"), shown);
  }
  player.Click("Toggle_Menu/Content/Item2");
  const PlayerModel& me = PlayerModel::Instance();
  EXPECT_EQ(player.TextOf("Rect_Top/Rect_BossEnergy/Image_BossEnergyBg/Text_BossEnergyNum"),
            fmt::format("{}/{}", me.BossEnergy(), me.Max_BossEnergy()));
}

// The player's card on the map shows the same energy as the bar at the top, also once what was
// left of it lapses with the war time.
TEST_F(AllianceWarFights, TheOwnCardsEnergyLapsesWithTheBars) {
  ReadyToAttack(player);
  WinTheFirstAttackAndComeBack(player);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Energy"), "2");
  EXPECT_EQ(MyEnergyOnTheMap(player), "2");
  MoveTo(player, AllianceWarStage::BattleEnd);
  player.Wait(1);
  ASSERT_EQ(player.Screen(), ScreenType::SCREEN_ALLIANCE_WAR);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Energy"), "0");
  EXPECT_EQ(MyEnergyOnTheMap(player), "0");
  player.Restart();
  EXPECT_EQ(War().MyWarButtleInfo.GetWarMemberInfo(PlayerModel::Instance().ID())->Energy, 0);
}

// Before the war time nobody holds energy, on the cards as in the bar; from then on each card
// counts its own member's, and its badge says whose it is.
TEST_F(AllianceWarFights, TheCardsHoldEnergyFromTheWarTimeAndTheirBadgeSaysWhose) {
  EnterWarAt(player, AllianceWarStage::BattleBefore);
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Energy"), "0");
  EXPECT_EQ(MyEnergyOnTheMap(player), "0");

  MoveTo(player, AllianceWarStage::BattleBegan);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Energy/Text_Energy"), "3");
  EXPECT_EQ(MyEnergyOnTheMap(player), "3");
  const std::string enemy = "Rect_Up/Item1/AllianceWarMemberItem";
  LookAt(player, enemy);
  EXPECT_EQ(player.TextOf(enemy + "/Rect_Energy/Text_Energy"), "3");
  player.Click(enemy + "/Rect_Energy/GameButton_Energy");
  EXPECT_TRUE(player.SeesText(
      fmt::format("Attacks that {} can still make in this war: 3. Your own war energy stands at "
                  "the top of the map.",
                  War().EnemyWarButtleInfo.GetWarMemberInfos().at(0)->Name())));
}

// The energy and its cap rise halfway through the war time; the energy's tip, on the tab and on
// the map, says so before it happens, in the language spoken.
TEST_F(AllianceWarFights, TheEnergyTipSaysHowTheEnergyAndItsCapRiseHalfWay) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  OpenWarTab(player);
  EXPECT_EQ(player.TextOf("Text_BossEnergyNum"), "3/3");
  player.Click("Rect_Top/Rect_BossEnergy");
  EXPECT_TRUE(player.SeesText(
      "The war time begins with 3; halfway through it, 3 more come and you can hold up to 6."));
  TipManager::HideAllTips();
  player.Find("TipsPostEvent")->SetActive(false);

  PlayerModel::Instance().SetLanguageSetting("de");
  // As after a battle, so that no opening tip is shown first.
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR,
                    AllianceWarMapParam{.ScreenId = 3, .IsBattle = true});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Click("Rect_Consume/Rect_Energy/Rect_Content");
  EXPECT_TRUE(
      player.SeesText("Die Kriegszeit beginnt mit 3; zur Hälfte kommen 3 dazu, und du "
                      "kannst bis zu 6 haben. Auf dem Schlachtfeld zählt die Uhr unter "
                      "deiner Energie bis dahin herunter."));
  PlayerModel::Instance().SetLanguageSetting("en");

  // Halfway, as the tip said; the client's clock learns the server's moved one at the next login.
  player.Server().MoveClock(std::chrono::milliseconds(War().NextCoverTime - ClientNow() + 1000));
  player.Wait(2);
  EXPECT_EQ(War().CurEnergy, 6);
  player.Restart();
  OpenWarTab(player);
  EXPECT_EQ(player.TextOf("Text_BossEnergyNum"), "6/6");
}

// The player levels up as a server rule would have it, pushes and all.
void LevelUpTo(Driver& player, int level) {
  player.Give([level](sandbox::Player& account) {
    account.Human().setLevel(level);
    account.Raise("player level", level);
  });
}

// Levelled up since joining, the player goes by the new level on their card and as the best of
// their side in the results.
TEST_F(AllianceWarFights, TheCardAndTheResultsShowTheLevelThePlayerHasNow) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  const int64_t me = PlayerModel::Instance().ID();
  const int level = PlayerModel::Instance().Level() + 3;
  LevelUpTo(player, level);
  EXPECT_EQ(War().MyWarButtleInfo.GetWarMemberInfo(me)->Level, level);
  const int64_t enemy = FirstEnemy();
  player.Give(
      [me, enemy](sandbox::Player& account) { sandbox::WinSampleWarAttack(account, me, enemy); });
  MoveTo(player, AllianceWarStage::BattleEnd);
  const auto& results = AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
  ASSERT_EQ(results.AllianceWarResultInfos().size(), 2u);
  EXPECT_EQ(results.AllianceWarResultInfos()[0].MemberId, me);
  EXPECT_EQ(results.AllianceWarResultInfos()[0].MemberLevel, level);
}

// A defeated member revives in three minutes, or at the war's end when that comes first: no card
// counts down past the war time.
struct Revival {
  int seconds_left;  // Of the war time, at the defeat.
  int revives_in;    // Seconds.
};

class AllianceWarRevival : public testing::TestWithParam<Revival> {
 protected:
  void SetUp() override { player.LogIn(); }
  Driver player;
};

TEST_P(AllianceWarRevival, NoCardRevivesAfterTheWarsEnd) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.Server().MoveClock(std::chrono::milliseconds(War().EndTime - ClientNow()) -
                            std::chrono::seconds(GetParam().seconds_left));
  player.Settle();
  const int64_t me = PlayerModel::Instance().ID();
  const int64_t enemy = FirstEnemy();
  player.Give(
      [me, enemy](sandbox::Player& account) { sandbox::WinSampleWarAttack(account, me, enemy); });
  const WarMemberPtr fallen = War().FindMember(enemy);
  ASSERT_EQ(fallen->Status, WarMemberInfo::kReviving);
  // From the war's end back to the revival.
  const int64_t before_the_end = War().EndTime - fallen->ResurgenceTime;
  EXPECT_GE(before_the_end, 0);
  EXPECT_NEAR(before_the_end, (GetParam().seconds_left - GetParam().revives_in) * 1000, 2000);
}

INSTANTIATE_TEST_SUITE_P(WarTimeLeft, AllianceWarRevival,
                         testing::Values(Revival{600, 180}, Revival{26, 26}), [](const auto& info) {
                           return fmt::format("{}SecondsLeft", info.param.seconds_left);
                         });

// The sides' scores move by what the log says each attack won, whole points, also once a member
// beaten again and again is worth less than a point more than its bonus.
TEST_F(AllianceWarFights, TheScoresMoveByWhatTheLogSays) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.Give([](sandbox::Player& account) { sandbox::HoldSampleWarStage(account); });
  const int64_t me = PlayerModel::Instance().ID();
  const int64_t enemy = FirstEnemy();
  for (int attack = 1; attack <= 6; ++attack) {
    const int before = War().MyWarButtleInfo.Point;
    player.Give(
        [me, enemy](sandbox::Player& account) { sandbox::WinSampleWarAttack(account, me, enemy); });
    const WarLogPtr log = War().AllianceWarAllLogs().at(0);
    EXPECT_EQ(log->Point, static_cast<int>(log->Point)) << "attack " << attack;
    EXPECT_EQ(War().MyWarButtleInfo.Point - before, static_cast<int>(log->Point))
        << "attack " << attack;
  }
}

TEST_F(AllianceWarFights, TheLogStripLeavesTheEnemysNamesInSight) {
  ReadyToAttack(player);
  player.Server().MoveClock(std::chrono::seconds(41));
  player.WaitFor<msg::SCAttackTargetMovie>();
  player.Server().MoveClock(std::chrono::seconds(6));
  player.WaitFor<msg::SCAddWarLog>();
  player.Wait(1);
  ASSERT_TRUE(player.Sees("Rect_Log/Scroll View/Item[0]"));
  const Rect strip = player.Find("Rect_View/Rect_Up/Rect_Log")->CanvasRect();
  const std::vector<std::string> cards = CardsOf(player, "Rect_Up");
  ASSERT_FALSE(cards.empty());
  for (const std::string& card : cards)
    EXPECT_FALSE(strip.Overlaps(player.Find(card + "/NameRow/Text_Name")->CanvasRect())) << card;
}

}  // namespace

namespace {

using AllianceWarMapBack = PlayedGame;

// One Back on the war map leaves it for the alliance's war tab it was opened from, and says nothing
// of quitting: the city is not what the player leaves. Only Back in the city itself warns.
TEST_F(AllianceWarMapBack, LeavesForTheWarTabAndDoesNotWarnOfQuitting) {
  EnterWarAt(player, AllianceWarStage::BattleBegan);
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
  player.Click("GameButton_Battlefield");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Settle();

  player.Back();
  player.WaitForWindow(WindowType::Window_Alliance);
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);
  EXPECT_FALSE(player.SeesText("Press back again"));

  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Alliance));
  EXPECT_FALSE(player.SeesText("Press back again"));
  player.Back();
  EXPECT_TRUE(player.SeesText("Press back again"));
}

// Once the war the map shows is over and the next one begins, there is no field to show: the map,
// its menu open or not, makes way for the war tab, which counts down to the next match.
TEST_F(AllianceWarMapBack, TheMapOfAnEndedWarMakesWayForTheNextWar) {
  EnterWarAt(player, AllianceWarStage::BattleEnd);
  OpenWarTab(player);
  player.Click("Item2/GameButton_Battlefield");
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Click("Rect_Setting/GameButton_Setting");
  ASSERT_TRUE(TipManager::IsShown(TipsType::AllianceWarMenuTips));

  Pass(player, std::chrono::minutes(5));
  ASSERT_EQ(War().WarStage, AllianceWarStage::MatchBefore);
  player.Settle();
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);
  EXPECT_FALSE(TipManager::IsShown(TipsType::AllianceWarMenuTips));
  ASSERT_TRUE(player.IsOpen(WindowType::Window_Alliance));
  EXPECT_TRUE(player.Sees("Item1/Rect_MatchmakingIn"));
  EXPECT_FALSE(player.SeesText("WAR OVER"));

  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Alliance));
}

// The other ways out of the alliance's tabs and of the city are windows, which Back closes alone.
TEST_F(AllianceWarMapBack, TheWindowsOverTheCityCloseWithoutAWarning) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account, true); });
  const std::pair<const char*, int> cases[] = {
      {"the titan hunt", WindowType::Window_AllianceTitanHunt},
      {"the raid", WindowType::Window_EnemyRaid},
      {"the tournament", WindowType::WINDOW_TOURNAMENTBATTLELOG},
      {"the mines", WindowType::Window_MineList},
  };
  for (const auto& [what, window] : cases) {
    player.Open(window);
    player.Back();
    EXPECT_FALSE(player.IsOpen(window)) << what;
    EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN) << what;
    EXPECT_FALSE(player.SeesText("Press back again")) << what;
  }
}

}  // namespace

namespace {

// The chest's tip stands just under the chest's row, as far towards the chest's side as a tip may
// stand from the middle in that shape, and not far down over the war's row and its opting-in
// switch. A tap on the tip itself closes it, as a tap anywhere else does, and reaches nothing
// beneath.
TEST(AllianceWarChestTip, StandsJustBelowTheChestAndATapOnItClosesIt) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    player.Give([](sandbox::Player& account) {
      sandbox::FoundSampleWarAlliance(account, true);
      sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
    });
    player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
    player.Click("Rect_Chest/Image_Chest");
    player.Settle();
    const Rect chest = player.Find("Rect_Chest/Image_Chest")->CanvasRect();
    const Ref<Node> tip = player.Find("AllianceTips");
    const Rect shown = tip->CanvasRect();
    EXPECT_LE(shown.max.y, chest.min.y) << shape;
    EXPECT_GE(shown.max.y, chest.min.y - 16) << shape;
    // Under the chest, as far as the screen's side lets it: its left end no further out than the
    // chest's, or at the screen's margin.
    const float left_end =
        std::max(chest.min.x, -ScreenSize().x / 2 + AllianceTipsScript::kEdgeMargin);
    EXPECT_LE(shown.min.x, chest.max.x) << shape;
    EXPECT_LE(shown.min.x, left_end + 1) << shape;
    EXPECT_GE(shown.min.x, -ScreenSize().x / 2) << shape;

    // Where the tip lies over a button of the war's row, the tap is the tip's: the button under
    // it opens nothing.
    Vec2 tap = ScreenCentreOf(*tip);
    for (const Ref<GameButton>& button :
         player.Find("Window_Alliance")->GetAllInChildren<GameButton>()) {
      const Node& node = button->GetNode();
      if (node.IsActiveInTree() && shown.Overlaps(node.CanvasRect())) {
        tap = CanvasToScreen(shown.Intersection(node.CanvasRect()).Center());
        break;
      }
    }
    player.ClickAt(tap);
    player.Settle();
    EXPECT_FALSE(TipManager::IsShown(TipsType::AllianceTips)) << shape;
    EXPECT_EQ(WindowManager::CurrentWindow(), WindowType::Window_Alliance) << shape;

    // The bar ends in a second chest: a tap there shows the tip under that one.
    player.Click("Rect_Chest/Rect_Progress/Rect_Box/Image_Box");
    player.Settle();
    const Rect box = player.Find("Rect_Box/Image_Box")->CanvasRect();
    const Rect under_box = player.Find("AllianceTips")->CanvasRect();
    const float right_end =
        std::min(box.max.x, ScreenSize().x / 2 - AllianceTipsScript::kEdgeMargin);
    EXPECT_LE(under_box.max.y, box.min.y) << shape;
    EXPECT_GE(under_box.max.x, box.min.x) << shape;
    EXPECT_GE(under_box.max.x, right_end - 1) << shape;
  });
}

}  // namespace
