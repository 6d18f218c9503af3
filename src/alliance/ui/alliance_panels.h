// The parts of the alliance's windows that show one alliance, and the search for alliances. A
// window builds each on one of its areas and calls its hooks.
#pragma once

#include <vector>

#include "alliance/model/alliance_records.h"
#include "ui/framework/ui_view.h"

struct ConfAllianceActivitiesRank;
class AllianceLabelItemScript;
class AllianceInfoItemScript;
class AllianceMemberItemScript;
class EditBox;
class GameButton;
class Image;
class Label;
class VirtualList;

// The summary: flag, name, description, labels, leader, members, score and joining rules. On the
// main window it shows the player's own alliance and follows its updates; elsewhere the one looked
// at last.
class AllianceInfoScript final : public UIInlineView {
 public:
  enum class InfoType { Self, Other };

  AllianceInfoScript(Ref<Node> root, int windowId);

  void OnUpdateView() override;

 private:
  void OnInit() override;
  void OnOpen() override;
  void UpdateData();
  void UpdateView();

  InfoType m_InfoType;
  AllianceInfo m_AllianceInfo;
  Ptr<const ConfAllianceActivitiesRank> GverankInfo;
  std::string GveLevelName;

  Ref<Image> IconBg;
  Ref<Image> Icon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Desc;
  std::vector<Ref<AllianceLabelItemScript>> AllianceLabelItems;
  Ref<GameButton> LanguageButton;
  Ref<Image> Image_Language;
  Ref<Label> Text_Leader;
  Ref<Label> Text_Members;
  Ref<GameButton> MembersButton;
  Ref<Label> Text_Score;
  Ref<GameButton> ScoreButton;
  Ref<Label> Text_RequiredTrophies;
  Ref<Label> Text_Type;
  Ref<Label> Text_GveLevel;
  Ref<Image> Image_GveLevel;
  Ref<GameButton> GveLevelInfo;
};

// The members of an alliance, the most trophies first.
class AllianceMemberListScript final : public UIInlineView {
 public:
  enum class MemberListType { Self, Other };

  AllianceMemberListScript(Ref<Node> root, int windowId);

  void OnUpdateView() override;

 private:
  void OnInit() override;
  void OnOpen() override;
  void UpdateData();
  void FillRow(AllianceMemberItemScript& row, int index);
  void OpenPlayer(const AllianceMemberInfo& member);

  MemberListType m_MemberListType;
  std::vector<std::shared_ptr<AllianceMemberInfo>> m_AllianceMemberInfoList;
  Ref<VirtualList> list_;
};

// A name field and the alliances that the server found; a row opens the alliance's info.
class AllianceSearchScript final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

  void OnUpdateView() override;
  // Without a body of its own: runs when the data arrives and before every refresh.
  void UpdateData();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void Search();
  void Refresh();
  void FillRow(AllianceInfoItemScript& row, int index);
  void OpenInfo(const AllianceInfo& info);

  std::vector<AllianceInfo> m_SrarchAllianceInfoList;
  Ref<EditBox> Input_Name;
  Ref<VirtualList> list_;
  Ref<Node> Rect_NoFound;
};
