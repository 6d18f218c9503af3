// A view that a navigator opens and closes by id. The hooks come in this order: OnInit once for
// each root; then OnData, OnOpen, OnLaterOpen and OnPrepare; OnBack for the back key; OnClose.
#pragma once

#include "ui/framework/ui_view.h"
#include "ui/framework/window_manager.h"

// How a window's root appears and disappears. Each calls `on_complete` when the window may go on.
class IEffect {
 public:
  virtual ~IEffect() = default;
  virtual void Show(Node& target, Action on_complete) = 0;
  virtual void Hide(Node& target, Action on_complete) = 0;
};

// Springs up from three quarters of the size. Nothing waits for it.
class ScaleBackEffect final : public IEffect {
 public:
  void Show(Node& target, Action on_complete) override;
  void Hide(Node& target, Action on_complete) override;

 private:
  std::optional<float> full_scale_;
  Scope springing_;
};

class UIWindow : public UIView {
 public:
  using Answer = Callback<void(bool)>;

  int Id() const { return id_; }
  bool IsOpen() const { return open_; }
  // Open, and neither dismissed nor on its way out.
  bool TakesInput() const { return open_ && !dismissed_; }

  // Asks the navigator to close this window.
  void Close();
  // The player is done with the window, which closes itself once what it set going has ended (its
  // icons flying off, say). Until then it fades from sight, taps go through it to what lies
  // beneath, its blocker falls, and the back key goes to the window beneath.
  void Dismiss();
  // Keeps the open window out of sight and touch while another stands for it. Everything in it goes
  // on as it would in sight (its figures, effects, timers and redraws), so that it comes back as
  // it would have been; a deactivated window would have let its figures and effects go instead.
  void KeepOutOfSight(bool out);

  // Whether the back key closes it.
  virtual bool IsAutoClose() const { return true; }
  // Whether it covers the screen beneath, which then need not be drawn.
  virtual bool IsFullScreen() const { return false; }
  // A tap beside the window is about to close it.
  virtual void OnBlockerClick() {}

  // --- For the navigator ---

  void Enrol(int id, Ref<WindowNavigator> navigator);
  void Prepare(Answer on_complete);
  void PreInit(Ref<Node> parent);
  void Show(Ref<Node> parent, Payload data, Action on_open, Action on_close);
  void Show(Ref<Node> parent) override;
  void Hide(bool dispose) override;
  using UIView::Hide;
  void RunOwnHook(ViewHook hook) override;

  std::unique_ptr<IEffect> Effect;
  // When set, the window opens only once this answers true.
  std::function<void(Answer)> PrepareAction;
  bool HasLoadingState = false;

 protected:
  virtual void OnOpen() {}
  virtual void OnLaterOpen() {}
  virtual void OnPrepare() {}
  virtual void OnBack() {}
  virtual void OnClose() {}

  void UseScaleBackEffect() { Effect = std::make_unique<ScaleBackEffect>(); }
  void CloseOnClick(std::string_view name) { OnClick(name, &UIWindow::Close); }

 private:
  void FinishOpening();
  void OpenGuarded();
  void FinishClosing();
  void LetTapsThrough(bool through);
  void Unfade();

  int id_ = 0;
  Ref<WindowNavigator> navigator_;
  Action on_open_;
  Action on_close_;
  bool open_ = false;
  bool dismissed_ = false;
  bool taps_through_ = false;
  bool faded_ = false;
  bool out_of_sight_ = false;
  float alpha_in_sight_ = 1;
};

// A whole-screen scene beneath the windows. It fills its layer, and the back key never closes it.
class UIScreen : public UIWindow {
 public:
  void Show(Ref<Node> parent) override;
  using UIWindow::Show;
  bool IsAutoClose() const override { return false; }
};
