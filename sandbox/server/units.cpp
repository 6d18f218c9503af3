/*
 * Makes units as they are first obtained from their config rows, refusing an unknown kind; they
 * have no id until Units::Add gives them one.
 */
#include "sandbox/server/units.h"

#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_troops.h"

namespace sandbox {
namespace {

template <class Unit, class Conf>
Unit NewUnit(int sn) {
  const Ptr<const Conf> row = Conf::Get(sn);
  Require(row, "no such kind of unit");
  Unit unit;
  unit.setConfId(sn);
  unit.setLevel(std::max(row->level, 1));
  unit.setExp(0);
  unit.setLocked(false);
  unit.setIsNew(true);
  return unit;
}

}  // namespace

msg::DHero NewHero(int sn) {
  auto hero = NewUnit<msg::DHero, ConfHero>(sn);
  // NewUnit has already refused a kind without a row, so this second lookup finds one.
  hero.setRank(std::max(ConfHero::Get(sn)->title, 1));
  hero.setSkillLevel(1);
  return hero;
}

msg::DTroop NewTroop(int sn) { return NewUnit<msg::DTroop, ConfTroops>(sn); }

msg::DEquipment NewArtifact(int sn) {
  auto artifact = NewUnit<msg::DEquipment, ConfArtifacts>(sn);
  artifact.setRank(0);
  return artifact;
}

}  // namespace sandbox
