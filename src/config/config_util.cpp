/*
 * Reads table files through an exchangeable source and fills placeholders in texts with field
 * values. Format cuts out each "{$name:format}", Fill splits it at the colon, Resolve fetches the
 * value from a FieldSource, and GetFormatValue rounds it. LoadRes finds nothing until SetSource
 * has been called.
 */
#include "config/config_util.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"

namespace {

constexpr auto npos = std::string_view::npos;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxDecimals = 99;

struct SourceSlot {
  TableSource read;
};

// Lets Format read a plain row as a FieldSource. It holds only a view, so the row must outlive it.
class RowFields final : public FieldSource {
 public:
  explicit RowFields(RowView row) : row_(row) {}
  std::optional<std::string> Field(std::string_view name) const override {
    return ConfigUtil::GetFieldValue(row_, name);
  }

 private:
  RowView row_;
};

// True for an empty text too, which DecimalsOf relies on to reach its default.
bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == npos; }

// The decimals asked for by what follows a format's letter: "2", "2,5" or nothing.
std::optional<int> DecimalsOf(std::string_view rest) {
  const std::size_t comma = rest.find(',');
  const std::string_view digits = rest.substr(0, comma);
  // What follows the comma must be digits but is otherwise ignored: "2,5" asks for 2 decimals,
  // ",5" for the default, and "2x" for no formatting.
  if (!AllDigits(digits) || (comma != npos && !AllDigits(rest.substr(comma + 1)))) return {};
  if (digits.empty()) return kDefaultDecimals;
  // Digits too many for an int fail to parse and count as the maximum too.
  return std::min(ParseNumber<int>(digits).value_or(kMaxDecimals), kMaxDecimals);
}

// The value of "field" or "list[index].member".
std::optional<std::string> Resolve(const FieldSource& source, std::string_view name) {
  const std::size_t open = name.find('[');
  const std::size_t close = name.find("].", open);
  // A name without "[" or "]." is a plain field. In "list[2].name", open is 4 and close is 6,
  // which leaves "2" as the index and "name" as the member.
  if (close == npos) return source.Field(name);
  const std::string_view digits = name.substr(open + 1, close - open - 1);
  const std::optional<int> index = AllDigits(digits) ? ParseNumber<int>(digits) : std::nullopt;
  if (!index) return std::nullopt;
  return ConfigUtil::GetListFieldMemberValue(source, name.substr(0, open), *index,
                                             name.substr(close + 2));
}

std::string Fill(const FieldSource& source, std::string_view placeholder) {
  // Drops "{$" and "}", three characters in all: "{$atk:P1}" has 9, and the 6 kept are "atk:P1".
  const std::string_view inside = placeholder.substr(2, placeholder.size() - 3);
  const std::size_t colon = inside.find(':');
  const std::optional<std::string> value = Resolve(source, inside.substr(0, colon));
  // An unknown field leaves its placeholder visible in the text.
  if (!value) return std::string(placeholder);
  return ConfigUtil::GetFormatValue(*value, colon == npos ? "" : inside.substr(colon + 1));
}

}  // namespace

TableSource TablesInFolder(std::filesystem::path root) {
  return [root = std::move(root)](const std::string& relative_file) -> TableFile {
    const std::filesystem::path path = root / relative_file;
    if (!FileExists(path)) return {{}, TableFile::kNotFound};
    return {InflateToBuffer(ReadFile(path))};
  };
}

void ConfigUtil::SetSource(TableSource source) { Service<SourceSlot>().read = std::move(source); }

TableFile ConfigUtil::LoadRes(const std::string& name) {
  const TableSource& read = Service<SourceSlot>().read;
  // An unset source counts as a missing file instead of being called.
  if (!read) return {{}, TableFile::kNotFound};
  return read(std::string(kTableFolder) + "/" + name);
}

// The text goes in as an argument, so braces in it are not read as a format. The leading ::
// reaches the global function instead of this one.
void ConfigUtil::LogError(const std::string& text) { ::LogError("{}", text); }

void ConfigUtil::LogWarning(const std::string& text) { ::LogWarning("{}", text); }

std::optional<std::string> ConfigUtil::GetFieldValue(RowView row, std::string_view field) {
  const std::optional<TableCell> cell = row.Find(field);
  if (!cell) return std::nullopt;
  return CellText(*cell);
}

std::optional<std::string> ConfigUtil::GetListFieldMemberValue(const FieldSource& source,
                                                               std::string_view list, int index,
                                                               std::string_view member) {
  const FieldSource* element = source.Element(list, index);
  return element ? element->Field(member) : std::nullopt;
}

std::string ConfigUtil::GetFormatValue(const std::string& value, std::string_view format) {
  // Position 0 means that the format begins with such a letter; an empty format gives npos and
  // matches neither.
  const bool fixed = format.find_first_of("fF") == 0;
  const bool percent = format.find_first_of("pP%") == 0;
  const std::optional<int> decimals =
      fixed || percent ? DecimalsOf(format.substr(1)) : std::nullopt;
  // Without a usable format the value is returned as it is, so it need not be a number.
  if (!decimals) return value;
  const std::optional<double> number = ParseNumber<double>(value);
  if (!number) throw std::invalid_argument("'" + value + "' is not a number");
  // 0.125 with "P1" becomes "12.5%", and with "P" alone "12.50%".
  return percent ? fmt::format("{:.{}f}%", *number * 100, *decimals)
                 : fmt::format("{:.{}f}", *number, *decimals);
}

std::string ConfigUtil::Format(const FieldSource& source, std::string_view content) {
  std::string text;
  for (;;) {
    const std::size_t open = content.find("{$");
    const std::size_t close = content.find('}', open);
    // Reached when no placeholder is left or the last one is not closed; the rest is then copied
    // unchanged.
    if (close == npos) return text.append(content);
    text.append(content.substr(0, open));
    // Filled-in values go straight to the output and are not searched again, so a value containing
    // "{$" is not expanded.
    text.append(Fill(source, content.substr(open, close + 1 - open)));
    content.remove_prefix(close + 1);
  }
}

std::string ConfigUtil::Format(RowView row, std::string_view content) {
  return Format(RowFields(row), content);
}
