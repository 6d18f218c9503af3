// What a row of the drop table promises: the top of each range and its sure goods, but none of its
// random draws. An entry whose amount is missing from its list counts once.
#pragma once

#include <optional>
#include <vector>

#include "items/model/req_base_data.h"
#include "protocol/common.pb.h"

struct DropHelper {
  // Without ore and artifacts. Empty without a row.
  static std::vector<ReqBaseData> GetReqBaseDatas(int sn);
  // Only the amounts above 0.
  static std::optional<msg::DDropInfo> GetDropInfo(int dropId);
  // Keeps negative amounts and leaves the ore out. Empty without a row.
  static msg::DDropInfo GetDDropInfo(int sn);
};
