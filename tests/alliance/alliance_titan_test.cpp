// What the client makes of the alliance's titan hunt, and of the notices about its membership.

#include <gmock/gmock.h>

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/params.h"
#include "alliance/ui/alliance_cells.h"
#include "alliance/ui/titan_marker.h"
#include "alliance/ui/titans_panel.h"
#include "artifacts/model/artifact_model.h"
#include "assets/asset_resource_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "campaign/model/mission_model.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "common/jump_manager.h"
#include "config/config_extend.h"
#include "config/tables/conf_alliance_boss.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_monster.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_task.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/backend/window_pixels.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "home/model/building_types.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/english_numbers.h"
#include "tests/support/gallery_entry.h"
#include "tests/support/league_push.h"
#include "tests/support/played_game.h"
#include "tools/gallery/entries/pop_ups.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"

namespace {

using W = WindowType;
using AllianceTitans = PlayedGame;

msg::DLeagueBossEvent Attack(int64_t who, const char* name, int damage, int64_t when) {
  msg::DLeagueBossEvent attack;
  attack.setHumanId(who);
  attack.setName(name);
  attack.setDamage(damage);
  attack.setLogTime(when);
  return attack;
}

void Push(Driver& player, int status, std::initializer_list<msg::DLeagueBossEvent> attacks,
          int titan = 1) {
  msg::SCLeagueUpdate push = PushOfThePlayersAlliance();
  msg::DLeagueUpdateInfo& update = *push.mutable_updateinfo();
  msg::DLeagueMember& other = *update.add_memberadd();
  other.setHumanId(8);
  other.setName("Brenna");
  other.setRank(4);
  msg::DLeagueBoss& boss = *update.mutable_bossinfo();
  boss.setSn(titan);
  boss.setHp(1000);
  boss.setStatus(status);
  boss.setNextTime(Driver::kFirstMoment + 3'600'000);
  for (const auto& attack : attacks) *boss.add_events() = attack;
  player.Push(push);
}

AllianceTitanData& Titans() {
  return AllianceModel::Instance().MyAllianceData().AllianceTitanData();
}

TEST_F(AllianceTitans, TotalsAttacksAndRanksByDamageThenTime) {
  const int64_t me = PlayerModel::Instance().ID();
  // A member who left (7), the player twice, and a member who never attacked (8).
  Push(player, kTitanActive,
       {Attack(7, "Gone", 300, 10), Attack(me, "Me", 200, 20), Attack(me, "Me", 100, 30)});
  const auto top = Titans().GetTopAllianceTitanDamageList();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].MemberId, 7);  // 300 first, and earlier than the player's 300.
  EXPECT_EQ(top[1].Damage, 300);
  EXPECT_EQ(top[1].AttackCount, 2);
  EXPECT_TRUE(Titans().IsIAttack);

  const auto all = Titans().GetAllianceTitanDamageList();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.back().MemberName, "Brenna");
  EXPECT_EQ(all.back().AttackCount, 0);
  EXPECT_EQ(Titans().AllianceTitanEventList().front().LogTime, 30);  // The newest first.
}

// The titans tab follows the hunt behind the members tab.
TEST_F(AllianceTitans, ATitanThatComesWhileTheMembersTabIsOpenIsReadyOnTheTitansTab) {
  Push(player, kTitanActive, {});
  msg::SCLeagueInit closed;
  closed.setHasLeague(true);
  closed.mutable_leagueinfo()->setLeagueId(42);
  player.Push(closed);
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Members});
  Push(player, kTitanActive, {Attack(8, "Brenna", 700, Driver::kFirstMoment)});
  player.Click("Toggle_Menu/Content/Item2");
  EXPECT_TRUE(player.Sees("Item2/GameButton_Attack"));
  EXPECT_FALSE(player.TextOf("Item2/Text_Name").empty());
}

TEST_F(AllianceTitans, ListsTheNextTitanFirstOnceTheHuntIsOver) {
  Push(player, kTitanActive, {});
  EXPECT_EQ(Titans().GetAllianceTitanInfoList().size(), 1u);
  EXPECT_EQ(Titans().GetCurAllianceTitanInfo()->Id, 1);

  Push(player, kTitanDefeated, {});
  const auto slots = Titans().GetAllianceTitanInfoList();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->Id, 0);
  EXPECT_EQ(slots[0]->EndTime, Driver::kFirstMoment + 3'600'000);
  EXPECT_EQ(slots[1]->EndTime, 0);

  // Without a record the hunt is closed, and the attacks of the last one stay.
  msg::SCLeagueInit init;
  init.setHasLeague(true);
  init.mutable_leagueinfo()->setLeagueId(42);
  Titans().SetAllianceTitanEvent({.MemberId = 5, .Damage = 1});
  player.Push(init);
  EXPECT_EQ(Titans().CurAllianceTitanInfo()->EndTime, -1);
  EXPECT_TRUE(Titans().IsClose);
}

// Only a titan that is over is looked at rather than attacked; a state the client does not know
// of still offers the attack.
TEST_F(AllianceTitans, TheTitansButtonSaysWhatItLeadsTo) {
  struct Case {
    int state;
    const char* button;
    const char* said;
  };
  const Case cases[] = {
      {kTitanActive, "Attack", ""},
      {kTitanDefeated, "View", "titan_defeated_desc_001"},
      {kTitanEscaped, "View", "titan_escaped_desc_001"},
      {4, "Attack", ""},
  };
  Push(player, kTitanActive, {});
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.state);
    Push(player, each.state, {});
    player.Settle();
    EXPECT_EQ(player.TextOf("Item2/Text_Attack"), each.button);
    EXPECT_EQ(player.TextOf("Item2/Text_State"), *each.said ? Tr(each.said) : "");
  }
}

// A titan that is over is no longer said to escape: the hunt window keeps it in view, and tells
// when the next one comes, as the titans tab does.
TEST_F(AllianceTitans, TheHuntWindowKeepsAnEndedTitanInViewAndTellsWhenTheNextComes) {
  const struct {
    int state;
    const char* time;
  } cases[] = {
      {kTitanActive, "Escapes in "},
      {kTitanDefeated, "The next titan arrives in "},
      {kTitanEscaped, "The next titan arrives in "},
  };
  Push(player, kTitanActive, {});
  player.Open(W::Window_AllianceTitanHunt, Titans().GetCurAllianceTitanInfo());
  for (const auto& each : cases) {
    SCOPED_TRACE(each.state);
    Push(player, each.state, {});
    player.Settle();
    EXPECT_EQ(player.TextOf("Rect_TitanInfo/Top/Name"), "Ember Wyrm");
    EXPECT_TRUE(player.Sees("Rect_TitanInfo/Middle/BodyParent"));
    EXPECT_THAT(player.TextOf("Rect_TitanInfo/Middle/TimeLeft/Text"),
                testing::StartsWith(each.time));
  }
}

// A titan's skill is its own: no other kind of monster, titan or not, bears its name.
TEST_F(AllianceTitans, EachTitansSkillIsItsOwn) {
  int titans = 0;
  for (const ConfAllianceBoss& titan : ConfAllianceBoss::array()) {
    const auto monster = TitanFacts::GetConfMonster(titan.sn);
    ASSERT_TRUE(monster) << titan.sn;
    ++titans;
    for (const ConfMonster& other : ConfMonster::array()) {
      if (other.name == monster->name) continue;
      EXPECT_NE(other.specialSkill, monster->specialSkill)
          << Tr(monster->name) << " has the skill of " << Tr(other.name);
    }
  }
  EXPECT_GE(titans, 2);
}

TEST_F(AllianceTitans, ATitanStandsOnACardOfItsKindFramedInItsElementsColour) {
  Push(player, kTitanActive, {});  // The sample's first titan is an ordinary one.
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  EXPECT_TRUE(player.Sees("Item2/Image_Ordinary"));
  EXPECT_FALSE(player.Sees("Item2/Image_Rare"));
  EXPECT_FALSE(player.Sees("Item2/Image_RareFrame2"));
  EXPECT_TRUE(player.Sees("Item2/Image_IconLabel"));

  constexpr int kRare = 2;
  Push(player, kTitanActive, {}, kRare);
  EXPECT_TRUE(player.Sees("Item2/Image_Rare"));
  const auto element = ConfRelation::Get(TitanFacts::GetConfMonster(kRare)->relation);
  const Color colour = TextUtil::GetColorFromHtml(element->cardFrameColor);
  EXPECT_EQ(player.Find<Image>("Item2/Image_RareFrame2")->Tint(), colour);

  player.Open(W::Window_AllianceTitanHunt, Titans().GetCurAllianceTitanInfo());
  EXPECT_TRUE(player.Sees("Frames/Frame1"));
  EXPECT_EQ(player.Find<Image>("Frames/Frame2")->Tint(), colour);
}

TEST_F(AllianceTitans, AHuntsResultPopsUpAndIsMarkedSeen) {
  Push(player, kTitanDefeated, {});
  msg::SCLeagueBossResultMsg result;
  result.setBossId(1);
  result.setStatus(kTitanEscaped);
  result.setScoreRank("B");
  result.setReducedLevel(4);
  result.setDamage(900);
  result.addPlayers().setName("Aldric");
  player.Push(result);
  player.WaitForWindow(W::Window_AllianceTitanHuntResults);
  EXPECT_EQ(player.TextOf("Rect_Award/Title/Text"), "Rewards - IV");
  EXPECT_TRUE(player.Sees("Rect_Award/Title/Image"));  // An escape also explains the rewards.
  EXPECT_EQ(player.Server().Requests<msg::CSClearBossReward>().size(), 1u);
  player.Click("GameButton_Confirm");
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
}

// The result names the player as the player is named now, though the hunt knew an older name;
// other attackers keep the names it sent.
TEST_F(AllianceTitans, AHuntsResultNamesThePlayerByTheNameTheyHaveNow) {
  Push(player, kTitanDefeated, {});
  const struct {
    int64_t id;
    const char* sent;
    std::string shown;
  } rows[] = {
      {PlayerModel::Instance().ID(), "Old Name", PlayerModel::Instance().Name()},
      {8, "Brenna", "Brenna"},
  };
  ASSERT_NE(rows[0].shown, rows[0].sent);
  msg::SCLeagueBossResultMsg result;
  result.setBossId(1);
  result.setStatus(kTitanDefeated);
  for (const auto& row : rows) {
    msg::DLeagueBossTopPlayer& top = result.addPlayers();
    top.setHumanId(row.id);
    top.setName(row.sent);
    top.setDamage(500);
  }
  player.Push(result);
  player.WaitForWindow(W::Window_AllianceTitanHuntResults);
  for (int i = 0; i < std::ssize(rows); ++i) {
    EXPECT_EQ(player.TextOf(fmt::format("Rect_Grade/Item3/Scroll View/Item[{0}]/Text_Value", i)),
              rows[i].shown + "  500");
  }
}

// The gallery's felled titan lost its hit points to the attackers its result lists, and the
// player's own damage is the player's row.
TEST_F(AllianceTitans, TheSampleFelledTitanLostWhatItsAttackersDealt) {
  ShowEntry("1814", player);
  const AllianceTitanResult& result = Titans().TitanResult();
  ASSERT_EQ(result.CurTitanHp, 0);
  ASSERT_FALSE(result.m_MemberDamageInfoList.empty());
  int dealt = 0;
  for (const MemberDamageInfo& attacker : result.m_MemberDamageInfoList) dealt += attacker.Damage;
  EXPECT_EQ(dealt, result.MaxTitanHp());
  EXPECT_EQ(result.m_MemberDamageInfoList.front().MemberName, PlayerModel::Instance().Name());
  EXPECT_EQ(result.m_MemberDamageInfoList.front().Damage, result.Damage);
}

TEST(AllianceHarpoons, FillsEachStageInTurn) {
  const struct {
    std::vector<int> thresholds;
    int hits;
    std::array<float, 3> shares;
  } cases[] = {
      {{10, 30, 60}, 20, {1, 0.5F, 0}},
      {{10, 30, 60}, 75, {1, 1, 1}},
      {{10, 30}, 20, {0, 0, 0}},
      {{0, 0, 10}, 5, {1, 1, 0.5F}},  // Stages of no width do not divide by zero.
  };
  for (const auto& [thresholds, hits, shares] : cases) {
    EXPECT_EQ(AllianceHarpoonHit::Progress(thresholds, hits), shares) << hits;
  }
}

// With a hunter lodge the hunt counts the alliance's harpoons; their tip opens beside its button.
TEST_F(AllianceTitans, TheHarpoonTipStandsBesideItsButton) {
  constexpr int kFreeSlot = 1015, kHunterLodge = 1801;
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account);
    sandbox::PlaceBuilding(account, kFreeSlot, kHunterLodge);
  });
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  player.Click("Item2/GameButton_Attack");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  const std::string button = "Rect_TitanInfo/Middle/HarpoonHitGroup/GameButton";
  ASSERT_TRUE(player.Sees(button));
  EXPECT_EQ(player.TextOf("HarpoonHitGroup/Progress3/Text"), "60");
  player.Click(button);
  ASSERT_TRUE(TipManager::IsShown(TipsType::CommonTips));
  const Vec2 expected = player.Find(button)->WorldPosition() + Vec2{0.5F, -1.4F};
  // Across, the panel keeps to the screen; its height is the button's.
  EXPECT_NEAR(TipManager::Panel(TipsType::CommonTips)->WorldPosition().y, expected.y, 0.01F);
}

TEST_F(AllianceTitans, ARemovalNoticeLeadsBackToJoiningWithWhateverItSays) {
  msg::SCLeagueNotice notice;
  notice.setType(2);
  notice.addParams("Moira");
  AllianceNotificationModel::ShowAllianceTwiceNotarize(notice);
  player.WaitForWindow(W::Window_AllianceCreated);
  player.WaitForWindow(W::Window_AllianceTwiceNotarize);
  EXPECT_EQ(player.TextOf("Image/Text_Info"), " removed you from .");
}

TEST_F(AllianceTitans, TheWayInTellsTooLowALevelWhenItOpens) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(1); });
  player.Click("GameButton_alliance");
  player.WaitForWindow(W::Window_AllianceTwiceNotarize);
  EXPECT_TRUE(player.SeesText("Alliances open at level"));
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceCreated));
}

// Each line of the log is a sentence that begins at the list's left edge, and so does each top
// attacker, with the damage at the right edge: on a phone and on a wider tablet alike.
TEST(TitanHuntLog, LinesAreSentencesFlushWithTheirList) {
  struct Case {
    const char* language;
    std::vector<std::string> lines;
  };
  for (const auto& [language, lines] :
       {Case{"en", {"Just now Brenna dealt 2,100 damage.", "15m ago Aldric dealt 5,400 damage."}},
        Case{"de",
             {"Gerade eben verursachte Brenna 2.100 Schaden.",
              "Vor 15\u00a0Min. verursachte Aldric 5.400 Schaden."}}}) {
    for (const WindowPixels window : {WindowPixels{540, 960}, WindowPixels{720, 960}}) {
      const std::string where = fmt::format("{} {}x{}", language, window.width, window.height);
      Driver player({}, language);
      player.UseWindow(window);
      player.LogIn();
      player.Give([](sandbox::Player& account) {
        sandbox::FoundSampleAlliance(account);
        sandbox::AddSampleTitanAttack(account, "Aldric", 5400);
      });
      player.Wait(15 * 60);
      player.Give(
          [](sandbox::Player& account) { sandbox::AddSampleTitanAttack(account, "Brenna", 2100); });
      player.Open(W::Window_AllianceTitanHunt, AllianceTitanInfo{});
      player.Settle();
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string row = fmt::format("Rect_Members/Scroll View/Item[{}]/Text_Log", i);
        EXPECT_EQ(player.TextOf(row), lines[i]) << where;
      }
      const auto expect_flush = [&](const char* list, const char* text, bool right) {
        const Rect view = player.Find<VirtualList>(list)->Viewport()->CanvasRect();
        // The labels are aligned to the side that they stand at.
        const Rect drawn = player.Find(fmt::format("{}/Item[0]/{}", list, text))->CanvasRect();
        EXPECT_NEAR(right ? drawn.max.x : drawn.min.x, right ? view.max.x : view.min.x, 4)
            << where << " " << text;
      };
      expect_flush("Rect_Members/Scroll View", "Text_Log", false);
      expect_flush("Rect_TopAttackers/Scroll View", "Text_Name", false);
      expect_flush("Rect_TopAttackers/Scroll View", "Text_Damage", true);
    }
  }
}

}  // namespace

namespace {

TEST_F(AllianceTitans, ARankingRowSizesItsTextsByLength) {
  const Ref<Node> row = InstantiateUI("Window_Alliance/AllianceRankItem");
  const Ref<AllianceRankItem> item = row->Require<AllianceRankItem>();
  const struct {
    int ranking;
    std::string name;
    float rank_size, name_size;
  } cases[] = {{99, std::string(15, 'a'), 80, 45},
               {100, std::string(16, 'a'), 60, 40},
               {1, std::string(21, 'a'), 80, 30},
               // Counted by characters, not bytes: 16 in 30 bytes, and 10 in 30.
               {2, "Железная стража!", 80, 40},
               {3, "钢铁之盟钢铁之盟钢铁", 80, 45}};
  for (const auto& [ranking, name, rank_size, name_size] : cases) {
    msg::DLeagueRankingInfo info;
    info.setId(5);
    info.setName(name);
    info.setLeader("Moira");
    info.setBanner(215);
    info.setBannerBackgroud(102);
    info.setScore(10);
    info.setRanking(ranking);
    item->SetItemData(info, 0);
    EXPECT_EQ(row->Find("mRankText")->Require<Label>()->FontSize(), rank_size) << ranking;
    EXPECT_EQ(row->Find("mAllianceNameText")->Require<Label>()->FontSize(), name_size) << name;
  }
  row->Destroy();
}

}  // namespace

namespace {

// A place drawn for this titan before the map's chapters moved is drawn again where the map has
// room for it now; one still on the map is kept for the titan's whole stay.
TEST_F(AllianceTitans, ATitanDrawnWhereTheMapNoLongerHasAPlaceIsDrawnAgain) {
  Preferences& preferences = Service<Preferences>();
  for (const auto& [x, y, kept] :
       {std::tuple{540, 1180, false}, std::tuple{0, 1455, false}, std::tuple{0, 1472, true}}) {
    preferences.SetInt("SetAllianceTitanData", std::numeric_limits<int>::max());
    preferences.SetInt("SetAllianceTitanDataX", x);
    preferences.SetInt("SetAllianceTitanDataY", y);
    Push(player, kTitanActive, {});
    EXPECT_EQ(Titans().CurTitanPos(), Vec2(0, 1472)) << x << ", " << y;
    EXPECT_EQ(preferences.GetInt("SetAllianceTitanData") == std::numeric_limits<int>::max(), kept);
  }
}

TEST_F(AllianceTitans, TheMapMarkerShowsTheAlliancesTitanWhereItStands) {
  const Ref<Node> marker = InstantiateUI("Window_Alliance/AllianceTitanBossItem");
  const Ref<AllianceTitanBossItemScript> item = marker->Require<AllianceTitanBossItemScript>();
  item->OpenData();
  EXPECT_FALSE(marker->Find("Rect_Root")->IsActive());  // Not in an alliance.
  item->CrossFadeAlpha(1, false, 0);  // The map's markers come back: it stays away.
  EXPECT_FALSE(marker->Find("Rect_Root")->IsActive());

  Push(player, kTitanActive, {});
  item->OpenData();
  EXPECT_TRUE(marker->Find("Rect_Root")->IsActive());
  EXPECT_TRUE(marker->Find("Rect_Titan")->IsActive());
  EXPECT_EQ(marker->LocalPosition(), Titans().CurTitanPos());
  // Its plate names it.
  EXPECT_EQ(marker->Find("Slider_Hp/Text_Name")->Require<Label>()->PlainText(), "Ember Wyrm");
  item->Close();
  marker->Destroy();
}

}  // namespace

namespace {

using TitanHunt = PlayedGame;

std::string TopAttacker(int row) {
  return fmt::format("Rect_Grade/Item3/Scroll View/Item[{0}]/Text_Value", row);
}

// From the alliance's titans through the hunt to the team editor of its attack.
void OpenTitanAttack(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  player.Click("Item2/GameButton_Attack");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  player.Click("GameButton_Next");
  player.WaitForWindow(W::Window_EditTeam);
  player.Click("GameButton_AutoFill");
}

// With one titan energy left, an attack won, up to its result.
void WinWithTheLastEnergy(Driver& player) {
  OpenTitanAttack(player);
  player.Give([](sandbox::Player& account) { account.Human().setBossEnergy(1); });
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click("GameButton_Win");
  player.WaitForWindow(W::Window_AllianceTitanHuntResult);
}

// In the open editor, another troop of its element for the first position's hero, as the
// player picks it from the list; its id, or 0 when there is none.
int PickAnotherTroopForTheFirstHero(Driver& player) {
  player.Click("Toggle_Troops");
  player.Click("Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Troops");
  const int leading = EditTeamNewModel::Instance().GetShowTeamData(1)->troopDict[1];
  for (int i = 0; i < player.Count("Scroll_PickTroops/TroopsItem_New"); ++i) {
    const auto card =
        player.Find<TroopsItem_New>(fmt::format("Scroll_PickTroops/TroopsItem_New[{}]", i));
    if (card->TroopID() == leading) continue;
    player.Click(card);
    return card->TroopID();
  }
  return 0;
}

// The artifacts of team 1 as its editor shows them, by position.
std::vector<int> ArtifactsOfTheFirstTeam() {
  const TeamPtr team = EditTeamNewModel::Instance().GetShowTeamData(1);
  std::vector<int> artifacts;
  for (int position = 1; position <= TeamData::kPositions; ++position) {
    artifacts.push_back(team->artifactDict[position]);
  }
  return artifacts;
}

// There is one team 1: what a campaign battle took it into the titan's attack shows, and what
// the titan's attack took it into the campaign's editor shows, troops, artifacts and all.
TEST_F(TitanHunt, TheTeamTakenIntoOneBattleIsTheOneTheOtherEditorShows) {
  // A stronghold that has opened the artifacts, so that the heroes wear some.
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account);
    sandbox::OpenSampleArtifacts(account);
  });
  player.Restart();
  CloseLoginPopUps(player);
  ASSERT_TRUE(ArtifactModel::Instance().IsOpen());
  const auto open_titans = [&] {
    player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
    player.Click("Item2/GameButton_Attack");
    player.WaitForWindow(W::Window_AllianceTitanHunt);
    player.Click("GameButton_Next");
    player.WaitForWindow(W::Window_EditTeam);
  };
  const auto open_level = [&] {
    player.Open(W::Window_EditTeam,
                EditTeamParamMain{.CombatLevelsID = 10101, .teamId = 1, .isFillItem = true});
  };
  struct Way {
    const char* from;
    std::function<void()> open_first, open_second;
    int result;
    const char* leave;  // The result's way out.
  };
  const Way ways[] = {
      {"the campaign", open_level, open_titans, W::Window_BattleResult, "GameButton_OK"},
      {"the titan", open_titans, open_level, W::Window_AllianceTitanHuntResult,
       "Rect_Top/GameButton_Close"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.from);
    way.open_first();
    // The fill gives the heroes what fits them, artifacts among it, as the editor shows.
    player.Click("GameButton_AutoFill");
    const int troop = PickAnotherTroopForTheFirstHero(player);
    ASSERT_NE(troop, 0) << "no other troop to pick";
    const std::vector<int> artifacts = ArtifactsOfTheFirstTeam();
    ASSERT_GT(std::ranges::count_if(artifacts, [](int id) { return id > 0; }), 0);
    const std::string name = player.TextOf("Rect_Slots/HeroAndSoldierItem_New[0]/Text_Name");
    const std::string power = player.TextOf("Text_TeamPower");
    FightFromTheTeam(player, "GameButton_Win", way.result);
    player.Click(way.leave);
    player.Settle();

    way.open_second();
    EXPECT_EQ(EditTeamNewModel::Instance().GetShowTeamData(1)->troopDict[1], troop);
    EXPECT_EQ(ArtifactsOfTheFirstTeam(), artifacts);
    player.Click("Toggle_Troops");
    EXPECT_EQ(player.TextOf("Rect_Slots/HeroAndSoldierItem_New[0]/Text_Name"), name);
    EXPECT_EQ(player.TextOf("Text_TeamPower"), power);
    player.Click("GameButton_Back");
    player.Settle();
  }
}

TEST_F(TitanHunt, AnAttackIsFoughtDamagesTheTitanAndIsLogged) {
  OpenTitanAttack(player);
  const int energy = PlayerModel::Instance().BossEnergy();
  const int full = Titans().GetCurAllianceTitanInfo()->CurHp;
  EXPECT_FALSE(player.Sees("GameButton_Save"));
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  EXPECT_EQ(player.TextOf("Text_Level"), "Ember Wyrm");
  EXPECT_EQ(player.TextOf("Text_Enemies"), fmt::format("Hit points: {0}/{0}", InEnglish(full)));
  EXPECT_FALSE(player.Sees("Rect_OwnSide/text=Empty"));
  player.Click("GameButton_Win");

  // Back where the hunt was opened, with what the battle did.
  player.WaitForWindow(W::Window_AllianceTitanHuntResult);
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);
  EXPECT_EQ(PlayerModel::Instance().BossEnergy(), energy - 1);
  const int left = Titans().GetCurAllianceTitanInfo()->CurHp;
  EXPECT_LT(left, full);
  EXPECT_EQ(player.TextOf("Rect_Results/Damage"), "Your damage: " + InEnglish(full - left));
  EXPECT_EQ(player.TextOf("Rect_Results/TopPlayer"),
            "Top attacker: " + PlayerModel::Instance().Name());
  EXPECT_THAT(player.TextOf("Rect_Results/TimeLeft"),
              testing::StartsWith("The titan escapes in 23h"));
  player.Click("GameButton_AttackAgain");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  EXPECT_THAT(player.TextOf("Rect_Members/Scroll View/Item[0]/Text_Log"),
              testing::HasSubstr(InEnglish(full - left)));
  ASSERT_EQ(Titans().AllianceTitanEventList().size(), 1u);
  EXPECT_EQ(Titans().AllianceTitanEventList().front().MemberId, PlayerModel::Instance().ID());
}

// After a rename the hunt's log and its top attackers name the player as they are called now.
TEST_F(TitanHunt, ItsLogAndTopAttackersFollowARename) {
  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Click("GameButton_AttackAgain");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  const std::string renamed = PlayerModel::Instance().Name() + " Eishand";
  player.Give([renamed](sandbox::Player& account) {
    account.Human().setName(renamed);
    account.Raise("renamed");
  });
  player.Settle();
  EXPECT_THAT(player.TextOf("Rect_Members/Scroll View/Item[0]/Text_Log"),
              testing::HasSubstr(renamed));
  EXPECT_EQ(player.TextOf("Rect_TopAttackers/Scroll View/Item[0]/Text_Name"), "1. " + renamed);
}

// The way to the map after an attack leads to the map that the titan stands on, and to the titan,
// whichever map the player had entered last.
TEST_F(TitanHunt, TheWayToTheMapLeadsToTheTitan) {
  JumpManager::Instance().SaveSeason(2);
  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Click("GameButton_ToMap");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Wait(1);  // The map slides to the titan, and no further than its edges.
  EXPECT_TRUE(player.CanClick("BossItem/GameButton_Item"));
  const Rect screen = Service<Scene>().Root().CanvasRect();
  EXPECT_EQ(player.Find("Image_Map")->CanvasRect().Intersection(screen), screen);
  player.Click("BossItem/GameButton_Item");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
}

// The city's way to the map leads, after a restart too, to the map last entered: the second
// season's when a task's Go went there, and the first's once the titan's way went there since.
TEST_F(TitanHunt, TheMapAfterARestartIsTheOneLastEnteredByATaskOrTheTitansWay) {
  player.Server().MoveClock(std::chrono::days(200));  // Every chapter has opened.
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 28); });
  player.Restart();
  CloseLoginPopUps(player);
  player.Click("GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
  const std::vector<MissionPtr> tasks = Window_MissionScript::SortedMissions();
  const auto story = std::ranges::find_if(
      tasks, [](const MissionPtr& task) { return task->ConfTask->taskPara3 == std::vector{2}; });
  ASSERT_NE(story, tasks.end());
  player.Click(Format("MissionItem[{0}]/GameButton_Go", story - tasks.begin()));
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  const auto the_map_after_a_restart = [&] {
    player.Restart();
    CloseLoginPopUps(player);
    player.Click("GameButton_map");
    player.Wait(1);
    return player.Screen();
  };
  EXPECT_EQ(the_map_after_a_restart(), ScreenType::SELECT_GATE_S2);

  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Click("GameButton_ToMap");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_EQ(the_map_after_a_restart(), ScreenType::SELECT_GATE);
}

// The titan's row on the tab says that no one has attacked yet, and then names who has.
TEST_F(TitanHunt, TheTitansRowSaysWhenNoOneHasAttacked) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  ASSERT_TRUE(Titans().AllianceTitanEventList().empty());
  EXPECT_TRUE(player.Sees("Item2/Text_NoAttackers"));
  EXPECT_TRUE(player.SeesText("No attacks yet."));
  WindowManager::HideWindow(W::Window_Alliance);

  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  player.Settle();
  EXPECT_FALSE(player.Sees("Item2/Text_NoAttackers"));
  EXPECT_THAT(player.TextOf("Item2/Top/Item/Text_Name"),
              testing::HasSubstr(PlayerModel::Instance().Name()));
}

// A battle report would need a window that this game does not have: the result offers none, even
// where the server's switch allows it.
TEST_F(TitanHunt, TheResultOffersNoReportThatLeadsNowhere) {
  ASSERT_TRUE(ApplicationModel::Instance().BattleFeedBackSwitch());
  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_FeedBack"));
  EXPECT_TRUE(player.CanClick("GameButton_AttackAgain"));
}

TEST_F(TitanHunt, TheAttackThatFellsTheTitanEndsItsHunt) {
  OpenTitanAttack(player);
  player.Give(
      [](sandbox::Player& account) { sandbox::AddSampleTitanAttack(account, "Brenna", 59'900); });
  const int64_t hunts = AllianceModel::Instance().MyAllianceInfo().TitanScore;
  const int64_t gems = PlayerModel::Instance().Gem();
  FightFromTheTeam(player, "GameButton_Lose", W::Window_AllianceTitanHuntResult);
  // The alliance's titan hunts count what the fallen titan earned it.
  EXPECT_GT(AllianceModel::Instance().MyAllianceInfo().TitanScore, hunts);
  // Not more damage than it had hit points.
  EXPECT_EQ(player.TextOf("Rect_Results/Damage"), "Your damage: 100");
  EXPECT_EQ(Titans().GetCurAllianceTitanInfo()->CurHp, 0);
  EXPECT_FALSE(player.Sees("GameButton_AttackAgain"));
  EXPECT_EQ(player.TextOf("Rect_Results/TopPlayer"), "Top attacker: Brenna");
  // A fallen titan escapes no more: the line says it fell, that its hunt has paid, as the gems
  // already show, and where the hunt's result is to be seen.
  const std::shared_ptr<msg::DDropInfo> paid = Titans().TitanResult().DropInfo;
  ASSERT_TRUE(paid && paid->getDiamond() > 0);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + paid->getDiamond());
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
  EXPECT_EQ(
      player.TextOf("Rect_Results/TimeLeft"),
      "The titan is defeated! Its rewards are yours already, and the hunt's result awaits you "
      "in the city.");
}

// The player fells the titan, goes to the map and there leaves the alliance before coming home.
// The hunt paid at once; back in the city its result still tells the titan, the player's damage
// and grade, the attackers and the pay, not an empty page of the alliance left.
TEST_F(TitanHunt, TheHuntsResultOutlivesLeavingItsAlliance) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account, 4);
    sandbox::AddSampleTitanAttack(account, "Brenna", 59'900);
  });
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  player.Click("Item2/GameButton_Attack");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  FightFromTheBriefing(player, "GameButton_Lose", W::Window_AllianceTitanHuntResult);
  player.Click("GameButton_ToMap");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
  ASSERT_GT(PlayerModel::Instance().Gem(), gems);
  const int64_t paid = PlayerModel::Instance().Gem() - gems;

  AllianceModel::CSLeagueLeave(AllianceModel::Instance().MyAllianceInfo().Id);
  player.WaitFor<msg::SCLeagueLeave>();
  ASSERT_FALSE(AllianceModel::Instance().HasLeague());
  player.Back();
  player.Click("GameButton_home");
  player.WaitForWindow(W::Window_AllianceTitanHuntResults);
  EXPECT_EQ(player.TextOf("Rect_TitanInfo/Name"), "Ember Wyrm");
  EXPECT_EQ(player.TextOf("Rect_TitanInfo/Status"), "Defeated");
  EXPECT_EQ(player.TextOf("Rect_Grade/Item1/Value"), "D");
  EXPECT_EQ(player.TextOf("Rect_Grade/Item2/Value"), "100");
  EXPECT_EQ(player.TextOf(TopAttacker(0)), "Brenna  " + InEnglish(59'900));
  ASSERT_TRUE(Titans().TitanResult().DropInfo);
  EXPECT_EQ(Titans().TitanResult().DropInfo->getDiamond(), paid);
}

// The profile keeps the hardest strike and counts the titan that the player's strike felled.
TEST_F(TitanHunt, TheProfileRecordsTheHardestStrikeAndTheTitanFelled) {
  OpenTitanAttack(player);
  const int full = Titans().GetCurAllianceTitanInfo()->CurHp;
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  const int hardest = full - Titans().GetCurAllianceTitanInfo()->CurHp;
  ASSERT_GT(hardest, 100);
  player.Give([hardest, full](sandbox::Player& account) {
    sandbox::AddSampleTitanAttack(account, "Brenna", full - hardest - 100);
  });
  player.Click("GameButton_AttackAgain");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  FightFromTheBriefing(player, "GameButton_Lose", W::Window_AllianceTitanHuntResult);
  ASSERT_EQ(Titans().GetCurAllianceTitanInfo()->CurHp, 0);
  for (int i = 0; i < 4 && !player.CanClick("GameButton_Profile"); ++i) player.Back();
  player.Click("GameButton_Profile");
  EXPECT_EQ(player.TextOf("Rect_Record13/Text_Info"), "1");
  EXPECT_EQ(player.TextOf("Rect_Record14/Text_Info"), "3");
  EXPECT_EQ(player.TextOf("Rect_Record15/Text_Info"), InEnglish(hardest));
  EXPECT_EQ(player.TextOf("Rect_Record16/Text_Info"), "1");
}

// The player's strike fells the titan that Brenna wore down: back in the city, the hunt's result
// pops up with the attackers by damage, the player's grade and the pay for it, and once seen it
// is neither told nor paid again.
TEST_F(TitanHunt, FellingTheTitanTellsTheHuntsResultOnceAndPaysItOnce) {
  OpenTitanAttack(player);
  const int full = Titans().GetCurAllianceTitanInfo()->CurHp;
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  const int first = full - Titans().GetCurAllianceTitanInfo()->CurHp;
  const int brenna = full - first - 100;
  // A rename between the attacks: the hunt's result names the player as they are called now.
  const std::string renamed = PlayerModel::Instance().Name() + " Eishand";
  player.Give([brenna, renamed](sandbox::Player& account) {
    sandbox::AddSampleTitanAttack(account, "Brenna", brenna);
    account.Human().setName(renamed);
  });
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_AttackAgain");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  FightFromTheBriefing(player, "GameButton_Lose", W::Window_AllianceTitanHuntResult);
  ASSERT_EQ(Titans().GetCurAllianceTitanInfo()->CurHp, 0);
  // The battle's own result comes first; the hunt's waits until the player is back in the city.
  player.Click("GameButton_Close");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
  player.Back();
  player.WaitForWindow(W::Window_Alliance);
  player.Back();
  player.WaitForWindow(W::Window_AllianceTitanHuntResults);
  const int mine = first + 100;
  // Between a tenth and a quarter of the titan's hit points: grade A.
  ASSERT_GE(mine * 10, full);
  ASSERT_LT(mine * 4, full);
  EXPECT_EQ(player.TextOf("Rect_Grade/Item1/Value"), "A");
  EXPECT_EQ(player.TextOf("Rect_Grade/Item2/Value"), InEnglish(mine));
  EXPECT_EQ(player.TextOf(TopAttacker(0)), "Brenna  " + InEnglish(brenna));
  EXPECT_EQ(player.TextOf(TopAttacker(1)), renamed + "  " + InEnglish(mine));
  EXPECT_EQ(player.TextOf("Rect_TitanInfo/Status"), "Defeated");
  EXPECT_EQ(player.TextOf("Rect_Award/Title/Text"), "Hunt Rewards - III");
  const AllianceTitanResult& result = Titans().TitanResult();
  // As the server sent it, not only as the window shows the player's own row.
  ASSERT_EQ(result.m_MemberDamageInfoList.size(), 2U);
  EXPECT_EQ(result.m_MemberDamageInfoList[1].MemberName, renamed);
  ASSERT_TRUE(result.DropInfo);
  EXPECT_EQ(result.DropInfo->getDiamond(), 90);
  EXPECT_EQ(result.HarpoonAttackNum, 3);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 90);
  player.Click("GameButton_Confirm");
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));

  player.Restart();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 90);
}

// A titan that outlives its day escapes while the player is away: the result, and its smaller
// pay, wait for the next login; then, after a pause, the next titan comes.
TEST_F(TitanHunt, AnEscapedTitansResultWaitsForTheNextLogin) {
  OpenTitanAttack(player);
  FightFromTheTeam(player, "GameButton_Win", W::Window_AllianceTitanHuntResult);
  player.Quit();
  player.Server().MoveClock(std::chrono::hours(25));
  player.Launch();
  player.WaitForWindow(W::Window_AllianceTitanHuntResults);
  EXPECT_EQ(player.TextOf("Rect_TitanInfo/Status"), "Escaped");
  EXPECT_EQ(player.TextOf("Rect_Award/Title/Text"), "Rewards - III");
  EXPECT_EQ(player.TextOf("Rect_Grade/Item1/Value"), "A");
  ASSERT_TRUE(Titans().TitanResult().DropInfo);
  EXPECT_EQ(Titans().TitanResult().DropInfo->getDiamond(), 45);
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_Confirm");

  player.Restart();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceTitanHuntResults));
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);

  // An hour after the hunt the next titan of the table comes, unhurt, to be hunted anew.
  EXPECT_NE(Titans().State, kTitanActive);
  player.Server().MoveClock(std::chrono::minutes(61));
  player.Wait(2);
  EXPECT_EQ(Titans().State, kTitanActive);
  EXPECT_EQ(Titans().GetCurAllianceTitanInfo()->Id, 2);
  EXPECT_EQ(Titans().GetCurAllianceTitanInfo()->CurHp, Titans().GetCurAllianceTitanInfo()->MaxHp());
  EXPECT_TRUE(Titans().AllianceTitanEventList().empty());
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  EXPECT_TRUE(player.CanClick("Item2/GameButton_Attack"));
}

TEST_F(TitanHunt, WithoutEnergyTheEditorSaysSoAndSendsNothing) {
  OpenTitanAttack(player);
  player.Give([](sandbox::Player& account) { account.Human().setBossEnergy(0); });
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Battle")->IsButtonEnable);
  player.Click("GameButton_Battle");
  EXPECT_TRUE(player.SeesText("No titan energy"));
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueBossBattle>().empty());
  EXPECT_TRUE(player.IsOpen(W::Window_EditTeam));
  player.Give([](sandbox::Player& account) { account.Human().setBossEnergy(1); });
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Battle")->IsButtonEnable);
}

// The toast that says no energy is left rises clear of the frame of the result's panel, which it
// would otherwise cut across, hiding the panel's lower edge.
TEST_F(TitanHunt, TheToastAfterTheLastEnergyKeepsClearOfTheResultsFrame) {
  WinWithTheLastEnergy(player);
  player.Click("GameButton_AttackAgain");
  const Ref<Node> toast = player.Find("Window_DriftMessage/MessageTra/Group_Message");
  ASSERT_TRUE(toast);
  const Rect panel = player.Find("Rect_Results")->CanvasRect();
  // The frame's bands along the panel's top and bottom edges.
  constexpr float kBand = 20;
  const Rect edges[] = {{{panel.min.x, panel.max.y - kBand}, panel.max},
                        {panel.min, {panel.max.x, panel.min.y + kBand}}};
  int frames = 0;
  for (; toast && frames < 600; ++frames, player.Step()) {
    const Rect line = toast->CanvasRect();
    for (const Rect& edge : edges) {
      ASSERT_FALSE(line.Overlaps(edge)) << "over the frame " << frames << " frames on";
    }
  }
  EXPECT_GT(frames, 120);
}

// The last energy's attack leaves the result's "Attack Again" and the hunt's attack grey; a tap on
// either says why and opens nothing, and energy that comes lights them again.
TEST_F(TitanHunt, WithoutEnergyTheAttacksAreGreyAndATapSaysWhy) {
  WinWithTheLastEnergy(player);
  ASSERT_EQ(PlayerModel::Instance().BossEnergy(), 0);
  // The line above the button says what is so, and asks no question.
  EXPECT_EQ(player.TextOf("AttackTitle"), "No titan energy is left for an attack.");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_AttackAgain")->IsButtonEnable);
  player.Click("GameButton_AttackAgain");
  EXPECT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  EXPECT_TRUE(player.IsOpen(W::Window_AllianceTitanHuntResult));

  player.Click("Rect_Top/GameButton_Close");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  player.Wait(4);
  ASSERT_FALSE(player.SeesText("No titan energy"));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Next")->IsButtonEnable);
  player.Click("GameButton_Next");
  EXPECT_TRUE(player.SeesText("No titan energy"));
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_EditTeam));

  // The titan's card on the alliance's tab is grey too; a tap says why and opens the hunt to look.
  player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  EXPECT_FALSE(player.Find<GameButton>("Item2/GameButton_Attack")->IsButtonEnable);
  player.Wait(4);
  player.Click("Item2/GameButton_Attack");
  EXPECT_TRUE(player.SeesText("No titan energy"));
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  player.Give([](sandbox::Player& account) { account.Human().setBossEnergy(2); });
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Next")->IsButtonEnable);
  player.Back();
  player.WaitForWindow(W::Window_Alliance);
  EXPECT_TRUE(player.Find<GameButton>("Item2/GameButton_Attack")->IsButtonEnable);
}

}  // namespace
