/*
 * Composes the texts of the tips for a hero's class, family, realm, passive skill and resists, and
 * opens them at fixed places. Each function looks up or receives its table rows and joins
 * translated paragraphs. If the class, family or realm row is missing, no tip opens; a missing
 * passive skill row is logged as well.
 */
#include "heroes/ui/info/hero_trait_tips.h"

#include "config/config_extend.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_realm.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "heroes/model/hero_data.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/tip_manager.h"

namespace {

constexpr Vec2 kTraitTipPlace{-154, 375};
constexpr Vec2 kTallFamilyTipPlace{-154, -200};
constexpr Vec2 kPassiveTipPlace{-154, 280};
constexpr Vec2 kResistTipPlace{-154, 160};

constexpr int kDragonFamily = 10;
constexpr int kFamilyWithTallTip = 13;
constexpr int kFamilyWithoutPreface = 14;
// The star count at which the list of gems begins: 5 stars take index 2, and 2 stars give -1,
// which is raised to 0.
constexpr int kFirstGemStars = 3;

constexpr char kParagraph[] = "\r\n\r\n";
constexpr char kBullet[] = "· ";

// Its numbers depend on how fast the hero gains mana; a speed without any takes the nearest's.
std::string DragonBonus(const ConfFamily& family, Ptr<const ConfHero> hero) {
  // The order matters, because the index from ManaSpeed picks the entry, 0 being VFAST.
  constexpr std::array kRatesBySpeed{
      "DRAGONSLAYER_GEM_SKILL_VFAST_RATE", "DRAGONSLAYER_GEM_SKILL_FAST_RATE",
      "DRAGONSLAYER_GEM_SKILL_AVG_RATE", "DRAGONSLAYER_GEM_SKILL_SLOW_RATE"};
  const auto nearest = [](const auto& list, int index) {
    // Pulls the index into the list: of four entries, 6 becomes 3 and -1 becomes 0.
    return list.at(std::max(0, std::min<int>(index, std::ssize(list) - 1)));
  };
  const auto rates =
      ConfigExtend::GetIntegerArr(nearest(kRatesBySpeed, ConfigExtend::ManaSpeed(hero)));
  const auto gems = ConfigExtend::GetStringArr("DRAGONSLAYER_GEM_SKILL_KEY");
  // Entry 0 of the rates is passed over, so the configured array needs at least five.
  return Tr(family.bonus1, rates.at(1), rates.at(2), rates.at(3), rates.at(4),
            Tr(nearest(gems, hero->star - kFirstGemStars)));
}

}  // namespace

void ShowHeroClassTip(const HeroData& hero) {
  if (!hero.ConfClass) return;
  std::string text = Tr(hero.ConfClass->description) + kParagraph + Tr("ui_tips_content_class");
  // Below the rank that opens talents, a further paragraph about them is added.
  if (hero.Dhero->getRank() < TalentModel::HeroOpenTalentRankLevel) {
    text += kParagraph + Tr("ui_tips_content_talent");
  }
  TipManager::ShowBigCommonTip(Tr(hero.ConfClass->name), text, kTraitTipPlace);
}

void ShowHeroFamilyTip(const HeroData& hero) {
  const auto family = ConfFamily::Get(hero.ConfHero->family);
  if (!family) return;
  std::string text;
  if (family->sn != kFamilyWithoutPreface) text = Tr("family_tip_description") + kParagraph;
  text += Tr(family->bonusDes2);
  // The inner brackets are needed: two character arrays cannot be added, so the bullet has to join
  // the string first.
  const auto add = [&](const std::string& bonus) { text += kParagraph + (kBullet + bonus); };
  if (!family->bonus1.empty()) {
    // Only the dragon family's text has numbers to fill in; the others are translated as they are.
    add(family->sn == kDragonFamily ? DragonBonus(*family, hero.ConfHero) : Tr(family->bonus1));
  }
  if (!family->bonus2.empty()) add(Tr(family->bonus2));
  TipManager::ShowFamilyTip(
      Tr(family->name), text,
      family->sn == kFamilyWithTallTip ? kTallFamilyTipPlace : kTraitTipPlace);
}

void ShowHeroRealmTip(const HeroData& hero) {
  const auto realm = ConfRealm::Get(hero.ConfHero->realm);
  if (!realm) return;
  std::string text = Tr("realm_tip_description");
  if (!realm->bonus.empty()) text += kParagraph + (kBullet + Tr(realm->bonus));
  TipManager::ShowFamilyTip(Tr(realm->name), text, kTraitTipPlace);
}

void ShowBreakPassiveSkillTip(const HeroData& hero) {
  ShowBreakPassiveSkillTip(hero, kPassiveTipPlace);
}

// Describes only the first impact of the skill. If the skill, its impacts or the impact row are
// missing, the id is logged and no tip opens.
void ShowBreakPassiveSkillTip(const HeroData& hero, Vec2 position) {
  const auto skill = ConfSkill::Get(hero.ConfHero->passiveSkill);
  if (!skill || skill->impactFriend.empty()) {
    return LogError("英雄突破被动技能配置为空或impactFriend数组为空，skillId is {}",
                    hero.ConfHero->passiveSkill);
  }
  const auto impact = ConfImpact::Get(skill->impactFriend.front());
  if (!impact) {
    return LogError("英雄突破被动技能impact配置为空，impact sn is {}", skill->impactFriend.front());
  }
  TipManager::ShowBigCommonTip(Tr(skill->name), Tr(impact->impactDes), position);
}

// A sole impact is headed by the skill's name, one of several by its own note, as with the labels
// under the icons.
void ShowResistTip(const ConfSkill& skill, const ConfImpact& impact) {
  TipManager::ShowBigCommonTip(Tr(skill.impactFriend.size() == 1 ? skill.name : impact.note),
                               Tr(impact.impactDes), kResistTipPlace);
}
