// The counts of one day's rewards in the reward rows of the sign-in and the seven-day gift.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/text/label.h"

// Every count of a day reads in one size, on one line with the others, where the first cell (the
// gems) stands larger than the rest.
inline void ExpectCountsOfADayAlike(const std::vector<Ref<Node>>& cells) {
  ASSERT_GE(cells.size(), 2);
  std::vector<float> sizes, lines;
  for (const Ref<Node>& cell : cells) {
    const Ref<Label> count = cell->Child<Label>("Content/Rect_Num/Text_Num");
    const Rect box = count->GetNode().CanvasRect();
    sizes.push_back(count->FontSize() * count->Shown().scale * box.Height() /
                    count->GetNode().LocalRect().Height());
    lines.push_back(box.min.y);
  }
  EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes.back(), 0.01F)));
  EXPECT_THAT(lines, testing::Each(testing::FloatNear(lines.back(), 0.5F)));
  EXPECT_GT(cells.front()->CanvasRect().Width(), cells.back()->CanvasRect().Width());
}
