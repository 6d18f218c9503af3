// Texts in the player's language: Tr("hero_level", level).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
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
  std::string GetLanguageText(std::string_view key, std::span<const FormatArg> args = {}) {
    if (stand_in_) {
      if (auto text = stand_in_(key, args)) return std::move(*text);
    }
    return OwnLanguageText(key, args);
  }
  // The look-up of the table itself, whatever stands in for it.
  std::string OwnLanguageText(std::string_view key, std::span<const FormatArg> args = {});

  // What the script layer set in this instance's place answers every look-up instead, but for one
  // that it leaves without an answer. An empty one brings the table back.
  using StandIn =
      std::function<std::optional<std::string>(std::string_view, std::span<const FormatArg>)>;
  void SetStandIn(StandIn stand_in) { stand_in_ = std::move(stand_in); }
  bool HasStandIn() const { return static_cast<bool>(stand_in_); }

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
  StandIn stand_in_;
};

template <class... Args>
std::string Tr(std::string_view key, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return LanguageManager::Instance().GetLanguageText(key, list);
}
