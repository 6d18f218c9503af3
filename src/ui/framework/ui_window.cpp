/*
 * Takes a window through preparing, opening, dismissal and closing, on top of UIView. Show and
 * Hide flip open_ and, after an optional effect, end in FinishOpening and FinishClosing, which run
 * the hooks and the caller's callbacks. Dismissal, standing out of sight and letting taps through
 * all act on one CanvasGroup, so each change consults the flags of the others. Enrol has to come
 * before Close, which needs the navigator and the id.
 */
#include "ui/framework/ui_window.h"

#include "core/log_util.h"
#include "engine/animation/node_tweens.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/graphics/canvas.h"

void ScaleBackEffect::Show(Node& target, Action on_complete) {
  constexpr float kStartFraction = 0.75F;
  constexpr float kSeconds = 0.3F;
  // Remembered at the first show only; a later one may interrupt the tween and would take a
  // half-grown scale for the full one.
  if (!full_scale_) full_scale_ = target.Scale().x;
  springing_.End();
  // With a full scale of 0.8 the window starts at 0.6 and springs back to 0.8, slightly
  // overshooting on the way.
  target.SetScale(kStartFraction * *full_scale_);
  const auto resize = [&target](float scale) { target.SetScale(scale); };
  Tween::Value(target.Scale().x, *full_scale_, kSeconds, {&target, resize})
      .SetEase(Ease::kOutBack)
      .EndWith(springing_);
  // Called at once, so the opening hooks do not wait for the tween.
  on_complete();
}

void ScaleBackEffect::Hide(Node& target, Action on_complete) { on_complete(); }

void UIWindow::Close() { navigator_->HideWindow(id_); }

// The window stays open in the sense of open_ until Hide is called; it only stops taking taps and
// fades.
void UIWindow::Dismiss() {
  if (!TakesInput()) return;
  dismissed_ = true;
  LetTapsThrough(true);
  navigator_->CheckWindowModal();
  // What it set going flies above every window; the window itself fades from sight at once.
  constexpr float kFadeSeconds = 0.15F;
  if (const Ref<Node> root = ViewRoot()) {
    faded_ = true;
    TweenGroupAlpha(root, 0, kFadeSeconds).IgnoreTimeScale();
  }
}

void UIWindow::KeepOutOfSight(bool out) {
  const Ref<Node> root = ViewRoot();
  // A repeated call must stop here: a second true would save the alpha of 0 as the one to return
  // to.
  if (!root || std::exchange(out_of_sight_, out) == out) return;
  const Ref<CanvasGroup> group = root->GetOrAdd<CanvasGroup>();
  if (out) {
    alpha_in_sight_ = group->Alpha();
    group->SetAlpha(0);
  } else if (!faded_) {
    group->SetAlpha(alpha_in_sight_);
  }
  group->SetInteractable(!out);
  // Blocks taps only when in sight and not letting them through. LetTapsThrough applies the same
  // rule from its side, so either flag can change first.
  group->SetBlocksRaycasts(!out && !taps_through_);
}

void UIWindow::Unfade() {
  const Ref<Node> root = ViewRoot();
  if (!root || !std::exchange(faded_, false)) return;
  // Otherwise a fade still running would carry the alpha back to 0.
  KillTweens(root);
  if (!out_of_sight_) root->GetOrAdd<CanvasGroup>()->SetAlpha(1);
}

void UIWindow::LetTapsThrough(bool through) {
  const Ref<Node> root = ViewRoot();
  if (!root || std::exchange(taps_through_, through) == through) return;
  root->GetOrAdd<CanvasGroup>()->SetBlocksRaycasts(!through && !out_of_sight_);
}

void UIWindow::Enrol(int id, Ref<WindowNavigator> navigator) {
  id_ = id;
  navigator_ = std::move(navigator);
}

void UIWindow::Prepare(Answer on_complete) {
  const Answer answer(this, [this, on_complete](bool allowed) {
    // The caller hears the answer before OnPrepare runs, and the hook runs after a refusal too.
    on_complete(allowed);
    RunHook(ViewHook::OnPrepare);
  });
  PrepareAction ? PrepareAction(answer) : answer(true);
}

void UIWindow::PreInit(Ref<Node> parent) {
  // Named explicitly to pass by UIWindow::Show: the root gets its parent, but open_ stays false
  // and no opening hook runs.
  UIView::Show(parent);
  SetActive(false);
}

void UIWindow::Show(Ref<Node> parent, Payload data, Action on_open, Action on_close) {
  on_open_ = std::move(on_open);
  on_close_ = std::move(on_close);
  // Callbacks and data go in first, because Show can reach FinishOpening before it returns.
  SetData(std::move(data));
  Show(parent);
}

void UIWindow::Show(Ref<Node> parent) {
  // Already open: the opening hooks run again, without the effect.
  if (open_) return FinishOpening();
  UIView::Show(parent);
  // UIView::Show has kept the parent, so SetViewRoot calls this method again once the root exists.
  if (!IsLoaded()) return;
  open_ = true;
  dismissed_ = false;
  // Opened anew, it is in sight whatever it stood beneath before.
  KeepOutOfSight(false);
  Unfade();
  LetTapsThrough(false);
  Effect ? Effect->Show(*ViewRoot(), {this, &UIWindow::FinishOpening}) : FinishOpening();
}

void UIWindow::Hide(bool dispose) {
  // A window that is not open still reports its closing, but its root is not touched.
  if (!std::exchange(open_, false)) return FinishClosing();
  dismissed_ = false;
  // A closing effect is only seen.
  LetTapsThrough(true);
  const Action finish(this, [this, dispose] {
    LetTapsThrough(false);
    UIView::Hide(false);
    FinishClosing();
    // Last, so that OnClose still finds its nodes; and not at all if it opened the window again.
    if (dispose && !open_) Dispose();
  });
  Effect&& IsLoaded() ? Effect -> Hide(*ViewRoot(), finish) : finish();
}

void UIWindow::RunOwnHook(ViewHook hook) {
  switch (hook) {
    case ViewHook::OnPrepare: return OnPrepare();
    case ViewHook::OnOpen: return OpenGuarded();
    case ViewHook::OnLaterOpen: return OnLaterOpen();
    case ViewHook::OnBack: return OnBack();
    case ViewHook::OnClose: return OnClose();
    default: return UIView::RunOwnHook(hook);
  }
}

// A window whose opening fails says which it is, and opens all the same.
void UIWindow::OpenGuarded() {
  try {
    OnOpen();
  } catch (const std::exception& error) {
    LogUtil::LogError(Format("Window id {0} open failed, errorStackTrace:{1}", Id(), error.what()));
  }
}

void UIWindow::FinishOpening() {
  if (IsFullScreen()) NotifyImmediate(ApplicationCMD::SET_SCREEN_ACTIVE, false);
  RemoveFromDestroyQueue();
  RunHook(ViewHook::OnOpen);
  // OnOpen may have closed the window; the rest of the opening is then dropped.
  if (!open_) return;
  on_open_();
  RunHook(ViewHook::OnLaterOpen);
}

void UIWindow::FinishClosing() {
  // Bindings end before the callback and OnClose, so neither can count on them.
  EndBindings();
  on_close_();
  if (IsFullScreen()) NotifyImmediate(ApplicationCMD::SET_SCREEN_ACTIVE, true);
  RunHook(ViewHook::OnClose);
}

void UIScreen::Show(Ref<Node> parent) {
  // Goes first, since attaching sets position and scale; the placement below then has the last
  // word.
  UIWindow::Show(parent);
  if (!IsLoaded()) return;
  if (Id() != ScreenType::BATTLE_SCREEN) return ViewRoot()->SetPlacement(Placement::Stretched());

  constexpr float kBattleScale = 0.592F;
  constexpr float kTallestBattleShape = 0.52F;
  const AspectRatioInfo& shape = LayerManager::Instance().UIAspectRatioInfo;
  Vec2 size = shape.NowResolution;
  // Caps the height on narrow screens. With a standard width of 750, a shape of 0.46 gives 750 /
  // 0.52, about 1442, which the scale below turns into about 854.
  if (shape.NowAspectRatioValue < kTallestBattleShape) {
    size.y = shape.StandardResolution.x / kTallestBattleShape;
  }
  ViewRoot()->SetPlacement({.size_delta = size * kBattleScale});
}
