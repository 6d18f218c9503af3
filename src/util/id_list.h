// Short lists of ids that keep their order.
#pragma once

#include <algorithm>
#include <vector>

inline bool HasId(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// False when the id was there already.
inline bool AddIdOnce(std::vector<int>& ids, int id) {
  if (HasId(ids, id)) return false;
  ids.push_back(id);
  return true;
}
