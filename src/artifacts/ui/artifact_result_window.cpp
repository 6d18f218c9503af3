#include "artifacts/ui/artifact_result_window.h"

#include "engine/graphics/image.h"
#include "hotupdate/script.h"

void ArtifactResultWindow::OnInit() {
  Bind(picture_, "Image_ArtifactIcon");
  OnClick("GameButton_OK", [this] {
    const ArtifactPtr artifact = m_Param.CurArtifactData;
    Close();
    GoOn(artifact);
  });
  InitData();
}

void ArtifactResultWindow::InitData() { RunSlot(name_ + ".InitData", static_cast<UIView&>(*this)); }

void ArtifactResultWindow::OpenView() { RunSlot(name_ + ".OpenView", static_cast<UIView&>(*this)); }

void ArtifactResultWindow::OnData() {
  m_Param = DataAs<Param>();
  if (!m_Param.CurArtifactData) throw std::invalid_argument("The result needs the artifact");
}

void ArtifactResultWindow::OnClose() {
  loading_picture_.End();
  OnCloseClearRes();
}
