// The current chapter's tasks, with a scene of its heroes that changes as tasks are done, and the
// chapter's own reward; and the window that announces the next chapter.
#pragma once

#include <vector>

#include "campaign/model/chapter_mission_model.h"
#include "items/model/req_base_data.h"
#include "ui/framework/ui_window.h"
#include "ui/widgets/lists/moved_row_taps.h"

struct ConfChapterInfo;
struct ConfChapterTask;
class AwardForMission;
class BoxRewardScript;
class GameButton;
class GuidePostEvent;
class HeroDisplayHandle;
class Image;
class Label;
class ScrollViewLoop;
class Slider;

class ChapterMissionItemScript final : public Component {
 public:
  void InitUI(const msg::DChapterTaskInfo& taskInfo);
  const msg::DChapterTaskInfo& Task() const { return _chapterTaskInfo; }
  // The open list has just given the row another task (see MovedRowTaps).
  void HoldTaps();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnGo();
  void OnClaim();

  MovedRowTaps taps_;
  msg::DChapterTaskInfo _chapterTaskInfo;
  Ptr<const ConfChapterTask> _confChapterTask;
  std::vector<ReqBaseData> _dataList;

  Ref<Image> imageIcon;
  Ref<Label> taskDesc;
  Ref<Label> textProgress;
  Ref<Slider> slider;
  Ref<GameButton> gameButtonGo;
  Ref<GameButton> gameButtonGetAward;
  Ref<Node> rectReward;
  Ref<Node> completeObj;
};

// The chapter's number and name, and a scene of its story that the arrows page through.
class ChapterMissionTop final : public Component {
 public:
  void SetData();
  // The scene for that many tasks done: the last reached, the first of equals.
  static Ptr<const ConfChapterInfo> GetConfChapterInfo(int chapterId, int taskFinishNum);
  // The scene before (left) or after the one given, if there is one.
  static Ptr<const ConfChapterInfo> HasNext(bool isLeft, const ConfChapterInfo& curConf);
  void SetTop(Ptr<const ConfChapterInfo> confChapterInfo);

  Ptr<const ConfChapterInfo> Shown() const { return _confChapterInfo; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Browse(bool isLeft);

  Ref<HeroDisplayHandle> heroDisplayTemplate;
  Ref<Label> chapterNumText;
  Ref<Label> chapterName;
  Ref<Node> chapterBg;
  Ref<Node> heroPictureParent;
  Ref<Image> bubbleBg;
  Ref<Label> bubbleText;
  Ref<GameButton> leftArrowBtn;
  Ref<GameButton> rightArrowBtn;
  std::vector<Ref<HeroDisplayHandle>> _heroDisplayHandles;
  Ptr<const ConfChapterInfo> _confChapterInfo;
  Scope arrows_;
};

class WindowChapterMissionScript final : public UIWindow {
 public:
  // Unclaimed before claimed, done before open, then in the table's order.
  static std::vector<msg::DChapterTaskInfo> SortedTasks();
  const std::vector<msg::DChapterTaskInfo>& Rows() const { return _reOrderDataList; }

  bool IsFullScreen() const override { return true; }
  bool IsAutoClose() const override { return false; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override { Close(); }

  void SetUI();
  void ShowReward();
  void UpdateRow(int index, Ref<Node> row);

  Ref<ChapterMissionTop> _top;
  Ref<ScrollViewLoop> _scrollTask;
  Ref<GameButton> _gameButtonClaim;
  Ref<Label> _rewardTitle;
  Ref<BoxRewardScript> _rewardScript;
  Ref<Node> row_template_;
  std::vector<msg::DChapterTaskInfo> _reOrderDataList;
  bool refilling_ = false;  // The open list is filled again after a sync.
  int _curRewardDropId = 0;
};

class Window_NewChapterOpen final : public UIWindow {
 public:
  void CloseUI();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnTappedBeside();
  bool IsAutoClose() const override { return false; }

  Ref<GuidePostEvent> _tapThrough;
  Ref<Label> _chapterTitle;
  Ref<Label> _chapterNum;
  bool _canClose = false;
};
