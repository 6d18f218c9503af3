/*
 * Checks the bridge between the game and the platform SDK in both directions: the arguments that
 * calls hand to the host, and what the host's answers change in the models. Answers are delivered
 * by callback name with their text, as the SDK sends them, and the tests then read the player,
 * shop and address models. Unusable text must end in a logged error and leave those models as they
 * were. The last test compares version numbers and needs no SDK.
 */
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "core/notification_manager.h"
#include "engine/http/http_types.h"
#include "engine/system/device.h"
#include "platform/device/device_info.h"
#include "player/model/player_model.h"
#include "shop/model/shop_model.h"
#include "tests/platform/sdk_fixture.h"

namespace {

using Bridge = WithSdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Bridge, AHiddenSdkHearsNothing) {
  GameConfigManager::Instance().HideSDKLogin = true;
  SDKManager& sdk = SDKManager::Instance();
  sdk.InitSdk();
  sdk.SwitchThirdUser(SDKConstants::TAG_GOOGLE);
  sdk.GPPay("1", "gems", "2", "Gems", 0.99, "USD", "3");
  // The getters still answer without the host: an empty id and a fixed safe area.
  EXPECT_EQ(sdk.GetAppId(), "");
  EXPECT_EQ(sdk.SafeArea(), "110&64");
  for (const char* method : {"initsdk", "switchUser", "Pay", "GetAppId"}) {
    EXPECT_THAT(host->Calls(method), IsEmpty()) << method;
  }
}

TEST_F(Bridge, BadAnswersAreLoggedAndChangeNothing) {
  int events = 0;
  Listen<int>(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, {Owner::Forever(), [&] { ++events; }});
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"OnNothing", "", "unknown answer"},
      {"GetServiceUnReadCount", "many", "not an integer: many"},
      {"OnBindThirdUserSuccess", R"({"Tag":0})", "\"Name\" is missing"},
      {"OnGetShortCodeSuccess", R"({"code":"A","expire":"soon"})", "\"expire\" is not an integer"},
      {"OnGetGoodListSuccess", R"([{"mSku":"a"}])", "price list is unusable"},
      {"OnVerifyShortCodeSuccess", std::string(100'000, '['), "expected a JSON object"}};
  for (const auto& [callback, text, error] : cases) {
    // The expected error has to be announced before the answer that logs it.
    ExpectError(error);
    DeliverSdkAnswer(callback, text);
  }
  DeliverSdkAnswer("GetServiceUnReadCount", "");
  DeliverSdkAnswer("GetServiceUnReadCount", "0");
  NotificationManager::Instance().Update();
  // The unreadable count, the empty one and the 0 raise one event between them.
  EXPECT_EQ(events, 1);
  // The code "A" was readable, but its expiry was not: an answer is taken whole or not at all.
  EXPECT_EQ(PlayerModel::Instance().mShortCode, "");
}

TEST_F(Bridge, AStorePriceWithoutItsTextsIsSkippedAndTheOthersStillCount) {
  auto& packages = ShopModel::Instance().shopGemsItems;
  // Two packages share product b, so one price entry has to reach both.
  for (const char* product : {"a", "b", "b"}) {
    packages.push_back(std::make_shared<ShopGemsItem>(
        ShopGemsItem{.showPrice = "4.99", .productId = product, .uiPrice = "US$4.99"}));
  }
  ExpectError("an entry of the store's price list is unusable");
  // The entry for a lacks its amount and currency and is skipped. Product b is listed twice, and
  // the later 5,49 € replaces 4,99 €.
  DeliverSdkAnswer("OnGetGoodListSuccess", R"([{"mSku":"a","mPriceUI":"1 €"},
      {"mSku":"b","mPriceUI":"4,99 €","mAmout":"4.99","mPriceCurrencyCode":"EUR"},
      {"mSku":"b","mPriceUI":"5,49 €","mAmout":"5.49","mPriceCurrencyCode":"EUR"}])");
  EXPECT_EQ(packages[0]->uiPrice, "US$4.99");
  EXPECT_EQ(packages[0]->currenctCode, "USD");
  for (const ShopPackage& shared : {packages[1], packages[2]}) {
    EXPECT_EQ(shared->uiPrice, "5,49 €");
    EXPECT_EQ(shared->showPrice, "5.49");
    EXPECT_EQ(shared->currenctCode, "EUR");
  }
}

TEST_F(Bridge, AHelpArticleGoesBeforeTheLastContextText) {
  SetRows<ConfConstants>("sn,value\nTAROT_HELP_ID,77");
  PlayerModel::Instance().SetTotalCost(499);
  host->On("ShowSingleFaq", [](auto&) {});
  SDKManager::Instance().ShowSingleFaq();
  SDKManager::Instance().ShowSingleTarotFaq();
  // The article is the last but one value, before the total cost of 499: 121 for the general help,
  // and for the tarot help the 77 from the table.
  EXPECT_THAT(host->Calls("ShowSingleFaq"),
              ElementsAre(SdkArguments{"", "0", "0", "", "1", "0", "1", "121", "499"},
                          SdkArguments{"", "0", "0", "", "1", "0", "1", "77", "499"}));
}

TEST_F(Bridge, AnInviteCodeCannotChangeItsLink) {
  LoadSampleTables();
  host->On("ShowSysShare", [](auto&) {});
  DeliverSdkAnswer("GetInviteCodeSuccess", R"({"InviteCode":"a&b #","InviteUrl":"https://x/i"})");
  // Left bare, the & would begin another query parameter and the # would cut the rest off as a
  // fragment.
  EXPECT_THAT(std::get<std::string>(host->Calls("ShowSysShare").at(0).at(1)),
              HasSubstr("https://x/i?code=a%26b%20%23"));
}

TEST_F(Bridge, TheLobbysReplyGivesTheAddresses) {
  GlobalConstants& stored = GlobalConstants::Instance();
  stored.backupIp = "earlier";
  HttpResponse reply;
  reply.state = HttpState::Finished;
  reply.status = kHttpOk;
  // Ports may come as text or as numbers, and the numeric uid is kept as text.
  reply.body = R"({"ok":"1","respCode":200,"token":"t","uid":12,
      "serverHost":"brenmoor.r-brenmoor","serverPort":"81","chatServerHost":"c","chatServerPort":82,
      "backupHosts":[],"chatBackupHosts":[{"outHost":"brenmoor","port":83},{}]})";
  SDKManager::Instance().GameLobbyCheckCallBack(reply);
  // Each occurrence of the name in serverHost gains an "r-", even the one that already has it. The
  // chat backup's host below is stored as it came.
  EXPECT_EQ(std::tie(stored.Ip, stored.Port), std::tuple("r-brenmoor.r-r-brenmoor", 81));
  EXPECT_EQ(std::tie(stored.backupChatIp, stored.backupChatPort), std::tuple("brenmoor", 83));
  // An empty list of backups does not wipe the address known from before.
  EXPECT_EQ(stored.backupIp, "earlier");
  EXPECT_EQ(PlayerModel::Instance().Uid(), "12");
}

TEST(DeviceFacts, VersionsCompareByTheirNumbers) {
  // The third value is 1 when the device is newer and -1 when it is older. Parts compare as
  // numbers, so 9 is below 10, and an extra part counts, so 8.1.0 is above 8.1. A letter, an empty
  // version and a system other than Android all give 1.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Android OS 8.1 / API-27", "8.1", 0},
      {"Android OS 8.1.0 / API-27", "8.1", 1},
      {"Android OS 8", "8.1", -1},
      {"Android OS 9", "10", -1},
      {"Android OS 10", "9.5", 1},
      {"Android OS Q", "9", 1},
      {"Android OS 8", "", 1},
      {"Linux 6.1", "7", 1}};
  for (const auto& [system, version, order] : cases) {
    Service<Device>().operating_system = system;
    EXPECT_EQ(DeviceInfo::compareVersion(version), order) << system << " against " << version;
  }
}

}  // namespace
