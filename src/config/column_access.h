// Typed access to a column of an untyped row; for the table machinery only.
#pragma once

#include <type_traits>

#include "config/schema.h"
#include "config/table_list.h"
#include "config/table_text.h"

// Calls `visit` with a std::type_identity of the column's C++ type.
template <class Visit>
decltype(auto) VisitType(ColumnType type, Visit&& visit) {
  switch (type) {
    case ColumnType::Int: return visit(std::type_identity<int>{});
    case ColumnType::Long: return visit(std::type_identity<std::int64_t>{});
    case ColumnType::Float: return visit(std::type_identity<float>{});
    case ColumnType::Bool: return visit(std::type_identity<bool>{});
    case ColumnType::String: return visit(std::type_identity<std::string>{});
    case ColumnType::IntList: return visit(std::type_identity<std::vector<int>>{});
    case ColumnType::FloatList: return visit(std::type_identity<std::vector<float>>{});
    case ColumnType::StringList: break;
  }
  return visit(std::type_identity<std::vector<std::string>>{});
}

// How a row holds a value of the column type T: texts as TableText, lists as TableList, the
// rest as they are.
template <class T>
struct StoredAs {
  using type = T;
};
template <>
struct StoredAs<std::string> {
  using type = TableText;
};
template <class T>
struct StoredAs<std::vector<T>> {
  using type = TableList<typename StoredAs<T>::type>;
};
template <class T>
using Stored = typename StoredAs<T>::type;

template <class T>
Stored<T>& FieldOf(void* row, const TableColumn& column) {
  return *reinterpret_cast<Stored<T>*>(static_cast<std::byte*>(row) + column.offset);
}

template <class T>
const Stored<T>& FieldOf(const void* row, const TableColumn& column) {
  return *reinterpret_cast<const Stored<T>*>(static_cast<const std::byte*>(row) + column.offset);
}

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
