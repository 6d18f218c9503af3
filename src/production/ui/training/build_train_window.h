// The window of a training ground: its formulas, one row each, the player's food and trainees,
// and the heroes that are trained and wait.
#pragma once

#include <memory>

#include "production/model/train_model.h"
#include "production/params.h"
#include "ui/framework/ui_window.h"

class BuildTrainItemScript;
class TrainData;
class Label;
class Slider;
class VirtualList;

class Window_BuildTrainScript final : public UIWindow {
 public:
  using Param = BuildTrainParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void InitTokenUI();
  void ShowToken(int64_t food, int64_t people);
  void FillRow(BuildTrainItemScript& row, int index);
  void RefreshAllShownItem();
  void ShowSatisticsInfo();
  void ShowOutputInfo(const std::shared_ptr<TrainData>& data);
  void ClickCollect();
  void ShowTokenTip(bool food);
  void OnRefreshTrainToken(const Payload& data);

  Param m_Param;
  TrainModel::Formulas m_ConfTrainningFormulas;
  std::shared_ptr<msg::SCBuildingTrain> m_SCBuildingTrain;
  std::shared_ptr<TrainData> _artifactTrainningData;
  float _produceCostTime = 0;
  bool m_IsTrainingClick = false;
  bool m_IsLongPress = false;
  bool m_IsRefreshToken = false;

  Ref<VirtualList> list_;
  Ref<Label> food_num_;
  Ref<Slider> food_bar_;
  Ref<Label> people_num_;
  Ref<Slider> people_bar_;
  Ref<Node> output_;
  Ref<Label> output_text_;
};
