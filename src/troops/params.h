// The records that the barracks windows are opened with.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "items/model/req_base_data.h"
#include "troops/model/troop_data.h"

enum class OpenTroopAnimationType { TroopLevelUp, TroopGradeUp, TroopConvert };

enum class OpenTroopInfoType {
  None,
  FromBag,
  FromEditTeam,
  FromBattleResult,
  FromRaidsPlayerInfo,
  FromSummon,
  FromConvert,
};

enum class TroopListFromType { LevelUp, Convert };

struct TroopInfoParam {
  TroopPtr TroopData;
  ::OpenTroopInfoType OpenTroopInfoType = OpenTroopInfoType::None;
  int CurteamID = 0;  // The team that the troop is shown for.
};

struct TroopListParam {
  TroopListFromType FromType = TroopListFromType::LevelUp;
  bool IsShowConvert = false;
};

// Level-up, evolution, the choice between those two, and conversion.
struct TroopParam {
  TroopPtr TroopData;
};

// The result of any of the three.
struct TroopResultParam {
  TroopPtr OldTroopData;
  TroopPtr NewTroopData;
};

struct TroopAnimationParam {
  TroopPtr TroopData;  // As it is after growing.
  TroopList TroopLevelEats;
  std::vector<ReqBaseData> ReqBaseDatas;
  ::OpenTroopAnimationType OpenTroopAnimationType = OpenTroopAnimationType::TroopLevelUp;
  Action CallBack;  // Runs when the animation closes.
};
