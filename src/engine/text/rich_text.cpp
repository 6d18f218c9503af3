/*
 * Reads text from front to back into styled characters, and escapes text so that this reading
 * finds no tags in it. Parser keeps a current style that tags change and that is copied into each
 * character; a tag that Apply() refuses is read again as ordinary characters. The escaping
 * functions and Parser::Parse() must agree on kTagBreaker, which one side inserts and the other
 * takes out.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"

namespace {

constexpr char32_t kReplacementMark = 0xFFFD;
constexpr char32_t kObjectMark = 0xFFFC;
constexpr float kMaxFontSize = 400;
// Counts both brackets. It also bounds the search for ">", so a text full of lone "<" is not
// scanned to its end for each one.
constexpr size_t kMaxTagLength = 128;
constexpr std::string_view kTagBreaker = "\u200B";
constexpr std::array<std::string_view, 5> kDroppedTags = {"style", "font", "scale", "link",
                                                          "align"};

char32_t NextCode(std::string_view text, size_t& offset) {
  auto position = text.begin() + offset;
  uint32_t code = 0;
  if (utf8::internal::validate_next(position, text.end(), code) != utf8::internal::UTF8_OK) {
    // Stepping one byte keeps the caller's loop moving and gives one mark for each bad byte: a
    // three-byte character cut after two gives two marks.
    ++offset;
    return kReplacementMark;
  }
  offset = position - text.begin();
  return code;
}

// Splits what stands between the brackets: sprite name="coin" gives the name "sprite" and the
// value "coin", and /color gives a closing "color". The value is a view into the source text,
// which must outlive the tag.
struct Tag {
  explicit Tag(std::string_view body) : closing(body.starts_with('/')) {
    if (closing) body.remove_prefix(1);
    name = ToLower(body.substr(0, body.find_first_of("= /")));
    if (const size_t equals = body.find('='); equals != body.npos) value = body.substr(equals + 1);
    value.remove_prefix(std::min(value.find_first_not_of("\"' "), value.size()));
    value = value.substr(0, value.find_first_of("\"'"));
  }

  bool closing;
  std::string name;
  std::string_view value;
};

class Parser {
 public:
  Parser(const TextStyle& style, std::span<const std::shared_ptr<Sprite>> sprites)
      : base_(style), style_(style), sprites_(sprites) {}

  std::vector<StyledChar> Parse(std::string_view text) && {
    while (offset_ < text.size()) {
      // Comes before ReadTag() so that the breaker is swallowed with its "<" instead of becoming a
      // character of its own.
      if (text[offset_] == '<' && text.substr(offset_ + 1).starts_with(kTagBreaker)) {
        chars_.push_back({U'<', offset_, style_});
        offset_ += 1 + kTagBreaker.size();
        continue;
      }
      if (text[offset_] == '<' && ReadTag(text.substr(offset_, kMaxTagLength))) continue;
      const size_t start = offset_;
      chars_.push_back({NextCode(text, offset_), start, style_});
    }
    return std::move(chars_);
  }

 private:
  bool ReadTag(std::string_view rest) {
    const size_t end = rest.find('>');
    if (end == rest.npos || !Apply(Tag(rest.substr(1, end - 1)))) return false;
    // Moved only after Apply(), so that a line break or sprite added there carries the offset of
    // its tag's "<".
    offset_ += end + 1;
    return true;
  }

  bool Apply(const Tag& tag) {
    if (tag.name == "color") return ApplyColor(tag);
    if (tag.name == "size") return ApplySize(tag);
    if (tag.name == "sprite") return AddSprite(tag.value);
    if (tag.name == "br") {
      chars_.push_back({U'\n', offset_, style_});
    } else if (tag.name == "b") {
      // Closing goes back to the label's own style, not to plain: in a bold label the text after
      // </b> is still bold.
      style_.bold = !tag.closing || base_.bold;
    } else if (tag.name == "i") {
      style_.italic = !tag.closing || base_.italic;
    } else if (tag.name == "u") {
      style_.underline = !tag.closing || base_.underline;
    } else {
      return std::ranges::count(kDroppedTags, tag.name) > 0;
    }
    return true;
  }

  bool ApplyColor(const Tag& tag) {
    if (tag.closing) {
      style_.color = Pop(outer_colors_).color;
      return true;
    }
    const std::optional<Color> color = Color::Parse(tag.value);
    if (!color) return false;
    // The whole style is saved, but closing takes back only the colour, so bold or size changes
    // made in between stay.
    outer_colors_.push_back(style_);
    style_.color = color;
    return true;
  }

  bool ApplySize(const Tag& tag) {
    if (tag.closing) {
      const TextStyle outer = Pop(outer_sizes_);
      style_.size_factor = outer.size_factor;
      style_.size_offset = outer.size_offset;
      return true;
    }
    std::string_view digits = tag.value;
    const bool relative = digits.starts_with('+') || digits.starts_with('-');
    const bool percent = digits.ends_with('%');
    if (percent) digits.remove_suffix(1);
    const std::optional<float> amount = ParseNumber<float>(digits);
    // A value that is not a number would pass through the clamp in Size().
    if (!amount || !std::isfinite(*amount)) return false;
    outer_sizes_.push_back(style_);
    // At a font size of 36, "80%" gives 28.8, "+4" gives 40 and "40" gives 40. All count from the
    // label's font size, so nested sizes do not multiply.
    style_.size_factor = percent ? *amount / 100 : relative ? 1 : 0;
    style_.size_offset = percent ? 0 : *amount;
    return true;
  }

  bool AddSprite(std::string_view key) {
    const std::optional<size_t> index = ParseNumber<size_t>(key);
    for (size_t i = 0; i < sprites_.size(); ++i) {
      // The first sprite that matches by index or by name wins. An empty slot keeps its index but
      // is never chosen.
      if (!sprites_[i] || (index != i && sprites_[i]->name != key)) continue;
      chars_.push_back({kObjectMark, offset_, style_, sprites_[i].get()});
      return true;
    }
    return false;
  }

  TextStyle Pop(std::vector<TextStyle>& stack) const {
    // More closing tags than opening ones lead back to the starting style.
    if (stack.empty()) return base_;
    const TextStyle top = stack.back();
    stack.pop_back();
    return top;
  }

  const TextStyle base_;
  TextStyle style_;
  std::span<const std::shared_ptr<Sprite>> sprites_;
  // Colours and sizes have a stack each, so their tags may close in either order.
  std::vector<TextStyle> outer_colors_;
  std::vector<TextStyle> outer_sizes_;
  std::vector<StyledChar> chars_;
  size_t offset_ = 0;
};

}  // namespace

float TextStyle::Size(float font_size) const {
  // 36 with an offset of -40 would be -4 and becomes 1.
  return std::clamp(font_size * size_factor + size_offset, 1.0F, kMaxFontSize);
}

std::vector<StyledChar> ParsePlainText(std::string_view text, const TextStyle& style) {
  std::vector<StyledChar> chars;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    chars.push_back({NextCode(text, offset), start, style});
  }
  return chars;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char each : text) {
    escaped += each;
    // "<b>" gets the breaker between "<" and "b", and Parse() gives back the three characters.
    // Going by bytes works because "<" is never part of a longer UTF-8 character.
    if (each == '<') escaped += kTagBreaker;
  }
  return escaped;
}

std::string EscapeMarkupExcept(std::string_view text, std::span<const std::string> kept) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const size_t tag = text.find('<');
    escaped += text.substr(0, tag);
    if (tag == text.npos) break;
    text.remove_prefix(tag);
    // An empty entry would match without removing anything, and the loop would never end. The
    // match is exact, so "<BR>" is escaped when only "<br>" is listed.
    const auto own = std::ranges::find_if(
        kept, [&](const std::string& each) { return !each.empty() && text.starts_with(each); });
    if (own != kept.end()) {
      escaped += *own;
      text.remove_prefix(own->size());
      continue;
    }
    escaped += '<';
    escaped += kTagBreaker;
    text.remove_prefix(1);
    // Drops a breaker that was already there, since one has just been added.
    if (text.starts_with(kTagBreaker)) text.remove_prefix(kTagBreaker.size());
  }
  return escaped;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& style,
                                      std::span<const std::shared_ptr<Sprite>> sprites) {
  return Parser(style, sprites).Parse(text);
}
