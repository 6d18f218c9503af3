// Takes the player from one main screen to another, and on to a place in it:
//
//   JumpManager::Instance().Jump(eJumpType::HomeGrid, {slot_id, false});
//
// With `isMask` the screen changes behind a fade to black, which lifts once the new one is open.
#pragma once

#include "core/singleton.h"
#include "engine/base/payload.h"

// Each with the arguments that Jump takes for it; those in brackets may be left out.
enum class eJumpType {
  None,
  HomeBuilding,  // building id or eBuildingType, [mask = true]
  HomeGrid,      // slot id, move flag, [mask = true]
  MapS1Chapter,  // [chapter = the current one, effect, mask], as for the other seasons
  MapS2Chapter,
  QuestMap,  // [quest id, level id, effect, mask]
  MineWar,   // Only closes the windows.
  MapS3Chapter,
  MapS4Chapter,
  MapS5Chapter,
};

class JumpManager final : public Singleton<JumpManager> {
 public:
  void Jump(eJumpType type, const Payload::List& datas = {});
  // As MapS1Chapter, on the map of the current season.
  void JumpMapChapter(const Payload::List& datas = {});

  void EnterHomeScreen(bool isMask = true, bool isHideAllWindow = true);
  void EnterQuestScreen(bool isMask, int questId = 0, int levelId = 0, bool isEffect = false);
  void EnterQuestMineBattleScreen(bool isMask, bool isLevelInfo, int pageId, bool isEffect);

  // The map of the current season, or of the last before it that is on the device.
  void EnterMapScreen(bool isMask, int chapterId = 0, bool isEffect = false);
  // False when that map is the current screen already.
  bool EnterMapS1Screen(bool isMask, int chapterId, bool isEffect, bool isHideAllWindow = true);
  bool EnterMapS2Screen(bool isMask, int chapterId, bool isEffect);
  bool EnterMapS3Screen(bool isMask, int chapterId, bool isEffect);
  bool EnterMapS4Screen(bool isMask, int chapterId, bool isEffect);
  bool EnterMapS5Screen(bool isMask, int chapterId, bool isEffect);

  // The season whose map this player last entered on this device.
  int WorldMapSeason();
  void SaveSeason(int season);

  static bool S2ResourceNeedDownLoad();
  static bool S3ResourceNeedDownLoad();
  static bool S4ResourceNeedDownLoad();
  static bool S5ResourceNeedDownLoad();

  // Each tells the open screen where a jump wants to go, once.
  void CheckHomeJump();
  void CheckMapJump();
  void CheckQuestMapJump();

  static void ClearData();

  bool ChangeToScreenIsWorldMap() const;

  // Where the latest jump goes.
  int ChangeToScreen = 0;

 private:
  struct GridTarget {
    int id = 0;
    bool is_move = false;
  };
  struct ChapterTarget {
    int id = 0;
    bool is_effect = false;
  };
  struct QuestTarget {
    int id = 0;
    int level_id = 0;
    bool is_effect = false;
  };

  static bool NeedsDownload(int season);

  void JumpHome(bool mask);
  void JumpToChapter(int season, const Payload::List& datas);
  void JumpToQuest(const Payload::List& datas);
  bool EnterSeason(int season, bool mask, ChapterTarget chapter, bool hide_windows = true);
  void ChangeScreen(int screen, Payload data, bool mask);

  Payload building_;
  GridTarget grid_;
  ChapterTarget chapter_;
  QuestTarget quest_;
  int season_ = 0;  // 0 until it is read.
};
