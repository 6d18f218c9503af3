// Rounding, comparing with a tolerance, and small operations on lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"

struct Utility {
  static bool IsEqualDizi(float value) { return std::abs(value) < 1e-7F; }
  static bool IsEqualDizi(double value) { return std::abs(value) < 1e-15; }
  static bool IsEqual(float a, float b) { return IsEqualDizi(a - b); }
  static bool IsEqual(double a, double b) { return IsEqualDizi(a - b); }

  static int64_t GenLongGUID();
  static int GetCharCount(std::string_view text, char c) {
    return static_cast<int>(std::ranges::count(text, c));
  }

  // The same count, and each pair at one index alike.
  template <class T>
  static bool IsEqual(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
  }

  // `to` becomes a copy of `from`, and stays absent when `from` is.
  template <class T>
  static void CopyArray(const std::optional<std::vector<T>>& from,
                        std::optional<std::vector<T>>& to) {
    to = from;
  }

  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }

  // Folds each element's later duplicates into it with merge(kept, duplicate), last first.
  template <class T>
  static void MergeList(std::vector<T>& list, auto equal, auto merge) {
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t j = list.size() - 1; j > i; --j) {
        if (!equal(list[i], list[j])) continue;
        merge(list[i], list[j]);
        list.erase(list.begin() + j);
      }
    }
  }

  // Shuffles from the end; next(min, max) draws from min up to but not including max.
  template <class T>
  static void RandomOrder(std::vector<T>& list, auto next) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      std::swap(list[i], list.at(next(0, i + 1)));
    }
  }
};

struct MathUtil {
  using Texts = std::vector<std::string>;

  // To `digit` decimals, halves toward positive infinity.
  static double Round(double value, int digit);
  static double Ceiling(double value) { return std::ceil(value); }
  static double Floor(double value) { return std::floor(value); }
  static double Truncate(double value) { return std::trunc(value); }

  static bool IsEqual(float a, float b) { return std::abs(a - b) < 1e-5F; }
  static bool IsEqual(Vec3 a, Vec3 b) {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y) && IsEqual(a.z, b.z);
  }
  // True also for 0.
  static bool IsPowerOfTwo(int v) {
    return (static_cast<unsigned>(v) & (static_cast<unsigned>(v) - 1)) == 0;
  }

  static Texts MergerArray(Texts first, const Texts& second);
  static Texts MergerArray(Texts source, std::string text);
  // Exactly `length` elements: the last of `first`, with " " in front when it has too few.
  static Texts MergerArray(Texts first, int length);
  // Both ends included; empty when the range does not lie inside `source`.
  static Texts SplitArray(const Texts& source, int start_index, int end_index);

  template <class T>
  static std::vector<T>& randomize(std::vector<T>& list) {
    Utility::RandomOrder(list, [](int min, int max) { return Random::Range(min, max); });
    return list;
  }
};
