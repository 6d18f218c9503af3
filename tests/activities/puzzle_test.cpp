#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "activities/model/power_exemption_model.h"
#include "battle/params.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_level_info.h"
#include "core/language_manager.h"
#include "engine/backend/window_pixels.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/ui/scene/scene_overlay.h"
#include "player/model/player_model.h"
#include "protocol/activities.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using Puzzle = PlayedGame;

constexpr int kFirstMapTwoLevel = 12501;

PowerExemptionModel& Boon() { return PowerExemptionModel::Instance(); }

// The boon begins when its map is reached; `pieces` of it are won already.
void ReachTheBoonsMap(Driver& player, int pieces) {
  PassTheFirstMap(player);
  player.Give([pieces](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 1; piece <= pieces; ++piece) boon.mutable_info()->add_puzzles(piece);
    account.Send(boon);
  });
}

// To the victory's result, on the first level of the boon's map.
void WinOnMapTwoToTheResult(Driver& player) {
  player.Open(
      WindowType::Window_EditTeam,
      EditTeamParamMain{.CombatLevelsID = kFirstMapTwoLevel, .teamId = 1, .isFillItem = true});
  FightFromTheTeam(player, "GameButton_Win", WindowType::Window_BattleResult);
}

void WinOnMapTwo(Driver& player) {
  WinOnMapTwoToTheResult(player);
  player.Click("GameButton_OK");
}

TEST_F(Puzzle, BattlesOnTheSecondMapWinPiecesUntilThePictureIsClaimed) {
  ReachTheBoonsMap(player, 0);
  ASSERT_TRUE(Boon().mSCRurozuviBoonInfo);
  EXPECT_TRUE(Boon().PuzzleButtonState());

  // Go leads to the second map's current chapter, which the activity row leaves uncovered.
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", WindowType::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  EXPECT_FALSE(player.Sees("ActivityRow/GameButton_puzzle"));

  // The victory tells of the pieces it won.
  WinOnMapTwoToTheResult(player);
  EXPECT_EQ(player.TextOf("Rect_Puzzle/Text_Puzzle"), "+4 pieces of the picture");
  player.Click("GameButton_OK");
  EXPECT_EQ(Boon().mSCRurozuviBoonInfo->info().getPuzzles().size(), 4);
  EXPECT_EQ(Boon().puzzleNewCount, 4);

  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 5; piece <= 20; ++piece) boon.mutable_info()->add_puzzles(piece);
    account.Send(boon);
  });
  WinOnMapTwo(player);
  EXPECT_TRUE(Boon().EffectCanShow());

  // With every piece won the window opens on the board, where the claim waits.
  player.Open(WindowType::Window_PuzzleGift);
  EXPECT_FALSE(player.Sees("GameButton_ShowPuzzle"));
  EXPECT_TRUE(player.Sees("GameButton_Reward"));
  EXPECT_FALSE(player.Sees("valhallagift_light_1"));
  // The claim covers no piece of the board.
  const Rect claim = player.Find("GameButton_Reward")->CanvasRect();
  for (int piece = 1; piece <= 24; ++piece) {
    EXPECT_FALSE(player.Find(Format("Image_Puzzle{0}", piece))->CanvasRect().Overlaps(claim))
        << piece;
  }
  player.Click("GameButton_Reward");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), "The Lost Picture");
  EXPECT_FALSE(Boon().EffectCanShow());
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.Sees("Rect_PuzzleItem24"));
  EXPECT_FALSE(player.Sees("GameButton_Reward"));
  player.Click("GameButton_Complete");
}

// The entry on the boon's map glows while a finished picture waits to be claimed, and only then.
TEST_F(Puzzle, TheEntrysRingGlowsOnlyWhileAFinishedPictureWaits) {
  ReachTheBoonsMap(player, 20);
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", WindowType::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  player.Click("GameButton_BackMap");
  player.Settle();
  const std::string ring = "RightColumn/GameButton_puzzle/Image_Frame/Image_Ring";
  ASSERT_TRUE(player.Sees("RightColumn/GameButton_puzzle"));
  EXPECT_FALSE(player.Sees(ring));

  // The victory wins the last pieces.
  WinOnMapTwo(player);
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Click("GameButton_BackMap");
  player.Settle();
  ASSERT_TRUE(Boon().EffectCanShow());
  EXPECT_TRUE(player.Sees(ring));

  player.Click("RightColumn/GameButton_puzzle");
  player.Click("GameButton_Reward");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Click("GameButton_Close");
  player.Back();
  player.Settle();
  ASSERT_TRUE(player.Sees("RightColumn/GameButton_puzzle"));
  EXPECT_FALSE(player.Sees(ring));
}

// The first view's picture shows the pieces won so far, each in its place, and veils the others.
TEST_F(Puzzle, TheFirstViewShowsThePiecesWon) {
  ReachTheBoonsMap(player, 10);
  player.Open(WindowType::Window_PuzzleGift);
  const std::string preview = "Rect_Main/Image_Preview/";
  EXPECT_FALSE(player.Sees(preview + "Image_Veil"));
  for (int piece = 1; piece <= 24; ++piece) {
    const auto veil = player.Find<Image>(Format("{0}Veils/Veil{1}", preview, piece));
    EXPECT_EQ(veil->IsEnabled(), piece > 10) << piece;
  }
  EXPECT_TRUE(player.Sees(preview + "Text_Unknown"));
}

// The time left reads as one line at one size, as the other events write their end: its words and
// its time differ neither in size, weight nor colour.
TEST_F(Puzzle, TheTimeLeftIsOneLineAtOneSize) {
  ReachTheBoonsMap(player, 0);
  player.Open(WindowType::Window_PuzzleGift);
  player.Wait(1);
  const auto words = player.Find<Label>("Rect_Time/Time/Item/Text_Label");
  const auto time = player.Find<Label>("Rect_Time/Time/Item/Text");
  ASSERT_THAT(time->PlainText(), testing::StartsWith("13d"));
  EXPECT_EQ(words->FontSize(), time->FontSize());
  EXPECT_EQ(words->IsBold(), time->IsBold());
  EXPECT_EQ(words->Tint(), time->Tint());
  EXPECT_EQ(words->Decoration(), time->Decoration());
}

// The ring on the next piece to be won stays inside that piece, on the grid's edge too.
TEST_F(Puzzle, TheRingOnTheNextPieceStaysInsideIt) {
  ReachTheBoonsMap(player, 8);
  player.Open(WindowType::Window_PuzzleGift);
  player.Click("GameButton_ShowPuzzle");
  // At the height of its pulse.
  player.Step(0.6);
  // The ring lies in the piece's own layer for effects.
  const Ref<Node> ring = player.Find("valhallagift_light_1");
  const Rect piece = ring->Parent()->Parent()->CanvasRect();
  const Rect drawn = ring->CanvasRect();
  EXPECT_GE(drawn.min.x, piece.min.x);
  EXPECT_GE(drawn.min.y, piece.min.y);
  EXPECT_LE(drawn.max.x, piece.max.x);
  EXPECT_LE(drawn.max.y, piece.max.y);
}

// Entered through the puzzle's Go, no marker was tapped: the pieces rise from the chapter being
// left and land in the frame of the puzzle's entry, which only the boon's map shows.
TEST_F(Puzzle, PiecesWonFlyFromTheChapterLeftToThePuzzlesEntry) {
  ReachTheBoonsMap(player, 0);
  EXPECT_FALSE(player.Sees("RightColumn/GameButton_puzzle"));
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", WindowType::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  WinOnMapTwo(player);
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Settle();
  const Ref<Node> marker = player.Find("Rect_MapList/ChapterItem1");
  const Ref<Node> frame = player.Find("RightColumn/GameButton_puzzle/Image_Frame");
  player.Click("GameButton_BackMap");

  // Where each flying piece was on its first and its last frame in sight, as far from the marker
  // and from the frame as they then were.
  struct Seen {
    float from_marker;
    float from_frame;
  };
  std::map<const Node*, std::pair<Seen, Seen>> pieces;
  for (int frame_count = 0; frame_count < 240; ++frame_count) {
    player.Step();
    for (const Ref<Node>& item : SceneOverlay::Flights()->Children()) {
      const Ref<Node> icon = item->Find("Icon");
      if (!item->IsActive() || !icon || !icon->IsActive()) continue;
      const Vec2 at = item->WorldPosition();
      const Seen seen{glm::distance(at, marker->WorldPosition()),
                      glm::distance(at, frame->WorldPosition())};
      const auto [it, first] = pieces.try_emplace(item.Get(), seen, seen);
      if (!first) it->second.second = seen;
    }
  }
  EXPECT_TRUE(player.Sees("RightColumn/GameButton_puzzle"));
  EXPECT_EQ(pieces.size(), 5);
  for (const auto& [item, seen] : pieces) {
    // The map still zooms out under the marker as the pieces rise.
    EXPECT_LT(seen.first.from_marker, 0.1F);
    EXPECT_LT(seen.second.from_frame, 0.05F);
  }
  EXPECT_EQ(Boon().puzzleNewCount, 0);
}

// The boon's end comes without a message: the puzzle's entry leaves its map all the same.
TEST_F(Puzzle, ThePuzzlesEntryLeavesTheMapWhenTheBoonEnds) {
  constexpr int64_t kLeftMs = 5000;
  ReachTheBoonsMap(player, 0);
  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    boon.setEndTime(account.Now() + kLeftMs);
    account.Send(boon);
  });
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", WindowType::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  player.Click("GameButton_BackMap");
  player.Settle();
  ASSERT_TRUE(player.Sees("RightColumn/GameButton_puzzle"));
  player.Wait(kLeftMs / 1000.0);
  EXPECT_FALSE(Boon().PuzzleButtonState());
  EXPECT_FALSE(player.Sees("RightColumn/GameButton_puzzle"));
}

// Pieces that the map has still to show are not told again by the next victory.
TEST_F(Puzzle, EachVictoryTellsOnlyOfItsOwnPieces) {
  ReachTheBoonsMap(player, 0);
  WinOnMapTwo(player);
  ASSERT_EQ(Boon().puzzleNewCount, 4);
  WinOnMapTwoToTheResult(player);
  EXPECT_EQ(player.TextOf("Rect_Puzzle/Text_Puzzle"), "+4 pieces of the picture");
  EXPECT_EQ(Boon().puzzleNewCount, 8);
}

// While the boon runs, a battle on its map costs what the level window shows: a little less.
TEST_F(Puzzle, ABattleOnTheBoonsMapCostsLessWhileItRuns) {
  ReachTheBoonsMap(player, 0);
  const int64_t full = ConfLevelInfo::Get(kFirstMapTwoLevel)->energy;
  const int64_t off = ParseNumber<int>(ConfConstants::Get("RUROZUVIGIFT_ENERGY")->value).value();
  ASSERT_GT(off, 0);
  player.Open(
      WindowType::Window_EditTeam,
      EditTeamParamMain{.CombatLevelsID = kFirstMapTwoLevel, .teamId = 1, .isFillItem = true});
  EXPECT_EQ(player.TextOf("GameButton_Battle/Text"), fmt::format("Battle! · {}", full - off));
  int64_t before = PlayerModel::Instance().PveEnergy();
  WinOnMapTwo(player);
  EXPECT_EQ(before - PlayerModel::Instance().PveEnergy(), full - off);

  player.Give([](sandbox::Player& account) {
    account.State<msg::SCRurozuviBoonInfo>("boon").setEndTime(account.Now() - 1);
  });
  before = PlayerModel::Instance().PveEnergy();
  WinOnMapTwo(player);
  EXPECT_EQ(before - PlayerModel::Instance().PveEnergy(), full);
}

// Each map's boon leads to that map, the fourth's too.
TEST_F(Puzzle, GoLeadsToTheBoonsOwnMap) {
  ReachTheBoonsMap(player, 0);
  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    boon.setFormal(4);
    account.Send(boon);
  });
  player.Click("ActivityRow/GameButton_puzzle");
  player.WaitForWindow(WindowType::Window_PuzzleGift);
  player.Click("GameButton_Go");
  player.WaitForScreen(ScreenType::SELECT_GATE_S4);
}

// Gives one constant another value, keeping the others.
void SetConstant(std::string_view key, std::string_view value) {
  std::string csv = "sn,value\n";
  const auto quoted = [](std::string_view text) {
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  for (const auto& row : ConfConstants::array()) {
    csv += fmt::format("{},{}\n", quoted(row.sn), quoted(row.sn == key ? value : row.value));
  }
  SetRows<ConfConstants>(csv);
}

// A boon without a picture of its own shows the default one, and says so in red in the log. A
// list of pictures without a comma is no list, even when it holds the boon's own.
TEST_F(Puzzle, AMissingPictureIsWarnedOfInRed) {
  ReachTheBoonsMap(player, 0);
  struct Case {
    int sn;
    std::string_view pictures;  // Of each boon; empty for the sample's.
  };
  for (const auto& [sn, pictures] : {Case{77, ""}, Case{2, "2|puzzle_picture_2"}}) {
    if (!pictures.empty()) SetConstant("RUROZUVIGIFT_BG_new", pictures);
    std::vector<std::string> warnings;
    const LogLevel threshold = LogThreshold();
    SetLogThreshold(LogLevel::Warning);
    const LogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    player.Give([sn](sandbox::Player& account) {
      auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
      boon.setSn(sn);
      account.Send(boon);
    });
    player.Open(WindowType::Window_PuzzleGift);
    player.Wait(1);
    SetLogThreshold(threshold);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(fmt::format(
                              "<color=#ff0000>RurozuviBoonSn Is Not Match : {}</color>", sn))));
    player.Click("GameButton_Close");
  }
}

// A claim that the server refuses brings no rewards, and so no reward window.
TEST_F(Puzzle, ARefusedClaimShowsNoRewards) {
  ReachTheBoonsMap(player, 10);
  player.Open(WindowType::Window_PuzzleGift);
  player.Click("GameButton_ShowPuzzle");
  Boon().OnCSRurozuviPuzzleReward();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  EXPECT_TRUE(player.Sees("Rect_PuzzleItem24"));
}

}  // namespace

// The "?" stands low in the window, the lower over the board, and the German help is long: where
// the help has no room below the "?", it opens above it, wholly on the screen and clear of the "?"
// and of the claim, as far over the point it is placed from as it would have hung below it. The
// common tip keeps the pivot that an earlier tip gave it, which must not move the help.
TEST(PuzzleHelp, OpensWhereItLeavesItsQuestionMarkInSight) {
  enum class State { FirstView, Board, Claimable };
  struct Shape {
    std::string language;
    std::optional<WindowPixels> window;
  };
  for (const auto& [language, window] :
       {Shape{"de", {}}, Shape{"de", {{720, 960}}}, Shape{"en", {}}}) {
    for (const State state : {State::FirstView, State::Board, State::Claimable}) {
      Driver player({}, language);
      if (window) player.UseWindow(*window);
      player.LogIn();
      ReachTheBoonsMap(player, state == State::Claimable ? 24 : 10);
      if (state == State::Claimable) {
        player.Give([](sandbox::Player& account) {
          auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
          boon.mutable_info()->setPuzzleReward(3);
          account.Send(boon);
        });
      }
      player.Open(WindowType::Window_PuzzleGift);
      if (state == State::Board) player.Click("GameButton_ShowPuzzle");
      // None, or a tip that hangs from its top or from its bottom, such as a locked chapter's.
      for (const float earlier : {-1.0F, 0.0F, 1.0F}) {
        const std::string shape = fmt::format(
            "{}, {}, {}, earlier pivot {}", language, window ? "720x960" : "as drawn",
            std::array{"first view", "board", "claimable"}[static_cast<int>(state)], earlier);
        if (earlier >= 0) {
          TipManager::ShowCommonTip("", "A tip", {}, earlier);
          player.Click("TipsPostEvent");
        }
        player.Click("GameButton_Help");
        player.Wait(0.5);  // The tip's pop-in.
        const Ref<Node> button = player.Find("GameButton_Help");
        const Rect help = button->CanvasRect();
        // The point the help is placed from.
        const float point = button->WorldPosition().y * kCanvasUnitsPerWorldUnit;
        ASSERT_TRUE(player.SeesText(Tr("UI_valhallagift_tips"))) << shape;
        const Rect tip = TipManager::Panel(TipsType::CommonTips)->CanvasRect();
        constexpr float kRounding = 0.5F;
        const auto covers = [&](const Rect& rect) {
          return tip.Intersection(rect).Width() > kRounding &&
                 tip.Intersection(rect).Height() > kRounding;
        };
        const Rect screen = TipManager::OnScreenArea();
        EXPECT_EQ(tip.Intersection(screen), tip) << shape << ": off the screen";
        EXPECT_FALSE(covers(help)) << shape << ": over the \"?\"";
        if (state == State::Claimable) {
          EXPECT_FALSE(covers(player.Find("GameButton_Reward")->CanvasRect()))
              << shape << ": over the claim";
        }
        // Its top as far below the point as the template hangs it, or its bottom at least as far
        // above it.
        const float gap = 0.7F * kCanvasUnitsPerWorldUnit;
        if (tip.max.y <= point) {
          EXPECT_NEAR(point - tip.max.y, gap, 1) << shape;
        } else {
          EXPECT_GE(tip.min.y - point, gap - 1) << shape;
          EXPECT_LT(tip.min.y - point, kCanvasUnitsPerWorldUnit) << shape << ": far from the \"?\"";
        }
        player.Click("TipsPostEvent");
      }
    }
  }
}
