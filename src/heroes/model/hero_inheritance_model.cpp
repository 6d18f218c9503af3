/*
 * Picks an owned hero as the source of an inheritance, checks that it qualifies, works out the
 * stats that the heir would get, and exchanges the request and reply with the server. AddData
 * makes a choice and, through ClearData, moves the replaced one to remainID. CompareRemainData
 * applies CanInheritFrom to the heir in InheritanceHeroData. A reply is stored first and then
 * announced, so listeners read it from the model.
 */
#include "heroes/model/hero_inheritance_model.h"

#include <array>

#include "battle/model/battle_utils.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/notification_manager.h"
#include "net/net.h"
#include "protocol/hero_growth.pb.h"
#include "script/hot_fix.h"

bool CanInheritFrom(const ConfHero& heir_kind, const msg::DHero& heir, const ConfHero& source_kind,
                    const msg::DHero& source) {
  if (heir_kind.heroInherited != source_kind.sn) return false;
  const auto growth = [](const msg::DHero& hero) {
    return std::array{hero.getRank(), hero.getLevel(), hero.getBreakCount(),
                      hero.getBreakHeroLevel(), hero.getGrade()};
  };
  const auto [rank, level, breaks, break_level, grade] = growth(source);
  const auto [heir_rank, heir_level, heir_breaks, heir_break_level, heir_grade] = growth(heir);
  // Level and break level are left out of this test, so a higher rank makes up for a lower level:
  // a source at rank 5, level 1 passes against an heir at rank 4, level 80 if breaks and grade are
  // equal.
  if (rank < heir_rank || breaks < heir_breaks || grade < heir_grade) return false;
  // One strict gain is enough, and two heroes with identical growth give false.
  return rank > heir_rank || level > heir_level || breaks > heir_breaks ||
         break_level > heir_break_level || grade > heir_grade;
}

// The base values come from the heir's own table row at the source's growth, and the source then
// adds its talents and grade on top. Both heroes need their records, and the heir needs its row.
HeroStats InheritedStats(const HeroData& heir, const HeroData& source) {
  const ConfHero& kind = *heir.ConfHero;
  const msg::DHero& growth = *source.Dhero;
  const int rank = growth.getRank();
  const int level = growth.getLevel();
  const int breaks = growth.getBreakCount();
  const int break_level = growth.getBreakHeroLevel();
  const HeroStats base{
      .attack = BattleUtils::getBaseAtk(kind, rank, level, breaks, break_level),
      .defence = BattleUtils::getBaseDef(kind, rank, level, breaks, break_level),
      .hp = BattleUtils::getBaseHp(kind, rank, level, breaks, break_level),
  };
  return source.InitTalentPro(growth.getGrade(), source.Talents(), base);
}

void HeroInheritanceModel::AddData(const HeroPtr& data) {
  HOTFIX(this, data);
  if (!data || dicData.contains(data->ID)) return;
  // Must run before currentID is overwritten, because ClearData copies the old currentID to
  // remainID.
  if (!dicData.empty()) ClearData();
  currentID = data->ID;
  dicData.emplace(data->ID, data);
}

// Nothing calls it within the client; it takes the hero out of the choice.
void HeroInheritanceModel::RemoveData(const HeroData& data) {
  HOTFIX(this, data);
  // Leaves currentID and remainID alone. The next AddData then finds the map empty and skips
  // ClearData.
  dicData.erase(data.ID);
}

void HeroInheritanceModel::ClearData() {
  HOTFIX(this);
  if (dicData.contains(currentID)) remainID = currentID;
  dicData.clear();
}

bool HeroInheritanceModel::GetContainState(const HeroData& data) const {
  HOTFIX_RETURN(this, data);
  return dicData.contains(data.ID);
}

void HeroInheritanceModel::ResetData() {
  HOTFIX(this);
  dicData.clear();
  remainID = 0;
  currentID = 0;
}

bool HeroInheritanceModel::CompareRemainData(const HeroData& data) const {
  HOTFIX_RETURN(this, data);
  const HeroPtr& heir = InheritanceHeroData;
  if (!heir || !heir->ConfHero || !heir->Dhero || !data.ConfHero || !data.Dhero) return false;
  return CanInheritFrom(*heir->ConfHero, *heir->Dhero, *data.ConfHero, *data.Dhero);
}

void HeroInheritanceModel::OnCSHeroInherit(int iheritanceID, int useID) {
  HOTFIX(this, iheritanceID, useID);
  msg::CSHeroInherit request;
  request.setHeroId(iheritanceID);
  request.setSubHeroId(useID);
  Net::Send(request, true);
}

void HeroInheritanceModel::OnSCHeroInherit(const msg::SCHeroInherit& data) {
  HOTFIX(this, data);
  // A shared copy, stored before the notification so that a listener reading mSCHeroInherit finds
  // this reply and not the one before.
  mSCHeroInherit = std::make_shared<msg::SCHeroInherit>(data);
  Notify(ApplicationCMD::HERO_INHERITANCE_REFRESH);
}

void HeroInheritanceModel::ClearRemaindData() {
  HOTFIX(this);
  remainHeroData = nullptr;
}
