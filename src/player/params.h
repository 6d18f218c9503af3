// The records that the player's windows are opened with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"

struct ConfHeadPhoto;

// WindowType::Window_TwiceNotarizeBan
struct BanNoticeParam {
  std::string reason;
  int64_t lefttime = -1;  // the ban's end in epoch milliseconds; -1 for never
};

// WindowType::Window_AddVit
struct AddVitParam {
  int itemId = 0;
  int mineTeamId = 0;  // whose energy the mine war's item refills
};

// WindowType::Window_PlayerLevelUp
struct PlayerLevelUpParam {
  Action DoNext;  // once it has closed
};

// WindowType::Window_SetName
struct SetNameParam {
  std::string Name;      // empty for the present one
  std::string IconName;  // the picture behind it, which has an atlas of its own name
};

// WindowType::Window_ChangeName
struct ChangeNameParam {
  std::string Name;  // empty for the present one
};

// WindowType::Window_SetHead
struct SetHeadParam {
  Callback<void(int sn)> ac;  // for each item that is tried on; 0 takes the pin off
  Action ac2;                 // when it closes
  bool keep_choice = false;   // go on with what was chosen, rather than with what is worn
};

// WindowType::Window_SpecialHeadInfo
struct SpecialHeadInfoParam {
  int avatarSn = 0;
  Ptr<const ConfHeadPhoto> confHeadPhoto;
};
