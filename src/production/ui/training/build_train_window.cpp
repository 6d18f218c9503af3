/*
 * Fits the shared UnitBuildingWindow template to the training ground, with food and recruits as
 * the two resource counters. The template calls the static functions below, which fetch formulas
 * and snapshots from the TrainModel singleton or work on the TrainData they are given. Apart from
 * the constant kTokens table, no state is kept here.
 */
#include "production/ui/training/build_train_window.h"

#include "config/tables/conf_trainning_formula.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/train_data.h"
#include "production/ui/unit_building_window.inl"
#include "script/hot_fix.h"

// Both counters have a bar and a capacity function, yet only food sets tip_shows_capacity_short.
// The capacities are looked up in PlayerModel at each call, so a raised maximum needs no change to
// this table.
const UnitWindowTokens TrainWindowSpec::kTokens[2] = {
    {.button = "Rect_Top/Rect_Food",
     .icon = "Rect_Top/Rect_Food/Image_Food",
     .icon_sprite = "icon_resource_food",
     .number = "Rect_Top/Rect_Food/Text_FoodNum",
     .bar = "Rect_Top/Rect_Food/Slider_SliderFood",
     .token = TokenType::Food,
     .capacity = [] { return PlayerModel::Instance().Max_Food(); },
     .tip_title = "ui_tips_title_Food",
     .tip_text = "ui_tips_content_Food",
     .tip_shows_capacity_short = true},
    {.button = "Rect_Top/Rect_People",
     .icon = "Rect_Top/Rect_People/Image_People",
     .icon_sprite = "icon_resource_human",
     .number = "Rect_Top/Rect_People/Text_PeopleNum",
     .bar = "Rect_Top/Rect_People/Slider_SliderPeople",
     .token = TokenType::Recruit,
     .capacity = [] { return PlayerModel::Instance().Max_PeopleNum(); },
     .tip_title = "ui_tips_title_Recruits",
     .tip_text = "ui_tips_content_Recruits",
     .tip_shows_capacity_short = false},
};

TrainWindowSpec::Formulas TrainWindowSpec::FormulasOf(int level) {
  HOTFIX_RETURN(nullptr, level);
  return TrainModel::Instance().GetConfTrainningFormulas(level);
}

std::shared_ptr<TrainWindowSpec::Snapshot> TrainWindowSpec::Get(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  return TrainModel::Instance().GetBuildingTrain(buildingId);
}

int TrainWindowSpec::WorkIndex(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  return TrainModel::Instance().GetTrainingIndex(buildingId);
}

bool TrainWindowSpec::HasPreviewRow(int level) {
  HOTFIX_RETURN(nullptr, level);
  return TrainModel::Instance().HasPreviewRow(level);
}

// Counts the hero ids in the snapshot, so an empty list gives 0. The snapshot is a reference, and
// the caller must have checked its pointer first.
int TrainWindowSpec::Waiting(const Snapshot& snapshot) {
  HOTFIX_RETURN(nullptr, snapshot);
  return static_cast<int>(snapshot.getHeroIds().size());
}

void TrainWindowSpec::Collect(int buildingId) {
  HOTFIX(nullptr, buildingId);
  TrainModel::Instance().CSTrainCollect(buildingId, false);
}

// Snapshot and formula are this function's own copies, so moving them on leaves the caller's
// pointers untouched.
void TrainWindowSpec::Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                           Ptr<const ConfTrainningFormula> formula) {
  HOTFIX(nullptr, data, snapshot, level, formula);
  data.SetTrainData(std::move(snapshot), level, std::move(formula));
}

// Makes the same numeric cast as TrainRowSpec::StateOf. Change both together, or window and row
// could disagree about the state of one formula.
CraftState TrainWindowSpec::StateOf(const Data& data) {
  HOTFIX_RETURN(nullptr, data);
  return static_cast<CraftState>(data.TrainState());
}

// Compiles the template's members for the training ground, with the bodies taken from
// unit_building_window.inl.
template class UnitBuildingWindow<TrainWindowSpec>;
