#include "troops/ui/troop_level_up_window.h"

#include <functional>

#include "battle/model/edit_team_new_model.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_up_level.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "home/params.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/units.h"
#include "summon/ui/color_controls.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_level_up.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_item.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kLevelUp = WindowType::Window_TroopLevelUp;

TroopPtr Troop(int sn, int level, int exp = 0) {
  msg::DTroop troop = sandbox::NewTroop(sn);
  troop.setId(900000 + sn);
  troop.setLevel(level);
  troop.setExp(exp);
  return TroopData::From(troop);
}

using TroopLevelUpPreviewTest = PlayedGame;

TEST_F(TroopLevelUpPreviewTest, WalksTheLevelsThatTheExperiencePays) {
  struct Case {
    const char* what;
    TroopPtr target;
    TroopList materials;
    int levels_left;
    int change, rest;
    bool is_max;
    ClassMaterial item;
  };
  const Case cases[] = {
      {"one level and some", Troop(3101, 1), {Troop(3101, 1)}, 4, 1, 30, false, {}},
      // 150 + 150 pays 120 and 180 exactly.
      {"exactly two", Troop(3101, 1), {Troop(3101, 1), Troop(3201, 1)}, 4, 2, 0, false, {}},
      {"up to the cap", Troop(3101, 1), {Troop(4690, 1)}, 4, 4, 760, true, {}},
      {"at the cap", Troop(3101, 5), {Troop(4690, 1)}, 0, 0, 1600, true, {}},
      {"not enough", Troop(3101, 1, 10), {Troop(1, 1)}, 4, 0, 60, false, {}},
      {"a legend's tenth level", Troop(5101, 9), {Troop(4690, 1)}, 5, 1, 600, false, {3001, 10}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TroopLevelUpPreview preview =
        PreviewTroopLevelUp(*each.target, each.materials, each.levels_left);
    EXPECT_EQ(preview.change, each.change);
    EXPECT_EQ(preview.rest, each.rest);
    EXPECT_EQ(preview.is_max, each.is_max);
    EXPECT_EQ(preview.passed.size(), each.change);
    EXPECT_EQ(preview.item.item, each.item.item);
    EXPECT_EQ(preview.item.count, each.item.count);
    EXPECT_EQ(preview.food, each.target->ConfTroopsUpLevel->cardFood * std::ssize(each.materials));
  }
}

class TroopLevelUpWindow : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Give([](sandbox::Player& account) {
      for (const int sn : {4690, 4101, 2101}) {
        msg::DTroop troop = sandbox::NewTroop(sn);
        troop.setIsNew(false);
        sandbox::Troops::Add(account, troop);
      }
    });
  }
  static TroopPtr Stored(int sn, int level = 1) {
    for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
      if (troop->ConfTroops->sn == sn && troop->Level == level) return troop;
    }
    return nullptr;
  }
  // The material cards follow the target's own.
  void Pick(int sn) {
    const int id = Stored(sn)->ID;
    for (const auto& card :
         player.Find("scrollViewLoop_TroopLoopList")->GetAllInChildren<TroopsItem_New>()) {
      if (card->GetNode().IsActive() && card->TroopID() == id) {
        return player.Click(card->GetNode().Find("GameButton_Bg"));
      }
    }
    FAIL() << "no card of " << sn;
  }
};

// From the barracks by taps into a troop's training and back: the back key returns to the barracks,
// as the close button does, not on to the city.
TEST_F(TroopLevelUpWindow, TheBackKeyLeadsBackToTheBarracksAsTheCloseButtonDoes) {
  player.Click("GameButton_troops");
  for (const bool by_key : {true, false}) {
    player.Click("TroopsItem_New[1]/GameButton_Bg");
    player.WaitForWindow(WindowType::Window_TroopLevelUp);
    by_key ? player.Back() : player.Click("Window_TroopLevelUp/Rect_Top/gameButton_Close");
    player.Settle();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_TroopLevelUp)) << by_key;
    EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList)) << by_key;
  }
}

// A new account's troops may stand where their barracks lets them grow, and no higher: each one's
// training says a cap it has not passed.
TEST_F(TroopLevelUpWindow, NoStartingTroopStandsAboveTheCapOfItsBarracks) {
  const struct {
    int sn, level;
  } starting[] = {{5101, 12}, {4201, 8}, {4301, 10}, {3401, 6}, {3501, 4}, {4401, 10}, {3101, 1}};
  const int barracks = BarracksLevel();
  for (const auto& each : starting) {
    const TroopPtr troop = Stored(each.sn, each.level);
    ASSERT_TRUE(troop) << each.sn;
    const auto cap = TroopLevelCap(barracks, troop->Star);
    ASSERT_TRUE(cap) << each.sn;
    EXPECT_LE(troop->Level, *cap) << each.sn << " at barracks " << barracks;
    player.Open(kLevelUp, TroopParam{troop});
    EXPECT_EQ(player.TextOf("Text_Info"), Tr("barracks_level_up_panel_desc_001", *cap, barracks))
        << each.sn;
    // Grey with nothing chosen; tapped, it names the cap to a troop that stands at it.
    player.Click("Window_TroopLevelUp/GameButton_LevelUp");
    EXPECT_TRUE(player.SeesText(
        Tr(troop->Level >= *cap ? "UI_Window_HeroLevelUp_15" : "troop_feed_choose_first")))
        << each.sn;
    player.Wait(4);  // The toast goes.
    player.Click("Window_TroopLevelUp/Rect_Top/gameButton_Close");
    player.Settle();
  }
}

// The starting three-star 3501 of level 4 is four levels short of its cap at the first barracks.
TEST_F(TroopLevelUpWindow, FeedsTheChosenTroopsAndTheServerLevelsTheTarget) {
  const TroopPtr target = Stored(3501, 4);
  const int64_t food = PlayerModel::Instance().Food();
  player.Open(kLevelUp, TroopParam{target});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_LevelUp")->IsButtonEnable);
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("Choose the troops to feed to this one first."));
  Pick(4690);
  EXPECT_EQ(player.TextOf("Text_AddLevel"), "(+4)");
  EXPECT_TRUE(TroopSelection::Instance().level_up.IsMax);
  // Past the cap a pick would be wasted.
  Pick(2690);
  EXPECT_EQ(TroopSelection::Instance().level_up.ReturnTroopDatas.size(), 1);

  const int trainer = Stored(4690)->ID;
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Yes");  // The trainer has four stars.
  player.WaitFor<msg::SCTroopUpdate>();
  player.Settle();
  EXPECT_EQ(TroopModel::Instance()[target->ID]->Level, 8);
  EXPECT_FALSE(TroopModel::Instance().ContainsKey(trainer));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - target->ConfTroopsUpLevel->cardFood);
  // The handler read the choice after the window had gone, and the show came before the result.
  EXPECT_FALSE(player.IsOpen(kLevelUp));
  EXPECT_EQ(TroopSelection::Instance().level_up.ReturnTroopDatas.front()->ID, trainer);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopAnimation));
  player.WaitForWindow(WindowType::Window_TroopLevelUpResult);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TroopAnimation));
  EXPECT_EQ(player.TextOf("Image_Bg/Text_AddLevel"), "(+4)");
}

// OK on the result returns to the troop's training, drawn at its new level, while the troop can
// still grow; once it stands at its cap there is nothing left to train, and OK leads to the
// barracks.
TEST_F(TroopLevelUpWindow, OkOnTheResultReturnsToTheTroopWhileItCanStillGrow) {
  const TroopPtr target = Stored(3501, 4);
  const auto level_up_once = [&](int material) {
    Pick(material);
    player.Click("GameButton_LevelUp");
    if (player.IsOpen(WindowType::Window_RedTwiceNotarize)) player.Click("GameButton_Yes");
    player.WaitForWindow(WindowType::Window_TroopLevelUpResult);
    player.Click("GameButton_OK");
    player.Settle();
    return TroopModel::Instance()[target->ID]->Level;
  };
  player.Open(kLevelUp, TroopParam{target});
  const int grown = level_up_once(2690);
  ASSERT_GT(grown, 4);
  ASSERT_LT(grown, 8);
  ASSERT_TRUE(player.IsOpen(kLevelUp));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TroopList));
  EXPECT_EQ(player.TextOf("Window_TroopLevelUp/Text_TroopLevel"), std::to_string(grown));
  EXPECT_TRUE(TroopSelection::Instance().level_up.ReturnTroopDatas.empty());

  EXPECT_EQ(level_up_once(4690), 8);
  EXPECT_FALSE(player.IsOpen(kLevelUp));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList));
}

// The growth window has closed by the time the show opens, so the show covers the whole screen:
// nothing of the city and its side bars shows through its background.
TEST_F(TroopLevelUpWindow, TheShowCoversTheCityBeneath) {
  player.Open(WindowType::Window_TroopAnimation,
              TroopAnimationParam{.TroopData = Stored(3101), .TroopLevelEats = {Stored(4690)}});
  const Ref<Node> backdrop = player.Find("Window_TroopAnimation/Image_Bg1");
  ASSERT_TRUE(backdrop->IsActiveInTree());
  const Rect covered = backdrop->CanvasRect();
  const Vec2 half = ScreenSize() * 0.5F;
  EXPECT_LE(covered.min.x, -half.x);
  EXPECT_LE(covered.min.y, -half.y);
  EXPECT_GE(covered.max.x, half.x);
  EXPECT_GE(covered.max.y, half.y);
  EXPECT_EQ(backdrop->Get<Image>()->Tint().a, 1);
}

// By its button or by a tap on the dimmed background beside it.
TEST_F(TroopLevelUpWindow, TheShowCanBeCutShortAndThenRunsItsCallbackOnce) {
  const std::function<void(Driver&)> cuts[] = {
      [](Driver& player) { player.Click("GameButton_Close"); },
      [](Driver& player) { player.ClickAt({20, 20}); },
  };
  for (size_t cut = 0; cut < std::size(cuts); ++cut) {
    SCOPED_TRACE(cut);
    int calls = 0;
    player.Open(WindowType::Window_TroopAnimation,
                TroopAnimationParam{.TroopData = Stored(3101),
                                    .TroopLevelEats = {Stored(4690), Stored(2101)},
                                    .CallBack = {Owner::Forever(), [&] { ++calls; }}});
    player.Wait(0.9);
    cuts[cut](player);
    player.Settle();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_TroopAnimation));
    player.Wait(3);
    EXPECT_EQ(calls, 1);
  }
}

// The squad comes in through its colour control, and each show opens its light at the same scale,
// whatever the last one grew it to.
TEST_F(TroopLevelUpWindow, EveryShowRevealsTheSquadAndOpensItsLightAtTheSameScale) {
  for (int show = 0; show < 2; ++show) {
    player.Open(WindowType::Window_TroopAnimation,
                TroopAnimationParam{.TroopData = Stored(3101), .TroopLevelEats = {Stored(4690)}});
    const Ref<Node> light = player.Find("Rect_Light/hero_effect_bg_light_blue");
    EXPECT_EQ(light->Scale(), Vec2(1.8F, 1.8F)) << "show " << show;
    const Ref<SummonTroopColorControl> reveal =
        player.Find("ItemTroop/mContentRootObj")->Get<SummonTroopColorControl>();
    ASSERT_TRUE(reveal);
    player.WaitUntil([&] { return !player.IsOpen(WindowType::Window_TroopAnimation); },
                     "the end of the show", 10);
    EXPECT_EQ(light->Scale(), Vec2(2.3F, 2.3F));
  }
}

TEST_F(TroopLevelUpWindow, AsksBeforeFeedingARareTroopEveryTime) {
  player.Open(kLevelUp, TroopParam{Stored(3101)});
  const int rare = Stored(4101)->ID;
  Pick(4101);
  for (int press = 0; press < 2; ++press) {
    player.Click("GameButton_LevelUp");
    EXPECT_TRUE(player.IsOpen(WindowType::Window_RedTwiceNotarize));
    EXPECT_TRUE(player.Server().Requests<msg::CSTroopUpgrade>().empty());
    player.Click("GameButton_No");
  }
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Yes");
  player.WaitFor<msg::SCTroopUpgrade>();
  ASSERT_EQ(player.Server().Requests<msg::CSTroopUpgrade>().size(), 1);
  EXPECT_EQ(player.Server().Requests<msg::CSTroopUpgrade>()[0].getUseIds()[0], rare);
}

TEST_F(TroopLevelUpWindow, ShortFoodIsOfferedForGemsInsteadOfSending) {
  const WindowSpy offer(WindowType::Window_TwiceTokenConfirmForConstrust);
  const TroopPtr target = Stored(3101);
  player.Give([](sandbox::Player& account) {
    account.Charge(
        {sandbox::Goods::Food(account.Count(sandbox::Kind::kResource, sandbox::kFood) - 100)});
  });
  player.Open(kLevelUp, TroopParam{target});
  Pick(2101);
  player.Click("GameButton_LevelUp");
  const auto& param = offer.Param<PayWithItemsParam>();
  EXPECT_EQ(param.NeedTokenNum, target->ConfTroopsUpLevel->cardFood);
  EXPECT_EQ(param.LackTokenNum, target->ConfTroopsUpLevel->cardFood - 100);
  EXPECT_TRUE(player.Server().Requests<msg::CSTroopUpgrade>().empty());
}

TEST_F(TroopLevelUpWindow, ALegendsPanelReachesLowerAndShowsItsSkill) {
  struct Case {
    int sn;
    float bottom;
    bool skill;
  };
  for (const Case& each : {Case{3101, -864, false}, Case{5101, -1014, true}}) {
    SCOPED_TRACE(each.sn);
    player.Open(kLevelUp, TroopParam{Stored(each.sn)});
    EXPECT_EQ(player.Find("Image_Bgbb")->OffsetMin().y, each.bottom);
    EXPECT_EQ(player.Find("scrollViewLoop_TroopLoopList")->OffsetMax().y, each.bottom);
    EXPECT_EQ(player.Sees("Rect_SkillInfo"), each.skill);
    player.Click("Rect_Top/gameButton_Close");
  }
}

TEST_F(TroopLevelUpWindow, ThePriceGrowsWithThePicksBesideWhatIsHeld) {
  const TroopPtr target = Stored(3101);
  player.Open(kLevelUp, TroopParam{target});
  Pick(2101);
  const std::string price = "Rect_LevelUp/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok";
  EXPECT_EQ(player.TextOf(price + "/Text_CostFoodNums"),
            std::to_string(target->ConfTroopsUpLevel->cardFood));
  const std::string held = "Rect_Top/Rect_Tok/HorizontalLayoutGroup/Rect_FoodTok/Text_TokNum";
  EXPECT_EQ(player.TextOf(held), PlayerModel::Instance().GetTokText("Food"));
  // Food that arrives while the window is open shows at once.
  const std::string before = player.TextOf(held);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Food(5000)}); });
  EXPECT_NE(player.TextOf(held), before);
  EXPECT_EQ(player.TextOf(held), PlayerModel::Instance().GetTokText("Food"));
}

TEST_F(TroopLevelUpWindow, ClosingGoesBackToTheList) {
  player.Open(kLevelUp, TroopParam{Stored(3101)});
  player.Click("Rect_Top/gameButton_Close");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList));
  EXPECT_FALSE(player.IsOpen(kLevelUp));
}

// A troop that stands in a team is not fed to another, whatever asks: the team would go on naming a
// troop that is gone. Its free twin of the same element feeds the same target.
TEST_F(TroopLevelUpWindow, TheServerFeedsNoTroopThatStandsInATeam) {
  const TroopPtr target = Stored(3101, 1);
  const struct {
    const char* what;
    int material;
    bool fed;
  } cases[] = {
      {"a troop of the first team", Stored(5101, 12)->ID, false},
      {"its free twin", Stored(5101, 1)->ID, true},
  };
  ASSERT_FALSE(EditTeamNewModel::Instance().GetTroopInTeamList(cases[0].material, true).empty());
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    msg::CSTroopUpgrade request;
    request.setTargetId(target->ID);
    request.addUseIds(each.material);
    Net::Send(request, true);
    EXPECT_EQ(player.WaitFor<msg::SCTroopUpgrade>().getResult(), each.fed);
    player.Settle();
    EXPECT_EQ(TroopModel::Instance().ContainsKey(each.material), !each.fed);
  }
}

}  // namespace
