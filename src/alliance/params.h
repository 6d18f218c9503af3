// The records that the alliance's windows are opened with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"

struct TeamData;

// The tabs of the main alliance window.
enum class AllianceMenuType { Members = 1, Titans, War, Alliances };

struct AllianceMenuParam {
  AllianceMenuType MenuType = AllianceMenuType::Members;
};

enum class AllianceInfoType { None, War };

// For the window that shows another alliance.
struct AllianceInfoParam {
  int64_t AllianceId = 0;
  ::AllianceInfoType AllianceInfoType = ::AllianceInfoType::None;
  int Energy = 0;  // The alliance's war energy, shown in war mode.
};

enum class OpenAllianceTwiceNotarizeType { TwoButton, TwoButton_Blue, OneOK };

// For the alliance's confirmation dialog. The title and the text are ready; the buttons are keys.
struct AllianceTwiceNotarizeParam {
  std::string TitleID;
  std::string InfoID;
  Action NotarizeAc;
  Action CancelAc;
  Action BlueAc;
  Action OK;
  std::string NotarizeID;
  std::string CancelID;
  std::string OKID;
  std::string BlueID;
  OpenAllianceTwiceNotarizeType OpenType = OpenAllianceTwiceNotarizeType::TwoButton;
};

// For the war's team editor 1221: the defence team 201, or the attack team 202 against a member of
// the enemy. The map's three actions are empty for the defence team.
struct EditTeamParamAllianceWar {
  int64_t playerId = 0;  // The enemy to attack; 0 to edit the defence team.
  int teamId = 0;
  bool clearTeam = false;  // Start from an empty team.
  Callback<void(const TeamData&)> OnSendFight;
  Action OnBeforeBattle;
  Action OnCloseWindow;
};

// For the war map, screen 7.
struct AllianceWarMapParam {
  int ScreenId = 0;       // Where closing the map returns to.
  bool IsBattle = false;  // Coming back from a war battle: the target is chosen again.
};
