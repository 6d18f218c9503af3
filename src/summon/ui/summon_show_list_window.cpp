/*
 * Shows the results of a summon as a scrolling row of cards and, once confirmed, closes the
 * summon's windows and leads back to the pool or on with the guide. OnInit sets the card template
 * aside; OnOpen sizes the row to the results and starts the loop list, whose callback,
 * UpdateHeroItemInfo, fills each card. The results stay in SummonModel and are read there by
 * index, so that list must not shrink below totalLen while the window is open.
 */
#include "summon/ui/summon_show_list_window.h"

#include <algorithm>

#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/controls/scrollbar.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "summon/ui/summon_cards.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kGuideSteps[] = {120005, 160005, 1051005};
constexpr int kShowWindows[] = {WindowType::Window_SummonShow, WindowType::Window_SummonShowS3,
                                WindowType::Window_SummonShowS4, WindowType::Window_SummonShowS5};
constexpr Vec2 kCardSize{300, 710};
constexpr float kSpacing = 5;

}  // namespace

void Window_SummonShowList::OnInit() {
  HOTFIX(this);
  Bind(GameButton_Confirm, "GameButton_Confirm");
  Bind(title_text, "Content/Rect_Top/Text_Title");
  Bind(ScrollViewLoop, "Content/ScrollViewLoop");
  BuildTrainHeroItemScript = FindChild("Item", Ref<Node>(ScrollViewLoop->GetNode()));
  if (!BuildTrainHeroItemScript) throw std::runtime_error("the result list has no card \"Item\"");
  // Kept out of the list, which takes every child of its content for a cell.
  BuildTrainHeroItemScript->SetActive(false);
  BuildTrainHeroItemScript->SetParent(ViewRoot());
  // Read once, before OnOpen narrows the node. Read at each opening, it would give the width
  // fitted to the previous results, and the row could not grow again.
  row_width_ = ScrollViewLoop->GetNode().Size().x;
  OnClick(GameButton_Confirm, &Window_SummonShowList::OnBack);
}

void Window_SummonShowList::OnOpen() {
  HOTFIX(this);
  SummonModel& model = SummonModel::Instance();
  totalLen = static_cast<int>(model.SummonResultList.size());
  // One artifact is named as one.
  title_text->SetText(model.CurSummonType == SummonTypeEnum::Artifact
                          ? TrCount("artifact_summon_finished_claim_title_001", totalLen)
                          : Tr("training_finished_claim_title_001"));
  BuildTrainHeroItemScript->SetActive(false);

  ScrollViewLoop->LoopState = true;
  ScrollViewLoop->Spacing = kSpacing;
  ScrollViewLoop->ChildSize = kCardSize;
  ScrollViewLoop->MaxCount = totalLen;
  const Ref<Node> content = ScrollViewLoop->Content();
  // Only the shortfall is added, so cards already in the content are used again. The template is
  // inactive, hence each copy is switched on.
  while (static_cast<int>(content->Children().size()) < std::min(totalLen, kPoolSize)) {
    CanvasUIHelper::AddChild(content, BuildTrainHeroItemScript)->SetActive(true);
  }
  // Fewer cards than the row holds stand in its middle, not at its left with the rest left bare;
  // more are shown as many whole ones as fit, with none cut at the edge.
  const int whole =
      std::max(1, SaturateCast<int>((row_width_ + kSpacing) / (kCardSize.x + kSpacing)));
  // Since n cards take 305n - 5, a width of 1000 gives 1005 / 305, or 3 whole cards. Seven results
  // then make a row of 3 * 300 + 2 * 5 = 910, and two make 605. With no results the row is still
  // one card wide, and `whole` being at least 1 keeps the clamp's range valid.
  const int cards = std::clamp(totalLen, 1, whole);
  const float fitted =
      kCardSize.x * static_cast<float>(cards) + kSpacing * static_cast<float>(cards - 1);
  ScrollViewLoop->GetNode().SetWidth(fitted);
  RebuildLayoutNow(*ScrollViewLoop->GetNode().Parent());
  // The list shows a few cards at a time; their names are measured all at once, here.
  name_scale_ = 1;
  // Any card can measure for all, as they are copies of one template. This has to come before
  // InitScrollView, because filling a card applies the scale.
  if (!content->Children().empty()) {
    std::vector<std::string> names;
    for (const msg::DBonus& entry : model.SummonResultList) names.push_back(NameOf(entry));
    name_scale_ = content->Children().front()->Require<SummonHeroItemScript>()->NameScale(names);
  }
  ScrollViewLoop->OnUpdateItem = {WhileOpen(), [this](int index, Ref<Node> item) {
                                    UpdateHeroItemInfo(index, std::move(item));
                                  }};
  ScrollViewLoop->InitScrollView(0, true, false);
  // The bar under the row tells that more cards lie further along; with all in view it has
  // nothing to tell.
  if (ScrollViewLoop->NewScrollbar) {
    ScrollViewLoop->NewScrollbar->GetNode().SetActive(totalLen > whole);
  }
  model.RequestSummonInfo();
  for (const int step : kGuideSteps) GuideFacts::Instance().Add(step, GameButton_Confirm);
}

void Window_SummonShowList::UpdateHeroItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  const Ref<SummonHeroItemScript> card = item->Require<SummonHeroItemScript>();
  if (index >= totalLen) return card->Hide();
  card->Show();
  const msg::DBonus& entry = SummonModel::Instance().SummonResultList.at(index);
  const int sn = entry.getAmountType();
  switch (SummonBonusType(entry.getType())) {
    case SummonBonusType::Troop:
      if (const auto row = ConfTroops::Get(sn)) card->SetTroopData(*row);
      break;
    case SummonBonusType::Artifact:
      if (const auto row = ConfArtifacts::Get(sn)) card->SetArtifactData(*row);
      break;
    case SummonBonusType::Item:
      if (const auto row = ConfItem::Get(sn)) card->SetItemData(*row, entry.getAmount());
      break;
    // Every type but the three above is looked up as a hero. In all four cases a missing row
    // leaves the card with the content it had.
    default:
      if (const auto row = ConfHero::Get(sn)) card->SetData(*row);
      break;
  }
  card->FitName(name_scale_);
}

std::string Window_SummonShowList::NameOf(const msg::DBonus& entry) {
  HOTFIX_RETURN(this, entry);
  const int sn = entry.getAmountType();
  // Has to pick the same tables as UpdateHeroItemInfo, or the shared scale would be measured on
  // names that the cards do not show. An entry without a row counts as an empty name.
  switch (SummonBonusType(entry.getType())) {
    case SummonBonusType::Troop:
      if (const auto row = ConfTroops::Get(sn)) return Tr(row->name);
      break;
    case SummonBonusType::Artifact:
      if (const auto row = ConfArtifacts::Get(sn)) return Tr(row->name);
      break;
    case SummonBonusType::Item:
      if (const auto row = ConfItem::Get(sn)) return Tr(row->name);
      break;
    default:
      if (const auto row = ConfHero::Get(sn)) return Tr(row->name);
      break;
  }
  return {};
}

void Window_SummonShowList::OnBack() {
  HOTFIX(this);
  SummonModel::Instance().RequestSummonInfo();
  for (const int id : kShowWindows) WindowManager::HideWindow(id);
  WindowManager::HideWindow(WindowType::Window_SummonShowList);
  GuideFacts& guide = GuideFacts::Instance();
  // During the guide the pool is not reopened: the guide moves to its next step and UIFaceManager
  // takes over.
  if (!guide.IsGuide()) {
    SummonModel::Instance().ReopenCurrentSummonWindow();
  } else {
    guide.Next();
    UIFaceManager::Show();
  }
}

void Window_SummonShowList::OnClose() {
  HOTFIX(this);
  // Pairs with the Add calls in OnOpen through the same kGuideSteps, so that none of these steps
  // stays registered after the window closes.
  for (const int step : kGuideSteps) GuideFacts::Instance().Remove(step);
  Dispose();
}
