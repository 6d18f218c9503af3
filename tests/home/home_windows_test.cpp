/*
 * Plays the city's building windows through a driven game: a test sets up an account, opens a
 * window or taps the city, and checks the result in the client's models, on screen and in the
 * requests the sandbox server received. The fixture's helpers change the server-side account first
 * and then open windows from the record found at a slot, so stock and buildings must be arranged
 * before the window that shows them. Building work runs on a timer, so tests that need the
 * finished building wait it out, while the others check just that the work has begun. Input goes
 * in either by element name or, where the timing of taps matters, as raw pointer events.
 */
#include "config/tables/conf_building.h"
#include "core/language_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "home/ui/scene/home_screen_element.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/template_references.h"
#include "tools/gallery/entries/pop_ups.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::IsEmpty;
using W = WindowType;
using enum eBuildingType;

constexpr int kStrongholdSlot = 1001;
constexpr int kGranarySlot = 1003;
constexpr int kBigFarmSlot = 1005;
constexpr int kSmallFarmSlot = 1006;
constexpr int kDepotSlot = 1008;
constexpr int kEmptyField = 1013;
constexpr int kCollegeSlot = 1037;
constexpr int kEmptyTownSlot = 1015;
constexpr int kSmallIronPack = 4211;  // 1,000
constexpr int kBigIronPack = 4212;    // 10,000
constexpr int kPayWindow = W::Window_TwiceTokenConfirmForConstrust;

PlayerModel& Me() { return PlayerModel::Instance(); }
// Looks the building up anew at each call, so a check reads what the model holds at that moment.
// Callers dereference the result at once, so the slot must have a building on it; an empty field
// qualifies only after something was built there.
BuildingRecord On(int slot) { return HomeModel::Instance().GetBuildingByGId(slot); }

class CityWindows : public PlayedGame {
 protected:
  // Makes the stock exactly the given amount, not that much more: all that the account has of this
  // kind is charged first, then the new amount is granted. An amount of 0 therefore empties it.
  void Own(sandbox::Goods goods) {
    player.Give([&](sandbox::Player& account) {
      account.Charge({{goods.kind, goods.sn, account.Count(goods.kind, goods.sn)}});
      account.Grant({goods});
    });
  }
  // Sets all three sources of iron, zeros included, so nothing the account started with can enter
  // a sum. For example, (4900, 5, 0) gives 4,900 loose and 5,000 in packs, 9,900 in reach.
  void OwnIron(int loose, int small_packs, int big_packs) {
    Own(sandbox::Goods::Iron(loose));
    Own(sandbox::Goods::Item(kSmallIronPack, small_packs));
    Own(sandbox::Goods::Item(kBigIronPack, big_packs));
  }
  void Place(int slot, int row_sn) {
    player.Give([=](sandbox::Player& account) { PlaceBuilding(account, slot, row_sn); });
  }
  // Opens the window directly, without a tap on the city, with the parameter filled from the
  // building now on the slot.
  void OpenFor(int window, int slot) {
    player.Open(window,
                BuildingParam{On(slot)->buildingType, On(slot)->config, On(slot)->buildingId});
  }
  // Ends at the tap and does not promise that work began. With enough iron the upgrade starts;
  // otherwise the tap may lead to the payment window or a refusal, which the caller goes on to
  // check.
  void Upgrade(int slot) {
    OpenFor(W::Window_BuildingUpGrade, slot);
    player.Click("GameButton_UpGrade");
  }
  // Call this once the work has started, since the wait is taken from the timer of the running
  // work, plus 2 as a margin. A failed ASSERT leaves only this helper, and the test itself runs
  // on.
  void WaitUntilIdle(int slot) {
    player.Wait(On(slot)->timerTotalTime + 2);
    player.Settle();
    ASSERT_FALSE(On(slot)->IsBusy());
  }
};

TEST_F(CityWindows, BuildsOnAnEmptySlot) {
  player.Open(W::Window_ConstrustList, ConstrustListParam{kEmptyField, eBuildingGrid::Resource});
  // The price has to be read now, because the tap on the row closes the list.
  const int64_t price = ShownCount(player.TextOf("ConstrustListItem[0]/Text_TokNum"));
  const int64_t iron = Me().Mineral();
  player.Click("ConstrustListItem[0]");
  EXPECT_FALSE(player.IsOpen(W::Window_ConstrustList));
  // The iron is paid when building starts; the level is not there until the timer has run out.
  EXPECT_EQ(Me().Mineral(), iron - price);
  WaitUntilIdle(kEmptyField);
  EXPECT_EQ(On(kEmptyField)->level, 1);
}

TEST_F(CityWindows, OffersWhatIsAllowedNowBeforeWhatIsAllowedLater) {
  std::vector<eBuildingType> kinds;
  for (const auto& row : HomeModel::Instance().BuildingsOnOffer(eBuildingGrid::Storage)) {
    kinds.push_back(static_cast<eBuildingType>(row->buildingClass));
  }
  // No stronghold allows a second barracks.
  EXPECT_THAT(kinds, testing::ElementsAre(House, FoodStorage, IronStorage, Forge, TrainingCamp,
                                          ArtifactFurnace));
  // With this row on the neighbouring slot, House no longer heads the list: the granary comes
  // first and the next row is locked.
  Place(kEmptyTownSlot, 201);
  player.Open(W::Window_ConstrustList, ConstrustListParam{1016, eBuildingGrid::Storage});
  EXPECT_EQ(player.TextOf("ConstrustListItem[0]/Text_BuildName"), "Granary");
  EXPECT_TRUE(player.Sees("ConstrustListItem[1]/Image_Lock"));
  EXPECT_FALSE(player.Sees("ConstrustListItem[1]/Rect_BuildTok"));
  // The locked row is grey, and a tap on it says why and asks the server nothing.
  EXPECT_TRUE(player.Find<GameButton>("ConstrustListItem[0]")->IsButtonEnable);
  EXPECT_FALSE(player.Find<GameButton>("ConstrustListItem[1]")->IsButtonEnable);
  // Counted before the tap, so the later comparison concerns this tap alone.
  const size_t sent = player.Server().Requests<msg::CSBuyBuilding>().size();
  // Rules out a tip left from earlier, which would make the check after the tap pass for nothing.
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
  player.Click("ConstrustListItem[1]");
  player.Settle();
  // Asserted, not expected, because the next line goes into the panel.
  ASSERT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  const auto said = TipManager::Panel(TipsType::ErrorTips)->GetAllInChildren<Label>();
  // It names the level that allows another.
  EXPECT_TRUE(std::ranges::any_of(said, [](const Ref<Label>& label) {
    return label->PlainText() == "Upgrade the Stronghold to level 8 to build this.";
  }));
  EXPECT_EQ(player.Server().Requests<msg::CSBuyBuilding>().size(), sent);
  EXPECT_TRUE(player.IsOpen(W::Window_ConstrustList));
}

// The upgrade window is kept between buildings: its stat rows are made afresh at each opening,
// from templates that it holds once, however often it is opened.
TEST_F(CityWindows, ReopeningTheUpgradeWindowHoldsItsRowTemplatesOnce) {
  std::vector<int> held;
  for (int i = 0; i < 3; ++i) {
    OpenFor(W::Window_BuildingUpGrade, kBigFarmSlot);
    player.Settle();
    held.push_back(TemplateReferences("Window_Building/TokenForNorMalBuild"));
    // The window must be put away in each round, or the next round would not be a reopening.
    WindowManager::HideAllWindow();
    player.Settle();
  }
  // Without this, a template path that matches nothing would give 0, 0, 0 and pass the check
  // below.
  EXPECT_GT(held[0], 0);
  // One extra reference kept per opening would show as a rising row such as 1, 2, 3.
  EXPECT_THAT(held, testing::Each(held[0]));
}

TEST_F(CityWindows, ASecondUpgradeFirstFinishesTheRunningOneWithGems) {
  OpenFor(W::Window_BuildingUpGrade, kBigFarmSlot);
  EXPECT_EQ(player.TextOf("TokenForNorMalBuild[1]/Text_Num"), "3,600 +600");
  player.Click("GameButton_UpGrade");
  EXPECT_FALSE(player.IsOpen(W::Window_BuildingUpGrade));

  Upgrade(kSmallFarmSlot);
  // Both the balance and the price are taken before the tap, which spends the gems.
  const int64_t gems_left = Me().Gem() - ShownCount(player.TextOf("GameButton_Skip/Text_TokenNum"));
  player.Click("GameButton_Skip");
  EXPECT_EQ(On(kBigFarmSlot)->level, 6);
  // One tap does both: it completes the big farm's level and starts the small farm's upgrade.
  EXPECT_EQ(On(kSmallFarmSlot)->State, eBuildingState::Upgrade);
  EXPECT_EQ(Me().Gem(), gems_left);
}

// The upgrade's reply closes the dialog between the two taps of a double tap on its button.
TEST_F(CityWindows, TheSecondTapOfADoubleTapOnUpgradeStaysOffTheCity) {
  // Measured while the city is in plain view, before the dialog covers it.
  const Vec2 farm = ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon"));
  // Raw events land on whatever lies at that point, as a finger would, with one frame for the
  // press and one for the release.
  const auto tap = [&](Vec2 at) {
    Service<Input>().Feed(PointerInput{PointerInput::kDown, at});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, at});
    player.Step();
  };
  OpenFor(W::Window_BuildingUpGrade, kBigFarmSlot);
  tap(ScreenCentreOf(*player.Find("GameButton_UpGrade")));
  player.WaitUntil([] { return !WindowManager::IsOpen(W::Window_BuildingUpGrade); });
  tap(farm);
  // Gives the window time to appear; checked at once, its absence would prove little.
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BuildingOperate));
  EXPECT_EQ(On(kBigFarmSlot)->State, eBuildingState::Upgrade);

  // The same spot answers again a moment later, so the tap was held off by a passing quiet and the
  // farm does respond to taps.
  player.Click("Pos1005/HomeBuilding/Icon");
  player.WaitForWindow(W::Window_BuildingOperate);
}

// A building's dialog put away by Back or its X leaves the city taking the next tap at once; one
// put away by a tap on the city beside it keeps the second tap of that double tap off the city.
TEST_F(CityWindows, TheCityTakesATapRightAfterADialogIsPutAwayUnlessByATapBesideIt) {
  const auto tap = [&](Vec2 at) {
    Service<Input>().Feed(PointerInput{PointerInput::kDown, at});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, at});
    player.Step();
  };
  struct Case {
    const char* how;
    std::function<void()> put_away;
    bool reaches_the_city;
  };
  const Case cases[] = {
      {"Back",
       [&] {
         Service<Input>().Feed(KeyInput{Key::kBack});
         player.Step();
       },
       true},
      {"its X", [&] { tap(ScreenCentreOf(*player.Find("GameButton_Close"))); }, true},
      {"a tap beside it", [&] { tap(ScreenSize() * Vec2(0.5F, 0.85F)); }, false},
  };
  for (const int window : {W::Window_BuildingInfo, W::Window_BuildingUpGrade}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << window << ", " << c.how);
      player.Settle();
      // Found again in each round, before the dialog opens.
      const Vec2 farm = ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon"));
      OpenFor(window, kBigFarmSlot);
      player.Settle();
      c.put_away();
      ASSERT_FALSE(WindowManager::IsOpen(window));
      player.Wait(0.1);  // Well within a double tap.
      tap(farm);
      player.Wait(1);
      EXPECT_EQ(player.IsOpen(W::Window_BuildingOperate), c.reaches_the_city);
      // Clears the window that the Back and X cases bring up, and the wait after it lets any quiet
      // run out before the next case.
      WindowManager::HideWindow(W::Window_BuildingOperate);
      player.Wait(1);
    }
  }
}

// What a dialog asked of the city ends with its game: a game started anew takes its first tap on
// the city, however long the last one asked the city to keep still.
TEST_F(CityWindows, AGameStartedAnewKeepsNoQuietOfTheLastOne) {
  // Far longer than the test waits, so the quiet cannot simply expire before the tap.
  HomeScreenElement::IgnorePressesFor(3600);
  player.Restart();
  // Pop-ups shown at login would lie over the city and take the tap.
  CloseLoginPopUps(player);
  const Vec2 farm = ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon"));
  Service<Input>().Feed(PointerInput{PointerInput::kDown, farm});
  player.Step();
  Service<Input>().Feed(PointerInput{PointerInput::kUp, farm});
  player.Step();
  player.Wait(1);
  EXPECT_TRUE(player.IsOpen(W::Window_BuildingOperate));
}

TEST_F(CityWindows, NoBuildingOutgrowsTheStronghold) {
  Place(kBigFarmSlot, 606);
  Upgrade(kBigFarmSlot);
  EXPECT_TRUE(player.SeesText(Tr("insufficient_castle_level_desc_001", 6)));
  // The refusal comes from the client itself; the server is never asked.
  EXPECT_THAT(player.Server().Requests<msg::CSUpgradeBuilding>(), IsEmpty());
}

// The college's levels are told in its info window; its upgrade shows only what it costs.
TEST_F(CityWindows, TheCollegesUpgradeShowsNoStats) {
  Place(kCollegeSlot, 1101);
  // Announced before the window opens, since the error is expected from opening it for this
  // building.
  ExpectError("未处理的类型 ---11");
  OpenFor(W::Window_BuildingUpGrade, kCollegeSlot);
  EXPECT_FALSE(player.Sees("Text_Other"));
  // Shows that the window did open, so the missing stats above mean something.
  EXPECT_TRUE(player.Sees("Text_NeedTime"));
  player.Back();

  OpenFor(W::Window_BuildingInfo, kCollegeSlot);
  EXPECT_TRUE(player.Sees("Text_Other"));
}

// Its teams and the level of its mines are bare numbers, beside the ore it holds; a gain is shown
// only where the next level brings one.
TEST_F(CityWindows, TheFurnaceListsTeamsMinesAndOre) {
  Place(kEmptyTownSlot, 1201);
  OpenFor(W::Window_BuildingUpGrade, kEmptyTownSlot);
  EXPECT_EQ(player.TextOf("TokenForFurnaceBuild1[0]/Text_Num"), "1");
  EXPECT_EQ(player.TextOf("TokenForFurnaceBuild1[1]/Text_Num"), "1 +1");
  // Holds 1,000 now and gains 1,800, making 2,800 at the next level.
  EXPECT_EQ(player.TextOf("TokenForFurnaceBuild2/Text_Num"), "1,000 +1,800");
  EXPECT_TRUE(player.Sees("TokenForFurnaceBuild2/Image_Tok"));
  player.Back();

  OpenFor(W::Window_BuildingInfo, kEmptyTownSlot);
  EXPECT_EQ(player.TextOf("TokenForFurnaceBuild1[1]/Text_Num"), "1");
  EXPECT_EQ(player.TextOf("TokenForFurnaceBuild2/Text_Num"), "1,000");
}

// The big farm's upgrade costs 6,400 iron.
TEST_F(CityWindows, ItemsThatCoverAShortfallAreChosenAndSpent) {
  // The price of 6,400 less 4,900 loose iron leaves 1,500 missing. Two packs of 1,000 are the
  // fewest that cover it, hence 2,000/1,500 below.
  OwnIron(4900, 5, 0);
  const int64_t gems = Me().Gem();
  Upgrade(kBigFarmSlot);
  // What the chosen items bring over what is missing, with no caption calling it missing.
  EXPECT_FALSE(player.Sees("Rect_TokNeed/Caption"));
  EXPECT_EQ(player.TextOf("Text_needNum"), "2,000/1,500");
  EXPECT_FALSE(player.Sees("GameButton_GetWith"));
  // Holding the button raises the choice from 2 and stops at the 5 packs owned.
  player.Hold("ItemForTwiceToken/GameButton_Add", 2);
  EXPECT_EQ(player.TextOf("Text_SelectNums"), "5");
  player.Click("GameButton_Reduce");
  player.Click("GameButton_Enough");
  EXPECT_TRUE(On(kBigFarmSlot)->IsBusy());
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kSmallIronPack), 1);
  // Four packs are spent: 4,900 + 4,000 - 6,400 leaves 2,500.
  EXPECT_EQ(Me().Mineral(), 2500);
  EXPECT_EQ(Me().Gem(), gems);
}

TEST_F(CityWindows, GemsAreTestedAgainstThePriceThatIsShown) {
  constexpr int kGemsForTheLastThousand = 6;
  // All five packs bring the iron to 5,400, leaving 1,000 to buy, which costs exactly the 6 gems
  // owned.
  OwnIron(400, 5, 0);
  Own(sandbox::Goods::Gems(kGemsForTheLastThousand));
  Upgrade(kBigFarmSlot);
  // With four packs 2,000 is missing, so the price passes 6 gems and the purchase must be refused.
  player.Click("GameButton_Reduce");
  player.Click("GameButton_GetWith");
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_TwiceNotarize_12")));
  EXPECT_THAT(player.Sdk().Calls("CurrencyChange"), IsEmpty());
  player.Back();

  player.Click("GameButton_UpGrade");
  // Reopened, the window chooses all five packs again, and the price is back within reach.
  EXPECT_EQ(player.TextOf("Text_NeedGemNum"), "6");
  player.Click("GameButton_GetWith");
  EXPECT_TRUE(On(kBigFarmSlot)->IsBusy());
  EXPECT_EQ(Me().Gem(), 0);
  const auto spent = player.Sdk().Calls("CurrencyChange");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(std::get<std::string>(spent[0].at(0)), "-6");
}

TEST_F(CityWindows, MoreThanTheStorageHoldsNeedsAConfirmationAndKeepsTheChoice) {
  // The small packs bring just 3,000 of the 6,400 needed, so one big pack is chosen, which gives
  // 10,000/6,400.
  OwnIron(0, 3, 9);
  Upgrade(kBigFarmSlot);
  EXPECT_EQ(player.TextOf("Text_needNum"), "10,000/6,400");
  player.Hold("ItemForTwiceToken[0]/GameButton_Add", 2);
  player.Click("GameButton_Enough");
  // Declines the confirmation: the payment window returns with all nine packs still chosen and
  // nothing exchanged.
  player.Click("text=Keep");
  player.WaitForWindow(kPayWindow);
  EXPECT_EQ(player.TextOf("ItemForTwiceToken[0]/Text_SelectNums"), "9");
  EXPECT_THAT(player.Server().Requests<msg::CSExchangeFunc>(), IsEmpty());
  player.Click("GameButton_Enough");
  player.Click("GameButton_Notarize");
  EXPECT_TRUE(On(kBigFarmSlot)->IsBusy());
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kBigIronPack), 0);
}

TEST_F(CityWindows, APriceBeyondTheStorageLeadsToTheStorage) {
  Place(kDepotSlot, 401);
  OwnIron(0, 0, 0);
  Upgrade(kStrongholdSlot);
  EXPECT_TRUE(player.Sees("Text_NoHave"));
  EXPECT_TRUE(player.Sees("Rect_TokNeed/Caption"));
  player.Click("GameButton_GetWith");
  EXPECT_EQ(player.TextOf("GameButton_Goto"), Tr("out_or_iron_storage_btn_001"));
  EXPECT_THAT(player.Server().Requests<msg::CSExchangeFunc>(), IsEmpty());

  const HomeModel& home = HomeModel::Instance();
  EXPECT_EQ(home.StorageToEnlarge(IronStorage, AdvancedIronStorage), On(kDepotSlot));
  // A second granary may be built; once it stands, the highest is all that is left to point at.
  Place(kGranarySlot, 307);
  EXPECT_EQ(home.StorageToEnlarge(FoodStorage, AdvancedFoodStorage), nullptr);
  // Built later but lower than the granary at 307, so the answer below follows the level and not
  // the order of building.
  Place(kEmptyTownSlot, 306);
  EXPECT_EQ(home.StorageToEnlarge(FoodStorage, AdvancedFoodStorage), On(kGranarySlot));
}

TEST_F(CityWindows, ConvertsAndWarnsBeforeConvertingBackToLessStorage) {
  Place(kStrongholdSlot, 108);
  player.Open(W::Window_BuildingConvert, BuildingConvertParam{On(kGranarySlot)});
  player.Click("BuildingConvertItem");
  EXPECT_FALSE(player.IsOpen(W::Window_BuildingConvert));
  // Converting takes time too, and must end before the granary can be converted back.
  WaitUntilIdle(kGranarySlot);
  EXPECT_EQ(On(kGranarySlot)->buildingType, AdvancedFoodStorage);

  player.Open(W::Window_BuildingConvert, BuildingConvertParam{On(kGranarySlot)});
  EXPECT_EQ(player.TextOf("BuildingConvertItem/Text_Level"), "Level 5");
  EXPECT_EQ(player.TextOf("BuildingConvertItem/Text_TokNum"), "5,000");
  player.Click("BuildingConvertItem");
  // The tap brings up only the warning; work starts after Yes.
  EXPECT_FALSE(On(kGranarySlot)->IsBusy());
  player.Click("GameButton_Yes");
  WaitUntilIdle(kGranarySlot);
  EXPECT_EQ(On(kGranarySlot)->config->sn, 305);
}

TEST_F(CityWindows, MovingGivenUpByTheBackKeyCanBeBegunAgain) {
  const auto begin_moving = [&] {
    OpenFor(W::Window_BuildingInfo, kBigFarmSlot);
    player.Click("GameButton_OK");
    player.Wait(1);
    EXPECT_TRUE(player.IsOpen(W::Window_BuildingRelocate));
  };
  begin_moving();
  player.Back();
  EXPECT_FALSE(player.IsOpen(W::Window_BuildingRelocate));

  begin_moving();
  player.Click("Pos1006/HomeBuilding/Icon");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_BuildingRelocate); });
  // The big farm, level 5 at the start, now stands on the small farm's slot.
  EXPECT_EQ(On(kSmallFarmSlot)->level, 5);
}

}  // namespace
