// The pieces of the dispatch windows: a task's reward, a task's row in the list, one condition of
// a task with its check mark, and the stars of a dispatch level.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "heroes/model/dispatch_model.h"
#include "ui/widgets/lists/moved_row_taps.h"

class GameButton;
class Image;
class Label;
class Slider;
struct ConfTaskRefresh;

class HeroDispatchTaskItemIconScript final : public Component {
 public:
  static constexpr float kCountSeconds = 0.5F;
  // The experience while no hero is placed, as the grade reads then.
  static constexpr std::string_view kNoGradeYet = "--";

  void SetData(const DispatchTask::TaskReward& reward, bool animated);
  void RevertStatus();

  void Describe(Fields& fields) override;

 private:
  void ShowStars(int count);
  void ShowCount(int count);

  Ref<Image> imgIcon;
  Ref<GameButton> btnTips;
  Ref<Label> txtCount;
  Ref<Node> starParent;
  bool isExpAnimated = false;
  Tween count_tween_;
  Scope tip_;
};

class HeroDispatchTaskItemScript final : public Component {
 public:
  // Every so many frames the time left is shown again.
  static constexpr int kFramesPerUpdate = 30;
  static constexpr int kFirstRowGuideStep = 1180001;

  void SetData(DispatchTaskPtr data, int index, Vec2 target);
  const DispatchTaskPtr& Task() const { return task; }
  // The open list has just given the row another task (see MovedRowTaps).
  void HoldTaps();
  void UpdateState();
  // The tasks of a list name themselves at one size: the scale of the name that shrinks most in
  // this row, and the name drawn at it.
  float TitleScale(std::span<const DispatchTaskPtr> tasks);
  void FitTitle(float scale);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDispatch();
  void OnFetch();
  void OnTaken(const int& id);

  Ref<HeroDispatchTaskItemIconScript> IconItem;
  Ref<GameButton> btnDispatch;
  Ref<GameButton> btnFetchReward;
  Ref<Label> txtDispatch;
  Ref<Label> txtFetch;
  Ref<Label> txtTitle;
  Ref<Label> txtTime;
  Ref<Label> txtProgress;
  Ref<Slider> progress;
  Ref<Node> durationGroup;
  Ref<Node> progressGroup;
  Ref<Label> txtTaskDes;
  Ref<Node> starParent;
  DispatchTaskPtr task;
  MovedRowTaps taps_;
  Vec2 targetPos{};
};

// One condition of a task shown in the task window, which the chosen heroes tick.
class BaseConditionComponent {
 public:
  explicit BaseConditionComponent(Ref<Node> root);
  virtual ~BaseConditionComponent() = default;
  BaseConditionComponent(const BaseConditionComponent&) = delete;
  BaseConditionComponent& operator=(const BaseConditionComponent&) = delete;

  virtual int Type() const = 0;
  virtual void SetData(std::shared_ptr<const Condition> data);
  virtual void OnClick() {}

  bool Match(const HeroData& hero) const;
  void Check(bool checked);
  bool IsChecked() const;
  const Ref<Node>& Root() const { return root; }

  static std::unique_ptr<BaseConditionComponent> Make(int type, Ref<Node> root);

 protected:
  // A common tip just above the check mark.
  void ShowTip(const std::string& title, const std::string& text) const;
  // Shows the last `count` of the holder's children.
  static void ShowLast(const Ref<Node>& holder, int count);

  Ref<Node> root;
  std::shared_ptr<const Condition> condition;
  Ref<Node> mark;
  Ref<GameButton> btnTip;
  Scope clicks_;
};

class ConditionRelationComponent final : public BaseConditionComponent {
 public:
  using BaseConditionComponent::BaseConditionComponent;
  int Type() const override { return static_cast<int>(DispatchConditionType::Relation); }
  void SetData(std::shared_ptr<const Condition> data) override;
  void OnClick() override;

 private:
  int sn = 0;
};

class ConditionProfessionComponent final : public BaseConditionComponent {
 public:
  using BaseConditionComponent::BaseConditionComponent;
  int Type() const override { return static_cast<int>(DispatchConditionType::Class); }
  void SetData(std::shared_ptr<const Condition> data) override;
  void OnClick() override;

 private:
  int sn = 0;
};

// Stars and ranks: the last marks of a row show the number asked for.
class ConditionStarComponent final : public BaseConditionComponent {
 public:
  using BaseConditionComponent::BaseConditionComponent;
  int Type() const override { return static_cast<int>(DispatchConditionType::Star); }
  void SetData(std::shared_ptr<const Condition> data) override;
  void OnClick() override;
};

class ConditionRankComponent final : public BaseConditionComponent {
 public:
  using BaseConditionComponent::BaseConditionComponent;
  int Type() const override { return static_cast<int>(DispatchConditionType::Rank); }
  void SetData(std::shared_ptr<const Condition> data) override;
  void OnClick() override;
};

class ConditionEvolutionLevelComponent final : public BaseConditionComponent {
 public:
  using BaseConditionComponent::BaseConditionComponent;
  int Type() const override { return static_cast<int>(DispatchConditionType::EvolutionLevel); }
};

// A dispatch level: its number and, in up to four rows, the stars of the tasks it offers.
class LevelDisplay {
 public:
  static constexpr int kRows = 4;

  LevelDisplay(Ref<Node> root, const ConfTaskRefresh& row);
  void SetData(const ConfTaskRefresh& row);

 private:
  Ref<Node> root;
  Ref<Label> txtLevel;
  Ref<Label> txtSubTitle;
  std::vector<std::vector<Ref<Node>>> stars;
};
