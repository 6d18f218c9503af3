// The small services between the client and the battle, which itself runs in the script layer.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "protocol/messages_fwd.h"

struct ConfHero;
struct ConfMonster;

// The battle sets the flags, and supplies the two operations.
class BattleManager final : public Singleton<BattleManager> {
 public:
  static void ReviveAllHero();
  static void SetEnemySkillRate(double rate);

  bool IsInBattle = false;
  bool isFledBattle = false;
  int IsGemRevive = 0;
};

// Tells the server that a battle is still running.
class BattlePingManager final : public Singleton<BattlePingManager> {
 public:
  void InitBattleKeepAlive();
  // May be called every frame: it sends at most once per keep-alive time.
  void SendBattlePing();

  float GetBattleKeepAlive() const { return keep_alive_seconds_; }
  void SetBattleKeepAlive(float seconds) { keep_alive_seconds_ = seconds; }

 private:
  double last_send_time_ = 0;
  float keep_alive_seconds_ = 60;
};

// Has the battle load its assets. Without one, a load finishes at once.
struct BattlePreLoadRes {
  using OnProgress = Callback<void(float fraction, int failCount)>;
  using OnDownload = Callback<void(int, int)>;
  using OnFinish = Callback<void(bool isSucceed)>;

  static void preLoadRes(int teamId, int levelId, const OnProgress& onProgress,
                         const OnDownload& downloadProgress, const OnFinish& onFinish,
                         bool checkAsset);
  static void preLoadRes4Pvp(int teamId, const msg::DMatchInfo& matchInfo,
                             const OnProgress& onProgress, const OnDownload& downloadProgress,
                             const OnFinish& onFinish, bool isAllianceWar);
  static void preLoadRes4Mine(int teamId, const msg::DMineMatchInfo& matchInfo,
                              const OnProgress& onProgress, const OnDownload& downloadProgress,
                              const OnFinish& onFinish, bool isAllianceWar);
  static void StopLoad();
  static void AttachedRes(const std::vector<std::string>& needLoadAssetsItems);
};

struct MainBattleReplayManager {
  // Whether battles write their log file: not in a build for the online servers.
  static bool Open();
};

struct BattleExtend {
  static std::string Name(const ConfHero& hero);
  static std::string Name(const ConfMonster& monster);
};
