// The windows of custom packages: a list of the activity's packages with the time it has left, and
// a window over it where the player fills each slot from its candidates. The two kinds of activity
// have a pair each, alike but for their ids, kind and a few parts.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "shop/model/custom_gift_model.h"
#include "ui/framework/ui_window.h"

class AwardItemScript1;
class GameButton;
class Image;
class Label;
class UILayoutResize;
class VirtualList;

// What tells the two kinds apart.
struct CustomGiftFamily {
  GiftType kind;
  int listWindow;
  int selectWindow;
  const char* closePath;
  const char* timePath;
  const char* titlePath;  // Null for none.
};

extern const CustomGiftFamily kCustomGiftFamily;
extern const CustomGiftFamily kNewCustomGiftFamily;

// One slot of a package cell: its choice, or the mark of an empty slot.
class CustomGiftItemPos : public Component {
 public:
  void SetData(int dropId, Action onClick);

 private:
  void OnCreate() override;
  void OnRootBtnClick();

  Ref<Node> goEmpty;
  Ref<AwardItemScript1> AwardItem;
  Action OnClickAction;
};

class NewCustomGiftItemPos final : public CustomGiftItemPos {};

// One package: the fixed reward, the slots, and the way to choose or to buy.
class CustomGiftItem : public Component {
 public:
  void SetData(CustomGiftPtr gift, const CustomGiftFamily& family);

 private:
  void InitComponent();
  void FillAward();
  void UpdateVoucherView();
  void OnBuyClick();
  void OnClickVoucherPay();
  void SayWhyNotForSale();
  void OnClickPoolItem(int i);
  std::string SoldText() const;

  const CustomGiftFamily* family_ = &kCustomGiftFamily;
  CustomGiftPtr gift;
  ShopPackage m_ShopGemsItem;
  Ref<Label> txtPriceLabel;
  Ref<Label> txtLimitBuyCount;
  Ref<GameButton> btnGotoSelect;
  Ref<GameButton> btnBuy;
  Ref<GameButton> GameButton_VoucherBuy;
  Ref<Label> Text_VoucherPrice;
  Ref<UILayoutResize> mUILayoutResize4Voucher;
  Ref<AwardItemScript1> itemFixed;
  std::vector<Ref<CustomGiftItemPos>> customGiftItemPos;
};

class NewCustomGiftItem final : public CustomGiftItem {};

// One candidate of the choice window.
class CustomGiftPoolItem : public Component {
 public:
  void SetItemData(Ptr<const ConfCustomPackage> confDrop, Action onClick);
  void CheckItem(bool state);
  Ptr<const ConfCustomPackage> Candidate() const { return confDrop; }

 private:
  void OnCreate() override;

  Ref<AwardItemScript1> AwardItem;
  Ref<Node> imgCheck;
  Ptr<const ConfCustomPackage> confDrop;
  Action OnClickAction;
};

class NewCustomGiftPoolItem final : public CustomGiftPoolItem {};

class CustomGiftRowItem : public Component {
 public:
  static constexpr int kCells = 5;
  std::vector<Ref<CustomGiftPoolItem>> Items;

  void Describe(Fields& fields) override;
};

class NewCustomGiftRowItem final : public CustomGiftRowItem {};

namespace CustomGiftBag {

class PosItemGroup;

// One slot of the choice window.
class PosItem {
 public:
  PosItem(PosItemGroup& group, int index, Ref<Node> root);

  void OnEmptyClick();
  void SwitchCheck(bool b);
  void SetData(Ptr<const ConfCustomPackage> conf);
  Ptr<const ConfCustomPackage> Conf() const { return conf; }

  std::function<void(int)> OnClick;

 private:
  PosItemGroup& itemGroup;
  int itemIndex;
  Ref<Node> itemEmpty;
  Ref<AwardItemScript1> itemTemplate;
  Ref<Image> imgCheck;
  Ptr<const ConfCustomPackage> conf;
  Scope clicks_;  // Ends the slot's taps with it.
};

class PosItemGroup {
 public:
  explicit PosItemGroup(Ref<Node> root) : root_(std::move(root)) {}

  void SetData(const CustomGift& gift);
  void SetCallback(const std::function<void(int)>& action);
  void Check(int index);
  PosItem* operator[](int i);
  Ref<Node> Root() const { return root_; }

 private:
  Ref<Node> root_;
  std::vector<std::unique_ptr<PosItem>> POSES;
};

}  // namespace CustomGiftBag

// The packages of an activity, until its time is up.
class CustomGiftListWindow : public UIWindow {
 public:
  explicit CustomGiftListWindow(const CustomGiftFamily& family) : family_(family) {}

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshGiftList();
  void SetTimer();
  Ref<Node> OnGetItemByIndex(int index);

  const CustomGiftFamily& family_;
  Ref<VirtualList> loopList;
  Ref<Label> txtTime;
};

class Window_CustomGift final : public CustomGiftListWindow {
 public:
  Window_CustomGift() : CustomGiftListWindow(kCustomGiftFamily) {}
};

class Window_NewCustomGift final : public CustomGiftListWindow {
 public:
  Window_NewCustomGift() : CustomGiftListWindow(kNewCustomGiftFamily) {}
};

// Fills the slots of one package and saves the choice.
class CustomGiftSelectWindow : public UIWindow {
 public:
  struct Param {
    CustomGiftPtr gift;
    int poolItemIndex = -1;
  };

  explicit CustomGiftSelectWindow(const CustomGiftFamily& family) : family_(family) {}

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void InitCache();
  int GetEmptyIndex() const;
  void UpdatePoolList();
  // Grey while no slot is chosen; a tap then still asks for one.
  void ShowConfirm();
  void OnConfirmClick();
  void OnCancelClick();
  void OnPoolItemClick(int index);
  Ref<Node> OnGetPoolItemByIndex(int row);
  bool IsCacheCheckDrop(const ConfCustomPackage& conf) const;
  void Choose(Ptr<const ConfCustomPackage> candidate);

  const CustomGiftFamily& family_;
  Ref<VirtualList> PoolListView2;
  CustomGiftPtr gift;
  std::vector<Ptr<const ConfCustomPackage>> dropPool;
  std::array<int, CustomGift::kSlots> posDataCache{};
  std::unique_ptr<CustomGiftBag::PosItemGroup> PosGroup;
  int SelectPoolItemIndex = -1;
};

class Window_CustomGift_Select final : public CustomGiftSelectWindow {
 public:
  Window_CustomGift_Select() : CustomGiftSelectWindow(kCustomGiftFamily) {}
};

class Window_NewCustomGift_Select final : public CustomGiftSelectWindow {
 public:
  Window_NewCustomGift_Select() : CustomGiftSelectWindow(kNewCustomGiftFamily) {}
};
