#include "tests/support/sample_tables.h"

#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/table_data.h"
#include "config/table_writer.h"
#include "engine/base/service.h"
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
