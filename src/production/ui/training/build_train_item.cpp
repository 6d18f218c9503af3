#include "production/ui/training/build_train_item.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "production/model/train_model.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/time_helper.h"

using Row = BuildTrainItemScript;

namespace {

constexpr int kGuideFormula = 1;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
TrainModel& Grounds() { return TrainModel::Instance(); }

}  // namespace

void Row::Describe(Fields& fields) {
  fields("Rect_Outline", Rect_Outline);
  fields("Image_HeroIcon", Image_HeroIcon);
  fields("Text_HeroName", Text_HeroName);
  fields("Text_HeroNum", Text_HeroNum);
  fields("Rect_HeroOutline", Rect_HeroOutline);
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
  fields("Rect_TrainParent", Rect_TrainParent);
  fields("Rect_Train", Rect_Train);
  fields("Text_TrainDesc", Text_TrainDesc);
  fields("GameButton_Train", GameButton_Train);
  fields("Rect_Training", Rect_Training);
  fields("Text_TrainingDesc", Text_TrainingDesc);
  fields("Text_TrainingTime", Text_TrainingTime);
  fields("GameButton_TrainingAdd", GameButton_TrainingAdd);
  fields("Rect_TrainingNum", Rect_TrainingNum);
  fields("Text_TrainingNum", Text_TrainingNum);
  fields("GameButton_TrainingDel", GameButton_TrainingDel);
  fields("GameButton_Training", GameButton_Training);
  fields("GameButton_TrainingFree", GameButton_TrainingFree);
  fields("Text_TrainingGemNum", Text_TrainingGemNum);
  fields("AdaptiveCostButton1_Training", AdaptiveCostButton1_Training);
  fields("Rect_TrainDone", Rect_TrainDone);
  fields("Text_TrainDoneDesc", Text_TrainDoneDesc);
  fields("GameButton_TrainDone", GameButton_TrainDone);
}

void Row::OnCreate() {
  GameButton_Research->on_click.Add(this, &Row::ClickResearch);
  GameButton_Researching->on_click.Add(
      this, [this] { Grounds().CSCompleteTrainResearch(m_BuildingId, true); });
  GameButton_ResearchDone->on_click.Add(
      this, [this] { TrainModel::CSTrainDrawResearchItem(m_BuildingId); });
  GameButton_Train->on_click.Add(this, &Row::ClickTrain);
  GameButton_Training->on_click.Add(
      this, [this] { Grounds().CSCompleteTrainTrainHero(m_BuildingId, true); });
  GameButton_TrainingFree->on_click.Add(this, &Row::ClickTrainingFree);
  GameButton_TrainDone->on_click.Add(this,
                                     [this] { Grounds().CSTrainCollect(m_BuildingId, true); });
  GameButton_TrainingAdd->on_click.Add(this, [this] { ClickCount(true); });
  GameButton_TrainingAdd->onPress.Add(
      this, [this](bool held, int repeat) { PressCount(true, held, repeat); });
  GameButton_TrainingDel->on_click.Add(this, [this] { ClickCount(false); });
  GameButton_TrainingDel->onPress.Add(
      this, [this](bool held, int repeat) { PressCount(false, held, repeat); });
}

void Row::SetData(Ptr<const ConfTrainningFormula> formula,
                  std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel,
                  bool isLastItem, Flag onTrainingClick, Flag onLongPress) {
  m_ConfTrainningFormula = std::move(formula);
  m_TrainId = m_ConfTrainningFormula->sn;
  m_SCBuildingTrain = std::move(snapshot);
  m_BuildingId = m_SCBuildingTrain->getBuilding()->getBuildingId();
  m_BuildingLevel = buildingLevel;
  m_IsLastItem = isLastItem;
  m_TrainingClickCallback = std::move(onTrainingClick);
  m_LongPressCallback = std::move(onLongPress);
  m_TrainingClick = false;
  m_TrainData = std::make_shared<TrainData>();
  SetTrainData();
  UpdateView();
  GetNode().SetActive(true);
  if (m_TrainId == kGuideFormula) {
    GuideManager& guide = GuideManager::Instance();
    guide.Add(TrainGuideStep::kTrainButton, &GameButton_Train->GetNode());
    guide.Add(TrainGuideStep::kFreeFinish, &GameButton_TrainingFree->GetNode());
  }
}

void Row::SetTrainData() {
  m_TrainingCurNum = m_TrainingMaxNum = 0;
  m_TrainData->SetTrainData(m_SCBuildingTrain, m_BuildingLevel, m_ConfTrainningFormula);
  m_TrainState = m_TrainData->TrainState();
  if (m_TrainState != TrainState::Training) return;
  const int left = m_TrainData->EndTime - Now();
  if (left > 0)
    m_TrainingCurNum = ProductionRows::UnitsIn(left, m_ConfTrainningFormula->produceCostTime);
  m_TrainingMaxNum = m_TrainData->CanTrainNum() + m_TrainingCurNum;
}

void Row::UpdateView() {
  const ConfTrainningFormula& formula = *m_ConfTrainningFormula;
  SetIcon(Image_HeroIcon, IconType::TrainIcon, formula.trainningIcon);
  Text_HeroName->SetText(Tr(formula.trainningName));
  Text_HeroName->SetTint(m_TrainState == TrainState::Lock ? ProductionRows::kLockedName : kWhite);
  for (const Ref<Label>& desc : {Text_ResearchDesc, Text_TrainDesc, Text_LockDesc})
    desc->SetText(Tr(formula.trainningDesc));
  Text_HeroNum->GetNode().SetActive(false);
  Text_LockTitle->SetText(Tr("blacksmith_craft_panel_desc_006", formula.trainLevel));
  ProductionRows::SetPreview(GetNode(), Rect_Outline, m_IsLastItem);
  SetTrainState();
  SetResearching();
  SetTrainingNum();
  SetTrainingButton();
}

void Row::SetTrainState() {
  using enum ::TrainState;
  if (m_TrainState == None) return;
  const bool busy = Grounds().IsWorking(m_BuildingId, m_TrainId);
  Rect_Lock->SetActive(m_TrainState == Lock);
  Image_Lock->SetActive(m_TrainState == Lock || m_TrainState == ResearchWaiting || busy);
  Rect_ResearchParent->SetActive(m_TrainState >= Research && m_TrainState <= ResearchDone);
  Rect_Research->SetActive(m_TrainState == Research);
  Rect_Researching->SetActive(m_TrainState == Researching);
  Rect_ResearchWaiting->SetActive(m_TrainState == ResearchWaiting);
  Rect_ResearchDone->SetActive(m_TrainState == ResearchDone);
  Rect_TrainParent->SetActive(m_TrainState >= Train);
  Rect_Train->SetActive(m_TrainState == Train);
  Rect_Training->SetActive(m_TrainState == Training);
  Rect_TrainDone->SetActive(m_TrainState == TrainDone);
  GuideManager& guide = GuideManager::Instance();
  if (m_TrainState == Training) {
    GameButton_Training->GetNode().SetActive(!guide.IsGuide());
    GameButton_TrainingFree->GetNode().SetActive(guide.IsGuide());
  } else if (m_TrainState == TrainDone && guide.Id() == TrainGuideStep::kFreeFinish) {
    TrainModel::CSTrainDrawHero(m_BuildingId);
    guide.Next();
  }
}

void Row::SetResearching() {
  if (m_TrainState != TrainState::Researching) return;
  const int left = m_TrainData->EndTime - Now();
  Text_ResearchingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_ResearchingGemNum->SetText(std::to_string(
      TrainModel::GetBuildingSkipCost(1, m_ConfTrainningFormula->researchSkipCost, left,
                                      m_TrainData->EndTime - m_TrainData->StartTime)));
  AdaptiveCostButton1_Researching->Init();
}

void Row::SetTrainingNum() {
  if (m_TrainState != TrainState::Training) return;
  Text_TrainingDesc->SetText(
      Tr("training_ground_train_panel_desc_001", std::max(m_TrainingCurNum, 1)));
  Text_TrainingNum->SetText(ProductionRows::MoreText(m_TrainingMaxNum - m_TrainingCurNum));
}

void Row::SetTrainingButton() {
  if (m_TrainState != TrainState::Training) return;
  const int left = m_TrainData->EndTime - Now();
  Text_TrainingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_TrainingGemNum->SetText(std::to_string(
      TrainModel::GetBuildingSkipCost(m_TrainingCurNum, m_ConfTrainningFormula->produceSkipCost,
                                      left, m_TrainData->EndTime - m_TrainData->StartTime)));
  AdaptiveCostButton1_Training->Init();
}

void Row::OnUpdate() {
  if (!m_TrainData || !m_ConfTrainningFormula) return;
  if (m_TrainingClick && ProductionRows::IsQuietAfter(m_TrainingClickTime)) {
    m_TrainingClick = false;
    m_TrainingClickCallback(false);
  }
  if (!ProductionRows::IsTimerFrame()) return;
  SetResearching();
  SetTrainingNum();
  if (!GuideManager::Instance().IsForceGuide()) SetTrainingButton();
}

void Row::OpenConsume(ConsumeType type) const {
  WindowManager::ShowWindow(
      WindowType::Window_BuildTrainConsume,
      BuildTrainConsumeParam{type, m_SCBuildingTrain, m_ConfTrainningFormula});
}

void Row::ClickResearch() { OpenConsume(ConsumeType::Research); }

void Row::ClickTrain() {
  OpenConsume(ConsumeType::Train);
  GuideManager::Instance().NextIfGuide();
}

void Row::ClickTrainingFree() {
  // TODO(guide): in the offline tutorial apply GuideOfflineManager's add-hero push, a production
  // timer of 0 and its draw reply instead, and move the guide on
  msg::CSCompleteTrainTrainHero request;
  request.setBuildingId(m_BuildingId);
  Net::Send(request, true);
}

void Row::ClickCount(bool add) {
  m_TrainingClick = true;
  m_TrainingClickTime = Clock::RealTime();
  m_TrainingClickCallback(true);
  add ? AddOne(1) : RemoveOne(1);
}

void Row::PressCount(bool add, bool held, int repeat) {
  m_LongPressCallback(held);
  if (!held) return SendCount();
  add ? AddOne(repeat) : RemoveOne(repeat);
}

void Row::AddOne(int repeat) {
  if (m_TrainState != TrainState::Training) return;
  if (m_TrainingCurNum >= m_TrainingMaxNum)
    return WindowManager::ShowWindow(WindowType::Window_CostConsumeTip, m_TrainData);
  Reserve(1, repeat);
}

void Row::RemoveOne(int repeat) {
  if (m_TrainState != TrainState::Training) return;
  if (m_TrainingCurNum < 2) {
    return ProductionRows::AskToStop("stop_training_title_001", "stop_training_desc_001",
                                     "Btn_Name_Train", {this, [this] { StopTraining(); }});
  }
  if (m_TrainData->IsTokenMax()) {
    return ProductionRows::AskToRemove("Btn_Name_Train", {this, [this] {
                                                            // The storage has no room for what
                                                            // comes back, so it is not counted.
                                                            --m_TrainingCurNum;
                                                            m_TrainingClickCallback(false);
                                                            SendCount();
                                                          }});
  }
  Reserve(-1, repeat);
}

void Row::Reserve(int units, int repeat) {
  m_TrainData->ChangeTrainData(-units);
  m_TrainingCurNum += units;
  SetTrainingNum();
  SetTrainingButton();
  if (ProductionRows::SendsAt(repeat)) SendCount();
}

void Row::StopTraining() {
  m_TrainingClickCallback(false);
  m_TrainData->ChangeTrainData(0);
  m_TrainingCurNum = 0;
  TrainModel::CSTrainChangeCount(m_BuildingId, 0);
}

void Row::SendCount() const {
  if (m_TrainState != TrainState::Training || m_TrainingCurNum < 0) return;
  TrainModel::CSTrainChangeCount(m_BuildingId, m_TrainingCurNum);
}
