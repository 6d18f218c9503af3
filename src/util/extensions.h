// Small operations on texts, lists and callbacks, and a success-or-error value.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/strings.h"

struct StringEx {
  // These change the text itself, and only its ASCII letters.
  static std::string& ToLower2(std::string& text) { return text = AsciiToLower(text); }
  static std::string& ToUpper2(std::string& text) { return text = AsciiToUpper(text); }
  static std::string& Replace2(std::string& text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
  }

  // The pattern itself when it does not fit the arguments.
  static std::string FormatException(std::string_view pattern, const auto&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return TryFormatList(pattern, list).value_or(std::string(pattern));
  }
};

struct ArrayHelper {
  static void ArrayReverse(auto& array) { std::ranges::reverse(array); }
  static void ArrayReverse(auto& array, int index, int length) {
    if (index < 0 || length < 0) throw std::invalid_argument("参数错误");
    if (length > std::ssize(array) - index) throw std::out_of_range("超过数组长度");
    std::reverse(std::begin(array) + index, std::begin(array) + index + length);
  }
};

struct ArrayUtils {
  // `first`, then `bonus` if there is one, then `second`.
  template <class T>
  static std::vector<T> ListPlus(std::vector<T> first, const std::vector<T>& second,
                                 std::optional<std::type_identity_t<T>> bonus = {}) {
    if (bonus) first.push_back(std::move(*bonus));
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }
};

struct EventsExtension {
  // An empty callback gives an empty result. Unlike EventHelper::Do, this lets exceptions through.
  template <class F, class... Args>
  static auto SafeInvoke(const F& callback, Args&&... args) {
    return callback ? callback(std::forward<Args>(args)...)
                    : std::invoke_result_t<const F&, Args...>();
  }
};

class Result {
 public:
  static Result Success() { return {}; }
  static Result Error(std::string text) {
    Result result;
    result.error_ = std::move(text);
    return result;
  }

  bool IsError() const { return error_.has_value(); }
  bool IsSuccess() const { return !IsError(); }
  std::string ErrorText() const { return error_.value_or(""); }
  std::string ToString() const { return error_.value_or("true"); }

 private:
  Result() = default;

  std::optional<std::string> error_;
};

// Marks a stretch of code for a sampling profiler. None is built in, so a sample costs nothing.
struct Profiling {
  struct ProfilingData {};
  static constexpr ProfilingData Sample(std::string_view) { return {}; }
};
