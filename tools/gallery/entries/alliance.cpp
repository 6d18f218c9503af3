#include "sandbox/server/rules/alliance.h"
#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/ui/alliance_dialogs.h"
#include "core/language_manager.h"
#include "player/model/player_model.h"
#include "protocol/battle_result.pb.h"
#include "protocol/common.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;

// The player leads an alliance with an application and a titan that two members attacked.
// Two members' attacks of the alliance's titan.
void AttackTheTitan(sandbox::Player& account) {
  sandbox::AddSampleTitanAttack(account, "Aldric", 5400);
  sandbox::AddSampleTitanAttack(account, "Brenna", 2100);
  sandbox::AddSampleTitanAttack(account, "Aldric", 3300);
}

void LeadAlliance(Driver& player) {
  player.Give([](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account);
    sandbox::AddSampleApplication(account, "Cedric", 880);
    sandbox::AddSampleApplication(account, "Dagna", 1210);
    AttackTheTitan(account);
  });
}

// From the titans of the player's alliance through the hunt to the editor of its attack.
void OpenTheTitansEditor(Driver& player) {
  player.Open(WindowType::Window_Alliance, AllianceMenuParam{AllianceMenuType::Titans});
  player.Click("Item2/GameButton_Attack");
  player.WaitForWindow(WindowType::Window_AllianceTitanHunt);
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_EditTeam);
}

// From the titans of the player's alliance through the hunt and its editor into the battle.
void FightTheTitan(Driver& player) {
  OpenTheTitansEditor(player);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

void FoundAlliance(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
}

GalleryEntry::Steps OpenWith(int id, Payload data) {
  return [id, data](Driver& player) { player.Open(id, data); };
}

GalleryEntry::Steps OpenMainOn(AllianceMenuType menu) {
  return OpenWith(W::Window_Alliance, AllianceMenuParam{menu});
}

// The first sample alliance of the server's list.
GalleryEntry::Steps OpenFoundAlliance(AllianceInfoType type) {
  return [type](Driver& player) {
    player.Open(W::Window_AllianceCreated);
    player.Settle();
    const auto& found = AllianceModel::Instance().SearchAllianceInfoList;
    player.Open(W::Window_AllianceInfo,
                AllianceInfoParam{.AllianceId = found.empty() ? 0 : found.front().Id,
                                  .AllianceInfoType = type,
                                  .Energy = 120});
  };
}

}  // namespace

// The hunt's result as the server tells it, and the player's last titan battle.
// A titan fought and won: its hunt's result comes up.
void WinAgainstTheTitan(Driver& player) {
  FightTheTitan(player);
  player.Click("GameButton_Win");
  player.WaitForWindow(WindowType::Window_AllianceTitanHuntResult);
}

// A win against the titan that spent the last of the titan energy.
void WinWithTheLastEnergy(Driver& player) {
  WinAgainstTheTitan(player);
  player.Give([](sandbox::Player& account) { account.Human().setBossEnergy(0); });
  player.Settle();
}

void FinishHunt(Driver& player) {
  LeadAlliance(player);
  msg::SCLeagueBossResultMsg result;
  result.setBossId(1);
  result.setBossHp(0);
  result.setStatus(2);
  result.setReason(1);
  result.setScoreRank("A");
  result.setReducedLevel(3);
  // The player's strikes felled what Aldric and Brenna left of its 60,000 hit points (window 1811),
  // and lead the list, by the name that the player goes by.
  result.setDamage(49200);
  const std::string own = PlayerModel::Instance().Name();
  for (const auto& [name, damage] :
       {std::pair{own.c_str(), 49200}, {"Aldric", 8700}, {"Brenna", 2100}}) {
    msg::DLeagueBossTopPlayer& top = *result.add_players();
    top.setHumanId(0);
    top.setName(name);
    top.setDamage(damage);
  }
  result.mutable_drops()->setDiamond(120);
  result.mutable_drops()->setFood(5000);
  AllianceModel::Instance().MyAllianceData().SetAllianceTitanResult(result);
  msg::SCBattleResult battle;
  battle.setBossId(1);
  battle.setBossHp(41200);
  battle.setDamge(8000);
  battle.setTopName("Aldric");
  battle.setFinishTime(Driver::kFirstMoment + 5'400'000);
  AllianceModel::Instance().MyAllianceData().SetAllianceTitanBattleResult(battle);
}

void AddAllianceEntries(Gallery& gallery) {
  gallery.Window(W::Window_AllianceTitanHunt)
      .Given([](Driver& player) {
        // The rare titan came first and is hunted: its hit points are what the attacks left.
        player.Give([](sandbox::Player& account) {
          sandbox::FoundSampleAlliance(account);
          sandbox::SetSampleTitan(account, 2);
          AttackTheTitan(account);
        });
      })
      .Variant("rare");
  // The titan's skill, whose tip opens over the hunt's count-down.
  gallery
      .Window(W::Window_AllianceTitanHunt,
              [](Driver& player) {
                player.Open(W::Window_AllianceTitanHunt);
                player.Click("Rect_TitanInfo/Top/SpeclalSkill");
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
      })
      .Variant("skill-tip");
  // A titan that nobody has attacked yet.
  gallery.Window(W::Window_AllianceTitanHunt)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
      })
      .Variant("unhunted");
  // The titan felled: it stays in view, and the time told is when the next one comes.
  gallery
      .Window(W::Window_AllianceTitanHunt,
              [](Driver& player) {
                WinAgainstTheTitan(player);
                player.Click("Rect_Top/GameButton_Close");
                player.WaitForWindow(W::Window_AllianceTitanHunt);
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          sandbox::FoundSampleAlliance(account);
          sandbox::AddSampleTitanAttack(account, "Brenna", 59'900);
        });
      })
      .Variant("felled")
      .Once();
  gallery.Window(W::Window_AllianceTitanHuntResult).Given(FinishHunt);
  // The strike that felled the titan, whose hunt has paid.
  gallery.Window(W::Window_AllianceTitanHuntResult)
      .Given([](Driver& player) {
        FinishHunt(player);
        msg::SCBattleResult battle;
        battle.setBossId(1);
        battle.setBossHp(0);
        battle.setDamge(3300);
        battle.setTopName(PlayerModel::Instance().Name());
        battle.setFinishTime(Driver::kFirstMoment + 5'400'000);
        AllianceModel::Instance().MyAllianceData().SetAllianceTitanBattleResult(battle);
      })
      .Variant("felled");
  // The titan's team editor on its troops, beside the campaign's: the same team reads the same.
  gallery
      .Window(W::Window_EditTeam,
              [](Driver& player) {
                OpenTheTitansEditor(player);
                player.Click("Toggle_Troops");
              })
      .Given(FoundAlliance)
      .Variant("titan-troops");
  // Each showing fights anew, for energy that is spent once.
  gallery.Screen(ScreenType::BATTLE_SCREEN, FightTheTitan)
      .Given(FoundAlliance)
      .Variant("titan")
      .Once();
  gallery.Window(W::Window_AllianceTitanHuntResult, WinAgainstTheTitan)
      .Given(FoundAlliance)
      .Variant("fought")
      .Once();
  // The last energy spent: the line above the grey button says so.
  gallery.Window(W::Window_AllianceTitanHuntResult, WinWithTheLastEnergy)
      .Given(FoundAlliance)
      .Variant("no-energy")
      .Once();
  // A tap on the grey button then: its toast rises clear of the frame of the panel above.
  gallery
      .Window(W::Window_AllianceTitanHuntResult,
              [](Driver& player) {
                WinWithTheLastEnergy(player);
                player.Click("GameButton_AttackAgain");
              })
      .Given(FoundAlliance)
      .Variant("no-energy-tapped")
      .Once();
  gallery.Window(W::Window_AllianceTitanHuntResults).Given(FinishHunt);
  gallery.Other("tip-alliance", [](Driver&) {
    // Asked for further right than it may go.
    TipManager::ShowAllianceTip(Tr("alliance_tips_title_001"),
                                Tr("alliance_score_tips_desc_artifact_001", 1960, 0, 0),
                                {4.5F, 1.5F});
  });
  gallery.Other("tip-alliance-chat", [](Driver&) { TipManager::ShowAllianceChatSetTip({0, 0}); });
  gallery.Window(W::Window_AllianceCreated);
  gallery
      .Window(W::Window_AllianceCreated,
              [](Driver& player) {
                player.Open(W::Window_AllianceCreated);
                player.Click("Rect_Menu/Toggle_Create");
              })
      .Variant("create");
  // The price asked, by the name typed, which the question keeps whole.
  gallery
      .Window(W::Window_AllianceCreated,
              [](Driver& player) {
                player.Open(W::Window_AllianceCreated);
                player.Click("Rect_Menu/Toggle_Create");
                player.Type("Rect_Create/Rect_Name/Input_Name", "Nordlicht-W\u00e4chter");
                player.Click("Rect_Create/Footer/GameButton_Create");
                player.WaitForWindow(W::Window_TwiceTokenConfirm);
              })
      .Variant("create-ask");
  gallery.Window(W::Window_Alliance, OpenMainOn(AllianceMenuType::Members)).Given(LeadAlliance);
  // Led under a name as long as a player's may be, which the summary shows whole.
  gallery.Window(W::Window_Alliance, OpenMainOn(AllianceMenuType::Members))
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setName("Magnus Sturmwald"); });
        LeadAlliance(player);
      })
      .Variant("long-leader");
  gallery.Window(W::Window_Alliance, OpenMainOn(AllianceMenuType::Titans))
      .Given(LeadAlliance)
      .Variant("titans");
  // A rare titan, whose special drop keeps to its card, clear of the heading beneath.
  gallery.Window(W::Window_Alliance, OpenMainOn(AllianceMenuType::Titans))
      .Given([](Driver& player) {
        LeadAlliance(player);
        player.Give([](sandbox::Player& account) { sandbox::SetSampleTitan(account, 2); });
      })
      .Variant("rare-titan");
  // As a player reaches it: the tab's press asks the server for its list.
  gallery
      .Window(W::Window_Alliance,
              [](Driver& player) {
                player.Open(W::Window_Alliance);
                player.Click("Rect_Top/Toggle_Menu/Content/Item4");
              })
      .Given(LeadAlliance)
      .Variant("alliances");
  gallery.Window(W::Window_AllianceInfo, OpenFoundAlliance(AllianceInfoType::None));
  gallery.Window(W::Window_AllianceInfo, OpenFoundAlliance(AllianceInfoType::War)).Variant("war");
  gallery.Window(W::Window_AllianceRequestJoin, [](Driver& player) {
    AllianceInfo info;
    info.Name = SampleName(sandbox::kIronWolves);
    player.Open(W::Window_AllianceRequestJoin, info);
  });
  gallery.Window(W::Window_AllianceRecommend, [](Driver& player) {
    AllianceModel::Instance().CSRecommendLeague();
    player.Settle();
    player.Open(W::Window_AllianceRecommend);
  });
  for (const int id :
       {W::Window_AllianceOption, W::Window_AllianceOptionStting, W::Window_AllianceOptionLabel,
        W::Window_AllianceJurisdictionExplain, W::Window_AllianceApplyForList,
        W::Window_AllianceNotice, W::Window_AllianceTitanHunt, W::Window_AllianceTitanDamageList}) {
    gallery.Window(id).Given(LeadAlliance);
  }
  // The texts are looked up as each picture is taken, in its language.
  gallery.Window(W::Window_AllianceTwiceNotarize, [](Driver& player) {
    player.Open(
        W::Window_AllianceTwiceNotarize,
        AllianceTwiceNotarizeParam{
            .TitleID = Tr("player_info_panel_desc_005"),
            .InfoID = Tr("alliance_leave_panel_desc_001", SampleName(sandbox::kSilverRavens)),
            .NotarizeID = "alliance_main_panel_btn_002",
            .CancelID = "UI_Window_TwiceNotarize_04",
        });
  });
  gallery
      .Window(W::Window_AllianceTwiceNotarize,
              [](Driver& player) {
                player.Open(W::Window_AllianceTwiceNotarize,
                            AllianceTwiceNotarizeParam{
                                .TitleID = Tr("player_info_panel_desc_005"),
                                .InfoID = Tr("alliance_create_completion_desc_001"),
                                .OKID = "UI_Window_HeroLevelUpResult_04",
                                .OpenType = OpenAllianceTwiceNotarizeType::OneOK,
                            });
              })
      .Variant("ok");
  gallery.Window(W::Window_AllianceTwiceNotarize1, [](Driver& player) {
    player.Open(W::Window_AllianceTwiceNotarize1,
                AllianceTwiceNotarize1Param{.Type = TwiceNotarizeType::Two,
                                            .TitleText = Tr("player_info_panel_desc_005"),
                                            .DescText = Tr("alliance_leave_panel_desc_001",
                                                           SampleName(sandbox::kGoldenGriffins)),
                                            .LeftText = Tr("UI_Window_TwiceNotarize_08"),
                                            .RightText1 = Tr("alliance_main_panel_btn_002")});
  });
}
