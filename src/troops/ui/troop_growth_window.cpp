/*
 * Holds what the windows for growing a troop share: the bar of food and iron, the price labels,
 * the grid of cards and the way back to the list. Derived windows call these helpers while they
 * draw. What differs between them comes from `look_`, which names the list to return to and the
 * exchanges to offer.
 */
#include "troops/ui/troop_growth_window.h"

#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "home/model/exchange.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

constexpr int kMostCards = 30;
constexpr Vec2 kTipOffset{0.4F, -0.8F};
constexpr float kTipPivot = 0.5F;
constexpr Color kHeldGreen{173 / 255.0F, 1, 49 / 255.0F};
constexpr Color kShortRed{246 / 255.0F, 83 / 255.0F, 86 / 255.0F};

// A capacity of nothing shows a full bar.
float Fill(int64_t held, int64_t most) {
  // 300 of 1200 gives 0.25; without the casts, whole-number division would give 0. Nothing is
  // clamped here, so 1500 of 1200 gives 1.25.
  return most > 0 ? static_cast<float>(held) / static_cast<float>(most) : 1.0F;
}

}  // namespace

void TroopGrowthWindow::OnInit() {
  HOTFIX(this);
  Bind(scrollViewLoop_TroopLoopList, "scrollViewLoop_TroopLoopList");
  OnClick("Image_Bgbb/Rect_Top/GameButton_Close", &TroopGrowthWindow::closeUI);
  OnClick("Image_Bgbb/Rect_Top/Rect_Food", &TroopGrowthWindow::OnMyFoodTipClick);
  OnClick("Image_Bgbb/Rect_Top/Rect_Iron", &TroopGrowthWindow::OnMyIronTipClick);
}

void TroopGrowthWindow::SetText(std::string_view label, const std::string& text) const {
  HOTFIX(this, label, text);
  Child<Label>(label)->SetText(text);
}

void TroopGrowthWindow::ShowHeld() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  const std::string top = "Image_Bgbb/Rect_Top/";
  Child<Label>(top + "Rect_Food/Image_FoodBg/Text_FoodNum")->SetText(player.GetTokText("Food"));
  // What the window calls iron is Mineral in the player's data.
  Child<Label>(top + "Rect_Iron/Image_IronBg/Text_IronNum")->SetText(player.GetTokText("Mineral"));
  Child<Slider>(top + "Rect_Food/Image_FoodBg/Slider_SliderFood")
      ->SetValueSilently(Fill(player.Food(), player.Max_Food()));
  Child<Slider>(top + "Rect_Iron/Image_IronBg/Slider_SliderIron")
      ->SetValueSilently(Fill(player.Mineral(), player.Max_Mineral()));
}

void TroopGrowthWindow::ShowCost(Label& label, int64_t cost, int64_t held) {
  HOTFIX(nullptr, label, cost, held);
  label.SetText("x" + NumHelper::WholeNumber(cost));
  // Holding exactly the cost is enough: for a cost of 100, 100 held is green and 99 is red.
  label.SetTint(held < cost ? kShortRed : kHeldGreen);
}

bool TroopGrowthWindow::CanPayOrOfferExchange(int64_t food, int64_t iron,
                                              std::vector<int64_t> params) const {
  HOTFIX_RETURN(this, food, iron, params);
  const PlayerModel& player = PlayerModel::Instance();
  // Without the leading `::` the name would find this method and not the free function. The price
  // goes first and the amounts held after it, each as food and then iron.
  return ::CanPayOrOfferExchange({food, iron, player.Food(), player.Mineral()},
                                 {look_.both_short, look_.one_short, true}, std::move(params));
}

void TroopGrowthWindow::PrepareGrid(int count) {
  HOTFIX(this, count);
  TroopsItem_New::PrepareGrid(*scrollViewLoop_TroopLoopList, count, kMostCards);
}

Ref<TroopsItem_New> TroopGrowthWindow::CardIn(const Ref<Node>& holder) {
  HOTFIX_RETURN(nullptr, holder);
  // A card already in the holder is used again, so repeated draws do not pile up cards. The
  // holder's first child must therefore be a card.
  const Ref<TroopsItem_New> card = holder->ChildCount() > 0
                                       ? holder->Children().front()->Require<TroopsItem_New>()
                                       : TroopsItem_New::GetTroopsItem(holder);
  // A card that is used again may have been hidden since the last draw.
  card->GetNode().SetActive(true);
  return card;
}

void TroopGrowthWindow::closeUI() {
  HOTFIX(this);
  Close();
  // Which list opens depends on the derived window, while IsShowConvert comes from the shared
  // selection.
  WindowManager::ShowWindow(
      WindowType::Window_TroopList,
      TroopListParam{look_.back_to, TroopSelection::Instance().list.IsShowConvert});
}

void TroopGrowthWindow::OnMyFoodTipClick() {
  HOTFIX(this);
  const Ref<Node> button = Child("Image_Bgbb/Rect_Top/Rect_Food");
  // The tip tells the most food the player can hold, not the amount held, and stands at a fixed
  // offset from the button.
  TipManager::ShowCommonTip(
      Tr("ui_tips_title_Food"),
      Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
      button->WorldPosition() + kTipOffset, kTipPivot, false);
}

void TroopGrowthWindow::OnMyIronTipClick() {
  HOTFIX(this);
  const Ref<Node> button = Child("Image_Bgbb/Rect_Top/Rect_Iron");
  TipManager::ShowCommonTip(
      Tr("ui_tips_title_Iron"),
      Tr("ui_tips_content_Iron", NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral())),
      button->WorldPosition() + kTipOffset, kTipPivot, false);
}

void TroopGrowthWindow::OnBack() {
  HOTFIX(this);
  closeUI();
}
