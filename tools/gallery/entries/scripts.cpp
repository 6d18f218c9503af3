/*
 * Registers the main menu and the bag window with the gallery, the bag once as it opens and once
 * for each of three tabs.
 */
#include "tools/gallery/gallery.h"
#include "ui/framework/face_manager.h"

void AddScriptsEntries(Gallery& gallery) {
  gallery.Other("main-menu", [](Driver& player) {
    UIFaceManager::Show();
    player.Settle();
  });
  gallery.Window(WindowType::WINDOW_BAG);
  for (const auto& [tab, toggle] :
       {std::pair("battle", "Toggle_Battle"), std::pair("materials", "Toggle_Materials"),
        std::pair("troops", "Toggle_Troops")}) {
    // The steps capture their own copy of the pointer to a literal, so they outlast the loop.
    gallery
        .Window(WindowType::WINDOW_BAG,
                [toggle](Driver& player) {
                  player.Open(WindowType::WINDOW_BAG);
                  player.Click(toggle);
                  player.Settle();
                })
        .Variant(tab);
  }
}
