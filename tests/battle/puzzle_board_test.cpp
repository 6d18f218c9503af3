/*
 * Checks the rules of the match board piece by piece: how cells are addressed, how scans collect
 * like pieces into a line, which swap counts as a move, and how pieces, gems and attacks animate.
 * The board is a single shared instance, so the fixture lays out its cells before each test and
 * clears it afterwards. Tests place pieces through the fixture's helpers, run a scan or a move
 * check, and compare coordinates in order, since the order of a found line is part of the
 * contract. The last test drives the same board from a Lua script.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "battle/ui/puzzle_board.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "hotupdate/script.h"
#include "hotupdate/script_layer.h"
#include "tests/engine/input_support.h"

namespace {

class PuzzleBoard : public PlayedTest {
 protected:
  PuzzleBoard() { board().InitCellList(); }
  ~PuzzleBoard() override { SysModelHotProxy::Clear(); }

  static SysModelHotProxy& board() { return SysModelHotProxy::Instance(); }

  // Saves a new level 1 piece in the cell. A second call for the same cell replaces what the board
  // finds there, which the move checker test relies on.
  Ref<MatchItemHotProxy> Put(int x, int y, int type) {
    const Ref<MatchItemHotProxy> piece = Pane(nullptr, "Piece", {10, 10})->Add<MatchItemHotProxy>();
    piece->_Type = type;
    board().SaveItem(x, y, type, 1, *piece);
    return piece;
  }

  // A piece of `type` that stands in (x, y) but is not on the board yet.
  Ref<MatchItemHotProxy> Loose(int x, int y, int type) {
    // The coordinates are set by hand because SaveItem is not called. Scans can then stop at this
    // piece's column or row while its cell stays empty.
    const Ref<MatchItemHotProxy> piece = Pane(nullptr, "Piece", {10, 10})->Add<MatchItemHotProxy>();
    piece->_Type = type;
    piece->OrderX = x;
    piece->OrderY = y;
    return piece;
  }

  // Keeps the order of the pieces, so comparing the result checks the scan order as well as the
  // cells.
  static std::vector<std::pair<int, int>> Of(const MatchPieces& pieces) {
    std::vector<std::pair<int, int>> cells;
    for (const auto& piece : pieces) cells.emplace_back(piece->OrderX, piece->OrderY);
    return cells;
  }
};

using Spots = std::vector<std::pair<int, int>>;

TEST_F(PuzzleBoard, CellsAreAddressedRowByRowAndNothingLiesOffTheBoard) {
  const Ref<MatchItemHotProxy> corner = Put(6, 4, 1);
  EXPECT_EQ(board().cellList.size(), 35);
  EXPECT_EQ(board().cellList[34], corner);
  EXPECT_EQ(board().GetItem(6, 4), corner);
  // With seven columns, a bare y * 7 + x would turn (7, 0) into cell 7 and (-1, 2) into cell 13,
  // both real cells, and (0, 5) into 35, one past the end. (3, 3) is on the board but empty.
  for (const auto& [x, y] : Spots{{7, 0}, {0, 5}, {-1, 2}, {3, 3}}) {
    EXPECT_FALSE(board().GetItem(x, y)) << x << "," << y;
  }
  // A piece placed off the board is left out rather than written past the cells.
  const Ref<MatchItemHotProxy> stray = Put(7, 0, 1);
  EXPECT_EQ(stray->OrderX, 7);
  // Cell (0, 1) has index 7, the one that an unchecked (7, 0) would have filled.
  EXPECT_FALSE(board().GetItem(0, 1));
}

TEST_F(PuzzleBoard, ASwapThatMakesALineNamesItsPiecesInOrder) {
  const Ref<MatchItemHotProxy> far = Put(0, 2, 1);
  const Ref<MatchItemHotProxy> near = Put(1, 2, 1);
  const Ref<MatchItemHotProxy> b = Put(2, 2, 2);
  const Ref<MatchItemHotProxy> a = Put(2, 1, 1);
  SupportHotProxy checker;
  // Moving a from (2, 1) down into b's cell puts it beside near and far, both of type 1. The list
  // begins with the displaced piece, then runs outward from the target cell.
  ASSERT_TRUE(checker.CanMove(*a, *b));
  EXPECT_THAT(checker.NeiObjOld, testing::ElementsAre(b, near, far));

  // One piece beside the cell is no line, and the last line found is kept.
  far->_Type = 3;
  EXPECT_FALSE(checker.CanMove(*a, *b));
  EXPECT_THAT(checker.NeiObjOld, testing::ElementsAre(b, near, far));
}

TEST_F(PuzzleBoard, ScansStopAtTheMovingPiecesOwnColumnOrRow) {
  // The target at (2, 2), two like pieces to its left; the moving piece two cells to the right,
  // where a right scan would otherwise count it.
  Put(0, 2, 1);
  Put(1, 2, 1);
  Put(3, 2, 1);
  const Ref<MatchItemHotProxy> mover = Put(4, 2, 1);
  MatchPieces line;
  // The left run comes first, nearest piece first, then the right run. That one takes (3, 2) and
  // ends at column 4, where the mover itself stands.
  mover->GetRow(2, 2, 1, nullptr, line);
  EXPECT_EQ(Of(line), (Spots{{1, 2}, {0, 2}, {3, 2}}));
  // The assignment empties the list before the call and passes that same list on, so nothing from
  // the previous scan lingers.
  mover->GetRight(0, 2, 1, line = {});
  EXPECT_EQ(Of(line), (Spots{{1, 2}})) << "the scan leaves out (2, 2), which is empty";

  // The stop compares only the coordinate along the scan: a piece in another row still stops a
  // right scan at its column.
  const Ref<MatchItemHotProxy> other = Loose(3, 0, 1);
  other->GetRight(1, 2, 1, line = {});
  EXPECT_TRUE(line.empty()) << "(2, 2) is empty";
  Put(2, 2, 1);
  // With (2, 2) filled the scan takes it, then stops at column 3 because other has OrderX 3,
  // although (3, 2) holds a matching piece.
  other->GetRight(1, 2, 1, line = {});
  EXPECT_EQ(Of(line), (Spots{{2, 2}}));
}

TEST_F(PuzzleBoard, ALineNeedsTwoPiecesAndTakesTheBonusLast) {
  Put(1, 1, 1);
  Put(1, 3, 1);
  Put(3, 2, 1);
  const Ref<MatchItemHotProxy> mover = Loose(5, 0, 1);
  // Type 9 matches nothing scanned here, so the bonus can enter a line only by being passed in.
  const Ref<MatchItemHotProxy> bonus = Loose(6, 4, 9);
  MatchPieces line;
  mover->GetRow(2, 2, 1, bonus.Get(), line);
  EXPECT_TRUE(line.empty()) << "one neighbour, even with a bonus";
  mover->GetColl(1, 2, 1, bonus.Get(), line);
  EXPECT_EQ(Of(line), (Spots{{1, 1}, {1, 3}, {6, 4}}));

  // From a position, the bonus sits between the two runs.
  EXPECT_EQ(Of(mover->GetColl(Vec2(1, 2), 1, bonus.Get())), (Spots{{1, 1}, {6, 4}, {1, 3}}));
  EXPECT_TRUE(mover->GetRow(Vec2(2, 2), 1, bonus.Get()).empty());
  // A scan in a single direction has no minimum of two: one matching piece is returned.
  EXPECT_EQ(Of(mover->GetTop(Vec2(1, 2), 1)), (Spots{{1, 1}}));
  EXPECT_EQ(Of(mover->GetLeft(Vec2(4, 2), 1)), (Spots{{3, 2}}));
}

TEST_F(PuzzleBoard, TheMoveCheckerTriesTheNeighboursInTheirOrder) {
  // (3, 2) makes a line by moving down into (3, 3), or right into (4, 2).
  const Ref<MatchItemHotProxy> piece = Put(3, 2, 1);
  const Ref<MatchItemHotProxy> below = Put(3, 3, 2);
  const Ref<MatchItemHotProxy> right = Put(4, 2, 2);
  Put(1, 3, 1);
  Put(2, 3, 1);
  Put(5, 2, 1);
  Put(6, 2, 1);
  SupportHotProxy checker;
  // Both moves are possible here, so the answer shows that down is tried before right. The result
  // is the piece to swap with, not the one that moves.
  EXPECT_EQ(checker.MoveChecker(3, 2), below);
  Put(2, 3, 3);  // Moving down no longer makes a line.
  EXPECT_EQ(checker.MoveChecker(3, 2), right);
  EXPECT_FALSE(checker.MoveChecker(0, 0)) << "an empty cell has no move";
  EXPECT_FALSE(checker.MoveChecker(9, 9));
}

TEST_F(PuzzleBoard, APieceFallsEasingOutAndAFallOfNoLengthLandsAtOnce) {
  const Ref<MatchItemHotProxy> piece = Put(0, 0, 1);
  piece->StartMoveAnim(5, 100, 0, 0.3F);
  Service<Engine>().Step(0.05);  // The fall starts on its first frame.
  Service<Engine>().Step(0.15);
  // Half of the 0.3 seconds has passed, as the first step only starts the fall. Easing out leaves
  // 100 * (1 - 0.5)^2 = 25, where a steady fall would be at 50.
  EXPECT_NEAR(piece->GetNode().Position().y, 25, 0.01);
  EXPECT_EQ(piece->GetNode().Position().x, 5);
  // This brings the fall to 0.25 of 0.3 seconds, so it still runs; the next step passes the end
  // and must land exactly on the target.
  Service<Engine>().Step(0.1);
  EXPECT_TRUE(piece->showMoveAnim);
  Service<Engine>().Step(0.1);
  EXPECT_FALSE(piece->showMoveAnim);
  EXPECT_EQ(piece->GetNode().Position(), Vec2(5, 0));

  piece->StartMoveAnim(5, 100, 40, 0);
  Frames();
  EXPECT_FALSE(piece->showMoveAnim);
  EXPECT_EQ(piece->GetNode().Position(), Vec2(5, 40));
}

TEST_F(PuzzleBoard, TheGemFollowsAnUpgradedPiece) {
  const Ref<MatchItemHotProxy> piece = Put(0, 0, 1);
  piece->baoshiObj = Pane(nullptr, "Gem", {4, 4});
  piece->GetNode().SetWorldPosition({2, 3});
  Frames();
  EXPECT_NE(piece->baoshiObj->WorldPosition(), Vec2(2, 3)) << "level 1 has no gem";
  piece->Level = 2;
  Frames();
  EXPECT_EQ(piece->baoshiObj->WorldPosition(), Vec2(2, 3));
  EXPECT_TRUE(piece->baoshiObj->IsActive());
  // This is the field _type, distinct from the _Type that the helpers set. At -1 it hides the gem
  // even though the level is still 2.
  piece->_type = -1;
  Frames();
  EXPECT_FALSE(piece->baoshiObj->IsActive());
}

TEST_F(PuzzleBoard, AnAttackRisesFasterUntilItArrivesAndFadesAboveTheBoard) {
  const Ref<Node> node = Pane(nullptr, "Attack", {10, 10});
  const Ref<Node> troop = Pane(node, "troopImage1", {4, 4});
  const Ref<CommonAttackItemHotProxy> attack = Build<CommonAttackItemHotProxy>(node);
  ASSERT_TRUE(attack->troopImage1);
  attack->Addspeed = 0.02F;
  attack->matchTopPosY = 0.1F;
  int arrivals = 0;
  attack->OnArrived = {this, [&arrivals] { ++arrivals; }};
  node->SetWorldPosition({1, 0});
  Service<Engine>().Step(Scene::kFixedStep);
  EXPECT_EQ(node->WorldPosition().y, 0) << "not aimed: it stays";

  attack->endPos = 2;
  std::vector<float> rises;
  // Records the rise of each step rather than the height, because it is the speed that grows by
  // Addspeed per step.
  for (float last = 0; rises.size() < 7; last = node->WorldPosition().y) {
    Service<Engine>().Step(Scene::kFixedStep);
    rises.push_back(node->WorldPosition().y - last);
  }
  EXPECT_THAT(std::vector(rises.begin(), rises.begin() + 4),
              testing::Pointwise(testing::FloatNear(1e-4F), {0.02F, 0.04F, 0.06F, 0.08F}));
  // By the seventh step the speed no longer grows: it is held at the cruising speed, here
  // converted to distance per fixed step.
  EXPECT_NEAR(rises.back(), Scene::kFixedStep * CommonAttackItemHotProxy::kCruise, 1e-4);
  // The first three rises add up to 0.12, already past matchTopPosY at 0.1, so the fade has begun.
  EXPECT_LT(troop->Get<Image>()->Alpha(), 1) << "it faded once above the board";
  EXPECT_EQ(node->WorldPosition().x, 1);

  node->SetWorldPosition({1, 2.5F});
  Service<Engine>().Step(Scene::kFixedStep);
  Service<Engine>().Step(Scene::kFixedStep);
  // Starting at 2.5, beyond endPos, each of the two steps reports once. A total of two also shows
  // that no earlier step reported an arrival.
  EXPECT_EQ(arrivals, 2) << "it reports on every step until the battle takes it away";
  EXPECT_EQ(node->WorldPosition().y, 2.5F);
}

TEST_F(PuzzleBoard, TheQueuesAndTheTouchHandlerKeepToThemselves) {
  DamageUIManager& damage = DamageUIManager::Instance();
  // Two callbacks with the same owner are both kept; the queue does not merge them.
  damage.AddDamageUI({this, [] {}});
  damage.AddDamageUI({this, [] {}});
  EXPECT_EQ(damage.callBackList.size(), 2);
  damage.Clear();
  EXPECT_TRUE(damage.callBackList.empty());
  EXPECT_EQ(BattleTouch::Instance().PickOutCityEnemy({}), -1);
  EXPECT_FALSE(BattleTouch::Instance().DropUnit({}, true));
  EXPECT_TRUE(BattleTouch::Instance().CanDropUnit());
}

TEST_F(PuzzleBoard, TheBattleOfTheLayerPlaysOnTheSameBoard) {
  RegisterFeatures();
  // Lua counts from 1, so x - 1 gives the columns 0 to 2. The first two pieces are of type 1 and
  // the third of type 2.
  ScriptLayer::Instance().Start({{"main.lua", R"(
    function Play(a, b, c)
      SysModelHotProxy.InitCellList()
      for x, node in ipairs({ a, b, c }) do
        local piece = MatchItemHotProxy.Add(node)
        piece:SetPiece(x == 3 and 2 or 1, x - 1, 0, 1)
        SysModelHotProxy.SaveItem(piece)
      end
      local mover = MatchItemHotProxy.Add(c)
      local line = mover:GetRow({ x = 2, y = 0 }, 1)
      local found = SupportHotProxy.New():MoveChecker(2, 0)
      return #line * 10 + (found and 1 or 0)
    end)"}});
  const Ref<Node> a = Pane(nullptr, "A", {1, 1});
  const Ref<Node> b = Pane(nullptr, "B", {1, 1});
  const Ref<Node> c = Pane(nullptr, "C", {1, 1});
  // The tens hold the line's length and the units whether a move was found. From (2, 0) the scan
  // finds the two type 1 pieces to the left, and the lone type 2 piece has no move: 2 * 10 + 0.
  EXPECT_EQ(CallScript("Play", a, b, c).Integer(), 20);
  // Reading the script's piece back from C++ shows that both sides use one board, not a copy each.
  EXPECT_EQ(board().GetItem(1, 0), b->Get<MatchItemHotProxy>());
  ScriptLayer::Instance().Release();
}

}  // namespace
