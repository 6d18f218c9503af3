/*
 * Plays through the battle windows, their cards and result cells as a player would: it sets up the
 * sandbox account, opens a window or builds a cell, clicks or waits, then reads the texts and
 * nodes shown and the requests the server received. Cells built by hand go on the tip layer, and
 * the loops destroy them after each case so that none piles up there. Counting cells need time to
 * pass before their final state is read. The tests at the end cover plain functions and the way
 * taps pass through an overlay.
 */
#include <gmock/gmock.h>

#include "artifacts/model/artifact_model.h"
#include "battle/params.h"
#include "battle/ui/battle_result_cells.h"
#include "battle/ui/battle_windows.h"
#include "battle/ui/edit_model_item_touch.h"
#include "battle/ui/edit_team_cards.h"
#include "battle/ui/team_widgets.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "hotupdate/expose.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "script/script_convert.h"
#include "tests/engine/input_support.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_model.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"

namespace {

using BattleWindows = PlayedGame;

// The row is what the purchase request names, while the item number tells the window what to show;
// the two must not be swapped.
constexpr int kTonicRow = 202;
constexpr int kTonic = 602;

// Opens the window for an item that costs 100 gems, with the given gems in the account. The flag
// that opened_shop points to is written by the window's callback, so it must live as long as the
// window can call it.
void OpenBuying(Driver& player, int gems, bool* opened_shop = nullptr) {
  player.Give([gems](sandbox::Player& account) { account.Human().setDiamond(gems); });
  player.Open(WindowType::Window_BuyBattleItem,
              BuyBattleItemParam{.Sn = kTonicRow,
                                 .ItemSn = kTonic,
                                 .NeedGem = 100,
                                 .ShopAc = {Owner::Forever(), [opened_shop] {
                                              if (opened_shop) *opened_shop = true;
                                            }}});
}

TEST_F(BattleWindows, BattleItemsAreBoughtInTheQuantityThatTheGemsAllow) {
  OpenBuying(player, 250);
  EXPECT_EQ(player.TextOf("Text_PitchOnNum"), "1");
  EXPECT_EQ(player.TextOf("Text_Token"), "100");
  // One is the least that can be bought, so the minus button starts out disabled.
  EXPECT_TRUE(player.Sees("GameButton_RemoveNumUnEnable"));
  player.Click("GameButton_AddNum");
  EXPECT_EQ(player.TextOf("Text_Token"), "200");
  EXPECT_TRUE(player.Sees("GameButton_AddNumUnEnable"));  // 300 would be more than 250.
  EXPECT_FALSE(player.Sees("GameButton_AddNum"));
  player.Click("GameButton_Buy");
  const auto bought = player.Server().Requests<msg::CSBuyShopItem>();
  ASSERT_EQ(bought.size(), 1);
  EXPECT_EQ(bought[0].getSn(), kTonicRow);
  // The count travels in a single request; two clicks' worth of items are not sent as two
  // purchases.
  EXPECT_EQ(bought[0].getCount(), 2);
}

// The shop's sheet of a battle item says what it does, as the item's tip in the bag does, before
// where it is made; in either language.
TEST_F(BattleWindows, TheSheetOfABattleItemSaysWhatItDoes) {
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    for (const ConfItem& item : ConfItem::array()) {
      // Only items of type 1 are opened in this window here; the table holds other types as well.
      if (item.type != 1) continue;
      player.Open(WindowType::Window_BuyBattleItem,
                  BuyBattleItemParam{.Sn = kTonicRow, .ItemSn = item.sn, .NeedGem = 100});
      // Only the start is compared, because the text goes on to say where the item is made.
      EXPECT_THAT(player.TextOf("Image_Bg/Text_Info"), testing::StartsWith(Tr(item.des)))
          << language << " " << item.sn;
      // Closed before the next item, so that each sheet is opened afresh with its own parameters.
      WindowManager::HideWindow(WindowType::Window_BuyBattleItem);
      player.Settle();
    }
  }
  // The loop ends in German, while other tests compare English words such as "At capacity".
  PlayerModel::Instance().SetLanguageSetting("en");
}

TEST_F(BattleWindows, TooFewGemsLeadToTheGemsInsteadOfAPurchase) {
  bool opened_shop = false;
  OpenBuying(player, 50, &opened_shop);
  // The price of one is still shown although 50 gems cannot pay it, and the number cannot be
  // raised.
  EXPECT_EQ(player.TextOf("Text_Token"), "100");
  EXPECT_TRUE(player.Sees("GameButton_AddNumUnEnable"));
  player.Click("GameButton_Buy");
  // The buy window gives way to a question about getting gems. Its button, found by its translated
  // text, runs the callback given to OpenBuying, and the server must not have seen a purchase.
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_BuyBattleItem));
  player.Click("text=" + Tr("insufficient_gems_panel_btn_001"));
  EXPECT_TRUE(opened_shop);
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyShopItem>().empty());
}

TEST_F(BattleWindows, TheBattlePostNeedsAnAddressAndABattle) {
  EXPECT_EQ(Window_BattlePostMan::PostData("abc"),
            R"({"method":"Verify","showLog":0,"info":"abc","msgId":1680})");
  player.Open(WindowType::Window_BattlePostman);
  player.Type("BattleReportStringInput", "abc");
  // The expected error is announced before the click that logs it. The address is still empty
  // here, although there is a battle text.
  ExpectError("Url can not be null");
  player.Click("GameButton_Replay");
  player.Type("InputField_WebSite", "http://127.0.0.1:9/check");
  // Now the address is filled in and the battle text emptied, so the second check is the one that
  // stops the post.
  player.Type("BattleReportStringInput", "");
  ExpectError("battleStr can not be null");
  player.Click("GameButton_Replay");
}

TEST_F(BattleWindows, AnEmptyArtifactPlaceSaysWhatItOffers) {
  const Ref<Node> parent = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const struct {
    ArtifactState state;
    bool add, lock, empty;
  } cases[] = {
      {ArtifactState::AS_ShowEmpty, false, false, true},
      {ArtifactState::AS_ShowAdd, true, false, false},
      {ArtifactState::AS_None, false, true, false},
      {ArtifactState::AS_EditArtifact, false, true, false},  // Not open at this stronghold level.
  };
  for (const auto& each : cases) {
    const auto card = EditTeamArtifactItem::GetEditTeamArtifactItem(parent);
    // No artifact is passed, so the state alone decides which of the three pictures is shown, and
    // the info button has nothing to describe and stays hidden.
    card->SetData(nullptr, each.state, 0, nullptr, 0);
    const Node& node = card->GetNode();
    EXPECT_EQ(node.Find("Rect_Add")->IsActive(), each.add);
    EXPECT_EQ(node.Find("Rect_Lock")->IsActive(), each.lock);
    EXPECT_EQ(node.Find("Rect_Empty")->IsActive(), each.empty);
    EXPECT_FALSE(node.Find("GameButton_Info")->IsActive());
    card->GetNode().Destroy();
  }
}

// The troop and artifact cards of a team stand one above the other, and write their levels alike.
TEST_F(BattleWindows, TheTroopAndArtifactCardsWriteTheirLevelsAlike) {
  const Ref<Node> parent = LayerManager::GetLayerContainer(LayerType::TipLayer);
  // Both lists must have an entry, as front() on an empty one is undefined; the sandbox account is
  // expected to own an artifact and a troop.
  const ArtifactPtr artifact = ArtifactModel::Instance().GetArtifactDatas().front();
  const TroopPtr troop = TroopModel::Instance().GetAllValues().front();
  const auto artifact_card = EditTeamArtifactItem::GetEditTeamArtifactItem(parent);
  artifact_card->SetData(artifact, ArtifactState::AS_ShowEmpty, 0, nullptr, 0);
  const auto troop_card = EditTeamTroopsItem::GetEditTeamTroopsItem(parent);
  troop_card->InitUI(troop, OpenTroopItemType::None, 0, nullptr, 0);
  const auto level = [](const Node& card) {
    return card.Find("Text_Level")->Require<Label>()->Text();
  };
  EXPECT_EQ(level(artifact_card->GetNode()), Tr("UI_Window_EditTeamScript_15", artifact->Level));
  EXPECT_EQ(level(troop_card->GetNode()), Tr("UI_Window_EditTeamScript_15", troop->Level));
  // The level text already carries its own wording through the translation, so a separate title
  // node would set this card apart from the troop's.
  EXPECT_FALSE(artifact_card->GetNode().Find("Text_LevelTitle"));
}

// A won resource counts up beside the store it goes to. Battles pay their resources in full, past
// any store's cap, so a store the reward filled or overfilled says that beside a full bar; no word
// says that the reward was lost.
TEST_F(BattleWindows, AResourceCellTellsAStoreTheRewardFilledOrOverfilled) {
  using Setter = void (msg::DHuman::*)(int64_t);
  const PlayerModel& me = PlayerModel::Instance();
  const struct Store {
    const char* icon;
    Setter set;
    int64_t (PlayerModel::*held)() const;
    int64_t (PlayerModel::*cap)() const;
  } stores[] = {
      {"icon_resource_food", &msg::DHuman::setFood, &PlayerModel::Food, &PlayerModel::Max_Food},
      {"icon_resource_iron", &msg::DHuman::setIron, &PlayerModel::Mineral,
       &PlayerModel::Max_Mineral},
      {"icon_resource_human", &msg::DHuman::setRecruit, &PlayerModel::PeopleNum,
       &PlayerModel::Max_PeopleNum},
  };
  const struct {
    int64_t above_cap;  // The stock after the reward, against the cap.
    const char* badge;
  } cases[] = {{-1, "none"}, {0, "At capacity"}, {1000, "Over capacity"}};
  for (const Store& store : stores) {
    for (const auto& each : cases) {
      // A cell that counts up and one that shows its amount at once must end in the same state.
      for (const bool counted : {true, false}) {
        // With a cap of 5000, the cases give stocks of 4999, 5000 and 6000. This is the stock with
        // the reward already in it, so the 2 passed to the cells is not added again.
        const int64_t stock = (me.*store.cap)() + each.above_cap;
        player.Give([&](sandbox::Player& account) { (account.Human().*store.set)(stock); });
        // The cells read the store from the model, so the new stock must have reached it before
        // they are set up.
        ASSERT_EQ((me.*store.held)(), stock);
        const Ref<Node> layer = LayerManager::GetLayerContainer(LayerType::TipLayer);
        const auto campaign = TokenForBattleResult::GetTokenItem(layer);
        campaign->InitUI(store.icon, 2, counted);
        const auto pvp = TokenForPvpBattleResult::GetTokenItem(layer);
        pvp->InitUI(store.icon, 2, counted);
        player.Wait(2.5);  // The count.
        for (const Node* cell : {&campaign->GetNode(), &pvp->GetNode()}) {
          const Node& node = *cell;
          // The badge's text counts only while its frame is visible in the tree; a hidden frame
          // means that the cell makes no remark.
          const std::string shown = node.Child("Rect_Full")->IsActiveInTree()
                                        ? player.TextOf(node.Child("Rect_Full")->Child("Text_Full"))
                                        : "none";
          EXPECT_EQ(shown, each.badge)
              << node.Name() << " " << store.icon << " " << each.above_cap << " " << counted;
          EXPECT_EQ(player.TextOf(node.Child("Text_Nums")), "x2");
          const float bar = node.Child<Slider>("Slider_Tok")->Value();
          // The cast comes before the division: as integers, a stock one short of its cap would
          // give 0. At or above the cap the bar is simply full and goes no further than 1.
          EXPECT_NEAR(bar, each.above_cap < 0 ? static_cast<float>(stock) / (me.*store.cap)() : 1,
                      0.01F)
              << store.icon;
        }
        campaign->GetNode().Destroy();
        pvp->GetNode().Destroy();
      }
    }
  }
}

// A count of a few, such as a recruit or two, never reads "x0" on its way up: a paid reward that
// showed nothing for most of its count would read as none.
TEST_F(BattleWindows, ACountOfAFewNeverShowsNothing) {
  const Ref<Node> parent = LayerManager::GetLayerContainer(LayerType::TipLayer);
  for (const int amount : {1, 2}) {
    for (const bool pvp : {false, true}) {
      // The two token types differ, so the loop below works on the node that both have.
      Ref<Node> cell;
      if (pvp) {
        const auto token = TokenForPvpBattleResult::GetTokenItem(parent);
        token->InitUI("icon_resource_human", amount, true);
        cell = Ref<Node>(token->GetNode());
      } else {
        const auto token = TokenForBattleResult::GetTokenItem(parent);
        token->InitUI("icon_resource_human", amount, true);
        cell = Ref<Node>(token->GetNode());
      }
      for (int step = 0; step < 5; ++step) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with "x0". Reading before each wait covers 0, 0.3, 0.6, 0.9 and
        // 1.2 seconds, the first moment included.
        EXPECT_EQ(cell->Child<Label>("Text_Nums")->Text().rfind("x0", 0), std::string::npos)
            << amount << (pvp ? " pvp" : "") << " at " << step * 0.3;
        player.Wait(0.3);
      }
      // By now 3.5 seconds have passed, enough for the count to have reached its full amount.
      player.Wait(2);
      EXPECT_EQ(cell->Child<Label>("Text_Nums")->Text(), "x" + std::to_string(amount));
      cell->Destroy();
    }
  }
}

// The result window of the script layer builds its resource cells and stops an item cell's
// animation by name.
TEST_F(BattleWindows, TheLayerBuildsAPvpResourceCellAndStopsAnItemCell) {
  auto& exports = Service<ScriptExports>();
  // Calls an exported method the way a script does, by name on a node. Several types may export
  // the same name, so the first one that applies to the node is taken. The node itself goes in
  // front of the arguments, which are a copy and can be changed freely. With no match the test is
  // marked as failed but goes on with an empty value.
  const auto call = [&exports](const char* name, const Ref<Node>& self, ScriptValue::List args) {
    const ScriptValue target = ToScript(self);
    const auto [first, last] = exports.methods.equal_range(name);
    for (auto method = first; method != last; ++method) {
      if (!method->second.applies_to(target)) continue;
      args.insert(args.begin(), target);
      return method->second.call(args);
    }
    ADD_FAILURE() << "no method " << name << " for " << self->Name();
    return ScriptValue();
  };
  const Ref<Node> parent = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const auto pvp = FromScript<Ref<TokenForPvpBattleResult>>(
      exports.functions.at("TokenForPvpBattleResult.GetTokenItem")({ToScript(parent)}));
  ASSERT_TRUE(pvp);
  // The last argument turns the counting off, so the whole amount can be read at once, without a
  // wait.
  call("InitUI", Ref<Node>(pvp->GetNode()),
       {ToScript(std::string("icon_resource_food")), ToScript(120), ToScript(false)});
  EXPECT_EQ(pvp->GetNode().Child<Label>("Text_Nums")->Text(), "x120");
  // InitUI also renames the cell's node after its icon.
  EXPECT_EQ(pvp->GetNode().Name(), "icon_resource_food");

  const auto item = FromScript<Ref<ItemForBattleResultScript>>(
      exports.functions.at("ItemForBattleResultScript.GetItemForBattleResult")({ToScript(parent)}));
  ASSERT_TRUE(item);
  const Ref<Node> cell(item->GetNode());
  // Started first, so that the tween found disabled below was stopped by the second call.
  call("StartAnimation", cell, {});
  call("StopAnimation", cell, {});
  EXPECT_FALSE(cell->Require<UTweenAlpha>()->IsEnabled());
}

TEST(DragDirections, ClassifyByHalfTheElementAndCallPositiveXLeft) {
  using enum DragDirection;
  // Half of this size is 50 across and 100 up, and each axis is judged by its own half. Reaching
  // the half exactly is enough, as (50, 0) gives Left, while (10, 10) falls short on both axes and
  // gives None.
  const Vec2 size{100, 200};
  const struct {
    Vec2 delta;
    DragDirection expected;
  } cases[] = {
      {{10, 10}, None},       {{50, 0}, Left},       {{-50, 0}, Right},
      {{0, 100}, Up},         {{0, -100}, Down},     {{60, 120}, UpLeft},
      {{60, -120}, LeftDown}, {{-60, 120}, RightUp}, {{-60, -120}, DownRight},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ClassifyDrag(each.delta, size), each.expected) << each.delta.x << "," << each.delta.y;
  }
}

TEST(TokenKinds, ComeFromTheIconNameInOrder) {
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_exp", false), "Exp");
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_food", false), "Food");
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_iron", false), "Mineral");
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_human", false), "Recruit");
  // Ore is recognised only when the second argument asks for it; otherwise it gives an empty kind,
  // like a name that matches nothing.
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_ore", false), "");
  EXPECT_EQ(TokenCellBase::getTokenType("icon_resource_ore", true), "Ore");
  // This name contains both "food" and "exp". The result is Exp, so that test has to stay ahead of
  // the one for food.
  EXPECT_EQ(TokenCellBase::getTokenType("icon_food_exp", false), "Exp");
}

TEST(BattleItemList, CountsWhatTheTeamDoesNotCarry) {
  ItemData item;
  item.Num = 12;
  item.CanFittingNum = 5;
  EXPECT_EQ(ItemForEditTeamListItem_New::FreeCount(item, false), 12);
  // The flag decides whether the carried items are taken off: 12 - 5 leaves 7, and without it all
  // 12 count.
  EXPECT_EQ(ItemForEditTeamListItem_New::FreeCount(item, true), 7);
  item.Num = 5;
  EXPECT_EQ(ItemForEditTeamListItem_New::FreeCount(item, true), 0);
}

}  // namespace

namespace {

// Gives each test a fresh root pane to build its own small battle screen in; GoogleTest makes a
// new fixture object for every test, so no panes or notes carry over.
class OverlayTaps : public PlayedTest {
 protected:
  Ref<Node> root = Pane(nullptr, "Battle", {600, 400});
};

TEST_F(OverlayTaps, ReachTheBattleItemBeneathOrElseHideTheOverlay) {
  const Ref<Node> item = Pane(root, "BattleItemClick", {100, 100}, {-150, 0});
  UIEventListener::Get(item)->onClick = {this, [this](Ref<Node>) { Note("item"); }};
  const Ref<Node> group = Pane(root, "npcGroupClick", {200, 200}, {150, 0});
  // Has no listener of its own. A tap at the group's centre hits this pane first, and the down and
  // up must still reach the group around it.
  Pane(group, "Unit", {100, 100});  // A unit's picture, inside its group.
  UIEventListener::Get(group)->onDown = {this, [this](Ref<Node>) { Note("down"); }};
  UIEventListener::Get(group)->onUp = {this, [this](Ref<Node>) { Note("up"); }};
  // Created last and as large as the root, so it lies over the item and the group and is the first
  // to meet every tap below.
  const Ref<Node> overlay = Pane(root, "Overlay", {600, 400});
  overlay->Add<ItemUsePost>();
  // Captured by reference in the observer, so it has to stay in scope while taps are sent.
  int cleared = 0;
  NotificationManager::Instance().Observe(ApplicationCMD::BattleClearTap,
                                          {this, [&cleared](const Payload&) { ++cleared; }});

  Tap({-150, 0});
  Tap({150, 0});
  // Delivers what the taps may have queued before the counter is read. Without this step, a count
  // of 0 could just mean that a notification was still waiting.
  NotificationManager::Instance().Update();
  EXPECT_EQ(TakeNotes(), "item down up");
  EXPECT_TRUE(overlay->IsActive());
  EXPECT_EQ(cleared, 0);
  // Neither the item nor the group lies at this point, so the overlay keeps the tap, hides itself
  // and sends one notification. This has to be the last tap, since the earlier ones need the
  // overlay to be active.
  Tap({0, 150});
  NotificationManager::Instance().Update();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_EQ(cleared, 1);
}

}  // namespace
