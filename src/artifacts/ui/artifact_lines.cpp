/*
 * Builds the stat and skill lines of the artifact windows. AddArtifactFigureLines works out each
 * figure and its gain from the config row and hands both to SetData on a fresh copy of the row
 * template. Skill lines share Fill, which hides the line when data is missing and otherwise writes
 * the number, the text and the locked look. The two skill SetData methods add their own finish
 * only after Fill returns true, and rely on it for non-null pointers.
 */
#include "artifacts/ui/artifact_lines.h"

#include <cmath>

#include "engine/base/numeric.h"
#include "script/hot_fix.h"

#include "assets/asset_resource_manager.h"
#include "assets/effects/shader_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifact_skill.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_relation.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/text_util.h"

// The value is stored in thousandths, so 150 is shown as 15. The sign is dropped: -150 gives 15 as
// well, and the description itself has to say which way the skill works. A value of zero means a
// description without a number.
std::string ArtifactSkillText(const ConfArtifactSkill& skill) {
  if (skill.skillValue == 0) return Tr(skill.skillDesc);
  const float thousandths = std::abs(static_cast<float>(skill.skillValue));
  return Tr(skill.skillDesc, SaturateCast<int>(thousandths * 0.1F));
}

Ref<ArtifactPropertyItemScript> ArtifactPropertyItemScript::GetArtifactPropertyItem(
    Ref<Node> parent) {
  // The method is static, so null stands where the other methods pass `this`.
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Artifact/ArtifactPropertyItem", parent)
      ->Require<ArtifactPropertyItemScript>();
}

void ArtifactPropertyItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("Text_Value", Text_Value);
  fields("Text_Add", Text_Add);
}

// With value 100 and addValue 20, `isAdd` shows "+120" and without it "+100"; the gain label gets
// 20 in both cases.
void ArtifactPropertyItemScript::SetData(std::string_view iconName, int value, int addValue,
                                         bool isShowGray, bool isAdd) {
  HOTFIX(this, iconName, value, addValue, isShowGray, isAdd);
  // Zero and negative gains count as none: the value stays white and nothing is added to it, even
  // with `isAdd`.
  const bool gains = addValue >= 1;
  SetIcon(Image_Icon, IconType::TroopsIcon, iconName);
  Text_Value->SetTint(gains ? StatColors::kRaised : kWhite);
  Text_Value->SetText(FormatShown("+{0}", value + (gains && isAdd ? addValue : 0)));
  Text_Add->GetNode().SetActive(gains || isShowGray);
  Text_Add->SetTint(gains ? StatColors::kGain : StatColors::kIdle);
  Text_Add->SetText(Tr("UI_Window_HeroLevelUp_12", addValue));
}

void ArtifactSkillLine::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Rect_Level", Rect_Level);
  fields("Text_Index", Text_Index);
  fields("Text_Desc", Text_Desc);
}

bool ArtifactSkillLine::Fill(int index, const ArtifactPtr& artifact, Ptr<const ConfArtifacts> row,
                             int skillId) {
  HOTFIX_RETURN(this, index, artifact, row, skillId);
  const auto skill = ConfArtifactSkill::Get(skillId);
  const bool complete = artifact && row && skill;
  // Set in both directions, so a line that an earlier call hid comes back once its data is
  // complete.
  GetNode().SetActive(complete);
  if (!complete) return false;
  Text_Index->SetText(std::to_string(index));
  Text_Desc->SetText(ArtifactSkillText(*skill));
  ShowLocked(artifact->Rank < index);
  return true;
}

// Sets colour and effect for both states, so a later call with false fully undoes the locked look.
void ArtifactSkillLine::ShowLocked(bool locked) {
  HOTFIX(this, locked);
  Text_Desc->SetTint(locked ? StatColors::kIdle : kWhite);
  ShaderManager::SetEffect(Rect_Level, locked ? ShaderType::ImageGray : ShaderType::None);
}

void ArtifactEvolveSkillItem1Script::SetData(int index, const ArtifactPtr& artifact,
                                             Ptr<const ConfArtifacts> row, int skillId) {
  HOTFIX(this, index, artifact, row, skillId);
  if (!Fill(index, artifact, row, skillId)) return;
  // A relation without a config row leaves the background's tint as it was.
  if (const auto element = ConfRelation::Get(row->relation)) {
    Image_Bg->SetTint(TextUtil::GetColorFromHtml(element->cardFrameColor));
  }
  // Must come after Fill, since the text it sets decides the height.
  GetNode().SetHeight(Text_Desc->PreferredHeight());
}

void ArtifactEvolveSkillItem2Script::Describe(Fields& fields) {
  HOTFIX(this, fields);
  ArtifactSkillLine::Describe(fields);
  fields("Rect_Selected", Rect_Selected);
}

void ArtifactEvolveSkillItem2Script::SetData(int index, int type, const ArtifactPtr& artifact,
                                             Ptr<const ConfArtifacts> row, int skillId) {
  HOTFIX(this, index, type, artifact, row, skillId);
  if (!Fill(index, artifact, row, skillId)) return;
  const bool is_next = type == kPreview && index == artifact->Rank + 1;
  const bool is_gained = is_next || (type == kResult && index == artifact->Rank);
  Image_Bg->GetNode().SetActive(!is_gained);
  Rect_Selected->SetActive(is_gained);
  if (!is_next) return;
  // Fill has greyed this line because its rank is not reached yet. The tint has to follow this
  // call, which sets the text to white.
  ShowLocked(false);
  Text_Desc->SetTint(StatColors::kRaised);
}

void AddArtifactFigureLines(const Ref<Node>& rows, const ConfArtifacts& kind, int level,
                            int addLevel) {
  struct Figure {
    const char* icon;
    int ConfArtifacts::* base;
    float ConfArtifacts::* growth;
  };
  // Member pointers let one loop serve all three figures; a new figure needs only a row here.
  static constexpr Figure kFigures[] = {
      {"icon_Troop_atk", &ConfArtifacts::atk, &ConfArtifacts::atkUpLv},
      {"icon_Troop_defense", &ConfArtifacts::defence, &ConfArtifacts::defUpLv},
      {"icon_Troop_health", &ConfArtifacts::hp, &ConfArtifacts::hpUpLv},
  };
  const auto times = [](float per_level, int levels) {
    return SaturateCast<int>(per_level * static_cast<float>(levels));
  };
  // The gain is how far the figure moves, which rounding can make differ from the levels' share.
  const int steps = ArtifactLevelSteps(kind, level);
  // Added in 64 bits, so that a large `addLevel` is capped and cannot overflow the sum.
  const int later = ArtifactLevelSteps(kind, SaturateCast<int>(std::int64_t{level} + addLevel));
  for (const Figure& figure : kFigures) {
    // With base 100, growth 2.5 and steps going from 2 to 4, `now` is 5 and the gain is 10 - 5 =
    // 5. SetData gets 105 and 5 and, as `isAdd` is true, shows "+110".
    const int now = times(kind.*figure.growth, steps);
    ArtifactPropertyItemScript::GetArtifactPropertyItem(rows)->SetData(
        figure.icon, kind.*figure.base + now, times(kind.*figure.growth, later) - now, false, true);
  }
}

void ArtifactColorControl::PlayAnimation(std::string_view animName, Action callback) {
  HOTFIX(this, animName, callback);
  // The base takes the callback first, hence the swapped arguments.
  ImageColorControl::PlayAnimation(std::move(callback), animName);
}
