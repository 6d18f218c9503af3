// Whether the tarot's rows and count-downs read as a player expects, measured where the gallery
// takes its pictures.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "core/language_manager.h"
#include "engine/base/geometry.h"
#include "engine/layout/layout.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "tests/support/gallery_entry.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "util/time_helper.h"

namespace {

// Drawing rounds to whole pixels of the canvas.
constexpr float kPixel = 1;

struct Language {
  const char* code;
  const char* food;  // The amount of the second suit's first reward, as the language writes it.
};

class TarotLooks : public testing::TestWithParam<Language> {
 protected:
  Driver player{{}, GetParam().code};
};

// Where the shown stars of a row lie, in canvas space.
Rect DrawnStars(const Node& stars) {
  Rect drawn{};
  bool any = false;
  for (const Ref<Node>& star : stars.Children()) {
    if (!star->IsActiveInTree()) continue;
    const Rect each = star->CanvasRect();
    drawn = any ? Rect{glm::min(drawn.min, each.min), glm::max(drawn.max, each.max)} : each;
    any = true;
  }
  return drawn;
}

// In a row of rewards a player reads the stars and the amount under a picture as that reward's:
// both lie within the width of their own picture, below its middle, with the amount the lowest.
TEST_P(TarotLooks, EachRewardsStarsAndAmountStandUnderItsOwnPicture) {
  ShowEntry("3001", player);
  int with_stars = 0;
  for (int suit = 0; suit < 2; ++suit) {
    for (int index = 0; index < 8; ++index) {
      const std::string cell = "TarotSelectGroupItem[" + std::to_string(suit) +
                               "]/TarotSelectItem[" + std::to_string(index) + "]";
      const Rect picture = player.Find(cell + "/awardItem/Content/GameButton_Item")->CanvasRect();
      const Rect amount = DrawnText(*player.Find<Label>(cell + "/numText"));
      SCOPED_TRACE(cell + " " + player.TextOf(cell + "/numText"));
      EXPECT_GE(amount.min.x, picture.min.x - kPixel);
      EXPECT_LE(amount.max.x, picture.max.x + kPixel);
      EXPECT_LE(amount.max.y, picture.min.y + kPixel);
      if (!player.Sees(cell + "/Stars/Star1")) continue;
      ++with_stars;
      const Rect stars = DrawnStars(*player.Find(cell + "/Stars"));
      EXPECT_GE(stars.min.x, picture.min.x - kPixel);
      EXPECT_LE(stars.max.x, picture.max.x + kPixel);
      EXPECT_LT(stars.max.y, (picture.min.y + picture.max.y) / 2);
      EXPECT_GE(stars.min.y, amount.max.y - kPixel);
    }
  }
  EXPECT_GE(with_stars, 8);
  // The amounts read as on every other reward cell: "x" and the number, without a space.
  EXPECT_EQ(player.TextOf("TarotSelectGroupItem[0]/TarotSelectItem[0]/numText"), "x300");
  EXPECT_EQ(player.TextOf("TarotSelectGroupItem[1]/TarotSelectItem[0]/numText"), GetParam().food);
}

// The day's count-down stands in its pill at the size of the texts around it, at its longest.
TEST_P(TarotLooks, TheNewCardsCountDownIsNotShrunk) {
  ShowEntry("3002", player);
  const Ref<Label> reset = player.Find<Label>("Rect_ResetTime/Image_Bg/Layout_Time/Text");
  const Rect pill = player.Find("Rect_ResetTime/Image_Bg")->CanvasRect();
  for (const int left : {23 * 3600 + 59 * 60 + 59, 9 * 3600 + 59 * 60, 59 * 60 + 59}) {
    reset->SetText(Tr("tarot_suit_reset_in_txt_002", TimeHelper::ToTimeText4(left)));
    // Laid out at once: the window's own tick would put back the time of the picture.
    RebuildLayoutNow(*reset->GetNode().Parent());
    SCOPED_TRACE(reset->PlainText());
    EXPECT_EQ(reset->Shown().scale, 1);
    const Rect drawn = DrawnText(*reset);
    EXPECT_GE(drawn.min.x, pill.min.x);
    EXPECT_LE(drawn.max.x, pill.max.x);
  }
}

// The turn button's caption stands clear of its key and count, in either language.
TEST_P(TarotLooks, TheTurnButtonsKeyCoversNoneOfItsCaption) {
  ShowEntry("3002-dealt", player);
  const std::string button = "Rect_Bottom/FlopGroup/GameButton_Flop";
  const Rect caption = DrawnText(*player.Find<Label>(button + "/Text"));
  const Rect key = player.Find(button + "/Icon")->CanvasRect();
  const Rect count = DrawnText(*player.Find<Label>(button + "/Count"));
  SCOPED_TRACE(player.TextOf(button + "/Text"));
  // Up is the larger y: the caption above both, the key left of its count.
  EXPECT_GE(caption.min.y, std::max(key.max.y, count.max.y));
  EXPECT_LE(key.max.x, count.min.x);
}

INSTANTIATE_TEST_SUITE_P(Languages, TarotLooks,
                         testing::Values(Language{"en", "x500,000"}, Language{"de", "x500.000"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
