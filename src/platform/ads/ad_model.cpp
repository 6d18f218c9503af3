/*
 * Keeps the server's use counts by ad type and answers lookups from them, so a count is as fresh
 * as the last message that named its type.
 */
#include "platform/ads/ad_model.h"

#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"

void AdModel::SCHumanAdinfoUpdate(const msg::SCHumanAdinfoUpdate& message) {
  HOTFIX(this, message);
  for (const msg::DAdinfo& info : message.getAdinfo()) adDic[info.getAdType()] = info.getUseNum();
}

int AdModel::UseCount(int ad_type) const {
  HOTFIX_RETURN(this, ad_type);
  const auto found = adDic.find(ad_type);
  return found == adDic.end() ? 0 : found->second;
}
