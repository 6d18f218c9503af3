/*
 * Shows the shop's VIP cell, lists the kinds of VIP for sale, starts their purchase and tells the
 * player what was bought. Each cell is filled by SetData from the config tables and the shop
 * model, and the store's package is preferred to the table wherever a price is shown. A tap on a
 * kind notes its sn in awaitingKind and then goes to the store or to the voucher window. The
 * success message takes that sn back to word the notice, so the note must be written before the
 * order leaves. The reminders stand apart from this path and only lead the player to the VIP
 * window.
 */
#include "shop/ui/vip_cells.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "config/config_extend.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_recharge_price.h"
#include "config/tables/conf_vip.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/ptr.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/ui/shop_bodies.h"
#include "social/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr int kShopVipPackage = 201;
// Countdown texts are refreshed when the frame number divides by this, so on frames 10, 20 and 30
// but not on 11.
constexpr int kCountDownFrames = 10;
// The level must be above this: at 9 the invitation stays hidden, at 10 it can show.
constexpr int kInviteLevel = 9;
// This code is recorded when the VIP window opens, with no package; the next one on a tap to buy,
// with the package's sn and name.
constexpr int kPayEntry = 50500;
constexpr int kVipPressed = 50501;
constexpr int kBoughtSound = 2004;
constexpr float kPetScale = 1.2F;
constexpr Vec2 kPetPlace{0, -220};
constexpr char kIdle[] = "animation0";
constexpr char kTitleEffect[] = "effect_vip_title_star_1";
constexpr char kReminderPet[] = "vip_pet_body_pegasus_2";

PlayerModel& Me() { return PlayerModel::Instance(); }

std::string PetOf(int vip_sn) {
  return vip_sn == kShopVipPackage ? "vip_pet_body_pegasus_1" : "vip_pet_body_pegasus_2";
}

// The package's store price, or the table's while the list lacks the package.
std::string PriceOf(const ShopPackage& package, const Ptr<const ConfRechargePackage>& row) {
  // With neither a package nor a row the price is an empty text, so callers need no check of their
  // own.
  if (package) return package->uiPrice;
  return row ? Format("${0}", row->showPrice) : std::string();
}

// What the load brings is recorded in the caller's own table, so whoever passes it must also
// unload it.
void ShowPet(const Ref<Node>& holder, const std::string& name, Owner owner,
             RecordUnloadAssetsTable& unload, float scale = 1) {
  ShowBody(holder, name, owner, unload, {.scale = scale, .animation = kIdle});
}

// Both texts are shown as given, so callers pass them through Tr first.
void ShowOk(std::string title, std::string info) {
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = std::move(title),
                                               .InfoID = std::move(info),
                                               .OKID = kOkKey,
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

// What a purchase brought, as its cell sold it: the kind's days, its steed and its gems in all,
// then its benefits, one a line. Without a kind sent to the store from here, only that VIP runs.
std::string BoughtText(bool renewal, const Ptr<const ConfVIP>& kind) {
  if (!kind) return Tr(renewal ? "buy_vip_success_desc_txt_2" : "buy_vip_success_desc_txt");
  // A kind of 30 days with a pet, 0 gems and two benefits gives the opening text and three bullet
  // lines: the pet and the two benefits. The gem line is left out.
  std::string text = Tr(renewal ? "buy_vip_bought_txt_2" : "buy_vip_bought_txt", kind->days);
  if (!kind->petName.empty()) text += "\n• " + Tr("buy_vip_bought_pet", Tr(kind->petName));
  if (kind->totalDiamond > 0) text += "\n• " + Tr("buy_vip_bought_gems", kind->totalDiamond);
  for (const auto& benefit : kind->rewardDesc) text += "\n• " + Tr(benefit);
  return text;
}

// A plain node is switched directly, a label or a button through the node it sits on. The choice
// is made at compile time, since each branch calls what the other types may not have.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if constexpr (std::same_as<T, Node>) {
    part->SetActive(shown);
  } else {
    part->GetNode().SetActive(shown);
  }
}

}  // namespace

void OpenBuyVip() {
  // The order matters: the window shown second is meant to lie over the shop.
  WindowManager::ShowWindow(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  WindowManager::ShowWindow(WindowType::Window_BuyVip);
}

// ---- The shop's cell

void ShopVipItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_BuyContent", Rect_BuyContent);
  fields("Rect_VipTime", Rect_VipTime);
  fields("Rect_VipModel", Rect_VipModel);
  fields("Text_VipTime", Text_VipTime);
  fields("Text_Price", Text_Price);
  fields("GameButton_Get", GameButton_Get);
  fields("GameButton_More", GameButton_More);
}

void ShopVipItemScript::OnStart() {
  HOTFIX(this);
  // The callback is read at the time of the tap, not now, so one that SetData puts in later is
  // used without registering again. A tap before SetData does nothing.
  const auto run = [this] {
    if (m_OnGetClick) m_OnGetClick();
  };
  GameButton_Get->on_click.Add(this, run);
  GameButton_More->on_click.Add(this, run);
  ::Listen(ApplicationCMD::VIPUPDATE, Action(this, [this] { UpdateView(); }));
}

void ShopVipItemScript::SetData(OpenShopType openShopType, Action callback) {
  HOTFIX(this, openShopType, callback);
  // Opened as Gems1, the cell still shows its price or time, but neither button can be pressed.
  const bool enabled = openShopType != OpenShopType::Gems1;
  GameButton_Get->SetButtonEnable(enabled);
  GameButton_More->SetButtonEnable(enabled);
  m_OnGetClick = std::move(callback);
  // Fetched before UpdateView, which takes the price from it.
  m_ShopGemsItem = ShopModel::Instance().GetShopGemsItem(kShopVipPackage);
  UpdateView();
  GetNode().SetActive(true);
}

// Runs from SetData and again at every VIPUPDATE, so a cell on screen changes sides when VIP
// starts or ends. It therefore sets both groups each time, not just the one to show.
void ShopVipItemScript::UpdateView() {
  HOTFIX(this);
  const bool vip = Me().IsVip();
  SetShown(GameButton_Get, !vip);
  SetShown(Rect_BuyContent, !vip);
  SetShown(Text_Price, !vip);
  SetShown(GameButton_More, vip);
  SetShown(Rect_VipTime, vip);
  // The name is compared first, so an update that leaves the pet unchanged loads nothing. Going
  // from kind 201 to another changes the name from pegasus_1 to pegasus_2 and loads the new body.
  if (vip && shown_body_ != PetOf(Me().VipSn())) {
    shown_body_ = PetOf(Me().VipSn());
    Rect_VipModel->SetLocalPosition(kPetPlace);
    ShowPet(Rect_VipModel, shown_body_, {this}, need_unload_, kPetScale);
  }
  if (!vip) {
    Text_Price->SetText(PriceOf(m_ShopGemsItem, ConfRechargePackage::Get(kShopVipPackage)));
  }
  // Fills the time at once; otherwise it would stay blank or old until the next tenth frame.
  SetVipTime();
}

void ShopVipItemScript::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) SetVipTime();
}

void ShopVipItemScript::SetVipTime() {
  HOTFIX(this);
  // The check is needed here because OnUpdate calls this whether or not VIP runs.
  if (Me().IsVip()) Text_VipTime->SetText(TimeHelper::ToTimeText9(ShopModel::GetVipRemainTime()));
}

// ---- A kind of VIP

void ShopBuyVipItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", Text_Title);
  fields("AwardList", AwardList);
  fields("Rect_Model", Rect_Model);
  fields("Text_Model", Text_Model);
  fields("Image_BuyIcon", Image_BuyIcon);
  fields("Text_BuyNum", Text_BuyNum);
  fields("Text_BuyTitle", Text_BuyTitle);
  fields("GameButton_Get", GameButton_Get);
  fields("Text_Price", Text_Price);
  fields("GameButton_VoucherBuy", GameButton_VoucherBuy);
  fields("Text_VoucherPrice", Text_VoucherPrice);
  fields("mUILayoutResize4Voucher", mUILayoutResize4Voucher);
}

void ShopBuyVipItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Get->on_click.Add(this, &ShopBuyVipItemScript::OnGetClick);
  GameButton_VoucherBuy->on_click.Add(this, &ShopBuyVipItemScript::OnClickVoucherPay);
  // A disabled button reports its taps through this second event. It leads to the same handler,
  // whose limit check then explains the refusal.
  GameButton_Get->onUnEnableClick().Add(this, &ShopBuyVipItemScript::OnGetClick);
  GameButton_VoucherBuy->onUnEnableClick().Add(this, &ShopBuyVipItemScript::OnClickVoucherPay);
}

// Fills the cell, and may be called again with the same or another kind. Only the row's address is
// kept, so the row must outlive the cell; the window passes rows of the config table.
void ShopBuyVipItemScript::SetData(const ConfVIP& row) {
  HOTFIX(this, row);
  m_ConfVIP = &row;
  // A kind's sn is also the key of its package, both in the recharge table and in the store's
  // list.
  const auto package_row = ConfRechargePackage::Get(row.sn);
  m_ShopGemsItem = ShopModel::Instance().GetShopGemsItem(row.sn);
  // The list is set up once. Its callback reads m_ConfVIP when asked for a row, which is why that
  // pointer is set before Refresh.
  if (!AwardList->IsInitialized()) {
    AwardList->Init(0, {this, [this](int index) { return OnGetAwardByIndex(index); }});
  }
  // The images decide the count. With four images and three descriptions, OnGetAwardByIndex
  // returns null for index 3.
  AwardList->SetCount(static_cast<int>(row.image.size()));
  AwardList->Refresh();
  Text_Title->SetText(FormatShown("{0} {1}", row.days, Tr("vip_shop_title_txt")));
  SetIcon(Image_BuyIcon, IconType::Shop, row.diamondIcon, &need_unload_);
  Text_BuyNum->SetText(Tr(row.desc1, row.totalDiamond));
  Text_BuyTitle->SetText(Tr(row.desc2));
  Text_Price->SetText(PriceOf(m_ShopGemsItem, package_row));
  Text_Model->SetText(Tr(row.petName));
  Rect_Model->SetLocalPosition(kPetPlace);
  // Given the same kind again, as when its window is reopened, the cell keeps its pet: each
  // showing would load it once more and hold it until the cell is gone.
  if (shown_body_ != row.petBody) {
    shown_body_ = row.petBody;
    ShowPet(Rect_Model, row.petBody, {this}, need_unload_, kPetScale);
  }

  // An empty text stands for "no voucher price". The store's package is asked first; without it
  // the recharge row leads to a price row by its id, and an id that is no number or finds no row
  // leaves the text empty.
  std::string voucher_price;
  if (m_ShopGemsItem) {
    voucher_price = m_ShopGemsItem->voucherPrice;
  } else if (package_row) {
    const auto price_sn = ParseNumber<int>(package_row->priceId);
    if (const auto price = price_sn ? ConfRechargePrice::Get(*price_sn) : nullptr)
      voucher_price = std::to_string(price->bondPrice);
  }
  // The empty text is tested first, so the player's vouchers are never asked about without a
  // price. All three conditions must hold, or the cell sells for money.
  const bool vouchers = !voucher_price.empty() &&
                        ApplicationModel::Instance().ShopVoucherSwitch() &&
                        Me().IsUseVoucherPay(voucher_price);
  // Exactly one of the two buttons is visible, and both are set each time because a refilled cell
  // may change from one to the other.
  SetShown(GameButton_Get, !vouchers);
  SetShown(GameButton_VoucherBuy, vouchers);
  GameButton_Get->SetButtonEnable(FitsTheLimit());
  GameButton_VoucherBuy->SetButtonEnable(FitsTheLimit());
  if (!vouchers) return;
  // The text goes in before the layout is rebuilt, so that the rebuild measures the new price.
  Text_VoucherPrice->SetText(voucher_price);
  mUILayoutResize4Voucher->ForceRebuildLayout();
}

Ref<Node> ShopBuyVipItemScript::OnGetAwardByIndex(int index) {
  HOTFIX_RETURN(this, index);
  // Both arrays are checked, since the lines below read the same index from each.
  if (!m_ConfVIP || index < 0 || index >= std::ssize(m_ConfVIP->image) ||
      index >= std::ssize(m_ConfVIP->rewardDesc))
    return nullptr;
  const Ref<Node> line = AwardList->NewRow("Item");
  line->Require<ShopVipAwardItemScript>()->SetData(m_ConfVIP->image[index],
                                                   m_ConfVIP->rewardDesc[index]);
  return line;
}

bool ShopBuyVipItemScript::FitsTheLimit() const {
  HOTFIX_RETURN(this);
  // Reaching the limit exactly still fits: with a limit of 100 days and 70 left, 30 more are
  // allowed and 31 are not. m_ConfVIP must be set; the callers see to that.
  return ShopModel::VipMaxDays() >= ShopModel::GetVipRemainDay() + m_ConfVIP->days;
}

// Counts the days afresh at the tap instead of trusting the button's colour, which dates from the
// last SetData. On refusal it opens the notice itself, so callers just stop.
bool ShopBuyVipItemScript::WithinLimit() const {
  HOTFIX_RETURN(this);
  const int most = ShopModel::VipMaxDays();
  if (FitsTheLimit()) return true;
  ShowOk(Tr("vip_limit_reached_title_001"), Tr("vip_limit_reached_desc_001", most));
  return false;
}

void ShopBuyVipItemScript::OnGetClick() {
  HOTFIX(this);
  if (!m_ConfVIP) return;
  // Asked before the package is checked, so a player over the limit gets the notice even while the
  // store's list lacks the package.
  const bool allowed = WithinLimit();
  if (!m_ShopGemsItem) return;
  if (allowed) {
    Window_BuyVipScript::awaitingKind = m_ConfVIP->sn;
    ShopNetManager::RequestRechargeOrder(m_ShopGemsItem->sn);
  }
  // Stands outside the branch: a tap refused for the limit is recorded as well.
  DataCollectionManager::Instance().EnterPayDataCollection(
      kVipPressed, std::to_string(m_ShopGemsItem->sn), m_ShopGemsItem->iapName);
}

void ShopBuyVipItemScript::OnClickVoucherPay() {
  HOTFIX(this);
  // The order of the tests counts: the limit check needs m_ConfVIP and may open its notice, and
  // only then is the package looked at.
  if (!m_ConfVIP || !WithinLimit() || !m_ShopGemsItem) return;
  Window_BuyVipScript::awaitingKind = m_ConfVIP->sn;
  // Nothing is paid yet; the order is sent from the voucher window once the player confirms there.
  WindowManager::ShowWindow(WindowType::Window_VoucherPay, VoucherPayParam{m_ShopGemsItem});
}

void ShopVipAwardItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("Text_Desc", Text_Desc);
}

void ShopVipAwardItemScript::SetData(const std::string& imageName, const std::string& textId) {
  HOTFIX(this, imageName, textId);
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  // The fallback when neither dictionary below knows the image. Token is searched before Shop, so
  // a name found in both gets the Token icon.
  IconType kind = IconType::Item;
  for (const IconType each : {IconType::Token, IconType::Shop}) {
    if (icons.IsSpriteInDictionary(each, imageName)) {
      kind = each;
      break;
    }
  }
  SetIcon(Image_Icon, kind, imageName, &need_unload_);
  Text_Desc->SetText(Tr(textId));
}

// ---- The VIP window

void Window_BuyVipScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(GameButton_Help, "Title/GameButton_Help");
  Bind(Rect_EffectParent, "Title/Image/EffectParent");
  Bind(Text_State, "Title/State/Text");
  Bind(List, "Content/Scroll View");
  Bind(mVipGoInviteObj, "invite_rect");
  List->Init(0, Handle<Ref<Node>(int)>(&Window_BuyVipScript::OnGetItemByIndex));
  List->SetDraggable(false);
  Listen<bool>(ApplicationCMD::VIPBUYSUCCESS, &Window_BuyVipScript::OnVipBuySuccess);
}

void Window_BuyVipScript::OnData() {
  HOTFIX(this);
  // OnOpen and ShowTime go by this value and do not ask the player again.
  m_IsVip = Me().IsVip();
  // OnData can run again for a window that was kept; without clearing, three kinds would be listed
  // as six.
  m_ConfVIPList.clear();
  for (const ConfVIP& row : ConfVIP::array()) m_ConfVIPList.push_back(&row);
  List->SetCount(static_cast<int>(m_ConfVIPList.size()));
  List->Refresh();
}

Ref<Node> Window_BuyVipScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= std::ssize(m_ConfVIPList)) return nullptr;
  const Ref<Node> cell = List->NewRow("Item");
  cell->Require<ShopBuyVipItemScript>()->SetData(*m_ConfVIPList[index]);
  return cell;
}

bool Window_BuyVipScript::InviteClosed() {
  HOTFIX_RETURN(nullptr);
  // Only the number 1 closes the invitation. A switch that is not a number counts as 0 and leaves
  // it open.
  return ParseNumber<int>(ApplicationModel::Instance().GetSwitch("invite_function_close"))
             .value_or(0) == 1;
}

void Window_BuyVipScript::OnOpen() {
  HOTFIX(this);
  OnClick(GameButton_Help, &Window_BuyVipScript::OnHelpClick);
  CloseOnClick("Title/GameButton_Close");
  CloseOnClick("Image");
  OnClick("invite_rect/GameButton_Ok", &Window_BuyVipScript::OnGoInvite);
  // Keeps the remaining time moving while the window is open.
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kCountDownFrames == 0) ShowTime();
  });
  Listen(ApplicationCMD::VIPUPDATE, &Window_BuyVipScript::ShowTime);
  // The inactive text is written here once, because ShowTime returns at once without VIP and would
  // never replace an older text.
  if (!m_IsVip)
    Text_State->SetText(
        FormatShown("<color=#F9951B>{0}</color>", Tr("vip_shop_inactive_time_txt")));
  // The window is kept for its next opening, and keeps the title's effect that it has shown.
  if (!title_shown_) {
    Rect_EffectParent->DestroyChildren();
    AssetItemManager_ParticleForUI::Instance().LoadOneAssetItemAsync(
        kTitleEffect, {WhileOpen(), [this](const LoadAssetItem& loaded) {
                         // The flag is set only after a load that brought something, so a failed
                         // one is tried again at the next opening.
                         if (!loaded.Obj) return;
                         title_shown_ = true;
                         NeedUnload().AddUnloadAssetItem(loaded.Obj);
                         Instantiate(loaded.Obj, Rect_EffectParent);
                       }});
  }
  // Shows the time now instead of waiting for the next tenth frame.
  ShowTime();
  DataCollectionManager::Instance().EnterPayDataCollection(kPayEntry, "", "");
  mVipGoInviteObj->SetActive(Me().Level() > kInviteLevel && !InviteClosed());
}

void Window_BuyVipScript::ShowTime() {
  HOTFIX(this);
  if (!m_IsVip) return;
  Text_State->SetText(FormatShown("<color=#ADFF31>{0}</color>  <color=#F9951B>{1}</color>",
                                  Tr("vip_shop_active_time_txt"),
                                  TimeHelper::ToTimeText9(ShopModel::GetVipRemainTime())));
}

void Window_BuyVipScript::OnHelpClick() {
  HOTFIX(this);
  constexpr Vec2 kOffset{0, -1.8F};
  // The limit is put into the text from the model, so the help agrees with what FitsTheLimit
  // checks.
  TipManager::ShowCommonTip(Tr("vip_function_tips_title_001"),
                            Tr("vip_function_tips_desc_001", ShopModel::VipMaxDays()),
                            GameButton_Help->GetNode().WorldPosition() + kOffset, 0.5F, false);
}

void Window_BuyVipScript::OnGoInvite() {
  HOTFIX(this);
  // The switch is read again, as it may have changed since OnOpen decided whether to show the
  // button.
  if (InviteClosed()) return;
  WindowManager::ShowWindow(WindowType::Window_Email, EmailParam{EmailParam::kInviteTab});
  Close();
}

void Window_BuyVipScript::OnVipBuySuccess(bool wasVip) {
  HOTFIX(this, wasVip);
  // Reads the sn and resets it in one step, so a later success is not credited to the same kind.
  // With 201 waiting, kind becomes 201 and awaitingKind 0.
  const int kind = std::exchange(awaitingKind, 0);
  // A window that is closed and sent nothing to the store stays silent. An open one answers even
  // with 0, and the notice then uses the general text.
  if (!IsOpen() && kind == 0) return;
  SoundManager::Instance().PlaySound(kBoughtSound);
  WindowManager::HideWindow(Id());
  ShowOk(Tr("vip_function_tips_title_001"), BoughtText(wasVip, ConfVIP::Get(kind)));
}

// ---- Reminders

void Window_VipReminder::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("GameButton_Ok", &OpenBuyVip);
  CloseOnClick("GameButton_Close");
  const auto title = Child<Label>("Title");
  title->SetGradient(TextUtil::GetColorFromHtml("#ffecd1"), TextUtil::GetColorFromHtml("#f19c49"));
  title->SetOutlineColor(TextUtil::GetColorFromHtml("#992691"));
  // The renewal's benefits, each outlined in its own colour.
  const std::pair<const char*, const char*> outlines[] = {
      {"Item1", "#4a70ff"}, {"Item2", "#f3890c"}, {"Item3", "#f4471f"},
      {"Item4", "#4a70ff"}, {"Item5", "#4a70ff"}, {"Item6", "#4a70ff"}};
  for (const auto& [item, colour] : outlines) {
    // Both reminders run this code, so an item that is not found is simply passed over.
    if (const Ref<Node> benefit = FindChild(item)) {
      benefit->Child<Label>("Desc")->SetOutlineColor(TextUtil::GetColorFromHtml(colour));
    }
  }
}

// The pop-up queue opens it with the expiry in milliseconds; it is shown once for each.
void Window_VipReminder::OnData() {
  HOTFIX(this);
  // The number may arrive in any of three types, and a double out of range is clamped to the
  // limits of int64_t. With other data expiry stays empty and no mark is written.
  std::optional<int64_t> expiry;
  if (const auto* whole = Data().If<int64_t>()) expiry = *whole;
  if (const auto* small = Data().If<int>()) expiry = *small;
  if (const auto* real = Data().If<double>()) expiry = SaturateCast<int64_t>(*real);
  // The key joins reminder, player and expiry: player 7 with expiry 1000 gives VipPastTip_7_1000.
  // A renewed VIP has another expiry, and so a key of its own.
  if (expiry) Service<Preferences>().SetInt(Format(ShownKey(), Me().ID(), *expiry), 1);
}

// The renewal shows the pet once more among the benefits, from the same load. The window is kept
// for its next opening, and keeps the pet that it has shown.
void Window_VipReminder::OnOpen() {
  HOTFIX(this);
  // The benefits side by side are told at one size.
  if (const Ref<Node> benefits = FindChild("LayoutItemList")) FitLabelsAlike(*benefits, "Desc");
  // Set only once the body has loaded, so an opening that was closed too early does not count and
  // the next one loads again.
  if (pet_shown_) return;
  const Ref<Node> pet = FindChild("Item5");
  // Stays null where the window has no fifth item, and then just the large pet is shown.
  const Ref<Node> second = pet ? pet->Child("Model") : nullptr;
  if (second) second->DestroyChildren();
  ShowBody(Child("Rect_Model"), kReminderPet, WhileOpen(), NeedUnload(),
           {.scale = 1, .animation = kIdle}, [this, second](const Ref<SkeletonBody>&) {
             pet_shown_ = true;
             if (second) ShowPet(second, kReminderPet, WhileOpen(), NeedUnload());
           });
}

void Window_VipReminder::OnClose() {
  HOTFIX(this);
  // Has the queue looked at again now that this window is gone, so that waiting pop-ups get their
  // turn.
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

void ShopVipItemScript::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void ShopBuyVipItemScript::OnDestroy() {
  HOTFIX(this);
  // The icon and the pets recorded over all calls of SetData are let go together, here and not
  // before.
  need_unload_.UnloadAll();
}

// The line gives up its icon as soon as it is disabled, unlike the two cells above, which hold
// theirs until destroyed. A line used again relies on SetData to load its icon anew.
void ShopVipAwardItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}
