/*
 * Places characters on lines, then shrinks or cuts the result until it fits the box. The
 * constructor looks up glyphs and kerning for a font size of 1, and Set turns them into sizes,
 * positions and lines for one scale, so trying another scale means calling Set again. Fits judges
 * what the last Set left in layout_, which is why Shrink ends with a Set of the scale it chose.
 * Truncate edits those finished lines and comes last, since a later Set would break the text anew.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/base/service.h"
#include "engine/graphics/sprite.h"

namespace {

// In font sizes.
constexpr float kEmptyPartOfLine = 0.25F;
constexpr float kTabWidth = 1;

constexpr float kSmallestScale = 0.4F;
constexpr int kShrinkSteps = 6;
constexpr float kSlack = 0.05F;  // A box that is exactly as wide as its text must hold it.
constexpr char32_t kEllipsis = U'…';
// Where a long word may be broken, as a German compound: it shows as a hyphen at the end of a line,
// and as nothing elsewhere.
constexpr char32_t kSoftHyphen = 0xAD;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }
bool IsIdeograph(char32_t code) {
  return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFFEF) ||
         code >= 0x1F000;
}

// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < U' ' || code == kSoftHyphen || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// The blank test comes first, so a break after a blank is allowed even before punctuation. A
// hyphen allows one before a letter but not before a digit: "well-known" may part, "10-20" may
// not.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U",.!?:;)%，。、！？：；）」』】》…ー";
  constexpr std::u32string_view kNeverLast = U"(（「『【《";
  if (IsBlank(before) || before == kSoftHyphen) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsIdeograph(before) || IsIdeograph(after) || (before == U'-' && after > U'9');
}

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

// The letters of the alphabets whose words stand between blanks.
bool IsLetter(char32_t code) {
  return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') ||
         (code >= 0xC0 && code < 0x2000 && code != 0xD7 && code != 0xF7);
}

// The blank between a number and the word after it, its unit as "7 days" or "5 min." have it,
// ends no line: the two are read as one.
bool JoinsANumberToItsUnit(std::span<const PlacedChar> chars, size_t after) {
  return after >= 2 && IsBlank(chars[after - 1].code) && IsDigit(chars[after - 2].code) &&
         IsLetter(chars[after].code);
}

Glyph GlyphOf(const StyledChar& character, Fonts& fonts) {
  if (character.sprite) {
    const PixelRect& region = character.sprite->region;
    // A picture keeps its proportions at the height of a line: 64 by 32 pixels give 1.2 * 64 / 32
    // = 2.4 font sizes. The height counts as at least 1, which avoids a division by zero.
    return {.advance = kTextLineHeight * static_cast<float>(region.width) /
                       static_cast<float>(std::max(region.height, 1))};
  }
  if (!IsInvisible(character.code)) return fonts.Find(character.code, character.style.bold);
  Glyph blank = fonts.Find(U' ', false);
  blank.advance = character.code == U'\t' ? kTabWidth : 0;
  return blank;
}

class Typesetter {
 public:
  Typesetter(std::span<const StyledChar> text, const TextBox& box) : box_(box) {
    Fonts& fonts = Service<Fonts>();
    layout_.chars.reserve(text.size());
    for (const StyledChar& character : text) {
      if (!layout_.chars.empty()) {
        PlacedChar& previous = layout_.chars.back();
        // A soft hyphen sits between letters without moving them.
        if (previous.code != kSoftHyphen && character.code != kSoftHyphen)
          previous.kerning = fonts.Kerning(previous.code, character.code, previous.style.bold);
      }
      layout_.chars.push_back({character, GlyphOf(character, fonts)});
      if (character.code == kSoftHyphen) {
        soft_hyphens_.push_back(layout_.chars.size() - 1);
        hyphen_ = fonts.Find(U'-', character.style.bold);
      }
    }
  }

  TextLayout Run() && {
    Set(1);
    // Smaller type looks better than a word cut in two, as long as it saves the word.
    if (box_.overflow == TextOverflow::kShrink && !Fits(Words::kWhole) && !Shrink(Words::kWhole)) {
      // Whole words failed even at the smallest scale. This starts over from full size, where the
      // text may fit once words may split.
      Shrink(Words::kMaySplit);
    }
    if (box_.overflow != TextOverflow::kVisible && !Fits(Words::kMaySplit)) Truncate();
    return std::move(layout_);
  }

 private:
  enum class Words { kWhole, kMaySplit };

  void Set(float scale) {
    layout_.scale = scale;
    // AddLine may have turned some of these into visible hyphens for another scale, so they are
    // put back before the lines are broken again.
    for (const size_t at : soft_hyphens_) {
      layout_.chars[at].code = kSoftHyphen;
      layout_.chars[at].glyph = GlyphOf(layout_.chars[at], Service<Fonts>());
    }
    for (PlacedChar& character : layout_.chars) {
      character.size = character.style.Size(box_.font_size) * scale;
      character.advance = (character.glyph.advance + character.kerning) * character.size;
    }
    split_a_word_ = false;
    layout_.lines.clear();
    size_t begin = 0;
    // Runs once for an empty text too, so that Fits has a last line to look at.
    do {
      const size_t end = FindLineEnd(begin);
      AddLine(begin, end);
      begin = end;
    } while (begin < layout_.chars.size());
    // A text that ends in a line feed gets an empty line after it. The test of begin keeps back()
    // away from an empty text.
    if (begin > 0 && layout_.chars.back().code == U'\n') AddLine(begin, begin);
  }

  // Returns the index after the line's last character. A possible break is noted before the width
  // is tested, so the character that overflows can itself start the next line.
  size_t FindLineEnd(size_t begin) {
    const std::vector<PlacedChar>& chars = layout_.chars;
    size_t last_break = begin;
    float pen = 0;
    for (size_t i = begin; i < chars.size(); ++i) {
      if (chars[i].code == U'\n') return i + 1;
      pen += chars[i].advance;
      // The first character is taken however wide it is, so each line moves the text on. Blanks
      // and characters without width may hang over the edge.
      if (!box_.wrap || i == begin || IsBlank(chars[i].code) || chars[i].advance == 0) continue;
      // A break at a soft hyphen counts if the visible hyphen fits too: with a box of 100, 95
      // before the break and a hyphen of 8, an earlier break is used.
      if (MayBreakBetween(chars[i - 1].code, chars[i].code) && !JoinsANumberToItsUnit(chars, i) &&
          (chars[i - 1].code != kSoftHyphen ||
           pen - chars[i].advance + HyphenAdvance(chars[i - 1]) <= box_.width + kSlack))
        last_break = i;
      if (pen <= box_.width + kSlack) continue;
      if (last_break > begin) return last_break;
      split_a_word_ = true;
      return i;
    }
    return chars.size();
  }

  float HyphenAdvance(const PlacedChar& soft) const { return hyphen_.advance * soft.size; }

  // Appends one line and computes its positions and the size of the whole layout. Lines must be
  // added from top to bottom, as each top builds on layout_.height.
  void AddLine(size_t begin, size_t end) {
    const bool is_first = layout_.lines.empty();
    // A line broken at a soft hyphen ends in a hyphen.
    if (end > begin && end < layout_.chars.size() && layout_.chars[end - 1].code == kSoftHyphen) {
      PlacedChar& soft = layout_.chars[end - 1];
      soft.code = U'-';
      soft.glyph = hyphen_;
      soft.advance = HyphenAdvance(soft);
    }
    TextLine line{.begin = begin, .end = end};
    line.top = is_first ? 0 : layout_.height + box_.line_spacing * layout_.scale;
    if (begin == end) line.size = box_.font_size * layout_.scale;
    float pen = 0;
    for (PlacedChar& character : std::span(layout_.chars).subspan(begin, end - begin)) {
      character.x = pen;
      pen += character.advance;
      if (!IsBlank(character.code) && character.advance > 0) line.width = pen;
      line.size = std::max(line.size, character.size);
    }
    layout_.width = is_first ? line.width : std::max(layout_.width, line.width);
    layout_.height = line.top + line.Height();
    layout_.lines.push_back(line);
  }

  bool IsInsideBox(const TextLine& line) const {
    // The lowest quarter of a font size may hang out of the box: a line of size 40 is 48 high but
    // needs 38.
    return line.top + line.Height() - kEmptyPartOfLine * line.size <= box_.height + kSlack;
  }

  bool Fits(Words words) const {
    if (words == Words::kWhole && split_a_word_) return false;
    return layout_.width <= box_.width + kSlack && IsInsideBox(layout_.lines.back());
  }

  // Leaves the text at the largest scale that fits, or failing that at the smallest.
  bool Shrink(Words words) {
    Set(1);
    if (Fits(words)) return true;
    Set(kSmallestScale);
    if (!Fits(words)) return false;
    // From here on `fitting` fits and `too_large` does not. Each step halves the gap, trying 0.7
    // first, and six steps leave 0.6 / 64, which is under 0.01.
    float fitting = kSmallestScale;
    float too_large = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
      Set((fitting + too_large) / 2);
      (Fits(words) ? fitting : too_large) = layout_.scale;
    }
    Set(fitting);
    return true;
  }

  // Ends the text in the first line that is too wide, or else the last that is inside the box.
  void Truncate() {
    const std::vector<TextLine>& lines = layout_.lines;
    size_t last = 0;
    while (last + 1 < lines.size() && lines[last].width <= box_.width + kSlack &&
           IsInsideBox(lines[last + 1])) {
      ++last;
    }
    const TextLine line = lines[last];
    // Nothing is cut when the text's last line is reached and is narrow enough, even if it is too
    // high for the box. An empty line has no character to lend the mark its style.
    const bool loses_nothing = last + 1 == lines.size() && line.width <= box_.width + kSlack;
    if (loses_nothing || line.begin == line.end) return;

    std::vector<PlacedChar>& chars = layout_.chars;
    PlacedChar mark = chars[line.end - 1];
    mark.code = kEllipsis;
    mark.sprite = nullptr;
    mark.glyph = GlyphOf(mark, Service<Fonts>());
    const float room = box_.width - mark.glyph.advance * mark.size;
    chars.resize(line.end);
    // Blanks and the line feed go too, so that the mark follows a letter. In a box narrower than
    // the mark, room is negative and the mark stands alone.
    while (chars.size() > line.begin && (chars.back().x + chars.back().advance > room ||
                                         IsBlank(chars.back().code) || chars.back().advance == 0)) {
      chars.pop_back();
    }
    mark.advance = mark.glyph.advance * mark.size;
    chars.push_back(mark);

    // Copied before the clear, as `lines` refers to layout_.lines. Adding the lines again rebuilds
    // width and height without the part cut off.
    const std::vector<TextLine> kept(lines.begin(), lines.begin() + last);
    layout_.lines.clear();
    for (const TextLine& earlier : kept) AddLine(earlier.begin, earlier.end);
    AddLine(line.begin, chars.size());
    layout_.truncated = true;
  }

  const TextBox box_;
  TextLayout layout_;
  bool split_a_word_ = false;
  std::vector<size_t> soft_hyphens_;
  Glyph hyphen_;
};

}  // namespace

float TextLine::Baseline() const { return top + kTextAscent * size; }
float TextLine::Height() const { return kTextLineHeight * size; }

TextLayout LayOutText(std::span<const StyledChar> text, const TextBox& box) {
  return Typesetter(text, box).Run();
}
