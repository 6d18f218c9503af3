/*
 * Plays the troop detail window as a user would and checks which parts it shows for different
 * troops and openers. Account changes go through `player.Give` to the sandbox server, whose pushed
 * records reach `TroopModel`; the tests then look at the model and at the window's nodes by name.
 * Troops come either from the account, through `Stored`, or from `TroopData::Preview`, which
 * starts from an sn alone. The window's parameter pairs the troop with the place it is opened
 * from, and both affect what is shown.
 */
#include "troops/ui/troop_info_window.h"

#include "config/tables/conf_troops.h"
#include "net/net.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_model.h"

namespace {

using enum OpenTroopInfoType;

constexpr int kInfo = WindowType::Window_TroopInfo;

class TroopInfoWindow : public PlayedGame {
 protected:
  // Matches on the config `sn`, not the troop's `ID`, and returns the first match when several
  // troops share one. The result is null when the account holds none, so a test has to ask for an
  // sn its account has.
  TroopPtr Stored(int sn) {
    for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
      if (troop->ConfTroops->sn == sn) return troop;
    }
    return nullptr;
  }
  int ShownRows(std::string_view block) {
    int shown = 0;
    for (int row = 1; row <= 7; ++row) {
      shown += player.Sees(fmt::format("{}/Rect_Buff{}", block, row)) ? 1 : 0;
    }
    return shown;
  }
  float PanelHeight() { return player.Find("TroopContent")->Size().y; }
};

TEST_F(TroopInfoWindow, TheLockFollowsTheServerAndOtherTroopsAreIgnored) {
  const TroopPtr troop = Stored(4201);
  player.Give([&](sandbox::Player& account) {
    msg::DTroop& record = sandbox::Troops::Get(account, troop->ID);
    record.setLocked(true);
    sandbox::Troops::Push(account, record);
  });
  // The troop is fetched from the model again by ID, so the window opens on the state that
  // followed the push.
  player.Open(kInfo, TroopInfoParam{TroopModel::Instance()[troop->ID], FromBag});
  EXPECT_TRUE(player.Sees("GameButton_Lock"));
  EXPECT_FALSE(player.Sees("GameButton_UnLock"));

  // `GameButton_Lock` is the button a locked troop shows, so this click unlocks. The model is read
  // after the server's update has come.
  player.Click("GameButton_Lock");
  player.WaitFor<msg::SCTroopUpdate>();
  EXPECT_TRUE(player.Sees("GameButton_UnLock"));
  EXPECT_FALSE(TroopModel::Instance()[troop->ID]->IsLock);

  // Another troop changes: the window goes on showing this one.
  const int other = Stored(3101)->ID;
  // Level 9 differs from the 8 expected below, so a window that redrew itself from the other
  // troop's update would fail.
  player.Give([&](sandbox::Player& account) {
    msg::DTroop& record = sandbox::Troops::Get(account, other);
    record.setLevel(9);
    sandbox::Troops::Push(account, record);
  });
  EXPECT_EQ(player.TextOf("TroopContent/Text_Level"), "Lv 8");
}

TEST_F(TroopInfoWindow, ShowsWhatEachKindOfTroopHas) {
  struct Case {
    const char* what;
    TroopInfoParam param;
    bool lock, summon_note, evolution, legend, trainer, balance;
    float height;
    int normal_rows;
  };
  const TroopPtr basic = TroopData::Preview(3);
  const TroopPtr summoned = TroopData::Preview(5101);
  // Two rows use sn 5101 to separate troop from opener: from the bag it offers the lock, from a
  // summon it shows the note instead, and the rest stays equal.
  const Case cases[] = {
      {"legend", {Stored(5101), FromBag}, true, false, true, true, false, false, 1100, 0},
      {"preview", {summoned, FromSummon}, false, true, true, true, false, false, 1100, 0},
      {"four-star", {Stored(4201), FromEditTeam}, false, false, false, false, false, false, 754, 6},
      {"trainer", {Stored(4690), FromBag}, true, false, false, false, true, false, 754, 0},
      {"basic", {basic, None, 1201}, false, false, false, false, false, true, 754, 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    player.Open(kInfo, each.param);
    // Either button will do, because the column says whether locking is offered, not which state
    // the troop is in.
    EXPECT_EQ(player.Sees("GameButton_Lock") || player.Sees("GameButton_UnLock"), each.lock);
    EXPECT_EQ(player.Sees("SummonInfoObj"), each.summon_note);
    EXPECT_EQ(player.Sees("Image_Evolution"), each.evolution);
    EXPECT_EQ(player.Sees("Rect_LengendTroopProperty"), each.legend);
    EXPECT_EQ(player.Sees("Rect_TroopTrainer"), each.trainer);
    EXPECT_EQ(player.Sees("Image_BalanceIcon"), each.balance);
    EXPECT_EQ(player.Sees("Image_Professional"), !each.trainer);
    EXPECT_EQ(PanelHeight(), each.height);
    EXPECT_EQ(ShownRows("Rect_TroopProperty"), each.normal_rows);
    player.Click("TroopContent/GameButton_Close");
  }
}

TEST_F(TroopInfoWindow, APreviewIsShownFullyEvolved) {
  const TroopPtr troop = TroopData::Preview(5101);
  player.Open(kInfo, TroopInfoParam{troop, FromSummon});
  // Read from the config row, so the expectation follows the table if the highest grade changes.
  const std::string max_grade = std::to_string(troop->ConfTroops->maxEvolveLevel);
  EXPECT_EQ(player.TextOf("Text_EvolutionLevel"), max_grade);
  // Level 1 is below the skill's opening level; the rate is that of the highest grade.
  EXPECT_EQ(player.TextOf("Text_SkillState"), "Opens at level 10");
  EXPECT_TRUE(player.SeesText("15% chance"));
  player.Click("Rect_LengendTroopProperty1/Rect_Buff1");
  EXPECT_TRUE(player.SeesText("Raises the damage"));
}

}  // namespace
