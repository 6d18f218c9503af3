/*
 * Registers pictures of the platform's windows and of the sheets that the sandbox shows in place
 * of a store, an ad, a login or a share. The window entries go through the driver, with any state
 * they need set in their steps or beforehand by a `Given`. The `Other` entries call the SDK
 * bridge, a manager or the sandbox directly, and all of them are marked `Once`. Texts passed in
 * ready-made are picked for the shown language when the steps run.
 */
#include "engine/base/clock.h"
#include "engine/system/desktop.h"
#include "platform/ads/ad_manager.h"
#include "platform/params.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/player_record.h"
#include "tools/gallery/gallery.h"

namespace {

// 95 minutes as 5,700,000 ms, the unit of the clock it is added to.
constexpr int64_t kNoticeMillis = 95 * 60 * 1000;

// The end is counted from the moment the steps run, so the time left is the same in each run.
void ShowNotice(Driver& player) {
  player.Open(WindowType::Window_Notice,
              NoticeParam{.endTime = Clock::UnixMillis() + kNoticeMillis,
                          .content = InShownLanguage(
                              player,
                              "Hail, Warden!\n\nThe masons are mending the city walls, and the "
                              "realm is closed while they work. Your farms and mines carry on "
                              "without you.\n\nThank you for your patience.",
                              "Sei gegrüßt, Wächter!\n\nDie Maurer bessern die Stadtmauern aus, "
                              "und das Reich ist geschlossen, solange sie arbeiten. Deine Farmen "
                              "und Minen arbeiten ohne dich weiter.\n\nDanke für deine Geduld."),
                          .url = "https://bannerhold.invalid/news"});
}

void WatchThreeVideos(Driver& player) {
  player.Give([](sandbox::Player& account) {
    msg::DHumanRecord& record = account.State<msg::DHumanRecord>();
    record.setVideoAdverBoxDay(3);
    record.setLastVideoAdverTime(account.Now());
    // Comes after both setters, so that what is pushed holds the new count and time.
    sandbox::PushRecord(account);
  });
}

void ShowStoreSheet(Driver& player) {
  const std::string goods =
      InShownLanguage(player, "A Sack of 500 Gems", "Ein Sack mit 500 Edelsteinen");
  // The arguments go by position, so the empty ones must stay: the goods are third, the price is
  // fifth as a number, and its currency is seventh.
  Sdk().Call("Pay", {"", "", goods, "", 4.99, "", "USD", ""});
}

}  // namespace

void AddPlatformEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_TwiceNotarizeForFaceBook);
  gallery
      .Window(WindowType::Window_TwiceNotarizeForFaceBook,
              [](Driver& player) {
                // Set before the window opens, so that the name is there when the window is built.
                PlayerModel::Instance().SetFBName("Lena");
                player.Open(WindowType::Window_TwiceNotarizeForFaceBook);
              })
      .Variant("bound");
  gallery.Window(WindowType::Window_Notice, ShowNotice);
  gallery.Window(WindowType::Window_Rate);
  gallery.Window(WindowType::Window_RewardVideoShow).ShotAfter(2);
  gallery.Window(WindowType::Window_RewardVideoShow).Given(WatchThreeVideos).Variant("resting");
  gallery.Other("sandbox-store", ShowStoreSheet).Once();
  gallery.Other("sandbox-ad", [](Driver&) { AdManager::Instance().Show(0); }).Once();
  gallery.Other("sandbox-toast", [](Driver&) { Sdk().Call("goMarket"); }).Once();
  gallery.Other("sandbox-login-unsaved", [](Driver&) { sandbox::ShowUnsavedLoginSheet(); }).Once();
  gallery
      .Other("sandbox-store-unsaved",
             [](Driver& player) {
               // The price is ready-made text here, so the decimal mark and the place of the sign
               // follow the language; `Pay` above takes a number and a currency code instead.
               sandbox::ShowUnsavedPurchaseSheet(
                   InShownLanguage(player, "A Sack of 500 Gems", "Ein Sack mit 500 Edelsteinen"),
                   InShownLanguage(player, "$4.99", "4,99 $"));
             })
      .Once();
  gallery.Other("sandbox-share", [](Driver&) { SDKManager::Instance().GetInviteCode(); }).Once();
  gallery
      .Other("sandbox-link",
             [](Driver&) { Service<Desktop>().OpenLink("https://bannerhold.invalid/forum"); })
      .Once();
}
