// Inheritance: a hero whose kind names another in its table row takes over the rank, level,
// break-throughs and evolution of an owned hero of that kind. The model holds the heir and the
// source chosen for it, decides which heroes may give, and keeps the server's last answer.
#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "heroes/model/hero_data.h"
#include "protocol/messages_fwd.h"

struct ConfHero;

// Whether `source` may give its growth to `heir`: of the kind that the heir's row names, not below
// it in rank, break-throughs or grade, and above it in one of those or in level or break level.
bool CanInheritFrom(const ConfHero& heir_kind, const msg::DHero& heir, const ConfHero& source_kind,
                    const msg::DHero& source);

// The heir's attack, defence and health with the rank, levels, break-throughs, grade and talents
// of `source`.
HeroStats InheritedStats(const HeroData& heir, const HeroData& source);

class HeroInheritanceModel final : public Singleton<HeroInheritanceModel> {
 public:
  // Makes `data` the chosen source, the earlier one going to `remainID`.
  void AddData(const HeroPtr& data);
  void RemoveData(const HeroData& data);
  bool GetContainState(const HeroData& data) const;
  // Forgets the choice, but not the heir.
  void ResetData();
  void SetRemaindData(HeroPtr data) { remainHeroData = std::move(data); }
  void ClearRemaindData();
  // Whether `data` may give its growth to InheritanceHeroData; false without an heir.
  bool CompareRemainData(const HeroData& data) const;

  void OnCSHeroInherit(int iheritanceID, int useID);
  // Keeps the reply, and tells the windows.
  void OnSCHeroInherit(const msg::SCHeroInherit& data);

  std::map<int, HeroPtr> dicData;  // The chosen source: one entry at most.
  int currentID = 0;
  int remainID = 0;  // The source chosen before, whose card loses its light.
  HeroPtr remainHeroData;
  // The heir as it was when the choice began; the result shows what it was before.
  HeroPtr InheritanceHeroData;
  std::shared_ptr<const msg::SCHeroInherit> mSCHeroInherit;

 private:
  void ClearData();
};
