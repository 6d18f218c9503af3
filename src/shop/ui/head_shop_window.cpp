/*
 * Fills the head photo window from the offers GiftModel holds and carries a purchase from click to
 * request. UpdateData copies the offers and sizes the list, and OnItemByIndex then builds row 0
 * from the first offer and each later row from the next four. A click on a buy button opens a
 * question that keeps the offer's number and price; only its confirmation reaches Buy, which
 * checks the gems and sends the request. Nothing is marked as owned here: the cells ask
 * PlayerAvatarModel each time UpdateData has the list refreshed.
 */
#include "shop/ui/head_shop_window.h"

#include "assets/effects/shader_manager.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_navigator.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

// Count-downs are rewritten only on frames divisible by this, not on every frame.
constexpr int kCountDownFrames = 10;
constexpr int kFeaturedStall = 1;
constexpr int kPayEntry = 50500;
enum HeadPhotoType { kBackground = 1, kHead = 2, kPin = 3 };

// The end is in milliseconds and the clock in seconds, hence the division: an end of 90500 at
// second 30 gives 90 - 30 = 60. The cast clamps a difference too large for an int instead of
// letting it wrap.
std::string CountDown(const msg::DAvatarGiftInfo& offer) {
  const int64_t left = offer.getTimeEnd() / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  return TimeHelper::ToTimeText4(SaturateCast<int>(left));
}

// Gives the language key for a kind, or null for a kind not listed, so callers must test the
// result before passing it to Tr.
const char* TypeKey(int type) {
  switch (type) {
    case kBackground: return "avater_type_background_001";
    case kHead: return "avater_type_avatar_001";
    case kPin: return "avater_type_pin_001";
    default: return nullptr;
  }
}

// The question stands over the window, which is shown again only where something closed it.
void ReopenHeadShop() {
  if (!WindowManager::IsOpen(WindowType::Window_BuyHead))
    WindowManager::ShowWindow(WindowType::Window_BuyHead);
}

// Runs after the player has confirmed. The price is the one shown in the question, but the gems
// are read now, since they may have changed while it stood open. A balance equal to the price is
// enough: 100 gems buy an offer at 100, while 99 lead to the dialog that offers the gem shop.
void Buy(int sn, int price) {
  if (PlayerFacts::Instance().gem() < price) {
    WindowManager::ShowWindow(
        WindowType::Window_TwiceNotarize,
        TwiceNotarizeParam{.TitleID = Tr("UI_Window_TwiceNotarize_12"),
                           .InfoID = Tr("UI_Window_TwiceNotarize_13"),
                           .OK = {Owner::Forever(),
                                  [] {
                                    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                    WindowManager::ShowWindow(WindowType::Window_Shop,
                                                              ShopParam{OpenShopType::Gems});
                                  }},
                           .CloseAc = {Owner::Forever(),
                                       [] {
                                         WindowManager::HideWindow(
                                             WindowType::Window_TwiceNotarize);
                                         ReopenHeadShop();
                                       }},
                           .OKID = "insufficient_gems_panel_btn_001",
                           .OpenType = OpenTwiceNotarizeType::OneOK});
    // Without enough gems no request goes out, whichever way the dialog is left.
    return;
  }
  ReopenHeadShop();
  msg::CSBuyAvatarGift request;
  request.setSn(sn);
  Net::Send(request, true);
}

}  // namespace

// ---- Offers

void BuyHeadItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", Text_Title);
  fields("avatarItem", avatarItem);
  fields("Text_Name", Text_Name);
  fields("Text_Type", Text_Type);
  fields("GameButton_Look", GameButton_Look);
  fields("GameButton_Buy", GameButton_Buy);
  fields("Rect_BuyRoot", Rect_BuyRoot);
  fields("Text_Price", Text_Price);
  fields("Text_Owned", Text_Owned);
}

// The buy button has two handlers: OnBuyClick while it is enabled, and OnOwnedClick once
// UpdateView has disabled it for an owned item.
void BuyHeadItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Look->on_click.Add(this, &BuyHeadItemScript::OnLookClick);
  GameButton_Buy->on_click.Add(this, &BuyHeadItemScript::OnBuyClick);
  GameButton_Buy->onUnEnableClick().Add(this, &BuyHeadItemScript::OnOwnedClick);
}

// The offer is stored before UpdateView, which reads it without a test, and the cell is switched
// on last, so that one hidden by Init appears already filled.
void BuyHeadItemScript::SetData(const msg::DAvatarGiftInfo& offer) {
  HOTFIX(this, offer);
  m_DAvatarGiftInfo = offer;
  UpdateView();
  GetNode().SetActive(true);
}

void BuyHeadItemScript::UpdateView() {
  HOTFIX(this);
  const msg::DAvatarGiftInfo& offer = *m_DAvatarGiftInfo;
  if (const auto row = ConfHeadPhoto::Get(offer.getGoodsSn())) {
    const char* type = TypeKey(row->type);
    avatarItem->ShowAlone(offer.getGoodsSn());
    Text_Name->SetText(Tr(row->name));
    Text_Type->SetText(type ? Tr(type) : std::string());
  }
  // Places of ordinary offers count from the one after the featured offer, so location 2 is titled
  // with 1 and location 5 with 4.
  Text_Title->SetText(offer.getStall() == kFeaturedStall
                          ? Tr("avater_shop_title_001")
                          : Tr("avater_shop_title_002", offer.getLocation() - 1));
  // Ownership is asked anew on each update and drives the button, the price block, the owned mark
  // and the grey shader together; a change to one of them has to keep the others in step.
  const bool owned = PlayerAvatarModel::Instance().IsAcatarOwned(offer.getGoodsSn());
  GameButton_Buy->SetButtonEnable(!owned);
  Rect_BuyRoot->SetActive(!owned);
  Text_Owned->SetActive(owned);
  ShaderManager::SetEffect(GameButton_Buy->GetNode(),
                           owned ? ShaderType::ImageGray : ShaderType::None);
  Text_Price->SetText(NumHelper::WholeNumber(offer.getPrice()));
}

void BuyHeadItemScript::OnLookClick() {
  HOTFIX(this);
  // The offer is empty until SetData has run, so a click before that does nothing.
  if (!m_DAvatarGiftInfo) return;
  TipManager::HeadItemTips(m_DAvatarGiftInfo->getGoodsSn(),
                           GameButton_Look->GetNode().WorldPosition(), 0);
}

void BuyHeadItemScript::OnBuyClick() {
  HOTFIX(this);
  if (!m_DAvatarGiftInfo) return;
  LogInfo("#dizi# OnBuyClick {}", m_DAvatarGiftInfo->getSn());
  const int sn = m_DAvatarGiftInfo->getSn();
  const int price = m_DAvatarGiftInfo->getPrice();
  // The question names what is bought and for how much, as the shop's other purchases do.
  const auto row = ConfHeadPhoto::Get(m_DAvatarGiftInfo->getGoodsSn());
  const char* type = row ? TypeKey(row->type) : nullptr;
  // The confirm action copies the number and price instead of pointing to this cell, so a later
  // SetData with another offer cannot change what the player agreed to. Without a config row the
  // question falls back to the general gem text.
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirm1,
      TwiceTokenConfirm1Param{
          .TitleText = Tr("gem_confirm_title"),
          .DescText = row ? Tr("avater_shop_buy_confirm", Tr(row->name),
                               type ? Tr(type) : std::string(), NumHelper::WholeNumber(price))
                          : Tr("gem_confirm_text"),
          .Action_Close = {Owner::Forever(), &ReopenHeadShop},
          .Action_Confirm = {Owner::Forever(), [sn, price] { Buy(sn, price); }},
          .NeedGemNum = price},
      nullptr, WindowNavigator::kOverOthers);
}

// The grey button of an owned item buys nothing and says why.
void BuyHeadItemScript::OnOwnedClick() {
  HOTFIX(this);
  if (!m_DAvatarGiftInfo) return;
  const auto row = ConfHeadPhoto::Get(m_DAvatarGiftInfo->getGoodsSn());
  TipManager::ShowErrorTip(
      row ? Tr("avater_shop_owned_tips", Tr(row->name)) : Tr("avater_shop_owned"), 0, false);
}

void BuyHeadItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // The base describes the fields both kinds of cell share; leaving this call out would drop all
  // of them and keep only the count-down.
  BuyHeadItemScript::Describe(fields);
  fields("Text_Time", Text_Time);
}

void BuyHeadItemScript1::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) SetEndTime();
}

void BuyHeadItemScript1::SetEndTime() {
  HOTFIX(this);
  if (m_DAvatarGiftInfo) Text_Time->SetText(CountDown(*m_DAvatarGiftInfo));
}

void BuyHeadItemsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("ItemList", ItemList);
  fields("Text_Time", Text_Time);
}

void BuyHeadItemsScript::Init() {
  HOTFIX(this);
  for (const Ref<BuyHeadItemScript2>& cell : ItemList) cell->Init();
}

// The offer given here feeds only the count-down of the row. The four cells get their own offers
// from OnItemByIndex.
void BuyHeadItemsScript::SetData(const msg::DAvatarGiftInfo& offer) {
  HOTFIX(this, offer);
  GetNode().SetActive(false);
  m_DAvatarGiftInfo = offer;
  UpdateView();
  GetNode().SetActive(true);
}

void BuyHeadItemsScript::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) UpdateView();
}

void BuyHeadItemsScript::UpdateView() {
  HOTFIX(this);
  if (m_DAvatarGiftInfo) Text_Time->SetText(CountDown(*m_DAvatarGiftInfo));
}

// ---- The window

void Window_BuyHeadScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(List, "Scroll View");
  // The list starts with no rows, and UpdateData sets the real count once the offers are read.
  List->Init(0, Handle<Ref<Node>(int)>(&Window_BuyHeadScript::OnItemByIndex));
  List->SetDraggable(false);
}

void Window_BuyHeadScript::UpdateData() {
  HOTFIX(this);
  const auto& offers = GiftModel::Instance().AvatarGiftInfos();
  // Rows index this copy, so the offers they show and the count given to the list change together,
  // here only.
  m_AvatarGiftInfos.assign(offers.begin(), offers.end());
  // The featured offer has a row of its own, and every offer after it shows in the rows below.
  const int count = static_cast<int>(m_AvatarGiftInfos.size());
  // One row for the featured offer plus the rest divided by four, rounded up: 6 offers give 1 + (5
  // + 3) / 4 = 3 rows. No offers need their own case, as the formula would still give 1.
  List->SetCount(count == 0 ? 0 : 1 + (count - 1 + m_ItemCountPerRow - 1) / m_ItemCountPerRow);
  List->Refresh();
}

Ref<Node> Window_BuyHeadScript::OnItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const GiftModel& gifts = GiftModel::Instance();
  const int count = static_cast<int>(m_AvatarGiftInfos.size());
  if (index == 0) {
    // Row 0 needs both the model's first offer and a filled copy, because the cell is filled from
    // element 0.
    if (!gifts.AvatarGiftInfo1() || count == 0) return nullptr;
    const Ref<Node> cell = List->NewRow("Item1");
    cell->Require<BuyHeadItemScript1>()->SetData(m_AvatarGiftInfos[0]);
    return cell;
  }
  // The rows below take their count-down from the model's second offer, so without it there is
  // nothing to build.
  if (index < 0 || !gifts.AvatarGiftInfo2()) return nullptr;
  const Ref<Node> row_node = List->NewRow("Item2");
  const Ref<BuyHeadItemsScript> row = row_node->Require<BuyHeadItemsScript>();
  // Init hides all four cells first, and only those that get an offer below are shown again. This
  // keeps a partly filled last row from showing spare cells.
  row->Init();
  row->SetData(*gifts.AvatarGiftInfo2());
  for (int k = 0; k < m_ItemCountPerRow; ++k) {
    // Offer 0 is the featured one, hence the 1: row 1 takes offers 1 to 4 and row 2 takes 5 to 8.
    // With 6 offers, row 2 fills one cell and the bounds test skips the other three.
    const int offer = (index - 1) * m_ItemCountPerRow + 1 + k;
    if (offer < count && k < std::ssize(row->Items()))
      row->Items()[k]->SetData(m_AvatarGiftInfos[offer]);
  }
  return row_node;
}

void Window_BuyHeadScript::OnOpen() {
  HOTFIX(this);
  CloseOnClick("Title/GameButton_Close");
  CloseOnClick("ModalBlocker");
  // Both messages lead to the same full reading, so a change in offers and a change in the
  // player's records each redraw the rows.
  Listen(ApplicationCMD::SCAvatarGiftUpdate, &Window_BuyHeadScript::UpdateData);
  Listen(ApplicationCMD::SCHumanRecordUpdate, &Window_BuyHeadScript::UpdateData);
  DataCollectionManager::Instance().EnterPayDataCollection(kPayEntry, "", "");
}

void BuyHeadItemScript::Init() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void Window_BuyHeadScript::OnData() {
  HOTFIX(this);
  UpdateData();
}
