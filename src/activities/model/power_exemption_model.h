// The boon: a timed puzzle whose pieces are won in the levels of one campaign map.
#pragma once

#include <optional>
#include <vector>

#include "core/singleton.h"
#include "protocol/activities.pb.h"
#include "protocol/messages_fwd.h"

class PowerExemptionModel final : public Singleton<PowerExemptionModel> {
 public:
  // -1 while the server has the activity switched off.
  int DesignateMapID() const;
  void SetDesignateMapID(int map) { designate_map_ = map; }
  // The number of pieces.
  int maxNum() const;
  // In seconds of the server's clock; -1 without an activity.
  int EndTime() const;

  bool IsPowerExemptionActivity(int mapID) const;
  bool PuzzleButtonState() const;
  // The puzzle is complete and its reward unclaimed.
  bool EffectCanShow() const;
  // Opens the puzzle, once for each activity.
  void FirstShowAnim();

  void OnSCRurozuviBoonInfo(const msg::SCRurozuviBoonInfo& info);
  void OnSCRurozuviBoonUpdate(const msg::SCRurozuviBoonUpdate& update);
  void OnSCRurozuviPuzzleReward(const msg::SCRurozuviPuzzleReward& reply);
  static void OnCSRurozuviPuzzleReward();

  // ---- For the battle

  static bool CanChangeName(int pos);
  // The wave that holds a piece, below `range`. Drawn once ModelChangeState allows it; else -1.
  int GetRandomWaveAmount(int levelId, int range);
  void GetClearRemain();
  // The place of an enemy that is no boss; 0 when all are.
  static int GetRandomIndexBySn(const std::vector<int>& enemies);
  static int GetRandomIndexByDBattle(const std::vector<msg::DBattleMonster>& enemies);

  std::optional<msg::SCRurozuviBoonInfo> mSCRurozuviBoonInfo;
  int puzzleNewCount = 0;  // Won since the map last showed them.
  int RemainWave = 0;
  bool ModelChangeState = false;

 private:
  bool IsRunning() const;

  int designate_map_ = 2;
  int random_wave_amount_ = 0;
};
