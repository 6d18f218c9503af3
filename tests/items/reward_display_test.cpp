/*
 * Checks how rewards are shown: in the box that reveals them one by one, in single cells, as costs
 * with tips, and as icons that fly over the scene. Most box tests open a window through OpenBox,
 * or claim a chapter's chest, and then measure the strip of icons under Rect_Rewards/Content. That
 * strip moves left by 190 for each icon and shows four whole ones, so a resting position is kFirst
 * less a multiple of 190. The cell tests fill one cell several times over, since anything left
 * from an earlier filling would show in the next.
 */
#include <algorithm>

#include "artifacts/params.h"
#include "assets/asset_resource_manager.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "heroes/params.h"
#include "home/ui/scene/scene_overlay.h"
#include "items/model/drop_helper.h"
#include "items/ui/award_item.h"
#include "items/ui/common_fly.h"
#include "items/ui/item_box.h"
#include "player/model/player_model.h"
#include "protocol/campaign.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "tools/driver/target.h"

namespace {

using sandbox::Goods;
using testing::ElementsAre;
using Kind = RewardKind;
using W = WindowType;

// Where the strip rests on its first icon.
constexpr float kFirst = -333.5;

// Row 1 has three amounts and two items, row 2 a negative and a zero amount beside an artifact,
// and row 3 an item together with a hero. Row 4 is absent on purpose.
constexpr char kDrops[] =
    "sn,gemMax,exp,aetherOreMax,sureItem,itemNum,sureHero,sureArtifact,sureArtifactNum\n"
    "1,5,7,9,3001|3002,4|6\n"
    "2,-5,0,9,,,,3101,2\n"
    "3,0,0,9,3001,1,3301\n";

class Rewards : public PlayedGame {
 protected:
  static Ref<Node> Layer() { return LayerManager::GetLayerContainer(LayerType::TipLayer); }
  static Ref<AwardItemScript1> NewCell() {
    return InstantiateUI("Items/AwardItem", Layer())->Require<AwardItemScript1>();
  }
  // The source decides how the box opens: with FROM_GIFT the icons come in one at a time, with
  // FROM_DIAMOND_GIFT_BAG they are all there at once. The action runs when OK is clicked.
  void OpenBox(FromType source, const sandbox::GoodsList& goods, Action ok = nullptr) {
    player.Open(W::Window_SummonBoxGetReward,
                RewardBoxParam{.FromType = source, .DDropInfo = ToDropInfo(goods), .Ok = ok});
  }
  int Icons() { return player.Find("Rect_Rewards/Content")->ChildCount(); }
  float StripX() { return player.Find("Rect_Rewards/Content")->Position().x; }
  // An icon is whole when clipping takes less than half a unit from its width and its height,
  // which leaves room for rounding.
  static bool Whole(const Node& icon) {
    return glm::all(
        glm::lessThan(glm::abs(UnclippedPart(icon).Size() - icon.CanvasRect().Size()), Vec2(0.5F)));
  }
  // The icons in view, whole and in part.
  std::pair<int, int> WholeAndCut() {
    int whole = 0;
    int cut = 0;
    for (const Ref<Node>& icon : player.Find("Rect_Rewards/Content")->Children()) {
      // An icon that is clipped away entirely is neither whole nor cut.
      if (UnclippedPart(*icon).IsEmpty()) continue;
      Whole(*icon) ? ++whole : ++cut;
    }
    return {whole, cut};
  }

  const sandbox::GoodsList six = {Goods::Gems(300),  Goods::Food(150000), Goods::Item(2003, 2),
                                  Goods::Hero(5101), Goods::Troop(4301),  Goods::Artifact(5501)};
};

TEST_F(Rewards, ABoxRevealsThemOneByOneAndExplainsEachWhenTapped) {
  int left = 0;
  OpenBox(FromType::FROM_GIFT, six, {Owner::Forever(), [&] { ++left; }});
  // Each wait asks for an exact count, so two icons arriving in the same step would skip a number
  // and the wait would not end.
  for (int shown = 1; shown <= 6; ++shown) player.WaitUntil([&] { return Icons() == shown; });
  // The strip follows the sixth into view, and once all are in it goes back to the first.
  float furthest = StripX();
  // The strip moves towards smaller x, so the minimum over all steps is its furthest point. Six
  // icons with four in view need two steps: -333.5 - 2 * 190 = -713.5.
  player.WaitUntil([&] {
    furthest = std::min(furthest, StripX());
    return !player.Sees("GameButton_EffectBg");
  });
  EXPECT_NEAR(furthest, -713.5, 4);
  player.Wait(2.6);
  EXPECT_NEAR(StripX(), kFirst, 1);
  EXPECT_TRUE(player.SeesText("x150K"));

  player.Click("MatetialItem/GameButton_Bg");
  EXPECT_EQ(player.TextOf("ItemTips/Text_Name"), "Officer's Sabre");
  EXPECT_FALSE(player.Sees("Text_DropOut"));
  // A tap away from the tip closes the tip and leaves the box open, so OK can still be clicked.
  player.ClickAt({540, 200});
  EXPECT_FALSE(player.Sees("ItemTips"));

  player.Click("GameButton_Ok");
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward));

  OpenBox(FromType::FROM_DIAMOND_GIFT_BAG, {Goods::Artifact(5501)});
  // The spy has to exist before the click, as it catches the parameter with which the window is
  // opened.
  const WindowSpy info(W::Window_ArtifactInfo);
  player.Click("ArtifactItem/GameButton_Bg");
  EXPECT_EQ(info.Param<ArtifactInfoParam>().ArtifactData->Sn, 5501);
}

// A chapter task's reward is titled as a chapter task's, apart from the task list's claim sheet;
// a summon's box as a box.
TEST_F(Rewards, AChapterTasksRewardIsTitledAsAChapterTasks) {
  OpenBox(FromType::FROM_CHAPTER_MISSION, six);
  EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), Tr("chapter_task_reward_title"));
  // The first box is closed and settled before the second opens, so that the title read next
  // belongs to the new box.
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.Settle();
  OpenBox(FromType::FROM_STAGE_LEVEL, six);
  EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), Tr("summon_reward_title_001"));
}

TEST_F(Rewards, ATapSkipsTheRevealAndTheBackKeyRunsNoAction) {
  // The action fails the test if it runs, so leaving by the back key must close the box without
  // it.
  OpenBox(FromType::FROM_GIFT, six, {Owner::Forever(), [] { ADD_FAILURE(); }});
  player.WaitUntil([&] { return Icons() == 1; });
  player.ClickAt({540, 200});
  player.Wait(3);
  EXPECT_EQ(Icons(), 6);
  EXPECT_NEAR(StripX(), kFirst, 1);
  player.Back();

  // This source has no reveal to skip, so the icons and the strip are checked without any wait.
  OpenBox(FromType::FROM_DIAMOND_GIFT_BAG, six);
  EXPECT_EQ(Icons(), 6);
  EXPECT_NEAR(StripX(), kFirst, 1);
}

// However many rewards, the strip rests on whole icons: by itself, and wherever the player lets
// it go. One whose icons fit stands still.
TEST_F(Rewards, TheStripRestsOnWholeIcons) {
  sandbox::GoodsList nine = six;
  for (const int item : {101, 4101, 4201}) nine.push_back(Goods::Item(item, 3));
  for (const int count : {3, 4, 5, 7, 9}) {
    SCOPED_TRACE(count);
    OpenBox(FromType::FROM_DIAMOND_GIFT_BAG, {nine.begin(), nine.begin() + count});
    // With up to four icons all are whole; with more, exactly four are, and none is cut at the
    // edge.
    const std::pair<int, int> page{std::min(count, 4), 0};
    EXPECT_EQ(WholeAndCut(), page) << "as it opens";
    EXPECT_NEAR(StripX(), kFirst, 1);
    player.Drag("Rect_Rewards", {-250, 0});
    player.Wait(1);
    EXPECT_EQ(WholeAndCut(), page) << "let go after a short drag";
    // A drag of 250 covers one icon and a third and settles on one, 190 from the start. With three
    // or four icons the strip springs back to where it was.
    EXPECT_NEAR(StripX(), count > 4 ? kFirst - 190 : kFirst, 1);
    player.Drag("Rect_Rewards", {-2000, 0});
    player.Wait(1);
    EXPECT_EQ(WholeAndCut(), page) << "at the end";
    // The far end lies as many steps away as there are icons beyond four: nine icons give five
    // steps, five icons give one.
    EXPECT_NEAR(StripX(), kFirst - 190 * std::max(0, count - 4), 1);
    player.Back();
  }
}

// A mouse wheel moves the strip one icon a notch, however quickly it turns, and it rests on whole
// icons as after a drag; at either end a further notch leaves it there.
TEST_F(Rewards, TheWheelMovesTheStripByWholeIcons) {
  sandbox::GoodsList seven = six;
  seven.push_back(Goods::Item(101, 3));
  OpenBox(FromType::FROM_DIAMOND_GIFT_BAG, seven);
  // Each notch gets a step of its own, so several notches arrive on consecutive frames while the
  // strip is still moving. The wait afterwards lets it come to rest.
  const auto turn = [&](float notches, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Service<Input>().Feed(WheelInput{ScreenCentreOf(*player.Find("Rect_Rewards")), {0, notches}});
      player.Step();
    }
    player.Wait(1);
  };
  const std::pair<int, int> page{4, 0};
  // The cases run on from one another, and stop is the number of icons passed since the first.
  // Seven icons allow stops 0 to 3: from 2, two notches on end at 3, and from 2 again, three
  // notches back end at 0.
  const struct {
    float notches;
    int times;
    int stop;
  } cases[] = {{-1, 1, 1}, {-1, 1, 2}, {-1, 2, 3}, {1, 1, 2}, {1, 3, 0}, {-1, 5, 3}};
  for (const auto& [notches, times, stop] : cases) {
    SCOPED_TRACE(testing::Message() << notches << " x" << times);
    turn(notches, times);
    EXPECT_EQ(WholeAndCut(), page);
    EXPECT_NEAR(StripX(), kFirst - 190 * static_cast<float>(stop), 1);
  }
  player.Back();

  // One whose icons fit stands still.
  OpenBox(FromType::FROM_DIAMOND_GIFT_BAG, {six.begin(), six.begin() + 3});
  turn(-1);
  EXPECT_NEAR(StripX(), kFirst, 1);
}

// The chest's hero comes in last; the strip goes back to the first only once it has been seen,
// whole, its flash over.
TEST_F(Rewards, AChestsLastRewardIsSeenBeforeTheStripGoesBack) {
  // The level has to be passed before the chest is opened, for its reward to be claimed below.
  player.Give([](sandbox::Player& account) { PassLevel(account, 10106); });
  player.Open(W::Window_ChapterBox,
              ChapterBoxParam{WorldMapModel::Instance().GetChapterInfo(1), true});
  player.Click("GameButton_Get");
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  double seen = 0;
  float last_x = StripX();
  // Adds up the time in which the hero is whole, the strip has not moved since the last look and
  // the flash is nearly transparent. The position is stored on every look, also while there is no
  // hero yet, so the comparison is with the previous frame.
  const auto look = [&] {
    const Ref<Node> hero = player.Find("Rect_Rewards/Content")->FindPath("HeroItem");
    if (hero && last_x == StripX() && Whole(*hero) &&
        hero->Child<Image>("Image_ItemIcon1")->Alpha() < 0.05F) {
      seen += Driver::kFrame;
    }
    last_x = StripX();
  };
  player.WaitUntil([&] {
    look();
    return !player.Sees("GameButton_EffectBg");
  });
  // The strip may rest on the hero after the reveal has ended, so the looks go on for 180 more
  // steps. Once the strip is back at the first four of seven icons, the hero is out of view and
  // adds nothing.
  for (int frame = 0; frame < 180; ++frame) {
    player.Step();
    look();
  }
  EXPECT_GE(seen, 0.5);
  EXPECT_EQ(WholeAndCut(), std::make_pair(4, 0));
}

// A desktop's frames are longer and less even than the driver's, and a player taps the chest or
// drags the strip while the rewards come in, or closes the chest mid-reveal and opens the next:
// each time the chest's list ends on its first reward.
TEST_F(Rewards, AChestEndsOnItsFirstRewardWhateverTheFramesAndTouches) {
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 3); });
  // The chests of the first three chapters: seven rewards with a hero, seven, and six.
  std::vector<msg::DDropInfo> drops;
  // Each chest is claimed just once here, and the server's reply is kept. The cases below replay
  // these drops in the same window as often as they need.
  for (const int chapter : {1, 2, 3}) {
    player.Open(W::Window_ChapterBox,
                ChapterBoxParam{WorldMapModel::Instance().GetChapterInfo(chapter), true});
    player.Click("GameButton_Get");
    drops.push_back(*player.WaitFor<msg::SCObtainChapterBoxReward>().getDropInfo());
    player.WaitForWindow(W::Window_ChapterBoxGetReward);
    player.Back();
  }
  enum class Touch { kNone, kTap, kDrag, kOkAndReopen };
  // 0 stands for a loaded desktop's uneven frames.
  constexpr double kUneven = 0;
  // The six lengths add up to 0.235 s and are then repeated, so every run sees the same uneven
  // frames.
  const double uneven[] = {0.02, 0.06, 0.035, 0.045, 0.025, 0.05};
  const struct {
    int chapter;
    double frame;
    Touch touch;
    int when;  // Once that many rewards are in, and the strip slides to follow the last.
    int icons;
  } cases[] = {{1, 1.0 / 30, Touch::kNone, 0, 7},   {1, 0.1, Touch::kNone, 0, 7},
               {1, 0.25, Touch::kNone, 0, 7},       {1, 0.1, Touch::kTap, 5, 7},
               {1, 0.1, Touch::kTap, 7, 7},         {1, 1.0 / 30, Touch::kDrag, 6, 7},
               {1, 0.1, Touch::kOkAndReopen, 6, 7}, {2, kUneven, Touch::kNone, 0, 7},
               {2, kUneven, Touch::kTap, 6, 7},     {3, kUneven, Touch::kNone, 0, 6},
               {3, 0.05, Touch::kDrag, 5, 6},       {3, kUneven, Touch::kOkAndReopen, 5, 6}};
  for (const auto& [chapter, frame_time, touch, when, icons] : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", " << frame_time
                                    << " s frames, touch " << static_cast<int>(touch));
    const auto open = [&] {
      player.Open(
          W::Window_ChapterBoxGetReward,
          RewardBoxParam{.FromType = FromType::FROM_STAGE_LEVEL, .DDropInfo = drops[chapter - 1]});
    };
    // The counter starts again with each case, so no case depends on how many frames the one
    // before it took.
    size_t frames = 0;
    const auto next_frame = [&] {
      return frame_time == kUneven ? uneven[frames++ % std::size(uneven)] : frame_time;
    };
    // Down and move each get a frame, so that the window sees them apart. The release is only fed
    // here and takes effect with the next step of the loop below.
    const auto press = [&](Vec2 from, Vec2 to) {
      Service<Input>().Feed(PointerInput{PointerInput::kDown, from});
      player.Step(next_frame());
      Service<Input>().Feed(PointerInput{PointerInput::kMove, to});
      player.Step(next_frame());
      Service<Input>().Feed(PointerInput{PointerInput::kUp, to});
    };
    open();
    // Both points are measured once the window is open, as its nodes do not exist before.
    const Vec2 chest = ScreenCentreOf(*player.Find("Chest"));
    const Vec2 strip = ScreenCentreOf(*player.Find("Rect_Rewards"));
    // A case without a touch counts as touched from the start. For the others the flag lets the
    // touch happen once, and the check after the loop fails if the awaited number of icons never
    // came up.
    bool touched = touch == Touch::kNone;
    // The full ten seconds are played even if the strip rests early, so a late movement away from
    // the first icon would be noticed.
    for (double played = 0; played < 10;) {
      if (!touched && Icons() == when) {
        touched = true;
        if (touch == Touch::kTap) press(chest, chest);
        if (touch == Touch::kDrag) press(strip, strip + Vec2{-300, 0});
        // The reopened window starts its list anew, so the final checks are about the second
        // reveal, with whatever the first left behind.
        if (touch == Touch::kOkAndReopen) {
          player.Click("GameButton_Ok");
          open();
        }
      }
      const double frame = next_frame();
      player.Step(frame);
      played += frame;
    }
    EXPECT_TRUE(touched);
    EXPECT_EQ(Icons(), icons);
    EXPECT_NEAR(StripX(), kFirst, 1);
    EXPECT_EQ(WholeAndCut(), std::make_pair(4, 0));
    player.Back();
  }
}

TEST_F(Rewards, AChapterChestIsPreviewedClaimedAndShown) {
  // Read before anything is passed or claimed, so that the 50 gems at the end are measured from
  // the untouched account.
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Give([](sandbox::Player& account) { PassLevel(account, 10106); });
  player.Open(W::Window_ChapterBox,
              ChapterBoxParam{WorldMapModel::Instance().GetChapterInfo(1), true});
  EXPECT_EQ(Icons(), 7);
  player.Click("GameButton_Get");
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  // This tap ends the reveal at once: all seven icons and the strip's first position are checked
  // without another step being asked for.
  player.Click("GameButton_EffectBg");
  EXPECT_EQ(Icons(), 7);
  EXPECT_NEAR(StripX(), kFirst, 1) << "the chest's rewards from the first";
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 50);
}

// The rewards are the player's once the window opens, so its OK closes it at once, mid-reveal.
TEST_F(Rewards, OkClosesAChestWhileItsRewardsAreStillComing) {
  int left = 0;
  OpenBox(FromType::FROM_GIFT, six, {Owner::Forever(), [&] { ++left; }});
  player.WaitUntil([&] { return Icons() == 1; });
  ASSERT_TRUE(player.CanClick("GameButton_Ok"));
  player.Click("GameButton_Ok");
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward));

  player.Give([](sandbox::Player& account) { PassLevel(account, 10106); });
  player.Open(W::Window_ChapterBox,
              ChapterBoxParam{WorldMapModel::Instance().GetChapterInfo(1), true});
  player.Click("GameButton_Get");
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  ASSERT_TRUE(player.CanClick("GameButton_Ok"));
  // Fewer than seven icons proves that the reveal is still under way when OK is clicked.
  EXPECT_LT(Icons(), 7);
  player.Click("GameButton_Ok");
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterBoxGetReward));
}

TEST_F(Rewards, OneCellShowsEachKindInTurnAndKeepsNothingOfTheLast) {
  // The order matters, as each filling follows one that showed something else: the hero's five
  // stars come before the troop's four and the token's none, and the troop's empty count comes
  // between two visible ones. 123456 is shortened to x123K, and an item with a count of 0 shows no
  // number.
  const struct {
    RewardEntry reward;
    int layout;
    int stars;
    std::string count;
  } cases[] = {
      {{Kind::kHero, 5101, 2}, 1, 5, "x2"},       {{Kind::kTroop, 4301, 2}, 1, 4, ""},
      {{Kind::kToken, 2, 123456}, 1, 0, "x123K"}, {{Kind::kItem, 2003, 1}, 1, 3, "x1"},
      {{Kind::kItem, 2003, 0}, 2, 3, ""},         {{Kind::kAvatar, 208, 1}, 1, 0, ""},
      {{Kind::kItem, 4101, 3}, 10, 4, "x3"},      {{Kind::kItem, 4201, 3}, 10, 0, "x3"},
      {{Kind::kArtifact, 3101, 1}, 4, 0, ""},     {{Kind::kExp, 0, 40}, 99, 0, "x40"},
  };
  const auto cell = NewCell();
  for (const auto& [reward, layout, stars, count] : cases) {
    SCOPED_TRACE(reward.id);
    cell->SetItemData(reward.type, reward.id, reward.num, 1, layout);
    const auto marks = cell->GetNode().Child("Rect_Star")->Children();
    EXPECT_EQ(std::ranges::count_if(marks, [](auto& star) { return star->IsActiveInTree(); }),
              stars);
    // A hidden count is read as an empty text, whatever the label still holds.
    EXPECT_EQ(player.Sees("AwardItem/Text_Num") ? player.TextOf("AwardItem/Text_Num") : "", count);
  }
  // An id without a table row hides the whole cell, and the filling after it brings the cell back.
  cell->SetItemData(Kind::kItem, 999999, 1);
  EXPECT_FALSE(player.Sees("AwardItem"));

  // The chance is given in tenths of a percent, so 55 reads as 5.5%. At half size the count's own
  // scale goes up to 1.45 to keep it readable.
  cell->SetData(Kind::kItem, 101, 3, 55, 0.5F, 2);
  EXPECT_EQ(cell->ProbabilityTip(), "3 x Sunleaf : <color=#6ecffe>5.5%</color>");
  EXPECT_FLOAT_EQ(cell->GetNode().Child("Rect_Num")->Scale().x, 1.45F);

  const WindowSpy info(W::WINDOW_HEROINFO);
  cell->SetItemData(Kind::kHero, 5101, 1);
  player.Click("GameButton_Item");
  // A hero from a reward cell is presented at the last level in its titleLv list.
  EXPECT_EQ(info.Param<HeroInfoParam>().HeroData->HeroLevel, ConfHero::Get(5101)->titleLv.back());
}

// A thing looks alike in an offer's cell and in the box that pays it: the same slot or frame, the
// same stars.
TEST_F(Rewards, AnOffersCellAndTheBoxShowAThingAlike) {
  const auto stars_of = [](const std::vector<Ref<Node>>& marks) {
    return std::ranges::count_if(marks, [](auto& star) { return star->IsActiveInTree(); });
  };
  // An inactive node and one without a sprite both give an empty name, so a layer missing on both
  // sides counts as alike.
  const auto sprite_of = [](const Node& node) {
    const auto& sprite = node.Get<Image>()->GetSprite();
    return node.IsActiveInTree() && sprite ? sprite->name : "";
  };
  const struct {
    Goods goods;
    RewardEntry reward;
  } cases[] = {
      {Goods::Item(601, 5), {Kind::kItem, 601, 5}},
      {Goods::Item(605, 2), {Kind::kItem, 605, 2}},
      {Goods::Item(2003, 3), {Kind::kItem, 2003, 3}},
      {Goods::Hero(5101), {Kind::kHero, 5101, 1}},
  };
  const auto cell = NewCell();
  for (const auto& [goods, reward] : cases) {
    SCOPED_TRACE(reward.id);
    cell->SetItemData(reward.type, reward.id, reward.num);
    player.Settle();
    OpenBox(FromType::FROM_GIFT, {goods});
    // Waits until the single icon is in and the reveal is over, since stars and sprites are
    // compared in their final state.
    player.WaitUntil([&] { return Icons() == 1 && !player.Sees("GameButton_EffectBg"); });
    player.Settle();
    const Ref<Node> icon = player.Find("Rect_Rewards/Content")->Children().at(0);
    EXPECT_EQ(stars_of(icon->Find("Image_Stars")->Children()),
              stars_of(cell->GetNode().Child("Rect_Star")->Children()));
    // The count is also held against the table, because cell and box could agree on a wrong
    // number.
    const int star = reward.type == Kind::kItem ? ConfItem::Get(reward.id)->star
                                                : ConfHero::Get(reward.id)->star;
    EXPECT_EQ(stars_of(icon->Find("Image_Stars")->Children()), star);
    for (const char* layer : {"Image_Bg", "Image_Frame"}) {
      EXPECT_EQ(sprite_of(*icon->Find(layer)), sprite_of(*cell->GetNode().Find(layer))) << layer;
    }
    player.Click("GameButton_Ok");
  }
}

// Shrunk, a cell keeps its stars larger than its picture, but a row of five within the icon's
// width, as at full size, not over its neighbours.
TEST_F(Rewards, AShrunkCellsStarsStayWithinItsIcon) {
  const auto cell = NewCell();
  for (const float scale : {1.0F, 0.75F, 0.55F, 0.4F}) {
    SCOPED_TRACE(scale);
    cell->SetItemData(Kind::kHero, 5101, 1, scale);
    player.Settle();
    const Rect icon = cell->GetNode().Find("GameButton_Item")->CanvasRect();
    // The span starts inside out, its left edge at the icon's right and the reverse, so the first
    // visible star sets both edges and the others widen it.
    Rect stars = icon;
    stars.min.x = icon.max.x;
    stars.max.x = icon.min.x;
    for (const Ref<Node>& star : cell->GetNode().Child("Rect_Star")->Children()) {
      if (!star->IsActiveInTree()) continue;
      stars.min.x = std::min(stars.min.x, star->CanvasRect().min.x);
      stars.max.x = std::max(stars.max.x, star->CanvasRect().max.x);
    }
    EXPECT_GE(stars.min.x, icon.min.x);
    EXPECT_LE(stars.max.x, icon.max.x);
  }
}

// Shrunk, a cell keeps its count readable by drawing it larger than the rest; the stars over it
// make room, so that the count stands under them at every size, as at full size. One cell filled
// at each size in turn also shows that no size keeps anything of the last.
TEST_F(Rewards, AShrunkCellsCountStandsUnderItsStars) {
  const auto cell = NewCell();
  const RewardEntry rewards[] = {{Kind::kHero, 5101, 2}, {Kind::kItem, 2003, 5}};
  for (const RewardEntry& reward : rewards) {
    // Full size comes first and again last, so the cell must also grow back after it has been
    // shrunk.
    for (const float scale : {1.0F, 0.8F, 0.7F, 0.55F, 0.45F, 1.0F}) {
      SCOPED_TRACE(fmt::format("{} at {}", reward.id, scale));
      cell->SetItemData(reward.type, reward.id, reward.num, scale);
      player.Settle();
      const Ref<Node> stars = cell->GetNode().Find("Rect_Star");
      const Ref<Node> count = cell->GetNode().Find("Rect_Num");
      ASSERT_TRUE(stars->IsActiveInTree() && count->IsActiveInTree());
      // The y axis points up, so this is the distance from the top of the count to the lowest
      // point of the stars. Below zero they would overlap.
      const float gap = stars->CanvasRect().min.y - count->CanvasRect().max.y;
      EXPECT_GE(gap, 0);
      // The allowed gap shrinks with the cell: 2 units at full size, 0.9 at 0.45, plus a hundredth
      // for rounding.
      EXPECT_LE(gap, 2 * scale + 0.01F) << "the stars rise no further than the count";
    }
  }
}

TEST_F(Rewards, DropRowsBecomeRecordsCostsAndCells) {
  SetRows<ConfDrops>(kDrops);
  EXPECT_FALSE(DropHelper::GetDropInfo(4));
  // The negative amount does not count as specified and the zero is left out too, so row 2 comes
  // down to the ore and the two artifacts. The DDropInfo still carries the -5 as it stands in the
  // table.
  EXPECT_FALSE(DropHelper::GetDropInfo(2)->diamondSpecified());
  EXPECT_THAT(RewardsOf(*DropHelper::GetDropInfo(2)),
              ElementsAre(RewardEntry{Kind::kToken, 6, 9}, RewardEntry{Kind::kArtifact, 3101, 2}));
  EXPECT_EQ(DropHelper::GetDDropInfo(2).getDiamond(), -5);
  EXPECT_EQ(DropHelper::GetDDropInfo(2).getMine(), 0);
  EXPECT_EQ(DropHelper::GetReqBaseDatas(2).size(), 1);

  const auto cell = NewCell();
  const Ref<Node> row = Node::Create("Row", Layer());
  // Row 1 fills five cells modelled on the given one. The three amounts come first, then the
  // items, with 3002 and its 6 pieces ahead of 3001 and its 4.
  AwardItemHelper::UpdateAwardList(1, row, cell->GetNode(), 1);
  std::vector<std::string> counts;
  for (const Ref<Node>& each : row->Children()) counts.push_back(player.TextOf(each));
  EXPECT_THAT(counts, ElementsAre("x5", "x7", "x9", "x6", "x4"));

  // Row 3 also holds ore and an item, but a single cell has room for one reward, and the hero is
  // the one it shows.
  AwardItemHelper::SingleDropToSingleItem(3, cell);
  EXPECT_EQ(cell->ItemName(), RewardLook::Of(Kind::kHero, 3301)->name);
}

TEST_F(Rewards, ACostIsColouredByWhatIsOwnedAndItsTipStaysOnScreen) {
  ReqBaseData cost(2003, 5, IconType::Item);
  const auto box = ItemBoxScript::GetItem(Layer());
  const auto text = [&] { return player.Find<Label>("ItemBox/Text_Nums")->Text(); };
  // The owned number is set by hand, so the colours do not depend on the account: 3 of 5 turns the
  // 3 red, while 3 of 3 turns the whole text green.
  cost.HaveNum = 3;
  box->Init(cost, ShowTextType::ShowHaveAndNeed);
  EXPECT_EQ(text(), "<color=#F65356>3</color>/5");
  box->RefreshData(3, ShowTextType::ShowBreakLevelUp);
  EXPECT_EQ(text(), "<size=47><color=#ADFF31>3/3</color></size>");

  // An icon at height 10 gets its tip below it, and one at -10 gets it above. The icon at x 350
  // has its tip drawn in to 200 to stay on screen, while the one at 0 keeps it centred.
  for (const auto& [icon, tip] :
       {std::pair<Vec2, Vec2>{{350, 10}, {200, -54}}, {{0, -10}, {0, 390}}}) {
    box->GetNode().SetPosition(icon);
    player.Click("ItemBox");
    EXPECT_LT(glm::length(player.Find("ItemTips")->Position() - tip), 0.1);
    EXPECT_TRUE(player.Sees("Text_DropOut"));
    // The tip is put away before the box moves, so the next click opens a new one at the new
    // place.
    TipManager::HideAllTips();
  }
}

TEST_F(Rewards, AnItemsTipSaysWhatItDoesOnce) {
  // The healing draught's usage line opens with its description, for the sheets that show it alone.
  const ConfItem& draught = *ConfItem::Get(601);
  // The test rests on this: only when the usage line begins with the description is there
  // something to leave out. The tip then gives the description once and just the remainder below
  // it.
  ASSERT_THAT(Tr(draught.tips), testing::StartsWith(Tr(draught.des)));
  ReqBaseData cost(601, 1, IconType::Item);
  const auto box = ItemBoxScript::GetItem(Layer());
  box->Init(cost, ShowTextType::ShowHaveAndNeed);
  player.Click("ItemBox");
  EXPECT_EQ(player.TextOf("ItemTips/Text_Info"), Tr(draught.des));
  EXPECT_EQ(player.TextOf("ItemTips/Text_DropOut"), "Made in the Forge.");
  TipManager::HideAllTips();
}

TEST_F(Rewards, FlyingIconsCallBackOnceAndArePooledOnce) {
  CommonFlyManager& flights = CommonFlyManager::Instance();
  int arrivals = 0;
  const auto launch = [&](int copies) {
    // The callback itself clears the flights, so the manager has to cope with its list being
    // emptied while it reports an arrival. Three copies still make only one call.
    flights.Play({0, 0}, {1, 3}, Kind::kToken, 1, 5, copies, {Owner::Forever(), [&] {
                                                                ++arrivals;
                                                                flights.Clear();
                                                              }});
  };
  launch(3);
  player.Wait(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(player.Count("CommonFlytItem"), 0);

  launch(4);
  EXPECT_EQ(player.Count("CommonFlytItem"), 4);
  // The second launch can draw on the icons pooled by the first. An icon pooled twice would be
  // handed out twice, and fewer than four separate ones would be found.
  EXPECT_EQ(SceneOverlay::Flights()->GetAllInChildren<CommonFlyItem>().size(), 4);
  // Cleared in mid-flight, the icons never arrive, so the number of calls stays at one.
  flights.Clear();
  player.Wait(2);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
