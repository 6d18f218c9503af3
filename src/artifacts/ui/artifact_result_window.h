// What the windows after an artifact has grown share: the artifact before and after, its picture,
// and OK, which closes the window and opens the next step.
#pragma once

#include <string>

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"

class Image;

class ArtifactResultWindow : public UIWindow {
 public:
  using Param = ArtifactGrowthResultParam;

  // Neither has a body of its own: the first runs once the window is made, the other at the end
  // of each opening.
  void InitData();
  void OpenView();

 protected:
  // The class's name, for the script layer.
  explicit ArtifactResultWindow(std::string name) : name_(std::move(name)) {}

  void OnInit() override;
  void OnData() override;
  void OnClose() override;

  // Runs on OK, once the window has closed.
  virtual void GoOn(const ArtifactPtr& artifact) = 0;

  Param m_Param;
  Ref<Image> picture_;
  Scope loading_picture_;

 private:
  std::string name_;
};
