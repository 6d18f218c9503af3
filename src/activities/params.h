// The records that the season pass's windows are opened with.
#pragma once

#include <string>

#include "engine/base/callback.h"

// The tabs of Window_BattlePass.
enum class BattlePassMenuType { MT_Challengs = 0, MT_Rewards = 1 };

// For Window_BattlePass.
struct BattlePassParam {
  BattlePassMenuType MenuType = BattlePassMenuType::MT_Challengs;
  bool IsMovePanel = true;  // The lists scroll to their start rows.
};

// For Window_BattlePassTwiceNotarize: the experience kept from before, to collect.
struct BattlePassTwiceNotarizeParam {
  std::string TitleText;  // Ready texts.
  std::string DecsText;
  int Exp = 0;
  Action OnNotarize;  // After the confirm button has closed it.
};

// For Window_BattlePassOpen.
struct BattlePassOpenParam {
  std::string TitleText;
  std::string DescText;
};
