/*
 * Turns a drop into the list of resource tokens that reward rows show, leaving out those the drop
 * does not contain.
 */
#include "activities/model/drop_tokens.h"

#include "protocol/common.pb.h"
#include "script/hot_fix.h"

std::vector<std::pair<DropTokens::Token, int64_t>> DropTokens::Of(const msg::DDropInfo& drop) {
  HOTFIX_RETURN(nullptr, drop);
  // The order of this array is the order on screen. Gems 50, food 0 and iron 200, with nothing
  // else, give {kGems, 50}, {kIron, 200}; an empty drop gives an empty list.
  const std::pair<Token, int64_t> all[] = {{kGems, drop.getDiamond()},
                                           {kFood, drop.getFood()},
                                           {kIron, drop.getIron()},
                                           {kFarmers, drop.getFarmer()},
                                           {kExp, drop.getExp()}};
  std::vector<std::pair<Token, int64_t>> shown;
  for (const auto& token : all) {
    if (token.second > 0) shown.push_back(token);
  }
  return shown;
}
