// The members of a component that a template can set and a clone copies:
//
//   void Describe(Fields& fields) override {
//     fields("speed", speed_);                    // a number, flag, text, vector, colour or a list
//     fields("axis", axis_, {"x", "y"});          // an enum, with the names of its values from 0
//     fields("Text_Count", count_);               // a Ref, bound to the descendant of that name
//     fields("Stars", stars_);                    // a vector of Refs: that holder's children
//     fields.Optional("Image_Glow", glow_);       // a Ref that may stay empty
//   }
//
// Another type is read from text once it has an overload of ParseField; without one it is only
// copied.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/numeric.h"
#include "engine/scene/node.h"

// Each gives false, and may leave anything in `value`, when the text is not of its type.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, std::string& value);
bool ParseField(std::string_view text, Color& value);
// Numbers apart by blanks or commas; one number stands for all.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Vec3& value);

template <class T>
  requires std::is_arithmetic_v<T>
bool ParseField(std::string_view text, T& value) {
  const std::optional<T> number = ParseNumber<T>(text);
  value = number.value_or(0);
  return number.has_value();
}

// Elements apart by commas.
template <class T>
  requires requires(std::string_view text, T& value) { ParseField(text, value); }
bool ParseField(std::string_view text, std::vector<T>& values) {
  values.clear();
  if (Trim(text).empty()) return true;
  for (const std::string_view piece : Split(text, ',')) {
    if (!ParseField(Trim(piece), values.emplace_back())) return false;
  }
  return true;
}

template <class T>
concept TextField = requires(std::string_view text, T& value) { ParseField(text, value); };

// Gives the copy of an object that was cloned, and any other object itself.
using Remap = FunctionRef<Object*(Object*)>;

// What can be done with a member of some type; an operation that does not apply is null.
struct FieldType {
  enum class Kind { kValue, kReference, kReferenceList };

  const std::type_info& info;
  Kind kind;
  void (*copy)(void* to, const void* from, Remap remap);
  bool (*parse)(void* value, std::string_view text);
  // Points a reference at the node or its component, or appends that to a list. False if the node
  // has no such component.
  bool (*bind)(void* value, Node& target);
};

namespace detail {

template <class T>
struct FieldOps {
  static constexpr auto kKind = FieldType::Kind::kValue;
  static void Copy(T& to, const T& from, Remap) { to = from; }
};

template <class T>
struct FieldOps<Ref<T>> {
  static constexpr auto kKind = FieldType::Kind::kReference;
  static void Copy(Ref<T>& to, const Ref<T>& from, Remap remap) {
    to = static_cast<T*>(remap(from.Get()));
  }
  static bool Bind(Ref<T>& value, Node& target) {
    if constexpr (std::same_as<T, Node>) {
      value = target;
    } else {
      value = target.Get<T>();
    }
    return static_cast<bool>(value);
  }
};

template <class T>
struct FieldOps<std::vector<Ref<T>>> {
  static constexpr auto kKind = FieldType::Kind::kReferenceList;
  static void Copy(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from, Remap remap) {
    to.clear();
    for (const Ref<T>& each : from) FieldOps<Ref<T>>::Copy(to.emplace_back(), each, remap);
  }
  static bool Bind(std::vector<Ref<T>>& values, Node& target) {
    return FieldOps<Ref<T>>::Bind(values.emplace_back(), target);
  }
};

template <class T>
constexpr FieldType MakeFieldType() {
  using Ops = FieldOps<T>;
  FieldType type{typeid(T), Ops::kKind, [](void* to, const void* from, Remap remap) {
                   Ops::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
                 }};
  if constexpr (Ops::kKind != FieldType::Kind::kValue) {
    type.bind = [](void* value, Node& target) {
      return Ops::Bind(*static_cast<T*>(value), target);
    };
  } else if constexpr (std::is_enum_v<T> && !TextField<T>) {
    type.parse = [](void* value, std::string_view text) {
      std::underlying_type_t<T> number{};
      const bool parsed = ParseField(text, number);
      *static_cast<T*>(value) = static_cast<T>(number);
      return parsed;
    };
  } else if constexpr (TextField<T>) {
    type.parse = [](void* value, std::string_view text) {
      return ParseField(text, *static_cast<T*>(value));
    };
  }
  return type;
}

template <class T>
inline constexpr FieldType kFieldType = MakeFieldType<T>();

}  // namespace detail

struct Field {
  bool Parse(std::string_view text) const;
  bool Bind(Node& target) const { return type->bind && type->bind(address, target); }
  void CopyFrom(const Field& other, Remap remap) const {
    type->copy(address, other.address, remap);
  }

  // The member, if it is a T.
  template <class T>
  T* As() const {
    return type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
  }

  std::string_view name;
  void* address;
  const FieldType* type;
  std::vector<std::string_view> choices;
  bool optional = false;
};

class Fields {
 public:
  explicit Fields(Component& component) { component.Describe(*this); }

  // Names are not copied: pass literals.
  template <class T>
  void operator()(std::string_view name, T& member, std::vector<std::string_view> choices = {}) {
    fields_.push_back({name, &member, &detail::kFieldType<T>, std::move(choices)});
  }
  template <class T>
  void Optional(std::string_view name, T& member) {
    (*this)(name, member);
    fields_.back().optional = true;
  }

  const std::vector<Field>& All() const { return fields_; }
  const Field* Find(std::string_view name) const;

 private:
  std::vector<Field> fields_;
};
