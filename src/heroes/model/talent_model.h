// The layout of the talent trees, what learned nodes add up to, and whether talents are open yet.
// The learned nodes themselves are in each hero's record.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"

enum class OpenHeroInfoType;
struct ConfTalentGrid;
struct HeroData;

// A node's id: the tree, the row in two digits and the position.
int TalentGridId(int tree_id, int row, int position);
// The node across the row from a side node; 0 for a centre node.
int MutexTalentGridId(int tree_id, int row, int position);

// What stops a hero from learning a node, in the order in which the player is told.
enum class TalentShortfall { kNone, kLevel, kRank, kSkillLevel, kItem, kResources };
// `paid_with_orbs` leaves the item and the resources out: the orbs are counted apart.
TalentShortfall FirstTalentShortfall(const HeroData& hero, const ConfTalentGrid& node,
                                     bool paid_with_orbs);

// The functions of CSExchangeFunc that buy what a node lacks and learn it.
struct TalentExchangeFunc {
  static constexpr int kFoodAndIron = 13;
  static constexpr int kOneResource = 14;
};

// What a reset is expected to give back: the server computes the real refund.
struct TalentRefund {
  int emblems = 0;
  int64_t food = 0;
  int64_t iron = 0;
  int64_t items = 0;  // The talent items paid for the nodes.
};
// Nodes learned with orbs give nothing back. `emblem_rate` is emblems per item paid.
TalentRefund ReturnEmblemNum(std::span<const int> talent_grids, std::span<const int> orb_grids,
                             float emblem_rate);

struct TalentTreeData {
  enum Position { kCentre = 0, kLeft = 1, kRight = 2 };

  // The positions of a row's nodes, in table order; empty when the tree has no such row.
  Ptr<const std::vector<int>> GetTreeRowNodeList(int row) const;
  void SetNode(int row, int column);

  int treeId = 0;
  std::map<int, std::vector<int>> treeRowDict;
};

class TalentModel final : public Singleton<TalentModel> {
 public:
  // Rates are in hundredths of a per cent.
  enum class StatType {
    AtkNum = 1,
    HpNum = 2,
    DefNum = 3,
    AtkRate = 4,
    HpRate = 5,
    DefRate = 6,
    ReviceAddRate = 7,
    PowerAddRate = 8,
    CritAddRate = 9,
  };

  struct Addition {
    int Of(StatType type) const;

    std::map<StatType, int> stats;
    int skillId = 0;     // Of the last passive-skill node.
    int skillLevel = 0;  // The highest of any.
  };

  static constexpr int HeroOpenTalentRankLevel = 2;

  // Reads the tables, once.
  TalentModel();

  bool TalentSwitch() const;
  bool IsOpen() const;
  // Each tells the player why talents are unavailable and gives true, or gives false.
  bool TalentLockTip() const;
  bool TalentCloseTip() const;

  Ptr<const TalentTreeData> GetTreeData(int tree_id) const;
  // Both skip a node that the tables do not know.
  Addition GetTalentAddition(std::span<const int> talent_grids) const;
  int GetTalentAddPower(std::span<const int> talent_grids) const;

  int GetCollegeBuildingLevel() const;
  // Starts the guide that introduces talents, if the player is idle at home with a college.
  bool CheckTalentAccwiz() const;

  // The client itself remembers no tab; the script layer may.
  void SetHeroInfoTalentTab(int hero_id, bool is_talent_tab);
  bool IsOpenTalentTab(int hero_id, OpenHeroInfoType opened_from) const;

 private:
  int talentUnlockCastleLevel = 0;
  std::map<int, TalentTreeData> talentTreeDict;
};

// The requests of the talent windows.
inline constexpr int kLearnPaidWithOrbs = 1;
void SendLearnTalent(int hero_id, int talent_grid, bool with_orbs);
struct TalentResetType {
  static constexpr int kItem = 1;
  static constexpr int kGems = 2;
};
void SendResetTalent(int hero_id, int reset_type);
