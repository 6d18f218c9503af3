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
  // Shows the price again every second until it has fallen to nothing.
  Routine FollowPrice(Callback<int()> price_now);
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
