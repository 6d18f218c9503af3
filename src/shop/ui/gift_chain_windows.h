// Gift chains: the reveal window that pops one step up, and the window that lists every step on
// offer. Both show a step alike (title, art, discount, stock, count-down, rewards, price) and buy
// it in the store, for gems or for nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/shop_gems_item.h"
#include "ui/framework/ui_window.h"

struct ConfSell;
class GameButton;
class Image;
class Label;
class UILayoutResize;
class VirtualList;

// The parts of one step, and what the two windows do alike with them.
struct GiftChainStepView {
  // The reward areas for up to 3, 5, 8, 12 and 16 rewards.
  struct Areas {
    Ref<Node> three, five, eight, twelve, sixteen;
  };
  // Scales of a reward cell in each area; the last is for none or more than sixteen.
  using Scales = std::array<float, 6>;

  Ref<Image> Image_TitleBg;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Image> Image_Frame;
  Ref<Image> Image_RewardBg;
  Ref<Image> Image_Effect1;
  Ref<Image> Image_Effect2;
  Ref<Label> Text_Title;
  Ref<Node> Rect_Hot;
  Ref<Label> Text_HotValue;
  Ref<Label> Text_Stock;
  Ref<Label> Text_Time;
  Ref<Label> Text_Money;
  Ref<Label> Text_Gem;
  Ref<Node> Rect_Gem;
  Ref<Node> Rect_Free;
  Ref<Node> Rect_Item;  // The reward cell to copy.
  Areas areas;

  void ShowLook(const ConfSell& sell) const;
  void ShowPrice(const ShopGemsItem& package) const;
  void ShowRewards(int sn, const Scales& scales) const;
  // Seconds left, or below 0 once it has ended.
  static int64_t SecondsLeft(const msg::DGiftChainInfo& step);
};

// Buys a step as its package is sold: in the store, or for gems after checking them.
void BuyGiftChainStep(const ShopGemsItem& package, const ConfSell* sell);

class Window_CommonRevealGiftPackage final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateView();
  void UpdateVoucherView();
  void SetEndTime();
  void RefrshData();
  void OnConfirmClick();
  void OnClickVoucherPay();
  void HideWindow();

  GiftChainStepView view_;
  Ref<GameButton> GameButton_Confirm;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
  Ref<UILayoutResize> mUILayoutResize4Voucher;

  Ptr<const ConfSell> m_ConfSell;
  ShopPackage m_ShopGemsItem;
  GiftChainStep dGiftChainInfo;
  int giftSn = 0;
  int giftPackageType = 0;
  int m_Instock = 0;
};

// One step in the list of the gift chain window.
class CustomizedGiftPackageItem final : public Component {
 public:
  void Init(GiftChainStep step);
  void RefreshTime();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnHelpClick();
  void OnBuyClick();

  GiftChainStepView view_;
  Ref<GameButton> GameButton_Help;
  Ref<GameButton> GameButton_Buy;
  ShopPackage m_ShopGemsItem;
  Ptr<const ConfSell> m_ConfSell;
  GiftChainStep dGiftChainInfo;
};

class Window_CustomizedGiftPackage final : public UIWindow {
 public:
  struct Param {
    Action CloseAc;
    bool IsHomeScreenEnter = false;
    bool NoRequest = false;
  };

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshData();
  void InitTokenUI();
  void InitUIInfo();
  void OnUpdateGift();
  Ref<Node> OnGetItemByIndex(int index);
  void onHandleGemBtn();

  Ref<VirtualList> loopView;
  Ref<Label> Text_GemNum;
  Ref<GameButton> Rect_Gem;
  Param param;
  std::vector<GiftChainStep> listGiftPackageData;
};
