#include "sandbox/in_process.h"
#include "sandbox/server/database.h"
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
}
