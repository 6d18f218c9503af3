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

}  // namespace
