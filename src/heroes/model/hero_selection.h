// What the growth windows have chosen to spend. The hero cards edit it, and the handler reads it
// when the reply comes, by which time the window may have closed.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "heroes/model/hero_data.h"
#include "items/model/req_base_data.h"

struct HeroSelection final : Singleton<HeroSelection> {
  struct Materials {
    static constexpr int kLimit = 10;

    HeroList ReturnHeroDatas;  // In the order chosen.
    bool IsMax = false;        // More would be wasted.
  };
  struct Costs {
    std::vector<ReqBaseData> ReqBaseDatas;
  };

  Materials level_up;
  Materials break_level_up;
  Costs level_up_by_item;
  Costs ascension;
  Costs ascension_by_item;
  Costs break_through;
  std::vector<int> SelectHeroDatas;  // The ids of the heroes to resolve.
  // The hero as it was when its growth was asked for. The roster may already hold the grown hero
  // when the reply comes, so the result compares against this.
  HeroPtr grown_from;

  // Paying with an item gets the same reply; these are set while the usual request is under way.
  bool IsNormalHeroLevelUp = false;
  bool IsNormalAscended = false;
};
