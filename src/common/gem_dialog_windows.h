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
  // The data comes while a closed dialog is still hidden, when no routine can start; so the price
  // is followed from the opening on.
  void OnOpen() override;
  void FollowPriceWhileOpen();
  // Shows the price again every frame until it has fallen to nothing.
  Routine FollowPrice();
  // Whether a tap may confirm: the price now is never more than the one shown, and the server
  // takes the price of the moment. A risen price is shown first; one fallen to nothing closes.
  bool MayConfirm();
  // A confirm tapped just before a second turns waits for the turn, then takes the price shown.
  Routine ConfirmAfterTheTurn(Action confirm);
  void ShowPriceNow(int price);
  // The question, for the price on show.
  void AskFor(int price);

  int shown_price_ = 0;
  Callback<int()> price_now_;  // Empty for a fixed price.
  GemQuestion question_;
  RoutineHandle following_;
  RoutineHandle sending_;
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
