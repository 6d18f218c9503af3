/*
 * Parses JSON answers into flat records of text and blanks out chosen members for display. The
 * constructor and ParseList check the outer shape, Text insists that a key is there, and Int and
 * Int64 convert what Text returns. Bad input surfaces as BadAnswer, while Find reports absence
 * with nullopt.
 */
#include "platform/sdk/json_record.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/numeric.h"
#include "script/hot_fix.h"

namespace {

using Json = nlohmann::ordered_json;

// Writing a value out recurses, so what lies deeper than any real answer is dropped.
constexpr int kMaxDepth = 16;

// Malformed text raises no exception but gives a discarded value, which is neither object nor
// array, so the shape checks of the callers catch it.
Json Parse(std::string_view text) {
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
  return Json::parse(text, shallow, /*allow_exceptions=*/false);
}

template <class T>
T ToInteger(std::string_view key, const std::string& text) {
  if (const auto number = ParseNumber<T>(text)) return *number;
  throw BadAnswer(fmt::format("\"{}\" is not an integer", key));
}

void Blank(Json& value, std::string_view key) {
  if (!value.is_structured()) return;
  for (const auto& member : value.items()) {
    // The value is replaced before the descent, so an object or array under the key vanishes whole
    // and the recursion stops at the new string.
    if (member.key() == key) member.value() = "***";
    Blank(member.value(), key);
  }
}

}  // namespace

JsonRecord::JsonRecord(std::string_view json) {
  const Json object = Parse(json);
  if (!object.is_object()) throw BadAnswer("expected a JSON object");
  for (const auto& [key, value] : object.items()) {
    if (!value.is_null())
      values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

std::vector<JsonRecord> JsonRecord::ParseList(std::string_view json) {
  HOTFIX_RETURN(nullptr, json);
  const Json array = Parse(json);
  if (!array.is_array()) throw BadAnswer("expected a JSON array");
  std::vector<JsonRecord> records;
  // Each element goes through its text and the constructor again, so one element that is no object
  // makes the whole list fail.
  for (const Json& element : array) records.emplace_back(element.dump());
  return records;
}

std::optional<std::string> JsonRecord::Find(std::string_view key) const {
  HOTFIX_RETURN(this, key);
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

// An empty string counts as present and is returned; only an absent or null member throws.
std::string JsonRecord::Text(std::string_view key) const {
  HOTFIX_RETURN(this, key);
  if (auto text = Find(key)) return *std::move(text);
  throw BadAnswer(fmt::format("\"{}\" is missing", key));
}

int JsonRecord::Int(std::string_view key) const {
  HOTFIX_RETURN(this, key);
  return ToInteger<int>(key, Text(key));
}

int64_t JsonRecord::Int64(std::string_view key) const {
  HOTFIX_RETURN(this, key);
  return ToInteger<int64_t>(key, Text(key));
}

// Text that cannot be parsed is not echoed: the dump of a discarded value is returned in its
// place.
std::string Redact(std::string_view json, std::string_view key) {
  Json value = Parse(json);
  Blank(value, key);
  return value.dump();
}
