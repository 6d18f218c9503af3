/*
 * Turns one JSON record into the text of an alliance notice. The record's type picks a config row,
 * and the row's notice is the language key. For the two attacker types a numbered list follows
 * that text, while for the others the params become its arguments. Every value taken from the
 * params passes through TextOf and EscapeMarkup on its way.
 */
#include "common/notice_texts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "config/tables/conf_alliance_notice.h"
#include "core/language_manager.h"
#include "engine/text/rich_text.h"
#include "script/hot_fix.h"
#include "util/text_util.h"

namespace {

using nlohmann::json;

constexpr std::size_t kMostArguments = 3;

// An array or an object is no text, and may be nested too deeply to be written out.
std::string TextOf(const json& value) {
  // dump() would put a string in quotes, so strings are taken directly; 12 becomes "12", and null
  // gives an empty text.
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

std::string ListAttackers(const json& attackers, bool br) {
  std::string text;
  int place = 0;
  for (const json& attacker : attackers) {
    // Counted before the skip, so an empty entry leaves a gap: with {} second of three, the
    // numbers are 1 and 3.
    ++place;
    if (!attacker.is_object() || attacker.empty()) continue;
    if (br) text += "<br>";
    // at() throws when a name or damage is missing, which ends the whole notice as a broken
    // record.
    text += Tr("alliance_notice_damage_007", place,
               EscapeMarkup(TextUtil::FilterFontSizeTag(TextOf(attacker.at("name")))),
               EscapeMarkup(TextOf(attacker.at("damage"))));
  }
  return text;
}

// The names in a notice are the players' own, and are shown as they wrote them.
std::string FillIn(std::string_view key, const json& params) {
  if (params.size() > kMostArguments) return {};
  std::vector<std::string> texts;
  for (const json& param : params) {
    texts.push_back(EscapeMarkup(TextUtil::FilterFontSizeTag(TextOf(param))));
  }
  const std::vector<FormatArg> arguments(texts.begin(), texts.end());
  return LanguageManager::Instance().GetLanguageText(key, arguments);
}

}  // namespace

std::string NoticeTexts::CreateAllianceChatSysMsg(std::string_view jsonstr, bool br) {
  HOTFIX_RETURN(nullptr, jsonstr, br);
  if (jsonstr.empty()) return {};
  try {
    // Not const, because [] below then adds a null for missing "params"; null has size 0 and fills
    // in nothing.
    json record = json::parse(jsonstr);
    const std::string type = TextOf(record.at("type"));
    const json& params = record["params"];
    const Ptr<const ConfAllianceNotice> row = ConfAllianceNotice::Get(type);
    if (!row) return {};
    if (type == "TitanAttacker" || type == "WarAttacker") {
      return Tr(row->notice) + ListAttackers(params, br);
    }
    return FillIn(row->notice, params);
  } catch (const json::exception& error) {
    throw std::runtime_error(fmt::format("broken alliance system message: {}", error.what()));
  }
}
