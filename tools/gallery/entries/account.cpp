/*
 * Registers the gallery's pictures of the login, ban and account-deletion windows; both login
 * scenes go through ShowLogin, which launches the game itself, while the ban scene opens its
 * window directly with made-up data.
 */
#include "player/params.h"
#include "tools/gallery/gallery.h"

namespace {

void ShowLogin(Driver& player) {
  player.Launch();
  player.WaitUntil([&] { return player.IsOpen(WindowType::WINDOW_LOGIN); }, "the login window");
}

void ShowConnecting(Driver& player) {
  ShowLogin(player);
  player.WaitUntil([&] { return player.SeesText("Version"); }, "the version line");
}

void ShowDebugLogin(Driver& player) {
  // Set before ShowLogin, because that call launches the game.
  player.UseSettings(R"({"GameConfig": {"HideSDKLogin": true}})");
  ShowLogin(player);
  player.Type("InputField_UserAccount", "warden");
  player.Type("InputField_Password", "drawbridge");
}

void ShowBan(Driver& player) {
  // In milliseconds: 50 * 3,600,000 = 180,000,000, which is added to kFirstMoment below to give a
  // moment, not a length of time.
  constexpr int64_t kFiftyHours = 50 * 3'600'000;
  player.Open(WindowType::Window_TwiceNotarizeBan,
              BanNoticeParam{InShownLanguage(player, "Trading accounts", "Kontohandel"),
                             Driver::kFirstMoment + kFiftyHours});
}

}  // namespace

void AddAccountEntries(Gallery& gallery) {
  gallery.Window(WindowType::WINDOW_LOGIN, ShowConnecting).BeforeLogin().ShotAfter(0);
  // The variant tells this picture from the one above, of the same window.
  gallery.Window(WindowType::WINDOW_LOGIN, ShowDebugLogin).BeforeLogin().Variant("debug");
  gallery.Window(WindowType::Window_TwiceNotarizeBan, ShowBan);
  gallery.Window(WindowType::Window_TwiceNotarizeDeleteAct);
}
