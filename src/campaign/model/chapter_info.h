// One chapter of the campaign and its levels. Every state is worked out when it is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "campaign/model/level_info.h"

struct ConfChapterList;

enum class ChapterState { None, Lock, Unlock, Pass, NotOpen };
enum class ChapterBoxState { None, Lock, Unlock, Receive };  // Unlock can be claimed.

class ChapterInfo {
 public:
  struct Coins {
    int curNum = 0;
    int maxNum = 0;
  };

  // 0 where a mode has none.
  struct StageLevels {
    int nomalLevelId = 0;
    int hardLevelId = 0;
    int legendLevelId = 0;
  };

  void SetChapterInfo(const ::ConfChapterList& row);
  // Files the level under its mode.
  void SetLevelInfo(const LevelInfo& level);

  std::string Name() const;
  std::string NumName() const;
  ::ChapterState ChapterState() const;
  ::ChapterBoxState ChapterBoxState() const;
  // Seconds until it opens; 0 or less once it has.
  int OpenTime() const;

  int MaxCoin() const;
  int CurCoin() const;
  // Of all modes of one stage together.
  Coins GetLevelCoinNum(int index) const;

  float MapScale() const;
  // The map offsets that bring it into view, zoomed out and zoomed in.
  Vec2 Pos() const;
  Vec2 ScalePos() const;

  // These are normal levels, and null when there is none. The current one is the last that is
  // unlocked but not passed, else the last of all.
  LevelPtr CurLevelInfo() const;
  LevelPtr GetFristLevelInfo() const;
  LevelPtr GetLastLevelInfo() const;
  bool IsLastLevel(int index) const;

  std::vector<LevelPtr> GetNomalLevelInfoList() const { return normal_.Levels(); }
  std::vector<LevelPtr> GetHardLevelInfoList() const { return hard_.Levels(); }
  const std::vector<int>& HardLevelIds() const { return hard_.ids; }
  StageLevels GetLavelInfos(int index) const;

  static bool IsPassLevel(int levelId) { return LevelInfo::IsPassLevel(levelId); }
  static bool IsReceiveChapterBox(int chapterId);
  static LevelPtr GetLevelInfo(int levelId);

  int MapId = 0;
  int Id = 0;
  int Index = 0;  // Its place in the map, from 1; 0 outside the five maps.
  Ptr<const ::ConfChapterList> ConfChapterList;

 private:
  struct Mode {
    std::vector<LevelPtr> Levels() const;
    int IdAt(int stage) const;

    std::vector<int> ids;
    std::map<int, int> id_by_stage;
  };

  Mode normal_;
  Mode hard_;
  Mode legend_;
};

using ChapterPtr = std::shared_ptr<ChapterInfo>;
