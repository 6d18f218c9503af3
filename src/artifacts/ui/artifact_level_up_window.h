// Feeds up to ten artifacts to another. Before anything is sent it shows what the feeding gives:
// experience, levels, power, figures and the ore it costs; the server then decides.
#pragma once

#include <map>

#include "artifacts/params.h"
#include "artifacts/ui/artifact_growth_dialogs.h"
#include "common/list_preferences.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;
struct ConfArtifacts;
struct ConfArtifactsUpLevel;

class Window_ArtifactLevelUpScript final : public UIWindow {
 public:
  using Param = ArtifactLevelUpParam;
  static constexpr char kSortKey[] = "saveArtifactListTypeName1";
  static constexpr int m_MaxSelectedNum = 10;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateData();
  void SetArtifactDatas(ArtifactSortType type);
  void SetToken();
  // Only the script layer gives it a body.
  void SetPower();
  void SetProperty();
  void SetPropertyInfo(int addLevel);
  void UpdateScrollView();
  void UpdateScrollViewItem(int index, Ref<Node> cell);
  void ClickArtifact(const ArtifactPtr& artifact);
  void ShowSortMenu();
  void StartLevelUp();
  void SendEquipmentLevelUp();
  void OnLevelUp(const msg::SCEquipmentLevelUp& reply);
  void OnLock(const msg::SCEquipmentLock& reply);
  ArtifactList Selection() const;
  int Cost() const;

  ArtifactPtr m_CurArtifactData;
  ArtifactPtr m_OldArtifactData;
  Ptr<const ConfArtifacts> m_ConfArtifacts;
  Ptr<const ConfArtifactsUpLevel> m_ConfArtifactsUpLevel;
  int64_t m_HaveToken = 0;
  bool m_IsHaveInhale = false;
  bool m_IsMaxLevel = false;
  ArtifactSortType m_ArtifactSortType = ArtifactSortType::Power;
  ArtifactList m_AllArtifactDatas;
  std::shared_ptr<std::map<int, ArtifactPtr>> m_ArtifactDataDict =
      std::make_shared<std::map<int, ArtifactPtr>>();
  SpendChecks checks_;
  bool m_IsInit = true;
  bool m_IsFirstOpen = false;
  Ref<ScrollViewLoop> list_;
};
