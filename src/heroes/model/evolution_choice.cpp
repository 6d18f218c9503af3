/*
 * Collects what the player offers for evolving one hero: cards of the same hero, assistant cards,
 * or a special item in place of the former. Reset sets the target and must come first, since the
 * card tests read it without a check. ClickHero and UseSpecialItem then edit consume_, which maps
 * each kind to its entries, and SetDataState copies the outcome into flags on HeroModel.
 * ExchangeParams finally flattens the choice into numbers.
 */
#include "heroes/model/evolution_choice.h"

#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "heroes/model/hero_model.h"
#include "script/hot_fix.h"

namespace {

using enum EvolutionChoice::ConsumeType;

msg::DHeroGrowUpItem Entry(int type, int id) {
  msg::DHeroGrowUpItem entry;
  entry.setType(type);
  entry.setItemId(id);
  return entry;
}

}  // namespace

void EvolutionChoice::Reset(HeroPtr target) {
  HOTFIX(this, target);
  target_ = std::move(target);
  consume_.clear();
}

// Null without a target or without a next stage; both needed counts then read as 0.
Ptr<const ConfHeroEvolve> EvolutionChoice::Next() const {
  HOTFIX_RETURN(this);
  return target_ ? target_->ConfHeroEvolveNext : nullptr;
}

int EvolutionChoice::MainNeeded() const {
  HOTFIX_RETURN(this);
  return Next() ? Next()->mainHeroNum : 0;
}

int EvolutionChoice::AssistantsNeeded() const {
  HOTFIX_RETURN(this);
  return Next() ? Next()->otherHeroNum : 0;
}

bool EvolutionChoice::IsSameNameCard(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return hero.ConfHero->sn == target_->ConfHero->sn;
}

// Needs the target's relation and star, and a next stage that asks for assistants. A card of the
// same hero can pass this test too, so ClickHero decides which list it joins.
bool EvolutionChoice::IsAssistantCard(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return AssistantsNeeded() > 0 && hero.ConfHero->relation == target_->ConfHero->relation &&
         hero.ConfHero->star == target_->ConfHero->star;
}

bool EvolutionChoice::IsCanUseData(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  // The row is tested first because both card tests dereference it.
  return hero.ConfHero && hero.ConfHero->exp != 1 &&
         (IsSameNameCard(hero) || IsAssistantCard(hero));
}

bool EvolutionChoice::Contains(ConsumeType type, int id) const {
  HOTFIX_RETURN(this, type, id);
  const auto found = consume_.find(type);
  return found != consume_.end() && std::ranges::any_of(found->second, [id](const auto& entry) {
           return entry.getItemId() == id;
         });
}

bool EvolutionChoice::MainCardDataContain(int id) const {
  HOTFIX_RETURN(this, id);
  return Contains(MAIN_HERO, id);
}

bool EvolutionChoice::AssistantCardDataContain(int id) const {
  HOTFIX_RETURN(this, id);
  return Contains(ASSISTANT_HERO, id);
}

int EvolutionChoice::Count(ConsumeType type) const {
  HOTFIX_RETURN(this, type);
  const auto found = consume_.find(type);
  return found == consume_.end() ? 0 : static_cast<int>(found->second.size());
}

// Has tests for the key and not for entries: Toggle leaves an empty list behind after the last
// card is taken out, so the count is needed as well.
bool EvolutionChoice::MainCardDataEnough() const {
  HOTFIX_RETURN(this);
  return Has(MAIN_HERO) && Count(MAIN_HERO) >= MainNeeded();
}

bool EvolutionChoice::AssistantCardDataEnough() const {
  HOTFIX_RETURN(this);
  return AssistantsNeeded() < 1 ||
         (Has(ASSISTANT_HERO) && Count(ASSISTANT_HERO) >= AssistantsNeeded());
}

void EvolutionChoice::Toggle(ConsumeType type, const HeroData& hero, const Highlight& highlight) {
  HOTFIX(this, type, hero, highlight);
  Entries& entries = consume_[type];
  // The number of erased entries doubles as the answer to whether the card was chosen. A first
  // click adds it and highlights true; a second removes it and highlights false.
  const bool had = std::erase_if(entries, [&](const auto& e) { return e.getItemId() == hero.ID; });
  if (!had) entries.push_back(Entry(kHeroEntry, hero.ID));
  HeroModel::Instance().RefreshHeroIDInfo(hero.ID);
  SetDataState();
  highlight(hero.ID, !had);
}

void EvolutionChoice::ClickHero(const HeroData& hero, const Highlight& highlight) {
  HOTFIX(this, hero, highlight);
  const auto assistant_rule = [&] {
    if (AssistantCardDataContain(hero.ID) || !AssistantCardDataEnough()) {
      Toggle(ASSISTANT_HERO, hero, highlight);
    } else {
      highlight(hero.ID, false);
    }
  };
  if (IsSameNameCard(hero)) {
    // While the item fills the main part, a card goes to the assistants if it is already there or
    // they have room. Otherwise the item is revoked and the card falls through to the main list.
    if (UsesSpecialItem()) {
      if (!AssistantCardDataEnough() || AssistantCardDataContain(hero.ID)) return assistant_rule();
      Revoke();
    }
    // Removal is checked before adding, so one card cannot end up in both lists. Main fills first:
    // with 2 main and 1 assistant needed, the first two cards go to main, the third to the
    // assistants, and a fourth does nothing.
    if (MainCardDataContain(hero.ID)) return Toggle(MAIN_HERO, hero, highlight);
    if (AssistantCardDataContain(hero.ID)) return Toggle(ASSISTANT_HERO, hero, highlight);
    if (!MainCardDataEnough()) return Toggle(MAIN_HERO, hero, highlight);
    if (!AssistantCardDataEnough()) return Toggle(ASSISTANT_HERO, hero, highlight);
    return;
  }
  if (IsAssistantCard(hero)) assistant_rule();
}

void EvolutionChoice::UseSpecialItem(const Highlight& highlight) {
  HOTFIX(this, highlight);
  if (!Has(SPECIAL_ITEM) && Next()) {
    consume_[SPECIAL_ITEM] = {Entry(kItemEntry, Next()->specialItem)};
    HeroModel::Instance().IsItemUseEnough = true;
  }
  if (const auto main = consume_.find(MAIN_HERO); main != consume_.end()) {
    // The item replaces the main cards, so each one loses its highlight before the list is erased;
    // the loop still reads the entries.
    for (const auto& entry : main->second) {
      highlight(entry.getItemId(), false);
      HeroModel::Instance().RefreshHeroIDInfo(entry.getItemId());
    }
    consume_.erase(main);
  }
  SetDataState();
}

void EvolutionChoice::Revoke() {
  HOTFIX(this);
  // Erases the key itself, because UsesSpecialItem tests for the key and an empty list would still
  // count as in use.
  if (consume_.erase(SPECIAL_ITEM) > 0) HeroModel::Instance().IsItemUseEnough = false;
  SetDataState();
}

void EvolutionChoice::Forget(int id) {
  HOTFIX(this, id);
  HeroModel::Instance().RemoveHeroIDs(id);
  for (auto& [type, entries] : consume_) {
    std::erase_if(entries, [id](const auto& entry) { return entry.getItemId() == id; });
  }
  // The flags are computed again, so a part that was full can turn incomplete.
  SetDataState();
}

// Has to follow each change of consume_, since the flags on HeroModel do not update themselves.
// The method is const because it writes to that model and not to its own fields.
void EvolutionChoice::SetDataState() const {
  HOTFIX(this);
  HeroModel& model = HeroModel::Instance();
  const bool main_full = MainCardDataEnough();
  if (AssistantsNeeded() < 1) {
    model.IsAllDataFull = main_full || UsesSpecialItem();
    return;
  }
  const bool assistants_full = Has(ASSISTANT_HERO) && Count(ASSISTANT_HERO) >= AssistantsNeeded();
  model.IsAssistantCardEnough = assistants_full;
  model.IsMainCardEnough = main_full;
  model.IsAllDataFull = assistants_full && (main_full || UsesSpecialItem());
}

std::optional<bool> EvolutionChoice::CanEvolve() const {
  HOTFIX_RETURN(this);
  // No value means that there is nothing to judge, as no main cards are asked for; false means
  // that the choice is still incomplete.
  if (MainNeeded() < 1) return std::nullopt;
  const bool main_full = Has(MAIN_HERO) && Count(MAIN_HERO) >= MainNeeded();
  if (AssistantsNeeded() < 1) return main_full || UsesSpecialItem();
  const bool assistants_full = Has(ASSISTANT_HERO) && Count(ASSISTANT_HERO) >= AssistantsNeeded();
  return assistants_full && (main_full || UsesSpecialItem());
}

EvolutionChoice::Entries EvolutionChoice::MainItems() const {
  HOTFIX_RETURN(this);
  const auto found = consume_.find(UsesSpecialItem() ? SPECIAL_ITEM : MAIN_HERO);
  return found == consume_.end() ? Entries{} : found->second;
}

EvolutionChoice::Entries EvolutionChoice::SubItems() const {
  HOTFIX_RETURN(this);
  const auto found = consume_.find(ASSISTANT_HERO);
  return found == consume_.end() ? Entries{} : found->second;
}

// The target's id comes first, then type and id pairs, main part before assistants. Target 50 with
// main card 61 and assistant 72 gives 50, kHeroEntry, 61, kHeroEntry, 72.
std::vector<int64_t> EvolutionChoice::ExchangeParams() const {
  HOTFIX_RETURN(this);
  std::vector<int64_t> params{target_->ID};
  for (const Entries& entries : {MainItems(), SubItems()}) {
    for (const auto& entry : entries) {
      params.push_back(entry.getType());
      params.push_back(entry.getItemId());
    }
  }
  return params;
}

// Keeps the target but resets HeroModel's ids and flags too, whereas Reset changes this object
// alone.
void EvolutionChoice::Clear() {
  HOTFIX(this);
  consume_.clear();
  HeroModel& model = HeroModel::Instance();
  model.ClearHeroIDs();
  model.IsAllDataFull = model.IsMainCardEnough = model.IsAssistantCardEnough =
      model.IsItemUseEnough = false;
}

bool EvolutionChoice::UsesSpecialItem() const {
  HOTFIX_RETURN(this);
  return consume_.contains(ConsumeType::SPECIAL_ITEM);
}

bool EvolutionChoice::Has(ConsumeType type) const {
  HOTFIX_RETURN(this, type);
  return consume_.contains(type);
}
