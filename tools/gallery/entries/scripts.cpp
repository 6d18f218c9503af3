#include "tools/gallery/gallery.h"
#include "ui/framework/face_manager.h"

void AddScriptsEntries(Gallery& gallery) {
  gallery.Other("main-menu", [](Driver& player) {
    UIFaceManager::Show();
    player.Settle();
  });
  gallery.Window(WindowType::WINDOW_BAG);
}
