/*
 * Checks how CSV text is parsed and how its rows become tables that the config code can load. The
 * first two tests work on strings in memory, where a mistake surfaces as a CsvError naming file
 * and line. The last one goes the whole way through a temporary folder: sources are packed, the
 * result becomes ConfigUtil's source, and ConfItem reads the rows back.
 */
#include "config/table_writer.h"

#include <gmock/gmock.h>

#include "config/config_util.h"
#include "config/tables/conf_item.h"
#include "engine/storage/files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Csv, ReadsQuotesCommentsAndShortRows) {
  const CsvFile file = ParseCsv(
      "\xEF\xBB\xBF# note, \"odd\r\na,b,c\r\n\r\n\"x,\"\"y\"\"\n#z\",#fff,\nlast\n# end", "f.csv");
  EXPECT_THAT(file.header.cells, ElementsAre("a", "b", "c"));
  ASSERT_EQ(file.rows.size(), 2U);
  EXPECT_THAT(file.rows[0].cells, ElementsAre("x,\"y\"\n#z", "#fff", ""));
  EXPECT_THAT(file.rows[1].cells, ElementsAre("last", "", ""));
  EXPECT_EQ(file.rows[1].line, 6);
}

TEST(TableWriter, NamesTheFileAndLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "f.csv:1: the header row is missing"},
      {"# x\nsn,colour", "f.csv:2: unknown column 'colour'"},
      {"sn,star,star", "f.csv:1: repeated column 'star'"},
      {"name", "f.csv:1: the column 'sn' is missing"},
      {"sn,name\n1,a,b", "f.csv:2: 3 cells"},
      {"sn,name\n1,\"a\n2,b", "f.csv:2: a quote is never closed"},
      {"sn,name\n1,\"a\"b", "f.csv:2: expected a comma"},
      {"sn,name\n\n1,\xFF", "f.csv:3: not UTF-8"},
      {"sn,star\n1,2147483648", "f.csv:2: star: '2147483648' is not a 32-bit integer"},
      {"sn,p1\n1,1||2", "f.csv:2: p1: '' is not"},
      {"sn\n1\n01", "f.csv:3: sn: '1' is already at f.csv:2"},
      {"sn,name\n1," + std::string(32768, 'x'), "f.csv:2: name: longer than 32767"},
  };
  for (const auto& [csv, message] : cases) {
    const auto write = [&] { WriteTable(ConfItem::kSchema, std::array{ParseCsv(csv, "f.csv")}); };
    EXPECT_THAT(write, ThrowsMessage<CsvError>(HasSubstr(message)));
  }
}

TEST(TableWriter, PacksATableSpreadOverFolders) {
  const TempDir dir;
  WriteFileAtomically(dir.Path() / "in/b/Item.csv", "star,sn\n5,1");
  WriteFileAtomically(dir.Path() / "in/a/Item.csv", "sn,name\n2,two");
  PackTables(dir.Path() / "in", dir.Path() / "exceldata");
  ConfigUtil::SetSource(TablesInFolder(dir.Path()));
  ConfItem::Init();
  // Rows follow the folder order, a before b, not the order of writing or of sn.
  EXPECT_EQ(ConfItem::array().front().name, "two");
  EXPECT_EQ(ConfItem::array().back().star, 5);

  WriteFileAtomically(dir.Path() / "in/Items.csv", "sn");
  EXPECT_THAT([&] { ReadTableSources(dir.Path() / "in"); },
              ThrowsMessage<CsvError>(HasSubstr("no table is named 'Items'")));
}

}  // namespace
