// The cells of the shop's lists: gem packages and feature gifts three to a row, and the entries of
// the shop table that the resources and battle items tabs sell for gems. Each redraws itself wholly
// from what it is given, because the lists reuse cells.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/icons/icon_type.h"
#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "shop/model/shop_gems_item.h"

class AwardItemScript1;
struct ConfShop;
class GameButton;
class Image;
class Label;
class UILayoutResize;
class VirtualList;

namespace msg {
class DGiftInfo;
}

// One gem package, with its store price or, when vouchers may pay, its voucher price.
class ShopGemsItemScript final : public Component {
 public:
  // The scales that the names and the badges of a list of packages are drawn at, one for each.
  struct Scales {
    float name = 1;
    float title = 1;
  };

  void SetData(ShopPackage package);
  void UpdateVoucherView();
  // The packages of a list name themselves at one size, and mark themselves at one: the scales of
  // the name and of the badge that shrink most in this cell, and the cell drawn at them.
  Scales AlikeScales(std::span<const ShopPackage> packages);
  void FitAlike(const Scales& scales);

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  void OnPayEvent();
  void OnClickVoucherPay();

  ShopPackage shopGemsItem;
  RecordUnloadAssetsTable need_unload_;

  Ref<Image> icon;
  Ref<GameButton> payBtn;
  Ref<Label> price;
  Ref<Image> titleImg;
  Ref<Label> title;
  Ref<Label> name;
  Ref<Image> discountImg;
  Ref<Label> discountText;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
  Ref<UILayoutResize> mUILayoutResize4Voucher;
};

class ShopGemsRowScript final : public Component {
 public:
  const std::vector<Ref<ShopGemsItemScript>>& Items() const { return mItemList; }
  void DestroySelf();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<ShopGemsItemScript>> mItemList;
};

// One entry of the shop table. A tap opens the window that confirms its purchase.
class GeneralShopItemScript final : public Component {
 public:
  static Ref<GeneralShopItemScript> GetGeneralShopItem(const Ref<Node>& parent);

  // `shopac` leads to the gems when the player has too few.
  void InitUI(const ConfShop& row, Action shopac);
  // The name that the entry of `row` shows.
  static std::string NameOf(const ConfShop& row);
  const Ref<Label>& NameLabel() const { return Text_Name; }

  void Describe(Fields& fields) override;

  int Now() const { return now; }
  int Add() const { return add; }
  int NeedGem() const { return needGem; }
  bool IsFull() const { return full_; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowAmounts(const ConfShop& row);
  void ShowPrice(int price);
  void SetFull(bool full);
  void onHandleClickBuy();

  const ConfShop* confShop = nullptr;
  IconType iconType{};
  std::string iconName;
  std::string title;
  std::string info;
  int now = 0;
  int add = 0;
  int needGem = 0;
  bool full_ = false;
  Action shopac;
  RecordUnloadAssetsTable m_needUnload;

  Ref<Label> Text_Name;
  Ref<Image> Slot;
  Ref<Image> Image_Icon;
  Ref<Node> Rect_Stars;
  Ref<GameButton> GameButton_Buy;
  Ref<Label> Text_Buy;
  Ref<GameButton> GameButton_Info;
  Ref<Image> Image_Add;
  Ref<Node> Rect_Stop;
  Ref<Image> Image_Tok;
};

// One thing that a gift holds, as the item columns of its Sell row describe it; a tap explains it.
// The feature gifts of the shop and the first-pay offer list their contents with it.
class GiftBonusItem : public Component {
 public:
  // The entry of that index in the Sell table's row `sn`.
  void SetData(int index, int sn);

  void Describe(Fields& fields) override;

 protected:
  // The first-pay cell draws its entry as a reward cell, with stars, clears what a short column
  // leaves over from an earlier entry, and fills its tip with the player's energy limit.
  explicit GiftBonusItem(bool first_pay) : first_pay_(first_pay) {}

 private:
  void OnClick();

  bool first_pay_;
  std::string title;  // Keys of texts.
  std::string desc;
  Ref<Label> numText;
  Ref<Image> iconImg;
  Ref<GameButton> gameButton;
  Ref<AwardItemScript1> reward;  // The first-pay cell's picture, count and stars.
};

class ShopFeatureGiftBonusItemScript final : public GiftBonusItem {
 public:
  ShopFeatureGiftBonusItemScript() : GiftBonusItem(false) {}
};

class FirstPayGiftBonusItemScript final : public GiftBonusItem {
 public:
  FirstPayGiftBonusItemScript() : GiftBonusItem(true) {}
};

// One feature gift, sold in the store or for vouchers, with a short list of what it holds.
class ShopFeatureGiftItemScript final : public Component {
 public:
  // The scales that the names and the prices of a list of gifts are drawn at, one for each.
  struct Scales {
    float title = 1;
    float price = 1;
  };

  void Init();
  void SetData(const msg::DGiftInfo& offer);
  void UpdateVoucherView();
  // The gifts of a list name and price themselves at one size: the scales of the name and of the
  // price that shrink most in this cell, and the cell drawn at them.
  Scales AlikeScales(std::span<const msg::DGiftInfo> offers);
  void FitAlike(const Scales& scales);

  void Describe(Fields& fields) override;

 private:
  static constexpr float kDropWidth = 75;
  static constexpr float kDropSpacing = 2;

  Ref<Node> OnGeGiftDropByIndex(int index);
  int DropCount() const;
  void OnPayEvent();
  void OnClickVoucherPay();

  ShopPackage shopGemsItem;
  std::shared_ptr<const msg::DGiftInfo> mGiftInfo;
  int m_Instock = 0;  // Purchases left.

  Ref<Image> icon;
  Ref<GameButton> payBtn;
  Ref<Label> price;
  Ref<Label> title;
  Ref<Label> tip;
  Ref<Image> discountImg;
  Ref<Label> discountText;
  Ref<VirtualList> dropList;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
  Ref<UILayoutResize> mUILayoutResize4Voucher;
};

class ShopFeatureGiftRowScript final : public Component {
 public:
  void Init();
  const std::vector<Ref<ShopFeatureGiftItemScript>>& Items() const { return mItemList; }

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<ShopFeatureGiftItemScript>> mItemList;
};
