/*
 * Fills the gem dialogs from their records and decides what a tap on confirm does. Both
 * token-confirm windows pass through Offer, which shows the price and binds the buttons. If the
 * record carries a live price, a routine rereads it each frame, and a tap is checked against
 * shown_price_, the last price put on the label. Close to the turn of a second, the confirm waits
 * in a routine of its own. The third dialog has a fixed price and swaps itself for the
 * not-enough-gems notice when the balance is too low.
 */
#include "common/gem_dialog_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

constexpr Color kShortColor = Color::FromBytes(246, 83, 86);
constexpr std::string_view kGemSprite = "icon_resource_gem";
constexpr int kHeroListLevel = 1;

// A falling price changes only as a whole second turns, and on the server earlier than here: our
// clock lags its by the time its last word took to come, and a request takes as long again. A
// confirm this close (in milliseconds) to the turn is sent after it, at the new second's price.
constexpr int64_t kTurnMargin = 300;

bool CanPay(int64_t price) { return PlayerFacts::Instance().gem() >= price; }

int64_t SecondNow() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond() / 1000; }

// At 5750 ms the next second is 250 ms away, so this is true; at 5700 ms it is exactly 300 away
// and false.
bool NearTurnOfSecond() {
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  return (now / 1000 + 1) * 1000 - now < kTurnMargin;
}

void ShowPrice(Label& label, int price) {
  label.SetText(NumHelper::WholeNumber(price));
  // White is set as well as red, so a price that falls within the balance loses its warning
  // colour.
  label.SetTint(CanPay(price) ? kWhite : kShortColor);
}

}  // namespace

void Window_TwiceTokenConfirmScript::Offer(const TwiceTokenConfirmParam& param) {
  HOTFIX(this, param);
  SetText("Rect_Tok/Text_TokenNum", NumHelper::WholeNumber(PlayerFacts::Instance().gem()));
  ShowPrice(*Child<Label>("Text_NeedTokenNum"), param.NeedGemNum);
  shown_price_ = param.NeedGemNum;
  // Has to be stored before AskFor, which reads it.
  question_ = param.Question;
  AskFor(param.NeedGemNum);
  for (const char* icon : {"Image_TokenIcon", "Image_NeedTokenIcon"}) {
    SetIcon(Child<Image>(icon), IconType::Token, kGemSprite, &NeedUnload());
  }

  CloseThenRunOnClick("Rect_Top/GameButton_Close", param.Action_Close);
  // The action is copied into the handler, because `param` is only a reference to the caller's
  // record.
  OnClick("GameButton_Confirm", [this, confirm = param.Action_Confirm] {
    // An empty action makes the tap do nothing, not even close. While a delayed confirm is
    // waiting, further taps are ignored, so it is sent once. A fixed price skips the price check.
    if (!confirm || sending_.IsRunning() || (price_now_ && !MayConfirm())) return;
    if (price_now_ && NearTurnOfSecond()) {
      sending_ = StartStepRoutine(ConfirmAfterTheTurn(confirm));
      return;
    }
    EventHelper::Do(confirm);
    Close();
  });
  // Ends the routines of an earlier offer before price_now_ changes. A running FollowPrice would
  // otherwise call the new callback, even an empty one, and a waiting confirm could still send the
  // old action.
  StopAllStepRoutines();
  price_now_ = param.PriceNow;
  FollowPriceWhileOpen();
}

void Window_TwiceTokenConfirmScript::OnOpen() {
  HOTFIX(this);
  DialogWindow::OnOpen();
  FollowPriceWhileOpen();
}

// Called both when data arrives and when the dialog opens; the running check keeps that to one
// routine.
void Window_TwiceTokenConfirmScript::FollowPriceWhileOpen() {
  HOTFIX(this);
  if (price_now_ && !following_.IsRunning()) following_ = StartStepRoutine(FollowPrice());
}

Routine Window_TwiceTokenConfirmScript::FollowPrice() {
  for (;;) {
    co_await NextFrame();
    const int price = price_now_();
    if (price <= 0) {
      Close();
      co_return;
    }
    // Texts are rewritten only when the price changes, so the gem balance on show is refreshed
    // only then too.
    if (price != shown_price_) ShowPriceNow(price);
  }
}

// A tap at 5750 ms notes second 5 and goes on once the clock reads 6000 or more. `confirm` is
// taken by value so that it stays alive in the routine during the wait.
Routine Window_TwiceTokenConfirmScript::ConfirmAfterTheTurn(Action confirm) {
  const int64_t second = SecondNow();
  co_await Until([second] { return SecondNow() > second; });
  // Checked again, since the price may have risen or run out during the wait; in both cases
  // nothing is sent.
  if (!MayConfirm()) co_return;
  // The price taken is the one on show as the request goes.
  if (const int price = price_now_(); price != shown_price_) ShowPriceNow(price);
  EventHelper::Do(confirm);
  Close();
}

// Needs price_now_ to be set, as it is called unchecked. With 50 on show, a price of 49 passes; 51
// is put on the label and returns false, so the player has to tap again.
bool Window_TwiceTokenConfirmScript::MayConfirm() {
  HOTFIX_RETURN(this);
  const int price = price_now_();
  if (price <= 0) {
    Close();
    return false;
  }
  if (price <= shown_price_) return true;
  ShowPriceNow(price);
  return false;
}

void Window_TwiceTokenConfirmScript::ShowPriceNow(int price) {
  HOTFIX(this, price);
  // Kept in step with the label, because MayConfirm takes it for what the player has seen.
  shown_price_ = price;
  SetText("Rect_Tok/Text_TokenNum", NumHelper::WholeNumber(PlayerFacts::Instance().gem()));
  ShowPrice(*Child<Label>("Text_NeedTokenNum"), price);
  AskFor(price);
}

void Window_TwiceTokenConfirmScript::AskFor(int price) {
  HOTFIX(this, price);
  SetText("Image_Bg/Text_Info", question_ ? question_(price) : Tr("gem_confirm_text"));
}

// The ready text is wrapped in a question that ignores the price. PriceNow stays empty, so no
// routine follows the price and a tap confirms at once.
void Window_TwiceTokenConfirm1Script::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  SetText("Text_Title", param.TitleText);
  Offer({.Action_Close = param.Action_Close,
         .Action_Confirm = param.Action_Confirm,
         .NeedGemNum = param.NeedGemNum,
         .Question = [text = param.DescText](int) { return text; }});
}

void Window_TokTwiceNotarizeScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  SetShown("GameButton_GoHeroList", param.IsGoHeroList);
  SetShown("GameButton_Notarize", !param.IsGoHeroList);
  SetText("Text_Title", Tr(param.TitleID));
  SetText("Image/Text_Info", Tr(param.InfoID));
  SetText("GameButton_Cancel/Text_Cancel", Tr(param.CancelID));
  SetText("Text_Notarize", Tr(param.NotarizeID));
  SetIcon(Child<Image>("Image_Token"), IconType::Token, param.TokenIcon, &NeedUnload());
  ShowPrice(*Child<Label>("Text_NeedNum"), param.TokenNum);

  CloseThenRunOnClick("GameButton_Close", param.CloseAc);
  RunOrCloseOnClick("GameButton_Cancel", param.CancelAc);
  OnClick("GameButton_Notarize", &Window_TokTwiceNotarizeScript::Confirm);
  OnClick("GameButton_GoHeroList", &Window_TokTwiceNotarizeScript::GoToHeroList);
}

void Window_TokTwiceNotarizeScript::Confirm() {
  HOTFIX(this);
  // A copy, not a reference: ShopAc and CloseAc are still needed after Close, when the window's
  // data may be gone.
  const Param param = DataAs<Param>();
  // The balance is read at the tap, not at the opening. When it suffices, the dialog stays open
  // until the action closes it.
  if (CanPay(param.TokenNum)) return EventHelper::Do(param.NotarizeAc);
  Close();
  ShowNotEnoughGemsWith(param.ShopAc, param.CloseAc);
}

void Window_TokTwiceNotarizeScript::GoToHeroList() {
  HOTFIX(this);
  Close();
  WindowManager::HideWindow(WindowType::Window_EditTeam);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void Window_TwiceTokenConfirmScript::OnData() {
  HOTFIX(this);
  Offer(DataAs<Param>());
}
