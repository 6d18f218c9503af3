/*
 * Runs the windows in which an item is used. Window_BagUseItem1Script lets the player choose how
 * many resource packs or talent orb pouches to use, and Window_BagUseItem3Script uses one item
 * that yields an amount of production. Both call ShowItem first, because it sets the confItem and
 * m_ItemId that the later steps read. If too much of a gain would not fit the store,
 * Window_BagUseItem2Script asks before anything is sent. Window_AddItemScript uses a single item
 * and asks first while a boost is running.
 */
#include "items/ui/use_item_windows.h"

#include <algorithm>

#include "assets/effects/shader_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "items/ui/boost_badge.h"
#include "items/ui/energy_refill.h"
#include "items/ui/reward_face.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/count_stepper.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"

namespace {

// A mine team's flask is used on a team in the mine war, not from the bag. The text that says why
// an item cannot be used here, or none.
std::string WhyNotUsableHere(const ConfItem& item) {
  return item.useType == ItemUseType::kMineEnergy ? "use_item_in_mine_war" : WhyWastedNow(item);
}

void WarnOfOverflow(int dialog, int sn, int count, int64_t excess) {
  // The window that asked closes as soon as the warning is up, so these actions are owned by no
  // window and capture plain values instead of `this`. Going back opens the window anew for the
  // same item.
  const Action go_back(Owner::Forever(), [=] {
    WindowManager::ShowWindow(dialog, UseItemParam{sn});
    WindowManager::HideWindow(WindowType::Window_BagUseItem2);
  });
  const Action use_anyway(Owner::Forever(), [=] {
    SendItemUse(sn, count);
    WindowManager::HideWindow(WindowType::Window_BagUseItem2);
  });
  // The buttons are crossed on purpose of their labels: the one named Cancel uses the item anyway,
  // while the one named Notarize reads as cancel and, like the close button, leads back.
  WindowManager::ShowWindow(
      WindowType::Window_BagUseItem2,
      OverflowWarningParam{.CloseAc = go_back,
                           .Title = Tr("use_item_desc_error_title"),
                           .Info = Tr("use_item_desc_error_002", NumHelper::ToNumberString(excess)),
                           .Cancel = Tr("use_item_btn_001"),
                           .CancelAc = use_anyway,
                           .Notarize = Tr(kCancelKey),
                           .NotarizeAc = go_back});
}

void AskWhileBoosted(int sn, const msg::DHumanBuff& boost) {
  const auto running = ConfItem::Get(boost.getSn());
  const auto close = [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); };
  const auto use = [=] {
    // As in the overflow warning, it is the dialog's Cancel button that uses the item.
    // ConfirmRefill is called on that tap, not when the dialog opens.
    SendItemUse(sn, 1, ConfirmRefill(sn));
    close();
  };
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr("use_relic_panel_tital"),
                         .InfoID = Tr("use_relic_panel_desc", running ? Tr(running->name) : "",
                                      TimeLeftText(SecondsLeft(boost))),
                         .NotarizeAc = {Owner::Forever(), close},
                         .CancelAc = {Owner::Forever(), use},
                         .NotarizeID = "level_up_high_rarity_btn_001",
                         .CancelID = "level_up_high_rarity_btn_002",
                         .OpenType = OpenTwiceNotarizeType::TwoButton_Ok_Cancel});
}

void SetGrey(const Ref<Node>& button, bool grey) {
  ShaderManager::SetEffect(button, grey ? ShaderType::ImageGray : ShaderType::None);
}

}  // namespace

void UseResourceItemWindow::ShowItem() {
  HOTFIX(this);
  m_ItemId = DataAs<Param>().itemId;
  const ItemPtr owned = ItemModel::Instance()[m_ItemId];
  // An item that is not held counts as one, so the window still has an amount to show.
  m_ItemNum = owned ? owned->Num : 1;
  confItem = ConfItem::Get(m_ItemId);

  // Whoever follows fills these; nothing of the last item may stay.
  SetText("Image_Bg/Text_Info", "");
  SetShown("Image_Bg/Rect_Token", false);
  SetShown("Rect_Nums/Text_Prompt", false);
  SetShown("Image_Bg/Image_Icon", static_cast<bool>(confItem));
  SetText("Text_Title", confItem ? Tr(confItem->name) : "");
  SetText("Image_Bg/Text_Num", FormatShown("<color=#A1CAEC>x</color> {0}", m_ItemNum));
  ShowGrade(*Child("Image_Bg/Picture"), confItem);
  if (confItem) SetIcon(Child<Image>("Image_Bg/Image_Icon"), IconType::Item, confItem->icon);
}

// What fits of the gain, and never less than is held: rewards can leave more than the store holds.
void UseResourceItemWindow::ShowStore(const ResourceStore& store, int64_t shown_gain) {
  HOTFIX(this, store, shown_gain);
  // With 900 held, a gain of 300 and room for 1000, this gives 1000. With 1200 held it stays at
  // 1200, since the capped sum of 1000 is less than what is there.
  const int64_t stored = std::max(store.held, std::min(store.held + shown_gain, store.capacity));
  // The share is capped at a full bar even when more is held than fits. A capacity of 0 is divided
  // as 1, which avoids a division by zero.
  const float share = static_cast<float>(std::min(stored, store.capacity)) /
                      static_cast<float>(std::max<int64_t>(store.capacity, 1));
  SetShown("Image_Bg/Rect_Token", true);
  // The view of a pouch hides the slider, so it is turned on again here for a store.
  SetShown("Slider_SliderToken", true);
  Child<Slider>("Slider_SliderToken")->SetValue(share);
  SetText("Text_TokenNum", NumHelper::ToNumberString(stored));
  SetIcon(Child<Image>("Image_Token"), IconType::Token,
          store.is_food ? "icon_resource_food" : "icon_resource_iron");
}

void UseResourceItemWindow::ShowGain(const ResourceStore& store, int64_t gain) {
  HOTFIX(this, store, gain);
  SetText("Image_Bg/Text_Info", Tr(store.is_food ? "use_item_desc_food" : "use_item_desc_iron",
                                   NumHelper::ToNumberString(gain)));
  SetShown("Rect_Nums/Text_Prompt", store.Excess(gain) > 0);
}

void UseResourceItemWindow::UseUnlessWasted(int count, int64_t excess) {
  HOTFIX(this, count, excess);
  // A small loss is accepted: with a protectNum of 500, an excess of 200 is sent at once and one
  // of 501 opens the warning, with nothing sent yet. The prompt in ShowGain is stricter and
  // appears for any excess. confItem must be set; callers ensure it by having a store first.
  if (excess > confItem->protectNum) return WarnOfOverflow(Id(), m_ItemId, count, excess);
  SendItemUse(m_ItemId, count);
}

void Window_BagUseItem1Script::OnInit() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("GameButton_Use", &Window_BagUseItem1Script::OnUseClick);
  BindStepButton("Rect_Nums/AddButton", 1);
  BindStepButton("Rect_Nums/DelButton", -1);
}

void Window_BagUseItem1Script::BindStepButton(std::string_view name, int step) {
  HOTFIX(this, name, step);
  OnClick(name, [this, step] {
    if (step < 0 && m_CurAddNum <= 1) return CountStepper::SayAtLeastOne();
    // Short of all that is held, it is the store that has no room for more.
    if (step > 0 && m_CurAddNum >= m_AddMaxNum) {
      // With 10 held and room for 4 the limit is 4, so the player is told about room. With 3 held
      // and a limit of 3, it is the number held.
      return CountStepper::SayAtMost(m_AddMaxNum >= m_ItemNum ? CountStepper::Most::kHeld
                                                              : CountStepper::Most::kRoom);
    }
    Choose(m_CurAddNum + step);
  });
  // Holding the button gives no message at the ends: Choose clamps the count, so it just stays at
  // 1 or at the most.
  On(Child<UIButton>(name)->onPress, [this, step](bool held, int) {
    if (held) Choose(m_CurAddNum + step);
  });
}

void Window_BagUseItem1Script::OnData() {
  HOTFIX(this);
  ShowItem();
  PackCounts counts;
  // Store() has a value only when confItem is set, so the row can be read here.
  if (const auto store = Store()) counts = PackCounts::For(*store, confItem->addNum, m_ItemNum);
  // No store limits a pouch, so all that are held may be used. The limit is at least 1 because
  // Choose clamps between 1 and this number.
  m_AddMaxNum = IsPouch() ? std::max(m_ItemNum, 1) : counts.most;
  // The limit has to be set before this call, which clamps to it and then draws the whole window.
  Choose(counts.offered);
}

bool Window_BagUseItem1Script::IsPouch() const {
  HOTFIX_RETURN(this);
  return confItem && confItem->useType == ItemUseType::kTalentOrbPouch;
}

std::optional<ResourceStore> Window_BagUseItem1Script::Store() const {
  HOTFIX_RETURN(this);
  if (!confItem) return std::nullopt;
  const int use = confItem->useType;
  if (use != ItemUseType::kFood && use != ItemUseType::kIron) return std::nullopt;
  return ResourceStore::FilledBy(*confItem);
}

int64_t Window_BagUseItem1Script::Gain() const {
  HOTFIX_RETURN(this);
  // The product is taken in 64 bits: 50,000 packs of 50,000 make 2.5 billion, more than a 32-bit
  // int can hold.
  return int64_t{confItem->addNum} * m_CurAddNum;
}

void Window_BagUseItem1Script::Choose(int count) {
  HOTFIX(this, count);
  // std::clamp needs its lower bound not to exceed the upper one, so m_AddMaxNum must never be
  // below 1.
  m_CurAddNum = std::clamp(count, 1, m_AddMaxNum);
  Refresh();
}

void Window_BagUseItem1Script::Refresh() {
  HOTFIX(this);
  if (const auto store = Store()) {
    ShowStore(*store, Gain());
    ShowGain(*store, Gain());
  } else if (IsPouch()) {
    // A pouch borrows the token line without its slider, having no capacity to measure against.
    // With 25 orbs held and 3 pouches of 10 chosen, the gain is 30 and the line reads X55.
    SetShown("Image_Bg/Rect_Token", true);
    SetShown("Slider_SliderToken", false);
    SetIcon(Child<Image>("Image_Token"), IconType::Item, "icon_item_4106");
    SetText("Image_Bg/Text_Info", Tr("promote_item_des6", Gain()));
    SetText("Text_TokenNum", FormatShown("X{0}", TalentOrbCount() + Gain()));
  }
  // Grey is only a look. The buttons still take taps, which is how a tap at either end gets its
  // explanation.
  SetGrey(Child("Rect_Nums/AddButton"), m_CurAddNum >= m_AddMaxNum);
  SetGrey(Child("Rect_Nums/DelButton"), m_CurAddNum <= 1);
  SetText("Rect_Nums/Rect_Num/Text", NumHelper::WholeNumber(m_CurAddNum));
}

void Window_BagUseItem1Script::OnUseClick() {
  HOTFIX(this);
  // At most one of these two lines acts, since a store needs food or iron and a pouch has a use
  // type of its own. The store is asked for again, so the excess is worked out at the tap. The
  // window closes even when the warning was opened.
  if (const auto store = Store()) UseUnlessWasted(m_CurAddNum, store->Excess(Gain()));
  if (IsPouch()) SendItemUse(m_ItemId, m_CurAddNum);
  Close();
}

void Window_BagUseItem3Script::OnInit() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("GameButton_Use", &Window_BagUseItem3Script::OnUseClick);
  RunSlot("Window_BagUseItem3Script.InitData");
}

std::optional<ResourceStore> Window_BagUseItem3Script::Store() const {
  HOTFIX_RETURN(this);
  if (!confItem) return std::nullopt;
  const int use = confItem->useType;
  // These are the output types, where the first window takes plain food and iron. Any other item
  // gets no store here, and its use button just closes the window.
  if (use != ItemUseType::kFoodOutput && use != ItemUseType::kIronOutput) return std::nullopt;
  return ResourceStore::FilledBy(*confItem);
}

void Window_BagUseItem3Script::OnData() {
  HOTFIX(this);
  ShowItem();
  const std::optional<ResourceStore> store = Store();
  if (!store) return;
  // A gain of 0 makes the bar show what is held now. The gain itself appears in the text below and
  // decides the prompt.
  ShowStore(*store, 0);
  if (const auto output = ProductionOf(*confItem)) ShowGain(*store, *output);
}

void Window_BagUseItem3Script::OnUseClick() {
  HOTFIX(this);
  if (const auto store = Store()) {
    // The output is worked out again at the tap. If there is none, the excess is that of a gain of
    // 0, and one item is still used unless that excess is too large.
    UseUnlessWasted(1, store->Excess(ProductionOf(*confItem).value_or(0)));
  }
  Close();
}

void Window_BagUseItem2Script::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  // The texts are set as they come, so whoever opens the dialog translates them first, as
  // WarnOfOverflow does.
  SetText("Text_Title", param.Title);
  SetText("Image/Text_Info", param.Info);
  SetText("GameButton_Cancel/Text_Cancel", param.Cancel);
  SetText("GameButton_Notarize/Text_Notarize", param.Notarize);
  RunOrCloseOnClick("GameButton_Close", param.CloseAc);
  RunOrCloseOnClick("GameButton_Cancel", param.CancelAc);
  RunOrCloseOnClick("GameButton_Notarize", param.NotarizeAc);
}

void Window_AddItemScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("GameButton_Use", &Window_AddItemScript::OnClickButtonUse);
  // A disabled button leads to the same handler, so that a tap on it can tell why the item cannot
  // be used.
  On(Child<GameButton>("GameButton_Use")->onUnEnableClick(),
     &Window_AddItemScript::OnClickButtonUse);
}

void Window_AddItemScript::OnData() {
  HOTFIX(this);
  const int sn = DataAs<Param>().itemId;
  const auto row = ConfItem::Get(sn);
  const ItemPtr owned = ItemModel::Instance()[sn];
  SetShown("Image_Bg/Image_Icon", static_cast<bool>(row));
  ShowGrade(*Child("Image_Bg/Picture"), row);
  if (row) SetIcon(Child<Image>("Image_Bg/Image_Icon"), IconType::Item, row->icon);
  SetText("Image_Bg/Text_Nums", owned ? "x" + NumHelper::WholeNumber(owned->Num) : "");
  // The name, the description and the amount appear only for an item that is held, while the
  // picture and the icon need just its row.
  SetText("Text_Title", owned && row ? Tr(row->name) : "");
  SetText("Image_Bg/Text_Info", owned && row ? Tr(row->tips) : "");
  Child<GameButton>("GameButton_Use")->SetButtonEnable(!row || WhyNotUsableHere(*row).empty());
}

void Window_AddItemScript::OnClickButtonUse() {
  HOTFIX(this);
  const int sn = DataAs<Param>().itemId;
  if (const auto row = ConfItem::Get(sn)) {
    // The reason is looked up again because taps on the disabled button arrive here too. Returning
    // early keeps the window open behind the tip.
    if (const std::string why = WhyNotUsableHere(*row); !why.empty()) {
      return TipManager::ShowErrorTip(why);
    }
  }
  // While a boost runs nothing is sent from here; the dialog sends the use if the player agrees.
  // This window closes in both cases, which is why the dialog's actions do not depend on it.
  if (const ItemModel::Boost boost = ItemModel::Instance().GetAddItemRes()) {
    AskWhileBoosted(sn, *boost);
  } else {
    SendItemUse(sn, 1, ConfirmRefill(sn));
  }
  Close();
}
