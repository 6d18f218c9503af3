#include <initializer_list>
#include <utility>

#include "alliance/model/alliance_types.h"
#include "artifacts/model/artifact_data.h"
#include "assets/asset_resource_manager.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "battle/ui/battle_result_cells.h"
#include "battle/ui/edit_team_cards.h"
#include "battle/ui/team_widgets.h"
#include "heroes/model/hero_data.h"
#include "player/model/player_model.h"
#include "protocol/battle_result.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/sandbox.h"
#include "sandbox/server/stand_ins.h"
#include "tools/driver/driver.h"
#include "tools/gallery/gallery.h"
#include "troops/model/troop_data.h"
#include "ui/framework/layer_manager.h"

namespace {

constexpr int kFirstLevel = 10101;

void OpenForLevel(Driver& player) {
  player.Open(WindowType::Window_EditTeam,
              EditTeamParamMain{.CombatLevelsID = kFirstLevel, .teamId = 1, .isFillItem = true});
}

// The cells that no sample window shows: units won, PvP resources, conditions, artifact places.
void ShowCells(Driver& player) {
  const Ref<Node> sheet =
      InstantiateUI("Items/CellSheet", LayerManager::GetLayerContainer(LayerType::TipLayer));
  const Ref<Node> cards = sheet->Child("Cards");
  HeroOrTroopForBattleResult::GetheroOrTroopForBag(cards)->InitUI(HeroData::Preview(1101), nullptr,
                                                                  false);
  HeroOrTroopForBattleResult::GetheroOrTroopForBag(cards)->InitUI(nullptr, TroopData::Preview(3301),
                                                                  false);
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(5101, 12, 1);
  HeroOrTroopForBattleResult::GetheroOrTroopForBag(cards)->InitUI(artifact, false);
  for (const ArtifactState state : {ArtifactState::AS_ShowEmpty, ArtifactState::AS_ShowAdd}) {
    EditTeamArtifactItem::GetEditTeamArtifactItem(cards)->SetData(nullptr, state, 0, nullptr, 0);
  }
  const Ref<Node> lines = sheet->Child("Lines");
  for (const auto& [icon, amount] : {std::pair{"icon_resource_food", 1200},
                                     {"icon_resource_iron", 800},
                                     {"icon_resource_ore", 15}}) {
    TokenForPvpBattleResult::GetTokenItem(lines)->InitUI(icon, amount, false);
  }
  for (const auto& [type, stars] :
       {std::pair{EditTeamConditionType::Hero, 4}, {EditTeamConditionType::Troop, 3}}) {
    EditTeamConditionItem::CreateItem(lines)->SetInfo(type, stars);
  }
  player.Settle();
}

// Through the editor into the sample battle.
void StartBattle(Driver& player) {
  OpenForLevel(player);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

void ShowResult(Driver& player, const char* button) {
  StartBattle(player);
  player.Click(button);
  player.WaitForWindow(WindowType::Window_BattleResult);
}

// A won battle's answer that drops these items, each by its id and count.
msg::SCBattleResult AWin(std::initializer_list<std::pair<int, int>> items) {
  constexpr int kItem = 2;
  msg::SCBattleResult won;
  won.setResult(true);
  won.setWin(true);
  for (const auto& [item, count] : items) {
    msg::DBonus& bonus = won.mutableDropInfo().addBonus();
    bonus.setType(kItem);
    bonus.setAmountType(item);
    bonus.setAmount(count);
  }
  return won;
}

}  // namespace

namespace {

// Makes the account whose card is shown, once, before the first showing: one made at each showing
// would add an account to the sandbox's world every time the window is reopened.
GalleryEntry::Steps MakeRival(std::string name, int medals, std::shared_ptr<int64_t> id) {
  return [=](Driver& player) {
    player.Give([&](sandbox::Player& me) { *id = sandbox::AddRival(me, name, medals).Id(); });
  };
}

// The first of the rivals whom raids, the tournament and revenge meet, as they meet them.
GalleryEntry::Steps MeetStandingRival(std::shared_ptr<int64_t> id) {
  return [=](Driver& player) {
    player.Give([&](sandbox::Player& me) { *id = sandbox::StandingRival(me, 0).Id(); });
  };
}

void ShowRivalCard(Driver& player, int64_t rival) {
  player.Open(WindowType::WINDOW_PLAYERINFO, RaidPlayerInfoParam{.targetId = rival});
  player.Wait(0.5);
}

// The rival at the top of the world ranking, whose card the ranking row opens.
void ShowRankedRivalCard(Driver& player) {
  player.Open(WindowType::Window_Rank);
  player.Click("Item[0]");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(0.5);
}

// A member of the viewer's own alliance: one whom the viewer, its leader, outranks, or its leader,
// gone for longer than a leader may be, whom the viewer can recall.
void ShowMemberCard(Driver& player, int64_t rival, bool gone_leader = false) {
  constexpr int64_t kHour = 3600000;
  msg::SCLeagueUpdate push;
  msg::DLeagueUpdateInfo& update = push.mutableUpdateInfo();
  update.setHasLeague(true);
  update.mutableLeagueInfo().setLeagueId(42);
  update.mutableLeagueInfo().setName(SampleName(sandbox::kGoldenGriffins));
  update.mutableLeagueInfo().setBannerBackgroud(105);
  update.mutableLeagueInfo().setBanner(216);
  msg::DLeagueMember& me = update.addMemberAdd();
  me.setHumanId(PlayerModel::Instance().ID());
  me.setRank(
      static_cast<int>(gone_leader ? AllianceMemberType::Member : AllianceMemberType::Leader));
  if (gone_leader) {
    msg::DLeagueMember& leader = update.addMemberAdd();
    leader.setHumanId(rival);
    leader.setRank(static_cast<int>(AllianceMemberType::Leader));
  }
  player.Push(push);
  msg::SCGetPlayerInfo reply;
  player.Give([&](sandbox::Player& account) {
    msg::DPlayerInfo& info = reply.mutableResult();
    info.setId(rival);
    info.setName("Brenna");
    info.setLevel(12);
    info.setMedal(640);
    // Her own face, as the alliance's other windows show her, not the viewer's.
    info.setImageId(sandbox::StandInHead("Brenna"));
    info.setLeagueId(42);
    info.setLeagueName(SampleName(sandbox::kGoldenGriffins));
    info.setBannerBack(105);
    info.setBanner(216);
    info.setRank(
        static_cast<int>(gone_leader ? AllianceMemberType::Leader : AllianceMemberType::Member));
    info.setJoinTime(1736000000000);
    info.setLastActiveTime(account.Now() - (gone_leader ? 15 * 24 * kHour : kHour));
  });
  player.Server().Script<msg::CSGetPlayerInfo>(reply);
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.targetId = rival,
                                  .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
  player.Wait(0.5);
}

void AddBattleWindows(Gallery& gallery) {
  const auto osric = std::make_shared<int64_t>();
  gallery
      .Window(WindowType::WINDOW_PLAYERINFO,
              [osric](Driver& player) { ShowRivalCard(player, *osric); })
      .Given(MeetStandingRival(osric));
  // Its cards with their elements' signs, as the colour-blindness window previews them.
  gallery
      .Window(WindowType::WINDOW_PLAYERINFO,
              [osric](Driver& player) { ShowRivalCard(player, *osric); })
      .Given([osric](Driver& player) {
        MeetStandingRival(osric)(player);
        PlayerModel::Instance().SetColorBlindness(true);
      })
      .Variant("colour-blind");
  const auto brenna = std::make_shared<int64_t>();
  gallery
      .Window(WindowType::WINDOW_PLAYERINFO,
              [brenna](Driver& player) { ShowMemberCard(player, *brenna); })
      .Variant("alliance")
      .Given(MakeRival("Brenna", 640, brenna));
  gallery
      .Window(WindowType::WINDOW_PLAYERINFO,
              [brenna](Driver& player) { ShowMemberCard(player, *brenna, true); })
      .Variant("recall")
      .Given(MakeRival("Brenna", 640, brenna));
  gallery.Window(WindowType::WINDOW_PLAYERINFO, ShowRankedRivalCard).Variant("ranked");
  gallery.Window(WindowType::WINDOW_RADIS);
  // A defence team named as long as a name may be, beside the heading and the team's power.
  gallery.Window(WindowType::WINDOW_RADIS)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          account.State<msg::SCTeamUpdate>().mutableTeams().Mutable(0)->setTeamName(
              "Rabenschar Sturm");
          sandbox::PushTeams(account);
        });
      })
      .Variant("named");
  gallery.Window(WindowType::Window_BuyBattleItem, [](Driver& player) {
    player.Open(WindowType::Window_BuyBattleItem,
                BuyBattleItemParam{.Sn = 202, .ItemSn = 602, .NeedGem = 30});
  });
  gallery.Window(WindowType::Window_BattlePostman);
}

}  // namespace

void AddBattleEntries(Gallery& gallery) {
  AddBattleWindows(gallery);
  gallery.Other("battle-cells", ShowCells).Once();
  gallery.Window(WindowType::Window_EditTeam, OpenForLevel);
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                OpenForLevel(player);
                player.Click("Toggle_Troops");
              })
      .Variant("troops");
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                OpenForLevel(player);
                player.Click("Toggle_Items");
                player.Click("Rect_ItemPlaces/ItemForEditTeam_New[0]/Image_Bg");
              })
      .Variant("items");
  // A team that carries no items yet: every place empty, waiting for one.
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                player.Open(WindowType::Window_EditTeam,
                            EditTeamParamMain{.CombatLevelsID = kFirstLevel, .teamId = 1});
                player.Click("Toggle_Items");
              })
      .Variant("no-items");
  // Every team that can be bought, a tab each, with a bought one shown under its own name.
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                player.Open(WindowType::Window_EditTeam,
                            EditTeamParamMain{.OpenEditTeamType = 1, .teamId = 9});
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          auto& teams = account.State<msg::SCTeamUpdate>();
          for (int id = 6; id <= 9; ++id) teams.addBuyTeams(id);
          msg::DTeam named;
          named.setTeamType(9);
          named.setTeamName("Rabenschar Sturm");
          teams.addTeams(named);
          sandbox::PushTeams(account);
        });
      })
      .Variant("bought");
  // The team's name being edited, in place of the button that opened it.
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                OpenForLevel(player);
                player.Click("NameButton");
              })
      .Variant("rename");
  gallery.Screen(ScreenType::BATTLE_SCREEN, StartBattle);
  gallery.Window(WindowType::Window_BattleResult,
                 [](Driver& player) { ShowResult(player, "GameButton_Win"); });
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) { ShowResult(player, "GameButton_Lose"); })
      .Variant("defeat");
  // A win while the granary and the houses hold more than their caps: the rewards still come.
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) {
                ShowResult(player, "GameButton_Win");
                player.Wait(2.5);  // The count.
              })
      .Given([](Driver& player) {
        const PlayerModel& me = PlayerModel::Instance();
        player.Give([&me](sandbox::Player& account) {
          account.Human().setFood(me.Max_Food() * 2);
          account.Human().setRecruit(me.Max_PeopleNum() + 30);
        });
      })
      .Variant("over-cap");
  // Early in the count of a single recruit, and of items that show their counts.
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) {
                msg::SCBattleResult won = AWin({{105, 2}});
                won.mutableDropInfo().setFood(300);
                won.mutableDropInfo().setFarmer(1);
                player.Server().Script<msg::CSBattleResult>(won);
                ShowResult(player, "GameButton_Win");
              })
      .ShotAfter(0.4)
      .Variant("counting");
  // Loot of a later stage, whose names are of unlike lengths in German.
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) {
                player.Server().Script<msg::CSBattleResult>(AWin({{2014, 1}, {105, 1}, {103, 1}}));
                ShowResult(player, "GameButton_Win");
              })
      .Variant("loot");
}
