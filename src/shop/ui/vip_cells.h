// VIP: its cell in the shop's gem list, the window that sells its kinds, and the two reminders of
// a VIP that has run out or should be renewed.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "shop/model/shop_gems_item.h"
#include "shop/params.h"
#include "ui/framework/ui_window.h"

struct ConfVIP;
class GameButton;
class Image;
class Label;
class UILayoutResize;
class VirtualList;

// Package 201 while no VIP runs; its time left while one does. Both buttons run the callback.
class ShopVipItemScript final : public Component {
 public:
  void SetData(OpenShopType openShopType, Action callback);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void UpdateView();
  void SetVipTime();

  Action m_OnGetClick;
  ShopPackage m_ShopGemsItem;
  std::string shown_body_;
  RecordUnloadAssetsTable need_unload_;

  Ref<Node> Rect_BuyContent;
  Ref<Node> Rect_VipTime;
  Ref<Node> Rect_VipModel;
  Ref<Label> Text_VipTime;
  Ref<Label> Text_Price;
  Ref<GameButton> GameButton_Get;
  Ref<GameButton> GameButton_More;
};

// One kind of VIP: its days, gems, pet, benefits and price, in money or in vouchers.
class ShopBuyVipItemScript final : public Component {
 public:
  void SetData(const ConfVIP& row);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  Ref<Node> OnGetAwardByIndex(int index);
  // The same, telling nothing: beyond it both buttons are grey, and a tap still says why.
  bool FitsTheLimit() const;
  bool WithinLimit() const;
  void OnGetClick();
  void OnClickVoucherPay();

  const ConfVIP* m_ConfVIP = nullptr;
  ShopPackage m_ShopGemsItem;
  RecordUnloadAssetsTable need_unload_;
  std::string shown_body_;

  Ref<Label> Text_Title;
  Ref<VirtualList> AwardList;
  Ref<Node> Rect_Model;
  Ref<Label> Text_Model;
  Ref<Image> Image_BuyIcon;
  Ref<Label> Text_BuyNum;
  Ref<Label> Text_BuyTitle;
  Ref<GameButton> GameButton_Get;
  Ref<Label> Text_Price;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
  Ref<UILayoutResize> mUILayoutResize4Voucher;
};

// One benefit of a kind: an icon and a line.
class ShopVipAwardItemScript final : public Component {
 public:
  void SetData(const std::string& imageName, const std::string& textId);

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;

  RecordUnloadAssetsTable need_unload_;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Desc;
};

class Window_BuyVipScript final : public UIWindow {
 public:
  // The sn of the kind sent to the store from here, 0 for none. The waiting window closes this
  // one while the store runs, so the answer is heard for as long as the window's nodes live, and
  // only then.
  static inline int awaitingKind = 0;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  Ref<Node> OnGetItemByIndex(int index);
  void ShowTime();
  void OnHelpClick();
  void OnGoInvite();
  void OnVipBuySuccess(bool wasVip);
  static bool InviteClosed();

  bool m_IsVip = false;
  bool title_shown_ = false;
  std::vector<const ConfVIP*> m_ConfVIPList;

  Ref<GameButton> GameButton_Help;
  Ref<Node> Rect_EffectParent;
  Ref<Label> Text_State;
  Ref<VirtualList> List;
  Ref<Node> mVipGoInviteObj;
};

// The reminders: VIP has run out (Window_VipPast) or should be renewed (Window_VipRenew). Either
// leads to the shop's gems with the VIP window over it.
class Window_VipReminder : public UIWindow {
 public:
  // The key of the preference that marks this reminder of one expiry as shown.
  virtual const char* ShownKey() const = 0;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  bool pet_shown_ = false;
};

class Window_VipPast final : public Window_VipReminder {
  const char* ShownKey() const override { return "VipPastTip_{0}_{1}"; }
};
// Shows the pet once more among the benefits.
class Window_VipRenew final : public Window_VipReminder {
  const char* ShownKey() const override { return "VipRenewTip_{0}_{1}"; }
};

// The way to the VIP window from anywhere but the shop: the shop's gems beneath it.
void OpenBuyVip();
