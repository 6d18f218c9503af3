// The roster: the heroes that the player owns, keyed by id. It also holds what the evolution window
// shares with the hero cards while materials are being picked. A session has no heroes until their
// first list comes, and reading the store before that is logged as an error: readers that may come
// first ask `Find` and `Heroes`, which have nothing yet, and wait for `OnLoad`.
#pragma once

#include <set>
#include <span>
#include <string>

#include "core/data_dictionary.h"
#include "core/singleton.h"
#include "heroes/model/hero_data.h"

class HeroModel final : public DataDictionary<int, HeroPtr>, public SimpleSingleton<HeroModel> {
 public:
  // Null for an id that is not owned, or before the heroes have come.
  HeroPtr Find(int id) const;
  // In roster order; none before the heroes have come.
  HeroList Heroes() const;
  // True when the roster is full.
  bool HeroBagIsEnough() const;
  void RefreshHeroData();
  void ClearNewState();
  // Sets the heroes' badge to the number of heroes not looked at yet.
  void CountNewHeroes() const;
  // For the heroes that the offline tutorial makes itself.
  void AddLocalityData(const msg::DHero& hero);
  // The first hero of a kind; null when none is owned.
  HeroPtr GetGuideHero(int sn) const;
  // Forgets the heroes and the picks.
  void Reset();

  // The light behind a hero of this element.
  static std::string GetEffectName(int relation);
  // A card that is only good for its experience. So is a missing hero.
  static bool IsTrainerCard(const HeroPtr& hero);
  static Ptr<const ConfHeroEvolve> GetHeroEvolveInfo(int star, int relation, int evolve_level);

  // The heroes picked as evolution material.
  bool IsSelectHero(int id) const;
  // Picks the hero, or drops it if it is picked.
  void RefreshHeroIDInfo(int id);
  void RemoveHeroIDs(int id);
  void ClearHeroIDs();
  // Another copy of the evolving hero.
  bool IsSameNameCard(const HeroData& hero) const;
  // Of the evolving hero's element and star grade.
  bool IsAssistantCard(const HeroData& hero) const;

  void CSHeroGrowUp(int hero_id, std::span<const msg::DHeroGrowUpItem> main_items,
                    std::span<const msg::DHeroGrowUpItem> sub_items);
  void SCHeroGrowUp(const msg::SCHeroGrowUp& reply);

  HeroPtr m_RemainOldHeroData;  // The evolving hero; the result window still reads it.
  bool IsMainCardEnough = false;
  bool IsAssistantCardEnough = false;
  bool IsItemUseEnough = false;  // The special item stands in for the main cards.
  bool IsAllDataFull = false;
  bool IsContainData = false;  // For the script layer.

 private:
  std::set<int> _dicHeroIDs;
};
