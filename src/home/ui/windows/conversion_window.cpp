/*
 * Lists what a building can be converted into and sends the player's choice. OnData draws the
 * current building, asks HomeModel for the targets of its type and rank, and stores them in
 * targets_; the list then calls back by index to fill its rows from there. A row keeps its own
 * building record and target, hands price, time and lock reason to the base row, and on a click
 * either converts at once or asks for a confirmation first.
 */
#include "home/ui/windows/conversion_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_convert_building.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kBasicRank = 1;
constexpr int kAdvancedRank = 2;

int RankOf(int building_class) { return ConfBuildingClass::Get(building_class)->buildingRank; }

std::string LevelText(int level) { return Tr("building_more_panel_title_001", level); }

// The building's own level is tested first, so one reason is given at a time: a level 4 building
// under a rule that asks for 5 gets the first text even if the stronghold is too low as well. An
// empty result means that both conditions are met.
std::optional<std::string> LockReason(const HomeBuildingData& building,
                                      const ConfConvertBuilding& rule) {
  if (building.level < rule.convertNeedLevel) {
    return Tr("building_upgrade_convert_desc_001", rule.convertNeedLevel);
  }
  if (HomeModel::Instance().StrongholdLevel() < rule.showNeedCastlLevel) {
    return Tr("building_upgrade_convert_desc_002", rule.showNeedCastlLevel);
  }
  return std::nullopt;
}

// The key of the warning that the player's storage will shrink; null when it will not.
const char* StorageWarning(const HomeBuildingData& building, const ConvertBuilding& target) {
  // Without a backup the capacities are not compared, and the three types below warn regardless.
  // With one, a target that holds 5000 against the current 4000 returns here, as does an equal
  // one, while 3000 goes on to the switch.
  if (target.backUpBuildingData &&
      target.buildingConfig->maxStoredResource1 >= building.config->maxStoredResource1) {
    return nullptr;
  }
  switch (building.buildingType) {
    case eBuildingType::AdvancedIronStorage: return "convert_resource_iron_error";
    case eBuildingType::AdvancedFoodStorage: return "convert_resource_food_error";
    case eBuildingType::AdvancedHouse: return "convert_resource_human_error";
    default: return nullptr;
  }
}

}  // namespace

void BuildingConvertItemScript::InitUI(BuildingRecord building, const ConvertBuilding& target) {
  HOTFIX(this, building, target);
  // The parameter is moved from here, so the code below must read m_BuildingData instead.
  m_BuildingData = std::move(building);
  m_ConvertBuilding = target;
  const auto& [backup, row, rule] = target;
  // A target with a backup takes convertTime2 as its time, one without takes convertTime.
  Show({*row, target.Price(), backup ? rule->convertTime2 : rule->convertTime,
        LockReason(*m_BuildingData, *rule)});
  if (target.Price().amount < 1) Text_TokNum->SetText(Tr("building_button_free_txt_001"));
  // The empty text matters as much as the level: it clears what an earlier target may have left in
  // this row.
  Text_Level->SetText(backup && backup->level > 0 ? LevelText(backup->level) : "");
  Image_BuildFrame->SetActive(RankOf(row->buildingClass) == kAdvancedRank);
}

void BuildingConvertItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  BuildingOfferRow::Describe(fields);
  fields("Image_BuildFrame", Image_BuildFrame);
  fields("Text_Level", Text_Level);
}

void BuildingConvertItemScript::onhandleClick() {
  HOTFIX(this);
  // Holds the id and the target by value, so a later refill of the row cannot change what a
  // pending confirmation converts.
  const Action convert(this, [id = m_BuildingData->buildingId, target = m_ConvertBuilding] {
    HomeModel::Instance().CSConvertBuilding(id, target);
  });
  const char* warning = StorageWarning(*m_BuildingData, m_ConvertBuilding);
  if (!warning) return convert();
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{.TitleID = Tr("building_convert_panel_title"),
                                                  .InfoID = Tr(warning),
                                                  .YesAc = convert,
                                                  .YesID = Tr("block_player_panel_btn_002"),
                                                  .NoID = Tr("block_player_panel_btn_001")});
}

void Window_BuildingConvertScript::OnData() {
  HOTFIX(this);
  const Ptr<const HomeBuildingData> building = DataAs<Param>().BuildingData.get();
  const int rank = RankOf(building->buildingClass());
  SetIcon(Child<Image>("Item/Picture/Image_Icon"), IconType::BuildingIcon,
          building->config->buildingIcon, &NeedUnload());
  Child("Image_Bg2")->SetActive(rank == kAdvancedRank);
  Child<Label>("Texts/Text_Level")->SetText(LevelText(building->level));
  Child<Label>("Texts/Text_Name")->SetText(building->name());
  Child<Label>("Texts/Text_Desc")
      ->SetText(Tr(rank == kBasicRank ? "building_convert_desc_001" : "building_convert_desc_002"));

  // Must be filled before SetItems, which takes its count from here and whose callback indexes it.
  targets_ = HomeModel::Instance().GetConvertBuildings(building->buildingType, rank);
  list_->SetItems<BuildingConvertItemScript>(
      std::ssize(targets_), {this, &Window_BuildingConvertScript::UpdateConstrustListItem});
}

void Window_BuildingConvertScript::UpdateConstrustListItem(int index,
                                                           BuildingConvertItemScript& item) {
  HOTFIX(this, index, item);
  item.InitUI(DataAs<Param>().BuildingData, targets_.at(index));
}
