// A JSON object from the SDK or a web service, whose values are all read as text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Its message names the key at fault but never a value, which may be a token.
class BadAnswer : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Everything but Find throws BadAnswer when the text is not what it asks for.
class JsonRecord {
 public:
  explicit JsonRecord(std::string_view json);
  // An array of objects.
  static std::vector<JsonRecord> ParseList(std::string_view json);

  // A number, an array or an object gives its JSON text; null counts as absent.
  std::optional<std::string> Find(std::string_view key) const;
  std::string Text(std::string_view key) const;
  int Int(std::string_view key) const;
  int64_t Int64(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// The JSON text with the value of every member named `key` blanked out, at any depth.
std::string Redact(std::string_view json, std::string_view key);
