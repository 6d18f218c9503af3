#include <string>
#include <utility>
#include <vector>

#include "engine/base/service.h"
#include "tests/engine/drawing_support.h"

namespace {

// The shown lines, each followed by a bar. Characters beyond ASCII read as '#'.
std::string LinesOf(const Label& label) {
  std::string text;
  for (const TextLine& line : label.Shown().lines) {
    for (const PlacedChar& character : label.Shown().CharsOf(line)) {
      if (character.code <= U' ' || character.advance == 0) continue;
      text += character.code < 0x80 ? char(character.code) : '#';
    }
    text += '|';
  }
  return text;
}

TEST(RichText, OnlyWellFormedTagsAreTakenOut) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"<color=#ADFF31>+5</color> <B>hp</b><br>x", "+5 hp\nx"},
      {"<style=\"Title\">a</style></color></size>", "a"},
      {"1 < 2 <3 > <hero> <", "1 < 2 <3 > <hero> <"},
      {"<color=nope>a<size=nan><sprite=4><>", "<color=nope>a<size=nan><sprite=4><>"},
      {"a\xFFz\xE4\xB8", "a\uFFFDz\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [source, shown] : kCases) {
    EXPECT_EQ(MakeLabel(nullptr, {0, 0}, source)->PlainText(), shown);
  }
  EXPECT_EQ(MakeLabel(nullptr, {0, 0}, "<b>a", {{"rich", "false"}})->PlainText(), "<b>a");
}

// Names and chat lines are put into mark-up; whatever tags they hold, they read as written, and
// the mark-up around them still works.
TEST(RichText, EscapedTextIsShownAsWritten) {
  const std::string_view kWritten[] = {
      "<b>Bold</b>",
      "<color=red>Red</color>",
      "<size=200>Big",
      "<br>x",
      "<sprite=0>",
      "a<<b>>",
      "<",
      "<\u200Bb>",
      "Jürgen <i>Größ</i>",
  };
  for (const std::string_view written : kWritten) {
    const Ref<Label> label =
        MakeLabel(nullptr, {0, 0}, "<color=#FF0000>" + EscapeMarkup(written) + "</color>");
    EXPECT_EQ(label->PlainText(), written);
    for (const StyledChar& each : ParseRichText(label->Text(), {})) {
      EXPECT_EQ(each.style.color, kRed) << written;
      EXPECT_FALSE(each.style.bold || each.style.italic || each.sprite) << written;
    }
  }
}

// A text from outside into which the program put a few tags of its own: those stay mark-up,
// everything else reads as written, and a "<" escaped already is escaped once.
TEST(RichText, OnlyTheProgramsOwnTagsStayMarkUp) {
  const std::vector<std::string> kOwn = {"<br>", "<b>"};
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"a<br>b", "a\nb"}, {"<BR><br >", "<BR><br >"}, {"<b>x</b>", "x</b>"},
      {"<i>x<", "<i>x<"}, {"<\u200Bbr>", "<br>"},     {"<\u200B\u200Bb>", "<\u200Bb>"},
  };
  for (const auto& [written, shown] : kCases) {
    const std::string escaped = EscapeMarkupExcept(written, kOwn);
    EXPECT_EQ(MakeLabel(nullptr, {0, 0}, escaped)->PlainText(), shown) << written;
    EXPECT_EQ(EscapeMarkupExcept(escaped, kOwn), escaped) << written;
  }
  EXPECT_TRUE(ParseRichText(EscapeMarkupExcept("<b>x", kOwn), {}).back().style.bold);
}

TEST(RichText, StylesNest) {
  const auto chars = ParseRichText(
      "<color=red>a<size=20><color=\"#0000ff\">b</color><size=+4>c</size></size><size=50%>d</color>"
      "<size=99999>e",
      {});
  ASSERT_EQ(chars.size(), 5U);
  const std::optional<Color> kColors[] = {kRed, kBlue, kRed, kRed, std::nullopt};
  const float kSizes[] = {30, 20, 34, 15, 400};
  for (size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(chars[i].style.color, kColors[i]) << i;
    EXPECT_EQ(chars[i].style.Size(30), kSizes[i]) << i;
  }
}

TEST(Fonts, EveryScriptOfTheGameHasGlyphs) {
  Fonts& fonts = Service<Fonts>();
  for (const char32_t code : std::u32string_view(U"Aéж英あ한⭐😀")) {
    const Glyph glyph = fonts.Find(code, false);
    EXPECT_NE(glyph.index, 0U) << +code;
    EXPECT_FALSE(fonts.Rasterise(glyph, {.size = 20}).pixels.IsEmpty()) << +code;
  }
  EXPECT_TRUE(fonts.Find(U'😀', false).colored);
  EXPECT_FALSE(fonts.Find(U'1', false).colored);
  EXPECT_LT(fonts.Kerning(U'T', U'o', true), 0);
  EXPECT_NE(fonts.Find(U'\u00a0', false).index, 0U);
  EXPECT_EQ(fonts.Find(U'\u00a0', false).advance, fonts.Find(U' ', false).advance);
}

// Fonts opened on a thread of their own while the window opens are those that a first use finds.
TEST(Fonts, LoadedAheadAreTheOnesFoundAtFirstUse) {
  ResetService<Fonts>();
  Fonts::LoadAhead();
  Fonts& fonts = Service<Fonts>();
  Fonts::LoadAhead();  // Once they are there, nothing more is opened.
  Fonts found_now;
  for (const char32_t code : std::u32string_view(U"Aé英😀")) {
    EXPECT_EQ(fonts.Find(code, false), found_now.Find(code, false)) << +code;
  }
  EXPECT_EQ(&Service<Fonts>(), &fonts);
}

// The fonts keep only the characters met last: after thousands of others, each character and
// weight is still found as fonts that met it first find it.
TEST(Fonts, FindTheSameGlyphAfterManyOthers) {
  const std::u32string_view kKnown = U"Aa1éж英あ한⭐😀";
  Fonts first_met;
  Fonts& fonts = Service<Fonts>();
  for (char32_t code = 0x4E00; code < 0x4E00 + 6000; ++code) {
    fonts.Find(code, false);
    fonts.Find(code, true);
  }
  for (const char32_t code : kKnown) {
    for (const bool bold : {false, true}) {
      EXPECT_EQ(fonts.Find(code, bold), first_met.Find(code, bold)) << +code << bold;
    }
  }
  EXPECT_NE(fonts.Find(U'A', false), fonts.Find(U'A', true));
}

TEST(Label, WrapsAtWordsAndBetweenIdeographs) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"one two three eleven", "onetwo|three|eleven|"},
      {"a\n\nb\n", "a||b||"},
      {"0123456789012", "01234567|89012|"},
      {"英雄英雄英雄", "####|##|"},
      {"英雄英雄。", "###|##|"},
      // A line may end at a plain space before a sign, never at a no-break space.
      {"one two 1 %", "onetwo1|%|"},
      {"one two 1\u00a0%", "onetwo|1#%|"},
      // A number keeps the word after it, its unit, on its line; the word before it does not.
      {"one two 7 days", "onetwo|7days|"},
      {"one two 7 Min.", "onetwo|7Min.|"},
      {"one two 7 \u00fcber", "onetwo|7#ber|"},
      {"one two three 7", "onetwo|three7|"},
      // A name joined by a hyphen may end a line after it, and keeps it there; a range does not.
      {"Welt-Flasche", "Welt-|Flasche|"},
      {"one two 10-20", "onetwo|10-20|"},
      // A long word may end a line where a soft hyphen allows it, which then shows; elsewhere it
      // shows nothing.
      {"Wald\u00adl\u00e4ufer", "Wald-|l#ufer|"},
      {"Wald\u00adl\u00e4u\u00adfer", "Waldl#u-|fer|"},  // At the last place that fits.
      {"Eis\u00adwolf", "Eiswolf|"},
      {"", "|"},
  };
  for (const auto& [text, lines] : kCases) {
    EXPECT_EQ(
        LinesOf(*MakeLabel(nullptr, {95, 0}, text, {{"font-size", "20"}, {"overflow", "visible"}})),
        lines);
  }
}

TEST(Label, NeverLeavesItsBox) {
  const std::string kSentence = "Defeat the guardian of the northern pass. ";
  std::string essay;
  for (int i = 0; i < 30; ++i) essay += kSentence;
  const struct {
    std::string text;
    std::string_view wrap, overflow;
    bool shrunk, truncated;
  } kCases[] = {
      {"OK", "true", "shrink", false, false},
      {"Congratulations", "true", "shrink", true, false},
      {kSentence, "true", "shrink", true, false},
      {essay, "true", "shrink", true, true},
      {essay, "false", "shrink", true, true},
      {kSentence, "true", "ellipsis", false, true},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.text.substr(0, 50) + each.wrap.data() + each.overflow.data());
    const Ref<Label> label = MakeLabel(nullptr, {200, 100}, each.text,
                                       {{"wrap", each.wrap}, {"overflow", each.overflow}});
    EXPECT_EQ(label->Shown().scale < 1, each.shrunk);
    EXPECT_EQ(label->Shown().truncated, each.truncated);
    const Rect ink = label->CurrentMesh().Bounds();
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_EQ(ink.Intersection({{-102, -52}, {102, 52}}), ink);
  }
  EXPECT_EQ(MakeLabel(nullptr, {200, 100}, "Congratulations")->LineCount(), 1);
}

TEST(Label, PreferredSizesFollowAtOnce) {
  const Ref<Label> label = MakeLabel(nullptr, {100, 10}, "Gem");
  const float width = label->PreferredWidth();
  label->SetText("<color=red>GemGem</color>");
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 2 * width);

  auto coin = Sprite::FromTexture(Texture::Create(Bitmap(20, 10), "coin"));
  label->SetSprites({coin});
  label->SetText("Gem<sprite name=\"coin\"><sprite=0>");
  EXPECT_FLOAT_EQ(label->PreferredWidth(), width + 2 * 2 * kTextLineHeight * label->FontSize());

  label->SetText("Gem Gem");
  const float two_lines = label->PreferredHeight();
  label->GetNode().SetWidth(label->PreferredWidth());
  EXPECT_FLOAT_EQ(label->PreferredHeight(), two_lines / 2);
  EXPECT_EQ(label->GetNode().Clone()->Get<Label>()->PreferredWidth(), label->PreferredWidth());
}

// An emoji picked from a panel looks like one typed: it fills its line from below the descenders
// to above the accents, as wide as its picture's shape, at any size of the letters.
TEST(Label, APictureIsAsTallAsItsLine) {
  auto face = Sprite::FromTexture(Texture::Create(Bitmap(32, 16), "face"));
  for (const float font_size : {20.F, 40.F}) {
    SCOPED_TRACE(font_size);
    const float line = kTextLineHeight * font_size;
    const Ref<Label> label = MakeLabel(nullptr, {600, line}, "");
    label->SetFontSize(font_size);
    label->SetSprites({face});
    label->SetText("Hg<sprite=0>\U0001F60A");
    ASSERT_EQ(label->LineCount(), 1);
    // One quad a character: H, g, the picture, the emoji typed.
    const auto corners = label->CurrentMesh().Vertices();
    ASSERT_EQ(corners.size(), 4 * 4U);
    const auto quad = [&](size_t index) {
      return Rect{corners[4 * index + 3].position, corners[4 * index + 1].position};
    };
    const Rect picture = quad(2);
    const Rect box = label->GetNode().LocalRect();
    EXPECT_FLOAT_EQ(picture.min.y, box.min.y);
    EXPECT_FLOAT_EQ(picture.max.y, box.max.y);
    EXPECT_FLOAT_EQ(picture.Width(), 2 * line);
    EXPECT_GE(picture.Height(), quad(3).Height());
  }
}

// A window that stays built while hidden empties its labels as it closes: what they hold then
// must not follow the longest text they showed.
TEST(Label, HoldsOnlyTheRoomItsTextNeeds) {
  const std::string long_text(40, 'x');
  const Ref<Label> label = MakeLabel(nullptr, {100, 10}, "");
  for (const std::string_view shorter : {"", "Gem", "Gem Gem Gem Gem Gem"}) {
    label->SetText(long_text);
    label->SetText(shorter);
    EXPECT_EQ(label->Text(), shorter);
    EXPECT_LT(label->Text().capacity(), long_text.size()) << shorter;
  }
}

TEST(Label, ACaretIsFoundWhereItIsDrawn) {
  const Ref<Label> label = MakeLabel(nullptr, {400, 300}, "aé英\nxy\n", {{"rich", "false"}});
  for (const size_t offset : {0, 1, 3, 6, 7, 8, 9, 10}) {
    EXPECT_EQ(label->OffsetAt(label->CaretRect(offset).Center() + Vec2(2, 0)), offset);
  }
  EXPECT_EQ(label->OffsetAt({-900, 900}), 0U);
  label->SetText("");
  EXPECT_EQ(label->OffsetAt({5, 5}), 0U);
  EXPECT_GT(label->CaretRect(3).Height(), 0);
}

}  // namespace
