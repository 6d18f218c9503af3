/*
 * Works out what the player sees of a chapter: whether it is open, passed or locked, whether its
 * box can be claimed, its coins and its current level. SetChapterInfo must come first, since most
 * getters read the config row it stores; SetLevelInfo then files level ids by mode. Only ids are
 * kept, and levels and progress are fetched from WorldMapModel on each read, so nothing has to be
 * refreshed after a level is passed.
 */
#include "campaign/model/chapter_info.h"

#include <limits>

#include "campaign/model/world_map_model.h"
#include "config/game_config.h"
#include "config/tables/conf_chapter_list.h"
#include "core/date_time.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "util/id_list.h"

namespace {

// Needs both the test setting and a non-zero preference of this very player: for player 7 the key
// is WorldMapUnlock7.
bool AreAllOpenForTesting() {
  return GameConfigManager::Instance().TestPattern &&
         Service<Preferences>().GetInt(Format("WorldMapUnlock{0}", PlayerFacts::Instance().id())) !=
             0;
}

}  // namespace

// Keeps the row's address, not a copy, so the row must outlive the chapter.
void ChapterInfo::SetChapterInfo(const ::ConfChapterList& row) {
  ConfChapterList = &row;
  Id = row.sn;
  MapId = row.isFormal;
}

// Whatever is neither Hard nor Legend counts as normal. The order of calls matters, because the
// first and last ids filed are taken as the chapter's first and last levels. A second level with
// the same stage index replaces the first in id_by_stage.
void ChapterInfo::SetLevelInfo(const LevelInfo& level) {
  const LevelMode kind = level.LevelMode();
  Mode& mode = kind == LevelMode::Hard ? hard_ : kind == LevelMode::Legend ? legend_ : normal_;
  AddIdOnce(mode.ids, level.Id);
  mode.id_by_stage[level.Index()] = level.Id;
}

std::string ChapterInfo::Name() const { return Tr(ConfChapterList->chapterName); }
std::string ChapterInfo::NumName() const { return Tr(ConfChapterList->chapterNumber); }

// The order decides: a chapter whose date is still ahead is NotOpen even if its last level is
// passed. An unlock of 0 means that no earlier level is needed.
ChapterState ChapterInfo::ChapterState() const {
  if (OpenTime() > 0) return ::ChapterState::NotOpen;
  if (!normal_.ids.empty() && IsPassLevel(normal_.ids.back())) return ::ChapterState::Pass;
  const int needed = ConfChapterList->unlock;
  return needed == 0 || IsPassLevel(needed) ? ::ChapterState::Unlock : ::ChapterState::Lock;
}

// Unlike the chapter's own unlock, a chapterBoxUnlock of 0 leaves the box locked.
ChapterBoxState ChapterInfo::ChapterBoxState() const {
  if (IsReceiveChapterBox(Id)) return ::ChapterBoxState::Receive;
  const int needed = ConfChapterList->chapterBoxUnlock;
  return needed != 0 && IsPassLevel(needed) ? ::ChapterBoxState::Unlock : ::ChapterBoxState::Lock;
}

// With an opening at second 1000, a clock at 400 gives 600 and a clock at 1500 gives -500. The
// result is clamped to int, as a far date would not fit. An unreadable date gives the largest int,
// so the chapter reads as NotOpen.
int ChapterInfo::OpenTime() const {
  const std::string& opening = ConfChapterList->chapterOpen;
  if (opening.empty() || AreAllOpenForTesting()) return 0;
  try {
    const double opens_at = (DateTime::Parse(opening) - DateTime::UnixEpoch()).TotalSeconds();
    return SaturateCast<int>(opens_at - PlayerInfoModel::Instance().CurrentTimestamp());
  } catch (const std::invalid_argument&) {
    LogWarning("Chapter {} stays closed: \"{}\" is no date", Id, opening);
    return std::numeric_limits<int>::max();
  }
}

int ChapterInfo::MaxCoin() const { return ConfChapterList->coinNum; }

int ChapterInfo::CurCoin() const {
  int coins = 0;
  for (const Mode* mode : {&normal_, &hard_, &legend_}) {
    for (const LevelPtr& level : mode->Levels()) {
      if (IsPassLevel(level->Id)) coins += level->Coin();
    }
  }
  return coins;
}

// If a stage is worth 3 coins in each of three modes and only the normal one is passed, this gives
// 3 of 9. A mode whose level is not found adds nothing.
ChapterInfo::Coins ChapterInfo::GetLevelCoinNum(int index) const {
  Coins coins;
  for (const Mode* mode : {&normal_, &hard_, &legend_}) {
    const LevelPtr level = GetLevelInfo(mode->IdAt(index));
    if (!level) continue;
    coins.maxNum += level->Coin();
    if (IsPassLevel(level->Id)) coins.curNum += level->Coin();
  }
  return coins;
}

float ChapterInfo::MapScale() const { return ConfChapterList->mapScale; }

Vec2 ChapterInfo::Pos() const { return -Vec2(ConfChapterList->mapPosX, ConfChapterList->mapPosY); }

Vec2 ChapterInfo::ScalePos() const {
  return -Vec2(ConfChapterList->iconPosX, ConfChapterList->iconPosY) * MapScale();
}

// Later matches overwrite earlier ones: with levels passed, unlocked, locked, the second is
// returned. With all passed, the last one stays.
LevelPtr ChapterInfo::CurLevelInfo() const {
  LevelPtr current = GetLastLevelInfo();
  for (const LevelPtr& level : normal_.Levels()) {
    if (level->LevelState() == LevelState::Unlock) current = level;
  }
  return current;
}

LevelPtr ChapterInfo::GetFristLevelInfo() const {
  return normal_.ids.empty() ? nullptr : GetLevelInfo(normal_.ids.front());
}

LevelPtr ChapterInfo::GetLastLevelInfo() const {
  return normal_.ids.empty() ? nullptr : GetLevelInfo(normal_.ids.back());
}

bool ChapterInfo::IsLastLevel(int index) const {
  const LevelPtr last = GetLastLevelInfo();
  return last && last->Index() == index;
}

ChapterInfo::StageLevels ChapterInfo::GetLavelInfos(int index) const {
  return {normal_.IdAt(index), hard_.IdAt(index), legend_.IdAt(index)};
}

bool ChapterInfo::IsReceiveChapterBox(int chapterId) {
  return WorldMapModel::Instance().IsReceiveChapterBox(chapterId);
}

LevelPtr ChapterInfo::GetLevelInfo(int levelId) {
  return WorldMapModel::Instance().GetLevelInfo(levelId);
}

std::vector<LevelPtr> ChapterInfo::Mode::Levels() const {
  HOTFIX_RETURN(this);
  std::vector<LevelPtr> levels;
  for (const int id : ids) {
    if (LevelPtr level = GetLevelInfo(id)) levels.push_back(std::move(level));
  }
  return levels;
}

int ChapterInfo::Mode::IdAt(int stage) const {
  HOTFIX_RETURN(this, stage);
  const auto found = id_by_stage.find(stage);
  return found == id_by_stage.end() ? 0 : found->second;
}
