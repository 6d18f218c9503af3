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

void BattleManager::ReviveAllHero() { RunSlot("BattleManager.ReviveAllHero"); }

void BattleManager::SetEnemySkillRate(double rate) {
  RunSlot("BattleManager.SetEnemySkillRate", rate);
}

void BattlePingManager::InitBattleKeepAlive() {
  const auto row = ConfConstants::Get("BATTLE_KEEP_ALIVE_SECONDS");
  if (!row) return;
  if (const auto seconds = ParseNumber<int>(row->value)) SetBattleKeepAlive(*seconds);
}

void BattlePingManager::SendBattlePing() {
  if (Clock::RealTime() - last_send_time_ <= keep_alive_seconds_) return;
  last_send_time_ = Clock::RealTime();
  Net::Send(msg::CSBattlePing(), false);
}

void BattlePreLoadRes::preLoadRes(int teamId, int levelId, const OnProgress& onProgress,
                                  const OnDownload& downloadProgress, const OnFinish& onFinish,
                                  bool checkAsset) {
  if (!RunSlot("BattlePreLoadRes.preLoadRes", teamId, levelId, onProgress, downloadProgress,
               onFinish, checkAsset)) {
    onFinish(true);
  }
}

void BattlePreLoadRes::preLoadRes4Pvp(int teamId, const msg::DMatchInfo& matchInfo,
                                      const OnProgress& onProgress,
                                      const OnDownload& downloadProgress, const OnFinish& onFinish,
                                      bool isAllianceWar) {
  if (!RunSlot("BattlePreLoadRes.preLoadRes4Pvp", teamId, matchInfo, onProgress, downloadProgress,
               onFinish, isAllianceWar)) {
    onFinish(true);
  }
}

void BattlePreLoadRes::preLoadRes4Mine(int teamId, const msg::DMineMatchInfo& matchInfo,
                                       const OnProgress& onProgress,
                                       const OnDownload& downloadProgress, const OnFinish& onFinish,
                                       bool isAllianceWar) {
  if (!RunSlot("BattlePreLoadRes.preLoadRes4Mine", teamId, matchInfo, onProgress, downloadProgress,
               onFinish, isAllianceWar)) {
    onFinish(true);
  }
}

void BattlePreLoadRes::StopLoad() { RunSlot("BattlePreLoadRes.StopLoad"); }

void BattlePreLoadRes::AttachedRes(const std::vector<std::string>& needLoadAssetsItems) {
  RunSlot("BattlePreLoadRes.AttachedRes", needLoadAssetsItems);
}

bool MainBattleReplayManager::Open() { return !GameConfigManager::Instance().OnLineUrlLogin; }

std::string BattleExtend::Name(const ConfHero& hero) { return Tr(hero.name); }

std::string BattleExtend::Name(const ConfMonster& monster) { return Tr(monster.name); }
