/*
 * Plans one output file for each known table under content/tables and a single one for all of
 * content/text. The sources are read at once, because their text and the schema form the inputs
 * that stand for the output. Checking prices, filling gaps and writing wait in the makers given to
 * the output folder. Tables are parsed there too, but texts are parsed early, since PackTexts
 * returns their keys. A fault in one table or text file leaves the others to go on.
 */
#include "tools/packer/table_packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

#include "config/table_writer.h"
#include "tools/packer/output_folder.h"
#include "tools/packer/release.h"
#include "tools/packer/sources.h"

namespace {

constexpr std::string_view kTextTable = "Key";
constexpr std::string_view kFallbackLanguage = "English";

// Part of the inputs, so that a column that is renamed, moved or given another type counts as a
// change even when no CSV file did.
std::string Describe(const TableSchema& schema) {
  std::string text;
  for (const TableColumn& column : schema.columns) {
    text += fmt::format("{} {};", column.name, static_cast<int>(column.type));
  }
  return text;
}

std::string OutputPath(const TableSchema& schema) {
  return std::string(kTableFolder) + schema.FileName(0);
}

// Gives the column's index in this file only, as files may order their columns differently.
size_t RequireColumn(const CsvFile& file, std::string_view name) {
  const auto found = std::ranges::find(file.header.cells, name);
  if (found != file.header.cells.end()) return found - file.header.cells.begin();
  throw CsvError(file.name, file.header.line, fmt::format("the column '{}' is missing", name));
}

void FillUntranslated(const TableSchema& schema, CsvFile& file) {
  const size_t fallback = RequireColumn(file, kFallbackLanguage);
  std::vector<std::string>& header = file.header.cells;
  for (const TableColumn& column : schema.columns) {
    // Languages the file does not have are added at the end, which leaves the fallback's index
    // valid.
    if (!std::ranges::count(header, column.name)) header.emplace_back(column.name);
  }
  for (CsvRow& row : file.rows) {
    // Rows need a cell for each added column before the gaps can be filled.
    row.cells.resize(header.size());
    // An empty German cell beside the English "Yes" becomes "Yes". This goes for every empty cell
    // of the row, whatever its column. Without English text the gaps stay empty.
    std::ranges::replace(row.cells, std::string(), std::string(row.cells[fallback]));
  }
}

// Two features may each list a text that they share. Only a key with two wordings is a fault,
// which the table writer reports.
void DropRepeats(CsvFile& file, std::set<std::map<std::string, std::string>>& seen) {
  std::erase_if(file.rows, [&](const CsvRow& row) {
    // Keyed by column name, so that rows from files with another column order still compare equal.
    // The key is one of the columns, so two keys with the same text both stay.
    std::map<std::string, std::string> wording;
    for (size_t i = 0; i < row.cells.size(); ++i) wording[file.header.cells[i]] = row.cells[i];
    return !seen.insert(std::move(wording)).second;
  });
}

// A store product has one price. A package that shows another price than the rest of its tier
// would have the store list that price for all of them.
void CheckStorePrices(std::string_view table, const std::vector<CsvFile>& files) {
  if (table != "RechargePackage") return;
  struct Shown {
    std::string price;
    std::string where;
  };
  // Shared by all files of the table, because a tier may be used in more than one.
  std::map<std::string, Shown> tiers;
  for (const CsvFile& file : files) {
    const auto column = [&](std::string_view name) {
      const auto found = std::ranges::find(file.header.cells, name);
      return found == file.header.cells.end()
                 ? std::optional<size_t>()
                 : std::optional<size_t>(found - file.header.cells.begin());
    };
    // Unlike RequireColumn, a missing column is no fault here: the file is passed over.
    const auto tier = column("priceId");
    const auto price = column("showPrice");
    if (!tier || !price) continue;
    for (const CsvRow& row : file.rows) {
      const std::string& id = row.cells[*tier];
      if (id.empty()) continue;
      const std::string where = fmt::format("{}:{}", file.name, row.line);
      // The first row of a tier sets its price, and later ones are compared with it as text. If
      // tier 3 shows 4.99 and then 5.99, the second row is reported with the place of the first;
      // 4.99 and 4.990 would differ too.
      const auto [first, added] = tiers.try_emplace(id, Shown{row.cells[*price], where});
      if (!added && first->second.price != row.cells[*price]) {
        throw CsvError(file.name, row.line,
                       fmt::format("showPrice: tier {} is shown as {} at {}", id,
                                   first->second.price, first->second.where));
      }
    }
  }
}

}  // namespace

void PackTables(const std::filesystem::path& root, OutputFolder& output, Faults& faults) {
  std::map<std::string, std::vector<SourceFile>> tables;
  for (SourceFile& file : ListSources(root, "content/tables", ".csv")) {
    // Files with the same name in different folders are parts of one table, in the order of their
    // labels.
    tables[file.path.stem().string()].push_back(std::move(file));
  }
  for (const auto& [name, files] : tables) {
    faults.Try([&] {
      const TableSchema* schema = FindSchema(name);
      if (!schema) throw CsvError(files.front().label, 1, "no table is named '" + name + "'");
      std::string inputs = Describe(*schema);
      for (const SourceFile& file : files) inputs += file.label + file.Read();
      // The maker holds its own copy of the file list, because the map ends with this function.
      // The schema is held by pointer and has to live until the table is made.
      output.Plan(OutputPath(*schema), inputs, [schema, files, name] {
        std::vector<CsvFile> parsed;
        for (const SourceFile& file : files) parsed.push_back(ParseCsv(file.Read(), file.label));
        CheckStorePrices(name, parsed);
        return WriteTable(*schema, parsed);
      });
    });
  }
}

std::set<std::string> PackTexts(const std::filesystem::path& root, OutputFolder& output,
                                Faults& faults) {
  const TableSchema& schema = *FindSchema(kTextTable);
  std::set<std::string> keys;
  std::vector<CsvFile> files;
  std::string inputs = Describe(schema);
  for (const SourceFile& source : ListSources(root, "content/text", ".csv")) {
    faults.Try([&] {
      const std::string text = source.Read();
      CsvFile file = ParseCsv(text, source.label);
      const size_t key = RequireColumn(file, schema.columns.front().name);
      // Collected before repeats are dropped, which makes no difference to a set.
      for (const CsvRow& row : file.rows) keys.insert(row.cells[key]);
      inputs += text;
      files.push_back(std::move(file));
    });
  }
  output.Plan(OutputPath(schema), inputs, [&schema, files = std::move(files)]() mutable {
    std::set<std::map<std::string, std::string>> seen;
    for (CsvFile& file : files) {
      // Gaps are filled first, so that a row repeated in a file with fewer languages can match its
      // fuller twin and be dropped.
      FillUntranslated(schema, file);
      DropRepeats(file, seen);
    }
    return WriteTable(schema, files);
  });
  return keys;
}
