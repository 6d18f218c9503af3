// The script layer stands in for methods of every kind: it gets the object and the arguments, and
// what it returns is what the method returns.

#include "script/hot_fix.h"
#include "assets/update/version_compatibility_model.h"
#include "campaign/model/mode_models.h"
#include "common/goto_util.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "net/wait_manager.h"
#include "player/model/player_model.h"
#include "protocol/items.pb.h"
#include "protocol/player.pb.h"
#include "tests/support/played_game.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/message_queue_manager.h"

namespace {

using W = WindowType;

class HotFix : public PlayedGame {
 protected:
  void StartLayer(const std::string& module) {
    BundleEntries sources = ReadScriptSources();
    sources["main.lua"] += "\nFix = { replaces = {} }\n" + module + R"(
      journal = {}
      function Journal() local text = table.concat(journal, ", "); journal = {}; return text end
      function hot.hotApp.GetTypeNeedFixed() return { "Hot_Project.BattleFixes", "Fix" } end)";
    ScriptLayer::Instance().Release();
    ScriptLayer::Instance().Start(std::move(sources));
    ASSERT_TRUE(ScriptLayer::Instance().IsRunning());
  }

  static std::string Journal() { return CallScript("Journal").Text(); }
};

TEST_F(HotFix, AReplacementRunsInAMethodsPlaceWithItsObjectAndArgumentsAndGivesItsResult) {
  ItemModel& bag = ItemModel::Instance();
  const int own_count = bag.GetNumByID(601);
  const int kept = bag.GetAllKeys().front();
  StartLayer(R"(
    -- A model's query; the client's own body still runs when the replacement calls it.
    Fix.replaces["ItemModel.GetNumByID"] = function(self, id)
      if id == 601 then return 77 end
      return ItemModel.GetNumByID(id) + 1000
    end
    -- A window's method, whose result is the name that is sent.
    Fix.replaces["Window_ChangeNameScript.AcceptName"] = function(self)
      table.insert(journal, "window " .. self:Id())
      return "Scripted"
    end
    -- A message handler's, with the message.
    Fix.replaces["SCItemHandler.OnSCItemChange"] = function(self, change)
      table.insert(journal, "change " .. tostring(self) .. " " .. change.del[1])
    end
    -- A manager of the framework's, and a step without a body of its own.
    Fix.replaces["GotoUtil.GotoNormalWindow"] = function(self, window)
      table.insert(journal, "goto " .. window)
    end
    Fix.replaces["QuestMapModel.SetMineWarQuestPoint"] = function(self)
      table.insert(journal, "point " .. tostring(self ~= nil))
    end)");

  EXPECT_EQ(bag.GetNumByID(601), 77);
  EXPECT_EQ(bag.GetNumByID(4001), ItemModel::Instance().GetNumByID(4001));
  EXPECT_GE(bag.GetNumByID(4001), 1000);

  UIFaceManager::Show();
  player.Click("GameButton_Profile");
  player.Click("GameButton_EditName");
  player.Type("InputField_Name", "Aldric");
  player.Click("GameButton_Notarize");
  player.WaitFor<msg::SCChangeName>();
  EXPECT_EQ(PlayerModel::Instance().Name(), "Scripted");

  msg::SCItemChange change;
  change.addDel(kept);
  player.Push(change);
  player.Step();
  EXPECT_TRUE(bag.ContainsKey(kept));

  GotoUtil::GotoNormalWindow(W::WINDOW_HEROLIST);
  QuestMapModel::Instance().SetMineWarQuestPoint();
  EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROLIST));
  EXPECT_EQ(Journal(), fmt::format("window {}, change nil {}, goto {}, point true",
                                   W::Window_ChangeName, kept, W::WINDOW_HEROLIST));

  // Without the layer every method is its own again.
  ScriptLayer::Instance().Release();
  EXPECT_FALSE(hot_fix::Active());
  EXPECT_EQ(bag.GetNumByID(601), own_count);
  player.Push(change);
  player.Step();
  EXPECT_FALSE(bag.ContainsKey(kept));
  GotoUtil::GotoNormalWindow(W::WINDOW_HEROLIST);
  player.Step();
  EXPECT_TRUE(player.IsOpen(W::WINDOW_HEROLIST));
}

TEST_F(HotFix, TheFoundationsListedClassesAnswerUnderTheirOwnNames) {
  StartLayer(R"(
    Fix.replaces["VersionCompatibilityModel.VersionCompare"] = function(self, version)
      table.insert(journal, "compare " .. version)
      return true
    end
    -- Shared with the game connection's waits, and still the chat's own.
    Fix.replaces["ChatWaitManager.Update"] = function(self) table.insert(journal, "chat wait") end
    -- The pop-ups' order, the other way round.
    Fix.replaces["MessageQueueManager.SortMessage"] = function(self, t1, t2) return t2 - t1 end)");

  EXPECT_TRUE(VersionCompatibilityModel::Instance().VersionCompare(""));
  ChatWaitManager::Instance().Update();
  EXPECT_EQ(Journal(), "compare , chat wait");
  EXPECT_EQ(MessageQueueManager::SortMessage(5, 7), 2);
}

TEST_F(HotFix, AReplacementGetsTheResultsOfTheReplacedMethodsItCalls) {
  StartLayer(R"(
    Fix.replaces["ItemModel.GetNumByID"] = function(self, id) return id + 1 end
    -- What a replacement without a result gives back goes nowhere.
    Fix.replaces["ItemModel.ClearNewState"] = function(self) return 99 end
    Fix.replaces["MessageQueueManager.SortMessage"] = function(self, t1, t2)
      local count = ItemModel.GetNumByID(t1)
      ItemModel.ClearNewState()
      return count - ItemModel.GetNumByID(t2)
    end)");

  EXPECT_EQ(MessageQueueManager::SortMessage(600, 7), 593);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(40), 41);
}

TEST_F(HotFix, AFailingReplacementIsLoggedAndTheMethodsOwnBodyRuns) {
  const int own_count = ItemModel::Instance().GetNumByID(601);
  StartLayer(R"(
    Fix.replaces["ItemModel.GetNumByID"] = function(self, id) error("broken") end)");
  ExpectError("broken");
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), own_count);
}

TEST(HotFixNames, AMethodIsNamedByItsClassAndItsName) {
  const std::pair<const char*, const char*> kCases[] = {
      {"int ShopModel::Price(int) const", "ShopModel.Price"},
      {"void (anonymous namespace)::Window_PubGift::OnOpen()", "Window_PubGift.OnOpen"},
      {"std::vector<std::pair<int, int>> msg::Foo::Bar(const std::map<int, int> &)", "Foo.Bar"},
      {"void Holder<int>::Fill(std::function<void (int)>) [T = int]", "Holder.Fill"},
      {"static Ref<Node> GlobalConstants::UICamera()", "GlobalConstants.UICamera"},
  };
  for (const auto& [function, name] : kCases) EXPECT_EQ(hot_fix::MethodName(function), name);
}

}  // namespace
