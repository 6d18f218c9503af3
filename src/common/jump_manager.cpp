/*
 * Turns a jump request into a stored target and a screen change. If the wanted screen is already
 * open, the target is sent to it at once as a notification; otherwise it stays stored until the
 * matching Check method is called, and the screen change starts. The Enter methods set the state
 * of the model concerned where there is one, then hand over to ChangeScreen, which shows the
 * screen directly or behind a fade to black. Map seasons are numbered from 1, and the last one
 * entered is remembered per player in the preferences.
 */
#include "common/jump_manager.h"

#include <algorithm>
#include <array>

#include "assets/loading/load_types.h"
#include "assets/update/remote_resources_manager.h"
#include "campaign/map_params.h"
#include "campaign/model/mode_models.h"
#include "campaign/model/world_map_model.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/guard.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "script/hot_fix.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/window_manager.h"

namespace {

// The position gives the season: index 0 is season 1. ScreenOfSeason and ChangeToScreenIsWorldMap
// both rely on this list, and kLastSeason is its length, so a new season's screen belongs at the
// end.
constexpr std::array kSeasonScreens = {ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2,
                                       ScreenType::SELECT_GATE_S3, ScreenType::SELECT_GATE_S4,
                                       ScreenType::SELECT_GATE_S5};
constexpr int kLastSeason = kSeasonScreens.size();

constexpr float kFadeSeconds = 0.16F;
constexpr int kFadeOrder = 9;  // Above the screens, below the main menu.

// Takes 1 to kLastSeason. Anything else makes at() throw, so callers with a season from the
// preferences must limit it first.
int ScreenOfSeason(int season) { return kSeasonScreens.at(season - 1); }

// The player's id is part of the key, so several players on one device keep separate seasons: id
// 42 gives "WorldMapSeason_42".
std::string SeasonKey() { return Format("WorldMapSeason_{0}", PlayerFacts::Instance().id()); }

// The type to read is taken from the fallback: true reads a bool, 0 an int. With two arguments
// given, index 2 yields the fallback.
template <class T>
T ArgumentOr(const Payload::List& datas, size_t index, T fallback) {
  return index < datas.size() ? datas[index].As<T>() : fallback;
}

bool WarnIfCurrent(int screen) {
  if (ScreenManager::CurrentScreen() != screen) return false;
  LogUtil::LogWarningFormat("CurrentScreen == {0}", screen);
  return true;
}

// Also when the screen fails to open, so that the player is never left in the dark.
Routine FadeBackWhenLoaded() {
  // The current screen is asked for anew on each check, so the wait follows a screen that replaces
  // another during the load.
  co_await Until(
      [] { return !ScreenManager::Navigator().IsLoading(ScreenManager::CurrentScreen()); });
  BlackTransitionsManager& fade = BlackTransitionsManager::Instance();
  // The fade is lifted only from its fully open state, so one that is already hiding or gone is
  // left alone.
  if (fade.State == TransitionsState::Open) fade.HideBlack(nullptr, 0, kFadeSeconds);
}

// The action is taken by value because the routine outlives the call that starts it; a reference
// could dangle once the wait begins.
Routine FadeWhenClear(Action when_black) {
  BlackTransitionsManager& fade = BlackTransitionsManager::Instance();
  co_await Until([&fade] { return fade.State == TransitionsState::None; });
  fade.ShowBlack(when_black, kFadeSeconds, kFadeOrder);
}

}  // namespace

// --- Jumps ---

void JumpManager::Jump(eJumpType type, const Payload::List& datas) {
  HOTFIX(this, type, datas);
  switch (type) {
    case eJumpType::None: return;
    case eJumpType::HomeBuilding:
      WindowManager::HideAllWindow();
      // The building or its type is required, as at() throws on an empty list. It is stored before
      // JumpHome, which may send it on immediately.
      building_ = datas.at(0);
      return JumpHome(ArgumentOr(datas, 1, true));
    case eJumpType::HomeGrid:
      WindowManager::HideAllWindow();
      grid_ = {datas.at(0).As<int>(), datas.at(1).As<bool>()};
      return JumpHome(ArgumentOr(datas, 2, true));
    case eJumpType::MapS1Chapter: return JumpToChapter(1, datas);
    case eJumpType::MapS2Chapter: return JumpToChapter(2, datas);
    case eJumpType::MapS3Chapter: return JumpToChapter(3, datas);
    case eJumpType::MapS4Chapter: return JumpToChapter(4, datas);
    case eJumpType::MapS5Chapter: return JumpToChapter(5, datas);
    case eJumpType::QuestMap: return JumpToQuest(datas);
    case eJumpType::MineWar: return WindowManager::HideAllWindow();
  }
}

void JumpManager::JumpMapChapter(const Payload::List& datas) {
  HOTFIX(this, datas);
  JumpToChapter(WorldMapSeason(), datas);
}

// An open home screen gets the target right away. Otherwise the screen is entered and the target
// stays stored for a later CheckHomeJump.
void JumpManager::JumpHome(bool mask) {
  HOTFIX(this, mask);
  ScreenManager::IsOpen(ScreenType::HOME_SCREEN) ? CheckHomeJump() : EnterHomeScreen(mask, true);
}

void JumpManager::JumpToChapter(int season, const Payload::List& datas) {
  HOTFIX(this, season, datas);
  WindowManager::HideAllWindow();
  // Without a chapter named, the one the player stands at now: the model keeps the chapter it
  // first found for the whole session, which a task's go must not follow.
  const ChapterPtr current = WorldMapModel::Instance().GetCurChapterInfo(season);
  // Arguments go by position: {12} means chapter 12 without effect, and without mask below. With
  // no chapter given and none current the id is 0, which CheckMapJump ignores.
  chapter_ = {ArgumentOr(datas, 0, current ? current->Id : 0), ArgumentOr(datas, 1, false)};
  // The season is compared first because ScreenOfSeason would throw for one above the last. In
  // that case no screen is entered, and the target is only announced.
  if (season > kLastSeason || ScreenManager::IsOpen(ScreenOfSeason(season))) return CheckMapJump();
  EnterSeason(season, ArgumentOr(datas, 2, false), chapter_);
}

void JumpManager::JumpToQuest(const Payload::List& datas) {
  HOTFIX(this, datas);
  WindowManager::HideAllWindow();
  quest_ = {ArgumentOr(datas, 0, 0), ArgumentOr(datas, 1, 0), ArgumentOr(datas, 2, false)};
  if (ScreenManager::IsOpen(ScreenType::SCREEN_QUEST)) return CheckQuestMapJump();
  EnterQuestScreen(ArgumentOr(datas, 3, false), quest_.id, quest_.level_id, quest_.is_effect);
}

void JumpManager::CheckHomeJump() {
  HOTFIX(this);
  if (!building_.IsEmpty()) {
    // The exchange empties the stored building before the notification goes out, so a handler that
    // calls back here does not find it again. A building goes before a slot; if both are stored,
    // the slot waits for the next call.
    Notify(ApplicationCMD::MOVE_TO_BUILDING, std::exchange(building_, {}));
  } else if (grid_.id > 0) {
    Notify(ApplicationCMD::MOVE_TO_GRID, grid_.id, grid_.is_move);
    grid_ = {};
  }
}

void JumpManager::CheckMapJump() {
  HOTFIX(this);
  if (chapter_.id < 1) return;
  Notify(ApplicationCMD::JumpToChapter, chapter_.id, chapter_.is_effect);
  chapter_ = {};
}

void JumpManager::CheckQuestMapJump() {
  HOTFIX(this);
  if (quest_.id < 1) return;
  Notify(ApplicationCMD::JumpToQuestInfo, quest_.id, quest_.level_id, quest_.is_effect);
  quest_ = {};
}

// --- Entering screens ---

void JumpManager::EnterHomeScreen(bool isMask, bool isHideAllWindow) {
  HOTFIX(this, isMask, isHideAllWindow);
  if (WarnIfCurrent(ScreenType::HOME_SCREEN)) return;
  if (isHideAllWindow) WindowManager::HideAllWindow();
  ChangeScreen(ScreenType::HOME_SCREEN, {}, isMask);
}

void JumpManager::EnterQuestScreen(bool isMask, int questId, int levelId, bool isEffect) {
  HOTFIX(this, isMask, questId, levelId, isEffect);
  if (WarnIfCurrent(ScreenType::SCREEN_QUEST)) return;
  WindowManager::HideAllWindow();
  // A quest id above 0 opens the level view, and 0 the plain quest map. The model and the screen's
  // parameters get the same state, and the model gets it before the change starts.
  const QuestMapState state = questId > 0 ? QuestMapState::QuestLevel : QuestMapState::QuestMap;
  QuestMapModel::Instance().SetCurQuestMapState(state);
  ChangeScreen(ScreenType::SCREEN_QUEST, QuestMapParam{state, questId, levelId, isEffect}, isMask);
}

void JumpManager::EnterQuestMineBattleScreen(bool isMask, bool isLevelInfo, int pageId,
                                             bool isEffect) {
  HOTFIX(this, isMask, isLevelInfo, pageId, isEffect);
  if (WarnIfCurrent(ScreenType::SCREEN_QUEST)) return;
  WindowManager::HideAllWindow();
  const auto state = isLevelInfo ? QuestMapState::QuestMineBattle : QuestMapState::QuestMap;
  if (!isLevelInfo) QuestMapModel::Instance().SetMineWarQuestPoint();
  QuestMapModel::Instance().SetCurQuestMapState(state);
  ChangeScreen(ScreenType::SCREEN_QUEST, QuestMapParam{state, 0, 0, isEffect, pageId}, isMask);
}

// Climbs from season 1 and stops before the first map that still needs a download. With season 4
// wanted and season 3 not on the device, it enters season 2, even if season 4 is there. Season 1
// is never checked, so there is always a map to enter.
void JumpManager::EnterMapScreen(bool isMask, int chapterId, bool isEffect) {
  HOTFIX(this, isMask, chapterId, isEffect);
  const int wanted = std::min(WorldMapSeason(), kLastSeason);
  int season = 1;
  while (season < wanted && !NeedsDownload(season + 1)) ++season;
  EnterSeason(season, isMask, {chapterId, isEffect});
}

bool JumpManager::EnterSeason(int season, bool mask, ChapterTarget chapter, bool hide_windows) {
  HOTFIX_RETURN(this, season, mask, chapter, hide_windows);
  // Saved before the check for the current screen, so the season is remembered even when this
  // returns false and nothing changes.
  SaveSeason(season);
  const int screen = ScreenOfSeason(season);
  if (ScreenManager::CurrentScreen() == screen) return false;
  if (hide_windows) WindowManager::HideAllWindow();
  const auto state = chapter.id > 0 ? WorldMapState::ChapterLevel : WorldMapState::WorldMap;
  WorldMapModel::Instance().SetWorldMapState(state);
  ChangeScreen(screen, WorldMapParam{state, chapter.id, chapter.is_effect}, mask);
  return true;
}

void JumpManager::ChangeScreen(int screen, Payload data, bool mask) {
  HOTFIX(this, screen, data, mask);
  // Set before anything is shown, because a change still waiting behind its fade reads this when
  // the screen is black and may go there instead.
  ChangeToScreen = screen;
  // The later seasons follow a change of mind to another map that comes during the fade.
  const bool follows = ChangeToScreenIsWorldMap() && screen != ScreenType::SELECT_GATE;
  // Runs now or once the screen is black, so it keeps its own copy of the parameters. A redirect
  // needs both the first and the latest target to be season maps: a later jump home does not alter
  // what this shows.
  const Action show(this, [this, screen, follows, data = std::move(data)] {
    const bool redirected = follows && ChangeToScreenIsWorldMap();
    ScreenManager::ShowScreen(redirected ? ChangeToScreen : screen, data);
  });
  if (!mask) return show();

  // Not owned by this manager, which the end of a session replaces.
  BlackTransitionsManager& fade = BlackTransitionsManager::Instance();
  // The order matters: the routine waits on the current screen's loading, so the change must be
  // requested before the routine starts, or it would look at the old screen and lift the fade too
  // early.
  const Action when_black(&fade, [show, &fade] {
    Guarded("changing the screen", show);
    StartRoutine(&fade, FadeBackWhenLoaded());
  });
  // The screen that the last change brings shows through its fade back and takes taps: a change
  // asked for by one waits for the fade to end, and is not lost to it.
  if (fade.State == TransitionsState::Hiding) {
    StartRoutine(&fade, FadeWhenClear(when_black));
    return;
  }
  fade.ShowBlack(when_black, kFadeSeconds, kFadeOrder);
}

bool JumpManager::ChangeToScreenIsWorldMap() const {
  HOTFIX_RETURN(this);
  return std::ranges::count(kSeasonScreens, ChangeToScreen) > 0;
}

// --- Seasons ---

int JumpManager::WorldMapSeason() {
  HOTFIX_RETURN(this);
  const bool last_is_open = ApplicationModel::Instance().S5_MAP_SPECIAL_CONTROL();
  // The cached season counts only while the last season is open. Otherwise the preference is read
  // again on each call, so the limit below is applied every time.
  if (last_is_open && season_ > 0) return season_;
  season_ = std::max(1, Service<Preferences>().GetInt(SeasonKey()));
  // With the last season closed, a stored 5 becomes 1, not 4. The preference itself is not
  // rewritten here.
  if (!last_is_open && season_ >= kLastSeason) season_ = 1;
  return season_;
}

void JumpManager::SaveSeason(int season) {
  HOTFIX(this, season);
  season_ = season;
  Service<Preferences>().SetInt(SeasonKey(), season);
}

// Asks about the map's template file: the resource path of the season's screen plus the template
// extension. The season must be within 1 to kLastSeason.
bool JumpManager::NeedsDownload(int season) {
  HOTFIX_RETURN(nullptr, season);
  std::string asset = ScreenManager::GetMapResourcePath(ScreenOfSeason(season));
  return RemoteResourcesManager::Instance().NeedDownLoad(asset.append(kTemplateExtension));
}

bool JumpManager::EnterMapS1Screen(bool isMask, int chapterId, bool isEffect,
                                   bool isHideAllWindow) {
  HOTFIX_RETURN(this, isMask, chapterId, isEffect, isHideAllWindow);
  return EnterSeason(1, isMask, {chapterId, isEffect}, isHideAllWindow);
}

bool JumpManager::EnterMapS2Screen(bool isMask, int chapterId, bool isEffect) {
  HOTFIX_RETURN(this, isMask, chapterId, isEffect);
  return EnterSeason(2, isMask, {chapterId, isEffect});
}

bool JumpManager::EnterMapS3Screen(bool isMask, int chapterId, bool isEffect) {
  HOTFIX_RETURN(this, isMask, chapterId, isEffect);
  return EnterSeason(3, isMask, {chapterId, isEffect});
}

bool JumpManager::EnterMapS4Screen(bool isMask, int chapterId, bool isEffect) {
  HOTFIX_RETURN(this, isMask, chapterId, isEffect);
  return EnterSeason(4, isMask, {chapterId, isEffect});
}

bool JumpManager::EnterMapS5Screen(bool isMask, int chapterId, bool isEffect) {
  HOTFIX_RETURN(this, isMask, chapterId, isEffect);
  return EnterSeason(5, isMask, {chapterId, isEffect});
}

// These checks begin at season 2, as EnterMapScreen falls back to season 1 without asking for its
// files.
bool JumpManager::S2ResourceNeedDownLoad() {
  HOTFIX_RETURN(nullptr);
  return NeedsDownload(2);
}

bool JumpManager::S3ResourceNeedDownLoad() {
  HOTFIX_RETURN(nullptr);
  return NeedsDownload(3);
}

bool JumpManager::S4ResourceNeedDownLoad() {
  HOTFIX_RETURN(nullptr);
  return NeedsDownload(4);
}

bool JumpManager::S5ResourceNeedDownLoad() {
  HOTFIX_RETURN(nullptr);
  return NeedsDownload(5);
}

void JumpManager::ClearData() {
  HOTFIX(nullptr);
  Clear();
}
