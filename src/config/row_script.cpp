/*
 * Fills a script table from a row, converting each schema column's cell and storing it under the
 * column's name.
 */
#include "config/row_view.h"
#include "script/script_convert.h"

ScriptValue ToScriptValue(const RowView& row) {
  ScriptValue::Table record;
  for (const TableColumn& column : row.Schema().columns) {
    record.Set(column.name,
               std::visit([](const auto& cell) { return ToScript(cell); }, row.Get(column)));
  }
  return ScriptValue::OfTable(std::move(record));
}
