#include <chrono>
#include <string>

#include "engine/base/format.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/params.h"
#include "protocol/hero_growth.pb.h"
#include "sandbox/server/sandbox.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/moved_row_taps.h"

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
  gallery.Window(WindowType::Window_HeroDispatchDetail, [](Driver& player) { OpenTask(player); });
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
  // Tasks sent and back: their rows and the collect-all button offer the rewards.
  gallery
      .Window(WindowType::Window_HeroDispatch,
              [](Driver& player) {
                OpenDispatch(player);
                // Sends the first two tasks that the heroes can fill; a later showing finds them
                // sent already.
                int sent = 0;
                for (int row = 0; row < 4 && sent < 2; ++row) {
                  const std::string button =
                      Format("Scroll_Task/Item[{0}]/GameButton_Dispatch", row);
                  if (!player.Sees(button)) continue;
                  player.Wait(MovedRowTaps::kStillFor);  // A row that moved takes no tap at once.
                  player.Click(button);
                  player.Click("GameButton_OneKey");
                  if (!player.Find<GameButton>("GameButton_Send")->IsButtonEnable) {
                    player.Click("Rect_MainPanel/GameButton_Close");
                    continue;
                  }
                  player.Click("GameButton_Send");
                  player.WaitFor<msg::SCDispatchHeroForTask>();
                  ++sent;
                }
                // Once they are back the clock stands still, or every showing would be nine
                // hours later than the last, with a new day's offers and pop-ups.
                if (sent == 0) return;
                player.Server().MoveClock(std::chrono::hours(9));
                player.Wait(11);  // The client learns the server's time with a ping.
                WindowManager::HideWindow(WindowType::Window_HeroDispatch);
                OpenDispatch(player);
              })
      .Variant("collect");
  // The gems question for new tasks, over the dispatch.
  gallery
      .Window(WindowType::Window_TwiceTokenConfirm1,
              [](Driver& player) {
                OpenDispatch(player);
                player.Click("Rect_Header/btn_refresh");
              })
      .Variant("dispatch-refresh");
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
