#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

void AddHomeSceneEntries(Gallery& gallery) {
  gallery.Screen(ScreenType::HOME_SCREEN);
  gallery.Window(WindowType::Window_BuildingOperate, [](Driver& player) {
    player.Click("Pos1005/HomeBuilding/Icon");
    player.WaitForWindow(WindowType::Window_BuildingOperate);
  });
}
