/*
 * Puts test rows into the config tables. LoadSampleTables points the config source at the content
 * folder and reloads, while SetRowsFrom edits the text of a CSV file and passes it to SetRows,
 * which encodes it and reads it into the emptied table.
 */
#include "tests/support/sample_tables.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/table_data.h"
#include "config/table_writer.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/system/app_folders.h"

void LoadSampleTables() {
  ConfigUtil::SetSource(TablesInFolder(Service<AppFolders>().Content()));
  ConfFact::ReloadConfig();
}

void SetRows(const TableSchema& schema, std::string_view csv) {
  const CsvFile file = ParseCsv(csv, std::string(schema.name));
  TableData& table = Service<TableStore>().Of(schema);
  table.Clear();
  table.ReadSegment(EncodeTable(schema, {&file, 1}), 0);
}

// The sample files hold no quoted cells, and a row may leave out the columns at its end.
void SetRowsFrom(const TableSchema& schema, const std::string& file, const GivenColumns& given,
                 const std::function<bool(std::string_view key)>& picks) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no sample table " + file);
  std::vector<std::string> header;
  std::string csv, line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> cells;
    for (const std::string_view cell : Split(line, ',')) cells.emplace_back(cell);
    if (header.empty()) {
      header = cells;
      for (const auto& [column, value] : given) {
        // A given column that the file lacks is appended here, so the lookup for each row below
        // finds a place for it.
        if (std::ranges::find(header, column) == header.end()) header.push_back(column);
      }
      cells = header;
    } else if (!picks || picks(cells.front())) {
      // Fills a short row with empty cells before the given values are written by index: under
      // three columns, "1,5" becomes "1,5,". Rows not picked keep their length.
      cells.resize(header.size());
      for (const auto& [column, value] : given)
        cells[std::ranges::find(header, column) - header.begin()] = value;
    }
    for (size_t i = 0; i < cells.size(); ++i) csv += (i == 0 ? "" : ",") + cells[i];
    csv += "\n";
  }
  SetRows(schema, csv);
}
