// Short texts for counts.
#pragma once

#include <cstdint>
#include <string>

struct NumHelper {
  // The one-character Roman numeral of 1 to 10; empty for anything else.
  static std::string ToRome(int num);
  // 99,999, 100K, 9,999K, 10M; in German 99.999, 100.000, 9.999.999 and 10 Mio.
  static std::string ToNumberString(int64_t num);
  // The same, with thousands from 10K.
  static std::string ToBoxNumberString(int64_t num);
  // The same, with thousands from `criterion`.
  static std::string ToTokenSummonNumberString(int64_t num, int criterion);
  // The whole count, as the player's language writes it: 20,000, and 20.000 in German.
  static std::string WholeNumber(int64_t num);
};

struct LangUtil {
  // The Chinese word for a digit; empty for any other number.
  static std::string GetWordByCount(int count);
};
