/*
 * Turns CSV text into a header and rows of cells. ParseCsv checks the whole text for UTF-8, drops
 * a byte order mark, then has one scanner alternate between FindRow, which must come first, and
 * ReadRow. The scanner eats its view from the front, and each step goes through Take, so the line
 * number for error messages stays in step with the position.
 */
#include "config/csv.h"

#include <utf8.h>

#include <algorithm>

#include "engine/storage/files.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvScanner {
 public:
  CsvScanner(std::string_view text, const std::string& name) : rest_(text), name_(name) {}

  // Moves past blank and comment lines; false at the end of the text.
  bool FindRow() {
    while (!rest_.empty()) {
      // A comment on the last line has no line feed, so the search gives npos and Take consumes
      // the rest. Otherwise the line feed is left for SkipLineEnd, which keeps the loop going.
      if (rest_.front() == '#') Take(rest_.find('\n'));
      if (!SkipLineEnd()) break;
    }
    return !rest_.empty();
  }

  CsvRow ReadRow() {
    CsvRow row{line_, {}};
    do {
      // Only a quote that is the first character of a cell opens a quoted one. A plain cell ends
      // before the next comma or line end and may be empty: "a,,b" gives three cells.
      row.cells.push_back(Skip("\"") ? ReadQuoted(row.line)
                                     : std::string(Take(rest_.find_first_of(",\r\n"))));
    } while (Skip(","));
    if (!rest_.empty() && !SkipLineEnd()) throw CsvError(name_, line_, "expected a comma");
    return row;
  }

 private:
  std::string ReadQuoted(int first_line) {
    std::string cell;
    for (;;) {
      cell += Take(rest_.find('"'));
      // By now the scan has reached the end of the text, so the error names the line where the row
      // began.
      if (!Skip("\"")) throw CsvError(name_, first_line, "a quote is never closed");
      // Two quotes in a row stand for one in the cell, so "a""b" reads as a"b; a single quote
      // closes it.
      if (!Skip("\"")) return cell;
      cell += '"';
    }
  }

  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  bool Skip(std::string_view text) { return rest_.starts_with(text) && !Take(text.size()).empty(); }
  bool SkipLineEnd() { return Skip("\r\n") || Skip("\n"); }

  std::string_view rest_;
  const std::string& name_;
  int line_ = 1;
};

}  // namespace

CsvFile ParseCsv(std::string_view text, std::string name) {
  if (const auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end()) {
    throw CsvError(name, 1 + static_cast<int>(std::count(text.begin(), bad, '\n')), "not UTF-8");
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The name moves into the file before the scanner is made, because the scanner only keeps a
  // reference to it.
  CsvFile file{std::move(name), {}, {}};
  CsvScanner scanner(text, file.name);
  if (!scanner.FindRow()) throw CsvError(file.name, 1, "the header row is missing");
  file.header = scanner.ReadRow();
  const std::size_t width = file.header.cells.size();
  while (scanner.FindRow()) {
    CsvRow& row = file.rows.emplace_back(scanner.ReadRow());
    if (row.cells.size() > width) {
      throw CsvError(file.name, row.line,
                     std::to_string(row.cells.size()) + " cells, but the header has " +
                         std::to_string(width) + "; quote a text that holds a comma");
    }
    // Pads a short row: under a header of four columns, "1,2" gets two empty cells.
    row.cells.resize(width);
  }
  return file;
}

CsvFile ReadCsvFile(const std::filesystem::path& path) {
  return ParseCsv(ReadFile(path), path.string());
}
