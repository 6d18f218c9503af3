// A table row whose columns are reached by name: for scripts, text templates and the few
// columns whose name is computed.
#pragma once

#include <optional>

#include "config/schema.h"

class ScriptValue;

class RowView {
 public:
  RowView(const TableSchema& schema, const void* row) : schema_(&schema), row_(row) {}
  template <class Row>
    requires requires { Row::kSchema; }
  RowView(const Row& row) : RowView(Row::kSchema, &row) {}

  const TableSchema& Schema() const { return *schema_; }
  TableCell Get(const TableColumn& column) const;
  // Nothing when the table has no such column.
  std::optional<TableCell> Find(std::string_view column) const;

 private:
  const TableSchema* schema_;
  const void* row_;
};

// A table keyed by column name, as the script layer sees a row.
ScriptValue ToScriptValue(const RowView& row);

// Separates the elements of a list written as text.
inline constexpr char kListSeparator = '|';

std::string CellText(const TableCell& cell);
// The inverse of CellText; an empty text is the type's empty value. Throws
// std::invalid_argument for a text that is no value of the type.
TableCell ParseCell(std::string_view text, ColumnType type);
// Between numbers, bool and text; throws std::invalid_argument where the value does not fit.
TableCell ConvertCell(const TableCell& cell, ColumnType type);
