/*
 * Registers the application's services with the script layer, under the dotted names that scripts
 * call. ExposeApplication is the single entry and runs one function per area: quality, timers,
 * guarded calls, switches, device settings and logs. Most entries bind a C++ function directly; a
 * lambda stands between where arguments need defaults or conversion, or where a singleton's member
 * must be reached. Functions that take any number of arguments go through ExposeList, and bare
 * method names are registered with ExposeMethod for calls on an object such as a clock.
 */
#include "config/game_config.h"
#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/client_data.h"
#include "core/delay_call_util.h"
#include "core/event_helper.h"
#include "core/log_collector.h"
#include "core/log_util.h"
#include "core/quality_setting.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "core/timer_manager.h"
#include "engine/base/format.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose_event.h"
#include "hotupdate/expose_field.h"
#include "protocol/exchange.pb.h"
#include "protocol/system.pb.h"

namespace {

using List = ScriptValue::List;

// For functions with a variable number of arguments: the function gets the script's whole argument
// list unconverted and must check it itself. It is a plain function pointer, so a lambda passed
// here cannot capture. Registering a name again replaces the earlier entry.
void ExposeList(std::string name, ScriptValue (*function)(const List&)) {
  Service<ScriptExports>().functions[std::move(name)] = {Owner::Forever(), function};
}

void ExposeQuality() {
  using Setting = CustomQualitySetting;
  using Device = Setting::DeviceInfo;
  const std::string setting = "CustomQualitySetting.Instance.";
  Expose<Setting>(setting + "AutoSet", &Setting::AutoSet);
  Expose<Setting>(setting + "QualityLevel", &Setting::QualityLevel);
  Expose<Setting>(setting + "SetQualityLv", &Setting::SetQualityLv);
  Expose<Setting>(setting + "CanChangeTo", &Setting::CanChangeTo);
  Expose<Setting>(setting + "SetGraphicLv", &Setting::SetGraphicLv);
  Expose<Setting>(setting + "SetBatteryMode", &Setting::SetBatteryMode);

  const std::string device = setting + "deviceInfo.";
  // deviceInfo is a member of the settings singleton, so its methods need an object. The wrapper
  // keeps only the member pointer and asks for the singleton on each call, not while registering.
  // It passes no arguments, so it fits only methods that can be called without any.
  const auto on_device = [](auto member) {
    return [member] { return (Setting::Instance().deviceInfo.*member)(); };
  };
  Expose(device + "Init", on_device(&Device::Init));
  Expose(device + "ComputeHardwarePerformance", on_device(&Device::ComputeHardwarePerformance));
  Expose(device + "Quality", on_device(&Device::Quality));
  Expose(device + "isLow", on_device(&Device::isLow));
  Expose(device + "isMedium", on_device(&Device::isMedium));
  Expose(device + "isHigh", on_device(&Device::isHigh));
  Expose(device + "isAndroidPlatform", &Device::isAndroidPlatform);
  Expose(device + "isIOSPlatform", &Device::isIOSPlatform);
  Expose(device + "isPCPlatform", &Device::isPCPlatform);
  Expose(device + "IsSimulator", &Device::IsSimulator);
  Expose(device + "PrintDeviceInfo", &Device::PrintDeviceInfo);
  Expose(device + "GetAvailMemory", &Device::GetAvailMemory);
  Expose(device + "GetAndoridCpuQuality", &Device::GetAndoridCpuQuality);
  Expose(device + "GetAndoridGpuQuality", &Device::GetAndoridGpuQuality);
  Expose(device + "GetAndoridMemoryQuality", &Device::GetAndoridMemoryQuality);
  Expose("IOSDefine.GetDeviceLevel", &IOSDefine::GetDeviceLevel);
}

// 7 and "7" name the same clock.
std::string ClockName(const ScriptValue& id) {
  // An integer is written out in decimal, and anything else is taken as text. Add, Remove and Get
  // must all go through this, or a clock added as 7 could not be found as "7".
  return id.If<std::int64_t>() ? std::to_string(id.Integer()) : id.Text();
}

void ExposeTimers() {
  Expose("TimerManager.Add", [](const ScriptValue& id, float start, float total,
                                std::optional<int> repeat, std::optional<int> delay) {
    // Scripts may leave out the last two arguments: Add(7, 0, 60) is passed on as Add("7", 0, 60,
    // 1, 1000). The defaults live here, so a change affects every script that omits them.
    return TimerManager::Add(ClockName(id), start, total, repeat.value_or(1), delay.value_or(1000));
  });
  Expose("TimerManager.Remove", [](const ScriptValue& id) { TimerManager::Remove(ClockName(id)); });
  Expose("TimerManager.Get",
         [](const ScriptValue& id) { return TimerManager::Get(ClockName(id)); });

  // The names from here to RemoveOnComplete carry no prefix, because scripts call them on a clock
  // object and not on the manager.
  ExposeMethod("Start", &TimerClock::Start);
  ExposeMethod("Stop", &TimerClock::Stop);
  ExposeMethod("Pause", &TimerClock::Pause);
  ExposeMethod("Resume", &TimerClock::Resume);
  ExposeMethod("ID", &TimerClock::ID);
  ExposeMethod("IsRunning", &TimerClock::IsRunning);
  ExposeMethod("TotalCount", &TimerClock::TotalCount);
  ExposeMethod("CompleteCount", &TimerClock::CompleteCount);
  ExposeMethod("LeftTime", &TimerClock::LeftTime);
  ExposeMethod("Progress", &TimerClock::Progress);
  ExposeMethod("LeftTimeString", &TimerClock::LeftTimeString);
  // clock:OnComplete(f), and clock:RemoveOnComplete(f) before it completes.
  ExposeMethod("OnUpdate",
               [](TimerClock& clock, const ScriptValue& f) { JoinEvent(clock.OnUpdate, f); });
  // Leaving an event takes the function itself, so a script has to keep the f it joined with; a
  // new function with the same body is a different value.
  ExposeMethod("RemoveOnUpdate",
               [](TimerClock& clock, const ScriptValue& f) { LeaveEvent(clock.OnUpdate, f); });
  ExposeMethod("OnComplete",
               [](TimerClock& clock, const ScriptValue& f) { JoinEvent(clock.OnComplete, f); });
  ExposeMethod("RemoveOnComplete",
               [](TimerClock& clock, const ScriptValue& f) { LeaveEvent(clock.OnComplete, f); });

  const std::string run_timer = "RunTimer.Instance.";
  Expose<RunTimer>(run_timer + "NowTime", &RunTimer::NowTime);
  Expose<RunTimer>(run_timer + "UnscaledTime", &RunTimer::UnscaledTime);
  Expose(run_timer + "DeltaTime", &RunTimer::DeltaTime);
  Expose(run_timer + "UnscaledDeltaTime", &RunTimer::UnscaledDeltaTime);
  Expose(run_timer + "FixedRunTime", &RunTimer::FixedRunTime);
  Expose(run_timer + "FixedDeltaTime", &RunTimer::FixedDeltaTime);
  // The return type auto& matters: plain auto would return a copy of the event, and handlers added
  // to the copy would not be called by the timer. The timer is looked up inside the lambda, when
  // the event is asked for.
  ExposeEvent(run_timer + "OnUpdate", []() -> auto& { return RunTimer::Instance().OnUpdate; });
  ExposeEvent(run_timer + "OnLateUpdate",
              []() -> auto& { return RunTimer::Instance().OnLateUpdate; });
  ExposeEvent(run_timer + "OnFixedUpdate",
              []() -> auto& { return RunTimer::Instance().OnFixedUpdate; });

  // Inst hands the object to the script, and DelayTimeCall is then called on that object.
  Expose("DelayCallUtil.Inst", &DelayCallUtil::Inst);
  ExposeMethod("DelayTimeCall", &DelayCallUtil::DelayTimeCall);
}

// EventHelper.Instance.Do(f, ...) calls f with the rest, and reports what f raises instead of
// passing it on.
void ExposeEventHelper() {
  ExposeList("EventHelper.Instance.Do", [](const List& args) {
    // A missing or nil function is quietly ignored. The check also has to come first because
    // front() and begin() + 1 below need at least one argument.
    if (args.empty() || args.front().IsNil()) return ScriptValue();
    const ScriptValue::Function& function = args.front().AsFunction();
    // Do(f, 1, 2) calls f with the list 1, 2. What f returns is dropped, and the script gets an
    // empty value back.
    const List rest(args.begin() + 1, args.end());
    EventHelper::Do([&] { function(rest); });
    return ScriptValue();
  });
  Expose("EventHelper.Instance.DoParam", &EventHelper::DoParam);
  Expose("EventHelper.DoException",
         [](std::string_view message) { EventHelper::DoException(message); });
}

void ExposeSwitches() {
  using M = ApplicationModel;
  // Scripts hold the switches as protocol messages, while the model takes its own structs. Each
  // message is copied into a key and value pair, and the model gets the whole list in one call,
  // even when it is empty.
  Expose("ApplicationModel.SetSwitch", [](const std::vector<msg::DGameSwitch>& list) {
    std::vector<M::GameSwitch> switches;
    for (const msg::DGameSwitch& each : list) {
      switches.push_back({each.getSwitchKey(), each.getSwitchValue()});
    }
    M::Instance().SetSwitch(switches);
  });
  // Works like SetSwitch, except that each test has a key and a collection of parameters. The
  // parameters are copied, so the tests do not depend on the messages afterwards.
  Expose("ApplicationModel.SetAbTest", [](const std::vector<msg::DAbTest>& list) {
    std::vector<M::AbTest> tests;
    for (const msg::DAbTest& each : list) {
      const auto& params = each.getParams();
      tests.push_back({each.getKey(), {params.begin(), params.end()}});
    }
    M::Instance().SetAbTest(tests);
  });
  Expose("ApplicationModel.GetSwitch", &M::GetSwitch);
  Expose("ApplicationModel.IsSwitchDataBack", &M::IsSwitchDataBack);
  Expose("ApplicationModel.GetNewSpecialSwitch", &M::GetNewSpecialSwitch);
  Expose("ApplicationModel.GetAbTestParam", &M::GetAbTestParam);
  Expose("ApplicationModel.GetMopubId", &M::GetMopubId);
  // Registered as a field, not as a function like its neighbours.
  ExposeField("ApplicationModel.isAdAbTestSeeAd", &M::isAdAbTestSeeAd);

  // Scripts find these switches by the text of the name. Renaming a C++ method must leave the
  // string alone, spelling included, or scripts that use it no longer find it.
  Expose("ApplicationModel.PowerExemptionSwitch", &M::PowerExemptionSwitch);
  Expose("ApplicationModel.ColorBlindnessClose", &M::ColorBlindnessClose);
  Expose("ApplicationModel.HeroBreakThroughSwitch", &M::HeroBreakThroughSwitch);
  Expose("ApplicationModel.HeroEvolutionSwitch", &M::HeroEvolutionSwitch);
  Expose("ApplicationModel.HeroBreakThrough34Switch", &M::HeroBreakThrough34Switch);
  Expose("ApplicationModel.ShopVoucherSwitch", &M::ShopVoucherSwitch);
  Expose("ApplicationModel.OpenNewbieQuest", &M::OpenNewbieQuest);
  Expose("ApplicationModel.TournamentSwitch", &M::TournamentSwitch);
  Expose("ApplicationModel.WorldEnterEffectSwitch", &M::WorldEnterEffectSwitch);
  Expose("ApplicationModel.WorldBossSwitch", &M::WorldBossSwitch);
  Expose("ApplicationModel.GiftChainSwitch", &M::GiftChainSwitch);
  Expose("ApplicationModel.ChapterMissionSwitch", &M::ChapterMissionSwitch);
  Expose("ApplicationModel.ChampionShipSwitch", &M::ChampionShipSwitch);
  Expose("ApplicationModel.HeroFrameEffectSwitch", &M::HeroFrameEffectSwitch);
  Expose("ApplicationModel.FamilySwitch", &M::FamilySwitch);
  Expose("ApplicationModel.HeroLevelUpByItemSwitch", &M::HeroLevelUpByItemSwitch);
  Expose("ApplicationModel.HeroAscendedByItemSwitch", &M::HeroAscendedByItemSwitch);
  Expose("ApplicationModel.HeroTalentByItemSwitch", &M::HeroTalentByItemSwitch);
  Expose("ApplicationModel.HeroIheritanceOpen", &M::HeroIheritanceOpen);
  Expose("ApplicationModel.YearHeroSummonClose", &M::YearHeroSummonClose);
  Expose("ApplicationModel.TroopStart5SummonSwitch", &M::TroopStart5SummonSwitch);
  Expose("ApplicationModel.SuperElementSummonSwitch", &M::SuperElementSummonSwitch);
}

void ExposeDeviceSettings() {
  Expose("ClientData.IsEnemyHpLabel", &ClientData::IsEnemyHpLabel);
  Expose("ClientData.GetSummonFreeTime", &ClientData::GetSummonFreeTime);
  Expose("ClientData.GetSummonFreeTime2", &ClientData::GetSummonFreeTime2);
  // The two keys are data and not functions, so a small lambda returns each one: scripts call the
  // name to get the key.
  Expose("ClientData.PlayerKey_MusicIsMute", [] { return ClientData::PlayerKey_MusicIsMute; });
  Expose("ClientData.PlayerKey_SoundIsMute", [] { return ClientData::PlayerKey_SoundIsMute; });

  const std::string sound = "SoundManager.Instance.";
  // The singleton is fetched when the sound is played, and the script supplies just the id.
  Expose(sound + "PlaySound", [](int sound_id) { SoundManager::Instance().PlaySound(sound_id); });
  Expose(sound + "PlayMusic", [](int sound_id) { SoundManager::Instance().PlayMusic(sound_id); });
  Expose<SoundManager>(sound + "StopMusic", &SoundManager::StopMusic);
  Expose<SoundManager>(sound + "StopSound", &SoundManager::StopSound);
}

// The composite format "{0}" of the log, with the arguments that follow it.
std::string FormatLine(const List& args) {
  // Without this check, subspan(1) below would be undefined on an empty list. A script that logs
  // with no arguments gets an error instead.
  if (args.empty()) throw ScriptError("expected a format");
  std::vector<std::string> texts;
  std::vector<FormatArg> values;
  // The format itself is skipped, so {0} stands for the second argument of the call. Numbers and
  // booleans keep their type for the formatter and the rest goes in as text: ("{0} of {1}", 3,
  // 7.5) passes the integer 3 and the double 7.5.
  for (const ScriptValue& value : std::span(args).subspan(1)) {
    if (value.If<std::int64_t>()) {
      values.emplace_back(value.Integer());
    } else if (value.If<double>()) {
      values.emplace_back(value.Number());
    } else if (value.If<bool>()) {
      values.emplace_back(value.IsTrue());
    } else {
      values.emplace_back(value.Text());
    }
  }
  // A format that does not fit its values gives no line. That becomes a script error which quotes
  // the format, so the faulty call can be found.
  const auto line = TryFormatList(args.front().Text(), values);
  if (!line) throw ScriptError(fmt::format("{} is not a format for its arguments", args[0].Text()));
  return *line;
}

// The level is a template parameter because ExposeList takes a bare function pointer, which has no
// place to carry it. Each level therefore gets a function of its own.
template <LogLevel kLevel>
ScriptValue WriteFormatted(const List& args) {
  // The level is tested before the line is built. A filtered line costs no formatting, and a wrong
  // format in it raises no error until that level is switched on.
  if (IsLogged(kLevel)) WriteLog(kLevel, FormatLine(args));
  return {};
}

// Has no level test, so the line is built on every call and a wrong format raises an error each
// time.
template <LogLevel kLevel>
ScriptValue WriteUnfiltered(const List& args) {
  WriteLogUnfiltered(kLevel, FormatLine(args));
  return {};
}

void ExposeLogs() {
  Expose("LogUtil.allowedLevel", &LogUtil::allowedLevel);
  Expose("LogUtil.SetAllowedLevel", &LogUtil::SetAllowedLevel);
  Expose("LogUtil.LogInfo", &LogUtil::LogInfo);
  Expose("LogUtil.LogWarning", &LogUtil::LogWarning);
  Expose("LogUtil.LogError", &LogUtil::LogError);
  // These three respect the allowed level, while the D functions further down take the same
  // arguments and write regardless of it.
  ExposeList("LogUtil.LogFormat", &WriteFormatted<LogLevel::Info>);
  ExposeList("LogUtil.LogWarningFormat", &WriteFormatted<LogLevel::Warning>);
  ExposeList("LogUtil.LogErrorFormat", &WriteFormatted<LogLevel::Error>);

  // The collector keeps the log's own lines, so what it is given is only a sign of life.
  Expose("Log.Info", [](const ScriptValue&) { Log::Info({}); });
  // The argument is accepted so that a script's call matches, but its content is not passed on.
  Expose("Log.Warn", [](const ScriptValue&) { Log::Warn({}); });
  Expose("Log.Error", [](const ScriptValue&) { Log::Error({}); });

  ExposeList("D.log", &WriteUnfiltered<LogLevel::Info>);
  ExposeList("D.warn", &WriteUnfiltered<LogLevel::Warning>);
  ExposeList("D.error", &WriteUnfiltered<LogLevel::Error>);
  Expose("D.assert",
         [](bool condition, std::optional<std::string> text, std::optional<bool> pause_on_fail) {
           if (pause_on_fail) D::Assert(condition, text.value_or(""), *pause_on_fail);
         });
}

}  // namespace

// The order of these calls is free as long as the names differ, since each only adds entries.
void ExposeApplication() {
  ExposeQuality();
  ExposeTimers();
  ExposeEventHelper();
  ExposeSwitches();
  ExposeDeviceSettings();
  ExposeLogs();
  // The layer says when the extra head pictures are on the device.
  ExposeField("GlobalConstants.HeroPhotoAddExist", &GlobalConstants::HeroPhotoAddExist);
  // The build settings, by the keys of their text: a copy, which the layer only reads.
  ExposeProperty("GameConfigManager.Instance", [] {
    // The table is filled when the property is read, from the configuration as it stands then. A
    // script that changes its table does not change the settings.
    ScriptValue::Table fields;
    // The visitor takes the field as const auto& because the settings have different types;
    // ToScript converts each one, so a new field needs a type that it accepts.
    GameConfigManager::ForEachField(
        GameConfigManager::Instance(),
        [&](const char* key, const auto& field) { fields.Set(key, ToScript(field)); });
    return ScriptValue::OfTable(std::move(fields));
  });
}
