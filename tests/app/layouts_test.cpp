// Whether what a window shows lies clear of what else it shows, measured where the gallery takes
// its pictures, and in German, whose words are the longest.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>

#include "campaign/map_params.h"
#include "common/jump_manager.h"
#include "config/global_constants.h"
#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/geometry.h"
#include "engine/base/service.h"
#include "engine/controls/button.h"
#include "engine/controls/control.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/engine.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "home/model/home_building_data.h"
#include "home/model/home_model.h"
#include "home/ui/scene/face_give_way.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "shop/model/gift_type.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_net_manager.h"
#include "social/params.h"
#include "tests/support/gallery_entry.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "tools/gallery/checks.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/time_helper.h"

namespace {

// Between two texts, so that a player reads them as two.
constexpr float kLeastGap = 8;
// Between a title and the close button beside it, so that the title does not seem to run on under
// it: a third of the button.
constexpr float kBesideButton = 40;

// How far apart two rectangles are; less than 0 where they overlap.
float Gap(const Rect& a, const Rect& b) {
  return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                  std::max(a.min.y - b.max.y, b.min.y - a.max.y));
}

// Where a point of the canvas lies in a picture of the screen.
Pixel PixelAt(const Bitmap& shot, Vec2 point) {
  const Vec2 at = CanvasToScreen(point) * (Vec2(shot.Width(), shot.Height()) / ScreenSize());
  return shot.At(std::clamp(static_cast<int>(at.x), 0, shot.Width() - 1),
                 std::clamp(shot.Height() - 1 - static_cast<int>(at.y), 0, shot.Height() - 1));
}

// Its angle on the colour wheel, and how far it is from grey: 0 for a grey, 1 for a pure colour.
struct Hue {
  float degrees = 0;
  float saturation = 0;
};

Hue HueOf(Pixel pixel) {
  const float r = pixel.r / 255.0F, g = pixel.g / 255.0F, b = pixel.b / 255.0F;
  const float high = std::max({r, g, b});
  const float span = high - std::min({r, g, b});
  if (span <= 0) return {};
  const float sixths = high == r   ? std::fmod((g - b) / span + 6, 6.0F)
                       : high == g ? (b - r) / span + 2
                                   : (r - g) / span + 4;
  return {sixths * 60, span / high};
}

// 1 for none, 21 for black on white.
double Contrast(Pixel a, Pixel b) { return ContrastRatio(Luminance(a), Luminance(b)); }

// Of a text, how its strokes stand out from what lies under them: the contrast of the tenth of
// its pixels that its drawing changed most, between pictures of the screen with and without it.
double StrokeContrast(const Label& label, const Bitmap& with, const Bitmap& without) {
  const Rect box = DrawnText(label);
  const Vec2 per_unit = Vec2(with.Width(), with.Height()) / ScreenSize();
  const Vec2 low = CanvasToScreen(box.min) * per_unit;
  const Vec2 high = CanvasToScreen(box.max) * per_unit;
  const int left = std::max(0, static_cast<int>(low.x));
  const int right = std::min(with.Width(), static_cast<int>(high.x));
  const int top = std::max(0, with.Height() - static_cast<int>(high.y));
  const int bottom = std::min(with.Height(), with.Height() - static_cast<int>(low.y));
  std::vector<double> changes;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      changes.push_back(Contrast(with.At(x, y), without.At(x, y)));
    }
  }
  if (changes.empty()) return 0;
  const size_t strokes = std::max<size_t>(1, changes.size() / 10);
  std::ranges::nth_element(changes, changes.begin() + strokes, std::greater{});
  return std::accumulate(changes.begin(), changes.begin() + strokes, 0.0) / strokes;
}

// As far as the sparks of an effect may fly from where they start, and as large as they are drawn.
Rect Flown(const Node& sparks) {
  const ParticleEffect::Emitter& emitter = sparks.Require<ParticleEffect>()->emitter;
  const Vec2 reach = emitter.area / 2.0F + Vec2(emitter.speed * emitter.lifetime + emitter.size);
  return sparks.ToCanvas().Apply(Rect{-reach, reach});
}

// The shown buttons under `holder`, in their order; not those within them.
std::vector<const Node*> ShownButtons(Driver& player, const Target& holder) {
  std::vector<const Node*> shown;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    for (const auto& child : node.PeekChildren()) {
      if (!child->IsActiveInTree()) continue;
      if (child->Peek<Control>()) {
        shown.push_back(child.get());
      } else {
        self(self, *child);
      }
    }
  };
  visit(visit, *player.Find(holder));
  return shown;
}

class Layouts : public testing::Test {
 protected:
  void Show(std::string_view name) { ShowEntry(name, player); }

  Rect Text(const Target& target) { return DrawnText(*player.Find<Label>(target)); }
  Rect Picture(const Target& target) { return DrawnPicture(*player.Find(target)); }

  std::vector<const Node*> Buttons(const Target& holder) { return ShownButtons(player, holder); }

  Driver player{{}, "de"};
};

// On a map it would lie over the lowest chapters.
TEST_F(Layouts, TheActivityIconsStayInTheCity) {
  Show("screen-3-activities");
  ASSERT_THAT(Buttons("ActivityRow"), testing::Not(testing::IsEmpty()));
  player.OpenScreen(ScreenType::SELECT_GATE_S2, WorldMapParam{});
  player.Wait(2);
  EXPECT_THAT(Buttons("ActivityRow"), testing::IsEmpty());
}

TEST_F(Layouts, OfferTitlesStayClearOfTheCloseButton) {
  const struct {
    const char* offer;
    const char* title;
  } kCases[] = {
      {"6901", "TitleBg/Title"},
      {"6902", "TitleBg/Title"},
      {"6102", "Rect_Top/Text_Title"},
      {"6105", "Rect_Top/Text_Title"},
  };
  for (const auto& [offer, title] : kCases) {
    Show(offer);
    EXPECT_GE(Gap(Text(title), Picture("GameButton_Close")), kBesideButton) << offer;
    player.Quit();
  }
}

// As on the other dialogs, the close button stands beside the ribbon, which shows its title whole.
TEST_F(Layouts, OfferRibbonsStayWholeBesideTheCloseButton) {
  // The ribbon's tails, on either side of the face that carries the words.
  constexpr float kTails = 58;
  const struct {
    const char* offer;
    const char* ribbon;
    const char* title;
  } kCases[] = {
      {"2501", "TitleBg", "TitleBg/Title"},
      {"2523", "TitleBg", "TitleBg/Title"},
      {"2524", "TitleBg", "TitleBg/Title"},
      {"2538", "TitleBg", "TitleBg/Title"},
      {"2544", "Title/TitleBg", "Title/TitleUpText"},
      {"2545", "TitleBg", "TitleBg/Title"},
      {"4112", "TitleBg", "TitleBg/Title"},
      {"4114", "TitleBg", "TitleBg/Title"},
      {"4116", "Offer/TitleBg", "Offer/TitleBg/Title"},
      {"4119", "Offer/TitleBg", "Offer/TitleBg/Title"},
      // Offers side by side under one ribbon.
      {"2507", "Header", "Header/Title"},
      {"2518", "Header", "Header/Title"},
      {"2515", "Slot1/TitleBg", "Slot1/TitleBg/Title"},
      // The two custom packs, twins.
      {"6101", "Root/Rect_Header", "Root/Rect_Header/Text_Title"},
      {"6104", "Root/Rect_Header", "Root/Rect_Header/Text_Title"},
  };
  for (const auto& [offer, ribbon, title] : kCases) {
    Show(offer);
    const Rect band = player.Find(ribbon)->CanvasRect();
    EXPECT_GE(Gap(band, Picture("GameButton_Close")), kLeastGap) << offer;
    const Rect words = Text(title);
    EXPECT_GE(words.min.x, band.min.x + kTails) << offer;
    EXPECT_LE(words.max.x, band.max.x - kTails) << offer;
    EXPECT_FALSE(player.Find<Label>(title)->Shown().truncated) << offer;
    player.Quit();
  }
}

// An offer's name stands in the middle of its ribbon's face, as on the dialogs' ribbons: its
// letters, their descenders and their under-layer with them, keep clear of the face's gold edges.
TEST_F(Layouts, OfferTitlesStandInTheMiddleOfTheirRibbonsFace) {
  // Of the ribbon's picture, 136 high: the inner sides of its face's gold edges.
  constexpr float kFaceTop = 12.0F / 136, kFaceBottom = 102.0F / 136;
  // How much nearer one edge than the other the letters may stand.
  constexpr float kOffMiddle = 6;
  const struct {
    const char* offer;
    const char* ribbon;
  } kCases[] = {
      {"2533", "Offer/TitleBg"},
      {"2538", "Offer/TitleBg"},
      {"2515", "Slot1/TitleBg"},
      // The shared title over offers side by side, with and without its background.
      {"2507", "Panel/Header"},
      {"2512", "Panel/Header"},
      {"2518", "Panel/Header"},
      {"2531", "Panel/Header"},
  };
  for (const auto& [offer, ribbon] : kCases) {
    Show(offer);
    Engine& engine = Service<Engine>();
    const Rect band = player.Find(ribbon)->CanvasRect();
    const float height = band.max.y - band.min.y;
    const float top = band.max.y - height * kFaceTop, bottom = band.max.y - height * kFaceBottom;
    const Bitmap with = engine.Screenshot();
    for (const char* title : {"Title", "TitleDiText"}) {
      if (const Ref<Node> words = player.Find(ribbon)->FindPath(title)) {
        words->Require<Label>()->SetAlpha(0);
      }
    }
    const Bitmap without = engine.Screenshot();
    // The rows of the face that the letters change, scanned in steps of a unit.
    const Rect words = Text(std::string(ribbon) + "/Title");
    std::optional<float> lowest, highest;
    for (float y = band.min.y; y <= band.max.y; ++y) {
      for (float x = words.min.x; x <= words.max.x; x += 1) {
        if (PixelAt(with, {x, y}) == PixelAt(without, {x, y})) continue;
        if (!lowest) lowest = y;
        highest = y;
        break;
      }
    }
    ASSERT_TRUE(lowest && highest) << offer;
    EXPECT_GE(*lowest, bottom) << offer;
    EXPECT_LE(*highest, top) << offer;
    EXPECT_NEAR(*lowest - bottom, top - *highest, kOffMiddle) << offer;
    player.Quit();
  }
}

// Of a paged offer's tabs the chosen one alone wears the gold of the frame around it, and the
// words of every tab read clearly on it.
TEST_F(Layouts, OneOfferTabLooksChosenAndEveryTabsWordsRead) {
  // Within so many degrees of the frame's hue, a coloured tab reads as chosen too.
  constexpr float kNearHue = 30;
  // Less coloured than this, a tab reads as grey.
  constexpr float kGreyish = 0.25F;
  // As for large type.
  constexpr double kReadable = 3;
  for (const char* offer : {"2523", "2524", "2538", "4116", "4119"}) {
    Show(offer);
    const Ref<Node> frame = player.Find("effect_S2ChallengeGift_2");
    const Node* chosen = frame->PeekParent();
    std::vector<Ref<Label>> words;
    for (const Ref<Node>& tab : player.Find("Button_Group")->Children()) {
      for (const Ref<Label>& label : tab->GetAllInChildren<Label>()) {
        if (label->GetNode().IsActiveInTree() && !label->PlainText().empty()) {
          words.push_back(label);
        }
      }
    }
    Engine& engine = Service<Engine>();
    const Bitmap with = engine.Screenshot();
    for (const Ref<Label>& label : words) label->SetAlpha(0);
    const Bitmap without = engine.Screenshot();

    for (const Ref<Label>& label : words) {
      EXPECT_GE(StrokeContrast(*label, with, without), kReadable)
          << offer << " " << label->GetNode().Path() << " \"" << label->PlainText() << '"';
    }
    // Its stroke runs round it a few units in from its edge.
    const Rect around = frame->CanvasRect();
    const Hue gold = HueOf(PixelAt(with, {around.min.x + 5, (around.min.y + around.max.y) / 2}));
    ASSERT_GT(gold.saturation, kGreyish) << offer;
    for (const Ref<Node>& tab : player.Find("Button_Group")->Children()) {
      if (tab.Get() == chosen || !tab->Child("Background/Image")->IsActiveInTree()) continue;
      // The tab's face beside the mark of its offer.
      const Rect face = tab->Child("Background")->CanvasRect();
      const Hue fill = HueOf(PixelAt(with, {face.min.x + 0.12F * (face.max.x - face.min.x),
                                            face.min.y + 0.35F * (face.max.y - face.min.y)}));
      const float apart = std::abs(fill.degrees - gold.degrees);
      EXPECT_TRUE(fill.saturation < kGreyish || std::min(apart, 360 - apart) > kNearHue)
          << offer << " " << tab->Name() << " at " << fill.degrees << " degrees beside "
          << gold.degrees;
    }
    player.Quit();
  }
}

// The city with its activities, in the window of the design's shape and in two others, each
// named for the messages as the checks say it.
void InTheCitysShapes(const std::function<void(Driver&, const std::string&)>& check) {
  for (const std::optional<WindowPixels> window :
       {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}},
        std::optional<WindowPixels>{{540, 1042}}}) {
    Driver player({}, "de");
    if (window) player.UseWindow(*window);
    ShowEntry("screen-3-activities", player);
    check(player, window ? fmt::format("{}x{}", window->width, window->height) : "as drawn");
  }
}

// A building chosen low in the city glides up until its row of actions stands clear of the row of
// activities above the bottom bar, in every shape of window: a tap on either reaches what it meant,
// and nothing of the activities needs to stand aside for the row.
TEST(LayoutsOfTheCity, AChosenBuildingsRowStandsClearOfTheActivities) {
  InTheCitysShapes([](Driver& player, const std::string& where) {
    player.Give([](sandbox::Player& account) { PlaceBuilding(account, 1027, 201); });
    player.Restart();
    const std::vector<const Node*> activities = ShownButtons(player, "ActivityRow");
    ASSERT_GE(activities.size(), 3u) << where;
    float row_top = -1e9F;
    for (const Node* icon : activities) row_top = std::max(row_top, DrawnPicture(*icon).max.y);
    int chosen = 0;
    for (const Ref<Node>& slot : player.Find("ScenePos")->Children()) {
      const Ref<Node> icon = slot->FindPath("HomeBuilding/Icon");
      if (!icon || !icon->IsActiveInTree()) continue;
      // Dragged down until it stands just over the activities, where a player finds it.
      const float low = row_top + 60 - icon->CanvasPosition().y;
      const Vec2 middle = CanvasToScreen({0, 0});
      player.DragAt(middle, middle + Vec2(0, low));
      player.Wait(1);
      if (!player.CanClick(icon)) continue;
      player.Click(icon);
      player.WaitForWindow(WindowType::Window_BuildingOperate);
      player.Wait(1);
      ++chosen;
      // Measured as drawn, not as they stand aside for the row.
      player.Find("Window_BuildingOperate/Container")
          ->Require<FaceStandsAside>()
          ->SetEnabled(false);
      player.Wait(0);
      for (const Node* action : ShownButtons(player, "Window_BuildingOperate/Container")) {
        for (const Node* activity : activities) {
          EXPECT_GT(Gap(DrawnPicture(*action), DrawnPicture(*activity)), 0)
              << where << ", " << slot->Name() << ": " << action->Name() << " and "
              << activity->Name();
        }
      }
      WindowManager::HideWindow(WindowType::Window_BuildingOperate);
      player.Wait(0.5);
    }
    EXPECT_GE(chosen, 3) << where;
  });
}

// With every activity shown, its icons stand in one line between the side columns, in the window
// of the design's shape and in wider ones: a second line would climb over the city's lowest plots
// and move the first from under a finger that meant it.
TEST(LayoutsOfTheCity, TheActivityIconsStandInOneLineClearOfEachOtherAndOfTheColumns) {
  InTheCitysShapes([](Driver& player, const std::string& where) {
    // Bought gems bring the seven-day gift, the last of the left column.
    ShopNetManager::RequestRechargeOrder(1);
    player.Click("Button_StoreBuy");
    player.WaitUntil([] { return SevenDayGiftModel::Instance().CanSign(); });
    OpenSampleOffers(player);
    player.Wait(2);

    const std::vector<const Node*> row = ShownButtons(player, "ActivityRow");
    ASSERT_EQ(row.size(), 7) << where;
    for (size_t at = 1; at < row.size(); ++at) {
      const std::string pair =
          fmt::format("{}: {} and {}", where, row[at - 1]->Name(), row[at]->Name());
      EXPECT_NEAR(row[at]->CanvasRect().min.y, row[0]->CanvasRect().min.y, 1) << pair;
      EXPECT_GT(Gap(DrawnPicture(*row[at - 1]), DrawnPicture(*row[at])), 0) << pair;
      EXPECT_GE(Gap(DrawnText(*row[at - 1]->Child<Label>("Text_Name")),
                    DrawnText(*row[at]->Child<Label>("Text_Name"))),
                kLeastGap)
          << pair;
    }
    std::vector<const Node*> others = ShownButtons(player, "LeftColumn");
    ASSERT_TRUE(std::ranges::any_of(
        others, [](const Node* each) { return each->Name() == "GameButton_seven_day"; }));
    std::ranges::copy(ShownButtons(player, "RightColumn"), std::back_inserter(others));
    std::ranges::copy(ShownButtons(player, "OfferColumn"), std::back_inserter(others));
    std::ranges::copy(ShownButtons(player, "BottomBar"), std::back_inserter(others));
    for (const Node* icon : row) {
      for (const Node* other : others) {
        EXPECT_GT(Gap(DrawnPicture(*icon), DrawnPicture(*other)), 0)
            << where << ": " << icon->Name() << " and " << other->Name();
      }
    }
  });
}

// The city's column of offers ends after the last entry that it shows whole, and scrolls to the
// rest: an entry cut at its end would lie half over the city, as where the first purchase's bonus,
// earned and waiting for its claim, has no time and leaves room for more.
TEST_F(Layouts, TheCitysOfferColumnShowsItsEntriesWhole) {
  for (const char* entry : {"screen-3-first-pay-earned", "screen-3-offers"}) {
    Show(entry);
    const Ref<Node> column = player.Find("OfferColumn");
    const Rect shown = column->CanvasRect();
    int whole = 0;
    int below = 0;
    const auto visit = [&](const auto& self, const Node& node) -> void {
      for (const auto& child : node.PeekChildren()) {
        if (!child->IsActiveInTree()) continue;
        if (!child->Name().starts_with("Offer_")) {
          self(self, *child);
          continue;
        }
        const Rect row = child->CanvasRect();
        if (row.max.y <= shown.min.y) {
          ++below;  // To scroll to.
          continue;
        }
        EXPECT_GE(row.min.y, shown.min.y - 1) << entry << ": " << child->Name();
        ++whole;
      }
    };
    visit(visit, *column);
    EXPECT_GE(whole, 3) << entry;
    EXPECT_GE(below, 1) << entry;
    player.Quit();
  }
}

// At rest, a building's balloon lies clear of the city's side buttons, or wholly under one, as the
// building does: never peeking out from under a button.
TEST_F(Layouts, TheCitysBalloonsPeekFromUnderNoSideButton) {
  Show("screen-3");
  std::vector<const Node*> buttons = Buttons("LeftColumn");
  std::ranges::copy(Buttons("RightColumn"), std::back_inserter(buttons));
  int balloons = 0;
  for (const Ref<Node>& balloon : player.Find("BuildingBalloonContainer")->Children()) {
    if (!balloon->IsActiveInTree()) continue;
    ++balloons;
    const Rect drawn = DrawnPicture(*balloon->Child("Bg"));
    for (const Node* button : buttons) {
      const Rect face = DrawnPicture(*button);
      const bool under = drawn.min.x >= face.min.x && drawn.max.x <= face.max.x &&
                         drawn.min.y >= face.min.y && drawn.max.y <= face.max.y;
      EXPECT_TRUE(Gap(drawn, face) > 0 || under) << balloon->Path() << " and " << button->Name();
    }
  }
  EXPECT_GE(balloons, 3);
}

// At rest, the medallions on the buildings' pictures show clear of the city's side buttons: half
// under one, a red medallion reads as the button's badge.
TEST_F(Layouts, TheCitysSignsShowClearOfItsSideButtons) {
  // Where each picture carries its sign, in shares of the picture from its top left, and how wide.
  const struct {
    eBuildingType type;
    Vec2 at;
    float size;
  } kSigns[] = {
      {eBuildingType::Magic, {0.34F, 0.42F}, 0.22F},
      {eBuildingType::IronStorage, {0.49F, 0.42F}, 0.26F},
  };
  Show("screen-3");
  std::vector<const Node*> buttons = Buttons("LeftColumn");
  std::ranges::copy(Buttons("RightColumn"), std::back_inserter(buttons));
  int signs = 0;
  for (const auto& [type, at, size] : kSigns) {
    for (const BuildingRecord& building : HomeModel::Instance().GetBuildings(type)) {
      const Rect art =
          player.Find(fmt::format("Pos{}/HomeBuilding/Icon", building->gridId))->CanvasRect();
      const Vec2 middle{art.min.x + art.Size().x * at.x, art.max.y - art.Size().y * at.y};
      const Vec2 half{art.Size().x * size / 2};
      ++signs;
      for (const Node* button : buttons) {
        EXPECT_GT(Gap({middle - half, middle + half}, DrawnPicture(*button)), 0)
            << building->name() << " and " << button->Name();
      }
    }
  }
  EXPECT_GE(signs, 2);
}

// The video tent and its balloon show clear of the main menu's buttons where the city opens and
// where a jump to the eastern mist brings it, with the activities' row full, as a building does.
TEST_F(Layouts, TheVideoTentShowsClearOfTheMenusButtons) {
  constexpr int kEasternMist = 1022;
  for (const bool east : {false, true}) {
    Show("screen-3-activities");
    if (east) {
      JumpManager::Instance().Jump(eJumpType::HomeGrid, {kEasternMist, false});
      player.WaitForScreen(ScreenType::HOME_SCREEN);
    }
    player.Wait(1);
    ASSERT_TRUE(player.Find("Pos2001/Balloon")->IsActiveInTree());
    int near = 0;
    for (const char* part : {"Pos2001", "Pos2001/Balloon"}) {
      const Rect drawn = Picture(part);
      for (const Node* button : Buttons("Windows_MainUI")) {
        const float gap = Gap(drawn, DrawnPicture(*button));
        EXPECT_GT(gap, 0) << (east ? "east: " : "") << part << " and " << button->Path();
        if (gap < 200) ++near;
      }
    }
    if (east) EXPECT_GE(near, 1);
    player.Quit();
  }
}

// Wherever the view stands, as where it has brought a chosen building in, a building's balloon
// peeks from under none of the main menu's buttons: one that a button would cover in part gives
// way, as the names and levels do.
TEST_F(Layouts, TheCitysBalloonsGiveWayToTheMenusButtons) {
  const auto expect_clear = [&](const std::vector<const Node*>& buttons) {
    int given_way = 0;
    for (const Ref<Node>& balloon : player.Find("BuildingBalloonContainer")->Children()) {
      if (!balloon->IsActiveInTree()) continue;
      if (const Ref<CanvasGroup> group = balloon->Get<CanvasGroup>();
          group && group->Alpha() == 0) {
        ++given_way;
        continue;
      }
      for (const Node* button : buttons) {
        EXPECT_GT(Gap(DrawnPicture(*balloon->Child("Bg")), DrawnPicture(*button)), 0)
            << balloon->Path() << " and " << button->Name();
      }
    }
    EXPECT_GE(given_way, 1);
  };
  Show("1501");
  expect_clear(Buttons("Windows_MainUI"));
  player.Quit();

  // Nor from under the buttons of the row of a chosen building, which lie over the row below.
  Show("screen-3");
  player.Click("Pos1012/HomeBuilding/Icon");
  player.WaitForWindow(WindowType::Window_BuildingOperate);
  player.Wait(1);
  expect_clear(Buttons("Window_BuildingOperate/Container"));
}

// The VIP's pegasus stands where the city opens, in full view and clear of the main menu's
// buttons, with its count-down and the balloon of the day's gems: the player sees it and taps it
// without dragging the city.
TEST_F(Layouts, TheVipPegasusStandsInViewWhereTheCityOpens) {
  Show("screen-3-vip");
  const Ref<Node> pet = player.Find("VipPet");
  Ref<Node> balloon;
  for (const Ref<Node>& each : player.Find("BuildingBalloonContainer")->Children()) {
    if (!each->IsActiveInTree()) continue;
    const float off = glm::distance(each->CanvasPosition(), pet->CanvasPosition());
    if (!balloon || off < glm::distance(balloon->CanvasPosition(), pet->CanvasPosition())) {
      balloon = each;
    }
  }
  ASSERT_TRUE(balloon);
  const std::pair<const char*, Rect> parts[] = {
      {"body", Picture("VipPet/Model")},
      {"count-down", Picture("VipPet/Time")},
      {"tapped place", player.Find("VipPet/Collider")->CanvasRect()},
      {"balloon", DrawnPicture(*balloon->Child("Bg"))},
  };
  const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
  const std::vector<const Node*> buttons = Buttons("Windows_MainUI");
  for (const auto& [part, drawn] : parts) {
    ASSERT_GT(drawn.Size().x, 0) << part;
    EXPECT_EQ(drawn.Intersection(screen), drawn) << part << " off the screen";
    for (const Node* button : buttons) {
      EXPECT_GT(Gap(drawn, DrawnPicture(*button)), 0) << part << " and " << button->Name();
    }
  }
}

// Dragged behind the row of activities, the theatre's balloon gives way as a building's does: in
// the gap between two names it would join them into one.
TEST_F(Layouts, TheTheatresBalloonGivesWayToTheActivitiesNames) {
  Show("screen-3-activities");
  const Rect left = Text("GameButton_calendar_1001/Text_Name");
  const Rect right = Text("GameButton_calendar_1003/Text_Name");
  ASSERT_LT(left.max.x, right.min.x);
  const Vec2 gap{(left.max.x + right.min.x) / 2, (left.min.y + left.max.y) / 2};
  const Ref<Node> balloon = player.Find("Pos2001/Balloon");
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  scene->SetPosition(scene->Position() + gap - balloon->CanvasRect().Center());
  player.Wait(1);
  ASSERT_TRUE(balloon->CanvasRect().Contains(gap));
  const Ref<CanvasGroup> group = balloon->Get<CanvasGroup>();
  EXPECT_TRUE(group && group->Alpha() == 0);
}

// The troops' windows count the food and iron held as the city's top bar does: iron in its blue,
// and a seven-figure amount, written whole in German, at its own size with room to its pill's ends.
TEST_F(Layouts, TheTroopsWindowsCountIronAsTheCityDoes) {
  constexpr int64_t kIron = 1'093'312;
  const struct {
    const char* entry;
    const char* iron;
    const char* icon;
  } cases[] = {
      {"1125-legend", "Rect_Top/Rect_IronTok", "Image_TokIron"},
      {"5702", "Rect_Top/Rect_Iron", "Image_Iron"},
      {"5705", "Rect_Top/Rect_Iron", "Image_Iron"},
  };
  for (const auto& [entry, iron, icon] : cases) {
    Show(entry);
    player.Give([](sandbox::Player& account) {
      account.Grant({sandbox::Goods::Iron(kIron - account.Human().getIron())});
    });
    player.Wait(1);
    const auto fill = [&](const Target& bar) {
      return player.Find<Slider>(bar)->Fill()->Require<Image>()->GetSprite()->name;
    };
    // As the city's top bar and the production buildings' colour it.
    EXPECT_EQ(fill(fmt::format("{}/Slider_SliderIron", iron)), "bar_blue") << entry;
    const Ref<Node> pill = player.Find(fmt::format("{}/Slider_SliderIron", iron));
    const Ref<Label> number = pill->Parent()->GetInChildren<Label>();
    EXPECT_EQ(number->Text(), "1.093.312") << entry;
    EXPECT_EQ(number->Shown().scale, 1) << entry;
    // The pill shows from its icon's edge to its right end.
    const Rect drawn = DrawnText(*number);
    const float from = Picture(fmt::format("{}/{}", iron, icon)).max.x;
    EXPECT_GE(std::min(drawn.min.x - from, pill->CanvasRect().max.x - drawn.max.x), kLeastGap)
        << entry;
    player.Quit();
  }
}

TEST_F(Layouts, TheSevenDayGiftKeepsItsHeroTitleAndCountsApart) {
  Show("5901");
  EXPECT_GE(Gap(Text("Text_Title"), Picture("GameButton_Close")), kBesideButton);
  EXPECT_GT(Gap(player.Find("Rect_Top/Mask")->CanvasRect(), Text("Text_Desc")), 0);
  EXPECT_GT(Gap(player.Find("Rect_Top/Mask")->CanvasRect(), Text("Text_Title")), 0);

  // The fifth day pays three goods of five-figure counts.
  player.ScrollTo("ListView", "ListView/Item[4]/Button_Receive");
  const Ref<Node> rewards = player.Find("ListView/Item[4]/Rect_RewardList/Viewport/Content");
  std::vector<Rect> counts;
  for (const auto& award : rewards->PeekChildren()) {
    if (award->IsActiveInTree()) counts.push_back(DrawnText(*award->Child<Label>("Text_Num")));
  }
  ASSERT_GE(counts.size(), 3);
  for (size_t at = 1; at < counts.size(); ++at) {
    EXPECT_GE(Gap(counts[at - 1], counts[at]), kLeastGap) << "counts " << at - 1 << " and " << at;
  }
}

TEST_F(Layouts, ThePassMarksTheLevelReachedWithinItsList) {
  Show("3104-rewards");
  const Rect marker = player.Find("ListView/Group_Bottom/Image_Marker")->CanvasRect();
  const Rect row = player.Find("ListView/Rect_Frame")->CanvasRect();
  EXPECT_GE(marker.min.x, row.min.x);
  EXPECT_LE(marker.max.x, row.max.x);
}

// The quests stand in rows of three, one group under the other: a row after a group's first holds
// only its cards, and no row leaves an empty band above them.
TEST_F(Layouts, ThePassQuestRowsLeaveNoEmptyBandBetweenThem) {
  Show("3104-owned");
  const Ref<VirtualList> list = player.Find<VirtualList>("Rect_Challengs/ListView");
  std::vector<VirtualList::Row> rows = list->Rows();
  std::ranges::sort(rows, {}, &VirtualList::Row::index);
  ASSERT_GE(rows.size(), 3U);
  // What a row shows at its top, and the lowest of its cards.
  std::vector<std::pair<Rect, Rect>> shown;
  for (const VirtualList::Row& row : rows) {
    Rect top = row.node->FindPath("Quests/Quest1")->CanvasRect();
    for (const char* head : {"Title", "Rect_Title"}) {
      const Ref<Node> band = row.node->FindPath(head);
      if (band && band->IsActive()) top = band->CanvasRect();
    }
    shown.emplace_back(top, row.node->FindPath("Quests/Quest1")->CanvasRect());
  }
  for (size_t at = 1; at < shown.size(); ++at) {
    EXPECT_LE(shown[at - 1].second.min.y - shown[at].first.max.y, 60) << "above row " << at;
  }
}

// A reached level's claim button stands clear below the frame around its number.
TEST_F(Layouts, ThePassClaimButtonLeavesTheLevelsNumberFree) {
  Show("3104-level-2");
  int claims = 0;
  for (int row = 0; row < 12; ++row) {
    const std::string item = "Rect_Rewards/ListView/Item2[" + std::to_string(row) + "]";
    if (!player.Sees(item + "/Rect_Claim/GameButton_Claim")) continue;
    ++claims;
    EXPECT_GE(Gap(Picture(item + "/Rect_Claim/GameButton_Claim"),
                  Picture(item + "/Level/Rect_LevelEffect")),
              kLeastGap)
        << player.TextOf(item + "/Level/Text_Level");
  }
  EXPECT_GT(claims, 0);
}

// The pass's button that buys a level, lower than the others, holds its caption's line in the
// middle of its raised face, in both languages, whole: not shrunk past its box and up against the
// face's top.
TEST(LayoutsInALanguage, ThePassBuysALevelWithItsCaptionInTheMiddleOfItsButton) {
  // Of the button's picture, 124 high: the face above its lip.
  constexpr float kFaceTop = 3.0F / 124, kFaceBottom = 16.0F / 124;
  constexpr float kOffMiddle = 1.5;
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    ShowEntry("3104-level-2", player);
    const char kButton[] = "Group_Bottom/GameButton_Buy";
    const Rect button = player.Find(kButton)->CanvasRect();
    const float face_middle =
        (button.max.y - button.Height() * kFaceTop + button.min.y + button.Height() * kFaceBottom) /
        2;
    const Ref<Label> caption = player.Find<Label>(std::string(kButton) + "/Text");
    const Rect line = DrawnText(*caption);
    EXPECT_NEAR(line.Center().y, face_middle, kOffMiddle) << language;
    EXPECT_LE(line.Height(), caption->GetNode().CanvasRect().Height()) << language;
  }
}

TEST_F(Layouts, TheInviteTabsHelpButtonLeavesItsTextAlone) {
  Show("1134-invite");
  EXPECT_GT(Gap(Text("Rect_Invite/sub_title"), Picture("Rect_Invite/GameButton_tip")), 0);
}

TEST_F(Layouts, AMineResultLeavesTheWordBetweenTheSidesAndPaysWhatPlayPays) {
  Show("4106-fled");
  // A German fight's header reads "VS" as well.
  EXPECT_EQ(player.TextOf("Text_Versus"), "VS");
  for (const char* side : {"Rect_Sides/player", "Rect_Sides/other_player"}) {
    EXPECT_GT(Gap(Text("Text_Versus"), player.Find(side)->CanvasRect()), 0) << side;
  }
  player.Quit();
  // A won mine pays ore and a flask, and neither food nor iron.
  Show("4106");
  EXPECT_TRUE(player.SeesText("Äthererz"));
  EXPECT_FALSE(player.SeesText("Nahrung"));
  EXPECT_FALSE(player.SeesText("Eisen"));
}

// The names under a victory's items are read as two names, not as two words of one: further
// apart than the words of a name.
TEST_F(Layouts, AVictorysItemNamesStandApart) {
  constexpr float kPastAWordsSpace = 24;
  Show("1116");
  EXPECT_GE(Gap(Text("ItemForBattleResult[0]/Text_Name"), Text("ItemForBattleResult[1]/Text_Name")),
            kPastAWordsSpace);
}

// A beaten enemy's count-down to its revival stays inside the frame of its card, also in German.
TEST_F(Layouts, ABeatenWarMembersCountDownStaysOnItsCard) {
  constexpr float kInsideTheFrame = 8;
  Show("screen-7-beaten");
  int shown = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string item = fmt::format("Rect_Up/Item{}/AllianceWarMemberItem", slot);
    if (!player.Sees(item + "/Rect_Time")) continue;
    ++shown;
    const Rect card = player.Find(item + "/Image_Bg")->CanvasRect();
    EXPECT_GE(Picture(item + "/Rect_Time/Clock").min.x - card.min.x, kInsideTheFrame) << item;
    EXPECT_GE(card.max.x - Text(item + "/Rect_Time/Text_Time").max.x, kInsideTheFrame) << item;
  }
  EXPECT_GT(shown, 0);
}

// A player's name is shown whole where its row has the room, its type a little smaller if need
// be: in an alliance's member list, on the war map's cards and in the titan's damage list.
TEST_F(Layouts, PlayersNamesAreShownWholeInTheirRows) {
  const std::string war_card = "Rect_Down/Item1/AllianceWarMemberItem/NameRow/Text_Name";
  const struct {
    const char* entry;
    std::string label;
    const char* language;
    const char* name;
  } kCases[] = {
      {"1803", "Texts/Text_Name", "en", "Aldric Stormbane"},
      {"1803", "Texts/Text_Name", "de", "Aldric Sturmfluch"},
      {"screen-7", war_card, "en", "Bryn Ironsong"},
      {"screen-7", war_card, "de", "Lena Größe"},
      {"1812", "Body/Text_Name", "en", "Aldric Stormbane"},
      {"1812", "Body/Text_Name", "de", "Aldric Sturmfluch"},
  };
  for (const auto& [entry, label_path, language, name] : kCases) {
    Driver in_language{{}, language};
    ShowEntry(entry, in_language);
    const Ref<Label> label = in_language.Find<Label>(label_path);
    const float full_size = label->FontSize();
    label->SetText(name);
    in_language.Wait(0.2);
    EXPECT_FALSE(label->Shown().truncated) << entry << " " << name;
    EXPECT_GE(label->FontSize(), full_size * 0.8F) << entry << " " << name;
  }
}

// A name too long for its row even in a smaller type keeps the type of the names beside it and
// is cut: on the war map's cards, the player's own among the others, and in the member list.
TEST_F(Layouts, ANameTooLongForItsRowIsCutInTheOthersType) {
  const std::string war_cards = "Rect_Down/Item{}/AllianceWarMemberItem";
  Show("screen-7");
  std::optional<int> own;
  for (int slot = 1; slot <= 5 && !own; ++slot) {
    if (player.Sees(fmt::format(fmt::runtime(war_cards), slot) + "/Image_SelfBg")) own = slot;
  }
  ASSERT_TRUE(own);
  const Ref<Label> mine =
      player.Find<Label>(fmt::format(fmt::runtime(war_cards), *own) + "/NameRow/Text_Name");
  mine->SetText("Greta Eisenfaust");
  player.Wait(0.2);
  EXPECT_TRUE(mine->Shown().truncated);
  int others = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string card = fmt::format(fmt::runtime(war_cards), slot);
    if (slot == *own || !player.Sees(card)) continue;
    ++others;
    EXPECT_EQ(mine->FontSize(), player.Find<Label>(card + "/NameRow/Text_Name")->FontSize())
        << card;
  }
  EXPECT_GT(others, 0);

  Driver in_list{{}, "de"};
  ShowEntry("1803", in_list);
  const Ref<Label> member = in_list.Find<Label>("Texts/Text_Name");
  const float full_size = member->FontSize();
  member->SetText("Aldric Sturmfluch von Dornenlied-Eisenfaust");
  in_list.Wait(0.2);
  EXPECT_TRUE(member->Shown().truncated);
  EXPECT_EQ(member->FontSize(), full_size);
}

// The picked hero's card keeps its name whole, also the longest, and its gold mark stops above the
// name rather than running through it.
TEST_F(Layouts, ThePickedHerosNameStandsWholeBelowItsMark) {
  const std::string card = "scrollViewLoop_HeroLoopList/Item[0]";
  for (const auto& [language, name] :
       {std::pair{"en", "Tilly the Bellringer"}, std::pair{"de", "Thornmund der Ältere"}}) {
    Driver in_language{{}, language};
    ShowEntry("6202-picked", in_language);
    ASSERT_TRUE(in_language.Sees(card + "/obj_TouchShow")) << language;
    const Ref<Label> label = in_language.Find<Label>(card + "/Text_HeroName");
    const float full_size = label->FontSize();
    label->SetText(name);
    in_language.Wait(0.2);
    EXPECT_FALSE(label->Shown().truncated) << name;
    EXPECT_GE(label->FontSize(), full_size * 0.8F) << name;
    const Rect mark = in_language.Find(card + "/obj_TouchShow")->CanvasRect();
    EXPECT_GE(mark.min.y, DrawnText(*label).max.y) << name;
  }
}

// On the card of a revealed hero, every hero's name, also the longest, stands clear of the element
// badge at its left, whole and readable.
TEST_F(Layouts, ARevealedHerosNameKeepsClearOfItsElementBadge) {
  for (const char* language : {"en", "de"}) {
    Driver in_language{{}, language};
    ShowEntry("2103", in_language);
    const Ref<Label> label = in_language.Find<Label>("PropertyUI/Obj/NameText");
    const Rect badge = DrawnPicture(*in_language.Find("PropertyUI/Obj/RalutionImage"));
    for (const ConfHero& hero : ConfHero::array()) {
      const std::string name = Tr(hero.name);
      label->SetText(name);
      in_language.Wait(0.2);
      EXPECT_GE(Gap(DrawnText(*label), badge), kLeastGap) << language << " " << name;
      EXPECT_FALSE(label->Shown().truncated) << language << " " << name;
      EXPECT_GE(label->Shown().scale, 0.8F) << language << " " << name;
    }
  }
}

// A mining team's time held stands inside its plate with room at both ends, also where German
// spells out hours and minutes.
TEST_F(Layouts, AMiningTeamsTimeHeldStaysInsideItsBar) {
  constexpr float kInsideTheBar = 8;
  for (const char* language : {"de", "en"}) {
    Driver in_language{{}, language};
    ShowEntry("4109", in_language);
    const std::string bar = "Rect_Mining/Rect_Progress";
    ASSERT_TRUE(in_language.Sees(bar + "/Text_Time")) << language;
    const Rect edge = in_language.Find(bar)->CanvasRect();
    const Rect time = DrawnText(*in_language.Find<Label>(bar + "/Text_Time"));
    EXPECT_GE(time.min.x - edge.min.x, kInsideTheBar) << language;
    EXPECT_GE(edge.max.x - time.max.x, kInsideTheBar) << language;
    // Its line, not only its letters, lies within the bar's height.
    EXPECT_GE(time.min.y, edge.min.y) << language;
    EXPECT_LE(time.max.y, edge.max.y) << language;
  }
}

// A custom pack's slot lists its rewards five to a row, each whole inside the list, with its tip.
TEST_F(Layouts, ACustomPacksRewardsStandWholeInTheirList) {
  for (const std::string_view entry : {"6102", "6105"}) {
    Show(entry);
    const Rect list = player.Find("Rect_DropList/Rect_Resource")->CanvasRect();
    int whole = 0;
    for (int cell = 1; cell <= 5; ++cell) {
      const std::string path = fmt::format("RowItem[0]/Cell{}", cell);
      if (!player.Sees(path)) continue;
      for (const std::string& part : {path, path + "/GameButton_Tip"}) {
        const Rect shown = player.Find(part)->CanvasRect();
        EXPECT_GE(shown.min.x, list.min.x) << entry << " " << part;
        EXPECT_LE(shown.max.x, list.max.x) << entry << " " << part;
      }
      ++whole;
    }
    EXPECT_GT(whole, 0) << entry;
  }
}

// A trail chest's stock, its help and its price stand below the box of its rewards, not on its
// border.
TEST_F(Layouts, ATrailChestsPriceAndStockStandClearOfItsRewardsBox) {
  for (const char* language : {"de", "en"}) {
    Driver in_language{{}, language};
    ShowEntry("6501", in_language);
    const std::string card = "CustomizedGiftPackageItem[0]";
    const Rect box = in_language.Find(card + "/Image_Reward")->CanvasRect();
    for (const char* part : {"GameButton_Buy", "GameButton_Help"}) {
      EXPECT_GE(box.min.y - in_language.Find(card + "/" + part)->CanvasRect().max.y, kLeastGap)
          << language << " " << part;
    }
    EXPECT_GE(box.min.y - DrawnText(*in_language.Find<Label>(card + "/Text_Purchase")).max.y,
              kLeastGap)
        << language;
  }
}

TEST_F(Layouts, TheTutorialsWordsOnTheCityLeaveTheCastleInSight) {
  Show("guide-mask-text");
  EXPECT_GT(Gap(player.Find("GuideText2")->CanvasRect(), DrawnPicture(*player.Find("Pos1001"))), 0);
}

// On the cards of the list to choose from, which are shorter than the team's, the help button
// leaves the talent badge in sight, and why a card cannot be chosen reads clear of its level.
TEST_F(Layouts, AHeroCardsHelpButtonLeavesWhyItCannotBeChosenReadable) {
  Show("1209");
  const Ref<Node> help = player.Find("GameButton_Question");
  const Ref<Node> card = help->Parent();
  const Ref<Label> why = card->Child<Label>("Text_NoTouch");
  ASSERT_FALSE(why->Text().empty());
  EXPECT_GT(Gap(DrawnText(*why), DrawnPicture(*help)), 0) << why->Text();
  EXPECT_GT(Gap(DrawnText(*why), DrawnText(*card->Child<Label>("Text_HeroLevel"))), 0);
  int badges = 0;
  for (const Ref<Label>& talents : player.Find("Scroll_Pick")->GetAllInChildren<Label>()) {
    if (talents->GetNode().Name() != "Text_TalentLevel" || !talents->GetNode().IsActiveInTree())
      continue;
    ++badges;
    const Ref<Node> its_help = talents->GetNode().Parent()->Parent()->Parent()->Parent();
    EXPECT_GT(Gap(DrawnText(*talents), DrawnPicture(*its_help->Child("GameButton_Question"))), 0)
        << its_help->Path();
  }
  EXPECT_GT(badges, 0);
}

TEST_F(Layouts, TheInviteTabOfANewPlayerFadesItsListIntoTheWindow) {
  player.LogIn();
  player.Give([](sandbox::Player& account) { account.Human().setLevel(3); });
  player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
  const Ref<Image> fade = player.Find<Image>("Rect_Invite/ScrollView/Viewport/Image (1)");
  ASSERT_TRUE(fade->GetNode().IsActiveInTree());
  const Color tint = fade->Tint();
  EXPECT_LT(tint.r + tint.g + tint.b, 1) << "a white block under the list";
}

// Long German words keep most of their size: shrunk much further, a text reads as small print.
TEST_F(Layouts, LongGermanWordsKeepMostOfTheirSize) {
  constexpr float kLeastScale = 0.85F;
  const struct {
    const char* entry;
    const char* key;
  } kCases[] = {
      {"1802-war-preparation", "alliance_war_team_empty"},
      {"screen-7", "alliance_war_team_empty_desc"},
      {"screen-5-boon", "chapter_name_25"},
      {"4100", "UI_Windows_Minewar_battle_record"},
      {"4109", "UI_Windows_Minewar_battle_record"},
      {"5010", "chapter_mission_claim"},
      {"1209-items", "edit_team_item_down"},
      {"1302-modes", "level_sweep"},
      {"1207", "hero_ascension_by_item"},
      {"guide-dialog-left", "guide_skip"},
      {"1115", "hero_animation_skip"},
      {"1701", "blacksmith_craft_panel_btn_006"},
      {"5803-played", "raids_tournament_rewards_btn"},
      {"1204-max", "hero_info_break_through_short"},
      // The shop's fifth tab and the names on its gift cards.
      {"2301-gifts", "shop_tab_items"},
      {"2301-gifts", "gift_feature_302"},
      {"2301-gifts", "gift_feature_303"},
      {"2301-gifts", "gift_feature_304"},
      // The names of offers on their ribbons.
      {"2523", "gift_offer_1201"},
      {"2524", "gift_offer_1202"},
      {"2538", "gift_offer_1203"},
      {"4113", "gift_offer_1204"},
      // A chest's rewards, whose names stand at the size of the one that shrinks most.
      {"2105", "troop_name_4301"},
  };
  for (const auto& [entry, key] : kCases) {
    Show(entry);
    const std::string label = "text=" + Tr(key);
    const Ref<Label> shown = player.Find<Label>(label);
    // A name fitted alike with others is measured against its own size, before the set shrank.
    const AlikeSize* alike = shown->GetNode().Peek<AlikeSize>();
    const float own = alike ? alike->own : shown->FontSize();
    EXPECT_GE(shown->FontSize() * shown->Shown().scale, kLeastScale * own) << entry << " " << label;
    player.Quit();
  }
}

// The hero's buttons write their captions at their one size, in either language: the fourth
// breaks its one word over two lines rather than shrinking, and with it the others fitted alike,
// beside "Talents" and "Evolve".
TEST(LayoutsOfTheHero, TheButtonsCaptionsKeepTheirSize) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    ShowEntry("1204-max", player);
    for (const char* button : {"GameButton_Talent", "GameButton_LevelUp", "GameButton_Evolution",
                               "GameButton_BreakThrough"}) {
      const Ref<Label> label = player.Find(button)->GetInChildren<Label>();
      const AlikeSize* alike = label->GetNode().Peek<AlikeSize>();
      const float own = alike ? alike->own : label->FontSize();
      EXPECT_FALSE(label->Shown().truncated) << language << " " << button;
      EXPECT_EQ(label->FontSize() * label->Shown().scale, own) << language << " " << button;
    }
  }
}

// The names drawn, each with the size it is drawn at, stand within 4 % of one size.
template <typename Drawn>
void ExpectOneSize(const Drawn& drawn, const std::string& where) {
  constexpr float kMostApart = 1.04F;
  const auto [least, most] =
      std::ranges::minmax_element(drawn, {}, [](const auto& name) { return name.second; });
  EXPECT_LE(most->second, least->second * kMostApart)
      << where << ": \"" << least->first << "\" at " << least->second << " beside \"" << most->first
      << "\" at " << most->second;
}

// Names of one kind side by side (the cells of one list, the heads of one row) are drawn at one
// size: a long one that had to shrink to fit its place does not stand smaller than the rest.
TEST_F(Layouts, NamesOfOneKindSideBySideAreDrawnAtOneSize) {
  const struct {
    const char* entry;
    const char* container;
    const char* names;         // The start of the labels' names.
    bool count_downs = false;  // Only the texts with figures among them.
    int row = -1;              // Of a list that recycles its cells: shown from this row.
  } kCases[] = {
      {"1209-items", "Scroll_ItemList", "Text_Name"},
      {"1209-troops", "Rect_Slots", "Text_Name"},
      {"1209", "Rect_Slots", "Text_HeroName"},
      {"1209", "Scroll_Pick", "Text_HeroName"},
      {"1202", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"1202-full", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"1116-loot", "Rect_Items", "Text_Name"},
      {"1140", "Image_HeadBg", "Text_Name"},
      {"1144", "scrollViewLoop_HeadList", "Text_Name"},
      {"1144-frames", "scrollViewLoop_HeadBgList", "Text_Name"},
      {"1807", "Ranks", "Rank"},
      {"2301-items", "scrollViewLoop_BattleList", "Text_Name"},
      {"3305-full", "ScrollViewLoop_List", "Text_Name"},
      {"5901-bought", "ListView", "Text (TMP)", true},
      {"hero-cards", "scrollViewLoop_HeroLoopList", "Text_NoTouch"},
      {"1202-full", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"1205", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"1900", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"1209", "Rect_Slots", "Text_HeroName"},
      {"1209", "Scroll_Pick", "Text_HeroName"},
      {"2101", "Window_Summon/ScrollView", "TitleText"},
      {"2101", "Window_Summon/ScrollView", "TitleText", false, 5},
      {"6202", "scrollViewLoop_HeroLoopList", "Text_HeroName"},
      {"4117", "ScrollView", "Text_State"},
      {"4117-mid-week", "ScrollView", "Text_State"},
      {"2101-vip", "Window_Summon/ScrollView", "TitleText"},
      {"2306", "Window_BuyVip", "Text_Desc"},
      {"2527", "Button_Group", "Text_Name"},
      {"screen-4", "Screen_WorldMap", "Text_LockName"},
      {"screen-4-second-map", "Screen_WorldMap", "Text_Name"},
      {"screen-5", "Screen_WorldMapS2", "Text_LockName"},
      {"screen-8", "Screen_WorldMapS3", "Text_LockName"},
      {"screen-9", "Screen_WorldMapS4", "Text_LockName"},
      {"screen-10", "Screen_WorldMapS5", "Text_LockName"},
      {"3104", "Rect_Challengs/ListView", "Text_Name"},
      {"3104-owned", "Rect_Challengs/ListView", "Text_Name"},
      {"1813", "Footer", "Text"},
      {"1802-war-preparation", "Contest", "Text_Name"},
      {"2301-gifts", "scrollViewLoop_GiftList", "title"},
      {"2301-gifts", "scrollViewLoop_GiftList", "price"},
      {"2301-gems", "scrollViewLoop_ShopList", "name"},
      {"2301-gems", "scrollViewLoop_ShopList", "title"},
      {"5500", "Scroll_Task", "Text_TaskDes"},
      {"4101", "AttackList", "result"},
      {"4105", "Rect_Rewards", "num"},
      {"3304", "ScrollViewLoop", "Text_Name"},
      {"1303", "Rect_Rewards", "Text_Name"},
      {"1304-first-chest-hero", "Rect_Rewards", "Text_Name"},
      {"2310", "LayoutItemList", "Desc"},
      {"2104-troops", "ScrollViewLoop", "Text_Name"},
      {"2104-heroes", "ScrollViewLoop", "Text_Name"},
  };
  for (const auto& [entry, container, names, count_downs, row] : kCases) {
    Show(entry);
    if (row >= 0) {
      player.Find<VirtualList>(container)->JumpTo(row);
      player.Wait(0.5);
    }
    std::vector<std::pair<std::string, float>> drawn;
    player.Find(container)->Walk([&](Node& node) {
      const Ref<Label> label = node.Get<Label>();
      if (!label || !node.IsActiveInTree() || !node.Name().starts_with(names)) return;
      if (label->PlainText().empty()) return;
      const auto digit = [](char it) { return it >= '0' && it <= '9'; };
      if (count_downs && !std::ranges::any_of(label->PlainText(), digit)) return;
      drawn.emplace_back(label->PlainText(), label->FontSize() * label->Shown().scale);
    });
    ASSERT_GE(drawn.size(), 2U) << entry;
    ExpectOneSize(drawn, entry);
    player.Quit();
  }
}

// The season pass quests' names, drawn at the size of the longest over the whole list, keep most
// of their own size in either language: small print beneath a card's edge would read as less than
// the description below it.
TEST_F(Layouts, TheSeasonPassQuestsNamesKeepMostOfTheirSize) {
  constexpr float kLeastScale = 0.85F;
  for (const char* language : {"en", "de"}) {
    Driver in_language{{}, language};
    ShowEntry("3104", in_language);
    int names = 0;
    in_language.Find("Rect_Challengs/ListView")->Walk([&](Node& node) {
      const Ref<Label> name = node.Get<Label>();
      const AlikeSize* size = node.Peek<AlikeSize>();
      if (!name || !size || node.Name() != "Text_Name" || !node.IsActiveInTree()) return;
      ++names;
      EXPECT_GE(name->FontSize() * name->Shown().scale, kLeastScale * size->own)
          << language << " " << name->PlainText();
    });
    EXPECT_GE(names, 3) << language;
  }
}

// Labels of one kind down the whole of a list that makes its rows only as they scroll into view
// stand at one size in either language, also the long ones that must shrink to fit and come into
// view only further down: the pools' titles of the summon list, the counts of the seven days'
// rewards.
TEST_F(Layouts, LabelsOfOneKindDownAWholeListStandAtOneSize) {
  const struct {
    const char* entry;
    const char* list;
    const char* names;
  } kCases[] = {
      {"2101", "Window_Summon/ScrollView", "TitleText"},
      {"5901", "Root/ListView", "Text_Num"},
  };
  for (const char* language : {"en", "de"}) {
    Driver in_language{{}, language};
    for (const auto& [entry, list_path, names] : kCases) {
      ShowEntry(entry, in_language);
      const Ref<VirtualList> list = in_language.Find<VirtualList>(list_path);
      std::map<std::string, float> drawn;
      for (int row = 0; row < list->Count(); ++row) {
        list->JumpTo(row);
        in_language.Wait(0.2);
        list->GetNode().Walk([&](Node& node) {
          const Ref<Label> label = node.Get<Label>();
          if (!label || node.Name() != names || !node.IsActiveInTree()) return;
          if (!label->PlainText().empty())
            drawn[label->PlainText()] = label->FontSize() * label->Shown().scale;
        });
      }
      ASSERT_GE(drawn.size(), 5U) << entry << " " << language;
      ExpectOneSize(drawn, std::string(entry) + " " + language);
      in_language.Quit();
    }
  }
}

// The cards of a summon's result, of troops or of heroes, write their names at one size down the
// whole row, also those that scroll into view later, and inside the card's frame: a long one does
// not reach into its trim. A row of troops reads at about the size of a row of heroes.
TEST_F(Layouts, ASummonsResultNamesItsCardsAtOneSizeInsideTheirFrames) {
  // The trim is painted in about the outer third of the frame's slice border.
  constexpr float kTrimShare = 0.35F;
  // Troops' names, single words that German runs long, read near the size of heroes' names.
  constexpr float kNearTheHeroes = 0.9F;
  for (const char* language : {"de", "en"}) {
    Driver in_language{{}, language};
    std::map<std::string, float> smallest;
    for (const char* entry : {"2104-troops", "2104-heroes"}) {
      ShowEntry(entry, in_language);
      const Ref<ScrollViewLoop> list = in_language.Find<ScrollViewLoop>("ScrollViewLoop");
      std::map<std::string, float> drawn;
      for (const int first : {0, list->MaxCount - 1}) {
        list->InitScrollView(first, true, false);
        in_language.Wait(0.2);
        for (const Ref<Node>& card : list->Content()->Children()) {
          if (!card->IsActiveInTree()) continue;
          const Ref<Label> name = card->Child<Label>("Text_Name");
          drawn[name->PlainText()] = name->FontSize() * name->Shown().scale;
          const Ref<Image> frame = card->Child<Image>("Image_Bg");
          const Sprite& sprite = *frame->GetSprite();
          const float trim = sprite.border.left * sprite.scale * kTrimShare;
          const Rect inside = frame->GetNode().CanvasRect();
          const Rect text = DrawnText(*name);
          EXPECT_GE(text.min.x, inside.min.x + trim) << entry << " " << name->PlainText();
          EXPECT_LE(text.max.x, inside.max.x - trim) << entry << " " << name->PlainText();
        }
      }
      ASSERT_EQ(drawn.size(), 10U) << entry << " " << language;
      ExpectOneSize(drawn, std::string(entry) + " " + language);
      smallest[entry] = std::ranges::min(drawn | std::views::values);
      in_language.Quit();
    }
    EXPECT_GE(smallest["2104-troops"], smallest["2104-heroes"] * kNearTheHeroes) << language;
  }
}

// The first naming's portraits write their captions clear of the gold frame of the chosen one.
TEST_F(Layouts, TheFirstNamingsCaptionsStandInsideTheChosenFrame) {
  // The trim is painted in about the outer third of the frame's slice border; the words keep a
  // little space from it.
  constexpr float kTrimShare = 0.35F;
  constexpr float kClearance = 6;
  for (const char* language : {"de", "en"}) {
    Driver in_language{{}, language};
    ShowEntry("1140", in_language);
    for (int item = 1; item <= 6; ++item) {
      const std::string head = fmt::format("HeadItem{}", item);
      in_language.Click(head);
      const Ref<Image> frame = in_language.Find<Image>(head + "/Image_Select/Glow");
      ASSERT_TRUE(frame->GetNode().IsActiveInTree()) << head;
      const Sprite& sprite = *frame->GetSprite();
      const float trim = sprite.border.right * sprite.scale * kTrimShare;
      const Rect text = DrawnText(*in_language.Find<Label>(head + "/Text_Name"));
      EXPECT_LE(text.max.x, frame->GetNode().CanvasRect().max.x - trim - kClearance)
          << head << " " << in_language.TextOf(head + "/Text_Name");
    }
    in_language.Quit();
  }
}

// Of buttons side by side, one with a longer caption is not drawn in a smaller type than the first,
// the plainest one: a smaller caption reads as a lesser button.
TEST_F(Layouts, ButtonsSideBySideWriteTheirCaptionsAlike) {
  constexpr float kLeastShare = 0.95F;
  const struct {
    const char* entry;
    std::vector<const char*> buttons;
  } kCases[] = {
      {"6201", {"Rect_Down/OneBtn", "Rect_Down/TenBtn", "Rect_Down/Ten3Btn"}},
      {"6701", {"Rect_Down/OneBtn", "Rect_Down/TenBtn", "Rect_Down/Ten3Btn"}},
      {"2802", {"Rect_Bottom/GameButton_Cancle", "Rect_Bottom/GameButton_Reset"}},
      {"1204",
       {"Rect_GameButtons/GameButton_Talent", "Rect_GameButtons/GameButton_LevelUp",
        "Rect_GameButtons/GameButton_Ascend", "Rect_GameButtons/GameButton_Evolution"}},
      {"1204-max",
       {"Rect_GameButtons/GameButton_Talent", "Rect_GameButtons/GameButton_LevelUp",
        "Rect_GameButtons/GameButton_Evolution", "Rect_GameButtons/GameButton_BreakThrough"}},
      {"1209", {"Buttons/GameButton_AutoFill", "Buttons/GameButton_Battle"}},
      {"1901",
       {"Buttons/GameButton_Fight", "Buttons/GameButton_Another", "Buttons/GameButton_EditTeam"}},
      {"1819", {"Toggle_Menu/Content/Item1", "Toggle_Menu/Content/Item2"}},
      {"1902-alliance",
       {"Rect_AllianceInfo/gameButton_View", "Rect_Button/gameButton_Left",
        "Rect_Button/gameButton_Right"}},
      {"1902-recall",
       {"Rect_AllianceInfo/gameButton_View", "Rect_Button/GameButton_LeagueDismiss"}},
  };
  for (const char* language : {"en", "de"}) {
    Driver in_language({}, language);
    for (const auto& [entry, buttons] : kCases) {
      ShowEntry(entry, in_language);
      const auto drawn = [&](const char* button) {
        // The caption is the button's first text; a price follows it.
        const Ref<Label> label = in_language.Find(button)->GetInChildren<Label>();
        return label->FontSize() * label->Shown().scale;
      };
      for (const char* button : buttons) {
        EXPECT_GE(drawn(button), kLeastShare * drawn(buttons.front()))
            << entry << " " << language << " " << button;
      }
      in_language.Quit();
    }
  }
}

// The cards of a team shown at a glance are drawn at a fraction of their size, and so are their
// words: what a player must read on them stays readable at that scale.
TEST_F(Layouts, TheWordsOfSmallCardsReadAtTheirScale) {
  const auto tiny = [](Node& root) {
    Problems problems;
    CheckTexts(root, {}, problems);
    std::erase_if(problems, [](const std::string& it) { return it.find("drawn at") == it.npos; });
    return problems;
  };
  for (const char* entry : {"1221-attack", "1817", "4109", "1213"}) {
    Show(entry);
    EXPECT_THAT(tiny(Service<Scene>().Root()), testing::IsEmpty()) << entry;
    player.Quit();
  }
  // The check itself sees a text shrunk by what holds it, not only by its own size.
  Show("1817");
  const Ref<Label> empty =
      player.Find<Label>("Item1/artifactArea/artifactItem/GameButton_NoData/Rect_Empty");
  empty->GetNode().SetScale(0.5F);
  EXPECT_THAT(tiny(Service<Scene>().Root()),
              testing::ElementsAre(testing::HasSubstr("Rect_Empty")));
}

// What a check of the gallery finds on the screen.
Problems FoundBy(void (*check)(Node&, Problems&)) {
  Problems problems;
  check(Service<Scene>().Root(), problems);
  return problems;
}

// Written in turn on the gem counter of the entry that `player` shows, each of the `faulty` texts
// makes `check` find one problem, which names what is wrong with it, and none of the `sound` ones
// makes it find any.
void ExpectTheCheckTells(Driver& player, void (*check)(Node&, Problems&),
                         std::span<const std::pair<const char*, const char*>> faulty,
                         std::initializer_list<const char*> sound) {
  const Ref<Label> label = player.Find<Label>("Rect_Top/Rect_Gem/Text_Value");
  for (const auto& [text, what] : faulty) {
    label->SetText(text);
    EXPECT_THAT(FoundBy(check), testing::ElementsAre(testing::HasSubstr(what))) << text;
  }
  for (const char* text : sound) {
    label->SetText(text);
    EXPECT_THAT(FoundBy(check), testing::IsEmpty()) << text;
  }
}

// The gallery's check finds such names wherever they stand: of two quests in one row of the
// season pass, a name that shrank to fit is said with its path and its text.
TEST_F(Layouts, TheGalleryFindsNamesOfOneKindAtTwoSizes) {
  Show("3104");
  EXPECT_THAT(FoundBy(CheckAlikeSizes), testing::IsEmpty());
  const Ref<Label> name = player.Find<Label>("Item2/Quests/Quest3/Text_Name");
  name->SetText("Kämpfe in jedem Kapitel des Feldzugs");
  player.Wait(0.1);
  EXPECT_THAT(FoundBy(CheckAlikeSizes),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("Quest3/Text_Name"),
                                                  testing::HasSubstr(name->PlainText()))));
}

// However a name came by its size, one drawn far smaller than the same name of the other rows of
// its list reads as small print among them, and the check says so; a little smaller is left alone.
TEST_F(Layouts, TheGalleryFindsANameDrawnFarSmallerThanTheOtherRows) {
  Show("2201");
  const Ref<Label> name = player.Find<Label>("Item[2]/mPlayerNameText");
  const float size = name->FontSize();
  const struct {
    float share;
    bool found;
  } kCases[] = {{0.6F, true}, {0.9F, false}};
  for (const auto& [share, found] : kCases) {
    name->SetFontSize(size * share);
    player.Wait(0.1);
    if (found) {
      EXPECT_THAT(FoundBy(CheckAlikeSizes),
                  testing::ElementsAre(testing::AllOf(testing::HasSubstr("far smaller"),
                                                      testing::HasSubstr(name->PlainText()))))
          << share;
    } else {
      EXPECT_THAT(FoundBy(CheckAlikeSizes), testing::IsEmpty()) << share;
    }
  }
}

// A German picture writes its numbers, units and words the German way; the gallery's check says
// where one is English.
TEST_F(Layouts, GermanPicturesWriteNumbersAndWordsTheGermanWay) {
  for (const char* entry : {"4117", "3003", "3306", "1803", "2201", "5100-expired"}) {
    Show(entry);
    EXPECT_THAT(FoundBy(CheckGerman), testing::IsEmpty()) << entry;
    player.Quit();
  }
  Show("4117");
  const std::pair<const char*, const char*> kEnglish[] = {
      {"Lädt 50.00%", "a decimal point"},
      {"1,5%", "a percent sign"},
      {"Punkte: 7,430", "thousands marked with commas"},
      {"x10000", "a long number"},
      {"x2000", "a long number"},
      {"4518 / 5060", "a long number"},
      {"+10.00 %", "a decimal point"},
      {"100K", "an English abbreviation"},
      {"1800s", "an English unit of time"},
      {"480/h", "an English unit of time"},
      {"13 Tage 23 Std", "without its point"},
      {"Chance: 1,5 %", "a space a line may break at"},
      {"2 Std. 5 Min.", "a space a line may break at"},
      {"in 3 Tagen", "a space a line may break at"},
      {"vor 4 Min", "without its point"},
      {"Lv5", "an English level"},
      {"Loading", "an English text"},
      {"1. Edric the Bold", "an English sample name"},
      {"Ravens", "an English sample name"},
      {"am 01/01/2024 00:00:00 abgelaufen", "an English date"},
      {"12/31/24", "an English date"},
  };
  ExpectTheCheckTells(player, CheckGerman, kEnglish,
                      {"Lädt 50,00\u00a0%", "x10.000", "x2.000", "999", "4\u00a0Min. 10\u00a0Sek.",
                       "St. 5", "1.0.3", "31.12.2026", "01.01.2024 00:00", "12:30", "10/12",
                       "Konto: F4241", "Goldene Greifen", "Edric der Kühne"});
}

// An English picture marks the thousands of its whole numbers with commas and its decimals with a
// point; the gallery's check says where a number is bare or written the German way.
TEST_F(Layouts, EnglishPicturesWriteNumbersTheEnglishWay) {
  Driver in_english{{}, "en"};
  ShowEntry("4117", in_english);
  const std::pair<const char*, const char*> kGerman[] = {
      {"2400", "a long number without thousands commas"},
      {"x32000", "a long number"},
      {"Upgrade 32000", "a long number"},
      {"4518 / 5060", "a long number"},
      {"Chance: 1,5%", "a decimal comma"},
      {"Points: 32.000", "thousands marked with points"},
      {"50 %", "a space before a percent sign"},
      {"50\u00a0%", "a space before a percent sign"},
      {"ends 31.12.2024", "a German date"},
  };
  ExpectTheCheckTells(
      in_english, CheckEnglish, kGerman,
      {"32,000", "x2,400", "1,000,000", "999", "1.5%", "0.125", "Account: F4241", "12:30",
       "12/31/2024", "expired on 01/01/2024 00:00:00", "1.0.3", "10/12", "Lv. 5"});
}

// How many of the problems that a check of the gallery finds on the screen name `what`.
template <class Check>
long found(Check check, std::string_view what) {
  Problems problems;
  check(Service<Scene>().Root(), problems);
  return std::ranges::count_if(problems,
                               [&](const std::string& it) { return it.find(what) != it.npos; });
}
void covered(Node& root, Problems& problems) { CheckCoveredTexts(root, problems); }
void cut(Node& root, Problems& problems) { CheckCutTexts(root, problems); }

// The check finds nothing that names `what` in the entry's picture, in English or in German.
template <class Check>
void ExpectNoneInEitherLanguage(std::string_view entry, Check check, std::string_view what) {
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    ShowEntry(entry, player);
    EXPECT_EQ(found(check, what), 0) << language;
  }
}

// A dialog's title keeps most of its size on its ribbon, as those of the other
// dialogs do; the gallery's check sees one that shrinks further, and not an offer's long name.
TEST_F(Layouts, DialogTitlesKeepMostOfTheirSizeOnTheirRibbon) {
  const auto shrunk = [] {
    Problems problems;
    CheckTexts(Service<Scene>().Root(), {}, problems);
    std::erase_if(problems,
                  [](const std::string& it) { return it.find("title shrunk") == it.npos; });
    return problems;
  };
  for (const char* language : {"en", "de"}) {
    Driver in_language({}, language);
    for (const char* entry :
         {"6102", "6105", "3212", "3221", "1703", "1603", "1604", "1704", "3303", "3304", "5404",
          "1117", "1121-tower", "1121-raid", "2601", "7311", "2312", "2105-pass-level", "3107",
          "4118", "start-refused", "unreadable", "sandbox-login-unsaved", "sandbox-store-unsaved",
          // Last: it keeps the developer's login for the games after it.
          "1101-debug"}) {
      ShowEntry(entry, in_language);
      EXPECT_THAT(shrunk(), testing::IsEmpty()) << entry << " " << language;
      in_language.Quit();
    }
  }
  Show("6102");
  player.Find<Label>("Rect_Top/Text_Title")->SetText("Wähle eine Belohnung für den Platz");
  player.Wait(0);
  EXPECT_THAT(shrunk(), testing::ElementsAre(testing::HasSubstr("Rect_Top/Text_Title")));
  player.Quit();
  // A title of another name on a dialog's ribbon is its title all the same.
  Show("3107");
  player.Find<Label>("Panel/Title/Text")->SetText("SEASON OF THE BANNER AND THE CROWN");
  player.Wait(0);
  EXPECT_THAT(shrunk(), testing::ElementsAre(testing::HasSubstr("Panel/Title/Text")));
  player.Quit();
  Show("2524");
  player.Find<Label>("TitleBg/Title")->SetText("Herausforderungsangebot des Tages");
  player.Wait(0);
  EXPECT_THAT(shrunk(), testing::IsEmpty());
}

// The gallery sees a text that a button of its window lies over, texts that the screen's edge
// cuts, and mark-up that a plain text shows as it is.
TEST_F(Layouts, TheChecksSeeCoveredAndCutTextsAndMarkUp) {
  const auto texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  Show("1805");
  EXPECT_EQ(found(covered, "covered"), 0);
  EXPECT_EQ(found(cut, "cut"), 0);
  EXPECT_EQ(found(texts, "mark-up"), 0);

  const Ref<Label> caption = player.Find<Label>("Rect_Notice/Caption");
  const Ref<Node> close = player.Find("Window_AllianceOptionStting/Panel/GameButton_Close");
  close->SetCanvasPosition(DrawnText(*caption).Center());
  player.Wait(0);
  EXPECT_EQ(found(covered,
                  "by Window_AllianceOptionStting/Panel/GameButton_Close in "
                  "Window_AllianceOptionStting/Panel/Rect_Notice/Caption"),
            1);

  caption->SetRich(false);
  caption->SetText("<Area 1 Rich Mine>");
  EXPECT_EQ(found(texts, "mark-up shown as it is in Window_AllianceOptionStting/Panel/Rect_Notice"),
            1);

  const Ref<Node> panel = player.Find("Window_AllianceOptionStting/Panel");
  panel->SetCanvasPosition(panel->CanvasPosition() + Vec2(700, 0));
  player.Wait(0);
  EXPECT_GT(found(cut, "by the screen's right edge"), 0);
}

// The war's team editor keeps the enemy's name and points inside the gold frame of the panel they
// lie on, and the gallery sees a name set back against the frame's corner.
TEST_F(Layouts, TheEnemysNameStandsInsideItsPanelsFrame) {
  const auto near = [](Node& root, Problems& problems) { CheckNearTexts(root, problems); };
  Show("1221-attack");
  EXPECT_EQ(found(near, "into the frame"), 0);
  const Ref<Node> header = player.Find("EditTeamAllianceWarEnemy/Header");
  header->SetCanvasPosition(header->CanvasPosition() - Vec2(32, 0));
  player.Wait(0);
  EXPECT_EQ(found(near,
                  "into the frame of the panel Window_EditTeamAllianceWar/"
                  "EditTeamAllianceWarEnemy in Window_EditTeamAllianceWar/"
                  "EditTeamAllianceWarEnemy/Header/nameText"),
            1);
}

// On the boon's map the stage's header names the season and shows the boon's time left on the
// battle-field picture, inside its gold frame, however wide the window is.
TEST_F(Layouts, TheSeasonAndTheBoonsTimeStandInsideTheStagesPicture) {
  for (const char* language : {"en", "de"}) {
    for (const std::optional<WindowPixels> window :
         {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}}}) {
      Driver shown({}, language);
      if (window) shown.UseWindow(*window);
      ShowEntry("1302-boon", shown);
      const std::string where = fmt::format("{} {}", language, window ? "720x960" : "as drawn");
      const Ref<Image> frame = shown.Find<Image>("Rect_Top/Image_MapIcon/Frame");
      const Sprite& sprite = *frame->GetSprite();
      const float scale = glm::length(frame->GetNode().ToCanvas().y_axis) * sprite.scale;
      const Rect outer = frame->GetNode().CanvasRect();
      const Rect inside{outer.min + Vec2(sprite.border.left, sprite.border.bottom) * scale,
                        outer.max - Vec2(sprite.border.right, sprite.border.top) * scale};
      ASSERT_GT(inside.min.x, outer.min.x) << where;
      const Rect season = DrawnText(*shown.Find<Label>("Rect_Top/Text_EpisodeTitle"));
      const Ref<Node> pill = shown.Find("Rect_Top/Image_PuzzleTipFrame");
      ASSERT_TRUE(pill->IsActiveInTree()) << where;
      for (const auto& [name, rect] : {std::pair{"season", season}, {"pill", pill->CanvasRect()}}) {
        EXPECT_GE(rect.min.x, inside.min.x) << name << " " << where;
        EXPECT_LE(rect.max.x, inside.max.x) << name << " " << where;
        EXPECT_GE(rect.min.y, inside.min.y) << name << " " << where;
        EXPECT_LE(rect.max.y, inside.max.y) << name << " " << where;
      }
    }
  }
}

// The shop's tabs keep their words clear of the screen's sides, and the gallery sees words that a
// button squeezes against a side.
TEST_F(Layouts, TheShopsTabsKeepTheirWordsClearOfTheScreensSides) {
  const auto buttons = [](Node& root, Problems& problems) { CheckButtons(root, problems); };
  Show("2301-items");
  EXPECT_EQ(found(buttons, "from the screen's"), 0);
  const Ref<Node> tabs = player.Find("Toggle_Group_Top");
  const float to_edge = ScreenSize().x / 2 - tabs->CanvasRect().max.x;
  tabs->SetCanvasPosition(tabs->CanvasPosition() + Vec2(to_edge - 1, 0));
  // Words that fill their tab, so that they come up to the side.
  for (const Ref<Label>& label : player.Find("Toggle_ITEM")->GetAllInChildren<Label>()) {
    label->SetText("Kampfmittel");
  }
  player.Wait(0);
  EXPECT_GE(
      found(buttons, "from the screen's right edge in Window_Shop/Toggle_Group_Top/Toggle_ITEM"),
      1);
}

// A lost battle's trophies are a change, and the gallery sees one written as a count ("x-12").
TEST_F(Layouts, TheChecksSeeAChangeWrittenAsACount) {
  const auto texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  Show("5803-played");
  EXPECT_EQ(found(texts, "a change written as a count"), 0);
  const Ref<Label> count = player.Find<Label>("Image_Medals/Medals/num");
  for (const char* text : {"x-12", "x+24", "×−3"}) {
    count->SetText(text);
    EXPECT_EQ(found(texts, "a change written as a count"), 1) << text;
  }
  count->SetText("-12");
  EXPECT_EQ(found(texts, "a change written as a count"), 0);
}

// The city's side columns keep their words clear of the screen's sides in both languages, and the
// gallery sees words of a column's button that run to a side.
TEST(LayoutsOfTheCity, TheSideColumnsKeepTheirWordsClearOfTheScreensSides) {
  const auto buttons = [](Node& root, Problems& problems) { CheckButtons(root, problems); };
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    ShowEntry("screen-3-activities", player);
    EXPECT_EQ(found(buttons, "from the screen's"), 0) << language;
    const Ref<Node> column = player.Find("LeftColumn");
    column->SetCanvasPosition(column->CanvasPosition() - Vec2(16, 0));
    player.Wait(0);
    EXPECT_GE(found(buttons, "from the screen's left edge in Windows_MainUI/Left/LeftColumn/"), 1)
        << language;
  }
}

// Every name in the city's side columns and in its column of offers is set in one type at its full
// size, the longest as the shortest: one shrunk to fit reads as of lesser weight than its
// neighbours. In both languages, in the design's shape and in a tablet's.
TEST(LayoutsOfTheCity, TheSideColumnsNamesKeepTheirFullSize) {
  for (const char* language : {"en", "de"}) {
    for (const std::optional<WindowPixels> window :
         {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}}}) {
      const std::string where =
          fmt::format("{} {}", language,
                      window ? fmt::format("{}x{}", window->width, window->height) : "as drawn");
      Driver player({}, language);
      if (window) player.UseWindow(*window);
      ShowEntry("screen-3-offers", player);
      std::vector<const Node*> buttons = ShownButtons(player, "LeftColumn");
      std::ranges::copy(ShownButtons(player, "RightColumn"), std::back_inserter(buttons));
      std::ranges::copy(ShownButtons(player, "OfferColumn"), std::back_inserter(buttons));
      std::set<std::string> names;
      const std::string kFirstPurchase =
          fmt::format("Offer_{}", static_cast<int>(GiftType::FirstPay));
      std::optional<float> type;
      for (const Node* button : buttons) {
        const Ref<Label> name = button->Child<Label>("Text_Name");
        if (!name->GetNode().IsActiveInTree()) continue;  // An offer that gives no name.
        names.insert(button->Name());
        if (!type) type = name->FontSize();
        EXPECT_EQ(name->FontSize(), *type) << where << ": " << name->Text();
        EXPECT_EQ(name->Shown().scale, 1.0F) << where << ": " << name->Text();
        EXPECT_FALSE(name->Shown().truncated) << where << ": " << name->Text();
      }
      // The longest names of both languages.
      EXPECT_THAT(names,
                  testing::IsSupersetOf({"GameButton_tournament", "GameButton_rank",
                                         "GameButton_custom_gift", "GameButton_new_custom_gift"}))
          << where;
      // And the offer that gives a name: the first purchase's bonus.
      EXPECT_TRUE(names.contains(kFirstPurchase)) << where;
    }
  }
}

// What a building invites to, centred on its plate, keeps clear of the plate's rounded ends in
// both languages. A word that comes as near to the ends as the plate's margins is seen; one that
// stands clear of the straight sides of a tall plate is not, for its corners lie above and below
// the word.
TEST(LayoutsOfTheCity, TheBuildingsInvitationsKeepClearOfTheirPlatesRoundedEnds) {
  const auto texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  constexpr std::string_view kRunsIn = "into the rounded end of its plate in Screen_Home/";
  ExpectNoneInEitherLanguage("screen-3", texts, "into the rounded end of its plate");
  Driver player({}, "de");
  ShowEntry("screen-3", player);
  const Ref<Label> invitation =
      player.Find<Label>("Pos1010/HomeBuilding/Icon/Mark/FunctionBg/FunctionText");
  const Ref<Node> plate = player.Find("Pos1010/HomeBuilding/Icon/Mark/FunctionBg");
  const float margins = plate->Size().x - invitation->GetNode().Size().x;
  const float word = invitation->PreferredWidth();
  plate->SetSize({word + margins, plate->Size().y});
  player.Wait(0);
  EXPECT_EQ(found(texts, kRunsIn), 1) << invitation->PlainText();
  plate->SetSize({word + 2 * margins, 200});
  player.Wait(0);
  EXPECT_EQ(found(texts, kRunsIn), 0) << invitation->PlainText();
}

// The Newcomer's Chest's "Best value" lies within the frame of its pictures, apart from the words
// and from the pictures themselves.
TEST_F(Layouts, TheNewcomersChestMarksItsBestValueInsideItsFrameAndOffItsPictures) {
  Show("2501");
  const Rect tag = Picture("Third/gift3_tip");
  const Rect frame = player.Find("Window_NewbieGift/Offer/middle_bg")->CanvasRect();
  EXPECT_GE(tag.min.x - frame.min.x, kLeastGap);
  EXPECT_GE(frame.max.x - tag.max.x, kLeastGap);
  EXPECT_GE(frame.max.y - tag.max.y, kLeastGap);
  EXPECT_GT(Gap(tag, Picture("Poster/describe_bg")), 0);
  for (const char* picture : {"gift1", "gift2", "gift3"}) {
    EXPECT_GT(Gap(tag, Picture(picture)), 0) << picture;
  }
}

// What a list brings in by scrolling, though it runs on to the screen's edge, is not cut; a panel
// that slides in over the window hides whole what it covers, but half a text that it leaves is.
TEST_F(Layouts, TheChecksLeaveWhatAListBringsInAndADrawerHidesWhole) {
  Show("2301-resources");
  EXPECT_EQ(found(cut, "scrollViewLoop_ResList"), 0);
  player.Quit();

  Show("1221-attack");
  constexpr std::string_view kTab = "in Window_EditTeamAllianceWar/Page/Tabs/Toggle_Heroes/Text";
  EXPECT_EQ(found(covered, kTab), 0);
  const Ref<Node> enemy = player.Find("EditTeamAllianceWarEnemy");
  const float middle = DrawnText(*player.Find<Label>("Toggle_Heroes/Text")).Center().y;
  enemy->SetCanvasPosition(enemy->CanvasPosition() + Vec2(0, middle - enemy->CanvasRect().max.y));
  player.Wait(0);
  EXPECT_EQ(found(covered, kTab), 1);
}

// The chapter's reward strip holds all of its rewards whole, none cut at its edge.
TEST_F(Layouts, TheChapterRewardsShowWhole) {
  Show("5010");
  const Rect view = player.Find("RewardPanel/Rect_Rewards/Viewport")->CanvasRect();
  const std::vector<const Node*> cells = Buttons("RewardPanel/Rect_Rewards/Viewport/Content");
  ASSERT_EQ(cells.size(), 5u);
  for (const Node* cell : cells) {
    const Rect drawn = DrawnPicture(*cell);
    EXPECT_GE(drawn.min.x, view.min.x - 1) << cell->Path();
    EXPECT_LE(drawn.max.x, view.max.x + 1) << cell->Path();
  }
}

// A text and what stands beside it in the same window, in German, are two things, not one over the
// other.
TEST_F(Layouts, TextsStandClearOfWhatIsBesideThem) {
  const struct {
    const char* entry;
    const char* text;
    const char* beside;
  } kCases[] = {
      {"4101-defence", "MineBattleLogItem/name", "MineBattleLogItem/Outcome"},
      {"5400", "AlchemyLabCraftItem/Text_Name", "AlchemyLabCraftItem/GameButton_CraftDone"},
      {"2306", "Title/State/Text", "Title/Image"},
      {"3200-summon", "Image_Bg/Text_Name", "Rect_Content/SummonInfoObj"},
      {"1125-legend", "Rect_Top/Text_Title", "Rect_Top/Rect_Tok"},
      {"2301-gems", "Rect_BuyContent/Text_Desc", "Rect_BuyContent/Image_Icon"},
      {"1803", "Lables/Item1/Image_Check/Text_Label2", "Lables/Item1/Image_Check/Tick"},
      {"7104", "Image_Level/Text_Max", "Rect_Rank/Image_RankBg"},
      {"2311", "Item1/Texts/Text_Name", "Item1/avatarItem"},
      {"5901", "Item/Day/Text_DayWord", "Item/Rect_RewardList/Viewport/Content/GameButton_Item"},
      {"2102-troop", "Rect_Down/ListDescTxt", "Rect_Down/Rect_TroopProperty"},
  };
  for (const auto& [entry, text, beside] : kCases) {
    Show(entry);
    EXPECT_GT(Gap(Text(text), Picture(beside)), 0) << entry << ": " << text;
    player.Quit();
  }
  // A long name and the Collect button that rises to its line, the note of a hero without a
  // break-through and the team cost beside it, and the heads of the ranks' columns, are read as
  // two.
  Show("5400");
  EXPECT_GE(Gap(Text("AlchemyLabCraftItem/Text_Name"), Picture("GameButton_CraftDone")), kLeastGap);
  player.Quit();
  Show("7102-break");
  EXPECT_GE(Gap(Text("Rect_OldHeroInfo/Image_Bg/Text_UnBreakThrough"),
                Picture("Rect_OldHeroInfo/Image_Bg/Image_TeamCost")),
            kLeastGap);
  player.Quit();
  Show("1807");
  for (const auto& [left, right] : {std::pair{"Ranks/Rank1", "Ranks/Rank2"},
                                    {"Ranks/Rank2", "Ranks/Rank3"},
                                    {"Ranks/Rank3", "Ranks/Rank4"}}) {
    EXPECT_GE(Gap(Text(left), Text(right)), kLeastGap) << left;
  }
  player.Quit();
  // The captions of the alliance's settings stand inside the panel's frame, not on it.
  constexpr float kInsideTheFrame = 30;
  Show("1805");
  const Rect panel = player.Find("Window_AllianceOptionStting/Panel")->CanvasRect();
  for (const char* caption : {"Rect_Name/Caption", "Rect_Notice/Caption", "Rect_War/Caption"}) {
    EXPECT_GE(Text(caption).min.x - panel.min.x, kInsideTheFrame) << caption;
  }
}

// On every card of the summon hub, in German, the description wraps clear of the unit's picture and
// of the sparkles that the banner's light scatters.
TEST_F(Layouts, TheSummonCardsDescriptionsKeepClearOfTheirPictures) {
  int cards = 0;
  int sparkling = 0;
  for (const char* entry : {"2101", "2101-vip"}) {
    Show(entry);
    for (int at = 0; at < player.Count("ScrollView/Item"); ++at) {
      const Ref<Node> card = player.Find(fmt::format("ScrollView/Item[{}]", at));
      const Rect words = DrawnText(*card->Child<Label>("DescText"));
      if (words.Width() <= 0) continue;
      ++cards;
      EXPECT_GE(Gap(words, card->Child("UnitArea")->CanvasRect()), kLeastGap)
          << entry << ": " << card->Child<Label>("DescText")->Text();
      const Ref<Node> sparks = card->Find("Sparks");
      if (!sparks || !sparks->IsActiveInTree()) continue;
      ++sparkling;
      EXPECT_GE(Gap(words, Flown(*sparks)), 0)
          << entry << ": " << card->Child<Label>("DescText")->Text();
    }
    player.Quit();
  }
  EXPECT_GE(cards, 6);
  EXPECT_GE(sparkling, 2);
}

// The button that resolves the chosen heroes stands below the plates of what they give back.
TEST_F(Layouts, TheResolveButtonLeavesTheGainsWhole) {
  Show("2803-chosen");
  EXPECT_GT(Gap(Picture("Rect_Info/ItemBg/Group"), Picture("Rect_Info/GameButton")), 0);
}

// The German caption is long enough to push the price past the button's rounded ends.
TEST_F(Layouts, TheTalentResetsPriceStaysOnItsButton) {
  constexpr float kPastTheCorner = 16;
  Show("2802");
  const Rect button = player.Find("GameButton_Reset")->CanvasRect();
  for (const char* text :
       {"GameButton_Reset/Rect_Price/Text_Desc", "GameButton_Reset/Rect_Price/Text_TokenNum"}) {
    EXPECT_GE(Text(text).min.x - button.min.x, kPastTheCorner) << text;
    EXPECT_GE(button.max.x - Text(text).max.x, kPastTheCorner) << text;
  }
}

// A rank's chest shows up to six rewards a row, and the sixth still lies on the row.
TEST_F(Layouts, TheRaidChestsRewardsStayOnTheirRows) {
  Show("1906-champion");
  const Ref<Node> row = player.Find("RaidBoxRewardItem");
  const Rect frame = row->CanvasRect();
  int shown = 0;
  for (const auto& cell : row->Find("itemScrollView")->PeekChildren()) {
    if (!cell->IsActiveInTree()) continue;
    ++shown;
    EXPECT_LT(DrawnPicture(*cell).max.x, frame.max.x) << cell->Name();
  }
  EXPECT_GE(shown, 6);
}

TEST_F(Layouts, TheAlchemyProductsCostsLieUnderTheirHeading) {
  Show("5402");
  EXPECT_GT(Gap(player.Find("Rect_Cost/CostTitle")->CanvasRect(),
                player.Find("Rect_Cost/Items")->CanvasRect()),
            0);
}

// Each reward of the gift bag shows its stars and its count apart, however long the count.
TEST_F(Layouts, TheGiftBagsStarsStandClearOfTheirCounts) {
  Show("2307");
  const Ref<Node> rewards = player.Find("Rect_Rewards/Scroll View/Viewport/Content");
  int starred = 0;
  for (const auto& award : rewards->PeekChildren()) {
    if (!award->IsActiveInTree()) continue;
    std::optional<Rect> stars;
    for (const auto& star : award->Find("Content/Rect_Star")->PeekChildren()) {
      if (!star->IsActiveInTree()) continue;
      const Rect drawn = DrawnPicture(*star);
      if (!stars) stars = drawn;
      stars->min = {std::min(stars->min.x, drawn.min.x), std::min(stars->min.y, drawn.min.y)};
      stars->max = {std::max(stars->max.x, drawn.max.x), std::max(stars->max.y, drawn.max.y)};
    }
    if (!stars) continue;
    ++starred;
    EXPECT_GE(Gap(*stars, DrawnText(*award->Find("Content/Rect_Num/Text_Num")->Get<Label>())), 0)
        << award->Name();
  }
  EXPECT_GE(starred, 4);
}

// Reached as a player does: from the barracks, a legendary troop's choice, its training.
TEST_F(Layouts, TheTrainingTitleKeepsClearOfTheStoresBesideIt) {
  player.LogIn();
  player.Click("GameButton_troops");
  player.Click("TroopsItem_New[0]/GameButton_Bg");
  player.Click("GameButton_LevelUp");
  player.WaitForWindow(WindowType::Window_TroopLevelUp);
  player.Wait(1);
  for (const char* store : {"Rect_Top/Rect_Tok/Rect_FoodTok", "Rect_Top/Rect_Tok/Rect_IronTok"}) {
    EXPECT_GE(Gap(Text("Window_TroopLevelUp/Rect_Top/Text_Title"), Picture(store)), kLeastGap)
        << store;
  }
}

// The pictures of the shop's cards stand left of their texts, which run long in German.
TEST_F(Layouts, TheShopsCardsKeepTheirPicturesLeftOfTheirTexts) {
  struct Case {
    const char* tab;
    const char* text;
    const char* picture;
  };
  const Case cases[] = {
      {"Toggle_FEATURED", "Texts/Text_Title", "avatarItem"},
      {"Toggle_FEATURED", "Texts/Text_Desc", "avatarItem"},
      {"Toggle_GEM", "Rect_BuyContent/Text_Desc", "Rect_BuyContent/Image_Icon"},
  };
  player.LogIn();
  player.Click("GameButton_shop");
  for (const Case& each : cases) {
    player.Click(each.tab);
    player.Wait(1);
    EXPECT_GE(Gap(Text(each.text), Picture(each.picture)), kLeastGap) << each.text;
  }
}

// The sign-in's banner says its words above its pictures, also in German, whose lines are longer.
TEST_F(Layouts, TheSignInsBannerKeepsItsWordsOffItsPictures) {
  Show("4117");
  for (const char* text : {"img_banner/Text_Banner", "img_banner/Text_BannerDes"}) {
    for (const char* picture : {"img_banner/Image_Calendar", "img_banner/Image_Gift"}) {
      EXPECT_GT(Gap(Text(text), Picture(picture)), 0) << text << " and " << picture;
    }
  }
}

// A caption keeps clear of the rim and rounded ends of its button's face, in both languages: the
// season map's ways to the other maps, the hero's writ and the sign-in's longest caption; the
// theme's compact buttons keep less room than the larger ones, and are left alone. The gallery's
// check sees a way's caption at the size and margin that it once had.
TEST(LayoutsOfTheButtons, CaptionsKeepClearOfTheirFacesEnds) {
  const auto texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  constexpr std::string_view kRunsIn = "into the end of its button";
  for (const char* entry : {"screen-4-second-map", "1207", "4117", "1902-recall", "1202"}) {
    ExpectNoneInEitherLanguage(entry, texts, kRunsIn);
  }
  Driver player({}, "de");
  ShowEntry("screen-4-second-map", player);
  const Ref<Label> way = player.Find<Label>("Rect_Seasons/GameButton_NextMap/Text");
  way->SetFontSize(34);
  way->GetNode().SetOffsets({8, 16}, {-8, -44});
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "into the end of its button in Screen_WorldMap/"), 1) << way->PlainText();
}

// Nothing stands over a window's frame or a button's rim, in both languages: the start pool's
// button inside its card, the New Year's prices inside their columns, the writ's count over its
// button's lower rim, and the pack's choice of
// a reward inside the packages' frame, its corners apart from theirs.
TEST(LayoutsOfTheFrames, NothingLiesOnAFrameOrARim) {
  using Check = std::function<void(Node&, Problems&)>;
  const Check texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  const struct {
    const char* entry;
    Check check;
    std::string_view what;
  } cases[] = {
      {"2106", CheckButtons, "edge of the frame"},
      {"2512", CheckButtons, "edge of the frame"},
      {"1207", texts, "into the end of its button"},
      {"6102-over-packages", CheckStackedFrames, "lies on the frame of"},
      {"6105-over-packages", CheckStackedFrames, "lies on the frame of"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.entry);
    ExpectNoneInEitherLanguage(each.entry, each.check, each.what);
  }
}

// A pool's tip is one line at a size to read, in its pill left of the buttons beside it.
TEST_F(Layouts, ASummonPoolsTipIsOneLineToRead) {
  constexpr float kLeastScale = 0.85F;
  for (const char* entry : {"2102-common", "2109"}) {
    Show(entry);
    const Ref<Label> tip = player.Find<Label>("Rect_Title/SummonDescText");
    EXPECT_EQ(tip->Shown().lines.size(), 1u) << entry;
    EXPECT_GE(tip->Shown().scale, kLeastScale) << entry;
    for (const char* button : {"Rect_Top/DropTipBtn", "Rect_Top/GameButton_Details"}) {
      if (player.Sees(button)) {
        EXPECT_GT(Gap(Picture("Rect_Top/Rect_Title"), Picture(button)), 0) << entry << button;
      }
    }
    player.Quit();
  }
}

// Each benefit on a VIP card keeps its size, and all of them stand inside the card's backing with
// a margin, which stops short of the card's bottom edge.
TEST_F(Layouts, TheVipCardsBenefitsFitTheirCard) {
  constexpr float kLeastScale = 0.85F;
  constexpr float kMargin = 16;
  Show("2306");
  int benefits = 0;
  for (const Ref<Label>& text :
       player.Find("Window_BuyVip/Panel/Content")->GetAllInChildren<Label>()) {
    const Node& node = text->GetNode();
    if (node.Name() != "Text_Desc" || !node.IsActiveInTree()) continue;
    ++benefits;
    const Node* middle = &node;
    while (middle->Name() != "Middle") middle = middle->PeekParent();
    const Rect backing = middle->Find("Backing")->CanvasRect();
    const Rect card = middle->PeekParent()->CanvasRect();
    EXPECT_GE(text->Shown().scale, kLeastScale) << text->PlainText();
    EXPECT_GE(DrawnText(*text).min.y - backing.min.y, kMargin) << text->PlainText();
    EXPECT_GE(backing.min.y - card.min.y, kMargin) << text->PlainText();
  }
  EXPECT_GE(benefits, 7);
}

// The stars that twinkle on the VIP Pass's title ribbon leave its words readable, whether the pass
// is held or not.
TEST_F(Layouts, TheVipPassTitlesStarsLeaveItsWordsAlone) {
  for (const char* entry : {"2306", "2306-active"}) {
    Show(entry);
    const Rect words = Text("Window_BuyVip/Panel/Title/Image/Text_Title");
    int stars = 0;
    for (const Ref<ParticleEffect>& effect :
         player.Find("Window_BuyVip/Panel/Title/Image/EffectParent")
             ->GetAllInChildren<ParticleEffect>()) {
      ++stars;
      EXPECT_GE(Gap(words, Flown(effect->GetNode())), 0)
          << entry << ": " << effect->GetNode().Name();
    }
    EXPECT_GE(stars, 1) << entry;
    player.Quit();
  }
}

// The count-down under the shop's gifts tab keeps its German words on its bar, clear of its round
// ends and near their size, however long the time it writes: more days, or hours and minutes.
TEST_F(Layouts, TheShopsGiftTabWritesItsGermanTimeOnItsBar) {
  constexpr float kLeastScale = 0.85F;
  constexpr int kHour = 3600;
  constexpr int kDay = 24 * kHour;
  Show("2301-gifts");
  const Ref<Node> bar = player.Find("Toggle_Gift/Time/Item");
  const Ref<Label> time = player.Find<Label>("Toggle_Gift/Time/Item/Text");
  // Its straight part, between the half circles at its ends.
  const Rect whole = bar->CanvasRect();
  const float end = whole.Height() / 2;
  const Rect straight{whole.min + Vec2(end, 0), whole.max - Vec2(end, 0)};
  for (const int seconds :
       {kDay + 23 * kHour, 28 * kDay + 23 * kHour, 23 * kHour + 59 * 60, 59 * 60 + 59}) {
    time->SetText(TimeHelper::ToTimeText4(seconds));
    const Rect words = DrawnText(*time);
    EXPECT_GE(words.min.x, straight.min.x) << time->PlainText();
    EXPECT_LE(words.max.x, straight.max.x) << time->PlainText();
    EXPECT_GE(time->Shown().scale, kLeastScale) << time->PlainText();
  }
}

// The captions under a chosen building's buttons, long German words, read as the names of two
// buttons, not as two words of one.
TEST_F(Layouts, TheChosenBuildingsCaptionsStandApart) {
  constexpr float kPastAWordsSpace = 24;
  player.LogIn();
  player.Settle();
  const int forge = HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0)->gridId;
  constexpr int kFarm = 1005;
  for (const int grid : {forge, kFarm}) {
    player.Click(fmt::format("Pos{}/HomeBuilding/Icon", grid));
    player.WaitForWindow(WindowType::Window_BuildingOperate);
    player.Wait(1);
    std::vector<const Node*> shown = Buttons("Window_BuildingOperate/Container");
    ASSERT_GE(shown.size(), 3u) << grid;
    std::ranges::sort(shown, {}, [](const Node* it) { return it->CanvasRect().min.x; });
    for (size_t at = 1; at < shown.size(); ++at) {
      EXPECT_GE(Gap(DrawnText(*shown[at - 1]->Child<Label>("Caption")),
                    DrawnText(*shown[at]->Child<Label>("Caption"))),
                kPastAWordsSpace)
          << shown[at - 1]->Name() << " and " << shown[at]->Name();
    }
    player.Back();
    player.Wait(1);
  }
}

// The chosen building's name stands on its own building, above its row of actions, idle or being
// built: clear of its own level, balloon and count-down, and of the other buildings' pictures,
// levels, plates and balloons, so that it reads as the name of no other.
TEST_F(Layouts, TheChosenBuildingsNameStandsOnItsOwnBuilding) {
  const auto middle_of = [](const Rect& art) {
    const Vec2 quarter = (art.max - art.min) / 4.0F;
    return Rect{art.min + quarter, art.max - quarter};
  };
  for (const char* entry : {"1501", "1501-busy"}) {
    Show(entry);
    const Rect plate = player.Find("Window_BuildingOperate/Container/NameBg")->CanvasRect();
    const int chosen = HomeModel::Instance().operateBuildingData->gridId;
    std::vector<std::pair<std::string, Rect>> clear_of;
    for (const Ref<Node>& slot : player.Find("ScenePos")->Children()) {
      const Ref<Node> art = slot->FindPath("HomeBuilding/Icon");
      if (!art || !slot->IsActiveInTree()) continue;
      const bool own = slot->Name() == fmt::format("Pos{}", chosen);
      if (own) {
        const Rect its = art->CanvasRect();
        const Vec2 at = plate.Center();
        EXPECT_TRUE(at.x > its.min.x && at.x < its.max.x && at.y > its.min.y && at.y < its.max.y)
            << entry;
      }
      if (!own) clear_of.emplace_back(art->Path(), middle_of(art->CanvasRect()));
      for (const char* label : {"Mark/LevelImage", "Mark/FunctionBg"}) {
        const Ref<Node> part = art->FindPath(label);
        if (part->IsActiveInTree() && (!own || part->Name() == "LevelImage")) {
          clear_of.emplace_back(part->Path(), DrawnPicture(*part));
        }
      }
    }
    for (const char* overlay : {"BuildingBalloonContainer", "BuildingTimeContainer"}) {
      for (const Ref<Node>& each : player.Find(overlay)->Children()) {
        if (each->IsActiveInTree()) clear_of.emplace_back(each->Path(), DrawnPicture(*each));
      }
    }
    for (const Node* button : Buttons("Window_BuildingOperate/Container")) {
      clear_of.emplace_back(button->Path(), DrawnPicture(*button));
    }
    ASSERT_GE(clear_of.size(), 10u) << entry;
    for (const auto& [what, where] : clear_of) {
      // What gives way to the menu's buttons is drawn nowhere.
      if (where.Size().x > 0) EXPECT_GT(Gap(plate, where), 0) << entry << ": " << what;
    }
    player.Quit();
  }
}

// While a building's row of actions is open, nothing of the main menu shows between or under its
// buttons or its name: what lies there stands aside, and comes back once the row closes. The
// gallery sees a text of the menu that the row hides.
TEST_F(Layouts, TheMainMenuStandsAsideForTheChosenBuildingsRow) {
  // As drawn, with the groups around it.
  const auto alpha = [](const Node& node) {
    float shown = 1;
    for (const Node* at = &node; at; at = at->PeekParent()) {
      if (const CanvasGroup* group = at->Peek<CanvasGroup>()) shown *= group->Alpha();
    }
    return shown;
  };
  // The city lifts a chosen building until its row stands clear of the menu; where it can rise no
  // farther, at the end of its drag, the row lies over the menu yet. It is put there.
  const auto lower_the_city = [this] {
    ScreenMoveCtl& view = *GlobalConstants::Instance().ScreenMoveCtl;
    view.Point.y -= 150;
    view.UpdatePosition(false, false);
    player.Wait(0.1);
  };
  for (const char* entry : {"1501", "1501-busy"}) {
    Show(entry);
    lower_the_city();
    std::vector<const Node*> row = Buttons("Window_BuildingOperate/Container");
    row.push_back(player.Find("Window_BuildingOperate/Container/NameBg").Get());
    int aside = 0;
    for (const Node* button : Buttons("Windows_MainUI")) {
      if (alpha(*button) == 0) {
        ++aside;
        continue;
      }
      for (const Node* action : row) {
        EXPECT_GT(Gap(DrawnPicture(*button), DrawnPicture(*action)), 0)
            << entry << ": " << button->Name() << " and " << action->Name();
      }
    }
    EXPECT_GE(aside, 1) << entry;
    EXPECT_EQ(found(covered, "covered"), 0) << entry;
    player.Quit();
  }

  Show("1501");
  lower_the_city();
  const Ref<Node> pass = player.Find("Windows_MainUI/GameButton_pass");
  ASSERT_EQ(alpha(*pass), 0);
  const Ref<Component> aside =
      player.Find("Window_BuildingOperate/Container")->Require<FaceStandsAside>();
  aside->SetEnabled(false);
  player.Wait(0);
  EXPECT_EQ(found(covered, "in Windows_MainUI/Bottom/ActivityRow/GameButton_pass"), 1);
  aside->SetEnabled(true);
  player.Wait(0.1);
  EXPECT_EQ(alpha(*pass), 0);
  player.Back();
  player.Wait(0.5);
  EXPECT_EQ(alpha(*pass), 1);
  EXPECT_TRUE(player.Sees("GameButton_pass"));
}

// A short word of the game's own texts left alone on the last line, which a player reads as left
// over, is seen; one that the text puts on a line of its own is meant, and a player's words wrap
// where they fall.
TEST_F(Layouts, TheChecksSeeAShortWordAloneOnTheLastLine) {
  const auto texts = [](Node& root, Problems& problems) { CheckLeftOverWords(root, problems); };
  Show("5100");
  EXPECT_EQ(found(texts, "alone on the last line"), 0);
  const Ref<Label> hint = player.Find<Label>("Image_Bg1/Text_Des");
  const float width = hint->GetNode().Size().x;
  // Words before a text of the table, as many as leave its last word alone when the text wraps.
  const auto left_over = [&](const std::string& text) {
    const std::string last = text.substr(text.rfind(' '));
    std::string words = "Gib";
    for (;; words += " ab") {
      hint->SetText(words + " " + text.substr(0, text.size() - last.size()));
      if (hint->PreferredWidth() > width) return std::string();
      hint->SetText(words + " " + text);
      if (hint->PreferredWidth() > width) return words + " " + text;
    }
  };
  const std::string game = left_over("Kapitel gewonnen! Seine Truhe gehört dir.");
  ASSERT_FALSE(game.empty());
  // The window fits its height to the new text in the next layout.
  hint->SetText(game);
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "alone on the last line, \"dir.\", in Window_UseCodeGift"), 1) << game;
  // As a player might write it: no text of the table ends so.
  const std::string written = left_over("Kapitel gewonnen! Seine Kiste gehört dir.");
  ASSERT_FALSE(written.empty());
  hint->SetText(written);
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "alone on the last line"), 0) << written;
  hint->SetText("Gib deinen Code ein,\nund los.");
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "alone on the last line"), 0);
}

// A number that ends a sentence stays on the line of its word: "level" over "1." reads as a
// rank with nothing after it.
TEST(LayoutsOfTheTroops, TheChecksSeeANumberPartedFromItsWord) {
  const auto texts = [](Node& root, Problems& problems) { CheckLeftOverWords(root, problems); };
  ExpectNoneInEitherLanguage("1125-legend", texts, "a number alone on the last line");
  Driver player({}, "en");
  ShowEntry("1125-legend", player);
  const Ref<Label> desc = player.Find<Label>("Text_Info");
  const float width = desc->GetNode().Size().x;
  // A first word as long as leaves the number alone when the text wraps.
  std::string words = "Troops";
  desc->SetText(words + " at level 1.");
  while (desc->PreferredWidth() <= width) {
    words += "s";
    desc->SetText(words + " at level 1.");
  }
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "a number alone on the last line, \"1.\""), 1) << desc->PlainText();
  desc->SetText(words + " at level\u00a01.");
  player.Wait(0.5);
  EXPECT_EQ(found(texts, "a number alone on the last line"), 0) << desc->PlainText();
}

// The name of the hero of the year keeps clear of the rounded ends of its plate in both languages.
TEST(LayoutsOfTheSummons, TheHeroOfTheYearsNameKeepsClearOfItsPlatesEnds) {
  const auto texts = [](Node& root, Problems& problems) { CheckTexts(root, {}, problems); };
  ExpectNoneInEitherLanguage("2101-year", texts, "into the rounded end of its plate");
}

// The bar under the level where the player stands holds its buy button wholly, in either language,
// and lies under the frame of that level's row, not over it.
TEST(LayoutsOfThePass, TheMarkersBuyButtonStaysWithinItsBar) {
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    ShowEntry("3104-owned-rewards", player);
    const Ref<Node> marker = player.Find("ListView/Group_Bottom/Image_Marker");
    const Rect bar = DrawnPicture(*marker);
    const Rect button = DrawnPicture(*player.Find("ListView/Group_Bottom/GameButton_Buy"));
    EXPECT_GE(button.min.y, bar.min.y + kLeastGap) << language;
    EXPECT_LE(button.max.y, bar.max.y - kLeastGap) << language;
    EXPECT_GE(button.min.x, bar.min.x) << language;
    EXPECT_LE(button.max.x, bar.max.x) << language;
    const Ref<Node> row = marker->Parent()->Parent()->Parent();
    for (const char* frame : {"Rect_Frame", "Rect_Progress"}) {
      const Ref<Node> drawn = row->FindPath(frame);
      if (drawn->IsActive()) EXPECT_GE(drawn->CanvasRect().min.y, bar.max.y) << frame;
    }
  }
}

// Under the level where the player stands, the marker covers nothing of the next row: the stars
// over its rewards stand clear of it.
TEST_F(Layouts, ThePassMarkerCoversNoStarsOfTheNextRow) {
  Show("3104-level-2");
  std::vector<Rect> markers;
  std::vector<Rect> stars;
  for (const Ref<Image>& image : Service<Scene>().Root().GetAllInChildren<Image>()) {
    const Node& node = image->GetNode();
    if (!node.IsActiveInTree()) continue;
    if (node.Name() == "Image_Marker") markers.push_back(node.CanvasRect());
    const Node* row = node.PeekParent();
    if (row && row->Name() == "Rect_Star") stars.push_back(node.CanvasRect());
  }
  ASSERT_EQ(markers.size(), 1U);
  ASSERT_GE(stars.size(), 4U);
  for (const Rect& star : stars) EXPECT_FALSE(markers[0].Overlaps(star));
}

// The count of a hero of the training offer has its middle on the lower edge of the hero's
// picture, as every other cell's count has, not over the picture.
TEST_F(Layouts, TheTrainingOffersHeroCountsStandOnTheirPicturesLowerEdge) {
  Show("4112");
  const Ref<Node> heroes = player.Find("Rect_Reward/Group3/Rows/Heroes");
  int cells = 0;
  for (const Ref<Node>& cell : heroes->Children()) {
    if (!cell->IsActiveInTree()) continue;
    ++cells;
    const Rect face = cell->FindPath("Content/GameButton_Item")->CanvasRect();
    const Rect count = DrawnText(*cell->FindPath("Content/Rect_Num/Text_Num")->Require<Label>());
    EXPECT_NEAR((count.min.y + count.max.y) / 2, face.min.y, 6) << cell->Name();
  }
  EXPECT_GE(cells, 5);
}

// The gem count, longer in German by its point, stays clear of the plus at its end, and the
// gallery sees a digit of an amount that a button hides.
TEST_F(Layouts, TheGemCountStaysClearOfItsPlus) {
  player.LogIn();
  player.Settle();
  player.Give([](sandbox::Player& account) { account.Human().setDiamond(21286); });
  player.Wait(1);
  const Ref<Label> count = player.Find<Label>("Windows_MainUI/Top/Rect_Gem/Text_Amount");
  ASSERT_EQ(count->PlainText(), "21.286");
  EXPECT_GT(Gap(DrawnText(*count), Picture("Windows_MainUI/Top/GameButton_BuyGems")), 0);
  EXPECT_EQ(found(covered, "Rect_Gem/Text_Amount"), 0);

  // Three quarters of its last digit under the plus: less of it than a text of words may lose.
  const Ref<Node> plus = player.Find("Windows_MainUI/Top/GameButton_BuyGems");
  const Rect text = DrawnText(*count);
  const float digit = (text.max.x - text.min.x) / 6;
  plus->SetCanvasPosition(plus->CanvasPosition() +
                          Vec2(text.max.x - 0.75F * digit - plus->CanvasRect().min.x, 0));
  player.Wait(0);
  EXPECT_EQ(found(covered,
                  "by Windows_MainUI/Top/GameButton_BuyGems in "
                  "Windows_MainUI/Top/Rect_Gem/Text_Amount"),
            1);
}

// Two captions side by side, nearer than two things and farther than the words of one phrase, are
// seen as nearly touching.
TEST_F(Layouts, TheChecksSeeTwoCaptionsThatNearlyTouch) {
  const auto near = [](Node& root, Problems& problems) { CheckNearTexts(root, problems); };
  Show("1501");
  EXPECT_EQ(found(near, "too near"), 0);
  std::vector<const Node*> shown = Buttons("Window_BuildingOperate/Container");
  ASSERT_GE(shown.size(), 2u);
  std::ranges::sort(shown, {}, [](const Node* it) { return it->CanvasRect().min.x; });
  const Rect left = DrawnText(*shown[0]->Child<Label>("Caption"));
  const Ref<Node> right = player.Find(shown[1]->Path());
  const Rect its = DrawnText(*right->Child<Label>("Caption"));
  right->SetCanvasPosition(right->CanvasPosition() + Vec2(left.max.x + 16 - its.min.x, 0));
  player.Wait(0);
  EXPECT_EQ(
      found(near, fmt::format("too near to read as two, in Window_BuildingOperate/Container/{}",
                              shown[0]->Name())),
      1);
}

// The gallery sees a close button over a ribbon, and none beside one; the close button of a
// dialog whose ribbon it stood on still closes it.
TEST_F(Layouts, TheChecksSeeACloseButtonOverARibbon) {
  const auto over = [](Node& root, Problems& problems) { CheckCloseBesideRibbons(root, problems); };
  for (const char* window : {"2524", "2302", "1817"}) {
    Show(window);
    EXPECT_EQ(found(over, "lies over the ribbon"), 0) << window;
    player.Quit();
  }
  Show("2302");
  player.Click("Rect_Top/GameButton_Close");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_BuyBattleItem));
  player.Quit();

  Show("2524");
  const Rect ribbon = player.Find("TitleBg")->CanvasRect();
  const Ref<Node> close = player.Find("Window_ChallengeGift/Offer/GameButton_Close");
  close->SetCanvasPosition({ribbon.max.x, (ribbon.min.y + ribbon.max.y) / 2});
  player.Wait(0);
  EXPECT_EQ(found(over,
                  "close button Window_ChallengeGift/Offer/GameButton_Close lies over the "
                  "ribbon Window_ChallengeGift/Offer/TitleBg"),
            1);
}

// A dialog over a window, as a pack's reward picker over the packages, a dispatch task over the
// tasks or a notice over the gift code, keeps its close button clear of the one beneath; and the
// gallery sees two close buttons partly over each other.
TEST_F(Layouts, ADialogsCloseButtonStandsClearOfTheOneBeneath) {
  const auto apart = [](Node& root, Problems& problems) { CheckClosesApart(root, problems); };
  for (const char* entry :
       {"6102-over-packages", "6105-over-packages", "5510-picker", "5100-expired"}) {
    ExpectNoneInEitherLanguage(entry, apart, "lie over each other");
  }
  Show("6105-over-packages");
  const Ref<Node> upper = player.Find("Window_NewCustomGiftPop/Rect_Top/GameButton_Close");
  const Rect lower = Picture("Window_NewCustomGift/Root/Rect_Header/GameButton_Close");
  upper->SetCanvasPosition(upper->CanvasPosition() + (lower.min - Picture(upper).min) * 0.5F);
  player.Wait(0);
  EXPECT_EQ(found(apart,
                  "close buttons Window_NewCustomGift/Root/Rect_Header/GameButton_Close and "
                  "Window_NewCustomGiftPop/Image_Bg/Rect_Top/GameButton_Close lie over each other"),
            1);
}

// On the war map the horn of the alliance's skill stands beside the Back button, clear of its rim,
// in the design's shape and in a wider one.
TEST(LayoutsOfTheWarMap, TheSkillsHornStandsClearOfTheBackButton) {
  for (const std::optional<WindowPixels> window :
       {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}}}) {
    Driver player({}, "en");
    if (window) player.UseWindow(*window);
    ShowEntry("screen-7", player);
    const Rect back = DrawnPicture(*player.Find("Rect_Consume/Rect_Close/GameButton_Close"));
    const Rect horn = DrawnPicture(*player.Find("Rect_Consume/Rect_Skill/GameButton_Skill"));
    EXPECT_GE(Gap(back, horn), kLeastGap) << (window ? "720x960" : "as drawn");
  }
}

// The benefits of a VIP about to end keep their size and stand apart, as the names of six things.
TEST_F(Layouts, TheVipRenewalsBenefitsReadApart) {
  constexpr float kLeastScale = 0.85F;
  const auto near = [](Node& root, Problems& problems) { CheckNearTexts(root, problems); };
  Show("2310");
  EXPECT_EQ(found(near, "too near"), 0);
  for (int item = 1; item <= 6; ++item) {
    const Ref<Label> desc = player.Find<Label>(fmt::format("LayoutItemList/Item{}/Desc", item));
    EXPECT_GE(desc->Shown().scale, kLeastScale) << desc->PlainText();
  }
}

// A caption and the first icon of what it names stand apart, as do a count and its picture; the
// gallery sees a caption that runs into its icon.
TEST_F(Layouts, ATextStandsClearOfTheIconBesideIt) {
  const auto near = [](Node& root, Problems& problems) { CheckNearTexts(root, problems); };
  for (const char* picture : {"1112", "2102"}) {
    Show(picture);
    EXPECT_EQ(found(near, "the icon"), 0) << picture;
    player.Quit();
  }
  Show("1112");
  const Ref<Node> bonuses =
      player.Find("Rect_LengendTroopProperty3/Image_Bg/HorizontalLayoutGroup");
  bonuses->SetPosition(bonuses->Position() - Vec2(40, 0));
  player.Wait(0);
  EXPECT_GT(found(near, "runs into"), 0);
}

// A text on a dark panel over the home screen, at `x` from the middle, and of the width that its
// words less the last one take, so that the last one goes on a line of its own.
Ref<Label> AddWords(Node& panel, std::string name, float x, float y, const std::string& text,
                    bool last_word_alone = false) {
  const Ref<Node> node = Node::Create(std::move(name), panel);
  const Ref<Label> label = node->Add<Label>();
  label->SetFontSize(36);
  label->SetWrap(last_word_alone);
  label->SetText(text.substr(0, last_word_alone ? text.rfind(' ') : text.size()));
  node->SetSize({label->PreferredWidth() + 2, 120});
  label->SetText(text);
  node->SetPosition({x + node->Size().x / 2, y});
  return label;
}

// Every picture of the gallery is looked at for two captions that nearly touch, for a caption of a
// button that nearly touches the screen's side, and in English too for a word of the game's own
// texts left alone on the last line; a caption that leads on with a colon and a player's own words
// are not held to it.
TEST(LayoutsOfTheGallery, EveryPictureIsLookedAtForCaptionsThatNearlyTouchAndWordsLeftOver) {
  Gallery gallery;
  const GalleryEntry& faulty =
      gallery
          .Other(
              "faulty",
              [](Driver&) {
                const Ref<Node> panel =
                    Node::Create("Panel", LayerManager::GetLayerContainer(LayerType::TopLayer));
                panel->SetSize({1000, 1200});
                panel->Add<Image>()->SetTint(Color::FromRgb(0x102040));
                const float kalender =
                    AddWords(*panel, "Kalender", -300, 400, "Kalender")->PreferredWidth();
                AddWords(*panel, "Jubilaeum", -300 + kalender + 16, 400, "Jubiläum");
                // From the text table, and written by a player.
                AddWords(*panel, "Hint", -480, 200,
                         "Your message cannot be sent. Please reword it.", true);
                AddWords(*panel, "Request", -480, 0, "Hello! I attack the titan every day.", true);
                const float room = AddWords(*panel, "Room", -480, -200, "Room:")->PreferredWidth();
                AddWords(*panel, "Chosen", -480 + room + 16, -200, "English · Tavern 1");
                // A caption wider than its icon, near the screen's side.
                const Ref<Node> icon = Node::Create("Icon", panel);
                icon->SetSize({92, 92});
                icon->SetPosition({-445, -420});
                icon->Add<Image>()->SetTint(kGrey);
                icon->Add<Button>();
                Node& caption = AddWords(*icon, "Caption", 0, 0, "Verbrennungen")->GetNode();
                caption.SetSize({160, 60});
                caption.SetPosition({0, -80});
              })
          .Once();
  const Problems problems = Exhibit(faulty, {}, "en");
  const auto says = [](std::string what) { return testing::Contains(testing::HasSubstr(what)); };
  EXPECT_THAT(problems, says("too near to read as two, in Panel/Kalender and Panel/Jubilaeum"));
  EXPECT_THAT(problems, says("alone on the last line, \"it.\", in Panel/Hint"));
  EXPECT_THAT(problems, says("from the screen's left edge in Panel/Icon/Caption"));
  for (const char* sound : {"Panel/Request", "Panel/Room"}) {
    EXPECT_THAT(problems, testing::Not(says(sound))) << sound;
  }
}

// The German mine list says how it sorts on one line beside its two orders, and its buttons speak
// German.
TEST_F(Layouts, TheGermanMineListSortsOnOneLineAndNamesItsButtonsInGerman) {
  Show("4100");
  const Ref<Label> sort = player.Find<Label>("Rect_Sort/Text_Sort");
  EXPECT_EQ(sort->Shown().lines.size(), 1u) << sort->PlainText();
  EXPECT_GE(Gap(Text("Rect_Sort/Text_Sort"), Picture("Toggle_Power")), kLeastGap);
  const std::pair<const char*, const char*> buttons[] = {
      {"GameButton_Rank", "Ranking"},
      {"GameButton_Log", "Battle Log"},
      {"GameButton_EditTeam", "Teams"},
  };
  for (const auto& [button, english] : buttons) {
    EXPECT_NE(player.TextOf(std::string(button) + "/Text"), english) << button;
  }
}

}  // namespace

// A building on the city's lowest row of plots can be dragged up clear of the activities' icons
// and the bottom bar, at every zoom, so that its time, name and frame can be seen and tapped.
TEST(LayoutsOfTheCity, ADragBringsTheLowestBuildingClearOfTheIconsBelow) {
  constexpr int kLowestSlot = 1027, kHouse = 201;
  for (const std::optional<WindowPixels> window :
       {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}}}) {
    for (const float share : {0.0F, 0.5F, 1.0F}) {
      Driver player({}, "en");
      if (window) player.UseWindow(*window);
      ShowEntry("screen-3-activities", player);
      player.Give([](sandbox::Player& account) { PlaceBuilding(account, kLowestSlot, kHouse); });
      player.Restart();
      ScreenMoveCtl& view = *GlobalConstants::Instance().ScreenMoveCtl;
      const FloatRange zoom = view.moveParam.scaleRange;
      const float scale = std::lerp(zoom.min, zoom.max, share);
      view.SetScale(scale);
      player.Wait(1);
      const Vec2 middle = ScreenCentreOf(*player.Find("Screen_Home/ScreenContainer"));
      for (int drag = 0; drag < 8; ++drag) player.DragAt(middle, middle + Vec2(0, 400));
      player.Wait(2);
      const float above = std::max(player.Find("ActivityRow")->CanvasRect().max.y,
                                   player.Find("BottomBar")->CanvasRect().max.y);
      const Rect building =
          DrawnPicture(*player.Find(fmt::format("Pos{}/HomeBuilding", kLowestSlot)));
      EXPECT_GE(building.min.y, above) << (window ? "720x960" : "as drawn") << " at zoom " << scale;
    }
  }
}

// The activities' names stand in one type, the longest of either language as large as the shortest:
// one shrunk to fit its icon's width reads as a thing of less weight than the others.
TEST(LayoutsOfTheCity, EveryActivityNameKeepsItsFullSize) {
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    ShowEntry("screen-3-activities", player);
    player.Wait(2);
    const std::vector<const Node*> row = ShownButtons(player, "ActivityRow");
    ASSERT_EQ(row.size(), 7) << language;
    for (const Node* icon : row) {
      const Label& name = *icon->Child<Label>("Text_Name");
      EXPECT_EQ(name.Shown().scale, 1) << language << " " << name.Text();
      EXPECT_FALSE(name.Shown().truncated) << language << " " << name.Text();
    }
  }
}

// A chest's rewards side by side, fitted to one size: in German the longest name leaves the
// rest near their own size, not drawn down with it to small print.
TEST_F(Layouts, AChestsRewardNamesStayNearTheirSizeInGerman) {
  Show("1304-long-name");
  const Ref<Node> content = player.Find("Rect_Rewards/Viewport/Content");
  int names = 0;
  for (const Ref<Node>& cell : content->Children()) {
    if (!cell->IsActive()) continue;
    const Ref<Label> name = cell->Child<Label>("Text_Name");
    EXPECT_GE(name->FontSize() * name->Shown().scale, 24) << name->Text();
    ++names;
  }
  EXPECT_EQ(names, 3);
}

// Each day of a calendar shows its date in a strip of its own, above the gift's picture, and a
// gift that lasts several days lies under the dates of the cells that it spans.
TEST_F(Layouts, TheCalendarsDatesStandClearOfTheirGifts) {
  for (const char* entry : {"2511", "2511-next-day", "2516", "5300"}) {
    Show(entry);
    std::vector<Rect> gifts;
    if (player.Count("CalendarFrameBg/Image_Icon") > 0) {
      gifts.push_back(player.Find("CalendarFrameBg/Image_Icon")->CanvasRect());
    }
    int dated = 0;
    for (const auto& cell : player.Find("CalendarPosList")->PeekChildren()) {
      if (!cell->IsActiveInTree()) continue;
      ++dated;
      const Rect date = DrawnText(*cell->Child<Label>("Text_Grid"));
      const Ref<Node> icon = cell->Child("Image_Icon");
      if (icon->IsActiveInTree()) {
        EXPECT_GT(Gap(date, icon->CanvasRect()), 0) << entry << ": " << cell->Path();
      }
      for (const Rect& gift : gifts) {
        EXPECT_GT(Gap(date, gift), 0) << entry << ": " << cell->Path() << " and the shared gift";
      }
    }
    EXPECT_EQ(dated, 7) << entry;
    player.Quit();
  }
}
