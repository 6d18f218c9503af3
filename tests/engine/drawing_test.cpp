#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "engine/backend/display.h"
#include "engine/backend/picture_file.h"
#include "engine/backend/turned_quad.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/material.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "tests/engine/drawing_support.h"
#include "tests/engine/png_support.h"
#include "tests/support/log_check.h"

namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

class Shot {
 public:
  // Whether the colour at a point of canvas space is nearly that.
  testing::AssertionResult Shows(Vec2 point, Pixel wanted) const {
    const Pixel seen = pixels_.At(270 + FloorToInt(point.x / 2), 480 + FloorToInt(-point.y / 2));
    const int error = std::max(
        {std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
    return testing::AssertionResult(error <= 4) << testing::PrintToString(seen);
  }

 private:
  Bitmap pixels_ = Service<Engine>().Screenshot();
};

Ref<Node> HitAt(Vec2 canvas_point) { return Raycast(CanvasToScreen(canvas_point)); }

Ref<Node> MakePatch(Ref<Node> parent, Color color, Vec2 size, Vec2 position = {}) {
  const Ref<Node> node = MakeBox(parent, size, position);
  node->Add<Image>()->SetTint(color);
  return node;
}

// Blue inside a red frame of ten pixels.
std::shared_ptr<Sprite> FramedSprite() {
  Bitmap pixels(32, 32, kRedPixel);
  pixels.Paste(Bitmap(12, 12, kBluePixel), 10, 10);
  auto sprite = Sprite::FromTexture(Texture::Create(pixels));
  sprite->border = {10, 10, 10, 10};
  return sprite;
}

TEST(Drawing, WhatIsDrawnOnTopIsHitFirst) {
  const Ref<Node> raised = MakePatch(nullptr, kRed, {100, 100});
  const Ref<Node> parent = MakePatch(nullptr, kGreen, {400, 400});
  const Ref<Node> child = MakePatch(parent, kBlue, {200, 200});
  EXPECT_EQ(RaycastAll(CanvasToScreen({0, 0})), (std::vector{child, parent, raised}));
  EXPECT_TRUE(Shot().Shows({0, 0}, kBluePixel));

  raised->Add<Canvas>()->SetSortingOrder(10);
  EXPECT_EQ(RaycastAll(CanvasToScreen({0, 0})), (std::vector{raised, child, parent}));
  EXPECT_TRUE(Shot().Shows({0, 0}, kRedPixel));

  raised->SetScale(0);
  child->Get<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(HitAt({0, 0}), parent);
  parent->SetRotation(45);
  EXPECT_EQ(HitAt({270, 0}), parent);
  EXPECT_FALSE(HitAt({190, 190}));
}

TEST(Drawing, ClipsAndGroupsApplyToTheWholeSubtree) {
  const Ref<Node> outer = MakeBox(nullptr, {200, 600});
  const Ref<Node> inner = MakeBox(outer, {600, 200});
  outer->Add<RectClip>();
  inner->Add<RectClip>();
  const Ref<Node> patch = MakePatch(inner, kRed, {800, 800});
  const Shot clipped;
  for (const Vec2 outside : {Vec2(101, 0), Vec2(0, -101)}) {
    EXPECT_TRUE(clipped.Shows(outside, kBlackPixel));
    EXPECT_FALSE(HitAt(outside));
  }
  EXPECT_TRUE(clipped.Shows({99, -99}, kRedPixel));

  patch->Add<Canvas>()->SetEscapesClips(true);
  EXPECT_EQ(HitAt({300, 300}), patch);
  inner->Add<CanvasGroup>()->SetAlpha(0.5F);
  Attach<CanvasGroup>(outer,
                      {{"alpha", "0.5"}, {"blocks-raycasts", "false"}, {"interactable", "false"}});
  EXPECT_TRUE(Shot().Shows({300, 300}, {64, 0, 0}));
  EXPECT_FALSE(HitAt({0, 0}));
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(*patch));
}

TEST(Drawing, ImagesSliceFillAndChangeTheirLook) {
  const struct {
    Properties properties;
    Vec2 point;
    Pixel color;
  } kCases[] = {
      {{}, {195, 0}, kRedPixel},
      {{}, {185, 85}, kBluePixel},
      {{{"mode", "simple"}}, {150, 0}, kRedPixel},
      {{{"keep-aspect", "true"}}, {110, 0}, kBlackPixel},
      {{{"fill-amount", "0.25"}}, {-110, 0}, kBluePixel},
      {{{"fill-amount", "0.25"}}, {-90, 0}, kBlackPixel},
      {{{"fill-amount", "0.25"}, {"fill-direction", "down"}}, {0, 60}, kBluePixel},
      {{{"fill-amount", "0.3"}, {"fill-direction", "clockwise"}}, {190, 90}, kRedPixel},
      {{{"fill-amount", "0.3"}, {"fill-direction", "clockwise"}}, {-190, 90}, kBlackPixel},
      {{{"fill-amount", "0.3"}, {"fill-direction", "anticlockwise"}}, {-190, 90}, kRedPixel},
      {{{"color", "#000080"}}, {0, 0}, {0, 0, 128}},
      {{{"material", kGreyShader}}, {195, 0}, {76, 76, 76}},
      {{{"material", kWhiteShader}}, {0, 0}, {255, 255, 255}},
  };
  for (const auto& each : kCases) {
    const Ref<Node> node = MakeBox(nullptr, {400, 200});
    Attach<Image>(node, each.properties)->SetSprite(FramedSprite());
    EXPECT_TRUE(Shot().Shows(each.point, each.color)) << "case " << &each - kCases;
    node->Destroy();
    Service<Engine>().Step();
  }
}

TEST(Drawing, NeighboursShareADrawCallAndTheUnseenCostNone) {
  const std::shared_ptr<Sprite> sprite = FramedSprite();
  for (int i = 0; i < 20; ++i) {
    MakeBox(nullptr, {50, 50}, {i * 10, 0})->Add<Image>()->SetSprite(sprite);
    MakePatch(nullptr, kRed, {50, 50}, {5000, 0});
    MakePatch(nullptr, kClear, {50, 50});
  }
  EXPECT_EQ(Batcher().Build(Service<Scene>().Root(), {540, 960}).batches.size(), 1U);
}

// The largest difference in a channel.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i];
    const Pixel q = b.Pixels()[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

// A picture larger than the screen, as the city is, in gentle gradients.
std::shared_ptr<Sprite> CitySprite() {
  Bitmap city(1200, 1900);
  for (int y = 0; y < city.Height(); ++y) {
    for (int x = 0; x < city.Width(); ++x) {
      city.At(x, y) = {static_cast<uint8_t>(x / 5), static_cast<uint8_t>(y / 8), 90, 255};
    }
  }
  return Sprite::FromTexture(Texture::Create(std::move(city)));
}

// Draws the scene as the window does: the whole frame, or only where it changed.
struct Painter {
  Bitmap Draw(bool only_changes) {
    FlushLayout();
    display.Draw(batcher.Build(Service<Scene>().Root(), {540, 960}), only_changes);
    return display.Capture();
  }

  Display display{DisplayOptions{}, kReferenceCanvasSize};
  Batcher batcher;
};

// Software drawing keeps its picture, and draws a frame again only where it differs. Pictures
// that it scales may be off by a texel at the edges of what it drew again, which a gentle
// gradient keeps to a shade.
TEST(Drawing, AFrameDrawnOnlyWhereItChangedLooksAsIfAllWereDrawn) {
  Painter painter;
  Display& display = painter.display;
  const auto draw = [&](bool only_changes) { return painter.Draw(only_changes); };
  const auto difference = LargestDifference;
  // The city, with sprites and a text above it.
  MakeBox(nullptr, {1600, 2400}, {30, 0})->Add<Image>()->SetSprite(CitySprite());
  MakeBox(nullptr, {300, 300}, {200, 300})->Add<Image>()->SetSprite(FramedSprite());
  const Ref<Node> walker = MakePatch(nullptr, kRed, {60, 90}, {-301, 200});
  const Ref<Image> fading = MakeBox(nullptr, {200, 200}, {300, -500})->Add<Image>();
  fading->SetSprite(FramedSprite());
  const Ref<Label> label = MakeLabel(nullptr, {kAuto, kAuto}, "one");
  const Bitmap first = draw(false);
  EXPECT_FALSE(display.IsApproximate());

  walker->SetPosition({-270, 215});
  fading->SetAlpha(0.5F);
  label->SetText("two");
  const Bitmap changed = draw(true);
  EXPECT_TRUE(display.IsApproximate());
  EXPECT_GT(difference(first, changed), 100);
  EXPECT_LE(difference(changed, draw(false)), 3);
  walker->Destroy();
  Service<Scene>().EndFrame();
  EXPECT_LE(difference(draw(true), draw(false)), 3) << "a sprite gone";
  EXPECT_EQ(difference(draw(true), draw(false)), 0) << "nothing changed";
}

// What stands still at the bottom of the frame is drawn once into a picture of its own, and
// copied from there where a frame is drawn again; a change to it still shows.
TEST(Drawing, WhatStandsStillBeneathIsCopiedWhereTheFrameIsDrawnAgain) {
  Painter painter;
  const auto draw = [&](bool only_changes) { return painter.Draw(only_changes); };
  const Ref<Image> ground = MakeBox(nullptr, {1600, 2400}, {30, 0})->Add<Image>();
  ground->SetSprite(CitySprite());
  const Ref<Node> turned = MakeBox(nullptr, {150, 150}, {-200, 260});
  turned->Add<Image>()->SetSprite(FramedSprite());
  turned->SetRotation(20);
  const Ref<Node> walker = MakePatch(nullptr, kRed, {60, 90}, {-300, 200});
  const Ref<Node> marker = MakeBox(nullptr, {80, 80}, {200, -300});
  marker->Add<Image>()->SetSprite(FramedSprite());
  draw(false);
  // Past a whole frame, which the display draws at least every so often.
  for (int frame = 1; frame <= Display::kMostPartialFrames + 5; ++frame) {
    walker->SetPosition({-300.0F + 3.0F * static_cast<float>(frame), 200});
    marker->SetScale(1 + 0.02F * static_cast<float>(frame % 4));
    draw(true);
  }
  walker->SetPosition({-100, 250});
  EXPECT_LE(LargestDifference(draw(true), draw(false)), 3);
  EXPECT_EQ(LargestDifference(draw(false), Painter().Draw(false)), 0)
      << "a whole frame over the copy is the one drawn without it";
  walker->SetPosition({-50, 250});
  EXPECT_LE(LargestDifference(draw(true), draw(false)), 3);

  walker->SetPosition({0, 250});
  ground->SetTint(kBlue);
  const Bitmap changed = draw(true);
  EXPECT_TRUE(painter.display.IsApproximate());
  EXPECT_LE(LargestDifference(changed, draw(false)), 3) << "the ground changed beneath";
}

// A sprite drawn larger or smaller than its picture at the same size frame after frame is drawn
// from a copy at that size, which looks the same, and a frame drawn again where it changed cuts
// it at whole pixels.
TEST(Drawing, ASpriteDrawnFromACopyAtItsSizeLooksTheSame) {
  Painter painter;
  const auto draw = [&](bool only_changes) { return painter.Draw(only_changes); };
  MakeBox(nullptr, {500, 500}, {-100, 100})->Add<Image>()->SetSprite(CitySprite());
  const Ref<Image> tinted = MakeBox(nullptr, {300, 260}, {250, -400})->Add<Image>();
  tinted->SetSprite(CitySprite());
  tinted->SetTint(Color{1, 0.6F, 0.3F, 0.7F});
  MakeBox(nullptr, {150, 150}, {300, 300})->Add<Image>()->SetSprite(FramedSprite());
  const Ref<Node> walker = MakePatch(nullptr, kRed, {60, 90}, {-300, -600});
  // Turned, over the walker's way, and left out where the frame is drawn again away from it.
  const Ref<Node> turned = MakeBox(nullptr, {90, 90}, {-140, -250});
  turned->Add<Image>()->SetSprite(CitySprite());
  turned->SetRotation(25);
  const Bitmap first = draw(false);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(LargestDifference(draw(false), first), 0) << "frame " << frame;
  }
  for (int frame = 1; frame <= 8; ++frame) {
    walker->SetPosition({-300.0F + 40.0F * static_cast<float>(frame), -600.0F + 80.0F * frame});
    const Bitmap changed = draw(true);
    ASSERT_TRUE(painter.display.IsApproximate());
    EXPECT_EQ(LargestDifference(changed, Painter().Draw(false)), 0) << "frame " << frame;
  }
}

// Sprites are put on whole pixels, each edge on its own, so that a row of them that meet at
// fractions of a pixel leaves no gap between them.
TEST(Drawing, SpritesThatMeetStillMeetOnWholePixels) {
  Painter painter;
  for (int i = 0; i < 7; ++i) MakePatch(nullptr, kRed, {33, 50}, {-100.7F + 33 * i, 0});
  const Bitmap shot = painter.Draw(false);
  for (int x = 213; x <= 326; ++x) EXPECT_EQ(shot.At(x, 480), kRedPixel) << x;
}

// A sprite turned a quarter, a half or three quarters shows what its picture turned in its own
// pixels does upright, tinted, faded or added to what is beneath alike. The two are blended by
// different code, whose rounding may differ by one.
TEST(Drawing, ATurnedSpriteShowsItsPictureTurned) {
  constexpr int kWide = 24, kHigh = 16;
  Bitmap picture(kWide, kHigh);
  for (int y = 0; y < kHigh; ++y) {
    for (int x = 0; x < kWide; ++x) {
      picture.At(x, y) = {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(15 * y), 200,
                          static_cast<uint8_t>(40 + 8 * x)};
    }
  }
  // Anticlockwise on the screen, whose rows run down.
  const auto turned = [&](int quarters) {
    Bitmap out(quarters % 2 ? kHigh : kWide, quarters % 2 ? kWide : kHigh);
    for (int y = 0; y < kHigh; ++y) {
      for (int x = 0; x < kWide; ++x) {
        const int to_x = quarters == 1 ? y : quarters == 2 ? kWide - 1 - x : kHigh - 1 - y;
        const int to_y = quarters == 1 ? kWide - 1 - x : quarters == 2 ? kHigh - 1 - y : x;
        out.At(to_x, to_y) = picture.At(x, y);
      }
    }
    return out;
  };
  const struct {
    int quarters;
    Color tint;
    bool additive;
  } kCases[] = {
      {1, kWhite, false},
      {2, Color{1, 0.5F, 0.25F, 0.6F}, false},
      {3, kWhite, true},
      {1, Color{0.3F, 1, 0.8F, 0.7F}, true},
  };
  for (const auto& each : kCases) {
    const auto shot = [&](const Bitmap& pixels, float degrees) {
      Painter painter;
      const Ref<Node> ground = MakePatch(nullptr, Color{0.2F, 0.4F, 0.6F, 1}, {200, 200});
      // Canvas units are half pixels.
      const Vec2 size(2 * pixels.Width(), 2 * pixels.Height());
      const Ref<Image> image = MakeBox(nullptr, size)->Add<Image>();
      image->SetSprite(Sprite::FromTexture(Texture::Create(pixels)));
      image->SetTint(each.tint);
      if (each.additive) image->SetMaterial(Material::Create(kAdditiveShader));
      image->GetNode().SetRotation(degrees);
      const Bitmap drawn = painter.Draw(false);
      ground->Destroy();
      image->GetNode().Destroy();
      Service<Scene>().EndFrame();
      return drawn;
    };
    const Bitmap seen = shot(picture, 90.0F * static_cast<float>(each.quarters));
    const Bitmap wanted = shot(turned(each.quarters), 0);
    EXPECT_LE(LargestDifference(seen, wanted), 1) << "case " << &each - kCases;
    EXPECT_GT(LargestDifference(seen, shot(turned(each.quarters == 1 ? 3 : 1), 0)), 20);
  }
}

// The slices of a turned sprite cover each pixel between them once: none is left out or blended
// twice.
TEST(Drawing, ATurnedSlicedSpriteHasNoSeams) {
  Painter painter;
  auto sprite = Sprite::FromTexture(Texture::Create(Bitmap(30, 30, {255, 255, 255, 255})));
  sprite->border = {10, 10, 10, 10};
  const Ref<Image> image = MakeBox(nullptr, {200, 140})->Add<Image>();
  image->SetSprite(sprite);
  image->SetTint(kWhite.WithAlpha(0.5F));
  for (const float degrees : {33.0F, -71.5F, 12.25F}) {
    image->GetNode().SetRotation(degrees);
    const Bitmap shot = painter.Draw(false);
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    int inside = 0;
    for (int y = 400; y < 560; ++y) {
      for (int x = 190; x < 350; ++x) {
        const Pixel seen = shot.At(x, y);
        ASSERT_LE(seen.r, 128) << x << ' ' << y << " at " << degrees;
        // In the sprite's own axes, y up, with a pixel's margin.
        const float dx = static_cast<float>(x) + 0.5F - 270,
                    dy = 480 - static_cast<float>(y) - 0.5F;
        const float along = dx * std::cos(turn) + dy * std::sin(turn);
        const float across = -dx * std::sin(turn) + dy * std::cos(turn);
        if (std::abs(along) < 49 && std::abs(across) < 34) {
          ++inside;
          ASSERT_GE(seen.r, 127) << x << ' ' << y << " at " << degrees;
        }
      }
    }
    EXPECT_GT(inside, 48 * 2 * 33 * 2 - 50);
  }
}

// A quad that is no sprite's, or lies far off, is handed back or drawn only where it may be.
TEST(Drawing, TurnedQuadsThatCannotBeDrawnAreHandedBack) {
  const auto quad = [](std::array<Vec2, 4> at) {
    std::array<ScreenVertex, 4> corner{};
    constexpr std::array<Vec2, 4> kUv{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    for (size_t i = 0; i < 4; ++i) {
      corner[i] = {at[i].x, at[i].y, {255, 255, 255, 255}, kUv[i].x, kUv[i].y};
    }
    return corner;
  };
  const float kNan = std::nanf("");
  const struct {
    std::array<ScreenVertex, 4> corner;
    bool drawn;
    int changed;  // pixels
  } kCases[] = {
      // Its area.
      {quad({Vec2(4, 3), Vec2(10, 5), Vec2(8, 11), Vec2(2, 9)}), true, 40},
      {quad({Vec2(5, 5), Vec2(5, 5), Vec2(5, 5), Vec2(5, 5)}), true, 0},
      {quad({Vec2(4, 2), Vec2(14, 6), Vec2(15, 16), Vec2(0, 12)}), false, 0},
      {quad({Vec2(4, 2), Vec2(kNan, 6), Vec2(10, 16), Vec2(0, 12)}), false, 0},
      // Shaded from corner to corner.
      {[&] {
         std::array<ScreenVertex, 4> shaded =
             quad({Vec2(4, 3), Vec2(10, 5), Vec2(8, 11), Vec2(2, 9)});
         shaded[2].color = kRedPixel;
         return shaded;
       }(),
       false, 0},
      {quad({Vec2(-4e30F, 2), Vec2(4e30F, 6), Vec2(4e30F, 16), Vec2(-4e30F, 12)}), false, 0},
      // A hair wide, so that a pixel would span the picture many thousand times.
      {quad({Vec2(2, 2), Vec2(2.0001F, 2), Vec2(12, 16), Vec2(11.9999F, 16)}), false, 0},
      // Mostly off the rows, which only its part inside the clip may change.
      {quad({Vec2(-40, -30), Vec2(30, -20), Vec2(20, 50), Vec2(-50, 40)}), true, 12 * 12},
  };
  Bitmap picture(4, 4, {200, 100, 50, 255});
  picture.At(1, 1) = {10, 20, 30, 255};
  const PixelRows texels{reinterpret_cast<std::byte*>(picture.Pixels().data()), 16, 4, 4};
  for (const auto& each : kCases) {
    Bitmap screen(16, 16, kBlackPixel);
    const PixelRows target{reinterpret_cast<std::byte*>(screen.Pixels().data()), 64, 16, 16};
    EXPECT_EQ(DrawTurnedQuad(each.corner, texels, target, {2, 2, 12, 12}, false), each.drawn)
        << "case " << &each - kCases;
    int changed = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (screen.At(x, y) == kBlackPixel) continue;
        ++changed;
        EXPECT_TRUE(x >= 2 && x < 14 && y >= 2 && y < 14) << x << ' ' << y;
      }
    }
    EXPECT_EQ(changed, each.changed) << "case " << &each - kCases;
  }
}

// A dimming fill keeps its darkness beside and under a picture drawn after it, in a whole frame
// and where a frame is drawn again only where it changed.
TEST(Drawing, AHalfClearFillKeepsItsDarknessUnderAPicture) {
  Painter painter;
  Display& display = painter.display;
  const auto draw = [&](bool only_changes) { return painter.Draw(only_changes); };
  MakePatch(nullptr, kWhite, {1200, 2000});
  MakePatch(nullptr, kBlack.WithAlpha(0.6F), {1200, 2000});
  const Ref<Node> picture = MakeBox(nullptr, {100, 100});
  picture->Add<Image>()->SetSprite(FramedSprite());
  constexpr Pixel kDimmed{102, 102, 102, 255};
  const Bitmap whole = draw(false);
  EXPECT_EQ(whole.At(10, 10), kDimmed);
  EXPECT_EQ(whole.At(300, 480), kDimmed);
  EXPECT_EQ(whole.At(270, 480), kBluePixel);

  picture->SetPosition({40, 0});
  const Bitmap changed = draw(true);
  EXPECT_TRUE(display.IsApproximate());
  EXPECT_EQ(changed.At(240, 480), kDimmed) << "where the picture was";
  EXPECT_EQ(changed.At(320, 480), kDimmed);
  EXPECT_EQ(changed.At(290, 480), kBluePixel);
}

TEST(Drawing, AMeshEffectAppliesWhileEnabled) {
  class Reddener final : public MeshEffect {
    void Modify(Mesh& mesh) override {
      for (Vertex& vertex : mesh.Vertices()) vertex.color = kRed;
    }
  };
  const Ref<Node> patch = MakePatch(nullptr, kBlue, {100, 100});
  EXPECT_TRUE(Shot().Shows({0, 0}, kBluePixel));
  const Ref<Reddener> effect = patch->Add<Reddener>();
  EXPECT_TRUE(Shot().Shows({0, 0}, kRedPixel));
  effect->SetEnabled(false);
  EXPECT_TRUE(Shot().Shows({0, 0}, kBluePixel));
}

TEST(Drawing, GlyphsAreDrawnTexelForPixelAtAnySize) {
  const Ref<Label> label = MakeLabel(nullptr, {333, 101}, "Sharp 英", {{"outline", "black"}});
  label->GetNode().SetPosition({0.7F, -13.3F});
  label->GetNode().SetScale(0.9F);
  Batcher batcher;
  for (const float width : {540, 611, 1440}) {
    const DrawList& list = batcher.Build(Service<Scene>().Root(), {width, width * 16 / 9});
    ASSERT_EQ(list.vertices.size(), 2 * 6 * 4U);
    const Texture& page = *list.batches[0].paint.texture;
    for (size_t i = 0; i < list.vertices.size(); i += 4) {
      const ScreenVertex& from = list.vertices[i];
      const ScreenVertex& to = list.vertices[i + 2];
      EXPECT_EQ(to.x - from.x, (to.u - from.u) * page.Width());
      EXPECT_EQ(to.y - from.y, (to.v - from.v) * page.Height());
    }
  }
}

// A glow is drawn first, each letter's silhouette grown past its outline.
TEST(Drawing, AGlowLiesUnderTheOutlineAndReachesFurther) {
  MakeLabel(nullptr, {333, 101}, "Glow",
            {{"outline", "black"}, {"glow", "#ffd24a80"}, {"glow-width", "6"}});
  Batcher batcher;
  const DrawList& list = batcher.Build(Service<Scene>().Root(), {540, 960});
  constexpr size_t kLetters = 4;
  ASSERT_EQ(list.vertices.size(), 3 * kLetters * 4);
  const auto width = [&](size_t quad) {
    return list.vertices[4 * quad + 2].x - list.vertices[4 * quad].x;
  };
  for (size_t letter = 0; letter < kLetters; ++letter) {
    EXPECT_GT(width(letter), width(kLetters + letter)) << letter;
    EXPECT_GT(width(kLetters + letter), width(2 * kLetters + letter)) << letter;
  }
}

// Small pictures are decoded when first drawn, large ones on threads of their own from the start.
TEST(Pictures, SurviveAPngAndDamageIsReported) {
  for (const int side : {3, 300}) {
    Bitmap pixels(side, side - 1, kRedPixel);
    pixels.At(2, 1) = {1, 2, 3, 4};
    const std::string png = EncodePng(pixels);
    EXPECT_TRUE(
        std::ranges::equal(Texture::Deferred(png, "good")->Pixels().Pixels(), pixels.Pixels()));

    ExpectError("Cannot read the picture junk");
    EXPECT_FALSE(Texture::Deferred("not a picture", "junk"));
    ExpectError("Cannot read the picture cut");
    const Ref<Node> box = MakeBox(nullptr, {100, 100});
    box->Add<Image>()->SetSprite(Sprite::FromTexture(Texture::Deferred(png.substr(0, 40), "cut")));
    EXPECT_TRUE(Shot().Shows({0, 0}, kBlackPixel)) << side;
    box->Destroy();
  }
}

// A large picture decodes straight into the display's copy of it, in whichever tone it is first
// drawn, and is decoded again when its pixels are asked for.
TEST(Pictures, ALargePageDecodesIntoTheDisplaysCopy) {
  for (const bool grey : {false, true}) {
    Bitmap pixels(300, 299, kBluePixel);
    pixels.Paste(Bitmap(150, 299, kRedPixel), 150, 0);
    const std::shared_ptr<Texture> page = Texture::Deferred(EncodePng(pixels), "page");
    ASSERT_TRUE(page->DecodesAhead());
    const Ref<Node> box = MakeBox(nullptr, {300, 300});
    Image& image = *box->Add<Image>();
    image.SetSprite(Sprite::FromTexture(page));
    image.SetGrey(grey);
    const Shot shot;
    EXPECT_TRUE(shot.Shows({-100, 0}, WithTone(kBluePixel, grey ? Tone::kGrey : Tone::kOriginal)));
    EXPECT_TRUE(shot.Shows({100, 0}, WithTone(kRedPixel, grey ? Tone::kGrey : Tone::kOriginal)));
    EXPECT_FALSE(page->DecodesAhead());
    EXPECT_TRUE(std::ranges::equal(page->Pixels().Pixels(), pixels.Pixels()));
    box->Destroy();
  }
}

// Of a large page that a frame draws only a little of, the rows that later frames draw are there
// when they are drawn, in the tone they are drawn in, however far from the first, and the page's
// file is read again for them.
TEST(Pictures, ALargePageDrawnALittleAtATimeShowsEachPart) {
  constexpr std::array kBands{kRedPixel, kBluePixel, Pixel{0, 255, 0, 255},
                              Pixel{255, 255, 0, 255}};
  Bitmap pixels(300, 600);
  for (size_t band = 0; band < kBands.size(); ++band) {
    pixels.Paste(Bitmap(300, 150, kBands[band]), 0, static_cast<int>(band) * 150);
  }
  const std::string png = EncodePng(pixels);
  int reads = 0;
  const std::shared_ptr<Texture> page = Texture::Deferred(png, "page", [&] {
    ++reads;
    return std::optional(png);
  });
  const Ref<Node> root = MakeBox(nullptr, {1080, 1920});
  const auto show = [&](size_t band, bool grey, Vec2 position) {
    const Ref<Node> box = MakeBox(root, {100, 100}, position);
    Image& image = *box->Add<Image>();
    image.SetSprite(std::make_shared<Sprite>(
        Sprite{.name = "part",
               .texture = page,
               .region = {100, static_cast<int>(band) * 150 + 25, 100, 100}}));
    image.SetGrey(grey);
  };
  show(0, false, {-300, 0});
  EXPECT_TRUE(Shot().Shows({-300, 0}, kRedPixel));
  EXPECT_EQ(reads, 1);
  show(3, false, {-100, 0});
  show(2, true, {100, 0});
  const Shot later;
  EXPECT_TRUE(later.Shows({-300, 0}, kRedPixel));
  EXPECT_TRUE(later.Shows({-100, 0}, kBands[3]));
  EXPECT_TRUE(later.Shows({100, 0}, WithTone(kBands[2], Tone::kGrey)));
  EXPECT_GE(reads, 2);
  show(1, false, {300, 0});
  EXPECT_TRUE(Shot().Shows({300, 0}, kBluePixel));
  EXPECT_TRUE(std::ranges::equal(page->Pixels().Pixels(), pixels.Pixels()));
  root->Destroy();
}

namespace {

// A large page, red above and blue below, that counts its reads, and the parts of it shown.
struct RedOverBluePage {
  explicit RedOverBluePage(const char* name) {
    Bitmap pixels(300, 600, kRedPixel);
    pixels.Paste(Bitmap(300, 300, kBluePixel), 0, 300);
    page = Texture::Deferred(png = EncodePng(pixels), name, [this] {
      ++reads;
      return std::optional(png);
    });
  }
  ~RedOverBluePage() { root->Destroy(); }

  void Show(int top, Vec2 position) const {
    const Ref<Node> box = MakeBox(root, {100, 100}, position);
    box->Add<Image>()->SetSprite(std::make_shared<Sprite>(
        Sprite{.name = "part", .texture = page, .region = {100, top, 100, 100}}));
  }

  std::string png;
  int reads = 0;
  std::shared_ptr<Texture> page;
  Ref<Node> root = MakeBox(nullptr, {1080, 1920});
};

}  // namespace

// A page that every window draws from is read and decoded once, whole, however little of it the
// first frame draws.
TEST(Pictures, APageSharedByEveryWindowIsDecodedOnceWhole) {
  RedOverBluePage theme("theme");
  theme.page->SetSharedByEveryWindow();
  theme.Show(50, {-200, 0});
  EXPECT_TRUE(Shot().Shows({-200, 0}, kRedPixel));
  theme.Show(450, {200, 0});
  const Shot later;
  EXPECT_TRUE(later.Shows({-200, 0}, kRedPixel));
  EXPECT_TRUE(later.Shows({200, 0}, kBluePixel));
  EXPECT_EQ(theme.reads, 1);
}

// Its copy made while the window waited for the next frame, a large page shows each part of it
// that a frame draws, and is read only for what is drawn.
TEST(Pictures, APageMadeAheadOfItsDrawingShowsEachPart) {
  RedOverBluePage page("page");
  class Player final : public Component {
   public:
    std::function<void(int)> on_frame;

   private:
    void OnUpdate() override { on_frame(++frame_); }
    int frame_ = 0;
  };
  page.root->Add<Player>()->on_frame = [&](int frame) {
    if (frame == 3) page.Show(50, {-200, 0});
    if (frame == 5) page.Show(450, {200, 0});
    if (frame == 7) Service<Engine>().Quit("the seventh frame is drawn");
  };
  Service<Engine>().Open({});
  Service<Engine>().Run();
  const Shot shot;
  EXPECT_TRUE(shot.Shows({-200, 0}, kRedPixel));
  EXPECT_TRUE(shot.Shows({200, 0}, kBluePixel));
  EXPECT_EQ(page.reads, 2);
}

// Damaged two thirds of the way into its data, a large page shows none of the rows before, is
// reported once however often it is drawn, and stays blank.
TEST(Pictures, ADamagedPageLeavesTheDisplaysCopyBlank) {
  std::string rows;
  for (int y = 0; y < 299; ++y) {
    rows += y == 200 ? '\x05' : '\0';
    for (int x = 0; x < 300; ++x) rows.append("\xff\0\0\xff", 4);
  }
  const std::shared_ptr<Texture> page =
      Texture::Deferred(PngFile(300, 299, ImageData(rows)), "torn");
  ASSERT_TRUE(page->DecodesAhead());
  int reported = 0;
  const LogSink counter([&](LogLevel level, std::string_view line) {
    reported += level == LogLevel::Error && line.find("torn") != std::string_view::npos;
  });
  ExpectError("Cannot read the picture torn");
  const Ref<Node> box = MakeBox(nullptr, {300, 300});
  box->Add<Image>()->SetSprite(Sprite::FromTexture(page));
  EXPECT_TRUE(Shot().Shows({0, 100}, kBlackPixel));
  box->SetPlacement({.position = {10, 0}, .size_delta = {300, 300}});
  EXPECT_TRUE(Shot().Shows({0, 100}, kBlackPixel));
  EXPECT_TRUE(std::ranges::all_of(page->Pixels().Pixels(), [](Pixel p) { return p == Pixel{}; }));
  EXPECT_EQ(reported, 1);
  box->Destroy();
}

// A page that can read its file again keeps none of the file's bytes, small or large: it reads
// them when it is drawn, and again when the pixels are asked for; a file that is gone, or holds
// another picture now, is reported and leaves it blank.
TEST(Pictures, ThatCanReadTheirFileAgainKeepNoneOfItsBytes) {
  for (const int side : {3, 300}) {
    Bitmap pixels(side, side - 1, kRedPixel);
    pixels.At(0, 0) = kBluePixel;
    const std::string png = EncodePng(pixels);
    const std::optional<std::string> gone;
    for (const auto& [later, why] : {std::pair{std::optional(png), ""},
                                     {gone, "its file cannot be read again"},
                                     {std::optional(EncodePng(Bitmap(side + 1, side, kRedPixel))),
                                      "its file holds another picture now"}}) {
      int reads = 0;
      const std::shared_ptr<Texture> page = Texture::Deferred(
          png, "page", [&, &later = later] { return reads++ == 0 ? std::optional(png) : later; });
      const Ref<Node> box = MakeBox(nullptr, {600, 600});
      box->Add<Image>()->SetSprite(Sprite::FromTexture(page));
      EXPECT_TRUE(Shot().Shows({0, 0}, kRedPixel)) << side;
      EXPECT_EQ(reads, 1);
      if (*why) ExpectError(std::string("Cannot read the picture page: ") + why);
      const Bitmap& decoded = page->Pixels();
      EXPECT_EQ(reads, 2);
      EXPECT_EQ(decoded.Width(), side);
      EXPECT_EQ(decoded.At(0, 0), *why ? Pixel{} : kBluePixel) << why;
      page->ReleasePixels();
      EXPECT_EQ(page->Pixels().At(side - 1, 0), *why ? Pixel{} : kRedPixel);
      EXPECT_EQ(reads, *why ? 2 : 3);
      box->Destroy();
    }
  }
}

TEST(Pictures, AreDecodedAgainOnceLetGoUnlessChangedSince) {
  const Bitmap pixels(3, 2, kRedPixel);
  const std::shared_ptr<Texture> texture = Texture::Deferred(EncodePng(pixels), "page");
  texture->Pixels();
  texture->ReleasePixels();
  EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), pixels.Pixels()));

  const Pixel painted{1, 2, 3, 4};
  texture->Paste(Bitmap(1, 1, painted), 2, 1);
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels().At(2, 1), painted);
  EXPECT_EQ(texture->Pixels().At(0, 0), kRedPixel);
}

// The large pictures made since the display last looked are kept for it to decode ahead: only
// those still in use, or windows that come and go while no frame has room would pile them up.
TEST(Pictures, ThoseLetGoOfAreNotKeptForTheDisplay) {
  Texture::TakeMadeDeferred();
  const std::string png = EncodePng(Bitmap(300, 299, kRedPixel));
  for (int page = 0; page < 3; ++page) ASSERT_TRUE(Texture::Deferred(png, "gone")->DecodesAhead());
  const std::shared_ptr<Texture> kept = Texture::Deferred(png, "kept");
  const std::vector<std::weak_ptr<Texture>> waiting = Texture::TakeMadeDeferred();
  ASSERT_EQ(waiting.size(), 1);
  EXPECT_EQ(waiting.front().lock(), kept);
}

}  // namespace
