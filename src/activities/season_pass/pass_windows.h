// The season pass's smaller windows: the offer of the paid tier, the collection of experience kept
// from before, the notice that a season has opened, and the paid tier's banner in the shop.
#pragma once

#include <optional>

#include "activities/params.h"
#include "config/tables/conf_sell.h"
#include "protocol/shop.pb.h"
#include "shop/model/shop_gems_item.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Label;

// The paid tier as the shop sells it: the held gift of its type, its sell row and its package.
struct BattlePassOffer {
  static BattlePassOffer Find();

  std::optional<msg::DGiftInfo> m_DGiftInfo;
  Ptr<const ConfSell> m_ConfSell;
  ShopPackage m_ShopGemsItem;
};

class Window_BattlePassGift final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateView();
  void UpdateVoucherView();
  void SayWhyNotSold();
  void SetAwardItems();
  void OnCloseClick();
  void OnHelpClick();
  void OnConfirmClick();
  void OnClickVoucherPay();

  BattlePassOffer offer_;
};

class Window_BattlePassTwiceNotarizeScript final : public UIWindow {
 public:
  using Param = BattlePassTwiceNotarizeParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  Param m_Param;
};

class Window_BattlePassOpenScript final : public UIWindow {
 public:
  using Param = BattlePassOpenParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  Param m_Param;
};

// The shop's first row while the paid tier is for sale.
class BattlePassShopItem final : public Component {
 public:
  // Whether the shop shows the banner: a running season, the player's level, and no paid tier.
  static bool IsShown();
  void SetData();
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void UpdateTime();

  Ref<Label> Text_Title1;
  Ref<Label> Text_Title2;
  Ref<Label> Text_Time;
  Ref<Label> Text_Price;
  Ref<GameButton> GameButton_Get;
  BattlePassOffer offer_;
  bool listening_ = false;
};
