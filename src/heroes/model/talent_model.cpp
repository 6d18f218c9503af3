#include "heroes/model/talent_model.h"

#include "config/tables/conf_constants.h"
#include "config/tables/conf_talent.h"
#include "config/tables/conf_talent_grid.h"
#include "core/application_model.h"
#include "engine/base/numeric.h"
#include "guide/model/guide_manager.h"
#include "home/model/home_model.h"
#include "hotupdate/script.h"
#include "ui/framework/guide_facts.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

constexpr int kGuideStrongholdLevel = 10;

Ptr<const ConfTalent> TalentAt(int talent_grid) {
  const auto node = ConfTalentGrid::Get(talent_grid);
  return node ? ConfTalent::Get(node->relatedTalentId) : nullptr;
}

int StrongholdLevel() { return HomeModel::Instance().StrongholdLevel(); }

}  // namespace

Ptr<const std::vector<int>> TalentTreeData::GetTreeRowNodeList(int row) const {
  const auto found = treeRowDict.find(row);
  return found == treeRowDict.end() ? nullptr : &found->second;
}

TalentModel::TalentModel() {
  if (const auto level = ConfConstants::Get("TALENT_UNLOCK_CASTLE_LEVEL")) {
    talentUnlockCastleLevel = ParseNumber<int>(level->value).value_or(0);
  }
  for (const ConfTalentGrid& node : ConfTalentGrid::array()) {
    TalentTreeData& tree = talentTreeDict[node.talentGridId];
    tree.treeId = node.talentGridId;
    tree.SetNode(node.row, node.column);
  }
}

bool TalentModel::TalentSwitch() const {
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::TALENT_SYSTEM_CLOSE) == "0";
}

bool TalentModel::IsOpen() const { return StrongholdLevel() >= talentUnlockCastleLevel; }

bool TalentModel::TalentLockTip() const {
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
  if (TalentSwitch()) return false;
  ShowFunctionClosed();
  return true;
}

Ptr<const TalentTreeData> TalentModel::GetTreeData(int tree_id) const {
  const auto found = talentTreeDict.find(tree_id);
  return found == talentTreeDict.end() ? nullptr : &found->second;
}

TalentModel::Addition TalentModel::GetTalentAddition(std::span<const int> talent_grids) const {
  Addition sum;
  for (const int node : talent_grids) {
    const auto talent = TalentAt(node);
    if (!talent) continue;
    if (talent->passiveSkillId >= 1) {
      sum.skillId = talent->passiveSkillId;
      sum.skillLevel = std::max(sum.skillLevel, talent->passiveSkillLevel);
    } else {
      int& stat = sum.stats[static_cast<StatType>(talent->statType)];
      stat = SaturateCast<int>(int64_t{stat} + talent->statValue);
    }
  }
  return sum;
}

int TalentModel::GetTalentAddPower(std::span<const int> talent_grids) const {
  int64_t power = 0;
  for (const int node : talent_grids) {
    if (const auto talent = TalentAt(node)) power += talent->power;
  }
  return SaturateCast<int>(power);
}

int TalentModel::GetCollegeBuildingLevel() const {
  const auto colleges = HomeModel::Instance().GetBuildings(eBuildingType::College);
  return colleges.empty() ? 1 : colleges.front()->level;
}

bool TalentModel::CheckTalentAccwiz() const {
  const bool is_idle_at_home = !IsGuideRunning() &&
                               ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
                               WindowManager::CurrentWindow() < 0;
  if (!TalentSwitch() || StrongholdLevel() < kGuideStrongholdLevel || !is_idle_at_home)
    return false;
  constexpr int kTalentGuide = 1060001;
  return GuideManager::Instance().SetAccwiz(kTalentGuide);
}

void TalentModel::SetHeroInfoTalentTab(int hero_id, bool is_talent_tab) {
  RunSlot("TalentModel.SetHeroInfoTalentTab", hero_id, is_talent_tab);
}

bool TalentModel::IsOpenTalentTab(int hero_id, OpenHeroInfoType opened_from) const {
  const auto answer = RunSlot("TalentModel.IsOpenTalentTab", hero_id, opened_from);
  return answer && answer->IsTrue();
}
