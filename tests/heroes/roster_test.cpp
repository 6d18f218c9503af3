// The roster against the sandbox.
#include "artifacts/model/artifact_model.h"
#include "battle/model/balance_copies.h"
#include "core/session_reset.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/params.h"
#include "items/model/item_model.h"
#include "items/model/reward_record_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/items.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_model.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using sandbox::Goods;

class Roster : public PlayedGame {
 protected:
  static HeroModel& Heroes() { return HeroModel::Instance(); }
  static auto& Copies() { return BalanceCopies::Instance().BalanceHeroData; }
  // The hero at index 0 of the roster; the tests that use it need an account that owns at least
  // one.
  static HeroPtr First() { return Heroes().GetDataByIndex(0); }

  // Settles after sending, so that a test can check the models on the next line.
  void Send(const msg_base& request) {
    Net::Send(request, true);
    player.Settle();
  }
};

TEST_F(Roster, FollowsGainsAndLossesWithItsBalanceCopies) {
  const int owned = Heroes().Length();
  ASSERT_GT(owned, 0);
  // Both heroes come in one grant, yet each counts for itself: the roster grows by two and the
  // badge shows 2.
  player.Give([](sandbox::Player& p) { p.Grant({Goods::Hero(1101, 2)}); });
  EXPECT_EQ(Heroes().Length(), owned + 2);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::Hero), 2);
  // The balanced copy is found by the id of the owned hero and stands at level 20.
  EXPECT_EQ(Copies()[Heroes().GetGuideHero(1101)->ID]->HeroLevel, 20);

  player.Give([](sandbox::Player& p) { p.Charge({Goods::Hero(1101, 2)}); });
  EXPECT_FALSE(Heroes().GetGuideHero(1101));
  // The copies are back at the number of heroes owned at the start, so the two lost heroes took
  // theirs with them.
  EXPECT_EQ(Copies().Count(), owned);
  // New heroes that are gone leave no badge behind.
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::Hero), 0);
}

// A change to a hero the roster does not hold adds no hero, yet keeps the hero's balanced copy; a
// hero of a kind the tables do not know is left out.
TEST_F(Roster, AnUnownedIdKeepsOnlyItsBalancedCopyAndAnUnknownKindNothing) {
  const int owned = Heroes().Length();
  // A copy of the first hero's record, so changing its id and kind leaves the owned hero alone. It
  // serves for both entries: 9001 goes in as a change with a known kind, then 9002 as a gain of
  // kind 404.
  msg::DHero stranger = *First()->Dhero;
  stranger.setId(9001);
  msg::SCHeroUpdate update;
  update.addMod(stranger);
  stranger.setId(9002);
  stranger.setConfId(404);
  update.addAdd(stranger);

  ExpectError("ConfHero is null, sn = 404");
  player.Push(update);
  EXPECT_EQ(Heroes().Length(), owned);
  EXPECT_FALSE(Heroes().ContainsKey(9001));
  EXPECT_EQ(Copies().Count(), owned + 1);
  ASSERT_TRUE(Copies().ContainsKey(9001));
  EXPECT_FALSE(Copies().ContainsKey(9002));
}

// A lock puts a new record into the roster and does not alter the old one. A pointer taken earlier
// therefore goes on saying unlocked, and code that needs the current state has to look the hero up
// again by id.
TEST_F(Roster, LockingReplacesTheRecordAndOutlivesARestart) {
  const HeroPtr before = First();
  msg::CSHeroLock lock;
  lock.setTargetId(before->ID);
  lock.setLocked(true);
  Send(lock);
  EXPECT_FALSE(before->IsLock);
  EXPECT_TRUE(Heroes()[before->ID]->IsLock);

  // Logging in again rebuilds the roster from the sandbox, which must have kept the lock.
  player.Quit();
  player.LogIn();
  EXPECT_TRUE(Heroes()[before->ID]->IsLock);
}

TEST_F(Roster, AnExtensionShowsTheSizeFromBeforeIt) {
  const WindowSpy spy(WindowType::Window_ExtenHeroBag);
  // Read before the purchase, because afterwards the player model already holds the larger size,
  // while the window has to show both.
  const int size = PlayerModel::Instance().MaxHeroBagNum();
  Send(msg::CSBuyHeroBag());
  EXPECT_EQ(spy.Param<ExtenHeroBagParam>().oldNum, size);
  EXPECT_EQ(spy.Param<ExtenHeroBagParam>().newNum, size + 5);
  EXPECT_EQ(PlayerModel::Instance().MaxHeroBagNum(), size + 5);
}

TEST_F(Roster, ALevelUpPlaysItsAnimationAndThenShowsOldAndNew) {
  const WindowSpy animation(WindowType::Window_HeroAnimation);
  const WindowSpy result(WindowType::Window_HeroLevelUpResult);
  const HeroPtr old = First();
  // Prepares by hand what a level-up leaves in the selection: one hero to be used up, and the mark
  // that a normal level-up is under way.
  HeroSelection::Instance().level_up.ReturnHeroDatas = {Heroes().GetDataByIndex(1)};
  HeroSelection::Instance().IsNormalHeroLevelUp = true;

  player.Give([&](sandbox::Player& p) {
    // A reference into the account, so raising the level here changes the sandbox's own hero,
    // which is then sent in both messages.
    msg::DHero& hero = sandbox::Heroes::Get(p, old->ID);
    hero.setLevel(hero.getLevel() + 1);
    msg::SCHeroUpgrade reply;
    reply.setResult(true);
    reply.setUpgradeHero(hero);
    // The reply goes out before the roster's update. The result window must still show the record
    // from before the level-up, and the update replaces that record.
    p.Send(reply);
    sandbox::Heroes::Push(p, hero);
  });
  const auto show = animation.Param<HeroAnimationParam>();
  EXPECT_EQ(show.OpenHeroAnimationType, OpenHeroAnimationType::HeroLevelUp);
  EXPECT_EQ(show.HeroLevelEats.size(), 1u);

  // The result window follows from the animation's callback, which the test calls itself. The old
  // hero is compared by pointer: it has to be the very record held before.
  show.CallBack();
  player.Settle();
  EXPECT_EQ(result.Param<HeroLevelResultParam>().OldHeroData, old);
  EXPECT_EQ(result.Param<HeroLevelResultParam>().NewHeroData->HeroLevel, old->HeroLevel + 1);
}

TEST_F(Roster, ARefusalDoesNotMarkTheNextRequest) {
  HeroSelection& selection = HeroSelection::Instance();
  selection.IsNormalHeroLevelUp = selection.IsNormalAscended = true;
  // Replies left at their defaults carry no success and count as refusals. Each must clear its own
  // mark, or a later reply would be taken for the answer to a normal request.
  player.Push(msg::SCHeroUpgrade());
  player.Push(msg::SCHeroUpgradeRank());
  EXPECT_FALSE(selection.IsNormalHeroLevelUp);
  EXPECT_FALSE(selection.IsNormalAscended);
}

TEST_F(Roster, NothingOwnedOutlivesTheSession) {
  msg::CSItemUse use;
  use.setCount(1);
  // Using one of each gives the session a running boost and a reward to record, state that lies
  // outside the lists of owned things.
  for (const int food_pack_and_boost : {4201, 4301}) {
    use.setSn(food_pack_and_boost);
    Send(use);
  }
  Send(msg::CSRewardRecord());
  // Makes sure that there is something to forget before the reset.
  ASSERT_TRUE(ItemModel::Instance().GetAddItemRes());
  ASSERT_EQ(RewardRecordModel::Instance().GetRewardRecords().size(), 1u);

  SessionReset::Run();
  // Lengths cannot be negative, so a sum of zero means that each list is empty.
  EXPECT_EQ(Heroes().Length() + TroopModel::Instance().Length() + ItemModel::Instance().Length(),
            0);
  EXPECT_TRUE(ArtifactModel::Instance().GetArtifactDatas().empty());
  EXPECT_FALSE(ItemModel::Instance().GetAddItemRes());
  EXPECT_TRUE(RewardRecordModel::Instance().GetRewardRecords().empty());
  const BalanceCopies& others = BalanceCopies::Instance();
  EXPECT_EQ(Copies().Count() + others.BalanceTroopData.Count() + others.BalanceArtifactData.Count(),
            0);
}

}  // namespace
