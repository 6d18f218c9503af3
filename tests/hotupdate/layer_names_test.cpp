// What the layer calls, reads and sets by name on the client, called as the layer calls it, and the
// steps of the client that do something only when the layer gives them a body.

#include "app/game_loop.h"
#include "artifacts/model/artifact_model.h"
#include "artifacts/params.h"
#include "assets/download/data_folder.h"
#include "assets/download/download_task.h"
#include "assets/effects/effect_object.h"
#include "assets/startup/progress_item.h"
#include "config/game_config.h"
#include "config/tables/conf_craft_formula.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "mines/params.h"
#include "player/model/player_info_model.h"
#include "player/ui/energy/refill_windows.h"
#include "production/model/craft_model.h"
#include "production/params.h"
#include "protocol/chat.pb.h"
#include "sandbox/server/http/http_server.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/units.h"
#include "shop/params.h"
#include "social/model/new_chat_model.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "troops/model/troop_model.h"
#include "troops/params.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::ElementsAre;

using testing::HasSubstr;

// Adds to the played game a way to restart the layer with a test's own script functions, which the
// test then runs through CallScript.
class LayerNames : public PlayedGame {
 protected:
  // The running layer, started anew with `code` added to its main module. The code may add
  // replacements to Fix.replaces.
  static void StartWith(const std::string& code) {
    // The sources are read afresh at each start, so a second StartWith in a test does not carry
    // the code of the first.
    BundleEntries sources = ReadScriptSources();
    // The order matters: the replaces table exists before the test's code fills it, and
    // GetTypeNeedFixed is set last, naming that table after the two modules of the layer. A
    // replacement put there takes effect only because its table is in this list.
    sources["main.lua"] += "\nFix = { replaces = {} }\n" + code + R"(
      function hot.hotApp.GetTypeNeedFixed()
        return { "Hot_Project.BattleFixes", "Hot_Project.ShopFixes", "Fix" }
      end)";
    ScriptLayer::Instance().Release();
    ScriptLayer::Instance().Start(std::move(sources));
  }

  // The caller destroys the result, which has no window to close it.
  static Ref<Node> Build(std::string_view xml) {
    return Template::Parse(xml, "test.xml")->Instantiate(Service<Scene>().Root());
  }
};

// While the layer's table is set as the instance, the client's Tr goes through its
// GetLanguageText. A look-up made inside that function must reach the client's own table, or it
// would call itself without end.
TEST_F(LayerNames, TheLanguageInstanceThatTheLayerSetsAnswersTheClientsLookUps) {
  constexpr const char* kKey = "raid_land_report_desc_010";
  // Read before the layer sets an instance, as the text to compare with.
  const std::string own = Tr(kKey);
  // The client's instance is kept in a local while the module loads, before Bracket replaces it.
  // Its GetLanguageText is called with a dot in Bracket and with a colon in Own, and has to answer
  // both ways.
  StartWith(R"(
    local own = LanguageManager.Instance
    function Bracket()
      LanguageManager.Instance = { tag = 'layer', GetLanguageText = function(self, key, ...)
        if key == 'game_about_account_001' then return nil end
        -- A look-up made from here is the table's.
        return '[' .. Tr(key, ...) .. '|' .. own.GetLanguageText(key, ...) .. ']'
      end }
    end
    function Tag() return LanguageManager.Instance.tag end
    function Unset() LanguageManager.Instance = nil end
    function Own() LanguageManager.SetInstance(own) return own:GetLanguageText('raid_land_report_desc_010') end)");
  CallScript("Bracket");
  // The text comes twice, once from Tr and once from the kept instance, each without brackets of
  // its own.
  EXPECT_EQ(Tr(kKey), "[" + own + "|" + own + "]");
  EXPECT_EQ(CallScript("Tag").Text(), "layer") << "what was set reads back";
  // One that the layer leaves unanswered is the table's, with its arguments.
  EXPECT_THAT(Tr("game_about_account_001", 12), HasSubstr("12"));
  // The layer's function returns nil for this key, so the client falls back to its own text and
  // still fills in the 12.
  EXPECT_EQ(Tr("game_about_account_001", 12),
            LanguageManager::Instance().OwnLanguageText("game_about_account_001", {{12}}));

  CallScript("Unset");
  EXPECT_EQ(Tr(kKey), own);
  EXPECT_TRUE(CallScript("Tag").IsNil()) << "the client's own instance again";
  EXPECT_EQ(CallScript("Own").Text(), own) << "the client's own instance, set back";
  EXPECT_EQ(Tr(kKey), own);
  // The table is set once more so that the release happens while the layer is answering.
  CallScript("Bracket");
  ScriptLayer::Instance().Release();
  EXPECT_EQ(Tr(kKey), own) << "a released layer answers nothing";
}

// Windows are registered both with separate arguments and with one table. Both forms have to give
// the same kind of group, and both groups have to go when the layer is released.
TEST_F(LayerNames, AWindowGroupIsRegisteredWithItsMembers) {
  constexpr int kGroup = 9100;
  // The first registration of an id wins, so the id has to be free for this test to mean anything.
  ASSERT_FALSE(WindowManager::HasWindow(kGroup));
  // The second call for 9100 must change nothing. The open list is passed as 1103, 1101 for
  // members of that group and is read back through the group's id.
  StartWith(R"(
    function Group()
      WindowManager.RegistWindow(9100, { 1101, 1102, 1103 }, '', '', false, false, 0, false, 2)
      WindowManager.RegistWindow(9100, { 1104 }, '', '', false, false, 0, false, 2)
      WindowManager.RegistWindow({ Id = 9101, windowList = { 1105 }, Level = 3 })
      WindowManager.SetWindowOpenList({ 1103, 1101 }, true)
      return { WindowManager.IsWindowGroup(9100), WindowManager.GetRealWindowId(1102),
               WindowManager.GetOpenList(9100) }
    end)");
  const ScriptValue seen = CallScript("Group");
  EXPECT_TRUE(seen.AsTable().items.at(0).IsTrue());
  // Asking for the real window of the member 1102 gives the group that holds it.
  EXPECT_EQ(seen.AsTable().items.at(1).Integer(), kGroup);
  // The list comes back as 1101, 1103, not in the order in which it was passed.
  EXPECT_EQ(FromScript<std::vector<int>>(seen.AsTable().items.at(2)), (std::vector{1101, 1103}));

  // The first registration of an id holds.
  const Ptr<WindowData> group = WindowManager::GetWindowData(kGroup);
  // 1104 came with the second registration of the same id and must not have joined.
  EXPECT_THAT(group->FullList, ElementsAre(1101, 1102, 1103));
  EXPECT_EQ(group->Level, 2);
  EXPECT_FALSE(group->isHot);
  EXPECT_THAT(WindowManager::GetWindowData(9101)->FullList, ElementsAre(1105));
  EXPECT_EQ(WindowManager::GetWindowData(9101)->Level, 3);

  // The groups belong to the layer that registered them.
  ScriptLayer::Instance().Release();
  EXPECT_FALSE(WindowManager::HasWindow(kGroup));
  EXPECT_FALSE(WindowManager::HasWindow(9101));
}

TEST_F(LayerNames, TheDownloadQueueSavesOnlyInsideTheDataFolder) {
  player.Server().Http().AddRoute(
      "/layer/file", [](const sandbox::HttpCall&) { return sandbox::HttpReply{200, "news"}; });
  // Outside turns a refusal into its message with pcall, so the test can read the reason. A path
  // that was wrongly accepted would come back as 'queued' and fail the comparison.
  StartWith(R"(
    local task
    function Fetch(url)
      task = DownloadManager.Download(url, AppPersistentDataPathFileHelper.BasePath() .. 'layer/news.txt')
      return task:state()
    end
    function Polled() return { task:state(), task:savePath(), task:downloadFailCount() } end
    function Outside(url, path)
      local ok, error = pcall(DownloadManager.Download, url, path)
      return ok and 'queued' or tostring(error)
    end)");
  const std::string url = player.Server().Http().Origin() + "/layer/file";
  // Download only queues the task. Its state is still None when the same script call returns.
  EXPECT_EQ(CallScript("Fetch", url).Integer(), static_cast<int>(DownloadState::None));
  // The state is polled through the layer, on the task object that the script kept.
  player.WaitUntil([] {
    return CallScript("Polled").AsTable().items.at(0).Integer() ==
           static_cast<int>(DownloadState::Succeed);
  });
  const ScriptValue polled = CallScript("Polled");
  const std::string saved = AppPersistentDataPathFileHelper::FullPath("layer/news.txt");
  // The script joined BasePath() and the relative path itself. The result must be the same path
  // that FullPath gives.
  EXPECT_EQ(polled.AsTable().items.at(1).Text(), saved);
  EXPECT_EQ(polled.AsTable().items.at(2).Integer(), 0);
  EXPECT_EQ(ReadFile(saved), "news");

  const std::string base = AppPersistentDataPathFileHelper::BasePath();
  // The first path is plainly elsewhere, but the other two begin with the data folder, so
  // comparing the start of the text is not enough. The last goes down into layer and then up
  // twice, which ends one folder above the base.
  for (const std::string& outside :
       {std::string("/tmp/news.txt"), base + "../news.txt", base + "layer/../../news.txt"}) {
    EXPECT_THAT(CallScript("Outside", url, outside).Text(), HasSubstr("not in the data folder"))
        << outside;
  }
}

TEST_F(LayerNames, AProgressItemLoadsWhatTheLayerAsksAndAStopwatchKeepsItsBudget) {
  // The listener is added before Start, otherwise the change to Run would be missed. Three names
  // are asked for in two groups of the same type, and one of them does not exist.
  StartWith(R"(
    local item
    statuses = {}
    function Load()
      item = ProgressItem_LoadAssetsAsync.New(
        { { AssetType = 9, FileNames = { 'Hero_leveup_boom', 'No_such_effect' } },
          { AssetType = 9, FileNames = { 'Hero_leveup_baofa' } } }, nil)
      item:OnStatusChange(function(changed) statuses[#statuses + 1] = changed:Status() end)
      item:Start(false)
    end
    function Loaded()
      return { item:Status(), item:Progress(), item:failedFileNames(), statuses }
    end
    local watch
    function Watch() watch = StopwatchItem.New(50) return watch:CheckTimeOver() end
    function Over() return watch:CheckTimeOver() end
    function Again() watch:ResetAndStart() return watch:CheckTimeOver() end)");
  // One effect is meant to be missing, so errors are allowed before the load begins.
  AllowErrors();
  CallScript("Load");
  player.WaitUntil([] {
    return CallScript("Loaded").AsTable().items.at(0).Integer() ==
           static_cast<int>(ProgressItemStatus::Finished);
  });
  // Kept under a name because loaded refers to the items of its table.
  const ScriptValue result = CallScript("Loaded");
  const auto& loaded = result.AsTable().items;
  // A file that failed counts as done: the progress reaches 1 and the status Finished, with the
  // name listed among the failures.
  EXPECT_DOUBLE_EQ(loaded.at(1).Number(), 1);
  EXPECT_THAT(FromScript<std::vector<std::string>>(loaded.at(2)), ElementsAre("No_such_effect"));
  // The listener hears one change to Run and one to Finished, and nothing for single files or for
  // the failure.
  EXPECT_THAT(FromScript<std::vector<int>>(loaded.at(3)),
              ElementsAre(static_cast<int>(ProgressItemStatus::Run),
                          static_cast<int>(ProgressItemStatus::Finished)));

  // One watch is asked three times: not over when just made, over after the wait, and not over
  // again once restarted, so ResetAndStart drops the time already passed.
  EXPECT_FALSE(CallScript("Watch").IsTrue());
  player.Wait(0.1);
  EXPECT_TRUE(CallScript("Over").IsTrue());
  EXPECT_FALSE(CallScript("Again").IsTrue());
}

// The same method name is called on two nodes built from the same template. They differ only in
// their component, EffectObject or SkeletonObject, and that decides whether a second call adds up.
TEST_F(LayerNames, TheLayerSortsAndMeasuresEffectsAndBodies) {
  const std::string particles = R"(
    <Node name="fx">
      <Particles name="Sorted" duration="2" lifetime="1" delay="0.5" rate="10">
        <Canvas order="100"/>
      </Particles>
      <Particles name="Plain" duration="0.1" lifetime="0.1"/>
    </Node>)";
  const Ref<Node> effect = Build(particles);
  effect->Add<EffectObject>();
  const Ref<Node> body = Build(particles);
  body->Add<SkeletonObject>();
  // Both nodes are given 5 and then 9. On the effect only the 5 counts, on top of the canvas
  // order: 100 + 5 = 105. On the body both count: 100 + 5 + 9 = 114.
  StartWith(R"(
    function Sort(effect, body)
      effect:setParticleSystemSortingLayerByActor(5)
      effect:setParticleSystemSortingLayerByActor(9)
      body:setParticleSystemSortingLayerByActor(5)
      body:setParticleSystemSortingLayerByActor(9)
      return ParticleManagers.GetParticleTimeLength(effect)
    end
    function Flatten(effect) effect:setParticleSystemSortingLayerByActor2(22) end)");
  const auto order = [](const Ref<Node>& node, std::string_view part) {
    return node->Child<ParticleEffect>(part)->SortingOrder();
  };
  // Sort has to run before the orders are read, as it also does the raising. Its return value is
  // the time length of the effect alone.
  EXPECT_FLOAT_EQ(static_cast<float>(CallScript("Sort", effect, body).Number()), 4.5F);
  EXPECT_EQ(order(effect, "Sorted"), 105) << "an effect is raised once";
  EXPECT_EQ(order(body, "Sorted"), 114) << "a body each time";
  CallScript("Flatten", effect);
  // Plain has no Canvas of its own. It ends at exactly 22, although the effect was already raised
  // in Sort.
  EXPECT_EQ(order(effect, "Plain"), 22);
  effect->Destroy();
  body->Destroy();
}

// The online time has its meaning only in the layer's replacements, while the other records are
// fields and events of the client that the layer reads, sets and raises by name.
TEST_F(LayerNames, TheLayerGivesThePlayersUnusedRecordsTheirMeaning) {
  // The stored value is doubled so that the answer can only come from the layer: 21 goes in and 42
  // comes out. The two listeners add 1 and 10, so the total tells which of them ran.
  StartWith(R"(
    local seconds = 0
    Fix.replaces['PlayerInfoModel.onlineTime'] = function(_) return seconds end
    Fix.replaces['PlayerInfoModel.SetOnlineTime'] = function(_, value) seconds = value * 2 end
    heard = 0
    function Use()
      PlayerInfoModel.SetHonorSection(3)
      PlayerInfoModel.SetLastProtectTime(1700000000000)
      PlayerInfoModel.OnLogin.Add(function() heard = heard + 1 end)
      PlayerInfoModel.OnCreatePlayer.Add(function() heard = heard + 10 end)
      PlayerInfoModel.OnLogin.Invoke()
      PlayerInfoModel.SetOnlineTime(21)
      return { PlayerInfoModel.onlineTime(), PlayerInfoModel.newTopics(), heard }
    end
    function Heard() return heard end)");
  PlayerInfoModel& info = PlayerInfoModel::Instance();
  EXPECT_EQ(info.onlineTime(), 0);
  // Set on the client's side here and read back by the script as newTopics().
  info.NewTopics("news,war");
  const ScriptValue result = CallScript("Use");
  const auto& used = result.AsTable().items;
  EXPECT_EQ(used.at(0).Integer(), 42);
  EXPECT_EQ(used.at(1).Text(), "news,war");
  // Only OnLogin was raised, so the listener of OnCreatePlayer has added nothing yet.
  EXPECT_EQ(used.at(2).Integer(), 1);
  EXPECT_EQ(info.HonorSection, 3);
  // The number does not fit in 32 bits, so it must cross from the script without being narrowed.
  EXPECT_EQ(info.lastProtectTime, 1700000000000);
  // Raised by the client this time. It reaches the listener that the layer added and brings the
  // total to 1 + 10 = 11.
  info.OnCreatePlayer.Emit();
  EXPECT_EQ(CallScript("Heard").Integer(), 11);

  ScriptLayer::Instance().Release();
  EXPECT_EQ(info.onlineTime(), 0) << "without the layer it is kept nowhere";
}

TEST_F(LayerNames, AWindowThatTheLayerOpensTakesItsParameterFromATable) {
  // The layer names the window by its number and passes a plain table. The client has to turn it
  // into the parameter type that this window reads.
  StartWith("function Refill(item) WindowManager.ShowWindow(1113, { itemId = item }) end");
  CallScript("Refill", 4001);
  player.WaitForWindow(WindowType::Window_AddVit);
  const Payload& data = WindowManager::GetWindow(WindowType::Window_AddVit)->Data();
  EXPECT_EQ(data.As<AddVitParam>().itemId, 4001);
  // The table did not name this field, so it keeps its default.
  EXPECT_EQ(data.As<AddVitParam>().mineTeamId, 0);

  // A dialog's actions are the layer's functions.
  player.Back();
  // The enum comes as the number 2 and the action as a script function. Both have to be converted
  // to the types of the dialog's parameter.
  StartWith(R"(
    used = false
    function OutOfEnergy()
      WindowManager.ShowWindow(4108, { Type = 2, TitleText = 'No energy', LeftText = 'Refill',
                                       OnLeftClick = function() used = true end })
    end
    function Used() return used end)");
  CallScript("OutOfEnergy");
  player.WaitForWindow(WindowType::Window_MineOutOfEnergy);
  const auto& dialog = WindowManager::GetWindow(WindowType::Window_MineOutOfEnergy)
                           ->Data()
                           .As<MineOutOfEnergyParam>();
  EXPECT_EQ(dialog.TitleText, "No energy");
  EXPECT_EQ(dialog.Type, MineTwiceNotarizeType::Two);
  // The action is called straight from the parameter, without a click, and runs the script
  // function that sets used.
  dialog.OnLeftClick();
  EXPECT_TRUE(CallScript("Used").IsTrue());

  // A field of the wrong kind opens nothing.
  WindowManager::HideWindow(WindowType::Window_MineOutOfEnergy);
  StartWith("function Refill() WindowManager.ShowWindow(1113, { itemId = 'many' }) end");
  // The expected message has to be announced before the call that causes it.
  ExpectError("Refill");
  CallScript("Refill");
  // Gives a window that was wrongly accepted the time to open, so that the check below means
  // something.
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_AddVit));
}

// The show holds two tokens and stays open until the layer plays them. Then it closes by itself
// and runs its callback.
TEST_F(LayerNames, TheLayerFliesTheResourceTokensOfTheTroopShow) {
  const TroopPtr troop = TroopModel::Instance().GetAllValues().front();
  int closed = 0;
  // A kind that the client does not play: the show waits for the layer.
  player.Open(
      WindowType::Window_TroopAnimation,
      TroopAnimationParam{.TroopData = troop,
                          .ReqBaseDatas = {{1, 100, IconType::Token}, {2, 5, IconType::Token}},
                          .OpenTroopAnimationType = static_cast<OpenTroopAnimationType>(3),
                          .CallBack = {Owner::Forever(), [&] { ++closed; }}});
  // The layer reaches the open window by its number and calls its method. Tokenindex counts the
  // tokens: 0 before the flight and 2 after it.
  StartWith(R"(
    function Fly() WindowManager.GetWindow(11260):setTroopGradeUpAnimation() end
    function Flown() return WindowManager.GetWindow(11260):Tokenindex() end)");
  // The wait shows that the window does not close without the layer.
  player.Wait(3);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_TroopAnimation));
  EXPECT_EQ(CallScript("Flown").Integer(), 0);
  CallScript("Fly");
  player.WaitUntil([] { return !WindowManager::IsOpen(WindowType::Window_TroopAnimation); },
                   "the end of the show", 10);
  // The callback runs once for the whole show, not once for each token.
  EXPECT_EQ(closed, 1);
  // The window's object still answers the layer after it has closed.
  EXPECT_EQ(CallScript("Flown").Integer(), 2);
}

TEST_F(LayerNames, TheLayerReadsTheChatAndShowsItsLatestLine) {
  NewChatModel& chat = NewChatModel::Instance();
  // Latest returns nil unless the login has succeeded and no request is needed, so both flags are
  // set by hand here and below.
  chat.isChatLoginResult = true;
  msg::DPelChatMessageInfo line;
  line.setContent("To the walls!");
  line.mutable_uidinfo()->setName("Brenna");
  chat.mainUIChatMsgList = {line};
  chat.isNeedRequest = false;
  // The row is built by itself with the two children that it needs, outside of any chat window.
  const Ref<Node> row = Build(R"(
    <Row name="Item" size="980 44"><ChatListItemMain/>
      <Image name="icon" size="40"/><Label name="mNameText" flex="1"/>
    </Row>)");
  // The script counts from 1 and the row from 0, so the last line goes in as lines[#lines] with
  // the index #lines - 1. With one line that is lines[1] and 0.
  StartWith(R"(
    function Latest(row)
      if not NewChatModel.isChatLoginResult() or NewChatModel.isNeedRequest() then return nil end
      local lines = NewChatModel.mainUIChatMsgList()
      row:SetItemData(lines[#lines], #lines - 1, false)
      row:ShowText()
      return { NewChatModel.roomType(), lines[1].content }
    end)");
  const ScriptValue seen = CallScript("Latest", row);
  // Nil would mean that a flag was read wrongly, and the items below could not be read.
  ASSERT_FALSE(seen.IsNil());
  EXPECT_EQ(seen.AsTable().items.at(0).Integer(), chat.roomType);
  EXPECT_EQ(seen.AsTable().items.at(1).Text(), "To the walls!");
  EXPECT_THAT(row->Child<Label>("mNameText")->Text(), HasSubstr("To the walls!"));
  row->Destroy();
}

// The build settings are read as the client holds them, and cannot be set; the map's two gesture
// flags are shared both ways.
TEST_F(LayerNames, TheLayerReadsTheBuildSettingsAndTheMapsGestureFlags) {
  StartWith(R"(
    function Settings()
      local settings = GameConfigManager.Instance
      return { settings.TestPattern, settings.CurrentServerPath, settings.ServerPathValue }
    end
    function ChangeSettings() GameConfigManager.Instance = { TestPattern = true } end
    function Flags() return { ScreenMoveCtl.isElementOperate, ScreenMoveCtl.isClickElement } end
    function Operate(on) ScreenMoveCtl.isElementOperate = on end)");
  // A reference to the live settings. The path is changed after the layer has started, and the
  // script must still see the new value.
  GameConfig& own = GameConfigManager::Instance();
  own.CurrentServerPath = "127.0.0.1:8780";
  const ScriptValue settings = CallScript("Settings");
  EXPECT_EQ(settings.AsTable().items.at(0).IsTrue(), own.TestPattern);
  EXPECT_EQ(settings.AsTable().items.at(1).Text(), "127.0.0.1:8780");
  EXPECT_EQ(settings.AsTable().items.at(2).Integer(), static_cast<int>(own.ServerPathValue));
  // Remembered so that the refused change can be shown to have left the setting alone.
  const bool test_pattern = own.TestPattern;
  ExpectError("can be read, not set");
  CallScript("ChangeSettings");
  EXPECT_EQ(GameConfigManager::Instance().TestPattern, test_pattern);

  // The two flags get opposite values, so a mix-up of their names would show.
  ScreenMoveCtl::isElementOperate() = false;
  ScreenMoveCtl::isClickElement() = true;
  const ScriptValue flags = CallScript("Flags");
  EXPECT_FALSE(flags.AsTable().items.at(0).IsTrue());
  EXPECT_TRUE(flags.AsTable().items.at(1).IsTrue());
  // The script writes the flag in both directions and the client reads it each time. It ends as
  // false, so the map is not left in a gesture.
  CallScript("Operate", true);
  EXPECT_TRUE(ScreenMoveCtl::isElementOperate());
  CallScript("Operate", false);
  EXPECT_FALSE(ScreenMoveCtl::isElementOperate());
}

// Each step runs at its moment, given the object that it is a step of; a static one has none.
TEST_F(LayerNames, TheStepsWithoutABodyRunWhenTheLayerGivesThemOne) {
  // The second value says whether the step is given an object. The replacement built from it below
  // asserts exactly that.
  const std::pair<const char*, bool> kSteps[] = {
      {"Window_BuyGiftBagScript.InitData", true},
      {"Window_BuyGiftBagScript.UpdateData", true},
      {"AllianceSearchScript.UpdateData", true},
      {"AllianceIconItemScript.Start", true},
      {"Window_AllianceNoticeScript.UpdateData", true},
      {"TalentItemTipsScript.OnClose", true},
      {"Window_ArtifactLevelUpResultScript.InitData", true},
      {"Window_ArtifactLevelUpResultScript.OpenView", true},
      {"Window_ArtifactEvolveResultScript.InitData", true},
      {"Window_ArtifactEvolveResultScript.OpenView", true},
      {"Window_ArtifactEvolveScript.InitData", true},
      {"Window_AlchemyCombineShards.OnRefresh", true},
      {"Window_AlchemyLabScript.OnCraftCancelBuild", true},
      {"AlchemyLabCraftItemScript.ClickCollection", true},
      {"Window_BuildCraftConsume.CloseShopCallback", true},
      {"Window_MineOutOfEnergyScript.InitData", true},
      {"Window_MineWarRule.InitData", true},
      {"Window_MineWarRule.UpdateView", true},
      {"SettingLanguageItemScript.ReloadWebView", true},
      {"GameLoop.initFirstExcelTableData", false},
      // These the client never calls: the layer reaches them by name.
      {"ShopModel.getAward", true},
      {"ShopModel.ResetGoodsInfoBySDK", true},
      {"GiftPackageExhibitCustomized.CheckShowMessage", false},
      {"GiftPackageExhibitCustomized.AddMessage", false},
      {"GiftPackageExhibitCustomized.Show", false},
  };
  std::string install = "calls = {}\n";
  // Writes one replacement for each step, which counts its calls under the step's name. For
  // GameLoop.initFirstExcelTableData the check becomes (self ~= nil) == false. The count goes up
  // before the assertion, so a wrong self shows as a script error and not as a step that never
  // ran.
  for (const auto& [step, has_self] : kSteps) {
    install += fmt::format(
        "Fix.replaces['{0}'] = function(self) calls['{0}'] = (calls['{0}'] or 0) + 1; "
        "assert((self ~= nil) == {1}) end\n",
        step, has_self);
  }
  // The layer calls the ShopModel entries here without an object, yet their steps expect one, so
  // the client has to supply the model itself.
  StartWith(install + R"(
    function Calls(step) return calls[step] or 0 end
    function CallTheLayersOwn()
      ShopModel.getAward()
      ShopModel.ResetGoodsInfoBySDK()
      GiftPackageExhibitCustomized.CheckShowMessage()
      GiftPackageExhibitCustomized.AddMessage()
      GiftPackageExhibitCustomized.Show()
    end)");
  const auto calls = [](const char* step) { return CallScript("Calls", step).Integer(); };

  // The alchemy lab: a cancelled production, and the collect button that only the layer shows.
  player.Give([](sandbox::Player& account) { sandbox::PlaceBuilding(account, 1016, 1903); });
  // The building is placed on the server. The client's model needs to have it before at(0) below
  // asks for the first lab.
  player.Wait(1);
  const BuildingRecord lab = HomeModel::Instance().GetBuildings(eBuildingType::AlchemyLab).at(0);
  player.Open(WindowType::Window_AlchemyLab, AlchemyLabParam{lab->buildingId, lab->level, false});
  // Sent while the lab is open, since the step belongs to that window.
  NotificationManager::Instance().NotifyImmediate(ApplicationCMD::CRAFT_CANCEL_BUILD, {});
  // The click is raised on the button itself, as without the layer it is not shown and could not
  // be clicked by a player.
  player.Find<VirtualList>("Window_AlchemyLab/ScrollView")
      ->RowAt(1)
      ->Child<GameButton>("GameButton_Collection")
      ->on_click.Emit();
  WindowManager::HideWindow(WindowType::Window_AlchemyLab);

  // A production short of food goes through the gem shop, whose closing is the dialog's step.
  player.Give([](sandbox::Player& account) {
    // Charging exactly what the account holds brings its food to zero, so the production below is
    // bound to be short of it.
    account.Charge({sandbox::Goods::Food(account.Count(sandbox::Kind::kResource, sandbox::kFood))});
    account.Grant({sandbox::Goods::Item(101, 2), sandbox::Goods::Item(102, 1)});
  });
  const BuildingRecord forge = HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0);
  player.Open(WindowType::Window_BuildCraftConsume,
              BuildCraftConsumeParam{CraftConsumeType::Craft,
                                     CraftModel::Instance().GetBuildingCraft(forge->buildingId),
                                     ConfCraftFormula::Get(1)});
  // With no food left, confirming leads to the second window instead of starting the production.
  player.Click("Window_BuildCraftConsume/GameButton_Confirm");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirmForConstrust);
  // Runs the callback that the dialog handed to the shop window, which is how the dialog learns
  // that the shop has closed.
  WindowManager::GetWindow(WindowType::Window_TwiceTokenConfirmForConstrust)
      ->Data()
      .As<PayWithItemsParam>()
      .ac2();
  WindowManager::HideWindow(WindowType::Window_TwiceTokenConfirmForConstrust);
  player.Open(WindowType::Window_LanguageList);
  player.Click("SettingLanguageItem[0]");
  player.Open(WindowType::Window_MineOutOfEnergy, MineOutOfEnergyParam{});
  player.Open(WindowType::Window_MineWarRule);
  WindowManager::HideWindow(WindowType::Window_MineWarRule);
  WindowManager::HideWindow(WindowType::Window_MineOutOfEnergy);

  OpenFeaturedGiftBag(player);
  player.Open(WindowType::Window_AllianceCreated);
  player.Click("Toggle_Create");
  player.Open(WindowType::Window_AllianceNotice);
  // The tip gets a frame between being shown and being hidden, so that it is up when OnClose is
  // due.
  TipManager::ShowTalentItemTip({});
  player.Step();
  TipManager::HideAllTips();
  player.Give([](sandbox::Player& account) {
    sandbox::Artifacts::Add(account, sandbox::NewArtifact(4201), 1);
  });
  // The artifact just given is taken from the end of the model's list.
  const ArtifactPtr horn = ArtifactModel::Instance().GetArtifactDatas().back();
  // The two result windows take the same kind of parameter, and each has an InitData and an
  // OpenView among the steps.
  for (const int window :
       {WindowType::Window_ArtifactLevelUpResult, WindowType::Window_ArtifactEvolveResult}) {
    player.Open(window, ArtifactGrowthResultParam{.CurArtifactData = horn});
  }
  player.Open(WindowType::Window_ArtifactEvolve, ArtifactEvolveParam{horn});
  player.Open(WindowType::Window_AlchemyCombineShards, AlchemyCombineShardsParam{{3001}, {1}});
  // The dialog is open when the reply comes and is not hidden afterwards, because the checks at
  // the end need it.
  NotificationManager::Instance().NotifyImmediate(ApplicationCMD::AlchemyCombineShards, {});
  player.Settle();

  // Loading runs the one step in the list that the client calls without an object.
  GameLoop::LoadInitAsset();
  CallScript("CallTheLayersOwn");
  player.Settle();
  // At least once, because a step may run again when its window refreshes.
  for (const auto& [step, has_self] : kSteps) EXPECT_GE(calls(step), 1) << step;
  // The layer took the reply, so the dialog stays.
  EXPECT_TRUE(player.IsOpen(WindowType::Window_AlchemyCombineShards));

  // With the layer gone the same reply is handled by the client itself, which closes the dialog.
  ScriptLayer::Instance().Release();
  NotificationManager::Instance().NotifyImmediate(ApplicationCMD::AlchemyCombineShards, {});
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_AlchemyCombineShards));
}

}  // namespace
