/*
 * Wraps a PCRE2 pattern that the constructor compiles once and the other methods only read.
 * IsMatch and Find make their own match data for each call, so no result is kept in the object
 * between calls.
 */
#include "util/regex.h"

// Must stand before pcre2.h, which uses it to map the plain function names to their 8-bit forms.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <stdexcept>

namespace {

// The library takes a null pointer for an error, even with a length of 0.
PCRE2_SPTR Units(std::string_view text) {
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
  PCRE2_UCHAR text[256] = {};
  pcre2_get_error_message(code, text, sizeof text);
  return reinterpret_cast<const char*>(text);
}

}  // namespace

Regex::Regex(std::string_view pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  // The first option turns on UTF mode but lets invalid bytes in the text simply not match,
  // instead of failing the call. The second makes classes such as \w follow Unicode.
  code_.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_MATCH_INVALID_UTF | PCRE2_UCP,
                            &error, &offset, nullptr),
              pcre2_code_free);
  if (!code_) {
    throw std::invalid_argument(fmt::format("bad pattern \"{}\": {}", pattern, ErrorText(error)));
  }
}

bool Regex::IsMatch(std::string_view text) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
  // There is room for one pair of offsets, so a match with captured groups returns 0; that is why
  // 0 counts as a match.
  return pcre2_match(code_.get(), Units(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
}

std::optional<std::string_view> Regex::Find(std::string_view text) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
  if (pcre2_match(code_.get(), Units(text), text.size(), 0, 0, match.get(), nullptr) < 0) {
    return std::nullopt;
  }
  const PCRE2_SIZE* found = pcre2_get_ovector_pointer(match.get());
  // The result is a view into the caller's text and is valid only as long as those bytes are.
  return text.substr(found[0], found[1] - found[0]);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  // LITERAL keeps "$1" in the replacement as plain characters.
  constexpr uint32_t kOptions =
      PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  std::string result;
  // The library also writes a closing zero, hence the extra unit.
  PCRE2_SIZE size = text.size() + 1;
  int status = PCRE2_ERROR_NOMEMORY;
  // A try that runs out of room leaves the size it needs.
  while (status == PCRE2_ERROR_NOMEMORY && size > result.size()) {
    // Replacing "a" by "bbb" in "aa" starts with 3 units, fails and reports 7, and the second try
    // fits.
    result.resize(size);
    status = pcre2_substitute(code_.get(), Units(text), text.size(), 0, kOptions, nullptr, nullptr,
                              Units(replacement), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
    if (size == PCRE2_UNSET) break;
  }
  if (status < 0) throw std::runtime_error("a replacement failed: " + ErrorText(status));
  // After success the size no longer counts the closing zero, so this cuts it off.
  result.resize(size);
  return result;
}
