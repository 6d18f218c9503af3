/*
 * Looks up columns and tables by exact name, scanning from the front and giving null on a miss.
 */
#include "config/schema.h"

#include <algorithm>

const TableColumn* TableSchema::FindColumn(std::string_view column) const {
  const auto found = std::ranges::find(columns, column, &TableColumn::name);
  return found == columns.end() ? nullptr : &*found;
}

std::string TableSchema::Flag(int segment) const {
  // Segment 0 adds no number: "Hero" stays "Hero", while segment 2 gives "Hero2".
  return std::string(name) + (segment > 0 ? std::to_string(segment) : "");
}

const TableSchema* FindSchema(std::string_view name) {
  const auto all = AllSchemas();
  const auto found = std::ranges::find(all, name, &TableSchema::name);
  return found == all.end() ? nullptr : *found;
}
