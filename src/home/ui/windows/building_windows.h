// The two dialogs about one building: what it is now, and what its next level costs and brings.
#pragma once

#include <span>

#include "home/model/building_stats.h"
#include "home/params.h"
#include "home/ui/windows/stat_rows.h"
#include "ui/widgets/dialogs/dialog_window.h"

class BuildingDialog : public DialogWindow {
 public:
  using Param = BuildingParam;

 protected:
  BuildingDialog() = default;

  eBuildingType Kind() const;
  const ConfBuilding& Row() const { return *DataAs<Param>().ConfBuilding; }
  // The picture, and below it the stats or the summary. A kind needs one of the two.
  void ShowBuilding(std::span<const BuildingStat> stats, const std::string& summary);
  // A tap on the city beside the dialog closes it, and the second tap of that double tap must not
  // reach the city; nor that of a double tap on a button whose reply closes it. After Back, or the
  // dialog's own close button, the city takes the next tap at once.
  void OnBlockerClick() override;
  void KeepTheNextTapOffTheCity();
  void OnClose() override;
  // What OnClose does for the city.
  void LetTheCityTakeTaps();

 private:
  // The window is kept between buildings: its rows are made afresh, from templates loaded once.
  HeldTemplates stat_rows_;
  bool next_tap_off_city_ = false;
};

class Window_BuildingInfoScript final : public BuildingDialog {
  void OnInit() override;
  void OnData() override;
  bool CanMove() const;
  void onHandleClickOK();
};

// The reply to a successful request closes it.
class Window_BuildingUpGradeScript final : public BuildingDialog {
  void OnInit() override;
  void OnData() override;
  void OnClose() override;
  void ShowPrice();
  bool mainCityLevelEnough() const;
  void onHandleClickUpGrade();
};
