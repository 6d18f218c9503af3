#include "core/language_manager.h"

#include <gtest/gtest.h>

#include "config/tables/conf_key.h"
#include "core/player_facts.h"
#include "tests/support/log_check.h"

namespace {

class Language : public testing::Test {
 protected:
  void SetUp() override {
    ConfKey row;
    row.sn = "level";
    row.English = "Level {0} of {1}";
    row.German = "Stufe {0} von {1}";
    ConfKey::Add(row);
    PlayerFacts::Instance().language_setting = [this] { return setting; };
    PlayerFacts::Instance().set_language_setting = [this](const std::string& id) {
      setting = id == "de" ? "German" : id;
    };
  }

  std::optional<std::string> setting;
};

TEST_F(Language, TheFirstLookupStartsFromTheSavedChoice) {
  LanguageManager::Instance().SetLanguageType("de");
  EXPECT_EQ(Tr("level", 2, "10"), "Stufe 2 von 10");
  setting = "French";
  EXPECT_EQ(Tr("level"), "");
}

TEST_F(Language, MissingRowsAndArguments) {
  EXPECT_EQ(Tr("no_such_key", 1), "no_such_key");
  EXPECT_EQ(Tr("level"), "Level {0} of {1}");
  EXPECT_EQ(setting, "en");
  ExpectError("key表 文本levelError:");
  EXPECT_EQ(Tr("level", 2), "");
}

// English and German mark the thousands of an amount, each its own way, while an id asked for bare
// keeps its digits; a language without a style of its own writes every number bare.
TEST_F(Language, EachLanguageMarksTheThousandsOfAnAmountItsOwnWay) {
  ConfKey row;
  row.sn = "gems_of_player";
  row.English = "{0} gems for ID {1:D}";
  row.German = "{0} Edelsteine für ID {1:D}";
  row.French = "{0} gemmes pour ID {1:D}";
  ConfKey::Add(row);
  const std::pair<const char*, std::string_view> cases[] = {
      {"English", "32,000 gems for ID 12345"},
      {"German", "32.000 Edelsteine für ID 12345"},
      {"French", "32000 gemmes pour ID 12345"},
  };
  for (const auto& [language, expected] : cases) {
    setting = language;
    EXPECT_EQ(Tr("gems_of_player", 32000, 12345), expected) << language;
  }
}

}  // namespace
