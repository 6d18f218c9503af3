// A small XML tree whose elements remember the file and line they were written on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in authored content. The message starts with the place, such as "shop.xml:12: ".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view place, std::string_view message);
};

struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
  };

  const std::string* Find(std::string_view name) const;
  // The attribute's value; empty when it is absent.
  std::string_view Get(std::string_view name) const;
  // The attribute's value; a ContentError when it is absent or empty.
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  // Removes the attribute and hands over its value.
  std::optional<std::string> Take(std::string_view name);

  [[noreturn]] void Fail(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;
  std::string place;  // "file:line"
};

// The root element of `text`. Throws ContentError for anything but elements and comments.
Markup ParseMarkup(std::string_view text, std::string_view file);

// With `keep_places`, parsing the result gives elements that still name their original lines.
std::string WriteMarkup(const Markup& root, bool keep_places);
