/*
 * Shows what a level-up did to an artifact. OnOpen draws the picture, then SetProperty works the
 * gain out again from the old artifact and the consumed ones, fills in the numbers and returns the
 * levels gained, which SetPropertyInfo uses for the figure lines. Gains come from OldArtifactData,
 * totals from CurArtifactData. SetProperty also settles m_IsMaxLevel, by which GoOn chooses the
 * next window, so it has to run before GoOn.
 */
#include "artifacts/ui/artifact_level_up_result_window.h"

#include "artifacts/model/artifact_growth.h"
#include "artifacts/ui/artifact_lines.h"
#include "artifacts/ui/artifact_picture.h"
#include "common/stat_colors.h"
#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"

void Window_ArtifactLevelUpResultScript::OnOpen() {
  HOTFIX(this);
  ShowGrownArtifact(picture_, Child("Rect_Effect"), m_Param.CurArtifactData, loading_picture_,
                    NeedUnload());
  SetPropertyInfo(SetProperty());
  OpenView();
}

// Gives the levels that the feeding gained.
int Window_ArtifactLevelUpResultScript::SetProperty() {
  HOTFIX_RETURN(this);
  // Hidden first, because the return below can leave before show_gain decides on them.
  for (const char* label : {"Text_AddLevel", "Text_AddExp", "Text_AddPower"}) {
    Child(label)->SetActive(false);
  }
  const ArtifactPtr& old = m_Param.OldArtifactData;
  const ArtifactData& now = *m_Param.CurArtifactData;
  // Without the old artifact or its config rows no gain can be worked out; zero levels then reach
  // SetPropertyInfo and the totals below are not written.
  if (!old || !old->ConfArtifacts || !old->ConfArtifactsUpLevel || !now.ConfArtifacts) return 0;
  const ConfArtifacts& kind = *old->ConfArtifacts;
  ArtifactList consumed;
  if (m_Param.ArtifactDataDict) {
    for (const auto& [id, artifact] : *m_Param.ArtifactDataDict) consumed.push_back(artifact);
  }
  const int exp = SupplyExp(consumed, kind.relation);
  const int levels = std::min(WalkLevels(*old, exp).levels, kind.maxLevel);
  const auto show_gain = [&](const char* label, int value) {
    Child(label)->SetActive(value > 0);
    if (value > 0) Child<Label>(label)->SetText(Tr("UI_Window_HeroLevelUp_12", value));
  };
  show_gain("Text_AddLevel", levels);
  show_gain("Text_AddExp", exp);
  show_gain("Text_AddPower", PowerGain(kind, old->Level, old->Rank, levels));

  // An upgradeExp of zero marks the top level. Without a row for the new level m_IsMaxLevel keeps
  // its value, while the requirement of zero still shows the bar as full, so nothing is divided by
  // zero.
  const auto row = ArtifactLevelRow(kind.star, now.Level);
  if (row) m_IsMaxLevel = row->upgradeExp == 0;
  const int requirement = row ? row->upgradeExp : 0;
  const Color tint = levels >= 1 ? StatColors::kRaised : kWhite;
  for (const auto& [label, value] :
       {std::pair{"Text_Power", now.Power()}, std::pair{"Text_Level", now.Level}}) {
    Child<Label>(label)->SetText(FormatShown("{0}", value));
    Child<Label>(label)->SetTint(tint);
  }
  const bool full = m_IsMaxLevel || requirement <= 0;
  // With 30 of 120 the bar stands at 0.25 and reads 30/120.
  Child<Slider>("Slider_Exp")
      ->SetValue(full ? 1 : static_cast<float>(now.Exp) / static_cast<float>(requirement));
  Child<Label>("Slider_Exp/Text_Exp")
      ->SetText(full ? Tr("UI_Window_HeroLevelUp_13")
                     : FormatShown("{0}/{1}", now.Exp, requirement));
  Child<Label>("Text_Rank")->SetText(FormatShown("{0}", now.Rank));
  return levels;
}

void Window_ArtifactLevelUpResultScript::SetPropertyInfo(int addLevel) {
  HOTFIX(this, addLevel);
  const Ref<Node> rows = Child("Rect_Info/Rect_Property");
  // Cleared before the check, so that lines from an earlier showing do not stay when there is no
  // old artifact.
  rows->DestroyChildren();
  const ArtifactPtr& old = m_Param.OldArtifactData;
  if (!old || !old->ConfArtifacts) return;
  const ConfArtifacts& kind = *old->ConfArtifacts;
  AddArtifactFigureLines(rows, kind, old->Level, addLevel);
}

void Window_ArtifactLevelUpResultScript::GoOn(const ArtifactPtr& artifact) {
  HOTFIX(this, artifact);
  if (m_IsMaxLevel) {
    return WindowManager::ShowWindow(
        WindowType::Window_ArtifactInfo,
        ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                          .ArtifactData = artifact,
                          .IsShowLock = true});
  }
  WindowManager::ShowWindow(WindowType::Window_ArtifactLevelUp, ArtifactLevelUpParam{artifact});
}
