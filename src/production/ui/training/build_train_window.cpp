#include "production/ui/training/build_train_window.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/train_data.h"
#include "production/ui/production_rows.h"
#include "production/ui/training/build_train_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

using Ground = Window_BuildTrainScript;

namespace {

constexpr int kRowsAboveTheWorking = 2;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;
constexpr char kFood[] = "Rect_Top/Rect_Food";
constexpr char kPeople[] = "Rect_Top/Rect_People";

float Share(int64_t amount, int64_t capacity) {
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

void Ground::OnInit() {
  _artifactTrainningData = std::make_shared<TrainData>();
  Bind(food_num_, "Rect_Top/Rect_Food/Text_FoodNum");
  Bind(food_bar_, "Rect_Top/Rect_Food/Slider_SliderFood");
  Bind(people_num_, "Rect_Top/Rect_People/Text_PeopleNum");
  Bind(people_bar_, "Rect_Top/Rect_People/Slider_SliderPeople");
  Bind(output_, "Image_Satistics_Bg");
  Bind(output_text_, "Image_Satistics_Bg/Text_Output_info");
  Bind(list_, "Rect_UI/ScrollView");
  list_->SetSettings(
      {.recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500});
  list_->Init<BuildTrainItemScript>(0, "Item", {this, &Ground::FillRow});
}

void Ground::OnData() {
  m_Param = DataAs<Param>();
  m_IsTrainingClick = m_IsLongPress = m_IsRefreshToken = false;
  TrainModel& model = TrainModel::Instance();
  m_SCBuildingTrain = model.GetBuildingTrain(m_Param.BuildingID);
  m_ConfTrainningFormulas = model.GetConfTrainningFormulas(m_Param.BuildingLevel);
  // Without the building's snapshot there is nothing to show yet.
  list_->SetCount(m_SCBuildingTrain ? static_cast<int>(m_ConfTrainningFormulas.size()) : 0);
  const int at = m_SCBuildingTrain ? model.GetTrainingIndex(m_Param.BuildingID) : 0;
  list_->JumpTo(at <= kRowsAboveTheWorking ? 0 : at - kRowsAboveTheWorking);
  list_->SetDraggable(!GuideManager::Instance().IsGuide());
  ShowSatisticsInfo();
}

void Ground::OnOpen() {
  CloseOnClick("Rect_UI/Rect_UITop/GameButton_Close");
  OnClick(kFood, [this] { ShowTokenTip(true); });
  OnClick(kPeople, [this] { ShowTokenTip(false); });
  OnClick("Image_Satistics_Bg/Button_Satistics", &Ground::ClickCollect);
  SetIcon(Child<Image>("Rect_Top/Rect_Food/Image_Food"), IconType::Token, "icon_resource_food");
  SetIcon(Child<Image>("Rect_Top/Rect_People/Image_People"), IconType::Token,
          "icon_resource_human");
  InitTokenUI();

  Listen(ApplicationCMD::REFRESH_TOKEN, [this] {
    if (std::exchange(m_IsRefreshToken, false)) InitTokenUI();
  });
  const auto refresh = [this](const Payload&) { RefreshAllShownItem(); };
  Listen<Payload>(ApplicationCMD::TRAIN_RESEARCH_COMPLETE, refresh);
  Listen<Payload>(ApplicationCMD::TRAIN_DRAW_RESEARCH, refresh);
  Listen<Payload>(ApplicationCMD::TRAIN_DRAW_HERO, refresh);
  Listen<Payload>(ApplicationCMD::TRAIN_ADD_HERO, [this](const Payload&) {
    RefreshAllShownItem();
    ShowOutputInfo(_artifactTrainningData);
  });
  Listen<Payload>(ApplicationCMD::TRAIN_BUILDING_TIMER, [this](const Payload&) {
    if (m_IsTrainingClick) return;
    RefreshAllShownItem();
    ShowSatisticsInfo();
  });
  Listen<Payload>(ApplicationCMD::TRAIN_CANCEL_BUILD,
                  [this](const Payload&) { ShowOutputInfo(_artifactTrainningData); });
  Listen<Payload>(ApplicationCMD::REFRESH_TRAIN_TOKEN, &Ground::OnRefreshTrainToken);
}

void Ground::OnClose() {
  GuideManager& guide = GuideManager::Instance();
  guide.Remove(TrainGuideStep::kTrainButton);
  guide.Remove(TrainGuideStep::kFreeFinish);
}

void Ground::InitTokenUI() {
  const PlayerModel& player = PlayerModel::Instance();
  food_bar_->SetValue(Share(player.Food(), player.Max_Food()));
  food_num_->SetText(player.GetTokText(TokenType::Food));
  people_bar_->SetValue(Share(player.PeopleNum(), player.Max_PeopleNum()));
  people_num_->SetText(player.GetTokText(TokenType::Recruit));
}

void Ground::ShowToken(int64_t food, int64_t people) {
  const PlayerModel& player = PlayerModel::Instance();
  food_num_->SetText(NumHelper::ToNumberString(food));
  food_bar_->SetValue(Share(food, player.Max_Food()));
  people_num_->SetText(NumHelper::ToNumberString(people));
  people_bar_->SetValue(Share(people, player.Max_PeopleNum()));
}

void Ground::OnRefreshTrainToken(const Payload& data) {
  // The furnace posts the same event with its own record.
  const auto* train = data.If<std::shared_ptr<TrainData>>();
  if (!train || !*train) return;
  ShowToken((*train)->GetRemainTokenNum(TokenType::Food),
            (*train)->GetRemainTokenNum(TokenType::Recruit));
  ShowOutputInfo(*train);
}

void Ground::FillRow(BuildTrainItemScript& row, int index) {
  const bool is_last = TrainModel::Instance().HasPreviewRow(m_Param.BuildingLevel) &&
                       index == std::ssize(m_ConfTrainningFormulas) - 1;
  row.SetData(m_ConfTrainningFormulas.at(index), m_SCBuildingTrain, m_Param.BuildingLevel, is_last,
              {this, [this](bool clicked) { m_IsTrainingClick = clicked; }},
              {this, [this](bool held) { m_IsLongPress = held; }});
}

void Ground::RefreshAllShownItem() {
  if (m_IsLongPress) return;
  m_IsRefreshToken = true;
  list_->Refresh();
}

void Ground::ShowSatisticsInfo() {
  if (m_SCBuildingTrain) {
    for (const auto& formula : m_ConfTrainningFormulas) {
      _artifactTrainningData->SetTrainData(m_SCBuildingTrain, m_Param.BuildingLevel, formula);
      if (_artifactTrainningData->TrainState() != TrainState::Training) continue;
      _produceCostTime = static_cast<float>(formula->produceCostTime);
      return ShowOutputInfo(_artifactTrainningData);
    }
  }
  output_->SetActive(false);
}

void Ground::ShowOutputInfo(const std::shared_ptr<TrainData>& data) {
  if (!data || !_artifactTrainningData->HasFormula() ||
      _artifactTrainningData->TrainState() != TrainState::Training) {
    return output_->SetActive(false);
  }
  const auto time = TrainModel::Instance().GetBuildingTimeData(m_Param.BuildingID);
  const auto snapshot = TrainModel::Instance().GetBuildingTrain(m_Param.BuildingID);
  const int left = (time ? time->endTime : data->EndTime) - Now();
  const int waiting = snapshot ? static_cast<int>(snapshot->getHeroIds().size()) : 0;
  const int coming = left < 1 || _produceCostTime <= 0
                         ? 0
                         : static_cast<int>(std::ceil(static_cast<float>(left) / _produceCostTime));
  output_->SetActive(waiting > 0);
  output_text_->SetText(Tr("train_collect_txt", waiting, waiting + coming));
  _artifactTrainningData = data;
}

void Ground::ClickCollect() {
  const auto snapshot = TrainModel::Instance().GetBuildingTrain(m_Param.BuildingID);
  if (!snapshot || snapshot->getHeroIds().empty()) return;
  TrainModel::Instance().CSTrainCollect(m_Param.BuildingID, false);
  output_->SetActive(false);
}

void Ground::ShowTokenTip(bool food) {
  const PlayerModel& player = PlayerModel::Instance();
  const std::string title = Tr(food ? "ui_tips_title_Food" : "ui_tips_title_Recruits");
  const std::string text =
      food ? Tr("ui_tips_content_Food", NumHelper::ToNumberString(player.Max_Food()))
           : Tr("ui_tips_content_Recruits", player.Max_PeopleNum());
  TipManager::ShowCommonTip(
      title, text, Child(food ? kFood : kPeople)->WorldPosition() + kTokenTipOffset, kTipPivot);
}
