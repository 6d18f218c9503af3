#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>

#include "artifacts/model/artifact_model.h"
#include "assets/update/game_resource_id.h"
#include "battle/model/battle_manager.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "battle/ui/battle_result_cells.h"
#include "campaign/model/world_map_model.h"
#include "config/config_extend.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_level_info.h"
#include "core/language_manager.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/text/label.h"
#include "home/model/building_types.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/battle_result.pb.h"
#include "protocol/buildings.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/home.h"
#include "shop/model/shop_model.h"
#include "summon/model/summon_model.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "tests/support/refused_result.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using Battles = PlayedGame;
using Ids = std::vector<int>;

constexpr int kFirstLevel = 10101;
constexpr int kSecondLevel = 10102;  // Opens once the first is passed.

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }

void OpenForLevel(Driver& player, int level) {
  player.Open(WindowType::Window_EditTeam,
              EditTeamParamMain{.CombatLevelsID = level, .teamId = 1, .isFillItem = true});
}

// The first level fought and won, up to the server's answer.
msg::SCBattleResult WinTheFirstLevel(Driver& player) {
  OpenForLevel(player, kFirstLevel);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click("GameButton_Win");
  return player.WaitFor<msg::SCBattleResult>();
}

void FightAndChoose(Driver& player, const char* outcome) {
  OpenForLevel(player, kFirstLevel);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(outcome);
  player.WaitForWindow(WindowType::Window_BattleResult);
}

TEST_F(Battles, TheTeamIsChangedRenamedSavedAndTakenIntoAWonBattle) {
  OpenForLevel(player, kFirstLevel);
  const HeroPtr first = Teams().GetTeamData(1)->GetHeroData(1);
  ASSERT_TRUE(first);
  player.Click("Rect_Slots/HeroAndSoldierItem_New[0]/GameButton_Down");
  EXPECT_FALSE(Teams().GetShowTeamData(1)->GetHeroData(1));
  EXPECT_TRUE(player.Sees("Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Light"));  // Operated.
  EXPECT_FALSE(player.Sees("Rect_Slots/HeroAndSoldierItem_New[1]/Rect_Light"));
  player.Click("Scroll_Pick/text=" + first->Name);
  EXPECT_EQ(Teams().GetShowTeamData(1)->GetHeroData(1), first);

  player.Click("NameButton");
  player.Type("InputField_Name", "Vanguard");
  player.Press(Key::kEnter);
  EXPECT_EQ(player.TextOf("Text_TeamName"), "Vanguard");

  const int64_t food = PlayerModel::Instance().Food();
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  const auto starts = player.Server().Requests<msg::CSStageLevelBattle>();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].getLevelId(), kFirstLevel);
  EXPECT_EQ(starts[0].getIdent(), BattleServerModel::Instance().ident);
  EXPECT_EQ(Teams().GetTeamData(1)->teamName, "Vanguard");

  player.Click("GameButton_Win");
  const auto result = player.WaitFor<msg::SCBattleResult>();
  ASSERT_TRUE(result.getResult());
  player.WaitForWindow(WindowType::Window_BattleResult);
  EXPECT_GT(player.Count("TokenForBattleResult"), 0);
  EXPECT_EQ(PlayerModel::Instance().Food(), food + result.getDropInfo()->getFood());
  EXPECT_TRUE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
}

// Short of a level's energy, its battle is not asked for: the window that offers more opens.
// A hero tapped in its place is marked there and in the list, until it leaves that place.
TEST_F(Battles, TheOperatedHerosMarkGoesWithItWhenItIsTakenDown) {
  OpenForLevel(player, kFirstLevel);
  const std::string slot = "Rect_Slots/HeroAndSoldierItem_New[1]";
  const HeroPtr second = Teams().GetTeamData(1)->GetHeroData(2);
  ASSERT_TRUE(second);
  player.Click(slot + "/Rect_Hero/HeroItem_New");
  EXPECT_EQ(Teams().OperatePosition, 2);
  EXPECT_TRUE(player.Sees(slot + "/Rect_Hero/HeroItem_New/Rect_Effect"));
  EXPECT_EQ(player.Count("Scroll_Pick/HeroItem_New/Rect_Effect"), 1);
  player.Click(slot + "/GameButton_Down");
  EXPECT_FALSE(Teams().GetShowTeamData(1)->GetHeroData(2));
  EXPECT_TRUE(player.Sees(slot + "/Rect_Light"));  // The place stays the one the list fills.
  EXPECT_EQ(Teams().OperateDataId, 0);
  EXPECT_FALSE(player.Sees("Rect_Effect"));
  EXPECT_FALSE(player.Sees("Rect_Slots/HeroAndSoldierItem_New/Tick"));  // Nor over the empty place.
  // Put back from the list, it is marked again in its place.
  player.Click("Scroll_Pick/text=" + second->Name);
  EXPECT_EQ(Teams().GetShowTeamData(1)->GetHeroData(2), second);
}

// A hero tapped in the list fills the team's empty position, not the first one, until the player
// chooses a position: a hero tapped in its place is the one replaced.
TEST_F(Battles, AHeroFromTheListFillsTheEmptyPositionAndReplacesOnlyTheOneChosen) {
  OpenForLevel(player, kFirstLevel);
  const HeroPtr first = Teams().GetTeamData(1)->GetHeroData(1);
  const HeroPtr second = Teams().GetTeamData(1)->GetHeroData(2);
  ASSERT_TRUE(first && second);
  player.Click("Rect_Slots/HeroAndSoldierItem_New[1]/GameButton_Down");
  player.Click("Scroll_Pick/text=" + second->Name);
  EXPECT_EQ(Teams().GetShowTeamData(1)->GetHeroData(1), first);
  EXPECT_EQ(Teams().GetShowTeamData(1)->GetHeroData(2), second);

  player.Click("Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Hero/HeroItem_New");
  player.Click("Rect_Slots/HeroAndSoldierItem_New[1]/GameButton_Down");
  player.Click("Scroll_Pick/text=" + second->Name);
  EXPECT_EQ(Teams().GetShowTeamData(1)->GetHeroData(1), second);
  EXPECT_FALSE(Teams().GetShowTeamData(1)->GetHeroData(2));
}

// The captions under the items' list are readable, at one size, and stand inside their cells, in
// either language, where the longest ("SCHUTZAMULETT") sets the size of all.
TEST_F(Battles, TheItemListsCaptionsAreReadableInsideTheirCells) {
  constexpr float kReadable = 21;
  constexpr float kRoomBeside = 4;
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    OpenForLevel(player, kFirstLevel);
    player.Click("Toggle_Items");
    const int cells = player.Count("Scroll_ItemList/ItemForEditTeamListItem_New");
    ASSERT_GE(cells, 5) << language;
    for (int index = 0; index < cells; ++index) {
      const std::string cell =
          fmt::format("Scroll_ItemList/ItemForEditTeamListItem_New[{}]", index);
      const Ref<Label> name = player.Find<Label>(cell + "/Text_Name");
      const std::string text = name->PlainText();
      EXPECT_FALSE(name->Shown().truncated) << language << " " << text;
      EXPECT_GE(name->FontSize() * name->Shown().scale, kReadable) << language << " " << text;
      const float room = player.Find(cell)->Size().x - 2 * kRoomBeside;
      EXPECT_LE(name->Shown().width, room) << language << " " << text;
    }
    WindowManager::HideWindow(WindowType::Window_EditTeam);
    player.Settle();
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}

// The items' tab opens with no place chosen, so that an item tapped in the list only to read it
// takes none out of the team: carried, it is shown where it is; not carried, it goes into an empty
// place, or in a full team shows its tip. Only the item of a place the player tapped is replaced.
TEST_F(Battles, AnItemFromTheListFillsAnEmptyPlaceAndReplacesOnlyTheOneChosen) {
  OpenForLevel(player, kFirstLevel);
  player.Click("Toggle_Items");
  const std::string top = "Rect_ItemTop/ItemForEditTeamTop_New";
  const auto row = [](int index) {
    return fmt::format("Scroll_ItemList/ItemForEditTeamListItem_New[{}]", index);
  };
  const auto carried = [] { return Teams().GetShowTeamData(1)->itemList; };
  const Ids full = carried();
  ASSERT_EQ(full, (Ids{605, 604, 603, 601}));  // The list beneath: 605, 604, 603, 601, 602.
  EXPECT_TRUE(player.Sees(top + "/Text_NoData"));
  EXPECT_FALSE(player.Sees(top + "/GameButton_Down"));

  player.Click(row(3) + "/Image_Bg");
  EXPECT_EQ(carried(), full);
  EXPECT_EQ(player.TextOf(top + "/Text_Name"), player.TextOf(row(3) + "/Text_Name"));
  player.Click(row(4) + "/Image_Bg");
  EXPECT_EQ(carried(), full);
  EXPECT_TRUE(player.Sees("ItemTips"));
  TipManager::HideAllTips();
  player.Find("TipsPostEvent")->SetActive(false);

  player.Click("Rect_ItemPlaces/ItemForEditTeam_New[0]/Image_Bg");
  player.Click(row(4) + "/Image_Bg");
  EXPECT_EQ(carried(), (Ids{602, 604, 603, 601}));

  // Taken out, the place is no longer the chosen one, and the next item fills the empty place.
  player.Click(top + "/GameButton_Down");
  EXPECT_EQ(carried(), (Ids{604, 603, 601}));
  EXPECT_TRUE(player.Sees(top + "/Text_NoData"));
  player.Click(row(0) + "/Image_Bg");
  EXPECT_EQ(carried(), (Ids{604, 603, 601, 605}));
}

// The first level's team editor, opened with `short_by` less energy than the level takes.
void OpenShortOfEnergy(Driver& player, int short_by) {
  player.Settle();
  const int64_t spare =
      PlayerModel::Instance().PveEnergy() - ConfLevelInfo::Get(kFirstLevel)->energy + short_by;
  ASSERT_GT(spare, 0);
  player.Give([spare](sandbox::Player& account) {
    account.Charge({sandbox::Goods::Energy(sandbox::kPveEnergy, spare)});
  });
  player.Settle();
  OpenForLevel(player, kFirstLevel);
}

TEST_F(Battles, ABattleWithoutItsEnergyOffersMoreInsteadOfStarting) {
  OpenShortOfEnergy(player, 1);
  player.Click("GameButton_Battle");
  player.WaitForWindow(WindowType::Window_OutOfPveEnergy);
  EXPECT_TRUE(player.Server().Requests<msg::CSStageLevelBattle>().empty());
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeam));
}

// The offer of more energy, closed by a tap beside it and brought back by the battle button, may
// then stay up a while; a tap on its use button, down and up within one frame as a mouse gives
// it, opens the flask window, and the editor's tab beneath the button keeps its place.
TEST_F(Battles, TheFlaskOfferedInTheEditorOpensOnTheFirstTapAfterAWhile) {
  OpenShortOfEnergy(player, 2);
  const auto tap = [&](const char* target, double then) {
    const Vec2 at = ScreenCentreOf(*player.Find(target));
    for (const auto action : {PointerInput::kMove, PointerInput::kDown, PointerInput::kUp})
      Service<Input>().Feed(PointerInput{action, at});
    player.Wait(then);
  };
  player.Click("GameButton_Battle");
  player.WaitForWindow(WindowType::Window_OutOfPveEnergy);
  player.Wait(20);
  tap("Rect_Slots/HeroAndSoldierItem_New[3]", 1.4);  // Beside the window: it closes.
  ASSERT_FALSE(player.IsOpen(WindowType::Window_OutOfPveEnergy));
  tap("GameButton_Battle", 1.6);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_OutOfPveEnergy));
  player.Wait(38);
  tap("GameButton_Use", 0.4);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_AddVit));
  EXPECT_TRUE(player.Find<Toggle>("Toggle_Heroes")->IsOn());
  EXPECT_FALSE(player.Find<Toggle>("Toggle_Troops")->IsOn());
}

TEST_F(Battles, AutoFillPutsTheStrongestFreeHeroInAnEmptyPositionAndBackLeavesTheTeam) {
  OpenForLevel(player, kFirstLevel);
  player.Click("Rect_Slots/HeroAndSoldierItem_New[2]/GameButton_Down");
  EXPECT_FALSE(Teams().GetShowTeamData(1)->GetHeroData(3));
  player.Click("GameButton_AutoFill");
  EXPECT_TRUE(Teams().GetShowTeamData(1)->GetHeroData(3));
  EXPECT_TRUE(Teams().GetShowTeamData(1)->GetTroopData(3));
  player.Click("GameButton_Back");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
  EXPECT_FALSE(Teams().IsEditTeam());
  EXPECT_TRUE(player.Server().Requests<msg::CSSaveTeam>().empty());
}

// The editor opens on the first row of its list, wherever it was left the last time.
TEST_F(Battles, TheEditorsListOpensAtItsFirstRow) {
  OpenForLevel(player, kFirstLevel);
  const Ref<ScrollView> list = player.Find<ScrollView>("Scroll_Pick");
  ASSERT_LT(list->Viewport()->Size().y, list->ContentLength(kVertical)) << "nothing to scroll";
  player.Drag("Scroll_Pick", {0, 600});
  player.Wait(1);
  ASSERT_LT(list->Fraction(kVertical), 1);
  player.Click("GameButton_Back");
  OpenForLevel(player, kSecondLevel);
  EXPECT_EQ(player.Find<ScrollView>("Scroll_Pick")->Fraction(kVertical), 1);
}

// A full team is filled with what fits its heroes, and the editor shows it at once: the artifacts
// in their places and the power that the battle will show.
TEST_F(Battles, AutoFillOnAFullTeamShowsTheArtifactsItGaveAtOnce) {
  // A stronghold that has opened the artifacts.
  player.Give([](sandbox::Player& account) { sandbox::OpenSampleArtifacts(account); });
  player.Restart();
  ASSERT_TRUE(ArtifactModel::Instance().IsOpen());
  OpenForLevel(player, kFirstLevel);
  const std::string artifact = "Rect_Slots/HeroAndSoldierItem_New[0]/Rect_Artifact/GameButton_Bg";
  ASSERT_EQ(Teams().GetShowTeamData(1)->heroDict.Count(), TeamData::kPositions);
  ASSERT_FALSE(Teams().GetShowTeamData(1)->GetArtifactData(1));
  EXPECT_FALSE(player.Sees(artifact));
  player.Click("GameButton_AutoFill");
  ASSERT_TRUE(Teams().GetShowTeamData(1)->GetArtifactData(1));
  EXPECT_TRUE(player.Sees(artifact));
  EXPECT_EQ(player.TextOf("Text_TeamPower"),
            NumHelper::WholeNumber(Teams().GetShowTeamData(1)->GetTeamCostAndPower().power));
}

TEST_F(Battles, AnotherTroopOfTheHerosElementLeadsThePosition) {
  OpenForLevel(player, kFirstLevel);
  player.Click("Toggle_Troops");
  const int before = Teams().GetShowTeamData(1)->troopDict[1];
  const int count = player.Count("Scroll_PickTroops/TroopsItem_New");
  ASSERT_GT(count, 1);
  for (int i = 0; i < count; ++i) {
    const auto card =
        player.Find<TroopsItem_New>(fmt::format("Scroll_PickTroops/TroopsItem_New[{}]", i));
    if (card->TroopID() == before) continue;
    player.Click(card);
    EXPECT_EQ(Teams().GetShowTeamData(1)->troopDict[1], card->TroopID());
    return;
  }
  FAIL() << "no other troop was offered";
}

// A troop's bonuses are listed from the first, whichever battle the editor was opened for: the
// same troop reads the same in a campaign level's team as in the titan's.
TEST_F(Battles, ATroopsBonusesAreListedFromTheFirstInEveryEditor) {
  const EditTeamParamMain opened_for[] = {
      {.CombatLevelsID = kFirstLevel, .teamId = 1, .isFillItem = true},
      {.OpenEditTeamType = 6, .teamId = 1, .isFillItem = true},
  };
  for (const EditTeamParamMain& param : opened_for) {
    SCOPED_TRACE(fmt::format("type {} level {}", param.OpenEditTeamType, param.CombatLevelsID));
    player.Open(WindowType::Window_EditTeam, param);
    player.Click("Toggle_Troops");
    // A legend troop leads the first position, an ordinary one the second.
    for (const char* list : {"HeroAndSoldierItem_New[0]/Scroll_LegendTroopProperty",
                             "HeroAndSoldierItem_New[1]/Scroll_TroopProperty"}) {
      const auto bonuses = player.Find<ScrollView>(fmt::format("Rect_Slots/{}", list));
      ASSERT_GT(bonuses->ContentLength(kVertical), bonuses->Viewport()->Size().y)
          << list << ": every bonus fits, nothing to scroll";
      EXPECT_EQ(bonuses->Fraction(kVertical), 1) << list;
    }
    WindowMemoryManager::HideWindow(WindowType::Window_EditTeam);
    player.Settle();
  }
}

// A troop's bonus lists in the editor, the legend troop's of the first position and the ordinary
// one's of the second, show no line cut by their edge as they open, and every line can be brought
// into view whole by scrolling, down to the last.
TEST(TroopBonusLists, NoLineIsCutAtTheEdgeAndEveryOneCanBeScrolledIntoViewWhole) {
  Driver player({}, "de");
  player.UseWindow({720, 960});
  player.LogIn();
  OpenForLevel(player, kFirstLevel);
  player.Click("Toggle_Troops");
  for (const char* list : {"HeroAndSoldierItem_New[0]/Scroll_LegendTroopProperty",
                           "HeroAndSoldierItem_New[1]/Scroll_TroopProperty"}) {
    SCOPED_TRACE(list);
    const auto view = player.Find<ScrollView>(fmt::format("Rect_Slots/{}", list));
    const Rect shown = view->Viewport()->CanvasRect();
    std::vector<Ref<Label>> lines;
    for (const Ref<Label>& label : view->Content()->GetAllInChildren<Label>()) {
      if (label->GetNode().IsActiveInTree() && !label->Text().empty()) lines.push_back(label);
    }
    ASSERT_GE(lines.size(), 4u);
    const auto whole = [&](const Ref<Label>& line) {
      const Rect text = DrawnText(*line);
      return text.min.y >= shown.min.y - 0.5F && text.max.y <= shown.max.y + 0.5F;
    };
    const auto seen = [&](const Ref<Label>& line) { return DrawnText(*line).Overlaps(shown); };
    for (const Ref<Label>& line : lines) {
      if (seen(line)) EXPECT_TRUE(whole(line)) << line->Text() << " as the list opens";
    }
    for (const Ref<Label>& line : lines) {
      for (int drag = 0; drag < 8 && !whole(line); ++drag) player.Drag(view, {0, 40});
      EXPECT_TRUE(whole(line)) << line->Text();
    }
  }
}

// The numbers on the team tabs of the open editor, in their order.
Ids TeamTabs(Driver& player) {
  Ids tabs;
  for (int id = 1; id <= TeamType::kNormalCount + 10; ++id) {
    const std::string tab = fmt::format("Scroll_Teams/Toggle_Team{}", id);
    if (player.Sees(tab)) tabs.push_back(std::stoi(player.TextOf(tab + "/Text")));
  }
  return tabs;
}

// A team bought in the shop is one more tab of the teams that the hero list opens, beside the
// five that every player has; it is edited and kept like any of them.
TEST_F(Battles, ABoughtTeamIsATabOfTheTeamsAndIsKeptThere) {
  constexpr int kExtraTeamEntry = 108;
  const auto open_teams = [&] {
    player.Open(WindowType::WINDOW_HEROLIST);
    player.Click("gameButton_EditTeam");
    player.WaitForWindow(WindowType::Window_EditTeam);
  };
  open_teams();
  EXPECT_EQ(TeamTabs(player), (Ids{1, 2, 3, 4, 5}));
  EXPECT_TRUE(player.Find<Toggle>("Toggle_Team1")->IsOn());
  player.Back();

  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(1000)}); });
  ShopModel::Instance().CSBuyShopItem(kExtraTeamEntry, IconType::Item, "icon_item_601", 1, 0, 0);
  ASSERT_TRUE(player.WaitFor<msg::SCBuyShopItemResult>().getResult());
  player.Settle();
  open_teams();
  EXPECT_EQ(TeamTabs(player), (Ids{1, 2, 3, 4, 5, 6}));

  player.Click("Toggle_Team6");
  EXPECT_EQ(player.TextOf("Text_TeamName"), Tr("UI_Window_EditTeamScript_03", 6));
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
  EXPECT_GT(Teams().GetTeamData(6)->heroDict.Count(), 0);
  EXPECT_EQ(Teams().GetTeamData(2)->heroDict.Count(), 0);
}

// The tabs are offered where the team chosen is what the editor is for: the player's teams from
// the hero list and the artifacts, and the team of a battle that the editor starts itself. The
// raid's defence, a tournament's team and a sheet's own team stay what they were opened with.
TEST_F(Battles, TheTeamTabsAreOfferedWhereTheTeamChosenIsWhatTheEditorIsFor) {
  struct Case {
    EditTeamParamMain param;
    bool tabs;
  };
  const Case cases[] = {
      {{.OpenEditTeamType = 1, .teamId = 2}, true},
      {{.OpenEditTeamType = 2, .teamId = 1}, true},
      {{.CombatLevelsID = kFirstLevel, .teamId = 1}, true},
      {{.OpenEditTeamType = 4, .teamId = 1}, false},
      {{.teamId = 1}, false},
      {{.OpenEditTeamType = 1, .teamId = TeamType::TournamentTeam}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("type {} level {} team {}", c.param.OpenEditTeamType,
                             c.param.CombatLevelsID, c.param.teamId));
    player.Open(WindowType::Window_EditTeam, c.param);
    EXPECT_EQ(TeamTabs(player), c.tabs ? (Ids{1, 2, 3, 4, 5}) : Ids{});
    const std::string chosen = fmt::format("Toggle_Team{}", c.param.teamId);
    if (c.tabs) EXPECT_TRUE(player.Find<Toggle>(chosen)->IsOn());
    WindowMemoryManager::HideWindow(WindowType::Window_EditTeam);
    player.Settle();
  }
}

// Opened for a campaign level, the editor fights with the team whose tab is on.
TEST_F(Battles, ALevelIsFoughtWithTheTeamChosen) {
  OpenForLevel(player, kFirstLevel);
  player.Click("Toggle_Team3");
  EXPECT_EQ(player.TextOf("Text_TeamName"), Tr("UI_Window_EditTeamScript_03", 3));
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Battle");
  const auto sent = player.Server().Requests<msg::CSStageLevelBattle>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().getTeamId(), 3);
  EXPECT_EQ(Teams().LastPveAttackTeamId(), 3);
}

TEST_F(Battles, ATeamSavedOutsideABattleClosesTheEditorAndIsThereAfterARestart) {
  player.Open(WindowType::Window_EditTeam, EditTeamParamMain{.teamId = 2});
  EXPECT_FALSE(player.Sees("GameButton_Battle"));
  player.Click("GameButton_AutoFill");
  player.Click("NameButton");
  player.Type("InputField_Name", "Reserve");
  player.Press(Key::kEnter);
  player.Click("GameButton_Save");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeam));
  const int heroes = Teams().GetTeamData(2)->heroDict.Count();
  EXPECT_GT(heroes, 0);

  player.Restart();
  EXPECT_EQ(Teams().GetTeamData(2)->teamName, "Reserve");
  EXPECT_EQ(Teams().GetTeamData(2)->heroDict.Count(), heroes);
}

// A team without a hero can neither be kept nor fight: the editor's Save, and its battle button
// when opened for a level, are grey, a tap says why and sends nothing, and a hero placed lights
// them.
TEST_F(Battles, AnEmptyTeamsSaveAndBattleAreGreyAndATapSaysWhy) {
  struct Case {
    int team;
    int level;
    const char* button;
  };
  for (const Case& c : {Case{2, 0, "GameButton_Save"}, Case{3, kFirstLevel, "GameButton_Battle"}}) {
    SCOPED_TRACE(c.button);
    player.Open(WindowType::Window_EditTeam,
                EditTeamParamMain{.CombatLevelsID = c.level, .teamId = c.team});
    ASSERT_EQ(Teams().GetShowTeamData(c.team)->heroDict.Count(), 0);
    const auto lit = [&] { return player.Find<GameButton>(c.button)->IsButtonEnable; };
    EXPECT_FALSE(lit());
    player.Click(c.button);
    EXPECT_TRUE(player.SeesText(Tr("edit_team_no_hero")));
    player.Settle();
    EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeam));
    EXPECT_TRUE(player.Server().Requests<msg::CSSaveTeam>().empty());
    EXPECT_TRUE(player.Server().Requests<msg::CSStageLevelBattle>().empty());
    player.Click("GameButton_AutoFill");
    EXPECT_TRUE(lit());
    WindowMemoryManager::HideWindow(WindowType::Window_EditTeam);
    player.Settle();
    player.Wait(4);
  }
}

TEST_F(Battles, AHeroWithoutATroopShowsTheThreeBonusesOfItsElementsBasicTroop) {
  OpenForLevel(player, kFirstLevel);
  Teams().SetTeamTroopInfo(1, 2, 0);
  player.Click("Toggle_Troops");
  const std::string slot = "Rect_Slots/HeroAndSoldierItem_New[1]/";
  for (const char* line : {"Rect_Buff1", "Rect_Buff2", "Rect_Buff3"}) {
    EXPECT_TRUE(player.Sees(slot + line)) << line;
  }
  EXPECT_FALSE(player.Sees(slot + "Rect_Buff4"));
  EXPECT_LE(Teams().GetShowTeamData(1)->GetTroopData(2)->ID, TroopData::kFirstOwnedId - 1);
}

TEST_F(Battles, ARenameStartsFromTheNameShownCountsWhatIsLeftAndMasksFilteredWords) {
  OpenForLevel(player, kFirstLevel);
  player.Click("NameButton");
  EXPECT_EQ(player.TextOf("InputField_Name"), "Team 1");
  EXPECT_FALSE(player.Sees("NameButton"));  // The field stands in its place.
  EXPECT_FALSE(player.Sees("Text_Left"));
  player.Type("InputField_Name", "Scumbag Squad");  // 13 of 16.
  EXPECT_EQ(player.TextOf("Text_Left"), "Characters left: 3");
  player.Type("InputField_Name", "scumbag squad");
  player.Press(Key::kEnter);
  EXPECT_FALSE(player.Sees("InputField_Name"));
  EXPECT_TRUE(player.CanClick("NameButton"));
  EXPECT_EQ(Teams().GetShowTeamData(1)->teamName, "******* squad");
}

TEST_F(Battles, TheResultCountsItsResourcesUpAndAnAdvertCountsFoodOnToTwice) {
  FightAndChoose(player, "GameButton_Win");
  const auto food = player.Find<TokenForBattleResult>("Rect_Tokens/TokenForBattleResult[0]");
  const auto exp = player.Find<TokenForBattleResult>("Rect_Tokens/TokenForBattleResult[3]");
  ASSERT_EQ(food->IconName(), "icon_resource_food");
  ASSERT_EQ(exp->IconName(), "icon_resource_exp");
  player.Wait(2.5);
  // Every row ends at what was won, and nothing of none is listed: the level's one or two
  // recruits read "x0" only while they count up.
  for (int row = 0; row < 4; ++row) {
    const auto cell =
        player.Find<TokenForBattleResult>(fmt::format("Rect_Tokens/TokenForBattleResult[{}]", row));
    EXPECT_GT(cell->Amount(), 0) << cell->IconName();
    EXPECT_EQ(player.TextOf(cell->GetNode().Child("Text_Nums")),
              fmt::format("x{}", cell->Amount()));
  }
  const int amount = food->Amount();
  food->ShowAdReward();
  exp->ShowAdReward();
  player.Wait(2.5);
  EXPECT_EQ(player.TextOf(food->GetNode().Child("Text_Nums")), fmt::format("x{}", 2 * amount));
  EXPECT_EQ(player.TextOf(exp->GetNode().Child("Text_Nums")), fmt::format("x{}", exp->Amount()));
}

// A win pays food, iron and recruits in full into stores already over their caps, and their cells
// say the store is over its capacity, never that the reward was lost.
TEST_F(Battles, AWinIntoStoresOverTheirCapsPaysInFullAndSaysSo) {
  PlayerModel& me = PlayerModel::Instance();
  player.Give([&me](sandbox::Player& account) {
    account.Human().setFood(me.Max_Food() + 10);
    account.Human().setIron(me.Max_Mineral() + 10);
    account.Human().setRecruit(me.Max_PeopleNum() + 10);
  });
  const int64_t food = me.Food(), iron = me.Mineral(), recruits = me.PeopleNum();
  const auto result = WinTheFirstLevel(player);
  ASSERT_TRUE(result.getResult());
  const msg::DDropInfo& paid = *result.getDropInfo();
  ASSERT_GT(paid.getFood(), 0);
  EXPECT_EQ(me.Food(), food + paid.getFood());
  EXPECT_EQ(me.Mineral(), iron + paid.getIron());
  EXPECT_EQ(me.PeopleNum(), recruits + paid.getFarmer());
  player.WaitForWindow(WindowType::Window_BattleResult);
  player.Wait(2.5);  // The count.
  int marked = 0;
  for (int row = 0; row < player.Count("TokenForBattleResult"); ++row) {
    const auto cell =
        player.Find<TokenForBattleResult>(fmt::format("Rect_Tokens/TokenForBattleResult[{}]", row));
    if (cell->IconName() == "icon_resource_exp") continue;
    const Node& badge = *cell->GetNode().Child("Rect_Full");
    EXPECT_TRUE(badge.IsActiveInTree()) << cell->IconName();
    EXPECT_EQ(player.TextOf(badge.Child("Text_Full")), "Over capacity") << cell->IconName();
    ++marked;
  }
  EXPECT_GT(marked, 0);
}

// Counted as a float, the largest count rounds past the integers on its way up.
TEST_F(Battles, TheLargestCountIsCountedUpWithoutOverflowing) {
  FightAndChoose(player, "GameButton_Win");
  for (const char* token : {"TokenForBattleResult[0]", "TokenForBattleResult[3]"}) {
    const auto cell = player.Find<TokenForBattleResult>(std::string("Rect_Tokens/") + token);
    cell->InitUI(cell->IconName(), std::numeric_limits<int>::max(), true);
  }
  player.Wait(2.5);
  EXPECT_THAT(player.TextOf("Rect_Tokens/TokenForBattleResult[3]/Text_Nums"),
              testing::StartsWith("x2,147,483,64"));
}

TEST_F(Battles, ALostBattleShowsWhatAWinWouldHaveBroughtAndPaysNothing) {
  const int64_t food = PlayerModel::Instance().Food();
  FightAndChoose(player, "GameButton_Lose");
  EXPECT_TRUE(player.SeesText("Defeat"));
  EXPECT_GT(player.Count("ItemForDefeatBattleResult"), 0);
  EXPECT_EQ(PlayerModel::Instance().Food(), food);
  EXPECT_FALSE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
}

// The level's amounts are drawn from ranges; the next win must not draw them again, and the
// defeat names every one of them, experience too, and nothing that the win does not pay.
TEST_F(Battles, WhatALostBattleSaysAWinWouldHaveBroughtIsWhatTheNextWinPays) {
  FightAndChoose(player, "GameButton_Lose");
  std::map<std::string, std::string> promised;
  for (int cell = 0; cell < player.Count("ItemForDefeatBattleResult"); ++cell) {
    const std::string path = fmt::format("ItemForDefeatBattleResult[{}]/", cell);
    promised[player.TextOf(path + "Text_Name")] = player.TextOf(path + "Text_Nums");
  }
  player.Back();
  player.WaitForWindow(WindowType::Window_PveGiveUpAd);
  player.Back();
  player.WaitForScreen(ScreenType::SELECT_GATE);
  const auto result = WinTheFirstLevel(player);
  ASSERT_TRUE(result.getResult());
  const msg::DDropInfo& drop = *result.getDropInfo();
  std::map<std::string, std::string> paid;
  const std::pair<int, int64_t> amounts[] = {{GameResourceID::GEM, drop.getDiamond()},
                                             {GameResourceID::FOOD, drop.getFood()},
                                             {GameResourceID::IRON, drop.getIron()},
                                             {GameResourceID::HUMAN, drop.getFarmer()},
                                             {GameResourceID::EXP, drop.getExp()}};
  for (const auto& [resource, amount] : amounts) {
    if (amount > 0) paid[Tr(ConfGameResource::Get(resource)->name)] = std::to_string(amount);
  }
  EXPECT_TRUE(paid.contains("Experience"));
  EXPECT_EQ(promised, paid);
}

TEST_F(Battles, ALevelGainedInBattleIsCelebratedAfterTheResult) {
  const int level = PlayerModel::Instance().Level();
  player.Give([](sandbox::Player& account) {
    msg::DHuman& human = account.Human();
    human.setExp(ConfHuman::Get(human.getLevel())->exp - 1);
  });
  FightAndChoose(player, "GameButton_Win");
  EXPECT_EQ(PlayerModel::Instance().Level(), level + 1);
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::Window_PlayerLevelUp);
  EXPECT_FALSE(PlayerModel::Instance().IsLevelUp());
}

TEST_F(Battles, TheServerRefusesLockedLevelsAndResultsWithoutTheirBattle) {
  msg::CSStageLevelBattle start;
  start.setTeamId(1);
  start.setLevelId(kSecondLevel);
  Net::Send(start, true);
  EXPECT_FALSE(player.WaitFor<msg::SCStageLevelBattle>().getResult());
  EXPECT_TRUE(player.SeesText("The battle could not start."));

  msg::DBattleResult forged;
  forged.setBattleType(BattleType::STAGE_LEVEL);
  forged.setToken("forged");
  forged.setIsComplete(true);
  forged.setIsWin(true);
  forged.setUseTime(1);
  msg::CSBattleResult claim;
  claim.setResult(forged);
  Net::Send(claim, true);
  EXPECT_FALSE(player.WaitFor<msg::SCBattleResult>().getResult());
  EXPECT_FALSE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
}

TEST_F(Battles, AStartsTokenPaysOnceAndOnlyForTheKindItWasStartedAs) {
  msg::CSStageLevelBattle start;
  start.setTeamId(1);
  start.setLevelId(kFirstLevel);
  Net::Send(start, true);
  const auto started = player.WaitFor<msg::SCStageLevelBattle>();
  ASSERT_TRUE(started.getResult());
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);

  const auto claim = [&](int kind) {
    msg::DBattleResult result;
    result.setBattleType(kind);
    result.setToken(started.getBattleToken());
    result.setIsComplete(true);
    result.setIsWin(true);
    result.setUseTime(1);
    msg::CSBattleResult request;
    request.setResult(result);
    Net::Send(request, true);
    return player.WaitFor<msg::SCBattleResult>().getResult();
  };
  EXPECT_FALSE(claim(BattleType::MINE_BATTLE));
  EXPECT_TRUE(claim(BattleType::STAGE_LEVEL));
  EXPECT_TRUE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
  EXPECT_FALSE(claim(BattleType::STAGE_LEVEL));
}

// Wins the first level, but a cut takes the result on its way, so the server never has it.
// `meanwhile` runs between the two.
void WinIntoACut(Driver& player, FunctionRef<void()> meanwhile = [] {}) {
  OpenForLevel(player, kFirstLevel);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Server().Script<msg::CSBattleResult>();
  player.Click("GameButton_Win");
  meanwhile();
  player.Server().Game().Cut();
}

// The resumed session sends the result again, marked as a repeat, and the win is paid once.
TEST_F(Battles, AResultThatACutTookIsSentAgainOnceTheSessionResumes) {
  const int64_t food = PlayerModel::Instance().Food();
  WinIntoACut(player);
  const int energy = PlayerModel::Instance().PveEnergy();
  const auto result = player.WaitFor<msg::SCBattleResult>();
  ASSERT_TRUE(result.getResult());
  player.WaitForWindow(WindowType::Window_BattleResult);

  const auto sent = player.Server().Requests<msg::CSBattleResult>();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_FALSE(sent[0].getResult()->getReConnect());
  EXPECT_TRUE(sent[1].getResult()->getReConnect());
  EXPECT_EQ(sent[1].getResult()->getToken(), sent[0].getResult()->getToken());
  EXPECT_EQ(player.Server().Requests<msg::CSAccountReconnect>().size(), 1);
  EXPECT_TRUE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
  const int64_t won = food + result.getDropInfo()->getFood();
  EXPECT_EQ(PlayerModel::Instance().Food(), won);
  EXPECT_EQ(PlayerModel::Instance().PveEnergy(), energy);

  // Should the first copy have got through after all, another is not paid.
  Net::Send(sent[1], true);
  EXPECT_FALSE(player.WaitFor<msg::SCBattleResult>().getResult());
  EXPECT_EQ(PlayerModel::Instance().Food(), won);
}

// The servers have started again meanwhile and know the session no more: the result cannot be
// delivered, so the player is told that the connection is lost, and logs in again.
TEST_F(Battles, AResultThatACutTookEndsInTheLostDialogWhenTheResumeIsRefused) {
  WinIntoACut(player, [&] { player.Server().ForgetSessions(); });
  player.WaitUntil([&] { return player.SeesText("Connection Lost"); }, "the lost dialog");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_BattleResult));
  player.Click("Window_Dialog/GameButton_Notarize");
  player.LogIn();
  EXPECT_EQ(player.Server().Requests<msg::CSBattleResult>().size(), 1);
  EXPECT_FALSE(WorldMapModel::Instance().IsPassLevel(kFirstLevel));
}

// A result that the server turns away still ends the battle: the player is told, and is back on
// the map rather than on a screen that answers nothing.
TEST_F(Battles, ARefusedResultTakesThePlayerBackToTheMap) {
  OpenForLevel(player, kFirstLevel);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  WinABattleWhoseResultIsRefused(player);
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_TRUE(player.SeesText("The result was not accepted."));
  EXPECT_FALSE(BattleManager::Instance().IsInBattle);
}

TEST_F(Battles, APassedLevelIsSweptForItsLootAndALockedOneIsNot) {
  msg::CSSweepStageLevel sweep;
  sweep.setLevelId(kFirstLevel);
  sweep.setAmount(2);
  Net::Send(sweep, true);
  EXPECT_FALSE(player.WaitFor<msg::SCSweepStageLevel>().getResult());
  EXPECT_TRUE(player.SeesText("The stage cannot be swept now."));

  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, kFirstLevel); });
  const int energy = PlayerModel::Instance().PveEnergy();
  Net::Send(sweep, true);
  const auto swept = player.WaitFor<msg::SCSweepStageLevel>();
  ASSERT_TRUE(swept.getResult());
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(PlayerModel::Instance().PveEnergy(),
            energy - 2 * ConfLevelInfo::Get(kFirstLevel)->energy);
}

// The loot of a sweep is called so, whatever pool the summon screen last showed.
TEST_F(Battles, ASweepsLootIsTitledAsTheSweepsOwn) {
  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, kFirstLevel); });
  msg::CSSweepStageLevel sweep;
  sweep.setLevelId(kFirstLevel);
  sweep.setAmount(1);
  for (const SummonTypeEnum pool : {SummonTypeEnum::None, SummonTypeEnum::Zuvevuv_S3}) {
    SummonModel::Instance().CurSummonType = pool;
    Net::Send(sweep, true);
    player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
    EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), "Sweep Loot")
        << static_cast<int>(pool);
    EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Rect_Top/Text"),
              Tr("get_reward_panel_desc_001"));
    player.Click("Window_SummonBoxGetReward/GameButton_Ok");
  }
}

TEST(BattleIdents, CountFromZeroAndStartAgainAfterAReset) {
  IDGenerator4RequestBattleStart::Reset();
  BattleServerModel& model = BattleServerModel::Instance();
  EXPECT_EQ(model.GetGuid(), 0);
  EXPECT_EQ(model.GetGuid(), 1);
  EXPECT_EQ(model.ident, 1);
  IDGenerator4RequestBattleStart::Reset();
  EXPECT_EQ(model.GetGuid(), 0);
}

}  // namespace

// A campaign battle's button tells its cost with the world energy's own picture and the figure,
// so that it and the buttons beside it read at their full size in each language.
TEST(BattleButtonInEachLanguage, TellsTheEnergyByItsPictureAtFullSize) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    player.LogIn();
    OpenForLevel(player, kFirstLevel);
    const int energy = ConfLevelInfo::Get(kFirstLevel)->energy;
    ASSERT_GT(energy, 0);
    const Ref<Label> battle = player.Find<Label>("GameButton_Battle/Text");
    const auto& chars = battle->Shown().chars;
    const auto picture =
        std::ranges::find_if(chars, [](const auto& c) { return c.sprite != nullptr; });
    ASSERT_NE(picture, chars.end()) << language << ": " << battle->PlainText();
    EXPECT_EQ(picture->sprite->name, "icon_token_pve") << language;
    EXPECT_THAT(battle->PlainText(), testing::EndsWith(std::to_string(energy))) << language;
    for (const char* button : {"GameButton_AutoFill", "GameButton_Battle"}) {
      EXPECT_EQ(player.Find<Label>(std::string(button) + "/Text")->Shown().scale, 1)
          << language << " " << button;
    }
  }
}
