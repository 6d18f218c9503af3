/*
 * Puts hero cards, team cards, hero displays and drag effects on a bare stage inside a running
 * game, taps or drags them through the player, and checks texts, sprites, windows and selections.
 * Most tests make a hero record with a chosen rank and break count, bind it to a card, then bind
 * the same card again to see what carries over. Rules about teams, selection, evolution and the
 * tutorial are steered through shared instances such as HeroCardFacts, HeroModel and GuideManager,
 * so the order of assignments and taps within a test matters. Bodies and icons arrive later than
 * the call that asks for them, which is why checks on them come after a wait.
 */
#include "assets/items/asset_item_managers.h"
#include "config/global_constants.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_special_attack.h"
#include "core/language_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton_body.h"
#include "engine/graphics/screen.h"
#include "engine/template/template.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_card_facts.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_pool_manager.h"
#include "heroes/ui/hangover_script.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/raids_hero_item.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"

namespace {

using enum OpenHeroInfoType;

class HeroCards : public PlayedGame {
 protected:
  // A node in a window of its own, to put cards on.
  Ref<Node> Stage() {
    // The window is opened on the first call and the node is kept, so whatever a test makes later
    // lands beside the earlier cards under the same "Stage" path.
    if (!stage_) {
      const WindowSpy blank(WindowType::WINDOW_HEROLIST);
      player.Open(WindowType::WINDOW_HEROLIST);
      stage_ =
          Node::Create("Stage", WindowManager::GetWindow(WindowType::WINDOW_HEROLIST)->ViewRoot());
    }
    return stage_;
  }
  HeroPtr Hero(int sn, int rank = 1, int breaks = 0) {
    msg::DHero hero = sandbox::NewHero(sn);
    // Every hero gets an ID of its own, from 9001 on, so that two heroes with the same sn still
    // count as different ones.
    hero.setId(++last_id_);
    hero.setRank(rank);
    hero.setBreakCount(breaks);
    return HeroData::From(hero);
  }
  template <class Display>
  Ref<Display> MakeDisplay() {
    // The handle's fields are filled in by hand here. Tests find the small picture by the name
    // "Still", and the body hangs under "Body".
    const Ref<Node> node = Node::Create("Display", Stage());
    const Ref<Display> display = node->Add<Display>();
    display->skeletonParentTf = Node::Create("Body", node);
    display->Image_SmallIcon = Node::Create("Still", node)->Add<Image>();
    return display;
  }

 private:
  Ref<Node> stage_;
  int last_id_ = 9000;
};

TEST_F(HeroCards, SpecialTeamsTurnHeroesAway) {
  SetRows<ConfSpecialAttack>("sn,par1,par2,par3\n1,1,2,3");
  auto& teams = HeroCardFacts::Instance().teams;
  const HeroPtr busy = Hero(4301);
  // The busy hero is always held by the team after the one asked about: for team 302 that is 303,
  // which the card is expected to call team 3.
  teams.sibling_holding = [&](int team, int hero) {
    return hero == busy->ID ? std::optional(team + 1) : std::nullopt;
  };
  // The same hero is also used up everywhere, yet teams 1 and 1301 expect no reason. Which of
  // these facts bars a hero therefore depends on the number of the edited team.
  teams.used_up = [&](int, const HeroData& hero) { return hero.ID == busy->ID; };
  const std::string barred = Tr("special_team_hero_allowed_txt");
  const std::tuple<int, HeroPtr, std::string> cases[] = {
      {1, busy, ""},
      {1, Hero(5101), barred},  // Above the star limit.
      {501, Hero(4101), ""},
      {501, Hero(4201), barred},
      {601, Hero(4101), barred},
      {901, Hero(3201), ""},
      {701, Hero(3390), barred},
      {7001, Hero(4101), barred},
      {1301, busy, ""},
      {1001, busy, Tr("tournament_hero_in_team_txt")},
      {1101, busy, Tr("heroportrait_3v3raidtournament")},
      {302, busy, "In team 3"},
      {1701, busy, Tr("alliance_war_hero_already_use_txt")},
  };
  for (const auto& [team, hero, reason] : cases) {
    // The team is captured by value, so the answer outlives the round. After the loop the edited
    // team is still 1701.
    teams.edited = [team] { return team; };
    EXPECT_EQ(JudgeHeroCard(*hero, {FromEditTeam, true, 4, 1}).blocked, reason) << team;
  }
  // Team 1701 has just turned this hero away, but as the hero being operated on it is let through.
  teams.operated_hero = [&] { return busy->ID; };
  EXPECT_EQ(JudgeHeroCard(*busy, {FromEditTeam, true, 4, 1}).blocked, "");
}

TEST_F(HeroCards, MaterialIsPickedUpToTheLimitUnlessItIsCovered) {
  const auto card = HeroItem_New::GetHeroItem(Stage());
  // This is a reference to the live selection, so its size follows the taps without being read
  // again.
  HeroList& chosen = HeroSelection::Instance().level_up.ReturnHeroDatas;
  int picks = 0;
  // One card is bound anew for every tap, which makes the selection, and not the card, remember
  // what was picked.
  const auto tap = [&](const HeroPtr& hero) {
    card->IniUI(hero, {FromHeroLevelUp, true}, {card, [&] { ++picks; }});
    player.Click("Stage/GameButton_HeroInfo");
  };
  // Eleven different heroes are offered. Ten are taken, and the eleventh brings the notice without
  // running the callback.
  for (int i = 0; i < 11; ++i) tap(Hero(1101));
  EXPECT_EQ(picks, 10);
  EXPECT_TRUE(player.SeesText(Tr("select_hero_max_desc_001")));
  // Tapping a chosen hero takes it out of the list. The pointer is copied first, since a reference
  // to the list's own element would not survive the removal.
  tap(HeroPtr(chosen.front()));
  EXPECT_EQ(chosen.size(), 9U);
  EXPECT_FALSE(player.Sees("Rect_Effect"));

  // Nine are chosen at this point, so there is room for one more and the refusal that follows
  // comes from the teams, not from the limit.
  HeroCardFacts::Instance().teams.normal_teams = [](int) { return std::vector{1, 2, 5}; };
  tap(Hero(1101));
  EXPECT_EQ(chosen.size(), 9U);
  EXPECT_EQ(player.TextOf("Text_NoTouch"), "In a team");
  // Three teams hold the hero, but the text names the first two and shortens the rest to dots.
  EXPECT_EQ(player.TextOf("Text_Team"), "Team 1 2 ..");
}

TEST_F(HeroCards, EvolutionAsksBeforeAnAscendedHeroAndLetsGoWhenFull) {
  HeroModel& model = HeroModel::Instance();
  model.m_RemainOldHeroData = Hero(4101);
  // An empty text is not the same as nullopt: the hero under evolution gets the first, while a
  // pick that nothing stands against gets the second.
  EXPECT_EQ(RefuseEvolutionPick(*model.m_RemainOldHeroData, false), "");

  // Rank 2 is what makes the tap ask first; nothing is picked until the question is answered.
  const HeroPtr ascended = Hero(4101, 2);
  HeroPtr picked;
  const auto card = HeroItem_New::GetHeroItem(Stage());
  card->IniUI(ascended, {FormEvolution, true}, {card, [&](const HeroPtr& hero) { picked = hero; }});
  player.Click("Stage/GameButton_HeroInfo");
  EXPECT_FALSE(picked);
  // The card moves on to another hero while the question is open. The answer must still deliver
  // the hero that was asked about.
  card->IniUI(Hero(1101), {FormEvolution, true});
  player.Click("text=Use");
  EXPECT_EQ(picked, ascended);

  model.IsAllDataFull = true;
  // With the data full, the second argument decides: false is refused with a notice, true goes
  // through.
  EXPECT_EQ(RefuseEvolutionPick(*ascended, false), "hero_evolve_select_notice_001");
  EXPECT_EQ(RefuseEvolutionPick(*ascended, true), std::nullopt);
}

TEST_F(HeroCards, ARecycledCardKeepsNothingOfItsLastHero) {
  const auto card = HeroItem_New::GetHeroItem(Stage());
  // With this off, the icon named HeroIconAdd_common below is not shown and the loading text takes
  // its place.
  GlobalConstants::Instance().HeroIconAddExist = false;
  card->IniUI(Hero(5101, 4, 2), {FromHeroList});
  EXPECT_EQ(player.Find("Stage/blackRankTf")->Size().y, 100);

  // The row is copied before its icon is changed, so the hero table itself stays as it was.
  ConfHero newcomer = *ConfHero::Get(1101);
  newcomer.icon = "HeroIconAdd_common";
  const HeroPtr late = Hero(1101);
  late->ConfHero = &newcomer;
  card->IniUI(late, {FromHeroList});
  EXPECT_TRUE(player.Sees("Text_LoadingTip"));
  EXPECT_FALSE(player.Sees("Stage/Image_HeroIcon"));
  card->IniUI(Hero(1201), {FromHeroList});
  // Two seconds leave time for a late result of the previous hero to arrive, which must not
  // replace the new icon.
  player.Wait(2);
  EXPECT_EQ(player.Find<Image>("Stage/Image_HeroIcon")->GetSprite()->name, "icon_hero_1201");

  // The table keeps a single row with nothing but its sn. The card must then hide the picture
  // instead of leaving that of hero 1201.
  SetRows<ConfRelation>("sn\n1");
  card->IniUI(Hero(1301), {FromHeroList});
  EXPECT_FALSE(player.Sees("Stage/Image_HeroIcon"));
}

TEST_F(HeroCards, TheTutorialPointsAtItsPupilAndItsMaterials) {
  // Steps of their own, since the guide ends a step that has no row.
  SetRows<ConfGuideClient>("sn\n290002\n290003\n310001\n320004\n350001\n2000051");
  GuideId& ids = GuideId::Instance();
  // These ids give the cards their roles: 4101 is the pupil, and 1201 is one of the materials.
  ids.Guide_Hero2 = 4101;
  ids.Guide_HeroList = {1101, 1201, 1301};
  GuideManager& guide = GuideManager::Instance();
  const auto pupil = HeroItem_New::GetHeroItem(Stage());
  const auto food = HeroItem_New::GetHeroItem(Stage());
  const struct {
    int step;
    int offered;
  } cases[] = {{290002, 0}, {290003, 290004}, {310001, 320001}, {350001, 360001}};
  // The card offers itself to the guide while it is being filled, so the step must be set before
  // IniUI. An offered value of 0 means that none of the three ids may appear.
  for (const auto [step, offered] : cases) {
    guide.Clear();
    guide.SetGuideId(step);
    pupil->IniUI(Hero(4101), {FromHeroList});
    for (const int each : {290004, 320001, 360001}) {
      EXPECT_EQ(guide.Contains(each), each == offered) << step << " " << each;
    }
  }

  food->IniUI(Hero(1201), {FromHeroList});
  EXPECT_FALSE(guide.Contains(320004));
  // The same hero becomes a target for this step on the level-up card, but not in the plain list
  // above.
  food->IniUI(Hero(1201), {FromHeroLevelUp, true});
  guide.SetGuideId(320004);
  EXPECT_EQ(guide.GetGuideTf(), Ref<Node>(food->GetNode()));

  // Any ascended hero will do for the later guide, and the first one found stays.
  guide.SetGuideId(2000051);
  // The pupil has rank 1, which is enough here, and its card was filled before the material's.
  EXPECT_EQ(guide.GetGuideTf(), Ref<Node>(pupil->GetNode()));
  guide.Clear();
  // Rank 0 does not qualify, so the card leaves the guide without a target.
  food->IniUI(Hero(1201, 0), {FromHeroList});
  EXPECT_FALSE(guide.Contains(2000051));
  food->IniUI(Hero(1201, 2), {FromHeroList});
  pupil->IniUI(Hero(4101, 3), {FromHeroList});
  guide.SetGuideId(2000051);
  // Ranks 2 and 3 both qualify, and the one filled first wins although the other is higher.
  EXPECT_EQ(guide.GetGuideTf(), Ref<Node>(food->GetNode()));
  guide.Clear();  // The sample table has no row for it, and a step without one ends the guide.
}

TEST_F(HeroCards, ATeamCardOpensTheHeroOrCallsItsOwner) {
  const auto card =
      RaidsHeroItemInfoScript::GetHeroItem(Stage(), RaidsHeroItemInfoScript::kMineTemplate);
  const WindowSpy info(WindowType::WINDOW_HEROINFO);
  int team = 0;
  const Callback<void(int)> note_team{card, [&](int tapped) { team = tapped; }};
  // Without a hero the card shows its empty button, and a tap hands back the team number given as
  // the last argument.
  card->IniUI(nullptr, FormTournamentEditor, OpenHeroInfoFrom::Own, nullptr, note_team, 1002);
  player.Click("GameButton_NoData");
  EXPECT_EQ(team, 1002);

  // With 0 as its health the enemy's card shows a frame instead of the portrait, yet it still
  // opens the hero.
  card->SetHeroDataHp(Hero(4101), 0, FromAllianceWarEnemySmall, OpenHeroInfoFrom::Other);
  EXPECT_EQ(player.Find<Image>("Stage/Image_HeroIcon")->GetSprite()->name,
            "Ui_alliance_war_frame_001");
  player.Click("Stage/GameButton_HeroInfo");
  // The card was filled as FromAllianceWarEnemySmall, but the window is opened with
  // FromAllianceWarEnemy.
  EXPECT_EQ(info.Param<HeroInfoParam>().OpenHeroInfoType, FromAllianceWarEnemy);
}

TEST_F(HeroCards, ADisplayShowsOnlyTheBodyAskedForLast) {
  const auto display = MakeDisplay<HeroDisplayHandle>();
  int placed = 0;
  // The callbacks add 10 and 1, so the total tells which of them ran: 1 means the second alone.
  display->SetData(ConfHero::Get(1101), {display, [&] { placed += 10; }});
  display->SetData(ConfHero::Get(1201), {display, [&] { ++placed; }});
  // Until the body is there, the small picture stands in for it.
  EXPECT_TRUE(player.Sees("Still"));
  player.Settle();
  EXPECT_EQ(placed, 1);
  EXPECT_FALSE(player.Sees("Still"));
  EXPECT_EQ(display->skeletonParentTf->ChildCount(), 1);
  EXPECT_EQ(display->skeletonObj->Name(), "hero_1201");
}

// A window kept for its next showing sets its display's hero again each time: the body it shows
// stays, held once, and the callback still runs.
TEST_F(HeroCards, ADisplayShownTheSameHeroAgainKeepsItsBody) {
  const auto display = MakeDisplay<HeroDisplayHandle>();
  const ConfHero& hero = *ConfHero::Get(1101);
  std::vector<int> held;
  int called = 0;
  Ref<Node> body;
  for (int i = 0; i < 3; ++i) {
    display->SetData(&hero, {display, [&] { ++called; }});
    player.Settle();
    if (i == 0) body = display->skeletonObj;
    EXPECT_EQ(display->skeletonObj, body);
    // The count is taken after every showing, since a body that was asked for again but not
    // released would raise it.
    held.push_back(AssetItemManager_Skeleton::Instance().Find(hero.card)->getReferenceCount());
  }
  EXPECT_EQ(called, 3);
  // Equal counts would also hold if nothing were loaded, so the first must be above zero.
  EXPECT_GT(held[0], 0);
  EXPECT_THAT(held, testing::Each(held[0]));
  EXPECT_EQ(display->skeletonParentTf->ChildCount(), 1);
}

TEST_F(HeroCards, APooledBodyComesBackFreshAndStaysWithItsNewDisplay) {
  const auto first = MakeDisplay<HeroDisplayHandlePool>();
  const auto second = MakeDisplay<HeroDisplayHandlePool>();
  first->SetData(ConfHero::Get(1101));
  player.Settle();
  const Ref<SkeletonBody> body = first->skeletonObj->GetInChildren<SkeletonBody>();
  // The body goes back to the pool unfrozen and grey, the opposite of what the next display must
  // receive.
  first->SetSkeletonFreeze(false);
  body->SetGrey(true);
  first->Dispose();

  second->SetData(ConfHero::Get(1101));
  player.Settle();
  // The first display no longer owns the body, so destroying its skeleton now must not take it
  // from the second.
  first->DestroySkeleton();
  ASSERT_TRUE(body->GetNode().IsWithin(second->GetNode()));
  EXPECT_TRUE(body->IsRunning());
  EXPECT_TRUE(body->IsFrozen());
  EXPECT_FALSE(body->GetMaterial());
}

TEST_F(HeroCards, SparksFollowTheFingerAndDieOut) {
  const Ref<Node> picture =
      Template::Parse(
          R"(<Image name="Picture" size="900"><HangoverScript/><Node name="pos"/></Image>)",
          "Picture", {})
          ->Instantiate(Stage());
  picture->Require<HangoverScript>()->InitData(4);
  // The drag is given in canvas units and converted, so the expected x of 200 does not depend on
  // the screen size.
  player.DragAt(CanvasToScreen({0, 0}), CanvasToScreen({200, 100}));
  const auto sparks = player.Find<ParticleEffect>("effect_tuodong_purple");
  EXPECT_NEAR(sparks->GetNode().CanvasPosition().x, 200, 1);
  EXPECT_TRUE(sparks->IsPlaying());
  player.Wait(2);
  EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(HeroCards, TheEffectPoolHasOneCopyOfEach) {
  HeroPoolManager& pool = HeroPoolManager::Instance();
  EXPECT_FALSE(pool.GetEffectObject("Glow"));
  pool.InitEffectPool({Node::Create("Glow", Stage())}, Stage());
  // The pool hands out the same node on a second request instead of making a copy.
  const Ref<Node> glow = pool.GetEffectObject("Glow");
  EXPECT_EQ(pool.GetEffectObject("Glow"), glow);
  // The removal is delayed by one second, so the node is still active right after the call and
  // inactive after 1.5.
  pool.RemovePoolObject(glow, 1);
  EXPECT_TRUE(glow->IsActive());
  player.Wait(1.5);
  EXPECT_FALSE(glow->IsActive());
}

}  // namespace
