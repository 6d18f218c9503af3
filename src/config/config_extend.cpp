/*
 * Reads constants, which are stored as text, as numbers, strings or lists. The overloads that take
 * a key look up the row and hand it to their row counterpart, and those share ReadOrLog with a
 * converter for each type. ManaSpeed stands apart and turns a hero's mana pool into a tier.
 */
#include "config/config_extend.h"

#include <algorithm>

#include "config/config_util.h"
#include "config/tables/conf_hero.h"
#include "engine/base/strings.h"
#include "script/hot_fix.h"

namespace {

// The position is the tier that ManaSpeed returns, so reordering these changes its results.
constexpr int kManaPoolOfTier[] = {650, 800, 1000, 1200, 1350};

template <class T>
T Convert(const std::string& text) {
  // Whatever is not int is converted as a Float cell, so T can only be int or float.
  constexpr ColumnType kType = std::is_same_v<T, int> ? ColumnType::Int : ColumnType::Float;
  return std::get<T>(ConvertCell(text, kType));
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
  const std::vector<std::string_view> parts = Split(text, ',');
  // Split gives views into `text`; the copies stay valid without it.
  return {parts.begin(), parts.end()};
}

std::vector<int> ConvertList(const std::string& text) {
  std::vector<int> numbers;
  // One bad part throws and costs the whole list: "1,x,3" ends as an empty list in ReadOrLog, not
  // as 1 and 3.
  for (const std::string& part : SplitAtCommas(text)) numbers.push_back(Convert<int>(part));
  return numbers;
}

template <class T>
T ReadOrLog(Ptr<const ConfConstants> row, T (*convert)(const std::string&)) {
  if (!row) return {};
  try {
    return convert(row->value);
  } catch (const std::invalid_argument& error) {
    ConfigUtil::LogError("获取constant失败,类型转换错误, key = " + row->sn +
                         " , exception =  " + error.what());
    return {};
  }
}

}  // namespace

int ConfigExtend::GetInteger(Ptr<const ConfConstants> row) {
  HOTFIX_RETURN(nullptr, row);
  return ReadOrLog(row, Convert<int>);
}

float ConfigExtend::GetFloat(Ptr<const ConfConstants> row) {
  HOTFIX_RETURN(nullptr, row);
  return ReadOrLog(row, Convert<float>);
}

std::vector<int> ConfigExtend::GetIntegerArr(Ptr<const ConfConstants> row) {
  HOTFIX_RETURN(nullptr, row);
  return ReadOrLog(row, ConvertList);
}

std::vector<std::string> ConfigExtend::GetStringArr(Ptr<const ConfConstants> row) {
  HOTFIX_RETURN(nullptr, row);
  return ReadOrLog(row, SplitAtCommas);
}

int ConfigExtend::GetInteger(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  return GetInteger(ConfConstants::Get(key));
}

float ConfigExtend::GetFloat(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  return GetFloat(ConfConstants::Get(key));
}

std::vector<int> ConfigExtend::GetIntegerArr(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  return GetIntegerArr(ConfConstants::Get(key));
}

std::vector<std::string> ConfigExtend::GetStringArr(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  return GetStringArr(ConfConstants::Get(key));
}

std::string ConfigExtend::GetString(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  const auto row = ConfConstants::Get(key);
  // A missing key is not logged and looks the same as an empty value.
  return row ? row->value : "";
}

int ConfigExtend::ManaSpeed(Ptr<const ConfHero> hero) {
  HOTFIX_RETURN(nullptr, hero);
  if (!hero) return 0;
  const int* tier = std::ranges::find(kManaPoolOfTier, hero->manaPool);
  // Only exact values match: 800 is tier 1, while 900 is found nowhere and gives -1.
  return tier == std::end(kManaPoolOfTier) ? -1 : static_cast<int>(tier - kManaPoolOfTier);
}
