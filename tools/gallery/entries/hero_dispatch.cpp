#include "heroes/model/dispatch_model.h"
#include "heroes/params.h"
#include "protocol/hero_growth.pb.h"
#include "tools/gallery/gallery.h"

namespace {

void OpenDispatch(Driver& player) {
  player.Open(WindowType::Window_HeroDispatch);
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
}

// The first task on offer, as its row's button opens it.
void OpenTask(Driver& player) {
  OpenDispatch(player);
  player.Click("Scroll_Task/Item[0]/GameButton_Dispatch");
  player.WaitForWindow(WindowType::Window_HeroDispatchDetail);
}

}  // namespace

void AddHeroDispatchEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_HeroDispatch, OpenDispatch);
  gallery.Window(WindowType::Window_HeroDispatchDetail, OpenTask);
  gallery
      .Window(WindowType::Window_HeroDispatchDetail,
              [](Driver& player) {
                OpenTask(player);
                player.Click("GameButton_OneKey");
              })
      .Variant("filled");
  gallery
      .Window(WindowType::Window_HeroDispatchDetail,
              [](Driver& player) {
                OpenTask(player);
                player.Click("Rect_Hero/Rect_Hero/0");
              })
      .Variant("picker");
  gallery.Window(WindowType::Window_HeroDispatchTaskLevel, [](Driver& player) {
    OpenDispatch(player);
    player.Click("Rect_Header/btn_level");
  });
  gallery.Window(WindowType::Window_HeroDispatchLevelUP, [](Driver& player) {
    OpenDispatch(player);
    DispatchModel::Instance().Level = 2;
    player.Open(WindowType::Window_HeroDispatchLevelUP);
  });
}
