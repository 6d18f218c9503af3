/*
 * Lays out a tarot draw with every card face up: the turned ones show the reward they gave, the
 * others a reward still to come. Opening the window reads selectSns and openSns from the activity
 * model and fills one cell per chosen reward. CalTotalWeight sums the weights still in play, and
 * SetRewardItemList hands that sum to the unturned cards. Cells are made on first need and kept
 * for later openings.
 */
#include "activities/tarot/tarot_record_window.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "activities/model/activity_model.h"
#include "activities/tarot/tarot_cells.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

ActivityModel& Activities() { return ActivityModel::Instance(); }

bool Won(int sn) {
  const std::vector<int32_t>& open = Activities().openSns;
  return std::ranges::count(open, sn) > 0;
}

}  // namespace

int Window_TarotRewardsRecord::CalTotalWeight() {
  HOTFIX_RETURN(nullptr);
  // Chosen 11, 12 and 13 with weights 30, 20 and 50, and 12 won: the total is 80. A repeated
  // serial counts once, and one without a config adds nothing.
  std::vector<int32_t> waiting;
  for (const int32_t sn : Activities().selectSns) {
    if (!Won(sn) && std::ranges::count(waiting, sn) == 0) waiting.push_back(sn);
  }
  int total = 0;
  for (const int32_t sn : waiting) {
    if (const auto reward = Activities().GetRewardConfig(sn)) {
      total = SaturateAdd(total, reward->getWeight());
    }
  }
  return total;
}

void Window_TarotRewardsRecord::OnInit() {
  HOTFIX(this);
  itemParentTf = Child("ItemParent");
  Bind(GameButton_Close, "Image_Bg/GameButton_Close");
  Bind(GameButton_OK, "Image_Bg/GameButton_Flop");
  OnClick(GameButton_Close, &Window_TarotRewardsRecord::OnCloseUI);
  OnClick(GameButton_OK, &Window_TarotRewardsRecord::OnCloseUI);
}

void Window_TarotRewardsRecord::OnOpen() {
  HOTFIX(this);
  Child<Label>("Image_Bg/GameButton_Flop/Text")->SetText(Tr("UI_Window_HeroLevelUpResult_04"));
  SetRewardItemList();
}

void Window_TarotRewardsRecord::OnClose() {
  HOTFIX(this);
  // The next opening may have another number of cards and activates only its own group, so this
  // one must not stay visible.
  if (tarotDrawCardGroup) tarotDrawCardGroup->SetActive(false);
}

// The won cards keep their places; the others are filled with what may still come, each once.
void Window_TarotRewardsRecord::SetRewardItemList() {
  HOTFIX(this);
  const std::vector<int32_t>& open = Activities().openSns;
  std::deque<int32_t> waiting(Activities().selectSns.begin(), Activities().selectSns.end());
  const int n = static_cast<int>(Activities().selectSns.size());
  selectCount = n;
  const int total = CalTotalWeight();
  if (n == 0) return;
  for (int p = 1; p <= n; ++p) {
    const int i = p - 1;
    int serial = 0;
    const bool turned = i < static_cast<int>(open.size()) && open.at(i) > 0;
    if (turned) {
      serial = open.at(i);
    } else {
      // Won serials are skipped, as their own places show them. With 11, 12, 13 chosen and only 12
      // turned, at place 1, places 2 and 3 get 11 and 13. If the queue runs dry, serial stays 0.
      while (!waiting.empty()) {
        const int32_t next = waiting.front();
        waiting.pop_front();
        if (!Won(next)) {
          serial = next;
          break;
        }
      }
    }
    const Ref<Node> group = FindChild(Format("TarotDrawCardGroup/TarotDrawCardGroup{0}", n));
    if (!group) continue;
    group->SetActive(true);
    tarotDrawCardGroup = group;
    // The key holds the card count too, so layouts never share a cell: place 2 of 5 is 502.
    Ref<TarotDrawCardItem>& cell = drawCardItemDict[GetItemKey(p)];
    // Item names run backwards: of 5 cards, place 1 is item5.
    if (!cell) cell = TarotDrawCardItem::GetItem(group->Find(Format("item{0}", n - p + 1)), p);
    if (turned) {
      cell->SetFrontSide(serial, false, 0);
    } else {
      cell->SetFrontSide(serial, true, total);
    }
    cell->SetClaimed(turned);
  }
}

void Window_TarotRewardsRecord::OnCloseUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_TarotRewardsRecord);
}

void Window_TarotRewardsRecord::OnBack() {
  HOTFIX(this);
  OnCloseUI();
}
