#include "platform/sdk/json_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "script/hot_fix.h"
#include "util/utf16.h"

namespace {

// The two strings run in parallel: a character's index in the first picks its letter in the
// second. A newline is at index 4, where the second has n. Change them together.
constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
constexpr std::string_view kEscapeLetters = "\"\\btnfr";
constexpr size_t kUnicodeEscapeSize = 6;

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char16_t unit : ToUtf16(text)) {
    // The bound comes before the cast to char, which would cut U+0122 down to 0x22 and mistake it
    // for a quotation mark.
    const size_t escape = unit <= '~' ? kEscaped.find(static_cast<char>(unit)) : kEscaped.npos;
    if (escape != kEscaped.npos) {
      quoted += {'\\', kEscapeLetters[escape]};
    } else if (unit < ' ' || unit > '~') {
      // A character beyond U+FFFF arrives as two units and so becomes two escapes.
      quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
    } else {
      quoted += static_cast<char>(unit);
    }
  }
  return quoted + '"';
}

std::optional<char16_t> LeadingEscape(std::string_view text) {
  if (text.size() < kUnicodeEscapeSize) return std::nullopt;
  if (!text.starts_with("\\u") && !text.starts_with("\\U")) return std::nullopt;
  const char* const end = text.data() + kUnicodeEscapeSize;
  uint16_t unit = 0;
  if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
  // A control character may not stand unescaped in a JSON string.
  if (unit < ' ') return std::nullopt;
  return unit;
}

}  // namespace

JsonWriter& JsonWriter::Set(std::string_view name, std::string_view text) {
  return SetRaw(name, Quote(text));
}

JsonWriter& JsonWriter::Set(std::string_view name, int64_t value) {
  return Set(name, std::to_string(value));
}

JsonWriter& JsonWriter::SetNumber(std::string_view name, int64_t value) {
  return SetRaw(name, std::to_string(value));
}

JsonWriter& JsonWriter::SetNull(std::string_view name) { return SetRaw(name, "null"); }

// Takes finished JSON and does not check it, so callers must quote text first.
JsonWriter& JsonWriter::SetRaw(std::string_view name, std::string json) {
  const auto known = std::ranges::find_if(members_, [&](auto& each) { return each.first == name; });
  if (known == members_.end()) {
    members_.emplace_back(name, std::move(json));
  } else {
    known->second = std::move(json);
  }
  return *this;
}

std::string JsonWriter::Text() const {
  HOTFIX_RETURN(this);
  std::string text;
  for (const auto& [name, json] : members_) {
    // Text that is still empty marks the first member, which gets the brace instead of a comma.
    text += (text.empty() ? "{" : ",") + Quote(name) + ':' + json;
  }
  return text.empty() ? text : text + '}';
}

std::string DecodeUnicodeEscapes(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // A run of escapes is decoded as one, since two of them may make a character.
    std::u16string run;
    while (const auto unit = LeadingEscape(text)) {
      run += *unit;
      text.remove_prefix(kUnicodeEscapeSize);
    }
    // An escaped backslash is taken as a pair. Otherwise its second half could join a following
    // u0041 and be decoded as an escape. At the end of the text this piece is empty.
    const std::string_view plain = text.substr(0, text.starts_with("\\\\") ? 2 : 1);
    decoded.append(FromUtf16(run)).append(plain);
    text.remove_prefix(plain.size());
  }
  return decoded;
}
