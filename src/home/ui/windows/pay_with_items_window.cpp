/*
 * Lets the player cover a missing resource with bag items, with gems, or with both. OnData gathers
 * the usable items into payment_, which holds the chosen counts; a row's plus or minus goes
 * through OnUpdateInfo into payment_, and the list and the figures are then redrawn from it. Both
 * pay buttons close the window, check gems and storage, and pass the chosen items to the caller's
 * callback. When items alone pay and overfill the storage, ConfirmOverflow asks first and can
 * bring the window back.
 */
#include "home/ui/windows/pay_with_items_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/widgets/badges/star_row.h"
#include "ui/widgets/buttons/count_stepper.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

using PayWindow = Window_TwiceTokenConfirmForConstrustScript;

// Draws the cell wholly from its arguments, as it may have shown another item before. With 3 held
// and 3 chosen the plus is locked and the minus works; with 0 chosen it is the other way round.
void ItemForTwiceToken::InitUI(const ItemData& item, int chosen, Callback<void(int)> on_step) {
  HOTFIX(this, item, chosen, on_step);
  Touch_Callback = std::move(on_step);
  ShowSlot(Slot, RewardKind::kItem, item.ConfItem->sn);
  SetIcon(Image_ItemIcon, IconType::Item, item.ConfItem->icon);
  Text_Name->SetText(ToUpper(Tr(item.ConfItem->name)));
  Text_Nums->SetText(Tr("ui_resourcesfew_dec_5") + NumHelper::WholeNumber(item.Num));
  Rect_Stars->SetStars(item.ConfItem->star);
  Text_SelectNums->SetText(NumHelper::WholeNumber(chosen));
  GameButton_Add->SetButtOnEnable(chosen < item.Num);
  GameButton_Reduce->SetButtOnEnable(chosen > 0);
}

void ItemForTwiceToken::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Add", GameButton_Add);
  fields("GameButton_Reduce", GameButton_Reduce);
  fields("Slot", Slot);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_SelectNums", Text_SelectNums);
}

void ItemForTwiceToken::OnCreate() {
  HOTFIX(this);
  // Runs once per cell, so the handlers look up Touch_Callback when they fire and thereby reach
  // the item that InitUI set last.
  const auto wire = [this](UIButton& button, int step) {
    // A copy, because the step fills this cell anew.
    const auto take_step = [this, step] { EventHelper::Do(Callback(Touch_Callback), step); };
    button.on_click.Add({this, take_step});
    // The release also arrives here, with `held` false, and must not count as a step.
    button.onPress.Add({this, [take_step](bool held, int) {
                          if (held) take_step();
                        }});
  };
  wire(*GameButton_Add, +1);
  wire(*GameButton_Reduce, -1);
  // A locked button takes no step but says why: the plus that all held items are chosen, the minus
  // that none is.
  GameButton_Add->on_locked_click.Add(
      {this, [] { CountStepper::SayAtMost(CountStepper::Most::kHeld); }});
  GameButton_Reduce->on_locked_click.Add({this, [] { CountStepper::SayNoneChosen(); }});
}

void PayWindow::OnInit() {
  HOTFIX(this);
  Bind(list_, "Rect_LoopScroll");
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_NotNow");
  OnClick("Rect_Tok/GameButton_Add", [this] { gotoShop(); });
  OnClick("GameButton_GetWith", &PayWindow::onHandleClickGetWith);
  OnClick("GameButton_Enough", &PayWindow::onHandleClickUseToken);
}

void PayWindow::OnData() {
  HOTFIX(this);
  param_ = DataAs<Param>();
  confGameResource = ConfGameResource::Get(param_.ConfGameResourceSn);
  payment_.Gather(confGameResource, param_.LackTokenNum);
  // The flag works against its name: when it is set, this call is skipped, which is how
  // ConfirmOverflow brings the window back. An ordinary opening runs it after Gather.
  if (!param_.resetSelectdata) payment_.DataCollation();

  SetIcon(Child<Image>("Rect_TokNeed/Image_Tok"), IconType::Token, confGameResource->resIcon,
          &NeedUnload());
  SetText("Text_HaveGemNum", NumHelper::WholeNumber(PlayerModel::Instance().Gem()));
  SetShown("Text_NoHave", payment_.itemDatas().empty());
  list_->SetItems<ItemForTwiceToken>(std::ssize(payment_.itemDatas()),
                                     {this, &PayWindow::UpdateItemForBag});
  RefreshGemInfo();
}

void PayWindow::UpdateItemForBag(int index, ItemForTwiceToken& cell) {
  HOTFIX(this, index, cell);
  const ItemPtr item = payment_.itemDatas().at(index);
  // The count comes from payment_ at every fill, so a cell that scrolls out and returns still
  // shows the right number.
  cell.InitUI(*item, payment_.CountOf(item->ConfItem->sn),
              {this, [this, item](int step) { OnUpdateInfo(*item, step); }});
}

void PayWindow::OnUpdateInfo(const ItemData& item, int step) {
  HOTFIX(this, item, step);
  // The step has to land in payment_ before the redraws, since both the cells and the figures read
  // it.
  payment_.Step(item, step);
  list_->RefreshList();
  RefreshGemInfo();
}

void PayWindow::RefreshGemInfo() {
  HOTFIX(this);
  const bool has_items = !payment_.itemDatas().empty();
  // Without items this is false, so the gem button is the one shown.
  const bool covered = has_items && payment_.IsCovered();
  const std::string lack = NumHelper::ToNumberString(param_.LackTokenNum);
  // With items to choose, the figure is what they bring over what is missing, which reads as
  // have and need; a caption calling it missing would mix the two.
  SetShown("Rect_TokNeed/Caption", !has_items);
  // With 300 chosen for a lack of 500 it reads 300/500 with the 300 in red; from 500 on, if
  // payment_ calls it covered, the figure turns green. Without items it is the plain 500.
  SetText("Text_needNum",
          has_items ? FormatShown("<color={0}>{1}</color>/{2}", covered ? "#ADFF31" : "#F65356",
                                  NumHelper::ToNumberString(payment_.RemainSum()), lack)
                    : lack);
  SetShown("GameButton_Enough", covered);
  SetShown("GameButton_GetWith", !covered);
  Child<AdaptiveCostButton>("GameButton_GetWith")
      ->Init(Tr("UI_TwiceTokenConfirmForConstrust_05"), NumHelper::WholeNumber(GemPrice()));
  // "Not now" beside "Use items": the two captions at one size.
  FitLabelsAlike(*Child("Buttons"), "Text");
}

// Without items the caller's full price applies. With them it is the gems for what the choice
// leaves open plus OtherGemNum: 40 for the rest and 10 of the other give 50.
int PayWindow::GemPrice() const {
  HOTFIX_RETURN(this);
  return payment_.itemDatas().empty() ? param_.NeedGemNum
                                      : payment_.GetNeedGem() + param_.OtherGemNum;
}

void PayWindow::onHandleClickGetWith() {
  HOTFIX(this);
  // The button's caption and the charge both come from GemPrice, so the player is asked for what
  // was shown. The window closes even if a check below then fails.
  const int gems = GemPrice();
  Close();
  if (!CheckGems(gems, param_.ac2) || !CheckStorage()) return;
  // Reached only after both checks pass, so an abandoned payment is not reported. The amount is
  // negative because gems are spent.
  SDKManager::Instance().CurrencyChange(-gems, confGameResource->name);
  EventHelper::Do(Callback(param_.Callback), payment_.Uses());
}

void PayWindow::onHandleClickUseToken() {
  HOTFIX(this);
  Close();
  // The items cover the resource itself, which leaves OtherGemNum as the only gem cost. If the gem
  // check fails, the storage check does not run and opens no second dialog.
  if (!CheckGems(param_.OtherGemNum, param_.ac2) || !CheckStorage()) return;
  // What would not fit: 1200 chosen against a limit of 1000 leaves an excess of 200 to confirm,
  // while exactly 1000 goes straight to the callback.
  const int64_t excess = payment_.RemainSum() - payment_.GetUpperLimit();
  if (excess > 0) return ConfirmOverflow(excess);
  EventHelper::Do(Callback(param_.Callback), payment_.Uses());
}

bool PayWindow::CheckStorage() const {
  HOTFIX_RETURN(this);
  const std::string& token = confGameResource->resType;
  // Compares the capacity with the whole price, not with the missing part: a price of 5000 fails
  // on a storage for 4000 even if just 100 is lacking.
  if (PlayerModel::Instance().GetTokMax(token) >= param_.NeedTokenNum) return true;
  WindowManager::ShowWindow(WindowType::Window_TwiceResourceLimitEnough, ResourceLimitParam{token});
  return false;
}

void PayWindow::ConfirmOverflow(int64_t excess) const {
  HOTFIX(this, excess);
  // Both answers work on copies and never touch `this`, because the window has been closed by the
  // time one of them runs. Owner::Forever fits that: no owner's end may cancel them.
  const auto pay = [callback = param_.Callback, uses = payment_.Uses()] {
    EventHelper::Do(callback, uses);
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  };
  // The window returns with the same request but without ac2, and with the flag that makes OnData
  // leave out DataCollation.
  Param again = param_;
  again.ac2 = nullptr;
  again.resetSelectdata = true;
  const auto come_back = [id = Id(), again] {
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    WindowManager::ShowWindow(id, again);
  };
  WindowManager::HideWindow(WindowType::Window_BuildingUpGrade);
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr("use_item_desc_error_title"),
                         .InfoID = Tr("use_item_desc_error_002", NumHelper::ToNumberString(excess)),
                         .NotarizeAc = {Owner::Forever(), pay},
                         .CancelAc = {Owner::Forever(), come_back},
                         .NotarizeID = "level_up_high_rarity_btn_002",
                         .CancelID = "level_up_high_rarity_btn_001",
                         .OpenType = OpenTwiceNotarizeType::TwoButton_Ok_Cancel});
}

void PayWindow::gotoShop() const {
  HOTFIX(this);
  // The shop receives what it takes to open this window again with the same parameters.
  const ShopParam shop{OpenShopType::Gems, param_.ac2, ReopenWindow(Id(), param_)};
  WindowManager::HideWindow(WindowType::Window_HeroAscended);
  WindowManager::ShowWindow(WindowType::Window_Shop, shop);
}
