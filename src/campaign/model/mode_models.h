// The client's view of three modes that run in the script layer: the quest map, the new PvE mode
// and the tower. The layer keeps the values current, and supplies the operations that have a slot.
#pragma once

#include <string>
#include <vector>

#include "campaign/map_params.h"
#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfImpact;
struct ConfSkill;

class QuestMapModel final : public Singleton<QuestMapModel> {
 public:
  // What the quest map shows when it is next entered.
  QuestMapState CurQuestMapState() const { return state_; }
  void SetCurQuestMapState(QuestMapState state) { state_ = state; }
  // Makes the next entry show the mine war.
  void SetMineWarQuestPoint();
  void SetNewbieQuestLevelInfo(const std::vector<msg::DBeginnerQuestInfo>& infos);
  static void ClearData();

  int questRedDot = 0;  // Added to the quest button's badge.
  int NewbieQuestId = 0;

 private:
  QuestMapState state_ = QuestMapState::None;
};

// A quest's buff, as it is shown.
struct QuestBuffVO {
  explicit QuestBuffVO(const ConfSkill& row);

  int sn() const;
  std::string icon() const;
  std::string name() const;
  std::string des() const;

  Ptr<const ConfSkill> skill;
  Ptr<const ConfImpact> impact;  // Its first on friends, if any.
};

class NewPveModel final : public Singleton<NewPveModel> {
 public:
  void GetChestReward();
  void RecordCompleteLevel();
  static void ClearData();

  int LeftTime = 0;
  int QuestState = 0;
  bool IsOpen = false;
  int CurrentLevel = 1;
  int CurrentState = 0;
  int CurrentPoint = 0;
};

class RadodivTowerModel final : public Singleton<RadodivTowerModel> {
 public:
  // Skill ids.
  const std::vector<int>& GetBlessList() const { return blesses_; }
  void SetBlessList(std::vector<int> skills) { blesses_ = std::move(skills); }

 private:
  std::vector<int> blesses_;
};
