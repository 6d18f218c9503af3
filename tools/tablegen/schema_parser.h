// Reads the *.schema files that declare the config tables.
//
//   # What the rows are.          the comment above a block documents it
//   table ConfA ConfB             tables with these columns; the line may repeat
//   row SharedRow                 the record they share, when there are several
//   segmented                     the rows continue in numbered files
//   int sn  # a note              one line per column, in file order; the first is the key
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TypeSpelling {
  std::string_view schema;
  std::string_view cpp;
  std::string_view enumerator;
};

struct ColumnDecl {
  const TypeSpelling* type = nullptr;
  std::string name;
  std::string note;
};

struct SchemaBlock {
  std::string place;  // "file:line"
  std::vector<std::string> comment;
  std::vector<std::string> tables;
  std::string shared_row;
  bool segmented = false;
  std::vector<ColumnDecl> columns;
};

inline constexpr std::string_view kTablePrefix = "Conf";

// Throws std::runtime_error, naming the file and line, for anything it does not understand.
std::vector<SchemaBlock> ParseSchemas(const std::vector<std::filesystem::path>& files);
