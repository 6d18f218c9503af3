/*
 * These tests drive the artifact windows as a player would, by opening them, tapping nodes by name
 * and reading texts, against a sandbox server that owns the account. A gift or a tap changes the
 * account, the server's message updates the model, and the open window redraws from the model.
 * Tests that need the server's answer wait for its message or for the next window before they
 * check anything. Some push a reply themselves or open a window on an artifact the player doesn't
 * own, which allows levels and ranks that the starting stock lacks. The later fixtures build on
 * the first and share its helpers.
 */
#include <algorithm>

#include "artifacts/model/artifact_growth.h"
#include "artifacts/model/artifact_model.h"
#include "artifacts/model/artifact_sort.h"
#include "artifacts/params.h"
#include "artifacts/ui/artifact_cards.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "core/language_manager.h"
#include "engine/controls/virtual_list.h"
#include "protocol/artifacts.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kInventory = WindowType::Window_ArtifactInventory;
constexpr int kInfo = WindowType::Window_ArtifactInfo;
constexpr int kStrongholdSlot = 1001;

class ArtifactWindows : public PlayedGame {
 protected:
  // The artifacts of the shown cards, in order.
  ArtifactList Shown() {
    ArtifactList shown;
    for (const auto& row : player.Find<VirtualList>("ScrollViewLoop_List")->Rows()) {
      for (const auto& card : row.node->Require<ArtifactItemRow>()->mItemList) {
        // A row keeps all its cards even when it is only partly filled, and the spare ones are
        // inactive. Without this check, 11 artifacts in three rows would be counted as 15.
        if (card->GetNode().IsActive()) shown.push_back(card->Artifact());
      }
    }
    return shown;
  }
  // Returns the first artifact with this sn, or null if the player has none. It is the model's own
  // record, so a pointer taken before a server reply shows the new values after it.
  ArtifactPtr Owned(int sn) {
    for (const ArtifactPtr& artifact : ArtifactModel::Instance().GetArtifactDatas()) {
      if (artifact->Sn == sn) return artifact;
    }
    return nullptr;
  }
  // The gift is made on the server's account and not in the model, so it reaches the windows the
  // way a real one would.
  void GiveArtifacts(int sn, int count) {
    player.Give([=](sandbox::Player& account) {
      sandbox::Artifacts::Add(account, sandbox::NewArtifact(sn), count);
    });
  }
  bool IsGrey(const char* button) { return !player.Find<GameButton>(button)->IsButtonEnable; }
};

TEST_F(ArtifactWindows, TheInventoryListsEveryArtifactFiveToARow) {
  const WindowSpy info(kInfo);
  player.Open(kInventory);
  const ArtifactList shown = Shown();
  ASSERT_EQ(std::ssize(shown), std::ssize(ArtifactModel::Instance().GetArtifactDatas()));
  // Sorting the shown list again must leave it as it is. This works because artifacts that tie on
  // every key keep their order.
  EXPECT_EQ(shown, SortArtifacts(shown, ArtifactSortType::Power));
  EXPECT_FALSE(player.Sees("Text_Null"));

  // A new artifact arrives while the window is open: a ninth card in the second row.
  GiveArtifacts(1690, 3);
  // The eight artifacts of the starting stock and the three new ones make 11, laid out as 5, 5 and
  // 1, hence three rows.
  EXPECT_EQ(player.Find<VirtualList>("ScrollViewLoop_List")->Count(), 3);
  EXPECT_EQ(std::ssize(Shown()), 11);

  // Read after the gift, because new artifacts can move the others. Card names count from one, so
  // index 1 is Card2.
  const ArtifactPtr second = Shown().at(1);
  player.Click("Card2/GameButton_Bg");
  const auto param = info.Param<ArtifactInfoParam>();
  EXPECT_EQ(param.ArtifactInfoType, ArtifactInfoType::AIT_Two);
  EXPECT_EQ(param.ArtifactData, second);
  EXPECT_TRUE(param.IsShowLock);
}

TEST_F(ArtifactWindows, TheInventoryKeepsItsOrderOverARestart) {
  player.Open(kInventory);
  player.Click("GameButton_SortSelect");
  // The current order shows its button under the name ending in "Or", and the plain button of that
  // order is hidden.
  EXPECT_TRUE(player.Sees("GameButton_SortByPowerOr"));
  EXPECT_FALSE(player.Sees("GameButton_SortByPower"));
  player.Click("GameButton_SortByElement");
  EXPECT_FALSE(player.Sees("Rect_Sort"));
  EXPECT_EQ(Shown(), SortArtifacts(Shown(), ArtifactSortType::Element));
  // The element check alone would also pass if both orders happened to be the same for this stock,
  // so this line proves that the tap changed something.
  EXPECT_NE(Shown(), SortArtifacts(Shown(), ArtifactSortType::Power));

  player.Restart();
  player.Open(kInventory);
  // The window is opened afresh after the restart, so the order can only come from what was
  // stored.
  EXPECT_EQ(Shown(), SortArtifacts(Shown(), ArtifactSortType::Element));
  player.Click("GameButton_SortSelect");
  for (const char* button :
       {"GameButton_SortByElementOr", "GameButton_SortByPower", "GameButton_SortByName"}) {
    EXPECT_TRUE(player.Sees(button)) << button;
  }
  // The sort panel itself takes the tap and closes, with no order chosen.
  player.Click("Rect_Sort");
  EXPECT_FALSE(player.Sees("Rect_Sort"));
}

TEST_F(ArtifactWindows, AnEmptyInventorySaysSo) {
  player.Give([](sandbox::Player& account) {
    // The ids are gathered first, so that nothing is taken from the account while its artifacts
    // are being walked.
    std::vector<int> ids;
    for (const auto& artifact : sandbox::Artifacts::All(account)) ids.push_back(artifact.getId());
    sandbox::Artifacts::Consume(account, ids);
  });
  player.Open(kInventory);
  EXPECT_TRUE(player.Sees("Text_Null"));
  EXPECT_EQ(player.Find<VirtualList>("ScrollViewLoop_List")->Count(), 0);
  player.Click("Rect_Token");
  EXPECT_TRUE(player.SeesText("Mines yield iron"));
}

TEST_F(ArtifactWindows, TheInfoWindowLocksTheArtifactThroughTheServer) {
  const ArtifactPtr sword = Owned(5101);
  player.Open(kInfo, ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                                       .ArtifactData = sword,
                                       .IsShowLock = true});
  EXPECT_EQ(player.TextOf("Text_Level"), "10");
  // The button is named after the present state, not after what it does: GameButton_UnLock shows
  // on an unlocked artifact, and tapping it locks the artifact.
  player.Click("GameButton_UnLock");
  player.WaitFor<msg::SCEquipmentLock>();
  EXPECT_TRUE(player.Sees("GameButton_Lock"));
  EXPECT_TRUE(sword->Locked);
  player.Click("GameButton_Lock");
  EXPECT_TRUE(player.Sees("GameButton_UnLock"));
  EXPECT_FALSE(sword->Locked);
}

TEST_F(ArtifactWindows, TheInfoWindowOffersWhatItsOpenerAsks) {
  // Builds an artifact that belongs to no account, so a case can have any level and rank without
  // playing up to it.
  const auto at = [](int sn, int level, int rank) {
    const auto artifact = std::make_shared<ArtifactData>();
    artifact->SetArtifactDataBySn(sn, level, rank);
    return artifact;
  };
  const Action nothing{Owner::Forever(), [] {}};
  // Each case lists nodes that must show and nodes that must not. AIT_Two brings the growth
  // buttons and AIT_One the OK button, while OKAll appears only when an action for it is passed.
  // The lock button needs IsShowLock, but an artifact shown from a summon has none even then. The
  // material 2690 shows its experience in place of skills.
  const struct {
    ArtifactInfoParam param;
    std::vector<const char*> seen;
    std::vector<const char*> unseen;
  } cases[] = {
      {{.ArtifactInfoType = ArtifactInfoType::AIT_Two, .ArtifactData = at(5101, 40, 4)},
       {"GameButton_LevelUp", "GameButton_Evolve"},
       {"GameButton_OK", "GameButton_Lock", "GameButton_UnLock", "Image_BalanceIcon"}},
      {{.ArtifactInfoType = ArtifactInfoType::AIT_One, .ArtifactData = at(5101, 1, 0)},
       {"GameButton_OK"},
       {"GameButton_OKAll", "GameButton_LevelUp", "SummonInfoObj"}},
      {{.ArtifactInfoType = ArtifactInfoType::AIT_One,
        .ArtifactData = at(5101, 1, 0),
        .OKAllClick = nothing,
        .CurteamID = 1201},
       {"GameButton_OK", "GameButton_OKAll", "Image_BalanceIcon"},
       {}},
      {{.ArtifactData = at(4301, 1, 0), .IsShowLock = true, .IsFromSummon = true},
       {"SummonInfoObj", "Text_SkillTitle"},
       {"GameButton_OK", "GameButton_UnLock", "Image_XP"}},
      {{.ArtifactData = at(2690, 1, 0), .IsShowLock = true},
       {"Image_XP", "Text_ExpDesc", "GameButton_UnLock"},
       {"Text_SkillTitle", "GameButton_Rank"}},
  };
  for (const auto& [param, seen, unseen] : cases) {
    player.Open(kInfo, param);
    for (const char* node : seen) EXPECT_TRUE(player.Sees(node)) << node;
    for (const char* node : unseen) EXPECT_FALSE(player.Sees(node)) << node;
    // Closes the window, so that the next case is drawn from its own parameter alone.
    player.Back();
  }
  // At the top level, with every skill unlocked, neither growth can go on.
  player.Open(kInfo, cases[0].param);
  EXPECT_TRUE(IsGrey("GameButton_LevelUp"));
  EXPECT_TRUE(IsGrey("GameButton_Evolve"));
  EXPECT_TRUE(player.SeesText("Max Level"));
  // At the start level the figures are the table's own.
  player.Open(kInfo, cases[1].param);
  // Level 1 and rank 0 add no growth, so the shown attack must equal the table's figure.
  EXPECT_EQ(player.TextOf("Text_Attack"), std::to_string(ConfArtifacts::Get(5101)->atk));
  EXPECT_FALSE(IsGrey("GameButton_Buttons/GameButton_OK"));
}

TEST_F(ArtifactWindows, TheInfoWindowLeadsToTheGrowthWindowsAndFollowsTheirReplies) {
  const WindowSpy level_up(WindowType::Window_ArtifactLevelUp);
  const ArtifactPtr sword = Owned(5101);
  const ArtifactInfoParam param{
      .ArtifactInfoType = ArtifactInfoType::AIT_Two, .ArtifactData = sword, .IsShowLock = true};
  player.Open(kInfo, param);
  // The reply is pushed without any request, which shows that the open window follows the message
  // itself and not its own tap. The sword goes from level 10 to 14.
  msg::SCEquipmentLevelUp reply;
  reply.setResult(true);
  msg::DEquipment grown;
  grown.setId(sword->Id);
  grown.setConfId(sword->Sn);
  grown.setLevel(14);
  grown.setExp(5);
  grown.setLocked(false);
  grown.setRank(1);
  reply.setUpgradeEquip(grown);
  player.Push(reply);
  EXPECT_EQ(player.TextOf("Text_Level"), "14");
  EXPECT_EQ(player.TextOf("Text_Rank"), "1");

  // Artifacts grow only once the stronghold is high enough.
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("stronghold level"));
  EXPECT_TRUE(player.IsOpen(kInfo));
  // Placing this building is what turns IsOpen true. The same tap that was refused above, leaving
  // the window open, now closes it and opens the level-up window.
  player.Give(
      [](sandbox::Player& account) { sandbox::PlaceBuilding(account, kStrongholdSlot, 106); });
  ASSERT_TRUE(ArtifactModel::Instance().IsOpen());
  player.Click("GameButton_LevelUp");
  EXPECT_FALSE(player.IsOpen(kInfo));
  const auto target = level_up.Param<ArtifactLevelUpParam>().ArtifactData;
  EXPECT_EQ(target->Level, 14);
  EXPECT_EQ(target->Id, sword->Id);
}

}  // namespace

namespace {

constexpr int kLevelUp = WindowType::Window_ArtifactLevelUp;

class ArtifactLevelUp : public ArtifactWindows {
 protected:
  // The sword of the starting stock, with candidates that are all material.
  ArtifactPtr OpenForSword(int materials = 0) {
    // Given before the window opens, so the materials are among the candidates from the start.
    if (materials > 0) GiveArtifacts(1690, materials);
    const ArtifactPtr sword = Owned(5101);
    player.Open(kLevelUp, ArtifactLevelUpParam{sword});
    return sword;
  }
  // The shown candidate cards, in order.
  std::vector<Ref<ArtifactItem2Script>> Cards() {
    return player.Find("ScrollViewLoop_List")->GetAllInChildren<ArtifactItem2Script>();
  }
  // The index counts from zero and matches the position in Cards(), so Pick(1) taps the card that
  // Cards().at(1) returns.
  void Pick(int index) { player.Click(Format("ArtifactItem2[{0}]/GameButton_Bg", index)); }
};

TEST_F(ArtifactLevelUp, PicksShowTheirGainAndCostBeforeAnythingIsSent) {
  const ArtifactPtr sword = OpenForSword();
  EXPECT_TRUE(IsGrey("GameButton_LevelUp"));
  EXPECT_EQ(player.TextOf("Text_Cost"), "0");
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "0/10");
  EXPECT_FALSE(player.Sees("Text_AddExp"));

  Pick(0);
  Pick(1);
  // Keeps the artifacts themselves, as the test needs the first one's id after the selection has
  // changed.
  const ArtifactList picked{Cards().at(0)->Artifact(), Cards().at(1)->Artifact()};
  // The gain depends on the element of the artifact being fed as well as on the picks, so the
  // sword's relation goes in too.
  const int exp = SupplyExp(picked, sword->ConfArtifacts->relation);
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "2/10");
  EXPECT_EQ(player.TextOf("Text_AddExp"), Format("(+{0})", exp));
  // Each picked card costs the cardIron of the sword's current level row, so two picks cost twice
  // that.
  EXPECT_EQ(player.TextOf("Text_Cost"), std::to_string(2 * sword->ConfArtifactsUpLevel->cardIron));
  EXPECT_FALSE(IsGrey("GameButton_LevelUp"));
  EXPECT_EQ(player.Count("Rect_Property/ArtifactPropertyItem"), 3);

  // A second tap gives one back; locking one elsewhere drops it too.
  Pick(1);
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "1/10");
  msg::SCEquipmentLock locked;
  locked.setResult(true);
  // After the second tap only picked[0] is still selected, so locking it must bring the count from
  // 1 to 0.
  locked.setTargetId(picked[0]->Id);
  locked.setLocked(true);
  player.Push(locked);
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "0/10");
}

TEST_F(ArtifactLevelUp, NoMoreThanTenArePicked) {
  OpenForSword(12);
  // Twelve materials make sure that an eleventh card exists. Its tap is answered with a message
  // and the count stays at 10.
  for (int i = 0; i < 11; ++i) Pick(i);
  EXPECT_TRUE(player.SeesText("at most 10"));
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "10/10");
}

TEST_F(ArtifactLevelUp, AConfirmedFeedingRaisesTheArtifactAndShowsTheResult) {
  const ArtifactPtr sword = OpenForSword();
  // Level and power are copied now, because the reply changes the sword's record in place and the
  // old figures would be lost.
  const int level = sword->Level;
  const int power = sword->Power();
  const std::size_t owned = ArtifactModel::Instance().GetArtifactDatas().size();
  // The first candidates are rare, so the player is asked first.
  for (int i = 0; i < 3; ++i) Pick(i);
  // Read before the tap, since the window with the preview is closed by the time the result shows.
  const std::string promised = player.TextOf("Rect_Numbers/Power/Text_Power");
  player.Click("GameButton_LevelUp");
  player.WaitForWindow(WindowType::Window_RedTwiceNotarize);
  EXPECT_TRUE(player.SeesText("rare or evolved"));
  player.Click("GameButton_Yes");
  player.WaitFor<msg::SCEquipmentLevelUp>();
  player.WaitForWindow(WindowType::Window_ArtifactLevelUpResult);
  EXPECT_FALSE(player.IsOpen(kLevelUp));
  // The three picked artifacts are used up, and the sword itself stays.
  EXPECT_EQ(ArtifactModel::Instance().GetArtifactDatas().size(), owned - 3);
  EXPECT_GT(sword->Level, level);
  EXPECT_EQ(player.TextOf("Text_Level"), std::to_string(sword->Level));
  EXPECT_TRUE(player.Sees("Text_AddLevel"));
  // The preview promised the power that the feeding gave, and the result names the same gain.
  EXPECT_EQ(promised, std::to_string(sword->Power()));
  EXPECT_EQ(player.TextOf("Text_AddPower"), Format("(+{0})", sword->Power() - power));

  // OK returns to the level-up window because the sword can still grow, and the old picks are gone
  // from it.
  player.Click("GameButton_OK");
  player.WaitForWindow(kLevelUp);
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "0/10");
}

TEST_F(ArtifactLevelUp, ShortOreLeadsToTheMineWarInstead) {
  player.Give([](sandbox::Player& account) { account.Human().setOre(1); });
  OpenForSword(1);
  // The material's place among the candidates depends on their sorting, so it is looked up by its
  // sn and not tapped at a fixed index.
  for (int i = 0; const auto& card : Cards()) {
    if (card->Artifact()->Sn == 1690) Pick(i);
    ++i;
  }
  player.Click("GameButton_LevelUp");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_TRUE(player.SeesText("too little ore"));
  // The shortage is noticed on the client, so no level-up request may have reached the server.
  EXPECT_TRUE(player.Server().Requests<msg::CSEquipmentLevelUp>().empty());
}

TEST_F(ArtifactLevelUp, AnArtifactAtTheTopTakesNoMore) {
  const auto crown = std::make_shared<ArtifactData>();
  // Level 40 is the top. The candidates are still listed, but a tap on one is answered with the
  // level cap message and picks nothing.
  crown->SetArtifactDataBySn(5501, 40, 0);
  player.Open(kLevelUp, ArtifactLevelUpParam{crown});
  EXPECT_TRUE(player.SeesText("Max Level"));
  Pick(0);
  EXPECT_TRUE(player.SeesText("level cap"));
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "0/10");
}

}  // namespace

namespace {

using ArtifactEvolve = ArtifactLevelUp;

// The fixture is the level-up one under another name, which gives these tests their own suite name
// while they keep Owned, Cards and Pick.
TEST_F(ArtifactEvolve, ACopyOfTheArtifactRaisesItsRankAndUnlocksASkill) {
  GiveArtifacts(4201, 1);
  const ArtifactPtr horn = Owned(4201);  // The first step takes one copy.
  const std::size_t owned = ArtifactModel::Instance().GetArtifactDatas().size();
  player.Open(WindowType::Window_ArtifactEvolve, ArtifactEvolveParam{horn});
  EXPECT_TRUE(IsGrey("GameButton_Evolve"));
  ASSERT_EQ(Cards().at(1)->Artifact()->Sn, 4201);
  // Cards 0 and 1 are copies of the horn, so index 2 is the first card that can't be used, and it
  // says why.
  EXPECT_EQ(player.TextOf("ArtifactItem2[2]/Text_NoTouch"), "Not the same artifact");

  Pick(0);
  EXPECT_FALSE(IsGrey("GameButton_Evolve"));
  // This is a valid copy too, but the step takes exactly one, so the second tap is refused and the
  // first pick stands.
  Pick(1);
  EXPECT_TRUE(player.SeesText("exactly 1 copies"));
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "1/1");

  player.Click("GameButton_Evolve");
  player.WaitFor<msg::SCEquipmentUpgrade>();
  player.WaitForWindow(WindowType::Window_ArtifactEvolveResult);
  EXPECT_EQ(horn->Rank, 1);
  EXPECT_EQ(ArtifactModel::Instance().GetArtifactDatas().size(), owned - 1);
  EXPECT_TRUE(player.Sees("Text_AddPower"));
  // Rank 1 marks the first skill as unlocked. The second must stay unmarked, or the window would
  // promise too much.
  EXPECT_TRUE(player.Sees("Item1/Rect_Selected"));
  EXPECT_FALSE(player.Sees("Item2/Rect_Selected"));

  // Skills remain locked, so OK leads to the next evolution.
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::Window_ArtifactEvolve);
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "0/1");
}

}  // namespace

namespace {

using ArtifactShow = ArtifactLevelUp;

TEST_F(ArtifactShow, PlaysEveryConsumedArtifactThenRunsItsEnding) {
  constexpr int kShow = WindowType::Window_ArtifactAnimation;
  int endings = 0;
  // The action is owned by Forever, so no owner's end can silence it, and the counter shows
  // exactly how often it ran.
  const Action ending{Owner::Forever(), [&endings] { ++endings; }};
  const ArtifactList consumed{Owned(4201), Owned(4301), Owned(3401)};
  player.Open(kShow, ArtifactAnimationParam{Owned(5101), consumed, ending});
  // Half a second is too short for three artifacts, so the show must still be running with its
  // ending not yet called.
  player.Wait(0.5);
  EXPECT_EQ(endings, 0);
  EXPECT_TRUE(player.IsOpen(kShow));
  player.WaitUntil([&] { return endings == 1; });
  // It leaves the closing to the window that its ending opens.
  EXPECT_TRUE(player.IsOpen(kShow));

  // A tap ends it at once, and nothing of it runs later.
  player.Open(kShow, ArtifactAnimationParam{Owned(5101), consumed, ending});
  player.Click("GameButton_Close");
  // Checked without any waiting, as the tap must run the ending within the click itself.
  EXPECT_EQ(endings, 2);
  // Waits long enough for a leftover step of the stopped show to run its ending a second time,
  // which would make the count 3.
  player.Wait(5);
  EXPECT_EQ(endings, 2);
}

}  // namespace

namespace {

using ArtifactResults = ArtifactLevelUp;

TEST_F(ArtifactResults, OkLeadsOnToWhatCanStillGrow) {
  // The results are given as a before and an after state, so no feeding or evolving is needed to
  // reach the top.
  const auto at = [](int sn, int level, int rank) {
    const auto artifact = std::make_shared<ArtifactData>();
    artifact->SetArtifactDataBySn(sn, level, rank);
    return artifact;
  };
  // A level-up that reaches the top: nothing more to feed, so the artifact itself.
  player.Open(WindowType::Window_ArtifactLevelUpResult,
              ArtifactGrowthResultParam{at(5101, 39, 0), at(5101, 40, 0), {}});
  EXPECT_TRUE(player.SeesText("Max Level"));
  EXPECT_FALSE(player.Sees("Text_AddLevel"));
  player.Click("GameButton_OK");
  player.WaitForWindow(kInfo);
  EXPECT_TRUE(player.Sees("GameButton_LevelUp"));
  player.Back();

  // An evolution to the last skill does the same; before it, OK evolves again.
  player.Open(WindowType::Window_ArtifactEvolveResult,
              ArtifactGrowthResultParam{at(5101, 1, 3), at(5101, 1, 4), {}});
  // Rank 4 unlocks the fourth and last skill. OK therefore opens the info window, whereas after
  // rank 1 it opens the evolve window again.
  EXPECT_TRUE(player.Sees("Item4/Rect_Selected"));
  player.Click("GameButton_OK");
  player.WaitForWindow(kInfo);
}

}  // namespace
