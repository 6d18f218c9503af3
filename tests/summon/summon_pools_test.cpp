// The pool windows: their rules alone, and as a player meets them against the sandbox.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/config_extend.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_troop_groups.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_key.h"
#include "config/tables/conf_realm.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/screen.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "summon/pools/summon_pool_window.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_shapes.h"
#include "tools/gallery/checks.h"
#include "ui/framework/window_data.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// The entry that the carousel of the open pool window `window` has in its middle.
int CentredEntryOf(int window) {
  const auto data = WindowManager::GetWindowData(window);
  return std::dynamic_pointer_cast<SummonPoolWindow>(data->Content)->CentredEntry();
}

TEST(SummonPoolRules, TokenSummonsFollowTheAllowedCountsAndTheToggle) {
  using pool_rules::GetTokenSummonCount;
  const std::vector<int> counts = {1, 10, 50};
  struct Case {
    int held;
    bool multi_on;
    int count;
    bool toggle;
  } cases[] = {
      {250, true, 1, false},   // Ten summons need a thousand.
      {1200, true, 10, true},  // The toggle shows, and is on.
      {1200, false, 1, true},  // The toggle shows, and is off.
      {99, true, 1, false},    // Fewer than one summon still presses once.
      {6000, true, 50, true},
  };
  for (const Case& c : cases) {
    const auto result = GetTokenSummonCount(counts, c.held, c.multi_on);
    EXPECT_EQ(result.count, c.count) << c.held;
    EXPECT_EQ(result.show_toggle, c.toggle) << c.held;
  }
  EXPECT_EQ(GetTokenSummonCount({}, 5000, true).count, 1);
  EXPECT_EQ(pool_rules::ParseTokenCounts("1,10,30"), (std::vector<int>{1, 10, 30}));
  EXPECT_TRUE(pool_rules::ParseTokenCounts("10").empty());
  EXPECT_TRUE(pool_rules::ParseTokenCounts(",10").empty());
}

TEST(SummonPoolRules, TheBoxAndTheCarouselMeasureAsThePlayerSeesThem) {
  // A full box keeps the bar full until it is opened: the bar and the glowing box tell one figure.
  struct BoxCase {
    int times, into, boxes;
    float fraction;
  };
  for (const BoxCase& each : {BoxCase{0, 0, 0, 0}, BoxCase{7, 7, 0, 0.7F}, BoxCase{10, 10, 1, 1},
                              BoxCase{25, 10, 2, 1}}) {
    SCOPED_TRACE(each.times);
    const auto box = pool_rules::BoxOf(each.times, 10);
    EXPECT_EQ(box.boxes, each.boxes);
    EXPECT_EQ(box.into, each.into);
    EXPECT_FLOAT_EQ(box.fraction, each.fraction);
  }
  // A pool without a box size has no box, rather than a division by zero.
  EXPECT_EQ(pool_rules::BoxOf(25, 0).boxes, 0);

  EXPECT_FLOAT_EQ(pool_rules::CardFactor(0), 1);
  EXPECT_FLOAT_EQ(pool_rules::CardFactor(250), 0.75F);
  EXPECT_FLOAT_EQ(pool_rules::CardFactor(-700), 0.5F);

  EXPECT_EQ(pool_rules::SnapTargetAfterDrag(59, 7, 30), 7);
  EXPECT_EQ(pool_rules::SnapTargetAfterDrag(200, 7, 0), 6);
  EXPECT_EQ(pool_rules::SnapTargetAfterDrag(200, 7, -10), 7);
  EXPECT_EQ(pool_rules::SnapTargetAfterDrag(-200, 7, 0), 8);
  EXPECT_EQ(pool_rules::SnapTargetAfterDrag(-200, 7, 10), 7);

  const std::vector<int> preview = {11, 12, 13, 14};
  const auto at = [&](int p) { return preview.at(std::abs(p % 4)); };
  EXPECT_EQ(pool_rules::FindPosition(5'000'000, 4, 13, at), 5'000'002);
  EXPECT_EQ(pool_rules::FindPosition(5'000'000, 4, 99, at), 5'000'000);
}

// A pool that summons troops alone shows the chances that its troop group draws by, one for each
// kind of troop from the lowest, in a text with a place for each.
TEST(SummonPoolRules, ATroopPoolsRatesAreWhatItsGroupDraws) {
  LoadSampleTables();
  int pools = 0;
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    if (pool.troopGroupWeight == 0 || pool.groupWeight != 0 || pool.artifactGroupWeight != 0) {
      continue;
    }
    ++pools;
    std::map<int, int> weights;  // by the kind of troop
    int total = 0;
    for (const ConfDropTroopGroups& entry : ConfDropTroopGroups::array()) {
      if (entry.groupId != pool.troopGroupId) continue;
      weights[entry.typeId] += entry.weight;
      total += entry.weight;
    }
    ASSERT_GT(total, 0) << pool.sn;
    std::vector<std::string> drawn;
    for (const auto& [kind, weight] : weights)
      drawn.push_back(fmt::format("{}%", weight * 100 / total));
    std::vector<std::string> shown;
    for (const auto& rate : pool.rateTipsValue) shown.emplace_back(rate);
    EXPECT_EQ(shown, drawn) << pool.sn;
    const auto text = ConfKey::Get(pool.rateTipsDesc);
    ASSERT_TRUE(text) << pool.sn;
    for (size_t place = 0; place < drawn.size(); ++place) {
      EXPECT_THAT(std::string(text->English), testing::HasSubstr(fmt::format("{{{}}}", place)))
          << pool.sn;
    }
  }
  EXPECT_GE(pools, 2);
}

// A pool that summons heroes alone shows the chances that its hero group draws by: one for each
// grade from the lowest, under the grade's name; the chance of its featured hero; and that of the
// heroes it keeps secret.
TEST(SummonPoolRules, AHeroPoolsRatesAreWhatItsGroupDraws) {
  LoadSampleTables();
  static constexpr std::string_view kGrades[] = {"",
                                                 "hero_quality_common_txt",
                                                 "hero_quality_uncommon_txt",
                                                 "hero_quality_rare_txt",
                                                 "hero_quality_epic_txt",
                                                 "hero_quality_legendary_txt"};
  const auto percent = [](double chance) { return fmt::format("{:g}%", chance * 100); };
  int pools = 0;
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    if (pool.groupWeight == 0 || pool.troopGroupWeight != 0 || pool.artifactGroupWeight != 0) {
      continue;
    }
    ++pools;
    SCOPED_TRACE(pool.sn);
    // The chance of each hero: its type's share of the group, and its own share of the type.
    std::map<int, double> heroes;
    int group_total = 0;
    for (const ConfDropGroups& type : ConfDropGroups::array())
      if (type.groupId == pool.groupId) group_total += type.weight;
    ASSERT_GT(group_total, 0);
    for (const ConfDropGroups& type : ConfDropGroups::array()) {
      if (type.groupId != pool.groupId) continue;
      int type_total = 0;
      for (const ConfDropHeros& hero : ConfDropHeros::array())
        if (hero.typeId == type.typeId) type_total += hero.weight;
      ASSERT_GT(type_total, 0) << type.typeId;
      for (const ConfDropHeros& hero : ConfDropHeros::array()) {
        if (hero.typeId != type.typeId) continue;
        heroes[hero.heroId] += double(type.weight) / group_total * hero.weight / type_total;
      }
    }
    std::map<int, double> grades;  // by stars
    double secret = 0;
    for (const auto& [id, chance] : heroes) {
      grades[ConfHero::Get(id)->star] += chance;
      if (std::ranges::count(pool.hideHeroId, id) > 0) secret += chance;
    }
    const auto strings = [](const auto& values) {
      return std::vector<std::string>(values.begin(), values.end());
    };
    std::vector<std::string> drawn;
    for (const auto& [stars, chance] : grades) drawn.push_back(percent(chance));
    EXPECT_EQ(strings(pool.rateTipsValue), drawn);
    const auto text = ConfKey::Get(pool.rateTipsDesc);
    ASSERT_TRUE(text);
    int place = 0;
    for (const auto& [stars, chance] : grades) {
      EXPECT_THAT(std::string(text->English),
                  testing::HasSubstr(fmt::format("{}: {{{}}}", Tr(kGrades[stars]), place++)));
    }
    if (!pool.featureHeroId.empty()) {
      EXPECT_EQ(strings(pool.monthRateValue),
                std::vector<std::string>{percent(heroes[pool.featureHeroId[0]])});
    }
    EXPECT_EQ(strings(pool.secretRateValue), std::vector<std::string>{percent(secret)});
  }
  EXPECT_GE(pools, 2);
}

TEST(SummonPoolRules, EachKindOfPoolHasItsWindow) {
  using W = WindowType;
  const std::pair<int, int> cases[] = {
      {1, W::Window_SummonInfo},
      {2, W::Window_SummonInfo},
      {3, W::Window_SummonInfo},
      {4, W::Window_SummonInfo},
      {5, W::Window_SummonAtlanInfo},
      {6, W::Window_SummonArtifactInfo},
      {7, W::Window_SummonTavernInfo},
      {8, W::Window_SummonZuvevuvInfo},
      {9, W::Window_SummonRadodivTowerInfo},
      {10, W::Window_SummonOptional},
      {11, W::Window_SummonS4},
      {12, W::Window_SummonMystery},
      {13, W::Window_SummonS5},
      {15, W::Window_SummonSuperElement},
      {19, W::Window_LegendTroopInfo},
      {18, W::Window_SummonInfo},
  };
  for (const auto& [kind, window] : cases) EXPECT_EQ(PoolWindowOf(kind), window) << kind;
}

using SummonPools = PlayedGame;

// Every pool of the table, one of them as `adjust` leaves it, and then that pool's window.
void OpenWith(Driver& player, int sn, const std::function<void(msg::DSummonInfo&)>& adjust) {
  msg::SCSummonInfo info;
  for (const ConfSummonGroups& row : ConfSummonGroups::array()) {
    msg::DSummonInfo& pool = info.addSummons();
    pool.setSummonSn(row.sn);
    pool.setCanFree(false);
    if (row.sn == sn) adjust(pool);
  }
  SummonModel& model = SummonModel::Instance();
  model.InitSummonInfo(info);
  const auto& pools = model.SummonInfo->getSummons();
  const auto at = std::ranges::find(pools, sn, &msg::DSummonInfo::getSummonSn);
  const int kind = ConfSummonGroups::Get(sn)->mutex;
  model.CurSummonType = SummonTypeEnum(kind);
  player.Open(PoolWindowOf(kind), static_cast<int>(std::distance(pools.begin(), at)));
}

// The hub lists one pool of each kind, highest priority first.
void OpenPoolFromHub(Driver& player, std::string_view title) {
  SummonModel::Instance().SetMetSummonFirst(true);  // Straight to the hub.
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.ScrollTo("ScrollView", Format("text={0}", title));
  player.Click(Format("text={0}", title));
}

// Opens a pool's window from the hub, its bonus box full.
const ConfSummonGroups& OpenPoolWithAFullBox(Driver& player, int sn) {
  const ConfSummonGroups& pool = *ConfSummonGroups::Get(sn);
  player.Give([&](sandbox::Player& account) {
    account.Number(Format("summon {0} toward box", sn)) = pool.getGiftNum;
  });
  OpenPoolFromHub(player, Tr(pool.name));
  player.WaitForWindow(PoolWindowOf(pool.mutex));
  return pool;
}

TEST_F(SummonPools, EveryKindOfPoolOpensItsOwnWindowFromTheHub) {
  OpenPoolFromHub(player, "Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_EQ(player.TextOf("Rect_Top/text_Title"), "Worldrift");
  // Its featured heroes, and its first card is the pool's featured hero.
  EXPECT_TRUE(player.Sees("FeatureHero/FeatureHero1"));
  EXPECT_EQ(player.TextOf("Rect_Down/NameTxt"), "Nyxara the Veiled");
  player.Click("Rect_Top/DropTipBtn");
  EXPECT_TRUE(player.SeesText("Drop Rates"));
  player.Click("TipsPostEvent");

  player.Click("Rect_Top/GameButton_Close");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonZuvevuvInfo));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Summon));

  // The back key leads there too, except from the mystery pool.
  player.ScrollTo("ScrollView", "text=Mystery Summon");
  player.Click("text=Mystery Summon");
  player.WaitForWindow(WindowType::Window_SummonMystery);
  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonMystery));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));
}

// The table writes the chances as "1.5%"; German writes "1,5 %".
TEST(SummonPoolsInGerman, TheRateTipWritesItsChancesTheGermanWay) {
  Driver player{{}, "de"};
  player.LogIn();
  OpenPoolFromHub(player, "Weltenriss");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  player.Click("Rect_Top/DropTipBtn");
  EXPECT_TRUE(player.SeesText("Selten: 60\u00a0%, Episch: 30\u00a0%, Legendär: 10\u00a0%"));
  EXPECT_TRUE(player.SeesText("Der empfohlene Held: 1,8\u00a0%"));
}

// The Atlan pool's small tip button says which tokens summon there, by the name that the bag gives
// the token.
TEST(SummonPoolsInBothLanguages, TheAtlanTokensTipNamesTheTokenAsTheBagDoes) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    player.LogIn();
    OpenWith(player, 5001, [](msg::DSummonInfo&) {});
    player.WaitForWindow(WindowType::Window_SummonAtlanInfo);
    player.Click("Rect_Token/GameButton_TokenTip");
    const std::string token = Tr(ConfItem::Get(ConfSummonGroups::Get(5001)->tokenSn)->name);
    EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr(token)) << language;
  }
}

// The rate tip opens beside its button at the top right; in a window narrower than the design it
// moves in from the screen's edge until the whole of it shows, for every kind of pool.
TEST(SummonPoolsInAWindow, TheRateTipLiesWhollyOnTheScreen) {
  const int pools[] = {1001,  5001,  6001,  7001,  8001,  9001,
                       10001, 11001, 12001, 13001, 15001, 19001};
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
    for (const int sn : pools) {
      const std::string where = fmt::format("pool {} {}", sn, shape);
      OpenWith(player, sn, [](msg::DSummonInfo&) {});
      player.WaitForWindow(PoolWindowOf(ConfSummonGroups::Get(sn)->mutex));
      ASSERT_TRUE(player.Sees("Rect_Top/DropTipBtn")) << where;
      player.Click("Rect_Top/DropTipBtn");
      player.Wait(0.5);  // Past its pop.
      const Rect tip = player.Find("SummonTips")->CanvasRect();
      constexpr float kRounding = 0.5F;
      EXPECT_GE(tip.min.x, screen.min.x - kRounding) << where;
      EXPECT_LE(tip.max.x, screen.max.x + kRounding) << where;
      EXPECT_GE(tip.min.y, screen.min.y - kRounding) << where;
      EXPECT_LE(tip.max.y, screen.max.y + kRounding) << where;
      // Beside its button still, where it only had to move in.
      EXPECT_LT(tip.max.y, player.Find("Rect_Top/DropTipBtn")->CanvasRect().max.y) << where;
      player.Click("TipsPostEvent");
      player.Click("Rect_Top/GameButton_Close");
    }
  });
}

TEST_F(SummonPools, TheCarouselTurnsByItselfUntilAnInfoWindowIsOpen) {
  OpenPoolFromHub(player, "Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  const auto centred = [] { return CentredEntryOf(WindowType::Window_SummonZuvevuvInfo); };
  const int first = centred();
  player.Wait(5.6);
  const int second = centred();
  EXPECT_NE(second, first);

  player.Click("Rect_Down/HeroInfoBtn");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  player.Wait(10);
  EXPECT_EQ(centred(), second);
  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROINFO));
  player.Wait(0.5);
  EXPECT_NE(centred(), second);
}

// The sample troops share their keys with heroes; the troop pool still shows troops, with a
// troop's stats and info, and the common pool tells its troops from its heroes the same way.
TEST_F(SummonPools, TheTroopPoolPreviewsTheTroopsItGives) {
  OpenPoolFromHub(player, "Barracks Call");
  player.WaitForWindow(WindowType::Window_SummonInfo);
  const auto centred = [] { return CentredEntryOf(WindowType::Window_SummonInfo); };
  for (int card = 0; card < 3; ++card) {
    const int id = centred();
    const Ptr<const ConfTroops> troop = ConfTroops::Get(id);
    ASSERT_TRUE(troop) << id;
    EXPECT_TRUE(player.Sees(Format("ItemTroop_{0}", id))) << id;
    EXPECT_FALSE(player.Sees(Format("ItemHero_{0}", id))) << id;
    EXPECT_EQ(player.TextOf("Rect_Down/NameTxt"), Tr(troop->name));
    EXPECT_TRUE(player.Sees("Rect_Down/Rect_TroopProperty"));
    EXPECT_FALSE(player.Sees("Rect_Down/AtkTxt"));
    EXPECT_FALSE(player.Sees("Rect_Down/img_family"));
    player.Wait(5.6);
  }
  player.Click("Rect_Down/HeroInfoBtn");
  player.WaitForWindow(WindowType::Window_TroopInfo);
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROINFO));

  // The common pool's mix: every entry from its troop group is a troop, every other a hero.
  SummonModel& model = SummonModel::Instance();
  const ConfSummonGroups& common = *ConfSummonGroups::Get(1001);
  const std::vector<int>& troops = model.ResultDropTroopDic.at(common.troopGroupId);
  const std::vector<int>& heroes = model.SummonResultDropTroopDic.at(common.sn);
  const int length = static_cast<int>(troops.size() + heroes.size());
  int troops_seen = 0;
  for (int p = 0; p < length; ++p) {
    const int id = model.GetGroupHeroAndTroopIndex(p, common.sn, common.troopGroupId);
    const bool troop = model.IsTroopInHeroAndTroop(p, common.sn, common.troopGroupId);
    troops_seen += troop ? 1 : 0;
    EXPECT_TRUE(troop ? std::ranges::count(troops, id) > 0 : std::ranges::count(heroes, id) > 0)
        << p << ": " << id;
  }
  EXPECT_EQ(troops_seen, static_cast<int>(troops.size()));
}

TEST_F(SummonPools, ATenSummonForGemsIsConfirmedChargedAndShown) {
  OpenPoolFromHub(player, "Tavern of Legends");
  player.WaitForWindow(WindowType::Window_SummonTavernInfo);
  EXPECT_EQ(player.TextOf("Rect_Down/TenBtn/TxtNum"), "2,700");
  player.Click("Rect_Down/TenBtn");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), "2,700");
  // It names the pool and how many summons the gems buy.
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            "Tavern of Legends: summon 10 times for 2,700 gems?");
  player.Click("GameButton_Confirm");
  const auto reply = player.WaitFor<msg::SCSummonHeroNew>();
  EXPECT_EQ(reply.getResult().size(), 10);
  EXPECT_EQ(player.Server().Requests<msg::CSSummonHeroNew>().back().getSummonWay(),
            SummonWay::kGemsTen);
  EXPECT_EQ(SummonModel::Instance().SummonType, SummonPayment::Gems);
  player.WaitForWindow(WindowType::Window_SummonShow);
  EXPECT_EQ(PlayerModel::Instance().Gem(), 20000 - 2700);

  // After the show and its list, the player is back at the same pool.
  for (int i = 0; i < 40 && !player.IsOpen(WindowType::Window_SummonShowList); ++i) {
    player.Click("ClickBtn");
    player.Wait(0.3);
  }
  player.Click("GameButton_Confirm");
  player.WaitForWindow(WindowType::Window_SummonTavernInfo);
  EXPECT_EQ(player.TextOf("Rect_Top/text_Title"), "Tavern of Legends");
}

TEST_F(SummonPools, TokensPayForOneSummonOrTenOnceThePlayerAllowsIt) {
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(5001, 1200)}); });
  OpenPoolFromHub(player, "Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_EQ(player.TextOf("Rect_Down/OneBtn/Txt"), "Summon");
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum"), "x100");
  // The new player had a few already.
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum2"), "1,208/100");
  player.Click("Rect_Down/Spam");
  EXPECT_EQ(player.TextOf("Rect_Down/OneBtn/Txt"), "Summon x10");
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum"), "x1,000");
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum2"), "1,208/1K");

  // No confirmation: the tokens go at once.
  player.Click("Rect_Down/OneBtn");
  player.WaitFor<msg::SCSummonHeroNew>();
  const auto sent = player.Server().Requests<msg::CSSummonHeroNew>().back();
  EXPECT_EQ(sent.getSummonWay(), SummonWay::kTokens);
  EXPECT_EQ(sent.getSummonCount(), 10);
  EXPECT_EQ(SummonModel::Instance().SummonType, SummonPayment::Tokens);
}

// What the free badge of the hub's row `title` says; "" while it is hidden.
std::string BadgeOf(Driver& player, std::string_view title) {
  player.ScrollTo("ScrollView", Format("text={0}", title));
  const Ref<VirtualList> list = player.Find<VirtualList>("Window_Summon/ScrollView");
  for (const VirtualList::Row& row : list->Rows()) {
    if (player.TextOf(row.node) != title) continue;
    for (const Ref<Label>& label : row.node->GetAllInChildren<Label>()) {
      if (label->GetNode().Name() == "FreeText")
        return player.Sees(label) ? player.TextOf(label) : "";
    }
  }
  ADD_FAILURE() << "no row " << title;
  return {};
}

// A VIP has one free summon of the common pool more each day. The hub and the pool say how many
// are left, they cost nothing, and the next one shows its price and is charged it; tokens that pay
// for a summon are no free summon.
TEST_F(SummonPools, AVipsFreeSummonsAreFreeAndTheNextOneIsChargedAsShown) {
  constexpr int64_t kMonth = 30LL * 24 * 3600 * 1000;
  player.Give([](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + kMonth);
    account.Human().setVipSn(201);
    account.Grant({sandbox::Goods::Item(5001, 100)});
  });
  ASSERT_TRUE(PlayerModel::Instance().IsVip());
  const ConfSummonGroups& common = *ConfSummonGroups::Get(1001);
  ItemModel& bag = ItemModel::Instance();
  const int tokens = bag.GetNumByID(common.tokenSn);
  ASSERT_LT(tokens, common.tokenCnt);
  const int64_t gems = PlayerModel::Instance().Gem();

  SummonModel::Instance().SetMetSummonFirst(true);
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  EXPECT_EQ(BadgeOf(player, "Worldrift"), "Tokens ready");
  EXPECT_EQ(BadgeOf(player, "Common Summon"), "Free x2");
  player.Click("text=Common Summon");
  player.WaitForWindow(WindowType::Window_SummonInfo);

  for (const char* shown : {"Free x2", "Free"}) {
    EXPECT_EQ(player.TextOf("FreeBtn/TxtNum"), shown);
    EXPECT_FALSE(player.Sees("Rect_Down/OneBtn"));
    player.Click("FreeBtn");
    player.WaitForWindow(WindowType::Window_SummonShowList);
    EXPECT_EQ(player.Server().Requests<msg::CSSummonHeroNew>().back().getSummonWay(),
              SummonWay::kFree);
    EXPECT_EQ(PlayerModel::Instance().Gem(), gems) << shown;
    EXPECT_EQ(bag.GetNumByID(common.tokenSn), tokens) << shown;
    player.Wait(3);
    player.Click("Window_SummonShowList/Content/GameButton_Confirm");
    player.WaitForWindow(WindowType::Window_SummonInfo);
  }

  // Both taken: the gem price, charged after its confirmation, and the time to the next.
  EXPECT_FALSE(player.Sees("FreeBtn"));
  EXPECT_EQ(player.TextOf("Rect_Down/OneBtn/TxtNum"), "100");
  EXPECT_TRUE(player.Sees("NextFreeTimeObj/FreeTimeTxt"));
  player.Click("Rect_Down/OneBtn");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), "100");
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            "Common Summon: summon once for 100 gems?");
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCSummonHeroNew>();
  EXPECT_EQ(player.Server().Requests<msg::CSSummonHeroNew>().back().getSummonWay(),
            SummonWay::kGemsOnce);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - common.diamondCost);
}

// The line under the pool's description that promises a free summon a day reads at the size of
// that description, clear of the screen's bottom edge, in either language and shape.
TEST(SummonPoolLooks, TheFreeSummonsDailyLineReadsAtItsNeighboursSizeClearOfTheEdge) {
  InEachLanguageAndShape([](Driver& player) {
    constexpr float kEdgeMargin = 40;
    OpenPoolFromHub(player, Tr(ConfSummonGroups::Get(1001)->name));
    player.WaitForWindow(WindowType::Window_SummonInfo);
    ASSERT_TRUE(player.Sees("FreeBtn"));
    const auto drawn_size = [&player](const char* path) {
      const Ref<Label> label = player.Find<Label>(path);
      return label->FontSize() * label->Shown().scale * label->GetNode().CanvasRect().Height() /
             label->GetNode().LocalRect().Height();
    };
    const Ref<Label> daily = player.Find<Label>("Rect_Down/FreeBtnTimeTxt");
    EXPECT_EQ(daily->PlainText(), Tr("summon_free_daily"));
    EXPECT_GE(drawn_size("Rect_Down/FreeBtnTimeTxt"), 0.9F * drawn_size("Rect_Down/ListDescTxt"));
    EXPECT_GE(DrawnText(*daily).min.y + ScreenSize().y / 2, kEdgeMargin);
  });
}

TEST_F(SummonPools, ABoxSellsOutOrCoolsDownByThePoolsCounters) {
  OpenWith(player, 8001, [](msg::DSummonInfo& pool) {
    pool.setSignBoxTimes(7);
    pool.setLeftZuvevuvBoxs(0);
  });
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "Sold Out");
  player.Back();

  // The tower's box never sells out, and a cool-down counts down once a second.
  OpenWith(player, 9001, [](msg::DSummonInfo& pool) {
    pool.setSignBoxTimes(7);
    pool.setEpicBoxCdTime(2500);
  });
  const auto left = [] { return SummonModel::Instance().GetSummonInfo(9001)->getEpicBoxCdTime(); };
  player.Wait(1.05);
  EXPECT_LE(left(), 1500);
  player.Wait(2.1);
  EXPECT_LE(left(), 0);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "0/10");
}

TEST_F(SummonPools, TooFewGemsLeadToTheShopInsteadOfASummon) {
  player.Give([](sandbox::Player& account) { account.Charge({sandbox::Goods::Gems(19900)}); });
  OpenPoolFromHub(player, "Tavern of Legends");
  player.WaitForWindow(WindowType::Window_SummonTavernInfo);
  player.Click("Rect_Down/TenBtn");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm));
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::Window_Shop);
  EXPECT_TRUE(player.Server().Requests<msg::CSSummonHeroNew>().empty());
}

TEST_F(SummonPools, OnlyChoicesThatTheSlotOffersOpenTheChoicePool) {
  const auto choice = [](int slot, int hero) {
    msg::DSummonOptionalInfo info;
    info.setIndex(slot);
    info.setTypeId(0);
    info.setHeroId(hero);
    info.setSummonSn(10001);
    return info;
  };
  msg::DSummonInfo pool;
  pool.setSummonSn(10001);
  pool.setCanFree(false);
  pool.addOptionInfoList(choice(1, 5101));
  EXPECT_FALSE(Window_SummonOptional::IsGateOpen(pool));
  pool.addOptionInfoList(choice(2, 5201));  // Slot 2 offers only the heroes of three stars.
  EXPECT_FALSE(Window_SummonOptional::IsGateOpen(pool));
  pool.mutableOptionInfoList().Mutable(1)->setHeroId(3201);
  EXPECT_TRUE(Window_SummonOptional::IsGateOpen(pool));

  // The number asked for is the constant's whole number; any other text asks for none.
  for (const auto& [value, open] :
       {std::pair{"3", false}, {" 3 ", false}, {"3x", true}, {"x", true}}) {
    SetRows<ConfConstants>(Format("sn,value\nOPTIONAL_SUMMON_HERO_NUM,{0}", value));
    EXPECT_EQ(Window_SummonOptional::IsGateOpen(pool), open) << value;
  }
}

TEST_F(SummonPools, AFullBoxOpensAtOnceAndAnEmptyOneExplainsItself) {
  player.Give([](sandbox::Player& account) { account.Number("summon 8001 toward box") = 12; });
  OpenPoolFromHub(player, "Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "10/10");
  player.Click("Rect_Box/BoxIconImage");
  player.WaitFor<msg::SCSummonOpenSignBox>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(SummonModel::Instance().GetSummonInfo(8001)->getSignBoxTimes(), 2);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "2/10");

  // With no full box left the box only explains itself.
  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  player.Click("Rect_Box/BoxIconImage");
  EXPECT_TRUE(player.SeesText("Chests left"));
  EXPECT_EQ(player.Server().Requests<msg::CSSummonOpenSignBox>().size(), 1);
}

// A box filled by summons made in the window empties its bar when it is opened, and its tip then
// counts one chest fewer, while the window stays open and after it opens again.
TEST_F(SummonPools, ABoxFilledHereEmptiesWhenOpened) {
  const auto tip = [&] {
    player.Click("Rect_Box/DropBoxDesc");
    std::string text = player.TextOf("CommonTips/Text_Info");
    player.Click("TipsPostEvent");
    return text;
  };
  OpenPoolFromHub(player, "Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_THAT(tip(), testing::EndsWith("Chests left: 5"));
  player.Click("Rect_Down/TenBtn");
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCSummonHeroNew>();
  for (int i = 0; i < 40 && !player.IsOpen(WindowType::Window_SummonShowList); ++i) {
    player.Click("ClickBtn");
    player.Wait(0.3);
  }
  player.Click("GameButton_Confirm");
  player.Settle();
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "10/10");

  player.Click("Rect_Box/BoxIconImage");
  player.WaitFor<msg::SCSummonOpenSignBox>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Back();
  player.Settle();
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "0/10");
  EXPECT_THAT(tip(), testing::EndsWith("Chests left: 4"));

  player.Back();
  player.ScrollTo("ScrollView", "text=Worldrift");
  player.Click("text=Worldrift");
  player.WaitForWindow(WindowType::Window_SummonZuvevuvInfo);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "0/10");
  EXPECT_THAT(tip(), testing::EndsWith("Chests left: 4"));
}

// Each pool's box tip says what a full box pays, and the box pays that: a hundred hero tokens from
// every pool but the ascension chests' and the legend troops' (below). The tip, and the line over
// the pool's heroes, call the box by its title, and its bar stays full while the box waits.
TEST_F(SummonPools, TheBoxTipSaysWhatAFullBoxPays) {
  static constexpr int kHeroToken = 5001;
  const auto held = [] {
    const ItemPtr token = ItemModel::Instance()[kHeroToken];
    return token ? token->Num : 0;
  };
  for (const int sn : {3001, 5001, 7001, 9001, 12001, 15001}) {
    const ConfSummonGroups& pool = OpenPoolWithAFullBox(player, sn);
    SCOPED_TRACE(Tr(pool.name));
    const std::string bar = player.TextOf("Rect_Box/Text_BoxProgressNums");
    if (bar != Tr("hero_summon_sold_out_txt")) EXPECT_EQ(bar, Format("{0}/{0}", pool.getGiftNum));
    player.Click("Rect_Box/DropBoxDesc");
    const std::string tip = player.TextOf("CommonTips/Text_Info");
    const std::string box = ToLower(player.TextOf("CommonTips/Text_Name"));
    EXPECT_THAT(ToLower(tip), testing::HasSubstr(box));
    EXPECT_THAT(ToLower(player.TextOf("Rect_Down/ListDescTxt")), testing::HasSubstr(box));
    player.Click("TipsPostEvent");

    const int before = held();
    player.Click("Rect_Box/BoxIconImage");
    player.WaitFor<msg::SCSummonOpenSignBox>();
    player.Settle();
    EXPECT_THAT(tip, testing::HasSubstr(Tr(ConfItem::Get(kHeroToken)->name)));
    EXPECT_EQ(held() - before, ConfigExtend::GetInteger("EPIC_CHEST_BOX_NUMBER"));
    // The list the client asks for counts no boxes left of the super element pool.
    if (sn != 15001) {
      EXPECT_THAT(tip, testing::ContainsRegex(Format("{0}.*: [0-9]+$", pool.getGiftNum)));
    }
    player.Restart();
  }
}

// The pool list that the client asks for carries no count of the super element pool's boxes left:
// its box is not drawn as sold out, and its tip gives no count, while the older list's count of
// none left is shown as it is.
TEST_F(SummonPools, TheSuperElementBoxShowsOnlyTheCountTheServerSent) {
  const ConfSummonGroups& pool = OpenPoolWithAFullBox(player, 15001);
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), Format("{0}/{0}", pool.getGiftNum));
  player.Click("Rect_Box/DropBoxDesc");
  EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::Not(testing::HasSubstr("left")));
  EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr("Hero Tokens"));
  player.Click("TipsPostEvent");
  player.Back();

  OpenWith(player, 15001, [](msg::DSummonInfo& record) {
    record.setSignBoxTimes(3);
    record.setLeftSuperElementBoxs(0);
  });
  EXPECT_EQ(player.TextOf("Rect_Box/Text_BoxProgressNums"), "Sold Out");
  player.Click("Rect_Box/DropBoxDesc");
  EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr("Boxes left: 0"));
}

// The ascension chests of the Worldrift and the season pools hold what their tips promise:
// materials that a hero's ascension takes, and nothing else.
TEST_F(SummonPools, AnAscensionChestHoldsAscensionMaterials) {
  const auto is_material = [](int item) {
    return std::ranges::any_of(ConfHeroUpgrade::array(), [&](const ConfHeroUpgrade& rank) {
      return std::ranges::count(rank.material, item) > 0;
    });
  };
  for (const int sn : {8001, 11001, 13001}) {
    const ConfSummonGroups& pool = OpenPoolWithAFullBox(player, sn);
    SCOPED_TRACE(Tr(pool.name));
    player.Click("Rect_Box/DropBoxDesc");
    EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr("ascension materials"));
    const std::string chest = ToLower(player.TextOf("CommonTips/Text_Name"));
    EXPECT_THAT(ToLower(player.TextOf("CommonTips/Text_Info")), testing::HasSubstr(chest));
    // The line over the heroes counts the summons towards that chest, not a bonus box.
    EXPECT_THAT(ToLower(player.TextOf("Rect_Down/ListDescTxt")), testing::HasSubstr(chest));
    player.Click("TipsPostEvent");

    player.Click("Rect_Box/BoxIconImage");
    const auto reply = player.WaitFor<msg::SCSummonOpenSignBox>();
    ASSERT_TRUE(reply.getDropInfo());
    const msg::DDropInfo& drop = *reply.getDropInfo();
    EXPECT_EQ(drop.getDiamond() + drop.getFood() + drop.getIron(), 0);
    ASSERT_FALSE(drop.getBonus().empty());
    static constexpr int kItemCell = 2;
    for (const msg::DBonus& each : drop.getBonus()) {
      EXPECT_EQ(each.getType(), kItemCell);
      EXPECT_TRUE(is_material(each.getAmountType())) << each.getAmountType();
    }
    player.Restart();
  }
}

// The legend troop pool's box holds what its tip promises: one five-star troop.
TEST_F(SummonPools, TheLegendBoxHoldsTheLegendItsTipNames) {
  player.Give([](sandbox::Player& account) { account.Number("summon 19001 toward box") = 10; });
  OpenPoolFromHub(player, "Legendary Troops");
  player.WaitForWindow(WindowType::Window_LegendTroopInfo);
  player.Click("Rect_Box/DropBoxDesc");
  EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr("a legendary troop"));
  player.Click("TipsPostEvent");

  player.Click("Rect_Box/BoxIconImage");
  const auto reply = player.WaitFor<msg::SCSummonOpenSignBox>();
  ASSERT_TRUE(reply.getDropInfo());
  const auto& drop = reply.getDropInfo()->getBonus();
  ASSERT_EQ(drop.size(), 1);
  static constexpr int kTroopCell = 4;
  EXPECT_EQ(drop.at(0).getType(), kTroopCell);
  const auto troop = ConfTroops::Get(drop.at(0).getAmountType());
  ASSERT_TRUE(troop);
  EXPECT_EQ(troop->star, 5);
}

// The realm's name on the plate under a hero keeps its size: the plate widens for a longer name.
// German has the longest of them.
TEST(SummonPoolsInGerman, RealmNamesKeepTheirSize) {
  Driver player{{}, "de"};
  player.LogIn();
  const auto full_size = [](const Label& label) {
    return label.Shown().scale == 1 && !label.Shown().truncated;
  };
  {
    const ConfSummonGroups& pool = *ConfSummonGroups::Get(8001);
    OpenPoolFromHub(player, Tr(pool.name));
    player.WaitForWindow(PoolWindowOf(pool.mutex));
    const Ref<Label> realm = player.Find<Label>("Rect_Down/img_family/txt_des");
    for (const ConfRealm& row : ConfRealm::array()) {
      realm->SetText(Tr(row.name));
      player.Settle();
      EXPECT_TRUE(full_size(*realm)) << realm->Text() << ": " << realm->Shown().scale;
      EXPECT_LE(realm->GetNode().CanvasRect().Width(),
                realm->GetNode().Parent()->CanvasRect().Width());
    }
  }
}

// The legend troop pool's box goes by one name, in English and in German: in its row, as the title
// and in the text of its tip, and as the title of the window that opens it.
TEST(SummonPoolsInEachLanguage, TheLegendBoxGoesByOneName) {
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    Driver player{{}, language};
    player.LogIn();
    player.Give([](sandbox::Player& account) { account.Number("summon 19001 toward box") = 10; });
    OpenPoolFromHub(player, Tr(ConfSummonGroups::Get(19001)->name));
    player.WaitForWindow(WindowType::Window_LegendTroopInfo);
    player.Click("Rect_Box/DropBoxDesc");
    const std::string name = player.TextOf("CommonTips/Text_Name");
    EXPECT_THAT(ToLower(player.TextOf("Rect_Box/DropBoxDesc")), testing::HasSubstr(ToLower(name)));
    EXPECT_THAT(ToLower(player.TextOf("CommonTips/Text_Info")), testing::HasSubstr(ToLower(name)));
    player.Click("TipsPostEvent");
    player.Click("Rect_Box/BoxIconImage");
    player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
    EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), name);
  }
}

// Whether the x1 button of the open pool shows the tokens it takes, or else the gems.
bool ShowsTokens(Driver& player) {
  const bool tokens = player.Sees("Rect_Down/OneBtn/HaveToken/CostTokenNum");
  const bool gems =
      player.Sees("Rect_Down/OneBtn/Image_Gem") || player.Sees("Rect_Down/OneBtn/TxtNum");
  EXPECT_NE(tokens, gems);
  return tokens;
}

// The x1 summon pays with tokens whenever the bag holds enough, and it says so the moment the bag
// changes: the Atlan box pays a hundred hero tokens while its window still covers the pool.
TEST_F(SummonPools, TheSingleSummonShowsWhatItWillTakeAsSoonAsTheBagChanges) {
  player.Give([](sandbox::Player& account) { account.Number("summon 5001 toward box") = 11; });
  const ConfSummonGroups& atlan = *ConfSummonGroups::Get(5001);
  ItemModel& bag = ItemModel::Instance();
  const int tokens = bag.GetNumByID(atlan.tokenSn);
  ASSERT_LT(tokens, atlan.tokenCnt);
  OpenPoolFromHub(player, "Atlan Gate");
  player.WaitForWindow(WindowType::Window_SummonAtlanInfo);
  EXPECT_FALSE(ShowsTokens(player));

  player.Click("Rect_Box/BoxIconImage");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  ASSERT_EQ(bag.GetNumByID(atlan.tokenSn), tokens + 100);
  EXPECT_TRUE(ShowsTokens(player));
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum"), "x100");
  EXPECT_EQ(player.TextOf("HaveToken/CostTokenNum2"), Format("{0}/100", tokens + 100));
  player.Click("GameButton_Ok");
  EXPECT_TRUE(ShowsTokens(player));

  // As it says: tokens, at once, and no gems.
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Rect_Down/OneBtn");
  player.WaitFor<msg::SCSummonHeroNew>();
  EXPECT_EQ(player.Server().Requests<msg::CSSummonHeroNew>().back().getSummonWay(),
            SummonWay::kTokens);
  EXPECT_EQ(bag.GetNumByID(atlan.tokenSn), tokens);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);

  // Tokens that come or go in any other way while the pool is open change the button too.
  SummonModel::Instance().SetMetSummonFirst(true);
  OpenWith(player, 5001, [](msg::DSummonInfo&) {});
  EXPECT_FALSE(ShowsTokens(player));
  player.Give([&](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(5001, 100)}); });
  EXPECT_TRUE(ShowsTokens(player));
  player.Give([&](sandbox::Player& account) { account.Charge({sandbox::Goods::Item(5001, 50)}); });
  EXPECT_FALSE(ShowsTokens(player));
  EXPECT_EQ(player.TextOf("Rect_Down/OneBtn/TxtNum"), "300");
}

TEST_F(SummonPools, TheChoicePoolWaitsForTwoHeroesChosenThroughThePicker) {
  OpenPoolFromHub(player, "Heroes of Your Choice");
  player.WaitForWindow(WindowType::Window_SummonOptional);
  // Grey while both slots are empty, and a tap says why.
  EXPECT_FALSE(player.Find<GameButton>("Rect_Down/OneBtn")->IsButtonEnable);
  player.Click("Rect_Down/OneBtn");
  EXPECT_TRUE(player.SeesText("Choose your heroes first."));
  EXPECT_TRUE(player.Server().Requests<msg::CSSummonHeroNew>().empty());

  for (const int slot : {1, 2}) {
    player.Click(Format("FeatureHeros/FeatureHero{0}/ClickGameBtn", slot));
    player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
    player.Click("scrollViewLoop_HeroLoopList/Item[0]/GameButton_HeroInfo");
    player.Click("Rect_Top/GameButton_Confirm");
    player.WaitFor<msg::SCSummonOptionalHero>();
    player.WaitForWindow(WindowType::Window_SummonOptional);
  }
  EXPECT_TRUE(player.Sees("FeatureHeros/FeatureHero2/HeroImage"));
  player.Click("Rect_Down/OneBtn");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
}

// Until a hero is picked the picker's confirm button is grey, and a tap on it asks for one.
TEST_F(SummonPools, ThePickersGreyConfirmAsksForAHeroFirst) {
  OpenPoolFromHub(player, "Heroes of Your Choice");
  player.WaitForWindow(WindowType::Window_SummonOptional);
  for (const auto& [language, toast] :
       {std::pair{"en", "Choose a hero first."}, {"de", "Wähle zuerst einen Helden."}}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Click("FeatureHeros/FeatureHero1/ClickGameBtn");
    player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
    EXPECT_FALSE(player.Find<GameButton>("Rect_Top/GameButton_Confirm")->IsButtonEnable);
    player.Click("Rect_Top/GameButton_Confirm");
    EXPECT_TRUE(player.SeesText(toast)) << language;
    player.Click("Rect_Top/GameButton_Close");
    player.WaitForWindow(WindowType::Window_SummonOptional);
  }
  PlayerModel::Instance().SetLanguageSetting("en");
  EXPECT_TRUE(player.Server().Requests<msg::CSSummonOptionalHero>().empty());
}

// The picker's question button is the script layer's: the sample layer's body explains the pool,
// and without a body in the layer the button is not shown.
TEST_F(SummonPools, ThePickersQuestionButtonIsTheLayersAndExplainsTheChoice) {
  const auto open_picker = [this] {
    player.Click("FeatureHeros/FeatureHero1/ClickGameBtn");
    player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
  };
  OpenPoolFromHub(player, "Heroes of Your Choice");
  player.WaitForWindow(WindowType::Window_SummonOptional);
  open_picker();
  player.Click("Rect_Top/GameButton_Tip");
  EXPECT_TRUE(player.SeesText("Choose a hero for each slot; the chosen heroes join this pool."));
  player.Click("TipsPostEvent");  // A tap away puts the tip away.
  player.Click("Rect_Top/GameButton_Close");
  player.WaitForWindow(WindowType::Window_SummonOptional);

  BundleEntries sources = ReadScriptSources();
  sources["summon_tips.lua"] = "Hot_Project.SummonFixes = { replaces = {} }";
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));
  open_picker();
  EXPECT_FALSE(player.Sees("Rect_Top/GameButton_Tip"));
}

}  // namespace
