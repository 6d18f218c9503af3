// What the map screens are opened with.
#pragma once

enum class WorldMapState { None, WorldMap, ChapterLevel };

// For the world map of any season.
struct WorldMapParam {
  ::WorldMapState WorldMapState = ::WorldMapState::WorldMap;
  int ChapterId = 0;
  bool IsEffect = false;
};

enum class QuestMapState { None, QuestMap, QuestLevel, QuestMineBattle };

struct QuestMapParam {
  ::QuestMapState QuestMapState = ::QuestMapState::QuestMap;
  int QuestId = 0;
  int LevelId = 0;
  bool IsEffect = false;
  int pageId = 0;
};
