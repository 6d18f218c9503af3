#include "activities/model/activity_model.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/gift_offers.h"
#include "sandbox/server/sandbox.h"
#include "shop/gifts/gift_windows.h"
#include "tools/driver/sample_offers.h"
#include "tools/gallery/entries/calendar_days.h"
#include "tools/gallery/entries/pop_ups.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;

// As the presenter opens it.
GalleryEntry::Steps Present(int id) {
  return [id](Driver& player) {
    if (!gift_windows::Show(id)) throw std::runtime_error("no offer is held for the window");
    player.Settle();
  };
}

// As a player takes the offer: its button, the store's sheet where it costs money, and then its
// rewards.
GalleryEntry::Steps TakeOffer(int id, const char* take, bool paid) {
  return [=](Driver& player) {
    Present(id)(player);
    player.Click(take);
    if (paid) player.Click("Button_StoreBuy");
    player.WaitForWindow(W::Window_SummonBoxGetReward);
  };
}

// Past the first chapter the calendars run, the alliance's among them.
void RunCalendars(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  CloseLoginPopUps(player);
}

// The calendars' second day, which the alliance's sells for gems.
void RunCalendarsNextDay(Driver& player) {
  RunCalendars(player);
  MoveToTheCalendarsNextDay(player, ActivityType::AllianceCalendarGift);
}

// The sample offers held, and the first purchase made, so that its bonus waits in the city's
// column to be claimed.
void EarnFirstPay(Driver& player) {
  OpenSampleOffers(player);
  MakeTheFirstPurchase(player, true);
}

// The script layer's window of the alliance's calendar.
constexpr int kAllianceCalendar = 2545;

constexpr int kWindows[] = {
    W::Window_NewbieGift,
    W::Window_Diamond1Gift,
    W::Window_Diamond2Gift,
    W::Window_Diamond3Gift,
    W::Window_Diamond4Gift,
    W::Window_HeroAscendedGift,
    W::Window_CollectionGift,
    W::Window_MopItemGift,
    W::Window_HeroTrainGift,
    W::Window_HeroGift,
    W::Window_NewYearsGift,
    W::Window_TalentGift,
    W::Window_ElementGift,
    W::Window_SpringFestivalGift,
    W::Window_MonthlyGift,
    W::Window_DuplexGift,
    W::Window_CarnivalGift,
    W::Window_ValhollGift1,
    W::Window_ValhollGift2,
    W::Window_S2ChallengeGift,
    W::Window_ChallengeGift,
    W::Window_ResourcesGift,
    W::Window_MilitaryExpGift,
    W::Window_OptionalGift,
    W::Window_ArtifactGift,
    W::Window_FantasticOpening,
    W::Window_FirstPayGift,
    W::Window_OneYearGift,
    W::Window_AllianceGift,
    W::Window_PubGift,
    W::Window_ResourcesFoodGift,
    W::Window_ResourcesIronGift,
    W::Window_ResourcesOreGift,
    W::Window_S3ChallengeGift,
    W::Window_BlackFridayGift,
    W::Window_S2EventGift,
    W::Window_MonthEventGift,
    W::Window_TavernEventGift,
    W::Window_RadodivEventGift,
    W::Window_ClimbGift,
    W::Window_HeroUltimateTrainGift,
    W::Window_TavernChallengeGift,
    W::Window_VipGift,
    W::Window_TokenGift,
    W::Window_RadodivTowerGift,
    W::Window_NewRadodivTowerGift,
    W::Window_MythologyGift,
    W::Window_ArtifactChallengeGift,
    W::Window_S4ChallengeGift,
    W::Window_S5ChallengeGift,
    W::Window_MysteriousGift,
    W::Window_BalanceBattleGift,
};

}  // namespace

void AddGiftsEntries(Gallery& gallery) {
  for (const int id : kWindows) gallery.Window(id, Present(id)).Given(OpenSampleOffers);
  gallery.Window(kAllianceCalendar).Given(RunCalendars);
  gallery.Window(kAllianceCalendar).Given(RunCalendarsNextDay).Variant("gems");
  // Today's free gift taken: its day says so.
  gallery
      .Window(kAllianceCalendar,
              [](Driver& player) {
                player.Open(kAllianceCalendar);
                player.Click("GameButton_Buy");
                player.WaitForWindow(W::Window_SummonBoxGetReward);
                WindowManager::HideWindow(W::Window_SummonBoxGetReward);
                player.Settle();
              })
      .Given(RunCalendars)
      .Variant("claimed")
      .Once();
  // Its day for gems asks first.
  gallery
      .Window(W::Window_TwiceTokenConfirm,
              [](Driver& player) {
                player.Open(kAllianceCalendar);
                player.Click("GameButton_Buy");
                player.WaitForWindow(W::Window_TwiceTokenConfirm);
              })
      .Given(RunCalendarsNextDay)
      .Variant("alliance-calendar");
  // The starter chest bought: its rewards, titled by its name.
  gallery
      .Window(W::Window_SummonBoxGetReward,
              TakeOffer(W::Window_NewbieGift, "Offer/GameButton_Confirm", true))
      .Given(OpenSampleOffers)
      .Variant("starter-chest-bought")
      .ShotAfter(3)
      .Once();  // A second showing finds the chest bought.
  // The first purchase's bonus claimed: its rewards, titled by its name.
  gallery
      .Window(W::Window_SummonBoxGetReward,
              TakeOffer(W::Window_FirstPayGift, "Offer/GameButton_Confirm", false))
      .Given(EarnFirstPay)
      .Variant("first-pay-claimed")
      .ShotAfter(3)
      .Once();  // A second showing finds the bonus claimed.
  // The VIP offer bought: its rewards alone in sight, the offer waiting beneath them.
  gallery
      .Window(W::Window_SummonBoxGetReward,
              TakeOffer(W::Window_VipGift, "GameButton_Confirm", true))
      .Given(OpenSampleOffers)
      .Variant("vip-offer-bought")
      .ShotAfter(3)
      .Once();  // A second showing finds the offer sold out.
  // The grand opening bought and its rewards closed: the offer back in sight, sold out, with its
  // hero and everything else it showed before.
  gallery
      .Window(W::Window_FantasticOpening,
              [](Driver& player) {
                TakeOffer(W::Window_FantasticOpening, "Offer/GameButton_Confirm", true)(player);
                player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); },
                                 "the reveal's end");
                player.Click("Window_SummonBoxGetReward/GameButton_Ok");
                player.Settle();
              })
      .Given(OpenSampleOffers)
      .Variant("bought")
      .Once();  // A second showing finds the offer sold out.
  gallery.Screen(ScreenType::HOME_SCREEN).Given(OpenSampleOffers).Variant("offers");
  gallery.Screen(ScreenType::HOME_SCREEN).Given(EarnFirstPay).Variant("first-pay-earned");
}
