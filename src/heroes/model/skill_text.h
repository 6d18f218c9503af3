// Puts a skill into words: a line for each impact, with the numbers of a level and an attack.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct ConfSkill;

// Where a text is shown. The views know different impacts, and round differently.
enum class SkillView { kPage, kSection, kBigTip, kSmallTip, kMonsterTip };

struct SkillReading {
  SkillView view = SkillView::kPage;
  int level = 1;  // A level that a row does not have reads as the nearest that it has.
  // Without one, a share of the attack is shown as its bare rate.
  std::optional<int> attack = {};
  bool is_talent = false;
};

struct SkillLine {
  enum class Kind { kImpact, kLeadTitle, kStageTitle };

  std::string text;
  Kind kind = Kind::kImpact;
};

using SkillLines = std::vector<SkillLine>;

SkillLines DescribeImpacts(std::span<const int> impact_ids, const SkillReading& reading);
// With the later stages and their titles, as far as the view shows them.
SkillLines DescribeSkill(const ConfSkill& skill, const SkillReading& reading);
