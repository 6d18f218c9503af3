// The spot that offers a rewarded video, or says when the next one comes. It also claims the reward
// of a video that was watched but never paid.
#pragma once

#include "ui/framework/ui_view.h"

class HomeAdvert final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void CheckFBVisible();
  void UpdateText();
};
