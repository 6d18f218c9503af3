#include "sandbox/server/rules/language.h"

#include <algorithm>

#include "config/tables/conf_game_language.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kGerman = "de";

bool IsSpoken(std::string_view language) {
  return std::ranges::any_of(ConfGameLanguage::array(),
                             [&](const ConfGameLanguage& row) { return row.serverId == language; });
}

}  // namespace

std::string AccountLanguage(Player& player) {
  const auto settings = player.Human().getSettings();
  const std::string language = settings ? settings->getLang() : "";
  return IsSpoken(language) ? language : std::string(kEnglish);
}

std::string NewAccountLanguage(const World& world, std::string_view asked) {
  // A language set for the world wins over the client's wish and is not looked up in the table.
  if (!world.new_account_language.empty()) return world.new_account_language;
  return std::string(IsSpoken(asked) ? asked : kEnglish);
}

void SpeakAsThePlayer(Player& player) {
  World& world = player.GetWorld();
  std::string language = AccountLanguage(player);
  // Without this, each login in the same language would raise the event again.
  if (language == world.spoken_language) return;
  world.spoken_language = std::move(language);
  player.Raise(kLanguageSpoken);
}

const char* Written(std::string_view language, const SampleText& text) {
  // Any language but German reads the English text.
  return language == kGerman ? text.german : text.english;
}

std::string Retold(std::string_view language, std::string_view text,
                   std::span<const SampleText> texts) {
  for (const SampleText& each : texts) {
    if (text == each.english || text == each.german) return Written(language, each);
  }
  return std::string(text);
}

void AddLanguageRules(Rules& rules) {
  rules.OnLogin(SpeakAsThePlayer, Stage::kSettings);
  rules.OnEvent(std::string(kLanguageChosen),
                [](Player& player, int64_t) { SpeakAsThePlayer(player); });
}

}  // namespace sandbox
