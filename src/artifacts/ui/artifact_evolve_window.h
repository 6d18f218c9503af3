// Evolves an artifact by consuming copies of it: the next rank unlocks the next skill. The player
// picks exactly as many copies as the step asks for, and pays ore for each.
#pragma once

#include "artifacts/params.h"
#include "artifacts/ui/artifact_feed_window.h"

struct ConfArtifacts;
struct ConfArtifactsEvolve;

class Window_ArtifactEvolveScript final : public ArtifactFeedWindow {
 public:
  using Param = ArtifactEvolveParam;
  static constexpr int kHighestRank = 3;  // Above it nothing more is taken.

  // Without a body of its own; it runs once the window is made.
  void InitData();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void UpdateData() override;
  void SetProperty() override;
  void UpdateScrollViewItem(int index, ArtifactItem2Script& card) override;
  void SetSkills();
  void ClickArtifact(const ArtifactPtr& artifact);
  void StartUpgrade();
  void SendEquipmentUpgrade();
  void OnUpgrade(const msg::SCEquipmentUpgrade& reply);
  int64_t Cost() const;

  Ptr<const ConfArtifacts> m_ConfArtifacts;
  Ptr<const ConfArtifactsEvolve> m_ConfArtifactsEvolve;
  bool m_IsHaveInhale = false;
  bool m_IsMaxRank = false;
  int m_MaxSelectedNum = 10;
};
