// Reads the attributes of a recipe element and refuses those that nobody asked for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/template/markup.h"

class Attributes {
 public:
  explicit Attributes(const Markup& element)
      : element_(element), is_read_(element.attributes.size()) {}

  // Empty when absent.
  std::string_view Text(std::string_view name);
  bool Flag(std::string_view name);
  float Number(std::string_view name, float fallback);
  int Count(std::string_view name, int fallback);
  // Empty when absent; otherwise between `least` and `most` numbers.
  std::vector<float> Numbers(std::string_view name, size_t least, size_t most);
  std::optional<Color> OneColor(std::string_view name);

  [[noreturn]] void Refuse(std::string_view name, std::string_view expected) const;
  void RefuseUnread() const;

 private:
  const Markup& element_;
  std::vector<bool> is_read_;
};
