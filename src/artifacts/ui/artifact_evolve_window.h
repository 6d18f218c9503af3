// Evolves an artifact by consuming copies of it: the next rank unlocks the next skill. The player
// picks exactly as many copies as the step asks for, and pays ore for each.
#pragma once

#include <map>

#include "artifacts/params.h"
#include "artifacts/ui/artifact_growth_dialogs.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;
struct ConfArtifacts;
struct ConfArtifactsEvolve;

class Window_ArtifactEvolveScript final : public UIWindow {
 public:
  using Param = ArtifactEvolveParam;
  static constexpr int kHighestRank = 3;  // Above it nothing more is taken.

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateData();
  void SetToken();
  void SetSkills();
  void SetProperty();
  void UpdateScrollView();
  void UpdateScrollViewItem(int index, Ref<Node> cell);
  void ClickArtifact(const ArtifactPtr& artifact);
  void StartUpgrade();
  void SendEquipmentUpgrade();
  void OnUpgrade(const msg::SCEquipmentUpgrade& reply);
  void OnLock(const msg::SCEquipmentLock& reply);
  int Cost() const;

  ArtifactPtr m_CurArtifactData;
  ArtifactPtr m_OldArtifactData;
  Ptr<const ConfArtifacts> m_ConfArtifacts;
  Ptr<const ConfArtifactsEvolve> m_ConfArtifactsEvolve;
  int64_t m_HaveToken = 0;
  bool m_IsHaveInhale = false;
  bool m_IsMaxRank = false;
  int m_MaxSelectedNum = 10;
  ArtifactList m_AllArtifactDatas;
  std::shared_ptr<std::map<int, ArtifactPtr>> m_ArtifactDataDict =
      std::make_shared<std::map<int, ArtifactPtr>>();
  SpendChecks checks_;
  Ref<ScrollViewLoop> list_;
};
