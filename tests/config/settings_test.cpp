/*
 * Tests how constants, text templates and client settings are read from table rows and JSON, and
 * what is left standing when the input is bad. Most tests put CSV rows or JSON into shared state,
 * then read it back through static getters, so the order of steps within a test matters. Expected
 * errors are announced with ExpectError before the call that logs them. Bad constants give empty
 * lists, a bad time-out leaves the earlier one in force, and a bad settings file throws.
 */
#include <gmock/gmock.h>

#include "config/config_extend.h"
#include "config/config_util.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/settings_file.h"
#include "config/tables/conf_client_setting.h"
#include "config/tables/conf_hero.h"
#include "engine/storage/files.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(ConfigConstants, AreReadByTypeAndBadOnesAreLogged) {
  // The spaces around -12 are part of the cell, so the integer reader has to accept padding. The
  // quotes keep the commas of LIST and GAP inside one CSV cell.
  SetRows<ConfConstants>("sn,value\nN, -12 \nLIST,\"1,2,3\"\nGAP,\"1,,2\"\nEMPTY,\nRATE,0.25");
  EXPECT_EQ(ConfigExtend::GetInteger("N"), -12);
  EXPECT_EQ(ConfigExtend::GetInteger("MISSING"), 0);
  EXPECT_EQ(ConfigExtend::GetFloat("RATE"), 0.25F);
  EXPECT_THAT(ConfigExtend::GetIntegerArr("LIST"), ElementsAre(1, 2, 3));
  EXPECT_THAT(ConfigExtend::GetStringArr("GAP"), ElementsAre("1", "", "2"));
  // One bad element spoils the whole list: GAP gives no integers at all, not 1 and 2, though as
  // strings it keeps its empty middle element.
  for (const std::string key : {"GAP", "EMPTY", "RATE"}) {
    ExpectError("key = " + key + " , exception =  ");
    EXPECT_THAT(ConfigExtend::GetIntegerArr(key), IsEmpty());
  }
}

TEST(ConfigConstants, ManaSpeedIsThePoolsTier) {
  SetRows<ConfHero>("sn,manaPool\n1,1000\n2,900");
  // A pool of 1000 matches a tier, while 900 matches none and gives -1. That differs from the 0
  // for no hero.
  EXPECT_EQ(ConfigExtend::ManaSpeed(ConfHero::Get(1)), 2);
  EXPECT_EQ(ConfigExtend::ManaSpeed(ConfHero::Get(2)), -1);
  EXPECT_EQ(ConfigExtend::ManaSpeed(nullptr), 0);
}

TEST(ConfigTemplates, FillFromTheColumnsOfARow) {
  const ConfHero hero{.name = "{$star}", .cardSize = 0.125F, .star = 3};
  // P1 turns 0.125 into 12.5%, and %0 turns 3 into 300%. What follows the comma in F2,7 adds no
  // padding, and unknown formats such as x print the plain value. A placeholder that can't be
  // resolved stays in the text as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{$star}/{$star}", "3/3"},
      {"{$cardSize:P1} {$star:%0}", "12.5% 300%"},
      {"{$star:F2,7} {$star:x} {$star:fx}", "3.00 3 3"},
      {"{$rank} {$titleLv[0].x} {$} {$star", "{$rank} {$titleLv[0].x} {$} {$star"},
  };
  for (const auto& [content, text] : cases) EXPECT_EQ(ConfigUtil::Format(hero, content), text);
  EXPECT_THROW(ConfigUtil::Format(hero, "{$name:F1}"), std::invalid_argument);
  EXPECT_EQ(ConfigUtil::GetFieldValue<int>(hero, "star"), 3);
}

TEST(ConfigTemplates, ReachIntoListsOfRecords) {
  // Field echoes the name it is asked for, so the output shows which name reached the element.
  // Only items[1] exists; the null for items[2] leaves its placeholder whole.
  struct Nest final : FieldSource {
    std::optional<std::string> Field(std::string_view name) const override {
      return std::string(name);
    }
    const FieldSource* Element(std::string_view list, int index) const override {
      return list == "items" && index == 1 ? this : nullptr;
    }
  };
  EXPECT_EQ(ConfigUtil::Format(Nest(), "{$items[1].count} {$items[2].count}"),
            "count {$items[2].count}");
}

TEST(ConfigSettings, ATimeOutKeepsItsLastGoodValue) {
  // This must come before any row is set, since it checks the value used when no good one has been
  // read.
  EXPECT_EQ(GlobalConstants::GetHttpTimeOut(), 10);
  SetRows<ConfClientSetting>("sn,value\nHTTP_TIMEOUT,15.5");
  EXPECT_EQ(GlobalConstants::GetHttpTimeOut(), 15.5F);
  ExpectError("HTTP_TIMEOUT");
  // Signs, exponents, a decimal comma, a second point and an empty cell are all refused, so 15.5
  // stays.
  for (const std::string bad : {"\"1,5\"", "-1", "1e3", "1.2.3", ""}) {
    SetRows<ConfClientSetting>("sn,value\nHTTP_TIMEOUT," + bad);
    EXPECT_EQ(GlobalConstants::GetHttpTimeOut(), 15.5F) << bad;
  }
  ConfClientSetting::Clear();
  EXPECT_EQ(GlobalConstants::GetHttpTimeOut(), 15.5F);
}

TEST(ConfigSettings, BuildSettingsChooseTheEndpoints) {
  ApplySettings(R"({"HttpServer": "http://test", "GameVoucherUrlTestOnline": "outer",
                    "Ip": "game", "Port": 9000, "GameConfig": {"IsOuterTestSDK": true}})");
  SetRows<ConfClientSetting>("sn,value\nVERSION_INFO,from the table");
  // The Ip setting also fills backupIp.
  EXPECT_EQ(GlobalConstants::Instance().backupIp, "game");
  EXPECT_EQ(GlobalConstants::Instance().Port, 9000);
  EXPECT_EQ(GlobalConstants::GetUpdateUrl(), "http://test/vms/setting");
  EXPECT_EQ(GlobalConstants::GetVoucherUrl(), "http://test/#/voucher");
  // The same settings now give other endpoints: the flag moves the update address from HttpServer
  // to the VERSION_INFO row, and the voucher address to the outer one.
  GameConfigManager::Instance().OnLineUrlLogin = true;
  EXPECT_EQ(GlobalConstants::GetUpdateUrl(), "from the table");
  EXPECT_EQ(GlobalConstants::GetVoucherUrl(), "outer");
}

TEST(ConfigSettings, ABadFileChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Ip": "x")", "expected a JSON object"},
      {R"({"Ip": "x", "ip": "y"})", "unknown setting ip"},
      {R"({"Ip": "x", "ChatPort": 70000})", "ChatPort is not a port"},
      {R"({"Ip": "x", "NoticeUrl": 1})", "NoticeUrl has the wrong type"},
      {R"({"Ip": "x", "GameConfig": {"TestPattern": "yes"}})", "GameConfig"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { ApplySettings(json); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    EXPECT_EQ(GlobalConstants::Instance().Ip, "127.0.0.1");
  }
}

TEST(ConfigSettings, BuildSettingsAreSavedByToolsAndReadByTheGame) {
  const TempDir project;
  const auto file = project.Path() / "Assets/Resources/GameConfig.txt";
  // The unknown key Later is tolerated here, whereas an unknown top-level setting makes
  // ApplySettings throw.
  GameConfigManager::Apply(R"({"TestPattern": true, "DefaultLoadMode": 4, "Later": 1})");
  GameConfigManager::Save(project.Path());

  // A new source replaces the applied settings: TestPattern, just set to true, reads false once
  // the source yields nothing.
  GameConfigManager::SetSource([] { return std::nullopt; });
  ExpectError("游戏配置未初始化");
  EXPECT_FALSE(GameConfigManager::Instance().TestPattern);
  ExpectError("写入游戏配置环境错误");
  GameConfigManager::Save(project.Path());
  // The running game hands the refusal to its exception reporter, and writes nothing.
  std::vector<std::string> reported;
  GameConfigManager::SetReporter(
      [&](const std::exception& error) { reported.emplace_back(error.what()); });
  GameConfigManager::Save(project.Path());
  EXPECT_THAT(reported, ElementsAre("写入游戏配置环境错误"));

  // Reading back the first save also shows that the two refused saves left the file untouched.
  GameConfigManager::SetSource([file] { return ReadFile(file); });
  EXPECT_TRUE(GameConfigManager::Instance().TestPattern);
  EXPECT_EQ(GameConfigManager::Instance().DefaultLoadMode, LoadAssetMode::LocalAssetBundle);
}

}  // namespace
