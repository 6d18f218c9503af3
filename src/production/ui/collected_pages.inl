// The bodies of CollectedPages, for the two files that instantiate it.
#pragma once

#include <algorithm>

#include "engine/scene/routine.h"
#include "core/guide_facts.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "production/ui/collected_pages.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace collected_pages {

constexpr int kConfirmSound = 2;
constexpr int kMostCells = 7;
constexpr Vec2 kCellSize{320, 710};
constexpr float kCellSpacing = 5;

}  // namespace collected_pages

template <class Spec>
void CollectedPages<Spec>::OnInit() {
  UseScaleBackEffect();
  Bind(content_, "Content");
  Bind(list_, "Content/ScrollViewLoop");
  Bind(title_, "Content/Rect_Top/Text_Title");
  row_width_ = list_->GetNode().Size().x;
  CloseOnClick("Content/GameButton_Confirm");
  Child<GameButton>("Content/GameButton_Confirm")->SetMusicIndex(collected_pages::kConfirmSound);
}

template <class Spec>
void CollectedPages<Spec>::OnData() {
  records_.clear();
  kinds_.clear();
  pages_.clear();
  name_scale_ = -1;
  for (const int sn : Spec::Ids(DataAs<Param>())) {
    auto record = Spec::Make(sn);
    records_.push_back(record);
    if (std::ranges::find(kinds_, sn) != kinds_.end()) continue;
    kinds_.push_back(sn);
    pages_.push_back(record);
  }
}

template <class Spec>
void CollectedPages<Spec>::OnOpen() {
  content_->SetActive(false);
  list_->LoopState = true;
  list_->Spacing = collected_pages::kCellSpacing;
  list_->ChildSize = collected_pages::kCellSize;
  list_->MaxCount = static_cast<int>(records_.size());
  list_->OnUpdateItem = {this, &CollectedPages::FillCell};
  list_->SetItems(std::min(static_cast<int>(records_.size()), collected_pages::kMostCells),
                  {this, &CollectedPages::FillCell});
  // With nothing collected only the backdrop shows, and a touch on it closes the window.
  if (records_.empty()) return;
  ShowNext();
}

template <class Spec>
void CollectedPages<Spec>::ShowNext() {
  if (pages_.empty()) {
    const int count = static_cast<int>(records_.size());
    title_->SetText(TrCount(Spec::kTitle, count));
    // Fewer cards than the row holds stand in its middle; more show as many whole ones as fit.
    const float step = collected_pages::kCellSize.x + collected_pages::kCellSpacing;
    const int whole = std::max(1, SaturateCast<int>((row_width_ + collected_pages::kCellSpacing) / step));
    const int cards = std::clamp(count, 1, whole);
    list_->GetNode().SetWidth(step * static_cast<float>(cards) - collected_pages::kCellSpacing);
    RebuildLayoutNow(*content_);
    content_->SetActive(true);
    list_->SetItems(count, {this, &CollectedPages::FillCell});
    return;
  }
  const auto record = pages_.front();
  pages_.erase(pages_.begin());
  Action ok_all;
  if (!pages_.empty()) {
    ok_all = {this, [this] {
                pages_.clear();
                ShowNextAtEndOfFrame();
              }};
  }
  if (!Spec::OpenPage(record, {this, &CollectedPages::OnSeen}, ok_all)) ShowNext();
}

template <class Spec>
void CollectedPages<Spec>::OnSeen() {
  GuideFacts& guide = GuideFacts::Instance();
  if (guide.IsGuide()) {
    WindowManager::HideWindow(Spec::kOwnWindow);
    WindowManager::HideWindow(Spec::kBuildingWindow);
    return guide.Next();
  }
  ShowNextAtEndOfFrame();
}

// The page closes itself after its button's action, so the next page opens later.
template <class Spec>
void CollectedPages<Spec>::ShowNextAtEndOfFrame() {
  StartRoutine(this, [this]() -> Routine {
    co_await EndOfFrame();
    ShowNext();
  });
}

template <class Spec>
void CollectedPages<Spec>::FillCell(int index, Ref<Node> cell) {
  if (index >= std::ssize(records_)) return cell->SetActive(false);
  cell->SetActive(true);
  auto& card = *cell->template Require<typename Spec::Cell>();
  Spec::Fill(card, records_.at(index));
  if (name_scale_ < 0) {
    std::vector<std::string> names;
    for (const auto& record : records_) names.push_back(Spec::Name(record));
    name_scale_ = card.NameScale(names);
  }
  card.FitName(name_scale_);
}
