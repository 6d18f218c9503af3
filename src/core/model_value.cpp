/*
 * Converts a variant by visiting it, with overloads that decide how each held type reads as text
 * or as a flag.
 */
#include "core/model_value.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/strings.h"

namespace {

std::string TextOf(std::monostate) { return {}; }
std::string TextOf(bool flag) { return flag ? "True" : "False"; }
std::string TextOf(int number) { return std::to_string(number); }
std::string TextOf(const std::string& text) { return text; }
std::string TextOf(float number) {
  char text[64];
  // Gives the shortest digits that read back as the same float: 0.1f becomes "0.1" and 1e10f
  // becomes "10000000000".
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

bool FlagOf(std::monostate) { return false; }
// Takes bool, int and float through conversion to double, which holds each exactly.
bool FlagOf(double number) { return number != 0; }
bool FlagOf(const std::string& text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") throw std::invalid_argument(text + " is not a flag");
  return word == "true";
}

}  // namespace

std::string ModelText(const ModelValue& value) {
  return std::visit([](const auto& held) { return TextOf(held); }, value);
}

bool ModelFlag(const ModelValue& value) {
  return std::visit([](const auto& held) { return FlagOf(held); }, value);
}
