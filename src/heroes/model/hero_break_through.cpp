/*
 * Builds the preview of a hero's next break-through, lists its material costs, reads the server
 * switches and sends the request. Rank and level stay as they are in the preview's stats; only the
 * break count goes up by one. Stars decide both the switch that applies and whether a finished
 * task is required.
 */
#include "heroes/model/hero_break_through.h"

#include <algorithm>

#include "battle/model/battle_utils.h"
#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break.h"
#include "core/application_model.h"
#include "net/net.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"

namespace {

constexpr int kFewestStars = 3;
constexpr int kMostStarsOfTheSecondKind = 4;

bool IsThreeOrFourStars(int star) {
  return star >= kFewestStars && star <= kMostStarsOfTheSecondKind;
}

}  // namespace

BreakThroughPreview PreviewBreakThrough(const HeroData& hero) {
  const ConfHero& kind = *hero.ConfHero;
  const msg::DHero& record = *hero.Dhero;
  BreakThroughPreview preview;
  preview.row = NextHeroBreakRow(kind, record.getRank(), record.getBreakHeroLevel());
  const auto stat = [&](auto formula) {
    return formula(kind, record.getRank(), hero.HeroLevel, record.getBreakCount() + 1,
                   record.getBreakHeroLevel());
  };
  const HeroStats base{stat(BattleUtils::getBaseAtk), stat(BattleUtils::getBaseDef),
                       stat(BattleUtils::getBaseHp)};
  preview.stats = hero.InitTalentPro(record.getGrade(), hero.Talents(), base);
  preview.skill_level = record.getSkillLevel() < kind.skillMaxLv ? record.getSkillLevel() + 1
                                                                 : record.getSkillLevel();
  preview.level_cap_gain = ConfigExtend::GetInteger("HERO_BREK_LEVEL_MAX");

  // A four-star hero with an empty task list hides the block; with tasks, or at five stars even
  // without them, it is shown.
  preview.shows_task = !(IsThreeOrFourStars(kind.star) && kind.heroTaskid.empty());
  if (preview.shows_task) {
    const int count = record.getBreakCount();
    // The number of break-throughs done picks the task: after one, index 1 is read. A count
    // outside the list looks up 0 rather than reading past its end.
    const int task = count >= 0 && count < std::ssize(kind.heroTaskid) ? kind.heroTaskid[count] : 0;
    preview.task = ConfBreakThroughTask::Get(task);
  }
  preview.task_done = !record.getComBreakTasks().empty();
  // Three- and four-star heroes may be shown a task without being held back by it.
  preview.needs_task = kind.star >= BreakThroughPreview::kTaskStars && !preview.task_done;
  return preview;
}

std::vector<ReqBaseData> BreakThroughCosts(const ConfHeroBreak& row, bool* enough) {
  std::vector<ReqBaseData> costs;
  bool all_held = true;
  // An item without a matching count, or a count without an item, is left out.
  const size_t count = std::min(row.breakItem.size(), row.breakItemNum.size());
  for (size_t i = 0; i < count; ++i) {
    const ReqBaseData& cost =
        costs.emplace_back(row.breakItem[i], row.breakItemNum[i], IconType::Item);
    all_held = all_held && cost.HaveNum >= cost.NeedNum;
  }
  if (enough) *enough = all_held;
  return costs;
}

bool IsBreakThroughSwitchedOn(int star) {
  const ApplicationModel& switches = ApplicationModel::Instance();
  if (IsThreeOrFourStars(star)) return switches.HeroBreakThrough34Switch();
  if (star > kMostStarsOfTheSecondKind) return switches.HeroBreakThroughSwitch();
  // Grades below three stars have no switch.
  return true;
}

void SendBreakThrough(int hero_id) {
  msg::CSHeroBreak request;
  request.setHeroId(hero_id);
  Net::Send(request, true);
}
