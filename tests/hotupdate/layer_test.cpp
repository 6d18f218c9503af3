/*
 * Runs the script layer inside a played game and checks what changed scripts may do to windows,
 * hooks and messages. Each changed set of sources starts from the game's own scripts with a module
 * appended. It reaches the layer either as a bundle published on the sandbox server and fetched by
 * a restart and login, or directly through Release and Start. Results are read back from window
 * texts or by calling a global script function, so the modules keep their findings in globals.
 */
#include "assets/download/path_manager.h"
#include "engine/storage/files.h"
#include "hotupdate/message_adapter.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/session.pb.h"
#include "sandbox/server/http/update_service.h"
#include "tests/support/played_game.h"
#include "tests/support/random_message.h"
#include "ui/framework/face_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using ScriptedGame = PlayedGame;

// The running layer with one more module, which may define the table Fix.
BundleEntries SourcesWith(const std::string& module) {
  BundleEntries sources = ReadScriptSources();
  // Fix is defined ahead of the module, so the module can fill Fix.replaces straight away.
  // GetTypeNeedFixed is redefined last and names the game's own fixes as well as Fix.
  sources["main.lua"] += "\nFix = { replaces = {} }\n" + module + R"(
    function hot.hotApp.GetTypeNeedFixed() return { "Hot_Project.BattleFixes", "Fix" } end)";
  return sources;
}

TEST_F(ScriptedGame, TheMenuOpensTheBagAlsoAfterTheLayerRestarts) {
  for (int start = 0; start < 2; ++start) {
    UIFaceManager::Show();
    player.Click("GameButton_bag");
    player.Click("Toggle_Battle");
    EXPECT_TRUE(player.Sees("Cell_601"));
    EXPECT_FALSE(player.Sees("Cell_4001"));
    // ReadHotFix restarts the layer and closes the open bag, so the second pass starts from a
    // closed window and goes through the restarted scripts.
    ReadHotFix();
    EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_BAG));
  }
}

TEST_F(ScriptedGame, ADownloadedScriptChangesAWindowAndATamperedOneIsRefused) {
  // The local keeps the former OnOpen, so the window fills itself first and the new title is
  // written over its own. TITLE is looked up when the window opens.
  const std::string marked = R"(
    local open = Hot_Project.Window_Bag.OnOpen
    function Hot_Project.Window_Bag:OnOpen()
      open(self)
      self.view:Child("Text_Title"):SetText(TITLE)
    end)";
  const auto bundle = [&](const std::string& title) {
    return PackBundle(SourcesWith("TITLE = '" + title + "'" + marked));
  };
  // This bundle differs from the published one only in its title, and it is written straight to
  // disk without passing through the server. Reading "Bag" afterwards shows that neither
  // "Tampered" nor the earlier "Updated" is in force.
  const std::string tampered = bundle("Tampered");
  player.Server().Updates().PublishBundle(ScriptBundleName(), bundle("Updated"));
  player.Restart();
  player.LogIn();
  player.Open(WindowType::WINDOW_BAG);
  EXPECT_EQ(player.TextOf("Text_Title"), "Updated");

  WriteFileAtomically(CPathManager::Instance().outerResourcesPath + "/" + ScriptBundleName(),
                      tampered);
  ExpectError("script bundle is refused");
  ReadHotFix();
  player.Open(WindowType::WINDOW_BAG);
  EXPECT_EQ(player.TextOf("Text_Title"), "Bag");
}

TEST_F(ScriptedGame, ALayerThatHoldsTheGameIsSetAsideUntilAnotherArrives) {
  // Eight lazy repeats over sixty letters with no b to find make the matcher try every split,
  // about seven billion from the first position alone. All of it happens inside one library call.
  constexpr const char* kHang = "('a'):rep(60):find('.-.-.-.-.-.-.-.-b')";
  // The hang stands before the call to the former Init, so this layer never gets through its
  // start.
  const std::string frozen_start = fmt::format(R"(
    local init = hot.hotApp.Init
    function hot.hotApp.Init() {} init() end)",
                                               kHang);
  // This one starts normally and changes the title, and hangs only when the test calls Hang.
  const std::string hangs_later = fmt::format(R"(
    TITLE = 'Updated'
    function Hang() {} end
    local open = Hot_Project.Window_Bag.OnOpen
    function Hot_Project.Window_Bag:OnOpen()
      open(self)
      self.view:Child("Text_Title"):SetText(TITLE)
    end)",
                                              kHang);
  // Going back closes the bag, so that the next call opens it afresh and runs OnOpen again.
  const auto title = [&] {
    player.Open(WindowType::WINDOW_BAG);
    const std::string text = player.TextOf("Text_Title");
    player.Back();
    return text;
  };

  ExpectError("too long");
  ExpectError("set aside");
  player.Server().Updates().PublishBundle(ScriptBundleName(),
                                          PackBundle(SourcesWith(frozen_start)));
  // The server goes on offering the same frozen bundle, so the second start shows that it stays
  // set aside: the layer runs and the bag has its usual title.
  for (int start = 0; start < 2; ++start) {
    player.Restart();
    player.LogIn();
    EXPECT_TRUE(ScriptLayer::Instance().IsRunning());
    EXPECT_EQ(title(), "Bag");
  }

  player.Server().Updates().PublishBundle(ScriptBundleName(), PackBundle(SourcesWith(hangs_later)));
  player.Restart();
  player.LogIn();
  EXPECT_EQ(title(), "Updated");
  // The interrupted call yields nil, and one step later the layer has stopped. The next start
  // gives "Bag", although this bundle had worked before it hung.
  EXPECT_TRUE(CallScript("Hang").IsNil());
  player.Step();
  EXPECT_FALSE(ScriptLayer::Instance().IsRunning());
  player.Restart();
  player.LogIn();
  EXPECT_EQ(title(), "Bag");
}

TEST_F(ScriptedGame, ScriptsTakeOverHooksAndMessagesAndNestedWindowsKeepTheirOverrides) {
  // Both windows share the class Probe and tell themselves apart by id. Window 1 writes its entry
  // before it shows window 2 from inside its own OnOpen, and the id check keeps window 2 from
  // opening another. The hook calls view:OnOpen(), which has to reach the replaced method and not
  // the hook again.
  BundleEntries sources = SourcesWith(R"(
    journal = {}
    function Journal() return table.concat(journal, " ") end
    Fix.replaces["Window_TwiceNotarizeScript.OnOpen"] = function(view)
      view:OnOpen()
      table.insert(journal, "hook")
    end

    Probe = {}
    function Probe:OnOpen()
      self.view:OnOpen()
      table.insert(journal, self.view:ToString() .. self.view:Id())
      if self.view:Id() == 1 then WindowManager.ShowWindow(2) end
    end
    Handler = {}
    function Handler:Register()
      self.handler:RegIL(Messages.Id("SCLoginResult"), function(reply)
        table.insert(journal, reply.resultCode)
      end)
    end
    function hot.hotApp.Init()
      for id = 1, 2 do
        WindowManager.RegistWindow({
          Id = id, Level = id, hotClassName = "Probe", ResourcePath = "Theme/Dialog" })
      end
      MessageManger.NewHandler("Handler"):Register()
    end)");
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));

  player.Open(1);
  player.WaitForWindow(2);
  player.Open(WindowType::Window_TwiceNotarize, TwiceNotarizeParam{});
  msg::SCLoginResult reply;
  reply.setResultCode(7);
  player.Push(reply);
  // Opening window 1 gives "Probe1 Probe2", the dialog adds "hook", and the pushed reply adds its
  // code 7.
  EXPECT_EQ(CallScript("Journal").Text(), "Probe1 Probe2 hook 7");
}

TEST_F(ScriptedGame, AReplacedMessageReachesTheScriptWithTheFieldsThatItCarries) {
  const std::vector<std::string> kinds = {"SCBattleLogUpdate", "SCMineBattle", "SCGainRanking",
                                          "SCRaidContestLogUpdate"};
  std::string module = "seen = {}\nfunction Seen(kind) return seen[kind] end\n";
  for (const std::string& kind : kinds) {
    // Each replacement encodes the message as the script sees it and stores the text under the
    // message's kind, where Seen finds it.
    module += fmt::format(
        "Fix.replaces.{0} = function(m) seen.{0} = Messages.Encode('{0}', m) return true end\n",
        kind);
  }
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(SourcesWith(module));

  for (uint64_t seed = 1; seed <= 3; ++seed) {
    for (const std::string& kind : kinds) {
      const int id = MessageKindNamed(kind).id;
      const std::unique_ptr<msg_base> message = NewMessage(id);
      // Some fields, at any depth, are left out, and a left-out required number reads as zero.
      FillRandomly(*message, seed, 0.5);
      // The expected message makes the same trip into script form and back, so a left-out required
      // number is zero on both sides of the comparison.
      const std::unique_ptr<msg_base> expected = NewMessage(id);
      FillMessage(MessageToScript(*message), *expected);
      player.Push(*message);
      player.Settle();
      EXPECT_EQ(CallScript("Seen", kind).Text(), EncodeMessage(*expected)) << kind << " " << seed;
    }
  }
}

}  // namespace
