// What the barracks windows share with one another, with the troop cards and with the handler,
// which reads it when a reply comes. Each window resets its own share when it is next opened.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "troops/model/troop_data.h"

enum class TroopListViewType { LevelUp, Convert };

struct TroopSelection final : Singleton<TroopSelection> {
  struct List {
    static constexpr int MAX_TROOP_LEVEL = 30;

    ::TroopListViewType TroopListViewType = TroopListViewType::LevelUp;  // The tab shown last.
    bool IsShowConvert = false;
    bool isTroopTransCD = false;
  };

  struct LevelUp {
    static constexpr int CanEatNums = 30;

    TroopList ReturnTroopDatas;          // The materials, in the order chosen.
    std::map<std::string, int> addbuff;  // The gains of the previewed level: "buff1" to "buff10".
    bool IsMax = false;                  // More would be wasted.
  };

  struct Evolution {
    TroopList ReturnTroopDatas;
    TroopPtr MainTroopEvolutionData;
    bool IsMainCardMax = false;  // As many are chosen as the next grade needs.
  };

  struct Conversion {
    static constexpr int MAX_LEGEND_TROOP_COUNT = 100;

    TroopPtr ToBeConvertTroopData;
    TroopPtr ConvertToTroopData;
    bool isTroopTransCD = false;
  };

  List list;
  LevelUp level_up;
  Evolution evolution;
  Conversion conversion;
};
