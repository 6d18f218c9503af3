/*
 * Checks the player's models directly, without a running game. Most tests share a fixture that
 * fixes the clock and holds a login record: LogIn feeds this record to PlayerInfoModel, Push sends
 * later changes through SCAccountHandler, and the results are read back from the singleton models.
 * Tests that depend on particular table rows replace them with SetRows before the call that reads
 * them. The log threshold belongs to the whole process, so tests that change it also set it back.
 */
#include "player/model/player_model.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_filter_word.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_key.h"
#include "core/application_model.h"
#include "core/session_reset.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "player/feature.h"
#include "player/model/ban_model.h"
#include "player/model/name_rules.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/sc_account_handler.h"
#include "protocol/player.pb.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/message_queue_manager.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// Half an hour past midnight matters to the chat count: 20 minutes earlier is the same day, 40
// minutes earlier the day before.
constexpr int64_t kNow = 1'709'253'000'000;  // 2024-03-01 00:30 UTC
constexpr int64_t kMinute = 60'000;

class PlayerRecord : public testing::Test {
 protected:
  // The level must have a row in the sample tables, as a login at an unknown level is refused.
  PlayerRecord() {
    LoadSampleTables();
    RegisterPlayer();
    Clock::SetUnixMillis(kNow);
    human.setLevel(7);
    human.setLastLoginDate(kNow);
  }

  // Takes the record as it stands, so a test changes human first and then logs in, as often as it
  // likes. The result is false when the record is refused.
  bool LogIn() { return PlayerInfoModel::Instance().InitFromLoginData(human); }

  // Goes through the handler of the server's own message. Fields left unset in changes must leave
  // the player's values as they are.
  static void Push(const msg::DHuman& changes) {
    msg::SCHumanUpdate update;
    update.setHuman(changes);
    SCAccountHandler::OnSCHumanUpdate(update);
  }

  PlayerModel& player = PlayerModel::Instance();
  msg::DHuman human;
};

TEST_F(PlayerRecord, EachTokenNameHasAnAmountOfItsOwn) {
  // Each name gets a different amount, 1 to 11, so two names sharing one store would show.
  const std::vector<std::string> names = {
      "Mineral", "Food", "Gem", "PveEnergy",    "RaidEnergy",     "BossEnergy",
      "Recruit", "Exp",  "Ore", "RadodivTower", "RadodivTowerNew"};
  int changes = 0;
  player.OnTokenChange.Add(Owner::Forever(), [&] { ++changes; });
  for (int i = 0; i < std::ssize(names); ++i) player.UpDateTokNum(names[i], i + 1);
  // Neither name has an amount to set, and only the second is reported as an error. Both still
  // raise OnTokenChange, hence the 2 on top of the 11 names in the count below.
  player.UpDateTokNum("Chests", 5);
  ExpectError("Exp_Vip");
  player.UpDateTokNum("Exp_Vip", 5);

  for (int i = 0; i < std::ssize(names); ++i) EXPECT_EQ(player.GetTokForString(names[i]), i + 1);
  EXPECT_EQ(player.GetTokForString("Chests"), 0);
  EXPECT_EQ(changes, std::ssize(names) + 2);
  // Names are matched with their capitals: "gem" is not "Gem", so it is reported and reads as 0.
  ExpectError("gem");
  EXPECT_EQ(player.GetTokForString("gem"), 0);
}

TEST_F(PlayerRecord, APushChangesOnlyItsFieldsAndKeepsWideAmounts) {
  human.setFood(40);
  // The size tags are dropped and the line break becomes a blank, which gives "Ann Lee".
  human.setName("<size=90>Ann<br>Lee</size>");
  LogIn();
  msg::DHuman changes;
  // More than an int holds. Gem() returns it whole, while GetTokForString returns an int and stops
  // at the largest one instead of wrapping round.
  changes.setDiamond(5'000'000'000);
  changes.setAddRaidEnergyTime(-1);
  changes.setAddPveEnergyTime(-7);
  changes.setAddBossEnergyTime(1'700'000'000'000);
  changes.setAddBabelEnergyTime(-1);
  changes.setAddNewBabelEnergyTime(42);
  Push(changes);

  EXPECT_EQ(player.Gem(), 5'000'000'000);
  EXPECT_EQ(player.GetTokForString(TokenType::Gem), kIntMax);
  EXPECT_EQ(player.GetTokText(TokenType::Gem), "5,000M");
  // The recovery start times are kept as sent, one before the epoch as 0.
  EXPECT_EQ(player.Last_RaidEnergy_Time(), 0);
  EXPECT_EQ(player.Last_PveEnergy_Time(), 0);
  EXPECT_EQ(player.Last_BossEnergy_Time(), 1'700'000'000'000);
  EXPECT_EQ(player.Last_BTEnergy_Time(), 0);
  EXPECT_EQ(player.Last_BTNewEnergy_Time(), 42);
  EXPECT_EQ(player.Food(), 40);
  EXPECT_EQ(player.Name(), "Ann Lee");
  EXPECT_EQ(player.ImageId(), PlayerModel::kDefaultHead);
  EXPECT_FALSE(player.IsLevelUp());
}

TEST_F(PlayerRecord, ANewLevelRaisesWhatDependsOnIt) {
  // Level 8 is the last row. At level 7 the next maximum comes from row 8; at level 8 there is no
  // row 9, so it stays at level 8's own 800.
  SetRows<ConfHuman>("sn,exp,pveEnergy,Maxherocap\n7,700,27,50\n8,800,28,55");
  LogIn();
  EXPECT_EQ(player.NextMaxExp(), 800);
  msg::DHuman changes;
  changes.setLevel(8);
  Push(changes);

  EXPECT_TRUE(player.IsLevelUp());
  EXPECT_EQ(player.MaxExp(), 800);
  EXPECT_EQ(player.NextMaxExp(), 800);
  EXPECT_EQ(player.Max_PveEnergy(), 28);
  EXPECT_EQ(player.MaxHeroBagNum(), 55);
}

TEST_F(PlayerRecord, ALoginAtAnUnknownLevelOrAnEmptyPushChangesNothing) {
  human.setId(1);
  LogIn();
  human.setId(2);
  // The level is checked before anything is taken over, so the new id 2 must not replace 1 either.
  human.setLevel(9999);
  ExpectError("player level 9999 has no row");
  EXPECT_FALSE(LogIn());
  ExpectError("carries no player record");
  SCAccountHandler::OnSCHumanUpdate({});
  EXPECT_EQ(player.ID(), 1);
  EXPECT_EQ(player.Level(), 7);
}

TEST_F(PlayerRecord, EnergyMayPassItsMaximumButNotZero) {
  player.SetMaxPveEnergy(60);
  // 58 + 10 gives 68, above the maximum of 60, and is kept. 68 - 70 would be -2, which is reported
  // and stored as 0.
  player.SetPveEnergy(58);
  player.AddPveEnergy(10);
  EXPECT_EQ(player.PveEnergy(), 68);
  ExpectError("PveEnergy值减成负了");
  player.AddPveEnergy(-70);
  EXPECT_EQ(player.PveEnergy(), 0);
  player.AddRaidEnergy(-5);
  EXPECT_EQ(player.RaidEnergy(), 0);
}

TEST_F(PlayerRecord, PricesMissingResourcesInGems) {
  const std::vector<PlayerModel::DiamondPair> prices = {{100, 10}, {1000, 50}, {5000, 200}};
  // Up to the first step the price is flat, so 50 costs 10. Between steps it is interpolated and
  // rounded up: 550 lies halfway from 100 to 1000 and costs 10 + 20 = 30, and 1001 costs 50.04, so
  // 51. Beyond the last step whole lots of 5000 are charged and then the rest: 12000 is 2 * 200
  // plus 87.5 for 2000, so 488. A price too large for an int becomes the largest int.
  const std::pair<int64_t, int> cases[] = {
      {0, 0},     {50, 10},     {100, 10},    {550, 30},
      {1001, 51}, {10000, 400}, {12000, 488}, {int64_t{1} << 60, kIntMax}};
  for (const auto& [amount, gems] : cases) {
    EXPECT_EQ(PlayerModel::GetLackTokForGem(amount, prices), gems) << amount;
  }
  EXPECT_EQ(PlayerModel::GetLackTokForGem(5, {}), 0);

  LogIn();
  // A second login must not append the price rows again. The check for at least one row keeps the
  // comparison from passing on an empty table.
  const size_t rows = player.TableFood.size();
  ASSERT_GT(rows, 0U);
  LogIn();
  EXPECT_EQ(player.TableFood.size(), rows);
}

TEST_F(PlayerRecord, RemindsOfAVipEndByTheServersClock) {
  struct Case {
    int ends_in, notice;
    bool past, renew;
  };
  // Both numbers are in seconds. The reminder to renew is due once more than notice seconds have
  // passed since the end: 10 is more than 5 but not more than 20. A negative notice puts it before
  // the end, so with -3600 it is due 100 seconds ahead. At the very end VIP is already off, but
  // neither message is queued yet.
  const Case cases[] = {{-10, 5, true, true},
                        {-10, 20, true, false},
                        {100, 0, false, false},
                        {100, -3600, false, true},
                        {0, 0, false, false}};
  MessageQueueManager& queue = MessageQueueManager::Instance();
  LogIn();
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.ends_in << " " << each.notice);
    SetRows<ConfConstants>("sn,value\nVIP_PAY_NOTICE_TIME," + std::to_string(each.notice));
    // Emptied each time, so that a message from the case before cannot count for this one. The
    // rows are set first because SetVipExpireTime is what queues the messages.
    queue.ClearAllData();
    player.SetVipExpireTime(kNow + each.ends_in * 1000);
    EXPECT_EQ(player.IsVip(), each.ends_in > 0);
    EXPECT_EQ(queue.IsContainKey(MessageQueueType::VipPast), each.past);
    EXPECT_EQ(queue.IsContainKey(MessageQueueType::VipRenew), each.renew);
  }

  // The key contains the end time, so the mark silences the message for this one end only.
  Service<Preferences>().SetInt("VipPastTip_0_" + std::to_string(kNow - kMinute), 1);
  player.SetVipExpireTime(kNow - kMinute);
  EXPECT_FALSE(queue.IsContainKey(MessageQueueType::VipPast));
}

TEST_F(PlayerRecord, TheServerClockIgnoresTheDevicesDate) {
  PlayerInfoModel& clock = PlayerInfoModel::Instance();
  // Time that passed before the server's time was loaded must not count as time online.
  Clock::Advance(40);
  clock.LoadServerTime(1'700'000'000'123);
  const DateTime loaded = clock.ServerTime();
  Clock::Advance(2.5);
  // Moves the device's date on by an hour. The timestamps below grow only by the 2.5 seconds that
  // really passed, and whole seconds are cut off, not rounded. ServerTime does follow the date:
  // 3600 + 2.5 seconds.
  Clock::SetUnixMillis(Clock::UnixMillis() + 60 * kMinute);

  EXPECT_EQ(clock.CurrentTimestampMiSecond(), 1'700'000'002'623);
  EXPECT_EQ(clock.CurrentTimestamp(), 1'700'000'002);
  EXPECT_EQ(clock.GetOnLineTime(), 2);
  EXPECT_EQ((clock.ServerTime() - loaded).TotalSeconds(), 3602.5);
}

TEST_F(PlayerRecord, TheChatCountStartsAnewOnAnotherDay) {
  Preferences& preferences = Service<Preferences>();
  player.SetUid("ann");
  // A logout 20 minutes ago was at 00:10 today, so the count of 3 stays. One 40 minutes ago was at
  // 23:50 yesterday, so the login sets it to 0.
  for (const auto& [minutes_away, count] : {std::pair{20, 3}, std::pair{40, 0}}) {
    preferences.SetInt("annChatAstrictCount", 3);
    human.setLastLogoutDate(kNow - minutes_away * kMinute);
    LogIn();
    EXPECT_EQ(preferences.GetInt("annChatAstrictCount"), count);
  }
  EXPECT_EQ(DateTime::Parse(preferences.GetString("annChatAstrictTime")),
            DateTime(2024, 3, 1, 0, 30));
}

TEST_F(PlayerRecord, LogsEverythingOnlyForAListedPlayerOfAPlatformBuild) {
  EXPECT_TRUE(GlobalConstants::Instance().DebugLogPlayers.empty());
  GlobalConstants::Instance().DebugLogPlayers = {"QA0001", "QA0002"};
  struct Case {
    const char* short_id;
    bool hides_sdk;
    bool logs_all;
  };
  // Both conditions are needed: the first player is not listed, the second is listed but the SDK
  // login is hidden, and only the third meets both.
  const Case cases[] = {{"F4241", false, false}, {"QA0002", true, false}, {"QA0002", false, true}};
  for (const Case& each : cases) {
    // Set again for each case, as a login that turns on full logging would leave it on for the
    // next.
    SetLogThreshold(LogLevel::Warning);
    GameConfigManager::Instance().HideSDKLogin = each.hides_sdk;
    human.setShrotId(each.short_id);
    LogIn();
    EXPECT_EQ(LogThreshold() == LogLevel::Debug, each.logs_all) << each.short_id;
  }
  SetLogThreshold(LogLevel::Warning);
}

TEST_F(PlayerRecord, ExplainsBansAndForgetsThemWithTheSession) {
  SetRows<ConfKey>(
      "sn,English\nreconnect_message_server_banned_001,account {0}\n"
      "message_banned_from_chat,chat {0}\nmessage_banned_from_purchase,shop {0}\n"
      "reconnect_message_server_banned_time_remaining,+{0}");
  struct Case {
    BanType type;
    int64_t end;
    bool in_force;
    std::string text;
  };
  // The time left shows its two largest units: 90,061 seconds are 1d 1h, with the minute and the
  // second dropped. A rank ban borrows the chat text and shows no time. A ban is over at the very
  // millisecond of its end and in force one millisecond before; an end of -1 never comes.
  const Case cases[] = {{BanType::CHARGE, kNow + 90'061'000, true, "shop rude+1d 1h"},
                        {BanType::RANK, kNow + 61'000, true, "chat rude"},
                        {BanType::ACCOUNT, kNow, false, "account rude"},
                        {BanType::CHAT, kNow, false, "chat {0}"},
                        {BanType::CHAT, kNow + 1, true, "chat rude+0m 0s"},
                        {BanType::CHAT, -1, true, "chat rude"}};
  for (const Case& each : cases) {
    msg::DBaninfo ban;
    ban.setBanType(static_cast<int>(each.type));
    ban.setBanTime(each.end);
    ban.setBanReason("rude");
    msg::SCHumanBaninfoUpdate update;
    update.addBaninfos(ban);
    BanModel::Instance().SCHumanBaninfoUpdate(update);
    EXPECT_EQ(BanModel::Instance().IsBan(each.type), each.in_force) << each.text;
    EXPECT_EQ(BanModel::Instance().GetBanReason(each.type), each.text);
  }
  // A running ban notes the time it has left, and then its reason.
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  std::vector<std::string> lines;
  {
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    BanModel::Instance().GetBanReason(BanType::CHARGE);
    BanModel::Instance().GetBanReason(BanType::ACCOUNT);
  }
  SetLogThreshold(threshold);
  EXPECT_THAT(lines, testing::ElementsAre("lefttime =====1d 1h", "ban reason ======shop rude+1d 1h",
                                          "ban reason ======account rude"));
  // The last chat ban above has no end, so only the reset can have lifted it.
  SessionReset::Run();
  EXPECT_FALSE(BanModel::Instance().IsBan(BanType::CHAT));
}

TEST(AvatarInfo, EachPartKeepsToItsField) {
  const AvatarParts parts{.background = 105, .pin = 303, .effect = -2};
  // The pin fills the top 16 bits (303 is 0x012F) and the background the 16 below (105 is 0x0069).
  // The effect is a signed byte in bits 24 to 31, so -2 is 0xFE, and its sign must not spill into
  // the background.
  EXPECT_EQ(parts.Pack(), 0x012F'0069'FE00'0000);
  EXPECT_EQ(AvatarParts::Unpack(parts.Pack()), parts);
  EXPECT_EQ(AvatarParts::Unpack(0), AvatarParts());
  // Only the top bit of the background's field is set; such a value falls back to the default
  // background.
  EXPECT_EQ(AvatarParts::Unpack(int64_t{1} << 47).background, AvatarParts::kDefaultBackground);
}

TEST_F(PlayerRecord, OffersObtainedAvatarsNewestFirstAndThenTheFreeOnes) {
  // In these rows ownType 1 is free to all and 2 must be obtained first.
  SetRows<ConfHeadPhoto>(
      "sn,type,ownType,imageType\n1,2,1,0\n2,2,2,0\n3,2,2,0\n4,2,2,0\n5,2,1,1\n6,1,1,0");
  const auto obtained = [](int sn, int64_t time) {
    msg::DBuyAvatar item;
    item.setAvatarSn(sn);
    item.setOwnTime(time);
    return item;
  };
  PlayerAvatarModel& avatars = PlayerAvatarModel::Instance();
  const auto offered = [&](int type, int head_type) {
    std::vector<int> sns;
    for (const auto row : avatars.GetConfHeadPhotos(type, head_type)) sns.push_back(row->sn);
    return sns;
  };
  avatars.SetAcatarInfoList({obtained(2, 20), obtained(3, 10), obtained(1, 5), obtained(99, 1)});
  // The second list adds to the first: 2 stays, and 3 keeps its place behind 2 despite the later
  // time. Avatar 4 was never obtained, 99 has no row, and the free 1 comes last although it was
  // listed too.
  avatars.SetAcatarInfoList({obtained(3, 30)});
  EXPECT_EQ(offered(HeadPhotoType::kHead, 0), (std::vector{2, 3, 1}));
  EXPECT_EQ(offered(HeadPhotoType::kHead, 1), (std::vector{5}));
  // The head type plays no part for backgrounds, so 5 still finds row 6.
  EXPECT_EQ(offered(HeadPhotoType::kBackground, 5), (std::vector{6}));
}

TEST_F(PlayerRecord, AnUpdatedHeadEffectReplacesTheOld) {
  PlayerAvatarModel& avatars = PlayerAvatarModel::Instance();
  // Both updates are for head 201, so the second must replace the effect and not stand beside it.
  for (const int sn : {4, 9}) {
    msg::DAvatarEffect effect;
    effect.setHeadSn(201);
    effect.addEffectSns(sn);
    avatars.SetAvatarEffects({effect});
  }
  EXPECT_EQ(avatars.GetAvatarEffectId(201), 9);
  ApplicationModel::Instance().SetSwitch({{"hero_evolve_head_effect_close", "1"}});
  EXPECT_EQ(avatars.GetAvatarEffectId(201), 0);
}

TEST_F(PlayerRecord, ANameIsMeasuredInUnitsAndSearchedForForbiddenWordsAsWritten) {
  SetRows<ConfFilterWord>("sn,word\n1,idiot");
  // Three units are enough: "Al" has two, while the emoji counts for more than one and brings "a😀"
  // up to the minimum. A forbidden word is found inside a longer one, but only in the same
  // capitals, so "anIdiot" passes.
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"Al", "invalit_name_error_desc_003"},       {"Ald", std::nullopt},     {"a😀", std::nullopt},
      {"anidiotb", "invalit_name_error_desc_001"}, {"anIdiot", std::nullopt},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(FindNameFault(name), fault) << name;

  // A row without a word is found in every name.
  SetRows<ConfFilterWord>("sn,word\n1,idiot\n2,");
  EXPECT_EQ(FindNameFault("Aldric"), "invalit_name_error_desc_001");
}
}  // namespace
