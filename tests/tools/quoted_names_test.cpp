// A name that a text sets apart in quotes is quoted in both languages: where German writes
// „{0}“, English writes “{0}”, so that a rename and a research read alike in either.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/csv.h"
#include "tools/packer/sources.h"

namespace {

// The placeholders that a text sets between the given opening and closing quotes.
std::vector<std::string> QuotedPlaceholders(std::string_view text, std::string_view open,
                                            std::string_view close) {
  std::vector<std::string> quoted;
  for (size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
    const size_t begin = at + open.size();
    const size_t end = text.find(close, begin);
    if (end == std::string_view::npos) break;
    const std::string_view inside = text.substr(begin, end - begin);
    if (inside.size() >= 3 && inside.front() == '{' && inside.back() == '}')
      quoted.emplace_back(inside);
  }
  return quoted;
}

TEST(QuotedNames, AreQuotedInEnglishWhereGermanQuotesThem) {
  int compared = 0;
  for (const SourceFile& file : ListSources(".", "content/text", ".csv")) {
    for (const CsvRow& row : ReadCsvFile(file.path).rows) {
      if (row.cells.size() < 3) continue;
      for (const std::string& name : QuotedPlaceholders(row.cells[2], "„", "“")) {
        ++compared;
        EXPECT_NE(row.cells[1].find("“" + name + "”"), std::string::npos)
            << file.label << ": " << row.cells[0] << " reads \"" << row.cells[1] << "\"";
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
