/*
 * Holds the shared steps of the artifact result windows: OnInit wires the OK button and runs the
 * script's InitData slot, OnData takes the parameters and throws without an artifact, and OnClose
 * ends the picture's load.
 */
#include "artifacts/ui/artifact_result_window.h"

#include "engine/graphics/image.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"

void ArtifactResultWindow::OnInit() {
  HOTFIX(this);
  Bind(picture_, "Image_ArtifactIcon");
  OnClick("GameButton_OK", [this] {
    // Copied before Close, so that GoOn does not depend on what closing does to m_Param.
    const ArtifactPtr artifact = m_Param.CurArtifactData;
    Close();
    GoOn(artifact);
  });
  InitData();
}

void ArtifactResultWindow::InitData() {
  HOTFIX(this);
  RunSlot(name_ + ".InitData", static_cast<UIView&>(*this));
}

void ArtifactResultWindow::OpenView() {
  HOTFIX(this);
  RunSlot(name_ + ".OpenView", static_cast<UIView&>(*this));
}

void ArtifactResultWindow::OnData() {
  HOTFIX(this);
  m_Param = DataAs<Param>();
  if (!m_Param.CurArtifactData) throw std::invalid_argument("The result needs the artifact");
}

void ArtifactResultWindow::OnClose() {
  HOTFIX(this);
  loading_picture_.End();
  OnCloseClearRes();
}
