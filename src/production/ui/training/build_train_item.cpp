/*
 * Fits the shared FormulaRow template to the training ground. TrainRowSpec names the row's nodes
 * and turns the template's steps into calls on TrainData, TrainModel and the window manager. A row
 * is first given its snapshot, level and formula through Bind; its state is then read from that
 * data, and button actions go out by building id. The guide has its own ways to finish and to
 * collect, apart from the ordinary ones.
 */
#include "production/ui/training/build_train_item.h"

#include "config/tables/conf_trainning_formula.h"
#include "engine/graphics/image.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/ui/reward_face.h"
#include "net/net.h"
#include "production/model/train_model.h"
#include "production/ui/formula_row.inl"
#include "production/ui/graded_picture.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

const FormulaRowNames TrainRowSpec::kNames{
    .icon = "Image_HeroIcon",
    .name = "Text_HeroName",
    .num = "Text_HeroNum",
    .produce_parent = "Rect_TrainParent",
    .produce = "Rect_Train",
    .produce_desc = "Text_TrainDesc",
    .produce_button = "GameButton_Train",
    .producing = "Rect_Training",
    .producing_desc = "Text_TrainingDesc",
    .producing_time = "Text_TrainingTime",
    .add = "GameButton_TrainingAdd",
    .count_box = "Rect_TrainingNum",
    .count = "Text_TrainingNum",
    .del = "GameButton_TrainingDel",
    .finish = "GameButton_Training",
    .free = "GameButton_TrainingFree",
    .finish_gems = "Text_TrainingGemNum",
    .finish_fitter = "AdaptiveCostButton1_Training",
    .produced = "Rect_TrainDone",
    .produced_desc = "Text_TrainDoneDesc",
    .produced_button = "GameButton_TrainDone",
};

const int TrainRowSpec::kCollectGuideStep = TrainGuideStep::kFreeFinish;

void TrainRowSpec::Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                        Ptr<const Formula> formula) {
  HOTFIX(nullptr, data, snapshot, level, formula);
  data.SetTrainData(std::move(snapshot), level, std::move(formula));
}

// Converts by number, so TrainState and CraftState have to keep the same values in the same order.
// BuildTrainItemScript::TrainState casts the other way and depends on this as well.
CraftState TrainRowSpec::StateOf(const Data& data) {
  HOTFIX_RETURN(nullptr, data);
  return static_cast<CraftState>(data.TrainState());
}

// Formula is ConfTrainningFormula here, which selects the ShowFormulaGrade overload that takes the
// stars from the hero's table row.
void TrainRowSpec::ShowFrame(Node& row, const Formula& formula) {
  HOTFIX(nullptr, row, formula);
  ShowFormulaGrade(row.Child<Image>("Picture/Frame"), row.Child("Picture/Rect_Stars"), formula);
}

// Touches only the row's TrainData; ChangeCount is the separate step that passes a count to
// TrainModel.
void TrainRowSpec::Change(Data& data, int units) {
  HOTFIX(nullptr, data, units);
  data.ChangeTrainData(units);
}

// One dialog serves both purposes, and the flag only selects its ConsumeType. Snapshot and formula
// travel along, so the dialog works on the same ones as the row.
void TrainRowSpec::OpenConsume(bool research, const std::shared_ptr<Snapshot>& snapshot,
                               const Ptr<const Formula>& formula) {
  HOTFIX(nullptr, research, snapshot, formula);
  WindowManager::ShowWindow(
      WindowType::Window_BuildTrainConsume,
      BuildTrainConsumeParam{research ? ConsumeType::Research : ConsumeType::Train, snapshot,
                             formula});
}

void TrainRowSpec::OpenCostTip(const std::shared_ptr<Data>& data) {
  HOTFIX(nullptr, data);
  WindowManager::ShowWindow(WindowType::Window_CostConsumeTip, data);
}

void TrainRowSpec::CompleteResearch(int buildingId) {
  HOTFIX(nullptr, buildingId);
  TrainModel::Instance().CSCompleteTrainResearch(buildingId, true);
}

void TrainRowSpec::DrawResearch(int buildingId) {
  HOTFIX(nullptr, buildingId);
  TrainModel::CSTrainDrawResearchItem(buildingId);
}

void TrainRowSpec::CompleteProduction(int buildingId) {
  HOTFIX(nullptr, buildingId);
  TrainModel::Instance().CSCompleteTrainTrainHero(buildingId, true);
}

// The guide's finish costs nothing.
void TrainRowSpec::SendFreeFinish(int buildingId) {
  HOTFIX(nullptr, buildingId);
  // With the guide's local data the training is finished locally, and the return keeps a request
  // from being sent as well. Otherwise the request is built and sent here directly, bypassing the
  // TrainModel call that CompleteProduction uses.
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    GuideOfflineManager::FinishTrainLocally(buildingId);
    return;
  }
  msg::CSCompleteTrainTrainHero request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void TrainRowSpec::Collect(int buildingId) {
  HOTFIX(nullptr, buildingId);
  // The row passes true where TrainWindowSpec::Collect passes false to the same call, so the two
  // are not interchangeable.
  TrainModel::Instance().CSTrainCollect(buildingId, true);
}

// Calls the draw request directly instead of CSTrainCollect, the call behind an ordinary collect.
void TrainRowSpec::CollectForGuide(int buildingId) {
  HOTFIX(nullptr, buildingId);
  TrainModel::CSTrainDrawHero(buildingId);
}

void TrainRowSpec::ChangeCount(int buildingId, int count) {
  HOTFIX(nullptr, buildingId, count);
  TrainModel::CSTrainChangeCount(buildingId, count);
}

// The header's extern template relies on this one instantiation, which needs the bodies from
// formula_row.inl.
template class FormulaRow<TrainRowSpec>;

// Just another name for the base row's CurNum, as TrainingMaxNum is for MaxNum; a change in how
// units are counted belongs in FormulaRow.
int BuildTrainItemScript::TrainingCurNum() const {
  HOTFIX_RETURN(this);
  return CurNum();
}

int BuildTrainItemScript::TrainingMaxNum() const {
  HOTFIX_RETURN(this);
  return MaxNum();
}
