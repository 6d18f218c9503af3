// The records that the hero windows are opened with.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "heroes/model/hero_data.h"
#include "items/model/item_data.h"
#include "items/model/req_base_data.h"

// Where a hero is being shown; windows and cards choose their buttons and marks by it.
enum class OpenHeroInfoType {
  None,
  FromHeroList,
  FromHeroLevelUp,
  FromHeroAscend,
  FromEditTeam,
  FromChangeTroopTwice,
  FromBattleResult,
  FromRaids,
  FromRaidsReadyToBattle,
  FromRaidsPlayerInfo,
  FromSummonNormal,
  FromSummonMonth,
  FromSummonYear,
  FromHeroBreakUp,
  FromAllianceWarEnemySmall,
  FromAllianceWarEnemy,
  FromMineTeamInfo,
  FromMineTeamInfoSmall,
  FromBuildTrain,
  FromDispatch,
  FormEvolution,
  FormEvolutionAssistant,
  FormTournamentUnEditor,
  FormTournamentEditor,
  FormTournamentReadyToBattle,
  FormWorldBossReadyToBattle,
  FormSummonOptional,
  FormHeroInheritance,
  FormBalanceUnEditor,
  FormBalanceEditor,
  FormBalanceReadyToBattle,
  FromHeroBreakLevelUp,
  FromInfiniteTowerAssist,
  FromInfiniteTowerRank,
};

// What a tap on a hero of the list does.
enum class OnClickHeroType {
  ShowInfo,
  ShowLevelUp,
  ShowTalent,
  ShowLevelUpByItem,
  ShowAscendedByItem,
};

enum class OpenHeroAnimationType {
  HeroLevelUp,
  HeroAscended,
  HeroBreakThrough,
  HeroBreakLevelUp,
  HeroLevelUpByItem,
};

struct HeroListParam {
  OnClickHeroType clickHeroType = OnClickHeroType::ShowInfo;
  ItemPtr ItemData;  // What the item modes use.
};

struct HeroInfoParam {
  HeroPtr HeroData;
  ::OpenHeroInfoType OpenHeroInfoType = OpenHeroInfoType::None;
  int CurteamID = 0;  // The team that the hero was picked from.
  Action OK;
  Action OK_All;
};

struct ExtenHeroBagParam {
  int oldNum = 0;
  int newNum = 0;
};

// Level-up, break level-up and evolution.
struct HeroGrowthParam {
  HeroPtr HeroData;
  ::OpenHeroInfoType OpenHeroInfoType = OpenHeroInfoType::None;
};

// Ascension, break-through, the choice of a level-up item and the inheritance animation.
struct HeroParam {
  HeroPtr HeroData;
};

struct HeroLevelUpByItemParam {
  bool IsFromHeroList = false;
  HeroPtr HeroData;
  ItemPtr ItemData;  // Only from the hero list.
  int UseItemId = 0;
};

struct HeroAscendedByItemParam {
  bool IsFromHeroList = false;
  HeroPtr HeroData;
  ItemPtr ItemData;
};

struct HeroAnimationParam {
  HeroPtr HeroData;  // As it is after growing.
  HeroList HeroLevelEats;
  std::vector<ReqBaseData> ReqBaseDatas;
  ::OpenHeroAnimationType OpenHeroAnimationType = OpenHeroAnimationType::HeroLevelUp;
  Action CallBack;  // Runs when the animation ends.
};

// The results of a level-up and of a break level-up.
struct HeroLevelResultParam {
  HeroPtr OldHeroData;
  HeroPtr NewHeroData;
};

// The results of an ascension and of a break-through.
struct HeroRankResultParam {
  HeroPtr NewHeroData;
  int OldHeroSkillLevel = 0;
};

struct HeroEvolutionResultParam {
  std::shared_ptr<const msg::SCHeroGrowUp> m_SCHeroGrowUp;
  HeroPtr OldHeroData;
  HeroPtr NewHeroData;
};

struct TalentParam {
  HeroPtr heroData;
};

struct TalentResetParam {
  int heroId = 0;
  std::vector<int> talentGrids;
  std::vector<int> orbTalentGrids;
  TalentParam talentParam;  // Reopens the talent window after a visit to the shop.
};

struct HeroInheritanceShowParam {
  HeroPtr HeroData;
  HeroPtr UseHeroData;  // The source chosen earlier, if any.
  ::OpenHeroInfoType OpenHeroInfoType = OpenHeroInfoType::None;
};

struct HeroInheritanceParam {
  HeroPtr inheritanceHeroData;
  HeroPtr useHeroData;
};
