/*
 * Rewrites texts with a set of patterns and with the emoji and filter word tables. RegexContent
 * ends in SentiWordsCheck, while FilterFontSizeTag only strips and masks nothing. The patterns
 * live in one shared service, so they are not compiled again for each call. Strings are UTF-8, but
 * lengths and masks are counted in 16-bit units.
 */
#include "util/text_util.h"

#include <stdexcept>

#include "config/tables/conf_emoji.h"
#include "config/tables/conf_filter_word.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "util/regex.h"
#include "util/utf16.h"

namespace {

constexpr std::string_view kLineBreak = "<br>";

struct Patterns {
  // The order matters: with "\r\n" pairs taken first, "a\r\n\r\nb" becomes "a<br>b". The single
  // patterns would turn each pair into two breaks.
  Regex line_ends[3] = {Regex("(\r\n)+"), Regex("\n+"), Regex("\r+")};
  Regex blanks{R"(\s+)"};
  // The lookbehind lets the second branch start only at the beginning of a run of blanks, so a
  // long run inside the text is not tried again from each of its blanks.
  Regex outer_blanks{R"(^\s+|(?<!\s)\s+\z)"};
  Regex line_break{"(?i)<br>"};
  // These match what "</.*?(size|style).*?>" and "<.*?(size|style).*?=.*?>" match. The atomic
  // groups only rule out retries that cannot succeed, with which a hostile name could stall the
  // client.
  Regex closing_tag{"(?i)</(?>.*?(size|style)).*?>"};
  Regex opening_tag{"(?i)<(?>.*?(size|style))(?>.*?=).*?>"};
};

}  // namespace

std::string TextUtil::SentiWordsCheck(std::string_view content) {
  std::string text(content);
  for (const ConfFilterWord& row : ConfFilterWord::array()) {
    // An empty word would be found in any text, so it is passed over.
    if (row.word.empty() || text.find(row.word) == std::string::npos) continue;
    // Later rows see the text already masked, so a word that contains an earlier row's word is no
    // longer found whole.
    text = ReplaceAll(text, row.word, std::string(Utf16Length(row.word), '*'));
  }
  return text;
}

std::string TextUtil::RegexContent(std::string_view value) {
  const Patterns& patterns = Service<Patterns>();
  std::string text(value);
  // Must come before the blanks, since \s matches line ends too and would turn them into spaces.
  for (const Regex& line_end : patterns.line_ends) text = line_end.Replace(text, kLineBreak);
  text = patterns.blanks.Replace(text, " ");
  for (const ConfEmoji& row : ConfEmoji::array()) {
    if (!row.imageTxt.empty()) text = ReplaceAll(text, row.imageTxt, row.spriteCode);
  }
  // A message of nothing but line ends, such as "\n\n", has become a single "<br>" by now and
  // counts as empty.
  return text == kLineBreak ? "" : SentiWordsCheck(Trim(text));
}

std::string TextUtil::FilterFontSizeTag(std::string_view content, bool filter_br) {
  const Patterns& patterns = Service<Patterns>();
  std::string text(content);
  // Most names hold no tag, and a long list of them would otherwise be searched three times more.
  if (text.find('<') != std::string::npos) {
    if (filter_br) text = patterns.line_break.Replace(text, " ");
    // Closing tags go first because the opening pattern can also start at one: in "</size>a=b>" it
    // would swallow the whole text, while this order leaves "a=b>".
    text = patterns.opening_tag.Replace(patterns.closing_tag.Replace(text, ""), "");
  }
  // Trimming last also removes blanks that stood inside a tag: "<size=3> Bob</size>" gives "Bob".
  return patterns.outer_blanks.Replace(text, "");
}

std::string TextUtil::StringTruncat(std::string_view text, int max_length,
                                    std::string_view end_with) {
  // An empty text returns before the length is checked, so it never throws.
  if (text.empty()) return {};
  if (max_length < 1) throw std::invalid_argument("string length must > [0] ");
  if (Utf16Length(text) <= max_length) return std::string(text);
  // The ending comes on top of the limit: "abcdef" cut to 3 with ".." is "abc..", five units long.
  return Utf16Prefix(text, max_length).append(end_with);
}

std::string TextUtil::SetGlobalRankFormat(int rank) {
  return Tr("raids_rank_panel_desc_004", rank == 0 ? "-" : std::to_string(rank));
}

int64_t TextUtil::GetClientVersion(std::string_view version) {
  const auto number = [&](std::string_view digits) {
    if (const auto value = ParseNumber<int64_t>(digits)) return *value;
    throw std::invalid_argument(Format("\"{0}\" is not a version", version));
  };
  std::string joined;
  // Three digits are a minimum, not a limit. A part of 1000 or more takes a fourth digit and
  // shifts the parts before it, so parts must stay below 1000 for versions to compare in order.
  for (const std::string_view part : Split(version, '.')) joined += Format("{0:D3}", number(part));
  return number(joined);
}
