// The mine war as a player meets it: from the home screen to the list, and the mine car.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_type.h"
#include "battle/params.h"
#include "core/language_manager.h"
#include "engine/backend/window_pixels.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/raycast.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/mine_car.h"
#include "mines/params.h"
#include "mines/ui/mine_list_window.h"
#include "mines/ui/mine_rank_window.h"
#include "mines/ui/mine_small_windows.h"
#include "mines/ui/mine_war_ready_window.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/mines.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "tests/mines/mine_list_slots.h"
#include "tests/support/english_numbers.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "tests/support/window_shapes.h"
#include "tests/support/window_spy.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using MineFlow = PlayedGame;
using MineRules = PlayedGame;

constexpr int64_t kMinute = 60 * 1000;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

void FillCar(Driver& player, int stored, int64_t nextCollectIn) {
  player.Give([=](sandbox::Player& account) {
    msg::SCMineInit& war = account.State<msg::SCMineInit>();
    msg::DMineCarInfo& car = war.mutableCarInfo();
    car.setStoreNum(stored);
    car.setStoreNumTime(account.Now());
    car.setNextCollectTime(account.Now() + nextCollectIn);
    account.Send(war);
  });
  player.Settle();
}

TEST_F(MineFlow, AMinesPowerIsThatOfTheDefendersItShows) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  for (const char* item : {"mineitem4/ItemIcon", "mineitem5/ItemIcon"}) {
    player.Click(item);
    player.WaitForWindow(WindowType::Window_MineOperate);
    player.Click("GameButton_Info");
    player.WaitFor<msg::SCMineView>();
    player.Settle();
    ASSERT_TRUE(Mines().mCurClickMine && Mines().mMineViewInfo) << item;
    int power = 0;
    for (const msg::DMatchHero& defender : Mines().mMineViewInfo->getHeros()) {
      power += HeroData::From(*defender.getHero())->FightNum;
    }
    EXPECT_FALSE(Mines().mMineViewInfo->getHeros().empty()) << item;
    EXPECT_EQ(power, Mines().mCurClickMine->getPower()) << item;
    WindowManager::HideWindow(WindowType::Window_MineTeamInfo);
    WindowManager::HideWindow(WindowType::Window_MineOperate);
    player.Settle();
  }
}

TEST_F(MineFlow, TheHolderOfAMineShowsTheirProfile) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  const std::string held =
      SlotOf(player, [](const auto& mine) { return mine.getTargetName() == "Brannoc"; });
  ASSERT_FALSE(held.empty());
  player.Click(held + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  ASSERT_FALSE(Mines().mCurClickMine->getIsNpc());
  const std::string holder = Mines().mCurClickMine->getTargetName();
  player.Click("GameButton_Info");
  player.WaitFor<msg::SCMineView>();
  player.Settle();
  player.Click("GameButton_PlayerInfo");
  EXPECT_TRUE(player.WaitFor<msg::SCMineDetailView>().getResult());
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Rect_Player"));
  EXPECT_TRUE(player.SeesText(holder));
  for (const int window : {WindowType::WINDOW_PLAYERINFO, WindowType::Window_MineTeamInfo,
                           WindowType::Window_MineOperate, WindowType::Window_MineList}) {
    WindowManager::HideWindow(window);
  }
}

// A holder who wrote colour tags into their name reads by the name alone, as on the list.
TEST_F(MineFlow, TheHolderOfAMineReadsWithoutTheirNamesMarkup) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  const std::string held = SlotOf(player, [](const auto& mine) {
    return mine.getTargetName().find("Rosalind") != std::string::npos;
  });
  ASSERT_FALSE(held.empty());
  player.Click(held + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  player.Click("GameButton_Info");
  player.WaitFor<msg::SCMineView>();
  player.Wait(0.5);  // Past the loading.
  EXPECT_EQ(player.TextOf("Text_Owner"), "Rosalind");
  EXPECT_EQ(player.TextOf("Text_Status"), Tr("UI_Windows_Minewar_defender_player", "Rosalind"));
  for (const int window : {WindowType::Window_MineTeamInfo, WindowType::Window_MineOperate,
                           WindowType::Window_MineList}) {
    WindowManager::HideWindow(window);
  }
}

// The card of a mine's holder, as its Info and then its player button ask for it, back on the list.
msg::DPlayerInfo HolderCard(Driver& player, const std::string& slot) {
  player.Click(slot + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  player.Click("GameButton_Info");
  player.WaitFor<msg::SCMineView>();
  player.Settle();
  player.Click("GameButton_PlayerInfo");
  const msg::SCMineDetailView card = player.WaitFor<msg::SCMineDetailView>();
  player.Settle();
  for (const int window : {WindowType::WINDOW_PLAYERINFO, WindowType::Window_MineTeamInfo,
                           WindowType::Window_MineOperate}) {
    WindowManager::HideWindow(window);
  }
  player.Settle();
  return card.getOpponentInfo() ? *card.getOpponentInfo() : msg::DPlayerInfo{};
}

// A made-up rival is one player: the same on each mine they hold and in the ranking.
TEST_F(MineFlow, ARivalHasOneLevelOnEveryMineAndInTheRanking) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  int64_t first_mine = 0;
  const std::string first = SlotOf(player, [&](const msg::DMineInfo& mine) {
    if (mine.getTargetName() != "Brannoc") return false;
    first_mine = mine.getMineId();
    return true;
  });
  ASSERT_FALSE(first.empty());
  const msg::DPlayerInfo one = HolderCard(player, first);
  const std::string second = SlotOf(player, [&](const msg::DMineInfo& mine) {
    return mine.getTargetName() == "Brannoc" && mine.getMineId() != first_mine;
  });
  ASSERT_FALSE(second.empty());
  const msg::DPlayerInfo other = HolderCard(player, second);
  EXPECT_EQ(one.getName(), "Brannoc");
  EXPECT_EQ(other.getLevel(), one.getLevel());
  EXPECT_EQ(other.getId(), one.getId());

  WindowManager::HideWindow(WindowType::Window_MineList);
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Rank");
  const msg::SCMineRanking ranking = player.WaitFor<msg::SCMineRanking>();
  const auto& rows = ranking.getRankings();
  const auto row = std::ranges::find(rows, std::string("Brannoc"), &msg::DRankingInfo::getName);
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(row->getLevel(), one.getLevel());
  EXPECT_EQ(row->getId(), one.getId());
}

TEST_F(MineFlow, FromTheHomeScreenToAPageOfMines) {
  player.Click("GameButton_mines");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_status_idle")));
  EXPECT_EQ(player.Count("Image_Lock"), 2);  // A new player has one team of three.

  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineList));
  EXPECT_EQ(Mines().curMinPageIndex, 1);
  EXPECT_EQ(player.Find<Label>("page_text")->Text(), "1/12");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Left")->IsButtonEnable);

  player.Click("GameButton_Right");
  player.Settle();
  EXPECT_EQ(Mines().mineListCurPage, 2);
  EXPECT_EQ(player.Find<Label>("page_text")->Text(), "2/12");

  // Ten at a time, from page 2 to the last.
  player.Click("GameButton_PageSpeed");
  player.Click("GameButton_PageSpeed");
  EXPECT_EQ(player.Find<Label>("GameButton_PageSpeed/Text")->Text(), "X 100");
  player.Click("GameButton_Right");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  EXPECT_EQ(Mines().mineListCurPage, 12);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Right")->IsButtonEnable);

  // One back, and away while jumping by a hundred: the next visit names the page it shows.
  player.Click("GameButton_PageSpeed");
  player.Click("GameButton_Left");
  player.Settle();
  player.Click("GameButton_PageSpeed");
  player.Click("GameButton_PageSpeed");
  player.Back();
  player.WaitForWindow(WindowType::Window_MineWarReady);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineList));
  player.Click("GameButton_Fight");
  player.Settle();
  EXPECT_EQ(Mines().mineListCurPage, 11);
  EXPECT_EQ(player.Find<Label>("page_text")->Text(), "11/12");
  EXPECT_EQ(player.Find<Label>("GameButton_PageSpeed/Text")->Text(), "X 1");
}

// A grey page button says why it goes nowhere, as every grey button does: on the first page the
// way back, on the last the way on.
TEST_F(MineFlow, AGreyPageButtonSaysThereIsNoPageBeyond) {
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  const struct {
    const char* button;
    const char* page;
    const char* reason;
    std::function<void()> reach;
  } ends[] = {
      {"GameButton_Left", "1/12", "page_buttons_on_first_page", [] {}},
      {"GameButton_Right", "12/12", "page_buttons_on_last_page",
       [this] {
         // A hundred at a time, from the first page to the last.
         player.Click("GameButton_PageSpeed");
         player.Click("GameButton_PageSpeed");
         player.Click("GameButton_Right");
         player.WaitFor<msg::SCMineInfos>();
         player.Settle();
       }},
  };
  for (const auto& [button, page, reason, reach] : ends) {
    SCOPED_TRACE(button);
    reach();
    ASSERT_EQ(player.Find<Label>("page_text")->Text(), page);
    ASSERT_FALSE(player.Find<GameButton>(button)->IsButtonEnable);
    const std::string tip = Tr(reason);
    EXPECT_FALSE(player.SeesText(tip));
    player.Click(button);
    EXPECT_TRUE(player.SeesText(tip));
    EXPECT_EQ(player.Find<Label>("page_text")->Text(), page);
    TipManager::HideErrorTip();
    player.Wait(1.5);  // A toast within a second of the last is dropped.
  }
}

// Whatever the window's shape, the list settles on one page at a time: every slot that shows lies
// whole inside the list's view, on the first page, a page on and a jump of ten on.
TEST(MineListPages, ShowTheirColumnsWholeInAWindowOfAnyShape) {
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    player.Open(WindowType::Window_MineList, MineListParam{});
    player.Settle();
    const Ref<VirtualList> list = player.Find<VirtualList>("ScrollView_LeftToRight");
    const auto expect_whole_page = [&](int page) {
      const std::string where = fmt::format("page {} {}", page, shape);
      ASSERT_EQ(Mines().mineListCurPage, page) << where;
      const Rect view = list->Viewport()->CanvasRect();
      const Ref<Node> shown = list->RowAt(page - 1);
      ASSERT_TRUE(shown) << where;
      EXPECT_NEAR(shown->CanvasRect().min.x, view.min.x, 1) << where;
      EXPECT_NEAR(shown->CanvasRect().max.x, view.max.x, 1) << where;
      int seen = 0;
      for (const VirtualList::Row& row : list->Rows()) {
        for (const Ref<MineListItemElem>& slot : row.node->GetAllInChildren<MineListItemElem>()) {
          const Rect rect = slot->GetNode().CanvasRect();
          if (!slot->GetNode().IsActiveInTree() || !rect.Overlaps(view)) continue;
          ++seen;
          EXPECT_EQ(row.index, page - 1) << where << " " << slot->GetNode().Name();
          EXPECT_GE(rect.min.x, view.min.x - 1) << where << " " << slot->GetNode().Name();
          EXPECT_LE(rect.max.x, view.max.x + 1) << where << " " << slot->GetNode().Name();
        }
      }
      EXPECT_GT(seen, 0) << where;
    };
    expect_whole_page(1);
    // A page's slide is over within a second.
    player.Click("GameButton_Right");
    player.Wait(1);
    expect_whole_page(2);
    player.Click("GameButton_PageSpeed");
    player.Click("GameButton_Right");
    player.WaitFor<msg::SCMineInfos>();
    player.Wait(1);
    expect_whole_page(12);
  });
}

// The entrance shows one way out, the arrow back to the map, as the mine list does.
TEST_F(MineFlow, TheWarsEntranceShowsOneWayOut) {
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  EXPECT_FALSE(player.Sees("Window_MineWarReady/GameButton_Close"));
  player.Click("Window_MineWarReady/GameButton_BackMap");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineWarReady));
  EXPECT_EQ(player.Server().Requests<msg::CSLeaveMineSystem>().size(), 1);
}

// Every control of the list answers: the two boxes explain themselves, the lower buttons open
// their windows, and the gem shop leads back to the list.
TEST_F(MineFlow, EachButtonOfTheListAnswers) {
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  player.Click("Rect_MineToken");
  EXPECT_TRUE(player.SeesText(Tr("ui_tips_content_tips_ore")));
  player.Click("TipsPostEvent");
  player.Click("Rect_Gem");
  EXPECT_TRUE(player.SeesText(Tr("ui_tips_content_Gems")));
  player.Click("TipsPostEvent");

  const struct {
    const char* button;
    int window;
  } kOpens[] = {{"GameButton_Rank", WindowType::Window_MineRank},
                {"GameButton_Log", WindowType::Window_MineBattleLog}};
  for (const auto& [button, window] : kOpens) {
    SCOPED_TRACE(button);
    player.Click("mineitem5/ItemIcon");
    player.WaitForWindow(WindowType::Window_MineOperate);
    player.Click(std::string("Window_MineList/") + button);
    player.WaitForWindow(window);
    EXPECT_FALSE(player.IsOpen(WindowType::Window_MineOperate));
    player.Back();
    player.Settle();
    EXPECT_TRUE(player.IsOpen(WindowType::Window_MineList));
  }

  // The team editor edits the war's selected team, not the campaign's.
  player.Click("Window_MineList/GameButton_EditTeam");
  player.WaitForWindow(WindowType::Window_EditTeamMineWar);
  EXPECT_EQ(EditTeamNewModel::Instance().OperateTeamId, TeamType::MineWarFirstTeam);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamMineWar));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineList));

  player.Click("GameButton_Add");
  player.WaitForWindow(WindowType::Window_Shop);
  player.Back();
  player.WaitForWindow(WindowType::Window_MineList);
}

// A mine team's editor calls it as the mine war's page does, and the hero cards beside it carry no
// badge of the campaign's teams, whose heroes it may take as well; the campaign's editor keeps
// them.
TEST_F(MineFlow, TheMineTeamsEditorNamesItsTeamAsTheMinePageDoesAndNoCampaignTeam) {
  struct Case {
    int window;
    int team;
    const char* title;
    bool badges;
  };
  const Case cases[] = {
      {WindowType::Window_EditTeam, TeamType::NormalTeam, "Team 1", true},
      {WindowType::Window_EditTeamMineWar, TeamType::MineWarFirstTeam, "Team 1", false},
      {WindowType::Window_EditTeamMineWar, TeamType::MineWarFirstTeam + 1, "Team 2", false},
  };
  for (const Case& c : cases) {
    if (c.window == WindowType::Window_EditTeam) {
      player.Open(c.window, EditTeamParamMain{.teamId = c.team});
    } else {
      player.Open(c.window, EditTeamParamMineWar{.teamId = c.team});
    }
    player.Settle();
    const std::string at = fmt::format("team {}", c.team);
    EXPECT_EQ(player.TextOf("Text_TeamName"), c.title) << at;
    int badges = 0;
    for (const Ref<Node>& card : player.Find("Scroll_Pick/Content")->Children()) {
      const Ref<Node> badge = card->Find("Image_Team");
      badges += badge && badge->IsActiveInTree() ? 1 : 0;
    }
    EXPECT_EQ(badges > 0, c.badges) << at;
    WindowManager::HideWindow(c.window);
    player.Settle();
  }
}

// The list goes no further than the pages the server has sent: past them it waits for the next
// reply instead of showing an empty page.
TEST_F(MineFlow, APageThatIsNotCachedIsNotShownUntilItArrives) {
  msg::SCMineInfos three;
  three.setLevel(1);
  three.setPage(1);
  three.setMaxPage(12);
  three.setSortType(MineInfoSortType::Power);
  three.setVersion(1);
  for (int page = 1; page <= 3; ++page) {
    msg::DMinePageInfo& shown = three.addPages();
    shown.setLevel(1);
    shown.setPage(page);
    msg::DMineInfo& mine = shown.addMines();
    mine.setMineId(1000000 + page * 100);
    mine.setMineSn(104);
    mine.setIsNpc(true);
  }
  // The two requests of the opening, and one for each press on the first three pages.
  for (int reply = 0; reply < 5; ++reply) player.Server().Script<msg::CSMineInfos>(three);

  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitForWindow(WindowType::Window_MineList);
  for (int page = 2; page <= 3; ++page) {
    player.Click("GameButton_Right");
    EXPECT_EQ(player.Find<Label>("page_text")->Text(), std::to_string(page) + "/12");
    EXPECT_TRUE(player.Sees("mineitem1/ItemIcon"));
  }
  player.Click("GameButton_Right");
  player.Wait(1);
  EXPECT_EQ(Mines().curMaxPageIndex, 3);
  EXPECT_EQ(player.Find<Label>("page_text")->Text(), "3/12");
  EXPECT_TRUE(player.Sees("mineitem1/ItemIcon"));
  EXPECT_FALSE(player.Find<VirtualList>("ScrollView_LeftToRight")->RowAt(3));

  // The server's own reply brings the next pages, and the press moves on to them.
  player.Click("GameButton_Right");
  player.Wait(1);
  EXPECT_GT(Mines().curMaxPageIndex, 4);
  EXPECT_EQ(player.Find<Label>("page_text")->Text(), "4/12");
  EXPECT_TRUE(player.Sees("mineitem5/ItemIcon"));
}

TEST_F(MineFlow, ALockedLevelSaysWhatOpensIt) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  ASSERT_EQ(Mines().maxMineLv, 2);
  ASSERT_EQ(Mines().activeMineLv, 1);
  EXPECT_FALSE(player.Sees("Toggle_3"));
  const size_t asked = player.Server().Requests<msg::CSMineInfos>().size();
  player.Click("Toggle_2");
  player.Settle();
  EXPECT_TRUE(player.SeesText(
      Tr("UI_Window_Minewar_msghint_area_lock", Window_MineListScript::GetBuildingLevel(2), 2)));
  EXPECT_EQ(Mines().curMineLv, 1);
  EXPECT_EQ(player.Server().Requests<msg::CSMineInfos>().size(), asked);
}

TEST_F(MineFlow, ALockedMineCannotBeAttacked) {
  const WindowSpy ready(WindowType::Window_MineReadyToBattle);
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  const std::string locked = SlotOf(player, [](const auto& mine) { return mine.getIsLock(); });
  ASSERT_FALSE(locked.empty());
  player.Click(locked + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  // Its attack is grey from the start, and stays so after the tip that tells why has gone.
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Attack")->IsButtonEnable);
  player.Click("GameButton_Attack");
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msg_locked")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  player.Wait(5);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineOperate));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Attack")->IsButtonEnable);

  // An open mine's attack is not grey.
  const std::string open = SlotOf(player, [](const auto& mine) { return !mine.getIsLock(); });
  player.Click(open + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Attack")->IsButtonEnable);
}

// The player's own mine is theirs only where mines may be attacked at all; elsewhere it is
// protected like any other player's.
TEST_F(MineFlow, TheMenuTellsWhyAMineIsNotAttacked) {
  constexpr int kNormal = 102, kPoor = 103;  // Attackable, and not.
  const int64_t me = PlayerModel::Instance().ID();
  const struct {
    int sn;
    int64_t holder;
    const char* refusal;
  } cases[] = {{kNormal, me, "UI_Windows_Minewar_msghint_myself"},
               {kPoor, me, "UI_Windows_Minewar_msghint_protected"},
               {kPoor, me + 1, "UI_Windows_Minewar_msghint_protected"}};
  player.Open(WindowType::Window_MineOperate, MineOperateParam{});
  for (const auto& [sn, holder, refusal] : cases) {
    auto shown = std::make_shared<msg::DMineInfo>();
    shown->setMineId(sn);
    shown->setMineSn(sn);
    shown->setTargetId(holder);
    Mines().mCurClickMine = shown;
    player.Click("GameButton_Attack");
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText(Tr(refusal))) << sn << " " << holder;
    EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
    player.Wait(5);  // The tip goes.
  }
}

// While the truce runs no mine can be attacked: the war's Fight and the mine's Attack turn grey as
// it begins, a tap on either says why and opens nothing, and both light up again as it ends.
TEST_F(MineFlow, TheTruceGreysTheWaysToAFightAndATapSaysWhy) {
  const auto truce = [&](bool runs) {
    msg::SCMineUpdate update;
    update.setActivityUpdate(true);
    if (runs) {
      msg::DMineActivity& activity = update.mutableActivity();
      activity.setActiveId(201);
      activity.setStatus(2);
      activity.setTriggerTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() + kMinute);
    }
    player.Push(update);
    player.Settle();
  };
  const auto lit = [&](const char* button) {
    return player.Find<GameButton>(button)->IsButtonEnable;
  };
  const auto refused = [&](const char* button) {
    player.Click(button);
    EXPECT_TRUE(player.SeesText(Tr("minewar_special_active_open_desc_002"))) << button;
    player.Click("Window_TwiceNotarize/GameButton_Close");
  };
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  EXPECT_TRUE(lit("Window_MineWarReady/GameButton_Fight"));
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  player.Click("mineitem5/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  EXPECT_TRUE(lit("GameButton_Attack"));

  truce(true);
  EXPECT_FALSE(lit("GameButton_Attack"));
  refused("GameButton_Attack");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  WindowManager::HideWindow(WindowType::Window_MineList);
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  EXPECT_FALSE(lit("Window_MineWarReady/GameButton_Fight"));
  refused("Window_MineWarReady/GameButton_Fight");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineList));

  truce(false);
  EXPECT_TRUE(lit("Window_MineWarReady/GameButton_Fight"));
  EXPECT_TRUE(player.Server().Requests<msg::CSMineMatch>().empty());
}

TEST_F(MineFlow, AnAttackOnAGoblinMineIsPreparedForTheReadyWindow) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  EXPECT_TRUE(player.Sees("GameButton_EditTeam"));
  const WindowSpy ready(WindowType::Window_MineReadyToBattle);
  player.Click("mineitem5/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  player.Click("GameButton_Attack");
  player.WaitForWindow(WindowType::Window_MineReadyToBattle);
  const auto param = ready.Param<MineReadyToBattleParam>();
  EXPECT_EQ(param.logId, Mines().mCurClickMine->getMineId());
  EXPECT_EQ(param.pvpBattleType, MineBattleType::Mine);
  EXPECT_EQ(Mines().mineBattleType, MineBattleType::Mine);
}

TEST_F(MineFlow, TheMineCarIsEmptiedIntoTheOre) {
  FillCar(player, 300, -1);
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  const int64_t ore = PlayerModel::Instance().Ore();
  player.Click("GameButton_Collect");
  const auto reply = player.WaitFor<msg::SCObtainCarReward>();
  player.Settle();
  EXPECT_TRUE(reply.getResult());
  EXPECT_EQ(PlayerModel::Instance().Ore(), ore + reply.getCollectAmount());
  EXPECT_GE(reply.getCollectAmount(), 300);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Collect")->IsButtonEnable);
}

// A new player's car has just begun to fill: it offers nothing until the wait is over, and then
// what it holds.
TEST_F(MineFlow, ANewPlayersCarOffersNothingUntilItHasOre) {
  player.Click("GameButton_mines");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  EXPECT_EQ(player.TextOf("Text_CarCap"), "0/1,000");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Collect")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("Text_CarCd"));

  player.Wait(10 * 60 + 1);
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Collect")->IsButtonEnable);
  const int64_t ore = PlayerModel::Instance().Ore();
  player.Click("GameButton_Collect");
  const auto reply = player.WaitFor<msg::SCObtainCarReward>();
  player.Settle();
  EXPECT_TRUE(reply.getResult());
  EXPECT_GE(reply.getCollectAmount(), 20);
  EXPECT_EQ(PlayerModel::Instance().Ore(), ore + reply.getCollectAmount());
}

// A grey collect button, in either window that shows the car, says why when tapped: the wait that
// is left, or that the car holds nothing yet. It claims nothing.
TEST_F(MineFlow, AGreyCarSaysWhyAndClaimsNothing) {
  struct Case {
    int window;
    int stored;
    int64_t wait;
    const char* said;
  };
  for (const Case& c :
       {Case{WindowType::Window_MineWarReady, 300, 10 * kMinute,
             "The mine car can be emptied again in 9"},
        Case{WindowType::Window_MineCar, 0, -kMinute, "The mine car holds no ore yet."}}) {
    player.Give([](sandbox::Player& account) {
      account.State<msg::SCMineInit>().mutableCarInfo().setSpeed(0);
    });
    FillCar(player, c.stored, c.wait);
    player.Open(c.window);
    player.Settle();
    const int64_t ore = PlayerModel::Instance().Ore();
    ASSERT_FALSE(player.Find<GameButton>("GameButton_Collect")->IsButtonEnable) << c.said;
    player.Click("GameButton_Collect");
    EXPECT_TRUE(player.SeesText(c.said)) << c.said;
    player.Settle();
    EXPECT_TRUE(player.Server().Requests<msg::CSObtainCarReward>().empty()) << c.said;
    EXPECT_EQ(PlayerModel::Instance().Ore(), ore);
    WindowManager::HideWindow(c.window);
  }
}

// A locked team's grey Edit says, when tapped at its middle as a player taps it, what its card
// says opens the team, and opens nothing; the rest of the card answers nothing. In either window
// shape.
TEST(MineWarTeams, ALockedTeamsGreyEditSaysWhatOpensIt) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    player.Open(WindowType::Window_MineWarReady);
    player.Settle();
    int locked = 0;
    for (const Ref<MineWarTeamItemScript>& row :
         AllShown<MineWarTeamItemScript>(*player.Find("Window_MineWarReady"))) {
      if (Mines().GetDMineTeamInfo(row->currentTeamId)) continue;
      ++locked;
      const Ref<Node> edit = row->GetNode().FindPath("Rect_Head/GameButton_EditTeam");
      const std::string reason = player.TextOf(row->GetNode().FindPath("Image_Lock/Text_Lock"));
      const std::string where = reason + " " + shape;
      ASSERT_FALSE(reason.empty()) << shape;
      ASSERT_TRUE(IsShown(*edit)) << where;
      EXPECT_FALSE(player.Find<GameButton>(edit)->IsButtonEnable) << where;
      // Elsewhere the locked card answers nothing.
      const int chosen = Window_MineWarReadyScript::playerSelectTeamId;
      player.ClickAt(ScreenCentreOf(row->GetNode()));
      player.Wait(0.3);
      EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips)) << where;
      EXPECT_EQ(Window_MineWarReadyScript::playerSelectTeamId, chosen) << where;
      const Vec2 middle = ScreenCentreOf(*edit);
      const Ref<Node> top = Raycast(middle);
      player.ClickAt(middle);
      player.Wait(0.3);
      ASSERT_TRUE(TipManager::IsShown(TipsType::ErrorTips))
          << where << ": the tap goes to " << (top ? top->Path() : "nothing");
      EXPECT_EQ(player.TextOf(TipManager::Panel(TipsType::ErrorTips)), reason) << where;
      EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamMineWar)) << where;
      player.Wait(5);  // The tip goes.
    }
    EXPECT_EQ(locked, 2) << shape;  // A new player has the first team only.
  });
}

// The war-ready window, the car window and the server agree on what the car holds at most.
TEST_F(MineFlow, BothCarWindowsShowTheServersCapacity) {
  FillCar(player, 2000, 10 * kMinute);
  player.Open(WindowType::Window_MineWarReady);
  const std::string shown = player.TextOf("Text_CarCap");
  EXPECT_EQ(shown, "1,000/1,000");
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  player.Click("GameButton_MineCar");
  player.WaitForWindow(WindowType::Window_MineCar);
  EXPECT_EQ(player.TextOf("Slider/Num"), shown);
}

TEST_F(MineFlow, ATeamComesBackWhenItsTurnOnAMineIsOver) {
  player.Give([](sandbox::Player& account) {
    msg::DMineTeamInfo& team = *account.State<msg::SCMineInit>().mutableWarInfos().Mutable(0);
    team.setStatus(MineBattleModel::kOccupying);
    team.setMineId(1000103);
    team.setMineSn(102);
    team.setStartTime(account.Now() - 10 * kMinute);
    team.setEndTime(account.Now() + kMinute);
    account.Send(account.State<msg::SCMineInit>());
  });
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  const std::string own = PlayerModel::Instance().Name();
  const std::string slot =
      SlotOf(player, [](const auto& mine) { return mine.getMineId() == 1000103; });
  ASSERT_FALSE(slot.empty());
  EXPECT_THAT(player.TextOf(slot + "/Text_Name"), testing::HasSubstr(own));
  player.Wait(90);
  EXPECT_FALSE(Mines().IsOccupying(301));
  EXPECT_THAT(player.TextOf(slot + "/Text_Name"), testing::Not(testing::HasSubstr(own)));
}

// A holder's time on a mine only grows, however often the list is fetched.
TEST_F(MineFlow, HeldTimesGoOnBetweenFetches) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  const msg::DMineInfo first = Mines().GetMinePageInfoByPage(1)->getMines().at(2);
  ASSERT_FALSE(first.getIsNpc());
  const std::string before = player.TextOf("mineitem3/time_cd");
  player.Wait(90);
  player.Click("Toggle_Time");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  // Listed by time, the mine may lie on another page; it keeps its number.
  std::optional<msg::DMineInfo> again;
  for (int page = Mines().curMinPageIndex; page <= Mines().curMaxPageIndex; ++page) {
    for (const msg::DMineInfo& mine : ShownMines(page)) {
      if (mine.getMineId() == first.getMineId()) again = mine;
    }
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getStartTime(), first.getStartTime());
  EXPECT_NE(player.TextOf("mineitem3/time_cd"), before);
}

// What each slot of the list shows page after page, as a player turns them from the first: the
// power of a held mine, or nothing for a goblin's, and the time it has been held.
struct Shown {
  std::optional<int> power;
  int heldSeconds = 0;
};

// "1h 5m", "2m 5s": the seconds it names.
int SecondsOf(const std::string& text) {
  int seconds = 0;
  int number = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      number = number * 10 + (c - '0');
      continue;
    }
    const int unit = c == 'd' ? 86400 : c == 'h' ? 3600 : c == 'm' ? 60 : c == 's' ? 1 : 0;
    seconds += number * unit;
    if (unit != 0) number = 0;
  }
  return seconds;
}
std::vector<std::vector<Shown>> TurnThePages(Driver& player) {
  ToTheFirstPage(player);
  std::vector<std::vector<Shown>> slots(9);
  for (;;) {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const std::string item = "mineitem" + std::to_string(slot + 1);
      if (!player.Sees(item + "/ItemIcon")) continue;
      Shown shown;
      if (player.Sees(item + "/power_bg")) shown.power = ShownCount(player.TextOf(item + "/power"));
      if (player.Sees(item + "/Slider_Time"))
        shown.heldSeconds = SecondsOf(player.TextOf(item + "/time_cd"));
      slots[slot].push_back(shown);
    }
    if (Mines().mineListCurPage >= Mines().maxPageIndex) return slots;
    player.Click("GameButton_Right");
    player.Settle();
  }
}

// Ordered by power, each slot shows the strongest held mines first; the goblins' mines, which
// show no power, come after them. Ordered by time, the longest held come first.
TEST_F(MineFlow, TheListIsInTheOrderChosen) {
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  ASSERT_TRUE(player.Find<Toggle>("Toggle_Power")->IsOn());
  const auto goblinsLast = [](const std::vector<Shown>& slot) {
    const auto goblins = std::ranges::find_if(slot, [](const Shown& mine) { return !mine.power; });
    EXPECT_TRUE(std::all_of(goblins, slot.end(), [](const Shown& mine) { return !mine.power; }));
    return std::vector<Shown>(slot.begin(), goblins);
  };
  bool someHeld = false;
  bool someDiffer = false;
  for (const std::vector<Shown>& slot : TurnThePages(player)) {
    ASSERT_EQ(slot.size(), 12U);
    const std::vector<Shown> held = goblinsLast(slot);
    EXPECT_TRUE(
        std::ranges::is_sorted(held, std::greater{}, [](const Shown& m) { return *m.power; }));
    someHeld = someHeld || !held.empty();
    someDiffer = someDiffer || (!held.empty() && held.front().power != held.back().power);
  }
  EXPECT_TRUE(someHeld);
  EXPECT_TRUE(someDiffer);

  player.Click("Toggle_Time");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  EXPECT_EQ(player.TextOf("page_text"), "1/12");
  for (const std::vector<Shown>& slot : TurnThePages(player)) {
    const std::vector<Shown> held = goblinsLast(slot);
    EXPECT_TRUE(std::ranges::is_sorted(held, std::greater{}, &Shown::heldSeconds));
  }
}

TEST_F(MineRules, TheCarRefusesWhileItWaitsAndWhileItIsEmpty) {
  for (const auto& [stored, wait] : {std::pair(300, 10 * kMinute), std::pair(0, -kMinute)}) {
    FillCar(player, stored, wait);
    player.Give([](sandbox::Player& account) {
      account.State<msg::SCMineInit>().mutableCarInfo().setSpeed(0);
    });
    const int64_t ore = PlayerModel::Instance().Ore();
    Net::Send(msg::CSObtainCarReward(), false);
    EXPECT_FALSE(player.WaitFor<msg::SCObtainCarReward>().getResult());
    player.Settle();
    EXPECT_EQ(PlayerModel::Instance().Ore(), ore);
  }
}

TEST(MineCar, FillsAtItsSpeedUpToTheCapacity) {
  msg::DMineCarInfo car;
  car.setStoreNum(100);
  car.setSpeed(2);
  car.setStoreNumTime(0);
  car.setNextCollectTime(31 * kMinute);
  const MineCarState state = MineCarAt(car, 30 * kMinute, 1000);
  EXPECT_DOUBLE_EQ(state.amount, 160);
  EXPECT_FALSE(state.CanCollect());
  EXPECT_DOUBLE_EQ(MineCarAt(car, 30 * kMinute, 150).amount, 150);
  EXPECT_TRUE(MineCarAt(car, 31 * kMinute, 150).CanCollect());
  car.setSpeed(0);
  car.setStoreNum(0);
  EXPECT_FALSE(MineCarAt(car, 40 * kMinute, 150).CanCollect());
}

TEST(MineNames, AreCleanedAndCut) {
  const std::pair<const char*, const char*> cases[] = {
      {"#Ann", "Ann"},
      {"#Annabelle12", "#Annabelle..."},
      {"<color=#ffd700>Ysolde</color>", "Ysolde"},
      {"<COLOR=#fff>Bo</color>", "Bo"},
      {"Oswin the Tall", "Oswin the ..."},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(Window_MineListScript::CheckName(name), shown) << name;
  }
}

}  // namespace

namespace {

using MineLogs = PlayedGame;

TEST_F(MineLogs, ShowEachTabAndTellTheServerTheNewOnesWereSeen) {
  player.Give([](sandbox::Player& account) {
    msg::SCMineInit& war = account.State<msg::SCMineInit>();
    war.mutableLogs().Clear();
    msg::DMineBattleLog lost;
    lost.setId(4);
    lost.setType(1);
    lost.setIsAttacker(false);
    lost.setIsWin(false);
    lost.setTargetId(9);
    lost.setTargetName("Brannoc");
    lost.setImageId(1);
    lost.setTargetMedal(0);
    lost.setCreateTime(account.Now());
    lost.setRevengeAmount(0);
    lost.setIsRobot(false);
    lost.setAttackTeamId(301);
    lost.setMineSn(101);
    war.addLogs(lost);
    war.setNewLogAmount(1);
    account.Send(war);
  });
  player.Settle();
  const WindowSpy ready(WindowType::Window_MineReadyToBattle);
  player.Open(WindowType::Window_MineBattleLog);
  EXPECT_TRUE(player.Sees("Text_Empty"));
  player.Click("Toggle_Defence");
  EXPECT_FALSE(player.Sees("Text_Empty"));
  EXPECT_TRUE(player.SeesText("Brannoc"));
  // No revenge is left for this one.
  EXPECT_FALSE(player.Find<GameButton>("gameButton_Revenge")->IsButtonEnable);

  player.Click("GameButton_OK");
  EXPECT_TRUE(player.WaitFor<msg::SCClearNewLog>().getResult());
  player.Settle();
  EXPECT_EQ(MineBattleModel::Instance().newAddLog, 0);
  player.Open(WindowType::Window_MineBattleLog);
  player.Click("GameButton_OK");
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSClearNewLog>().size(), 1U);
}

TEST_F(MineLogs, TheRulesOpenOnTheGeneralTab) {
  player.Open(WindowType::Window_MineWarRule);
  player.Click("Toggle_Special");
  EXPECT_TRUE(player.SeesText(Tr("minewar_special_skill_rules_txt").substr(0, 20)));
  player.Click("GameButton_OK");
  player.Open(WindowType::Window_MineWarRule);
  EXPECT_TRUE(player.SeesText(Tr("minewar_ruleinfo").substr(0, 20)));
}

}  // namespace

namespace {

using MineRanking = PlayedGame;

TEST_F(MineRanking, TheReadyWindowLeadsToTheRankingAndBack) {
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Rank");
  player.WaitForWindow(WindowType::Window_MineRank);
  player.WaitFor<msg::SCMineRanking>();
  player.Settle();
  EXPECT_TRUE(player.SeesText(PlayerModel::Instance().Name()));
  EXPECT_TRUE(player.SeesText("Brannoc"));
  EXPECT_GT(RankModel::Instance().mineRanking->getMyrank(), 0);
  // Each row shows its player's level, whatever their place.
  const auto& rows = RankModel::Instance().mineRanking->getRankings();
  ASSERT_GE(rows.size(), 3);
  for (int row = 0; row < 3; ++row) {
    const auto& shown = rows.Get(row);
    const int level = shown.getId() == PlayerModel::Instance().ID()
                          ? PlayerModel::Instance().Level()
                          : shown.getLevel();
    EXPECT_EQ(player.TextOf(fmt::format("MineRankItem[{}]/Text_Level", row)),
              std::to_string(level));
  }
  EXPECT_NE(rows.Get(0).getLevel(), 11);
  EXPECT_NE(rows.Get(1).getLevel(), 12);
  player.Click("GameButton_Close");
  player.WaitForWindow(WindowType::Window_MineWarReady);
}

// The player's own row names their alliance beneath their name as the rivals' rows do, and none
// while they are in none.
TEST_F(MineRanking, ThePlayersOwnRowNamesTheirAlliance) {
  const auto own_row = [&]() -> std::string {
    player.Open(WindowType::Window_MineRank);
    player.WaitFor<msg::SCMineRanking>();
    player.Settle();
    const auto& rows = RankModel::Instance().mineRanking->getRankings();
    const auto mine =
        std::ranges::find(rows, PlayerModel::Instance().ID(), &msg::DRankingInfo::getId);
    EXPECT_NE(mine, rows.end());
    const std::string row = fmt::format("MineRankItem[{}]", mine - rows.begin());
    EXPECT_EQ(player.TextOf(row + "/Text_Name"), PlayerModel::Instance().Name());
    const std::string alliance = row + "/Text_Alliance";
    const std::string shown = player.Sees(alliance) ? player.TextOf(alliance) : "none";
    WindowManager::HideWindow(WindowType::Window_MineRank);
    player.Settle();
    return shown;
  };
  EXPECT_EQ(own_row(), "none");
  std::string alliance;
  player.Give([&alliance](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account);
    alliance = sandbox::AllianceNameOf(account);
  });
  ASSERT_FALSE(alliance.empty());
  EXPECT_EQ(own_row(), alliance);
}

TEST_F(MineRanking, ARivalsRowOpensTheirCard) {
  player.Open(WindowType::Window_MineRank);
  player.WaitFor<msg::SCMineRanking>();
  player.Settle();
  ASSERT_EQ(player.TextOf("MineRankItem[0]/Text_Name"), "Brannoc");
  // Names written with markup or a leading mark read as the names they are.
  EXPECT_TRUE(player.SeesText("Rosalind"));
  EXPECT_TRUE(player.SeesText("Edda"));
  for (int row = 0; row < 6; ++row) {
    const std::string name = player.TextOf(fmt::format("MineRankItem[{}]/Text_Name", row));
    EXPECT_EQ(name.find_first_of("<#"), std::string::npos) << name;
    if (name == "Rosalind")
      EXPECT_EQ(player.Find<Label>(fmt::format("MineRankItem[{}]/Text_Name", row))->FontSize(),
                MineRankItem::NameSize(name));
  }
  player.Click("MineRankItem[0]/Image_Bg");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Rect_Loading"));
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), "Brannoc");
  EXPECT_TRUE(player.SeesText("Defence Team"));
  EXPECT_THAT(player.TextOf("team_cost_num"), testing::MatchesRegex("[0-9]+/[0-9]+"));
}

// A name too long for a line of its row at the size that its length gives it takes a second line
// at that size, never shrunk below it, and stays clear of the alliance beneath it. A name that
// fills its line, the widest at the largest size, stays clear of the ore before the score.
TEST_F(MineRanking, ANameTooLongForALineTakesTwoAtItsOwnSize) {
  constexpr float kClearOfTheOre = 20;
  msg::SCMineRanking ranking;
  ranking.setMyrank(0);
  for (const auto& [place, name] :
       {std::pair{1, "Edda"}, std::pair{2, "Wolfram Wendelin von Waldwiesen"},
        std::pair{3, "Sternwächterin"}}) {
    msg::DRankingInfo& row = *ranking.mutableRankings().Add();
    row.setId(9000 + place);
    row.setName(name);
    row.setLevel(10);
    row.setScore(1000 / place);
    row.setRanking(place);
    row.setLeagueName("Iron Vale");
  }
  player.Server().Script<msg::CSMineRanking>(ranking);
  player.Open(WindowType::Window_MineRank);
  player.WaitFor<msg::SCMineRanking>();
  player.Settle();
  for (int row = 0; row < 3; ++row) {
    const Ref<Label> name = player.Find<Label>(fmt::format("MineRankItem[{}]/Text_Name", row));
    const std::string written = ranking.getRankings().Get(row).getName();
    EXPECT_EQ(name->FontSize(), MineRankItem::NameSize(written)) << written;
    EXPECT_EQ(name->Shown().scale, 1.0F) << written;
    EXPECT_FALSE(name->Shown().truncated) << written;
    EXPECT_EQ(name->LineCount(), row == 1 ? 2 : 1) << written;
    const Ref<Label> alliance =
        player.Find<Label>(fmt::format("MineRankItem[{}]/Text_Alliance", row));
    EXPECT_FALSE(DrawnText(*name).Overlaps(DrawnText(*alliance))) << written;
    // Whatever a name draws lies in its box, and the box ends clear of the ore.
    const float ore =
        player.Find(fmt::format("MineRankItem[{}]/Image_Ore", row))->CanvasRect().min.x;
    EXPECT_LE(DrawnText(*name).max.x, name->GetNode().CanvasRect().max.x + 1) << written;
    EXPECT_GE(ore - name->GetNode().CanvasRect().max.x, kClearOfTheOre) << written;
  }
}

// A German world gives the rivals' by-name and alliance in German, and the same faces.
TEST(MineRankingInGerman, NamesTheRivalsByNameAndAllianceInGerman) {
  std::vector<msg::DRankingInfo> rows[2];
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    player.LogIn();
    player.Open(WindowType::Window_MineRank);
    const msg::SCMineRanking ranking = player.WaitFor<msg::SCMineRanking>();
    rows[language == std::string_view("de")].assign(ranking.getRankings().begin(),
                                                    ranking.getRankings().end());
  }
  const auto find = [](const std::vector<msg::DRankingInfo>& list, const char* name) {
    const auto row = std::ranges::find(list, std::string(name), &msg::DRankingInfo::getName);
    return row == list.end() ? nullptr : &*row;
  };
  const msg::DRankingInfo* english = find(rows[0], "Oswin the Tall and Broad");
  const msg::DRankingInfo* german = find(rows[1], "Oswin der Lange und Breite");
  ASSERT_TRUE(english && german);
  EXPECT_EQ(english->getLeagueName(), "Iron Vale");
  EXPECT_EQ(german->getLeagueName(), "Stahltal");
  EXPECT_EQ(german->getIcon(), english->getIcon());
  ASSERT_TRUE(find(rows[1], "Brannoc"));  // A name alone stays as it is.
}

// A level of the mines reads alike on the list's tabs, in the level list, on a digging team's row,
// on a mine's card and in the battle log.
TEST(MineLevelNames, ReadAlikeWhereverTheyShow) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    player.LogIn();
    const std::string tab = Tr("UI_Window_EditTeamScript_15", 2);
    EXPECT_EQ(Tr("minewar_mining_area_name", 2), tab) << language;
    EXPECT_EQ(Tr("UI_Windows_Minewar_mine_info_level", 2), tab) << language;
    EXPECT_EQ(Tr("UI_Windows_Minewar_battle_record_location", 2, "Mine"), tab + " Mine")
        << language;
  }
}

// The ranking goes by the ore brought in from the mine war, not by all the ore the player has.
TEST_F(MineRanking, CountsTheOreBroughtInFromTheMines) {
  const auto ranking = [&] {
    player.Open(WindowType::Window_MineWarReady);
    player.Click("GameButton_Rank");
    player.WaitFor<msg::SCMineRanking>();
    player.Settle();
    const std::string collected = player.TextOf("Text_Collected");
    player.Click("GameButton_Close");
    player.WaitForWindow(WindowType::Window_MineWarReady);
    return collected;
  };
  ASSERT_GT(PlayerModel::Instance().Ore(), 0);
  EXPECT_EQ(ranking(), Tr("UI_Windows_Minewar_rank_collected", 0));
  // Below every rival, and shown below them.
  EXPECT_EQ(RankModel::Instance().mineRanking->getMyrank(),
            RankModel::Instance().mineRanking->getRankings().size());

  FillCar(player, 300, -1);
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Collect");
  const int amount = player.WaitFor<msg::SCObtainCarReward>().getCollectAmount();
  player.Settle();
  EXPECT_EQ(ranking(), Tr("UI_Windows_Minewar_rank_collected", amount));
}

TEST(MineRankNames, ShrinkAsTheyGrow) {
  const std::tuple<int, float, float> cases[] = {
      {14, 50, 40}, {15, 40, 35}, {20, 40, 35}, {21, 30, 30}};
  for (const auto& [length, name, alliance] : cases) {
    EXPECT_EQ(MineRankItem::NameSize(std::string(length, 'a')), name) << length;
    EXPECT_EQ(MineRankItem::AllianceSize(std::string(length, 'a')), alliance) << length;
  }
  EXPECT_EQ(MineRankItem::RankSize(99), 80);
  EXPECT_EQ(MineRankItem::RankSize(100), 60);
}

}  // namespace

namespace {

using MineEnergy = PlayedGame;

TEST_F(MineEnergy, TheOutOfEnergyWindowShowsTheButtonsOfItsKind) {
  struct Case {
    MineTwiceNotarizeType type;
    std::array<bool, 4> shown;  // Left, middle, right 1, right 2.
  };
  const char* buttons[] = {"GameButton_Left", "GameButton_Middle", "GameButton_Right1",
                           "GameButton_Right2"};
  for (const Case& each : {Case{MineTwiceNotarizeType::One, {false, true, false, false}},
                           Case{MineTwiceNotarizeType::Two, {true, false, true, false}},
                           Case{MineTwiceNotarizeType::Three, {true, false, false, true}}}) {
    player.Open(WindowType::Window_MineOutOfEnergy, MineOutOfEnergyParam{.Type = each.type});
    for (int button = 0; button < 4; ++button) {
      EXPECT_EQ(player.Sees(buttons[button]), each.shown.at(button))
          << static_cast<int>(each.type) << " " << buttons[button];
    }
    player.Click("GameButton_Close");
    player.Settle();
  }

  Scope alive;
  int pressed = 0;
  player.Open(WindowType::Window_MineOutOfEnergy,
              MineOutOfEnergyParam{.Type = MineTwiceNotarizeType::Two,
                                   .OnRightClick1 = {alive, [&] { ++pressed; }}});
  player.Click("GameButton_Right1");
  player.Settle();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineOutOfEnergy));
  player.Open(WindowType::Window_MineOutOfEnergy,
              MineOutOfEnergyParam{.Type = MineTwiceNotarizeType::Two});
  player.Click("GameButton_Left");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineOutOfEnergy));
  EXPECT_STREQ(Window_MineOutOfEnergyScript::IconOf(EnergyType::PvpEnergy), "icon_token_mine_war");
}

}  // namespace

namespace {

TEST(MineRewards, ShowOneAmountOrARange) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"50", "50", "50"}, {"1", "3", "1-3"}, {"x", "3", ""}, {"2", "", ""}};
  for (const auto& [least, most, shown] : cases) {
    EXPECT_EQ(MineBattleReadyBonusItemScript::AmountText(least, most), shown) << least << most;
  }
}

// A tap beside a tip closes it and goes on to what lies beneath, but never to a window that a page
// hides: here the mine beneath the team editor stays unchosen.
TEST_F(MineFlow, ATapBesideATipOverAPageLeavesTheMinesBeneathAlone) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  const std::optional<Vec2> mine = PointToPress(*player.Find("mineitem4/ItemIcon"));
  ASSERT_TRUE(mine);
  player.Open(WindowType::Window_EditTeamMineWar, EditTeamParamMineWar{.teamId = 301});
  TipManager::ShowFamilyTip("Family", "Kin", {0, 0.8F});
  player.Settle();
  ASSERT_TRUE(TipManager::TipBack()->IsActive());
  player.ClickAt(*mine);
  EXPECT_FALSE(Mines().mCurClickMine);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineOperate));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeamMineWar));
}

}  // namespace

TEST_F(MineFlow, AMinesBadgesStandClearOfItsPlates) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  int seen = 0;
  for (int mine = 1; mine <= 9; ++mine) {
    const Ref<Node> item = player.Find(fmt::format("Window_MineList/mineitem{}", mine));
    if (!item->IsActiveInTree()) continue;
    for (const char* badge : {"effect_ui_mineFire_1", "effect_ui_mineSword_1"}) {
      // A badge that is hidden now shows on another mine, in the same place.
      const Rect drawn = item->Child(badge)->CanvasRect();
      for (const char* plate : {"power_bg", "Image_Left"}) {
        EXPECT_FALSE(drawn.Overlaps(item->Child(plate)->CanvasRect()))
            << "mineitem" << mine << ": " << badge << " over " << plate;
      }
    }
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

// A mine's timer reads on a dark plate: the gold bar of its progress runs beneath the words, never
// behind them. It counts the time held up, and says so.
TEST_F(MineFlow, AMinesTimerStandsClearOfItsBarAndSaysItCountsTheTimeHeld) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  int seen = 0;
  for (int mine = 1; mine <= 9; ++mine) {
    const Ref<Node> item = player.Find(fmt::format("Window_MineList/mineitem{}", mine));
    const Ref<Node> bar = item->Find("Slider_Time");
    if (!bar->IsActiveInTree()) continue;
    const Rect words = item->Find("time_cd")->CanvasRect();
    const Rect fill = bar->Find("Fill")->Parent()->CanvasRect();
    EXPECT_FALSE(words.Overlaps(fill)) << "mineitem" << mine;
    EXPECT_THAT(player.TextOf(item->Find("time_cd")),
                testing::StartsWith(Tr("UI_Windows_Minewar_held") + " "));
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

// Where a timer's words lie on their plate and how large they are drawn.
struct TimerLook {
  float height = 0;  // Of the plate.
  float above = 0;   // From the plate's top to the words' box.
  float below = 0;   // From the words' box to the plate's foot.
  float size = 0;
  bool operator==(const TimerLook&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TimerLook& look) {
  return out << "{height " << look.height << ", above " << look.above << ", below " << look.below
             << ", size " << look.size << "}";
}
TimerLook LookOf(const Node& plate, const Label& words) {
  const Rect on = plate.CanvasRect();
  const Rect box = words.GetNode().CanvasRect();
  return {on.max.y - on.min.y, on.max.y - box.max.y, box.min.y - on.min.y,
          words.FontSize() * words.Shown().scale};
}

// A mining team's time reads on its plate as a mine's on the map does: one timer, one look.
TEST_F(MineFlow, AMiningTeamsTimeSitsOnItsPlateAsAMinesDoes) {
  player.Open(WindowType::Window_MineList, MineListParam{});
  player.Settle();
  std::optional<TimerLook> mine;
  for (int slot = 1; slot <= 9 && !mine; ++slot) {
    const Ref<Node> bar = player.Find(fmt::format("Window_MineList/mineitem{}/Slider_Time", slot));
    if (bar->IsActiveInTree()) mine = LookOf(*bar, *bar->Find("time_cd")->Require<Label>());
  }
  ASSERT_TRUE(mine);
  WindowManager::HideWindow(WindowType::Window_MineList);
  player.Give([](sandbox::Player& account) {
    msg::DMineTeamInfo& team = *account.State<msg::SCMineInit>().mutableWarInfos().Mutable(0);
    team.setStatus(MineBattleModel::kOccupying);
    team.setMineId(1000103);
    team.setMineSn(102);
    team.setStartTime(account.Now() - 13 * 1000);
    team.setEndTime(account.Now() + 2 * 60 * kMinute);
    account.Send(account.State<msg::SCMineInit>());
  });
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  const Ref<Node> plate = player.Find("Window_MineWarReady/Rect_Mining/Rect_Progress");
  ASSERT_TRUE(plate->IsActiveInTree());
  EXPECT_EQ(LookOf(*plate, *plate->Find("Text_Time")->Require<Label>()), *mine);
}

// The menu of a mine stands at the mine tapped, on whichever row it lies, and covers no other
// mine's name, level or power.
TEST(MineMenu, StandsAtTheMineTappedClearOfTheOthers) {
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    player.Open(WindowType::Window_MineList, MineListParam{});
    player.Settle();
    for (int tapped = 1; tapped <= 9; ++tapped) {
      const std::string name = fmt::format("mineitem{}", tapped);
      const Ref<Node> slot = player.Find("Window_MineList/" + name);
      if (!slot->IsActiveInTree()) continue;
      player.Click(name + "/ItemIcon");
      player.WaitForWindow(WindowType::Window_MineOperate);
      player.Settle();
      for (const char* button : {"GameButton_Attack", "GameButton_Info"}) {
        const std::string where = shape + " " + name + " " + button;
        const Rect drawn = player.Find(button)->CanvasRect();
        EXPECT_TRUE(slot->CanvasRect().Contains(drawn.Center())) << where;
        for (int other = 1; other <= 9; ++other) {
          if (other == tapped) continue;
          const Ref<Node> item = player.Find(fmt::format("Window_MineList/mineitem{}", other));
          if (!item->IsActiveInTree()) continue;
          for (const char* plate : {"Image", "Image_Left", "power_bg"}) {
            EXPECT_FALSE(drawn.Overlaps(item->Child(plate)->CanvasRect()))
                << where << " over mineitem" << other << "/" << plate;
          }
        }
      }
      WindowManager::HideWindow(WindowType::Window_MineOperate);
      player.Settle();
    }
  });
}

// After a fight the mine war's first page comes back. A tap where the list's "Battle Log" lay
// opens the battle log there too, rather than fighting again.
TEST(MineWarPages, KeepTheBattleLogWhereTheListHasIt) {
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    player.Open(WindowType::Window_MineList, MineListParam{});
    player.Settle();
    const std::optional<Vec2> log = PointToPress(*player.Find("GameButton_Log"));
    ASSERT_TRUE(log) << shape;
    WindowManager::HideWindow(WindowType::Window_MineList);
    player.Open(WindowType::Window_MineWarReady, MineWarReadyParam{});
    player.Settle();
    player.ClickAt(*log);
    player.Settle();
    EXPECT_TRUE(player.IsOpen(WindowType::Window_MineBattleLog)) << shape;
    EXPECT_FALSE(player.IsOpen(WindowType::Window_MineList)) << shape;
  });
}

// Filling the mine team leaves its buttons where the player is reaching for them.
TEST(MineTeamEditor, KeepsItsButtonsPutThroughAutoFill) {
  InEachLanguageAndShape([&](Driver& player) {
    player.Open(WindowType::Window_EditTeamMineWar, EditTeamParamMineWar{.teamId = 302});
    player.Settle();
    const Rect save = player.Find("GameButton_Save")->CanvasRect();
    const Rect fill = player.Find("GameButton_AutoFill")->CanvasRect();
    player.Click("GameButton_AutoFill");
    for (int frame = 0; frame < 30; ++frame) {
      player.Step();
      EXPECT_EQ(player.Find("GameButton_Save")->CanvasRect(), save) << "frame " << frame;
      EXPECT_EQ(player.Find("GameButton_AutoFill")->CanvasRect(), fill) << "frame " << frame;
    }
  });
}

// A mining team's time reads on a dark plate, as the mines' own timers do: the gold of its
// progress runs beneath the words, never behind them.
TEST_F(MineFlow, AMiningTeamsTimeStandsClearOfItsBar) {
  player.Give([](sandbox::Player& account) {
    msg::DMineTeamInfo& team = *account.State<msg::SCMineInit>().mutableWarInfos().Mutable(0);
    team.setStatus(MineBattleModel::kOccupying);
    team.setMineId(1000103);
    team.setMineSn(102);
    team.setStartTime(account.Now() - 63 * kMinute);
    team.setEndTime(account.Now() + 2 * 60 * kMinute);
    account.Send(account.State<msg::SCMineInit>());
  });
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  int seen = 0;
  for (const Ref<MineWarTeamItemScript>& row :
       AllShown<MineWarTeamItemScript>(*player.Find("Window_MineWarReady"))) {
    const Ref<Node> mining = row->GetNode().FindPath("Rect_Status/Rect_Mining");
    if (!mining->IsActiveInTree()) continue;
    ++seen;
    const Ref<Node> words = mining->Find("Text_Time");
    ASSERT_FALSE(player.TextOf(words).empty());
    EXPECT_FALSE(words->CanvasRect().Overlaps(mining->Find("Image_Fill")->CanvasRect()))
        << "team " << row->currentTeamId;
  }
  EXPECT_EQ(seen, 1);
}
