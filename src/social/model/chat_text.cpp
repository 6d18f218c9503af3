/*
 * Turns chat text from one form into another and applies the daily limit. Typed text goes through
 * FromInput, which escapes, normalises and escapes again; ForInput takes such a line back for
 * editing, and TypedLength measures that result. Text from others goes through ForDisplay.
 * ChatAstrict is separate from these: it combines the rules from the constants with a count stored
 * on the device, and leaves the decision to ChatLimitRules::Judge, which touches no stored state.
 */
#include "social/model/chat_text.h"

#include <string>
#include <vector>

#include "config/config_extend.h"
#include "config/tables/conf_emoji.h"
#include "core/application_model.h"
#include "core/date_time.h"
#include "core/language_manager.h"
#include "core/switch_constants.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/text/rich_text.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/regex.h"
#include "util/text_util.h"
#include "util/utf16.h"

namespace {

constexpr std::string_view kLineBreak = "<br>";

struct Patterns {
  // The order matters: pairs go first. With "\n+" first, "a\r\nb" would turn into "a<br><br>b"
  // instead of "a<br>b".
  Regex line_ends[3] = {Regex("(\r\n)+"), Regex("\n+"), Regex("\r+")};
  Regex blanks{R"(\s+)"};
  // Each tag alone: a pattern that spans from one tag to the next could stall on a long line.
  Regex size_tags[4] = {Regex(R"((?i)<size=[^<>]*\d[^<>]*>)"), Regex("(?i)</size>"),
                        Regex(R"((?i)<scale=[^<>]*\d[^<>]*>)"), Regex("(?i)</scale>")};
  Regex style_tags[2] = {Regex("(?i)<style=[^<>]*>"), Regex("(?i)</style>")};
  Regex line_break{"(?i)<br>"};
};

const Patterns& Pattern() { return Service<Patterns>(); }

std::string WithoutSizeAndStyle(std::string text) {
  // A size or scale tag leaves a blank, so "a<size=20>b" gives "a b", while a style tag vanishes
  // and joins its neighbours. An opening size tag without a digit is not matched and stays.
  for (const Regex& tag : Pattern().size_tags) text = tag.Replace(text, " ");
  for (const Regex& tag : Pattern().style_tags) text = tag.Replace(text, "");
  return text;
}

// The tags that the chat itself puts into a line: its line breaks and the emoji of the panel.
std::vector<std::string> OwnTags() {
  std::vector<std::string> tags{std::string(kLineBreak)};
  for (const ConfEmoji& row : ConfEmoji::array()) tags.push_back(row.spriteCode);
  return tags;
}

// With the player's uid in both keys, accounts that share a device have separate counts.
std::string DateKey() { return PlayerModel::Instance().Uid() + "ChatAstrictTime"; }
std::string CountKey() { return PlayerModel::Instance().Uid() + "ChatAstrictCount"; }

}  // namespace

std::string ChatText::MaskWhenAsked(std::string_view text) {
  HOTFIX_RETURN(nullptr, text);
  const bool masks =
      ApplicationModel::Instance().GetSwitch(SwitchConstants::CHAT_FILTER_SPECIAL_CONTROL) == "1";
  return masks ? TextUtil::SentiWordsCheck(text) : std::string(text);
}

std::string ChatText::RegexContent(std::string_view value) {
  HOTFIX_RETURN(nullptr, value);
  std::string text(value);
  for (const Regex& line_end : Pattern().line_ends) text = line_end.Replace(text, kLineBreak);
  // Has to follow the line breaks, since \s also matches them and would turn each into a blank.
  text = Pattern().blanks.Replace(text, " ");
  // Codes are replaced in table order, so if one code begins another, the earlier row takes its
  // part of the text first.
  for (const ConfEmoji& row : ConfEmoji::array()) {
    if (!row.imageTxt.empty()) text = ReplaceAll(text, row.imageTxt, row.spriteCode);
  }
  // A run of breaks is already a single tag here, so input of "\n\n\n" is emptied as well.
  if (text == kLineBreak) text.clear();
  text = MaskWhenAsked(Trim(text));
  return WithoutSizeAndStyle(std::move(text));
}

std::string ChatText::EscapeTypedBreaks(std::string_view text) {
  HOTFIX_RETURN(nullptr, text);
  std::string escaped;
  while (const auto typed = Pattern().line_break.Find(text)) {
    // Find gives a view into text, so the pointer difference is the offset of the match. For
    // "a<br>b" it is 1: "a" and the escaped tag are appended, five characters are removed, and the
    // remaining "b" is added by the return.
    const size_t at = typed->data() - text.data();
    escaped.append(text.substr(0, at)).append(EscapeMarkup(*typed));
    text.remove_prefix(at + typed->size());
  }
  return escaped.append(text);
}

std::string ChatText::ShownAsWritten(std::string_view normalised) {
  HOTFIX_RETURN(nullptr, normalised);
  return EscapeMarkupExcept(normalised, OwnTags());
}

std::string ChatText::FromInput(std::string_view typed) {
  HOTFIX_RETURN(nullptr, typed);
  // Escaping comes first because after RegexContent a typed "<br>" could not be told from a real
  // line break.
  return ShownAsWritten(RegexContent(EscapeTypedBreaks(typed)));
}

std::string ChatText::ForInput(std::string_view line) {
  HOTFIX_RETURN(nullptr, line);
  std::string text = ReplaceAll(UnRegexSprite(line), kLineBreak, "\n");
  // Has to be the last step: restored any earlier, the brackets of a typed "<br>" would be taken
  // for a line break.
  return ReplaceAll(text, EscapeMarkup("<"), "<");
}

std::string ChatText::UnRegexSprite(std::string_view value) {
  HOTFIX_RETURN(nullptr, value);
  std::string text(value);
  for (const ConfEmoji& row : ConfEmoji::array()) {
    if (!row.spriteCode.empty()) text = ReplaceAll(text, row.spriteCode, row.imageTxt);
  }
  return text;
}

int ChatText::TypedLength(std::string_view line) {
  HOTFIX_RETURN(nullptr, line);
  return Utf16Length(ForInput(line));
}

std::string ChatText::ForDisplay(std::string_view content) {
  HOTFIX_RETURN(nullptr, content);
  // Size and style tags go before the escaping, which would otherwise turn them into visible
  // characters.
  return ShownAsWritten(WithoutSizeAndStyle(MaskWhenAsked(content)));
}

ChatLimitRules ChatLimitRules::FromConstants() {
  HOTFIX_RETURN(nullptr);
  return {.mute_up_to = ConfigExtend::GetInteger("chat_limit_parameter1"),
          .limit_up_to = ConfigExtend::GetInteger("chat_limit_parameter2"),
          .lines_per_day = ConfigExtend::GetInteger("chat_limit_parameter3"),
          .warn_from = ConfigExtend::GetInteger("chat_limit_parameter4")};
}

// Muting is tested first, so it wins where the two level bounds overlap. Above the limit the
// default result counts nothing and warns of nothing. With 10 lines per day and warn_from 3, 6
// lines sent gives no warning, 7 gives count_after 8 and lines_left 2, 9 gives lines_left 0, and
// 10 is used up.
ChatLimit ChatLimitRules::Judge(int level, int sent_today) const {
  HOTFIX_RETURN(this, level, sent_today);
  if (level <= mute_up_to) return {.verdict = ChatLimit::Verdict::kMuted};
  if (level > limit_up_to) return {};
  const int left = lines_per_day - sent_today;
  if (left <= 0) return {.verdict = ChatLimit::Verdict::kUsedUp};
  return {.count_after = sent_today + 1, .lines_left = left <= warn_from ? left - 1 : -1};
}

// Checks and spends in one step: an allowed line is counted before it is sent, so call this once
// per line.
bool ChatAstrict() {
  Preferences& preferences = Service<Preferences>();
  const DateTime today = PlayerInfoModel::Instance().ServerTime().ToUniversalTime();
  const std::string stored = preferences.GetString(DateKey());
  const DateTime day = stored.empty() ? DateTime() : DateTime::Parse(stored);
  // Any other date resets the count, an earlier one too. The date is written only on a reset, so
  // it holds the day's first check, not the latest.
  if (stored.empty() || day.Date() != today.Date()) {
    preferences.SetInt(CountKey(), 0);
    preferences.SetString(DateKey(), today.ToString("yyyy-MM-dd HH:mm:ss"));
  }
  const ChatLimitRules rules = ChatLimitRules::FromConstants();
  const ChatLimit limit =
      rules.Judge(PlayerModel::Instance().Level(), preferences.GetInt(CountKey()));
  switch (limit.verdict) {
    case ChatLimit::Verdict::kMuted: TipManager::ShowErrorTip("chat_limit_info1"); return false;
    case ChatLimit::Verdict::kUsedUp:
      // The tip names the first level without a limit: a limit_up_to of 9 shows 10.
      TipManager::ShowErrorTip(Tr("chat_limit_info2", rules.limit_up_to + 1), 0, false);
      return false;
    case ChatLimit::Verdict::kAllowed: break;
  }
  if (limit.count_after > 0) preferences.SetInt(CountKey(), limit.count_after);
  // Zero still shows, with the last line of the day; -1 means no warning.
  if (limit.lines_left >= 0) {
    TipManager::ShowErrorTip(Tr("chat_limit_info3", limit.lines_left), 0, false);
  }
  return true;
}
