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

// The battle draws the enemy that wins a puzzle piece among those that are no boss, whether it
// holds their numbers or their records.
TEST_F(ScriptSlots, TheBoonDrawsAnEnemyThatIsNoBossFromEitherList) {
  BundleEntries sources = ReadScriptSources();
  sources["main.lua"] += R"(
    function PickBySn() return PowerExemptionModel.GetRandomIndexBySn({ 1011, 1001, 1012 }) end
    function PickByRecord()
      return PowerExemptionModel.GetRandomIndexByDBattle({ { sn = 1011 }, { sn = 1012 }, { sn = 1001 } })
    end)";
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));
  EXPECT_EQ(CallScript("PickBySn").Integer(), 1);
  EXPECT_EQ(CallScript("PickByRecord").Integer(), 2);
}

}  // namespace
