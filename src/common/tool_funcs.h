// A table of named parameters, and walks over sequences.
#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/base/payload.h"

struct ToolFuncs {
  using Key = std::variant<int, std::string>;
  using Table = std::unordered_map<Key, Payload>;

  // HashMap("battleType", 2, "levelId", 10101). Throws when a key is given twice.
  template <class... Args>
    requires(sizeof...(Args) % 2 == 0)
  static Table HashMap(Args... args) {
    Table table;
    Insert(table, std::move(args)...);
    return table;
  }

  // An element that is a Payload is read as a T, which throws when it is something else.
  template <class T, std::ranges::range List, class F>
  static void ForEach(List&& list, F action) {
    for (auto&& element : list) {
      if constexpr (std::same_as<std::ranges::range_value_t<List>, Payload>) {
        action(element.template As<T>());
      } else {
        action(element);
      }
    }
  }

  template <std::ranges::range List, class F, class R>
  static R FoldL(const List& list, F accumulator, R value) {
    for (const auto& element : list) value = accumulator(std::move(value), element);
    return value;
  }

 private:
  static void Insert(Table&) {}
  template <class... Rest>
  static void Insert(Table& table, Key key, Payload value, Rest... rest) {
    if (!table.emplace(std::move(key), std::move(value)).second) {
      throw std::invalid_argument("a key is given twice");
    }
    Insert(table, std::move(rest)...);
  }
};
