/*
 * Provides the client's side of services that the battle uses: the keep-alive ping, asset loading,
 * the switch for log files and unit names. Several functions are mere hooks for the script layer,
 * and the loaders report success at once when no script takes the call over. The ping manager is a
 * singleton, so its last send time carries over from one battle to the next.
 */
#include "battle/model/battle_manager.h"

#include "config/game_config.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_monster.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "hotupdate/script.h"
#include "net/net.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"

void BattleManager::ReviveAllHero() { HOTFIX(nullptr); }

void BattleManager::SetEnemySkillRate(double rate) { HOTFIX(nullptr, rate); }

void BattlePingManager::InitBattleKeepAlive() {
  HOTFIX(this);
  const auto row = ConfConstants::Get("BATTLE_KEEP_ALIVE_SECONDS");
  // With no such row, or a value that is not a number, the present keep-alive time stays, 60
  // seconds by default.
  if (!row) return;
  if (const auto seconds = ParseNumber<int>(row->value)) SetBattleKeepAlive(*seconds);
}

void BattlePingManager::SendBattlePing() {
  HOTFIX(this);
  // With 60 seconds and a last ping at 100, a call at 160 still returns, and the first call after
  // that sends.
  if (Clock::RealTime() - last_send_time_ <= keep_alive_seconds_) return;
  // Set before sending, so the interval counts from the attempt and later frames do not send
  // again.
  last_send_time_ = Clock::RealTime();
  Net::Send(msg::CSBattlePing(), false);
}

void BattlePreLoadRes::preLoadRes(int teamId, int levelId, const OnProgress& onProgress,
                                  const OnDownload& downloadProgress, const OnFinish& onFinish,
                                  bool checkAsset) {
  HOTFIX(nullptr, teamId, levelId, onProgress, downloadProgress, onFinish, checkAsset);
  // Runs before preLoadRes returns, so a caller must have everything its callback uses ready
  // beforehand. The two progress callbacks are not called on this path.
  onFinish(true);
}

void BattlePreLoadRes::preLoadRes4Pvp(int teamId, const msg::DMatchInfo& matchInfo,
                                      const OnProgress& onProgress,
                                      const OnDownload& downloadProgress, const OnFinish& onFinish,
                                      bool isAllianceWar) {
  HOTFIX(nullptr, teamId, matchInfo, onProgress, downloadProgress, onFinish, isAllianceWar);
  // As in preLoadRes, the caller is told of success within the call itself.
  onFinish(true);
}

void BattlePreLoadRes::preLoadRes4Mine(int teamId, const msg::DMineMatchInfo& matchInfo,
                                       const OnProgress& onProgress,
                                       const OnDownload& downloadProgress, const OnFinish& onFinish,
                                       bool isAllianceWar) {
  HOTFIX(nullptr, teamId, matchInfo, onProgress, downloadProgress, onFinish, isAllianceWar);
  onFinish(true);
}

void BattlePreLoadRes::StopLoad() { HOTFIX(nullptr); }

void BattlePreLoadRes::AttachedRes(const std::vector<std::string>& needLoadAssetsItems) {
  HOTFIX(nullptr, needLoadAssetsItems);
}

bool MainBattleReplayManager::Open() {
  HOTFIX_RETURN(nullptr);
  // The opposite of the online login flag. BattleLogReport asks this both before opening its file
  // and before each line.
  return !GameConfigManager::Instance().OnLineUrlLogin;
}

std::string BattleExtend::Name(const ConfHero& hero) {
  HOTFIX_RETURN(nullptr, hero);
  // Translated at each call, so a name should not be kept across a change of language.
  return Tr(hero.name);
}

std::string BattleExtend::Name(const ConfMonster& monster) {
  HOTFIX_RETURN(nullptr, monster);
  return Tr(monster.name);
}
