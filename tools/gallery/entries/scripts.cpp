#include "tools/gallery/gallery.h"
#include "ui/framework/face_manager.h"

void AddScriptsEntries(Gallery& gallery) {
  gallery.Other("main-menu", [](Driver& player) {
    UIFaceManager::Show();
    player.Settle();
  });
  // TODO(items): drop the allowance once the items have their pictures
  gallery.Window(WindowType::WINDOW_BAG).Allow("missing sprite");
}
