/*
 * Fills one line of a reward list from a kind, an id and a count. Both forms of SetData end in the
 * one with three numbers, which keeps the values in the public fields, writes the labels and
 * passes kind and id on to the reward cell. RewardName turns the same pair into a translated name
 * by looking in the table of that kind.
 */
#include "shop/gifts/award_entry.h"

#include <optional>
#include <string>

#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"

namespace {

// The numbers are those of RewardData::rewardType.
enum RewardType { kToken = 1, kItem = 2, kHero = 3, kTroop = 4 };
constexpr int kCountOnly = 1;  // The cell's layout without its own count.

}  // namespace

std::optional<std::string> RewardName(int type, int id) {
  // Serves all four tables, as it needs only a row that can be tested and has a name.
  const auto name = [](const auto& row) -> std::optional<std::string> {
    if (!row) return std::nullopt;
    return Tr(row->name);
  };
  switch (type) {
    case kToken: return name(ConfGameResource::Get(id));
    case kItem: return name(ConfItem::Get(id));
    case kHero: return name(ConfHero::Get(id));
    case kTroop: return name(ConfTroops::Get(id));
    default: return std::nullopt;
  }
}

void HeroAscendedGiftAwardItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // Nothing else here sets these references, and SetData uses them at once, so they must be filled
  // before it.
  fields("Text_Num", Text_Num);
  fields("Text_Name", Text_Name);
  fields("awardItem", awardItem);
}

void HeroAscendedGiftAwardItem::SetData(int reward_type, int id, int num) {
  HOTFIX(this, reward_type, id, num);
  type = reward_type;
  itemId = id;
  itemNum = num;
  Text_Num->SetText(FormatShown("<color=#BBD7EE>x</color> {0}", num));
  // An unknown kind or id leaves the label's earlier text in place.
  if (const auto name = RewardName(type, id)) Text_Name->SetText(*name);
  // The count stands in the line's own label.
  awardItem->SetData(type, id, 0, 0, 1.0F, kCountOnly);
}

void HeroAscendedGiftAwardItem::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void HeroAscendedGiftAwardItem::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void HeroAscendedGiftAwardItem::SetData(const RewardData& reward) {
  HOTFIX(this, reward);
  SetData(reward.rewardType, reward.rewardId, reward.rewardCount);
}
