// Enumerations as data: names, values, parsing and flags. An enumeration joins in with a constant
// table beside its definition:
//
//   constexpr auto EnumMembers(Element) {
//     return std::to_array<EnumMember<Element>>({{"Fire", Element::Fire}, {"Ice", Element::Ice}});
//   }
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "util/fields.h"

template <typename E, typename... Attributes>
struct EnumMember {
  std::string_view name;
  E value;
  std::tuple<Attributes...> attributes{};
};

class EnumHelper : public AttributeReader {
 public:
  template <typename E>
  static std::optional<std::string_view> GetName(E value) {
    const auto* member = Find(value);
    return member ? std::optional(member->name) : std::nullopt;
  }

  // The lists are ordered by value, taken as an unsigned number.
  template <typename E>
  static std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const auto& member : kMembers<E>) values.push_back(member.value);
    std::ranges::sort(values, {}, [](E value) { return static_cast<uint32_t>(value); });
    return values;
  }
  template <typename E>
  static std::vector<E> GetEnumValuesNoContainsValue(E left_out) {
    std::vector<E> values = GetEnumValues<E>();
    std::erase(values, left_out);
    return values;
  }
  template <typename E>
  static std::vector<std::string_view> GetNames() {
    return NamesOf(GetEnumValues<E>());
  }
  template <typename E>
  static std::vector<std::string_view> GetEnumNamesNoContainsValue(E left_out) {
    return NamesOf(GetEnumValuesNoContainsValue(left_out));
  }

  // Reads a name, a number, or names joined by commas; throws std::invalid_argument otherwise.
  template <typename E>
  static E GetEnumValues(std::string_view key) {
    return ParseWith<E>(key, std::equal_to<>());
  }
  // The same, ignoring case.
  template <typename E>
  static E Parse(std::string_view key) {
    return ParseWith<E>(key, EqualsIgnoreCase);
  }

  // The table entry of a member, for GetAttribute. Throws if the value is no member.
  template <typename E>
  static const auto& GetEnumFieldInfo(E value) {
    if (const auto* member = Find(value)) return *member;
    throw std::invalid_argument("no member has the value " +
                                std::to_string(static_cast<int>(value)));
  }

 private:
  template <typename E>
  static constexpr auto kMembers = EnumMembers(E{});

  template <typename E>
  static const auto* Find(E value) {
    const auto it = std::ranges::find(kMembers<E>, value, [](const auto& m) { return m.value; });
    return it == kMembers<E>.end() ? nullptr : &*it;
  }

  template <typename E>
  static std::vector<std::string_view> NamesOf(const std::vector<E>& values) {
    std::vector<std::string_view> names;
    for (const E value : values) names.push_back(Find(value)->name);
    return names;
  }

  template <typename E, typename Same>
  static E ParseWith(std::string_view key, Same same) {
    if (const auto number = ParseNumber<int>(key)) return static_cast<E>(*number);
    int bits = 0;
    for (const std::string_view name : Split(key, ',')) {
      const auto it = std::ranges::find_if(kMembers<E>,
                                           [&](const auto& m) { return same(m.name, Trim(name)); });
      if (it == kMembers<E>.end())
        throw std::invalid_argument("no member is named " + std::string(name));
      bits |= static_cast<int>(it->value);
    }
    return static_cast<E>(bits);
  }
};

// Enumerations used as bit sets. A negative value throws std::overflow_error.
class EnumFlagsHelper {
 public:
  template <typename E>
  static bool HasFlag(E flags, E flag) {
    return (Bits(flags) & Bits(flag)) == Bits(flag);
  }
  template <typename E>
  static E AddFlag(E flags, E flag) {
    return static_cast<E>(Bits(flags) | Bits(flag));
  }
  template <typename E>
  static E RemoveFlag(E flags, E flag) {
    return static_cast<E>(Bits(flags) & ~Bits(flag));
  }
  // Each set bit on its own, lowest first.
  template <typename E>
  static std::vector<E> GetFlags(E flags) {
    std::vector<E> each;
    for (uint32_t rest = Bits(flags); rest != 0; rest &= rest - 1) {
      each.push_back(static_cast<E>(rest & -rest));
    }
    return each;
  }

 private:
  template <typename E>
  static uint32_t Bits(E value) {
    if (static_cast<int64_t>(value) < 0) throw std::overflow_error("flags cannot be negative");
    return static_cast<uint32_t>(value);
  }
};
