/*
 * Feeds boon messages straight to the shared model and checks when it takes the puzzle for
 * complete; each test sends its own full info before checking.
 */
#include <gmock/gmock.h>

#include "activities/model/power_exemption_model.h"

namespace {

TEST(Boon, APieceCountsOnceAndTheLastOneCompletesThePuzzle) {
  PowerExemptionModel& boon = PowerExemptionModel::Instance();
  const auto win = [&](int piece) {
    msg::SCRurozuviBoonUpdate update;
    update.setPuzzle(piece);
    boon.OnSCRurozuviBoonUpdate(update);
  };
  win(201);
  msg::SCRurozuviBoonInfo info;
  info.setFormal(2);
  // 23 pieces, without 201: the win before this info must not carry over.
  for (int piece = 202; piece <= 224; ++piece) info.mutable_info()->add_puzzles(piece);
  boon.OnSCRurozuviBoonInfo(info);

  // None, one already held, one outside 201 to 224: counting any would make 24.
  for (const int piece : {0, 207, 7}) win(piece);
  EXPECT_FALSE(boon.EffectCanShow());
  win(201);
  EXPECT_TRUE(boon.EffectCanShow());
  EXPECT_EQ(boon.puzzleNewCount, 1);
}

TEST(Boon, AMapWithoutAPuzzleIsNeverComplete) {
  PowerExemptionModel& boon = PowerExemptionModel::Instance();
  msg::SCRurozuviBoonInfo info;
  // Zero pieces of zero must not pass for a full set.
  info.setFormal(5);
  boon.OnSCRurozuviBoonInfo(info);
  EXPECT_EQ(boon.maxNum(), 0);
  EXPECT_FALSE(boon.EffectCanShow());
}

}  // namespace
