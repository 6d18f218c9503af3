/*
 * Draws the points of two sides as bars that split one row. SetSides does the work in order: it
 * takes the row's width, turns the points into shares, bends the shares to the bars' shortest
 * widths, fills both sides, and then moves the marker and its button to the end of the own bar.
 * The parts are looked up once, in the constructor, and those with an empty path are skipped from
 * then on. ShowWarSideAlliance stands apart and opens a side's alliance window.
 */
#include "alliance/war/ui/war_contest_bar.h"

#include <algorithm>
#include <utility>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/bars/ui_image_slider.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

void ShowWarSideAlliance(const WarButtleInfo& side) {
  if (AllianceModel::Instance().WarCloseTip()) return;
  WindowManager::ShowWindow(WindowType::Window_AllianceInfo,
                            AllianceInfoParam{.AllianceId = side.AllianceId,
                                              .AllianceInfoType = AllianceInfoType::War,
                                              .Energy = side.Energy()});
}

WarContestBar::Paths WarContestBar::ItemPaths(std::string meeting_button) {
  HOTFIX_RETURN(nullptr, meeting_button);
  return {.background1 = "Item1/IconBg",
          .pattern1 = "Item1/IconBg/Icon",
          .name1 = "Item1/Name",
          .points1 = "Item1/Num",
          .bar1 = "Item1/Score",
          .background2 = "Item2/IconBg",
          .pattern2 = "Item2/IconBg/Icon",
          .name2 = "Item2/Name",
          .points2 = "Item2/Num",
          .bar2 = "Item2/Score",
          .meeting = "Partition",
          .meeting_button = std::move(meeting_button)};
}

WarContestBar::WarContestBar(Node& root, const Paths& paths)
    : own_(Find(root, paths.background1, paths.pattern1, paths.name1, paths.points1, paths.bar1)),
      enemy_(
          Find(root, paths.background2, paths.pattern2, paths.name2, paths.points2, paths.bar2)) {
  if (!paths.meeting.empty()) meeting_ = root.Find(paths.meeting);
  if (!paths.meeting_button.empty()) meeting_button_ = root.Find(paths.meeting_button);
}

WarContestBar::Parts WarContestBar::Find(Node& root, const std::string& background,
                                         const std::string& pattern, const std::string& name,
                                         const std::string& points, const std::string& bar) {
  HOTFIX_RETURN(nullptr, root, background, pattern, name, points, bar);
  Parts parts;
  if (!background.empty()) parts.background = root.Find(background)->Require<Image>();
  if (!pattern.empty()) parts.pattern = root.Find(pattern)->Require<Image>();
  if (!name.empty()) parts.name = root.Find(name)->Require<Label>();
  if (!points.empty()) parts.points = root.Find(points)->Require<Label>();
  // The one part without an empty-path test: Fill and DrawnShares use the bars unconditionally, so
  // every Paths must name both.
  parts.bar = root.Find(bar)->Require<UIImageSlider>();
  return parts;
}

std::pair<float, float> WarContestBar::Shares(int own, int enemy) {
  HOTFIX_RETURN(nullptr, own, enemy);
  const float a = static_cast<float>(std::max(0, own));
  const float b = static_cast<float>(std::max(0, enemy));
  // Also covers 0 against 0, where the division below would be 0 / 0. Otherwise 300 against 100
  // gives 0.75 and 0.25, and -5 against 10 gives 0 and 1.
  if (a == b) return {0.5F, 0.5F};
  return {a / (a + b), b / (a + b)};
}

// A side's bar never shrinks below its shortest, and the other gives up what that takes: the two
// always meet where the marker stands, and neither side's points lie under the other's bar.
std::pair<float, float> WarContestBar::DrawnShares(float own, float enemy) const {
  HOTFIX_RETURN(this, own, enemy);
  const float whole = own_.bar->MaxWidth;
  // No width is known yet, so the minimums cannot be turned into shares.
  if (whole <= 0) return {own, enemy};
  const float lowest = own_.bar->MinWidth / whole;
  const float highest = 1 - enemy_.bar->MinWidth / whole;
  // The two shortest bars do not fit in the row together; std::clamp also requires that its lower
  // bound not exceed the upper.
  if (lowest > highest) return {own, enemy};
  // With a width of 400 and both minimums 40, the bounds are 0.1 and 0.9, so shares of 0.95 and
  // 0.05 are drawn as 0.9 and 0.1.
  const float drawn = std::clamp(own, lowest, highest);
  return {drawn, 1 - drawn};
}

void WarContestBar::Fill(const Parts& parts, const Side& side, float share) {
  HOTFIX(nullptr, parts, side, share);
  if (parts.background) {
    parts.background->SetSprite(side.background);
    // Set both ways, so an image hidden by an earlier call comes back once there is a sprite.
    parts.background->GetNode().SetActive(side.background != nullptr);
  }
  if (parts.pattern) {
    parts.pattern->SetSprite(side.pattern);
    parts.pattern->GetNode().SetActive(side.pattern != nullptr);
  }
  if (parts.name) parts.name->SetText(side.name);
  if (parts.points) parts.points->SetText(NumHelper::WholeNumber(side.points));
  parts.bar->SetData(share);
}

void WarContestBar::SetSides(const Side& own, const Side& enemy) {
  HOTFIX(this, own, enemy);
  // The bars share the width of the row they lie in, which follows the window's shape.
  for (const Parts* parts : {&own_, &enemy_}) {
    const Node* row = parts->bar->GetNode().PeekParent();
    // Must precede DrawnShares, which divides by MaxWidth. A row that has no width yet leaves the
    // earlier value in place.
    if (row && row->Size().x > 0) parts->bar->MaxWidth = row->Size().x;
  }
  const auto [own_share, enemy_share] = Shares(own.points, enemy.points);
  const auto [own_drawn, enemy_drawn] = DrawnShares(own_share, enemy_share);
  Fill(own_, own, own_drawn);
  Fill(enemy_, enemy, enemy_drawn);
  const Ref<Label> names[] = {own_.name, enemy_.name};
  // Fitted together after both texts are set, since the two names are to match.
  FitLabelsAlike(names);
  // Read after Fill has given the bar its new share; taken earlier, it would place the marker by
  // the previous points.
  const float meets = own_.bar->GetNode().Size().x;
  for (const Ref<Node>& node : {meeting_, meeting_button_}) {
    if (node) node->SetPosition({meets, node->Position().y});
  }
}
