// An English player reads the thousands of every amount marked with commas, whether the game's own
// texts or its code write them.
#include <gmock/gmock.h>

#include "config/tables/conf_key.h"
#include "tests/support/played_game.h"
#include "util/regex.h"

namespace {

class InEnglish : public testing::Test {
 protected:
  void SetUp() override { player.LogIn(); }

  Driver player{{}, "en"};
};

// A text of the table that names an amount of four digits or more marks its thousands ("1,200
// Gems"); a placeholder, a time ("12:30") or a code ("F4241") is none.
TEST_F(InEnglish, TheTextsMarkTheThousandsOfTheirAmounts) {
  const Regex bare(R"((?<![\d.,:{]|[A-Za-z])\d{4,}(?![\d.,:}]))");
  for (const ConfKey& row : ConfKey::array()) {
    const std::string_view text = row.English;
    EXPECT_FALSE(bare.IsMatch(text)) << row.sn << ": " << text;
  }
}

}  // namespace
