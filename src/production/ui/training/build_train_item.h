// One formula of the training ground window: the hero it trains, its state, and the buttons that
// research it, train it, finish either with gems, collect, and change the number still queued.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "production/model/train_data.h"
#include "production/params.h"

class GameButton;
class Image;
class Label;
class UIButton;
class AdaptiveCostButton1;
struct ConfTrainningFormula;

class BuildTrainItemScript final : public Component {
 public:
  using Flag = Callback<void(bool)>;

  // `onTrainingClick` hears that the queue was changed by a click, and later that 2 s have passed;
  // `onLongPress` that a count button is held or let go.
  void SetData(Ptr<const ConfTrainningFormula> formula,
               std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel, bool isLastItem,
               Flag onTrainingClick, Flag onLongPress);

  ::TrainState TrainState() const { return m_TrainState; }
  int TrainingCurNum() const { return m_TrainingCurNum; }
  int TrainingMaxNum() const { return m_TrainingMaxNum; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetTrainData();
  void UpdateView();
  void SetTrainState();
  void SetResearching();
  void SetTrainingNum();
  void SetTrainingButton();

  void ClickResearch();
  void ClickTrain();
  void ClickTrainingFree();
  void ClickCount(bool add);
  void PressCount(bool add, bool held, int repeat);

  void AddOne(int repeat);
  void RemoveOne(int repeat);
  // Takes the cost of one more unit queued, or gives back that of one fewer.
  void Reserve(int units, int repeat);
  void StopTraining();
  void SendCount() const;
  void OpenConsume(ConsumeType type) const;

  Ptr<const ConfTrainningFormula> m_ConfTrainningFormula;
  int m_TrainId = -1;
  bool m_IsLastItem = false;
  std::shared_ptr<msg::SCBuildingTrain> m_SCBuildingTrain;
  int m_BuildingId = -1;
  int m_BuildingLevel = 1;
  std::shared_ptr<TrainData> m_TrainData;
  ::TrainState m_TrainState = ::TrainState::None;
  int m_TrainingCurNum = 0;
  int m_TrainingMaxNum = 0;
  bool m_TrainingClick = false;
  double m_TrainingClickTime = 0;
  Flag m_TrainingClickCallback;
  Flag m_LongPressCallback;

  Ref<Node> Rect_Outline;
  Ref<Image> Image_HeroIcon;
  Ref<Label> Text_HeroName;
  Ref<Label> Text_HeroNum;
  Ref<Node> Rect_HeroOutline;
  Ref<Node> Rect_Lock;
  Ref<Label> Text_LockTitle;
  Ref<Label> Text_LockDesc;
  Ref<Node> Image_Lock;
  Ref<Node> Rect_ResearchParent;
  Ref<Node> Rect_Research;
  Ref<Label> Text_ResearchDesc;
  Ref<GameButton> GameButton_Research;
  Ref<Node> Rect_Researching;
  Ref<Label> Text_ResearchingDesc;
  Ref<Label> Text_ResearchingTime;
  Ref<GameButton> GameButton_Researching;
  Ref<Label> Text_ResearchingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Researching;
  Ref<Node> Rect_ResearchWaiting;
  Ref<Node> Rect_ResearchDone;
  Ref<Label> Text_ResearchDoneDesc;
  Ref<GameButton> GameButton_ResearchDone;
  Ref<Node> Rect_TrainParent;
  Ref<Node> Rect_Train;
  Ref<Label> Text_TrainDesc;
  Ref<GameButton> GameButton_Train;
  Ref<Node> Rect_Training;
  Ref<Label> Text_TrainingDesc;
  Ref<Label> Text_TrainingTime;
  Ref<UIButton> GameButton_TrainingAdd;
  Ref<Node> Rect_TrainingNum;
  Ref<Label> Text_TrainingNum;
  Ref<UIButton> GameButton_TrainingDel;
  Ref<GameButton> GameButton_Training;
  Ref<GameButton> GameButton_TrainingFree;
  Ref<Label> Text_TrainingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Training;
  Ref<Node> Rect_TrainDone;
  Ref<Label> Text_TrainDoneDesc;
  Ref<GameButton> GameButton_TrainDone;
};
