/*
 * Turns the kind and id of a reward into what a cell draws, and a server drop into a flat list of
 * rewards. RewardLook::Of picks the table by kind, LookUp reads the row, and the LookOf overload
 * for that row type fills in the layers. Nothing here keeps state: a look is built anew on each
 * call, and a missing row comes back as an empty optional.
 */
#include "items/model/reward.h"

#include <algorithm>

#include "assets/update/game_resource_id.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "protocol/common.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr int kTopStar = 5;

// A thing without an element lies in a slot of the colour of its star grade.
RewardLook InSlot(std::string name, RewardLook::Layer icon, int star = 0) {
  return {.name = std::move(name),
          .star = star,
          .background = SlotOfGrade(star),
          .icon = std::move(icon)};
}

// Takes any row with `name`, `star` and `relation`. The element can be null, so callers test it
// before they read frame images from it.
RewardLook Unit(const auto& row, RewardLook::Layer icon) {
  return {.name = Tr(row.name),
          .star = row.star,
          .element = ConfRelation::Get(row.relation),
          .icon = std::move(icon)};
}

RewardLook LookOf(const ConfGameResource& row) {
  return InSlot(Tr(row.name), {IconType::Token, row.resIcon});
}

RewardLook LookOf(const ConfItem& row) {
  return InSlot(Tr(row.name), {IconType::Item, row.icon}, row.star);
}

RewardLook LookOf(const ConfHero& row) {
  RewardLook look = Unit(row, {IconType::HeroIcon, row.icon});
  if (!look.element) return look;
  look.background = {IconType::HeroFrame, look.element->avatarBg};
  look.frame = {IconType::HeroFrame, look.element->cardFrameImage};
  return look;
}

RewardLook LookOf(const ConfTroops& row) {
  RewardLook look = Unit(row, {IconType::TroopsIcon, row.card});
  if (look.element) look.frame = {IconType::TroopsIcon, look.element->troopFrameImage};
  return look;
}

RewardLook LookOf(const ConfArtifacts& row) {
  RewardLook look = Unit(row, {IconType::ArtifactIcon, row.itemIcon});
  if (!look.element) return look;
  look.background = {IconType::ArtifactIcon, look.element->artifactBgImage};
  look.frame = {IconType::TroopsIcon, look.element->troopFrameImage};
  // Only exactly five stars earn the sign; any other grade gets the background and frame alone.
  if (row.star == kTopStar) look.sign = {IconType::ArtifactIcon, look.element->artifactFrameImage};
  return look;
}

// Overloads of LookOf must be declared above this template: they sit in an unnamed namespace,
// where argument-dependent lookup from a global row type does not find them later.
template <class Table>
std::optional<RewardLook> LookUp(int id) {
  const auto row = Table::Get(id);
  if (!row) return std::nullopt;
  return LookOf(*row);
}

}  // namespace

RewardLook::Layer SlotOfGrade(int star) {
  // Grades outside 0 to 5 share the nearest slot: 7 gives reward_slot_5, and -1 gives
  // reward_slot_0.
  return {IconType::Item, fmt::format("reward_slot_{}", std::clamp(star, 0, kTopStar))};
}

std::optional<RewardLook> RewardLook::Of(int type, int id) {
  HOTFIX_RETURN(nullptr, type, id);
  switch (type) {
    case RewardKind::kToken: return LookUp<ConfGameResource>(id);
    case RewardKind::kItem: return LookUp<ConfItem>(id);
    case RewardKind::kHero: return LookUp<ConfHero>(id);
    case RewardKind::kTroop: return LookUp<ConfTroops>(id);
    case RewardKind::kArtifact: return LookUp<ConfArtifacts>(id);
    // The avatar and experience have fixed looks, so `id` is not read for them.
    case RewardKind::kAvatar:
      return InSlot(Tr("avater_type_avatar_001"), {IconType::Item, "icon_item_avatar"});
    case RewardKind::kExp: return InSlot("", {IconType::Token, "icon_resource_exp"});
    default: return std::nullopt;
  }
}

RewardEntries TokensOf(const msg::DDropInfo& drop) {
  // Experience leaves here as a token with the id EXP, so its look comes from the resource table
  // and not from the kExp case. The order of this array is the order in which the tokens are
  // listed.
  const std::pair<int, int> amounts[] = {
      {GameResourceID::GEM, drop.getDiamond()}, {GameResourceID::FOOD, drop.getFood()},
      {GameResourceID::IRON, drop.getIron()},   {GameResourceID::HUMAN, drop.getFarmer()},
      {GameResourceID::ORE, drop.getMine()},    {GameResourceID::EXP, drop.getExp()}};
  RewardEntries tokens;
  for (const auto& [id, amount] : amounts) {
    if (amount > 0) tokens.push_back({RewardKind::kToken, id, amount});
  }
  return tokens;
}

RewardEntries BonusesOf(const msg::DDropInfo& drop) {
  RewardEntries bonuses;
  for (const msg::DBonus& bonus : drop.getBonus()) {
    bonuses.push_back({bonus.getType(), bonus.getAmountType(), bonus.getAmount()});
  }
  return bonuses;
}

RewardEntries RewardsOf(const msg::DDropInfo& drop) {
  RewardEntries rewards = TokensOf(drop);
  std::ranges::copy(BonusesOf(drop), std::back_inserter(rewards));
  return rewards;
}
