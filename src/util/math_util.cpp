/*
 * Makes random 64-bit ids, rounds numbers, and joins or cuts lists of texts. The lists that grow
 * are taken by value, so the caller's own list stays as it was.
 */
#include "util/math_util.h"

#include <stdexcept>

int64_t Utility::GenLongGUID() {
  uint64_t bits = 0;
  // Four draws of 16 bits fill all 64, the first ending up highest, so the id can be negative.
  for (int i = 0; i < 4; ++i) bits = bits << 16 | static_cast<uint64_t>(Random::Range(0, 1 << 16));
  return static_cast<int64_t>(bits);
}

double MathUtil::Round(double value, int digit) {
  const double scale = std::pow(10.0, digit);
  // With digit 0, 2.5 gives 3 and -2.5 gives -2.
  return std::floor(value * scale + 0.5) / scale;
}

MathUtil::Texts MathUtil::MergerArray(Texts first, const Texts& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

MathUtil::Texts MathUtil::MergerArray(Texts source, std::string text) {
  source.push_back(std::move(text));
  return source;
}

MathUtil::Texts MathUtil::MergerArray(Texts first, int length) {
  if (length < 0) throw std::invalid_argument("an array's length cannot be negative");
  // {"a", "b"} with length 3 becomes {" ", "a", "b"}; with length 1 nothing is added and the
  // return keeps {"b"}.
  if (std::ssize(first) < length) first.insert(first.begin(), length - first.size(), " ");
  return {first.end() - length, first.end()};
}

MathUtil::Texts MathUtil::SplitArray(const Texts& source, int start_index, int end_index) {
  if (start_index < 0 || end_index < start_index || end_index >= std::ssize(source)) return {};
  return {source.begin() + start_index, source.begin() + end_index + 1};
}
