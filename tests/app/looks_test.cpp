// Whether cards, rows and the city read as a player expects, measured where the gallery takes its
// pictures, in German, whose words are the longest.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/service.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/ui/scene/face_give_way.h"
#include "tests/support/gallery_entry.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

// Drawing rounds to whole pixels of the canvas.
constexpr float kPixel = 1;
// Further apart than the words of a name.
constexpr float kBetweenNames = 24;

class Looks : public testing::Test {
 protected:
  void Show(std::string_view name) { ShowEntry(name, player); }

  // The problems that the gallery's check of covered texts finds, of those that name `what`.
  static std::vector<std::string> Covered(std::string_view what = "") {
    Problems problems;
    CheckCoveredTexts(Service<Scene>().Root(), problems);
    std::erase_if(problems, [&](const std::string& it) { return it.find(what) == it.npos; });
    return problems;
  }

  Driver player{{}, "de"};
};

// A hero's portrait is cut at the waist; on a tall card the cut lies on the name plate, not in the
// open card.
TEST_F(Looks, AResultCardsHeroStandsOnItsNamePlate) {
  for (const char* entry : {"2104", "1605"}) {
    Show(entry);
    const Ref<Node> portrait = player.Find("Item/Image_Icon");
    const Rect bust = portrait->CanvasRect();
    const Rect plate = portrait->Parent()->Parent()->Child("Plate")->CanvasRect();
    EXPECT_LE(bust.min.y, plate.max.y + kPixel) << entry;
    EXPECT_GE(bust.min.y, plate.min.y) << entry;
    player.Quit();
  }
}

// The welcome mail pays gems, tokens and a hero: three cells, one beside the other.
TEST_F(Looks, AMailsRewardCellsShareOneSizeAndLine) {
  Show("1139");
  std::vector<Ref<Node>> cells;
  for (const Ref<Node>& cell : player.Find("ScrollViewLoop_Award/Content")->Children()) {
    if (cell->IsActiveInTree()) cells.push_back(cell);
  }
  ASSERT_GE(cells.size(), 3);
  ASSERT_EQ(cells.back()->Name(), "HeroOrTroopForBattleResult");
  const Rect first = cells.front()->CanvasRect();
  const Rect first_name = DrawnText(*cells.front()->Child<Label>("Text_Name"));
  float name_ends = -std::numeric_limits<float>::infinity();
  for (const Ref<Node>& cell : cells) {
    // Read as two names, not as two words of one.
    const Rect name = DrawnText(*cell->Child<Label>("Text_Name"));
    EXPECT_GE(name.min.x - name_ends, kBetweenNames) << cell->Name();
    name_ends = name.max.x;
    const Rect each = cell->CanvasRect();
    EXPECT_NEAR(each.min.y, first.min.y, kPixel) << cell->Name();
    EXPECT_NEAR(each.max.y, first.max.y, kPixel) << cell->Name();
    EXPECT_NEAR(each.max.x - each.min.x, first.max.x - first.min.x, kPixel) << cell->Name();
    EXPECT_NEAR(name.max.y, first_name.max.y, kPixel) << cell->Name();
  }
  // The hero token's stars and the hero's stand in one place, on the lower edge of the picture,
  // clear of the token's count.
  std::vector<Rect> stars;
  for (const Ref<Node>& cell : cells) {
    for (const Ref<Node>& star : cell->Child("Rect_Stars")->Children()) {
      if (!star->IsActiveInTree()) continue;
      stars.push_back(star->CanvasRect());
      if (const Ref<Node> count = cell->Find("Text_Nums"); count && count->IsActiveInTree()) {
        EXPECT_GE(DrawnText(*count->Require<Label>()).min.y, stars.back().max.y - kPixel)
            << cell->Name();
      }
      break;
    }
  }
  ASSERT_EQ(stars.size(), 2);
  EXPECT_NEAR(stars.front().min.y, stars.back().min.y, kPixel);
  EXPECT_NEAR(stars.front().max.y, stars.back().max.y, kPixel);
}

// A reward cell has one look wherever it is shown: its grade stars sit on its picture's lower edge,
// and its count stands on the picture, over the stars, written "x5".
TEST_F(Looks, ARewardCellsStarsSitOnItsPicturesLowerEdgeUnderItsCount) {
  struct Place {
    const char* entry;
    const char* cells;    // Whose children are the cells.
    const char* picture;  // In a cell; empty for the cell itself.
    const char* stars;
    const char* count;  // Empty where the count stands beside the picture.
    // "x5", but the victory window writes a bare number and the level-up gifts "x 5", as those
    // windows always have.
    const char* written = "x[0-9][0-9.]*";
  };
  const Place places[] = {
      {"1303", "Rect_Rewards/Content", "GameButton_Bg", "Image_Stars", "Text_Num"},
      {"1116-loot", "Rect_Items", "GameButton_Bg", "Rect_Stars", "Text_Nums", "[0-9][0-9.]*"},
      {"1143", "Rect_Awards", "", "Rect_Stars", "Text_Nums", "x [0-9]+"},
      // The shop's buy sheet of a battle item, as the confirmation of the purchase.
      {"2302", "Window_BuyBattleItem/Image_Bg", "Slot", "Rect_Stars", ""},
      // The rows of the first purchase's bonus, in the reward cell that writes its count under it.
      {"2530", "Drop_List/Content", "GameButton_Item", "Rect_Star", ""},
  };
  for (const Place& place : places) {
    Show(place.entry);
    int starred = 0;
    int counted = 0;
    for (const Ref<Node>& cell : player.Find(place.cells)->Children()) {
      if (!cell->IsActiveInTree()) continue;
      const Ref<Node> picture = *place.picture ? cell->Find(place.picture) : cell;
      if (!picture) continue;
      const Rect frame = picture->CanvasRect();
      const Ref<Node> count = *place.count ? cell->Find(place.count) : Ref<Node>();
      std::optional<Rect> stars;
      if (const Ref<Node> row = cell->Find(place.stars)) {
        for (const Ref<Node>& star : row->Children()) {
          if (star->IsActiveInTree()) stars = star->CanvasRect();
        }
      }
      if (stars) {
        ++starred;
        EXPECT_LT(stars->min.y, frame.min.y) << place.entry << " " << cell->Name();
        EXPECT_GT(stars->max.y, frame.min.y) << place.entry << " " << cell->Name();
      }
      // A lone hero's cell writes no count.
      if (!count || !count->IsActiveInTree() || count->Require<Label>()->Text().empty()) continue;
      ++counted;
      const Rect drawn = DrawnText(*count->Require<Label>());
      EXPECT_GE(drawn.min.y, frame.min.y - kPixel) << place.entry << " " << cell->Name();
      EXPECT_LE(drawn.max.y, frame.max.y + kPixel) << place.entry << " " << cell->Name();
      if (stars)
        EXPECT_GE(drawn.min.y, stars->max.y - kPixel) << place.entry << " " << cell->Name();
      EXPECT_THAT(count->Require<Label>()->PlainText(), testing::MatchesRegex(place.written))
          << place.entry << " " << cell->Name();
    }
    EXPECT_GT(starred, 0) << place.entry;
    if (*place.count) EXPECT_GT(counted, 0) << place.entry;
    player.Quit();
  }
}

// A formula of the training camp has one frame wherever its picture is shown: in the camp's list,
// on its research sheet and when its research is done, with no outline over it.
TEST_F(Looks, ATrainingFormulasPictureHasOneFrameEverywhere) {
  const struct {
    const char* entry;
    const char* frame;
    const char* outline;
  } places[] = {
      {"1601", "Item[0]/Picture/Frame", "Item[0]/Picture/Rect_HeroOutline"},
      {"1602-research", "Rect_Hero/Item/Frame", "Rect_Hero/Item/Outline"},
      {"1603", "Rect_Hero/Item/Frame", "Rect_Hero/Item/Outline"},
  };
  std::string frame;
  for (const auto& place : places) {
    Show(place.entry);
    const Ref<Image> image = player.Find<Image>(place.frame);
    const std::string shown = image->GetSprite() ? image->GetSprite()->name : "";
    if (frame.empty()) frame = shown;
    EXPECT_EQ(shown, frame) << place.entry;
    EXPECT_EQ(player.Count(place.outline), 0) << place.entry;
    player.Quit();
  }
}

// An item that a dispatch task pays shows its stars under its count, as the other reward cells do.
TEST_F(Looks, ADispatchRewardsStarsStandUnderItsCount) {
  Show("5500");
  std::vector<Ref<Node>> rewards;
  Service<Scene>().Root().Walk([&](Node& node) {
    if (node.Name() == "IconItem" && node.IsActiveInTree()) rewards.emplace_back(&node);
  });
  int starred = 0;
  for (const Ref<Node>& reward : rewards) {
    for (const Ref<Node>& star : reward->Child("Rect_Stars")->Children()) {
      if (!star->IsActiveInTree()) continue;
      ++starred;
      EXPECT_LE(star->CanvasRect().max.y,
                DrawnText(*reward->Child<Label>("Text_Count")).min.y + kPixel);
      break;
    }
  }
  EXPECT_GT(starred, 0);
}

// The number between the minus and plus buttons of a running production is how many more the
// materials at hand pay for; a caption over it says so, clear of the count queued and of the
// number.
TEST_F(Looks, TheNumberBetweenTheQueueButtonsSaysWhatItCounts) {
  const struct {
    const char* entry;
    const char* queued;
    const char* number;
  } kCases[] = {
      {"1701", "Text_CraftingDesc", "Rect_CraftingNum"},
      {"1601", "Text_TrainingDesc", "Rect_TrainingNum"},
      {"3300", "Text_CraftingDesc", "Rect_CraftingNum"},
      {"5400", "Text_CraftingDesc", "Rect_CraftingNum"},
  };
  for (const auto& [entry, queued, number] : kCases) {
    Show(entry);
    const Ref<Node> field = player.Find(number);
    const Ref<Node> caption = field->Parent()->Parent()->Child("Text_MoreTitle");
    EXPECT_EQ(player.TextOf(caption), "Noch möglich") << entry;
    const Rect said = DrawnText(*caption->Require<Label>());
    const Rect box = field->CanvasRect();
    EXPECT_GE(said.min.y, box.max.y) << entry;
    EXPECT_LE(said.min.x, box.max.x) << entry;
    EXPECT_GE(said.max.x, box.min.x) << entry;
    EXPECT_LE(said.max.y, DrawnText(*player.Find<Label>(queued)).min.y) << entry;
    player.Quit();
  }
}

// Wherever the player drags the city, its menu's buttons lie over no name or level of a building:
// those give way, and come back once the city is dragged on.
TEST_F(Looks, TheCitysNamesAndLevelsGiveWayToItsMenuWhereverItIsDragged) {
  Show("screen-3-activities");
  EXPECT_THAT(Covered(), testing::IsEmpty()) << "at rest";
  const Ref<CanvasGroup> windmill =
      player.Find("Pos1005/HomeBuilding/Icon/Mark")->Require<CanvasGroup>();
  const Vec2 middle = ScreenCentreOf(*player.Find("Screen_Home/ScreenContainer"));
  for (const Vec2 by : {Vec2(0, 260), Vec2(320, 0), Vec2(-640, -120), Vec2(200, -400)}) {
    player.DragAt(middle, middle + by);
    player.Wait(0.5);
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "dragged by " << by.x << ", " << by.y;
  }
  player.DragAt(ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon")), middle);
  player.Wait(0.5);
  EXPECT_EQ(windmill->Alpha(), 1);
  // Its level dragged under the season pass's icon.
  player.DragAt(ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon/Mark/LevelImage")),
                ScreenCentreOf(*player.Find("ActivityRow/GameButton_pass/Image_Icon")));
  player.Wait(0.5);
  EXPECT_EQ(windmill->Alpha(), 0);
}

// The gallery sees a building's level under a button of the city's menu, where it does not give
// way.
TEST_F(Looks, TheChecksSeeAMenuButtonOverABuildingsLevel) {
  constexpr std::string_view kLevel = "Pos1011/HomeBuilding/Icon/Mark/LevelImage/LevelText";
  Show("screen-3");
  const Ref<Label> level = player.Find<Label>("Pos1011/LevelText");
  const Ref<Node> tasks = player.Find("GameButton_tasks");
  // Its name under the level, as the German "Aufgaben" comes to lie when the city is dragged.
  const Vec2 name = tasks->Child("Text_Name")->CanvasRect().Center();
  tasks->SetCanvasPosition(tasks->CanvasPosition() + level->GetNode().CanvasRect().Center() - name);
  const Ref<FaceGiveWay> forge =
      player.Find("Pos1011/HomeBuilding/Icon/Mark")->Require<FaceGiveWay>();
  forge->SetEnabled(false);
  player.Wait(0);
  EXPECT_THAT(Covered(kLevel), testing::ElementsAre(testing::HasSubstr("GameButton_tasks")));
  forge->SetEnabled(true);
  player.Wait(0.2);
  EXPECT_THAT(Covered(kLevel), testing::IsEmpty());
}

// A workshop's level and invitation give way to what a side button draws, not to the box of its
// caption, which is wider than its words; and its invitation, coming back as the building is let
// go, gives way in its place at once.
TEST_F(Looks, ABuildingsNamesGiveWayToWhatTheSideButtonsDrawAndAtOnce) {
  Show("screen-3");
  const BuildingRecord camp = HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0);
  const Ref<Node> mark = player.Find(fmt::format("Pos{}/HomeBuilding/Icon/Mark", camp->gridId));
  const Ref<CanvasGroup> group = mark->Require<CanvasGroup>();
  const Ref<Node> plate = mark->Child("FunctionBg");
  const Ref<Node> button = player.Find("GameButton_tournament");
  const Ref<Label> caption = button->Child<Label>("Text_Name");
  // Puts the caption's box, or the words within it, a little over the invitation's right end.
  constexpr float kOver = 10;
  const auto put = [&](bool over_its_words) {
    const Rect box = caption->GetNode().CanvasRect();
    const Rect words = DrawnText(*caption);
    const Rect target = plate->CanvasRect();
    const float left = over_its_words ? words.min.x : box.min.x;
    const Vec2 by{target.max.x - kOver - left, target.Center().y - box.Center().y};
    button->SetCanvasPosition(button->CanvasPosition() + by);
    player.Wait(0.5);
  };
  ASSERT_GT(caption->GetNode().CanvasRect().Width() - DrawnText(*caption).Width(), 40);
  put(false);
  EXPECT_EQ(group->Alpha(), 1) << "under the caption's box alone";
  put(true);
  EXPECT_EQ(group->Alpha(), 0) << "under its words";

  // Chosen, the workshop's ring takes the invitation's place; let go, the invitation comes back
  // under the words, and gives way on the frame that it shows.
  player.Click(fmt::format("Pos{}/HomeBuilding/Icon", camp->gridId));
  player.WaitForWindow(WindowType::Window_BuildingOperate);
  player.Wait(1);
  ASSERT_FALSE(plate->IsActiveInTree());
  put(true);
  ASSERT_EQ(group->Alpha(), 1);
  player.Back();
  for (int frame = 0; frame < 10 && !plate->IsActiveInTree(); ++frame) player.Step();
  ASSERT_TRUE(plate->IsActiveInTree());
  player.Step();
  EXPECT_EQ(group->Alpha(), 0) << "the invitation back under the words";
}

// A building's count-down, the count of busy builders under it, and the VIP pet's clock and its
// word that the VIP ends soon give way to a side button's words as a building's name does, and come
// back once the button has left them.
TEST_F(Looks, ABuildingsCountDownGivesWayToTheSideButtons) {
  const struct {
    const char* entry;
    const char* text;
  } kCases[] = {
      {"screen-3-building", "BuildingTime/CoolTime"},
      {"screen-3-vip-busy", "BuildingTime/BuildQueueInfo/QueueText"},
      // The VIP pet's clock, till its next gems.
      {"screen-3-vip-busy", "VipPet/Time/CoolTime"},
      // And the pet's word that the VIP ends soon.
      {"screen-3-vip-ending", "VipPet/Title"},
  };
  for (const auto& [entry, text] : kCases) {
    Show(entry);
    const Ref<Label> shown = player.Find<Label>(text);
    const Ref<Node> button = player.Find("GameButton_tournament");
    const Vec2 home = button->CanvasPosition();
    const Rect words = DrawnText(*button->Child<Label>("Text_Name"));
    button->SetCanvasPosition(home + DrawnText(*shown).Center() - words.Center());
    player.Wait(0.5);
    EXPECT_THAT(Covered(text), testing::IsEmpty()) << entry;
    EXPECT_EQ(ShownAlpha(shown->GetNode()), 0) << entry;
    button->SetCanvasPosition(home);
    player.Wait(0.5);
    EXPECT_EQ(ShownAlpha(shown->GetNode()), 1) << entry;
    player.Quit();
  }
}

// The cells of one list of rewards, a resource's beside an item's, give their names and counts at
// the same heights, so that the list reads as one.
TEST_F(Looks, TheRewardsOfAMineBattleReadAtOneHeight) {
  Show("4106");
  const Ref<Node> list = player.Find("Rect_Rewards");
  std::optional<float> name;
  std::optional<float> count;
  int cells = 0;
  for (const std::unique_ptr<Node>& cell : list->PeekChildren()) {
    if (!cell->IsActiveInTree()) continue;
    ++cells;
    const float at_name = DrawnText(*cell->Child<Label>("Text_Name")).Center().y;
    const float at_count = DrawnText(*cell->Child<Label>("Text_Nums")).Center().y;
    if (!name) name = at_name;
    if (!count) count = at_count;
    EXPECT_NEAR(at_name, *name, kPixel) << cell->Name();
    EXPECT_NEAR(at_count, *count, kPixel) << cell->Name();
  }
  EXPECT_GE(cells, 2);
}

}  // namespace

namespace {

// The shown nodes of that name under `root`, at any depth.
std::vector<const Node*> ShownNamed(const Node& root, std::string_view name) {
  std::vector<const Node*> found;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    if (!node.IsActiveInTree()) return;
    if (node.Name() == name) found.push_back(&node);
    for (const auto& child : node.PeekChildren()) self(self, *child);
  };
  visit(visit, root);
  return found;
}

// A mine team's card has a gold trim, this wide with its outline and the picture's clear edge.
constexpr float kCardTrim = 10;

// A team's buttons stand inside its card, below the gold trim along its top.
TEST_F(Looks, AMineTeamsButtonsLieInsideItsCard) {
  Show("4109");
  const std::vector<const Node*> cards =
      ShownNamed(*player.Find("Window_MineWarReady"), "MineWarTeamItem");
  ASSERT_EQ(cards.size(), 3U);
  int buttons = 0;
  for (const Node* card : cards) {
    const Rect frame = card->Child("GameButton_Bg")->CanvasRect();
    for (const char* name : {"GameButton_EditTeam", "GameButton_Back"}) {
      const Ref<Node> button = card->Find(name);
      if (!button->IsActiveInTree()) continue;
      ++buttons;
      const Rect picture = DrawnPicture(*button);
      EXPECT_LE(picture.max.y, frame.max.y - kCardTrim) << card->Name() << "/" << name;
      EXPECT_LE(picture.max.x, frame.max.x - kCardTrim) << card->Name() << "/" << name;
    }
  }
  EXPECT_GE(buttons, 4) << "each card's edit button, and a digging team's recall";
}

// Of a small card, what its info button may lie over beside it: the line of its frame.
constexpr float kCardEdge = 3;

// The small troop and artifact cards of the enemy in the war's team editor have their info
// buttons beside them, clear of their pictures, as the war member sheet has.
TEST_F(Looks, TheWarEnemysSmallCardsHaveTheirInfoButtonsBesideThem) {
  const std::pair<const char*, const char*> places[] = {
      {"1221-attack", "EditTeamAllianceWarEnemy"},
      {"1817", "Window_AllianceWarPlayerInfo"},
  };
  for (const auto& [entry, panel] : places) {
    Show(entry);
    int beside = 0;
    for (const char* card : {"troopsItem", "artifactItem"}) {
      for (const Node* item : ShownNamed(*player.Find(panel), card)) {
        const Ref<Node> info = item->Find("GameButton_Info");
        if (!info->IsActiveInTree()) continue;
        const Ref<Node> face = item->Find("GameButton_Bg");
        ++beside;
        EXPECT_GE(DrawnPicture(*info).min.x, face->CanvasRect().max.x - kCardEdge)
            << entry << ": " << card;
      }
    }
    EXPECT_GE(beside, 5) << entry;
    player.Quit();
  }
}

}  // namespace
