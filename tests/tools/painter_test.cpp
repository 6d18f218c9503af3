/*
 * Paints small markup recipes onto a canvas of 40 by 40 pixels and compares one pixel of each with
 * the expected colour.
 */
#include "tools/packer/paint/painter.h"

#include <gtest/gtest.h>

#include "tools/packer/paint/lettering.h"

namespace {

Bitmap Paint(std::string_view xml) {
  Lettering lettering;
  return PaintRecipe(ParseMarkup(xml, "recipe"), 40, 40, lettering);
}

TEST(Painter, LayersPaintTheExpectedPixels) {
  constexpr Pixel kRedPixel{255, 0, 0, 255};
  constexpr Pixel kBluePixel{0, 0, 255, 255};
  struct Case {
    const char* recipe;
    int x, y;
    Pixel expected;
  };
  // A box is given in percent of the canvas and an inset in pixels. Box 50 0 50 50 covers x from
  // 20 to 40 and y from 0 to 20, so (30, 10) is red and (30, 30) is clear. Inset 10.5 covers half
  // of pixel 10, hence alpha 128. Just outside a fill the pixel is transparent yet stays red,
  // which avoids dark fringes when the picture is scaled. A quarter turn carries the top strip, 8
  // pixels high, to the right side, where (37, 20) lies.
  const Case cases[] = {
      {R"(<Rect box="50 0 50 50" fill="#f00"/>)", 30, 10, kRedPixel},
      {R"(<Rect box="50 0 50 50" fill="#f00"/>)", 30, 30, {}},
      {R"(<Rect inset="10.5" fill="#f00"/>)", 10, 20, {255, 0, 0, 128}},
      {R"(<Rect inset="10" fill="#f00"/>)", 9, 20, {255, 0, 0, 0}},
      {R"(<Rect radius="20" fill="#f00"/>)", 2, 2, {}},
      {R"(<Rect fill="across #f00@10 #00f@60"/>)", 30, 0, kBluePixel},
      {R"(<Rect inset="10" fill="#f00" stroke="2 #00f"/>)", 11, 20, kBluePixel},
      {R"(<Rect inset="10" fill="#f00" outline="2 #00f"/>)", 8, 20, kBluePixel},
      {R"(<Rect inset="10" fill="#f00" shadow="0 6 0 #00f"/>)", 20, 34, kBluePixel},
      {R"(<Ellipse><Rect fill="#f00"/></Ellipse>)", 2, 2, {}},
      {R"(<Mirror><Rect box="0 0 20 20" fill="#f00"/></Mirror>)", 37, 2, kRedPixel},
      {R"(<Group rotate="90"><Rect box="0 0 100 20" fill="#f00"/></Group>)", 37, 20, kRedPixel},
      {R"(<Group outline="3 #00f"><Rect inset="10" fill="#f00"/></Group>)", 8, 20, kBluePixel},
      {R"(<Path d="M 0 0 L 100 100" width="4" fill="#f00"/>)", 20, 20, kRedPixel},
      {R"(<Rect fill="#f00"><Ellipse size="50" fill="#fff" blend="erase"/></Rect>)", 20, 20, {}},
      {R"(<Emoji glyph="🧙🏼‍♂️" fill="#00f"/>)", 20, 20, kBluePixel},
      {R"(<Sprite><Ellipse at="500 500" size="0" fill="#f00" glow="4 #fff"/></Sprite>)",
       39,
       39,
       {}}};
  for (const auto& [recipe, x, y, expected] : cases) {
    EXPECT_EQ(Paint(recipe).At(x, y), expected) << recipe;
  }
}

}  // namespace
