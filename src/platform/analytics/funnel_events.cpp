/*
 * Reports how far a player gets in a battle, for campaign levels, quests and event quests. Each
 * method packs what it knows into a Step and calls Report with the step's own table and its
 * funnel. Report looks for `sn` in that table and, for the first two funnels, falls back on a
 * table of levels. The table in which the row is found decides which values are sent and under
 * which names, so moving a row from one to the other changes the event's text.
 */
#include "config/tables/conf_attack_equest_data.h"
#include "config/tables/conf_attack_mission_data.h"
#include "config/tables/conf_attack_quest_data.h"
#include "config/tables/conf_enter_equest_data.h"
#include "config/tables/conf_enter_mission_data.h"
#include "config/tables/conf_enter_quest_data.h"
#include "config/tables/conf_equest_enter_battle.h"
#include "config/tables/conf_equest_first_enter_battle.h"
#include "config/tables/conf_equest_first_kill_wave.h"
#include "config/tables/conf_equest_kill_wave.h"
#include "config/tables/conf_failed_equest_data.h"
#include "config/tables/conf_failed_mission_data.h"
#include "config/tables/conf_failed_quest_data.h"
#include "config/tables/conf_level_enter_battle.h"
#include "config/tables/conf_level_first_enter_battle.h"
#include "config/tables/conf_level_first_kill_wave.h"
#include "config/tables/conf_level_kill_wave.h"
#include "config/tables/conf_quest_enter_battle.h"
#include "config/tables/conf_quest_first_enter_battle.h"
#include "config/tables/conf_quest_first_kill_wave.h"
#include "config/tables/conf_quest_kill_wave.h"
#include "config/tables/conf_quest_level_data.h"
#include "config/tables/conf_s3_level_data.h"
#include "config/tables/conf_victory_equest_data.h"
#include "config/tables/conf_victory_mission_data.h"
#include "config/tables/conf_victory_quest_data.h"
#include "config/tables/conf_win_equest_data.h"
#include "config/tables/conf_win_mission_data.h"
#include "config/tables/conf_win_quest_data.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk_manager.h"
#include "script/hot_fix.h"

namespace {

// The funnel chooses the level table to fall back on, and for kEventQuest that there is none.
enum Funnel { kMission, kQuest, kEventQuest };

// What the battle knows at a step.
struct Step {
  // Empty means that the method was not given the value, which differs from 0. Designated
  // initialisers must follow the order of these fields, so `.level` comes before `.wave` below
  // even where the method takes the wave first.
  std::optional<int> level = {};
  std::optional<int> wave = {};
  std::optional<int> revive = {};
  std::optional<int> score = {};
  std::optional<int> highscore = {};
};

using Member = std::pair<std::string_view, std::optional<int>>;

// Members without a value are left out.
void Send(const AnalyticsEventRow& row, std::initializer_list<Member> members) {
  JsonWriter parameters;
  for (const auto& [name, value] : members) {
    // This tests for presence, not for zero: a battle won with 0 revives still sends that 0.
    if (value) parameters.Set(name, *value);
  }
  SDKManager::Instance().SendEvent(row.key, row.sn, row.type, parameters.Text());
}

// Uses fixed names and sends all that the step holds. Killing wave 2 in level 5 gives levelDataSn
// 5 and wave 2, and nothing for revive or the scores.
void SendInFull(const AnalyticsEventRow& row, const Step& step) {
  Send(row, {{"levelDataSn", step.level},
             {"wave", step.wave},
             {"revive", step.revive},
             {"score", step.score},
             {"highscore", step.highscore}});
}

// A row of a level table serves many levels, so its event has to say which one.
void ReportByLevelTable(Funnel funnel, int sn, const Step& step) {
  // The two level tables differ in form: a campaign row gets the fixed names, while a quest row
  // brings its own names for two values.
  if (funnel == kMission) {
    if (const auto row = ConfS3LevelData::Get(sn)) SendInFull(*row, step);
  } else if (const auto row = ConfQuestLevelData::Get(sn)) {
    // The second name serves for the wave or, when there is none, for the revives. In level 12,
    // killing wave 3 sends 12 and 3, winning with 1 revive sends 12 and 1, and entering sends 12
    // alone.
    Send(*row, {{row->value1, step.level}, {row->value2, step.wave ? step.wave : step.revive}});
  }
}

// The funnel is a run-time argument, so every branch is compiled for every table. A new step table
// therefore needs a `value1` in its row even if only event quests use it.
template <class StepTable>
void Report(Funnel funnel, int sn, const Step& step) {
  const auto row = StepTable::Get(sn);
  if (funnel == kEventQuest) {
    // With no row an event quest sends nothing, whether or not it has a level, because this branch
    // never reaches the level tables.
    if (row) SendInFull(*row, step);
  } else if (row) {
    // A row of the step's own table sends no level. The wave has a fixed name and the revives take
    // theirs from the row; a step with neither, such as entering, sends an event without members.
    Send(*row, {{"wave", step.wave}, {row->value1, step.revive}});
  } else if (step.level) {
    ReportByLevelTable(funnel, sn, step);
  }
}

}  // namespace

void DataCollectionManager::EnterMissionCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfEnterMissionData>(kMission, sn, {.level = levelId});
}
void DataCollectionManager::AttackMissionCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfAttackMissionData>(kMission, sn, {.level = levelId});
}
void DataCollectionManager::FirstEnterBattleCollection(int sn) {
  HOTFIX(this, sn);
  // The Step is empty, so the event can come only from a row of ConfLevelFirstEnterBattle and has
  // no members.
  Report<ConfLevelFirstEnterBattle>(kMission, sn, {});
}
void DataCollectionManager::EnterBattleCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfLevelEnterBattle>(kMission, sn, {.level = levelId});
}
void DataCollectionManager::FirstKillWaveCollection(int sn, int wave) {
  HOTFIX(this, sn, wave);
  // The wave is known but the level is not, so here too a missing row ends the report.
  Report<ConfLevelFirstKillWave>(kMission, sn, {.wave = wave});
}
void DataCollectionManager::KillWaveCollection(int sn, int wave, int levelId) {
  HOTFIX(this, sn, wave, levelId);
  // With its own row this sends the wave alone. The level matters only if `sn` turns out to be a
  // row of ConfS3LevelData, where both are sent.
  Report<ConfLevelKillWave>(kMission, sn, {.level = levelId, .wave = wave});
}
void DataCollectionManager::WinMissionDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  // Winning, victory and failure differ only in their table. With an own row the revives go under
  // that row's `value1`; from the level table they go out as revive, beside levelDataSn.
  Report<ConfWinMissionData>(kMission, sn, {.level = levelId, .revive = revive});
}
void DataCollectionManager::VictoryMissionDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  Report<ConfVictoryMissionData>(kMission, sn, {.level = levelId, .revive = revive});
}
void DataCollectionManager::FailedMissionDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  Report<ConfFailedMissionData>(kMission, sn, {.level = levelId, .revive = revive});
}

void DataCollectionManager::EnterQuestCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfEnterQuestData>(kQuest, sn, {.level = levelId});
}
void DataCollectionManager::AttackQuestCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfAttackQuestData>(kQuest, sn, {.level = levelId});
}
void DataCollectionManager::QuestFirstEnterBattleCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  // Unlike its campaign counterpart this has the level, so `sn` may also be a row of
  // ConfQuestLevelData.
  Report<ConfQuestFirstEnterBattle>(kQuest, sn, {.level = levelId});
}
void DataCollectionManager::QuestEnterBattleCollection(int sn, int levelId) {
  HOTFIX(this, sn, levelId);
  Report<ConfQuestEnterBattle>(kQuest, sn, {.level = levelId});
}
void DataCollectionManager::FirstQuestFirstKillWave(int sn, int wave, int levelId) {
  HOTFIX(this, sn, wave, levelId);
  // The first wave killed is reported with its level too, so both quest wave events can fall back
  // on the level table.
  Report<ConfQuestFirstKillWave>(kQuest, sn, {.level = levelId, .wave = wave});
}
void DataCollectionManager::QuestKillWaveCollection(int sn, int wave, int levelId) {
  HOTFIX(this, sn, wave, levelId);
  Report<ConfQuestKillWave>(kQuest, sn, {.level = levelId, .wave = wave});
}
void DataCollectionManager::WinQuestDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  Report<ConfWinQuestData>(kQuest, sn, {.level = levelId, .revive = revive});
}
void DataCollectionManager::VictoryQuestDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  Report<ConfVictoryQuestData>(kQuest, sn, {.level = levelId, .revive = revive});
}
void DataCollectionManager::FailedQuestDataCollection(int sn, int revive, int levelId) {
  HOTFIX(this, sn, revive, levelId);
  Report<ConfFailedQuestData>(kQuest, sn, {.level = levelId, .revive = revive});
}

void DataCollectionManager::EnterEQuestDataCollection(int sn, int levelDataSn) {
  HOTFIX(this, sn, levelDataSn);
  // From here on the fixed names of SendInFull apply, and the level is sent every time the row
  // exists.
  Report<ConfEnterEQuestData>(kEventQuest, sn, {.level = levelDataSn});
}
void DataCollectionManager::AttackEQuestDataCollection(int sn, int levelDataSn) {
  HOTFIX(this, sn, levelDataSn);
  Report<ConfAttackEQuestData>(kEventQuest, sn, {.level = levelDataSn});
}
void DataCollectionManager::EQuestFirstEnterBattleCollection(int sn, int levelDataSn) {
  HOTFIX(this, sn, levelDataSn);
  Report<ConfEQuestFirstEnterBattle>(kEventQuest, sn, {.level = levelDataSn});
}
void DataCollectionManager::EQuestEnterBattleCollection(int sn, int levelDataSn) {
  HOTFIX(this, sn, levelDataSn);
  Report<ConfEQuestEnterBattle>(kEventQuest, sn, {.level = levelDataSn});
}
void DataCollectionManager::EQuestFirstKillWaveCollection(int sn, int levelDataSn, int wave) {
  HOTFIX(this, sn, levelDataSn, wave);
  Report<ConfEQuestFirstKillWave>(kEventQuest, sn, {.level = levelDataSn, .wave = wave});
}
void DataCollectionManager::EQuestKillWaveCollection(int sn, int levelDataSn, int wave) {
  HOTFIX(this, sn, levelDataSn, wave);
  Report<ConfEQuestKillWave>(kEventQuest, sn, {.level = levelDataSn, .wave = wave});
}
void DataCollectionManager::WinEQuestDataCollection(int sn, int levelDataSn, int revive, int score,
                                                    int highscore) {
  HOTFIX(this, sn, levelDataSn, revive, score, highscore);
  // The end of an event quest fills every field but the wave, so its event has levelDataSn,
  // revive, score and highscore, even where a value is 0.
  Report<ConfWinEQuestData>(
      kEventQuest, sn,
      {.level = levelDataSn, .revive = revive, .score = score, .highscore = highscore});
}
void DataCollectionManager::VictoryEQuestDataCollection(int sn, int levelDataSn, int revive,
                                                        int score, int highscore) {
  HOTFIX(this, sn, levelDataSn, revive, score, highscore);
  Report<ConfVictoryEQuestData>(
      kEventQuest, sn,
      {.level = levelDataSn, .revive = revive, .score = score, .highscore = highscore});
}
void DataCollectionManager::FailedEQuestDataCollection(int sn, int levelDataSn, int revive,
                                                       int score, int highscore) {
  HOTFIX(this, sn, levelDataSn, revive, score, highscore);
  Report<ConfFailedEQuestData>(
      kEventQuest, sn,
      {.level = levelDataSn, .revive = revive, .score = score, .highscore = highscore});
}
