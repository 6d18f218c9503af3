// The settings and the windows behind them, as a player meets them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <set>

#include "battle/model/raids_model.h"
#include "battle/raid_params.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/graphics/image.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/gifts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/session.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/summon.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/store.h"
#include "sandbox/server/sandbox.h"
#include "shop/model/shop_model.h"
#include "summon/model/summon_model.h"
#include "tests/alliance/alliance_list.h"
#include "tests/support/german_world.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using W = WindowType;

constexpr int kSmallGemPackage = 1;  // 100 gems.

PlayerModel& Me() { return PlayerModel::Instance(); }

class Settings : public PlayedGame {
 protected:
  // Works from the main view and from open settings alike, so tests can call it repeatedly. It
  // scrolls first because an entry further down the list may be out of sight.
  void Choose(const std::string& entry) {
    if (!player.IsOpen(W::Window_GameSetting)) player.Click("GameButton_settings");
    player.ScrollTo("Rect_Setting/ScrollView", entry);
    player.Click(entry);
  }

  // Like Choose, but for the entries behind the support tab, which are clicked without scrolling.
  void ChooseSupport(const std::string& entry) {
    if (!player.IsOpen(W::Window_GameSetting)) player.Click("GameButton_settings");
    player.Click("Toggle_Support");
    player.Click(entry);
  }

  // Expects the gift code window to be open already.
  void Redeem(const std::string& code) {
    player.Type("Input_Field_CDKey", code);
    player.Click("GameButton_Confirm");
  }

  // A missing image and an image without a sprite both give an empty string, so a caller compares
  // names without checking for null.
  std::string SpriteOf(const std::string& path) {
    const auto image = player.Find<Image>(path);
    return image && image->GetSprite() ? image->GetSprite()->name : std::string{};
  }

  // Turns the colour-blind signs on and answers the signs that the settings' preview shows.
  std::set<std::string> TurnOnTheSigns() {
    Choose("GameButton_Colorblindness");
    player.Click("GameButton_Select");
    // The sprites are read between the two clicks: Select brings up the preview, and OK closes its
    // window.
    std::set<std::string> preview;
    for (const char* tone : {"red", "green", "blue", "purple", "gold"}) {
      preview.insert(SpriteOf(fmt::format("Rect_MatchItem_Color/{}", tone)));
    }
    player.Click("gameButton_OK");
    return preview;
  }
};

TEST_F(Settings, AreTheSameAtTheNextLogin) {
  // Choosing the entry flips the switch, so music goes from on to off. The sound switch is left
  // alone and serves below as the control that has to stay on.
  Choose("GameButton_Music");
  EXPECT_FALSE(player.Sees("Rect_MusicSwitch"));
  Choose("GameButton_Colorblindness");
  player.Click("GameButton_Select");
  player.Click("gameButton_OK");

  player.Restart();
  player.Click("GameButton_settings");
  EXPECT_FALSE(player.Sees("Rect_MusicSwitch"));
  EXPECT_TRUE(player.Sees("Rect_AudioSwitch"));
  EXPECT_TRUE(Me().ColorBlindnessSetting());
}

TEST_F(Settings, TheColourBlindModeIsToldOnlyByItsOkButton) {
  // Collects the colour-blind values the server was sent, in order. The same request can carry
  // other settings, so those without this field are skipped.
  const auto told = [&] {
    std::vector<bool> values;
    for (const msg::CSSetConfig& request : player.Server().Requests<msg::CSSetConfig>()) {
      if (request.colorblindSpecified()) values.push_back(request.getColorblind());
    }
    return values;
  };
  Choose("GameButton_Colorblindness");
  player.Click("GameButton_Select");
  EXPECT_TRUE(player.Sees("Rect_MatchItem_Color"));
  // Leaving by Close keeps the mode on in the client, but sends nothing to the server.
  player.Click("gameButton_Close");
  EXPECT_TRUE(Me().ColorBlindnessSetting());
  EXPECT_TRUE(told().empty());

  Choose("GameButton_Colorblindness");
  EXPECT_TRUE(player.Sees("Rect_MusicSwitch"));
  // The mode is still on from the first visit, so two clicks turn it off and on again. The server
  // must hear the final value once, not each step.
  player.Click("GameButton_Select");
  player.Click("GameButton_Select");
  player.Click("gameButton_OK");
  EXPECT_FALSE(player.IsOpen(W::Window_ColorBlindness));
  EXPECT_EQ(told(), std::vector<bool>{true});
}

// The colour-blind preview shows the very signs that the hero cards then carry.
TEST_F(Settings, TheColourBlindPreviewShowsTheCardsSigns) {
  // The signs have to be on before the hero list opens, and the preview's names are kept because
  // its window is gone by then.
  const std::set<std::string> preview = TurnOnTheSigns();
  player.Open(W::WINDOW_HEROLIST);
  const int signs = player.Count("HeroItem_New/Image_ColorBlindness");
  // Without this the loop could run zero times and the test would pass on a list that shows no
  // signs.
  ASSERT_GT(signs, 0);
  for (int i = 0; i < signs; ++i) {
    // The index picks one of several nodes with the same path, counted from 0.
    const std::string shown = SpriteOf(fmt::format("HeroItem_New/Image_ColorBlindness[{}]", i));
    // The sixth element has no colour on the board, and so none in the preview.
    if (shown.starts_with("6_")) continue;
    EXPECT_TRUE(preview.contains(shown)) << shown;
  }
}

// With the signs on, every card that marks an element marks it with the preview's sign: the
// cards of a summon's result and of a rival's defence as much as those of the hero list.
TEST_F(Settings, EveryCardMarksItsElementWithThePreviewsSign) {
  const std::set<std::string> preview = TurnOnTheSigns();

  const auto bonus = [](SummonBonusType type, int sn) {
    msg::DBonus entry;
    entry.setType(static_cast<int>(type));
    entry.setAmountType(sn);
    entry.setAmount(1);
    return entry;
  };
  int64_t rival = 0;
  // The rival is looked up on the server's side, and its id is needed later, when the second place
  // opens the player's window.
  player.Give([&](sandbox::Player& me) { rival = sandbox::StandingRival(me, 0).Id(); });
  // The order matters: the last entry opens nothing, because its hero cards are in the player
  // window that the entry before it left open.
  const struct {
    std::function<void()> open;
    std::string badge;
  } places[] = {
      {[&] {
         SummonModel::Instance().SummonResultList = {bonus(SummonBonusType::Hero, 5501),
                                                     bonus(SummonBonusType::Troop, 3101),
                                                     bonus(SummonBonusType::Artifact, 3201)};
         player.Open(W::Window_SummonShowList);
       },
       "ScrollViewLoop/Item/Image_Type"},
      {[&] { player.Open(W::WINDOW_PLAYERINFO, RaidPlayerInfoParam{.targetId = rival}); },
       "EditTeamTroopsItem/Image_Professional"},
      {[] {}, "HeroItem/Image_ColorBlindness"},
  };
  for (const auto& place : places) {
    place.open();
    // Gives the cards of the newly opened window time to appear before they are counted.
    player.Wait(1);
    const int badges = player.Count(place.badge);
    ASSERT_GT(badges, 0) << place.badge;
    for (int i = 0; i < badges; ++i) {
      const std::string shown = SpriteOf(fmt::format("{}[{}]", place.badge, i));
      EXPECT_TRUE(preview.contains(shown)) << place.badge << " " << i << ": " << shown;
    }
  }
}

TEST_F(Settings, SwitchingToAnUnlinkedAccountAsksFirst) {
  const int64_t first = Me().ID();
  Choose("GameButton_Switch");
  player.Click("GameButton_FB");
  // With no account linked, the question comes instead of the switch window. No keeps the current
  // account, and Yes further down leads to a login with another id.
  EXPECT_FALSE(player.IsOpen(W::Window_SwitchAccount));
  EXPECT_TRUE(player.SeesText(Tr("account_change_no_bind_001")));
  player.Click("GameButton_No");
  EXPECT_EQ(Me().ID(), first);

  Choose("GameButton_Switch");
  player.Click("GameButton_Google");
  player.Click("GameButton_Yes");
  player.LogIn();
  EXPECT_NE(Me().ID(), first);
}

TEST_F(Settings, ANewLanguageChangesTheOpenLabels) {
  Choose("GameButton_Language");
  // The second language in the list, which is German, as the setting read after the restart
  // confirms.
  player.Click("SettingLanguageItem[1]");
  EXPECT_FALSE(player.IsOpen(W::Window_LanguageList));
  // The settings window was open throughout, so its labels have to change in place.
  EXPECT_EQ(player.TextOf("GameButton_Music/Text_Name"), "Musik");
  EXPECT_EQ(player.TextOf("GameButton_GooglePlay/Text_Language"), "Anmelden");

  player.Restart();
  EXPECT_EQ(Me().LanguageSetting(), "German");
}

TEST_F(Settings, AfterANewLanguageTheServersMailsAndAlliancesSpeakIt) {
  Choose("GameButton_Language");
  player.Click("SettingLanguageItem[1]");
  player.Back();
  ExpectTheWorldInGerman(player);
  // Its members too, whose by-names mean something, as the rankings name them.
  player.Back();
  ViewAlliance(player, "Eisenwölfe");
  // Both names are checked: the German one must appear and the English one must be gone.
  EXPECT_TRUE(player.SeesText("Bryn Eisensang"));
  EXPECT_FALSE(player.SeesText("Bryn Ironsong"));
}

TEST_F(Settings, TheLastLinkedAccountStaysLinked) {
  // The first choice links the account and turns the label into "Sign Out". The second would
  // unlink the only account there is, so it brings a warning and the link remains.
  Choose("GameButton_GooglePlay");
  EXPECT_EQ(player.TextOf("GameButton_GooglePlay/Text_Language"), "Sign Out");
  Choose("GameButton_GooglePlay");
  EXPECT_TRUE(player.SeesText(Tr("game_setting_signout_warning")));
  EXPECT_FALSE(Me().GoogleName().empty());
}

TEST_F(Settings, ATransferCodeLeadsBackToItsGame) {
  Choose("GameButton_Short");
  // Finds the button afresh on each call and reads its enabled state, so the checks follow the
  // field as it is typed into.
  const auto can_switch = [&] {
    return player.Find<GameButton>("GameButton_Transfer")->IsButtonEnable;
  };
  EXPECT_FALSE(can_switch());
  player.Type("Input_Code", "   ");
  // Spaces alone count as an empty code. Any other text enables the button, and whether the code
  // exists is settled only after the click.
  EXPECT_FALSE(can_switch());
  player.Type("Input_Code", "wrong");
  EXPECT_TRUE(can_switch());
  player.Click("GameButton_Transfer");
  EXPECT_TRUE(player.SeesText(Tr("short_id_unknown")));

  player.Click("GameButton_Generate");
  // The code was made for this very account, so the question that follows must carry the player's
  // own name.
  player.Type("Input_Code", player.TextOf("Text_Code"));
  player.Click("GameButton_Transfer");
  EXPECT_TRUE(player.SeesText(Tr("short_id_question", Me().Name())));
}

TEST_F(Settings, AGiftCodePaysOnceAndABadOneSaysWhy) {
  // The refusal of HARVEST names a date and time that depend on the local zone. Setting TZ and
  // calling tzset fixes it to UTC, so the expected text is the same on every machine.
  setenv("TZ", "UTC0", 1);
  tzset();
  const int64_t gems = Me().Gem();
  ChooseSupport("GameButton_GiftCode");
  player.Click("GameButton_Confirm");
  // Confirming an empty field must not reach the server at all.
  EXPECT_TRUE(player.Server().Requests<msg::CSUseGiftCode>().empty());
  // The spaces around the code must not matter: it is accepted and pays 300 gems.
  Redeem(" WELCOME ");
  EXPECT_EQ(Me().Gem(), gems + 300);
  EXPECT_TRUE(player.SeesText("Code Redeemed"));
  player.Back();

  // WELCOME was redeemed just above, so here it is refused as a repeat.
  const std::pair<const char*, const char*> kCases[] = {
      {"WELCOME", "already redeemed"},
      {"NOPE", "no such code"},
      {"HARVEST", "This code ran out on 01/01/2024 00:00:00."}};
  // Opened again, the field takes the keys at once, as it did the first time.
  for (const auto& [code, why] : kCases) {
    player.Open(W::Window_GiftCode);
    // Types without giving the field the focus first, so the window itself has to do that each
    // time it opens.
    player.TypeWithoutClicking(code);
    player.Click("GameButton_Confirm");
    EXPECT_TRUE(player.SeesText(why)) << code;
    // The message goes first and then the window, so that the next round opens the window anew.
    player.Click("text=OK");
    player.Click("Image_Bg1/GameButton_Close");
  }
  EXPECT_EQ(Me().Gem(), gems + 300);

  ChooseSupport("GameButton_RecentActivity");
  EXPECT_EQ(player.TextOf("Item/Text_Name"), "Gift Code");
  // All three cells come from the one accepted code; the refused attempts must add none.
  EXPECT_EQ(player.Count("Rect_AwardContent/Rect_AwardItem"), 3);
}

// What the player buys, with money or gems, is noted by the server as a purchase with what it
// gave and what it cost; a free claim is no purchase, and a VIP pass, which gives days, gives
// nothing to note. A raid chest is noted with the rest, and the
// newest comes first.
TEST_F(Settings, TheRecentRewardsHoldEveryPurchaseAndNoFreeGift) {
  constexpr int kSevenDayGift = 701;
  constexpr int kVipPass = 201;          // 30 days.
  constexpr int kBattleItemEntry = 201;  // 20 gems each.
  constexpr int kGemBag = 1;             // 300 gems.
  constexpr int kFeaturedHead = 1;       // 880 gems.
  constexpr int kFreeCalendarDay = 110101;
  constexpr int kGemCalendarDay = 110102;  // 100 gems.
  constexpr int kRaidChest = static_cast<int>(sandbox::RewardSource::kRaidChest);
  constexpr int kPurchase = static_cast<int>(sandbox::RewardSource::kPurchase);
  // Marks a case after which the history must not grow. It is tested for before any record is
  // read.
  constexpr int kNotNoted = 0;

  // Orders a product, confirms in the store and waits for the success message. The small gem
  // package is answered by a different message than passes and gifts, so waiting for the wrong one
  // would never end well.
  const auto pay = [&](int sn) {
    msg::CSRequestOrderId order;
    order.setPlatform(0);
    order.setProductSn(sn);
    Net::Send(order, true);
    player.Click("Button_StoreBuy");
    if (sn == kSmallGemPackage) {
      player.WaitFor<msg::SCRechargeSuccess>();
    } else {
      player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
    }
  };
  // One purchase or claim with what the server should note: the record's kind, or kNotNoted, and
  // the gems it cost. What is paid for with money costs 0 gems.
  struct Case {
    const char* what;
    std::function<void()> act;
    int kind;
    int64_t gems_spent;
  };
  const Case cases[] = {
      {"gems bought with money", [&] { pay(kSmallGemPackage); }, kPurchase, 0},
      {"a seven-day gift bought with money, and its first day",
       [&] {
         // The purchase and the claim of its first day together may add just one record, since the
         // loop below accepts exactly one more per case.
         pay(kSevenDayGift);
         msg::CSObtainGiftSignInReward claim;
         claim.setGiftSn(kSevenDayGift);
         claim.setSignInSn(1);
         Net::Send(claim, true);
         ASSERT_TRUE(player.WaitFor<msg::SCObtainGiftSignInReward>().getResult());
       },
       kPurchase, 0},
      {"an opened raid chest",
       [&] {
         // The chest is made ready on the server first, as the request to open it has to succeed.
         player.Give([](sandbox::Player& account) {
           account.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kReady);
         });
         Net::Send(msg::CSOpenPvpBattleBox(), true);
         ASSERT_TRUE(player.WaitFor<msg::SCOpenPvpBattleBox>().getResult());
       },
       kRaidChest, 0},
      {"two battle items of the shop",
       [&] {
         // Two items at 20 gems each give the 40 passed last, which is also the cost expected in
         // the record.
         ShopModel::Instance().CSBuyShopItem(kBattleItemEntry, IconType::Item, "", 2, 2, 40);
         ASSERT_TRUE(player.WaitFor<msg::SCBuyShopItemResult>().getResult());
       },
       kPurchase, 40},
      {"a gem bag of the shop",
       [&] {
         msg::CSBuyDiamondGiftbag buy;
         buy.setSn(kGemBag);
         Net::Send(buy, true);
         ASSERT_EQ(player.WaitFor<msg::SCBuyDiamondGiftbag>().getRet(), 0);
       },
       kPurchase, 300},
      {"a head photo",
       [&] {
         msg::CSBuyAvatarGift buy;
         buy.setSn(kFeaturedHead);
         Net::Send(buy, true);
         ASSERT_EQ(player.WaitFor<msg::SCBuyAvatarGift>().getRet(), 0);
       },
       kPurchase, 880},
      {"a calendar's day bought with gems",
       [&] {
         msg::CSBuyNoRechargeGift buy;
         buy.setSn(kGemCalendarDay);
         Net::Send(buy, true);
         ASSERT_TRUE(player.WaitFor<msg::SCBuyNoRechargeGift>().getResult());
       },
       kPurchase, 100},
      // Its days are no reward that a cell shows: the gems come day by day from the steed.
      {"a VIP pass bought with money", [&] { pay(kVipPass); }, kNotNoted, 0},
      {"a calendar's free day",
       [&] {
         msg::CSBuyNoRechargeGift buy;
         buy.setSn(kFreeCalendarDay);
         Net::Send(buy, true);
         ASSERT_TRUE(player.WaitFor<msg::SCBuyNoRechargeGift>().getResult());
       },
       kNotNoted, 0},
  };
  player.Give([](sandbox::Player& account) {
    // Enough for all the gem purchases below: 40 + 300 + 880 + 100 is 1320.
    account.Grant({sandbox::Goods::Gems(5000)});
    // Both calendar days are offered for one day from the server's present time, so they can still
    // be claimed when their cases come up.
    for (const int day : {kFreeCalendarDay, kGemCalendarDay})
      sandbox::HoldGift(account, day, account.Now() + 24LL * 60 * 60 * 1000);
  });
  std::vector<std::string> noted;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Copies the server's own history, so the checks do not depend on what a window shows.
    const auto history = [&] {
      msg::SCRewardRecord records;
      player.Give(
          [&](sandbox::Player& account) { records = account.State<msg::SCRewardRecord>(); });
      return records;
    };
    const int before = history().getDRewardRecord().size();
    // A failed ASSERT inside an action leaves only that lambda. The loop goes on to the checks,
    // and the trace above names the case.
    each.act();
    player.Settle();
    const msg::SCRewardRecord after = history();
    if (each.kind == kNotNoted) {
      EXPECT_EQ(after.getDRewardRecord().size(), before);
      continue;
    }
    // Reports and moves on to the next case. The size check also guarantees that there is a last
    // record to read below.
    if (after.getDRewardRecord().size() != before + 1) {
      ADD_FAILURE() << "not noted";
      continue;
    }
    // The server appends, so its newest record is the last one, while the window lists the newest
    // first.
    const msg::DRewardRecord& newest = *after.getDRewardRecord().rbegin();
    EXPECT_EQ(newest.getRewardType(), each.kind);
    EXPECT_FALSE(newest.getRewards().empty());
    // Adds up the gem costs alone. A purchase with money has none, so its sum stays 0.
    int64_t gems = 0;
    for (const msg::DBonus& cost : newest.getConsumes()) {
      if (cost.getType() == static_cast<int>(sandbox::Kind::kResource) &&
          cost.getAmountType() == sandbox::kGems)
        gems += cost.getAmount();
    }
    EXPECT_EQ(gems, each.gems_spent);
    // Put in front, so the names end up in the window's order, newest first.
    noted.insert(noted.begin(), each.kind == kRaidChest ? "Raid Chest" : "Purchase");
    // Sets the records apart in time, since the window orders them by age.
    player.Wait(60);
  }

  // What the purchases and the chest showed.
  for (int backs = 0; backs < 4; ++backs) {
    for (const int shown : {W::Window_GetAward, W::Window_SummonBoxGetReward}) {
      if (player.IsOpen(shown)) player.Back();
    }
  }
  ChooseSupport("GameButton_RecentActivity");
  // The list makes rows only for those in sight.
  ASSERT_GE(player.Count("Scroll View/Item"), 3);
  // With all seven records noted, the names read four purchases, the chest, then two purchases.
  // The first three rows are the calendar day, the head photo and the gem bag.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(player.TextOf(fmt::format("Item[{}]/Text_Name", i)), noted[i]);
}

// Every cell shows its reward's stars, a graded item's as a hero's.
TEST_F(Settings, TheRecentRewardsShowEachCellsStars) {
  constexpr int kEnergyFlask = 4001;  // Of three stars.
  player.Give([](sandbox::Player& account) {
    // One reward with a graded item, a hero and plain gems, so cells with different star counts
    // and one without stars stand side by side.
    RecordReward(account, sandbox::RewardSource::kTitan,
                 {sandbox::Goods::Item(kEnergyFlask, 2), sandbox::Goods::Hero(5101),
                  sandbox::Goods::Gems(5)});
  });
  ChooseSupport("GameButton_RecentActivity");
  std::set<int> graded;
  for (const Ref<AwardItemScript1>& cell :
       player.Find("Rect_AwardContent")->GetAllInChildren<AwardItemScript1>()) {
    // Cells that are not active show nothing to the player and are passed over.
    if (!cell->GetNode().IsActiveInTree()) continue;
    int shown = 0;
    // Counts the star nodes that are lit, which must equal the number the cell gives for its item.
    for (const Ref<Node>& star : cell->GetNode().Find("Rect_Star")->Children()) {
      shown += star->IsActiveInTree() ? 1 : 0;
    }
    EXPECT_EQ(shown, cell->ItemStar()) << cell->ItemName();
    if (cell->ItemStar() > 0) graded.insert(cell->ItemStar());
  }
  // The flask and the hero must both have been seen, with different star counts. Without this, a
  // list with no cells would pass.
  EXPECT_EQ(graded.size(), 2U);
}

// Goods that came several times in one reward are told as one total.
TEST_F(Settings, ARewardRecordAddsUpItsLikeGoods) {
  player.Give([](sandbox::Player& account) {
    RecordReward(account, sandbox::RewardSource::kTitan,
                 {sandbox::Goods::Item(4001, 2), sandbox::Goods::Gems(5),
                  sandbox::Goods::Item(4001, 2), sandbox::Goods::Item(4001, 3)});
  });
  ChooseSupport("GameButton_RecentActivity");
  // The three lots of item 4001 become one cell of 2 + 2 + 3, shown as x7, and the gems take the
  // second cell.
  EXPECT_EQ(player.Count("Rect_AwardContent/Rect_AwardItem"), 2);
  EXPECT_TRUE(player.SeesText("x7"));
}

TEST_F(Settings, RewardRowsGrowWithTheirCellsAndForgetWhatTheyShowed) {
  // Builds an answer with a single record of the given kind, holding the same small reward as many
  // times as asked.
  const auto history = [](int kind, int rewards) {
    msg::SCRewardRecord answer;
    msg::DRewardRecord& record = *answer.mutableDRewardRecord().Add();
    record.setRewardType(kind);
    record.setRewardTime(Driver::kFirstMoment);
    msg::DBonus gems;
    gems.setType(1);
    gems.setAmountType(1);
    gems.setAmount(5);
    for (int i = 0; i < rewards; ++i) record.addRewards(gems);
    return answer;
  };
  ChooseSupport("GameButton_RecentActivity");
  EXPECT_TRUE(player.Sees("NoRecentActivity"));

  // Ten cells fit the basic height of 290. The eleventh starts a new line and adds 138, giving
  // 428, and the twenty-first adds another 138, giving 566.
  for (const auto& [rewards, height] : {std::pair{10, 290}, {11, 428}, {21, 566}}) {
    player.Push(history(1, rewards));
    EXPECT_EQ(player.Find("Scroll View/Item")->Size().y, height);
  }
  // The row has just shown 21 cells of another kind. For this kind it must show neither a name nor
  // a cell, although the record carries a reward, so nothing of the earlier content may linger.
  player.Push(history(19, 1));
  EXPECT_EQ(player.TextOf("Item/Text_Name"), "");
  EXPECT_FALSE(player.Sees("Rect_AwardContent/Rect_AwardItem"));
}

// The help desk's unread count lights the support tab; a count that comes without a number is
// none, and puts the markers out.
TEST_F(Settings, TheHelpDesksMarkersFollowItsUnreadCount) {
  // The window is open before the count arrives, so the marker has to change in place.
  player.Click("GameButton_settings");
  player.WaitForWindow(W::Window_GameSetting);
  Notify(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, 2);
  player.Settle();
  EXPECT_TRUE(player.Sees("Toggle_Support/new"));
  Notify(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT);
  player.Settle();
  EXPECT_FALSE(player.Sees("Toggle_Support/new"));
  EXPECT_EQ(Me().serviceUnReadMsgCount, 0);
}

TEST_F(Settings, DeletingTakesFiveConfirmationsInARow) {
  Choose("GameButton_DeleteAct");
  player.Click("GameButton_OK");
  // Cancelling after the first OK must discard that progress. The second attempt below therefore
  // starts again at question 2.
  player.Click("GameButton_Cancel");

  Choose("GameButton_DeleteAct");
  // Questions 2 to 6 make five confirmations. That no request was sent is checked before each
  // click, so nothing but the fifth OK can trigger the deletion.
  for (int question = 2; question <= 6; ++question) {
    EXPECT_TRUE(player.Server().Requests<msg::CSDeleteAccount>().empty());
    EXPECT_EQ(player.TextOf("Text_Tip"),
              Tr(fmt::format("delete_acount_for_GDPR_tips{}", question)));
    player.Click("GameButton_OK");
  }
  player.WaitForWindow(W::Window_TwiceNotarizeDeleteAct);
}

// A new option is marked "!" on its tab and on itself until the player first touches it.
TEST_F(Settings, ANewOptionIsMarkedUntilItIsFirstTouched) {
  const char* marks[] = {"Toggle_Settings/RedDotItem", "GameButton_BattleHp/RedDotItem"};
  RedDotManager::Instance().SetPoint(RedDotType::SetNewMainUI, 1);
  player.Click("GameButton_settings");
  // The point is raised with a count of 1, but both marks must read "!" and not the number.
  for (const char* mark : marks) EXPECT_EQ(player.TextOf(std::string(mark) + "/Text_Num"), "!");
  Choose("GameButton_BattleHp");
  for (const char* mark : marks) EXPECT_FALSE(player.Sees(mark)) << mark;

  player.Click("GameButton_Close");
  // Touching the option cleared the point without blocking it: raised again, it shows on the tab
  // once more.
  RedDotManager::Instance().SetPoint(RedDotType::SetNewMainUI, 1);
  player.Click("GameButton_settings");
  EXPECT_TRUE(player.Sees(marks[0]));
}

}  // namespace
