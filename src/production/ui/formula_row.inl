// The bodies of FormulaRow, for the two files that instantiate it.
#pragma once

#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "core/guide_facts.h"
#include "player/model/player_info_model.h"
#include "production/model/train_model.h"
#include "production/ui/formula_row.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace formula_row {

constexpr int kGuideFormula = 1;

inline int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace formula_row

template <class Spec>
void FormulaRow<Spec>::Describe(Fields& fields) {
  const FormulaRowNames& n = Spec::kNames;
  fields("Rect_Outline", Rect_Outline);
  fields(n.icon, icon_);
  fields(n.name, name_);
  fields(n.num, num_);
  fields("Rect_Lock", Rect_Lock);
  fields("Text_LockTitle", Text_LockTitle);
  fields("Text_LockDesc", Text_LockDesc);
  fields("Image_Lock", Image_Lock);
  fields("Rect_ResearchParent", Rect_ResearchParent);
  fields("Rect_Research", Rect_Research);
  fields("Text_ResearchDesc", Text_ResearchDesc);
  fields("GameButton_Research", GameButton_Research);
  fields("Rect_Researching", Rect_Researching);
  fields("Text_ResearchingDesc", Text_ResearchingDesc);
  fields("Text_ResearchingTime", Text_ResearchingTime);
  fields("GameButton_Researching", GameButton_Researching);
  fields("Text_ResearchingGemNum", Text_ResearchingGemNum);
  fields("AdaptiveCostButton1_Researching", AdaptiveCostButton1_Researching);
  fields("Rect_ResearchWaiting", Rect_ResearchWaiting);
  fields("Rect_ResearchDone", Rect_ResearchDone);
  fields("Text_ResearchDoneDesc", Text_ResearchDoneDesc);
  fields("GameButton_ResearchDone", GameButton_ResearchDone);
  fields(n.produce_parent, produce_parent_);
  fields(n.produce, produce_);
  fields(n.produce_desc, produce_desc_);
  fields(n.produce_button, produce_button_);
  fields(n.producing, producing_);
  fields(n.producing_desc, producing_desc_);
  fields(n.producing_time, producing_time_);
  fields(n.add, add_);
  fields(n.count_box, count_box_);
  fields(n.count, count_);
  fields(n.del, del_);
  fields(n.finish, finish_);
  fields(n.free, free_);
  fields(n.finish_gems, finish_gems_);
  fields(n.finish_fitter, finish_fitter_);
  fields(n.produced, produced_);
  fields(n.produced_desc, produced_desc_);
  fields(n.produced_button, produced_button_);
}

template <class Spec>
void FormulaRow<Spec>::OnCreate() {
  const auto research = [this] {
    if (ProductionRows::RefuseSecondResearch(snapshot_->getResearchId(), sn_)) return;
    if (Spec::kOneJobAtATime && ProductionRows::RefuseSecondProduction(snapshot_->getBuildId(), sn_))
      return;
    Spec::OpenConsume(true, snapshot_, formula_);
  };
  GameButton_Research->on_click.Add(this, research);
  GameButton_Research->onUnEnableClick().Add(this, research);
  const auto produce = [this] {
    if (Spec::kOneJobAtATime && ProductionRows::RefuseSecondResearch(snapshot_->getResearchId(), sn_))
      return;
    Spec::OpenConsume(false, snapshot_, formula_);
    GuideFacts::Instance().NextIfGuide();
  };
  produce_button_->on_click.Add(this, produce);
  produce_button_->onUnEnableClick().Add(this, produce);
  GameButton_Researching->on_click.Add(this, [this] { Spec::CompleteResearch(building_id_); });
  GameButton_ResearchDone->on_click.Add(this, [this] { Spec::DrawResearch(building_id_); });
  finish_->on_click.Add(this, [this] { Spec::CompleteProduction(building_id_); });
  free_->on_click.Add(this, [this] { Spec::SendFreeFinish(building_id_); });
  produced_button_->on_click.Add(this, [this] { Spec::Collect(building_id_); });
  add_->on_click.Add(this, [this] { ClickCount(true); });
  add_->onPress.Add(this, [this](bool held, int repeat) { PressCount(true, held, repeat); });
  del_->on_click.Add(this, [this] { ClickCount(false); });
  del_->onPress.Add(this, [this](bool held, int repeat) { PressCount(false, held, repeat); });
}

template <class Spec>
void FormulaRow<Spec>::SetData(Ptr<const Formula> formula, std::shared_ptr<Snapshot> snapshot,
                               int buildingLevel, bool isLastItem, Flag onProducingClick,
                               Flag onLongPress) {
  formula_ = std::move(formula);
  sn_ = formula_->sn;
  snapshot_ = std::move(snapshot);
  building_id_ = snapshot_->getBuilding()->getBuildingId();
  building_level_ = buildingLevel;
  is_last_ = isLastItem;
  on_click_ = std::move(onProducingClick);
  on_long_press_ = std::move(onLongPress);
  clicked_ = false;
  data_ = std::make_shared<Data>();
  Bind();
  UpdateView();
  GetNode().SetActive(true);
  if (sn_ == formula_row::kGuideFormula) {
    GuideFacts& guide = GuideFacts::Instance();
    guide.Add(TrainGuideStep::kTrainButton, &produce_button_->GetNode());
    guide.Add(TrainGuideStep::kFreeFinish, &free_->GetNode());
  }
}

template <class Spec>
void FormulaRow<Spec>::Bind() {
  cur_num_ = max_num_ = 0;
  Spec::Bind(*data_, snapshot_, building_level_, formula_);
  state_ = Spec::StateOf(*data_);
  if (state_ != CraftState::Crafting) return;
  const int left = data_->EndTime - formula_row::Now();
  if (left > 0) cur_num_ = ProductionRows::UnitsIn(left, formula_->produceCostTime);
  max_num_ = data_->CanNum() + cur_num_;
}

template <class Spec>
void FormulaRow<Spec>::UpdateView() {
  const Formula& formula = *formula_;
  SetIcon(icon_, IconType::TrainIcon, formula.trainningIcon);
  if constexpr (requires(Node& row) { Spec::ShowFrame(row, formula); })
    Spec::ShowFrame(GetNode(), formula);
  name_->SetText(Tr(formula.trainningName));
  name_->SetTint(state_ == CraftState::Lock ? ProductionRows::kLockedName : kWhite);
  for (const Ref<Label>& desc : {Text_ResearchDesc, produce_desc_, Text_LockDesc})
    desc->SetText(Tr(formula.trainningDesc));
  num_->GetNode().SetActive(false);
  Text_LockTitle->SetText(Tr("blacksmith_craft_panel_desc_006", formula.trainLevel));
  ProductionRows::SetPreview(GetNode(), Rect_Outline, is_last_);
  ShowState();
  ShowResearching();
  ShowCount();
  ShowFinish();
}

template <class Spec>
void FormulaRow<Spec>::ShowState() {
  using enum CraftState;
  if (state_ == None) return;
  const bool busy = Spec::Model::Instance().IsWorking(building_id_, sn_);
  Rect_Lock->SetActive(state_ == Lock);
  Image_Lock->SetActive(state_ == Lock || state_ == ResearchWaiting || busy);
  Rect_ResearchParent->SetActive(state_ >= Research && state_ <= ResearchDone);
  Rect_Research->SetActive(state_ == Research);
  const int research_id = snapshot_->getResearchId();
  const int other_job = research_id > 0 || !Spec::kOneJobAtATime ? research_id : snapshot_->getBuildId();
  ProductionRows::ShowStartButton(*GameButton_Research, other_job, sn_);
  if (Spec::kOneJobAtATime) ProductionRows::ShowStartButton(*produce_button_, research_id, sn_);
  Rect_Researching->SetActive(state_ == Researching);
  Rect_ResearchWaiting->SetActive(state_ == ResearchWaiting);
  Rect_ResearchDone->SetActive(state_ == ResearchDone);
  produce_parent_->SetActive(state_ >= Craft);
  produce_->SetActive(state_ == Craft);
  producing_->SetActive(state_ == Crafting);
  produced_->SetActive(state_ == CraftDone);
  if (state_ == CraftDone) {
    produced_desc_->SetText(
        TrCount(Spec::kDoneKey, static_cast<int64_t>(Spec::Buildings::Outputs(*snapshot_).size())));
  }
  GuideFacts& guide = GuideFacts::Instance();
  if (state_ == Crafting) {
    finish_->GetNode().SetActive(!guide.IsGuide());
    free_->GetNode().SetActive(guide.IsGuide());
  } else if (state_ == CraftDone && guide.Id() == Spec::kCollectGuideStep) {
    Spec::CollectForGuide(building_id_);
    guide.Next();
  }
}

template <class Spec>
void FormulaRow<Spec>::ShowResearching() {
  if (state_ != CraftState::Researching) return;
  const int left = data_->EndTime - formula_row::Now();
  Text_ResearchingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_ResearchingGemNum->SetText(NumHelper::WholeNumber(TrainModel::GetBuildingSkipCost(
      1, formula_->researchSkipCost, left, data_->EndTime - data_->StartTime)));
  AdaptiveCostButton1_Researching->Init();
}

template <class Spec>
void FormulaRow<Spec>::ShowCount() {
  if (state_ != CraftState::Crafting) return;
  producing_desc_->SetText(Tr(Spec::kProducingKey, std::max(cur_num_, 1)));
  count_->SetText(ProductionRows::MoreText(max_num_ - cur_num_));
}

template <class Spec>
void FormulaRow<Spec>::ShowFinish() {
  if (state_ != CraftState::Crafting) return;
  const int left = data_->EndTime - formula_row::Now();
  producing_time_->SetText(TimeHelper::ToTimeText4(left));
  finish_gems_->SetText(NumHelper::WholeNumber(TrainModel::GetBuildingSkipCost(
      cur_num_, formula_->produceSkipCost, left, data_->EndTime - data_->StartTime)));
  finish_fitter_->Init();
}

template <class Spec>
void FormulaRow<Spec>::OnUpdate() {
  if (!data_ || !formula_) return;
  if (clicked_ && ProductionRows::IsQuietAfter(click_time_)) {
    clicked_ = false;
    on_click_(false);
  }
  if (!ProductionRows::IsTimerFrame()) return;
  ShowResearching();
  ShowCount();
  if (!Spec::kFinishWaitsForForcedGuide || !GuideFacts::Instance().IsForceGuide()) ShowFinish();
}

template <class Spec>
void FormulaRow<Spec>::ClickCount(bool add) {
  clicked_ = true;
  click_time_ = Clock::RealTime();
  on_click_(true);
  add ? AddOne(1) : RemoveOne(1);
}

template <class Spec>
void FormulaRow<Spec>::PressCount(bool add, bool held, int repeat) {
  on_long_press_(held);
  if (!held) return SendCount();
  add ? AddOne(repeat) : RemoveOne(repeat);
}

template <class Spec>
void FormulaRow<Spec>::AddOne(int repeat) {
  if (state_ != CraftState::Crafting) return;
  if (cur_num_ >= max_num_) return Spec::OpenCostTip(data_);
  Reserve(1, repeat);
}

template <class Spec>
void FormulaRow<Spec>::RemoveOne(int repeat) {
  if (state_ != CraftState::Crafting) return;
  if (cur_num_ < 2) {
    return ProductionRows::AskToStop(Spec::kStopTitle, Spec::kStopDesc, Spec::kKeepLabel,
                                     {this, [this] { Stop(); }});
  }
  if (data_->IsTokenMax()) {
    return ProductionRows::AskToRemove(Spec::kKeepLabel, {this, [this] {
                                         // The storage has no room for what comes back, so it
                                         // is not counted.
                                         --cur_num_;
                                         on_click_(false);
                                         SendCount();
                                       }});
  }
  Reserve(-1, repeat);
}

template <class Spec>
void FormulaRow<Spec>::Reserve(int units, int repeat) {
  Spec::Change(*data_, -units);
  cur_num_ += units;
  ShowCount();
  ShowFinish();
  if (ProductionRows::SendsAt(repeat)) SendCount();
}

template <class Spec>
void FormulaRow<Spec>::Stop() {
  on_click_(false);
  Spec::Change(*data_, 0);
  cur_num_ = 0;
  Spec::ChangeCount(building_id_, 0);
}

template <class Spec>
void FormulaRow<Spec>::SendCount() const {
  if (state_ != CraftState::Crafting || cur_num_ < 0) return;
  Spec::ChangeCount(building_id_, cur_num_);
}
