// Turns CSV into table files. A CSV names any of the table's columns in any order; the others
// stay empty. Lists are written a|b|c. An unknown column, a value that does not fit its column
// and a repeated key are refused with a CsvError.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "config/csv.h"
#include "config/schema.h"

// The inflated body of one segment, holding the rows of `files` in order.
std::string EncodeTable(const TableSchema& schema, std::span<const CsvFile> files, int segment = 0);
// The same, deflated: the content of the file schema.FileName(segment).
std::string WriteTable(const TableSchema& schema, std::span<const CsvFile> files, int segment = 0);

// Every <Base>.csv below `folder`, by base name. A table may be spread over several subfolders;
// its files come in the order of their paths.
std::map<std::string, std::vector<CsvFile>> ReadTableSources(const std::filesystem::path& folder);
// Writes <Base>.bytes into `out_folder` for each of those tables, and returns the files written.
std::vector<std::filesystem::path> PackTables(const std::filesystem::path& folder,
                                              const std::filesystem::path& out_folder);
