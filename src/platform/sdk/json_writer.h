// The flat JSON objects that go to the SDK and the lobby: compact, in plain ASCII, and with their
// members in the order of adding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A name that is set again keeps its place and takes the later value.
class JsonWriter {
 public:
  JsonWriter& Set(std::string_view name, std::string_view text);
  // As a string of its decimal digits.
  JsonWriter& Set(std::string_view name, int64_t value);
  JsonWriter& SetNumber(std::string_view name, int64_t value);
  JsonWriter& SetNull(std::string_view name);

  // Empty, not "{}", when nothing was set.
  std::string Text() const;

 private:
  JsonWriter& SetRaw(std::string_view name, std::string json);

  std::vector<std::pair<std::string, std::string>> members_;
};

// Turns each \uXXXX into its character, but for control characters, which JSON keeps escaped.
// Other escapes stay, an escaped backslash among them.
std::string DecodeUnicodeEscapes(std::string_view text);
