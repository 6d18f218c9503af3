// Texts in the player's language: Tr("hero_level", level).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "config/game_config.h"
#include "core/singleton.h"
#include "engine/base/format.h"
#include "engine/base/signal.h"

class LanguageManager final : public SimpleSingleton<LanguageManager> {
 public:
  static constexpr std::string_view saveLanguageTypeName = "SaveLanguageType";

  void Init();
  // The build's language.
  ::LanguageType LanguageType() const { return language_type_; }

  // A key without a row is shown as itself. Without arguments, braces stay as they are; a text that
  // does not fit its arguments is logged and comes back empty.
  std::string GetLanguageText(std::string_view key, std::span<const FormatArg> args = {});

  // Saves a server language id ("en") as the device's choice. Only the player model, which calls
  // this, changes the language.
  void SetLanguageType(std::string_view language_id);
  const std::string& languageSn() const { return language_sn_; }

  // Raised for each key that has no row.
  Signal<std::string_view> on_missing_key;

 private:
  static std::string CurrentLanguage();

  ::LanguageType language_type_ = ::LanguageType::None;
  std::string language_sn_;
};

template <class... Args>
std::string Tr(std::string_view key, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return LanguageManager::Instance().GetLanguageText(key, list);
}
