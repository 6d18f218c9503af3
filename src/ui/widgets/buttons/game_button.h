// The button of every window and cell. It shrinks while pressed, sounds when clicked and is grey
// when disabled; a disabled one still hears clicks, so that it can say why it is locked.
//
//   <GameButton name="GameButton_Confirm" style="primary" key="confirm"/>
#pragma once

#include <vector>

#include "engine/controls/button.h"
#include "ui/widgets/buttons/press_feedback.h"

class GameButton : public Button {
 public:
  using Listener = Callback<void(GameButton&)>;

  GameButton();

  // The same signal as on_click, which is what a view's OnClick binds.
  Signal<>& onEnableClick() { return on_click; }
  Signal<>& onUnEnableClick() { return on_disabled_click_; }

  // These run after on_click and are told which button it was.
  void AddListener(Listener listener);
  void ClearAllListener() { MsgListeners.Clear(); }

  void SetButtonEnable(bool is_button_enable);
  // Picks one of ClickSoundNames; an index beyond them is ignored.
  void SetMusicIndex(int index);

  // A click from code.
  void ExecuteClickEvent();
  void ResetButton() { scale_.Reset(); }
  // Whether it was ever pressed.
  bool GetButtonIsClick() const { return was_pressed_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  std::vector<int> ClickSoundNames{kClickSound, kCloseSound};
  // Writing it reroutes clicks, but after the first frame only SetButtonEnable changes the look.
  bool IsButtonEnable = true;
  bool IsPlayAnim = true;
  // At every press, enabled or not.
  Action OnButtonPointerDown;
  // At the end of every press, whether it clicks or not; a button hidden meanwhile hears none.
  Action OnButtonPointerUp;

 protected:
  void OnCreate() override { scale_.Attach(GetNode()); }
  void OnStart() override { SetButtonEnable(IsButtonEnable); }
  void OnDisable() override { ResetButton(); }

 private:
  bool IsHitAtFullSize(Vec2 screen_point) const;

  Signal<> on_disabled_click_;
  Signal<GameButton&> MsgListeners;
  int PlaySoundNameIndex = 0;
  PressScale scale_;
  GreyLook grey_;
  bool was_pressed_ = false;
  bool shrunk_ = false;
};
