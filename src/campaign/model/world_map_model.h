// The player's way through the campaign: five season maps, their chapters and levels, and what has
// been passed and claimed. Battles run in the script layer, which reports each pass.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "campaign/map_params.h"
#include "campaign/model/chapter_info.h"
#include "core/singleton.h"
#include "protocol/messages_fwd.h"

// A season's number is also the id of its map.
enum class Season { S1 = 1, S2, S3, S4, S5 };

struct WorldMapData {
  void SetChapterInfo(const ChapterInfo& chapter);
  int GetLastChapterId() const;

  int Id = 0;
  std::vector<int> ChapterIds;
};

class WorldMapModel final : public Singleton<WorldMapModel> {
 public:
  static constexpr int kSeasons = 5;

  WorldMapModel() { InitConfig(); }

  // Builds the records from the tables. Those that exist already are kept.
  void InitConfig();
  static void ClearData();

  // Empty for an unknown id.
  Ptr<const WorldMapData> GetWorldMapData(int mapId) const;
  Ptr<const WorldMapData> CurWorldMapData() const;
  ChapterPtr GetChapterInfo(int chapterId) const;
  // The number a chapter is shown by: its place in its season's map, as its marker and its
  // header count; the id itself for a chapter of no map.
  int ChapterNumber(int chapterId) const;
  LevelPtr GetLevelInfo(int levelId) const;
  std::vector<ChapterPtr> CurChapterInfoList() const;

  // The map's last chapter that is unlocked, else its last that is passed, else null.
  ChapterPtr GetCurChapterInfo(int mapId) const;
  // True once one of the map's chapters is open; the first map always is.
  bool IsMapReached(int mapId) const;
  // That of the first map, as it was when first read after the login.
  ChapterPtr CurChapterInfo();
  int CurChapterId();
  LevelPtr CurLevelInfo();
  int CurLevelId();

  bool IsPassLevel(int levelId) const;
  void SetPassLevel(int levelId);
  // Of the first map only.
  const std::vector<int>& PassNomalLevelIds() const { return passed_normal_; }
  const std::vector<int>& GetPassHardLevels(Season season) { return passed_hard_[season]; }
  const std::vector<int>& GetPassLegendLevels(Season season) { return passed_legend_[season]; }

  // The level whose pass completes the season; 0 while the constants name none. Once named, it
  // is kept for the life of the model.
  int CompleteLevelId(Season season) const;
  bool IsComplete(Season season) const;

  bool IsReceiveChapterBox(int chapterId) const;
  void SetReceiveChapterBox(int chapterId);

  void SCStageLevelInfoInit(const msg::SCStageLevelInfoInit& init);
  void SCObtainChapterBoxReward(const msg::SCObtainChapterBoxReward& reply);
  // Fetches the art of coming stories once the player is well into the chapter.
  void CheckStoryResDownload();

  WorldMapState CurWorldMapState() const { return state_; }
  void SetWorldMapState(WorldMapState state) { state_ = state; }
  // Where the season's map was last scrolled to.
  Vec2 CurWorldMapPoint(Season season = Season::S1) const;
  void SetWorldMapPoint(Vec2 point, Season season = Season::S1);
  // Moves the first map's view to the current chapter.
  void RefreshWorldMapPoint();

  int CurMapId = 1;
  // The next entry into a map centres on the current chapter, not on the saved point.
  bool IsMapSwitch = false;
  // The next entry into the first map goes on to the alliance's titan that stands on it.
  bool IsMoveToTitan = false;

 private:
  static size_t Slot(Season season) { return static_cast<size_t>(season) - 1; }
  std::vector<ChapterPtr> ChaptersOf(int mapId) const;

  std::map<int, WorldMapData> maps_;
  std::map<int, ChapterPtr> chapters_;
  std::map<int, LevelPtr> levels_;
  ChapterPtr current_chapter_;

  std::set<int> passed_;
  std::vector<int> passed_normal_;
  std::map<Season, std::vector<int>> passed_hard_;
  std::map<Season, std::vector<int>> passed_legend_;
  std::set<int> claimed_boxes_;

  mutable std::array<int, kSeasons> complete_level_ids_{};

  WorldMapState state_ = WorldMapState::WorldMap;
  std::array<Vec2, kSeasons> points_{{{0, 0}, {0, 0}, {0, 0}, {-1080, 960}, {-1080, 960}}};
};
