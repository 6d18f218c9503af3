/*
 * Takes one masking image through None, Showing, Open and Hiding and back to None. ShowBlack
 * starts only from None, while HideBlack leads to FadeBack, at once or after a timer.
 * ShowBlackAutoHide joins the two by starting the hide from the callback of the black. FadeTo
 * keeps a single tween in fade_, and State tells each step where the last one got to.
 */
#include "ui/framework/black_transitions_manager.h"

#include <array>

#include "assets/asset_resource_manager.h"
#include "core/event_helper.h"
#include "core/log_util.h"
#include "core/timer_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_ids.h"

namespace {

// The names stand in the order of the enum, whose value is the index. A state added there needs
// its name here, or at() throws.
const char* NameOf(TransitionsState state) {
  return std::array{"None", "Showing", "Open", "Hiding"}.at(static_cast<size_t>(state));
}

}  // namespace

void BlackTransitionsManager::EnsureSheet() {
  HOTFIX(this);
  if (transitionsGo) return;
  transitionsGo = InstantiateUI(GameUINames::BlackTransitions,
                                LayerManager::GetLayerContainer(LayerType::GuideLayer));
  canvas = transitionsGo->Require<Canvas>();
  maskImage = transitionsGo->Child<Image>("Image");
  transitionsGo->SetActive(false);
  // A new sheet starts clear. A State left from a sheet that went in mid-fade would make ShowBlack
  // refuse from then on.
  State = TransitionsState::None;
}

void BlackTransitionsManager::ShowBlack(Action showCallback, float duration, int sortingOrder) {
  HOTFIX(this, showCallback, duration, sortingOrder);
  EnsureSheet();
  if (State != TransitionsState::None) {
    return LogUtil::LogWarningFormat("重复显示黑屏,State ={0}", NameOf(State));
  }
  transitionsGo->SetActive(true);
  canvas->SetSortingOrder(sortingOrder);
  maskImage->SetAlpha(0);
  // Taps wait while the screen goes: none reaches what is leaving.
  maskImage->SetRaycastTarget(true);
  State = TransitionsState::Showing;
  // State turns to Open before the callback runs, so a callback that hides at once does not find
  // Showing and complete this fade again.
  FadeTo(1, duration, {this, [this, showCallback] {
                         State = TransitionsState::Open;
                         EventHelper::Do(showCallback);
                       }});
}

void BlackTransitionsManager::HideBlack(Action hideCallback, float delay, float duration) {
  HOTFIX(this, hideCallback, delay, duration);
  const Action fade_back(this, [=, this] { FadeBack(hideCallback, duration); });
  if (delay <= 0) return fade_back();
  TimerManager::Add(ClockType::MainUI_HideImageMengBan, delay, delay)->OnComplete.Add(fade_back);
}

void BlackTransitionsManager::ShowBlackAutoHide(Action showCallback, Action hideCallback,
                                                float showDuration, float hideDelay,
                                                float hideDuration, int sortingOrder) {
  HOTFIX(this, showCallback, hideCallback, showDuration, hideDelay, hideDuration, sortingOrder);
  const auto when_black = [=, this] {
    EventHelper::Do(showCallback);
    HideBlack(hideCallback, hideDelay, hideDuration);
  };
  // If ShowBlack refuses, when_black is dropped whole, so neither callback runs. Otherwise, with
  // 0.5 to show, a delay of 1 and 0.5 to hide, showCallback comes at about 0.5 and hideCallback at
  // about 2.
  ShowBlack({this, when_black}, showDuration, sortingOrder);
}

void BlackTransitionsManager::FadeTo(float alpha, float duration, Action on_complete) {
  HOTFIX(this, alpha, duration, on_complete);
  fade_.Kill();
  fade_ = TweenAlpha(maskImage, alpha, duration).SetEase(Ease::kOutSine).OnComplete(on_complete);
}

void BlackTransitionsManager::FadeBack(Action hideCallback, float duration) {
  HOTFIX(this, hideCallback, duration);
  EnsureSheet();
  // Whoever waits for the black still gets it.
  if (State == TransitionsState::Showing) Tween(fade_).Complete();
  // A fade to black that was cut short has run its callback by now. If that callback asked for a
  // hide itself, its action is already in on_clear_ and runs before this one.
  State = TransitionsState::Hiding;
  // What comes back is in place and shows through: it takes the taps from now on.
  maskImage->SetRaycastTarget(false);
  // A second hide during the fade back replaces the tween, so the actions are gathered here and
  // run together once the sheet is clear.
  on_clear_.push_back(std::move(hideCallback));
  FadeTo(0, duration, {this, &BlackTransitionsManager::FinishFadingBack});
}

void BlackTransitionsManager::FinishFadingBack() {
  HOTFIX(this);
  State = TransitionsState::None;
  transitionsGo->SetActive(false);
  // State is None by now, so a callback may call ShowBlack and be accepted. The list is emptied
  // before the loop, so a hide asked for by a callback goes into a fresh list and not into the one
  // being walked.
  for (const Action& callback : std::exchange(on_clear_, {})) EventHelper::Do(callback);
}

void BlackTransitionsManager::ShowBlackAutoHide(Action hideCallback, float showDuration,
                                                float hideDelay, float hideDuration,
                                                int sortingOrder) {
  HOTFIX(this, hideCallback, showDuration, hideDelay, hideDuration, sortingOrder);
  ShowBlackAutoHide(nullptr, hideCallback, showDuration, hideDelay, hideDuration, sortingOrder);
}
