// What the player has been given lately, newest first.
#pragma once

#include "items/model/reward_record_model.h"
#include "ui/framework/ui_window.h"

class Label;
class VirtualList;

class RecentActivityItemScript final : public Component {
 public:
  // A record of an unknown kind leaves the row blank.
  void SetData(const msg::DRewardRecord& record);
  void Describe(Fields& fields) override;

 private:
  void SetAwardItems(const std::vector<msg::DBonus>& rewards);

  Ref<Label> Text_Time;
  Ref<Label> Text_Name;
  Ref<Label> Text_Title;
  Ref<Node> Rect_AwardItem;  // Hidden; the cells are copies of it.
  Ref<Node> Rect_AwardContent;
};

class Window_RecentActivityScript final : public UIWindow {
  void OnInit() override;
  void OnOpen() override;
  void UpdateData();

  Ref<VirtualList> list_;
  std::vector<RewardRecordModel::Record> m_DRewardRecords;
};
