/*
 * Takes in the server's break-through messages, keeps the latest of each kind and passes the news
 * on. Successful results go to ShowHeroGrowth, task progress to a notification, and newly opened
 * heroes to the message queue. A reply that reports failure is logged and leaves the stored one
 * untouched.
 */
#include "heroes/model/hero_break_through_model.h"

#include "config/tables/conf_constants.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "heroes/model/growth_show.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "util/time_helper.h"

void HeroBreakThroughModel::OnSCHeroBreak(const msg::SCHeroBreak& reply) {
  HOTFIX(this, reply);
  if (!reply.getResult())
    return LogError("英雄突破返回错误，errorcode is {}", reply.getErrorCode());
  mSCHeroBreak = reply;
  ShowHeroGrowth(OpenHeroAnimationType::HeroBreakThrough, *reply.getHero());
}

void HeroBreakThroughModel::OnSCHeroBreakUpgrade(const msg::SCHeroBreakUpgrade& reply) {
  HOTFIX(this, reply);
  if (!reply.getResult()) {
    return LogError("英雄突破升级返回错误，errorcode is {}", reply.getErrorCode());
  }
  mSCHeroBreakUpgrade = reply;
  ShowHeroGrowth(OpenHeroAnimationType::HeroBreakLevelUp, *reply.getUpgradeHero());
}

void HeroBreakThroughModel::OnSCHeroBreakTask(const msg::SCHeroBreakTask& tasks) {
  HOTFIX(this, tasks);
  mSCHeroBreakTask = tasks;
  mHeroBreakTaskInfos.assign(tasks.getBreakTasks().begin(), tasks.getBreakTasks().end());
  // With the battle result window closed no notification goes out, but the list is kept all the
  // same.
  if (WindowManager::IsOpen(WindowType::Window_BattleResult)) {
    Notify(ApplicationCMD::ShowHeroBreakThroughTaskInfo);
  }
}

void HeroBreakThroughModel::OnSCHeroBreakFuncNotice(const msg::SCHeroBreakFuncNotice& notice) {
  HOTFIX(this, notice);
  if (notice.getHeroSns().empty()) return;
  mSCHeroBreakFuncNotice = notice;
  MessageQueueManager& queue = MessageQueueManager::Instance();
  // A second notice that comes while the first is still queued replaces the stored data but adds
  // no second entry.
  if (!queue.IsContainKey(MessageQueueType::HeroBreakThroughNotify)) {
    queue.AddMessage(MessageQueueType::HeroBreakThroughNotify, true);
  }
}

bool HeroBreakThroughModel::IsHeroBreak34Open() const {
  HOTFIX_RETURN(this);
  const auto date = ConfConstants::Get("34HEROBREAK");
  if (!date) {
    LogError("ConfConstants表中3、4星英雄突破时间（34HEROBREAK）没有配置");
    return false;
  }
  // A date that raises invalid_argument counts as not open yet, just like a missing row.
  try {
    const int64_t opening = TimeHelper::StringDataTimeToTimestamp(date->value);
    const int64_t now = PlayerInfoModel::Instance().CurrentTimestamp();
    LogError("【34HEROBREAK】 当前服务器时间戳{} 34星英雄突破开启时间戳{}", now, opening);
    // The comparison is strict: with an opening of 1000, a clock at 1000 is still too early and
    // 1001 is open.
    return opening < now;
  } catch (const std::invalid_argument& error) {
    LogError("{}", error.what());
    return false;
  }
}

void HeroBreakThroughModel::ClearHeroBreakTaskData() {
  HOTFIX(this);
  mHeroBreakTaskInfos.clear();
}
