// Lays the levels of one chapter over its zoomed map, with the chapter's number and name and a way
// back to the map.
#pragma once

#include <vector>

#include "campaign/params.h"
#include "ui/framework/ui_window.h"

class ChapterLevelItemScript;

class Window_ChapterInfoScript final : public UIWindow {
 public:
  using Param = ChapterWindowParam;

  // The marker of the level at that index, or null.
  Ref<ChapterLevelItemScript> OnLevelItemByIndex(int index);
  const std::vector<Ref<ChapterLevelItemScript>>& Markers() const { return markers_; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  bool IsAutoClose() const override { return false; }

  void UpdateData();
  void UpdateView();
  void BackToMap();

  ChapterPtr m_ChapterInfo;
  bool m_IsEffect = false;
  std::vector<LevelPtr> m_NomalLevelInfoList;
  Ref<Node> Rect_Level;
  Ref<Node> item_template_;
  std::vector<Ref<ChapterLevelItemScript>> markers_;
};

// Of the same family, with nothing of its own.
class Window_ChapterLevelScript final : public UIWindow {};
