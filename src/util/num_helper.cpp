#include "util/num_helper.h"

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

std::string NumHelper::ToTokenSummonNumberString(int64_t num, int criterion) {
  if (num >= 10'000'000) return std::to_string(num / 1'000'000) + "M";
  if (num < criterion || num < 0) return std::to_string(num);
  return (num >= 1000 ? std::to_string(num / 1000) : "") + "K";
}

std::string LangUtil::GetWordByCount(int count) {
  constexpr const char* kWords[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  return count >= 0 && count <= 9 ? kWords[count] : "";
}
