/*
 * Opens the gem questions, the not-enough-gems notice and the shop by packing prices and actions
 * into the records of those windows. Nothing is stored here; each next step travels inside an
 * action. With too few gems, the path runs from CheckGems to the notice, from its button to the
 * shop, and from there to the caller's `on_return`.
 */
#include "common/gem_dialogs.h"

#include "core/language_manager.h"
#include "core/player_facts.h"
#include "shop/params.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_navigator.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Hides the notice before running the action, so whatever the action opens does not appear beneath
// it. The action belongs to no window and therefore outlasts the one that asked.
Action CloseNoticeThen(Action action) {
  return {Owner::Forever(), [action] {
            WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
            action();
          }};
}

}  // namespace

// Does not check the balance; callers that need that use CheckGems first.
void ConfirmGemCost(int price, Action on_confirm, Action on_close, GemQuestion question) {
  WindowManager::ShowWindow(WindowType::Window_TwiceTokenConfirm,
                            TwiceTokenConfirmParam{.Action_Close = std::move(on_close),
                                                   .Action_Confirm = std::move(on_confirm),
                                                   .NeedGemNum = price,
                                                   .Question = std::move(question)});
}

void ConfirmGemCostOver(int id, int price, Action on_confirm) {
  ConfirmGemCostOver(id, price, std::move(on_confirm), {});
}

void ConfirmGemCostOver(int id, int price, Action on_confirm, GemQuestion question) {
  // With too few gems the question is never shown. The window is reopened by id alone, without the
  // data it had before.
  if (!CheckGems(price, ReopenWindow(id))) return;
  WindowManager::ShowWindow(WindowType::Window_TwiceTokenConfirm,
                            TwiceTokenConfirmParam{.Action_Confirm = std::move(on_confirm),
                                                   .NeedGemNum = price,
                                                   .Question = std::move(question)},
                            nullptr, WindowNavigator::kOverOthers);
}

void ConfirmGemCost(Callback<int()> price_now, Action on_confirm, GemQuestion question) {
  // Read before `price_now` is moved into the record, which leaves it unusable here. This is the
  // first price on show; later ones come from the dialog's own calls.
  const int price = price_now();
  WindowManager::ShowWindow(WindowType::Window_TwiceTokenConfirm,
                            TwiceTokenConfirmParam{.Action_Confirm = std::move(on_confirm),
                                                   .NeedGemNum = price,
                                                   .PriceNow = std::move(price_now),
                                                   .Question = std::move(question)});
}

void OpenGemShop(Action on_return) {
  WindowManager::ShowWindow(WindowType::Window_Shop,
                            ShopParam{OpenShopType::Gems, std::move(on_return)});
}

// Id and data are captured by value, so the action still works after the window has closed.
Action ReopenWindow(int id, Payload data) {
  return {Owner::Forever(), [id, data] { WindowManager::ShowWindow(id, data); }};
}

void ShowNotEnoughGems(Action on_return, Action on_close) {
  // `on_return` is handed on to the shop and does not run when the notice closes.
  const Action go_to_shop(Owner::Forever(), [on_return] { OpenGemShop(on_return); });
  ShowNotEnoughGemsWith(CloseNoticeThen(go_to_shop), on_close);
}

// Only `on_close` is wrapped to hide the notice. `go_to_shop` is passed on as it is, so it has to
// hide the notice itself, as the one from ShowNotEnoughGems does.
void ShowNotEnoughGemsWith(Action go_to_shop, Action on_close) {
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("UI_Window_TwiceNotarize_12"),
                                               .InfoID = Tr("UI_Window_TwiceNotarize_13"),
                                               .OK = go_to_shop,
                                               .CloseAc = CloseNoticeThen(on_close),
                                               .OKID = "insufficient_gems_panel_btn_001",
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

// A balance equal to the price is enough. On false the notice is already open, and the caller just
// stops.
bool CheckGems(int64_t price, Action on_return) {
  if (PlayerFacts::Instance().gem() >= price) return true;
  ShowNotEnoughGems(on_return);
  return false;
}
