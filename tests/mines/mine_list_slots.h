// Finding a mine on the mine list as a player would: by looking, and turning its pages.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"
#include "tools/driver/driver.h"

// The mines of a cached page of the list, in the order they came.
inline std::vector<msg::DMineInfo> ShownMines(int page) {
  std::vector<msg::DMineInfo> mines;
  if (const auto info = MineBattleModel::Instance().GetMinePageInfoByPage(page)) {
    mines.assign(info->getMines().begin(), info->getMines().end());
  }
  return mines;
}

// The list goes back to where it begins, a page at a time.
inline void ToTheFirstPage(Driver& player) {
  while (MineBattleModel::Instance().mineListCurPage > 1) {
    player.Click("GameButton_Left");
    player.Settle();
  }
}

// The slot of the first mine that `wanted` picks, turning the list's pages from the first until
// one is shown, or "" past the last page. The sample server sends a page's mines in the order of
// its slots, "mineitem1" to "mineitem9".
inline std::string SlotOf(Driver& player,
                          const std::function<bool(const msg::DMineInfo&)>& wanted) {
  const MineBattleModel& mines = MineBattleModel::Instance();
  ToTheFirstPage(player);
  for (;;) {
    const int page = std::max(1, mines.mineListCurPage);
    const std::vector<msg::DMineInfo> shown = ShownMines(page);
    for (size_t slot = 0; slot < shown.size(); ++slot) {
      if (wanted(shown[slot])) return "mineitem" + std::to_string(slot + 1);
    }
    if (page >= mines.maxPageIndex) return "";
    player.Click("GameButton_Right");
    player.Settle();
  }
}
