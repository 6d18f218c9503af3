// Offers bag items and gems for a resource that falls short. It sends nothing: the callback that it
// is opened with gets the chosen items.
#pragma once

#include "home/model/item_payment.h"
#include "home/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Image;
class Label;
class ScrollViewLoop;
class StarRow;
class UIButton;

// One kind of item, with a plus and a minus. It keeps no count of its own, since it is recycled.
class ItemForTwiceToken final : public Component {
 public:
  // `on_step` gets +1 or -1.
  void InitUI(const ItemData& item, int chosen, Callback<void(int)> on_step);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<UIButton> GameButton_Add;
  Ref<UIButton> GameButton_Reduce;
  Ref<Image> Slot;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  Ref<StarRow> Rect_Stars;
  Ref<Label> Text_SelectNums;
  Callback<void(int)> Touch_Callback;
};

class Window_TwiceTokenConfirmForConstrustScript final : public DialogWindow {
 public:
  using Param = PayWithItemsParam;

 private:
  void OnInit() override;
  void OnData() override;
  void UpdateItemForBag(int index, ItemForTwiceToken& cell);
  void OnUpdateInfo(const ItemData& item, int step);
  void RefreshGemInfo();
  int GemPrice() const;

  void onHandleClickGetWith();
  void onHandleClickUseToken();
  // When the storage cannot hold the whole price, it says so.
  bool CheckStorage() const;
  void ConfirmOverflow(int64_t excess) const;
  void gotoShop() const;

  Ref<ScrollViewLoop> list_;
  Param param_;
  Ptr<const ConfGameResource> confGameResource;
  ItemPayment payment_;  // Outlasts a closing, for the window to come back with it.
};
