// The formula row that the training ground and the artifact furnace share: the unit it makes, its
// state, and the buttons that research it, make it, finish either with gems, collect, and change
// the number still queued. A `Spec` gives the building's names of the nodes and its requests:
//
//   struct Spec {
//     using Data = TrainData; using Formula = ConfTrainningFormula; using Snapshot = ...;
//     using Model = TrainModel; using Buildings = TrainBuildings;  // its snapshot's outputs
//     static const Names kNames;       // The row's nodes, in the order of FormulaRowNames
//     static CraftState StateOf(const Data&);
//     static void ShowFrame(Node& row, const Formula&);  // Optional: frames the unit's picture
//     static void OpenConsume(bool research, snapshot, formula);
//     ... (see the uses in formula_row.inl)
//   };
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "production/model/production_state.h"

class AdaptiveCostButton1;
class GameButton;
class Image;
class Label;
class UIButton;

// The names of a row's nodes.
struct FormulaRowNames {
  const char* icon;
  const char* name;
  const char* num;
  const char* produce_parent;
  const char* produce;
  const char* produce_desc;
  const char* produce_button;
  const char* producing;
  const char* producing_desc;
  const char* producing_time;
  const char* add;
  const char* count_box;
  const char* count;
  const char* del;
  const char* finish;
  const char* free;
  const char* finish_gems;
  const char* finish_fitter;
  const char* produced;
  const char* produced_desc;
  const char* produced_button;
};

template <class Spec>
class FormulaRow : public Component {
 public:
  using Flag = Callback<void(bool)>;
  using Data = typename Spec::Data;
  using Formula = typename Spec::Formula;
  using Snapshot = typename Spec::Snapshot;

  // `onProducingClick` hears that the queue was changed by a click, and later that 2 s have
  // passed; `onLongPress` that a count button is held or let go.
  void SetData(Ptr<const Formula> formula, std::shared_ptr<Snapshot> snapshot, int buildingLevel,
               bool isLastItem, Flag onProducingClick, Flag onLongPress);

  CraftState State() const { return state_; }
  int CurNum() const { return cur_num_; }
  int MaxNum() const { return max_num_; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Bind();
  void UpdateView();
  void ShowState();
  void ShowResearching();
  void ShowCount();
  void ShowFinish();

  void ClickCount(bool add);
  void PressCount(bool add, bool held, int repeat);
  void AddOne(int repeat);
  void RemoveOne(int repeat);
  // Takes the cost of one more unit queued, or gives back that of one fewer.
  void Reserve(int units, int repeat);
  void Stop();
  void SendCount() const;

  Ptr<const Formula> formula_;
  int sn_ = -1;
  bool is_last_ = false;
  std::shared_ptr<Snapshot> snapshot_;
  int building_id_ = -1;
  int building_level_ = 1;
  std::shared_ptr<Data> data_;
  CraftState state_ = CraftState::None;
  int cur_num_ = 0;
  int max_num_ = 0;
  bool clicked_ = false;
  double click_time_ = 0;
  Flag on_click_;
  Flag on_long_press_;

  Ref<Node> Rect_Outline;
  Ref<Image> icon_;
  Ref<Label> name_;
  Ref<Label> num_;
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
  Ref<Node> produce_parent_;
  Ref<Node> produce_;
  Ref<Label> produce_desc_;
  Ref<GameButton> produce_button_;
  Ref<Node> producing_;
  Ref<Label> producing_desc_;
  Ref<Label> producing_time_;
  Ref<UIButton> add_;
  Ref<Node> count_box_;
  Ref<Label> count_;
  Ref<UIButton> del_;
  Ref<GameButton> finish_;
  Ref<GameButton> free_;
  Ref<Label> finish_gems_;
  Ref<AdaptiveCostButton1> finish_fitter_;
  Ref<Node> produced_;
  Ref<Label> produced_desc_;
  Ref<GameButton> produced_button_;
};
