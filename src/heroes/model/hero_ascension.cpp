/*
 * Works out what the next ascension of a hero changes and costs, and sends the request in one of
 * three forms of payment. The preview and the material sums start from the upgrade row of a rank,
 * and a missing row marks the top. The senders do no checking of their own, so any test of level
 * or costs belongs before the call.
 */
#include "heroes/model/hero_ascension.h"

#include <algorithm>

#include "assets/update/game_resource_id.h"
#include "battle/model/battle_utils.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "protocol/heroes.pb.h"

AscensionPreview PreviewAscension(const HeroData& hero) {
  const ConfHero& row = *hero.ConfHero;
  const msg::DHero& record = *hero.Dhero;
  AscensionPreview preview;
  preview.row = HeroUpgradeRow(row, record.getRank());
  preview.level_needed = HeroLevelCap(row, record.getRank()).value_or(0);
  preview.level_reached = preview.row && hero.HeroLevel >= preview.row->upgradeLevel;

  // The formulas get the next rank with level 1, so a rank 2 hero at level 40 is worked out as
  // rank 3, level 1. The gain below can therefore be negative.
  const int rank = record.getRank() + 1;
  const auto stat = [&](auto formula) {
    return formula(row, rank, 1, record.getBreakCount(), record.getBreakHeroLevel());
  };
  const HeroStats base{stat(BattleUtils::getBaseAtk), stat(BattleUtils::getBaseDef),
                       stat(BattleUtils::getBaseHp)};
  preview.stats = hero.InitTalentPro(record.getGrade(), hero.Talents(), base);
  preview.gain = {preview.stats.attack - hero.Attack, preview.stats.defence - hero.Defence,
                  preview.stats.hp - hero.Hp};
  preview.skill_level =
      record.getSkillLevel() < row.skillMaxLv ? record.getSkillLevel() + 1 : record.getSkillLevel();
  preview.team_cost = preview.row ? preview.row->teamCostAdd : hero.TeamCost;
  return preview;
}

std::vector<ReqBaseData> AscensionCosts(const ConfHeroUpgrade& row, bool* enough) {
  std::vector<ReqBaseData> costs{{GameResourceID::FOOD, row.upgradeFood, IconType::Token}};
  bool all_held = true;
  const size_t count = std::min(row.material.size(), row.costNum.size());
  for (size_t i = 0; i < count; ++i) {
    // The reference holds only until the next emplace_back, which may move the list; it is used
    // within this turn alone.
    const ReqBaseData& cost = costs.emplace_back(row.material[i], row.costNum[i], IconType::Item);
    all_held = all_held && cost.HaveNum >= cost.NeedNum;
  }
  if (enough) *enough = all_held;
  return costs;
}

std::vector<std::pair<int, int>> AscensionMaterials(const ConfHero& kind, int from, int to) {
  std::vector<std::pair<int, int>> materials;
  // Each row is the price of leaving its rank, so going from 1 to 3 adds up rows 1 and 2.
  for (int rank = from; rank < to; ++rank) {
    const auto row = HeroUpgradeRow(kind, rank);
    // A missing row ends the sum early, and the result then covers just the ranks before it.
    if (!row) break;
    const size_t count = std::min(row->material.size(), row->costNum.size());
    for (size_t i = 0; i < count; ++i) {
      // Ten of an item at one rank and twenty at the next become a single entry of thirty, placed
      // where the item first came up.
      const auto same = std::ranges::find(materials, row->material[i], &std::pair<int, int>::first);
      if (same != materials.end()) {
        same->second += row->costNum[i];
      } else {
        materials.emplace_back(row->material[i], row->costNum[i]);
      }
    }
  }
  return materials;
}

ItemPtr FirstAscensionItem() {
  for (const ItemPtr& item : ItemModel::Instance().GetAllValues()) {
    if (item && item->ConfItem && item->ConfItem->type == AscensionItem::kType &&
        item->ConfItem->useType == AscensionItem::kUseType) {
      return item;
    }
  }
  return nullptr;
}

msg::DHero AscendedCopy(const msg::DHero& hero) {
  msg::DHero ascended;
  ascended.setId(hero.getId());
  ascended.setConfId(hero.getConfId());
  ascended.setLocked(hero.getLocked());
  ascended.setIsNew(hero.getIsNew());
  for (const msg::DHeroTeamInfo& team : hero.getTeamInfos()) ascended.addTeamInfos(team);
  for (const int talent : hero.getTalents()) ascended.addTalents(talent);
  // Rank, level and experience go over unchanged; nothing here raises the rank or resets the
  // level.
  ascended.setRank(hero.getRank());
  ascended.setSkillLevel(hero.getSkillLevel());
  ascended.setExp(hero.getExp());
  ascended.setLevel(hero.getLevel());
  return ascended;
}

void SendUpgradeRank(int hero_id) {
  msg::CSHeroUpgradeRank request;
  request.setTargetId(hero_id);
  Net::Send(request, true);
}

void SendUpgradeRankWithItem(int hero_id, int item_sn) {
  msg::CSHeroUpgradeRank request;
  request.setTargetId(hero_id);
  request.setType(kAscensionPaidWithItem);
  request.setItemSn(item_sn);
  Net::Send(request, true);
}

void SendUpgradeRankWithExchange(int hero_id, const ItemUses& items) {
  HomeModel::CSExchangeFunc(kAscensionExchangeFunc, {hero_id}, items);
}

GrowthSkillTip GrowthSkillTipOf(const ConfSkill& skill) {
  GrowthSkillTip tip;
  tip.impacts = skill.impactEnemy;
  tip.impacts.insert(tip.impacts.end(), skill.impactFriend.begin(), skill.impactFriend.end());
  for (const int id : tip.impacts) {
    const auto impact = ConfImpact::Get(id);
    // An impact without a row or text adds no characters, yet still counts towards the number that
    // NeedsBigTip compares.
    if (!impact || impact->impactDes.empty()) continue;
    // UTF-8 continuation bytes have the form 10xxxxxx, so leaving them out counts one per code
    // point: the bytes C3 A9 make one character.
    const std::string text = Tr(impact->impactDes);
    // Counted in characters, not bytes.
    tip.characters += static_cast<int>(
        std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
  }
  return tip;
}
