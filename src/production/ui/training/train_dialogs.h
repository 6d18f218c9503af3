// The small windows of the training ground: what a research or a hero costs, what more would cost
// when the queue cannot grow, what was just researched, and the heroes just collected.
#pragma once

#include <memory>
#include <vector>

#include "heroes/params.h"
#include "production/params.h"
#include "production/ui/collected_pages.h"
#include "production/ui/cost_cells.h"
#include "production/ui/forge/forge_dialogs.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_type.h"

class TrainData;
class Image;
class Label;
struct ConfHero;

// Checks the costs, then sends the research or the training, or hands a shortfall to the payment.
class Window_BuildTrainConsume final : public ConsumeWindow {
 public:
  using Param = BuildTrainConsumeParam;

  Window_BuildTrainConsume();

 private:
  void OnData() override;

  void UpdateView();
  void OnConfirmClick() override;
  void ConfirmTrain();
  void ConfirmResearch();
  int BuildingId() const;

  ConsumeType m_ConsumeType = ConsumeType::None;
  std::shared_ptr<msg::SCBuildingTrain> m_SCBuildingTrain;
  Ptr<const ConfTrainningFormula> m_ConfTrainningFormula;
};

// Takes the formula's sn.
class Window_BuildTrainResearchDone final : public CraftResultWindow {
 public:
  Window_BuildTrainResearchDone()
      : CraftResultWindow("Rect_Hero/Item/Icon", "Rect_Hero/Title/Num") {}

 private:
  void OnData() override;
};

// What one more hero would take, against what the row's reservations leave.
class Window_CostConsumeTip final : public CostTipWindow {
 public:
  using Param = std::shared_ptr<TrainData>;

 private:
  void OnData() override;

  std::shared_ptr<TrainData> m_TrainData;
};

// One hero of the trained heroes' list.
class BuildTrainHeroItemScript final : public CollectedCard {
 public:
  void SetData(const HeroPtr& hero);
  // Only redraws.
  void SetData(const ConfHero& hero);
};

// The heroes just collected: each kind in the hero window, then all in a list.
struct TrainedHeroes {
  using Param = BuildTrainHerosParam;
  using Record = HeroPtr;
  using Cell = BuildTrainHeroItemScript;
  static constexpr int kOwnWindow = WindowType::Window_BuildTrainHeros;
  static constexpr int kBuildingWindow = WindowType::Window_BuildTrain;
  static constexpr const char* kTitle = "training_ground_heroes_title";
  static std::vector<int> Ids(const Param& param) { return param.HeroIds; }
  static Record Make(int sn);
  // False when the record has no page.
  static bool OpenPage(const Record& hero, Action ok, Action ok_all);
  static void Fill(Cell& cell, const Record& hero);
  static std::string Name(const Record& hero);
};

extern template class CollectedPages<TrainedHeroes>;

class Window_BuildTrainHeros final : public CollectedPages<TrainedHeroes> {};
