/*
 * Fill copies the pattern and hands each placeholder to Expand, which splits it into index, width
 * and style and has Write format the argument. Apart from hexadecimal, numbers become plain
 * decimal text first, and rounding, percent and grouping then work on those digits. A step that
 * cannot go on returns nothing, upon which Fill keeps the placeholder as written and sets
 * `malformed`. FormatList ignores that flag; TryFormatList gives nothing when it is set.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/number_style.h"
#include "engine/base/numeric.h"

namespace {

constexpr auto kNone = std::string_view::npos;

// A number as decimal digits, so that halves round away from zero as they read: 2.675 gives 2.68.
class Decimal {
 public:
  // Expects digits with at most a leading minus and one point, and no exponent. Without a point
  // the fraction is empty; the `std::min` calls keep `substr` within the text.
  explicit Decimal(std::string_view plain) : negative_(plain.starts_with('-')) {
    plain.remove_prefix(negative_);
    const std::size_t point = std::min(plain.find('.'), plain.size());
    whole_ = plain.substr(0, point);
    fraction_ = plain.substr(std::min(point + 1, plain.size()));
  }

  // Moves the point two digits to the right, which is exact where a multiplication might not be:
  // "0" and "5" become "050" and "0". Write drops the extra leading zero.
  void ToPercent() {
    fraction_.append("00");
    whole_.append(fraction_, 0, 2);
    fraction_.erase(0, 2);
  }

  // `min_places` must not exceed `max_places`; places between the two appear just as far as they
  // hold something other than trailing zeros.
  std::string Write(std::size_t min_whole, std::size_t min_places, std::size_t max_places,
                    bool grouped, const NumberStyle& style) const {
    std::string digits = RoundedDigits(max_places);
    // Tested after rounding, so -0.004 to two places reads "0.00" without a minus sign.
    const bool is_zero = digits.find_first_not_of('0') == kNone;
    std::string fraction = digits.substr(digits.size() - max_places);
    while (fraction.size() > min_places && fraction.back() == '0') fraction.pop_back();

    digits.resize(digits.size() - max_places);
    // A whole part of zeros vanishes here, and `min_whole` puts back what the style demands: 0.5
    // reads "0.5" with a minimum of 1 and ".5" with 0.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < min_whole) digits.insert(0, min_whole - digits.size(), '0');
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Stopping at 3 keeps a mark from landing before the first digit.
    for (std::size_t at = digits.size(); grouped && at > 3;)
      digits.insert(at -= 3, 1, style.group_mark);

    return (negative_ && !is_zero ? "-" : "") + digits +
           (fraction.empty() ? "" : std::string(1, style.decimal_mark)) + fraction;
  }

 private:
  std::string RoundedDigits(std::size_t places) const {
    // The extra leading zero takes a carry out of the top digit and also ends the loop over nines.
    // 9.99 to one place is "0999", cut to "099" and carried to "100", which reads 10.0.
    std::string digits = "0" + whole_ + fraction_;
    digits.resize(1 + whole_.size() + places, '0');
    if (fraction_.size() > places && fraction_[places] >= '5') {
      auto digit = digits.rbegin();
      while (*digit == '9') *digit++ = '0';
      ++*digit;
    }
    return digits;
  }

  bool negative_;
  std::string whole_;
  std::string fraction_;
};

// Only the digits that the type really holds, so that 0.1f * 3 reads "0.3".
std::string Plain(std::floating_point auto value) {
  constexpr int kDigits = sizeof value == sizeof(float) ? 7 : 15;
  // Writing and reading back drops the digits beyond the type's precision. If the rounded text
  // does not parse, the value itself is used.
  const double rounded =
      ParseNumber<double>(fmt::format("{:.{}g}", value, kDigits)).value_or(value);
  char text[512];
  // Fixed notation avoids the exponent that Decimal cannot read, and adding 0.0 turns a negative
  // zero into a plain one.
  return {text, std::to_chars(text, std::end(text), rounded + 0.0, std::chars_format::fixed).ptr};
}

std::string Plain(std::int64_t value) { return std::to_string(value); }

// A picture such as "00", "0.#" or "#,##0.00%".
std::optional<std::string> WritePicture(Decimal number, std::string_view picture,
                                        const NumberStyle& style) {
  const bool percent = picture.ends_with('%');
  picture.remove_suffix(percent);
  if (picture.find_first_not_of("0#,.") != kNone) return std::nullopt;
  if (percent) number.ToPercent();
  // Just the counts of '0' and the total number of places matter, and one comma in the whole part
  // groups all of it. "#,##0.0#" asks for one whole digit and one to two places, so 1234.5 gives
  // "1,234.5".
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view places = picture.substr(std::min(whole.size() + 1, picture.size()));
  return number.Write(std::ranges::count(whole, '0'), std::ranges::count(places, '0'),
                      places.size(), whole.find(',') != kNone, style) +
         std::string(percent ? style.percent : "");
}

// A fraction's point as the style writes it, and the thousands marked where the whole part is as
// long as the style groups without being asked.
std::string Marked(std::string plain, const NumberStyle& numbers) {
  const std::size_t start = plain.starts_with('-') ? 1 : 0;
  // Found before the point is replaced, and the marks are inserted after that, since a style may
  // group with '.' itself.
  const std::size_t point = std::min(plain.find('.'), plain.size());
  std::ranges::replace(plain, '.', numbers.decimal_mark);
  // With `group_from` at 5, 1234 stays as it is and 12345 is grouped; 0 turns this off.
  const bool grouped = numbers.group_from > 0 && point - start >= numbers.group_from;
  for (std::size_t at = point; grouped && at > start + 3;)
    plain.insert(at -= 3, 1, numbers.group_mark);
  return plain;
}

template <class Number>
std::optional<std::string> Write(Number value, std::string_view style, const NumberStyle& numbers) {
  // Infinity and NaN have no digits to arrange, so they skip the style.
  if (style.empty() || !std::isfinite(static_cast<double>(value))) {
    return Marked(Plain(value), numbers);
  }
  Decimal number(Plain(value));
  const auto size = ParseNumber<std::uint8_t>(style.substr(1));
  // A letter style has nothing or a number after its letter. Anything else, such as "0.00", is
  // tried as a picture; "00" does pass as a number here and reaches WritePicture through the
  // default case.
  if (style.size() > 1 && !size) return WritePicture(number, style, numbers);
  const std::size_t places = size.value_or(2);
  switch (style.front()) {
    case 'D':
    // Rounds a fraction to a whole number. At least one digit is kept, so "D0" writes zero as "0".
    case 'd': return number.Write(std::max<int>(size.value_or(1), 1), 0, 0, false, numbers);
    case 'F':
    case 'f': return number.Write(1, places, places, false, numbers);
    case 'N':
    case 'n': return number.Write(1, places, places, true, numbers);
    case 'P':
    case 'p':
      number.ToPercent();
      return number.Write(1, places, places, true, numbers).append(numbers.percent);
    // The value is signed, so a negative one keeps its minus sign: -255 gives "-FF", not two's
    // complement.
    case 'X': return fmt::format("{:0{}X}", SaturateCast<std::int64_t>(value), size.value_or(1));
    case 'x': return fmt::format("{:0{}x}", SaturateCast<std::int64_t>(value), size.value_or(1));
    default: return WritePicture(number, style, numbers);
  }
}

// Text, which includes bools, ignores its style, whatever that says.
std::optional<std::string> Write(std::string_view text, std::string_view, const NumberStyle&) {
  return std::string(text);
}

void Pad(std::string& text, int width) {
  // Counts UTF-8 characters by skipping continuation bytes, so "é" has length 1. A positive width
  // pads on the left, a negative one on the right, and longer text is not cut.
  const auto length = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
  const auto missing = std::abs(width) - length;
  if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
}

// `placeholder` is "index[,width][:style]".
std::optional<std::string> Expand(std::string_view placeholder, std::span<const FormatArg> args,
                                  const NumberStyle& numbers) {
  // Cut at the colon before looking for a comma, or the comma in "0:#,##0" would be taken for a
  // width.
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
  const std::size_t comma = head.find(',');
  const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
  // The narrow type bounds the padding that a pattern can ask for; a width beyond 127 makes the
  // placeholder malformed.
  const auto width = ParseNumber<std::int8_t>(comma == kNone ? "0" : head.substr(comma + 1));
  if (!index || !width || *index >= args.size()) return std::nullopt;

  auto text =
      std::visit([&](auto value) { return Write(value, style, numbers); }, args[*index].Get());
  if (text) Pad(*text, *width);
  return text;
}

std::string Fill(std::string_view pattern, std::span<const FormatArg> args,
                 const NumberStyle& numbers, bool& malformed) {
  std::string result;
  for (std::size_t brace; (brace = pattern.find_first_of("{}")) != kNone;) {
    result += pattern.substr(0, brace);
    pattern.remove_prefix(brace);
    const bool doubled = pattern.size() > 1 && pattern[1] == pattern[0];
    const std::size_t close = pattern.find('}');
    // The pattern now starts at the brace, so a `close` of 0 is a lone '}'.
    const bool is_placeholder = !doubled && close != 0 && close != kNone;
    if (auto text =
            is_placeholder ? Expand(pattern.substr(1, close - 1), args, numbers) : std::nullopt) {
      // The inserted text is not scanned again, so braces within an argument stay as they are.
      result += *text;
      pattern.remove_prefix(close + 1);
    } else {
      malformed |= !doubled;
      // Just the brace is consumed, and what follows is scanned as usual. In "{a {0}" the first
      // brace is kept and "{0}" is still filled in.
      result += pattern.front();
      pattern.remove_prefix(doubled ? 2 : 1);
    }
  }
  return result += pattern;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  return FormatList(pattern, args, NumberStyle{});
}

std::optional<std::string> TryFormatList(std::string_view pattern,
                                         std::span<const FormatArg> args) {
  return TryFormatList(pattern, args, NumberStyle{});
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args,
                       const NumberStyle& numbers) {
  bool malformed = false;
  return Fill(pattern, args, numbers, malformed);
}

std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> args,
                                         const NumberStyle& numbers) {
  bool malformed = false;
  std::string text = Fill(pattern, args, numbers, malformed);
  return malformed ? std::nullopt : std::optional(std::move(text));
}
