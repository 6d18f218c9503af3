// The five season maps. Each shows its chapters on the season's art; the player pans and zooms it,
// and a tap on an open chapter zooms in on it and lays its levels over it in the chapter window.
// The screens differ only in the facts of WorldMapSeason.
#pragma once

#include <memory>
#include <vector>

#include "campaign/map_params.h"
#include "campaign/model/chapter_info.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/ui_window.h"

#include "engine/input/pointer_event.h"

class AllianceTitanBossItemScript;
class UTweenPosition;
class WorldMapChapterItemScript;
enum class Season;

// The ground of a map: a press on it lets the map be dragged.
class WorldMapGround final : public Component, public PressHandler {
 private:
  void OnPointerDown(const PointerEvent& event) override;
};

struct WorldMapSeason {
  int mapId = 1;
  int slots = 0;  // Chapter markers in the template; the map's chapters must fill them all.
  bool refreshes_puzzle = false;
  bool frames_fade = false;     // Puzzle frames follow the markers' fading.
  bool posts_puzzle = false;    // The return to the map asks the puzzle to update.
  bool puzzle_at_open = false;  // Listens for the puzzle's end when it opens, not with its data.
};

class WorldMapScreen : public UIScreen {
 public:
  using Param = WorldMapParam;

  explicit WorldMapScreen(WorldMapSeason season) : season_(season) {}

  void EnterWorldMap();
  void EnterChapter(int chapterId, bool isEffect);
  void EnterMapChapter(const ChapterPtr& chapterInfo, bool isEffect);

  ::WorldMapState CurrentState() const { return m_WorldMapState; }
  Ref<ScreenMoveCtl> MoveCtl() const;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  void OnDispose() override;

  void Init();
  void InitData();
  void OpenData();
  void AddListener();
  void UpdateData();
  void UpdateView();
  void UpdateWorldMapState();

  float SetWorldMapScale(float oldScale) const;
  void SetMapScale(float value, bool play, float duration);
  Vec2 SetWorldMapPoint();
  Vec2 SetScreenPoint(Vec2 oldPoint);
  Vec2 SlidePoint(Vec2 point);
  void SetMapPoint(Vec2 point, bool play, float duration);
  void SetChapterAlpha(float value, bool play, float duration);
  void SetScreenMove(bool value);
  void SetWorldMapState(::WorldMapState worldMapState);
  void RecordScreenPoint();

  void OnChapterToMap();
  void OnChangeSeasonTween();
  void OnMoveToTitan();
  void OnScreenActive(const Payload& value);
  void OnEnterChapter(const Payload& value);
  void OnChapterLevelRefreshBox();
  void UpdateFrame();
  void OnChapterTap(const ChapterPtr& chapter, Ref<Node> marker);
  Ref<Node> MarkerOf(int chapterId) const;
  void UpdateSeasonWays();
  void ShowSeasonWay(std::string_view button, int mapId);

  ChapterPtr CentringChapter() const;
  Vec2 SavedPoint() const;
  void SavePoint(Vec2 point);
  ::Season CurSeason() const;

  WorldMapSeason season_;
  Ref<Node> Rect_MapRoot;
  Ref<Node> Rect_MapImage;
  // The season's road from chapter to chapter, which fades with the chapters.
  Ref<Node> Image_Road;
  Ref<Node> Rect_MapList;
  std::vector<Ref<WorldMapChapterItemScript>> WorldMapChapterItems;
  Ref<Node> Rect_View;
  Ref<UTweenPosition> TweenPos;
  // The alliance's titan, on the first map only.
  Ref<AllianceTitanBossItemScript> titan_marker_;
  Ref<Node> Transform_Touch;
  // The ways to the maps before and after this one.
  Ref<Node> Rect_Seasons;
  bool m_IsFrist = true;
  std::vector<ChapterPtr> m_ChapterInfoList;
  std::unique_ptr<ScreenMoveCtl> m_ScreenMoveCtl;
  ::WorldMapState m_WorldMapState = ::WorldMapState::None;
  int m_ChapterId = 0;
  int shown_chapter_ = 0;  // The chapter whose levels are shown, or were last.
  bool m_IsEffect = false;
};

class Screen_WorldMapScript final : public WorldMapScreen {
 public:
  Screen_WorldMapScript() : WorldMapScreen({.mapId = 1, .slots = 24}) {}
};

class Screen_WorldMapS2 final : public WorldMapScreen {
 public:
  Screen_WorldMapS2()
      : WorldMapScreen({.mapId = 2,
                        .slots = 24,
                        .refreshes_puzzle = true,
                        .frames_fade = true,
                        .posts_puzzle = true}) {}
};

class Screen_WorldMapS3 final : public WorldMapScreen {
 public:
  Screen_WorldMapS3()
      : WorldMapScreen(
            {.mapId = 3, .slots = 30, .refreshes_puzzle = true, .puzzle_at_open = true}) {}
};

class Screen_WorldMapS4 final : public WorldMapScreen {
 public:
  Screen_WorldMapS4() : WorldMapScreen({.mapId = 4, .slots = 42, .refreshes_puzzle = true}) {}
};

class Screen_WorldMapS5 final : public WorldMapScreen {
 public:
  Screen_WorldMapS5() : WorldMapScreen({.mapId = 5, .slots = 33, .refreshes_puzzle = true}) {}
};
