#include <gmock/gmock.h>

#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using ScriptSlots = PlayedGame;

// The collection and one-year offer windows end their set-up with a step that only the script
// layer gives a body.
TEST_F(ScriptSlots, TheOfferWindowsSetUpDataOnlyThroughTheLayer) {
  BundleEntries sources = ReadScriptSources();
  sources["main.lua"] += R"(
    Fix = { replaces = {} }
    journal = {}
    function Journal() return table.concat(journal, " ") end
    for _, class in ipairs({ "Window_CollectionGiftScript", "Window_OneYearGiftScript" }) do
      Fix.replaces[class .. ".InitData"] = function(view)
        table.insert(journal, class .. ":" .. view:Id())
      end
    end
    function hot.hotApp.GetTypeNeedFixed() return { "Hot_Project.BattleFixes", "Fix" } end)";
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));
  // Without an offer to show each closes again at once; its set-up has run all the same.
  for (const int window : {WindowType::Window_CollectionGift, WindowType::Window_OneYearGift}) {
    WindowManager::ShowWindow(window);
    player.Settle();
    WindowManager::HideWindow(window);
    player.Settle();
  }
  EXPECT_EQ(CallScript("Journal").Text(),
            "Window_CollectionGiftScript:2507 Window_OneYearGiftScript:2531");
}

}  // namespace
