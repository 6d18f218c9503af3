#include "platform/ads/ad_model.h"

#include "protocol/player_services.pb.h"

void AdModel::SCHumanAdinfoUpdate(const msg::SCHumanAdinfoUpdate& message) {
  for (const msg::DAdinfo& info : message.getAdinfo()) adDic[info.getAdType()] = info.getUseNum();
}

int AdModel::UseCount(int ad_type) const {
  const auto found = adDic.find(ad_type);
  return found == adDic.end() ? 0 : found->second;
}
