// The bodies of UnitBuildingWindow, for the two windows that instantiate it.
#pragma once

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "core/guide_facts.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/train_model.h"
#include "production/ui/unit_building_window.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

namespace unit_building_window {

constexpr int kRowsAboveTheWorking = 2;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;

inline float Share(int64_t amount, int64_t capacity) {
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

inline int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace unit_building_window

template <class Spec>
void UnitBuildingWindow<Spec>::OnInit() {
  data_ = std::make_shared<Data>();
  for (int i = 0; i < 2; ++i) {
    const UnitWindowTokens& token = Spec::kTokens[i];
    Bind(numbers_[i], token.number);
    if (token.bar) Bind(bars_[i], token.bar);
  }
  Bind(output_, "Image_Satistics_Bg");
  Bind(output_text_, Spec::kOutputText);
  Bind(list_, "Rect_UI/ScrollView");
  list_->SetSettings(
      {.recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500});
  list_->template Init<typename Spec::Row>(0, "Item", {this, &UnitBuildingWindow::FillRow});
}

template <class Spec>
void UnitBuildingWindow<Spec>::OnData() {
  m_Param = this->template DataAs<Param>();
  m_IsProducingClick = m_IsLongPress = m_IsRefreshToken = false;
  snapshot_ = Spec::Get(m_Param.BuildingID);
  formulas_ = Spec::FormulasOf(m_Param.BuildingLevel);
  // Without the building's snapshot there is nothing to show yet.
  list_->SetCount(snapshot_ ? static_cast<int>(formulas_.size()) : 0);
  const int at = snapshot_ ? Spec::WorkIndex(m_Param.BuildingID) : 0;
  list_->JumpTo(at <= unit_building_window::kRowsAboveTheWorking
                    ? 0
                    : at - unit_building_window::kRowsAboveTheWorking);
  list_->SetDraggable(!GuideFacts::Instance().IsGuide());
  ShowSatisticsInfo();
}

template <class Spec>
void UnitBuildingWindow<Spec>::OnOpen() {
  CloseOnClick("Rect_UI/Rect_UITop/GameButton_Close");
  for (int i = 0; i < 2; ++i) {
    const UnitWindowTokens& token = Spec::kTokens[i];
    OnClick(token.button, [this, i] { ShowTokenTip(i); });
    SetIcon(this->template Child<Image>(token.icon), IconType::Token, token.icon_sprite);
  }
  OnClick("Image_Satistics_Bg/Button_Satistics", &UnitBuildingWindow::ClickCollect);
  InitTokenUI();

  // The counters follow every change of the balance, except while a held button counts a cost.
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] {
    if (m_IsLongPress) return;
    m_IsRefreshToken = false;
    InitTokenUI();
  });
  const auto refresh = [this](const Payload&) { RefreshAllShownItem(); };
  Listen<Payload>(Spec::kResearchComplete, refresh);
  Listen<Payload>(Spec::kDrawResearch, refresh);
  Listen<Payload>(Spec::kDrawn, refresh);
  Listen<Payload>(Spec::kAdded, [this](const Payload&) {
    ShowOutputInfo(data_);
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::TRAIN_BUILDING_TIMER, [this](const Payload&) {
    if (m_IsProducingClick) return;
    ShowSatisticsInfo();
    RefreshAllShownItem();
  });
  Listen<Payload>(Spec::kCancelled, [this](const Payload&) { ShowOutputInfo(data_); });
  Listen<Payload>(ApplicationCMD::REFRESH_TRAIN_TOKEN, &UnitBuildingWindow::OnRefreshToken);
}

template <class Spec>
void UnitBuildingWindow<Spec>::OnClose() {
  if (!Spec::kRemovesGuideTargets) return;
  GuideFacts& guide = GuideFacts::Instance();
  guide.Remove(TrainGuideStep::kTrainButton);
  guide.Remove(TrainGuideStep::kFreeFinish);
}

template <class Spec>
void UnitBuildingWindow<Spec>::InitTokenUI() {
  const PlayerModel& player = PlayerModel::Instance();
  for (int i = 0; i < 2; ++i) {
    const UnitWindowTokens& token = Spec::kTokens[i];
    numbers_[i]->SetText(player.GetTokText(token.token));
    if (bars_[i] && token.capacity) {
      bars_[i]->SetValue(
          unit_building_window::Share(player.GetTokForString(token.token), token.capacity()));
    }
  }
}

template <class Spec>
void UnitBuildingWindow<Spec>::OnRefreshToken(const Payload& data) {
  // Both buildings post the event, each with its own record.
  const auto* record = data.If<std::shared_ptr<Data>>();
  if (!record || !*record) return;
  for (int i = 0; i < 2; ++i) {
    const UnitWindowTokens& token = Spec::kTokens[i];
    const int64_t left = (*record)->GetRemainTokenNum(token.token);
    numbers_[i]->SetText(NumHelper::ToNumberString(left));
    if (bars_[i] && token.capacity)
      bars_[i]->SetValue(unit_building_window::Share(left, token.capacity()));
  }
  ShowOutputInfo(*record);
}

template <class Spec>
void UnitBuildingWindow<Spec>::FillRow(typename Spec::Row& row, int index) {
  const bool is_last = Spec::HasPreviewRow(m_Param.BuildingLevel) &&
                       index == std::ssize(formulas_) - 1;
  row.SetData(formulas_.at(index), snapshot_, m_Param.BuildingLevel, is_last,
              {this, [this](bool clicked) { m_IsProducingClick = clicked; }},
              {this, [this](bool held) { m_IsLongPress = held; }});
}

template <class Spec>
void UnitBuildingWindow<Spec>::RefreshAllShownItem() {
  if (m_IsLongPress) return;
  m_IsRefreshToken = true;
  list_->Refresh();
}

template <class Spec>
void UnitBuildingWindow<Spec>::ShowSatisticsInfo() {
  if (snapshot_) {
    for (const auto& formula : formulas_) {
      Spec::Bind(*data_, snapshot_, m_Param.BuildingLevel, formula);
      if (Spec::StateOf(*data_) != CraftState::Crafting) continue;
      _produceCostTime = static_cast<float>(formula->produceCostTime);
      return ShowOutputInfo(data_);
    }
  }
  output_->SetActive(false);
}

template <class Spec>
void UnitBuildingWindow<Spec>::ShowOutputInfo(const std::shared_ptr<Data>& data) {
  if (!data || !data_->HasFormula() || Spec::StateOf(*data_) != CraftState::Crafting)
    return output_->SetActive(false);
  const auto time = Spec::kCountsToServerEnd
                        ? Spec::Model::Instance().GetBuildingTimeData(m_Param.BuildingID)
                        : nullptr;
  const auto snapshot = Spec::Get(m_Param.BuildingID);
  const int left = (time ? time->endTime : data->EndTime) - unit_building_window::Now();
  const int waiting = snapshot ? Spec::Waiting(*snapshot) : 0;
  const int coming = left < 1 || _produceCostTime <= 0
                         ? 0
                         : static_cast<int>(std::ceil(static_cast<float>(left) / _produceCostTime));
  output_->SetActive(waiting > 0);
  output_text_->SetText(Tr("train_collect_txt", waiting, waiting + coming));
  data_ = data;
}

template <class Spec>
void UnitBuildingWindow<Spec>::ClickCollect() {
  const auto snapshot = Spec::Get(m_Param.BuildingID);
  if (!snapshot || Spec::Waiting(*snapshot) == 0) return;
  Spec::Collect(m_Param.BuildingID);
  output_->SetActive(false);
}

template <class Spec>
void UnitBuildingWindow<Spec>::ShowTokenTip(int which) {
  const UnitWindowTokens& token = Spec::kTokens[which];
  const int64_t capacity = token.capacity ? token.capacity() : 0;
  const std::string text =
      token.capacity == nullptr          ? Tr(token.tip_text)
      : token.tip_shows_capacity_short ? Tr(token.tip_text, NumHelper::ToNumberString(capacity))
                                         : Tr(token.tip_text, capacity);
  TipManager::ShowCommonTip(
      Tr(token.tip_title), text,
      this->Child(token.button)->WorldPosition() + unit_building_window::kTokenTipOffset,
      unit_building_window::kTipPivot);
}
