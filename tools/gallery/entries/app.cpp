#include "tools/gallery/gallery.h"

void AddAppEntries(Gallery& gallery) {
  gallery.Window(WindowType::WINDOW_START, [](Driver& player) { player.Launch(); })
      .BeforeLogin()
      .ShotAfter(0.5);
}
