// The cells of the alliance's lists and pickers. Each redraws itself wholly from what it is given,
// because the lists reuse cells.
#pragma once

#include <memory>

#include "alliance/model/alliance_records.h"
#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "ui/widgets/lists/moved_row_taps.h"

namespace msg {
class DLeagueRankingInfo;
}

struct ConfAllianceJurisdiction;
struct ConfAllianceLabel;
struct Sprite;
class AvatarItem;
class GameButton;
class Image;
class Label;

// One member of an alliance's member list.
class AllianceMemberItemScript final : public Component {
 public:
  using Action = Callback<void(const AllianceMemberInfo&)>;

  void SetData(int index, std::shared_ptr<AllianceMemberInfo> member, Action action);
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateView();

  int index_ = 0;
  std::shared_ptr<AllianceMemberInfo> member_;
  Action action_;
  RecordUnloadAssetsTable need_unload_;

  Ref<GameButton> Button;
  Ref<Label> Text_Rank;
  Ref<AvatarItem> Avatar;
  Ref<Label> Text_Name;
  Ref<Label> Text_Title;
  Ref<Label> Text_Trophies;
  Ref<Image> Image_Online;
};

// One alliance of a list of found alliances.
class AllianceInfoItemScript final : public Component {
 public:
  using Action = Callback<void(const AllianceInfo&)>;

  void SetData(int index, const AllianceInfo& info, Action action);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  int index_ = 0;
  AllianceInfo info_;
  Action action_;
  RecordUnloadAssetsTable need_unload_;

  Ref<GameButton> Button_View;
  Ref<Image> IconBg;
  Ref<Image> Icon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Leader;
  Ref<Label> Text_Members;
  Ref<Label> Text_Score;
  Ref<Label> Text_Type;
};

// A label of an alliance: shown in the info panel, and chosen in the label window.
class AllianceLabelItemScript final : public Component {
 public:
  void SetData(Ptr<const ConfAllianceLabel> row);
  void SetData(int position, Ptr<const ConfAllianceLabel> row);
  void SetState(bool selected);
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

  // Gets the cell's position and the label's sn.
  Callback<void(int, int)> OnSelected;

 private:
  void OnStart() override;
  void Paint();

  int m_Index = 0;
  int m_LabelId = 0;
  Ptr<const ConfAllianceLabel> m_ConfAllianceLabel;

  Ref<GameButton> Button;
  Ref<Image> Image_Bg;
  Ref<Label> Text_Label1;
  Ref<Image> Image_Check;
  Ref<Label> Text_Label2;
};

// A cell of the flag pickers.
class AllianceIconItemScript final : public Component {
 public:
  void SetImageSprite(std::shared_ptr<Sprite> sprite);
  void SetLocalScale(float scale);
  // Without a body of its own; it runs once, before the cell's first frame.
  void Start();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<Node> Root;
  Ref<Image> Image_Icon;
};

// One application to join, with its answers.
class AllianceApplyItemScript final : public Component {
 public:
  static Ref<AllianceApplyItemScript> GetAllianceApplyItem(const Ref<Node>& parent);
  void InitUI(const AllianceMemberRequestInfo& request, Callback<void()> action);
  int64_t Applicant() const { return data.Id; }
  // The open list has just given the row another applicant (see MovedRowTaps).
  void HoldTaps();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Accept();
  void Reject();

  AllianceMemberRequestInfo data;
  Callback<void()> m_CallBack;
  MovedRowTaps taps_;

  Ref<GameButton> Button;
  Ref<AvatarItem> Avatar;
  Ref<Label> Text_Level;
  Ref<Label> Text_Name;
  Ref<Label> Text_Request;
  Ref<GameButton> GameButton_Reject;
  Ref<GameButton> GameButton_Accept;
};

// One permission, with a mark for each rank that holds it.
class AllianceJurisdictionItemScript final : public Component {
 public:
  static Ref<AllianceJurisdictionItemScript> GetJurisdictionItem(const Ref<Node>& parent);
  void InitUI(const ConfAllianceJurisdiction& row);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> Image_Bg;
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Marks;
};

// A row of the alliance ranking, which the script layer fills.
class AllianceRankItem final : public Component {
 public:
  void SetItemData(const msg::DLeagueRankingInfo& itemData, int index);

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  RecordUnloadAssetsTable need_unload_;
  Ref<Label> mRankText;
  Ref<Label> mAllianceNameText;
  Ref<Label> mAllianceLeaderText;
  Ref<Label> mAllianceScoreText;
  Ref<Image> mItemBg;
  Ref<Image> mRankBg;
  Ref<Image> mAllianceIcon;
  Ref<Image> mAllianceIconBg;
  Ref<GameButton> mViewBtn;
};
