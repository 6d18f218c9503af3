/*
 * Turns template text into member values. Field::Parse reaches the ParseField overloads through
 * the member's type entry, and first turns the name of a choice into its index.
 */
#include "engine/scene/fields.h"

#include <algorithm>

namespace {

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
  const std::string spaced = ReplaceAll(text, ",", " ");
  int count = 0;
  for (const std::string_view piece : Split(spaced, ' ')) {
    if (piece.empty()) continue;
    // A piece too many fails before value is indexed: for a Vec2, "1 2 3" stops at the third
    // piece.
    if (count == Vector::length() || !ParseField(piece, value[count++])) return false;
  }
  // A single number fills the vector, so "2" gives (2, 2). Blank text leaves count at 0 and fails.
  if (count == 1) value = Vector(value.x);
  return count == 1 || count == Vector::length();
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseField(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseField(std::string_view text, Color& value) {
  const std::optional<Color> color = Color::Parse(text);
  value = color.value_or(kWhite);
  return color.has_value();
}

bool ParseField(std::string_view text, Vec2& value) { return ParseVector(text, value); }

bool ParseField(std::string_view text, Vec3& value) { return ParseVector(text, value); }

bool Field::Parse(std::string_view text) const {
  if (!type->parse) return false;
  if (choices.empty()) return type->parse(address, text);
  // With choices {"x", "y"}, "y" is found at index 1 and parsed as the text "1". An unlisted name
  // fails and leaves the member as it was.
  const auto choice = std::ranges::find(choices, text);
  return choice != choices.end() && type->parse(address, std::to_string(choice - choices.begin()));
}

const Field* Fields::Find(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  return field == fields_.end() ? nullptr : &*field;
}
