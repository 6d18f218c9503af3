/*
 * Fills the pictures of one or two dispatch levels from their table rows, with ShowLevels doing
 * the work for both windows. The level window opens on the current level and its progress, and
 * hides its middle part when ShowLevels reports nothing to its right. The level-up window passes
 * the level before the current one and ignores the result. Both wire their two closing buttons
 * through the base OnInit.
 */
#include "heroes/ui/dispatch/dispatch_level_windows.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_task_refresh.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/dispatch_task_key.h"
#include "script/hot_fix.h"

void DispatchLevelWindow::OnInit() {
  HOTFIX(this);
  OnClick("GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("GameButton_OK", [this] { WindowManager::HideWindow(Id()); });
}

// False comes back both for a missing left row and for the top level. With a top level of 10,
// ShowLevels(9, 10) puts the left group at x -254 and shows the arrow, while ShowLevels(10, 11)
// puts it at 0, hides the arrow and returns false.
bool DispatchLevelWindow::ShowLevels(int left, int right) {
  HOTFIX_RETURN(this, left, right);
  // Dropped before the row lookup, so an early return leaves no display from the previous opening.
  LeftLevel.reset();
  RightLevel.reset();
  const auto left_row = DispatchLevelRow(left);
  if (!left_row) {
    LogError("Dispatch level {} has no row", left);
    return false;
  }
  LeftLevel.emplace(Child("Group1"), *left_row);
  const bool more = left != TopDispatchLevel();
  Child("Group2")->SetActive(more);
  Child("Image_Arrow")->SetActive(more);
  const Ref<Node> group = Child("Group1");
  group->SetPosition({more ? kLeftX : 0, group->Position().y});
  if (!more) return false;
  if (const auto right_row = DispatchLevelRow(std::min(TopDispatchLevel(), right))) {
    RightLevel.emplace(Child("Group2"), *right_row);
  }
  return true;
}

void Window_HeroDispatchTaskLevel::OnOpen() {
  HOTFIX(this);
  const DispatchModel& model = DispatchModel::Instance();
  const int level = model.Level;
  Child<Label>("Rect_Middle/Image/txt_title")->SetText(Tr(DispatchTaskKey::task_detail_exp_title));
  Child<Label>("Rect_Middle/Image/txt_Des")
      ->SetText(Tr(DispatchTaskKey::task_detail_exp_description));
  const auto row = ConfTaskRefresh::Get(level);
  // A level without a row gives 0, which the slider below takes as full instead of dividing by it.
  // Otherwise 30 of 120 gives 0.25.
  const int need = row ? row->exp : 0;
  Child<Label>("Rect_Middle/Image/Scrollbar/txt_progress")
      ->SetText(FormatShown("{0}/{1}", model.Exp, need));
  Child<Slider>("Rect_Middle/Image/Scrollbar")
      ->SetValueSilently(need > 0 ? static_cast<float>(model.Exp) / static_cast<float>(need) : 1);
  Child<Label>("Text_Title")
      ->SetText(Tr(DispatchTaskKey::task_detail_level_display_level_format, level));
  Child("Rect_Middle")->SetActive(ShowLevels(level, level + 1));
}

void Window_HeroDispatchLevelUP::OnInit() {
  HOTFIX(this);
  // This override replaces the base one, so without this call neither closing button would be
  // wired.
  DispatchLevelWindow::OnInit();
  Child<Label>("Background/txt_title")->SetText(Tr(DispatchTaskKey::task_level_up_title));
  Child<Label>("Background/txt_subtitle")->SetText(Tr(DispatchTaskKey::task_level_up_subtitle));
}

// The left side is always the level just left, however many were gained.
void Window_HeroDispatchLevelUP::OnOpen() {
  HOTFIX(this);
  const int level = DispatchModel::Instance().Level;
  ShowLevels(level - 1, level);
}
