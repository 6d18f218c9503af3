/*
 * Sells the paid tier of the season pass and shows two smaller pop-ups, one that confirms an
 * action and one that announces a season. BattlePassOffer::Find gathers what is on sale from the
 * gift, its configuration row and its store package, and both the gift window and the shop banner
 * keep the result as a snapshot in offer_. That snapshot doesn't follow the models, so it has to
 * be found again whenever a purchase or a gift update changes them. In the windows, OnData fills
 * the state that OnOpen and the click handlers then read, so it must run first.
 */
#include "activities/season_pass/pass_windows.h"

#include "activities/model/drop_tokens.h"
#include "activities/season_pass/battle_pass_model.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr float kRewardScale = 1.2F;
// Counted in frames, not time: at 60 frames a second the countdown text is rewritten six times a
// second.
constexpr int kFramesBetweenCountDowns = 10;
// Added to the help button's world position, so it is in world units and shifts the tip along y
// alone.
constexpr Vec2 kHelpOffset{0, -1.5F};

// The item type given to every token cell; bonuses bring their own type instead.
constexpr int kTokenCell = 1;

Color Html(std::string_view text) { return TextUtil::GetColorFromHtml(text); }

// The first row of the matching type wins, and null means the table has none. The row is fetched
// again by its sn because callers hold a Ptr, not a reference into the table.
Ptr<const ConfSell> PaidTierRow() {
  for (const ConfSell& row : ConfSell::array()) {
    if (row.type == static_cast<int>(GiftType::BattlePassGift)) return ConfSell::Get(row.sn);
  }
  return nullptr;
}

}  // namespace

// There are three outcomes. With a gift, the offer has its row and, if the store lists it, a
// package. Without a gift but with the pass paid for, it has the row alone. Otherwise it is empty.
// Callers therefore test the row before describing the pass and the package before selling it.
BattlePassOffer BattlePassOffer::Find() {
  HOTFIX_RETURN(nullptr);
  BattlePassOffer offer;
  offer.m_DGiftInfo = GiftModel::Instance().GetGift(GiftType::BattlePassGift);
  if (!offer.m_DGiftInfo) {
    // Once bought the offer is gone, and its row still tells what the pass gave.
    if (BattlePassModel::Instance().IsPayFlag()) offer.m_ConfSell = PaidTierRow();
    return offer;
  }
  // The package is looked up by the row's sn, so a gift whose row is not found has no package
  // either.
  offer.m_ConfSell = ConfSell::Get(offer.m_DGiftInfo->getSn());
  if (offer.m_ConfSell)
    offer.m_ShopGemsItem = ShopModel::Instance().GetShopGemsItem(offer.m_ConfSell->sn);
  return offer;
}

// ---- The offer of the paid tier

void Window_BattlePassGift::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
}

void Window_BattlePassGift::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_BattlePassGift::OnCloseClick);
  OnClick("GameButton_Help", &Window_BattlePassGift::OnHelpClick);
  OnClick("GameButton_Confirm", &Window_BattlePassGift::OnConfirmClick);
  On(Child<GameButton>("GameButton_Confirm")->onUnEnableClick(),
     &Window_BattlePassGift::SayWhyNotSold);
  OnClick("VoucherPayItem/GameButton_VoucherBuy", &Window_BattlePassGift::OnClickVoucherPay);
  // A purchase made here shows here: the offer gives way to the bought pass.
  const auto refresh = [this] {
    // The offer is found anew before drawing, because the old snapshot would still hold the
    // package of a pass that has just been bought.
    offer_ = BattlePassOffer::Find();
    UpdateView();
  };
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassUpdate,
                  [refresh](const Payload&) { refresh(); });
  // Either message may arrive first: each handler reloads the whole offer and redraws, so neither
  // depends on the other.
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, refresh);
  UpdateView();
}

void Window_BattlePassGift::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

// Draws one of three states, tested in this order: no row, already bought, on sale. It can run
// many times while the window is open, so a state has to undo what another one hid or disabled.
void Window_BattlePassGift::UpdateView() {
  HOTFIX(this);
  const Ref<Label> title = Child<Label>("Text_Title1");
  title->SetText(Tr("ui_battlepass_buy_valorpass_title"));
  Child<Label>("Text_Title2")->SetText(Tr("ui_battlepass_buy_valorpass_desc"));
  if (!offer_.m_ConfSell) {
    // Nothing is on sale yet: the pass is described, and its button says so instead of selling.
    Child("Rect_Reward")->SetActive(false);
    Child("VoucherPayItem/GameButton_VoucherBuy")->SetActive(false);
    Child<Label>("GameButton_Confirm/Text")->SetText(Tr("ui_battlepass_buy_valorpass_unavailable"));
    Child<GameButton>("GameButton_Confirm")->SetButtonEnable(false);
    return;
  }
  Child("Rect_Reward")->SetActive(true);
  const ConfSell& sell = *offer_.m_ConfSell;
  title->SetGradient(Html(sell.nameColor1), Html(sell.nameColor2));
  title->SetOutlineColor(Html(sell.nameColor3));
  // Tested before the package, since a bought pass may have none and would otherwise be shown as
  // unavailable. The confirm button is switched back on because the voucher view may have hidden
  // it.
  if (BattlePassModel::Instance().IsPayFlag()) {
    Child("GameButton_Confirm")->SetActive(true);
    Child("VoucherPayItem/GameButton_VoucherBuy")->SetActive(false);
    Child<Label>("GameButton_Confirm/Text")->SetText(Tr("ui_battlepass_buy_valorpass_owned"));
    Child<GameButton>("GameButton_Confirm")->SetButtonEnable(false);
    return SetAwardItems();
  }
  // Without its package in the store's list the offer cannot be paid for: its button says so.
  const ShopPackage& package = offer_.m_ShopGemsItem;
  Child<GameButton>("GameButton_Confirm")->SetButtonEnable(package != nullptr);
  Child<Label>("GameButton_Confirm/Text")
      ->SetText(package ? package->uiPrice : Tr("ui_battlepass_buy_valorpass_unavailable"));
  UpdateVoucherView();
  SetAwardItems();
}

// The grey button says why it sells nothing: the pass is the player's, or not on sale yet.
void Window_BattlePassGift::SayWhyNotSold() {
  HOTFIX(this);
  TipManager::ShowErrorTip(BattlePassModel::Instance().IsPayFlag()
                               ? "ui_battlepass_buy_valorpass_owned_tips"
                               : "ui_battlepass_buy_valorpass_unavailable_tips");
}

// Exactly one of the two buy buttons is left active. The package is checked before its voucher
// price is read, so a missing package falls back to the confirm button, which UpdateView has
// already greyed.
void Window_BattlePassGift::UpdateVoucherView() {
  HOTFIX(this);
  const ShopPackage& package = offer_.m_ShopGemsItem;
  const bool vouchers = ApplicationModel::Instance().ShopVoucherSwitch() && package &&
                        PlayerModel::Instance().IsUseVoucherPay(package->voucherPrice);
  Child("GameButton_Confirm")->SetActive(!vouchers);
  Child("VoucherPayItem/GameButton_VoucherBuy")->SetActive(vouchers);
  if (!vouchers) return;
  Child<Label>("VoucherPayItem/GameButton_VoucherBuy/LayoutGroup/Text_VoucherPrice")
      ->SetText(package->voucherPrice);
  // Laid out at once, after the new price is set, so the row is arranged around the current text.
  RebuildLayoutNow(*Child("VoucherPayItem"));
}

// Needs offer_.m_ConfSell to be set, which UpdateView ensures by returning early without it. The
// old cells are destroyed first, so repeated refreshes don't pile up duplicates.
void Window_BattlePassGift::SetAwardItems() {
  HOTFIX(this);
  const Ref<Node> item = Child("Rect_Reward/Items/Scroll View/Item");
  const Ref<Node> content = Child("Rect_Reward/Items/Scroll View/Viewport/Content");
  item->SetActive(false);
  // Hidden while its cells are rebuilt, and left hidden when the gift has no drop.
  content->SetActive(false);
  content->DestroyChildren();
  const std::optional<msg::DDropInfo> drop =
      GiftModel::Instance().GetGiftDrop(offer_.m_ConfSell->sn);
  if (!drop) return;
  const auto add = [&](int type, int id, int64_t amount) {
    const auto cell = CanvasUIHelper::AddChild<AwardItemScript1>(content, item, true);
    // The cell is made from the template that was deactivated above, so it is switched on itself.
    cell->GetNode().SetActive(true);
    // The amount is 64 bits wide and the cell takes an int: 3,000,000,000 is shown as
    // 2,147,483,647 rather than wrapping to a negative number.
    cell->SetItemData(type, id, SaturateCast<int>(amount), kRewardScale,
                      AwardItemScript1::kDefaultLayout, false, -1);
  };
  // Tokens are added before bonuses, which fixes the order of the cells.
  for (const auto& [token, amount] : DropTokens::Of(*drop)) add(kTokenCell, token, amount);
  for (const msg::DBonus& bonus : drop->getBonus())
    add(bonus.getType(), bonus.getAmountType(), bonus.getAmount());
  content->SetActive(true);
}

void Window_BattlePassGift::OnCloseClick() {
  HOTFIX(this);
  // Nothing is reported when there is no row, as the report needs its sn.
  if (offer_.m_ConfSell)
    DataCollectionManager::Instance().SpecialSellShowCollection(offer_.m_ConfSell->sn, 0, 0, 1, 0,
                                                                0);
  WindowManager::HideWindow(Id());
}

void Window_BattlePassGift::OnHelpClick() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("ui_battlepass_buy_valorpass_tip_title"),
                            Tr("ui_battlepass_buy_valorpass_tip_desc"),
                            Child("GameButton_Help")->WorldPosition() + kHelpOffset, 0.5F);
}

void Window_BattlePassGift::OnConfirmClick() {
  HOTFIX(this);
  const ShopPackage& package = offer_.m_ShopGemsItem;
  // The pay flag is read from the model here, not from the snapshot, so a click after the purchase
  // has registered orders nothing more.
  if (!package || BattlePassModel::Instance().IsPayFlag()) return;
  ShopNetManager::RequestRechargeOrder(package->sn);
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  analytics.SpecialSellBuyCollection(package->sn);
  if (offer_.m_ConfSell) analytics.SpecialSellShowCollection(offer_.m_ConfSell->sn, 0, 0, 0, 1, 0);
}

void Window_BattlePassGift::OnClickVoucherPay() {
  HOTFIX(this);
  if (!offer_.m_ShopGemsItem) return;
  WindowManager::ShowWindow(WindowType::Window_VoucherPay,
                            VoucherPayParam{.ShopGemsItem = offer_.m_ShopGemsItem,
                                            .BackWindowType = WindowType::Window_BattlePassGift});
}

// ---- Experience kept from before

void Window_BattlePassTwiceNotarizeScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
}

void Window_BattlePassTwiceNotarizeScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("GameButton_Notarize", [this] {
    // Copied to a local before the window is hidden, so that running it afterwards doesn't depend
    // on m_Param. Hiding first also lets the action open a window of its own.
    const Action then = m_Param.OnNotarize;
    WindowManager::HideWindow(Id());
    if (then) then();
  });
  Child<Label>("Text_Title")->SetText(m_Param.TitleText);
  Child<Label>("Image_Bg2/Text_Info")->SetText(m_Param.DecsText);
  // An Exp of 50 reads "+50"; zero or less leaves the label blank.
  Child<Label>("Image_Bg2/Text_Num")
      ->SetText(m_Param.Exp > 0 ? FormatShown("+{0}", m_Param.Exp) : "");
  // Without an action there is nothing to confirm, and the close button alone remains.
  Child("GameButton_Notarize")->SetActive(static_cast<bool>(m_Param.OnNotarize));
}

// ---- The opening of a season

void Window_BattlePassOpenScript::OnInit() { HOTFIX(this); }

void Window_BattlePassOpenScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  // Its go leads to the season it announces, rather than to whatever pop-up comes next.
  OnClick("GameButton_Go", [this] {
    WindowManager::HideWindow(Id());
    WindowManager::ShowWindow(WindowType::Window_BattlePass);
  });
  const Ref<Label> title = Child<Label>("Title/Text");
  title->SetText(ToUpper(m_Param.TitleText));
  title->SetOutlineColor(Html("#952207"));
  Child<Label>("Desc/Text")->SetText(m_Param.DescText);
}

void Window_BattlePassOpenScript::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

// ---- The shop's banner

bool BattlePassShopItem::IsShown() {
  HOTFIX_RETURN(nullptr);
  BattlePassModel& model = BattlePassModel::Instance();
  const ::BattlePassData* season = model.BattlePassData();
  if (!season) return false;
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  // These times are in milliseconds. The start is included and the end is not: a season from 1000
  // to 5000 is shown from 1000 through 4999.
  return season->EndTime - now >= 1 && season->StartTime <= now &&
         PlayerModel::Instance().Level() >= BattlePassModel::BATTLEPASS_FEATURE_OPEN_LEVEL() &&
         season->PayFlag == 0;
}

// Binds the widgets that SetData and UpdateTime use, so it has to come before both.
void BattlePassShopItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title1", Text_Title1);
  fields("Text_Title2", Text_Title2);
  fields("Text_Time", Text_Time);
  fields("Text_Price", Text_Price);
  fields("GameButton_Get", GameButton_Get);
}

void BattlePassShopItem::OnStart() {
  HOTFIX(this);
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (Clock::Frame() % kFramesBetweenCountDowns == 0) UpdateTime();
  });
}

void BattlePassShopItem::SetData() {
  HOTFIX(this);
  // SetData may be called again on the same banner. The flag keeps the listener single, as a
  // second one would ask for the window twice on each click.
  if (!listening_) {
    listening_ = true;
    GameButton_Get->AddListener(
        {this, [](GameButton&) { WindowManager::ShowWindow(WindowType::Window_BattlePassGift); }});
  }
  offer_ = BattlePassOffer::Find();
  Text_Title1->SetOutlineColor(Html("#D81D1D"));
  Text_Title2->SetOutlineColor(Html("#481E05"));
  if (offer_.m_ShopGemsItem)
    Text_Price->SetText(Tr("ui_battlepass_shop_banner_price", offer_.m_ShopGemsItem->uiPrice));
  UpdateTime();
}

void BattlePassShopItem::UpdateTime() {
  HOTFIX(this);
  const ::BattlePassData* season = BattlePassModel::Instance().BattlePassData();
  if (!season) return;
  // EndTime is in milliseconds and the current time here in seconds, so the end is divided first,
  // dropping the fraction: an end of 90,500 at second 60 leaves 30.
  const int64_t left = season->EndTime / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  Text_Time->SetText(
      ShownAfter(Tr("event_quest_end_time_001"), TimeHelper::ToTimeText4(SaturateCast<int>(left))));
}

void Window_BattlePassGift::OnData() {
  HOTFIX(this);
  offer_ = BattlePassOffer::Find();
}

void Window_BattlePassTwiceNotarizeScript::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
}

void Window_BattlePassOpenScript::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
}
