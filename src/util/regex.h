// Regular expressions over UTF-8, with Unicode classes. Bytes that are not UTF-8 match nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

class Regex {
 public:
  // Throws std::invalid_argument for a bad pattern. Begin it with "(?i)" to ignore case.
  explicit Regex(std::string_view pattern);

  // Anywhere in the text.
  bool IsMatch(std::string_view text) const;
  // The first part of the text that matches, if any.
  std::optional<std::string_view> Find(std::string_view text) const;
  // Replaces every match; `replacement` is taken literally. Throws std::runtime_error for a text
  // that would take too long.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  std::shared_ptr<pcre2_real_code_8> code_;
};
