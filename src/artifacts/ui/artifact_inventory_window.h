// Every artifact that the player owns, five to a row, in the order that the device remembers. A
// tap shows one; the buttons lead to the teams and to the summons.
#pragma once

#include "artifacts/model/artifact_data.h"
#include "common/list_preferences.h"
#include "ui/framework/ui_window.h"

class ArtifactItemRow;
class VirtualList;

class Window_ArtifactInventoryScript final : public UIWindow {
 public:
  static constexpr char kSortKey[] = "saveArtifactListTypeName2";
  static constexpr int mItemCountPerRow = 5;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnLaterOpen() override;
  void OnClose() override;

  void InitData();
  void TakeArtifacts();
  void SetArtifactDatas(ArtifactSortType type);
  void SortBy(ArtifactSortType type);
  void ShowToken();
  void ShowList();
  void FillRow(ArtifactItemRow& row, int index);
  // Draws the names of the row at the one size of the list.
  void FitNames(const ArtifactItemRow& row);
  void ShowSortMenu();
  void ShowIronTip();
  void OpenTeams();
  void OpenSummons();

  ArtifactList m_AllArtifactDatas;
  ArtifactSortType m_ArtifactSortType = ArtifactSortType::Power;
  int totalLength = 0;
  // The one size of the names, measured over the whole list when it is filled: below zero until
  // then.
  float name_scale_ = -1;
  Ref<VirtualList> list_;
};
