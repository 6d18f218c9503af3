/*
 * Lets the player pick rewards group by group and sends the picks to the server. Opening the
 * window first tidies the stored picks in the activity model, then builds one cell per reward
 * group, and each cell calls back into SelectCallback, which decides whether the send button is
 * enabled. A count-down runs beside this and hides the window once the activity is over. The top
 * bar is a plain helper that holds its own controls, while the window that owns it wires the
 * clicks and refreshes it.
 */
#include "activities/tarot/tarot_select_window.h"

#include <algorithm>

#include "activities/model/activity_model.h"
#include "activities/tarot/tarot_cells.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

ActivityModel& Activities() { return ActivityModel::Instance(); }

constexpr float kFirstGroupTop = -48;
constexpr float kGroupGap = 10;
constexpr float kGroupHeight = 530;
constexpr float kContentTop = -5;
constexpr int kFramesBetweenCountDowns = 10;
// The three offsets are added to the world position of the tapped button, whereas kHelpTipAt is
// passed on as a fixed place.
constexpr Vec2 kFoodTipOffset{0.9F, -0.8F};
constexpr Vec2 kIronTipOffset{0, -0.8F};
constexpr Vec2 kGemTipOffset{-0.4F, -0.7F};
constexpr Vec2 kHelpTipAt{-120, 290};
constexpr float kTipPivot = 0.5F;

float Share(int64_t amount, int64_t capacity) {
  // A capacity of 0 counts as 1, which keeps the division defined. The result isn't capped here:
  // 150 of 100 gives 1.5.
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

// ---- The top bar

void TarotTopBar::Bind(UIView& view, int window) {
  HOTFIX(this, view, window);
  // Kept for OnGemAddClick, which names this window as the one to come back to. Bind has to run
  // before the other methods, since they use the controls it finds.
  window_ = window;
  view.Bind(foodResSlider, "Rect_Top/ResourceGroup/Rect_Food/Slider_SliderFood");
  view.Bind(ironResSlider, "Rect_Top/ResourceGroup/Rect_Mineral/Slider_SliderMineral");
  view.Bind(foodText, "Rect_Top/ResourceGroup/Rect_Food/Text_FoodNums");
  view.Bind(ironText, "Rect_Top/ResourceGroup/Rect_Mineral/Text_MineralNums");
  view.Bind(foodBtn, "Rect_Top/ResourceGroup/Rect_Food");
  view.Bind(ironBtn, "Rect_Top/ResourceGroup/Rect_Mineral");
  view.Bind(GameButton_Gem, "Rect_Top/Rect_Gem");
  view.Bind(GameButton_GemAdd, "Rect_Top/Rect_Gem/GemBtn");
  view.Bind(Text_Gem, "Rect_Top/Rect_Gem/Text_GemNum");
  view.Bind(GameButton_Tip, "Rect_Top/GameButton_Info");
}

void TarotTopBar::RefreshTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  foodResSlider->SetValue(Share(player.Food(), player.Max_Food()));
  ironResSlider->SetValue(Share(player.Mineral(), player.Max_Mineral()));
  foodText->SetText(player.GetTokText("Food"));
  ironText->SetText(player.GetTokText("Mineral"));
  Text_Gem->SetText(NumHelper::WholeNumber(player.Gem()));
}

void TarotTopBar::OnClickFood() {
  HOTFIX(this);
  TipManager::ShowCommonTip(
      Tr("ui_tips_title_Food"),
      Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
      foodBtn->GetNode().WorldPosition() + kFoodTipOffset, kTipPivot, false);
}

void TarotTopBar::OnClickIron() {
  HOTFIX(this);
  TipManager::ShowCommonTip(
      Tr("ui_tips_title_Iron"),
      Tr("ui_tips_content_Iron", NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral())),
      ironBtn->GetNode().WorldPosition() + kIronTipOffset, kTipPivot, false);
}

void TarotTopBar::OnGemClick() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                            GameButton_Gem->GetNode().WorldPosition() + kGemTipOffset, kTipPivot,
                            false);
}

// Closing the shop brings the tarot back.
void TarotTopBar::OnGemAddClick() {
  HOTFIX(this);
  WindowMemoryManager::ShowWindow(window_, {}, WindowType::Window_Shop,
                                  ShopParam{.OpenShopType = OpenShopType::Gems});
}

void TarotTopBar::OnClickTip() {
  HOTFIX(this);
  TipManager::ShowBigCommonTip("", Tr("UI_Window_tarot_tip_help_new"), kHelpTipAt);
}

// ---- The window

void Window_TarotSelect::OnInit() {
  HOTFIX(this);
  // The bar's controls must be bound before the OnClick calls below can attach to them.
  top_.Bind(*this, WindowType::Window_TarotSelect);
  Bind(Text_Time, "Rect_Top/Rect_Time/Image_Bg/Layout_Time/Text");
  Bind(GameButton_Close, "Rect_Top/GameButton_Close");
  Bind(GameButton_Generate, "Rect_Bottom/GameButton");
  Bind(Text_Desc, "Rect_Bottom/Text_Desc");
  itemParentTf = Child("ScrollView/Viewport/Content");
  OnClick(top_.foodBtn, [this] { top_.OnClickFood(); });
  OnClick(top_.ironBtn, [this] { top_.OnClickIron(); });
  OnClick(top_.GameButton_Gem, [this] { top_.OnGemClick(); });
  OnClick(top_.GameButton_GemAdd, [this] { top_.OnGemAddClick(); });
  OnClick(top_.GameButton_Tip, [this] { top_.OnClickTip(); });
  OnClick(GameButton_Close, &Window_TarotSelect::OnCloseUI);
  OnClick(GameButton_Generate, &Window_TarotSelect::OnClickGenerate);
  // Taps on the disabled button arrive through this separate event, so the player gets a reason
  // instead of silence.
  On(GameButton_Generate->onUnEnableClick(), &Window_TarotSelect::OnGenerateLocked);
}

void Window_TarotSelect::OnOpen() {
  HOTFIX(this);
  // Both clean-ups come before InitRewardPool, so the cells are built after stale picks have been
  // dealt with.
  Activities().CheckSelectRewardTime();
  // A pick that no group offers any more could never be dropped here, and would hold the choice
  // up until it grew old.
  Activities().DropUnofferedSelections();
  top_.RefreshTokenUI();
  InitRewardPool();
  // Has to follow InitRewardPool: the button's state depends on the cells and on the
  // sumSelectCount gathered there.
  SelectCallback();
  SetEndTime();
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] { top_.RefreshTokenUI(); });
  On(RunTimer::Instance().OnUpdate, &Window_TarotSelect::OnUpdate);
}

void Window_TarotSelect::OnUpdate() {
  HOTFIX(this);
  // The frame test limits the work to one refresh in ten frames, about six a second at 60 frames
  // per second.
  if (Clock::Frame() % kFramesBetweenCountDowns == 0) SetEndTime();
}

void Window_TarotSelect::InitRewardPool() {
  HOTFIX(this);
  // The sum is built up again at each opening; without the reset, the counts of the last opening
  // would be added in.
  sumSelectCount = 0;
  ClearTarotData();
  float y = kFirstGroupTop;
  for (const msg::DActivityTarotRewardPoolConf& group : Activities().GetRewardGroupDict()) {
    // Keyed by group number, so a cell that survived ClearTarotData is filled again rather than
    // made twice.
    Ref<TarotSelectGroupItem>& cell = rewardPoolItemDict[group.getGroup()];
    if (!cell)
      cell =
          TarotSelectGroupItem::GetItem(itemParentTf, {this, &Window_TarotSelect::SelectCallback});
    sumSelectCount += cell->InitData(group.getGroup(), &group);
    Node& node = cell->GetNode();
    // y starts at -48 and drops 530 per group, so the first two cells stand at -38 and -568. After
    // two groups y is -1108, and the content below becomes 1108 high.
    node.SetPosition({node.Position().x, y + kGroupGap});
    y -= kGroupHeight;
  }
  itemParentTf->SetPosition({itemParentTf->Position().x, kContentTop});
  itemParentTf->SetSize({0, -y});
  Text_Desc->SetText(Tr("tarot_suit_select_desc_txt", sumSelectCount));
}

// A choice of another activity leaves nothing to reuse.
void Window_TarotSelect::ClearTarotData() {
  HOTFIX(this);
  int stamp = 0;
  int activity = 0;
  Activities().GetSelectRewardTime(stamp, activity);
  // The same activity keeps its cells. For another one, every node is destroyed before the map is
  // emptied, because the map is how this window reaches them.
  if (activity == Activities().tarotActivitySn) return;
  for (auto& [group, cell] : rewardPoolItemDict) {
    if (!cell) continue;
    cell->ClearData();
    cell->GetNode().Destroy();
  }
  rewardPoolItemDict.clear();
}

// Every group must hold exactly its count, so that what is sent is what the server asks for.
void Window_TarotSelect::SelectCallback() {
  HOTFIX(this);
  // No cells at all must not pass as complete, as the loop would then find nothing to object to.
  bool complete = !rewardPoolItemDict.empty();
  for (const auto& [group, cell] : rewardPoolItemDict) {
    if (cell && static_cast<int>(cell->SelectedList().size()) != cell->maxSelectCount)
      complete = false;
  }
  // Groups that each ask for 0 picks would count as complete, so the sum must be above 0 as well.
  GameButton_Generate->SetButtonEnable(complete && sumSelectCount > 0);
}

// A deal waits for every suit's picks: a tap on the grey button says how many are missing.
void Window_TarotSelect::OnGenerateLocked() {
  HOTFIX(this);
  int missing = 0;
  for (const auto& [group, cell] : rewardPoolItemDict) {
    if (cell)
      missing += std::max(cell->maxSelectCount - static_cast<int>(cell->SelectedList().size()), 0);
  }
  if (missing > 0) TipManager::ShowErrorTip(Tr("tarot_suit_select_missing", missing), 0, false);
}

void Window_TarotSelect::OnClickGenerate() {
  HOTFIX(this);
  if (!GameButton_Generate->IsButtonEnable) return;
  // Only the picks the groups show, in the order they were made.
  const auto shown = [this](int32_t sn) {
    // Looks through the cells' own lists. If the model lists 7, 3, 9 and the cells hold only 3 and
    // 7, the request carries 7, 3.
    return std::ranges::any_of(rewardPoolItemDict, [sn](const auto& entry) {
      return entry.second && std::ranges::count(entry.second->SelectedList(), sn) > 0;
    });
  };
  msg::CSActivityTarotSelectPool request;
  for (const int32_t sn : Activities().GetSelectRewardList()) {
    if (shown(sn)) request.addSelectSns(sn);
  }
  Net::Send(request, true);
}

void Window_TarotSelect::SetEndTime() {
  HOTFIX(this);
  const int left =
      SaturateCast<int>(static_cast<double>(Activities().tarotEndTime) * 0.001 - Now());
  // Less than a whole second left, or the tarot switched off, hides the window. OnOpen calls this
  // too, so an activity that is already over closes it straight away.
  if (left < 1 || !Activities().TarotSwitch()) return OnCloseUI();
  Text_Time->SetText(Tr("summon_main_panel_desc_002", TimeHelper::ToTimeText4(left)));
}

void Window_TarotSelect::OnCloseUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_TarotSelect);
}

void Window_TarotSelect::OnBack() {
  HOTFIX(this);
  OnCloseUI();
}
