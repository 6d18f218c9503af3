// What the downloaded layer calls on the application core, the stores and the summon model, called
// from Lua as the layer calls it and held against the direct call.

#include "alliance/ui/alliance_cells.h"
#include "assets/asset_resource_manager.h"
#include "assets/download/data_folder.h"
#include "assets/pools/pool_instantiater.h"
#include "assets/pools/pool_manager.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/game_version.h"
#include "assets/update/remote_resources_manager.h"
#include "battle/ui/tournament_windows.h"
#include "common/goto_util.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_sell.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "core/application_model.h"
#include "core/client_data.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/log_collector.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/quality_setting.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/template/template.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_pool_manager.h"
#include "heroes/params.h"
#include "heroes/ui/skills/hero_info_skill_handle.h"
#include "home/model/home_model.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "items/ui/award_item.h"
#include "net/message_handler.h"
#include "net/msg_handler.h"
#include "net/net_events.h"
#include "player/model/player_avatar_model.h"
#include "player/model/sc_common_handler.h"
#include "protocol/raid_contest.pb.h"
#include "protocol/system.pb.h"
#include "shop/model/gift_model.h"
#include "social/model/email_model.h"
#include "social/ui/rank/rank_rows.h"
#include "summon/model/summon_model.h"
#include "summon/ui/summon_cards.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_data.h"
#include "troops/model/troop_model.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using LayerContract = PlayedGame;

// The game's own layer, with `more` after it.
void StartLayer(const std::string& more) {
  // `more` runs at the end of main.lua, after the layer's own script, so it can use and extend
  // what that script sets up. The global functions it defines are the ones the tests call by name.
  BundleEntries sources = ReadScriptSources();
  sources["main.lua"] += more;
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));
}

// Builds the table that a Lua literal such as {sn = 3} would give, for calls that take an object's
// fields or a set of names.
ScriptValue Fields(std::initializer_list<std::pair<const char*, ScriptValue>> fields) {
  ScriptValue::Table table;
  for (const auto& [name, value] : fields) table.Set(name, value);
  return ScriptValue::OfTable(std::move(table));
}

// A value as text, the fields of a table in order, so that a copy compares equal.
std::string Show(const ScriptValue& value) {
  if (value.IsNil()) return "nil";
  if (const auto* flag = value.If<bool>()) return *flag ? "true" : "false";
  if (value.If<std::int64_t>()) return std::to_string(value.Integer());
  // Six significant digits are kept, so small rounding differences vanish, and a double of 2.0
  // reads "2" just as the whole number 2 does.
  if (value.If<double>()) return fmt::format("{:g}", value.Number());
  if (value.If<std::string>()) return '"' + value.Text() + '"';
  // A client object has no fields to show here. Two equal texts therefore say that both sides gave
  // an object, not that it is the same one.
  if (!value.If<std::shared_ptr<const ScriptValue::Table>>()) return "<object>";
  std::vector<std::string> parts;
  for (const ScriptValue& item : value.AsTable().items) parts.push_back(Show(item));
  std::vector<std::string> fields;
  // Fields are shown after the list part and sorted as text, because their order in a table
  // carries no meaning. Keys go through Show too, so a text key is quoted while 2101 stays bare,
  // as in {2101=2102}.
  for (const auto& [key, each] : value.AsTable().fields) {
    fields.push_back(Show(key) + "=" + Show(each));
  }
  std::ranges::sort(fields);
  parts.insert(parts.end(), fields.begin(), fields.end());
  return "{" + fmt::format("{}", fmt::join(parts, ",")) + "}";
}

// A case pairs a Lua expression with the value of the same call in C++. The direct values are
// taken first, while the arrays are built; then the expressions become functions Case0, Case1 and
// so on in one source, and the results are compared as text. No step of the game is made in
// between, which matters for the RunTimer readings.
TEST_F(LayerContract, ReadsWhatTheDirectCallsGive) {
  // Set before the cases are built, since these take the direct answers at once. The cases also
  // ask for names that were not set: an unknown switch reads "0", while an unknown test parameter
  // gives nil.
  ApplicationModel::Instance().SetSwitch({{"family_system_close", "1"},
                                          {"rurozuvi_boon_open", "1"},
                                          {"hero_break_34_close", "0"},
                                          {"shop_voucher_open", "1"}});
  ApplicationModel::Instance().SetAbTest({{"worldEffect", {"false"}}});
  ApplicationModel::Instance().mopubDict[2] = "0123456789abcdef";
  ClientData::Instance().SetSummonFreeTime(77);
  ClientData::Instance().SetSummonFreeTime2(1'700'000'000);
  ClientData::Instance().SetBattleHp(true);
  const int hero = HeroModel::Instance().GetAllKeys().front();

  const ApplicationModel& app = ApplicationModel::Instance();
  const CustomQualitySetting& quality = CustomQualitySetting::Instance();
  using Device = CustomQualitySetting::DeviceInfo;
  const SummonModel& summon = SummonModel::Instance();
  // C++ answers with a flag and an out parameter, Lua with one value: the data, or nil when the
  // flag is false. The expected value is put together from both.
  Ptr<const ConfSummonGroups> first;
  const bool has_first = summon.TryGetSummonFirstData(first);
  const std::pair<std::string, ScriptValue> cases[] = {
      {"LanguageManager.Instance.GetLanguageText('raid_land_report_desc_010')",
       ToScript(LanguageManager::Instance().GetLanguageText("raid_land_report_desc_010"))},
      {"LanguageManager.Instance.GetLanguageText('game_about_account_001', 12)",
       ToScript(LanguageManager::Instance().GetLanguageText("game_about_account_001",
                                                            std::array{FormatArg(12)}))},
      {"CustomQualitySetting.Instance.QualityLevel()", ToScript(quality.QualityLevel())},
      {"CustomQualitySetting.Instance.CanChangeTo(2)",
       ToScript(quality.CanChangeTo(QualityLv::high))},
      {"CustomQualitySetting.Instance.deviceInfo.Quality()",
       ToScript(quality.deviceInfo.Quality())},
      {"CustomQualitySetting.Instance.deviceInfo.isPCPlatform()",
       ToScript(CustomQualitySetting::DeviceInfo::isPCPlatform())},
      {"CustomQualitySetting.Instance.deviceInfo.isLow()", ToScript(quality.deviceInfo.isLow())},
      {"CustomQualitySetting.Instance.deviceInfo.isMedium()",
       ToScript(quality.deviceInfo.isMedium())},
      {"CustomQualitySetting.Instance.deviceInfo.isHigh()", ToScript(quality.deviceInfo.isHigh())},
      {"CustomQualitySetting.Instance.deviceInfo.isAndroidPlatform()",
       ToScript(Device::isAndroidPlatform())},
      {"CustomQualitySetting.Instance.deviceInfo.isIOSPlatform()",
       ToScript(Device::isIOSPlatform())},
      {"CustomQualitySetting.Instance.deviceInfo.IsSimulator()", ToScript(Device::IsSimulator())},
      {"CustomQualitySetting.Instance.deviceInfo.GetAvailMemory() > 0",
       ToScript(Device::GetAvailMemory() > 0)},
      {"CustomQualitySetting.Instance.deviceInfo.GetAndoridCpuQuality()",
       ToScript(Device::GetAndoridCpuQuality())},
      {"CustomQualitySetting.Instance.deviceInfo.GetAndoridGpuQuality()",
       ToScript(Device::GetAndoridGpuQuality())},
      {"CustomQualitySetting.Instance.deviceInfo.GetAndoridMemoryQuality()",
       ToScript(Device::GetAndoridMemoryQuality())},
      {"IOSDefine.GetDeviceLevel('iPad4,5')", ToScript(QualityLv::medium)},
      {"IOSDefine.GetDeviceLevel('iPhone10,3')", ToScript(QualityLv::high)},
      {"RunTimer.Instance.NowTime()", ToScript(RunTimer::Instance().NowTime())},
      {"RunTimer.Instance.UnscaledTime()", ToScript(RunTimer::Instance().UnscaledTime())},
      {"HeroModel.Length()", ToScript(HeroModel::Instance().Length())},
      {"HeroModel.GetAllKeys()", ToScript(HeroModel::Instance().GetAllKeys())},
      {fmt::format("HeroModel.ContainsKey({})", hero), ToScript(true)},
      {"HeroModel.ContainsKey(-1)", ToScript(false)},
      {"ItemModel.Length()", ToScript(ItemModel::Instance().Length())},
      {"ItemModel.GetAllKeys()", ToScript(ItemModel::Instance().GetAllKeys())},
      {"TroopModel.GetAllKeys()", ToScript(TroopModel::Instance().GetAllKeys())},
      {"ApplicationModel.GetSwitch('family_system_close')", ToScript("1")},
      {"ApplicationModel.GetSwitch('never_sent')", ToScript("0")},
      {"ApplicationModel.IsSwitchDataBack()", ToScript(true)},
      {"ApplicationModel.GetNewSpecialSwitch('family_system_close')",
       ToScript(app.GetNewSpecialSwitch("family_system_close"))},
      {"ApplicationModel.GetNewSpecialSwitch('never_sent')",
       ToScript(app.GetNewSpecialSwitch("never_sent"))},
      {"ApplicationModel.GetAbTestParam('worldEffect')",
       ToScript(app.GetAbTestParam("worldEffect"))},
      {"ApplicationModel.GetAbTestParam('never_sent')", ScriptValue()},
      {"ApplicationModel.GetMopubId(2)", ToScript("0123456789abcdef")},
      {"ApplicationModel.GetMopubId(5)", ToScript(app.GetMopubId(5))},
      {"ApplicationModel.isAdAbTestSeeAd()", ToScript(app.isAdAbTestSeeAd)},
      {"ClientData.IsEnemyHpLabel()", ToScript(true)},
      {"ClientData.GetSummonFreeTime()", ToScript(77)},
      {"ClientData.GetSummonFreeTime2()", ToScript(1'700'000'000)},
      {"ClientData.PlayerKey_MusicIsMute()", ToScript("MusicIsMute")},
      {"ClientData.PlayerKey_SoundIsMute()", ToScript("SoundIsMute")},
      {"LogUtil.allowedLevel()", ToScript(LogUtil::allowedLevel())},
      {"SummonModel.TryGetSummonFirstData()", has_first ? ToScript(first) : ScriptValue()},
      {"SummonModel.FreeDSummonInfo()", ToScript(summon.FreeDSummonInfo)},
      {"SummonModel.TopSummonInfo()", ToScript(summon.TopSummonInfo)},
      {"SummonModel.AdditionalSummonShowList()", ToScript(summon.AdditionalSummonShowList)},
      {"SummonModel.AdditionalSummonCntList()", ToScript(summon.AdditionalSummonCntList)},
      {"SummonModel.SummonResultDropTroopDic()", ToScript(summon.SummonResultDropTroopDic)},
  };
  using Getter = bool (ApplicationModel::*)() const;
  // The Lua call is formed from the text and the direct call from the member pointer, so the two
  // halves of a pair have to name the same method.
  const std::pair<const char*, Getter> getters[] = {
      {"PowerExemptionSwitch", &ApplicationModel::PowerExemptionSwitch},
      {"ColorBlindnessClose", &ApplicationModel::ColorBlindnessClose},
      {"HeroBreakThroughSwitch", &ApplicationModel::HeroBreakThroughSwitch},
      {"HeroEvolutionSwitch", &ApplicationModel::HeroEvolutionSwitch},
      {"HeroBreakThrough34Switch", &ApplicationModel::HeroBreakThrough34Switch},
      {"ShopVoucherSwitch", &ApplicationModel::ShopVoucherSwitch},
      {"OpenNewbieQuest", &ApplicationModel::OpenNewbieQuest},
      {"TournamentSwitch", &ApplicationModel::TournamentSwitch},
      {"WorldEnterEffectSwitch", &ApplicationModel::WorldEnterEffectSwitch},
      {"WorldBossSwitch", &ApplicationModel::WorldBossSwitch},
      {"GiftChainSwitch", &ApplicationModel::GiftChainSwitch},
      {"ChapterMissionSwitch", &ApplicationModel::ChapterMissionSwitch},
      {"ChampionShipSwitch", &ApplicationModel::ChampionShipSwitch},
      {"HeroFrameEffectSwitch", &ApplicationModel::HeroFrameEffectSwitch},
      {"FamilySwitch", &ApplicationModel::FamilySwitch},
      {"HeroLevelUpByItemSwitch", &ApplicationModel::HeroLevelUpByItemSwitch},
      {"HeroAscendedByItemSwitch", &ApplicationModel::HeroAscendedByItemSwitch},
      {"HeroTalentByItemSwitch", &ApplicationModel::HeroTalentByItemSwitch},
      {"HeroIheritanceOpen", &ApplicationModel::HeroIheritanceOpen},
      {"YearHeroSummonClose", &ApplicationModel::YearHeroSummonClose},
      {"TroopStart5SummonSwitch", &ApplicationModel::TroopStart5SummonSwitch},
      {"SuperElementSummonSwitch", &ApplicationModel::SuperElementSummonSwitch},
  };

  // Copied into a vector so that the getters can be added and one numbering covers both kinds of
  // case.
  std::vector<std::pair<std::string, ScriptValue>> all(std::begin(cases), std::end(cases));
  for (const auto& [name, getter] : getters) {
    all.emplace_back(fmt::format("ApplicationModel.{}()", name), ToScript((app.*getter)()));
  }
  std::string source;
  for (std::size_t i = 0; i < all.size(); ++i) {
    source += fmt::format("\nfunction Case{}() return {} end", i, all[i].first);
  }
  StartLayer(source);
  // The index ties a function to its expected value; the expression is printed on a mismatch
  // because Case17 alone would tell nothing.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(Show(CallScript(fmt::format("Case{}", i))), Show(all[i].second)) << all[i].first;
  }
}

// One Lua call makes all the writes, and C++ then reads them back. Plain tables stand in for
// messages, and a field may be left out: the entry with summonSn 101 gives no next free time.
TEST_F(LayerContract, WritesTheSwitchesTheSummonModelAndTheLevels) {
  StartLayer(R"(
    function Write()
      ApplicationModel.SetSwitch({{switchKey = 'hero_break_close', switchValue = '1'},
                                  {switchKey = 'x_special_control', switchValue = '[]'}})
      ApplicationModel.SetAbTest({{key = 'newbieQuest', params = {'true'}}})
      ApplicationModel.SetIsAdAbTestSeeAd(false)
      SummonModel.SetCurSummonType(3)
      SummonModel.SetSummonShowList({{type = 3, amountType = 3101, amount = 1}})
      SummonModel.SetSummonResultList({{type = 3, amountType = 3101, amount = 1},
                                       {type = 2, amountType = 10001, amount = 5}})
      SummonModel.SetSummonInfo({summons = {{summonSn = 101, canFree = true}}})
      SummonModel.SetFreeDSummonInfo({summonSn = 102, canFree = false, nextFreeSummonTime = 5})
      SummonModel.SetAdditionalSummonCntList({2, 3})
      CustomQualitySetting.Instance.SetQualityLv(0)
      LogUtil.SetAllowedLevel(2)
    end)");
  // The log level is shared by the whole process. It is kept here because Write changes it, and
  // put back at the end.
  const LogLevel level = LogUtil::allowedLevel();
  CallScript("Write");

  const ApplicationModel& app = ApplicationModel::Instance();
  EXPECT_EQ(app.GetSwitch("hero_break_close"), "1");
  // The switch closes a feature, so setting it to "1" makes the getter answer false.
  EXPECT_FALSE(app.HeroBreakThroughSwitch());
  EXPECT_EQ(app.GetSwitch("x_special_control"), "0") << "kept as evaluated";
  EXPECT_TRUE(app.IsNewbieQuestOpen());
  EXPECT_FALSE(app.isAdAbTestSeeAd);

  const SummonModel& summon = SummonModel::Instance();
  EXPECT_EQ(static_cast<int>(summon.CurSummonType), 3);
  ASSERT_EQ(summon.SummonShowList.size(), 1U);
  EXPECT_EQ(summon.SummonShowList[0].getAmountType(), 3101);
  ASSERT_EQ(summon.SummonResultList.size(), 2U);
  // The rows keep their order: index 1 here is the second row of the Lua list, with amount 5.
  EXPECT_EQ(summon.SummonResultList[1].getAmount(), 5);
  ASSERT_TRUE(summon.SummonInfo);
  ASSERT_EQ(summon.SummonInfo->getSummons().size(), 1U);
  EXPECT_EQ(summon.SummonInfo->getSummons()[0].getSummonSn(), 101);
  ASSERT_TRUE(summon.FreeDSummonInfo);
  EXPECT_EQ(summon.FreeDSummonInfo->getNextFreeSummonTime(), 5);
  EXPECT_THAT(summon.AdditionalSummonCntList, testing::ElementsAre(2, 3));

  // The plain numbers from Lua arrive as enum values, 0 as the low quality and 2 as the warning
  // level.
  EXPECT_EQ(CustomQualitySetting::Instance().QualityLevel(), QualityLv::low);
  EXPECT_EQ(LogUtil::allowedLevel(), LogLevel::Warning);
  LogUtil::SetAllowedLevel(level);
}

// Each setting of the quality, made from Lua and then directly from the same state, leaves the same
// level, frame rate, graphic levels told and log lines.
TEST_F(LayerContract, SetsTheQualityAsTheDirectCallsDo) {
  CustomQualitySetting& quality = CustomQualitySetting::Instance();
  using Device = CustomQualitySetting::DeviceInfo;
  // The text is the end of a Lua call, completed below with CustomQualitySetting.Instance; the
  // function beside it makes the same call directly. Both are reached by one index.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"AutoSet()", [&] { quality.AutoSet(); }},
      {"SetGraphicLv(0)", [&] { quality.SetGraphicLv(QualityLv::low); }},
      {"SetBatteryMode(true)", [&] { quality.SetBatteryMode(true); }},
      {"SetBatteryMode(false)", [&] { quality.SetBatteryMode(false); }},
      {"deviceInfo.Init()", [&] { quality.deviceInfo.Init(); }},
      {"deviceInfo.ComputeHardwarePerformance()",
       [&] { quality.deviceInfo.ComputeHardwarePerformance(); }},
      {"deviceInfo.PrintDeviceInfo()", [] { Device::PrintDeviceInfo(); }},
  };
  std::string source;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    source +=
        fmt::format("\nfunction Case{}() CustomQualitySetting.Instance.{} end", i, cases[i].first);
  }
  StartLayer(source);

  // The listener added below is bound to this scope, so it does not stay on the shared quality
  // object after the test.
  const Scope scope;
  std::vector<int> told;
  quality.OnGraphicLv.Add(scope, [&](QualityLv level) { told.push_back(static_cast<int>(level)); });
  std::vector<std::string> lines;
  const LogLevel level = LogUtil::allowedLevel();
  // Opened to Info so that informative lines reach the sink and take part in the comparison.
  LogUtil::SetAllowedLevel(LogLevel::Info);
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Brings the quality to one starting state, low and without battery mode, and then makes the
  // call. Those two settings may report and log on their own account, so both lists are emptied
  // after them and just before the call. All four effects end up in one text, so a mismatch shows
  // them together.
  const auto outcome = [&](const std::function<void()>& call) {
    quality.SetQualityLv(QualityLv::low);
    quality.SetBatteryMode(false);
    told.clear();
    lines.clear();
    call();
    return fmt::format("{} {} {} {}", static_cast<int>(quality.QualityLevel()),
                       Service<Engine>().FrameRate(), fmt::join(told, ","), fmt::join(lines, "|"));
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The scripted call goes first and the direct one second, each from the reset state, so
    // neither sees what the other left.
    const std::string scripted = outcome([i] { CallScript(fmt::format("Case{}", i)); });
    EXPECT_EQ(scripted, outcome(cases[i].second)) << cases[i].first;
  }
  quality.SetBatteryMode(false);
  LogUtil::SetAllowedLevel(level);
}

// The store's changes from the layer report as the client's own do, and the layer hears them.
TEST_F(LayerContract, ChangesAStoreAndHearsItsUpdates) {
  // OnHero is a named global because Listen and Leave have to hand over the same function for the
  // listener to be found again. Cycle holds the hero in a local, so it can add it back after
  // removing it.
  StartLayer(R"(
    heard = {}
    function OnHero(hero) heard[#heard + 1] = hero:ID() end
    function Listen() HeroModel.OnUpdate.Add(OnHero) end
    function Leave() HeroModel.OnUpdate.Remove(OnHero) end
    function Heard() return heard end
    function Cycle(key)
      local hero = HeroModel.GetDataByKey(key)
      local results = {HeroModel.Add(key, hero), HeroModel.Remove(key), HeroModel.Remove(key),
                       HeroModel.ContainsKey(key), HeroModel.Add(key, hero),
                       HeroModel.UpdateData(key, hero), HeroModel.UpdateData(-1, hero)}
      return results
    end)");
  const HeroModel& heroes = HeroModel::Instance();
  const int key = heroes.GetAllKeys().front();
  const int length = heroes.Length();

  CallScript("Listen");
  // In order: adding a key that is present gives 2, removing it 1, removing it again 3, and it is
  // then absent. Adding it anew and updating it give 1 each, and updating the key -1, which is not
  // there, gives 3.
  EXPECT_EQ(Show(CallScript("Cycle", key)), "{2,1,3,false,1,1,3}");
  EXPECT_EQ(heroes.Length(), length);
  EXPECT_TRUE(heroes.ContainsKey(key));
  // One report, from the update that found its key. The adds, the removals and the failed update
  // are not told to this listener.
  EXPECT_EQ(Show(CallScript("Heard")), fmt::format("{{{}}}", key));

  // A listener that has left hears nothing more.
  CallScript("Leave");
  HeroModel::Instance().UpdateData(key, heroes.GetDataByKey(key));
  EXPECT_EQ(Show(CallScript("Heard")), fmt::format("{{{}}}", key));
}

TEST_F(LayerContract, CountsDownJoinsTheFrameAndCallsBackLater) {
  // Counts lists frames, late frames, ticks, completions and whether the delayed call ran, in that
  // order; the texts compared below follow it. LeftOf gives -1 when there is no timer under the
  // id.
  StartLayer(R"(
    frames, ticks, done, late, called = 0, 0, 0, 0, false
    function OnFrame() frames = frames + 1 end
    function OnLate() late = late + 1 end
    function Join()
      RunTimer.Instance.OnUpdate.Add(OnFrame)
      RunTimer.Instance.OnLateUpdate.Add(OnLate)
    end
    function Leave()
      RunTimer.Instance.OnUpdate.Remove(OnFrame)
      RunTimer.Instance.OnLateUpdate.Remove(OnLate)
    end
    function StartClock()
      local clock = TimerManager.Add(9, 0.1, 0.3, 1, 1000)
      clock:OnComplete(function() done = done + 1 end)
      clock:OnUpdate(function(left) ticks = ticks + 1 end)
      return clock:LeftTime()
    end
    function RemoveClock() TimerManager.Remove("9") end
    function LeftOf(id)
      local clock = TimerManager.Get(id)
      return clock and clock:LeftTime() or -1
    end
    function Later(seconds, stop)
      local call = DelayCallUtil.Inst():DelayTimeCall(seconds, function() called = true end)
      if stop then call:Stop() end
    end
    function Counts() return {frames, late, ticks, done, called} end)");

  // Two steps are counted while the functions are joined, and the third, after Leave, adds
  // nothing. The first two numbers therefore stay at 2 for the rest of the test.
  CallScript("Join");
  player.Step();
  player.Step();
  CallScript("Leave");
  player.Step();
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,0,false}");

  // The first report comes at the end of the whole round: 300 ms, not 100.
  EXPECT_EQ(CallScript("StartClock").Integer(), TimerManager::Get(9)->LeftTime());
  // The timer was added under the number 9 and is found by the text "9" as well, from C++ and from
  // Lua.
  EXPECT_TRUE(TimerManager::Get("9")->IsRunning());
  EXPECT_EQ(CallScript("LeftOf", "9").Integer(), TimerManager::Get(9)->LeftTime());
  // The round lasts 0.3 s. After 0.2 s nothing has been told; after 0.35 s the completion has come
  // once, while the tick count is still 0.
  player.Wait(0.2);
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,0,false}");
  player.Wait(0.15);
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,1,false}");
  // The same id is used again now that the first timer has ended. Removing the new one before its
  // 0.3 s are over must keep its completion from running, so the wait of 0.4 s leaves the count at
  // 1.
  CallScript("StartClock");
  CallScript("RemoveClock");
  EXPECT_FALSE(TimerManager::Get(9));
  EXPECT_EQ(CallScript("LeftOf", 9).Integer(), -1);
  player.Wait(0.4);
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,1,false}");

  // The first call would be due at 0.2 s but is stopped at once, so `called` is still false then.
  // The second is due at 0.3 s and has run by 0.4 s.
  CallScript("Later", 0.2, true);
  CallScript("Later", 0.3, false);
  player.Wait(0.2);
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,1,false}");
  player.Wait(0.2);
  EXPECT_EQ(Show(CallScript("Counts")), "{2,2,0,1,true}");
}

// Guarded calls report what they raise and go on; the log's levels and formats hold for the layer.
TEST_F(LayerContract, GuardsCallsAndLogsAsTheClientDoes) {
  StartLayer(R"(
    function Guarded()
      local sum = 0
      EventHelper.Instance.Do(function(a, b) sum = a + b end, 2, 3)
      EventHelper.Instance.Do(function() error('from the listener') end)
      EventHelper.Instance.Do(nil)
      EventHelper.Instance.DoParam(function(uses) sum = sum + uses[2].count end,
                                   {{sn = 10001, count = 1}, {sn = 10002, count = 4}})
      return sum
    end
    function Logs()
      LogUtil.SetAllowedLevel(0)
      LogUtil.LogFormat('{0} of {1}', 3, 'four')
      LogUtil.LogWarningFormat('{0,3}|', 7)
      LogUtil.LogInfo('plain')
      LogUtil.LogError('a bad one')
      LogUtil.SetAllowedLevel(3)
      LogUtil.LogWarning('dropped')
      LogUtil.LogFormat('dropped {0}', 1)
      LogUtil.LogErrorFormat('{0} bad', 2)
      D.log('kept {0}', 1)
      D.warn('warned {0}', 2)
      D.error('bad {0}', 3)
      Log.Info('not kept')
      Log.Warn('not kept')
      Log.Error('not kept')
    end
    function Assert(...) D.assert(...) end)");
  std::vector<std::string> reported;
  // An error raised by a guarded function arrives here as an exception, with the Lua message in
  // its text.
  EventHelper::Instance().OnException = [&](const std::exception& error) {
    reported.emplace_back(error.what());
  };
  // The first call sets sum to 2 + 3 = 5, the failing one leaves it, nil does nothing, and the
  // last adds the count 4 of the second entry, which makes 9. The nil is not reported, so there is
  // one report and not two.
  EXPECT_EQ(CallScript("Guarded").Integer(), 9) << "the statement after a failed call runs";
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_THAT(reported[0], testing::HasSubstr("from the listener"));

  const LogLevel level = LogUtil::allowedLevel();
  std::vector<std::string> lines;
  // Announced before the calls. The three lines logged as errors, "a bad one", "2 bad" and "bad
  // 3", all contain this text.
  ExpectError("bad");
  {
    // The sink lives in a block of its own, so it has stopped collecting before the list is
    // emptied and used again.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    CallScript("Logs");
  }
  // At level 0 the first four lines pass, and {0,3} pads 7 to a width of three. At level 3 the
  // warning and the plain line are dropped and the error stays. The three D calls come through in
  // spite of that level, and the Log calls do not reach the sink.
  EXPECT_THAT(lines, testing::ElementsAre("3 of four", "  7|", "plain", "a bad one", "2 bad",
                                          "kept 1", "warned 2", "bad 3"));
  EXPECT_EQ(static_cast<bool>(FindService<Log>()), Log::ShowLog()) << "the collector runs";
  LogUtil::SetAllowedLevel(level);

  // Only an assertion that asks to pause checks anything, and it stops game time.
  lines.clear();
  ExpectError("assert failed! the hero has no team");
  {
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    CallScript("Assert", false);
    CallScript("Assert", false, "unchecked");
    CallScript("Assert", true, "holds", true);
    // Checked between the calls that must not pause and the one that must. The first two fail
    // their condition but do not ask to pause, and the third asks but its condition holds, so the
    // time scale is still 1.
    EXPECT_EQ(Clock::TimeScale(), 1);
    CallScript("Assert", false, "the hero has no team", true);
  }
  EXPECT_THAT(lines, testing::ElementsAre("assert failed! the hero has no team"));
  EXPECT_EQ(Clock::TimeScale(), 0);
  // The time scale is not the test's own: left at 0, it would hold game time still for whatever
  // runs next.
  Clock::SetTimeScale(1);
}

// The nodes hang under the scene's root, not under a window, so the test that builds them has to
// destroy them itself.
Ref<Node> Build(std::string_view xml) {
  return Template::Parse(xml, "test.xml")->Instantiate(Service<Scene>().Root());
}

// The recycling list and the page view of a window of the layer's, set up through their names as a
// window of the client's sets them up.
TEST_F(LayerContract, SetsUpARecyclingListAndAPageView) {
  // The sizes, the count and the item function are given before InitScrollView, and the direct
  // version below keeps that order. `filled` records the index of each callback in turn, so a
  // different sequence of fills would show as well as a different result.
  StartLayer(R"(
    function Fill(list)
      local filled = {}
      list:SetLoopState(true)
      list:SetGroupSize(1)
      list:SetSpacing(10)
      list:SetChildSize({x = 190, y = 100})
      list:SetMaxCount(3)
      list:SetOnUpdateItem(function(index, cell)
        filled[#filled + 1] = index
        cell:SetActive(index < list:MaxCount())
      end)
      list:InitScrollView(0, true, true)
      list:ChangePosition(40)
      return {list:UpIndex(), list:Spacing(), list:ChildSize().y, list:GroupSize(), filled}
    end
    pages = {}
    function Pages(view)
      view:SetPageViewNum(3)
      view:OnPageChanged(function(page) pages[#pages + 1] = page end)
      view:SetIndexByOpen(2)
      return view:CurrentPage()
    end
    function Turned() return pages end)");
  // Four cells of height 100 with 10 between them serve a view of height 250. With a count of 3, a
  // cell filled for index 3 is switched off by the item function, so the spare cell is part of
  // what is compared.
  constexpr std::string_view kList = R"(
    <ScrollViewLoop name="List" size="200 250">
      <Node name="Viewport" anchor="fill">
        <Column name="Content" anchor="top wide">
          <Node name="Cell0" size="190 100"/><Node name="Cell1" size="190 100"/>
          <Node name="Cell2" size="190 100"/><Node name="Cell3" size="190 100"/>
        </Column>
      </Node>
    </ScrollViewLoop>)";
  const Ref<Node> scripted = Build(kList);
  const std::string shown = Show(CallScript("Fill", scripted));

  // A second copy of the same markup, so that the direct calls start from an untouched list.
  const Ref<Node> direct = Build(kList);
  ScrollViewLoop& list = *direct->Require<ScrollViewLoop>();
  std::vector<int> filled;
  list.LoopState = true;
  list.GroupSize = 1;
  list.Spacing = 10;
  list.ChildSize = {190, 100};
  list.MaxCount = 3;
  // Writes to a local and has no owner to end it, which holds because the list is destroyed before
  // the test returns.
  list.OnUpdateItem = {Owner::Forever(), [&](int index, Ref<Node> cell) {
                         filled.push_back(index);
                         cell->SetActive(index < list.MaxCount);
                       }};
  list.InitScrollView(0, true, true);
  list.ChangePosition(40);
  // Doubled braces print single ones. With an upper index of 0 and fills for 0, 1 and 2, the text
  // would be {0,10,100,1,{0,1,2}}.
  EXPECT_EQ(shown, fmt::format("{{{},10,100,1,{}}}", list.UpIndex(), Show(ToScript(filled))));
  // The text above covers the list's numbers; this compares the cells themselves, whether they are
  // on and where they stand after the move by 40.
  for (const char* cell : {"Cell0", "Cell1", "Cell2", "Cell3"}) {
    EXPECT_EQ(scripted->Find(cell)->IsActive(), direct->Find(cell)->IsActive()) << cell;
    EXPECT_EQ(scripted->Find(cell)->WorldPosition(), direct->Find(cell)->WorldPosition()) << cell;
  }

  const Ref<Node> pages = Build(R"(
    <ScrollView name="Pages" scroll="horizontal" size="600 300"><PageView/>
      <Node name="Viewport" anchor="fill">
        <Row name="Content" anchor="left tall">
          <Node name="P0" size="600 300"/><Node name="P1" size="600 300"/>
          <Node name="P2" size="600 300"/>
        </Row>
      </Node>
    </ScrollView>)");
  // Opening at page 2 makes it the current page without telling the listener. The later
  // SetPageIndex(1) is told, so the list of turned pages holds 1 alone.
  EXPECT_EQ(CallScript("Pages", pages).Integer(), 2);
  pages->Require<PageView>()->SetPageIndex(1);
  EXPECT_EQ(Show(CallScript("Turned")), "{1}");
  for (const Ref<Node>& each : {scripted, direct, pages}) each->Destroy();
}

// What the client builds for the layer and nothing else reaches: a hero's skill section, the hero
// effect pool and the resource usage window.
TEST_F(LayerContract, BuildsTheSkillSectionTheEffectPoolAndTheUsageWindow) {
  // Usage is an empty table put where the window's hotClassName points, so the class can be found
  // although it has no methods. The other functions hand the built objects back to C++ or take
  // them from it.
  StartLayer(R"(
    local Usage = {}
    Hot_Project.Window_ResourceUsage = Usage
    function Section(host, root, hero, relation)
      local section = HeroInfoSkillHandle.New(host, root, nil)
      section:Open(hero, 1)
      section:SetColor(relation)
      return section
    end
    function CloseSection(section) section:Close() end
    function Pool(glow, parent)
      HeroPoolManager.InitEffectPool({glow}, parent)
      return {HeroPoolManager.GetEffectObject("Glow"), HeroPoolManager.GetEffectObject("Glow")}
    end
    function GiveBack(object, seconds) HeroPoolManager.RemovePoolObject(object, seconds) end
    function ShowUsage()
      WindowManager.RegistWindow({Id = 7201, hotClassName = "Hot_Project.Window_ResourceUsage",
                                  ResourcePath = "Window_Bag/Window_Bag"})
      LackResourcesUsageModel.ShowUsageView()
    end)");

  const HeroPtr hero = HeroModel::Instance().GetAllValues().front();
  player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{hero, OpenHeroInfoType::FromEditTeam});
  // The window has skill pages of its own. With these hidden, the section added below is the one
  // whose texts are to be read.
  player.Find("special_skill_pageview")->SetActive(false);
  const Ref<UIWindow> host = WindowManager::GetWindow(WindowType::WINDOW_HEROINFO);
  const auto texts = [this] {
    return std::vector{player.TextOf("Text_SpecialSkillName"),
                       player.TextOf("Text_SpecialSkillLevel")};
  };
  // The relation goes in as a plain table with nothing but its sn, where the direct call below
  // passes the table row itself.
  const ScriptValue scripted =
      CallScript("Section", host, InstantiateUI("Window_Hero/HeroSkillSection", host->ViewRoot()),
                 hero, Fields({{"sn", ToScript(hero->ConfHero->relation)}}));
  ASSERT_FALSE(scripted.IsNil());
  // Read while the scripted section is up. That section is then closed and its node destroyed, so
  // that the same names lead to the directly built section afterwards.
  const std::vector shown = texts();
  EXPECT_TRUE(player.Sees("GameButton_LevelUp"));
  CallScript("CloseSection", scripted);
  player.Find("HeroSkillSection")->Destroy();
  {
    // The section refers to its host window, which stays open around this block.
    HeroInfoSkillHandle section(
        *host, InstantiateUI("Window_Hero/HeroSkillSection", host->ViewRoot()), nullptr);
    section.Open(hero, OpenHeroInfoType::FromHeroList);
    section.SetColor(*ConfRelation::Get(hero->ConfHero->relation));
    EXPECT_EQ(shown, texts());
    section.Close();
  }

  const Ref<Node> parent = Node::Create("Effects", Service<Scene>().Root());
  // The pool is given a node called Glow and hands out copies by that name. Lua asks twice and C++
  // once, and all three answers have to be one and the same node.
  const ScriptValue pooled = CallScript("Pool", Node::Create("Glow", parent), parent);
  const Ref<Node> glow = HeroPoolManager::Instance().GetEffectObject("Glow");
  ASSERT_TRUE(glow);
  for (const ScriptValue& each : pooled.AsTable().items) {
    EXPECT_EQ(FromScript<Ref<Node>>(each), glow) << "one copy of each";
  }
  // Given back, a copy goes under the pool at once and rests there after the delay.
  const Ref<Node> elsewhere = Node::Create("Elsewhere", Service<Scene>().Root());
  // Moves the copy away first, so that its return under the pool can be seen. The parent and the
  // active state are noted right after the call and again after 0.6 s, when the delay of 0.5 s is
  // over.
  const auto give_back = [&](const std::function<void(Ref<Node>)>& call) {
    const Ref<Node> copy = HeroPoolManager::Instance().GetEffectObject("Glow");
    copy->SetParent(elsewhere);
    call(copy);
    std::string states = fmt::format("{} {}", copy->Parent()->Name(), copy->IsActive());
    player.Wait(0.6);
    return states + fmt::format(" {} {}", copy->Parent()->Name(), copy->IsActive());
  };
  const std::string given_back =
      give_back([](Ref<Node> copy) { CallScript("GiveBack", copy, 0.5); });
  // Right after the call the copy is already under MyHeroPool but still active; once the delay has
  // passed it is inactive in the same place.
  EXPECT_EQ(given_back, "MyHeroPool true MyHeroPool false");
  EXPECT_EQ(given_back, give_back([](Ref<Node> copy) {
              HeroPoolManager::Instance().RemovePoolObject(copy, 0.5);
            }));

  // The script registers the window itself and then asks for it to be shown, so its appearance
  // covers both steps.
  CallScript("ShowUsage");
  player.WaitForWindow(WindowType::Window_ResourceUsage);
}

TEST_F(LayerContract, PlaysAndStopsMusicAndSounds) {
  StartLayer(R"(
    function Play(music, sound)
      SoundManager.Instance.PlayMusic(music)
      SoundManager.Instance.PlaySound(sound)
    end
    function Stop(sound)
      SoundManager.Instance.StopMusic()
      SoundManager.Instance.StopSound(sound)
    end)");
  constexpr int kTheme = 2001, kConfirm = 2003;
  SoundManager& sound = SoundManager::Instance();
  // Gives whether music plays and how many effect channels are busy, so one comparison covers both
  // kinds of sound.
  const auto playing = [&sound] {
    return std::pair(
        sound.AudioSourcePool.Music().IsPlaying(),
        std::ranges::count_if(sound.AudioSourcePool.Effects(), &AudioChannel::IsPlaying));
  };
  // Silences any music already running, so that what is heard next was started by the script.
  sound.StopMusic();
  CallScript("Play", kTheme, kConfirm);
  player.Wait(0.1);
  const auto scripted = playing();
  CallScript("Stop", kConfirm);
  // Looked at without a wait: both stops have to take effect at once.
  EXPECT_EQ(playing(), std::pair(false, std::ptrdiff_t{0}));

  // The same two sounds played directly, from the silence checked above and with the same wait, so
  // the two pairs can be compared.
  sound.PlayMusic(kTheme);
  sound.PlaySound(kConfirm);
  player.Wait(0.1);
  EXPECT_EQ(scripted, playing());
  // Two silent runs would also be equal, so the actual values are checked too: music on and
  // exactly one effect.
  EXPECT_EQ(scripted, std::pair(true, std::ptrdiff_t{1}));
}

// A method without a body of its own, which only the layer fills.
TEST_F(LayerContract, SuppliesTheBodyOfTheGmCommand) {
  msg::CSGmCmd command;
  command.setOperateType(7);
  SCCommonHandler::OnCSGmCmd(command);  // Nothing to do yet.
  // This file's StartLayer adds no replacement table, so the script brings its own and names it in
  // GetTypeNeedFixed. `given` is a local that both functions share, so Given sees what the
  // replacement stored.
  StartLayer(R"(
    local given = {}
    Fix = {replaces = {["SCCommonHandler.OnCSGmCmd"] = function(_, command)
      given = {command.operateType, command.params[1]}
    end}}
    function hot.hotApp.GetTypeNeedFixed() return {"Hot_Project.BattleFixes", "Fix"} end
    function Given() return given end)");
  // Set after the first call so that the scripted body has a list to read: params[1] in Lua is the
  // "gold" at position 0 here.
  command.setParams(std::array{std::string("gold")});
  SCCommonHandler::OnCSGmCmd(command);
  EXPECT_EQ(Show(CallScript("Given")), R"({7,"gold"})");
}

// The layer's own functions handle a message: each once, in the order of their latest
// registration, in place of the client's handler.
TEST_F(LayerContract, HandlesMessagesWithItsOwnFunctions) {
  // Take registers A, B and A again. The second registration of A moves it behind B instead of
  // adding it twice, so one message is heard by B first and then by A.
  StartLayer(R"(
    heard = {}
    function A(message) heard[#heard + 1] = 'a' .. message end
    function B(message) heard[#heard + 1] = 'b' .. message end
    function Take(id)
      MsgHandler.RegIL(id, A)
      MsgHandler.RegIL(id, B)
      MsgHandler.RegIL(id, A)
    end
    function Leave(id) MsgHandler.UnRegIL(id, A) end
    function Heard() local all = heard; heard = {}; return all end
    function SetPairs(pairs) MessageManger.SetMessageWaitingPairs(pairs) end
    function Pairs() return MessageManger.MessageWaitingPairs() end)");
  // Taken from the registered ids so that there is a client handler for the layer to displace.
  const int id = MsgHandler::RegisteredIds().front();
  CallScript("Take", id);
  EXPECT_THAT(MsgHandler::RegisteredIds(), testing::Not(testing::Contains(id)))
      << "the native one goes";
  EXPECT_TRUE(MsgHandler::RouteOf(id).to_script);
  MsgHandler::CallIL(id, Payload(7));
  EXPECT_EQ(Show(CallScript("Heard")), R"({"b7","a7"})");
  CallScript("Leave", id);
  // After A has left, B alone hears the message, so the id still leads to the script.
  MsgHandler::CallIL(id, Payload(8));
  EXPECT_EQ(Show(CallScript("Heard")), R"({"b8"})");

  // A copy taken before the script sets its own pairs, used at the end to show that 2101 was not
  // there from the start.
  const std::map<int, int> before = MessageManger::MessageWaitingPairs();
  ScriptValue::Table pairs;
  pairs.fields.emplace_back(ToScript(2101), ToScript(2102));
  CallScript("SetPairs", ScriptValue::OfTable(std::move(pairs)));
  // The whole map is compared: the given pairs take the place of the earlier ones and are not
  // merged into them.
  EXPECT_EQ(MessageManger::MessageWaitingPairs(), (std::map<int, int>{{2101, 2102}}));
  EXPECT_EQ(Show(CallScript("Pairs")), "{2101=2102}");

  // What the layer brought leaves with it.
  ScriptLayer::Instance().Release();
  // The script functions went with the layer, so this call must get by without them. There is no
  // list left to read, and the check is that it returns.
  MsgHandler::CallIL(id, Payload(9));
  EXPECT_EQ(MessageManger::MessageWaitingPairs().count(2101), 0U);
  EXPECT_EQ(before.count(2101), 0U);
}

// Each table under its own class name, as the direct lookups give it.
TEST_F(LayerContract, ReadsTheTablesByTheirClassNames) {
  // The cases use the keys of rows that are really in the tables, so they hold whatever the tables
  // contain as long as they are not empty.
  const ConfSell& offer = ConfSell::array().front();
  Ptr<const ConfSell> by_type;
  // A lookup by column gives its row through the out parameter. It has to succeed here, since its
  // result is the expected value of a case below.
  ASSERT_TRUE(ConfSell::GetConfig("type", TableCell(offer.type), by_type));
  const ConfConstants& constant = ConfConstants::array().front();
  // GetConfig takes either a key or a column with a value, and a search without a match gives nil
  // in both forms. Lua counts rows from 1, so array()[2] is at(1) here.
  const std::pair<std::string, ScriptValue> cases[] = {
      {"ConfHuman.Get(1)", ToScript(ConfHuman::Get(1))},
      {"ConfHuman.Get(-1)", ScriptValue()},
      {fmt::format("ConfSell.GetConfig({})", offer.sn), ToScript(ConfSell::Get(offer.sn))},
      {"ConfSell.GetConfig(-1)", ScriptValue()},
      {fmt::format("ConfSell.GetConfig('type', {})", offer.type), ToScript(by_type)},
      {"ConfSell.GetConfig('type', -77)", ScriptValue()},
      {fmt::format("ConfConstants.Get('{}')", constant.sn), ToScript(&constant)},
      {"#ConfHuman.array()", ToScript(ConfHuman::array().size())},
      {"ConfSell.array()[2].sn", ToScript(ConfSell::array().at(1).sn)},
  };
  std::string source;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    source += fmt::format("\nfunction Case{}() return {} end", i, cases[i].first);
  }
  // Kept apart from the cases: a column that does not exist is an error in the log, not a plain
  // nil like a value that is not found.
  source += "\nfunction NoColumn() return ConfSell.GetConfig('no_such_column', 1) end";
  StartLayer(source);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Show(CallScript(fmt::format("Case{}", i))), Show(cases[i].second)) << cases[i].first;
  }
  ExpectError("no column no_such_column");
  EXPECT_TRUE(CallScript("NoColumn").IsNil());
}

// The window groups' open lists, the screen hooks, the tip slots and the building lookups that
// the layer is offered, each as the direct call does it.
TEST_F(LayerContract, ReachesTheFrameworksOfferedOperations) {
  // Hook stores two functions that note the screen id they are given. Slots sorts its ids because
  // pairs visits a table in no fixed order.
  StartLayer(R"(
    shown, hidden = {}, {}
    function Open(id, open) WindowManager.SetWindowOpen(id, open) end
    function OpenList(ids, clear) WindowManager.SetWindowOpenList(ids, clear) end
    function Hook()
      ScreenManager.SetBeforeShowScreenAction(function(id) shown[#shown + 1] = id end)
      ScreenManager.SetBeforeHideScreenAction(function(id) hidden[#hidden + 1] = id end)
      return ScreenManager.BeforeShowScreenAction() ~= nil
    end
    function Unhook() ScreenManager.SetBeforeShowScreenAction(nil) end
    function Hooked() return {shown, hidden} end
    function Slots()
      local ids = {}
      for id in pairs(TipManager.uiMap()) do ids[#ids + 1] = id end
      table.sort(ids)
      return ids
    end
    function HideTips() TipManager.HideAllTips() end
    function Building(...) return GotoUtil.GetBuildingId(...) end
    function BuildingOrGrid(params)
      local found = GotoUtil.GetBuildingIdOrGridId(params)
      return {found.buildingId, found.gridId}
    end)");

  constexpr int kGroup = 99001;
  // A group made for this test, with ids that need no real windows, as just the list of open
  // members is looked at.
  WindowManager::RegistWindow({.Id = kGroup, .FullList = {99002, 99003, 99004}});
  const auto open_list = [] { return WindowManager::GetWindowData(kGroup)->OpenList; };
  CallScript("Open", 99004, true);
  CallScript("Open", 99002, true);
  // 99004 was opened before 99002, yet the list shows 99002 first, in the order of FullList and
  // not of opening.
  EXPECT_THAT(open_list(), testing::ElementsAre(99002, 99004));
  CallScript("Open", 99004, false);
  EXPECT_THAT(open_list(), testing::ElementsAre(99002));
  CallScript("OpenList", ToScript(std::vector{99003, 99004}), true);
  // Copied before the direct call writes to the same group. With `clear` set, 99002 from above is
  // gone and the two given ids are what remains.
  const std::vector scripted = open_list();
  WindowManager::SetWindowOpenList(std::vector{99003, 99004}, true);
  EXPECT_EQ(scripted, open_list());
  EXPECT_THAT(scripted, testing::ElementsAre(99003, 99004));

  EXPECT_TRUE(CallScript("Hook").IsTrue());
  const int screen = ScreenManager::CurrentScreen();
  // The hooks are called by hand with the current screen's id, so they are tried without changing
  // the screen.
  ScreenManager::BeforeShowScreenAction()(screen);
  ScreenManager::BeforeHideScreenAction()(screen);
  // After the doubled braces are halved, screen 5 would read {{5},{5}}: one entry in `shown` and
  // one in `hidden`.
  EXPECT_EQ(Show(CallScript("Hooked")), fmt::format("{{{{{0}}},{{{0}}}}}", screen));
  CallScript("Unhook");
  // Setting nil from Lua takes the hook off, so C++ finds it empty and not bound to a function
  // that does nothing.
  EXPECT_FALSE(ScreenManager::BeforeShowScreenAction());

  // Shown first so that the slot map has an entry to list and there is a tip for HideTips to hide.
  TipManager::ShowErrorTip("raid_land_report_desc_010");
  std::vector<int> slots;
  for (const auto& [slot, panel] : TipManager::uiMap()) slots.push_back(slot);
  EXPECT_EQ(Show(CallScript("Slots")), Show(ToScript(slots)));
  ASSERT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  CallScript("HideTips");
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));

  const HomeBuildingData& building = *HomeModel::Instance().GetBuildings().front();
  const int type = static_cast<int>(building.buildingType);
  int by_list = -1;
  // The direct call takes a list of types and gives the id through a parameter and the success as
  // its result. The script gets the id itself as the result.
  const bool found = GotoUtil::GetBuildingId(std::vector{type}, by_list, building.level + 1);
  int building_id = -1;
  int grid_id = -1;
  GotoUtil::GetBuildingIdOrGridId(std::vector{type, 1}, building_id, grid_id);
  // The same Lua name is called with a type, a type and a level, and a list, so the arguments have
  // to pick the right form. A list with the type -5 gives 0.
  const std::pair<ScriptValue, ScriptValue> buildings[] = {
      {CallScript("Building", type), ToScript(GotoUtil::GetBuildingId(type))},
      {CallScript("Building", type, building.level + 1),
       ToScript(GotoUtil::GetBuildingId(type, building.level + 1))},
      {CallScript("Building", ToScript(std::vector{type}), building.level + 1), ToScript(by_list)},
      {CallScript("Building", ToScript(std::vector{-5})), ToScript(0)},
      {CallScript("BuildingOrGrid", ToScript(std::vector{type, 1})),
       ToScript(std::vector{building_id, grid_id})},
  };
  EXPECT_TRUE(found);
  for (const auto& [scripted_id, direct_id] : buildings) {
    EXPECT_EQ(Show(scripted_id), Show(direct_id));
  }
}

// The offers' own lists, the avatar's pictures, the mail and head-picture flags and the pools.
TEST_F(LayerContract, ReadsAndSetsTheOffersAvatarMailAndPools) {
  GiftModel& gifts = GiftModel::Instance();
  // A stop and not a mere failure, because the cases below read the first offer.
  ASSERT_FALSE(gifts.giftDict.empty());
  gifts.MainUILeftGiftCount = 3;
  // The offer carries its sn, and its type comes from the table row, so the lists asked for by
  // this kind have an offer to find.
  const int kind = ConfSell::Get(gifts.giftDict.front().getSn())->type;
  const PlayerAvatarModel& avatar = PlayerAvatarModel::Instance();
  // The pictures are compared by whether there is one. The two names of the pool manager must give
  // Lua values that compare equal, which Show could not tell, so the comparison is made in Lua.
  const std::pair<std::string, ScriptValue> cases[] = {
      {"#GiftModel.giftDict()", ToScript(gifts.giftDict.size())},
      {"GiftModel.giftDict()[1].sn", ToScript(gifts.giftDict.front().getSn())},
      {"GiftModel.giftShowList()", ToScript(gifts.giftShowList)},
      {"GiftModel.giftShowInfosPlusDic()", ToScript(gifts.giftShowInfosPlusDic)},
      {"GiftModel.MainUILeftGiftCount()", ToScript(3)},
      {fmt::format("#GiftModel.GetGiftInfoList({})", kind),
       ToScript(gifts.GetGiftInfoList(kind).size())},
      {fmt::format("#GiftModel.GetGiftInfoList({}, -1)", kind),
       ToScript(gifts.GetGiftInfoList(kind, -1).size())},
      {"PlayerAvatarModel.HeadSprite() ~= nil", ToScript(avatar.HeadSprite() != nullptr)},
      {"PlayerAvatarModel.HeadBgSprite() ~= nil", ToScript(avatar.HeadBgSprite() != nullptr)},
      {"PlayerAvatarModel.HeadPinSprite() ~= nil", ToScript(avatar.HeadPinSprite() != nullptr)},
      {"EmailModel.IsGet()", ToScript(EmailModel::Instance().IsGet())},
      {"GlobalConstants.HeroPhotoAddExist()", ToScript(false)},
      {"PoolManager.SingleTon() == PoolManager.instance()", ToScript(true)},
      {"PoolManager.SingleTon():IsHasPool('never_pooled')", ToScript(false)},
  };
  std::string source;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    source += fmt::format("\nfunction Case{}() return {} end", i, cases[i].first);
  }
  source += R"(
    function Write()
      EmailModel.SetIsGet(true)
      GlobalConstants.SetHeroPhotoAddExist(true)
      GiftModel.SetMainUILeftGiftCount(5)
    end
    function Spawn(name) return PoolInstantiater.GetPoolObject(name, {x = 1, y = 2}, true, false) end
    function GiveBack(object, delay) PoolInstantiater.UnSpawn(true, object, delay) end)";
  StartLayer(source);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Show(CallScript(fmt::format("Case{}", i))), Show(cases[i].second)) << cases[i].first;
  }
  CallScript("Write");
  EXPECT_TRUE(EmailModel::Instance().IsGet());
  EXPECT_TRUE(GlobalConstants::Instance().HeroPhotoAddExist);
  EXPECT_EQ(gifts.MainUILeftGiftCount, 5);
  // The constants are shared, and a case above expects this flag to start as false, so it is put
  // back.
  GlobalConstants::Instance().HeroPhotoAddExist = false;

  // The name belongs to no pool. Lua gives position, UI flag and shown flag one after the other,
  // and the direct call names the same three, so name and active state have to match.
  const auto spawned = FromScript<Ref<Node>>(CallScript("Spawn", "UI_effect_unknown"));
  const Ref<Node> direct = PoolInstantiater::GetPoolObject(
      "UI_effect_unknown", {.postion = {1, 2}, .is_UI = true, .isShow = false});
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned->Name(), direct->Name());
  EXPECT_EQ(spawned->IsActive(), direct->IsActive());
  CallScript("GiveBack", spawned, 0.1);
  // Waits past the delay of 0.1 s. A reference to a destroyed node turns false, so this shows that
  // the object is still there.
  player.Wait(0.2);
  EXPECT_TRUE(spawned) << "an object of no pool is left alone";
}

// Files of the data folder, the version check's reply and the optional downloads, as the layer
// reaches them; a full path outside the data folder is refused.
TEST_F(LayerContract, KeepsFilesReadsTheVersionReplyAndAsksForDownloads) {
  using Files = AppPersistentDataPathFileHelper;
  // Files tries the whole life of a file and leaves nothing behind. Raise reads the reply into a
  // table, changes one field and sets the table back, as the layer does to alter a single value.
  StartLayer(R"(
    local F = AppPersistentDataPathFileHelper
    function Files()
      F.CreateLocalFile("layer/note.txt", "abc")
      local kept = {F.ExistsFile("layer/note.txt"), F.GetLocalFile("layer/note.txt"),
                    F.GetLocalFileSize("layer/note.txt"), F.ExistsDir("layer"),
                    F.GetLocalFileSizeByFullPath(F.FullPath("layer/note.txt"))}
      F.DeleteFileByFullPath(F.FullPath("layer/note.txt"))
      kept[#kept + 1] = F.ExistsFile("layer/note.txt")
      F.DeleteDir("layer", true)
      kept[#kept + 1] = F.ExistsDir("layer")
      return kept
    end
    function Outside(path) F.DeleteFileByFullPath(path) end
    function Reply() return GameUpdateManager.VmsData() end
    function Raise(version)
      local data = GameUpdateManager.VmsData()
      data.versionSetting.excelDataVersion = version
      GameUpdateManager.SetVmsData(data)
      return VMSData.CheckValid(data)
    end
    function Need(name) return RemoteResourcesManager.NeedDownLoad(name) end)");
  // In order: the file exists, holds "abc", has 3 bytes, its folder exists, and the size by full
  // path is 3 again; after the two deletions the file and the folder are gone.
  EXPECT_EQ(Show(CallScript("Files")), R"({true,"abc",3,true,3,false,false})");

  // The path starts with the data folder and then climbs out of it, so comparing the beginning of
  // the text would not be enough to refuse it.
  const std::string outside = Files::BasePath() + "../outside.txt";
  Files::CreateLocalFile("inside.txt", "x");
  // Copied out with the standard library, so that a real file stands outside and its survival can
  // be checked.
  std::filesystem::copy_file(Files::FullPath("inside.txt"), outside,
                             std::filesystem::copy_options::overwrite_existing);
  ExpectError("is not in the data folder");
  CallScript("Outside", outside);
  EXPECT_TRUE(std::filesystem::exists(outside));
  std::filesystem::remove(outside);
  Files::DeleteFile("inside.txt");

  GameUpdateManager& update = GameUpdateManager::Instance();
  // The reply is shared state, kept here and put back once the made-up one has been used.
  const std::optional<VMSData> before = update.VmsData;
  update.VmsData =
      VMSData{.versionSetting = VersionSetting{.assetVersion = "12"},
              .serverSetting = ServerSetting{"http://127.0.0.1/", "http://127.0.0.1/n"},
              .assetSetting = AssetSetting{"http://127.0.0.1/a/", "http://127.0.0.1/b/"}};
  EXPECT_EQ(Show(CallScript("Reply")["versionSetting"]["assetVersion"]), R"("12")");
  // Raise returns the check made on the Lua table, which has to agree with the check of the stored
  // reply.
  EXPECT_EQ(CallScript("Raise", "7").IsTrue(), update.VmsData->CheckValid());
  EXPECT_EQ(update.VmsData->versionSetting->excelDataVersion, "7");
  // Fields that the script did not touch must survive the way to Lua and back, here a version and
  // a nested address.
  EXPECT_EQ(update.VmsData->versionSetting->assetVersion, "12");
  EXPECT_EQ(update.VmsData->assetSetting->masterUrl, "http://127.0.0.1/b/");
  update.VmsData = before;

  // An asset known from another test and a name that does not exist. Both answers are compared
  // with the direct call and not with a fixed value.
  for (const char* name : {"Window_Bag/Window_Bag", "no/such/asset"}) {
    EXPECT_EQ(CallScript("Need", name).IsTrue(),
              RemoteResourcesManager::Instance().NeedDownLoad(name))
        << name;
  }
}

// The nodes under a node with what they show, so that two cells filled alike compare equal.
std::string Picture(const Node& node) {
  // A hidden node is marked by "-" and a label adds its text, with children in brackets: a row
  // with a label 5 and a hidden icon reads Row(Text=5)(Icon-). Colours, pictures and positions are
  // not part of it, so they may differ unnoticed.
  std::string picture = node.Name() + (node.IsActive() ? "" : "-");
  if (const Ref<Label> label = node.Get<Label>()) picture += "=" + label->Text();
  for (const Ref<Node>& child : node.Children()) picture += "(" + Picture(*child) + ")";
  return picture;
}

// A troop made for display, a reward cell filled through its own operations and the fade's state,
// each as the client's own code does it.
TEST_F(LayerContract, MakesTroopsFillsRewardCellsAndReadsTheFade) {
  // Each function makes one operation on an object from C++, so that the pictures can be compared
  // after every step.
  StartLayer(R"(
    function Troop(sn, level)
      local troop = TroopData.New()
      troop:InitDataByListID(sn, level)
      return {troop:ID(), troop:Level(), troop:Star(), troop:TeamPower()}
    end
    function Fill(cell, type, id, num)
      cell:SetItemData(type, id, num)
      return cell:Rect_Content() ~= nil
    end
    function Weighted(cell) cell:SetData(2, 10001, 5, 250, 1, 0) end
    function Empty(cell) cell:Hide() end
    function Content(cell, node) cell:SetRect_Content(node) end
    function Fade() return BlackTransitionsManager.State() end
    function SetFade(state) BlackTransitionsManager.SetState(state) end)");
  // Taken from an owned troop so that the table surely has a row for it; the level 7 is free to
  // choose.
  const int sn = TroopModel::Instance().GetAllValues().front()->ConfTroops->sn;
  TroopData troop;
  troop.InitDataByListID(sn, 7);
  // The list follows the order in the Lua function: id, level, star, power.
  EXPECT_EQ(Show(CallScript("Troop", sn, 7)),
            Show(ToScript(std::vector{troop.ID, troop.Level, troop.Star, troop.TeamPower})));

  const Ref<Node> parent = Node::Create("Cells", Service<Scene>().Root());
  const auto cell = [&] { return InstantiateUI("Items/AwardItem", parent); };
  const ItemPtr item = ItemModel::Instance().GetAllValues().front();
  // Two cells from one template. They go through the same three operations, and as each works on
  // what the one before left, the pictures are compared after each.
  const Ref<Node> scripted = cell();
  const Ref<Node> direct = cell();
  EXPECT_TRUE(CallScript("Fill", scripted, 2, item->ID, 5).IsTrue());
  direct->Require<AwardItemScript1>()->SetItemData(2, item->ID, 5);
  EXPECT_EQ(Picture(*scripted), Picture(*direct));
  CallScript("Weighted", scripted);
  direct->Require<AwardItemScript1>()->SetData(2, 10001, 5, 250, 1, 0);
  EXPECT_EQ(Picture(*scripted), Picture(*direct));
  CallScript("Empty", scripted);
  direct->Require<AwardItemScript1>()->Hide();
  EXPECT_EQ(Picture(*scripted), Picture(*direct));
  CallScript("Content", scripted, parent);
  // Compared directly, since the changed reference does not show in a picture.
  EXPECT_EQ(scripted->Require<AwardItemScript1>()->Rect_Content, parent);

  BlackTransitionsManager& fade = BlackTransitionsManager::Instance();
  EXPECT_EQ(CallScript("Fade").Integer(), static_cast<int>(fade.State));
  CallScript("SetFade", static_cast<int>(TransitionsState::Open));
  EXPECT_EQ(fade.State, TransitionsState::Open);
  // The fade belongs to the whole client, so the open state set for the test is taken back.
  fade.State = TransitionsState::None;
  // Takes the cells with it, as they were made under this node.
  parent->Destroy();
}

// The rows that the layer's ranking and log lists fill, each through its own operation.
TEST_F(LayerContract, FillsRankingAndLogRowsOnTheRowsThemselves) {
  // The functions share the method names SetItemData and SetData but get rows of different types,
  // so the row itself has to decide which operation is meant.
  StartLayer(R"(
    function Alliance(row, info, index) row:SetItemData(info, index) end
    function Medal(row, info, index, kind) row:SetItemData(info, index, kind) end
    function Log(row, log) row:SetData(log) end)");
  // A few fields are filled so that texts appear in the rows; the others keep their defaults on
  // both sides alike.
  msg::DLeagueRankingInfo alliance;
  alliance.setId(5);
  alliance.setName("Iron Oath");
  alliance.setRanking(3);
  msg::DHumanRankingInfo human;
  human.setId(77);
  human.setName("Brannoc");
  human.setRanking(12);
  human.setScore(40);
  msg::DRaidContestBattleLog log;
  log.setId(9);
  log.setTargetName("Vesna");
  log.setCreateTime(1'700'000'000);

  // Makes two copies of one row, fills one by each way and compares their pictures. Both are
  // destroyed here, so the same path can be used again without remains.
  const auto compare = [](const char* path, const std::function<void(Ref<Node>)>& scripted,
                          const std::function<void(Ref<Node>)>& direct) {
    const Ref<Node> by_script = InstantiateUI(path);
    const Ref<Node> by_client = InstantiateUI(path);
    scripted(by_script);
    direct(by_client);
    EXPECT_EQ(Picture(*by_script), Picture(*by_client)) << path;
    by_script->Destroy();
    by_client->Destroy();
  };
  compare(
      "Window_Alliance/AllianceRankItem",
      [&](Ref<Node> row) { CallScript("Alliance", row, ToScript(alliance), 2); },
      [&](Ref<Node> row) { row->Require<AllianceRankItem>()->SetItemData(alliance, 2); });
  compare(
      "Window_Rank/MedalRankItem",
      [&](Ref<Node> row) { CallScript("Medal", row, ToScript(human), 4, 0); },
      [&](Ref<Node> row) {
        // Lua passes the kind as a plain 0, so the cast gives the direct call the same value.
        row->Require<MedalRankItem>()->SetItemData(human, 4, static_cast<RankItemType>(0));
      });
  compare(
      "Window_Raids/TournamentBattleLogItem",
      [&](Ref<Node> row) { CallScript("Log", row, ToScript(log)); },
      [&](Ref<Node> row) { row->Require<TournamentBattleLogItem>()->SetData(&log); });
  // The same row without a log: nil from Lua has to arrive as the null pointer that SetData takes,
  // and not as an empty log.
  compare(
      "Window_Raids/TournamentBattleLogItem",
      [&](Ref<Node> row) { CallScript("Log", row, ScriptValue()); },
      [&](Ref<Node> row) { row->Require<TournamentBattleLogItem>()->SetData(nullptr); });
}

// The event bus under its own names: a function added twice listens once, and leaves when removed.
TEST_F(LayerContract, JoinsTheEventBusByItsOwnNames) {
  // Join adds one function twice on purpose, and OnEvent takes a single value, so what an event
  // with two arguments looks like can be seen from the list.
  StartLayer(R"(
    heard = {}
    function OnEvent(value) heard[#heard + 1] = value end
    function Join(name)
      NotificationManager.Instance.Add(name, OnEvent)
      NotificationManager.Instance.Add(name, OnEvent)
    end
    function Leave(name) NotificationManager.Instance.Remove(name, OnEvent) end
    function Post(name, value) NotificationManager.Instance.Notify(name, value) end
    function PostNow(name, a, b) NotificationManager.Instance.NotifyImmediate(name, a, b) end
    function Heard() local all = heard; heard = {}; return all end)");
  constexpr char kEvent[] = "ApplicationCMD_LayerContract";
  std::vector<int> direct;
  Scope scope;
  // A listener of the client's on the same event, typed for one int, to see whether a value posted
  // from Lua reaches it.
  NotificationManager::Instance().Add<int>(
      kEvent, {scope, [&](const int& value) { direct.push_back(value); }});
  CallScript("Join", kEvent);
  CallScript("Post", kEvent, 5);
  EXPECT_EQ(Show(CallScript("Heard")), "{}") << "queued for the next dispatch";
  player.Step();
  // One 5 although the function was added twice.
  EXPECT_EQ(Show(CallScript("Heard")), "{5}");
  EXPECT_THAT(direct, testing::ElementsAre(5)) << "the client's listener hears the layer's event";
  // Ends the client's listener before the event with two values, which does not fit its single
  // int.
  scope.End();
  CallScript("PostNow", kEvent, 6, 7);
  // Two arguments arrive as one table, hence the inner braces. There is no step before reading, as
  // this way of notifying does not queue.
  EXPECT_EQ(Show(CallScript("Heard")), "{{6,7}}");
  CallScript("Leave", kEvent);
  // One removal is enough after two adds, so nothing is heard of the 8.
  NotificationManager::Instance().NotifyImmediate(kEvent, 8);
  EXPECT_EQ(Show(CallScript("Heard")), "{}");
}

// The cleaning of the layers, with the names that stay, and a tip slot that only the layer makes.
TEST_F(LayerContract, CleansTheLayersAndMakesItsOwnTipSlot) {
  StartLayer(R"(
    function Slot(id, path, layer) TipManager.addUIElement(id, path, layer) end
    function Clean(exclude) LayerManager.Clean(exclude) end)");
  constexpr int kChamSliderRewardTip = 106;
  // The slot must not exist yet, or the next checks would not show that the script made it.
  ASSERT_FALSE(TipManager::uiMap().contains(kChamSliderRewardTip));
  CallScript("Slot", kChamSliderRewardTip, "Tips/BTBlessTips",
             static_cast<int>(LayerType::TipLayer));
  ASSERT_TRUE(TipManager::uiMap().contains(kChamSliderRewardTip));
  const Ref<Node> panel = TipManager::uiMap().at(kChamSliderRewardTip);
  EXPECT_FALSE(panel->IsActive()) << "made hidden";
  // Asked for again with another path. The slot keeps its first panel, so the second path is not
  // used.
  CallScript("Slot", kChamSliderRewardTip, "Tips/CommonTips",
             static_cast<int>(LayerType::TipLayer));
  EXPECT_EQ(TipManager::uiMap().at(kChamSliderRewardTip), panel) << "a slot is made once";

  // Puts an empty node of the given name into the effect layer, one of those that Clean goes
  // through.
  const auto place = [](const char* name) {
    const Ref<Node> node = Node::Create(name);
    LayerManager::AddToLayer(LayerType::EffectLayer, node);
    return node;
  };
  const Ref<Node> kept = place("Kept");
  const Ref<Node> gone = place("Gone");
  // The names to keep are the keys of a table, in the manner of a set. "Kept" stands in it and
  // "Gone" does not, and a reference turns false once its node is destroyed.
  CallScript("Clean", Fields({{"Kept", ToScript(true)}}));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(panel) << "the tips stay when names are kept";
}

// The waiting hooks, bound one by one: binding a hook again replaces the function bound before.
TEST_F(LayerContract, BindsEachWaitingHookByItsName) {
  // ShowWaiting is bound twice in a row to see which function remains. The function with the
  // timeout gets a callback of the client's and calls it from Lua.
  StartLayer(R"(
    heard = {}
    function Bind()
      CommonEvent.SetShowWaiting(function() heard[#heard + 1] = 'first' end)
      CommonEvent.SetShowWaiting(function() heard[#heard + 1] = 'second' end)
      CommonEvent.SetShowWaitingWithTimeout(function(seconds, on_timeout)
        heard[#heard + 1] = seconds
        on_timeout()
      end)
      NewChatCommonEvent.SetPrintErrorCode(function(id, code) heard[#heard + 1] = id * 1000 + code end)
    end
    function Unbind() CommonEvent.SetShowWaiting(nil) end
    function Heard() local all = heard; heard = {}; return all end)");
  CallScript("Bind");
  CommonEvent& events = CommonEvent::Instance();
  bool timed_out = false;
  events.ShowWaiting.Emit();
  events.ShowWaitingWithTimeout.Emit(2.5F, {Owner::Forever(), [&] { timed_out = true; }});
  NewChatCommonEvent::Instance().PrintErrorCode.Emit(7, 42);
  // "first" is missing because the second binding replaced it. The seconds come through as 2.5,
  // and the two numbers of the error give 7 * 1000 + 42 = 7042.
  EXPECT_EQ(Show(CallScript("Heard")), R"({"second",2.5,7042})");
  // The client's callback has run, called from within the script's function.
  EXPECT_TRUE(timed_out);
  CallScript("Unbind");
  // With nil bound, emitting has nobody to call and must pass quietly.
  events.ShowWaiting.Emit();
  EXPECT_EQ(Show(CallScript("Heard")), "{}");
}

// A card of the summon result list, which only the layer marks as an extra summon.
TEST_F(LayerContract, MarksAResultCardAsAnExtraSummon) {
  StartLayer(R"(
    function Mark(card, extra)
      card:Show()
      card:SetExtraSummonText(extra)
    end)");
  const Ref<Node> list = InstantiateUI("Window_Summon/Window_SummonShowList");
  // Used as a pattern to clone from; it is not filled itself.
  const Ref<Node> item = list->Find("Item");
  // Both values are tried on fresh clones, so the text set for an extra summon cannot linger in
  // the pass without one.
  for (const bool extra : {true, false}) {
    const Ref<Node> scripted = item->Clone(list);
    const Ref<Node> direct = item->Clone(list);
    // Both start hidden, so that it is Show that has to make them visible; the picture marks
    // hidden nodes and would tell a difference.
    scripted->SetActive(false);
    direct->SetActive(false);
    CallScript("Mark", scripted, extra);
    direct->Require<SummonHeroItemScript>()->Show();
    direct->Require<SummonHeroItemScript>()->SetExtraSummonText(extra);
    EXPECT_EQ(Picture(*scripted), Picture(*direct)) << extra;
    EXPECT_TRUE(scripted->IsActive());
    scripted->Destroy();
    direct->Destroy();
  }
  list->Destroy();
}

}  // namespace
