// What is known about a table at run time: its name and where each column lies in a row.
// The instances are generated from tables/*.schema.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/table_list.h"
#include "config/table_text.h"

// The first word of a table file as this client once wrote it: each text of a row is followed by
// a NUL. Files that carry another word, and none of the two below, are read as well; their texts
// are not ended.
inline constexpr std::int32_t kEndedTextsWord = 2;
// The first word of a table file as this client writes it: its texts are ended as above, and it
// ends with a directory of its rows, so that a row is read only when it is first reached. After
// the last row come, for each row in file order, its key less the key of the row before (an int
// key, the first less 0, or 0 for a text key) and the bytes that the row takes, four bytes each,
// which deflate packs far smaller than the keys and places themselves; then the place where the
// rows end, in four bytes, and kRowDirectoryWord.
inline constexpr std::int32_t kDirectoryTextsWord = 3;
inline constexpr std::uint64_t kRowDirectoryWord = 0x7972746365726944;  // "Directry"
// What the directory takes for each row, and what follows the directory.
inline constexpr std::size_t kDirectoryEntrySize = 2 * sizeof(std::uint32_t);
inline constexpr std::size_t kDirectoryTailSize = sizeof(std::uint32_t) + sizeof kRowDirectoryWord;

// In the order of the alternatives of `TableCell`.
enum class ColumnType { Int, Long, Float, Bool, String, IntList, FloatList, StringList };

// The value of any one column.
using TableCell = std::variant<int, std::int64_t, float, bool, std::string, std::vector<int>,
                               std::vector<float>, std::vector<std::string>>;

class ReadStream;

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
  std::size_t row_align;
  // Rows in storage that the table allocates: made in place, and destroyed before it is freed.
  void (*copy_row)(void* at, const void* row);
  void (*destroy_rows)(void* at, std::size_t count);
  // Makes a row in the storage at `row` and reads its fields from `stream`, in file order.
  // Should the file end first, the row that was begun owns nothing, and its storage may be used
  // again. Reading never writes to the stream's bytes, so what was read can be read again.
  void (*read_row)(ReadStream& stream, void* row);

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
                                 std::span<const TableColumn> columns, bool segmented,
                                 void (*read_row)(ReadStream&, void*)) {
  return {name,
          index,
          columns,
          segmented,
          sizeof(Row),
          alignof(Row),
          [](void* at, const void* row) { new (at) Row(*static_cast<const Row*>(row)); },
          [](void* at, std::size_t count) { std::destroy_n(static_cast<Row*>(at), count); },
          read_row};
}
