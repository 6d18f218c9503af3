/*
 * Holds the state of the timed puzzle and picks where its pieces appear in battle. The info
 * message must come first: updates and reward replies that arrive before it are dropped, since
 * there is nothing to apply them to. Messages change the stored copy and then notify the
 * interface. For the battle, a wave is drawn at most once per permission in ModelChangeState, and
 * an enemy is picked by its place in the list.
 */
#include "activities/model/power_exemption_model.h"

#include <algorithm>

#include "campaign/reward_box.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_monster.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "hotupdate/script.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/battle.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kRewardClaimed = 4;

bool IsSwitchedOn() { return ApplicationModel::Instance().PowerExemptionSwitch(); }

// A piece is known by its last two digits: 203 and 3 are both piece 3. This is enough for the
// largest puzzle, which has 42 pieces.
int NumberOf(int piece) { return piece % 100; }

}  // namespace

int PowerExemptionModel::DesignateMapID() const {
  HOTFIX_RETURN(this);
  return IsSwitchedOn() ? designate_map_ : -1;
}

// Reads designate_map_ directly, so the piece count does not depend on the server's switch as
// DesignateMapID does.
int PowerExemptionModel::maxNum() const {
  HOTFIX_RETURN(this);
  switch (designate_map_) {
    case 2: return 24;
    case 3: return 30;
    case 4: return 42;
    default: return 0;
  }
}

int PowerExemptionModel::EndTime() const {
  HOTFIX_RETURN(this);
  // The end time is in milliseconds, and the cast holds it within the range of int. The -1 for no
  // activity makes IsRunning false, as the clock is never below it.
  return mSCRurozuviBoonInfo ? SaturateCast<int>(mSCRurozuviBoonInfo->getEndTime() / 1000) : -1;
}

bool PowerExemptionModel::IsRunning() const {
  HOTFIX_RETURN(this);
  return PlayerInfoModel::Instance().CurrentTimestamp() < EndTime();
}

bool PowerExemptionModel::PuzzleButtonState() const {
  HOTFIX_RETURN(this);
  return IsRunning() && IsSwitchedOn();
}

// A map without a puzzle has nothing to complete.
bool PowerExemptionModel::EffectCanShow() const {
  HOTFIX_RETURN(this);
  return mSCRurozuviBoonInfo && maxNum() > 0 &&
         mSCRurozuviBoonInfo->info().getPuzzles().size() == maxNum() &&
         mSCRurozuviBoonInfo->info().getPuzzleReward() != kRewardClaimed;
}

void PowerExemptionModel::FirstShowAnim() {
  HOTFIX(this);
  if (!mSCRurozuviBoonInfo) return;
  const std::string key = Format("Puzzle_Gift_{0}", PlayerFacts::Instance().id());
  // The stored number is that of the last activity shown to this player, so a new sn opens the
  // window again and another player on the device has a separate key.
  if (Service<Preferences>().GetInt(key) == mSCRurozuviBoonInfo->getSn()) return;
  // Stored before the delay, so that a second call within the half second does not open the window
  // twice.
  Service<Preferences>().SetInt(key, mSCRurozuviBoonInfo->getSn());
  Delay(0.5F, {this, [] { WindowManager::ShowWindow(WindowType::Window_PuzzleGift); }});
}

void PowerExemptionModel::OnSCRurozuviBoonInfo(const msg::SCRurozuviBoonInfo& info) {
  HOTFIX(this, info);
  mSCRurozuviBoonInfo = info;
  // The map stays set until the next info message. It decides both the piece count and the levels
  // in which a piece can be won.
  designate_map_ = info.getFormal();
}

void PowerExemptionModel::OnSCRurozuviBoonUpdate(const msg::SCRurozuviBoonUpdate& update) {
  HOTFIX(this, update);
  if (!mSCRurozuviBoonInfo) return;
  msg::DRurozuviBoonInfo& puzzle = *mSCRurozuviBoonInfo->mutable_info();
  if (update.rewardChapterSpecified()) puzzle.setRewardChapter(update.getRewardChapter());
  const int piece = NumberOf(update.getPuzzle());
  // 0 means the update brings no piece. A piece already held is skipped: with 3 in the list, an
  // update with 203 changes neither the list nor puzzleNewCount. This keeps the size comparable
  // with maxNum in EffectCanShow.
  if (update.getPuzzle() > 0 && std::ranges::count(puzzle.getPuzzles(), piece, NumberOf) == 0) {
    puzzle.add_puzzles(piece);
    ++puzzleNewCount;
  }
  puzzle.setPuzzleReward(update.getPuzzleReward());
  Notify(ApplicationCMD::PUZZLE_FULL_UPDATE);
  Notify(ApplicationCMD::PUZZLE_DATA_UPDATE);
}

void PowerExemptionModel::OnSCRurozuviPuzzleReward(const msg::SCRurozuviPuzzleReward& reply) {
  HOTFIX(this, reply);
  if (!mSCRurozuviBoonInfo) return;
  mSCRurozuviBoonInfo->mutable_info()->setPuzzleReward(reply.getPuzzleReward());
  // A refused claim brings no rewards, and gets no reward window with nothing in it. The window
  // is titled by the puzzle, as a bought package's is by its name.
  if (reply.has_dropinfo()) {
    ShowRewardBox({.FromType = FromType::FROM_GIFT,
                   .TitleText = Tr("puzzle_title"),
                   .DDropInfo = reply.dropinfo()});
  }
  Notify(ApplicationCMD::PUZZLE_DATA_UPDATE);
  Notify(ApplicationCMD::PUZZLE_FULL_UPDATE);
}

void PowerExemptionModel::OnCSRurozuviPuzzleReward() {
  HOTFIX(nullptr);
  Net::Send(msg::CSRurozuviPuzzleReward(), true);
}

bool PowerExemptionModel::CanChangeName(int pos) {
  HOTFIX_RETURN(nullptr, pos);
  return false;
}

int PowerExemptionModel::GetRandomWaveAmount(int levelId, int range) {
  HOTFIX_RETURN(this, levelId, range);
  const auto level = ConfLevelInfo::Get(levelId);
  // Below a range of 2 there is no wave to draw.
  if (!level || random_wave_amount_ > 0 || level->isFormal != DesignateMapID() ||
      !ModelChangeState || range <= 1) {
    // Also taken while the activity is switched off, because DesignateMapID is then -1 and does
    // not match the level's map. ModelChangeState is left as it was, so a refusal does not use up
    // the permission.
    return random_wave_amount_ = -1;
  }
  ModelChangeState = false;
  // The upper bound is exclusive: a range of 5 gives a wave from 1 to 4.
  return RemainWave = random_wave_amount_ = Random::Range(1, range);
}

int PowerExemptionModel::GetRandomIndexBySn(const std::vector<int>& enemies) {
  HOTFIX_RETURN(nullptr, enemies);
  // Collects places in the original list, so the result can index `enemies` directly. With a boss
  // at 0 and common monsters at 1 and 2, the draw is between 1 and 2. Enemies without a
  // configuration row are passed over.
  std::vector<int> places;
  for (int place = 0; place < std::ssize(enemies); ++place) {
    const auto monster = ConfMonster::Get(enemies[place]);
    if (monster && monster->boss != 1) places.push_back(place);
  }
  return places.empty() ? 0 : places[Random::Range(0, static_cast<int>(places.size()))];
}

int PowerExemptionModel::GetRandomIndexByDBattle(const std::vector<msg::DBattleMonster>& enemies) {
  HOTFIX_RETURN(nullptr, enemies);
  std::vector<int> sns;
  // One number per enemy in the same order, so the place returned fits the caller's list too.
  for (const msg::DBattleMonster& enemy : enemies) sns.push_back(enemy.getSn());
  return GetRandomIndexBySn(sns);
}

bool PowerExemptionModel::IsPowerExemptionActivity(int mapID) const {
  HOTFIX_RETURN(this, mapID);
  return mapID == DesignateMapID() && IsRunning();
}

void PowerExemptionModel::GetClearRemain() {
  HOTFIX(this);
  // A wave above 0 left from an earlier draw makes GetRandomWaveAmount refuse once, even when
  // ModelChangeState allows a draw. Resetting it here avoids that.
  random_wave_amount_ = 0;
}
