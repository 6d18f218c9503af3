// One hero as the client shows it: the server's record, its table rows and what follows from them.
// A record is filled once. When the server changes a hero the roster gets a new one, so whoever
// holds the old record still sees the values from before.
#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ArtifactData;
struct ConfClass;
struct ConfHero;
struct ConfHeroEvolve;
struct ConfHeroUpLevel;
struct ConfTalentClassRelation;
struct TroopData;

struct HeroStats {
  bool operator==(const HeroStats&) const = default;

  int attack = 0;
  int defence = 0;
  int hp = 0;
};

// A kind without a table row is logged, and leaves the record without ConfHero.
struct HeroData {
  static constexpr int kNoTeam = std::numeric_limits<int>::max();

  static std::shared_ptr<HeroData> From(const msg::DHero& hero);
  static std::shared_ptr<HeroData> Preview(int sn, int level = 1, int rank = 1, int grade = 0);

  void InitData(const msg::DHero& hero);
  // Another player's hero, with what it carries. Troop 0 is the basic troop of its element.
  void InitData(const msg::DHero& hero, int troop_sn, int troop_level, int troop_grade,
                int artifact_sn, int artifact_level, int artifact_rank);
  void InitAllianceWarData(const msg::DHero& hero, int troop_sn, int troop_level, int troop_grade,
                           int cur_hp, int artifact_sn, int artifact_level, int artifact_rank);
  // A preview of a kind: base stats, and a fully trained skill unless the level is 1.
  void InitDataBySn(int sn, int level, int rank, int grade);
  // The owned hero as it fights in balance matches.
  void CreateBalanceHeroData(const HeroData& owned);
  void InitAssistData(int attack, int defence, int hp, std::vector<int> skills);

  // Stats and power depend on the server's switches.
  void RefreshHeroData();
  // Also in the record that it was made from, so that a hero rebuilt from it stays seen.
  void ClearNewState();
  void SetLevel();

  // The learned nodes, as keys of ConfTalentGrid.
  std::span<const int> Talents() const;
  // The stats that the hero would have at another evolution grade.
  HeroStats PreviewEvolveProperty(int grade) const;
  // Applies talents and an evolution grade to base stats.
  HeroStats InitTalentPro(int grade, std::span<const int> talents, HeroStats base) const;
  int GetPower(int rank, int skill_level, int grade) const;
  int GetTeamCost(int rank) const;

  static Ptr<const ::ConfHeroEvolve> GetHeroEvolveInfo(int star, int relation, int evolve_level);
  static int GetMaxHeroEvolveLevel(int star, int relation);

  // The lowest of the normal teams and the tournament team that hold the hero, else kNoTeam.
  static int TeamSort(const HeroData& hero);
  static bool IsInTeam(const HeroData& hero);

  std::shared_ptr<const msg::DHero> Dhero;
  int ID = 0;  // 0 in previews.
  bool IsLock = false;
  std::string Name;
  int HeroLevel = 0;
  int LastHeroLevel = 0;  // With the levels of the ranks already completed.
  int FightNum = 0;       // Power.
  int Attack = 0;
  int Defence = 0;
  int Hp = 0;
  int CurHp = 0;  // What is left in an alliance war.
  int HeroMaxEvolveLevel = 0;
  int TeamCost = 0;
  int AssistAtk = 0;
  int AssistDef = 0;
  int AssistHp = 0;
  std::vector<int> AssistSkillList;
  Ptr<const ::ConfHero> ConfHero;
  Ptr<const ::ConfHeroEvolve> ConfHeroEvolve;
  Ptr<const ::ConfHeroEvolve> ConfHeroEvolveNext;
  Ptr<const ::ConfHeroUpLevel> ConfHeroUpLevel;
  Ptr<const ::ConfClass> ConfClass;
  Ptr<const ::ConfTalentClassRelation> ConfTalentClassRelation;
  std::shared_ptr<TroopData> carryTroop;
  std::shared_ptr<ArtifactData> carryArtifact;
  bool IsNew = false;
  int passiveSkillId = 0;     // From a talent, else from the class.
  int passiveSkillLevel = 0;  // 0 for the class's own.
  bool IsHaveFamily = false;  // Set by the team model: a relative stands in the same team.
  int SuperElementMaxUseCount = 0;

 private:
  bool Adopt(msg::DHero hero);
  void BindRows(int level);
  void Derive();
  void SetPassiveSkill();
  void SetSuperElementCount();
  void SetStats(const HeroStats& stats);
  HeroStats BaseStats() const;
  int LevelWithRanks(int64_t completed_ranks) const;
};

using HeroPtr = std::shared_ptr<HeroData>;
using HeroList = std::vector<HeroPtr>;
