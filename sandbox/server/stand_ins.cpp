#include "sandbox/server/stand_ins.h"

#include <vector>

#include "config/tables/conf_head_photo.h"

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

}  // namespace sandbox
