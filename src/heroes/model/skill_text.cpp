/*
 * Turns the impacts of a skill into lines of translated text with their numbers filled in.
 * DescribeSkill splits the ids into stages with StagesOf, adds titles and passes each stage to
 * DescribeImpacts, which also serves a bare list of ids. For a row with a text, a short-lived
 * ImpactText picks the numbers by view, impact type, level and attack, and sets them into the
 * sentence. The view matters throughout: the same impact can show different numbers depending on
 * where it is read.
 */
#include "heroes/model/skill_text.h"

#include <algorithm>

#include "battle/model/impact_type.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "engine/base/numeric.h"
#include "script/hot_fix.h"

namespace {

using enum SkillView;
using Ids = std::vector<int>;

constexpr int kPerCent = 100;
constexpr int kPerMille = 1000;
// The one impact whose page line is its plain rate, whatever else its row holds.
constexpr int kPlainRateImpact = 330;

// The values of ConfSkill.skillType that have stages.
enum Stages { kThreeStagesFirst = 1, kThreeStagesLast = 3, kCumulative, kFriendsFirst, kTwoStages };

bool IsIn(const auto& types, int type) { return std::ranges::count(types, type) > 0; }

// The sentence of one impact. It works in 64 bits, so a strong hero cannot wrap a number around.
class ImpactText {
 public:
  ImpactText(const ConfImpact& impact, const SkillReading& reading)
      : impact_(impact), reading_(reading), type_(impact.type), rounds_(Rounds()) {}

  std::string Write() const {
    HOTFIX_RETURN(this);
    if (Is(kPage) && type_ == kPlainRateImpact) return Fill(std::abs(Rate() * rounds_));
    // Only the first entry decides whether the number is fixed: with 0 in front, the later entries
    // are ignored at any level. A fixed number is not scaled by attack, and it goes before the
    // choice by view.
    const bool is_fixed = !reading_.is_talent && !impact_.num.empty() && impact_.num.front() != 0;
    if (is_fixed) return Fill(std::abs(AtLevel(impact_.num) * rounds_));
    switch (reading_.view) {
      case kSmallTip: return Fill(std::abs(ShortTipValue()));
      case kMonsterTip: return MonsterText();
      case kSection: return IsGrowing() ? GrowingText() : Fill(std::abs(Value()));
      default: return FullText();
    }
  }

 private:
  bool Is(SkillView view) const {
    HOTFIX_RETURN(this, view);
    return reading_.view == view;
  }
  bool IsGrowing() const {
    HOTFIX_RETURN(this);
    return type_ == ImpactType::LAST_HURT_ADD_RATE || type_ == ImpactType::LAST_HURT_LAYER;
  }

  // How many rounds the number is a total of.
  int64_t Rounds() const {
    HOTFIX_RETURN(this);
    if (Is(kMonsterTip) && type_ == ImpactType::Impact334_DotDiffusion) return impact_.buffTime;
    constexpr int kLastingInShortTips[] = {ImpactType::LAST_HURT, ImpactType::LAST_RECOVER,
                                           ImpactType::LAST_POWER, ImpactType::LAST_HURT_PLUS};
    const bool lasts = Is(kSmallTip) || Is(kMonsterTip)
                           ? IsIn(kLastingInShortTips, type_)
                           : IsIn(ImpactType::TipsAddList, type_) ||
                                 IsIn(ImpactType::IMPACT_EXTRA_LASTHURT, type_) ||
                                 IsIn(ImpactType::IMPACT_EXTRA_LASTHURT_PLUS, type_);
    // A LAST_HURT with a buffTime of 3 counts three rounds; a buffTime of 0 still counts one.
    return lasts ? std::max(impact_.buffTime, 1) : 1;
  }

  int64_t AtLevel(const Ids& by_level) const {
    HOTFIX_RETURN(this, by_level);
    if (by_level.empty()) return 0;
    // Levels count from 1 and are held inside the list: with three entries, level 0 reads the
    // first and level 5 the third. An empty list must be turned away before this, as it has no
    // entry to fall back on.
    return by_level[std::clamp<int>(reading_.level, 1, std::ssize(by_level)) - 1];
  }
  int64_t Rate() const {
    HOTFIX_RETURN(this);
    return AtLevel(impact_.rate);
  }
  int64_t OwnRate() const {
    HOTFIX_RETURN(this);
    return reading_.is_talent ? AtLevel(impact_.talentRate) : Rate();
  }

  int64_t OfAttack(int64_t rate, int per = kPerMille) const {
    HOTFIX_RETURN(this, rate, per);
    const int64_t limited = SaturateCast<int>(rate);
    // A rate of 1500 per mille with an attack of 2000 gives 3000. Without a known attack the rate
    // itself is shown.
    return reading_.attack ? SaturateCast<int>(limited * *reading_.attack / per) : limited;
  }
  // For the two impacts that the battle works out in single precision.
  float TimesAttack(const ConfImpact& other) const {
    HOTFIX_RETURN(this, other);
    // A missing attack counts as 1000, so that the later division by 1000 gives back the plain
    // rate.
    return static_cast<float>(AtLevel(other.rate) * reading_.attack.value_or(kPerMille));
  }
  int64_t Transferred(const ConfImpact& other) const {
    HOTFIX_RETURN(this, other);
    return SaturateCast<int>(TimesAttack(other) / kPerMille);
  }

  // Each round is rounded by itself.
  int64_t Value() const {
    HOTFIX_RETURN(this);
    // 15 per cent of an attack of 110 is 16 a round, so three rounds show 48, where ShortTipValue
    // scales 45 per cent at once and shows 49.
    return ValueOfOneRound() * rounds_;
  }
  int64_t ValueOfOneRound() const {
    HOTFIX_RETURN(this);
    if (type_ == ImpactType::LAST_HURT) return OfAttack(OwnRate(), kPerCent);
    const bool is_spreading =
        type_ == ImpactType::Impact334_DotDiffusion || type_ == ImpactType::Impact343_SpecialDot;
    // Spreading impacts are caught here on the page only; in other views they go on to the tests
    // below.
    if (type_ == ImpactType::LAST_HURT_PLUS || (Is(kPage) && is_spreading) ||
        IsIn(ImpactType::IMPACT_EXTRA_LASTHURT_PLUS, type_)) {
      return OfAttack(OwnRate());
    }
    if (IsGrowing() || type_ == ImpactType::Impact365_DotWithReduceDef ||
        IsIn(ImpactType::THOUSAND_LASTHURT_LIST, type_)) {
      return OfAttack(Rate());
    }
    if (Is(kPage) && StandsFor(ImpactType::LAST_HURT_PLUS)) {
      // rounds_ goes by the type of this row, which is the one without an effect, so the duration
      // is multiplied in here.
      return OfAttack(OwnRate()) * std::max(impact_.buffTime, 1);
    }
    return OwnRate();
  }
  // Only the total is rounded.
  int64_t ShortTipValue() const {
    HOTFIX_RETURN(this);
    const int64_t total = Rate() * rounds_;
    if (type_ == ImpactType::LAST_HURT) return OfAttack(total, kPerCent);
    return type_ == ImpactType::LAST_HURT_PLUS ? OfAttack(total) : total;
  }

  // An impact without an effect of its own describes one of another type.
  bool StandsFor(int type) const {
    HOTFIX_RETURN(this, type);
    return type_ == ImpactType::IMPACT_NO_EFFECT && impact_.data1 == type;
  }

  std::string FullText() const {
    HOTFIX_RETURN(this);
    if (StandsFor(ImpactType::SKILL_HURT_LAYER_ADD)) return LayeredText();
    if (IsGrowing()) return GrowingText();
    // data1 is an impact id for some types only, so the row found is used just next to a test of
    // the type. When it is missing, the text falls back to the ordinary value.
    const auto other = ConfImpact::Get(impact_.data1);
    if (type_ == ImpactType::ADD_BUFF_KILL && other) {
      // A fixed 20 and 100 per mille of an attack of 500 make 70 each, and with a data2 of 3 the
      // second number is 210. Multiplying by the reciprocal can round otherwise than the division
      // in Transferred, so the two should not be merged.
      const int64_t each = SaturateCast<int>(
          AtLevel(other->num) + SaturateCast<int>(TimesAttack(*other) * (1.0F / kPerMille)));
      return Fill(each, each * other->data2);
    }
    if (type_ == ImpactType::BUFF_TRANSFER && other) return Fill(Transferred(*other));
    if (type_ == ImpactType::ExtraLowDefByMatchItemCount) {
      return Fill(Rate(), impact_.data2, impact_.data3);
    }
    return TextAround(Value());
  }

  std::string MonsterText() const {
    HOTFIX_RETURN(this);
    const auto other = ConfImpact::Get(impact_.data1);
    if (type_ == ImpactType::BUFF_TRANSFER && other) return TextAround(Transferred(*other));
    const bool rounds_each =
        type_ == ImpactType::Impact334_DotDiffusion || type_ == ImpactType::Impact458_FreezeDot;
    return TextAround(rounds_each ? OfAttack(Rate()) * rounds_ : ShortTipValue());
  }

  std::string TextAround(int64_t value) const {
    HOTFIX_RETURN(this, value);
    switch (type_) {
      // This sentence has no place for `value`: its numbers come from the row alone.
      case ImpactType::ExtraDamageByMatchItemCount: return Fill(impact_.data2, impact_.data3);
      case ImpactType::POWER_PERCENT_BY_CELL_COUNT_202: return Fill(std::abs(value), impact_.data2);
      default: return Fill(std::abs(value));
    }
  }

  std::string GrowingText() const {
    HOTFIX_RETURN(this);
    return Fill(std::abs(Value()), OfAttack(impact_.data1) * rounds_,
                OfAttack(impact_.data2) * rounds_);
  }

  std::string LayeredText() const {
    HOTFIX_RETURN(this);
    const auto layers = ConfImpact::Get(impact_.data2);
    const auto hit = ConfImpact::Get(impact_.data3);
    if (!layers || !hit || !reading_.attack) return {};
    const int64_t first = OfAttack(AtLevel(layers->rate));
    const int64_t step = OfAttack(layers->data1);
    // The text is that of the `layers` row, not of this one. With 200 for the first layer, a step
    // of 50 and a data2 of 4, the last number is 400.
    return Format(Tr(layers->impactDes), AtLevel(hit->rate), std::abs(first), step,
                  first + step * layers->data2);
  }

  std::string Fill(const auto&... numbers) const {
    HOTFIX_RETURN(this, nullptr);
    return Format(Tr(impact_.impactDes), numbers...);
  }

  // rounds_ is worked out from the three members above it, and members are initialised in the
  // order of declaration, so it must stay last. The references only borrow the row and the
  // reading, which must outlive this object.
  const ConfImpact& impact_;
  const SkillReading& reading_;
  int type_;
  int64_t rounds_;
};

Ids Joined(Ids first, const Ids& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Each of `known` cancels one equal id.
Ids Without(Ids ids, const Ids& known) {
  for (const int id : known) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
  }
  return ids;
}

std::vector<Ids> StagesOf(const ConfSkill& skill, SkillView view) {
  const Ids first = Joined(skill.impactEnemy, skill.impactFriend);
  const Ids second = Joined(skill.impactEnemy2, skill.impactFriend2);
  const Ids third = Joined(skill.impactEnemy3, skill.impactFriend3);
  const int type = skill.skillType;
  if (type == kTwoStages && (view == kPage || view == kBigTip)) return {first, second};
  if (view != kPage) return {first};
  if (type >= kThreeStagesFirst && type <= kThreeStagesLast) return {first, second, third};
  if (type == kFriendsFirst) {
    // From the second stage on, the impacts on friends come before those on enemies.
    return {first, Joined(skill.impactFriend2, skill.impactEnemy2),
            Joined(skill.impactFriend3, skill.impactEnemy3)};
  }
  if (type != kCumulative) return {first};
  // What a later stage repeats is left out: 1, 2 then 1, 2, 3 then 1, 2, 3, 4 become the single
  // stage 1, 2, 3, 4.
  return {Joined(Joined(first, Without(second, first)), Without(third, Joined(first, second)))};
}

}  // namespace

SkillLines DescribeImpacts(std::span<const int> impact_ids, const SkillReading& reading) {
  const bool is_tip = reading.view != kPage && reading.view != kSection;
  SkillLines lines;
  for (const int id : impact_ids) {
    const auto impact = ConfImpact::Get(id);
    // A tip ends at the first id without a row, while the page and the section skip it and go on.
    if (!impact && is_tip) break;
    if (!impact || impact->impactDes.empty() || (is_tip && Tr(impact->impactDes).empty())) continue;
    lines.push_back({ImpactText(*impact, reading).Write()});
  }
  return lines;
}

SkillLines DescribeSkill(const ConfSkill& skill, const SkillReading& reading) {
  const std::vector<Ids> stages = StagesOf(skill, reading.view);
  SkillLines lines;
  size_t next_title = 0;
  const auto add_title = [&](SkillLine::Kind kind) {
    // A skill of one stage gets no titles. With three stages the first text of skillDes leads, the
    // next three head the stages, and a list that runs out leaves the later stages without a
    // title.
    if (stages.size() > 1 && next_title < skill.skillDes.size()) {
      lines.push_back({Tr(skill.skillDes[next_title++]), kind});
    }
  };
  add_title(SkillLine::Kind::kLeadTitle);
  for (const Ids& stage : stages) {
    add_title(SkillLine::Kind::kStageTitle);
    std::ranges::move(DescribeImpacts(stage, reading), std::back_inserter(lines));
  }
  return lines;
}
