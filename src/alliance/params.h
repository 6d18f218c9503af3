// The records that the alliance's windows are opened with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"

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
