#include "core/language_manager.h"

#include <utility>

#include "config/tables/conf_key.h"
#include "core/log_util.h"
#include "core/player_facts.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kDefaultLanguageId = "en";

const TableText& Cell(const ConfKey& row, std::string_view language) {
  static constexpr std::pair<std::string_view, TableText ConfKey::*> kColumns[] = {
      {"English", &ConfKey::English},       {"Chinese", &ConfKey::Chinese},
      {"German", &ConfKey::German},         {"French", &ConfKey::French},
      {"Italian", &ConfKey::Italian},       {"Russian", &ConfKey::Russian},
      {"Polish", &ConfKey::Polish},         {"Korean", &ConfKey::Korean},
      {"Spanish", &ConfKey::Spanish},       {"Japanese", &ConfKey::Japanese},
      {"Portuguese", &ConfKey::Portuguese},
  };
  for (const auto& [name, column] : kColumns) {
    if (name == language) return row.*column;
  }
  return row.English;
}

}  // namespace

void LanguageManager::Init() { language_type_ = GameConfigManager::Instance().LanguageType; }

std::string LanguageManager::OwnLanguageText(std::string_view key,
                                             std::span<const FormatArg> args) {
  if (key.empty()) return {};
  const auto row = ConfKey::Get(key);
  if (!row) {
    on_missing_key.Emit(key);
    return std::string(key);
  }
  const TableText& text = Cell(*row, CurrentLanguage());
  if (args.empty()) return text;
  if (auto formatted = TryFormatList(text, args)) return std::move(*formatted);
  LogUtil::LogErrorFormat("key表 文本{0}Error:{1}", key,
                          Format("\"{0}\" does not fit {1} argument(s)", text, args.size()));
  return {};
}

void LanguageManager::SetLanguageType(std::string_view language_id) {
  language_sn_ = language_id;
  Service<Preferences>().SetString(saveLanguageTypeName, language_id);
}

std::string LanguageManager::CurrentLanguage() {
  const PlayerFacts& player = PlayerFacts::Instance();
  if (auto language = player.language_setting()) return std::move(*language);
  const std::string saved = Service<Preferences>().GetString(saveLanguageTypeName);
  player.set_language_setting(saved.empty() ? std::string(kDefaultLanguageId) : saved);
  return player.language_setting().value_or("");
}
