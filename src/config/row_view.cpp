/*
 * Moves cells between a row's memory, text and the column types. VisitType turns a column type
 * known at run time into a template argument, by which Parse and Text choose their form at compile
 * time. ConvertCell joins the two: a number is written as text suited to the target type and
 * parsed again, so that Parse's checks refuse what does not fit.
 */
#include "config/row_view.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "config/column_access.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"

namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
  return *value;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "1" || text == "true" || text == "True") return true;
  if (text == "0" || text == "false" || text == "False") return false;
  return std::nullopt;
}

// Infinity and NaN count as no value, so Require refuses them.
std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  if constexpr (std::is_same_v<T, int>) {
    return Require(ParseNumber<int>(text), text, "a 32-bit integer");
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return Require(ParseNumber<std::int64_t>(text), text, "an integer");
  } else if constexpr (std::is_same_v<T, float>) {
    return Require(ParseFloat(text), text, "a number");
  } else if constexpr (std::is_same_v<T, bool>) {
    return Require(ParseBool(text), text, "true or false");
  } else if constexpr (kIsList<T>) {
    T list;
    // Each part goes through the element type's own checks, so one bad part refuses the whole
    // list: "1|2" gives two ints, "1|x" throws.
    for (const std::string_view part : Split(text, kListSeparator)) {
      list.push_back(Parse<typename T::value_type>(part));
    }
    return list;
  } else {
    return T(text);
  }
}

template <class T>
std::string Text(const T& value) {
  if constexpr (kIsList<T>) {
    // The separator is a single char without a NUL, so the view must be given its length.
    return fmt::format("{}", fmt::join(value, std::string_view(&kListSeparator, 1)));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    return fmt::format("{}", value);
  }
}

// A number or bool as the text that parses to its nearest value of `type`.
template <class T>
std::string NumberText(T value, ColumnType type) {
  if (type == ColumnType::String) return Text(value);
  // Compared with zero rather than rounded, so 0.5 becomes "True".
  if (type == ColumnType::Bool) return Text(value != T{});
  if constexpr (std::is_same_v<T, float>) {
    // An integer parser needs digits without a point or exponent: 2.6 becomes "3", and 3e9 becomes
    // "3000000000", which Parse<int> then refuses.
    return type == ColumnType::Float ? Text(value) : fmt::format("{:.0f}", value);
  } else {
    // Widening keeps all digits, so 5000000000 bound for an int is refused by Parse instead of
    // being cut. A bool becomes 1 or 0 here.
    return Text(static_cast<std::int64_t>(value));
  }
}

}  // namespace

TableCell RowView::Get(const TableColumn& column) const {
  return VisitType(column.type, [&]<class T>(std::type_identity<T>) -> TableCell {
    // Names the alternative outright, so that the cell's index agrees with the column's type, as
    // ConvertCell expects.
    return TableCell(std::in_place_type<T>, FieldOf<T>(row_, column));
  });
}

std::optional<TableCell> RowView::Find(std::string_view column) const {
  const TableColumn* found = schema_->FindColumn(column);
  if (!found) return std::nullopt;
  return Get(*found);
}

std::string CellText(const TableCell& cell) {
  return std::visit([](const auto& value) { return Text(value); }, cell);
}

TableCell ParseCell(std::string_view text, ColumnType type) {
  return VisitType(type, [&]<class T>(std::type_identity<T>) -> TableCell {
    // An empty text is answered here with 0, false or an empty text or list, and does not reach
    // Parse.
    return text.empty() ? T{} : Parse<T>(text);
  });
}

TableCell ConvertCell(const TableCell& cell, ColumnType type) {
  // Relies on ColumnType and the alternatives of TableCell having the same order. Lists that get
  // past this line differ in type from the target.
  if (cell.index() == static_cast<std::size_t>(type)) return cell;
  return std::visit(
      [type]<class From>(const From& value) {
        return VisitType(type, [&]<class To>(std::type_identity<To>) -> TableCell {
          if constexpr (kIsList<From> || kIsList<To>) {
            throw std::invalid_argument("a list converts to nothing else");
          } else if constexpr (std::is_arithmetic_v<From>) {
            return Parse<To>(NumberText(value, type));
          } else {
            // The source is a string here and is parsed as it stands, without ParseCell's
            // exception for an empty text.
            return Parse<To>(value);
          }
        });
      },
      cell);
}
