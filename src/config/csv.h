// The CSV files that tables and texts are written in: UTF-8, a header row, double quotes around
// cells that hold commas, quotes or line breaks. Blank lines and lines that start with # are
// skipped, and cells missing at the end of a row are empty.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads "file:line: why".
class CsvError : public std::runtime_error {
 public:
  CsvError(const std::string& file, int line, const std::string& why)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + why) {}
};

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;  // as many as the header has
};

struct CsvFile {
  std::string name;  // for error messages
  CsvRow header;
  std::vector<CsvRow> rows;
};

// Both throw CsvError; a file that cannot be read at all is a StorageError.
CsvFile ParseCsv(std::string_view text, std::string name);
CsvFile ReadCsvFile(const std::filesystem::path& path);
