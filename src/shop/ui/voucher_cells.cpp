/*
 * Sells voucher packages in rows of cells and spends vouchers on a package. A tap on a cell either
 * orders from the store at once or opens a window that offers the web shop beside it. Paying with
 * vouchers has a window of its own, which works out in OnData whether the player has enough and
 * acts on that result at the confirming tap. Orders on these paths end in
 * RequestVoucherRechargeOrder, except for the web shop, which is opened as a link.
 */
#include "shop/ui/voucher_cells.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/common_util.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_net_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// The first row is 100 higher than the others to make room for the title, and its cells are set 50
// lower.
constexpr float kFirstRowHeight = 660;
constexpr float kRowHeight = 560;
constexpr float kFirstRowDrop = -50;
// Serves both the slide and the wait before closing, which must stay equal.
constexpr float kSlideSeconds = 0.25F;

}  // namespace

// ---- Cells

void ShopVoucherItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Transform_Item", Transform_Item);
  fields("Image_VoucherIcon", Image_VoucherIcon);
  fields("Text_VoucherCount", Text_VoucherCount);
  fields("GameButton_VoucherBuy", GameButton_VoucherBuy);
  fields("Text_VoucherPrice", Text_VoucherPrice);
}

void ShopVoucherItemScript::OnStart() {
  HOTFIX(this);
  GameButton_VoucherBuy->on_click.Add(this, &ShopVoucherItemScript::OnBuyClick);
}

void ShopVoucherItemScript::SetItemData(ShopPackage package, int index, int rowIndex) {
  HOTFIX(this, package, index, rowIndex);
  m_Index = index;
  shopGemsItem = std::move(package);
  // A null package hides the cell and skips UpdateView, which reads the package without a check.
  GetNode().SetActive(shopGemsItem != nullptr);
  if (shopGemsItem) UpdateView();
  const Vec2 at = Transform_Item->LocalPosition();
  // The height is written for every row, so a cell moved from row 0 to row 1 goes back from -50 to
  // 0. The x position is left alone.
  Transform_Item->SetLocalPosition({at.x, rowIndex == 0 ? kFirstRowDrop : 0});
}

void ShopVoucherItemScript::UpdateView() {
  HOTFIX(this);
  // The package's name is a text key, and the count is filled into its translation.
  Text_VoucherCount->SetText(Tr(shopGemsItem->name, shopGemsItem->voucherCount));
  Text_VoucherPrice->SetText(shopGemsItem->uiPrice);
  SetIcon(Image_VoucherIcon, IconType::Voucher, shopGemsItem->rechargeImage, &need_unload_);
}

void ShopVoucherItemScript::OnBuyClick() {
  HOTFIX(this);
  if (!shopGemsItem) return LogError("shop voucher item is null, index is {}", m_Index);
  // When this holds, the player first chooses between the web shop and the store; otherwise the
  // store's order is sent straight away.
  if (PlayerModel::Instance().IsTolvuGameShop()) {
    return WindowManager::ShowWindow(WindowType::Window_VoucherGetWay,
                                     VoucherPayParam{shopGemsItem});
  }
  ShopNetManager::RequestVoucherRechargeOrder(*shopGemsItem, nullptr);
}

void ShopVoucherRowScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Transform_Item", Transform_Item);
  fields("Image_Title", Image_Title);
  fields("Text_VoucheTitle", Text_VoucheTitle);
  fields("GameButton_Question", GameButton_Question);
  fields("Items", mItemList);
}

void ShopVoucherRowScript::SetData(int index) {
  HOTFIX(this, index);
  const bool first = index == 0;
  Image_Title->SetActive(first);
  const Vec2 size = Transform_Item->Size();
  // Only the height changes; the width stays as laid out.
  Transform_Item->SetSize({size.x, first ? kFirstRowHeight : kRowHeight});
  if (!first) return;
  Text_VoucheTitle->SetText(Tr("bonds_tag_001"));
  Text_VoucheTitle->SetOutlineColor(TextUtil::GetColorFromHtml("#481e05"));
  // SetData may run more than once on a row. Without clearing, each run would add another handler
  // and one tap would show the tip several times.
  GameButton_Question->on_click.Clear();
  GameButton_Question->on_click.Add(this, &ShopVoucherRowScript::OnQuestionClick);
}

void ShopVoucherRowScript::OnQuestionClick() {
  HOTFIX(this);
  constexpr Vec2 kOffset{-1.3F, 0.4F};
  TipManager::ShowSummonTip(Tr("bonds_tip_title_001"), Tr("bonds_tip_content_001"), "", "", "", "",
                            GameButton_Question->GetNode().WorldPosition() + kOffset, 0.5F);
}

// ---- Paying with vouchers

void Window_VoucherPayScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("GameButton_Close");
  CloseOnClick("bg");
  OnClick("VoucherPayItem/GameButton_VoucherBuy", &Window_VoucherPayScript::onhandleClickOK);
}

void Window_VoucherPayScript::OnData() {
  HOTFIX(this);
  m_Param = DataAs<Param>();
  // No package, or a price that is not a number, leaves this empty.
  const std::optional<int64_t> price =
      m_Param.ShopGemsItem ? ParseNumber<int64_t>(m_Param.ShopGemsItem->voucherPrice)
                           : std::nullopt;
  // With 50 vouchers, a price of 30 leaves 20 and can be paid, while 60 leaves -10 and cannot. A
  // missing price gives -1, which also reads as not payable.
  m_AfterConsumeCount = price ? PlayerModel::Instance().VoucherCount() - *price : -1;
  m_isCanBuy = price && m_AfterConsumeCount >= 0;
}

void Window_VoucherPayScript::OnOpen() {
  HOTFIX(this);
  Child<Label>("Text_VoucherPrice")
      ->SetText(m_Param.ShopGemsItem ? m_Param.ShopGemsItem->voucherPrice : "");
  // Rebuilt after the price is set, as its length changes the button's layout.
  Child<UILayoutResize>("VoucherPayItem")->ForceRebuildLayout();
  Child<Label>("Rect_VoucherInfo/Text_VoucherCount")
      ->SetText(NumHelper::WholeNumber(PlayerModel::Instance().VoucherCount()));
}

void Window_VoucherPayScript::onhandleClickOK() {
  HOTFIX(this);
  // Both values are copied before the window is hidden, so the steps after that do not depend on
  // its members.
  const Param param = m_Param;
  const bool can_buy = m_isCanBuy;
  WindowManager::HideWindow(Id());
  // Runs whether or not the player can pay, and before any order is sent.
  if (param.closeCallBack) param.closeCallBack();
  if (can_buy && param.ShopGemsItem)
    ShopNetManager::RequestVoucherRechargeOrder(*param.ShopGemsItem, param.NotEnoughTip);
}

// ---- The way to buy vouchers

void Window_VoucherGetWayScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rect_Content, "Rect_Content");
  // Two marker nodes in the layout give the ends of the slide; they are read once, before Slide
  // can use them.
  PosUp = Child("PosUp")->LocalPosition();
  PosDown = Child("PosDown")->LocalPosition();
  // The content slides down before the window closes.
  OnClick("bg", [this] {
    Slide(false);
    // Waits exactly as long as the slide takes; a shorter wait would cut it off.
    SetTimeout([this] { WindowManager::HideWindow(Id()); }, kSlideSeconds);
  });
  OnClick("Rect_TolvuGameShop/GameButton_Pay", &Window_VoucherGetWayScript::onTolvuPayClick);
  OnClick("Rect_GooglePlay/GameButton_Pay", &Window_VoucherGetWayScript::onGooglePayClick);
}

void Window_VoucherGetWayScript::OnData() {
  HOTFIX(this);
  m_Param = DataAs<Param>();
  m_ShopGemsItem = m_Param.ShopGemsItem;
}

void Window_VoucherGetWayScript::OnOpen() {
  HOTFIX(this);
  Slide(true);
}

void Window_VoucherGetWayScript::Slide(bool up) {
  HOTFIX(this, up);
  // Jumps to the opposite end first, so each slide covers the whole way wherever the content was
  // left.
  Rect_Content->SetLocalPosition(up ? PosDown : PosUp);
  TweenLocalPosition(Rect_Content, up ? PosUp : PosDown, kSlideSeconds);
}

void Window_VoucherGetWayScript::onTolvuPayClick() {
  HOTFIX(this);
  // The package only decides whether the tap counts; the link is opened without it.
  if (!m_ShopGemsItem) return;
  WindowManager::HideWindow(Id());
  Service<Desktop>().OpenLink(CommonUtil::GetVoucherUrl());
}

void Window_VoucherGetWayScript::onGooglePayClick() {
  HOTFIX(this);
  if (!m_ShopGemsItem) return;
  // The local copy keeps the package at hand for the order after the window is hidden.
  const ShopPackage package = m_ShopGemsItem;
  WindowManager::HideWindow(Id());
  ShopNetManager::RequestVoucherRechargeOrder(*package, nullptr);
}

void ShopVoucherItemScript::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void ShopVoucherRowScript::DestroySelf() {
  HOTFIX(this);
  // Drops the row's references to its cells without destroying them here; Items() is empty
  // afterwards.
  mItemList.clear();
}
