/*
 * Shows the steps of a gift chain, either one in a window of its own or several as rows of a
 * scrolling list, and starts their purchase. Both forms draw through GiftChainStepView and buy
 * through BuyGiftChainStep, so looks, price and payment follow the same rules. A step leads to its
 * ConfSell row, and that row's number to the package in the shop, which may be absent. When
 * MAIN_UI_GIFT_UPDATE arrives, the windows copy the new count and end time from GiftModel into the
 * steps and draw again. Timers refresh the remaining time between those updates.
 */
#include "shop/ui/gift_chain_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_sell.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

// A package of neither type is shown as free and bought through the same request as one for gems.
enum SellType { kStore = 1, kGems = 2 };
constexpr int kBuyPressed = 50101;
constexpr int kAwardLayout = 1;
// The single window checks its time every 10 frames, the list every 15; both count frames, not
// seconds.
constexpr int kRevealFrames = 10;
constexpr int kListFrames = 15;

void Tint(const Ref<Image>& image, std::string_view html) {
  // An image that is not bound is passed over.
  if (image) image->SetTint(TextUtil::GetColorFromHtml(html));
}

// Leaving the shop offers the element gift, when one is held.
void OpenGemShop() {
  // The notice that led here is closed before the shop opens. The closing action captures nothing
  // and has an owner without end, so it still works after the window that started the purchase is
  // gone.
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  WindowManager::ShowWindow(
      WindowType::Window_Shop,
      ShopParam{.OpenShopType = OpenShopType::Gems,
                .CloseCallBack = {Owner::Forever(),
                                  [] { gift_windows::Show(WindowType::Window_ElementGift); }}});
}

void GemNotEnoughTip() {
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("UI_Window_TwiceNotarize_12"),
                                               .InfoID = Tr("UI_Window_TwiceNotarize_13"),
                                               .OK = {Owner::Forever(), &OpenGemShop},
                                               .OKID = "insufficient_gems_panel_btn_001",
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

// The list of the sizes of reward areas, and which one `n` rewards take.
int AreaOf(std::size_t n) {
  // Each area is named after the most it holds: 3 rewards give 0, 4 give 1, 8 give 2, 12 give 3
  // and 13 give 4. None at all, or more than 16, give 5, which has no area of its own and is
  // resolved in ShowRewards.
  if (n >= 1 && n <= 3) return 0;
  if (n <= 5 && n > 0) return 1;
  if (n <= 8 && n > 0) return 2;
  if (n <= 12 && n > 0) return 3;
  if (n <= 16 && n > 0) return 4;
  return 5;
}

}  // namespace

// ---- What both windows show of a step

int64_t GiftChainStepView::SecondsLeft(const msg::DGiftChainInfo& step) {
  HOTFIX_RETURN(nullptr, step);
  // The end time is in milliseconds and the clock in seconds, hence the division, which drops the
  // fraction: an end of 90500 at second 60 leaves 30. The result turns negative once the step is
  // over, and callers decide what that means.
  return step.getEndTime() / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
}

void GiftChainStepView::ShowLook(const ConfSell& sell) const {
  HOTFIX(this, sell);
  Tint(Image_Effect1, sell.bgEffectColor);
  Tint(Image_Effect2, sell.bgEffectColor2);
  for (const Ref<Image>& part : {Image_RewardBg, Image_TitleBg, Image_Bg})
    Tint(part, sell.bgImageColor);
  SetIcon(Image_Icon, IconType::Gift, sell.rewardTitleBg);
  SetIcon(Image_Frame, IconType::Summon, sell.bgImageFrame);
  Text_Title->SetText(Tr(sell.name));
  Text_Title->SetGradient(TextUtil::GetColorFromHtml(sell.nameColor1),
                          TextUtil::GetColorFromHtml(sell.nameColor2));
  Text_Title->SetOutlineColor(TextUtil::GetColorFromHtml(sell.nameColor3));
  // The badge starts at a discount of 1. Below that the text is emptied as well, so that a node
  // used for another step does not keep the old value.
  Rect_Hot->SetActive(sell.discount >= 1);
  Text_HotValue->SetText(sell.discount >= 1 ? Tr(sell.discountDesc, sell.discount) : "");
}

void GiftChainStepView::ShowPrice(const ShopGemsItem& package) const {
  HOTFIX(this, package);
  // Both marks are switched off first, because the same nodes may have shown another package.
  // After this call one of the three forms is visible: the store's price text, the gem price or
  // the free mark.
  Rect_Gem->SetActive(false);
  Rect_Free->SetActive(false);
  if (package.sellType == kStore) return Text_Money->SetText(package.uiPrice);
  Text_Money->SetText("");
  if (package.sellType == kGems) {
    Rect_Gem->SetActive(true);
    Text_Gem->SetText(package.showPrice);
  } else {
    Rect_Free->SetActive(true);
  }
}

void GiftChainStepView::ShowRewards(int sn, const Scales& scales) const {
  HOTFIX(this, sn, scales);
  const std::vector<CustomizedGiftPackageDropData> lines =
      DropLines(GiftModel::Instance().GetGiftDrop(sn));
  const Ref<Node> all[] = {areas.three, areas.five, areas.eight, areas.twelve, areas.sixteen};
  for (const Ref<Node>& area : all) area->SetActive(false);
  const int which = AreaOf(lines.size());
  // Index 5 borrows the first area but keeps its own scale, scales[5]. That is why callers pass
  // six scales for five areas. With no rewards the first area is shown empty.
  const Ref<Node>& area = all[which == 5 ? 0 : which];
  // Cells from an earlier step are removed from the chosen area; the others were hidden above and
  // are left as they are.
  area->DestroyChildren();
  for (const CustomizedGiftPackageDropData& line : lines) {
    const Ref<AwardItemScript1> cell =
        CanvasUIHelper::AddChild<AwardItemScript1>(area, Rect_Item, true);
    // The pattern node is hidden by both owners of the view, so a cell made from it is switched on
    // here.
    cell->GetNode().SetActive(true);
    cell->SetItemData(line.type, line.amountType, line.amount, scales[which], kAwardLayout);
  }
  area->SetActive(true);
}

void BuyGiftChainStep(const ShopGemsItem& package, const ConfSell* sell) {
  // Store packages are ordered through the recharge flow and never reach the gem check below.
  if (package.sellType == kStore) {
    ShopNetManager::RequestRechargeOrder(package.sn);
    DataCollectionManager& analytics = DataCollectionManager::Instance();
    analytics.EnterPayDataCollection(kBuyPressed, package.productId, "");
    analytics.SpecialSellBuyCollection(package.sn);
    // Needs the sell row, which a caller may lack; the order and the other two records are made
    // without it.
    if (sell) analytics.SpecialSellShowCollection(sell->sn, 0, 0, 0, /*clickBuy=*/1, 0);
    return;
  }
  // A price text that is not a number, such as the one a free package may have, counts as 0, so
  // the gem check passes and the request goes out.
  const int price = ParseNumber<int>(package.showPrice).value_or(0);
  // Only a shortfall stops here: 300 gems are enough for a price of 300. The check spares a
  // request that cannot be paid, and the player gets the notice instead.
  if (PlayerModel::Instance().Gem() < price) return GemNotEnoughTip();
  // The request names the package and carries no price.
  msg::CSBuyNoRechargeGift request;
  request.setSn(package.sn);
  Net::Send(request, true);
}

// ---- The reveal window

void Window_CommonRevealGiftPackage::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  // The window fills the shared view by path, while the list row fills the same members in
  // Describe. A part added to the view has to be bound in both, since ShowLook, ShowPrice and
  // ShowRewards dereference most of them without a test.
  Bind(view_.Image_TitleBg, "Image1/Image_TitleBG");
  Bind(view_.Image_Bg, "Image1/Image_BG");
  Bind(view_.Image_Frame, "Image1/Frame");
  Bind(view_.Image_RewardBg, "Image1/Rect_Rewards/Image_Reward");
  Bind(view_.Image_Effect1, "Image1/Rect_Effect/Image_Bg1");
  Bind(view_.Image_Effect2, "Image1/Rect_Effect/Image_Bg2");
  Bind(view_.Image_Icon, "Image1/Image_Icon");
  Bind(view_.Text_Time, "Image1/Time/Item/Text");
  Bind(view_.Text_Title, "Image1/Image_TitleBG/Text_Title");
  Bind(view_.Text_HotValue, "Image1/Hot/Text_HotValue");
  Bind(view_.Rect_Hot, "Image1/Hot");
  Bind(view_.Text_Stock, "Image1/Image_Stock/StockText");
  Bind(view_.Rect_Item, "GiftPackageDropItem");
  Bind(GameButton_Confirm, "Image1/GameButton_Confirm");
  Bind(view_.Text_Money, "Image1/GameButton_Confirm/Text_Money");
  Bind(view_.Text_Gem, "Image1/GameButton_Confirm/Rect_Gem/Text_Gem");
  Bind(view_.Rect_Gem, "Image1/GameButton_Confirm/Rect_Gem");
  Bind(view_.Rect_Free, "Image1/GameButton_Confirm/Rect_Free");
  const std::string rewards = "Image1/Rect_Rewards/Image_Reward/";
  Bind(view_.areas.three, rewards + "Rect_ThreeContent");
  Bind(view_.areas.five, rewards + "Rect_FiveContent");
  Bind(view_.areas.eight, rewards + "Rect_EightContent");
  Bind(view_.areas.twelve, rewards + "Rect_TwelveContent");
  Bind(view_.areas.sixteen, rewards + "Rect_SixteenContent");
  Bind(GameButton_VoucherBuy, "Image1/VoucherPayItem/GameButton_VoucherBuy");
  Bind(Text_VoucherPrice,
       "Image1/VoucherPayItem/GameButton_VoucherBuy/LayoutGroup/Text_VoucherPrice");
  Bind(mUILayoutResize4Voucher, "Image1/VoucherPayItem");
  // Serves as the pattern for the reward cells and is not meant to be seen itself.
  view_.Rect_Item->SetActive(false);
}

void Window_CommonRevealGiftPackage::OnData() {
  HOTFIX(this);
  // Hidden before any return below, so that a step without a price does not show a gem or free
  // mark.
  view_.Rect_Gem->SetActive(false);
  view_.Rect_Free->SetActive(false);
  const Payload::List* ids = Data().IsEmpty() ? nullptr : &Data().As<Payload::List>();
  // The payload is a list with the package type first and the gift's number second. Anything
  // shorter is ignored.
  if (!ids || ids->size() < 2) return;
  giftPackageType = ids->at(0).As<int>();
  giftSn = ids->at(1).As<int>();
  // Each lookup feeds the next: the number gives the step, the step its sell row, the row its
  // package in the shop. The chain may stop at any link, so later code tests the pointer it needs.
  dGiftChainInfo = CustomizedGiftPackageModel::Instance().GetGiftChainInfoByID(giftSn);
  if (!dGiftChainInfo) return;
  m_ConfSell = ConfSell::Get(dGiftChainInfo->getGiftSn());
  if (m_ConfSell) m_ShopGemsItem = ShopModel::Instance().GetShopGemsItem(m_ConfSell->sn);
}

void Window_CommonRevealGiftPackage::OnOpen() {
  HOTFIX(this);
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kRevealFrames == 0) SetEndTime();
  });
  OnClick("GameButton_Close", &Window_CommonRevealGiftPackage::HideWindow);
  OnClick(GameButton_Confirm, &Window_CommonRevealGiftPackage::OnConfirmClick);
  OnClick(GameButton_VoucherBuy, &Window_CommonRevealGiftPackage::OnClickVoucherPay);
  UpdateView();
  // UpdateView hides the window when there is no step or its time is over. Then neither rewards
  // are built nor the update listened for.
  if (!IsOpen()) return;
  // One scale for each area from three to sixteen, then one for a count that fits none. Four
  // rewards, for example, are drawn at 0.78.
  view_.ShowRewards(giftSn, {1, 0.78F, 0.7F, 0.6F, 0.5F, 1});
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, &Window_CommonRevealGiftPackage::RefrshData);
}

void Window_CommonRevealGiftPackage::UpdateView() {
  HOTFIX(this);
  Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  // Without a step there is nothing to sell, so the window closes; a missing sell row merely ends
  // the drawing.
  if (!dGiftChainInfo) return HideWindow();
  if (!m_ConfSell) return;
  if (m_ConfSell->limitNum - dGiftChainInfo->getPurchaseCount() < 1) return;
  view_.ShowLook(*m_ConfSell);
  // Has to be set before UpdateVoucherView, which enables the buttons by it. A limit of 3 with 1
  // bought leaves 2.
  m_Instock = m_ConfSell->limitNum - dGiftChainInfo->getPurchaseCount();
  view_.Text_Stock->SetText(Tr("sell_panel_in_stock_txt_001", m_Instock));
  if (m_ShopGemsItem) view_.ShowPrice(*m_ShopGemsItem);
  UpdateVoucherView();
  SetEndTime();
}

void Window_CommonRevealGiftPackage::UpdateVoucherView() {
  HOTFIX(this);
  // Vouchers need the switch to be on, a listed package, a voucher price and the player model's
  // consent. The package is tested before its price is read, so the order of the terms matters.
  const bool vouchers = ApplicationModel::Instance().ShopVoucherSwitch() && m_ShopGemsItem &&
                        !m_ShopGemsItem->voucherPrice.empty() &&
                        PlayerModel::Instance().IsUseVoucherPay(m_ShopGemsItem->voucherPrice);
  // The two buttons exclude each other: the player sees either the usual price or the voucher
  // price.
  GameButton_Confirm->GetNode().SetActive(!vouchers);
  GameButton_VoucherBuy->GetNode().SetActive(vouchers);
  // A step that the store does not list cannot be paid for.
  if (!vouchers) return GameButton_Confirm->SetButtonEnable(m_Instock > 0 && m_ShopGemsItem);
  GameButton_VoucherBuy->SetButtonEnable(m_Instock > 0);
  Text_VoucherPrice->SetText(m_ShopGemsItem->voucherPrice);
  // Comes after the new price is set, so that the layout is measured with the text that will be
  // seen.
  mUILayoutResize4Voucher->ForceRebuildLayout();
}

void Window_CommonRevealGiftPackage::SetEndTime() {
  HOTFIX(this);
  if (!dGiftChainInfo) return HideWindow();
  const int64_t left = GiftChainStepView::SecondsLeft(*dGiftChainInfo);
  // The window stays through second 0 and closes on the first check after it.
  if (left < 0) return HideWindow();
  // The difference has 64 bits and the formatter gets an int. Saturating turns a far-off end into
  // the largest int instead of wrapping it to a negative time.
  view_.Text_Time->SetText(TimeHelper::ToTimeText4(SaturateCast<int>(left)));
}

void Window_CommonRevealGiftPackage::RefrshData() {
  HOTFIX(this);
  const auto gift = GiftModel::Instance().GetGift(giftSn);
  // A gift that GiftModel no longer knows cannot be bought, so the window closes instead of
  // showing old numbers.
  if (!gift || !dGiftChainInfo) return HideWindow();
  // The fresh values are written into the step itself, because UpdateView and SetEndTime read them
  // from there.
  dGiftChainInfo->setPurchaseCount(gift->getBuyedAmount());
  dGiftChainInfo->setEndTime(gift->getDispearTime());
  UpdateView();
}

void Window_CommonRevealGiftPackage::OnConfirmClick() {
  HOTFIX(this);
  if (m_ShopGemsItem) BuyGiftChainStep(*m_ShopGemsItem, m_ConfSell.Get());
}

void Window_CommonRevealGiftPackage::OnClickVoucherPay() {
  HOTFIX(this);
  if (!m_ShopGemsItem) return;
  WindowManager::ShowWindow(
      WindowType::Window_VoucherPay,
      VoucherPayParam{
          .ShopGemsItem = m_ShopGemsItem, .BackWindowType = Id(), .WindowData = Data()});
}

void Window_CommonRevealGiftPackage::OnClose() {
  HOTFIX(this);
  // This window checks the queue of gift packages, whereas the list window checks the general one
  // with its own id.
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
}

// ---- A step in the list

void CustomizedGiftPackageItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Hot", view_.Rect_Hot);
  fields("Rect_ThreeContent", view_.areas.three);
  fields("Rect_FiveContent", view_.areas.five);
  fields("Rect_EightContent", view_.areas.eight);
  fields("Rect_TwelveContent", view_.areas.twelve);
  fields("Rect_SixteenContent", view_.areas.sixteen);
  fields("GameButton_Help", GameButton_Help);
  fields("GameButton_Buy", GameButton_Buy);
  fields("Text_Money", view_.Text_Money);
  fields("Text_Gem", view_.Text_Gem);
  fields("Text_HotValue", view_.Text_HotValue);
  fields("Text_Title", view_.Text_Title);
  fields("Text_Time", view_.Text_Time);
  // The field is named Text_Purchase in the row but fills the member that shows the remaining
  // stock.
  fields("Text_Purchase", view_.Text_Stock);
  fields("Rect_Item", view_.Rect_Item);
  fields("Image_TitleBg", view_.Image_TitleBg);
  fields("Image_Bg", view_.Image_Bg);
  fields("Image_Icon", view_.Image_Icon);
  fields("Image_Frame", view_.Image_Frame);
  fields("Image_RewardBg", view_.Image_RewardBg);
  fields("Image_Effect1", view_.Image_Effect1);
  fields("Image_Effect2", view_.Image_Effect2);
  fields("Rect_Gem", view_.Rect_Gem);
  fields("Rect_Free", view_.Rect_Free);
}

void CustomizedGiftPackageItem::OnStart() {
  HOTFIX(this);
  GameButton_Help->on_click.Add(this, &CustomizedGiftPackageItem::OnHelpClick);
  GameButton_Buy->on_click.Add(this, &CustomizedGiftPackageItem::OnBuyClick);
}

// The help has no body of its own: the script layer says what the step is, beside the button.
void CustomizedGiftPackageItem::OnHelpClick() { HOTFIX(this); }

void CustomizedGiftPackageItem::Init(GiftChainStep step) {
  HOTFIX(this, step);
  dGiftChainInfo = std::move(step);
  // A row without a step or sell row keeps what it showed before, as drawing begins after both
  // tests.
  if (!dGiftChainInfo) return;
  m_ConfSell = ConfSell::Get(dGiftChainInfo->getGiftSn());
  if (!m_ConfSell) return;
  view_.Rect_Item->SetActive(false);
  view_.ShowLook(*m_ConfSell);
  view_.Text_Stock->SetText(
      Tr("sell_panel_in_stock_txt_001", m_ConfSell->limitNum - dGiftChainInfo->getPurchaseCount()));
  m_ShopGemsItem = ShopModel::Instance().GetShopGemsItem(m_ConfSell->sn);
  if (m_ShopGemsItem) view_.ShowPrice(*m_ShopGemsItem);
  // Set on each Init, in both directions, since a row may be given another step. Without a package
  // in the shop there is nothing to order.
  GameButton_Buy->SetButtonEnable(m_ShopGemsItem != nullptr);
  // The list has its own scales: here up to three rewards are drawn at 1.1, and 13 to 16 at 0.65.
  view_.ShowRewards(m_ConfSell->sn, {1.1F, 0.8F, 0.55F, 0.55F, 0.65F, 1});
  RefreshTime();
}

void CustomizedGiftPackageItem::RefreshTime() {
  HOTFIX(this);
  if (!dGiftChainInfo) return;
  const int64_t left = GiftChainStepView::SecondsLeft(*dGiftChainInfo);
  // Below one second the text is left blank. The row does not remove itself when its time is over;
  // the steps in the list change in RefreshData.
  view_.Text_Time->SetText(left >= 1 ? TimeHelper::ToTimeText4(SaturateCast<int>(left)) : "");
}

void CustomizedGiftPackageItem::OnBuyClick() {
  HOTFIX(this);
  if (m_ShopGemsItem) BuyGiftChainStep(*m_ShopGemsItem, m_ConfSell.Get());
}

// ---- The list of steps

void Window_CustomizedGiftPackage::OnInit() {
  HOTFIX(this);
  Bind(loopView, "ScrollView");
  Bind(Text_GemNum, "Rect_Top/Rect_Gem/Text_GemNum");
  Bind(Rect_Gem, "Rect_Top/Rect_Gem");
  OnClick("Rect_Top/GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick(Rect_Gem, [this] {
    constexpr Vec2 kOffset{-0.4F, -0.7F};
    TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                              Rect_Gem->GetNode().WorldPosition() + kOffset, 0.5F, false);
  });
  OnClick("Rect_Top/Rect_Gem/GemBtn", &Window_CustomizedGiftPackage::onHandleGemBtn);
}

// Rebuilds the list from the model's chain steps. Steps without a gift in GiftModel or without a
// sell row are left out, and the order of the rest is kept. The list holds the same step objects
// as the model, so the values written here are visible there too.
void Window_CustomizedGiftPackage::RefreshData() {
  HOTFIX(this);
  listGiftPackageData.clear();
  const auto& chains = CustomizedGiftPackageModel::Instance();
  // Until the full list has arrived the result stays empty, which closes the window below.
  if (chains.HasFullList()) {
    for (const GiftChainStep& step : chains.infos) {
      const int bought_before = step->getPurchaseCount();
      const auto gift = GiftModel::Instance().GetGift(step->getGiftSn());
      if (!gift) continue;
      step->setEndTime(gift->getDispearTime());
      step->setPurchaseCount(gift->getBuyedAmount());
      const auto sell = ConfSell::Get(step->getGiftSn());
      if (sell && sell->limitNum - bought_before >= 1) listGiftPackageData.push_back(step);
    }
  }
  // This can happen while the window is opening, through OnData, or later, when an update removes
  // the last step.
  if (listGiftPackageData.empty()) WindowManager::HideWindow(Id());
}

void Window_CustomizedGiftPackage::InitTokenUI() {
  HOTFIX(this);
  Text_GemNum->SetText(NumHelper::WholeNumber(PlayerModel::Instance().Gem()));
}

void Window_CustomizedGiftPackage::InitUIInfo() {
  HOTFIX(this);
  const int count = static_cast<int>(listGiftPackageData.size());
  // Init belongs to the first call. Later calls may bring the same number of steps with other
  // contents, so the rows are refreshed as well as counted.
  if (loopView->IsInitialized()) {
    loopView->SetCount(count);
    loopView->Refresh();
  } else {
    loopView->Init(count, {this, [this](int index) { return OnGetItemByIndex(index); }});
  }
}

Ref<Node> Window_CustomizedGiftPackage::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  // An index outside the list yields no row. std::ssize is signed, which keeps the comparison with
  // an int free of conversion surprises.
  if (index < 0 || index >= std::ssize(listGiftPackageData)) return nullptr;
  const Ref<Node> node = loopView->NewRow("CustomizedGiftPackageItem");
  const Ref<CustomizedGiftPackageItem> cell = node->Require<CustomizedGiftPackageItem>();
  // Fills the row before it is switched on, so that it does not appear with the contents of
  // another step.
  cell->Init(listGiftPackageData[index]);
  node->SetActive(true);
  return node;
}

void Window_CustomizedGiftPackage::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, &Window_CustomizedGiftPackage::OnUpdateGift);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_CustomizedGiftPackage::InitTokenUI);
  On(RunTimer::Instance().OnUpdate, [this] {
    // Between updates only the time texts change, so the rows are not drawn anew.
    if (Clock::Frame() % kListFrames != 0) return;
    // The rows in view, which the list makes again at each opening.
    for (const VirtualList::Row& row : loopView->Rows()) {
      // Entries without a node, or whose node lacks this component, are skipped.
      if (const auto cell = row.node ? row.node->Get<CustomizedGiftPackageItem>() : nullptr)
        cell->RefreshTime();
    }
  });
  InitTokenUI();
  // Takes its count from the list that OnData has filled, so the data has to come before the
  // opening.
  InitUIInfo();
}

void Window_CustomizedGiftPackage::OnUpdateGift() {
  HOTFIX(this);
  // Must come before InitUIInfo, which reads the size of the rebuilt list.
  RefreshData();
  InitUIInfo();
  Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
}

void Window_CustomizedGiftPackage::onHandleGemBtn() {
  HOTFIX(this);
  // Copied into a local because the closing action runs later, when this window and its data may
  // be gone. It brings the list back after the shop with the same origin and with NoRequest set.
  const bool from_home = DataOrDefault<Param>().IsHomeScreenEnter;
  WindowManager::ShowWindow(
      WindowType::Window_Shop,
      ShopParam{.OpenShopType = OpenShopType::Gems,
                .CloseCallBack = {Owner::Forever(), [from_home] {
                                    WindowManager::ShowWindow(
                                        WindowType::Window_CustomizedGiftPackage,
                                        Param{.IsHomeScreenEnter = from_home, .NoRequest = true});
                                  }}});
}

void Window_CustomizedGiftPackage::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

void Window_CommonRevealGiftPackage::HideWindow() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
}

void Window_CustomizedGiftPackage::OnData() {
  HOTFIX(this);
  // The steps come from the model and not from the window's parameter, which is read for
  // IsHomeScreenEnter when the shop is opened.
  RefreshData();
}
