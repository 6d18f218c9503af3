/*
 * Shows what an evolution gave: the artifact's picture, its power with the gain, and its skill
 * lines. OnOpen fills these from the records in the window's parameter, setting the copy from
 * before the evolution against the grown artifact. GoOn then chooses the next window by comparing
 * the rank with the number of skills.
 */
#include "artifacts/ui/artifact_evolve_result_window.h"

#include "artifacts/ui/artifact_lines.h"
#include "artifacts/ui/artifact_picture.h"
#include "config/tables/conf_artifacts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"

namespace {

constexpr int kSkillLines = 4;

}  // namespace

void Window_ArtifactEvolveResultScript::OnOpen() {
  HOTFIX(this);
  const ArtifactPtr& now = m_Param.CurArtifactData;
  ShowGrownArtifact(picture_, Child("Rect_Effect"), now, loading_picture_, NeedUnload());

  const Ref<Label> gain = Child<Label>("Text_AddPower");
  // The gain starts hidden and comes back only when power rose: from 1200 to 1350 it tells of 150,
  // while an equal or lower power, or a missing old record, leaves it hidden.
  gain->GetNode().SetActive(false);
  if (const ArtifactPtr& old = m_Param.OldArtifactData) {
    Child<Label>("Text_Power")->SetText(FormatShown("{0}", now->Power()));
    const int added = now->Power() - old->Power();
    gain->GetNode().SetActive(added > 0);
    if (added > 0) gain->SetText(Tr("UI_Window_HeroLevelUp_12", added));
  }
  const Ptr<const ConfArtifacts> kind =
      m_Param.OldArtifactData ? m_Param.OldArtifactData->ConfArtifacts : now->ConfArtifacts;
  for (int line = 1; line <= kSkillLines; ++line) {
    const auto item = Child<ArtifactEvolveSkillItem2Script>(Format("Rect_Skills/Item{0}", line));
    item->GetNode().SetActive(false);
    if (line > std::ssize(now->SkillIds)) continue;
    item->SetData(line, ArtifactEvolveSkillItem2Script::kResult, now, kind,
                  now->SkillIds[line - 1]);
  }
  OpenView();
}

void Window_ArtifactEvolveResultScript::GoOn(const ArtifactPtr& artifact) {
  HOTFIX(this, artifact);
  // With four skills, rank 3 leads back to evolving and rank 4 to the artifact's own window.
  if (artifact->Rank < std::ssize(artifact->SkillIds)) {
    return WindowManager::ShowWindow(WindowType::Window_ArtifactEvolve,
                                     ArtifactEvolveParam{artifact});
  }
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                                              .ArtifactData = artifact,
                                              .IsShowLock = true});
}
