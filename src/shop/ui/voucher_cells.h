// Vouchers: the rows of voucher packages under the gem packages, the window that pays a package
// with vouchers, and the one that offers the web shop beside the store.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "shop/model/shop_gems_item.h"
#include "shop/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class UILayoutResize;

class ShopVoucherItemScript final : public Component {
 public:
  // Hidden without a package. The cells of the first row sit lower, below its title.
  void SetItemData(ShopPackage package, int index, int rowIndex);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void UpdateView();
  void OnBuyClick();

  ShopPackage shopGemsItem;
  int m_Index = 0;
  RecordUnloadAssetsTable need_unload_;

  Ref<Node> Transform_Item;
  Ref<Image> Image_VoucherIcon;
  Ref<Label> Text_VoucherCount;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
};

class ShopVoucherRowScript final : public Component {
 public:
  void SetData(int index);
  const std::vector<Ref<ShopVoucherItemScript>>& Items() const { return mItemList; }
  void DestroySelf();

  void Describe(Fields& fields) override;

 private:
  void OnQuestionClick();

  Ref<Node> Transform_Item;
  Ref<Node> Image_Title;
  Ref<Label> Text_VoucheTitle;
  Ref<GameButton> GameButton_Question;
  std::vector<Ref<ShopVoucherItemScript>> mItemList;
};

// Pays the package with vouchers once the player confirms; with too few it only closes.
class Window_VoucherPayScript final : public UIWindow {
 public:
  using Param = VoucherPayParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void onhandleClickOK();

  Param m_Param;
  int64_t m_AfterConsumeCount = 0;
  bool m_isCanBuy = false;
};

// Buys vouchers in the web shop, in the browser, or in the store.
class Window_VoucherGetWayScript final : public UIWindow {
 public:
  using Param = VoucherPayParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Slide(bool up);
  void onTolvuPayClick();
  void onGooglePayClick();

  Param m_Param;
  ShopPackage m_ShopGemsItem;
  Ref<Node> Rect_Content;
  Vec2 PosUp;
  Vec2 PosDown;
};
