// What the next evolution grade of a hero will consume: copies of the hero as main cards, heroes
// of its element and star as assistants, or the special item in the place of the main cards. The
// evolution window keeps one, and the hero cards read its fullness from HeroModel.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "heroes/model/hero_data.h"
#include "protocol/hero_growth.pb.h"

struct ConfHeroEvolve;

class EvolutionChoice {
 public:
  enum class ConsumeType { NONE, MAIN_HERO, SPECIAL_ITEM, ASSISTANT_HERO };
  using Entries = std::vector<msg::DHeroGrowUpItem>;
  // Told when a card's highlight should change.
  using Highlight = std::function<void(int hero_id, bool on)>;

  static constexpr int kHeroEntry = 1;
  static constexpr int kItemEntry = 2;

  void Reset(HeroPtr target);
  // The same hero in a newer record; the choice stays.
  void Retarget(HeroPtr target) { target_ = std::move(target); }
  const HeroPtr& Target() const { return target_; }
  // The costs of the next grade; none at the highest.
  Ptr<const ConfHeroEvolve> Next() const;
  int MainNeeded() const;
  int AssistantsNeeded() const;

  bool IsSameNameCard(const HeroData& hero) const;
  bool IsAssistantCard(const HeroData& hero) const;
  // Whether the hero may serve at all.
  bool IsCanUseData(const HeroData& hero) const;
  bool MainCardDataContain(int id) const;
  bool AssistantCardDataContain(int id) const;
  bool MainCardDataEnough() const;
  bool AssistantCardDataEnough() const;
  bool UsesSpecialItem() const;
  bool Has(ConsumeType type) const;
  int Count(ConsumeType type) const;

  // A tap on the hero's card.
  void ClickHero(const HeroData& hero, const Highlight& highlight);
  // The special item in the place of the main cards, which are dropped; and out again.
  void UseSpecialItem(const Highlight& highlight);
  void Revoke();
  // Drops a hero that can no longer serve.
  void Forget(int id);
  // Sets the fullness flags of HeroModel.
  void SetDataState() const;
  // Whether the evolve button may be pressed; nothing when the grade needs no main cards.
  std::optional<bool> CanEvolve() const;
  // For CSHeroGrowUp.
  Entries MainItems() const;
  Entries SubItems() const;
  // For the exchange of missing food: the target, then each entry's type and id.
  std::vector<int64_t> ExchangeParams() const;
  // Forgets the choice and clears the flags of HeroModel.
  void Clear();

 private:
  void Toggle(ConsumeType type, const HeroData& hero, const Highlight& highlight);
  bool Contains(ConsumeType type, int id) const;

  HeroPtr target_;
  std::map<ConsumeType, Entries> consume_;
};
