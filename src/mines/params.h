// What the mine war's windows are opened with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/energy_type.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "protocol/messages_fwd.h"

class Node;

struct MineListParam {
  bool IsEffect = false;  // The list appears a moment after the window.
};

enum class OpenMineWarReadyType { FromEditMineBattleTeam, FromNormal };

struct MineWarReadyParam {
  ::OpenMineWarReadyType OpenMineWarReadyType = ::OpenMineWarReadyType::FromNormal;
};

struct MineOperateParam {
  std::vector<int> selectList;  // Kept for the script layer; the menu has fixed buttons.
  Callback<void(int)> clickAction;
  Callback<void(const msg::DMineInfo&)> closeAction;
  Ref<Node> target;  // The slot that the menu follows.
  std::shared_ptr<const msg::DMineInfo> mineInfo;
};

struct MineTeamInfoParam {
  int64_t mineId = 0;
};

enum class OpenMineReadyToBattleType {
  FromEditTeam,
  FromEditMineBattleTeam,
  FromMineList,
  FromMineBattleLog
};

struct MineReadyToBattleParam {
  ::OpenMineReadyToBattleType OpenMineReadyToBattleType = ::OpenMineReadyToBattleType::FromMineList;
  int64_t logId = 0;  // The mine's id, or the log's for a revenge.
  int pvpBattleType = 1;
};

// What a mine battle ended with, for its result window.
struct MineBattleResultParam {
  int64_t targetId = 0;
  bool isWin = false;
  std::shared_ptr<const msg::DDropInfo> dDropInfo;  // None shows no reward.
  int battleType = 0;
  int mineBattleType = 1;  // MineBattleType
  int64_t mineBattleParam = 0;
  int medalChange = 0;
  bool IsShowEffect = false;  // The rewards appear one after another.
  bool canWatchVideo = false;
};

// The mine-war team editor is opened with the team to edit.
struct EditTeamParamMineWar {
  int teamId = 0;
};

enum class MineTwiceNotarizeType { None, One, Two, Three };
// The texts are ready to show; an action may be empty, and its button then only closes.
struct MineOutOfEnergyParam {
  MineTwiceNotarizeType Type = MineTwiceNotarizeType::None;
  std::string TitleText;
  std::string DescText;
  std::string LeftText;
  Action OnLeftClick;
  std::string MiddleText;
  Action OnMiddleClick;
  std::string RightText1;
  Action OnRightClick1;
  std::string RightText2;
  Action OnRightClick2;
  ::EnergyType energyType = ::EnergyType::MineEnergy;
};
