/*
 * Turns JSON notice records into chat lines through a table that maps the record's type to a text,
 * and compares the wording. It also separates records that give an empty text from those that
 * throw.
 */
#include "common/notice_texts.h"

#include <gtest/gtest.h>

#include "config/tables/conf_alliance_notice.h"
#include "engine/text/rich_text.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

using AllianceNotices = PlayedGame;

TEST_F(AllianceNotices, AreWordedFromTheirRecords) {
  SetRows<ConfAllianceNotice>(
      "sn,notice\nWarAttacker,profile_records\nMoved,human_attribute_desc_001\n");
  // An empty entry is skipped but keeps its place number, so B is third. Damage may be a number or
  // a string.
  const std::pair<std::string, std::string> kCases[] = {
      {R"({"type":"WarAttacker","params":[{"name":"<size=90>A","damage":10},{},{"name":"B","damage":"7"}]})",
       "Records<br>1. A: 10<br>3. B: 7"},
      // The names are the players' own: what looks like mark-up in them is shown as written.
      {R"({"type":"WarAttacker","params":[{"name":"<b>C</b>","damage":1}]})",
       "Records<br>1. " + EscapeMarkup("<b>C</b>") + ": 1"},
      {R"({"type":"Moved","params":["<color=red>x",2]})",
       "Chapter " + EscapeMarkup("<color=red>x") + ", Stage 2"},
      {R"({"type":"WarAttacker"})", "Records"},
      {R"({"type":"Moved","params":["<size=9>x",2]})", "Chapter x, Stage 2"},
      {R"({"type":"Moved","params":[1,2,3,4]})", ""},
      {R"({"type":"Unknown"})", ""},
      {"", ""},
  };
  for (const auto& [record, text] : kCases) {
    EXPECT_EQ(NoticeTexts::CreateAllianceChatSysMsg(record, true), text) << record;
  }
  // Malformed JSON, a non-object and a missing type throw, whereas an unknown type, four params
  // for Moved or an empty record give an empty text.
  for (const char* broken : {"{", "[]", R"({"params":[]})"}) {
    EXPECT_THROW(NoticeTexts::CreateAllianceChatSysMsg(broken, true), std::runtime_error) << broken;
  }
}

}  // namespace
