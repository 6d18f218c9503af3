#include "shop/ui/shop_cells.h"
#include "battle/params.h"
#include "script/hot_fix.h"

#include <algorithm>
#include <initializer_list>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "config/config_extend.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_sell.h"
#include "config/tables/conf_shop.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "items/ui/reward_face.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

// The first-pay offer's rewards, in cells a little smaller than the hero's over them.
constexpr float kFirstPayRewardScale = 0.9F;

// Rows of the analytics tables.
constexpr int kGemPackPressed = 50101;
constexpr int kResourcePressed = 50201;
constexpr int kBattleItemPressed = 50301;
constexpr int kFeatureGiftPressed = 50601;

// The kinds of entry of the shop table.
enum ShopEntry { kFood = 1, kIron, kPveEnergy, kRaidEnergy, kHeroBag, kExtraTeam, kBattleItem = 8 };
// What campaign energy bought does where the cap holds: its row says what it does past the cap.
constexpr char kEnergyToTheCap[] = "shop_desc_pve_energy_to_cap";
// A `value` of 100 fills the store up; any other, half of what it lacks.
constexpr int kFullRefill = 100;
constexpr int kSlotsPerExtension = 5;
constexpr int kDrawnSign = 1;

void Show(const Ref<Node>& node, bool shown) { node->SetActive(shown); }
template <class T>
void Show(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

int FirstPurchaseMultiplier() {
  return ParseNumber<int>(ConfigExtend::GetString("RECHARGE_FIRST_DISCOUNT")).value_or(1);
}

// The name that a gem package gives itself, with the gems it holds: twice as many before the first
// purchase of a package that doubles.
std::string GemsName(const ShopGemsItem& item) {
  const int gems = item.IsDouble() ? item.coinNumber * FirstPurchaseMultiplier() : item.coinNumber;
  return Tr(item.name, NumHelper::WholeNumber(gems));
}

// What a gift's button says: its store price, or that none are left.
std::string GiftPrice(const msg::DGiftInfo& offer, const ConfSell& row,
                      const ShopGemsItem* package) {
  if (offer.getBuyedAmount() >= row.limitNum) return Tr("hero_summon_sold_out_txt");
  return package ? package->uiPrice : std::string();
}

bool PaysWithVouchers(const ShopGemsItem* package) {
  return package && !package->voucherPrice.empty() &&
         ApplicationModel::Instance().ShopVoucherSwitch() &&
         PlayerModel::Instance().IsUseVoucherPay(package->voucherPrice);
}

// The price of the next extension; the last row prices every one past the table.
int NextHeroBagPrice(int bought) {
  const auto rows = ConfHeroBag::array();
  if (rows.empty()) return 0;
  const int sn = std::min<int>(bought + 1, std::ssize(rows));
  const auto row = ConfHeroBag::Get(sn);
  return row ? row->costGem : rows.back().costGem;
}

int NextTeamPrice(int bought) {
  const auto rows = ConfAddTeam::array();
  if (rows.empty()) return 0;
  const auto row = ConfAddTeam::Get(std::min<int>(std::ssize(rows), bought + 1));
  return row ? row->addPrice : rows.back().addPrice;
}

struct Refill {
  bool full;
  int price;
  int64_t now;
  int64_t add;
};

Refill RefillOf(const ConfShop& row, int64_t held, int64_t capacity,
                const std::vector<PlayerModel::DiamondPair>& prices) {
  const int64_t missing = std::max<int64_t>(capacity - held, 0);
  const int64_t bought = row.value == kFullRefill ? missing : missing / 2;
  return {held >= capacity, PlayerModel::GetLackTokForGem(bought, prices), held, held + bought};
}

// Each label at the scale measured for its kind over the whole list.
void FitEachAt(std::initializer_list<std::pair<Ref<Label>, float>> fits) {
  for (const auto& [label, scale] : fits) {
    const Ref<Label> one[] = {label};
    FitLabelsAlike(one, scale);
  }
}

}  // namespace

// ---- Gem packages

void ShopGemsItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("icon", icon);
  fields("payBtn", payBtn);
  fields("price", price);
  fields("titleImg", titleImg);
  fields("title", title);
  fields("name", name);
  fields("discountImg", discountImg);
  fields("discountText", discountText);
  fields("GameButton_VoucherBuy", GameButton_VoucherBuy);
  fields("Text_VoucherPrice", Text_VoucherPrice);
  fields("mUILayoutResize4Voucher", mUILayoutResize4Voucher);
}

void ShopGemsItemScript::SetData(ShopPackage package) {
  HOTFIX(this, package);
  shopGemsItem = std::move(package);
  const ShopGemsItem& item = *shopGemsItem;
  name->SetText(GemsName(item));
  price->SetText(item.uiPrice);

  const bool labelled = !item.labelDesc.empty();
  Show(titleImg, labelled);
  Show(title, labelled);
  if (labelled) {
    title->SetText(Tr(item.labelDesc));
    SetIcon(titleImg, IconType::Shop, item.labelColor, &need_unload_);
  }

  payBtn->on_click.Clear();
  GameButton_VoucherBuy->on_click.Clear();
  payBtn->on_click.Add(this, &ShopGemsItemScript::OnPayEvent);
  GameButton_VoucherBuy->on_click.Add(this, &ShopGemsItemScript::OnClickVoucherPay);
  SetIcon(icon, IconType::Shop, item.rechargeImage, &need_unload_);

  if (item.IsDouble()) {
    Show(discountImg, true);
    SetIcon(discountImg, IconType::Gift, "Ui_Sell_frame_200", &need_unload_);
    discountText->SetText(
        Tr("shop_recharge_gems_more_001", ConfigExtend::GetString("RECHARGE_FIRST_DISCOUNT_SHOW")));
  } else if (item.discount >= 1) {
    Show(discountImg, true);
    SetIcon(discountImg, IconType::Gift, "Ui_Sell_frame_26", &need_unload_);
    discountText->SetText(Tr("shop_recharge_gems_more_001", item.discount));
  } else {
    Show(discountImg, false);
  }
  UpdateVoucherView();
}

ShopGemsItemScript::Scales ShopGemsItemScript::AlikeScales(std::span<const ShopPackage> packages) {
  HOTFIX_RETURN(this, packages);
  std::vector<std::string> names;
  std::vector<std::string> titles;
  for (const ShopPackage& package : packages) {
    if (!package) continue;
    names.push_back(GemsName(*package));
    if (!package->labelDesc.empty()) titles.push_back(Tr(package->labelDesc));
  }
  return {.name = AlikeScale(*name, names), .title = AlikeScale(*title, titles)};
}

void ShopGemsItemScript::FitAlike(const Scales& scales) {
  HOTFIX(this, scales);
  FitEachAt({{name, scales.name}, {title, scales.title}});
}

void ShopGemsItemScript::UpdateVoucherView() {
  HOTFIX(this);
  const bool vouchers = PaysWithVouchers(shopGemsItem.get());
  Show(payBtn, !vouchers);
  Show(GameButton_VoucherBuy, vouchers);
  if (!vouchers) return;
  Text_VoucherPrice->SetText(shopGemsItem->voucherPrice);
  mUILayoutResize4Voucher->ForceRebuildLayout();
}

void ShopGemsItemScript::OnPayEvent() {
  HOTFIX(this);
  if (!shopGemsItem) return;
  ShopNetManager::RequestRechargeOrder(shopGemsItem->sn);
  DataCollectionManager::Instance().EnterPayDataCollection(kGemPackPressed,
                                                           shopGemsItem->productId);
}

void ShopGemsItemScript::OnClickVoucherPay() {
  HOTFIX(this);
  if (!shopGemsItem) return;
  WindowManager::ShowWindow(WindowType::Window_VoucherPay, VoucherPayParam{shopGemsItem});
}

void ShopGemsRowScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Items", mItemList);
}

// ---- Entries of the shop table

Ref<GeneralShopItemScript> GeneralShopItemScript::GetGeneralShopItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  const Ref<Node> cell = InstantiateUI(GameUINames::GeneralShopItem, parent);
  return cell ? cell->Require<GeneralShopItemScript>() : nullptr;
}

void GeneralShopItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Slot", Slot);
  fields("Image_Icon", Image_Icon);
  fields("Rect_Stars", Rect_Stars);
  fields("GameButton_Buy", GameButton_Buy);
  fields("Text_Buy", Text_Buy);
  fields("GameButton_Info", GameButton_Info);
  fields("Image_Add", Image_Add);
  fields("Rect_Stop", Rect_Stop);
  fields("Image_Tok", Image_Tok);
}

void GeneralShopItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Buy->on_click.Add(this, &GeneralShopItemScript::onHandleClickBuy);
  GameButton_Buy->onUnEnableClick().Add(this, &GeneralShopItemScript::onHandleClickBuy);
  GameButton_Info->on_click.Add(this, &GeneralShopItemScript::onHandleClickBuy);
  SetIcon(Image_Tok, IconType::Token, "icon_resource_gem", &m_needUnload);
}

std::string GeneralShopItemScript::NameOf(const ConfShop& row) {
  HOTFIX_RETURN(nullptr, row);
  if (row.shopName.empty()) {
    const auto item = ConfItem::Get(row.value);
    return item ? ToUpper(Tr(item->name)) : std::string();
  }
  return ToUpper(Tr(row.shopName));
}

void GeneralShopItemScript::InitUI(const ConfShop& row, Action action) {
  HOTFIX(this, row, action);
  confShop = &row;
  shopac = std::move(action);
  Text_Name->SetText(NameOf(row));
  if (row.shopName.empty()) {
    // An item, named and pictured by its own row, in the slot of its grade with its stars.
    const auto item = ConfItem::Get(row.value);
    Show(Slot, static_cast<bool>(item));
    Show(Rect_Stars, item && item->star > 0);
    if (item) {
      ShowSlot(Slot, RewardKind::kItem, row.value, &m_needUnload);
      ShowStars(Rect_Stars->Children(), item->star);
      SetIcon(Image_Icon, IconType::Item, item->icon, &m_needUnload);
    }
    ShowPrice(row.price);
    Show(Image_Add, false);
    Show(Rect_Stop, false);
    SetFull(false);
    return;
  }
  title = row.shopName;
  info = Tr(row.shopDesc);
  Show(Slot, false);
  Show(Rect_Stars, false);
  switch (row.typeId) {
    case kFood:
    case kIron: iconType = IconType::Token; break;
    case kPveEnergy:
    case kRaidEnergy: iconType = IconType::Item; break;
    default: iconType = IconType::Shop;
  }
  iconName = row.shopImage;
  SetIcon(Image_Icon, iconType, iconName, &m_needUnload);
  Show(Image_Add, row.signType == kDrawnSign);
  Image_Add->GetNode().SetScale(Vec2{row.signImage > 0 ? row.signImage : 1});
  ShowAmounts(row);
}

void GeneralShopItemScript::ShowAmounts(const ConfShop& row) {
  HOTFIX(this, row);
  const PlayerModel& player = PlayerModel::Instance();
  int price = row.price;
  bool full = false;
  switch (row.typeId) {
    case kFood:
    case kIron: {
      const Refill refill =
          row.typeId == kFood
              ? RefillOf(row, player.Food(), player.Max_Food(), player.TableFood)
              : RefillOf(row, player.Mineral(), player.Max_Mineral(), player.TableIron);
      full = refill.full;
      price = refill.price;
      now = SaturateCast<int>(refill.now);
      add = SaturateCast<int>(refill.add);
      break;
    }
    case kPveEnergy: {
      // Energy bought on top of what is held fills no store, so it is never full. Where the cap
      // holds, a purchase refills to it as a flask does; each says which it does.
      const bool past_cap = ApplicationModel::Instance().CloseMaxPveEnergy();
      full = !past_cap && player.PveEnergy() >= player.Max_PveEnergy();
      now = player.PveEnergy();
      add = past_cap ? player.PveEnergy() + player.Max_PveEnergy() : player.Max_PveEnergy();
      if (!past_cap) info = Tr(kEnergyToTheCap);
      break;
    }
    case kRaidEnergy:
      full = player.RaidEnergy() >= player.Max_RaidEnergy();
      now = player.RaidEnergy();
      add = player.Max_RaidEnergy();
      break;
    case kHeroBag:
      full = player.BuyHeroBagAmount() >= std::ssize(ConfHeroBag::array());
      price = NextHeroBagPrice(player.BuyHeroBagAmount());
      now = player.MaxHeroBagNum();
      add = now + kSlotsPerExtension;
      break;
    case kExtraTeam: {
      const EditTeamNewModel& teams = EditTeamNewModel::Instance();
      full = teams.BuyTeamCount >= std::ssize(ConfAddTeam::array());
      price = NextTeamPrice(teams.BuyTeamCount);
      now = static_cast<int>(teams.normalTeamList.size());
      add = now + 1;
      break;
    }
    default:
      ShowPrice(price);
      SetFull(false);
      return;
  }
  // The full mark and the grey price say the same: nothing can be bought.
  Show(Rect_Stop, full);
  SetFull(full);
  ShowPrice(price);
}

// The price is kept as the number it is shown from: the shown text is grouped as the language
// writes it ("1.000" in German) and does not read back.
void GeneralShopItemScript::ShowPrice(int price) {
  HOTFIX(this, price);
  needGem = price;
  Text_Buy->SetText(NumHelper::WholeNumber(price));
}

// A full store, a full bar of energy, or every extension bought: the server would refuse the
// purchase, so its price is grey and a tap says why instead of offering it.
void GeneralShopItemScript::SetFull(bool full) {
  HOTFIX(this, full);
  full_ = full;
  GameButton_Buy->SetButtonEnable(!full);
}

void GeneralShopItemScript::onHandleClickBuy() {
  HOTFIX(this);
  if (!confShop) return;
  if (full_) return TipManager::ShowErrorTip("shop_entry_full_tips");
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  const ConfShop& row = *confShop;
  if (row.typeId == kExtraTeam && !ApplicationModel::Instance().TeamShopSwitch()) {
    return ShowNotice(Tr("Function_close_title"), Tr("Function_close_text_tips"));
  }
  if (row.typeId == kBattleItem) {
    analytics.EnterPayDataCollection(kBattleItemPressed, std::to_string(row.sn));
    return WindowManager::ShowWindow(
        WindowType::Window_BuyBattleItem,
        BuyBattleItemParam{
            .Sn = row.sn, .ItemSn = row.value, .NeedGem = row.price, .ShopAc = shopac});
  }
  analytics.EnterPayDataCollection(kResourcePressed, std::to_string(row.sn));
  WindowManager::ShowWindow(WindowType::Window_BuyResItem, BuyResItemParam{.IconType = iconType,
                                                                           .IconName = iconName,
                                                                           .Title = title,
                                                                           .Info = info,
                                                                           .Now = now,
                                                                           .Add = add,
                                                                           .Sn = row.sn,
                                                                           .NeedGem = needGem,
                                                                           .ShopAc = shopac});
}

// ---- Feature gifts

void GiftBonusItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("gameButton", gameButton);
  if (first_pay_) return fields("Reward", reward);
  fields("numText", numText);
  fields("iconImg", iconImg);
}

void GiftBonusItem::SetData(int index, int sn) {
  HOTFIX(this, index, sn);
  const auto row = ConfSell::Get(sn);
  if (!row) return;
  const auto at = [index](const TableList<TableText>& list) -> const TableText* {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
  };
  if (first_pay_) {
    // A recycled cell shows nothing of the entry it held before.
    title.clear();
    desc.clear();
  }
  std::string count;
  if (const TableText* amount = at(row->itemDesc))
    count = Tr("item_num_txt_x", ShownNumberText(*amount));
  if (!first_pay_ && !count.empty()) numText->SetText(count);
  // A kind and a name: "Token/icon_resource_gem", or "Hero/icon_hero_1101" for a hero's head.
  IconType type = IconType::None;
  std::string name;
  if (const TableText* picture = at(row->itemImage)) {
    const auto slash = picture->find('/');
    const std::string kind = slash == std::string::npos ? std::string() : picture->substr(0, slash);
    name = slash == std::string::npos ? *picture : picture->substr(slash + 1);
    type = kind == "Token"  ? IconType::Token
           : kind == "Item" ? IconType::Item
           : kind == "Hero" ? IconType::HeroIcon
                            : IconType::Shop;
    if (!first_pay_) {
      SetIcon(iconImg, type, name);
      iconImg->GetNode().SetActive(true);
    } else if (slash == std::string::npos) {
      // The first-pay cell draws no picture of an unknown kind.
      type = IconType::None;
      name.clear();
    }
  }
  if (const TableText* key = at(row->itemDesc2)) title = *key;
  if (const TableText* key = at(row->itemDesc3)) desc = *key;
  if (first_pay_) {
    int stars = 0;
    if (const TableText* grade = at(row->itemDesc4)) stars = ParseNumber<int>(*grade).value_or(0);
    reward->SetPicture(type, name, stars, count, kFirstPayRewardScale);
  }
  gameButton->on_click.Clear();
  gameButton->on_click.Add(this, &GiftBonusItem::OnClick);
}

void GiftBonusItem::OnClick() {
  HOTFIX(this);
  constexpr Vec2 kOffset{0.2F, 0.8F};
  constexpr float kPivot = 0.5F;
  const std::string text =
      first_pay_ ? Tr(desc, PlayerModel::Instance().Max_PveEnergy()) : Tr(desc);
  TipManager::ShowCommonTip(Tr(title), text, GetNode().WorldPosition() + kOffset, kPivot, false);
}

void ShopFeatureGiftItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("icon", icon);
  fields("payBtn", payBtn);
  fields("price", price);
  fields("title", title);
  fields("tip", tip);
  fields("discountImg", discountImg);
  fields("discountText", discountText);
  fields("dropList", dropList);
  fields("GameButton_VoucherBuy", GameButton_VoucherBuy);
  fields("Text_VoucherPrice", Text_VoucherPrice);
  fields("mUILayoutResize4Voucher", mUILayoutResize4Voucher);
}

void ShopFeatureGiftItemScript::Init() {
  HOTFIX(this);
  if (dropList->IsInitialized()) return;
  dropList->Init(0, {this, [this](int index) { return OnGeGiftDropByIndex(index); }});
}

int ShopFeatureGiftItemScript::DropCount() const {
  HOTFIX_RETURN(this);
  const auto row = mGiftInfo ? ConfSell::Get(mGiftInfo->getSn()) : nullptr;
  return row ? static_cast<int>(row->itemDesc.size()) : 0;
}

void ShopFeatureGiftItemScript::SetData(const msg::DGiftInfo& offer) {
  HOTFIX(this, offer);
  mGiftInfo = std::make_shared<const msg::DGiftInfo>(offer);
  shopGemsItem = ShopModel::Instance().GetShopGemsItem(offer.getSn());
  const auto row = ConfSell::Get(offer.getSn());
  if (!row) return LogWarning("Feature gift {} has no row", offer.getSn());
  title->SetText(Tr(row->name));
  SetIcon(icon, IconType::Shop, row->bgImage);
  Show(discountImg, row->discount >= 1);
  if (row->discount >= 1) discountText->SetText(Tr("sell_panel_discount_txt_002", row->discount));

  const int drops = DropCount();
  dropList->SetDraggable(false);
  dropList->SetCount(drops);
  dropList->Refresh();
  const Vec2 size = dropList->GetNode().Size();
  dropList->GetNode().SetSize({(kDropWidth + kDropSpacing) * drops - kDropSpacing, size.y});

  m_Instock = row->limitNum - offer.getBuyedAmount();
  const bool in_stock = offer.getBuyedAmount() < row->limitNum;
  Show(tip, in_stock);
  // An offer that the store does not list cannot be paid for.
  payBtn->SetButtonEnable(in_stock && shopGemsItem);
  payBtn->on_click.Clear();
  price->SetText(GiftPrice(offer, *row, shopGemsItem.get()));
  if (in_stock) {
    tip->SetText(Tr("sell_panel_in_stock_txt_001", m_Instock));
    payBtn->on_click.Add(this, &ShopFeatureGiftItemScript::OnPayEvent);
  }
  UpdateVoucherView();
}

ShopFeatureGiftItemScript::Scales ShopFeatureGiftItemScript::AlikeScales(
    std::span<const msg::DGiftInfo> offers) {
  HOTFIX_RETURN(this, offers);
  std::vector<std::string> titles;
  std::vector<std::string> prices;
  for (const msg::DGiftInfo& offer : offers) {
    const auto row = ConfSell::Get(offer.getSn());
    if (!row) continue;
    titles.push_back(Tr(row->name));
    const ShopPackage package = ShopModel::Instance().GetShopGemsItem(offer.getSn());
    prices.push_back(GiftPrice(offer, *row, package.get()));
  }
  return {.title = AlikeScale(*title, titles), .price = AlikeScale(*price, prices)};
}

void ShopFeatureGiftItemScript::FitAlike(const Scales& scales) {
  HOTFIX(this, scales);
  FitEachAt({{title, scales.title}, {price, scales.price}});
}

void ShopFeatureGiftItemScript::UpdateVoucherView() {
  HOTFIX(this);
  const bool vouchers = PaysWithVouchers(shopGemsItem.get());
  Show(GameButton_VoucherBuy, vouchers);
  Show(payBtn, !vouchers);
  if (!vouchers) return;
  GameButton_VoucherBuy->on_click.Clear();
  GameButton_VoucherBuy->on_click.Add(this, &ShopFeatureGiftItemScript::OnClickVoucherPay);
  GameButton_VoucherBuy->SetButtonEnable(m_Instock > 0);
  Show(tip, m_Instock > 0);
  if (m_Instock > 0) tip->SetText(Tr("sell_panel_in_stock_txt_001", m_Instock));
  Text_VoucherPrice->SetText(m_Instock < 1 ? Tr("hero_summon_sold_out_txt")
                                           : shopGemsItem->voucherPrice);
  mUILayoutResize4Voucher->ForceRebuildLayout();
}

Ref<Node> ShopFeatureGiftItemScript::OnGeGiftDropByIndex(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= DropCount()) return nullptr;
  const Ref<Node> entry = dropList->NewRow("dropItem");
  entry->Require<ShopFeatureGiftBonusItemScript>()->SetData(index, mGiftInfo->getSn());
  return entry;
}

void ShopFeatureGiftItemScript::OnPayEvent() {
  HOTFIX(this);
  if (!shopGemsItem) return;
  if (ApplicationModel::Instance().GetSwitch("new_player_gift_special_control") == "1") {
    return ShowNotice(Tr("Function_close_title"), Tr("Function_close_text_tips"));
  }
  ShopNetManager::RequestRechargeOrder(shopGemsItem->sn);
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  analytics.EnterPayDataCollection(kFeatureGiftPressed, shopGemsItem->productId);
  analytics.SpecialSellBuyCollection(shopGemsItem->sn);
  if (const auto row = ConfSell::Get(mGiftInfo->getSn()))
    analytics.SpecialSellShowCollection(row->sn, 0, 0, 0, /*clickBuy=*/1, 0);
}

void ShopFeatureGiftItemScript::OnClickVoucherPay() {
  HOTFIX(this);
  if (!shopGemsItem) return;
  WindowManager::ShowWindow(WindowType::Window_VoucherPay, VoucherPayParam{shopGemsItem});
}

void ShopFeatureGiftRowScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Items", mItemList);
}

void ShopFeatureGiftRowScript::Init() {
  HOTFIX(this);
  for (const Ref<ShopFeatureGiftItemScript>& cell : mItemList) cell->Init();
}

void ShopGemsItemScript::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void ShopGemsRowScript::DestroySelf() {
  HOTFIX(this);
  mItemList.clear();
}

void GeneralShopItemScript::OnDestroy() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}
