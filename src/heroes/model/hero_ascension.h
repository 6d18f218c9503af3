// What an ascension takes and gives: the hero one rank up, back at level 1, and its price.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"
#include "home/model/exchange.h"
#include "items/model/item_data.h"
#include "items/model/req_base_data.h"

struct ConfHero;
struct ConfHeroUpgrade;
struct ConfSkill;

// The bag's items that raise a hero a rank on their own.
struct AscensionItem {
  static constexpr int kType = 5;
  static constexpr int kUseType = 29;
};

struct AscensionPreview {
  Ptr<const ConfHeroUpgrade> row;  // Empty at the top rank.
  HeroStats stats;                 // One rank up, at level 1.
  HeroStats gain;                  // Over the hero's stats now.
  int skill_level = 0;             // Raised by one, up to the skill's top.
  int team_cost = 0;
  int level_needed = 0;  // The cap of the present rank.
  bool level_reached = false;
};

// Needs a hero that has its table row.
AscensionPreview PreviewAscension(const HeroData& hero);
// Food first, then the materials in the row's order. `enough` says whether the bag holds every
// material; food is left out of it, since a shortfall of food can be bought.
std::vector<ReqBaseData> AscensionCosts(const ConfHeroUpgrade& row, bool* enough = nullptr);
// The materials, as item sn and count, that take a hero of `kind` from rank `from` up to rank `to`,
// one rank at a time as the sheet asks for each; food is left out. Nothing when `to` is not above.
std::vector<std::pair<int, int>> AscensionMaterials(const ConfHero& kind, int from, int to);

// The first ascension item in the bag's order; null when there is none.
ItemPtr FirstAscensionItem();

// What of the hero an ascension carries over, for the offline tutorial's own answer.
msg::DHero AscendedCopy(const msg::DHero& hero);

// Paying in full, or with the items and gems that the payment window chose for the food.
void SendUpgradeRank(int hero_id);
void SendUpgradeRankWithExchange(int hero_id, const ItemUses& items);
// Paying with one ascension item instead.
void SendUpgradeRankWithItem(int hero_id, int item_sn);

// The request's `type` when an item pays for the whole ascension.
inline constexpr int kAscensionPaidWithItem = 1;

// The function of HomeModel::CSExchangeFunc that buys the missing food and ascends at once.
inline constexpr int kAscensionExchangeFunc = 10;

// What the skill tips of the growth windows show, and which of the two sizes it needs.
struct GrowthSkillTip {
  static constexpr size_t kSmallTipImpacts = 2;
  static constexpr int kSmallTipCharacters = 99;

  bool NeedsBigTip() const {
    return impacts.size() > kSmallTipImpacts || characters > kSmallTipCharacters;
  }

  std::vector<int> impacts;  // On enemies first, then on friends.
  int characters = 0;        // Of the impacts' texts together, in the player's language.
};
GrowthSkillTip GrowthSkillTipOf(const ConfSkill& skill);
