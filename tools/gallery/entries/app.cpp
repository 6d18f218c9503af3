/*
 * Registers the gallery entries for what shows at launch, before any login: the start window, a
 * refused start and a forced update. Each entry calls Launch itself, after putting in place
 * whatever that launch is to meet.
 */
#include "sandbox/in_process.h"
#include "sandbox/server/database.h"
#include "sandbox/server/sandbox.h"
#include "tools/gallery/gallery.h"

void AddAppEntries(Gallery& gallery) {
  gallery.Window(WindowType::WINDOW_START, [](Driver& player) { player.Launch(); })
      .BeforeLogin()
      .ShotAfter(0.5);
  // What the game says in place of the login when its saved game is damaged.
  gallery
      .Other(
          "start-refused",
          [](Driver& player) {
            // Local to this step and passed to Add with the handler, so Launch and the wait for
            // the dialog both run while it is in scope.
            const Scope launch;
            player.on_launch.Add(launch, [] {
              Main::RefuseToStart(sandbox::RefusalOf(
                  {sandbox::FileTrouble::kDamaged, "/home/ada/.local/share/bannerhold/sandbox.db",
                   "file is not a database", "file is not a database"}));
            });
            player.Launch();
            player.WaitUntil([&] { return player.Sees("Window_Dialog"); }, "the dialog");
          })
      .BeforeLogin()
      .ShotAfter(0.5);
  // A forced update, and the same once Go could not open its address.
  for (const bool tapped : {false, true}) {
    // The first pass, with tapped false, stops at the dialog as "update-required"; the second also
    // clicks the button and becomes "update-not-opened".
    gallery
        .Other(tapped ? "update-not-opened" : "update-required",
               [tapped](Driver& player) {
                 // Set before Launch, so that the starting client already meets the demand.
                 player.Server().Updates().ForceUpdate("ftp://updates.example/bannerhold");
                 player.Launch();
                 player.WaitUntil([&] { return player.Sees("Window_Dialog"); }, "the dialog");
                 if (tapped) player.Click("Window_Dialog/GameButton_Notarize");
               })
        .BeforeLogin()
        .Allow("Refused to open")
        .ShotAfter(0.5);
  }
}
