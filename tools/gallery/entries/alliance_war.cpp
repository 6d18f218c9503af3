#include "sandbox/server/rules/alliance_war.h"

#include <chrono>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/war/model/war_types.h"
#include "battle/model/team_data.h"
#include "battle/model/team_type.h"
#include "player/model/player_model.h"
#include "protocol/league.pb.h"
#include "protocol/league_war.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/sandbox.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;

// The player's alliance fights a war, which the player has joined, in that stage.
GalleryEntry::Steps WarIn(AllianceWarStage stage) {
  return [stage](Driver& player) {
    player.Give([stage](sandbox::Player& account) {
      sandbox::FoundSampleWarAlliance(account, true);
      if (stage != AllianceWarStage::MatchBefore)
        sandbox::SetSampleWarStage(account, static_cast<int>(stage));
    });
  };
}

// From the war map through the editor into a battle against the first enemy, with a full team.
void FightFirstEnemy(Driver& player) {
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  player.Click("Rect_Up/Item1");
  player.Click("GameButton_Find");
  player.WaitForWindow(W::Window_EditTeamAllianceWar);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

// A war under way in which a stand-in of each side has attacked one of the other.
void WarWithAnAttackOfEachSide(Driver& player) {
  WarIn(AllianceWarStage::BattleBegan)(player);
  for (int attack = 0; attack < 2; ++attack) {
    player.Server().MoveClock(std::chrono::seconds(41));
    player.Wait(1);
    player.Server().MoveClock(std::chrono::seconds(6));
    player.Wait(1);
  }
}

// The same in the larger sample alliance, whose six members fill more than the front row.
GalleryEntry::Steps WarOfSixIn(AllianceWarStage stage) {
  return [stage](Driver& player) {
    player.Give([](sandbox::Player& account) {
      for (const sandbox::StandInMember& member : sandbox::StandInMembers(account.GetWorld())) {
        if (member.member.getName() != "Rowena") continue;
        sandbox::JoinSampleAlliance(account, member.league.getName());
        break;
      }
    });
    // The alliance joined on the server is the client's from its next start.
    player.Restart();
    AllianceModel::CSSetJoinWar(true);
    player.WaitFor<msg::SCSetJoinWar>();
    player.Give([stage](sandbox::Player& account) {
      sandbox::SetSampleWarStage(account, static_cast<int>(stage));
    });
  };
}

GalleryEntry::Steps OpenWarTab() {
  return [](Driver& player) {
    player.Open(W::Window_Alliance, AllianceMenuParam{AllianceMenuType::War});
  };
}

}  // namespace

void AddAllianceWarEntries(Gallery& gallery) {
  gallery.Window(W::Window_Alliance, OpenWarTab())
      .Given(WarIn(AllianceWarStage::MatchBefore))
      .Variant("war");
  // The chest's tip, just under the chest, over the top of the war's row.
  gallery
      .Window(W::Window_Alliance,
              [](Driver& player) {
                OpenWarTab()(player);
                player.Click("Rect_Chest/Image_Chest");
              })
      .Given(WarIn(AllianceWarStage::MatchBefore))
      .Variant("war-chest-tip");
  gallery.Window(W::Window_Alliance, OpenWarTab())
      .Given(WarIn(AllianceWarStage::Matching))
      .Variant("war-matchmaking");
  gallery.Window(W::Window_Alliance, OpenWarTab())
      .Given(WarIn(AllianceWarStage::BattleBefore))
      .Variant("war-preparation");
  gallery.Window(W::Window_Alliance, OpenWarTab())
      .Given(WarIn(AllianceWarStage::BattleEnd))
      .Variant("war-over");
  // Every point so far the own side's: the tug's marker keeps to the end of its bars.
  gallery.Window(W::Window_Alliance, OpenWarTab())
      .Given([](Driver& player) {
        WarIn(AllianceWarStage::BattleBegan)(player);
        const int64_t enemy = AllianceModel::Instance()
                                  .AllianceWarInfo()
                                  .EnemyWarButtleInfo.GetWarMemberInfos()
                                  .front()
                                  ->Id;
        player.Give([enemy](sandbox::Player& account) {
          sandbox::HoldSampleWarStage(account);
          sandbox::WinSampleWarAttack(account, account.Id(), enemy);
        });
      })
      .Variant("war-one-sided");
  // A watcher of the war under way who has switched on taking part: it holds from the next war.
  gallery
      .Window(W::Window_Alliance,
              [](Driver& player) {
                OpenWarTab()(player);
                player.Click("Item2/GameButton_ParticipateInWars");
                player.WaitFor<msg::SCSetJoinWar>();
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          sandbox::FoundSampleWarAlliance(account, false);
          sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
        });
      })
      .Variant("war-watched-opted-in")
      .Once();
  const auto openMap = [](Driver& player) {
    player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  };
  // The map opened and one of its buttons tapped.
  const auto openMapAndTap = [openMap](std::string path) {
    return [openMap, path](Driver& player) {
      openMap(player);
      player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
      player.Click(path);
    };
  };
  gallery.Screen(ScreenType::SCREEN_ALLIANCE_WAR, openMap)
      .Given(WarIn(AllianceWarStage::BattleBefore));
  gallery.Screen(ScreenType::SCREEN_ALLIANCE_WAR, openMap)
      .Given(WarOfSixIn(AllianceWarStage::BattleBefore))
      .Variant("six-members");
  // A card of the first own row chosen: its power and buttons keep to it, clear of the row below.
  gallery
      .Screen(ScreenType::SCREEN_ALLIANCE_WAR,
              [openMapAndTap](Driver& player) {
                openMapAndTap("Rect_Down/Item1")(player);
                player.Wait(0.5);
              })
      .Given(WarOfSixIn(AllianceWarStage::BattleBefore))
      .Variant("own-chosen");
  gallery.Screen(ScreenType::SCREEN_ALLIANCE_WAR, openMap)
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("war-time");
  // A watcher of the war who has switched on taking part taps the grey way to an opponent: the tip
  // says that the player fights in the next war.
  gallery.Screen(ScreenType::SCREEN_ALLIANCE_WAR, openMapAndTap("GameButton_Find"))
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          sandbox::FoundSampleWarAlliance(account, false);
          sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
        });
        OpenWarTab()(player);
        player.Click("Item2/GameButton_ParticipateInWars");
        player.WaitFor<msg::SCSetJoinWar>();
        player.Back();
      })
      .Variant("watched-opted-in");
  // The player's own card under a long name, which keeps clear of the card's frame.
  gallery.Screen(ScreenType::SCREEN_ALLIANCE_WAR, openMap)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setName("Greta Falkner"); });
        WarIn(AllianceWarStage::BattleBefore)(player);
      })
      .Variant("long-name");
  // One card chosen after another: only the last shows its energy, power and buttons.
  gallery
      .Screen(ScreenType::SCREEN_ALLIANCE_WAR,
              [openMapAndTap](Driver& player) {
                openMapAndTap("Rect_Up/Item2")(player);
                player.Wait(0.5);
                player.Click("Rect_Up/Item3");
                player.Wait(0.5);
              })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("chosen-in-turn");
  // Two other members fight: the attacker's token is on its way along a bridge. Each showing
  // ends the fight before and adds its battle to the log strip, so it is shown once.
  gallery
      .Screen(ScreenType::SCREEN_ALLIANCE_WAR,
              [openMap](Driver& player) {
                openMap(player);
                player.Server().MoveClock(std::chrono::seconds(41));
                player.WaitFor<msg::SCAttackTargetMovie>();
              })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("others-attack")
      .ShotAfter(0.8)
      .Once();
  // A stand-in of each side has beaten one of the other: two members revive, and the log strip
  // holds both battles.
  gallery
      .Screen(ScreenType::SCREEN_ALLIANCE_WAR,
              [openMap](Driver& player) {
                openMap(player);
                player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
                for (int attack = 0; attack < 2; ++attack) {
                  player.Server().MoveClock(std::chrono::seconds(41));
                  player.WaitFor<msg::SCAttackTargetMovie>();
                  player.Server().MoveClock(std::chrono::seconds(6));
                  player.WaitFor<msg::SCAddWarLog>();
                }
                player.Wait(1);
                // The beaten enemy is selected: its power and its revival show together.
                for (int slot = 1; slot <= 5; ++slot) {
                  const std::string item = fmt::format("Rect_Up/Item{}", slot);
                  if (!player.Sees(item + "/AllianceWarMemberItem/Rect_Time")) continue;
                  player.Click(item);
                  break;
                }
                player.Wait(0.5);
              })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("beaten")
      .Once();
  // The sword of an enemy held down while a stand-in's attack beats him: it goes from under the
  // finger, and the map says why.
  gallery
      .Screen(ScreenType::SCREEN_ALLIANCE_WAR,
              [openMap](Driver& player) {
                openMap(player);
                player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
                const auto& enemy = AllianceModel::Instance().AllianceWarInfo().EnemyWarButtleInfo;
                for (int attack = 0; attack < 4; ++attack) {
                  player.Server().MoveClock(std::chrono::seconds(41));
                  const int64_t beaten = player.WaitFor<msg::SCAttackTargetMovie>().getDefenderId();
                  for (int slot = 1; slot <= 5 && enemy.GetWarMemberInfo(beaten); ++slot) {
                    const std::string card =
                        fmt::format("Rect_Up/Item{}/AllianceWarMemberItem", slot);
                    if (!player.Sees(card) || player.TextOf(card + "/NameRow/Text_Name") !=
                                                  enemy.GetWarMemberInfo(beaten)->Name()) {
                      continue;
                    }
                    player.Click(card + "/NameRow");
                    player.Wait(0.5);
                    return player.HoldWhile(card + "/GameButton_Attack", [&player] {
                      player.Server().MoveClock(std::chrono::seconds(6));
                      player.WaitFor<msg::SCAddWarLog>();
                    });
                  }
                  player.Server().MoveClock(std::chrono::seconds(6));
                  player.WaitFor<msg::SCAddWarLog>();
                }
                player.Fail("no stand-in attacked an enemy");
              })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("sword-gone")
      .Once();
  gallery
      .Window(
          W::Window_AllianceWarPlayerInfo,
          [](Driver& player) {
            const auto enemies =
                AllianceModel::Instance().AllianceWarInfo().EnemyWarButtleInfo.GetWarMemberInfos();
            player.Open(W::Window_AllianceWarPlayerInfo,
                        enemies.empty() ? nullptr : enemies.front());
          })
      .Given(WarIn(AllianceWarStage::BattleBegan));
  // The player's own card, under a long name, which is drawn whole beneath the picture.
  gallery
      .Window(W::Window_AllianceWarPlayerInfo,
              [](Driver& player) {
                player.Open(
                    W::Window_AllianceWarPlayerInfo,
                    AllianceModel::Instance().AllianceWarInfo().MyWarButtleInfo.GetWarMemberInfo(
                        PlayerModel::Instance().ID()));
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setName("Rowena Ashbourne"); });
        WarIn(AllianceWarStage::BattleBefore)(player);
      })
      .Variant("own-long-name");
  gallery.Window(W::Window_AllianceWarAttackInfo).Given(WarIn(AllianceWarStage::BattleBegan));
  // The last row lies half under the list's edge, and the clip cuts its sparks off there too.
  // The two who have attacked lead it with their points, not a list of noughts.
  gallery
      .Window(W::Window_AllianceWarAttackInfo,
              [](Driver& player) {
                player.Open(W::Window_AllianceWarAttackInfo);
                player.Click("Toggle_Menu/Content/Item2");
                player.Wait(1);
              })
      .Given(WarWithAnAttackOfEachSide)
      .Variant("ranking");
  gallery.Window(W::Window_AllianceWarDescription).Given(WarIn(AllianceWarStage::BattleBegan));
  gallery.Window(W::Window_AllianceWarResults).Given(WarIn(AllianceWarStage::BattleEnd));
  // After an attack of each side's stand-ins, whose winners are the best of their sides.
  gallery.Window(W::Window_AllianceWarResults)
      .Given([](Driver& player) {
        WarWithAnAttackOfEachSide(player);
        player.Give([](sandbox::Player& account) {
          sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleEnd));
        });
      })
      .Variant("fought");
  // The player, under a long name of their own, won the own side's most points.
  gallery.Window(W::Window_AllianceWarResults)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setName("Greta Sturmwind"); });
        WarIn(AllianceWarStage::BattleBegan)(player);
        const int64_t enemy = AllianceModel::Instance()
                                  .AllianceWarInfo()
                                  .EnemyWarButtleInfo.GetWarMemberInfos()
                                  .front()
                                  ->Id;
        player.Give([enemy](sandbox::Player& account) {
          sandbox::WinSampleWarAttack(account, account.Id(), enemy);
          sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleEnd));
        });
      })
      .Variant("own-best");
  gallery
      .Window(W::Window_EditTeamAllianceWar,
              [](Driver& player) {
                player.Open(W::Window_EditTeamAllianceWar,
                            EditTeamParamAllianceWar{.teamId = TeamType::AllianceBattleDefTeam});
              })
      .Given(WarIn(AllianceWarStage::BattleBefore));
  gallery
      .Window(
          W::Window_EditTeamAllianceWar,
          [](Driver& player) {
            const auto enemies =
                AllianceModel::Instance().AllianceWarInfo().EnemyWarButtleInfo.GetWarMemberInfos();
            EditTeamParamAllianceWar param{.playerId = enemies.empty() ? 0 : enemies.front()->Id,
                                           .teamId = TeamType::AllianceBattleAtkTeam,
                                           .clearTeam = true};
            param.OnSendFight = {Owner::Forever(), [](const TeamData&) {}};
            player.Open(W::Window_EditTeamAllianceWar, std::move(param));
            player.Wait(0.5F);
          })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("attack")
      // The enemy's panel slides in over the list of heroes, which shows again when it goes.
      .Allow("covered by the hit area of Window_EditTeamAllianceWar/EditTeamAllianceWarEnemy");
  // An attack team set up and left without a fight is there again at the next attack.
  gallery
      .Window(W::Window_EditTeamAllianceWar,
              [](Driver& player) {
                player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR,
                                  AllianceWarMapParam{.ScreenId = 3});
                player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
                for (const bool again : {false, true}) {
                  player.Click("Rect_Up/Item1/AllianceWarMemberItem/NameRow");
                  player.Click("GameButton_Find");
                  player.WaitForWindow(W::Window_EditTeamAllianceWar);
                  if (again) break;
                  player.Click("GameButton_AutoFill");
                  player.Click("GameButton_Back");
                  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
                }
                player.Wait(0.5F);
              })
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("attack-kept")
      .Allow("covered by the hit area of Window_EditTeamAllianceWar/EditTeamAllianceWarEnemy")
      .Once();
  // Each showing fights anew: a battle's energy and its defeated member are spent once.
  gallery.Screen(ScreenType::BATTLE_SCREEN, FightFirstEnemy)
      .Given(WarIn(AllianceWarStage::BattleBegan))
      .Variant("war")
      .Once();
  for (const auto& [button, variant] :
       {std::pair{"GameButton_Win", "war"}, {"GameButton_Lose", "war-defeat"}}) {
    gallery
        .Window(W::Window_BattleResult,
                [button](Driver& player) {
                  FightFirstEnemy(player);
                  player.Click(button);
                  player.WaitForWindow(W::Window_BattleResult);
                })
        .Given(WarIn(AllianceWarStage::BattleBegan))
        .Variant(variant)
        .Once();
  }
  gallery.Other("tip-alliance-war-menu",
                [](Driver&) { TipManager::ShowAllianceWarMenuTips({0, 0}, {}, {}, {}); });
}
