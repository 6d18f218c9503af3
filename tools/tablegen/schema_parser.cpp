/*
 * Turns schema text into a flat list of SchemaBlock, in file and line order. ParseFile splits each
 * line into words and a comment, decides whether it opens a block, and hands it to AddToBlock,
 * which fills the newest block. Rules that need a finished block or all files together are left to
 * Check, which runs once parsing is over. The first error throws and ends the parse.
 */
#include "tools/tablegen/schema_parser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr TypeSpelling kTypes[] = {
    {"int", "int", "Int"},
    {"long", "std::int64_t", "Long"},
    {"float", "float", "Float"},
    {"bool", "bool", "Bool"},
    {"string", "TableText", "String"},
    {"int[]", "TableList<int>", "IntList"},
    {"float[]", "TableList<float>", "FloatList"},
    {"string[]", "TableList<TableText>", "StringList"},
};

struct Line {
  std::string place;
  std::vector<std::string> words;
  std::string comment;
};

[[noreturn]] void Fail(const std::string& place, const std::string& why) {
  throw std::runtime_error(place + ": " + why);
}

// For int sn  # a note, the words are int and sn, and the comment keeps its leading space. Without
// a hash, substr(0, npos) takes the whole line.
Line SplitLine(const std::string& text, std::string place) {
  const std::size_t hash = text.find('#');
  std::istringstream code(text.substr(0, hash));
  return {std::move(place),
          {std::istream_iterator<std::string>(code), {}},
          hash == std::string::npos ? "" : text.substr(hash + 1)};
}

void AddToBlock(const Line& line, SchemaBlock& block) {
  const std::vector<std::string>& words = line.words;
  if (words[0] == "table") {
    block.tables.insert(block.tables.end(), words.begin() + 1, words.end());
    return;
  }
  // With a second word, segmented falls through and is looked up as a column type, which fails.
  if (words[0] == "segmented" && words.size() == 1) {
    block.segmented = true;
    return;
  }
  if (words.size() != 2) Fail(line.place, "expected TYPE NAME");
  if (words[0] == "row") {
    block.shared_row = words[1];
    return;
  }
  const auto* type = std::ranges::find(kTypes, words[0], &TypeSpelling::schema);
  if (type == std::end(kTypes)) Fail(line.place, "unknown type " + words[0]);
  if (std::ranges::count(block.columns, words[1], &ColumnDecl::name) != 0) {
    Fail(line.place, "repeated column " + words[1]);
  }
  block.columns.push_back({type, words[1], line.comment});
}

void ParseFile(const std::filesystem::path& file, std::vector<SchemaBlock>& blocks) {
  std::ifstream in(file);
  if (!in) Fail(file.string(), "cannot be read");
  // Blocks of earlier files do not count below, so each file must open its own.
  const std::size_t first_block = blocks.size();
  std::vector<std::string> comment;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const Line line = SplitLine(text, file.string() + ":" + std::to_string(number));
    if (line.words.empty()) {
      // A blank line, or a lone #, drops the comment gathered so far, so only the lines directly
      // above a table line document it.
      line.comment.empty() ? comment.clear() : comment.push_back(line.comment);
      continue;
    }
    const bool in_block = blocks.size() > first_block;
    // Table lines keep extending a block until it has a column. So table ConfA, table ConfB, int
    // sn, table ConfC gives two blocks, the first holding ConfA and ConfB.
    if (line.words[0] == "table" && (!in_block || !blocks.back().columns.empty())) {
      SchemaBlock& block = blocks.emplace_back();
      block.place = line.place;
      block.comment = comment;
    } else if (!in_block) {
      Fail(line.place, "expected a table line first");
    }
    comment.clear();
    AddToBlock(line, blocks.back());
  }
}

// The caller passes the same names set for every block, so a table declared again in another file
// is caught too.
void Check(const SchemaBlock& block, std::set<std::string>& names) {
  if (block.tables.empty()) Fail(block.place, "the table has no name");
  for (const std::string& table : block.tables) {
    if (!table.starts_with(kTablePrefix)) Fail(block.place, table + " must start with Conf");
    if (!names.insert(table).second) Fail(block.place, table + " is declared twice");
  }
  if (block.tables.size() > 1 && block.shared_row.empty()) {
    Fail(block.place, "tables that share a block need a row line");
  }
  const ColumnDecl* key = block.columns.empty() ? nullptr : &block.columns.front();
  if (!key || key->name != "sn" || (key->type->schema != "int" && key->type->schema != "string")) {
    Fail(block.place, "the first column must be int sn or string sn");
  }
}

}  // namespace

std::vector<SchemaBlock> ParseSchemas(const std::vector<std::filesystem::path>& files) {
  std::vector<SchemaBlock> blocks;
  for (const std::filesystem::path& file : files) ParseFile(file, blocks);
  std::set<std::string> names;
  for (const SchemaBlock& block : blocks) Check(block, names);
  return blocks;
}
