#include "shop/ui/shop_window.h"

#include <algorithm>
#include <cmath>

#include "activities/season_pass/pass_windows.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_shop.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "net/net_events.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_gift_model.h"
#include "shop/model/shop_model.h"
#include "shop/ui/featured_cells.h"
#include "shop/ui/shop_cells.h"
#include "shop/ui/vip_cells.h"
#include "shop/ui/voucher_cells.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

constexpr int kPerRow = 3;
constexpr int kMostTableCells = 15;
constexpr Vec2 kTableCellSize{360, 542};
constexpr float kTabHeight = 110;
constexpr float kTabWidthWithGift = 215;
constexpr float kTabWidth = 268;
constexpr float kTabStripMargin = 20;  // Between the outer tabs and the window's edges.
constexpr int kVoucherQuestionSeconds = 30;
constexpr int kCountDownFrames = 10;
constexpr int kBattleItemEntry = 8;
constexpr int kExtraTeamEntry = 6;

constexpr Color kTabLight = Color::FromRgb(0xF1F1F1);
constexpr Color kTabBlue = Color::FromRgb(0xA1CAEC);

// Analytics rows reported as each tab comes up.
constexpr int kTabEntries[] = {50400, 50100, 50200, 50300, 50600};

constexpr const char* kToggles[] = {"Toggle_FEATURED", "Toggle_GEM", "Toggle_RES", "Toggle_ITEM",
                                    "Toggle_Gift"};
constexpr const char* kLists[] = {"scrollViewLoop_FeaturedList", "scrollViewLoop_ShopList",
                                  "scrollViewLoop_ResList", "scrollViewLoop_BattleList",
                                  "scrollViewLoop_GiftList"};

const VirtualList::Settings kListSettings{
    .recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500};

int Rows(std::size_t count) { return static_cast<int>((count + kPerRow - 1) / kPerRow); }

int NowSeconds() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

ApplicationModel& Switches() { return ApplicationModel::Instance(); }

// One of `steps` equal shares of `total`, rounded down.
int64_t StepOf(int steps, int total) {
  return steps != 0 ? static_cast<int64_t>(std::floor(static_cast<double>(total) / steps)) : 0;
}

// Shows `count` on a counter and remembers it, so that the steps of a fly-in add to the number
// rather than to its text, which is grouped differently in each language.
void ShowCount(Label& label, int64_t& shown, int64_t count) {
  shown = count;
  label.SetText(NumHelper::WholeNumber(count));
}

}  // namespace

Window_ShopScript::Window_ShopScript() = default;
Window_ShopScript::~Window_ShopScript() = default;

// ---- Building the view

void Window_ShopScript::OnInit() {
  HOTFIX(this);
  InitUIWidget();
  InitUIWidgetEvent();
  rechargeList = ShopModel::Instance().GetShopGemsItems();
  rechargeVoucherList = ShopModel::Instance().GetShopVoucherItems();
  mShopListView->Init(0, Handle<Ref<Node>(int)>(&Window_ShopScript::OnGetItemByIndex),
                      kListSettings);
  InitFeatured();
  mFeatureGiftListView->Init(0, Handle<Ref<Node>(int)>(&Window_ShopScript::OnGetFeatureGiftByIndex),
                             kListSettings);
}

void Window_ShopScript::InitUIWidget() {
  HOTFIX(this);
  for (int tab = 0; tab < kTabs; ++tab) {
    const std::string toggle = std::string("Toggle_Group_Top/") + kToggles[tab];
    tabs_[tab] = {Child<Toggle>(toggle), Child<GameButton>(toggle + "/Background"),
                  Child<Label>(toggle + "/Label"), Child<Label>(toggle + "/Label1")};
  }
  Bind(FeaturedRedDot, "Toggle_FEATURED/RedDotItem");
  Bind(Text_Time, "Toggle_Gift/Time/Item/Text");
  Bind(GameButton_Food, "Rect_Top/ResourceGroup/GameButton_Food");
  Bind(Image_FoodIcon, "GameButton_Food/Image_FoodIcon");
  Bind(Text_FoodNums, "GameButton_Food/Text_FoodNums");
  Bind(Slider_SliderFood, "GameButton_Food/Slider_SliderFood");
  Bind(GameButton_Mineral, "Rect_Top/ResourceGroup/GameButton_Mineral");
  Bind(Image_MineralIcon, "GameButton_Mineral/Image_MineralIcon");
  Bind(Text_MineralNums, "GameButton_Mineral/Text_MineralNums");
  Bind(Slider_SliderMineral, "GameButton_Mineral/Slider_SliderMineral");
  Bind(GameButton_Gem, "Rect_Top/ResourceGroup/GameButton_Gem");
  Bind(Text_GemNum, "GameButton_Gem/Text_GemNum");
  Bind(Image_Gem, "GameButton_Gem/Image_Gem");
  Bind(GameButton_RaidEnergy, "Rect_Top/ResourceGroup/GameButton_RaidEnergy");
  Bind(Image_RaidEnergyIcon, "GameButton_RaidEnergy/Image_RaidEnergyIcon");
  Bind(Text_RaidEnergy, "GameButton_RaidEnergy/Text_RaidEnergy");
  Bind(Rect_VoucherSwitch, "Rect_Top/Rect_VoucherSwitch");
  Bind(Text_VoucherCount, "Rect_VoucherSwitch/Image_VoucherCountFrame/Text_VoucherCount");
  Bind(Image_VoucherIcon, "Rect_VoucherSwitch/Image_VoucherCountFrame/Image_VoucherIcon");
  Bind(mShopListView, "scrollViewLoop_ShopList");
  Bind(LoopListView_FeaturedList, "scrollViewLoop_FeaturedList");
  Bind(mFeatureGiftListView, "scrollViewLoop_GiftList");
  Bind(scrollViewLoop_ResList, "scrollViewLoop_ResList");
  Bind(scrollViewLoop_BattleList, "scrollViewLoop_BattleList");
  Bind(Text_FeaturedEmpty, "Text_FeaturedEmpty");
}

void Window_ShopScript::InitUIWidgetEvent() {
  HOTFIX(this);
  OnClick("Rect_Top/gameButton_Close", &Window_ShopScript::OnCloseUI);
  for (int tab = 0; tab < kTabs; ++tab) {
    On(tabs_[tab].toggle->on_changed,
       [this, tab](bool on) { OnTabChanged(static_cast<Tab>(tab), on); });
  }
}

void Window_ShopScript::InitFeatured() {
  HOTFIX(this);
  LoopListView_FeaturedList->Init(
      0, Handle<Ref<Node>(int)>(&Window_ShopScript::OnGetFeaturedItemByIndex), kListSettings);
}

// ---- Listeners

void Window_ShopScript::AddAllListener() {
  HOTFIX(this);
  OnClick(GameButton_Gem, [this] {
    ShowTokenTip(GameButton_Gem, {-0.7F, -0.7F}, "ui_tips_title_Gems", Tr("ui_tips_content_Gems"));
  });
  OnClick(GameButton_Food, [this] {
    const std::string most = NumHelper::ToNumberString(PlayerModel::Instance().Max_Food());
    ShowTokenTip(GameButton_Food, {0.7F, -0.7F}, "ui_tips_title_Food",
                 Tr("ui_tips_content_Food", most));
  });
  OnClick(GameButton_Mineral, [this] {
    const std::string most = NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral());
    ShowTokenTip(GameButton_Mineral, {0, -0.7F}, "ui_tips_title_Iron",
                 Tr("ui_tips_content_Iron", most));
  });
  OnClick(GameButton_RaidEnergy, [this] {
    ShowTokenTip(GameButton_RaidEnergy, {0, -0.7F}, "ui_tips_title_RaidEnergy",
                 Tr("ui_tips_content_RaidEnergy"));
  });
  for (int tab = 0; tab < kTabs; ++tab) {
    OnClick(tabs_[tab].button, [this, tab] {
      if (!tabs_[tab].button->IsButtonEnable) return;
      const bool was_on = tabs_[tab].toggle->IsOn();
      if (!was_on) SwitchOn(static_cast<Tab>(tab));
      if (tab == kGift) UpdateFeatureGiftShownData();
    });
  }
  ListenToTokens();
  Listen(ApplicationCMD::VIPUPDATE, &Window_ShopScript::RefreshGems);
  // The update carries the season, as the season pass window hears it.
  Listen<Payload>(ApplicationCMD::SCActivityBattlepassUpdate,
                  [this](const Payload&) { RefreshGems(); });
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, &Window_ShopScript::OnUpdateGift);
  Listen(ApplicationCMD::Shop_GEM_Doubel_State_Change, &Window_ShopScript::RefreshGems);
  Listen(ApplicationCMD::VoucherCountUpdate, &Window_ShopScript::UpdateVoucherCount);
}

// The others end by themselves with the data.
void Window_ShopScript::RemoveAllListener() {
  HOTFIX(this);
  token_listener_.End();
}

void Window_ShopScript::AddFeaturedListener() {
  HOTFIX(this);
  RedDotManager::Instance().AddPoint(RedDotType::ShopGiftBag, FeaturedRedDot);
  const auto refresh = [this] {
    UpdateFeaturedData();
    UpdateFeaturedView();
  };
  Listen(ApplicationCMD::SHOP_GIFTBAG_UPDATE, refresh);
  Listen(ApplicationCMD::SCAvatarGiftUpdate, refresh);
  // The offer asked for while the connection was down never came.
  On(NetEvent::Instance().OnResumed, [this] {
    if (tabs_[kFeatured].toggle->IsOn()) OpenFeaturedData();
  });
}

void Window_ShopScript::RemoveFeaturedListener() {
  HOTFIX(this);
  RedDotManager::Instance().RemovePoint(RedDotType::ShopGiftBag, FeaturedRedDot);
}

void Window_ShopScript::ListenToTokens() {
  HOTFIX(this);
  token_listener_.End();
  ::Listen(ApplicationCMD::REFRESH_TOKEN, Action(token_listener_, [this] { ShowBalances(); }));
}

// ---- The data, at each opening

void Window_ShopScript::OnData() {
  HOTFIX(this);
  if (Switches().ShopVoucherSwitch() && NowSeconds() - timeStamp > kVoucherQuestionSeconds) {
    timeStamp = NowSeconds();
    ShopModel::CSIsMeetTolvuPay();
  }
  RemoveAllListener();
  AddAllListener();
  param = DataOrDefault<Param>();

  for (const Tab tab : {kFeatured, kGems, kResources, kBattleItems}) {
    tabs_[tab].toggle->SetOnSilently(false);
    OnTabChanged(tab, false);
  }
  const OpenShopType type = param.OpenShopType;
  SetLabelColours(type == OpenShopType::Gems1);
  switch (type) {
    case OpenShopType::Featured: SwitchOn(kFeatured); break;
    case OpenShopType::Gems:
    case OpenShopType::Gems1: SwitchOn(kGems); break;
    case OpenShopType::Resources: SwitchOn(kResources); break;
    case OpenShopType::BattleItems: SwitchOn(kBattleItems); break;
    case OpenShopType::FirstPay: break;
  }
  for (const Tab tab : {kFeatured, kResources, kBattleItems})
    tabs_[tab].button->SetButtonEnable(type != OpenShopType::Gems1);

  initData();
  OpenFeaturedData();
  LoopListView_FeaturedList->SetCount(m_FeaturedCount);  // An opening starts at the top.
  UpdateFeatureGiftData();
  UpdateToggleSize();
  if (type == OpenShopType::FirstPay) SwitchOn(m_HasGift ? kGift : kGems);
  ShopModel::Instance().isShowingVoucherAnim = false;
}

void Window_ShopScript::SetLabelColours(bool gems_only) {
  HOTFIX(this, gems_only);
  tabs_[kFeatured].label->SetTint(kTabLight);
  for (const Tab tab : {kGems, kResources, kBattleItems}) tabs_[tab].label->SetTint(kTabBlue);
  if (!gems_only) return;
  tabs_[kResources].label->SetTint(kTabLight);
  tabs_[kBattleItems].label->SetTint(kTabLight);
}

void Window_ShopScript::SwitchOn(Tab tab) {
  HOTFIX(this, tab);
  if (tabs_[tab].toggle->IsOn()) return;
  tabs_[tab].toggle->SetOn(true);
}

void Window_ShopScript::OnTabChanged(Tab tab, bool on) {
  HOTFIX(this, tab, on);
  TabParts& parts = tabs_[tab];
  parts.label->GetNode().SetActive(!on);
  parts.label_on->GetNode().SetActive(on);
  Child(kLists[tab])->SetActive(on);
  if (tab == kFeatured) Text_FeaturedEmpty->SetActive(on && m_FeaturedCount == 0);
  if (!on) return;
  DataCollectionManager::Instance().EnterPayDataCollection(kTabEntries[tab], "", "");
}

void Window_ShopScript::UpdateToggleSize() {
  HOTFIX(this);
  // The tabs' own widths, unless they would take the strip to the window's edges: then the tabs
  // share the room inside the margins.
  const Node& strip = *tabs_[0].toggle->GetNode().Parent();
  const int shown = m_HasGift ? kTabs : kTabs - 1;
  const Ref<Row> row = strip.Get<Row>();
  const float gaps = (row ? row->Spacing() : 0) * static_cast<float>(shown - 1);
  const float room =
      (strip.Parent()->Size().x - 2 * kTabStripMargin - gaps) / static_cast<float>(shown);
  const float width = std::min(m_HasGift ? kTabWidthWithGift : kTabWidth, room);
  for (const TabParts& parts : tabs_) parts.toggle->GetNode().SetSize({width, kTabHeight});
  // The tabs' names, on and off, at one size: that of the longest in the tabs as wide as now.
  FlushLayout();
  std::vector<Ref<Label>> names;
  for (const TabParts& parts : tabs_) {
    if (parts.toggle->GetNode().IsActive())
      names.insert(names.end(), {parts.label, parts.label_on});
  }
  FitLabelsAlike(names);
}

// ---- The resources and battle items tabs

void Window_ShopScript::initData() {
  HOTFIX(this);
  confShopsRes.clear();
  confShopsBattleItem.clear();
  for (const ConfShop& row : ConfShop::array()) {
    if (row.sell == 0) continue;
    if (row.typeId == kExtraTeamEntry && !Switches().TeamShopSwitch()) continue;
    (row.typeId == kBattleItemEntry ? confShopsBattleItem : confShopsRes).push_back(&row);
  }
}

void Window_ShopScript::initResUI() {
  HOTFIX(this);
  InitShopTablePanel(*scrollViewLoop_ResList, static_cast<int>(confShopsRes.size()),
                     &Window_ShopScript::UpdateResItem);
  FitNamesAlike(*scrollViewLoop_ResList, confShopsRes);
}

void Window_ShopScript::initBatttleItemUI() {
  HOTFIX(this);
  InitShopTablePanel(*scrollViewLoop_BattleList, static_cast<int>(confShopsBattleItem.size()),
                     &Window_ShopScript::UpdateBattleItem);
  FitNamesAlike(*scrollViewLoop_BattleList, confShopsBattleItem);
}

// The cells are recycled as the list scrolls: the names are fitted over all of the list's rows,
// so that one scrolled into view is drawn at the size of the rest.
void Window_ShopScript::FitNamesAlike(ScrollViewLoop& list,
                                      const std::vector<const ConfShop*>& rows) {
  HOTFIX(this, list, rows);
  std::vector<Ref<Label>> labels;
  for (const Ref<Node>& cell : list.Content()->Children()) {
    if (const Ref<GeneralShopItemScript> entry = cell->Get<GeneralShopItemScript>()) {
      labels.push_back(entry->NameLabel());
    }
  }
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const ConfShop* row : rows) names.push_back(GeneralShopItemScript::NameOf(*row));
  FitLabelsAlike(labels, names);
}

void Window_ShopScript::InitShopTablePanel(ScrollViewLoop& list, int count,
                                           void (Window_ShopScript::*fill)(int, Ref<Node>)) {
  HOTFIX(this, list, count, nullptr);
  list.LoopState = true;
  list.GroupSize = kPerRow;
  list.MaxCount = count;
  list.ChildSize = kTableCellSize;
  while (list.Content()->ChildCount() < std::min(count, kMostTableCells))
    GeneralShopItemScript::GetGeneralShopItem(list.Content());
  list.OnUpdateItem = Handle<void(int, Ref<Node>)>(fill);
  list.InitScrollView(0, true, false);
}

void Window_ShopScript::UpdateResItem(int index, Ref<Node> cell) {
  HOTFIX(this, index, cell);
  cell->SetActive(index < std::ssize(confShopsRes));
  if (!cell->IsActive()) return;
  cell->Require<GeneralShopItemScript>()->InitUI(*confShopsRes[index],
                                                 Handle(&Window_ShopScript::goGem));
}

void Window_ShopScript::UpdateBattleItem(int index, Ref<Node> cell) {
  HOTFIX(this, index, cell);
  cell->SetActive(index < std::ssize(confShopsBattleItem));
  if (!cell->IsActive()) return;
  cell->Require<GeneralShopItemScript>()->InitUI(*confShopsBattleItem[index],
                                                 Handle(&Window_ShopScript::goGem));
}

void Window_ShopScript::goGem() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  SwitchOn(kGems);
}

// ---- The featured tab

void Window_ShopScript::OpenFeaturedData() {
  HOTFIX(this);
  ShopGiftModel::CSUserShopInfo();
  UpdateFeaturedData();
  UpdateFeaturedView();
}

bool Window_ShopScript::ShowsHeadPhotoOffer() {
  HOTFIX_RETURN(nullptr);
  return Switches().GetSwitch("avatar_shop_func_open") == "1";
}

void Window_ShopScript::UpdateFeaturedData() {
  HOTFIX(this);
  m_DiamondGiftBagInfos = ShopGiftModel::Instance().GetDiamondGiftBagInfos();
  shopGiftItemScriptsList.clear();
  m_FeaturedCount =
      (ShowsHeadPhotoOffer() ? 1 : 0) + static_cast<int>(m_DiamondGiftBagInfos.size());
  // The offers change with each purchase; the list stays where the player had scrolled it.
  LoopListView_FeaturedList->SetCount(m_FeaturedCount, /*back_to_start=*/false);
  Text_FeaturedEmpty->SetActive(tabs_[kFeatured].toggle->IsOn() && m_FeaturedCount == 0);
}

void Window_ShopScript::UpdateFeaturedView() {
  HOTFIX(this);
  shopGiftItemScriptsList.clear();
  LoopListView_FeaturedList->Refresh();
}

Ref<Node> Window_ShopScript::OnGetFeaturedItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0) return nullptr;
  if (ShowsHeadPhotoOffer()) {
    if (index == 0) {
      const Ref<Node> cell = LoopListView_FeaturedList->NewRow("Item1");
      if (const auto head = cell->Get<ShopHeadItemScript>())
        head->SetData(GiftModel::Instance().AvatarGiftInfo1());
      return cell;
    }
    --index;
  }
  if (index >= std::ssize(m_DiamondGiftBagInfos)) return nullptr;
  const Ref<Node> cell = LoopListView_FeaturedList->NewRow("Item2");
  if (const auto bag = cell->Get<ShopGiftItemScript>()) {
    bag->SetData(m_DiamondGiftBagInfos[index], Handle([] { ShopGiftModel::CSUserShopInfo(); }));
    shopGiftItemScriptsList.push_back(bag);
  }
  return cell;
}

// ---- The gift tab

void Window_ShopScript::UpdateFeatureGiftData() {
  HOTFIX(this);
  const auto test = Switches().GetAbTestParam("newPlayerShopGift");
  bool is_open = true;
  if (test && !test->empty() && !test->front().empty()) {
    is_open = ToLower(test->front()) == "true";
    LogInfo("UpdateFeatureGiftData====isGiftOpen====={}", is_open ? "True" : "False");
  }
  featureGifts_.clear();
  m_GiftEnd = 0;
  if (is_open && Switches().GetSwitch("new_player_gift_special_control") != "1") {
    featureGifts_ = GiftModel::Instance().GetGiftInfoList(GiftType::FeatureGift);
    giftScales_.reset();
    mFeatureGiftListView->SetCount(Rows(featureGifts_.size()));
    if (!featureGifts_.empty()) m_GiftEnd = featureGifts_.front().getDispearTime();
  }
  const bool running = m_GiftEnd / 1000 - NowSeconds() > 0;
  running ? ShowGiftToggle() : HideGiftToggle();
}

void Window_ShopScript::UpdateFeatureGiftShownData() {
  HOTFIX(this);
  giftScales_.reset();
  mFeatureGiftListView->Refresh();
}

void Window_ShopScript::ShowGiftToggle() {
  HOTFIX(this);
  m_HasGift = true;
  tabs_[kGift].toggle->GetNode().SetActive(true);
}

void Window_ShopScript::HideGiftToggle() {
  HOTFIX(this);
  m_HasGift = false;
  tabs_[kGift].toggle->GetNode().SetActive(false);
}

Ref<Node> Window_ShopScript::OnGetFeatureGiftByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= Rows(featureGifts_.size())) return nullptr;
  const Ref<Node> node = mFeatureGiftListView->NewRow("GiftRow");
  const Ref<ShopFeatureGiftRowScript> row = node->Require<ShopFeatureGiftRowScript>();
  row->Init();
  for (int slot = 0; slot < kPerRow; ++slot) {
    const Ref<ShopFeatureGiftItemScript>& cell = row->Items().at(slot);
    const std::size_t offer = static_cast<std::size_t>(index) * kPerRow + slot;
    cell->GetNode().SetActive(offer < featureGifts_.size());
    if (offer >= featureGifts_.size()) continue;
    cell->SetData(featureGifts_[offer]);
    if (!giftScales_) giftScales_ = cell->AlikeScales(featureGifts_);
    cell->FitAlike(*giftScales_);
    ListenToTokens();
    DataCollectionManager::Instance().EnterPayDataCollection(kTabEntries[kFeatured], "", "");
  }
  return node;
}

void Window_ShopScript::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) SetEndTime();
}

void Window_ShopScript::SetEndTime() {
  HOTFIX(this);
  if (!m_HasGift || m_GiftEnd == 0) return;
  const int64_t left = m_GiftEnd / 1000 - NowSeconds();
  if (left >= 0) return Text_Time->SetText(TimeHelper::ToTimeText4(SaturateCast<int>(left)));
  if (tabs_[kGift].toggle->IsOn()) WindowManager::HideWindow(Id());
}

void Window_ShopScript::OnUpdateGift() {
  HOTFIX(this);
  if (!tabs_[kGift].toggle->IsOn()) return;
  UpdateFeatureGiftShownData();
  if (!GiftModel::Instance().GetGiftInfoList(GiftType::FeatureGift).empty()) return;
  SwitchOn(kGems);
  HideGiftToggle();
  UpdateToggleSize();
}

// ---- The gems tab

void Window_ShopScript::ShowShopGemsList() {
  HOTFIX(this);
  m_ShopGemsRowCount = Rows(rechargeList.size());
  const int vouchers = Switches().ShopVoucherSwitch() ? Rows(rechargeVoucherList.size()) : 0;
  const int heads = (ShowsSeasonPass() ? 1 : 0) + (ShowsVip() ? 1 : 0);
  mShopListView->SetCount(heads + m_ShopGemsRowCount + vouchers);
  gemScales_.reset();
  mShopListView->Refresh();
}

bool Window_ShopScript::ShowsSeasonPass() const {
  HOTFIX_RETURN(this);
  return BattlePassShopItem::IsShown();
}

bool Window_ShopScript::ShowsVip() const {
  HOTFIX_RETURN(this);
  return Switches().GetSwitch("vip_func_close") == "0";
}

Ref<Node> Window_ShopScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0) return nullptr;
  if (ShowsSeasonPass()) {
    if (index == 0) {
      const Ref<Node> node = mShopListView->NewRow("Item1");
      node->Require<BattlePassShopItem>()->SetData();
      return node;
    }
    --index;
  }
  if (ShowsVip()) {
    if (index == 0) {
      const Ref<Node> node = mShopListView->NewRow("Item2");
      node->Require<ShopVipItemScript>()->SetData(
          param.OpenShopType, Handle([] { WindowManager::ShowWindow(WindowType::Window_BuyVip); }));
      return node;
    }
    --index;
  }
  if (index < 0) return nullptr;
  if (index < m_ShopGemsRowCount) {
    const Ref<Node> node = mShopListView->NewRow("GemRow");
    const Ref<ShopGemsRowScript> row = node->Require<ShopGemsRowScript>();
    if (std::ranges::find(_gemrow, row) == _gemrow.end()) _gemrow.push_back(row);
    for (int slot = 0; slot < kPerRow; ++slot) {
      const Ref<ShopGemsItemScript>& cell = row->Items().at(slot);
      const std::size_t package = static_cast<std::size_t>(index) * kPerRow + slot;
      cell->GetNode().SetActive(package < rechargeList.size());
      if (package >= rechargeList.size()) continue;
      cell->SetData(rechargeList[package]);
      if (!gemScales_) gemScales_ = cell->AlikeScales(rechargeList);
      cell->FitAlike(*gemScales_);
    }
    return node;
  }
  const int voucher_row = index - m_ShopGemsRowCount;
  if (!Switches().ShopVoucherSwitch() || voucher_row >= Rows(rechargeVoucherList.size()))
    return nullptr;
  const Ref<Node> node = mShopListView->NewRow("VoucherRow");
  const Ref<ShopVoucherRowScript> row = node->Require<ShopVoucherRowScript>();
  if (std::ranges::find(_voucherrow, row) == _voucherrow.end()) _voucherrow.push_back(row);
  row->SetData(voucher_row);
  for (int slot = 0; slot < kPerRow; ++slot) {
    const int package = voucher_row * kPerRow + slot;
    row->Items().at(slot)->SetItemData(
        package < std::ssize(rechargeVoucherList) ? rechargeVoucherList[package] : nullptr, package,
        voucher_row);
  }
  return node;
}

void Window_ShopScript::RefreshGems() {
  HOTFIX(this);
  mShopListView->Refresh();
}

void Window_ShopScript::UpdateVoucherCount() {
  HOTFIX(this);
  ShopModel& shop = ShopModel::Instance();
  if (!shop.isShowingVoucherAnim) ShowVouchers();
  shop.isShowingVoucherAnim = false;
  RefreshGems();
}

// ---- The top bar

void Window_ShopScript::initTopUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  SetIcon(Image_Gem, IconType::Token, "icon_resource_gem", &NeedUnload());
  ShowGems();
  SetIcon(Image_FoodIcon, IconType::Token, "icon_resource_food", &NeedUnload());
  Text_FoodNums->SetText(player.GetTokText("Food"));
  SetIcon(Image_MineralIcon, IconType::Token, "icon_resource_iron", &NeedUnload());
  Text_MineralNums->SetText(player.GetTokText("Mineral"));
  SetIcon(Image_RaidEnergyIcon, IconType::Token, "icon_token_pvp", &NeedUnload());
  Text_RaidEnergy->SetText(FormatShown("{0}/{1}", player.RaidEnergy(), player.Max_RaidEnergy()));
  const auto fraction = [](int64_t amount, int64_t most) {
    return most > 0 ? static_cast<float>(amount) / static_cast<float>(most) : 0.0F;
  };
  Slider_SliderFood->SetValue(fraction(player.Food(), player.Max_Food()));
  Slider_SliderMineral->SetValue(fraction(player.Mineral(), player.Max_Mineral()));
  const bool vouchers = Switches().ShopVoucherSwitch();
  Rect_VoucherSwitch->SetActive(vouchers);
  if (vouchers) ShowVouchers();
}

void Window_ShopScript::ShowGems() {
  HOTFIX(this);
  const int64_t gems = PlayerModel::Instance().Gem();
  ShowCount(*Text_GemNum, shownGems_, std::max<int64_t>(0, gems - gemsOnTheirWay_));
}

void Window_ShopScript::ShowVouchers() {
  HOTFIX(this);
  const int64_t vouchers = PlayerModel::Instance().VoucherCount();
  ShowCount(*Text_VoucherCount, shownVouchers_,
            std::max<int64_t>(0, vouchers - vouchersOnTheirWay_));
}

void Window_ShopScript::ShowTokenTip(const Ref<GameButton>& button, Vec2 offset,
                                     std::string_view title, std::string text) {
  HOTFIX(this, button, offset, title, text);
  constexpr float kPivot = 0.5F;
  TipManager::ShowCommonTip(Tr(title), std::move(text), button->GetNode().WorldPosition() + offset,
                            kPivot, false);
}

// ---- For the result windows

Vec2 Window_ShopScript::GetDiamondPos() const {
  HOTFIX_RETURN(this);
  return Image_Gem->GetNode().WorldPosition();
}

Vec2 Window_ShopScript::GetVoucherPos() const {
  HOTFIX_RETURN(this);
  return Image_VoucherIcon->GetNode().WorldPosition();
}

void Window_ShopScript::HoldGems(int count) {
  HOTFIX(this, count);
  gemsOnTheirWay_ = std::max(0, count);
  ShowGems();
}

void Window_ShopScript::HoldVouchers(int count) {
  HOTFIX(this, count);
  vouchersOnTheirWay_ = std::max(0, count);
  if (Switches().ShopVoucherSwitch()) ShowVouchers();
}

void Window_ShopScript::UpdateTokenText(int showCount, int totalNum) {
  HOTFIX(this, showCount, totalNum);
  gemsOnTheirWay_ = std::max<int64_t>(0, gemsOnTheirWay_ - StepOf(showCount, totalNum));
  if (Text_GemNum) ShowCount(*Text_GemNum, shownGems_, shownGems_ + StepOf(showCount, totalNum));
}

void Window_ShopScript::UpdateVoucherText(int showCount, int totalNum) {
  HOTFIX(this, showCount, totalNum);
  vouchersOnTheirWay_ = std::max<int64_t>(0, vouchersOnTheirWay_ - StepOf(showCount, totalNum));
  if (Text_VoucherCount)
    ShowCount(*Text_VoucherCount, shownVouchers_, shownVouchers_ + StepOf(showCount, totalNum));
}

void Window_ShopScript::UpdateVoucherCount4Anim() {
  HOTFIX(this);
  vouchersOnTheirWay_ = 0;
  ShowVouchers();
}

void Window_ShopScript::refreshUI() {
  HOTFIX(this);
  gemsOnTheirWay_ = 0;
  vouchersOnTheirWay_ = 0;
  ShowBalances();
}

void Window_ShopScript::ShowBalances() {
  HOTFIX(this);
  initTopUI();
  initResUI();
  initBatttleItemUI();
}

// ---- Opening and closing

void Window_ShopScript::OnOpen() {
  HOTFIX(this);
  On(RunTimer::Instance().OnUpdate, &Window_ShopScript::OnUpdate);
  AddFeaturedListener();
  ShowShopGemsList();
  refreshUI();
}

void Window_ShopScript::OnBack() {
  HOTFIX(this);
  OnCloseUI();
}

void Window_ShopScript::OnCloseUI() {
  HOTFIX(this);
  EventHelper::Do(param.CloseCallBack);
  EventHelper::Do(param.CloseCallBack2);
  WindowMemoryManager::HideWindow(Id());
}

void Window_ShopScript::OnClose() {
  HOTFIX(this);
  RemoveAllListener();
  RemoveFeaturedListener();
  // What the player could see has been seen, however the shop was left.
  RedDotManager::Instance().SetPoint(RedDotType::ShopGiftBag, 0);
  RedDotManager::Instance().SetPoint(RedDotType::ShopGiftBagButton, 0);
  Notify(ApplicationCMD::SHOP_GIFTBAG_CLOSE);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
  for (const Ref<ShopGiftItemScript>& cell : shopGiftItemScriptsList) {
    if (cell) cell->DestroySelf();
  }
  shopGiftItemScriptsList.clear();
  for (const Ref<ShopGemsRowScript>& row : _gemrow) {
    if (row) row->DestroySelf();
  }
  _gemrow.clear();
  for (const Ref<ShopVoucherRowScript>& row : _voucherrow) {
    if (row) row->DestroySelf();
  }
  _voucherrow.clear();
  Dispose();
}
