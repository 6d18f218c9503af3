// How a record lists its fields for the code that walks them (StructConvert, XmlUtil,
// AssemblyHelper):
//
//   struct Reward {
//     int sn = 0;
//     std::string name;
//     static constexpr auto fields() {
//       return std::tuple(RecordField("sn", &Reward::sn), RecordField("name", &Reward::name));
//     }
//   };
//
// A derived record lists its own fields first and then, with std::tuple_cat, those of its base.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

// `Member` points at a data member, or at the getter of a property. `Attributes` are any further
// records that describe it.
template <typename Member, typename... Attributes>
struct RecordField {
  constexpr RecordField(std::string_view name, Member member, Attributes... attributes)
      : name(name), member(member), attributes(attributes...) {}

  std::string_view name;
  Member member;
  std::tuple<Attributes...> attributes;
};

template <typename T>
concept HasFields = requires { T::fields(); };

template <typename T>
concept VectorType = std::same_as<T, std::vector<typename T::value_type>>;

template <typename T>
concept OptionalType = std::same_as<T, std::optional<typename T::value_type>>;

// Calls visit(name, value) for each data member in order. Properties are left out.
template <typename Record, typename Visitor>
void ForEachField(Record& record, Visitor&& visit) {
  const auto visit_one = [&](const auto& field) {
    if constexpr (std::is_member_object_pointer_v<decltype(field.member)>) {
      visit(field.name, record.*field.member);
    }
  };
  std::apply([&](const auto&... field) { (visit_one(field), ...); }, Record::fields());
}

// Reads the attributes of a RecordField or an EnumMember. Records of a subclass of T count as T.
struct AttributeReader {
  template <typename T, typename Info>
  static std::vector<const T*> GetAttributes(const Info& info) {
    std::vector<const T*> found;
    [[maybe_unused]] const auto take = [&]<typename A>(const A& attribute) {
      if constexpr (std::derived_from<A, T>) found.push_back(&attribute);
    };
    std::apply([&](const auto&... attribute) { (take(attribute), ...); }, info.attributes);
    return found;
  }

  template <typename T, typename Info>
  static const T* GetAttribute(const Info& info) {
    const auto found = GetAttributes<T>(info);
    return found.empty() ? nullptr : found.front();
  }
};
