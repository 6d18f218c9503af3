// Small operations on byte strings.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

std::string_view Trim(std::string_view text);

// Keeps empty pieces, so an empty text gives one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text read as one, as a name in a sentence: no line ends inside it, neither between its words
// nor at its hyphens.
std::string KeptWhole(std::string_view text);

// ASCII letters and the accented letters of Latin-1, for texts a player reads and names compared
// ignoring case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// The first letter in upper case, as a sentence begins: "vor 5 Min." reads "Vor 5 Min.".
std::string UpperFirst(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// ASCII letters only, every other byte as it is: asset paths and bundle names.
std::string AsciiToLower(std::string_view text);
std::string AsciiToUpper(std::string_view text);

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
  }
};

// A map that can be searched with a string_view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
