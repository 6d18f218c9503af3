// The boon: a puzzle of 24 pieces on the second map, four pieces for each battle won there, and a
// reward for the finished picture. It begins for a player when the map is reached.
#include "sandbox/server/rules/boon.h"

#include <algorithm>

#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_constants.h"
#include "engine/base/numeric.h"
#include "protocol/activities.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/events.h"
#include "sandbox/server/rules/switches.h"

namespace sandbox {
namespace {

constexpr int kMap = 2;
constexpr int kPieces = 24;
constexpr int kPiecesAWin = 4;
constexpr int kDays = 14;
constexpr int kRewardDrop = 902;
constexpr int kSn = 1;  // The picture of the first boon.
constexpr char kSwitch[] = "rurozuvi_boon_open";

// Start sets kCollecting, the last piece sets kClaimable and Claim sets kClaimed; a new Start goes
// back to kCollecting.
enum Reward { kCollecting = 1, kClaimable = 3, kClaimed = 4 };

msg::SCRurozuviBoonInfo& Boon(Player& player) {
  return player.State<msg::SCRurozuviBoonInfo>("boon");
}

// A player for whom Start has not run has sn 0 and so no boon. The end time itself is already
// outside the run.
bool IsRunning(Player& player) {
  const msg::SCRurozuviBoonInfo& boon = Boon(player);
  return boon.getSn() > 0 && player.Now() < boon.getEndTime();
}

const ConfChapterList* FirstChapterOfMap() {
  for (const ConfChapterList& chapter : ConfChapterList::array()) {
    if (chapter.isFormal == kMap) return &chapter;
  }
  return nullptr;
}

// The battle whose win opens the map's first chapter.
int LevelThatOpensTheMap() {
  // Gives 0 both when the chapter needs no battle and when the table has no chapter of the map.
  // AddBoonRules then starts the boon with the events instead of waiting for a level.
  const ConfChapterList* first = FirstChapterOfMap();
  return first ? first->unlock : 0;
}

// The piece that bears the mark: the first one still missing.
int NextPiece(const msg::DRurozuviBoonInfo& info) {
  for (int piece = 1; piece <= kPieces; ++piece) {
    // With pieces 1 to 4 held this gives 5. A full picture falls through to kPieces, so the mark
    // still names a real piece.
    if (std::ranges::count(info.getPuzzles(), piece) == 0) return piece;
  }
  return kPieces;
}

void Start(Player& player) {
  msg::SCRurozuviBoonInfo& boon = Boon(player);
  // Clears the pieces and the claimed reward of an earlier boon before the new one is filled in.
  boon = {};
  boon.setSn(kSn);
  boon.setFormal(kMap);
  boon.setStartTime(player.Now());
  boon.setEndTime(player.Now() + kDays * kEventDayMs);
  msg::DRurozuviBoonInfo& info = *boon.mutable_info();
  info.setPuzzleReward(kCollecting);
  const ConfChapterList* first = FirstChapterOfMap();
  // Chapter and piece share one number: for a chapter with sn 7 this is 701, the mark on piece 1.
  info.setRewardChapter((first ? first->sn : 0) * 100 + 1);
  player.Send(boon);
}

void WinPieces(Player& player, int64_t level_id) {
  const auto level = ConfLevelInfo::Get(static_cast<int>(level_id));
  if (!level || level->isFormal != kMap || !IsRunning(player)) return;
  msg::DRurozuviBoonInfo& info = *Boon(player).mutable_info();
  // Six wins fill the picture, as 6 * 4 = 24; further wins add nothing and send nothing.
  for (int won = 0; won < kPiecesAWin && info.puzzles_size() < kPieces; ++won) {
    const int piece = NextPiece(info);
    info.add_puzzles(piece);
    // Set before the update is built, so that the message with the last piece also tells the
    // client that the reward can be claimed.
    if (info.puzzles_size() == kPieces) info.setPuzzleReward(kClaimable);
    // Read after the piece is added, so the mark moves on: in chapter 7, adding piece 4 gives 705.
    info.setRewardChapter(level->chapter * 100 + NextPiece(info));
    msg::SCRurozuviBoonUpdate update;
    update.setPuzzle(piece);
    update.setRewardChapter(info.getRewardChapter());
    update.setPuzzleReward(info.getPuzzleReward());
    player.Send(update);
  }
}

msg::SCRurozuviPuzzleReward Claim(Player& player, const msg::CSRurozuviPuzzleReward&) {
  msg::DRurozuviBoonInfo& info = *Boon(player).mutable_info();
  msg::SCRurozuviPuzzleReward reply;
  reply.setPuzzleReward(info.getPuzzleReward());
  player.IfRefused(reply);
  Require(IsRunning(player) && info.getPuzzleReward() == kClaimable,
          "the puzzle is not finished, or its reward is claimed");
  // Written down before the reward is granted; a second claim then fails the check above.
  info.setPuzzleReward(kClaimed);
  reply.setPuzzleReward(kClaimed);
  *reply.mutable_dropinfo() = player.Grant(RollDrop(kRewardDrop));
  return reply;
}

}  // namespace

int64_t BattleEnergy(Player& player, const ConfLevelInfo& level) {
  int64_t energy = level.energy;
  if (level.isFormal == Boon(player).getFormal() && IsRunning(player)) {
    // Without the constant, or with one that is not a number, the full price stays. An energy of 6
    // with a constant of 2 costs 4; with a constant of 8 the clamp below makes it 0.
    if (const auto off = ConfConstants::Get("RUROZUVIGIFT_ENERGY"))
      energy -= ParseNumber<int>(off->value).value_or(0);
  }
  return std::max<int64_t>(energy, 0);
}

void AddBoonRules(Rules& rules) {
  rules.OnLogin([](Player& player) { TurnSwitchOn(player, kSwitch); }, Stage::kSettings);
  rules.OnLogin([](Player& player) {
    if (IsRunning(player)) player.Send(Boon(player));
  });
  // A map open from the start has its boon with the other activities.
  OnEventsOpen(rules, [](Player& player) {
    if (LevelThatOpensTheMap() == 0) Start(player);
  });
  rules.OnEvent("level passed", [](Player& player, int64_t level) {
    const int opening = LevelThatOpensTheMap();
    // PassLevel raises this event for a first pass alone, so winning the level again through it
    // does not wipe the pieces.
    if (opening > 0 && level == opening) Start(player);
  });
  rules.OnEvent("battle won", WinPieces);
  rules.On(Claim);
}

}  // namespace sandbox
