/*
 * Turns names and element numbers into colour words, sprites, dictionaries and event numbers; it
 * keeps no state, and a sprite, dictionary or number that is not found comes back as null or an
 * empty optional.
 */
#include "summon/ui/summon_art.h"

#include <charconv>

#include "util/asset_hooks.h"

std::string_view RelationColour(int relation) {
  constexpr int kGold = 5;
  const int count = static_cast<int>(std::size(ralutionList));
  return ralutionList[(relation >= 1 && relation <= count ? relation : kGold) - 1];
}

std::shared_ptr<Sprite> FindSummonIcon(IconType type, std::string_view name) {
  const auto& find_icon = AssetHooks::Instance().find_icon;
  return find_icon && !name.empty() ? find_icon(type, name) : nullptr;
}

std::optional<IconType> IconTypeNamed(std::string_view name) {
  // Counts on the enum running from 0 without a gap, as the first value without a name ends the
  // search.
  for (int type = 0; !NameOf(IconType(type)).empty(); ++type) {
    if (NameOf(IconType(type)) == name) return IconType(type);
  }
  return std::nullopt;
}

std::optional<int> EventNumber(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const size_t last = name.rfind('_');
  if (last == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(last + 1);
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // "bg_12" gives 12, while "bg_12x" and a number too large for int give nothing.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    return std::nullopt;
  return n;
}
