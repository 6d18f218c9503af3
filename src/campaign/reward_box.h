// Showing a reward in one of the two box windows:
//
//   ShowRewardBox({.FromType = FromType::FROM_GIFT, .DDropInfo = reply.dropinfo()});
#pragma once

#include <string>

#include "core/log_util.h"
#include "engine/base/callback.h"
#include "protocol/codec.h"
#include "protocol/common.pb.h"
#include "ui/framework/window_manager.h"

// The feature that a reward comes from.
enum class FromType {
  FROM_PVP_BOX,
  FROM_STAGE_LEVEL,
  FROM_GIFT,
  FROM_DIAMOND_GIFT_BAG,
  FROM_REWARD_VIDEO,
  FROM_RESOLVE_HERO,
  FROM_ALLIANCEWAR,
  FROM_REWARD_VIDEO_WATCH_TOWER,
  FROM_TAROT,
  FROM_SevenDaily,
  FROM_RESET_HERO_TALENT,
  FROM_CHAPTER_MISSION,
  FROM_USE_CODE_GIFT,
  FROM_ALCHEMY_LAB,
  FROM_HERO_DISPATCH,
  FROM_NEW_PVE,
  FROM_CHAMPION_SHIP,
  FROM_NEW_BATTLEPASS_RECIVE,
  FROM_NEW_BATTLEPASS_END,
  FROM_INFINITE_TOWER,
};

// For Window_SummonBoxGetReward, and for Window_ChapterBoxGetReward, which ignores the texts and
// Ok.
struct RewardBoxParam {
  ::FromType FromType = ::FromType::FROM_PVP_BOX;
  std::string TitleText;
  std::string SubTitleText;
  msg::DDropInfo DDropInfo;
  std::string NoteText;  // A line under the rewards, such as what of them was lost; none if empty.
  Action Ok;             // Runs when the window is closed.
};

inline void ShowRewardBox(RewardBoxParam reward, int level = WindowNavigator::kKeepLevel) {
  WindowManager::ShowWindow(WindowType::Window_SummonBoxGetReward, std::move(reward), nullptr,
                            level);
}

// The line that the answer to a claimed daily reward writes; without a drop record its last two
// values are empty.
inline void LogRewardAnswer(bool result, int errorCode, const msg::DDropInfo* drop) {
  LogUtil::LogFormat(
      "msg.result:{0},msg.errorCode:{1},msg.dropInfo:{2},msg.dropInfo?.bonus.Count:{3}", result,
      errorCode, drop ? MessageToJson(*drop) : std::string(),
      drop ? std::to_string(drop->bonus_size()) : std::string());
}
