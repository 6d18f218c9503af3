#include <chrono>

#include "assets/asset_resource_manager.h"
#include "config/tables/conf_head_photo.h"
#include "guide/offline/guide_offline_manager.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "player/ui/energy/energy_bar.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/raid_contest.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/sandbox.h"
#include "tools/gallery/entries/pop_ups.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

namespace {

using sandbox::Goods;
using W = WindowType;

constexpr int kEnergyFlask = 4001;
constexpr int kTournamentPass = 4006;
constexpr int kDragonHead = 208;
constexpr int kFamousHead = 252;

GalleryEntry::Steps OpenWith(int window, Payload data) {
  return [=](Driver& player) { player.Open(window, data); };
}

GalleryEntry::Steps OpenTab(int window, std::vector<std::string> tabs) {
  return [=](Driver& player) {
    player.Open(window);
    player.Wait(0.5);
    for (const std::string& tab : tabs) player.Click(tab);
  };
}

void GainExperience(Driver& player) {
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Exp(1500)}); });
}

// The first map won, so that the records of the second season show.
void PassTheFirstMap(Driver& player) {
  player.Server().MoveClock(std::chrono::days(200));  // Every chapter has opened.
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  CloseLoginPopUps(player);
}

void SpendTheFreeRename(Driver& player) {
  player.Give([](sandbox::Player& account) { account.Human().setFreeCnTimes(0); });
}

// Two of the tournament's attacks spent, so that a pass has room.
void SpendTournamentAttacks(Driver& player) {
  player.Give([](sandbox::Player& account) {
    auto& contest = account.State<msg::SCRaidContestInit>("tournament/season").mutableRaidContest();
    contest.setEnergy(3);
    msg::SCRaidContestUpdate update;
    update.setRaidContest(contest);
    account.Send(update);
  });
}

void ReceiveRewards(Driver& player) {
  player.Give([](sandbox::Player& account) {
    using enum sandbox::RewardSource;
    RecordReward(account, kTitan, sandbox::GoodsList(12, Goods::Item(kEnergyFlask, 2)));
    RecordReward(account, kGiftCode, {Goods::Gems(300), Goods::Food(5000)});
    // Units show their stars, which must sit on the small cells as on full-size ones.
    RecordReward(account, kSummon,
                 {Goods::Hero(5101), Goods::Hero(3301, 2), Goods::Troop(4301, 3)});
    // Items bought in the shop, noted with their price.
    RecordReward(account, kPurchase, {Goods::Item(kEnergyFlask, 2)}, {Goods::Gems(120)});
  });
}

// A code past its day names that day.
void RedeemAnExpiredCode(Driver& player) {
  player.Open(W::Window_GiftCode);
  player.Type("Input_Field_CDKey", "HARVEST");
  player.Click("GameButton_Confirm");
  player.WaitForWindow(W::Window_TwiceNotarize);
}

void ShowFamousHead(Driver& player) {
  player.Open(W::Window_SpecialHeadInfo,
              SpecialHeadInfoParam{kFamousHead, ConfHeadPhoto::Get(kFamousHead)});
}

void ShowEnergyBar(Driver&) {
  const Ref<PlayerEnergyScript> bar =
      InstantiateUI("Energy/PlayerEnergy", LayerManager::GetLayerContainer(LayerType::TipLayer))
          ->Require<PlayerEnergyScript>();
  bar->showType = PlayerEnergyScript::EnergyShowType::VIEW_RAIDSNEW;
  bar->Init();
}

void AddAvatarEntries(Gallery& gallery) {
  const int id = W::Window_SetHead;
  gallery.Window(id, OpenTab(id, {"HeadItem[2]"}));
  gallery.Window(id, OpenTab(id, {"Toggle_HeadSubMenu/Item2", "HeadSpecialItem[0]"}))
      .Variant("famous");
  gallery.Window(id, OpenTab(id, {"Toggle_Menu/Item2", "HeadItem[1]"})).Variant("frames");
  gallery.Window(id, OpenTab(id, {"Toggle_Menu/Item3", "HeadPinItem[1]"})).Variant("pins");
  gallery.Window(W::Window_SpecialHeadInfo, ShowFamousHead);
  gallery.Other("head-tip", [](Driver&) { TipManager::HeadItemTips(kDragonHead, {0, 0}); });
}

void AddSettingsEntries(Gallery& gallery) {
  const int id = W::Window_GameSetting;
  gallery.Window(id);
  gallery.Window(id, OpenTab(id, {"Toggle_Support"})).Variant("support");
  gallery.Window(id, OpenTab(id, {"Toggle_About"})).Variant("about");
  for (const int window :
       {W::Window_LanguageList, W::Window_ColorBlindness, W::Window_SwitchAccount,
        W::Window_SwitchAccount1, W::Window_ShortId, W::Window_DeleteAccount, W::Window_GiftCode}) {
    gallery.Window(window);
  }
  gallery.Window(W::Window_GiftCode, RedeemAnExpiredCode).Variant("expired");
  gallery
      .Window(W::Window_ColorBlindness,
              [](Driver& player) {
                player.Open(W::Window_ColorBlindness);
                player.Click("GameButton_Select");
              })
      .Variant("on");
  gallery.Window(W::Window_RecentActivity).Given(ReceiveRewards);
  gallery.Window(W::Window_RecentActivity).Variant("empty");
  // Its help, which names the kinds of reward it lists.
  gallery
      .Window(W::Window_RecentActivity,
              [](Driver& player) {
                player.Open(W::Window_RecentActivity);
                player.Click("Image_Help");
              })
      .Given(ReceiveRewards)
      .Variant("help");
}

}  // namespace

void AddProfileEntries(Gallery& gallery) {
  gallery.Window(W::Window_SetNameAndHead).Given(GainExperience);
  gallery.Window(W::Window_SetNameAndHead)
      .Given(PassTheFirstMap)
      .Variant("season2")
      // The sample rows give the second season's hard and legend stages a total of none.
      .Allow(
          "a count out of a cap of nothing in Window_SetNameAndHead/ScrollRect/Viewport/Pos/"
          "Rect_Record18/")
      .Allow(
          "a count out of a cap of nothing in Window_SetNameAndHead/ScrollRect/Viewport/Pos/"
          "Rect_Record24/");
  gallery.Window(W::Window_SetName,
                 OpenWith(W::Window_SetName, SetNameParam{.IconName = "UI_guide_scene_step_1"}));
  // The longest caption, chosen: its words stand clear of the gold frame.
  gallery
      .Window(W::Window_SetName,
              [](Driver& player) {
                player.Open(W::Window_SetName, SetNameParam{.IconName = "UI_guide_scene_step_1"});
                player.Click("HeadItem3");
              })
      .Variant("third-chosen");
  gallery.Window(W::Window_ChangeName);
  gallery
      .Window(W::Window_ChangeName,
              OpenWith(W::Window_ChangeName, ChangeNameParam{"Idle idiot King"}))
      .Given(SpendTheFreeRename)
      .Variant("paid");
  // A name too short greys the button, and the line under the field says why.
  gallery.Window(W::Window_ChangeName, OpenWith(W::Window_ChangeName, ChangeNameParam{"D"}))
      .Variant("too-short");
  // Its question names the new name whole, on one line.
  gallery
      .Window(W::Window_TwiceTokenConfirm,
              [](Driver& player) {
                player.Open(W::Window_ChangeName, ChangeNameParam{"Grünhild Eishand"});
                player.Click("GameButton_TokNotarize");
              })
      .Given(SpendTheFreeRename)
      .Variant("rename");
  // The tutorial's end refused the name chosen in it, which another player bears.
  gallery
      .Window(W::Window_ChangeName,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) {
                  account.State<msg::DHumanRecord>().setFinishOfflineGuide(false);
                });
                const sandbox::SampleText& taken = sandbox::kEdricTheBold;
                GuideOfflineManager::Instance().SetNameAndAvatar(
                    std::string(player.Language() == "de" ? taken.german : taken.english),
                    PlayerModel::Instance().ImageId());
                GuideOfflineManager::Instance().OnGuideComplete();
              })
      .Variant("taken-at-tutorial-end")
      .ShotAfter(0.5);
  gallery.Window(W::Window_PlayerLevelUp).ShotAfter(2);
  // As a task's reward raises the level: the toast that it was claimed makes way for the words.
  gallery
      .Window(W::Window_PlayerLevelUp,
              [](Driver& player) {
                player.Wait(1);  // A toast that follows another any sooner is dropped.
                player.Open(W::Window_PlayerLevelUp);
                TipManager::ShowErrorTip("mail_main_panel_desc_004");
              })
      .Variant("claimed")
      .ShotAfter(1.5);
  gallery.Window(W::Window_AddVit, OpenWith(W::Window_AddVit, AddVitParam{kEnergyFlask}));
  gallery.Window(W::Window_AddVit, OpenWith(W::Window_AddVit, AddVitParam{kTournamentPass}))
      .Given(SpendTournamentAttacks)
      .Variant("pass");
  // Every attack left: the pass is kept.
  gallery.Window(W::Window_AddVit, OpenWith(W::Window_AddVit, AddVitParam{kTournamentPass}))
      .Variant("pass-full");
  gallery.Window(W::WINDOW_TOURNAMENTREWARDENERGYNOTARIZE);
  gallery.Other("energy-bar", ShowEnergyBar).Once();
  AddAvatarEntries(gallery);
  AddSettingsEntries(gallery);
}
