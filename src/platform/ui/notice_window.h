// Holds up the start with the operator's notice and a count-down to its end.
#pragma once

#include "platform/params.h"
#include "ui/framework/ui_window.h"

class Label;

class WindowNoticeScript final : public UIWindow {
 public:
  using Param = NoticeParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void NoticeTimeChange(const Param& notice);
  int SecondsLeft() const;
  void SetClockTime();
  void onClickCloseBtn();
  void onClickClock();

  Ref<Label> time_;
  Param notice_;
  int click_clock_time_ = 0;
};
