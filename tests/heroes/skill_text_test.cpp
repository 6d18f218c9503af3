/*
 * Checks how the texts of skills are put together from the rows of their impacts. One test feeds
 * single impacts through the different views and compares the numbers filled into the patterns.
 * The other builds a skill of several stages and checks which stages appear, in what order and
 * under which titles. Both join the resulting lines into one string, so that a case is a single
 * comparison.
 */
#include "heroes/model/skill_text.h"

#include <gtest/gtest.h>

#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "tests/support/sample_tables.h"

namespace {

using enum SkillView;

// A key without a text reads as itself, so the rows below carry their own patterns.
std::string Joined(const SkillLines& lines) {
  std::string text;
  // The separator is left out while the text is still empty, so an empty first line looks the same
  // as no line.
  for (const SkillLine& line : lines) text += (text.empty() ? "" : ";") + line.text;
  return text;
}

TEST(SkillText, EachViewWorksOutItsOwnNumbers) {
  LoadSampleTables();
  // Lists split by | hold one value per level. Impact 1 at level 2 takes 150% of 1,234, which is
  // 1,851, and three rounds make 5,553. At level 1, 7% of 999 is 69.93: cut in each round it gives
  // 3 x 69 = 207, cut once at the end 209.
  SetRows<ConfImpact>(
      "sn,type,impactDes,buffTime,num,rate,talentRate,data1,data2,data3\n"
      "1,2,{0},3,0,7|150,50\n"
      "2,1,{0},0,-40|-60,5,9\n"
      "3,6,{0},2,0|99,10|11\n"
      "4,110,{0} {1} {2},2,0,-100,900,-20,30\n"
      "5,334,{0},0,0,200\n"
      "6,69,x,0,0,0,,177,7,1\n"
      "7,177,{0} {1} {2} {3},0,5,100,,10,4\n"
      "8,171,{0} {1},0,0,0,,7\n"
      "9,182,{0},0,0,3,,7\n"
      "10,181,{0} {1} {2},0,0,6,,0,7,8\n"
      "11,202,{0} {1},0,0,-6,,0,7\n"
      "12,69,{0},3,0,100,,80\n"
      "13,330,{0},0,77,12,34\n");
  const struct {
    int impact;
    SkillReading reading;
    const char* text;
  } cases[] = {
      {1, {kPage, 2, 1234}, "5553"},
      {1, {kSection, 1, 999}, "207"},  // Each round is rounded...
      {1, {kBigTip, 1, 999}, "207"},
      {1, {kMonsterTip, 0, 999}, "209"},  // ...or only the total.
      {1, {kSmallTip, 1, 999}, "209"},
      {1, {kBigTip, 9}, "450"},  // No hero, and a level past the list.
      {1, {kPage, 1, 1000, true}, "1500"},
      {1, {kPage, 2, 20'000'000}, "90000000"},
      {2, {kPage, 2, 100}, "60"},
      {2, {kPage, 1, 100, true}, "9"},
      {3, {kSmallTip, 2}, "22"},
      {3, {kBigTip, 2}, "11"},
      {4, {kSection, 1, 1000, true}, "200 -40 60"},
      {5, {kMonsterTip, 1, 500}, "0"},
      {5, {kPage, 1, 500}, "100"},
      {5, {kBigTip, 1, 500}, "200"},
      {6, {kPage, 1, 2000}, "7 200 20 280"},
      {6, {kBigTip, 1}, ""},
      {8, {kBigTip, 1, 2005}, "205 820"},
      {9, {kMonsterTip, 1, 2005}, "200"},
      {9, {kSection, 1, 2005}, "3"},
      {10, {kPage, 1, 1}, "6 7 8"},
      {11, {kMonsterTip, 1, 1}, "6 7"},
      {12, {kPage, 1, 505}, "150"},
      {13, {kPage, 1, 1, true}, "12"},
  };
  for (const auto& [impact, reading, text] : cases) {
    EXPECT_EQ(Joined(DescribeImpacts(std::array{impact}, reading)), text)
        << "impact " << impact << " in view " << static_cast<int>(reading.view);
  }
}

TEST(SkillText, OrdersStagesAndTheirTitles) {
  LoadSampleTables();
  // Impact 5 has no description and adds no line, so the first stage of the skill below reads as a
  // alone.
  SetRows<ConfImpact>("sn,impactDes\n1,a\n2,b\n3,c\n4,d\n5,");
  ConfSkill skill;
  skill.skillDes = {"T", "I", "II"};
  skill.impactEnemy = {1, 5};
  skill.impactEnemy2 = {1};
  skill.impactFriend2 = {2};
  skill.impactEnemy3 = {2, 3};
  skill.impactFriend3 = {4};
  // Type 2 lists the enemy's impacts before the friends' in each stage, type 5 the other way
  // round: its second stage reads b;a and its third d;b;c. Type 6 leaves out the third stage.
  const std::tuple<int, SkillView, const char*> cases[] = {
      {0, kPage, "a"},
      {2, kPage, "T;I;a;II;a;b;b;c;d"},
      {4, kPage, "a;b;c;d"},
      {5, kPage, "T;I;a;II;b;a;d;b;c"},
      {6, kPage, "T;I;a;II;a;b"},
      {6, kBigTip, "T;I;a;II;a;b"},
      {2, kBigTip, "a"},
      {6, kSection, "a"},
  };
  for (const auto& [type, view, text] : cases) {
    skill.skillType = type;
    EXPECT_EQ(Joined(DescribeSkill(skill, {view})), text) << "type " << type;
  }

  // No row has the number 99. The page skips it and goes on to b, while the small tip ends there.
  const std::array with_a_gap{1, 99, 2};
  EXPECT_EQ(Joined(DescribeImpacts(with_a_gap, {kPage})), "a;b");
  EXPECT_EQ(Joined(DescribeImpacts(with_a_gap, {kSmallTip})), "a");
}

}  // namespace
