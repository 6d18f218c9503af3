/*
 * Plays the growth of troops through the windows, with the sandbox server answering: choosing,
 * evolving, levelling up and converting. The tests work on three places that must agree: the
 * server's account, changed inside player.Give; the client's models, which follow what the server
 * pushes; and the windows, read and clicked by node name. A typical test sets the stock, opens a
 * window, picks a card, clicks, waits for the result window and then compares the models. The last
 * test skips the windows and sends the requests itself.
 */
#include "troops/model/troop_growth.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "config/tables/conf_troops_transform.h"
#include "core/application_model.h"
#include "engine/graphics/image.h"
#include "home/params.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "troops/ui/troop_item.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kEvolution = WindowType::Window_TroopEvolution;
constexpr int kEvolutionResult = WindowType::Window_TroopEvolutionResult;
constexpr int kConvert = WindowType::Window_TroopConvert;
constexpr int kConvertResult = WindowType::Window_TroopConvertResult;

// The starting barracks: a legend 5101 of level 12 with a twin of level 1, and a four-star 4301
// of level 10, which may be converted.
class TroopGrowthWindows : public PlayedGame {
 protected:
  // Finds a troop by kind and level and gives null when none fits, so the callers count on the
  // starting barracks or on a troop they have just added. Where several fit, the first in the
  // model's order is returned. The level is needed because the barracks hold two troops of kind
  // 5101.
  static TroopPtr Stored(int sn, int level) {
    for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
      if (troop->ConfTroops->sn == sn && troop->Level == level) return troop;
    }
    return nullptr;
  }
  void Pick(int id) {
    for (const auto& card :
         player.Find("scrollViewLoop_TroopLoopList")->GetAllInChildren<TroopsItem_New>()) {
      if (card->GetNode().IsActive() && card->TroopID() == id) {
        return player.Click(card->GetNode().Find("GameButton_Bg"));
      }
    }
    // FAIL returns from this method only; the test itself goes on after a card that was not found.
    FAIL() << "no card of " << id;
  }
  void SetHeld(int64_t food, int64_t iron) {
    player.Give([=](sandbox::Player& account) {
      for (const auto [kind, amount] : {std::pair(sandbox::kFood, food), {sandbox::kIron, iron}}) {
        // The charge is what is held less what should remain: with 1500 held and 1000 wanted it is
        // 500, which leaves 1000. With less held than wanted, the amount is negative.
        const int64_t held = account.Count(sandbox::Kind::kResource, kind);
        account.Charge({{sandbox::Kind::kResource, kind, held - amount}});
      }
      // Without packs of food or iron, the shortfall can only be bought.
      for (const ConfGameResource& resource : ConfGameResource::array()) {
        // A pack belongs to a resource when both type and useType match. The search covers every
        // resource, not just food and iron, and skips items of which none is held.
        for (const ConfItem& item : ConfItem::array()) {
          if (item.type != resource.type || item.useType != resource.useType) continue;
          const int64_t count = account.Count(sandbox::Kind::kItem, item.sn);
          if (count > 0) account.Charge({sandbox::Goods::Item(item.sn, count)});
        }
      }
    });
  }
  // From the barracks' choice for the legend, with its twin chosen.
  TroopPtr OpenEvolution() {
    // The level tells the two apart: 12 is the legend that grows, 1 the twin that it takes.
    const TroopPtr legend = Stored(5101, 12);
    player.Open(WindowType::Window_TroopSelectItem, TroopParam{legend});
    player.Click("GameButton_GradeUp");
    EXPECT_TRUE(player.IsOpen(kEvolution));
    EXPECT_FALSE(player.Find<GameButton>("GameButton_Evolution")->IsButtonEnable);
    Pick(Stored(5101, 1)->ID);
    EXPECT_EQ(player.TextOf("Text_Selected"), "1/1");
    EXPECT_TRUE(player.Find<GameButton>("GameButton_Evolution")->IsButtonEnable);
    return legend;
  }
};

// The choice greys a button that can only refuse, a tap on it still saying why, and follows
// the troop as it changes above it.
TEST_F(TroopGrowthWindows, TheChoiceGreysWhatCanOnlyRefuseAndSaysWhy) {
  const TroopPtr twin = Stored(5101, 1);
  const ConfTroops& row = *twin->ConfTroops;
  // At an unlockLevel of 1 the first two cases below would be the same state with different
  // answers.
  ASSERT_GT(row.unlockLevel, 1);
  player.Open(WindowType::Window_TroopSelectItem, TroopParam{twin});
  const auto lit = [&](const char* name) { return player.Find<GameButton>(name)->IsButtonEnable; };
  // Changes the troop in the server's account and pushes it while the window stays open, so the
  // buttons have to follow without a reopening.
  const auto set = [&](int level, int grade) {
    player.Give([&](sandbox::Player& account) {
      msg::DTroop& troop = sandbox::Troops::Get(account, twin->ID);
      troop.setLevel(level);
      troop.setGrade(grade);
      sandbox::Troops::Push(account, troop);
    });
  };
  struct Case {
    int level, grade;
    bool level_up, grade_up;
    const char* refusal;  // of the grey button, tapped
  };
  // Evolution is grey below unlockLevel and at maxEvolveLevel, levelling up at maxLevel. The
  // second case lights both buttons, so it has no refusal to check.
  for (const Case& c : {
           Case{1, 0, true, false, "This troop needs a higher level before it can evolve."},
           Case{row.unlockLevel, 0, true, true, nullptr},
           Case{row.unlockLevel, row.maxEvolveLevel, true, false,
                "This is already at its highest level."},
           Case{row.maxLevel, 0, false, true, "The level cap has been reached."},
       }) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", grade " << c.grade);
    // Level 1 is how the troop was when the window opened, so the first case checks the window
    // before any push.
    if (c.level != 1) set(c.level, c.grade);
    EXPECT_EQ(lit("GameButton_LevelUp"), c.level_up);
    EXPECT_EQ(lit("GameButton_GradeUp"), c.grade_up);
    if (!c.refusal) continue;
    // Where a refusal is expected just one button is grey, so if levelling up is lit, evolution is
    // the one to tap.
    player.Click(c.level_up ? "GameButton_GradeUp" : "GameButton_LevelUp");
    EXPECT_TRUE(player.SeesText(c.refusal));
    EXPECT_FALSE(player.IsOpen(kEvolution));
    EXPECT_FALSE(player.IsOpen(WindowType::Window_TroopLevelUp));
    player.Wait(3);  // until the toast has gone
  }
  // Lit, the tap goes on.
  player.Click("GameButton_GradeUp");
  EXPECT_TRUE(player.IsOpen(kEvolution));
}

TEST_F(TroopGrowthWindows, EvolvesWithItsTwinAndComesBackForTheNextGrade) {
  const TroopPtr legend = OpenEvolution();
  // Everything to compare with is read before the click: the twin is used up, the food falls, and
  // the next row is looked up for the legend's present grade, which is about to rise.
  const int twin = Stored(5101, 1)->ID;
  const int64_t food = PlayerModel::Instance().Food();
  const auto row = NextEvolveRow(*legend);
  player.Click("GameButton_Evolution");
  player.WaitForWindow(kEvolutionResult);
  EXPECT_EQ(player.TextOf("Image_TroopGradeBefore/Text_TroopEvolutionLevel"), "0");
  EXPECT_EQ(player.TextOf("Image_TroopGradeAfter/Text_TroopEvolutionLevel"), "1");
  EXPECT_EQ(TroopModel::Instance()[legend->ID]->GradeLevel, 1);
  EXPECT_FALSE(TroopModel::Instance().ContainsKey(twin));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - row->cardFood);

  player.Click("GameButton_OK");
  ASSERT_TRUE(player.IsOpen(kEvolution));
  // The window comes back for the next grade without the old choice, since the troop chosen no
  // longer exists.
  EXPECT_TRUE(TroopSelection::Instance().evolution.ReturnTroopDatas.empty());
  EXPECT_EQ(player.TextOf("Text_TroopEvolutionLevel"), "1");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Evolution")->IsButtonEnable);
  // Grey, a tap says what is missing, and sends nothing.
  player.Click("GameButton_Evolution");
  EXPECT_TRUE(player.SeesText("Choose the troops that this evolution takes first."));
  EXPECT_EQ(TroopModel::Instance()[legend->ID]->GradeLevel, 1);
  player.Click("GameButton_Close");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList));
}

// The evolution window has closed by the time its show opens: the show stands on the ground of its
// result, in the troop's colours, rather than on a blank, and the result follows on the same.
TEST_F(TroopGrowthWindows, TheShowOfAnEvolutionStandsOnTheGroundOfItsResult) {
  OpenEvolution();
  player.Click("GameButton_Evolution");
  player.WaitForWindow(WindowType::Window_TroopAnimation);
  EXPECT_FALSE(player.IsOpen(kEvolution));
  // Gathers the tints of a window's three background layers in a fixed order, so that two windows
  // can be compared as lists. Each layer must also be visible; equal tints on a hidden layer would
  // prove nothing.
  const auto ground = [&](const char* window) {
    std::vector<Color> tints;
    for (const char* layer : {"Image_Bg1", "Image_Bg12", "Image_Bg22"}) {
      const Ref<Node> node = player.Find(fmt::format("{}/{}", window, layer));
      EXPECT_TRUE(node->IsActiveInTree()) << window << " " << layer;
      tints.push_back(node->Get<Image>()->Tint());
    }
    return tints;
  };
  const std::vector<Color> show = ground("Window_TroopAnimation");
  player.WaitForWindow(kEvolutionResult);
  EXPECT_EQ(show, ground("Window_TroopEvolutionResult"));
}

TEST_F(TroopGrowthWindows, AFullChoiceRefusesAnotherAndAChangedTroopLeavesIt) {
  player.Give(
      [](sandbox::Player& account) { sandbox::Troops::Add(account, sandbox::NewTroop(5101)); });
  OpenEvolution();
  // Two troops of level 1 are there to choose from, and OpenEvolution may pick either, so the
  // chosen one is read from the selection and the other is found by leaving it out.
  const TroopPtr chosen = TroopSelection::Instance().evolution.ReturnTroopDatas.at(0);
  int other = 0;
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
    if (troop->ConfTroops->sn == 5101 && troop->Level == 1 && troop->ID != chosen->ID)
      other = troop->ID;
  }
  Pick(other);
  EXPECT_EQ(TroopSelection::Instance().evolution.ReturnTroopDatas.size(), 1);
  // Locked elsewhere, the chosen troop drops out and the choice is open again.
  player.Give([&](sandbox::Player& account) {
    msg::DTroop& troop = sandbox::Troops::Get(account, chosen->ID);
    troop.setLocked(true);
    sandbox::Troops::Push(account, troop);
  });
  EXPECT_TRUE(TroopSelection::Instance().evolution.ReturnTroopDatas.empty());
  EXPECT_FALSE(TroopSelection::Instance().evolution.IsMainCardMax);
  Pick(other);
  EXPECT_EQ(TroopSelection::Instance().evolution.ReturnTroopDatas.at(0)->ID, other);
}

// Both short: the offer is of food, and its price covers the iron that the server buys as well.
TEST_F(TroopGrowthWindows, AShortfallIsPaidWithGemsAtThePriceTheServerCharges) {
  SetHeld(1000, 0);
  const TroopPtr legend = OpenEvolution();
  const auto row = NextEvolveRow(*legend);
  player.Click("GameButton_Evolution");
  ASSERT_TRUE(player.IsOpen(WindowType::Window_TwiceTokenConfirmForConstrust));
  const PlayerModel& model = PlayerModel::Instance();
  // Each shortage is priced by itself and the two prices are added: food lacks what the row asks
  // beyond the 1000 held, and iron lacks the whole amount, as none is held.
  const int price = PlayerModel::GetLackTokForGem(row->cardFood - 1000, model.TableFood) +
                    PlayerModel::GetLackTokForGem(row->cardIron, model.TableIron);
  const int64_t gems = model.Gem();
  player.Click("GameButton_GetWith");
  player.WaitForWindow(kEvolutionResult);
  // A single request both buys what is lacking and evolves the troop.
  ASSERT_EQ(player.Server().Requests<msg::CSExchangeFunc>().size(), 1);
  EXPECT_EQ(player.Server().Requests<msg::CSExchangeFunc>()[0].getFuncType(),
            TroopExchangeFunc::kEvolveBoth);
  EXPECT_EQ(model.Gem(), gems - price);
  EXPECT_EQ(model.Food(), 0);
  EXPECT_EQ(TroopModel::Instance()[legend->ID]->GradeLevel, 1);
}

TEST_F(TroopGrowthWindows, AShortfallOfOneIsOfferedAlone) {
  const WindowSpy offer(WindowType::Window_TwiceTokenConfirmForConstrust);
  // Food covers the cost and iron does not, so the offer names iron alone and asks no gems for a
  // second resource.
  SetHeld(40000, 100);
  const TroopPtr legend = OpenEvolution();
  player.Click("GameButton_Evolution");
  const auto param = offer.Param<PayWithItemsParam>();
  EXPECT_EQ(param.ConfGameResourceSn, sandbox::kIron);
  EXPECT_EQ(param.LackTokenNum, NextEvolveRow(*legend)->cardIron - 100);
  EXPECT_EQ(param.NeedTokenNum, NextEvolveRow(*legend)->cardIron - 100) << "the shortfall";
  EXPECT_EQ(param.OtherGemNum, 0);
  // Nothing may be sent while the offer waits for an answer.
  EXPECT_TRUE(player.Server().Requests<msg::CSTroopGradeUp>().empty());
}

// The switch stops the plain request; one that buys the shortfall is left to the server.
TEST_F(TroopGrowthWindows, AClosedSwitchStopsOnlyThePlainRequest) {
  ApplicationModel::Instance().SetSwitch({{"troop_start5_grade_up_close", "1"}});
  player.Open(kEvolution, TroopParam{Stored(5101, 12)});
  Pick(Stored(5101, 1)->ID);
  player.Click("GameButton_Evolution");
  EXPECT_TRUE(player.SeesText("This is not available just now."));
  EXPECT_TRUE(player.Server().Requests<msg::CSTroopGradeUp>().empty());

  // With both stocks empty the same click no longer tries the plain request but leads to the
  // offer, which the switch does not stop.
  SetHeld(0, 0);
  player.Click("GameButton_Evolution");
  ASSERT_TRUE(player.IsOpen(WindowType::Window_TwiceTokenConfirmForConstrust));
  player.Click("GameButton_GetWith");
  ASSERT_EQ(player.Server().Requests<msg::CSExchangeFunc>().size(), 1);
  EXPECT_EQ(player.Server().Requests<msg::CSExchangeFunc>()[0].getFuncType(),
            TroopExchangeFunc::kEvolveBoth);
}

// The same exchange levels a troop up.
TEST_F(TroopGrowthWindows, ALevelUpShortOfFoodIsPaidWithGems) {
  SetHeld(0, 50000);
  const TroopPtr troop = Stored(3101, 1);
  player.Open(WindowType::Window_TroopLevelUp, TroopParam{troop});
  Pick(Stored(2690, 1)->ID);
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_GetWith");
  player.WaitForWindow(WindowType::Window_TroopLevelUpResult);
  EXPECT_GT(TroopModel::Instance()[troop->ID]->Level, 1);
}

TEST_F(TroopGrowthWindows, ConvertsIntoTheChosenLegendAndThenCoolsDown) {
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Item(2301, 5)});
    msg::DTroop troop = sandbox::NewTroop(4401);
    troop.setLevel(10);
    sandbox::Troops::Add(account, troop);
  });
  const TroopPtr source = Stored(4401, 10);
  player.Open(WindowType::Window_TroopList, TroopListParam{TroopListFromType::Convert, true});
  Pick(source->ID);
  ASSERT_TRUE(player.IsOpen(kConvert));
  EXPECT_FALSE(player.Sees("Rect_ConvertRight"));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Convert")->IsButtonEnable);
  // In this window the list holds the legends that the troop can become. Choosing one brings up
  // the right side, which was hidden until now.
  player.Click("scrollViewLoop_TroopLoopList/TroopsItem_New[0]/GameButton_Bg");
  EXPECT_EQ(player.TextOf("Text_ShowTroopLevel"), "Lv 1");
  // The toggle only changes what is shown; the conversion below still ends at level 1.
  player.Click("Toggle_ShowMaxLevelData");
  EXPECT_EQ(player.TextOf("Text_ShowTroopLevel"), "Lv 30");
  EXPECT_EQ(player.TextOf("Image_Evolution/Text_EvolutionLevel"), "3");

  player.Click("GameButton_Convert");
  player.WaitForWindow(kConvertResult);
  // The troop keeps its ID while its kind changes from 4401 to 5401, so the source's ID finds the
  // result. Its level falls from 10 to 1.
  const TroopPtr converted = TroopModel::Instance()[source->ID];
  EXPECT_EQ(converted->ConfTroops->sn, 5401);
  EXPECT_EQ(converted->Level, 1);
  EXPECT_EQ(PlayerModel::Instance().troopTransCount(), 1);
  player.Click("GameButton_OK");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList));

  // A troop of another kind is added to show that the cooldown belongs to the player and not to
  // the troop just converted.
  player.Give([](sandbox::Player& account) {
    msg::DTroop troop = sandbox::NewTroop(4101);
    troop.setLevel(20);
    sandbox::Troops::Add(account, troop);
  });
  player.Open(kConvert, TroopParam{Stored(4101, 20)});
  EXPECT_TRUE(player.Sees("Rect_Top/Time"));
  player.Click("scrollViewLoop_TroopLoopList/TroopsItem_New[0]/GameButton_Bg");
  EXPECT_FALSE(player.Sees("Rect_ConvertRight"));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Convert")->IsButtonEnable);
}

TEST_F(TroopGrowthWindows, AConversionShortOfFoodOffersTheShortfall) {
  const WindowSpy offer(WindowType::Window_TwiceTokenConfirmForConstrust);
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Item(2301, 5)});
    msg::DTroop troop = sandbox::NewTroop(4401);
    troop.setLevel(10);
    sandbox::Troops::Add(account, troop);
  });
  // Holding 1 rather than 0 shows that the offer is for the difference and not for the whole cost.
  SetHeld(1, 50000);
  player.Open(kConvert, TroopParam{Stored(4401, 10)});
  player.Click("scrollViewLoop_TroopLoopList/TroopsItem_New[0]/GameButton_Bg");
  player.Click("GameButton_Convert");
  const auto param = offer.Param<PayWithItemsParam>();
  // The cost goes by the legend to be made, 5401, and not by the troop given up.
  const int64_t cost = TroopConversionCost(*ConfTroops::Get(5401))->transformFood;
  ASSERT_GT(cost, 1);
  EXPECT_EQ(param.ConfGameResourceSn, sandbox::kFood);
  EXPECT_EQ(param.NeedTokenNum, cost - 1);
  EXPECT_EQ(param.LackTokenNum, cost - 1);
  EXPECT_TRUE(player.Server().Requests<msg::CSTroopTransform>().empty());
}

TEST_F(TroopGrowthWindows, TheServerRefusesWhatTheWindowsWouldNotOffer) {
  // Declared before the first request, because the refusals below raise errors that contain this
  // text.
  ExpectError("士兵");
  player.Give([](sandbox::Player& account) {
    msg::DTroop locked = sandbox::NewTroop(5101);
    locked.setLocked(true);
    sandbox::Troops::Add(account, locked);
  });
  const TroopPtr legend = Stored(5101, 12);
  // The locked troop is found by its flag, since its kind and level would also fit the starting
  // twin.
  int locked = 0;
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
    if (troop->IsLock) locked = troop->ID;
  }
  struct Case {
    const char* what;
    std::vector<int> materials;
  };
  // Each list breaks a rule of its own: no troop at all, a locked one, one of another kind, and
  // the legend used on itself.
  const Case cases[] = {
      {"none", {}},
      {"a locked twin", {locked}},
      {"another kind", {Stored(3101, 1)->ID}},
      {"itself", {legend->ID}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    msg::CSTroopGradeUp request;
    request.setTroopId(legend->ID);
    for (const int id : each.materials) request.addCostTroops(id);
    Net::Send(request, true);
    EXPECT_FALSE(player.WaitFor<msg::SCTroopGradeUp>().getResult());
  }
  msg::CSTroopTransform convert;
  convert.setTroopId(Stored(4301, 10)->ID);
  convert.setTargetTroopSn(5101);  // A legend of another element.
  Net::Send(convert, true);
  EXPECT_FALSE(player.WaitFor<msg::SCTroopTransform>().getResult());
  player.Settle();
  // A refusal must leave the troop as it was, not just answer no.
  EXPECT_EQ(TroopModel::Instance()[legend->ID]->GradeLevel, 0);
}

}  // namespace
