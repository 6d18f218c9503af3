// The script layer stands in for methods of every kind: it gets the object and the arguments, and
// what it returns is what the method returns.

#include "script/hot_fix.h"

#include <fmt/ranges.h>

#include "alliance/model/alliance_model.h"
#include "assets/update/version_compatibility_model.h"
#include "campaign/model/mode_models.h"
#include "common/goto_util.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "net/wait_manager.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/items.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/league_war.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "tests/support/played_game.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/message_queue_manager.h"

namespace {

using W = WindowType;

// Starts the game's own Lua layer with a test's replacements added, so that a test states its
// hooks as Lua text and reads back what they did through the journal.
class HotFix : public PlayedGame {
 protected:
  // `module` is Lua that fills Fix.replaces. It stands after that table is made but before
  // `journal` is, which works because a replacement looks `journal` up when it runs, not when it
  // is defined. GetTypeNeedFixed then names Fix beside Hot_Project.BattleFixes.
  void StartLayer(const std::string& module) {
    BundleEntries sources = ReadScriptSources();
    sources["main.lua"] += "\nFix = { replaces = {} }\n" + module + R"(
      journal = {}
      function Journal() local text = table.concat(journal, ", "); journal = {}; return text end
      function hot.hotApp.GetTypeNeedFixed() return { "Hot_Project.BattleFixes", "Fix" } end)";
    // The layer is one shared instance, so whatever it ran before is released ahead of starting
    // the new sources.
    ScriptLayer::Instance().Release();
    ScriptLayer::Instance().Start(std::move(sources));
    ASSERT_TRUE(ScriptLayer::Instance().IsRunning());
  }

  // Reading empties the journal in Lua, so a second call tells just what was added since the
  // first. Entries come in the order they were written, joined by ", ".
  static std::string Journal() { return CallScript("Journal").Text(); }
};

TEST_F(HotFix, AReplacementRunsInAMethodsPlaceWithItsObjectAndArgumentsAndGivesItsResult) {
  ItemModel& bag = ItemModel::Instance();
  // Both values are read before the layer starts: the count to compare with once the layer is
  // gone, the key to have an owned item whose removal can be watched.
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
  // For ids other than 601 the replacement adds 1000 to the own body's count, so a count of 0
  // comes out as 1000. The inner ItemModel.GetNumByID has to reach the C++ body; if it came back
  // to the replacement, it would call itself without end.
  EXPECT_GE(bag.GetNumByID(4001), 1000);

  UIFaceManager::Show();
  player.Click("GameButton_Profile");
  player.Click("GameButton_EditName");
  // Aldric is typed, but the replaced AcceptName returns "Scripted", and that is what the model
  // holds once the reply has come.
  player.Type("InputField_Name", "Aldric");
  player.Click("GameButton_Notarize");
  player.WaitFor<msg::SCChangeName>();
  EXPECT_EQ(PlayerModel::Instance().Name(), "Scripted");

  msg::SCItemChange change;
  change.addDel(kept);
  // The replacement writes to the journal and does not call the own body, so the deletion is not
  // applied and the item stays. `self` prints as nil because this handler has no object.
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
  // The same message that left the bag alone above now removes the item, since the handler's own
  // body is back.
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
    Fix.replaces["MessageQueueManager.SortMessage"] = function(self, t1, t2) return t2 - t1 end
    -- What the presenter is given to read, by type.
    Fix.replaces["MessageQueueManager.GetMsgDataDict"] = function(self)
      return { [7] = { "seven", 3 } }
    end)");

  EXPECT_TRUE(VersionCompatibilityModel::Instance().VersionCompare(""));
  ChatWaitManager::Instance().Update();
  EXPECT_EQ(Journal(), "compare , chat wait");
  // 7 - 5 = 2: the arguments keep their order, and a static method is replaced in the same way as
  // an object's.
  EXPECT_EQ(MessageQueueManager::SortMessage(5, 7), 2);
  const auto data = MessageQueueManager::Instance().GetMsgDataDict();
  ASSERT_EQ(data.size(), 1u);
  // Lua's list positions 1 and 2 arrive as 0 and 1, while 7 stays a key.
  EXPECT_EQ(data.at(7).at(0).As<std::string>(), "seven");
  EXPECT_EQ(data.at(7).at(1).As<int>(), 3);
}

// A handler without a body of its own answers to its own name, while a replacement by message still
// comes first; the war's replies reach the alliance model's appliers, which have none either.
TEST_F(HotFix, HandlersWithoutABodyAnswerToTheirNamesAndStillToTheirMessages) {
  // One list drives the test: an entry gives the name to replace, the message to push and, in the
  // order of adding, its line in the journal. Pointers to the base let messages of different types
  // share the list.
  std::vector<std::pair<std::string, std::unique_ptr<msg_base>>> handled;
  const auto add = [&]<class Message>(const char* name, Message message) {
    handled.emplace_back(name, std::make_unique<Message>(std::move(message)));
  };
  add("SCAccountHandler.OnSCMsgFill", msg::SCMsgFill());
  add("SCAccountHandler.OnSCAccountLoginQueue", msg::SCAccountLoginQueue());
  add("SCAccountHandler.OnSCChangeHumanImage", msg::SCChangeHumanImage());
  add("SCAccountHandler.OnSCCanBuyVip", msg::SCCanBuyVip());
  add("SCAccountHandler.OnSCPushClientReload", msg::SCPushClientReload());
  add("SCCommonHandler.OnSCBonusInfo", msg::SCBonusInfo());
  add("SCCommonHandler.OnSCKick", msg::SCKick());
  add("SCCommonHandler.OnSCReconnectResult", msg::SCReconnectResult());
  add("SCCommonHandler.OnSCGameError", msg::SCGameError());
  add("SCCommonHandler.OnSCShowZenkSdkButton", msg::SCShowZenkSdkButton());
  add("SCHeroHandler.OnSCSaveHeroTeam", msg::SCSaveHeroTeam());
  add("SCHeroHandler.OnSCSaveHeroTeamNew", msg::SCSaveHeroTeamNew());
  add("SCHeroHandler.OnSCSaveHeroTeamCancel", msg::SCSaveHeroTeamCancel());
  add("SCResourceHandler.OnSCFuncNeedResource", msg::SCFuncNeedResource());
  add("SCMineHandler.OnSCMineBattle", msg::SCMineBattle());
  msg::SCNewMineApear mine;
  mine.setMineId(42);
  add("SCMineHandler.OnSCNewMineApear", mine);
  add("SCLeagueHandler.OnSCLeagueBossInfo", msg::SCLeagueBossInfo());
  add("AllianceModel.SCSetJoinWar", msg::SCSetJoinWar());
  add("AllianceModel.SCAttackTarget", msg::SCAttackTarget());
  add("AllianceModel.SCObtainCountReward", msg::SCObtainCountReward());
  add("AllianceModel.SCReleaseLock", msg::SCReleaseLock());

  std::string install = R"(
    -- By the message, as before; it leaves the rest to the handler.
    Fix.replaces["SCKick"] = function(kick) table.insert(journal, "SCKick") return false end
    Fix.replaces["AllianceModel.CSAttackTarget"] = function(self, target)
      table.insert(journal, "attack " .. target)
    end
  )";
  std::vector<std::string> expected;
  for (const auto& [name, message] : handled) {
    install += fmt::format(
        "Fix.replaces['{0}'] = function(self, message)\n"
        "  assert(message)\n"
        "  table.insert(journal, '{0}' .. (self and ' of its model' or ''))\n"
        "end\n",
        name);
    // This message is hooked twice. The hook by message runs first and returns false, so the
    // handler's hook runs as well and one push leaves two lines.
    if (name == "SCCommonHandler.OnSCKick") expected.emplace_back("SCKick");
    expected.push_back(name + (name.starts_with("AllianceModel") ? " of its model" : "") +
                       (name.ends_with("Apear") ? " 42" : ""));
  }
  // Assigned after the loop's general version and under the same key, so this one stands. Printing
  // mineId, 42 here, shows that the handler gets the message that was pushed.
  install += R"(
    Fix.replaces["SCMineHandler.OnSCNewMineApear"] = function(self, message)
      table.insert(journal, "SCMineHandler.OnSCNewMineApear " .. message.mineId)
    end)";
  StartLayer(install);
  for (const auto& [name, message] : handled) player.Push(*message);
  player.Settle();
  AllianceModel::CSAttackTarget(7);
  expected.emplace_back("attack 7");
  EXPECT_EQ(Journal(), fmt::format("{}", fmt::join(expected, ", ")));

  // Without the layer nothing is asked to attack.
  ScriptLayer::Instance().Release();
  // The journal went with the layer, so the requests that reached the test server are what can be
  // looked at now.
  AllianceModel::CSAttackTarget(7);
  player.Settle();
  EXPECT_TRUE(player.Server().Requests<msg::CSAttackTarget>().empty());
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

  // 600 becomes 601 and 7 becomes 8, and 601 - 8 = 593. Called from another method's replacement,
  // GetNumByID answers through its own replacement. The 99 from ClearNewState is dropped.
  EXPECT_EQ(MessageQueueManager::SortMessage(600, 7), 593);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(40), 41);
}

TEST_F(HotFix, AFailingReplacementIsLoggedAndTheMethodsOwnBodyRuns) {
  const int own_count = ItemModel::Instance().GetNumByID(601);
  StartLayer(R"(
    Fix.replaces["ItemModel.GetNumByID"] = function(self, id) error("broken") end)");
  // The error is announced before the call that logs it. The result must equal the count taken
  // before the hook was in place.
  ExpectError("broken");
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), own_count);
}

// The class and the method are joined by a dot; return type, outer namespaces, template arguments,
// parameters and trailing text fall away. Some inputs have brackets that would mislead a plain
// search: "(anonymous namespace)" opens a parenthesis before the parameter list, and
// std::function<void (int)> nests one inside it.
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
