/*
 * Checks the exact text of what the game reports to the SDK host: which events go out, in what
 * order, and which members their JSON carries. The tests fill tables and the player model, call
 * the reporting methods, and compare everything the host recorded. Because whole lists are
 * compared, a call that must stay silent is tested by its absence from the list.
 */
#include "config/tables/conf_accwiz_guide_data.h"
#include "config/tables/conf_guide_data.h"
#include "config/tables/conf_level_kill_wave.h"
#include "config/tables/conf_quest_level_data.h"
#include "config/tables/conf_s3_level_data.h"
#include "config/tables/conf_win_equest_data.h"
#include "config/tables/conf_win_mission_data.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk/json_writer.h"
#include "player/model/player_model.h"
#include "tests/platform/sdk_fixture.h"

namespace {

using Analytics = WithSdk;
using testing::ElementsAre;

TEST(EventText, EscapesAreDecodedButTheJsonStaysValid) {
  // The path of an event's text: the writer escapes what is not ASCII, then the decoder turns
  // those escapes back into characters.
  const auto sent = [](std::string_view value) {
    return DecodeUnicodeEscapes(JsonWriter().Set("v", value).Text());
  };
  // The emoji lies beyond 16 bits, so it takes a surrogate pair, D83D and DE00.
  EXPECT_EQ(JsonWriter().Set("v", "é\"\n😀").Text(), R"({"v":"\u00E9\"\n\uD83D\uDE00"})");
  EXPECT_EQ(sent("龙😀\t"), R"({"v":"龙😀\t"})");
  EXPECT_EQ(sent(R"(\u0041)"), R"({"v":"\\u0041"})");
  EXPECT_EQ(sent(R"(\龙)"), R"({"v":"\\龙"})");
  EXPECT_EQ(sent("a\x01z"), R"({"v":"a\u0001z"})");
  // Control characters keep their escapes, since JSON does not allow them bare inside a string.
  EXPECT_EQ(DecodeUnicodeEscapes(R"(\u0022\u000A\u001f)"), R"("\u000A\u001f)");
  // A capital U and small hex digits are accepted. Too few digits, a sign or a last lone backslash
  // stay as they are, and half a surrogate pair becomes U+FFFD.
  EXPECT_EQ(DecodeUnicodeEscapes(R"(\U00e9f \u12 \uD83D \u-123\)"), "éf \\u12 \uFFFD \\u-123\\");
}

TEST_F(Analytics, AnEventsNumberChoosesItsMembers) {
  LoadSampleTables();
  // Too large for 32 bits, so the id must stay 64 bits wide all the way into the event.
  PlayerModel::Instance().SetUserID(5'000'000'000);
  PlayerModel::Instance().SetGem(70);
  DataCollectionManager& report = DataCollectionManager::Instance();
  report.EnterPayDataCollection(50100);
  report.EnterPayDataCollection(50501, "7", std::nullopt);
  report.LoadInviteCollection(430006, "AB", 5);
  report.LoadInviteCollection(430010, "AB", 5, -3);
  report.LoadSdkPayData(330002, "g", "failed");
  // The 0 leaves its member out: the event has summonSn and heroSn, and nothing for the fourth
  // argument.
  report.SummonClickDataCollection(80802, 4, "Click HeroInfo", 0, 5301);
  report.TaskDataCollection(60201, 9);
  // An unknown number sends nothing, and neither does the -1 below: ten calls give eight events.
  report.TaskDataCollection(12345, 9);
  report.RechargeCollection(100000, 60);
  report.SpecialSellBuyCollection(-1);
  EXPECT_THAT(
      Events(*host),
      ElementsAre("50100", R"(50501 {"vipSn":"7","IAP":null})", "430006",
                  R"(430010 {"inviteCode":"AB","playerLevel":"5","errorCode":"-3"})",
                  R"(330002 {"payId":"g","status":"failed"})",
                  R"(80802 {"playerId":"5000000000","summonSn":"4","clickType":"Click HeroInfo",)"
                  R"("heroSn":"5301"})",
                  R"(60201 {"collectMissionId":"9"})",
                  R"(100000 {"playerLevel":"0","castleLevel":"1","pveRemainingEnergy":"0",)"
                  R"("pvpRemainingEnergy":"0","normalMissionId":"1","primitiveDiamond":"70",)"
                  R"("rechargeDiamond":"60"})"));
}

TEST_F(Analytics, FunnelStepsFallBackToTheirLevelTable) {
  SetRows<ConfLevelKillWave>("sn,key\n1,step");
  SetRows<ConfWinMissionData>("sn,key,value1\n1,step,");
  SetRows<ConfS3LevelData>("sn,key\n1,level\n2,level");
  SetRows<ConfQuestLevelData>("sn,key,value1,value2\n3,quest,stage,lives\n4,quest,same,same");
  SetRows<ConfWinEQuestData>("sn,key\n5,event");
  DataCollectionManager& report = DataCollectionManager::Instance();
  report.KillWaveCollection(1, 3, 101);
  // Row 2 is missing from the kill wave table, so the level table serves and levelDataSn joins the
  // members. The first-kill call below has no such fallback and sends nothing.
  report.KillWaveCollection(2, 3, 101);
  report.FirstKillWaveCollection(2, 3);
  // value1 is empty in this row, so the member's name is empty too, and the 0 is still sent.
  report.WinMissionDataCollection(1, 0, 101);
  report.EnterQuestCollection(3, 7);
  report.FailedQuestDataCollection(3, 2, 7);
  // Both columns of row 4 name the same member: 7 is set first, then 2 replaces it.
  report.QuestKillWaveCollection(4, 2, 7);
  report.WinEQuestDataCollection(5, 7, 1, -2, 30);
  report.WinEQuestDataCollection(3, 7, 1, -2, 30);
  EXPECT_THAT(
      Events(*host),
      ElementsAre(R"(1 {"wave":"3"})", R"(2 {"levelDataSn":"101","wave":"3"})", R"(1 {"":"0"})",
                  R"(3 {"stage":"7"})", R"(3 {"stage":"7","lives":"2"})", R"(4 {"same":"2"})",
                  R"(5 {"levelDataSn":"7","revive":"1","score":"-2","highscore":"30"})"));
}

TEST_F(Analytics, AGuideEventIsSentAsItsRowHasIt) {
  SetRows<ConfGuideData>("sn,key,type,des\n1,first,guide,\\u0041");
  SetRows<ConfAccwizGuideData>("sn,key,type,des\n1,second,guide,\n2,second,guide,b");
  // Row 1 is in both tables and the first table wins, 2 is found in the second, and 3 is in
  // neither and sends nothing. The escape in des goes out undecoded.
  for (const int sn : {1, 2, 3}) SDKManager::Instance().SendEvent(sn);
  EXPECT_THAT(host->Calls("UserDefinedEvent"),
              ElementsAre(SdkArguments{"first", "1", "guide", "\\u0041"},
                          SdkArguments{"second", "2", "guide", "b"}));
}

TEST_F(Analytics, ThePlayerReportHasItsTwentyValuesInOrder) {
  PlayerModel& player = PlayerModel::Instance();
  player.SetGem(70);
  player.SetCreateTime(1234);
  player.SetUid("uid");
  player.SetUserID(8);
  player.SetUserName("Ada");
  player.SetTotalCost(499);
  player.SetFiveStarNum(2);
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_PAY, "4.99", "USD", "Gems", "t1");
  // The host gets these by position, without names, so one value left out or swapped would shift
  // the meaning of the rest. Only the last is an integer.
  EXPECT_THAT(
      host->Calls("submitData"),
      ElementsAre(SdkArguments{"70", "1", "1234", "",    "",     "uid", "8",   "Ada", "0", "1",
                               "1",  "1", "4.99", "USD", "Gems", "t1",  "499", "0",   "2", 1003}));
}

}  // namespace
