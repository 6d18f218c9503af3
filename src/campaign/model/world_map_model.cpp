/*
 * Builds the maps, chapters and levels from the tables, then lays the player's passes and claimed
 * boxes over them. Tables are read at construction and again when the server's stage list arrives,
 * which also resets progress. Lookups by id feed the current chapter, and that leads to the
 * current level. The current chapter of the first map is cached, so progress must be loaded before
 * it is first asked for.
 */
#include "campaign/model/world_map_model.h"

#include "campaign/reward_box.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_level_info.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "home/model/watchtower_model.h"
#include "protocol/campaign.pb.h"
#include "script/hot_fix.h"
#include "util/id_list.h"

namespace {

constexpr int kFirstMap = static_cast<int>(Season::S1);
constexpr int kStoryDownloadStage = 4;

// Gives null for an unknown id and adds no entry, as operator[] would; it also works on const
// maps.
template <class Record>
std::shared_ptr<Record> Find(const std::map<int, std::shared_ptr<Record>>& records, int id) {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : found->second;
}

// Reuses a record that exists, so shared pointers handed out earlier stay current when the tables
// are read again.
template <class Record>
Record& FindOrAdd(std::map<int, std::shared_ptr<Record>>& records, int id) {
  std::shared_ptr<Record>& record = records[id];
  if (!record) record = std::make_shared<Record>();
  return *record;
}

}  // namespace

void WorldMapData::SetChapterInfo(const ChapterInfo& chapter) {
  HOTFIX(this, chapter);
  AddIdOnce(ChapterIds, chapter.Id);
}

void WorldMapModel::InitConfig() {
  HOTFIX(this);
  // Each map starts afresh with no chapters, so a second run counts their places from 1 again.
  for (int id = kFirstMap; id <= kSeasons; ++id) maps_[id] = {.Id = id};
  for (const ConfChapterList& row : ConfChapterList::array()) {
    ChapterInfo& chapter = FindOrAdd(chapters_, row.sn);
    chapter.SetChapterInfo(row);
    if (const auto map = maps_.find(chapter.MapId); map != maps_.end()) {
      map->second.SetChapterInfo(chapter);
      // The size after adding is the chapter's place: the third chapter added to a map gets 3. A
      // chapter whose map isn't among the five gets no place here.
      chapter.Index = static_cast<int>(map->second.ChapterIds.size());
    }
  }
  // Levels come after all chapters, because each is handed to its chapter, which must already
  // exist.
  for (const ConfLevelInfo& row : ConfLevelInfo::array()) {
    LevelInfo& level = FindOrAdd(levels_, row.sn);
    level.SetLevelInfo(row);
    if (const ChapterPtr chapter = GetChapterInfo(level.ChapterId)) chapter->SetLevelInfo(level);
  }
}

Ptr<const WorldMapData> WorldMapModel::GetWorldMapData(int mapId) const {
  HOTFIX_RETURN(this, mapId);
  const auto found = maps_.find(mapId);
  // The pointer stays good when the tables are read again, since std::map doesn't move its
  // entries.
  return found == maps_.end() ? nullptr : &found->second;
}

ChapterPtr WorldMapModel::GetChapterInfo(int chapterId) const {
  HOTFIX_RETURN(this, chapterId);
  return Find(chapters_, chapterId);
}

int WorldMapModel::ChapterNumber(int chapterId) const {
  HOTFIX_RETURN(this, chapterId);
  const ChapterPtr chapter = GetChapterInfo(chapterId);
  // Chapter 12, if it is third on its map, shows as 3; without a place it shows as 12.
  return chapter && chapter->Index > 0 ? chapter->Index : chapterId;
}

LevelPtr WorldMapModel::GetLevelInfo(int levelId) const {
  HOTFIX_RETURN(this, levelId);
  return Find(levels_, levelId);
}

std::vector<ChapterPtr> WorldMapModel::ChaptersOf(int mapId) const {
  HOTFIX_RETURN(this, mapId);
  std::vector<ChapterPtr> chapters;
  if (const auto map = GetWorldMapData(mapId)) {
    // The lookup with at() finds each id, since InitConfig adds the chapter record before it lists
    // the id.
    for (const int id : map->ChapterIds) chapters.push_back(chapters_.at(id));
  }
  return chapters;
}

ChapterPtr WorldMapModel::GetCurChapterInfo(int mapId) const {
  HOTFIX_RETURN(this, mapId);
  ChapterPtr unlocked;
  ChapterPtr passed;
  // The loop runs to the end so that later chapters replace earlier ones. Pass, Pass, Unlock, Lock
  // gives the third; with all four passed it gives the fourth.
  for (const ChapterPtr& chapter : ChaptersOf(mapId)) {
    const ChapterState state = chapter->ChapterState();
    if (state == ChapterState::Unlock) unlocked = chapter;
    if (state == ChapterState::Pass) passed = chapter;
  }
  return unlocked ? unlocked : passed;
}

ChapterPtr WorldMapModel::CurChapterInfo() {
  HOTFIX_RETURN(this);
  // A null result isn't kept, so the search runs again on the next call. Once found, the chapter
  // stays until the next stage list, even if passes move the player on.
  if (!current_chapter_) current_chapter_ = GetCurChapterInfo(kFirstMap);
  return current_chapter_;
}

int WorldMapModel::CurChapterId() {
  HOTFIX_RETURN(this);
  const ChapterPtr chapter = CurChapterInfo();
  return chapter ? chapter->Id : 0;
}

LevelPtr WorldMapModel::CurLevelInfo() {
  HOTFIX_RETURN(this);
  const ChapterPtr chapter = CurChapterInfo();
  return chapter ? chapter->CurLevelInfo() : nullptr;
}

int WorldMapModel::CurLevelId() {
  HOTFIX_RETURN(this);
  const LevelPtr level = CurLevelInfo();
  return level ? level->Id : 0;
}

// Only ever adds. The id is recorded even when no table row is known, but then it enters none of
// the lists by mode.
void WorldMapModel::SetPassLevel(int levelId) {
  HOTFIX(this, levelId);
  passed_.insert(levelId);
  if (const LevelPtr level = GetLevelInfo(levelId)) {
    const auto season = static_cast<Season>(level->MapId);
    switch (level->LevelMode()) {
      case LevelMode::Hard: AddIdOnce(passed_hard_[season], levelId); break;
      case LevelMode::Legend: AddIdOnce(passed_legend_[season], levelId); break;
      default:
        // Normal passes on later maps are held in passed_ alone.
        if (season == Season::S1) AddIdOnce(passed_normal_, levelId);
    }
  }
  WatchtowerModel::Instance().SetCompleteOutposts(levelId);
}

// A cached value below 1 means not yet found, so a missing or unreadable constant is looked up
// again on each call. S2 reads S2_COMPLETE_LEVELID and keeps the result in slot 1.
int WorldMapModel::CompleteLevelId(Season season) const {
  HOTFIX_RETURN(this, season);
  int& cached = complete_level_ids_.at(Slot(season));
  if (cached < 1) {
    const auto row = ConfConstants::Get(Format("S{0}_COMPLETE_LEVELID", static_cast<int>(season)));
    if (row) cached = ParseNumber<int>(row->value).value_or(0);
  }
  return cached;
}

bool WorldMapModel::IsComplete(Season season) const {
  HOTFIX_RETURN(this, season);
  return IsPassLevel(CompleteLevelId(season));
}

void WorldMapModel::SCStageLevelInfoInit(const msg::SCStageLevelInfoInit& init) {
  HOTFIX(this, init);
  // Analytics read the model early: before the tables are up to date, and before any progress.
  InitConfig();
  // It was chosen from the old progress and must be chosen again from the new.
  current_chapter_ = nullptr;

  // SetPassLevel only adds, so without clearing, passes from an earlier list would remain.
  passed_.clear();
  passed_normal_.clear();
  passed_hard_.clear();
  passed_legend_.clear();
  for (const msg::DStageLevel& level : init.getStageLevels()) SetPassLevel(level.getLevelId());
  claimed_boxes_ = {init.getChapterBoxRewards().begin(), init.getChapterBoxRewards().end()};
  // Comes last because it picks and caches the current chapter, which needs the passes to be
  // complete.
  CheckStoryResDownload();
}

void WorldMapModel::SCObtainChapterBoxReward(const msg::SCObtainChapterBoxReward& reply) {
  HOTFIX(this, reply);
  // A refusal or a reply without a drop leaves the box unclaimed.
  if (!reply.getResult() || !reply.getDropInfo()) return;
  // Marked before the notification, so that listeners who ask about the box find it claimed.
  SetReceiveChapterBox(reply.getChapterId());
  WindowManager::ShowWindow(
      WindowType::Window_ChapterBoxGetReward,
      RewardBoxParam{.FromType = FromType::FROM_STAGE_LEVEL, .DDropInfo = *reply.getDropInfo()});
  Notify(ApplicationCMD::ChapterLevel_RefreshBox, reply);
}

void WorldMapModel::CheckStoryResDownload() {
  HOTFIX(this);
  const LevelPtr level = CurLevelInfo();
  // Stage 3 returns here, stage 4 goes on.
  if (!level || level->Index() < kStoryDownloadStage) return;
  // The chapter can't be null here, since a current level was found through it. The download list
  // is read from the chapter's first level, not from the current one.
  const LevelPtr first = CurChapterInfo()->GetFristLevelInfo();
  for (const int guide : first->ConfLevelInfo->storyDownload) {
    GuideFacts::Instance().StoryResourceDownload(guide);
  }
}

void WorldMapModel::RefreshWorldMapPoint() {
  HOTFIX(this);
  // Without a current chapter the saved point stays.
  if (const ChapterPtr chapter = CurChapterInfo()) SetWorldMapPoint(chapter->Pos());
}

int WorldMapData::GetLastChapterId() const {
  HOTFIX_RETURN(this);
  // The check is needed because back() on an empty vector is undefined.
  return ChapterIds.empty() ? 0 : ChapterIds.back();
}

void WorldMapModel::ClearData() {
  HOTFIX(nullptr);
  Clear();
}

Ptr<const WorldMapData> WorldMapModel::CurWorldMapData() const {
  HOTFIX_RETURN(this);
  return GetWorldMapData(CurMapId);
}

std::vector<ChapterPtr> WorldMapModel::CurChapterInfoList() const {
  HOTFIX_RETURN(this);
  return ChaptersOf(CurMapId);
}

// A map whose chapters have no stages yet is not reached: there is nothing on it to play.
bool WorldMapModel::IsMapReached(int mapId) const {
  HOTFIX_RETURN(this, mapId);
  // Answered before any chapter is looked up, so it holds even without progress.
  if (mapId == 1) return true;
  const ChapterPtr chapter = GetCurChapterInfo(mapId);
  // The chapter is null while all of the map's chapters are locked.
  return chapter && !chapter->GetNomalLevelInfoList().empty();
}

bool WorldMapModel::IsPassLevel(int levelId) const {
  HOTFIX_RETURN(this, levelId);
  return passed_.contains(levelId);
}

bool WorldMapModel::IsReceiveChapterBox(int chapterId) const {
  HOTFIX_RETURN(this, chapterId);
  return claimed_boxes_.contains(chapterId);
}

void WorldMapModel::SetReceiveChapterBox(int chapterId) {
  HOTFIX(this, chapterId);
  claimed_boxes_.insert(chapterId);
}

// Until a point is saved, S1 to S3 give (0, 0), and S4 and S5 give (-1080, 960). A season outside
// the five makes at() throw.
Vec2 WorldMapModel::CurWorldMapPoint(Season season) const {
  HOTFIX_RETURN(this, season);
  return points_.at(Slot(season));
}

void WorldMapModel::SetWorldMapPoint(Vec2 point, Season season) {
  HOTFIX(this, point, season);
  points_.at(Slot(season)) = point;
}
