// A hero as the alliance war shows it on a member's card: a level 1 hero of the given table row at
// a place of the team, with the hit points left.
#pragma once

#include "protocol/league_war.pb.h"

inline msg::DWarGridHero SampleWarHero(int position, int hp, int sn = 1101) {
  msg::DWarGridHero hero;
  msg::DMatchHero& match = *hero.mutable_hero();
  match.setPosition(position);
  match.setTroopSn(0);
  match.setTroopLevel(1);
  msg::DHero& record = *match.mutable_hero();
  record.setId(position);
  record.setConfId(sn);
  record.setLevel(1);
  record.setExp(0);
  record.setRank(1);
  record.setSkillLevel(1);
  record.setLocked(false);
  hero.setHp(hp);
  return hero;
}
