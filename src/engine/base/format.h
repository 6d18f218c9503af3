// Composite formatting, as the game's texts use it: "{0}", "{1:f2}", "{0:D2}", "{0:N1}", "{0:P0}",
// "{0:X2}", "{0:00}", "{0:#,##0.##}", "{0,5}", "{0,-5}" and doubled braces.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Borrows a text argument for the length of the call.
class FormatArg {
 public:
  using Value = std::variant<std::int64_t, float, double, std::string_view>;

  FormatArg(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  FormatArg(Enum value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  // Any other text that reads as a std::string_view.
  template <class Text>
    requires(std::is_class_v<Text> && std::is_convertible_v<const Text&, std::string_view> &&
             !std::is_same_v<Text, std::string> && !std::is_same_v<Text, std::string_view>)
  FormatArg(const Text& value) : value_(static_cast<std::string_view>(value)) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

// Patterns come from translators, so a placeholder that is malformed or has no argument stays in
// the result as written.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Nothing when a placeholder is malformed or has no argument.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(pattern, list);
}
