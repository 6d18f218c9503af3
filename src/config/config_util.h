// Where table files come from, and texts filled from a record's fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/row_view.h"
#include "engine/storage/byte_buffer.h"

struct TableFile {
  static constexpr std::int64_t kNotFound = 404;

  std::optional<ByteBuffer> data;  // inflated; the table keeps it
  std::int64_t ret_code = 0;       // without data: kNotFound, or any other code for a failure
};

// Reads a file such as "exceldata/Hero.bytes". It may throw for one that does not inflate.
using TableSource = std::function<TableFile(const std::string& relative_file)>;

// Serves the files below `root`, for programs that have no downloaded copies to prefer.
TableSource TablesInFolder(std::filesystem::path root);

// Anything whose fields a text template can name.
class FieldSource {
 public:
  virtual ~FieldSource() = default;
  virtual std::optional<std::string> Field(std::string_view name) const = 0;
  // An element of a list of records; null when there is none.
  virtual const FieldSource* Element(std::string_view /*list*/, int /*index*/) const {
    return nullptr;
  }
};

class ConfigUtil {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "Chinese (PRC)";
  static constexpr std::string_view kTableFolder = "exceldata";

  // Until a source is set no file exists, and every table loads empty.
  static void SetSource(TableSource source);
  static TableFile LoadRes(const std::string& name);

  static void LogError(const std::string& text);
  static void LogWarning(const std::string& text);

  static std::optional<std::string> GetFieldValue(RowView row, std::string_view field);
  // Throws when the row has no such column, or the column is not a T.
  template <class T>
  static T GetFieldValue(RowView row, std::string_view field) {
    const std::optional<TableCell> cell = row.Find(field);
    if (!cell) throw std::out_of_range("no column " + std::string(field));
    return std::get<T>(*cell);
  }
  static std::optional<std::string> GetListFieldMemberValue(const FieldSource& source,
                                                            std::string_view list, int index,
                                                            std::string_view member);

  // "F2" writes a number with two decimals, "P1" or "%1" as a percentage with one; any other
  // format leaves the value alone. Throws std::invalid_argument when the value is no number.
  static std::string GetFormatValue(const std::string& value, std::string_view format);
  // Fills {$field}, {$field:format} and {$list[1].field}; unknown names stay as written.
  static std::string Format(const FieldSource& source, std::string_view content);
  static std::string Format(RowView row, std::string_view content);
};
