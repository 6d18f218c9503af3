#include "sandbox/server/stand_ins.h"

#include <algorithm>
#include <vector>

#include "config/tables/conf_head_photo.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/units.h"

namespace sandbox {

namespace {

constexpr int kHead = 2;            // A head photo's `type`.
constexpr int kEveryoneHasIt = 1;   // Its `ownType`.
constexpr int kFallbackHead = 201;  // When the table offers no other.

}  // namespace

int StandInHead(std::string_view name) {
  std::vector<int> heads;
  for (const ConfHeadPhoto& row : ConfHeadPhoto::array()) {
    if (row.type == kHead && row.ownType == kEveryoneHasIt && row.defaultIcon == 0) {
      heads.push_back(row.sn);
    }
  }
  if (heads.empty()) return kFallbackHead;
  unsigned hash = 2166136261U;  // FNV-1a, so that a name keeps its head from run to run.
  for (const unsigned char c : name) hash = (hash ^ c) * 16777619U;
  return heads[hash % heads.size()];
}

void AddStandInTeam(int64_t id, int level, msg::DPlayerInfo& info) {
  constexpr int kFirstHero = 3101;
  constexpr int kElements = 5;
  constexpr int kLevelCap = 20;  // That of their first rank.
  for (int i = 0; i < kElements; ++i) {
    msg::DHero hero = NewHero(kFirstHero + 100 * i);
    hero.setId(-(id * kElements + i));
    hero.setLevel(std::clamp(level / 2 + i, 1, kLevelCap));
    msg::DMatchHero& match = info.addHeros();
    match.setHero(hero);
    match.setPosition(i + 1);
    match.setTroopSn(0);
    match.setTroopLevel(1);
  }
}

}  // namespace sandbox
