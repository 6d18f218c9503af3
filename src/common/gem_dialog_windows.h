// The dialogs that ask before gems are spent. gem_dialogs.h has their records.
#pragma once

#include "common/gem_dialogs.h"
#include "engine/scene/routine.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Window_TwiceTokenConfirmScript : public DialogWindow {
 public:
  using Param = TwiceTokenConfirmParam;

  Window_TwiceTokenConfirmScript() : DialogWindow(kBlockerOrder) {}

 protected:
  void Offer(const TwiceTokenConfirmParam& param);

 private:
  static constexpr int kBlockerOrder = 29;

  void OnData() override;
  // Shows the price again every frame until it has fallen to nothing.
  Routine FollowPrice(Callback<int()> price_now);
  // False when the price has just changed: it is shown, and the player confirms what it is now.
  bool IsPriceShown(const Callback<int()>& price_now);
  void ShowPriceNow(int price);

  int shown_price_ = 0;
};

class Window_TwiceTokenConfirm1Script final : public Window_TwiceTokenConfirmScript {
 public:
  using Param = TwiceTokenConfirm1Param;

 private:
  void OnData() override;
};

class Window_TokTwiceNotarizeScript final : public DialogWindow {
 public:
  using Param = TokTwiceNotarizeParam;

  Window_TokTwiceNotarizeScript() : DialogWindow(kBlockerOrder) {}

 private:
  void OnData() override;
  void Confirm();
  void GoToHeroList();
};
