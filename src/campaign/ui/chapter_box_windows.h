// A chapter's box: what it holds, and then what it gave.
#pragma once

#include "campaign/params.h"
#include "campaign/reward_box.h"
#include "items/ui/reward_box_window.h"

class Window_ChapterBoxScript final : public UIWindow {
 public:
  using Param = ChapterBoxParam;

 private:
  void OnInit() override;
  void OnOpen() override;

  void RefreshAllContent(const Param& box);
  void Claim();
};

// Also shows what resolving a hero or resetting its talents gave back.
class Window_ChapterBoxGetRewardScript final : public RewardBoxWindow {
 public:
  using Param = RewardBoxParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
};
