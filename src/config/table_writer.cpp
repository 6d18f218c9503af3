/*
 * Packs CSV rows into a table's binary body and writes the deflated result to disk. PackTables
 * collects the sources by table name, and one RowEncoder takes all files of a table, so that
 * repeated keys are found across them. The encoder appends cells in schema order and remembers
 * where each row starts; once all rows are in, a directory of keys and row sizes follows them. A
 * std::invalid_argument raised for a cell becomes a CsvError in AddFile, where file and line are
 * known.
 */
#include "config/table_writer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "config/column_access.h"
#include "config/row_view.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

// The limit keeps a count positive as a 16-bit number, so the word before a text has its top bit
// clear and reads as a plain size.
template <class T>
std::size_t CheckedSize(const T& value) {
  if (value.size() > std::numeric_limits<std::int16_t>::max()) {
    throw std::invalid_argument("longer than 32767");
  }
  return value.size();
}

// A number is written with the width of its type and in the machine's byte order, so callers cast
// to the width they need. Anything else is a 16-bit count and then its elements: "ab" takes 2 + 2
// = 4 bytes.
template <class T>
void Write(std::string& out, const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
  } else {
    Write(out, static_cast<std::int16_t>(CheckedSize(value)));
    for (const auto& element : value) Write(out, element);
  }
}

// For each column of the table, where the file has it.
std::vector<std::optional<std::size_t>> MatchColumns(const TableSchema& schema,
                                                     const CsvFile& file) {
  // Indexed by schema column and holding the CSV position: the columns sn, name and a header
  // name,sn give {1, 0}. A column that the file leaves out has no value.
  std::vector<std::optional<std::size_t>> places(schema.columns.size());
  for (std::size_t i = 0; i < file.header.cells.size(); ++i) {
    const std::string& name = file.header.cells[i];
    const TableColumn* column = schema.FindColumn(name);
    if (!column) throw CsvError(file.name, file.header.line, "unknown column '" + name + "'");
    auto& place = places[static_cast<std::size_t>(column - schema.columns.data())];
    if (place) throw CsvError(file.name, file.header.line, "repeated column '" + name + "'");
    place = i;
  }
  if (!places.front()) throw CsvError(file.name, file.header.line, "the column 'sn' is missing");
  return places;
}

class RowEncoder {
 public:
  explicit RowEncoder(const TableSchema& schema) : schema_(schema) {}

  void AddFile(const CsvFile& file) {
    const auto places = MatchColumns(schema_, file);
    for (const CsvRow& row : file.rows) {
      starts_.push_back(bytes_.size());
      for (std::size_t i = 0; i < places.size(); ++i) {
        const TableColumn& column = schema_.columns[i];
        try {
          const TableCell cell = ParseCell(places[i] ? row.cells.at(*places[i]) : "", column.type);
          if (i == 0) {
            ClaimKey(CellText(cell), file.name + ":" + std::to_string(row.line));
            // A text key is recorded as 0, so that keys_ keeps one entry per row, in step with
            // starts_.
            keys_.push_back(column.type == ColumnType::Int ? std::get<int>(cell) : 0);
          }
          std::visit([this](const auto& value) { WriteCell(value); }, cell);
        } catch (const std::invalid_argument& error) {
          throw CsvError(file.name, row.line, std::string(column.name) + ": " + error.what());
        }
      }
    }
  }

  // Each row claims one new key, so the number of keys is the number of rows.
  std::int32_t Count() const { return static_cast<std::int32_t>(place_of_key_.size()); }
  const std::string& Bytes() const { return bytes_; }
  // For each row, its key less the one before (0 for a text key) and its size, for rows that
  // begin `first` bytes into the file; then where the rows end, and the word that tells it all.
  std::string Directory(std::size_t first) const {
    const std::size_t end = first + bytes_.size();
    if (end > std::numeric_limits<std::uint32_t>::max()) {
      throw std::invalid_argument("a table file of more than 4 GB");
    }
    std::string out;
    out.reserve(starts_.size() * kDirectoryEntrySize + kDirectoryTailSize);
    std::uint32_t key = 0;
    for (std::size_t row = 0; row < starts_.size(); ++row) {
      const auto next = row + 1 < starts_.size() ? starts_[row + 1] : bytes_.size();
      // Unsigned, so that a falling key wraps: 9 and then 5 gives 4294967292, and adding that to 9
      // in 32 bits leads back to 5.
      Write(out, static_cast<std::uint32_t>(keys_[row]) - key);
      Write(out, static_cast<std::uint32_t>(next - starts_[row]));
      key = static_cast<std::uint32_t>(keys_[row]);
    }
    Write(out, static_cast<std::uint32_t>(end));
    Write(out, kRowDirectoryWord);
    return out;
  }

 private:
  // Each text is followed by a NUL, so that a row's text can be read where it lies.
  template <class T>
  void WriteCell(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      Write(bytes_, value);
      bytes_ += '\0';
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      // The list {"a", "bc"} takes 2 + 4 + 5 = 11 bytes: its count, then each text with its own
      // count and NUL. The NUL is not counted in a text's size.
      Write(bytes_, static_cast<std::int16_t>(CheckedSize(value)));
      for (const std::string& text : value) WriteCell(text);
    } else {
      Write(bytes_, value);
    }
  }

  void ClaimKey(const std::string& key, std::string place) {
    // try_emplace leaves a known key's place as it is, so the message names the row that used the
    // key first.
    const auto [first, is_new] = place_of_key_.try_emplace(key, std::move(place));
    if (!is_new) throw std::invalid_argument("'" + key + "' is already at " + first->second);
  }

  const TableSchema& schema_;
  std::unordered_map<std::string, std::string> place_of_key_;
  std::string bytes_;
  // Where each row begins in bytes_, and its int key.
  std::vector<std::size_t> starts_;
  std::vector<std::int32_t> keys_;
};

}  // namespace

std::string EncodeTable(const TableSchema& schema, std::span<const CsvFile> files, int segment) {
  RowEncoder rows(schema);
  for (const CsvFile& file : files) rows.AddFile(file);
  std::string body;
  Write(body, kDirectoryTextsWord);
  Write(body, schema.Flag(segment));
  Write(body, static_cast<std::int16_t>(schema.columns.size()));
  Write(body, rows.Count());
  // Count and Directory need all rows added first. body still holds just the header here, so its
  // size is where the rows begin.
  return body + rows.Bytes() + rows.Directory(body.size());
}

std::string WriteTable(const TableSchema& schema, std::span<const CsvFile> files, int segment) {
  return Deflate(EncodeTable(schema, files, segment));
}

std::map<std::string, std::vector<CsvFile>> ReadTableSources(const fs::path& folder) {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") paths.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the order of the rows repeatable.
  std::ranges::sort(paths);
  std::map<std::string, std::vector<CsvFile>> sources;
  for (const fs::path& path : paths) {
    const std::string name = path.stem().string();
    if (!FindSchema(name)) throw CsvError(path.string(), 1, "no table is named '" + name + "'");
    sources[name].push_back(ReadCsvFile(path));
  }
  return sources;
}

std::vector<fs::path> PackTables(const fs::path& folder, const fs::path& out_folder) {
  std::vector<fs::path> written;
  for (const auto& [name, files] : ReadTableSources(folder)) {
    const TableSchema& schema = *FindSchema(name);
    written.push_back(out_folder / schema.FileName(0));
    // All sources have been read by now, but cells are parsed table by table, so a bad cell throws
    // after the tables before it were written.
    WriteFileAtomically(written.back(), WriteTable(schema, files));
  }
  return written;
}
