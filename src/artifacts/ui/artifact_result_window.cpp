#include "artifacts/ui/artifact_result_window.h"

#include "engine/graphics/image.h"
#include "script/hot_fix.h"

void ArtifactResultWindow::OnInit() {
  HOTFIX(this);
  Bind(picture_, "Image_ArtifactIcon");
  OnClick("GameButton_OK", [this] {
    const ArtifactPtr artifact = m_Param.CurArtifactData;
    Close();
    GoOn(artifact);
  });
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
