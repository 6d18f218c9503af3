// Feeds up to ten artifacts to another. Before anything is sent it shows what the feeding gives:
// experience, levels, power, figures and the ore it costs; the server then decides.
#pragma once

#include "artifacts/params.h"
#include "artifacts/ui/artifact_feed_window.h"
#include "common/list_preferences.h"

struct ConfArtifacts;
struct ConfArtifactsUpLevel;

class Window_ArtifactLevelUpScript final : public ArtifactFeedWindow {
 public:
  using Param = ArtifactLevelUpParam;
  static constexpr char kSortKey[] = "saveArtifactListTypeName1";
  static constexpr int m_MaxSelectedNum = 10;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void UpdateData() override;
  void SetProperty() override;
  void UpdateScrollViewItem(int index, ArtifactItem2Script& card) override;
  void SetArtifactDatas(ArtifactSortType type);
  // Only the script layer gives it a body.
  void SetPower();
  void SetPropertyInfo(int addLevel);
  void UpdateScrollView();
  void ClickArtifact(const ArtifactPtr& artifact);
  void ShowSortMenu();
  void StartLevelUp();
  void SendEquipmentLevelUp();
  void OnLevelUp(const msg::SCEquipmentLevelUp& reply);
  int64_t Cost() const;

  Ptr<const ConfArtifacts> m_ConfArtifacts;
  Ptr<const ConfArtifactsUpLevel> m_ConfArtifactsUpLevel;
  bool m_IsHaveInhale = false;
  bool m_IsMaxLevel = false;
  ArtifactSortType m_ArtifactSortType = ArtifactSortType::Power;
  bool m_IsInit = true;
  bool m_IsFirstOpen = false;
};
