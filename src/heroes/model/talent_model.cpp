/*
 * Answers what talent nodes require, grant and give back, and sends the requests to learn and
 * reset them. The constructor files the table rows by tree and row once, and the tree lookups then
 * hand out pointers into that store. Node ids tie the rest together: the sums and the refund
 * resolve each id through the tables and skip one that has no row. The requests only go out to the
 * server; no hero record is changed here.
 */
#include "heroes/model/talent_model.h"

#include <cmath>

#include "config/tables/conf_constants.h"
#include "config/tables/conf_talent.h"
#include "config/tables/conf_talent_grid.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_data.h"
#include "home/model/home_model.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// The guide's own threshold, separate from the unlock level that IsOpen takes from the constants
// table. Changing one does not move the other.
constexpr int kGuideStrongholdLevel = 10;

// Two lookups: the node's row names the talent, and the talent's row holds the effect. A miss at
// either step gives null, which both sums over nodes pass over.
Ptr<const ConfTalent> TalentAt(int talent_grid) {
  const auto node = ConfTalentGrid::Get(talent_grid);
  return node ? ConfTalent::Get(node->relatedTalentId) : nullptr;
}

int StrongholdLevel() { return HomeModel::Instance().StrongholdLevel(); }

constexpr int kFoodResource = 2;
constexpr int kIronResource = 3;

}  // namespace

// Tree 12, row 3, position 1 gives 12000 + 30 + 1 = 12031. Ids stay distinct only while the row is
// below 100 and the position below 10: row 100 of tree 1 would give 2000, the same as row 0 of
// tree 2. The sum is made in 64 bits so that a huge tree id is clamped instead of overflowing.
int TalentGridId(int tree_id, int row, int position) {
  return SaturateCast<int>(int64_t{tree_id} * 1000 + int64_t{row} * 10 + position);
}

// With tree 12 and row 3, the left node 12031 gives 12032, and the right node gives 12031.
int MutexTalentGridId(int tree_id, int row, int position) {
  if (position == TalentTreeData::kCentre) return 0;
  const int other =
      position == TalentTreeData::kLeft ? TalentTreeData::kRight : TalentTreeData::kLeft;
  return TalentGridId(tree_id, row, other);
}

// Stops at the first check that fails, so the order of the tests is the order of the messages. The
// hero must carry its record, which is read without a test.
TalentShortfall FirstTalentShortfall(const HeroData& hero, const ConfTalentGrid& node,
                                     bool paid_with_orbs) {
  const msg::DHero& record = *hero.Dhero;
  if (hero.HeroLevel < node.reqLevel) return TalentShortfall::kLevel;
  if (record.getRank() < node.reqAscention) return TalentShortfall::kRank;
  if (record.getSkillLevel() < node.reqSpeicalSkillLevel) return TalentShortfall::kSkillLevel;
  // The hero's own requirements above hold for orbs too; only the price below is waived.
  if (paid_with_orbs) return TalentShortfall::kNone;
  if (ItemModel::Instance().GetNumByID(node.reqItemId) < node.reqItemCount) {
    return TalentShortfall::kItem;
  }
  // The first resource is food and the second iron, whatever their ids say.
  const PlayerModel& player = PlayerModel::Instance();
  if (player.Food() < node.reqResCount1 || player.Mineral() < node.reqResCount2) {
    return TalentShortfall::kResources;
  }
  return TalentShortfall::kNone;
}

TalentRefund ReturnEmblemNum(std::span<const int> talent_grids, std::span<const int> orb_grids,
                             float emblem_rate) {
  TalentRefund refund;
  for (const int id : talent_grids) {
    // Skipped before the table lookup, so an orb node adds neither items nor resources.
    if (std::ranges::find(orb_grids, id) != orb_grids.end()) continue;
    const auto node = ConfTalentGrid::Get(id);
    if (!node) continue;
    refund.items += node->reqItemCount;
    // Both price slots pass the same test by id, so food counts as food in either slot. A resource
    // with another id adds nothing to the refund.
    for (const auto [resource, count] : {std::pair{node->reqResId1, node->reqResCount1},
                                         std::pair{node->reqResId2, node->reqResCount2}}) {
      if (resource == kFoodResource) refund.food += count;
      if (resource == kIronResource) refund.iron += count;
    }
  }
  if (refund.items != 0) {
    // Rounded up, and at least one: 3 items at a rate of 0.5 make 1.5, hence 2 emblems, and a rate
    // of 0 still gives 1.
    refund.emblems =
        std::max(1, SaturateCast<int>(std::ceil(emblem_rate * static_cast<float>(refund.items))));
  } else {
    // Nodes that cost resources but no items are worth a single emblem, however many they are;
    // with nothing paid there is none.
    refund.emblems = refund.food != 0 || refund.iron != 0 ? 1 : 0;
  }
  return refund;
}

// A row that the tree lacks gives null, so test the result before reading it. Otherwise it points
// at the stored row itself, not at a copy.
Ptr<const std::vector<int>> TalentTreeData::GetTreeRowNodeList(int row) const {
  HOTFIX_RETURN(this, row);
  const auto found = treeRowDict.find(row);
  return found == treeRowDict.end() ? nullptr : &found->second;
}

TalentModel::TalentModel() {
  if (const auto level = ConfConstants::Get("TALENT_UNLOCK_CASTLE_LEVEL")) {
    // Text that is not a number gives 0, the same as a missing constant, and IsOpen then holds
    // from stronghold level 0.
    talentUnlockCastleLevel = ParseNumber<int>(level->value).value_or(0);
  }
  for (const ConfTalentGrid& node : ConfTalentGrid::array()) {
    // In this table talentGridId is the id of the tree, so many rows share it. The first of them
    // creates the tree and the later ones add to it.
    TalentTreeData& tree = talentTreeDict[node.talentGridId];
    tree.treeId = node.talentGridId;
    tree.SetNode(node.row, node.column);
  }
}

bool TalentModel::TalentSwitch() const {
  HOTFIX_RETURN(this);
  // The switch says whether the system is closed, so "0" means available. Other text, including an
  // empty one, counts as closed.
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::TALENT_SYSTEM_CLOSE) == "0";
}

bool TalentModel::IsOpen() const {
  HOTFIX_RETURN(this);
  // Looks at the level alone; the switch is asked separately through TalentSwitch.
  return StrongholdLevel() >= talentUnlockCastleLevel;
}

bool TalentModel::TalentLockTip() const {
  HOTFIX_RETURN(this);
  if (IsOpen()) return false;
  const bool has_dispatch = ApplicationModel::Instance().Is_HeroDispatch_Open();
  WindowManager::ShowWindow(WindowType::Window_FunctionOpenTip,
                            FunctionOpenTipParam{
                                .TitleID = "building_name_011",
                                .InfoID = has_dispatch ? "UI_Window_talent_unlock_reason_02"
                                                       : "UI_Window_talent_unlock_reason",
                                .IconType = IconType::BuildingFunction,
                                .Icon = "Ui_building_btn_talent",
                            });
  return true;
}

bool TalentModel::TalentCloseTip() const {
  HOTFIX_RETURN(this);
  if (TalentSwitch()) return false;
  ShowFunctionClosed();
  return true;
}

Ptr<const TalentTreeData> TalentModel::GetTreeData(int tree_id) const {
  HOTFIX_RETURN(this, tree_id);
  const auto found = talentTreeDict.find(tree_id);
  return found == talentTreeDict.end() ? nullptr : &found->second;
}

TalentModel::Addition TalentModel::GetTalentAddition(std::span<const int> talent_grids) const {
  HOTFIX_RETURN(this, talent_grids);
  Addition sum;
  for (const int node : talent_grids) {
    const auto talent = TalentAt(node);
    if (!talent) continue;
    // A node is either a passive skill or a stat bonus: with a skill id of 1 or more, its stat
    // fields are not read.
    if (talent->passiveSkillId >= 1) {
      sum.skillId = talent->passiveSkillId;
      // Skill nodes do not add up: levels 1, 3 and 2 give 3, whatever their order.
      sum.skillLevel = std::max(sum.skillLevel, talent->passiveSkillLevel);
    } else {
      // A stat met for the first time starts at 0. Nodes of 50 and 70 on one stat give 120, with
      // the sum clamped to an int after each step.
      int& stat = sum.stats[static_cast<StatType>(talent->statType)];
      stat = SaturateCast<int>(int64_t{stat} + talent->statValue);
    }
  }
  return sum;
}

int TalentModel::GetTalentAddPower(std::span<const int> talent_grids) const {
  HOTFIX_RETURN(this, talent_grids);
  int64_t power = 0;
  for (const int node : talent_grids) {
    if (const auto talent = TalentAt(node)) power += talent->power;
  }
  return SaturateCast<int>(power);
}

int TalentModel::GetCollegeBuildingLevel() const {
  HOTFIX_RETURN(this);
  const auto colleges = HomeModel::Instance().GetBuildings(eBuildingType::College);
  // Without a college the level reads as 1, not 0; with several, the first one counts.
  return colleges.empty() ? 1 : colleges.front()->level;
}

bool TalentModel::CheckTalentAccwiz() const {
  HOTFIX_RETURN(this);
  // A negative current window is taken to mean that none is open.
  const bool is_idle_at_home = !IsGuideRunning() &&
                               ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
                               WindowManager::CurrentWindow() < 0;
  // The guide begins by gliding to the college: without one it would wait there for good, with
  // every tap held off.
  const bool has_college = !HomeModel::Instance().GetBuildings(eBuildingType::College).empty();
  if (!TalentSwitch() || StrongholdLevel() < kGuideStrongholdLevel || !is_idle_at_home ||
      !has_college)
    return false;
  constexpr int kTalentGuide = 1060001;
  // Reached only when all the conditions hold, since this call starts the guide.
  return GuideFacts::Instance().SetAccwiz(kTalentGuide);
}

void TalentModel::SetHeroInfoTalentTab(int hero_id, bool is_talent_tab) {
  HOTFIX(this, hero_id, is_talent_tab);
}

bool TalentModel::IsOpenTalentTab(int hero_id, OpenHeroInfoType opened_from) const {
  HOTFIX_RETURN(this, hero_id, opened_from);
  return false;
}

void SendLearnTalent(int hero_id, int talent_grid, bool with_orbs) {
  msg::CSLearnTalent request;
  request.setHeroId(hero_id);
  request.setTalentSN(talent_grid);
  // Left unset for a learning paid with the item and resources.
  if (with_orbs) request.setType(kLearnPaidWithOrbs);
  Net::Send(request, true);
}

void SendResetTalent(int hero_id, int reset_type) {
  msg::CSResetHeroTalent request;
  request.setHeroId(hero_id);
  request.setResetType(reset_type);
  Net::Send(request, true);
}

void TalentTreeData::SetNode(int row, int column) {
  HOTFIX(this, row, column);
  treeRowDict[row].push_back(column);
}

int TalentModel::Addition::Of(StatType type) const {
  HOTFIX_RETURN(this, type);
  // Looks before reading, because a const map cannot add the missing entry; a stat that no node
  // raised reads as 0.
  return stats.contains(type) ? stats.at(type) : 0;
}
