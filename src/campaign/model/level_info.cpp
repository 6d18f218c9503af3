/*
 * Answers questions about one level from its table row and, for progress, from the passes that the
 * world map model holds. SetLevelInfo must run first, since the getters read the row without a
 * check. State is worked out again on each call, so a newly recorded pass shows at once.
 */
#include "campaign/model/level_info.h"

#include <algorithm>

#include "campaign/model/world_map_model.h"
#include "config/tables/conf_level_info.h"
#include "script/hot_fix.h"

namespace {

// A level that names more never unlocks by itself.
constexpr size_t kMostPrerequisites = 2;

// A list with fewer than two numbers gives a default point; numbers after the second are ignored.
Vec2 PointOf(const std::vector<int>& xy) { return xy.size() < 2 ? Vec2() : Vec2(xy[0], xy[1]); }

}  // namespace

void LevelInfo::SetLevelInfo(const ::ConfLevelInfo& row) {
  ConfLevelInfo = &row;
  Id = row.sn;
  MapId = row.isFormal;
  ChapterId = row.chapter;
}

int LevelInfo::Index() const { return ConfLevelInfo->stage; }

LevelMode LevelInfo::LevelMode() const {
  // The leading :: is needed because inside the struct the plain name means the method.
  const auto mode = static_cast<::LevelMode>(ConfLevelInfo->difficult);
  return mode == ::LevelMode::Hard || mode == ::LevelMode::Legend ? mode : ::LevelMode::Nomal;
}

LevelType LevelInfo::LevelType() const { return static_cast<::LevelType>(ConfLevelInfo->type); }

// A recorded pass wins over unmet prerequisites. An empty list unlocks at once; with three ids the
// answer is Lock even when all three are passed.
LevelState LevelInfo::LevelState() const {
  if (IsPassLevel(Id)) return ::LevelState::Pass;
  const std::vector<int>& needed = ConfLevelInfo->unlock;
  return needed.size() <= kMostPrerequisites && std::ranges::all_of(needed, IsPassLevel)
             ? ::LevelState::Unlock
             : ::LevelState::Lock;
}

int LevelInfo::Coin() const { return ConfLevelInfo->coinNum; }
Vec2 LevelInfo::Pos() const { return Vec2(ConfLevelInfo->posX, ConfLevelInfo->posY); }
Vec2 LevelInfo::PointPos1() const { return PointOf(ConfLevelInfo->p1xy); }
Vec2 LevelInfo::PointPos2() const { return PointOf(ConfLevelInfo->p2xy); }
Vec2 LevelInfo::PointPos3() const { return PointOf(ConfLevelInfo->p3xy); }

bool LevelInfo::IsPassLevel(int levelId) { return WorldMapModel::Instance().IsPassLevel(levelId); }
