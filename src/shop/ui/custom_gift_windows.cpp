/*
 * Shows an activity's packages in a list and lets the player fill a package's slots in a second
 * window. A CustomGiftFamily tells the shared code which activity kind, window ids and node paths
 * to use. The list looks the activity up anew at each refresh and timer tick, and its cells open
 * the choice window with the package and a slot number, or -1 for the first empty slot. The choice
 * window edits a copy of the slots and passes it to ConfirmDIY only on confirm. The list redraws
 * when CUSTOMGIFT_UpdatePackageList arrives.
 */
#include "shop/ui/custom_gift_windows.h"

#include "config/tables/conf_custom_package.h"
#include "config/tables/conf_custom_package_stage.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/text_util.h"

// Values follow the field order of CustomGiftFamily. The null title path makes
// CustomGiftListWindow::OnOpen leave the title's outline alone. Cells keep a pointer to this
// object and windows a reference, so it must live as long as they do.
const CustomGiftFamily kCustomGiftFamily{GiftType::CustomGift,
                                         WindowType::WINDOW_CUSTOMGIFT,
                                         WindowType::WINDOW_CUSTOMGIFT_SELECT,
                                         "Root/Rect_Header/GameButton_Close",
                                         "Root/Rect_Header/Rect_Time/txtTime",
                                         nullptr};
const CustomGiftFamily kNewCustomGiftFamily{GiftType::NewCustomGift,
                                            WindowType::WINDOW_NEWCUSTOMGIFT,
                                            WindowType::WINDOW_NEWCUSTOMGIFT_SELECT,
                                            "Root/Rect_Header/GameButton_Close",
                                            "Root/Rect_Header/Rect_Time/txtTime",
                                            "Root/Rect_Header/Text_Title"};

namespace {

// Used both to count rows and to find a cell's candidate, so a row's Items must hold this many
// cells; fewer would leave candidates out.
constexpr int kCandidatesPerRow = CustomGiftRowItem::kCells;
constexpr int kReceivedPriority = 1;
constexpr float kCheckFade = 0.2F;
constexpr float kFixedRewardScale = 1.2F;

std::shared_ptr<CustomActivityData> ActivityOf(const CustomGiftFamily& family) {
  return CustomGiftModel::Instance().GetCustomActivityData(family.kind);
}

// Gives 0 for an empty slot and also for a package that has no row in the table;
// CustomGiftItemPos::SetData draws both as an empty slot.
int DropOf(int package_sn) {
  const auto row = package_sn ? ConfCustomPackage::Get(package_sn) : nullptr;
  return row ? row->dropId : 0;
}

}  // namespace

// ---- A slot of a package cell

void CustomGiftItemPos::OnCreate() {
  HOTFIX(this);
  if (AwardItem) return;
  goEmpty = GetNode().Find("Image_NoData");
  AwardItem = GetNode().Child("MainItem")->Require<AwardItemScript1>();
  const Ref<GameButton> button = GetNode().GetOrAdd<GameButton>();
  button->on_click.Clear();
  button->on_click.Add(this, &CustomGiftItemPos::OnRootBtnClick);
}

void CustomGiftItemPos::SetData(int dropId, Action onClick) {
  HOTFIX(this, dropId, onClick);
  OnCreate();  // A slot that has not been shown yet has not been bound.
  OnClickAction = std::move(onClick);
  goEmpty->SetActive(dropId == 0);
  AwardItem->GetNode().SetActive(dropId != 0);
  if (dropId != 0) AwardItemHelper::SingleDropToSingleItem(dropId, AwardItem);
}

// ---- A package

void CustomGiftItem::InitComponent() {
  HOTFIX(this);
  // btnBuy doubles as the sign that binding is done. The voucher handlers below are added without
  // a Clear, so a second pass would make one tap run them twice.
  if (btnBuy) return;
  const Node& node = GetNode();
  txtPriceLabel = node.Child("GameButton_Buy")->Child<Label>("txtPrice");
  txtLimitBuyCount = node.Child<Label>("txtStock");
  btnGotoSelect = node.Child<GameButton>("GameButton_GO");
  btnBuy = node.Child<GameButton>("GameButton_Buy");
  GameButton_VoucherBuy = node.Child("VoucherPayItem")->Child<GameButton>("GameButton_VoucherBuy");
  Text_VoucherPrice =
      GameButton_VoucherBuy->GetNode().Child("LayoutGroup")->Child<Label>("Text_VoucherPrice");
  mUILayoutResize4Voucher = node.Child<UILayoutResize>("VoucherPayItem");
  itemFixed = node.Child("ItemGem")->Child<AwardItemScript1>("MainItem");
  GameButton_VoucherBuy->on_click.Add(this, &CustomGiftItem::OnClickVoucherPay);
  GameButton_VoucherBuy->onUnEnableClick().Add(this, &CustomGiftItem::SayWhyNotForSale);
}

void CustomGiftItem::SetData(CustomGiftPtr shown, const CustomGiftFamily& family) {
  HOTFIX(this, shown, family);
  gift = std::move(shown);
  family_ = &family;
  m_ShopGemsItem = gift->shopGemsItem;
  InitComponent();
  customGiftItemPos.clear();
  int index = 0;
  // index decides visibility before index++ raises it for the name. With 2 slots and 4 child
  // nodes, nodes 0 and 1 show and 2 and 3 are hidden, yet all 4 enter customGiftItemPos, so a
  // position there equals the child's place.
  for (const Ref<Node>& slot : GetNode().Child("PlaceHolder")->Children()) {
    slot->SetActive(index < gift->Slots());
    slot->SetName(std::to_string(index++));
    customGiftItemPos.push_back(slot->GetOrAdd<CustomGiftItemPos>());
  }
  // SetData can run again on the same cell, so old handlers are cleared before new ones are added.
  btnGotoSelect->on_click.Clear();
  btnGotoSelect->on_click.Add(this, [this] {
    WindowManager::ShowWindow(family_->selectWindow, CustomGiftSelectWindow::Param{gift, -1});
  });
  btnGotoSelect->GetNode().Child<Label>("Text")->SetText(Tr("custom_gift_go_select"));
  btnGotoSelect->GetNode().SetActive(!gift->AllFilled());
  btnBuy->GetNode().SetActive(gift->AllFilled());
  btnBuy->on_click.Clear();
  btnBuy->on_click.Add(this, &CustomGiftItem::OnBuyClick);
  btnBuy->onUnEnableClick().Clear();
  btnBuy->onUnEnableClick().Add(this, &CustomGiftItem::SayWhyNotForSale);
  btnBuy->SetButtonEnable(gift->LimitBuyCount > 0);
  txtPriceLabel->SetText(gift->LimitBuyCount != 0 ? gift->Price() : SoldText());
  const std::string count = gift->LimitBuyCount >= 1
                                ? FormatShown("<color=#ADFF31>{0}</color>", gift->LimitBuyCount)
                                : std::to_string(gift->LimitBuyCount);
  txtLimitBuyCount->SetText(Tr("custom_gift_limit_times", count));
  FillAward();
  GetNode().SetName(Format("gift -- {0}", gift->Sn));
  // Comes last because it decides again which button shows, now with vouchers in mind, and
  // overrides the choice made above.
  UpdateVoucherView();
}

std::string CustomGiftItem::SoldText() const {
  HOTFIX_RETURN(this);
  return Tr(gift->conf && gift->conf->priority == kReceivedPriority ? "custom_gift_got"
                                                                    : "custom_gift_bought");
}

void CustomGiftItem::FillAward() {
  HOTFIX(this);
  AwardItemHelper::SingleDropToSingleItem(gift->FixedDropId, itemFixed);
  // A drop draws its gems larger than other rewards; the fixed rewards of the packages, one
  // above the other, are drawn alike, at the size of the gems.
  itemFixed->SetItemScale(kFixedRewardScale);
  // Both limits matter: sells has kSlots entries, while the cell may have fewer child nodes. Each
  // handler takes i by value, so a tap reports its own slot.
  for (int i = 0; i < CustomGift::kSlots && i < std::ssize(customGiftItemPos); ++i) {
    customGiftItemPos[i]->SetData(DropOf(gift->sells[i]),
                                  {this, [this, i] { OnClickPoolItem(i); }});
  }
}

void CustomGiftItem::UpdateVoucherView() {
  HOTFIX(this);
  const bool vouchers = ApplicationModel::Instance().ShopVoucherSwitch() && m_ShopGemsItem &&
                        m_ShopGemsItem->showPrice != "0" && !m_ShopGemsItem->voucherPrice.empty() &&
                        PlayerModel::Instance().IsUseVoucherPay(m_ShopGemsItem->voucherPrice);
  // Exactly one of the three buttons shows. An unfilled package gets btnGotoSelect; a filled one
  // gets the voucher button when vouchers apply and btnBuy otherwise.
  btnGotoSelect->GetNode().SetActive(!gift->AllFilled());
  GameButton_VoucherBuy->GetNode().SetActive(vouchers && gift->AllFilled());
  btnBuy->GetNode().SetActive(!vouchers && gift->AllFilled());
  if (!vouchers) return btnBuy->SetButtonEnable(gift->LimitBuyCount > 0);
  GameButton_VoucherBuy->SetButtonEnable(gift->LimitBuyCount > 0);
  Text_VoucherPrice->SetText(gift->LimitBuyCount > 0 ? m_ShopGemsItem->voucherPrice : SoldText());
  mUILayoutResize4Voucher->ForceRebuildLayout();
}

void CustomGiftItem::OnBuyClick() {
  HOTFIX(this);
  // Everything is checked again at the tap, since the time may have run out or the stock changed
  // after the cell was drawn. Each failed check logs and sends no order.
  const auto activity = ActivityOf(*family_);
  if (!activity) return LogError("custom gift is null ");
  if (activity->RemainTime() < 1) return LogError("custom gift time out ");
  if (gift->LimitBuyCount < 1) return LogError("gift limit buy count = {}", gift->LimitBuyCount);
  if (!m_ShopGemsItem) {
    return LogError("shop gems item is null , stage sn = {}", gift->conf ? gift->conf->sellSn : 0);
  }
  ShopNetManager::RequestRechargeOrder(*m_ShopGemsItem);
}

// A grey row says why it sells nothing more: it was received, or bought as often as it may be.
void CustomGiftItem::SayWhyNotForSale() {
  HOTFIX(this);
  if (gift->LimitBuyCount > 0) return;
  TipManager::ShowErrorTip(gift->conf && gift->conf->priority == kReceivedPriority
                               ? "gift_offer_claimed_tips"
                               : "sell_error_002");
}

void CustomGiftItem::OnClickVoucherPay() {
  HOTFIX(this);
  if (!m_ShopGemsItem) return;
  WindowManager::ShowWindow(
      WindowType::Window_VoucherPay,
      VoucherPayParam{.ShopGemsItem = m_ShopGemsItem, .BackWindowType = family_->listWindow});
}

void CustomGiftItem::OnClickPoolItem(int i) {
  HOTFIX(this, i);
  // A package with no purchases left can't be changed from its slots; otherwise the window opens
  // on the tapped slot, filled or not.
  if (gift->LimitBuyCount == 0) return;
  WindowManager::ShowWindow(family_->selectWindow, CustomGiftSelectWindow::Param{gift, i});
}

// ---- A candidate

void CustomGiftPoolItem::OnCreate() {
  HOTFIX(this);
  if (AwardItem) return;
  // The handler is added once and looks up OnClickAction at the tap, so a cell filled again with
  // another candidate runs the newest action.
  GetNode().GetOrAdd<GameButton>()->on_click.Add(this, [this] {
    if (OnClickAction) OnClickAction();
  });
  AwardItem = GetNode().GetInChildren<AwardItemScript1>();
  imgCheck = GetNode().Find("Image_Check");
  GetNode().Child<GameButton>("GameButton_Tip")->on_click.Add(this, [this] {
    if (AwardItem) AwardItem->ShowItemTip();
  });
}

void CustomGiftPoolItem::SetItemData(Ptr<const ConfCustomPackage> candidate, Action onClick) {
  HOTFIX(this, candidate, onClick);
  OnCreate();
  confDrop = candidate;
  OnClickAction = std::move(onClick);
  if (!AwardItem) {
    return LogError("award item is null , can not set item data , drop id = {}",
                    candidate ? candidate->dropId : 0);
  }
  AwardItemHelper::SingleDropToSingleItem(candidate->dropId, AwardItem);
}

void CustomGiftPoolItem::CheckItem(bool state) {
  HOTFIX(this, state);
  if (!imgCheck) return LogError("img check is null ");
  imgCheck->SetActive(state);
}

void CustomGiftRowItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Items", Items);
}

// ---- Slots of the choice window

namespace CustomGiftBag {

PosItem::PosItem(PosItemGroup& group, int index, Ref<Node> root)
    : itemGroup(group), itemIndex(index) {
  const Ref<GameButton> button = root->GetOrAdd<GameButton>();
  // The nodes can outlive the slot objects built over them, so handlers left on the button are
  // dropped first. The new one is tied to clicks_ because it captures this.
  button->on_click.Clear();
  button->on_click.Add(Owner(clicks_), [this] { OnEmptyClick(); });
  itemEmpty = root->Child("Image_NoData");
  itemTemplate = root->Child("MainItem")->GetInChildren<AwardItemScript1>();
  imgCheck = root->Child("Image_Arrow")->GetInChildren<Image>();
}

void PosItem::OnEmptyClick() {
  HOTFIX(this);
  // Runs for a filled slot as well. The mark moves first, then the window hears which slot is
  // active; OnClick is empty until SetCallback has run.
  itemGroup.Check(itemIndex);
  if (OnClick) OnClick(itemIndex);
}

void PosItem::SwitchCheck(bool b) {
  HOTFIX(this, b);
  if (!imgCheck) return;
  // The node is switched on first so the fade can be seen; an unmarked slot stays active at zero
  // alpha.
  imgCheck->GetNode().SetActive(true);
  TweenAlpha(imgCheck, b ? 1.0F : 0.0F, kCheckFade);
}

void PosItem::SetData(Ptr<const ConfCustomPackage> shown) {
  HOTFIX(this, shown);
  // Stored even if the reward cell is missing, so Conf() still reports the choice. Null, or a row
  // whose dropId is 0, shows the empty mark.
  conf = shown;
  if (!itemTemplate) return LogError("the slot has no reward cell");
  const int drop = conf ? conf->dropId : 0;
  itemEmpty->SetActive(drop == 0);
  itemTemplate->GetNode().SetActive(drop != 0);
  if (drop != 0) AwardItemHelper::SingleDropToSingleItem(drop, itemTemplate);
}

void PosItemGroup::SetData(const CustomGift& gift) {
  HOTFIX(this, gift);
  // Destroys the earlier slots before new ones are built on the same nodes. Nodes beyond the
  // package's slot count are hidden and get no PosItem. The new slots have no callback, so
  // SetCallback must follow each call.
  POSES.clear();
  const int slots = gift.Slots();
  int i = 0;
  for (const Ref<Node>& child : root_->Children()) {
    child->SetActive(i < slots);
    if (i < slots) POSES.push_back(std::make_unique<PosItem>(*this, i, child));
    ++i;
  }
  for (int slot = 0; slot < std::ssize(POSES); ++slot) {
    const int chosen = gift.sells[slot];
    POSES[slot]->SetData(chosen ? ConfCustomPackage::Get(chosen) : nullptr);
  }
}

void PosItemGroup::SetCallback(const std::function<void(int)>& action) {
  HOTFIX(this, action);
  for (const auto& pos : POSES) pos->OnClick = action;
}

void PosItemGroup::Check(int index) {
  HOTFIX(this, index);
  for (int i = 0; i < std::ssize(POSES); ++i) POSES[i]->SwitchCheck(i == index);
}

PosItem* PosItemGroup::operator[](int i) {
  // A bad index, such as -1 before a slot is selected, gives null and a log line, so callers must
  // test the result.
  if (i < 0 || i >= std::ssize(POSES)) {
    LogError("index out of range , pos index = {}", i);
    return nullptr;
  }
  return POSES[i].get();
}

}  // namespace CustomGiftBag

// ---- The list window

void CustomGiftListWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(loopList, "Root/Scroll View");
  Bind(txtTime, family_.timePath);
  OnClick(family_.closePath, [this] { WindowManager::HideWindow(Id()); });
}

void CustomGiftListWindow::OnOpen() {
  HOTFIX(this);
  if (family_.titlePath) {
    Child<Label>(family_.titlePath)->SetOutlineColor(TextUtil::GetColorFromHtml("#98350E"));
  }
  RefreshGiftList();
  Listen(ApplicationCMD::CUSTOMGIFT_UpdatePackageList, &CustomGiftListWindow::RefreshGiftList);
  // Called once directly so the time shows at once and doesn't wait for the first update.
  SetTimer();
  On(RunTimer::Instance().OnUpdate, &CustomGiftListWindow::SetTimer);
}

void CustomGiftListWindow::RefreshGiftList() {
  HOTFIX(this);
  const auto activity = ActivityOf(family_);
  if (!activity) return;
  activity->RefreshGiftConfig();
  const int count = static_cast<int>(activity->Gifts.size());
  if (!loopList->IsInitialized()) {
    loopList->Init(count, Handle<Ref<Node>(int)>(&CustomGiftListWindow::OnGetItemByIndex));
  } else {
    // Init is for the first call only. Later the count may be the same while the packages differ,
    // so Refresh follows to fill the cells again.
    loopList->SetCount(count);
    loopList->Refresh();
  }
}

Ref<Node> CustomGiftListWindow::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const auto activity = ActivityOf(family_);
  // The activity is looked up again here, so it may be gone or hold fewer packages than the list
  // was told; null then stands for no row.
  if (index < 0 || !activity || index >= std::ssize(activity->Gifts)) return nullptr;
  const Ref<Node> cell = loopList->NewRow("ListItem");
  if (const auto item = cell->Get<CustomGiftItem>()) item->SetData(activity->Gifts[index], family_);
  return cell;
}

void CustomGiftListWindow::SetTimer() {
  HOTFIX(this);
  const auto activity = ActivityOf(family_);
  if (!activity) return;
  txtTime->SetText(Tr("custom_gift_deadline", activity->RemainTimeString()));
  // Until the time is up each tick only rewrites the text. At zero the choice window is hidden
  // first, then the list it lies over.
  if (activity->RemainTime() > 0) return;
  WindowManager::HideWindow(family_.selectWindow);
  WindowManager::HideWindow(Id());
}

void CustomGiftListWindow::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

// ---- The choice window

void CustomGiftSelectWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Background");
  CloseOnClick("Image_Bg/Rect_Top/GameButton_Close");
  OnClick("Image_Bg/GameButton_Confirm", &CustomGiftSelectWindow::OnConfirmClick);
  // The greyed button runs the same method, which tests the choice itself and shows a tip if no
  // slot is filled.
  On(Child<GameButton>("Image_Bg/GameButton_Confirm")->onUnEnableClick(),
     [this] { OnConfirmClick(); });
  OnClick("Image_Bg/GameButton_Cancel", &CustomGiftSelectWindow::OnCancelClick);
  Bind(PoolListView2, "Image_Bg/Rect_DropList/Rect_Resource/Scroll View");
}

void CustomGiftSelectWindow::OnData() {
  HOTFIX(this);
  if (Data().IsEmpty()) return LogError("Custom Gift param is null");
  const Param& param = DataAs<Param>();
  gift = param.gift;
  SelectPoolItemIndex = param.poolItemIndex;
  if (!gift) return LogError("custom gift data convert failed");
  InitCache();
}

void CustomGiftSelectWindow::InitCache() {
  HOTFIX(this);
  // Copies the slots by value, so gift keeps its saved choice while the player tries others.
  posDataCache = gift->sells;
}

void CustomGiftSelectWindow::OnOpen() {
  HOTFIX(this);
  if (!gift) return;
  dropPool.clear();
  PosGroup = std::make_unique<CustomGiftBag::PosItemGroup>(Child("Image_Bg/PosGroup"));
  PosGroup->SetData(*gift);
  // The callback must be in place before the tap made in code below, because that tap marks the
  // slot and, through OnPoolItemClick, loads its candidates. If there is no such slot,
  // UpdatePoolList still draws an empty pool.
  PosGroup->SetCallback([this](int index) { OnPoolItemClick(index); });
  if (CustomGiftBag::PosItem* first = (*PosGroup)[GetEmptyIndex()]) first->OnEmptyClick();
  UpdatePoolList();
  ShowConfirm();
}

int CustomGiftSelectWindow::GetEmptyIndex() const {
  HOTFIX_RETURN(this);
  // A slot named by the opener wins. Otherwise slots holding 12, 0 and 0 give index 1, and a full
  // package gives 0.
  if (SelectPoolItemIndex >= 0) return SelectPoolItemIndex;
  for (int i = 0; i < gift->Slots(); ++i) {
    if (posDataCache[i] == 0) return i;
  }
  return 0;
}

void CustomGiftSelectWindow::OnPoolItemClick(int index) {
  HOTFIX(this, index);
  SelectPoolItemIndex = index;
  dropPool = gift->GetDropList(index);
  UpdatePoolList();
}

void CustomGiftSelectWindow::UpdatePoolList() {
  HOTFIX(this);
  // Integer division drops the part row and + 1 puts it back: 7 candidates give 7 / 5 + 1 = 2
  // rows. An empty pool still gets one row, with its cells hidden.
  const int rows = static_cast<int>(dropPool.size()) / kCandidatesPerRow + 1;
  if (!PoolListView2->IsInitialized()) {
    PoolListView2->Init(rows,
                        Handle<Ref<Node>(int)>(&CustomGiftSelectWindow::OnGetPoolItemByIndex));
  } else {
    PoolListView2->SetCount(rows);
    PoolListView2->Refresh();
  }
}

Ref<Node> CustomGiftSelectWindow::OnGetPoolItemByIndex(int row) {
  HOTFIX_RETURN(this, row);
  if (row < 0) return nullptr;
  const Ref<Node> node = PoolListView2->NewRow("RowItem");
  const Ref<CustomGiftRowItem> cells = node->Get<CustomGiftRowItem>();
  if (!cells) return node;
  CustomGiftBag::PosItem* selected = PosGroup ? (*PosGroup)[SelectPoolItemIndex] : nullptr;
  for (int i = 0; i < std::ssize(cells->Items); ++i) {
    const Ref<CustomGiftPoolItem>& cell = cells->Items[i];
    // Row 1, cell 2 is candidate 1 * 5 + 2 = 7. In a pool of 7, numbered 0 to 6, that cell is
    // hidden.
    const int at = row * kCandidatesPerRow + i;
    cell->GetNode().SetActive(at < std::ssize(dropPool));
    if (at >= std::ssize(dropPool)) continue;
    const auto candidate = dropPool[at];
    // Captures the candidate itself and not its place, since dropPool may be replaced before the
    // tap.
    cell->SetItemData(candidate, Handle([this, candidate] { Choose(candidate); }));
    cell->CheckItem(selected && selected->Conf() && selected->Conf()->sn == candidate->sn);
  }
  return node;
}

void CustomGiftSelectWindow::Choose(Ptr<const ConfCustomPackage> candidate) {
  HOTFIX(this, candidate);
  CustomGiftBag::PosItem* selected = PosGroup ? (*PosGroup)[SelectPoolItemIndex] : nullptr;
  if (!selected) return;
  // The slot and posDataCache must change together: the slot drives the picture and the check
  // marks, the cache is what gets confirmed. The null test above also rules out an index that
  // names no slot.
  selected->SetData(candidate);
  posDataCache[SelectPoolItemIndex] = candidate->sn;
  UpdatePoolList();
  ShowConfirm();
}

void CustomGiftSelectWindow::ShowConfirm() {
  HOTFIX(this);
  // One filled slot is enough: 0, 12, 0 enables the button, so a package can be confirmed part
  // filled.
  Child<GameButton>("Image_Bg/GameButton_Confirm")
      ->SetButtonEnable(std::ranges::any_of(posDataCache, [](int sn) { return sn != 0; }));
}

bool CustomGiftSelectWindow::IsCacheCheckDrop(const ConfCustomPackage& conf) const {
  HOTFIX_RETURN(this, conf);
  return std::ranges::find(posDataCache, conf.sn) != posDataCache.end();
}

void CustomGiftSelectWindow::OnConfirmClick() {
  HOTFIX(this);
  if (std::ranges::all_of(posDataCache, [](int sn) { return sn == 0; })) {
    return TipManager::ShowErrorTip("custom_gift_tips_plzSelectOne");
  }
  if (const auto activity = ActivityOf(family_)) activity->ConfirmDIY(*gift, posDataCache);
  WindowManager::HideWindow(Id());
}

void CustomGiftSelectWindow::OnCancelClick() {
  HOTFIX(this);
  // Drops the edits; the slots on screen are rebuilt from gift at the next OnOpen.
  InitCache();
  WindowManager::HideWindow(Id());
}

void CustomGiftItemPos::OnRootBtnClick() {
  HOTFIX(this);
  if (OnClickAction) OnClickAction();
}
