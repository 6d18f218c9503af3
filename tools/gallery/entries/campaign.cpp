#include <initializer_list>

#include "campaign/map_params.h"
#include "campaign/model/mode_models.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/ui/energy/ad_windows.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "core/notification_manager.h"
#include "items/model/drop_helper.h"
#include "protocol/campaign.pb.h"
#include "protocol/league.pb.h"
#include "protocol/missions.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/sandbox.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "tools/gallery/entries/pop_ups.h"
#include "tools/gallery/gallery.h"

#include <initializer_list>
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

namespace {

// The first chapter won, so that its chest can be claimed and the second one is open.
void PassFirstChapter(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104, 10105, 10106, 20101}) {
      sandbox::PassLevel(account, level);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The tutorial's two tasks, of four rewards each, listed beside the rows of three: the first one
// done and waiting to be claimed.
void GiveTheTutorialsTasks(Driver& player) {
  player.Give([](sandbox::Player& account) {
    sandbox::PassLevel(account, 10101);
    auto& missions = account.State<msg::SCMissionInit>().mutableMissions();
    for (const auto& [sn, progress] : {std::pair{21601, 1}, {21602, 0}}) {
      msg::DMission& mission = *missions.Add();
      mission.setMissionSn(sn);
      mission.setProgress(progress);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The first task of victories claimed: the next one, with four rewards, in its place and done.
void GiveTheVeteransTask(Driver& player) {
  constexpr int kBattleTested = 40001, kVeteran = 40002, kVictories = 12;
  player.Give([](sandbox::Player& account) {
    for (msg::DMission& mission : account.State<msg::SCMissionInit>().mutableMissions()) {
      if (mission.getMissionSn() != kBattleTested) continue;
      mission.setMissionSn(kVeteran);
      mission.setProgress(kVictories);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The first four stages won: the fifth, an outpost, is the one to play.
void PassFourStages(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104}) sandbox::PassLevel(account, level);
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The chapter's tasks given, unclaimed, with `done` (a task's number, or 0) done and waiting.
void BeginChapter(sandbox::Player& account, int chapter, std::initializer_list<int> tasks,
                  int done) {
  msg::SCSyncChapterInfo& report = account.State<msg::SCSyncChapterInfo>();
  report = {};
  report.setChapterId(chapter);
  report.setIsAward(false);
  for (const int sn : tasks) {
    msg::DChapterTaskInfo& task = *report.mutableChapterTaskInfos().Add();
    task.setSn(sn);
    task.setCurrentValue(sn == done ? 1 : 0);
    task.setIsAward(false);
    task.setCanAward(sn == done);
  }
}

// Through the map, which zooms in on the chapter and opens the window over itself.
void OpenChapter(Driver& player, int chapter, int screen = ScreenType::SELECT_GATE) {
  player.OpenScreen(
      screen, WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = chapter});
  player.WaitForWindow(WindowType::Window_ChapterInfo);
}

// The first two chapters won, on a day when the third has opened, with its tasks to do.
void PassTwoChapters(Driver& player) {
  player.Server().MoveClock(std::chrono::days(30));
  player.Give([](sandbox::Player& account) {
    sandbox::PassChapters(account, 1, 2);
    BeginChapter(account, 3, {301, 302, 303}, 0);
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// Every chapter of the first map won, when the story goes on on the second.
void PassTheFirstMap(Driver& player) {
  player.Server().MoveClock(std::chrono::days(200));
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  CloseLoginPopUps(player);
}

// The first map done and the second map's first chapter begun, with its first battle won.
void BeginTheSecondMap(Driver& player) {
  player.Give([](sandbox::Player& account) {
    sandbox::PassLevel(account, 12501);
    sandbox::PassLevel(account, 12502);
    BeginChapter(account, 25, {2501, 2502, 2503}, 2501);
  });
  PassTheFirstMap(player);
}

}  // namespace

void AddCampaignEntries(Gallery& gallery) {
  gallery.Screen(ScreenType::SELECT_GATE, [](Driver& player) {
    player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  });
  gallery
      .Screen(ScreenType::SELECT_GATE,
              [](Driver& player) { player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{}); })
      .Given(PassFirstChapter)
      .Variant("progress");
  gallery
      .Screen(ScreenType::SELECT_GATE,
              [](Driver& player) { player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{}); })
      .Given(PassTwoChapters)
      .Variant("later");
  // The alliance's titan where it stands on the first map.
  gallery
      .Screen(
          ScreenType::SELECT_GATE,
          [](Driver& player) {
            player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
            player.OpenScreen(ScreenType::SELECT_GATE,
                              WorldMapParam{.WorldMapState = WorldMapState::WorldMap});
            Notify(ApplicationCMD::WorldMapMoveToTitan);
            player.Wait(1);
          })
      .Variant("titan");
  // Over the first map's last chapters, won with their chests to claim: the titan, and after it
  // was beaten the clock until the next.
  for (const bool beaten : {false, true}) {
    gallery
        .Screen(ScreenType::SELECT_GATE,
                [beaten](Driver& player) {
                  player.Give([beaten](sandbox::Player& account) {
                    sandbox::FoundSampleAlliance(account);
                    if (beaten) sandbox::BeatSampleTitan(account);
                  });
                  player.OpenScreen(ScreenType::SELECT_GATE,
                                    WorldMapParam{.WorldMapState = WorldMapState::WorldMap});
                  Notify(ApplicationCMD::WorldMapMoveToTitan);
                  player.Wait(1);
                })
        .Given(PassTheFirstMap)
        .Variant(beaten ? "titan-next" : "titan-last-chapters");
  }
  // The last chapter of the first map opened, under the alliance's titan, which gives way to its
  // stages also when the alliance's news redraws it.
  gallery
      .Screen(
          ScreenType::SELECT_GATE,
          [](Driver& player) {
            player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
            player.OpenScreen(
                ScreenType::SELECT_GATE,
                WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = 24});
            player.Wait(1);
            // News of the alliance, which redraws the titan, while the stages are shown.
            msg::SCLeagueUpdate news;
            news.mutableUpdateInfo().setHasLeague(true);
            player.Push(news);
            player.Wait(1);
          })
      .Given(PassTheFirstMap)
      .Variant("titan-over-chapter");
  // The first map done: the way to the second, and on the second the way back, under the gift
  // offers' column, full.
  for (const int season : {ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2}) {
    gallery
        .Screen(season,
                [season](Driver& player) {
                  player.OpenScreen(season,
                                    WorldMapParam{.WorldMapState = WorldMapState::WorldMap});
                })
        .Given([](Driver& player) {
          PassTheFirstMap(player);
          OpenSampleOffers(player);
        })
        .Variant("second-map");
  }
  for (const int season : {ScreenType::SELECT_GATE_S2, ScreenType::SELECT_GATE_S3,
                           ScreenType::SELECT_GATE_S4, ScreenType::SELECT_GATE_S5}) {
    gallery.Screen(season,
                   [season](Driver& player) { player.OpenScreen(season, WorldMapParam{}); });
  }
  gallery.Window(WindowType::Window_ChapterInfo, [](Driver& player) { OpenChapter(player, 1); });
  gallery.Window(WindowType::Window_ChapterInfo, [](Driver& player) { OpenChapter(player, 1); })
      .Given(PassFirstChapter)
      .Variant("passed");
  gallery.Window(WindowType::Window_ChapterInfo, [](Driver& player) { OpenChapter(player, 1); })
      .Given(PassFourStages)
      .Variant("outpost");
  gallery.Window(WindowType::Window_ChapterInfo, [](Driver& player) { OpenChapter(player, 3); })
      .Given(PassTwoChapters)
      .Variant("later");
  // The second chapter with the first won, and the tip of its locked second stage, tapped.
  gallery
      .Window(WindowType::Window_ChapterInfo,
              [](Driver& player) {
                OpenChapter(player, 2);
                player.Wait(1);
                player.ClickAt(ScreenCentreOf(*player.Find("Item[1]/Rect_State")));
              })
      .Given(PassFirstChapter)
      .Variant("locked-tip");
  gallery
      .Window(WindowType::Window_ChapterInfo,
              [](Driver& player) { OpenChapter(player, 25, ScreenType::SELECT_GATE_S2); })
      .Given(PassTheFirstMap)
      .Variant("desert");
  gallery.Window(WindowType::Window_LevelInfo, [](Driver& player) {
    player.Open(WindowType::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  });
  gallery
      .Window(WindowType::Window_LevelInfo,
              [](Driver& player) {
                player.Open(WindowType::Window_LevelInfo, LevelInfoParam{.LevelId = 10106});
              })
      .Given(PassFirstChapter)
      .Variant("modes");
  // A stage of a chapter whose Legend stages are closed, with the tip of its grey Legend tab.
  gallery
      .Window(WindowType::Window_LevelInfo,
              [](Driver& player) {
                player.Open(WindowType::Window_LevelInfo, LevelInfoParam{.LevelId = 10301});
                player.Click("Item3/Background");
              })
      .Given(PassTwoChapters)
      .Variant("legend-closed-tip");
  gallery.Window(WindowType::Window_Mission);
  gallery.Window(WindowType::Window_Mission).Given(PassFirstChapter).Variant("done");
  gallery.Window(WindowType::Window_Mission).Given(PassTwoChapters).Variant("later");
  gallery.Window(WindowType::Window_Mission).Given(PassTheFirstMap).Variant("second-map");
  gallery.Window(WindowType::Window_Mission).Given(GiveTheTutorialsTasks).Variant("tutorial");
  gallery.Window(WindowType::Window_Mission).Given(GiveTheVeteransTask).Variant("veteran");
  // Just after a claim: its toast names what it brought, clear of the cards' words.
  gallery
      .Window(WindowType::Window_Mission,
              [](Driver& player) {
                player.Open(WindowType::Window_Mission);
                player.Click("GameButton_GetAward");
                player.WaitForWindow(WindowType::Window_MissionGetReward);
                player.Click("GameButton_OK");
                player.WaitFor<msg::SCMissionComplete>();
              })
      .Given(PassFirstChapter)
      .Variant("claimed")
      .Once();
  gallery.Window(WindowType::Window_MissionGetReward, [](Driver& player) {
    player.Open(WindowType::Window_MissionGetReward,
                MissionGetRewardParam{.ReqBaseDatas = DropHelper::GetReqBaseDatas(950)});
  });
  // A task whose rewards hold an item of a star grade, a flask.
  gallery
      .Window(WindowType::Window_MissionGetReward,
              [](Driver& player) {
                player.Open(
                    WindowType::Window_MissionGetReward,
                    MissionGetRewardParam{.ReqBaseDatas = DropHelper::GetReqBaseDatas(957)});
              })
      .Variant("flask");
  // A chapter task's reward, under a chapter task's title.
  gallery
      .Window(WindowType::Window_SummonBoxGetReward,
              [](Driver& player) {
                player.Open(WindowType::Window_ChapterMission);
                player.Click("ChapterMissionItem[0]/gameButtonGetAward");
                player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
              })
      .Given(PassFirstChapter)
      .Variant("chapter-task")
      .ShotAfter(3);
  gallery.Window(WindowType::Window_ChapterMission);
  gallery.Window(WindowType::Window_ChapterMission).Given(PassFirstChapter).Variant("done");
  gallery.Window(WindowType::Window_ChapterMission).Given(PassTwoChapters).Variant("later");
  gallery.Window(WindowType::Window_ChapterMission).Given(BeginTheSecondMap).Variant("season2");
  gallery.Window(WindowType::Window_NewChapterOpen).ShotAfter(1.5);
  gallery
      .Window(WindowType::Window_OutOfPveEnergy,
              [](Driver& player) {
                player.Open(WindowType::Window_OutOfPveEnergy, OutOfEnergyParam{});
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setPveEnergy(2); });
      });
  gallery
      .Window(WindowType::Window_OutOfPveEnergy,
              [](Driver& player) {
                player.Open(WindowType::Window_OutOfPveEnergy,
                            OutOfEnergyParam{.energyType = EnergyType::BTEnergy});
              })
      .Variant("tower");
  gallery.Window(WindowType::Window_PveGiveUpAd, [](Driver& player) {
    player.Open(WindowType::Window_PveGiveUpAd, PveGiveUpAdParam{.Id = 10203});
  });
  gallery
      .Window(WindowType::Window_UseLootTickets,
              [](Driver& player) {
                player.Open(WindowType::Window_UseLootTickets,
                            UseLootTicketsParam{.MissonID = 10101});
              })
      .Given(PassFirstChapter);
  // At the most that full energy pays for.
  gallery
      .Window(WindowType::Window_UseLootTickets,
              [](Driver& player) {
                player.Open(WindowType::Window_UseLootTickets,
                            UseLootTicketsParam{.MissonID = 10101});
                while (player.Sees("Rect_Choose/GameButton_AddNum")) {
                  player.Click("Rect_Choose/GameButton_AddNum");
                  player.Wait(0.3);  // A quicker tap would count with the last.
                }
              })
      .Given(PassFirstChapter)
      .Variant("most");
  // A sweep's loot, under the sweep's own title.
  gallery
      .Window(WindowType::Window_SummonBoxGetReward,
              [](Driver& player) {
                player.Open(WindowType::Window_UseLootTickets,
                            UseLootTicketsParam{.MissonID = 10101});
                player.Click("GameButton_Use");
                player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
              })
      .Given(PassFirstChapter)
      .Variant("sweep")
      .ShotAfter(3);
  gallery.Other("tip-mission-box", [](Driver& player) {
    TipManager::ShowMissionBoxTip(InShownLanguage(player, "Supply Run", "Nachschub"), {0, 0},
                                  {Owner::Forever(), [] {}}, 0.5F, 120);
  });
  gallery.Other("tip-quest-menu", [](Driver&) {
    const Action nothing(Owner::Forever(), [] {});
    TipManager::ShowQuestMenuTips({0, 2}, nothing, nothing, nothing);
  });
  gallery.Other("tip-bless", [](Driver& player) {
    RadodivTowerModel::Instance().SetBlessList({5101, 4201, 5301});
    TipManager::ShowBTBlessTip(InShownLanguage(player, "Blessings", "Segnungen"), {0, 0});
  });
}
