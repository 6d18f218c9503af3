// The shop: tabs of featured offers, gem packages, resources, battle items and feature gifts, under
// a bar of the player's gems, food, iron, raid energy and vouchers. Its view is built anew at every
// opening, and the bar follows every change of the player's tokens on every tab.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "shop/model/shop_gems_item.h"
#include "shop/params.h"
#include "shop/ui/shop_cells.h"
#include "ui/framework/ui_window.h"

struct ConfShop;
class GameButton;
class Image;
class Label;
class RedDot;
class ScrollViewLoop;
class ShopFeatureGiftRowScript;
class ShopGemsRowScript;
class ShopGiftItemScript;
class ShopVoucherRowScript;
struct DiamondGiftBagInfo;
class Slider;
class Toggle;
class VirtualList;

namespace msg {
class DGiftInfo;
}

class Window_ShopScript final : public UIWindow {
 public:
  using Param = ShopParam;

  Window_ShopScript();
  ~Window_ShopScript() override;

  bool IsFullScreen() const override { return true; }
  bool IsAutoClose() const override { return false; }

  // Where the result windows fly their icons to.
  Vec2 GetDiamondPos() const;
  Vec2 GetVoucherPos() const;
  // A result window over the shop is about to fly `count` gems or vouchers, already the player's,
  // into their counter: until they land it leaves them out.
  void HoldGems(int count);
  void HoldVouchers(int count);
  // One of `showCount` steps that together add `totalNum` to a counter.
  void UpdateTokenText(int showCount, int totalNum);
  void UpdateVoucherText(int showCount, int totalNum);
  void UpdateVoucherCount4Anim();
  // The top bar, with everything landed, and both panels of the shop table again.
  void refreshUI();

 private:
  // The five tabs, in the order of the toggle group.
  enum Tab { kFeatured, kGems, kResources, kBattleItems, kGift, kTabs };

  struct TabParts {
    Ref<Toggle> toggle;
    Ref<GameButton> button;
    Ref<Label> label;  // Shown while the tab is off.
    Ref<Label> label_on;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void InitUIWidget();
  void InitUIWidgetEvent();
  void InitFeatured();
  void AddAllListener();
  void RemoveAllListener();
  void AddFeaturedListener();
  void RemoveFeaturedListener();

  void OnTabChanged(Tab tab, bool on);
  void SwitchOn(Tab tab);
  void ListenToTokens();
  void UpdateToggleSize();
  void SetLabelColours(bool gems_only);

  void initData();
  void initTopUI();
  void ShowGems();
  void ShowVouchers();
  void ShowBalances();
  void initResUI();
  void initBatttleItemUI();
  void InitShopTablePanel(ScrollViewLoop& list, int count,
                          void (Window_ShopScript::*fill)(int, Ref<Node>));
  void UpdateResItem(int index, Ref<Node> cell);
  void UpdateBattleItem(int index, Ref<Node> cell);
  void FitNamesAlike(ScrollViewLoop& list, const std::vector<const ConfShop*>& rows);
  void goGem();

  void OpenFeaturedData();
  void UpdateFeaturedData();
  void UpdateFeaturedView();
  Ref<Node> OnGetFeaturedItemByIndex(int index);
  static bool ShowsHeadPhotoOffer();

  void UpdateFeatureGiftData();
  void UpdateFeatureGiftShownData();
  void ShowGiftToggle();
  void HideGiftToggle();
  Ref<Node> OnGetFeatureGiftByIndex(int index);
  void OnUpdate();
  void SetEndTime();
  void OnUpdateGift();

  void ShowShopGemsList();
  bool ShowsSeasonPass() const;
  bool ShowsVip() const;
  Ref<Node> OnGetItemByIndex(int index);
  void RefreshGems();
  void UpdateVoucherCount();

  void ShowTokenTip(const Ref<GameButton>& button, Vec2 offset, std::string_view title,
                    std::string text);
  void OnCloseUI();

  Param param;
  std::vector<ShopPackage> rechargeList;
  std::vector<ShopPackage> rechargeVoucherList;
  std::vector<const ConfShop*> confShopsRes;
  std::vector<const ConfShop*> confShopsBattleItem;
  std::vector<msg::DGiftInfo> featureGifts_;
  // Of every gift's and every gem package's texts, found as their lists are filled; none before.
  std::optional<ShopFeatureGiftItemScript::Scales> giftScales_;
  std::optional<ShopGemsItemScript::Scales> gemScales_;
  std::vector<std::shared_ptr<const DiamondGiftBagInfo>> m_DiamondGiftBagInfos;
  std::vector<Ref<ShopGiftItemScript>> shopGiftItemScriptsList;
  std::vector<Ref<ShopGemsRowScript>> _gemrow;
  std::vector<Ref<ShopVoucherRowScript>> _voucherrow;
  int m_ShopGemsRowCount = 0;
  int m_FeaturedCount = 0;
  bool m_HasGift = false;
  int64_t m_GiftEnd = 0;  // In milliseconds; 0 without a feature gift.
  // Held, and left out of their counters; see HoldGems.
  int64_t gemsOnTheirWay_ = 0;
  int64_t vouchersOnTheirWay_ = 0;
  // What the two counters show, as numbers.
  int64_t shownGems_ = 0;
  int64_t shownVouchers_ = 0;
  // Kept across openings, so that the voucher question goes at most twice a minute.
  int64_t timeStamp = 0;

  TabParts tabs_[kTabs];
  Ref<GameButton> GameButton_Food;
  Ref<GameButton> GameButton_Mineral;
  Ref<GameButton> GameButton_Gem;
  Ref<GameButton> GameButton_RaidEnergy;
  Ref<Image> Image_FoodIcon;
  Ref<Image> Image_MineralIcon;
  Ref<Image> Image_Gem;
  Ref<Image> Image_RaidEnergyIcon;
  Ref<Label> Text_FoodNums;
  Ref<Label> Text_MineralNums;
  Ref<Label> Text_GemNum;
  Ref<Label> Text_RaidEnergy;
  Ref<Slider> Slider_SliderFood;
  Ref<Slider> Slider_SliderMineral;
  Ref<Node> Rect_VoucherSwitch;
  Ref<Label> Text_VoucherCount;
  Ref<Image> Image_VoucherIcon;
  Ref<Label> Text_Time;
  Ref<RedDot> FeaturedRedDot;
  Ref<VirtualList> mShopListView;
  Ref<VirtualList> LoopListView_FeaturedList;
  Ref<VirtualList> mFeatureGiftListView;
  Ref<ScrollViewLoop> scrollViewLoop_ResList;
  Ref<ScrollViewLoop> scrollViewLoop_BattleList;
  Ref<Node> Text_FeaturedEmpty;

  Scope token_listener_;
  Scope featured_listeners_;
  Scope listeners_;
};
