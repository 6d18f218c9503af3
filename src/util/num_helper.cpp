#include "util/num_helper.h"

#include "core/shown_numbers.h"

std::string NumHelper::ToRome(int num) {
  constexpr const char* kNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
  return num >= 1 && num <= 10 ? kNumerals[num - 1] : "";
}

std::string NumHelper::ToNumberString(int64_t num) {
  return ToTokenSummonNumberString(num, 100'000);
}

std::string NumHelper::ToBoxNumberString(int64_t num) {
  return ToTokenSummonNumberString(num, 10'000);
}

// Each form gets the whole count as well, so that a language that writes no "K" can write the
// count as it is: German writes 150000 as "150.000".
std::string NumHelper::ToTokenSummonNumberString(int64_t num, int criterion) {
  if (num >= 10'000'000) return TrOr("count_millions", "{0}M", num / 1'000'000, num);
  if (num < criterion || num < 0) return WholeNumber(num);
  // A 0 quotient writes no digit; any other is a count as the language writes it, "1,040K".
  if (num < 1000) return TrOr("count_thousands", "{0}K", "", num);
  return TrOr("count_thousands", "{0}K", num / 1000, num);
}

std::string NumHelper::WholeNumber(int64_t num) { return TrOr("count_whole", "{0}", num); }

std::string LangUtil::GetWordByCount(int count) {
  constexpr const char* kWords[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  return count >= 0 && count <= 9 ? kWords[count] : "";
}
