/*
 * Checks the stateless helper functions by comparing their results with literal values. The texts,
 * angles and parsed numbers need no preparation, while the stored sort orders, order number,
 * voucher address and video countdown first set the service or model they read. The debug commands
 * are caught at the network hook, so what is compared is the message that would be sent.
 */
#include <gmock/gmock.h>

#include "common/common_util.h"
#include "common/game_utility.h"
#include "common/tool_funcs.h"
#include "core/date_time.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "player/feature.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/system.pb.h"
#include "util/time_helper.h"

namespace {

using testing::ElementsAre;

// The choice is stored as the enumerator's name, so renaming an enumerator orphans saved settings.
// The value 7 has no name, and setting it leaves the earlier "Assist" in place.
TEST(CommonUtil, RemembersListOrdersByName) {
  EXPECT_EQ(CommonUtil::GetHeroListSortType(), HeroListSortType::Power);
  CommonUtil::SetHeroListSortType(HeroListSortType::Assist);
  CommonUtil::SetHeroListSortType(static_cast<HeroListSortType>(7));
  EXPECT_EQ(Service<Preferences>().GetString("SaveHeroListType"), "Assist");
  EXPECT_EQ(CommonUtil::GetHeroListSortType(), HeroListSortType::Assist);

  // Each list name keeps its own order: saving one for "forge" leaves "bag" at the default, Power.
  CommonUtil::SetArtifactSortType("forge", ArtifactSortType::Name);
  EXPECT_EQ(CommonUtil::GetArtifactSortType("forge"), ArtifactSortType::Name);
  EXPECT_EQ(CommonUtil::GetArtifactSortType("bag"), ArtifactSortType::Power);
}

TEST(CommonUtil, AnOrderNumberBeginsWithTheLocalTime) {
  // The clock must be set before the call. The fields are two digits wide with leading zeros:
  // 2026-12-18 08:42:05 begins 261218084205, and the number ends in six digits that the pattern
  // leaves open.
  Clock::SetUnixMillis(TimeHelper::DateTimeToJavaLongTime(DateTime(2026, 12, 18, 8, 42, 5)));
  EXPECT_THAT(CommonUtil::CreateOrderNo(), testing::MatchesRegex("261218084205425[0-9]{6}"));
}

TEST(CommonUtil, EscapesTheVoucherAddress) {
  PlayerModel::Instance().SetUserID(123456789);
  PlayerModel::Instance().SetPlayerShrotId("A&B=1");
  // An unescaped & or = in the role id would split it into further query parameters, hence %26 and
  // %3D.
  EXPECT_THAT(CommonUtil::GetVoucherUrl(),
              testing::EndsWith("?accountId=123456789&appId=10002&roleId=A%26B%3D1&serverId=1"
                                "&userLevel=0&language=en"));
}

TEST(CommonUtil, TheNextVideoComesAfterTheIntervalOrAtMidnight) {
  constexpr int64_t kNoon = 1'736'942'400'000;
  RegisterPlayer();
  PlayerInfoModel::Instance().LoadServerTime(kNoon);
  PlayerModel& player = PlayerModel::Instance();
  player.SetLastVideoAdTime(kNoon - 100'000);
  player.SetRewardVideoIntervalTime(300);
  player.SetRewardVideoDailyLimit(2);
  // The last video was 100 s ago and the interval is 300 s, so 200 s remain. Once both of the
  // day's two videos are used, the interval no longer counts and the wait runs from noon to
  // midnight.
  EXPECT_EQ(CommonUtil::GetRewardVideoEndTime(), 200);
  player.SetRewardVideoNumDay(2);
  EXPECT_EQ(CommonUtil::GetRewardVideoEndTime(), 12 * 3600);
}

TEST(GameUtility, WritesAndReadsTexts) {
  // 90061 s is one day, one hour, one minute and one second. With a day present the seconds are
  // dropped; without one, the day part is.
  EXPECT_EQ(GameUtility::TimeFormatDD_HH_MM_SS(90061, "ddDhhHmmMssS"), "01D01H01M");
  EXPECT_EQ(GameUtility::TimeFormatDD_HH_MM_SS(3661, "ddDhhHmmMssS"), "01H01M01S");
  // True folds days into hours, 24 + 1 = 25; false leaves the day out.
  EXPECT_EQ(GameUtility::TimeFormat_HH_MM_SS(90061, "hh:mm:ss", true), "25:01:01");
  EXPECT_EQ(GameUtility::TimeFormat_HH_MM_SS(90061, "hh:mm:ss", false), "1:01:01");
  EXPECT_EQ(GameUtility::TimeFormat_MM_SS(3661, "mm:ss"), "61:01");
  // 0.05 * 255 is 12.75, which is cut to 12 (0C) and not rounded to 13 (0D).
  EXPECT_EQ(GameUtility::GetStringColor({1, 0.05F, 0}), "#FF0C00");
  EXPECT_EQ(GameUtility::ParseInt("12.00"), 12);
  // Zero is the answer for text that is not accepted, so a caller cannot tell it from a written
  // "0".
  for (const char* text : {"12.5", "-5", " 5", "1,000", "", "99999999999"}) {
    EXPECT_EQ(GameUtility::ParseInt(text), 0) << text;
  }
  EXPECT_THAT(GameUtility::getNumGroup(120), ElementsAre(1, 2, 0));
  // INT32_MIN has no positive counterpart in 32 bits, so its digits cannot be counted by negating
  // it as an int.
  EXPECT_EQ(GameUtility::getNumLength(INT32_MIN), 10);
}

TEST(GameUtility, FansOutAngles) {
  EXPECT_THAT(GameUtility::GetAngleArrayByParm(0, 30), ElementsAre());
  // An odd count ends with the middle angle 0. An even count starts half a step out: 12.5 and
  // 37.5, each cut towards zero.
  EXPECT_THAT(GameUtility::GetAngleArrayByParm(3, 30), ElementsAre(30, -30, 0));
  EXPECT_THAT(GameUtility::GetAngleArrayByParm(4, 25), ElementsAre(12, -12, 37, -37));
}

TEST(GameUtility, FindsBodiesByDistanceAndAngle) {
  const Ref<Node> field = Node::Create("Field");
  const auto place = [&](const char* tag, Vec2 position) {
    const Ref<Node> node = Node::Create(tag, field);
    node->Add<SceneBody>()->tag = tag;
    node->SetWorldPosition(position);
    return node;
  };
  const Ref<Node> scout = place("friend", {0, 0});
  const Ref<Node> ahead = place("foe", {0, 2});
  const Ref<Node> beside = place("foe", {1, 0});
  place("foe", {0, 9});

  GameUtility::Nodes near = GameUtility::getObjsByDisClrcle(*scout, "foe", 3);
  // Both are within 3 and the foe at 9 is not. The nearer body comes second, so the result is not
  // sorted by distance.
  EXPECT_THAT(near, ElementsAre(ahead, beside));
  EXPECT_THAT(GameUtility::getObjsByDisAndAngle(*scout, "foe", 3, 45), ElementsAre(ahead));
  EXPECT_EQ(GameUtility::getMinTransform(*scout, near), beside);
  // The search for the nearest has an upper limit, and a body beyond it gives null even though the
  // list is not empty.
  EXPECT_EQ(GameUtility::getMinTransform(*scout, {place("foe", {3e9F, 0})}), nullptr);
  EXPECT_EQ(GameUtility::getCircleCenter(*scout, near), Vec2(0.5F, 1));
}

TEST(GameUtility, SendsDebugCommandsUpToAMalformedOne) {
  std::vector<std::string> sent;
  Net::Hooks().SendWait.Add(Owner::Forever(), [&](const msg_base& message, bool) {
    const auto& command = dynamic_cast<const msg::CSGmCmd&>(message);
    sent.push_back(std::to_string(command.getOperateType()));
    for (const std::string& param : command.getParams()) sent.back() += " " + param;
  });
  // Commands go out one by one as they are read: 5 and 26 are sent before "oops" throws, and 7
  // never is. Command 26 keeps "x,y" whole, where 5 has its fields split.
  EXPECT_THROW(GameUtility::GM("5,a,b; 26,x,y; oops; 7"), std::invalid_argument);
  EXPECT_THAT(sent, ElementsAre("5 a b", "26 x,y"));

  // Only the id written as such takes the rest as one text; another spelling of it gets fields.
  sent.clear();
  GameUtility::GM("1001,p,q;026,x,y");
  EXPECT_THAT(sent, ElementsAre("1001 p,q", "26 x y"));
}

TEST(ToolFuncs, PairsUpArgumentsAndRefusesARepeatedKey) {
  EXPECT_EQ(ToolFuncs::HashMap("battleType", 2, 7, "seven").at("battleType").As<int>(), 2);
  EXPECT_THROW(ToolFuncs::HashMap("a", 1, "a", 2), std::invalid_argument);
}

}  // namespace
