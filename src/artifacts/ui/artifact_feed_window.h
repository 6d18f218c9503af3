// What the level-up and the evolution window of an artifact share: a target, a grid of other
// artifacts to choose from, the choice, the ore, and the questions before the choice is spent.
#pragma once

#include <map>

#include "artifacts/model/artifact_data.h"
#include "artifacts/ui/artifact_growth_dialogs.h"
#include "ui/framework/ui_window.h"

class ArtifactItem2Script;
class ScrollViewLoop;

class ArtifactFeedWindow : public UIWindow {
 protected:
  using Selection = std::map<int, ArtifactPtr>;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // Takes the target, and forgets the last choice.
  void TakeTarget(const ArtifactPtr& target);
  // The candidates and the target's rows, anew.
  virtual void UpdateData() = 0;
  // The preview of what the choice gives.
  virtual void SetProperty() = 0;
  virtual void UpdateScrollViewItem(int index, ArtifactItem2Script& card) = 0;

  void SetToken();
  void UpdateScrollView(int start_index);
  // The first candidate of the top row on screen.
  int TopIndex() const;
  void RefreshChoice();
  // Takes the artifact out of the choice; false when it was not in it.
  bool Unchoose(const ArtifactPtr& artifact);
  ArtifactList Chosen() const;
  // The price of each chosen artifact, in ore.
  int64_t Cost(int each) const;
  void ShowCost(int64_t cost);

  ArtifactPtr m_CurArtifactData;
  ArtifactPtr m_OldArtifactData;
  int64_t m_HaveToken = 0;
  ArtifactList m_AllArtifactDatas;
  // Shared with the result window, so each choosing begins a new one.
  std::shared_ptr<Selection> m_ArtifactDataDict = std::make_shared<Selection>();
  SpendChecks checks_;
  Ref<ScrollViewLoop> list_;

 private:
  void FillCell(int index, Ref<Node> cell);
  void OnLock(const msg::SCEquipmentLock& reply);
};
