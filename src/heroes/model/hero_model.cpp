/*
 * Answers questions about the owned heroes, keeps the set of those picked as evolution material,
 * and sends and receives evolution messages. The picks live in _dicHeroIDs as ids, while the card
 * tests compare against the evolving hero in m_RemainOldHeroData, so that has to be set before
 * they can return true. A successful evolution reply goes straight to the result window. Reset
 * drops the picks, flags and evolving hero together with the roster.
 */
#include "heroes/model/hero_model.h"

#include "battle/model/balance_copies.h"
#include "config/tables/conf_hero.h"
#include "heroes/params.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/hero_growth.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

// Elements 1 to 5 have a colour each, found at relation - 1; from 6 upwards a hero counts as
// having no element.
constexpr int kNoElement = 6;
constexpr std::string_view kElementColours[] = {"red", "green", "blue", "purple", "gold"};

}  // namespace

HeroPtr HeroModel::Find(int id) const {
  HOTFIX_RETURN(this, id);
  return IsInit() ? GetDataByKey(id) : nullptr;
}

HeroList HeroModel::Heroes() const {
  HOTFIX_RETURN(this);
  return IsInit() ? GetAllValues() : HeroList();
}

bool HeroModel::HeroBagIsEnough() const {
  HOTFIX_RETURN(this);
  // At least, not equal: a roster that has gone over the limit is still full.
  return Length() >= PlayerModel::Instance().MaxHeroBagNum();
}

void HeroModel::RefreshHeroData() {
  HOTFIX(this);
  for (const auto& [id, hero] : *this) hero->RefreshHeroData();
}

void HeroModel::ClearNewState() {
  HOTFIX(this);
  for (const auto& [id, hero] : *this) hero->ClearNewState();
}

void HeroModel::CountNewHeroes() const {
  HOTFIX(this);
  int unseen = 0;
  // The && binds before the ?:, so a null entry counts as 0 and is never read.
  for (const auto& [id, hero] : *this) unseen += hero && hero->IsNew ? 1 : 0;
  RedDotManager::Instance().SetPoint(RedDotType::Hero, unseen);
}

void HeroModel::AddLocalityData(const msg::DHero& hero) {
  HOTFIX(this, hero);
  // A hero without a table row is not added, but the badge is counted again either way.
  if (const HeroPtr data = HeroData::From(hero); data->ConfHero) Add(data->ID, data);
  CountNewHeroes();
}

HeroPtr HeroModel::GetGuideHero(int sn) const {
  HOTFIX_RETURN(this, sn);
  // Walks the store without asking IsInit, so the first list must have come, and it reads the row
  // of each hero it passes.
  for (const HeroPtr& hero : GetAllValues()) {
    if (hero->ConfHero->sn == sn) return hero;
  }
  return nullptr;
}

void HeroModel::Reset() {
  HOTFIX(this);
  // The balanced copies go along with the roster they belong to.
  BalanceCopies::Instance().BalanceHeroData.Clear();
  ClearHeroIDs();
  m_RemainOldHeroData = nullptr;
  IsMainCardEnough = IsAssistantCardEnough = IsItemUseEnough = IsAllDataFull = false;
  IsContainData = false;
  Clear();
}

std::string HeroModel::GetEffectName(int relation) {
  HOTFIX_RETURN(nullptr, relation);
  // Relation 2 gives "hero_effect_bg_light_green"; 0, 6 or anything else outside 1 to 5 gives the
  // silver one.
  const bool has_element = relation >= 1 && relation < kNoElement;
  return fmt::format("hero_effect_bg_light_{}",
                     has_element ? kElementColours[relation - 1] : "silver");
}

bool HeroModel::IsTrainerCard(const HeroPtr& hero) {
  HOTFIX_RETURN(nullptr, hero);
  if (!hero || !hero->ConfHero) return true;
  // Both halves are needed: a hero without an element is still an ordinary card unless its row has
  // exp set to 1.
  return hero->ConfHero->relation >= kNoElement && hero->ConfHero->exp == 1;
}

void HeroModel::RefreshHeroIDInfo(int id) {
  HOTFIX(this, id);
  // The insert fails when the id is already there, and that failure is what drops it: calling this
  // twice with 7 leaves 7 unpicked.
  if (!_dicHeroIDs.insert(id).second) _dicHeroIDs.erase(id);
}

bool HeroModel::IsSameNameCard(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  // Compares kinds, not ids, so the evolving hero itself matches too. False while no hero is
  // evolving.
  return m_RemainOldHeroData && hero.ConfHero->sn == m_RemainOldHeroData->ConfHero->sn;
}

bool HeroModel::IsAssistantCard(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  if (!m_RemainOldHeroData) return false;
  const ConfHero& evolving = *m_RemainOldHeroData->ConfHero;
  return hero.ConfHero->relation == evolving.relation && hero.ConfHero->star == evolving.star;
}

void HeroModel::CSHeroGrowUp(int hero_id, std::span<const msg::DHeroGrowUpItem> main_items,
                             std::span<const msg::DHeroGrowUpItem> sub_items) {
  HOTFIX(this, hero_id, main_items, sub_items);
  msg::CSHeroGrowUp request;
  request.setHeroId(hero_id);
  request.setMainItem(main_items);
  request.setSubItem(sub_items);
  Net::Send(request, true);
}

void HeroModel::SCHeroGrowUp(const msg::SCHeroGrowUp& reply) {
  HOTFIX(this, reply);
  // A refused evolution opens no window and changes nothing here.
  if (!reply.getResult()) return;
  WindowManager::ShowWindow(WindowType::WINDOW_HEROEVOLUTIONRESULT,
                            HeroEvolutionResultParam{std::make_shared<msg::SCHeroGrowUp>(reply)});
}

Ptr<const ConfHeroEvolve> HeroModel::GetHeroEvolveInfo(int star, int relation, int evolve_level) {
  HOTFIX_RETURN(nullptr, star, relation, evolve_level);
  return HeroData::GetHeroEvolveInfo(star, relation, evolve_level);
}

bool HeroModel::IsSelectHero(int id) const {
  HOTFIX_RETURN(this, id);
  return _dicHeroIDs.contains(id);
}

void HeroModel::RemoveHeroIDs(int id) {
  HOTFIX(this, id);
  // Only ever drops: unlike RefreshHeroIDInfo, an id that is not picked stays unpicked.
  _dicHeroIDs.erase(id);
}

void HeroModel::ClearHeroIDs() {
  HOTFIX(this);
  _dicHeroIDs.clear();
}
