// Talents: a node is learned when its place in the tree allows it and the hero meets what it asks,
// and a reset forgets them all for part of their price back.

#include "sandbox/server/rules/hero_talents.h"

#include <algorithm>
#include <cmath>

#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_talent_grid.h"
#include "engine/base/numeric.h"
#include "heroes/model/talent_model.h"
#include "items/model/item_data.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

bool Holds(const auto& list, int id) { return std::ranges::find(list, id) != list.end(); }

// The orb is found by its use type rather than by a fixed id. If several rows have that type, the
// first one in the table is used.
int TalentOrb() {
  const auto orb = ConfItem::FindFirst(
      [](const ConfItem& row) { return row.useType == ItemUseType::kTalentOrb; });
  Require(orb, "no talent orbs in the tables");
  return orb->sn;
}

msg::SCLearnTalent Learn(Player& player, const msg::CSLearnTalent& request) {
  msg::SCLearnTalent refused;
  refused.setResult(false);
  player.IfRefused(refused);
  // A request that leaves the type out counts as one paying the ordinary price.
  const bool with_orbs = request.typeSpecified() && request.getType() == kLearnPaidWithOrbs;
  LearnTalent(player, request.getHeroId(), request.getTalentSN(), with_orbs, Shortfall::kRefuse);
  msg::SCLearnTalent reply;
  reply.setResult(true);
  return reply;
}

msg::SCResetHeroTalent Reset(Player& player, const msg::CSResetHeroTalent& request) {
  msg::SCResetHeroTalent refused;
  refused.setResult(false);
  player.IfRefused(refused);
  // This is a working copy. The stored hero keeps its talents until the copy is written back at
  // the end, after the charge and the grant.
  msg::DHero hero = Heroes::Get(player, request.getHeroId());
  Require(!hero.getTalents().empty(), "the hero has learned no talent");
  // The rate is in ten-thousandths, so a setting of 5000 becomes 0.5. The orb talents go in as a
  // separate list, so that the refund can tell them from the nodes paid for in the ordinary way.
  const TalentRefund refund = ReturnEmblemNum(
      std::vector<int>(hero.getTalents().begin(), hero.getTalents().end()),
      std::vector<int>(hero.getOrbTalents().begin(), hero.getOrbTalents().end()),
      static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_GRID_GEM_RETURN_RATE")) * 0.0001F);
  if (request.getResetType() == TalentResetType::kItem) {
    player.Charge({Goods::Item(ConfigExtend::GetInteger("RESET_TALENT_GRID_ITEM"),
                               ConfigExtend::GetInteger("RESET_TALENT_GRID_ITEM_COUNT"))});
  } else {
    Require(request.getResetType() == TalentResetType::kGems, "an unknown way to pay");
    const float rate =
        static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_GRID_GEM_COST_RATE")) * 0.0001F;
    // The gem price follows the emblems refunded and is rounded up: at a rate of 0.5, three
    // emblems cost 1.5, charged as 2 gems.
    player.Charge(
        {Goods::Gems(SaturateCast<int>(std::ceil(rate * static_cast<float>(refund.emblems))))});
  }
  // The emblems are the talent items of the hero's class.
  const float share =
      static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_RESOURCE_RETURN_RATE")) * 0.01F;
  // The share for food and iron is in hundredths, unlike the two gem rates above. With a setting
  // of 50, a refund of 101 food comes to 50.5 and is rounded up to 51.
  GoodsList back;
  const auto kind = ConfHero::Get(hero.getConfId());
  // A missing hero or class row drops the emblems but leaves the food and iron below.
  if (const auto row = kind ? ConfClass::Get(kind->heroClass) : nullptr; row && refund.emblems) {
    back.push_back(Goods::Item(row->classItemId, refund.emblems));
  }
  if (refund.food)
    back.push_back(
        Goods::Food(SaturateCast<int64_t>(std::ceil(share * static_cast<float>(refund.food)))));
  if (refund.iron)
    back.push_back(
        Goods::Iron(SaturateCast<int64_t>(std::ceil(share * static_cast<float>(refund.iron)))));
  msg::SCResetHeroTalent reply;
  reply.setResult(true);
  reply.setDropInfo(player.Grant(back));
  // Both lists are emptied together, since a node paid with orbs stands in both.
  hero.setTalents(std::vector<int>());
  hero.setOrbTalents(std::vector<int>());
  Heroes::Get(player, hero.getId()) = hero;
  Heroes::Push(player, hero);
  return reply;
}

}  // namespace

// Runs all checks on the tree and the hero first, then charges, and changes the stored hero last.
// The shortfall choice applies to food and iron alone; orbs and items go through a plain charge.
void LearnTalent(Player& player, int hero_id, int talent_grid, bool with_orbs,
                 Shortfall shortfall) {
  msg::DHero hero = Heroes::Get(player, hero_id);
  const auto kind = ConfHero::Get(hero.getConfId());
  Require(kind, "no such hero");
  // Class and star together choose the tree, so a node of another tree is refused even if the hero
  // meets its requirements.
  const auto tree = TalentClassRow(kind->heroClass, kind->star);
  const auto node = ConfTalentGrid::Get(talent_grid);
  Require(tree && node && node->talentGridId == tree->talentGridId, "not a node of its tree");
  Require(hero.getRank() >= TalentModel::HeroOpenTalentRankLevel, "the hero's rank is too low");
  const auto& learned = hero.getTalents();
  Require(!Holds(learned, node->sn), "already learned");
  // A first requirement below 1 marks a node that needs nothing above it. Otherwise either of the
  // two named nodes is enough.
  Require(node->requirePosId1 < 1 || Holds(learned, node->requirePosId1) ||
              Holds(learned, node->requirePosId2),
          "the node above is not learned");
  // Learning one node of such a pair closes the other until a reset empties the list.
  Require(!Holds(learned, MutexTalentGridId(node->talentGridId, node->row, node->column)),
          "the node across the row is learned");
  Require(hero.getRank() >= node->reqAscention && hero.getLevel() >= node->reqLevel &&
              hero.getSkillLevel() >= node->reqSpeicalSkillLevel,
          "the hero does not meet the node's requirements");
  // Orbs replace the whole ordinary price: talentPoint of them are taken, and no item, food or
  // iron.
  if (with_orbs) {
    player.Charge({Goods::Item(TalentOrb(), node->talentPoint)});
  } else {
    if (node->reqItemCount > 0) player.Charge({Goods::Item(node->reqItemId, node->reqItemCount)});
    Pay(player, kFood, node->reqResCount1, shortfall);
    Pay(player, kIron, node->reqResCount2, shortfall);
  }
  hero.addTalents(node->sn);
  // The node is noted a second time here because Reset passes this list to the refund calculation.
  if (with_orbs) hero.addOrbTalents(node->sn);
  // Until this line the new node exists only in the local copy, so the write must come before the
  // hero is pushed.
  Heroes::Get(player, hero_id) = hero;
  Heroes::Push(player, hero);
}

void AddHeroTalentsRules(Rules& rules) {
  rules.On(Learn);
  rules.On(Reset);
}

}  // namespace sandbox
