// A value of any copyable type that is read back with a check: what an event carries.
#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// It owns its contents, so every kind of text is kept as a std::string.
class Payload {
 public:
  using List = std::vector<Payload>;

  Payload() = default;
  template <class T>
    requires(!std::same_as<T, Payload>)
  Payload(T value) {
    if constexpr (std::same_as<T, std::nullptr_t>) {
      return;
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, std::string_view>) {
      value_ = std::string(value);
    } else {
      static_assert(!std::is_pointer_v<T>, "post a copy, a Ref or a shared_ptr");
      value_ = std::move(value);
    }
  }

  // No value gives an empty payload, one gives itself, and several give a List.
  template <class... Values>
  static Payload Of(Values... values) {
    if constexpr (sizeof...(Values) <= 1) {
      return Payload(std::move(values)...);
    } else {
      return Payload(List{Payload(std::move(values))...});
    }
  }

  bool IsEmpty() const { return !value_.has_value(); }
  const std::type_info& Type() const { return value_.type(); }

  // Null when it holds something else.
  template <class T>
  const T* If() const {
    return std::any_cast<T>(&value_);
  }

  // Throws, naming both types, when it holds something else.
  template <class T>
  const T& As() const {
    if constexpr (std::same_as<T, Payload>) {
      return *this;
    } else {
      if (const T* value = If<T>()) return *value;
      ThrowMismatch(typeid(T));
    }
  }

  // One of several values posted together.
  const Payload& At(size_t index) const { return As<List>().at(index); }

 private:
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  std::any value_;
};
