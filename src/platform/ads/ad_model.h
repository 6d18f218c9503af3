// How many ads of each type the player has watched today, as the server counts them.
#pragma once

#include <map>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class AdModel final : public Singleton<AdModel> {
 public:
  // Types that the message leaves out keep their counts.
  void SCHumanAdinfoUpdate(const msg::SCHumanAdinfoUpdate& message);
  // 0 for a type that the server has not sent.
  int UseCount(int ad_type) const;

  std::map<int, int> adDic;
};
