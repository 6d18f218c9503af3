// What is known about a table at run time: its name and where each column lies in a row.
// The instances are generated from tables/*.schema.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// In the order of the alternatives of `TableCell`.
enum class ColumnType { Int, Long, Float, Bool, String, IntList, FloatList, StringList };

// The value of any one column.
using TableCell = std::variant<int, std::int64_t, float, bool, std::string, std::vector<int>,
                               std::vector<float>, std::vector<std::string>>;

struct TableColumn {
  std::string_view name;
  ColumnType type;
  std::size_t offset;
};

struct TableSchema {
  std::string_view name;  // "Hero" for ConfHero
  std::size_t index;      // place in AllSchemas()
  std::span<const TableColumn> columns;
  bool segmented;
  std::size_t row_size;
  void* (*new_rows)(std::size_t count);
  void (*delete_rows)(void* rows);

  // Null when there is no such column.
  const TableColumn* FindColumn(std::string_view column) const;
  bool HasTextKey() const { return columns.front().type == ColumnType::String; }
  // "Key", "Key1"...: the flag inside a segment's file, and its name before the extension.
  std::string Flag(int segment) const;
  std::string FileName(int segment) const { return Flag(segment) + ".bytes"; }
};

// Every table, in load order.
std::span<const TableSchema* const> AllSchemas();
// By base name ("Hero"); null when there is none.
const TableSchema* FindSchema(std::string_view name);

template <class Row>
constexpr TableSchema MakeSchema(std::string_view name, std::size_t index,
                                 std::span<const TableColumn> columns, bool segmented) {
  return {name,
          index,
          columns,
          segmented,
          sizeof(Row),
          [](std::size_t count) -> void* { return new Row[count]; },
          [](void* rows) { delete[] static_cast<Row*>(rows); }};
}
