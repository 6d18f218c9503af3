// Asking before gems are spent, and the way to the shop when there are too few:
//
//   if (CheckGems(price, ReopenWindow(Id(), Data()))) ConfirmGemCost(price, {this, &Forge::Rush});
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/payload.h"

// The question that names what the gems buy, for the price on show: "Found Sunward for 50 gems?".
using GemQuestion = std::function<std::string(int price)>;

// For Window_TwiceTokenConfirm. It only shows whether the price is covered; the caller checks.
struct TwiceTokenConfirmParam {
  Action Action_Close;    // After the close button has closed it.
  Action Action_Confirm;  // Just before it closes.
  int NeedGemNum = 0;
  // For a price that falls as a timer runs: read again every frame while the dialog is open, so
  // that it shows what the confirm will take. A tap confirms while the price is no more than the
  // one shown; a risen one is shown first. The dialog closes once it reaches 0.
  Callback<int()> PriceNow;
  GemQuestion Question;  // Without it, the dialog asks whether to spend gems on "this".
};

// For Window_TwiceTokenConfirm1: the same with ready texts of the caller's.
struct TwiceTokenConfirm1Param {
  std::string TitleText;
  std::string DescText;
  Action Action_Close;
  Action Action_Confirm;
  int NeedGemNum = 0;
};

// For Window_TokTwiceNotarize, which checks the price in gems by itself. Texts are keys or ready.
struct TokTwiceNotarizeParam {
  std::string TitleID;
  std::string InfoID;
  Action CloseAc;     // After the close button of this dialog, or of the not-enough-gems notice.
  Action NotarizeAc;  // This and the next do their own closing.
  Action CancelAc;
  std::string NotarizeID;
  std::string CancelID;
  std::string TokenIcon;
  int TokenNum = 0;
  bool IsGoHeroList = false;  // A button to the hero list takes the place of the price.
  Action ShopAc;              // The button of the not-enough-gems notice.
};

void ConfirmGemCost(int price, Action on_confirm, Action on_close = nullptr,
                    GemQuestion question = {});
// The same over the open window `id`, which stays beneath the question; with too few gems the
// notice leads to the shop, and leaving it opens that window again.
void ConfirmGemCostOver(int id, int price, Action on_confirm);
void ConfirmGemCostOver(int id, int price, Action on_confirm, GemQuestion question);
// The same for a price that follows a timer; `price_now` gives it at the moment it is called.
void ConfirmGemCost(Callback<int()> price_now, Action on_confirm, GemQuestion question = {});

// The shop closes the other windows, so `on_return`, which runs when the player leaves it, must not
// be one of their bindings. ReopenWindow makes the usual one.
void OpenGemShop(Action on_return = nullptr);
Action ReopenWindow(int id, Payload data = {});

// The notice whose button leads to the shop. `on_close` runs when it is declined instead.
void ShowNotEnoughGems(Action on_return = nullptr, Action on_close = nullptr);
// The same notice, for a caller that opens the shop in a way of its own.
void ShowNotEnoughGemsWith(Action go_to_shop, Action on_close = nullptr);

// Whether the player has that many; when not, it shows the notice.
bool CheckGems(int64_t price, Action on_return = nullptr);
