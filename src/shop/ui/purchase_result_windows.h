// After a purchase: what was bought, flying into the shop's counters when the shop is open.
#pragma once

#include "ui/framework/ui_window.h"

class Label;
class Image;
class Window_ShopScript;

// The three windows differ only in what they count and where it flies; see Kind.
class PurchaseResultWindow : public UIWindow {
 public:
  enum class Kind {
    kGems,         // bought in the store: one amount after another from the shop's gem queue
    kVoucherGems,  // bought with vouchers
    kVouchers,     // bought in the store
  };

 protected:
  explicit PurchaseResultWindow(Kind kind) : kind_(kind) {}
  // The count that this opening shows.
  virtual int& Count() = 0;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickClamEvent();
  void closeUI();
  void ShowNextGemWindow();
  void Landed();
  void LandedAll();

  const Kind kind_;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Nums;
  Ref<Label> Text_Name;
  bool closing_ = false;
};

class Window_GetDiamondScript final : public PurchaseResultWindow {
 public:
  Window_GetDiamondScript() : PurchaseResultWindow(Kind::kGems) {}

 private:
  int& Count() override { return gemNum; }
  int gemNum = 0;
};

class Window_VoucherGetDiamondScript final : public PurchaseResultWindow {
 public:
  Window_VoucherGetDiamondScript() : PurchaseResultWindow(Kind::kVoucherGems) {}

 private:
  int& Count() override { return gemNum; }
  int gemNum = 0;
};

class Window_GetVoucherScript final : public PurchaseResultWindow {
 public:
  Window_GetVoucherScript() : PurchaseResultWindow(Kind::kVouchers) {}

 private:
  int& Count() override { return voucherNum; }
  int voucherNum = 0;
};
