// The question that the building windows ask before gems finish a job: it names the job and the
// price, and follows the price as it falls while it stands open.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "tools/driver/driver.h"

// With the question open: it reads "Finish {job} {thing} now for {price} gems?", and again with the
// fallen price `wait` seconds later. A research is named in quotes, as a title, and so is an item
// crafted at the forge; a thing forged at the furnace or trained as it stands.
inline void ExpectTheFinishQuestionFollowsThePrice(Driver& player, std::string_view job,
                                                   std::string_view thing,
                                                   const std::function<int()>& price,
                                                   float wait = 30) {
  constexpr char kQuestion[] = "Window_TwiceTokenConfirm/Image_Bg/Text_Info";
  // Every job's question quotes what it makes, as each building's research question does.
  const std::string named = fmt::format("“{}”", thing);
  const int first = price();
  EXPECT_EQ(player.TextOf(kQuestion),
            fmt::format("Finish {} {} now for {} gems?", job, named, first));
  player.Wait(wait);
  const int fallen = price();
  EXPECT_LT(fallen, first) << job;
  EXPECT_EQ(player.TextOf(kQuestion),
            fmt::format("Finish {} {} now for {} gems?", job, named, fallen));
}
