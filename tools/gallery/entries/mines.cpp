#include "battle/model/battle_manager.h"
#include "campaign/map_params.h"
#include "core/language_manager.h"
#include "mines/model/mine_battle_model.h"
#include "mines/params.h"
#include "protocol/common.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/stand_ins.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int64_t kMinute = 60 * 1000;
constexpr int64_t kNormalMine = 1000103;  // Level 1, page 1, the first normal slot.

msg::DMineCarInfo CarFilledForAnHour(const sandbox::Player& account) {
  msg::DMineCarInfo car;
  car.setSpeed(2);
  car.setStoreNum(40);
  car.setStoreNumTime(account.Now() - 60 * kMinute);
  return car;
}

// Two teams: the first holds a rich mine of level 1 for the last 40 minutes of two hours, the
// second is idle. The car has filled for an hour and may be emptied.
void GiveMineWar(Driver& player) {
  player.Give([](sandbox::Player& account) {
    // The team that holds a mine took it with heroes: those of the first team.
    auto& teams = account.State<msg::SCTeamUpdate>();
    if (!teams.getTeams().empty()) {
      msg::DTeam digging = teams.getTeams().Get(0);
      digging.setTeamType(301);
      teams.addTeams(digging);
      account.Send(teams);
    }
    msg::SCMineInit& war = account.State<msg::SCMineInit>();
    war.mutableWarInfos().Clear();
    msg::DMineTeamInfo mining;
    mining.setTeamId(301);
    mining.setEnergy(4);
    mining.setStatus(1);
    mining.setMineId(7);
    mining.setMineSn(101);
    // Over an hour in, so that its time held reads in hours and minutes, the longest it reads.
    mining.setStartTime(account.Now() - 63 * kMinute);
    mining.setEndTime(account.Now() + 57 * kMinute);
    mining.setSpeed(8);
    war.addWarInfos(mining);
    msg::DMineTeamInfo idle;
    idle.setTeamId(302);
    idle.setEnergy(5);
    war.addWarInfos(idle);
    war.setCarInfo(CarFilledForAnHour(account));
    war.setNewLogAmount(2);
    war.mutableLogs().Clear();
    const std::string names[] = {
        "Brannoc",
        SampleName({"Ysolde the Unyielding of Farhollow", "Ysolde die Unbeugsame von Farhollow"}),
        "Tamsin"};
    // Each rival under their own face, the same in every language, not the player's.
    const int heads[] = {sandbox::StandInHead("Brannoc"),
                         sandbox::StandInHead("Ysolde of Farhollow"),
                         sandbox::StandInHead("Tamsin")};
    for (int id = 1; id <= 3; ++id) {
      msg::DMineBattleLog log;
      log.setId(id);
      log.setType(1);
      log.setIsAttacker(id != 2);
      log.setIsWin(id == 3);
      log.setTargetId(id);
      log.setTargetName(names[id - 1]);
      log.setImageId(heads[id - 1]);
      log.setTargetMedal(0);
      log.setCreateTime(account.Now() - id * 90 * kMinute);
      log.setRevengeAmount(1);
      log.setIsRobot(false);
      // Only the two teams that the player has fight in the log.
      log.setAttackTeamId(id == 2 ? 302 : 301);
      log.setMineSn(101);
      msg::DBonus ore;
      ore.setType(1);
      ore.setAmountType(6);
      ore.setAmount(120 * id);
      log.addBonus(ore);
      msg::DBonus flask;
      flask.setType(2);
      flask.setAmountType(4004);
      flask.setAmount(1);
      log.addBonus(flask);
      war.addLogs(log);
    }
    account.Send(war);
  });
}

// The mine war with its car filled, as each showing empties it.
void OpenMineWar(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::SCMineInit& war = account.State<msg::SCMineInit>();
    war.setCarInfo(CarFilledForAnHour(account));
    account.Send(war);
  });
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
}

void Collect(Driver& player) {
  player.Click("GameButton_Collect");
  player.WaitFor<msg::SCObtainCarReward>();
}

// The defender of the last match, as 4106 reads it.
void MatchBrannoc(Driver& player) {
  auto match = std::make_shared<msg::DMineMatchInfo>();
  match->setIsRobort(false);
  match->setId(-7);
  match->setName(SampleName({"Ysolde of Farhollow", "Ysolde von Farhollow"}));
  match->setLevel(14);
  match->setMedal(640);
  // Ysolde of the defence log, under the same face.
  match->setImageId(sandbox::StandInHead("Ysolde of Farhollow"));
  match->setLeagueName(SampleName(sandbox::kIronVale));
  MineBattleModel::Instance().mMineMatchInfo = match;
  player.Settle();
}

void ShowResult(Driver& player, bool won, bool canWatchVideo = false) {
  MatchBrannoc(player);
  auto drop = std::make_shared<msg::DDropInfo>();
  if (won) {
    // What the mine of the match pays in play: ore and an energy flask.
    drop->setMine(80);
    msg::DBonus& flask = drop->addBonus();
    flask.setType(2);
    flask.setAmountType(4004);
    flask.setAmount(1);
  }
  player.Open(WindowType::Window_MineBattleResult,
              MineBattleResultParam{.isWin = won,
                                    .dDropInfo = drop,
                                    .mineBattleType = MineBattleType::Mine,
                                    .IsShowEffect = false,
                                    .canWatchVideo = canWatchVideo});
}

void ShowReady(Driver& player) {
  auto mine = std::make_shared<msg::DMineInfo>();
  mine->setMineId(kNormalMine);
  mine->setMineSn(102);
  mine->setIsNpc(true);
  mine->setTargetId(0);
  MineBattleModel& mines = MineBattleModel::Instance();
  mines.mCurClickMine = mine;
  mines.mineBattleType = MineBattleType::Mine;
  player.Open(WindowType::Window_MineReadyToBattle,
              MineReadyToBattleParam{.logId = kNormalMine, .pvpBattleType = MineBattleType::Mine});
  player.WaitFor<msg::SCMineMatch>();
  player.Settle();
}

// The player's first team, given again as a team of the mines.
void GiveAMineTeam(sandbox::Player& account) {
  auto& teams = account.State<msg::SCTeamUpdate>();
  msg::DTeam team = teams.getTeams().Get(0);
  team.setTeamType(301);
  teams.addTeams(team);
  account.Send(teams);
}

// A mine's defender against a team of the player's heroes.
void StartMineBattle(Driver& player) {
  player.Give(GiveAMineTeam);
  ShowReady(player);
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

void AddFightEntries(Gallery& gallery) {
  gallery.Screen(ScreenType::BATTLE_SCREEN, StartMineBattle).Variant("mine");
  gallery.Window(WindowType::Window_MineBattleResult,
                 [](Driver& player) { ShowResult(player, true); });
  gallery
      .Window(WindowType::Window_MineBattleResult,
              [](Driver& player) { ShowResult(player, false); })
      .Variant("lost");
  gallery
      .Window(WindowType::Window_MineBattleResult,
              [](Driver& player) {
                BattleManager::Instance().isFledBattle = true;
                ShowResult(player, false);
              })
      .Variant("fled");
  gallery.Window(WindowType::Window_MineWarRecoverEnergy).ShotAfter(0.3);
  // As play shows it: offered by "Next" over the lost fight's result, which stays beneath.
  gallery
      .Window(WindowType::Window_MineWarRecoverEnergy,
              [](Driver& player) {
                ShowResult(player, false, true);
                player.Click("GameButton_Next");
                player.WaitForWindow(WindowType::Window_MineWarRecoverEnergy);
              })
      .Variant("after-loss")
      .ShotAfter(0.3);
  gallery.Window(WindowType::Window_MineReadyToBattle, ShowReady);
  gallery.Window(WindowType::Window_EditTeamMineWar, [](Driver& player) {
    player.Open(WindowType::Window_EditTeamMineWar, EditTeamParamMineWar{.teamId = 301});
  });
  gallery.Screen(ScreenType::SCREEN_QUEST);
  gallery
      .Screen(ScreenType::SCREEN_QUEST,
              [](Driver& player) {
                player.OpenScreen(ScreenType::SCREEN_QUEST);
                player.Click("GameButton_Lv");
              })
      .Variant("levels")
      .ShotAfter(0.5);
}

}  // namespace

void AddMinesEntries(Gallery& gallery) {
  AddFightEntries(gallery);
  gallery.Window(WindowType::Window_MineWarReady).Given(GiveMineWar);
  gallery
      .Window(WindowType::Window_MineList,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
              })
      .Given(GiveMineWar);
  // On the first page the grey way back says why it goes nowhere.
  gallery
      .Window(WindowType::Window_MineList,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
                player.Wait(1);  // A toast that follows another any sooner is dropped.
                player.Click("GameButton_Left");
              })
      .Variant("first-page")
      .Given(GiveMineWar)
      .ShotAfter(0.4);
  // A page on, where the list rests after its slide.
  gallery
      .Window(WindowType::Window_MineList,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
                player.Click("GameButton_Right");
                player.Settle();
              })
      .Variant("page-2")
      .Given(GiveMineWar)
      .ShotAfter(1);
  gallery
      .Window(WindowType::Window_MineOperate,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
                player.Click("mineitem5/ItemIcon");
                player.WaitForWindow(WindowType::Window_MineOperate);
              })
      .Given(GiveMineWar);
  // A mine fought over: its attack is grey.
  gallery
      .Window(WindowType::Window_MineOperate,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
                player.Click("mineitem8/ItemIcon");
                player.WaitForWindow(WindowType::Window_MineOperate);
              })
      .Variant("locked")
      .Given(GiveMineWar);
  gallery.Window(WindowType::Window_MineCar).Given(GiveMineWar);
  // The ore flies to the mine war's counter, from the car that the mine list opens, as play
  // shows it, and from the mine war's own car.
  gallery
      .Window(WindowType::Window_MineCar,
              [](Driver& player) {
                OpenMineWar(player);
                player.Click("GameButton_Fight");
                player.WaitForWindow(WindowType::Window_MineList);
                player.Settle();
                player.Click("GameButton_MineCar");
                player.WaitForWindow(WindowType::Window_MineCar);
                player.Settle();
                Collect(player);
              })
      .Variant("collected")
      .Given(GiveMineWar)
      .ShotAfter(0.4);
  gallery
      .Window(WindowType::Window_MineWarReady,
              [](Driver& player) {
                OpenMineWar(player);
                Collect(player);
              })
      .Variant("collected")
      .Given(GiveMineWar)
      .ShotAfter(0.4);
  // Emptied, the car waits: a tap on its grey button says how long.
  gallery
      .Window(WindowType::Window_MineWarReady,
              [](Driver& player) {
                OpenMineWar(player);
                Collect(player);
                player.Settle();
                player.Click("GameButton_Collect");
              })
      .Variant("waiting")
      .Given(GiveMineWar)
      .ShotAfter(0.4);
  gallery
      .Window(WindowType::Window_MineTeamInfo,
              [](Driver& player) {
                player.Open(WindowType::Window_MineList, MineListParam{});
                player.Settle();
                player.Click("mineitem4/ItemIcon");
                player.WaitForWindow(WindowType::Window_MineOperate);
                player.Click("GameButton_Info");
                player.WaitFor<msg::SCMineView>();
              })
      .Given(GiveMineWar)
      .ShotAfter(0.5);
  gallery.Window(WindowType::Window_MineBattleLog).Given(GiveMineWar);
  gallery
      .Window(WindowType::Window_MineBattleLog,
              [](Driver& player) {
                player.Open(WindowType::Window_MineBattleLog);
                player.Click("Toggle_Defence");
              })
      .Variant("defence")
      .Given(GiveMineWar);
  gallery.Window(WindowType::Window_MineWarRule);
  gallery.Window(WindowType::Window_MineOutOfEnergy, [](Driver& player) {
    player.Open(WindowType::Window_MineOutOfEnergy,
                MineOutOfEnergyParam{.Type = MineTwiceNotarizeType::Two,
                                     .TitleText = Tr("mine_out_of_energy_title"),
                                     .DescText = Tr("mine_out_of_energy_desc"),
                                     .LeftText = Tr("mine_out_of_energy_use"),
                                     .RightText1 = Tr("mine_out_of_energy_later")});
  });
  gallery.Window(WindowType::Window_MineRank).ShotAfter(0.3);
  // As play shows it: a team without energy asked to fight, over the window that prepared it.
  gallery
      .Window(WindowType::Window_MineOutOfEnergy,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) {
                  GiveAMineTeam(account);
                  msg::SCMineInit& war = account.State<msg::SCMineInit>();
                  for (msg::DMineTeamInfo& each : war.mutableWarInfos()) each.setEnergy(0);
                  account.Send(war);
                });
                ShowReady(player);
                player.Click("GameButton_Fight");
                player.WaitForWindow(WindowType::Window_MineOutOfEnergy);
              })
      .Variant("no-energy");
}
