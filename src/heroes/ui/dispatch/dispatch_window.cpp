/*
 * Shows the model's tasks in a virtual list and passes renewal and collection on as requests.
 * OnOpen subscribes to the model's notices and then asks for the data; the full notice leads to
 * FillTaskList, which copies the visible tasks into showingTask and has the list draw its rows
 * through ProvideRow. A single-task notice redraws one row at most. The refresh button's state is
 * worked out again from showingTask after either notice.
 */
#include "heroes/ui/dispatch/dispatch_window.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/config_extend.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/controls/virtual_list.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/dispatch_task_key.h"
#include "heroes/ui/dispatch/dispatch_cells.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kGuideFirstStep = 1180001;
constexpr int kGuideLastStep = 1180004;
// The last step is not among these, so closing the window does not remove it. It has the same
// number as Window_HeroSelect::kGuideStep, the picker inside the task window.
constexpr std::array kGuideSteps = {1180001, 1180002, 1180003};

}  // namespace

void Window_HeroDispatch::OnInit() {
  HOTFIX(this);
  Bind(list_, "Scroll_Task");
  OnClick("Rect_Top/GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("Rect_Top/GameButton_Tips", [this] {
    TipManager::ShowBottomAnchorTip("", Tr("UI_dispatch_tips_006"),
                                    Child("Rect_Top/GameButton_Tips")->WorldPosition());
  });
  OnClick("Rect_Header/btn_refresh", &Window_HeroDispatch::ConfirmRefresh);
  // The greyed button skips the price question and goes straight to Refresh, which answers with a
  // tip when no task can be dispatched.
  On(Child<GameButton>("Rect_Header/btn_refresh")->onUnEnableClick(), [this] { Refresh(); });
  OnClick("Rect_Header/btn_level",
          [] { WindowManager::ShowWindow(WindowType::Window_HeroDispatchTaskLevel); });
  OnClick("Rect_Header/btn_receiveAll", [] {
    // With nothing to collect, no request is sent.
    if (!DispatchModel::Instance().GetAllCanGerRewardTaskID().empty()) SendTakeAllDispatchReward();
  });
}

void Window_HeroDispatch::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::OnRefreshDispatchList, &Window_HeroDispatch::FillTaskList);
  Listen<DispatchTaskPtr>(ApplicationCMD::OnRefreshSingleDispatchTask,
                          &Window_HeroDispatch::RefreshSingleTask);
  RunTimer::Instance().OnUpdate.Add({WhileOpen(), this, &Window_HeroDispatch::OnFrame});
  // Hidden until FillTaskList knows whether any reward is waiting.
  Child("Rect_Header/btn_receiveAll")->SetActive(false);
  Child<Label>("Rect_Top/txt_title")->SetText(Tr(DispatchTaskKey::task_list_title));
  Child<Label>("Rect_Header/btn_refresh/Text")->SetText(Tr(DispatchTaskKey::task_list_btn_refresh));
  Child<Label>("Rect_Header/txt_subTitle")->SetText(Tr(DispatchTaskKey::task_list_time_title));
  Child<Label>("txt_level")
      ->SetText(Tr(DispatchTaskKey::task_list_btn_level, DispatchModel::Instance().Level));
  // Taken before the data is requested, because ProvideRow hands this position to each row it
  // fills.
  bag_position_ = Child("BagPos")->WorldPosition();
  // Comes after the subscriptions above, so that the answer finds its listeners in place.
  DispatchModel::RequestDispatchInfo();
}

void Window_HeroDispatch::OnClose() {
  HOTFIX(this);
  for (const int step : kGuideSteps) GuideManager::Instance().Remove(step);
}

// Runs for each full notice, whether it follows the opening, a renewal or a collection, so
// everything here must bear repeating. The list is set up the first time only; afterwards its
// count changes and its rows are redrawn.
void Window_HeroDispatch::FillTaskList() {
  HOTFIX(this);
  const DispatchModel& model = DispatchModel::Instance();
  Child<Label>("Rect_Header/Rect_Time/txt_time")->SetText(model.ResetTimeString());
  Child<Label>("txt_level")->SetText(Tr(DispatchTaskKey::task_list_btn_level, model.Level));
  // The floor of 0 comes before the cast, since a negative count would turn into a huge unsigned
  // one and show the whole list. A count of 5 with 3 tasks gives 3, and a count of -1 gives 0.
  const size_t count =
      std::min(static_cast<size_t>(std::max(model.GetShowTaskCount(), 0)), model.TaskList.size());
  showingTask.assign(model.TaskList.begin(), model.TaskList.begin() + static_cast<long>(count));
  const int rows = static_cast<int>(count);
  // A negative value means not yet measured. It must be reset before the list is filled, so that
  // the first row drawn measures the new set of names.
  title_scale_ = -1;
  if (list_->IsInitialized()) {
    // The flag is up only during these two calls. Rows provided by the first Init or by later
    // scrolling therefore do not hold their taps.
    refilling_ = true;
    list_->SetCount(rows, true);
    list_->Refresh();
    refilling_ = false;
  } else {
    list_->Init(rows, {this, &Window_HeroDispatch::ProvideRow});
  }
  BeginGuide();
  Child("Text_NoData")->SetActive(count < 1);
  const bool collect = model.IsAnyTaskCanGetReward();
  Child("Rect_Header/btn_receiveAll")->SetActive(collect);
  Node& list = list_->GetNode();
  // Only the top edge moves; the other three keep their offsets. With the collect button shown,
  // the list begins 107.4 units lower.
  list.SetOffsets(list.OffsetMin(), {list.OffsetMax().x, collect ? kListTopWithCollect : kListTop});
  ShowRefresh();
}

// Gives the list a row for the index. An exception on the way, such as an index past showingTask,
// is logged and the row is still returned, so one bad entry does not stop the rest of the list.
Ref<Node> Window_HeroDispatch::ProvideRow(int index) {
  HOTFIX_RETURN(this, index);
  const Ref<HeroDispatchTaskItemScript> row = list_->NewRow<HeroDispatchTaskItemScript>("Item");
  try {
    const DispatchTaskPtr& shown = showingTask.at(static_cast<size_t>(index));
    // Must be read before SetData replaces the row's task. A row that had no task yet counts as
    // moved too.
    const bool moved = !row->Task() || row->Task()->TaskGUID != shown->TaskGUID;
    row->SetData(shown, index, bag_position_);
    // During a refill, a row that now stands for another task holds its taps, so that a tap meant
    // for the earlier task does not act on the new one.
    if (refilling_ && moved) row->HoldTaps();
    // The first row after a fill measures the names of all shown tasks, and the later rows reuse
    // that scale, so the titles share one size.
    if (title_scale_ < 0) title_scale_ = row->TitleScale(showingTask);
    row->FitTitle(title_scale_);
  } catch (const std::exception& error) {
    LogError(" task index = {} , error   {}  ", index, error.what());
  }
  return row->GetNode();
}

// The argument only supplies the Sn to look for; the row is drawn from the entry in showingTask.
// Work stops at the first match, and a task that is not shown changes nothing.
void Window_HeroDispatch::RefreshSingleTask(const DispatchTaskPtr& task) {
  HOTFIX(this, task);
  if (!task) return;
  LogInfo("RefreshSingleDispatchTask  {}", task->Sn());
  for (size_t i = 0; i < showingTask.size(); ++i) {
    if (showingTask[i]->Sn() != task->Sn()) continue;
    LogInfo("    >>>>find task item,  index = {}", i);
    // A task scrolled out of view has no row to redraw. Only the refresh button is then brought up
    // to date, and ProvideRow draws the task when it scrolls in.
    if (const Ref<Node> row = list_->RowAt(static_cast<int>(i))) {
      const Ref<HeroDispatchTaskItemScript> cell = row->Require<HeroDispatchTaskItemScript>();
      cell->SetData(showingTask[i], static_cast<int>(i), bag_position_);
      if (title_scale_ >= 0) cell->FitTitle(title_scale_);
    }
    return ShowRefresh();
  }
}

void Window_HeroDispatch::OnFrame() {
  HOTFIX(this);
  // Rewrites the time on every 30th frame, about twice a second at 60 frames per second, to spare
  // the text a rebuild on each frame.
  if (Clock::Frame() % kFramesPerClock == 0) {
    Child<Label>("Rect_Header/Rect_Time/txt_time")
        ->SetText(DispatchModel::Instance().ResetTimeString());
  }
}

void Window_HeroDispatch::ShowRefresh() {
  HOTFIX(this);
  // An empty list also greys the button, since any_of finds nothing in it.
  Child<GameButton>("Rect_Header/btn_refresh")
      ->SetButtonEnable(std::ranges::any_of(
          showingTask, [](const DispatchTaskPtr& task) { return task->CanDispatch(); }));
}

void Window_HeroDispatch::ConfirmRefresh() {
  HOTFIX(this);
  // The question names its price, as the other gem questions do.
  const int price = ConfigExtend::GetInteger("DISPATCH_REFRESH_COST");
  // Confirming runs Refresh, which tests the tasks and the gems again, as either may have changed
  // while the question stood open. A price of 1 selects the singular wording.
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirm1,
      TwiceTokenConfirm1Param{
          .TitleText = Tr(DispatchTaskKey::task_list_refresh_title),
          .DescText = Tr(price == 1 ? DispatchTaskKey::task_list_refresh_description_one
                                    : DispatchTaskKey::task_list_refresh_description,
                         NumHelper::WholeNumber(price)),
          .Action_Confirm = Handle(&Window_HeroDispatch::Refresh),
          .NeedGemNum = price,
      });
}

// Reached from the confirmed question and from the greyed button. Nothing on screen changes here
// after the request; the list is redrawn when the notice for it arrives.
void Window_HeroDispatch::Refresh() {
  HOTFIX(this);
  if (std::ranges::none_of(showingTask,
                           [](const DispatchTaskPtr& task) { return task->CanDispatch(); }))
    return TipManager::ShowErrorTip("UI_dispatch_tips_005");
  // Holding exactly the price is enough.
  if (PlayerFacts::Instance().gem() >= ConfigExtend::GetInteger("DISPATCH_REFRESH_COST")) {
    return SendRefreshDispatchTasks();
  }
  // This window comes back when the shop closes.
  ShowNotEnoughGemsWith({Owner::Forever(), [] {
                           WindowMemoryManager::ShowWindow(
                               WindowType::Window_HeroDispatch, {}, WindowType::Window_Shop,
                               ShopParam{.OpenShopType = OpenShopType::Gems});
                         }});
}

// Called on each fill of the list. Until the last step is complete, the guide goes back to its
// first step each time.
void Window_HeroDispatch::BeginGuide() {
  HOTFIX(this);
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsCompleteAccwiz(kGuideLastStep)) return;
  guide.ResetAccwiz(kGuideFirstStep);
  guide.SetAccwiz(kGuideFirstStep);
}
