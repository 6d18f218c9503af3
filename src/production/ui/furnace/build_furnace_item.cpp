/*
 * Adapts the shared formula row to the artifact furnace. FormulaRow holds the state and the
 * clicks, and calls the static hooks of FurnaceRowSpec for whatever is the furnace's own: node
 * names, data binding, windows to open and requests to send. The hooks keep no state; they work on
 * the data, snapshot or building id passed in. The row template is also instantiated here, once
 * its spec is complete.
 */
#include "production/ui/furnace/build_furnace_item.h"

#include "config/tables/conf_artifact_formula.h"
#include "net/net.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/ui/formula_row.inl"
#include "production/ui/graded_picture.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

// These strings must match the node names in the row's template. The initializers have to follow
// the order in which FormulaRowNames declares its fields.
const FormulaRowNames FurnaceRowSpec::kNames{
    .icon = "Image_ArtifactIcon",
    .name = "Text_ArtifactName",
    .num = "Text_ArtifactNum",
    .produce_parent = "Rect_CraftParent",
    .produce = "Rect_Craft",
    .produce_desc = "Text_CraftDesc",
    .produce_button = "GameButton_Craft",
    .producing = "Rect_Crafting",
    .producing_desc = "Text_CraftingDesc",
    .producing_time = "Text_CraftingTime",
    .add = "GameButton_CraftingAdd",
    .count_box = "Rect_CraftingNum",
    .count = "Text_CraftingNum",
    .del = "GameButton_CraftingDel",
    .finish = "GameButton_Crafting",
    .free = "GameButton_CraftingFree",
    .finish_gems = "Text_CraftingGemNum",
    .finish_fitter = "AdaptiveCostButton1_Crafting",
    .produced = "Rect_CraftDone",
    .produced_desc = "Text_CraftDoneDesc",
    .produced_button = "GameButton_CraftDone",
};

// The furnace's guide shares the forge's step for a finished production.
const int FurnaceRowSpec::kCollectGuideStep = ForgeGuideStep::kFreeFinish;

void FurnaceRowSpec::Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                          Ptr<const Formula> formula) {
  // The hook comes before the moves, as snapshot and formula are handed away on the next line and
  // would be empty after it.
  HOTFIX(nullptr, data, snapshot, level, formula);
  data.SetArtifactFurnaceData(std::move(snapshot), level, std::move(formula));
}

CraftState FurnaceRowSpec::StateOf(const Data& data) {
  HOTFIX_RETURN(nullptr, data);
  // Casts by number, so FurnaceState and CraftState must keep equal values for equal states.
  // BuildFurnaceItemScript::FurnaceState casts back the same way; a state added to one enum needs
  // its match in the other.
  return static_cast<CraftState>(data.FurnaceState());
}

void FurnaceRowSpec::ShowFrame(Node& row, const Formula& formula) {
  HOTFIX(nullptr, row, formula);
  ShowFormulaGrade(row.Child<Image>("Picture/Frame"), row.Child("Picture/Rect_Stars"), formula);
}

void FurnaceRowSpec::Change(Data& data, int units) {
  HOTFIX(nullptr, data, units);
  data.ChangeCraftData(units);
}

void FurnaceRowSpec::OpenConsume(bool research, const std::shared_ptr<Snapshot>& snapshot,
                                 const Ptr<const Formula>& formula) {
  HOTFIX(nullptr, research, snapshot, formula);
  WindowManager::ShowWindow(
      WindowType::Window_BuildFurnaceConsume,
      BuildFurnaceConsumeParam{research ? FurnaceConsumeType::Research : FurnaceConsumeType::Craft,
                               snapshot, formula});
}

void FurnaceRowSpec::OpenCostTip(const std::shared_ptr<Data>& data) {
  HOTFIX(nullptr, data);
  WindowManager::ShowWindow(WindowType::Window_BuildFurnaceCostConsumeTip, data);
}

void FurnaceRowSpec::CompleteResearch(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FurnaceModel::Instance().CSCompleteFurnaceResearch(buildingId, true);
}

void FurnaceRowSpec::DrawResearch(int buildingId) {
  HOTFIX(nullptr, buildingId);
  // The same request that Collect sends: one draw call serves a finished research and a finished
  // production, so a change to one hook usually concerns both.
  FurnaceModel::Instance().CSFurnaceDrawCollect(buildingId);
}

void FurnaceRowSpec::CompleteProduction(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FurnaceModel::Instance().CSCompleteFurnaceFurnaceEquipment(buildingId, true);
}

// The guide's finish costs nothing.
void FurnaceRowSpec::SendFreeFinish(int buildingId) {
  HOTFIX(nullptr, buildingId);
  // Builds the message directly instead of going through CompleteProduction, and sets nothing in
  // it but the building id.
  msg::CSCompleteFurnaceFurnaceEquipment request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void FurnaceRowSpec::Collect(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FurnaceModel::Instance().CSFurnaceDrawCollect(buildingId);
}

void FurnaceRowSpec::CollectForGuide(int buildingId) {
  HOTFIX(nullptr, buildingId);
  // The furnace needs no special request for the guide. Going through Collect keeps the two in
  // step if Collect changes.
  Collect(buildingId);
}

void FurnaceRowSpec::ChangeCount(int buildingId, int count) {
  HOTFIX(nullptr, buildingId, count);
  FurnaceModel::CSFurnaceChangeCount(buildingId, count);
}

// Pairs with the extern template in the header, which stops other files from instantiating the row
// themselves. Without this line their calls to its non-inline members would not link.
template class FormulaRow<FurnaceRowSpec>;

int BuildFurnaceItemScript::CraftingCurNum() const {
  // Forwards to the row's count under the furnace's own name, with a script hook that the inline
  // CurNum lacks.
  HOTFIX_RETURN(this);
  return CurNum();
}

int BuildFurnaceItemScript::CraftingMaxNum() const {
  HOTFIX_RETURN(this);
  return MaxNum();
}
