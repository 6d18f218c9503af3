// The task list, its rows and the small window that shows a task's rewards before they are claimed;
// and the tip with which the script layer's box missions offer a skip for gems.
#pragma once

#include <optional>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "campaign/model/mission_model.h"
#include "engine/scene/component.h"
#include "items/model/req_base_data.h"
#include "ui/framework/ui_window.h"
#include "ui/widgets/lists/moved_row_taps.h"

class GameButton;
class Image;
class Label;
class ScrollViewLoop;

// A reward of a task row. AwardForMission sits in the row, ItemBoxForMission in the claim window.
class MissionRewardCell : public Component {
 public:
  void Init(const ReqBaseData& data);

  void Describe(Fields& fields) override;

 protected:
  // The text beside the icon, and the tip that a tap shows.
  virtual std::string AmountText(int amount) const = 0;
  virtual void ShowTip(Vec2 at) const = 0;

  std::optional<ReqBaseData> reqBaseData;  // Empty until the cell is filled.
  RecordUnloadAssetsTable m_needUnload;

 private:
  void OnStart() override;
  void OnDisable() override;

  Ref<Image> Image_Icon;
  Ref<Label> Text_Nums;
  Ref<GameButton> GameButton_Tips;
  std::vector<Ref<Node>> Rect_Stars;
};

class AwardForMission final : public MissionRewardCell {
 public:
  static Ref<AwardForMission> GetAwardForMission(const Ref<Node>& parent);

 private:
  std::string AmountText(int amount) const override;
  void ShowTip(Vec2 at) const override;
};

class ItemBoxForMission final : public MissionRewardCell {
 public:
  static Ref<ItemBoxForMission> GetItemBoxForMission(const Ref<Node>& parent);

 private:
  std::string AmountText(int amount) const override;
  void ShowTip(Vec2 at) const override;
  void OnDestroy() override;
};

class MissionItemScript final : public Component {
 public:
  void InitUI(MissionPtr missionData);
  const MissionPtr& Mission() const { return MissionData; }
  // The row has just been given another task while the list stood open, as when a claim takes a
  // task out and the rows below move up. For a moment it takes no tap: one that comes so soon, or
  // began on the task that was there, was meant for that task.
  void HoldTaps();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnGo();
  void OnGetAward();
  static void Claim(int sn);
  bool TakesTap();
  // The goal's label takes the room under the rewards that the claim leaves beside it.
  void ReachUnderTheRewards(bool beside_the_claim);

  MissionPtr MissionData;
  MovedRowTaps taps_;
  std::vector<ReqBaseData> datas;
  std::vector<Ref<AwardForMission>> _cacheList;
  RecordUnloadAssetsTable m_unloadTable;

  Ref<Node> MainTask;
  Ref<Node> NomalTask;
  Ref<Image> Image_MainTask;
  Ref<Label> Text_MainTaskDesc;
  Ref<Label> Text_MainProgress;
  Ref<GameButton> GameButton_Go;
  Ref<Image> Image_Normal;
  Ref<Label> Text_NormalTaskName;
  Ref<Label> Text_NormalTaskTitle;
  Ref<Label> Text_NormalTaskDesc;
  Ref<Label> Text_NormalProgressTitle;
  Ref<Label> Text_NormalProgress;
  Ref<GameButton> GameButton_GetAward;
  Ref<Node> Rect_Reward;
};

class Window_MissionScript final : public UIWindow {
 public:
  // In the order of the list: level tasks, then the others by how much they matter.
  static std::vector<MissionPtr> SortedMissions();
  const std::vector<MissionPtr>& Rows() const { return missionDatas; }

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initUI();
  void UpdateRow(int index, Ref<Node> row);

  Ref<ScrollViewLoop> Scroll_Task;
  Ref<Node> row_template_;
  std::vector<MissionPtr> missionDatas;
  bool refilling_ = false;  // The open list is filled again after a push.
};

struct MissionGetRewardParam {
  Action OK;  // Claims the task.
  std::vector<ReqBaseData> ReqBaseDatas;
};

class Window_MissionGetRewardScript final : public UIWindow {
 public:
  using Param = MissionGetRewardParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  void RunClaim();
};

// The box missions' tip, with the skip that costs gems.
class MissionBoxTipsScript final : public Component {
 public:
  void InitCommonTipUI(std::string titleID, Vec2 position, Action callAction, int diamond);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnSkip();

  Ref<Label> Text_Name;
  Ref<Label> Text_Diamond;
  Ref<GameButton> GameButton_Skip;
  Action CallBack;
  int diamond = 0;
};
