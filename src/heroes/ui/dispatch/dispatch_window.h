// The dispatch tasks on offer and under way, the time until the offer is renewed, the dispatch
// level, a renewal for gems and the collection of everything finished.
#pragma once

#include <vector>

#include "heroes/model/dispatch_model.h"
#include "ui/framework/ui_window.h"

class VirtualList;

class Window_HeroDispatch final : public UIWindow {
 public:
  static constexpr int kFramesPerClock = 30;
  // Where the top of the list stands, below the collect-all button or without it.
  static constexpr float kListTopWithCollect = -410;
  static constexpr float kListTop = -302.6F;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void FillTaskList();
  Ref<Node> ProvideRow(int index);
  void RefreshSingleTask(const DispatchTaskPtr& task);
  void OnFrame();
  // Grey while every listed task is under way; a tap then still says there is nothing to renew.
  void ShowRefresh();
  void ConfirmRefresh();
  void Refresh();
  void BeginGuide();

  Ref<VirtualList> list_;
  std::vector<DispatchTaskPtr> showingTask;
  bool refilling_ = false;  // The list is filled again after a collection or a renewal.
  float title_scale_ = -1;  // Of every shown task's name, found as the list is filled.
  Vec2 bag_position_{};
};
