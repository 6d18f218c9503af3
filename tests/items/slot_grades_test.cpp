// An item lies in the slot of its star grade wherever it is drawn, as in the bag: in the dialogs of
// the forge and the alchemy lab and among the forge's materials, in the cells of the payment with
// items, of a dispatch reward, of a box's contents, of the lab's materials, of a hero resolve's
// yield, of a training offer and of a mine battle's loot, in the talent window, as a rare titan's
// drop, in a stage's loot preview, on the shop's cards of battle items and their buy sheet, in the
// bag's dialogs that use an item and the energy refill, which show its stars too, and in the
// confirmation of an item bought in the shop. The shop's cards of battle items, the bag's cells and
// the cells of the mail's invite rewards show each graded item's stars, as a reward cell does.
#include <algorithm>
#include <functional>
#include <set>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "assets/asset_resource_manager.h"
#include "battle/params.h"
#include "battle/ui/raid_box_reward_window.h"
#include "campaign/params.h"
#include "campaign/ui/level/level_window.h"
#include "config/tables/conf_alliance_boss.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_shop.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "heroes/ui/dispatch/dispatch_cells.h"
#include "heroes/ui/hero_resolve_window.h"
#include "home/model/home_model.h"
#include "home/ui/windows/pay_with_items_window.h"
#include "items/model/item_data.h"
#include "items/params.h"
#include "items/ui/award_item.h"
#include "mines/ui/mine_log_windows.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "production/ui/alchemy/alchemy_lab_items.h"
#include "production/ui/alchemy/alchemy_material_item.h"
#include "production/ui/forge/build_craft_item.h"
#include "production/ui/training/build_train_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "shop/gifts/train_gift_cells.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "shop/ui/shop_cells.h"
#include "social/params.h"
#include "tests/support/league_push.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

// SetUp passes this pair to PlaceBuilding, and Lab() later takes the first alchemy lab the model
// lists, so the lab cases depend on both values naming a slot and a building that fit together.
constexpr int kLabSlot = 1016;
constexpr int kLabBuilding = 1903;
// The item the lab's first row is expected to show. The expected star is read from ConfItem, so
// just the number is fixed here.
constexpr int kEssence = 3030;
constexpr int kOrb = 4106;
// The sn given to the boss that HuntTitanDropping pushes, which the titans tab and the hunt window
// then show with its drop.
constexpr int kRareTitan = 2;
// The bonus type set in the mine battle's DBonus, where amountType then carries the item's sn and
// amount its count.
constexpr int kBonusItem = 2;
// The Old Mill's loot: two items of one star and two of two.
constexpr int kOldMill = 10102;
constexpr int kBattleItem = 8;  // The shop's kind of entry.

// The forge's formulas of a 1-star and a 4-star item.
struct Graded {
  // Item and formula must stay a pair: windows handed the formula are compared with the star of
  // the item, so the formula has to be the one that makes this item.
  int item;
  int formula;
};
// Two different stars are needed, since a place that drew one fixed slot would pass with a single
// item. With 1 and 4 stars the expected sprites are reward_slot_1 and reward_slot_4. The order
// matters too: the craft sheet test takes formula 5 from the second entry, and the box case tells
// the two apart by the first entry's formula.
constexpr Graded kGrades[] = {{601, 1}, {605, 5}};

// Drives the played game and reads back the sprite names and stars it shows. Windows go through
// player.Open and SlotIn, while single cells are built with Cell and read with SlotOf. The fixture
// also owns the table rows that the tests alter, so that pointers to them last for the whole test.
class SlotGrades : public PlayedGame {
 protected:
  // The base class must start the game first, because the player is used right after. The wait
  // follows the gift so that it comes before a test body asks the model for the lab.
  void SetUp() override {
    PlayedGame::SetUp();
    player.Give(
        [](sandbox::Player& account) { sandbox::PlaceBuilding(account, kLabSlot, kLabBuilding); });
    player.Wait(1);
  }

  // The slot shown, once the pictures have settled.
  std::string SlotOf(const Ref<Image>& slot) {
    // Settling belongs in here because the sprite of a picture that has just been filled may not
    // be in place yet, and callers compare the name at once.
    player.Settle();
    // A picture without a sprite gives an empty name, which matches no reward_slot name. The test
    // then reports a plain mismatch with its place and item instead of stopping on a null pointer.
    return slot->GetSprite() ? slot->GetSprite()->name : "";
  }
  // Reads one slot of a window that the caller has already opened, then closes that window.
  // Anything else to be checked in the same window must be read before this call, as the training
  // camp test does with the stars and the outline.
  std::string SlotIn(int window, const std::string& path) {
    player.WaitForWindow(window);
    // The name is copied into a string before the window is hidden, so the result no longer
    // depends on the window's nodes.
    const std::string shown = SlotOf(player.Find<Image>(path));
    WindowManager::HideWindow(window);
    player.Settle();
    return shown;
  }
  // Builds a cell from its prefab without opening the window it belongs to. Each call makes a new
  // node, so no case sees what the previous grade left in a cell.
  Ref<Node> Cell(std::string_view name) {
    return InstantiateUI(name, LayerManager::GetLayerContainer(LayerType::TipLayer));
  }
  // Declared here and defined below the class, because its body calls Lab(), which comes after the
  // class.
  static std::shared_ptr<msg::SCBuildingSmelter> LabSnapshot();
  // A hero of the player's whose class's item is `item`.
  HeroPtr HeroWithClassItem(int item) {
    // The hero is copied, so the change of class stays out of the model's own hero. The class row
    // is copied too, since ConfClass otherwise points at the row shared with the table.
    const HeroPtr hero = std::make_shared<HeroData>(*HeroModel::Instance().GetDataByIndex(0));
    class_ = *hero->ConfClass;
    class_.classItemId = item;
    // The hero points at the fixture's class_, so it must not outlive the fixture. Another call
    // overwrites class_, and a hero returned earlier would then show the later item. The talent
    // case avoids this by closing its window before the next hero is made.
    hero->ConfClass = &class_;
    return hero;
  }

  // The player's alliance hunts the rare titan, which drops `item`.
  void HuntTitanDropping(int item) {
    // The push below carries no item, so the drop reaches the windows through the table's
    // specialDropShow column. The row is set before the push and before a window opens.
    SetRowsFrom<ConfAllianceBoss>("content/tables/alliance/AllianceBoss.csv",
                                  {{"specialDropShow", std::to_string(item)}});
    // The push starts from the player's own alliance and has just its boss fields overwritten, so
    // the rest of the alliance stays as it was.
    msg::SCLeagueUpdate push = PushOfThePlayersAlliance();
    // This is a reference into the push, so the setters below change the message that is sent at
    // the end.
    msg::DLeagueBoss& boss = *push.mutable_updateinfo()->mutable_bossinfo();
    boss.setSn(kRareTitan);
    boss.setHp(1000);
    boss.setStatus(kTitanActive);
    boss.setNextTime(Driver::kFirstMoment + 3'600'000);
    player.Push(push);
  }

  // Storage for the altered class that the hero of HeroWithClassItem points to.
  ConfClass class_;
  // The row that the shop card case fills and passes to InitUI. As a member it outlives the lambda
  // that fills it.
  ConfShop shop_row_;
};

// SetUp places a lab but no forge, so this relies on the played game already having one.
int Forge() { return HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0)->buildingId; }
// Takes the first lab the model lists, so there must be at least one by the time a test calls it.
// SetUp sees to that.
int Lab() {
  return HomeModel::Instance().GetBuildings(eBuildingType::AlchemyLab).at(0)->buildingId;
}

// Asks the model again on each call, so a window opened later gets the lab's state as it is then.
std::shared_ptr<msg::SCBuildingSmelter> SlotGrades::LabSnapshot() {
  return AlchemyLabModel::Instance().GetBuildingAlchemyLab(Lab());
}

// The test is driven by a table: each place shows a given item and returns the name of the slot
// drawn there, and one loop compares it with the item's star. The star rows, the essence and the
// orb are checked after that, because they need other reads than one slot for each grade.
TEST_F(SlotGrades, EachItemLiesInTheSlotOfItsGradeInTheDialogsAndCells) {
  // A box of each item alone.
  SetRows<ConfDrops>("sn,sureItem,itemNum\n1,601,2\n2,605,2");
  // The text names the place in a failure message. The function both shows the item and reads its
  // slot, so calling it drives the game. It is a std::function because the lambdas have different
  // types but share one array.
  struct Place {
    const char* what;
    std::function<std::string(const Graded&)> slot;
  };
  // The entries come in two shapes. Some open a window and leave SlotIn to read and close it,
  // others fill a lone cell and read it with SlotOf.
  const Place places[] = {
      {"the forge's research sheet",
       [this](const Graded& graded) {
         // The sheet is given a formula and not an item, so this also covers the step from the
         // formula to the item it makes.
         player.Open(W::Window_BuildCraftConsume,
                     BuildCraftConsumeParam{CraftConsumeType::Research,
                                            CraftModel::Instance().GetBuildingCraft(Forge()),
                                            ConfCraftFormula::Get(graded.formula)});
         return SlotIn(W::Window_BuildCraftConsume, "Window_BuildCraftConsume/Item/Frame");
       }},
      {"the forge's research done",
       [this](const Graded& graded) {
         player.Open(W::Window_BuildCraftResearchDone, graded.formula);
         return SlotIn(W::Window_BuildCraftResearchDone, "Window_BuildCraftResearchDone/Frame");
       }},
      {"the forge's craft done",
       [this](const Graded& graded) {
         player.Open(W::Window_BuildCraftDone, BuildCraftDoneParam{graded.item, 2});
         return SlotIn(W::Window_BuildCraftDone, "Window_BuildCraftDone/Frame");
       }},
      {"the lab's research sheet",
       [this](const Graded& graded) {
         // The lab's sheets take rows of the same ConfCraftFormula table as the forge's, so the
         // formulas in kGrades serve here as well.
         player.Open(W::Window_AlchemyLabReseach,
                     AlchemyLabReseachParam{LabSnapshot(), ConfCraftFormula::Get(graded.formula)});
         return SlotIn(W::Window_AlchemyLabReseach, "Window_AlchemyLabReseach/Item/Frame");
       }},
      {"the lab's production sheet",
       [this](const Graded& graded) {
         player.Open(W::Window_AlchemyLabCraftingProduct,
                     AlchemyLabCraftingProductParam{AlchemyLabFuncType::Craft, LabSnapshot(),
                                                    ConfCraftFormula::Get(graded.formula)});
         return SlotIn(W::Window_AlchemyLabCraftingProduct,
                       "Window_AlchemyLabCraftingProduct/Image_IconBg");
       }},
      {"the payment's item",
       [this](const Graded& graded) {
         const Ref<Node> cell = Cell("Window_TwiceTokenConfirmForConstrust/ItemForTwiceToken");
         ItemData item;
         item.InitDataBySn(graded.item, 3);
         cell->Require<ItemForTwiceToken>()->InitUI(item, 0, {});
         return SlotOf(cell->Child<Image>("Slot"));
       }},
      {"the dispatch reward",
       [this](const Graded& graded) {
         const Ref<Node> cell = Cell("Window_HeroDispatch/HeroDispatchRewardCell");
         cell->Require<HeroDispatchTaskItemIconScript>()->SetData(
             {.type = DispatchTask::TaskReward::kItem, .itemId = graded.item, .Count = 2}, false);
         return SlotOf(cell->Child<Image>("GameButton_Tips"));
       }},
      {"the box's material",
       [this](const Graded& graded) {
         const Ref<Node> row = Cell("Window_Raids/RaidBoxRewardItem");
         // The rank is passed by address, so it is a local of the whole lambda and is still alive
         // while SlotOf lets the game settle.
         ConfRaidRank rank;
         // Selects one of the two ConfDrops rows set at the top of the test. Formula 1 gives
         // reward 1, a box of item 601, and formula 5 gives reward 2, a box of item 605.
         rank.rewardId = graded.formula == kGrades[0].formula ? 1 : 2;
         row->Require<RaidBoxRewardItem>()->SetItemData(&rank, 0);
         // Each of these boxes holds a single sort of item, so the first child of the scroll view
         // is the cell to check.
         return SlotOf(
             row->Child("itemScrollView")->Children().at(0)->Child<Image>("GameButton_Bg"));
       }},
      {"the lab's material",
       [this](const Graded& graded) {
         const Ref<Node> cell = Cell("Window_AlchemyLab/AlchemyLabMaterialItem");
         cell->Require<AlchemyLabMaterialItemScript>()->SetItemData(
             2, graded.item, 2, 1, {}, CustomizedMaterialType::AlchemyLabProduct, 0);
         return SlotOf(cell->Find("Frame")->Require<Image>());
       }},
      {"the resolve's yield",
       [this](const Graded& graded) {
         const Ref<HeroBreakUpItem> cell =
             HeroBreakUpItem::GetItem(LayerManager::GetLayerContainer(LayerType::TipLayer));
         cell->SetData(ConfItem::Get(graded.item));
         return SlotOf(cell->GetNode().Child<Image>("Slot"));
       }},
      {"the training offer's item",
       [this](const Graded& graded) {
         const Ref<Node> cell = Cell("Window_Gift/TrainGiftPropItem");
         const Ref<TrainGiftPropItem> item = cell->Require<TrainGiftPropItem>();
         item->Init();
         item->SetData(graded.item, 2);
         return SlotOf(cell->Child<Image>("Image_Slot"));
       }},
      {"the mine battle's loot",
       [this](const Graded& graded) {
         const Ref<Node> row = Cell("Window_MineBattle/MineBattleLogItem");
         msg::DBonus bonus;
         bonus.setType(kBonusItem);
         bonus.setAmountType(graded.item);
         bonus.setAmount(2);
         // The loot cell is a child of the log row, so the whole row is built and just this child
         // is filled.
         const Ref<Node> loot = row->Find("dropItem");
         loot->Require<MineBattleLogBonusItemScript>()->SetData(bonus);
         return SlotOf(loot->Child<Image>("icon_bg"));
       }},
      {"the titans row's drop",
       [this](const Graded& graded) {
         // The drop must be set before the window opens. The second grade replaces the drop of the
         // first, and SlotIn has closed the window in between, so it opens afresh with the new
         // item.
         HuntTitanDropping(graded.item);
         player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
         return SlotIn(W::Window_Alliance, "Item2/Rect_DropItem/Frame");
       }},
      {"the titan hunt's drop",
       [this](const Graded& graded) {
         HuntTitanDropping(graded.item);
         // The titan's info is read from the model, so it exists here because HuntTitanDropping
         // has just pushed the boss.
         player.Open(W::Window_AllianceTitanHunt, AllianceModel::Instance()
                                                      .MyAllianceData()
                                                      .AllianceTitanData()
                                                      .GetCurAllianceTitanInfo());
         return SlotIn(W::Window_AllianceTitanHunt, "Rect_TitanInfo/Middle/Drop/Item/Frame");
       }},
      {"the shop's card",
       [this](const Graded& graded) {
         // In a row of this kind the value is the sn of the item sold, which is how the card
         // learns what to draw.
         shop_row_.typeId = kBattleItem;
         shop_row_.value = graded.item;
         shop_row_.price = 20;
         const Ref<GeneralShopItemScript> card = GeneralShopItemScript::GetGeneralShopItem(
             LayerManager::GetLayerContainer(LayerType::TipLayer));
         card->InitUI(shop_row_, {});
         const Ref<Node> slot = card->GetNode().Find("Slot");
         // A card without a slot node returns a text that equals no slot name, so the case fails
         // with a readable message and no null node is followed.
         return slot ? SlotOf(slot->Require<Image>()) : "no slot";
       }},
      {"the shop's buy sheet",
       [this](const Graded& graded) {
         // Sn stays 201 for both grades while ItemSn changes, so the picture is expected to follow
         // ItemSn.
         player.Open(W::Window_BuyBattleItem,
                     BuyBattleItemParam{.Sn = 201, .ItemSn = graded.item, .NeedGem = 20});
         return SlotIn(W::Window_BuyBattleItem, "Window_BuyBattleItem/Image_Bg/Picture/Slot");
       }},
      {"the bag's dialog of packs",
       [this](const Graded& graded) {
         // The three dialogs of the bag are opened directly and not by a click on a bag cell, so
         // both items of kGrades can be shown in each of them.
         player.Open(W::Window_BagUseItem1, UseItemParam{graded.item});
         return SlotIn(W::Window_BagUseItem1, "Window_BagUseItem1/Image_Bg/Picture/Slot");
       }},
      {"the bag's dialog of hours of output",
       [this](const Graded& graded) {
         player.Open(W::Window_BagUseItem3, UseItemParam{graded.item});
         return SlotIn(W::Window_BagUseItem3, "Window_BagUseItem3/Image_Bg/Picture/Slot");
       }},
      {"the bag's dialog of any other item",
       [this](const Graded& graded) {
         player.Open(W::Window_AddItem, UseItemParam{graded.item});
         return SlotIn(W::Window_AddItem, "Window_AddItem/Image_Bg/Picture/Slot");
       }},
      {"the energy refill",
       [this](const Graded& graded) {
         player.Open(W::Window_AddVit, AddVitParam{.itemId = graded.item});
         return SlotIn(W::Window_AddVit, "Window_AddVit/Image_Bg/Picture/Slot");
       }},
      {"the confirmation of a purchase in the shop",
       [this](const Graded& graded) {
         const auto& sales = ConfShop::array();
         // Finds the first sale whose value is the item's sn, whatever the kind of the entry. The
         // shop table must sell both graded items, because the row found is used straight away.
         const auto sale = std::ranges::find(sales, graded.item, &ConfShop::value);
         const Ptr<const ConfItem> item = ConfItem::Get(graded.item);
         // Nothing here opens the award window. It appears as a result of the purchase, and SlotIn
         // waits for it.
         ShopModel::Instance().CSBuyShopItem(sale->sn, IconType::Item, item->icon, 1, 1,
                                             sale->price);
         return SlotIn(W::Window_GetAward, "Window_GetAward/Image_Bg/Picture/Slot");
       }},
      {"the talent window's class item",
       [this](const Graded& graded) {
         player.Open(W::Window_Talent, TalentParam{HeroWithClassItem(graded.item)});
         return SlotIn(W::Window_Talent, "Window_Talent/Rect_Info/GameButton_TalentItem");
       }},
  };
  for (const Graded& graded : kGrades) {
    // The star comes from the item table, so the expectation follows the table. Item 605 with its
    // 4 stars gives reward_slot_4.
    const std::string expected = fmt::format("reward_slot_{}", ConfItem::Get(graded.item)->star);
    for (const Place& place : places) {
      // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the places that are
      // wrong, each with its item.
      EXPECT_EQ(place.slot(graded), expected) << place.what << ", item " << graded.item;
    }
  }

  // The shop's buy sheet shows the item's stars too.
  for (const Graded& graded : kGrades) {
    // The sheet is opened again because SlotIn closed it after reading the slot above.
    player.Open(W::Window_BuyBattleItem,
                BuyBattleItemParam{.Sn = 201, .ItemSn = graded.item, .NeedGem = 20});
    player.WaitForWindow(W::Window_BuyBattleItem);
    // Counts the stars that are switched on themselves, without asking about their parents. For
    // item 605 that should be 4.
    int shown = 0;
    for (const Ref<Node>& star : player.Find("Window_BuyBattleItem/Picture/Rect_Stars")->Children())
      shown += star->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, ConfItem::Get(graded.item)->star) << "item " << graded.item;
    WindowManager::HideWindow(W::Window_BuyBattleItem);
    player.Settle();
  }
  // The bag's dialogs and the energy refill show the item's stars too.
  for (const auto& [window, name] : {std::pair(W::Window_BagUseItem1, "Window_BagUseItem1"),
                                     std::pair(W::Window_BagUseItem3, "Window_BagUseItem3"),
                                     std::pair(W::Window_AddItem, "Window_AddItem"),
                                     std::pair(W::Window_AddVit, "Window_AddVit")}) {
    // The window is hidden and settled after each grade, so the next Open starts from a closed
    // window and not from the stars of the previous item.
    for (const Graded& graded : kGrades) {
      // The energy refill takes a parameter type of its own, so it can't share the call used for
      // the bag's dialogs.
      if (window == W::Window_AddVit) {
        player.Open(window, AddVitParam{.itemId = graded.item});
      } else {
        player.Open(window, UseItemParam{graded.item});
      }
      player.WaitForWindow(window);
      int shown = 0;
      for (const Ref<Node>& star :
           player.Find(fmt::format("{}/Image_Bg/Picture/Rect_Stars", name))->Children())
        shown += star->IsActive() ? 1 : 0;
      EXPECT_EQ(shown, ConfItem::Get(graded.item)->star) << name << ", item " << graded.item;
      WindowManager::HideWindow(window);
      player.Settle();
    }
  }

  // The lab's first row always offers the essence.
  player.Open(W::Window_AlchemyLab, AlchemyLabParam{Lab(), 1, false});
  player.WaitForWindow(W::Window_AlchemyLab);
  EXPECT_EQ(SlotOf(player.Find<Image>("AlchemyLabFirstItem/Picture/Frame")),
            fmt::format("reward_slot_{}", ConfItem::Get(kEssence)->star));
  WindowManager::HideWindow(W::Window_AlchemyLab);

  // The talent window's orbs.
  player.Open(W::Window_Talent, TalentParam{HeroModel::Instance().GetDataByIndex(0)});
  EXPECT_EQ(SlotIn(W::Window_Talent, "Window_Talent/Rect_Info/GameButton_TalentOrb"),
            fmt::format("reward_slot_{}", ConfItem::Get(kOrb)->star));
}

// The forge's craft sheet lays each material in the slot of its own grade: formula 5 asks for one
// of three stars and one of one.
TEST_F(SlotGrades, TheCraftSheetsMaterialsLieInTheSlotsOfTheirGrades) {
  // Formula 5 is chosen for its mixed materials. With materials of one grade the test could not
  // tell a slot for each material from one slot for all.
  const auto formula = ConfCraftFormula::Get(kGrades[1].formula);
  player.Open(W::Window_BuildCraftConsume,
              BuildCraftConsumeParam{CraftConsumeType::Craft,
                                     CraftModel::Instance().GetBuildingCraft(Forge()), formula});
  player.WaitForWindow(W::Window_BuildCraftConsume);
  std::vector<std::string> shown;
  // Cells that are switched off are left out, so the list holds one slot for each cell in use, in
  // the order of the row.
  for (const Ref<Node>& cell :
       player.Find("Window_BuildCraftConsume/Rect_Resource/Items")->Children())
    if (cell->IsActive()) shown.push_back(SlotOf(cell->Child<Image>("Frame")));
  std::vector<std::string> expected;
  // The expected slots follow the order of the formula's cost list, so comparing the vectors
  // checks the number and the order of the materials as well as their slots.
  for (const int item : formula->produceCostItem)
    expected.push_back(fmt::format("reward_slot_{}", ConfItem::Get(item)->star));
  EXPECT_EQ(shown, expected);
  // Guards the sample data: grades 3 and 1 give two different slot names. Should the formula come
  // to use one grade, this line fails instead of letting the test prove less.
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 2U);
}

// The stage sheet draws its loot from the level's own lists, so each cell is checked against the
// item it shows.
TEST_F(SlotGrades, TheStageSheetsLootLiesInTheSlotsOfItsGrades) {
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = kOldMill});
  player.WaitForWindow(W::Window_LevelInfo);
  // The cast to a reference throws if the window has another type, so there is no null pointer to
  // check.
  const auto& window =
      dynamic_cast<const Window_LevelInfoScript&>(*WindowManager::GetWindow(W::Window_LevelInfo));
  const std::vector<int> loot = window.ShownLoot();
  const auto cells = player.Find("Rect_Loot/Content")->Children();
  // This must be an assertion that stops the test, because the loop below indexes the cells by the
  // size of the loot.
  ASSERT_EQ(cells.size(), loot.size());
  std::set<std::string> slots;
  for (size_t i = 0; i < loot.size(); ++i) {
    const std::string slot = SlotOf(cells[i]->Child<Image>("GameButton_Bg"));
    EXPECT_EQ(slot, fmt::format("reward_slot_{}", ConfItem::Get(loot[i])->star)) << loot[i];
    slots.insert(slot);
  }
  // Two items of one star and two of two leave reward_slot_1 and reward_slot_2 in the set, which
  // shows that the stage really mixed its grades.
  EXPECT_EQ(slots.size(), 2U);
}

// The stars of a row of them that are shown.
int StarsShown(const Node& row) {
  // A star counts if its parents are shown too, so a hidden row gives 0, and this has to be called
  // while the window is still open. The cast turns the signed count of the algorithm into the int
  // that a star is compared with.
  return static_cast<int>(std::ranges::count_if(
      row.Children(), [](const Ref<Node>& star) { return star->IsActiveInTree(); }));
}

// Runs through the shop's cards, the bag, the lists of the forge and the lab, and then the forge's
// sheet and result windows, closing each before the next. Texts are matched back to table rows
// where the interface gives no sn.
TEST_F(SlotGrades, TheShopsCardsAndTheBagShowEachItemsStars) {
  for (const Graded& graded : kGrades) {
    // The bag needs to hold both items, or the cells looked up by sn further down would not be
    // there.
    player.Give(
        [&](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(graded.item, 2)}); });
  }
  player.Open(W::Window_Shop, ShopParam{OpenShopType::BattleItems});
  player.WaitForWindow(W::Window_Shop);
  player.Settle();
  const auto& sales = ConfShop::array();
  std::set<int> grades;
  for (const Ref<GeneralShopItemScript>& card :
       player.Find("Window_Shop")->GetAllInChildren<GeneralShopItemScript>()) {
    // Cards that are not on show are skipped, as they need not carry the name or the stars of a
    // sale.
    if (!card->GetNode().IsActiveInTree()) continue;
    const std::string name = card->NameLabel()->Text();
    // A card is traced to its row by the name it shows. The kind is tested first, so NameOf is
    // asked just for battle items. If two of them shared a name, the first row would be used.
    const auto row = std::ranges::find_if(sales, [&](const ConfShop& sale) {
      return sale.typeId == kBattleItem && GeneralShopItemScript::NameOf(sale) == name;
    });
    // Stops the test before the row is read, since the end of the table can't be dereferenced.
    ASSERT_NE(row, sales.end()) << name;
    const int star = ConfItem::Get(row->value)->star;
    EXPECT_EQ(StarsShown(*card->GetNode().Find("Rect_Stars")), star) << name;
    grades.insert(star);
  }
  // At least two grades must have been on sale, otherwise equal stars on all cards would pass
  // unnoticed.
  EXPECT_GE(grades.size(), 2U);
  WindowManager::HideWindow(W::Window_Shop);

  player.Open(W::WINDOW_BAG);
  // The graded items are battle items, so their cells are looked for under this tab.
  player.Click("Toggle_Battle");
  for (const Graded& graded : kGrades) {
    const Ref<Node> cell = player.Find(fmt::format("Cell_{}", graded.item));
    EXPECT_EQ(StarsShown(*cell->Find("Rect_Stars")), ConfItem::Get(graded.item)->star)
        << graded.item;
  }
  WindowManager::HideWindow(W::WINDOW_BAG);
  player.Settle();

  // The forge's and the lab's lists show the stars of the item each formula makes; a row names
  // its item in capitals.
  const auto item_named = [](const std::string& name) {
    // The table's names are translated and put in capitals before the comparison, to match the
    // text of a row. A name that fits no item gives 0, which the caller rejects as it requires a
    // star above 0.
    const auto& items = ConfItem::array();
    const auto item = std::ranges::find_if(
        items, [&](const ConfItem& each) { return ToUpper(Tr(each.name)) == name; });
    return item == items.end() ? 0 : item->star;
  };
  // Opening and collecting are separate functions so that the loop can let the game settle between
  // them. Rows collected earlier might not be filled yet.
  struct List {
    const char* what;
    std::function<void()> open;
    std::function<std::vector<Ref<Node>>()> rows;
    size_t grades;  // How many grades its sample rows make at least.
  };
  const List lists[] = {
      {"the forge",
       [this] {
         player.Open(W::Window_BuildCraft, BuildCraftParam{Forge(), 1});
         player.WaitForWindow(W::Window_BuildCraft);
       },
       [this] {
         // The two lists use different row scripts, so each is reduced to plain nodes that one
         // loop can check.
         std::vector<Ref<Node>> rows;
         for (const Ref<BuildCraftItemScript>& row :
              player.Find("Window_BuildCraft")->GetAllInChildren<BuildCraftItemScript>())
           rows.push_back(&row->GetNode());
         return rows;
       },
       2},
      {"the lab",
       [this] {
         player.Open(W::Window_AlchemyLab, AlchemyLabParam{Lab(), 1, false});
         player.WaitForWindow(W::Window_AlchemyLab);
       },
       [this] {
         std::vector<Ref<Node>> rows;
         for (const Ref<AlchemyLabCraftItemScript>& row :
              player.Find("Window_AlchemyLab")->GetAllInChildren<AlchemyLabCraftItemScript>())
           rows.push_back(&row->GetNode());
         return rows;
       },
       1},
  };
  for (const List& list : lists) {
    list.open();
    player.Settle();
    std::set<int> shown_grades;
    for (const Ref<Node>& row : list.rows()) {
      if (!row->IsActiveInTree()) continue;
      const std::string name = row->Find("Text_Name")->Require<Label>()->Text();
      const int star = item_named(name);
      // A 0 means that the row's name was not found among the items. Stopping here keeps the star
      // check from comparing with a meaningless 0.
      ASSERT_GT(star, 0) << list.what << ", " << name;
      EXPECT_EQ(StarsShown(*row->Find("Picture/Rect_Stars")), star) << list.what << ", " << name;
      shown_grades.insert(star);
    }
    EXPECT_GE(shown_grades.size(), list.grades) << list.what;
    // Both windows are hidden whichever list was opened, so a List needs no closing step of its
    // own.
    WindowManager::HideWindow(W::Window_BuildCraft);
    WindowManager::HideWindow(W::Window_AlchemyLab);
    player.Settle();
  }

  // The sheet that a forge row opens shows its item as the row does, stars and all.
  for (const Graded& graded : kGrades) {
    player.Open(W::Window_BuildCraftConsume,
                BuildCraftConsumeParam{CraftConsumeType::Research,
                                       CraftModel::Instance().GetBuildingCraft(Forge()),
                                       ConfCraftFormula::Get(graded.formula)});
    player.Settle();
    EXPECT_EQ(StarsShown(*player.Find("Window_BuildCraftConsume/Item/Rect_Stars")),
              ConfItem::Get(graded.item)->star)
        << graded.item;
    WindowManager::HideWindow(W::Window_BuildCraftConsume);
    player.Settle();

    // And so do the windows that say its research is done and that it was made.
    player.Open(W::Window_BuildCraftResearchDone, graded.formula);
    player.Settle();
    EXPECT_EQ(StarsShown(*player.Find("Window_BuildCraftResearchDone/Rect_Stars")),
              ConfItem::Get(graded.item)->star)
        << "the research done of " << graded.item;
    WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
    // This window is given the item itself, unlike the two before it, which are given a formula.
    // All three must show the same stars for a pair in kGrades.
    player.Open(W::Window_BuildCraftDone, BuildCraftDoneParam{graded.item, 1});
    player.Settle();
    EXPECT_EQ(StarsShown(*player.Find("Window_BuildCraftDone/Rect_Stars")),
              ConfItem::Get(graded.item)->star)
        << "the making of " << graded.item;
    WindowManager::HideWindow(W::Window_BuildCraftDone);
    player.Settle();
  }
}

// What a rare titan drops shows its stars on the alliance's titans tab as in the hunt.
TEST_F(SlotGrades, TheTitansDropShowsItsStarsOnTheTabAsInTheHunt) {
  for (const Graded& graded : kGrades) {
    const int star = ConfItem::Get(graded.item)->star;
    // Has to run again for each grade, before the tab opens, because it replaces the drop in the
    // table and pushes the boss anew.
    HuntTitanDropping(graded.item);
    player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
    player.WaitForWindow(W::Window_Alliance);
    player.Settle();
    EXPECT_EQ(StarsShown(*player.Find("Item2/Rect_DropItem/Stars")), star) << graded.item;
    WindowManager::HideWindow(W::Window_Alliance);
    // The hunt is opened on the titan that the push left in the model, so the tab and this window
    // show the same drop.
    player.Open(
        W::Window_AllianceTitanHunt,
        AllianceModel::Instance().MyAllianceData().AllianceTitanData().GetCurAllianceTitanInfo());
    player.WaitForWindow(W::Window_AllianceTitanHunt);
    EXPECT_EQ(StarsShown(*player.Find("Rect_TitanInfo/Middle/Drop/Stars")), star) << graded.item;
    WindowManager::HideWindow(W::Window_AllianceTitanHunt);
    player.Settle();
  }
}

// The reward cells report their own star, so the stars drawn are compared with the cell's data and
// no table is searched.
TEST_F(SlotGrades, TheInviteRewardsShowTheStarsOfEveryGradedCell) {
  player.Open(W::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
  player.WaitForWindow(W::Window_Email);
  player.Settle();
  std::set<int> graded;
  for (const Ref<AwardItemScript1>& cell :
       player.Find("Window_Email/Rect_Invite/ScrollView")->GetAllInChildren<AwardItemScript1>()) {
    if (!cell->GetNode().IsActiveInTree()) continue;
    int shown = 0;
    for (const Ref<Node>& star : cell->GetNode().Find("Rect_Star")->Children())
      shown += star->IsActiveInTree() ? 1 : 0;
    // This holds for ungraded cells too: an item star of 0 requires that no star is shown.
    EXPECT_EQ(shown, cell->ItemStar()) << cell->ItemName();
    // Zero is kept out of the set, so the final check counts real grades and can't be met by one
    // grade plus ungraded items.
    if (cell->ItemStar() > 0) graded.insert(cell->ItemStar());
  }
  // The sample rewards hold a hero and items of other grades.
  EXPECT_GE(graded.size(), 2U);
}

// The training camp frames each formula in the slot of the grade of the hero it trains, with that
// hero's stars along its foot, as the forge shows its items, with no outline of its own: in the
// camp's list, on the formula's sheet and when its research is done. The sample camp offers heroes
// of one star and of two.
TEST_F(SlotGrades, TheCampShowsEachFormulaWithItsHerosGradeAndStars) {
  // The grade is that of the hero the formula yields, not a field of the formula. A formula for a
  // hero of two stars gives reward_slot_2.
  const auto slot_of = [](const ConfTrainningFormula& formula) {
    return fmt::format("reward_slot_{}", ConfHero::Get(formula.getHero)->star);
  };
  const auto stars_of = [](const ConfTrainningFormula& formula) {
    return ConfHero::Get(formula.getHero)->star;
  };
  // The first camp supplies both the id and the level for the list, and its id is used again for
  // the sheets further down.
  const auto camp = HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0);
  player.Open(W::Window_BuildTrain, BuildTrainParam{camp->buildingId, camp->level});
  player.WaitForWindow(W::Window_BuildTrain);
  player.Settle();
  const auto& formulas = ConfTrainningFormula::array();
  std::set<std::string> slots;
  for (const Ref<BuildTrainItemScript>& row :
       player.Find("Window_BuildTrain")->GetAllInChildren<BuildTrainItemScript>()) {
    if (!row->GetNode().IsActiveInTree()) continue;
    const std::string name = row->GetNode().Find("Text_HeroName")->Require<Label>()->Text();
    // The camp's rows show the translated name as it is, so unlike the forge's and the lab's rows
    // it is compared without capitals.
    const auto formula = std::ranges::find_if(
        formulas, [&](const ConfTrainningFormula& each) { return Tr(each.trainningName) == name; });
    ASSERT_NE(formula, formulas.end()) << name;
    const std::string slot = SlotOf(row->GetNode().Find("Picture/Frame")->Require<Image>());
    EXPECT_EQ(slot, slot_of(*formula)) << name;
    EXPECT_EQ(StarsShown(*row->GetNode().Find("Picture/Rect_Stars")), stars_of(*formula)) << name;
    EXPECT_FALSE(row->GetNode().Find("Rect_HeroOutline")->IsActiveInTree()) << name;
    slots.insert(slot);
  }
  // Heroes of one star and of two must leave exactly two slot names. A single one would mean that
  // the list did not test the difference.
  EXPECT_EQ(slots.size(), 2U);
  WindowManager::HideWindow(W::Window_BuildTrain);
  player.Settle();

  for (const int sn : {1, 3}) {
    const ConfTrainningFormula& formula = *ConfTrainningFormula::Get(sn);
    // The same window serves both purposes, so each formula is opened once to be researched and
    // once to be trained.
    for (const ConsumeType type : {ConsumeType::Research, ConsumeType::Train}) {
      player.Open(
          W::Window_BuildTrainConsume,
          BuildTrainConsumeParam{type, TrainModel::Instance().GetBuildingTrain(camp->buildingId),
                                 ConfTrainningFormula::Get(sn)});
      player.WaitForWindow(W::Window_BuildTrainConsume);
      // The outline and the stars are checked before SlotIn, which closes the window. After that,
      // an outline would be reported as unseen whatever the sheet had drawn.
      EXPECT_FALSE(player.Sees("Window_BuildTrainConsume/Rect_Hero/Item/Outline")) << sn;
      EXPECT_EQ(StarsShown(*player.Find("Window_BuildTrainConsume/Rect_Hero/Item/Rect_Stars")),
                stars_of(formula))
          << "the sheet of formula " << sn;
      EXPECT_EQ(
          SlotIn(W::Window_BuildTrainConsume, "Window_BuildTrainConsume/Rect_Hero/Item/Frame"),
          slot_of(formula))
          << "the sheet of formula " << sn;
    }
    // This window takes the bare sn of the formula. The order of the checks is the same as on the
    // sheet, with SlotIn last because it closes the window.
    player.Open(W::Window_BuildTrainResearchDone, sn);
    player.WaitForWindow(W::Window_BuildTrainResearchDone);
    EXPECT_FALSE(player.Sees("Window_BuildTrainResearchDone/Rect_Hero/Item/Outline")) << sn;
    EXPECT_EQ(StarsShown(*player.Find("Window_BuildTrainResearchDone/Rect_Hero/Item/Rect_Stars")),
              stars_of(formula))
        << "the research done of formula " << sn;
    EXPECT_EQ(SlotIn(W::Window_BuildTrainResearchDone,
                     "Window_BuildTrainResearchDone/Rect_Hero/Item/Frame"),
              slot_of(formula))
        << "the research done of formula " << sn;
  }
}

}  // namespace
