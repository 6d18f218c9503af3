// One artifact: its picture, figures and skills, each figure with a tip. Opened from the inventory
// it leads to the growth windows and can be locked; opened from elsewhere it offers an OK.
#pragma once

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"

class Image;
class VirtualList;

class Window_ArtifactInfoScript final : public UIWindow {
 public:
  using Param = ArtifactInfoParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void BindTips();
  void Redraw();
  void ShowFigures();
  void ShowButtons();
  void ShowLockButtons();
  void SendLock(bool locked);
  void OpenGrowth(int window);
  // A reply without the grown artifact changes nothing.
  void OnGrown(Ptr<const msg::DEquipment> grown);
  void closeUI();

  Param param;
  ArtifactPtr m_ArtifactData;
  bool m_IsLock = false;
  std::vector<int> m_SkillIds;
  Ref<VirtualList> skills_;
  Ref<Image> picture_;
  Scope loading_picture_;
};
