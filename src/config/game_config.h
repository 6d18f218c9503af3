// The build settings: how this build of the client behaves. They are the packaged JSON text
// "GameConfig", whose keys are the field names below.
#pragma once

#include <concepts>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

enum class ServerPathType { Trunk = 1, Test = 2, TestIn = 3, JPTest = 4 };
enum class LoadAssetMode { None, Resource, Editor, PackageAssetBundle, LocalAssetBundle };
enum class LanguageType { None, Chinese, English };

// Whether test mode may be switched on while the game runs: not in an optimised build, which is
// what players get.
#ifdef NDEBUG
inline constexpr bool kBuildAllowsTestMode = false;
#else
inline constexpr bool kBuildAllowsTestMode = true;
#endif

struct GameConfig {
  ServerPathType ServerPathValue = ServerPathType::Trunk;
  LoadAssetMode DefaultLoadMode = LoadAssetMode::Editor;
  ::LanguageType LanguageType = ::LanguageType::English;
  bool CloseHotfix = false;
  bool IsCheckUpdate = false;   // check for a forced update even without the platform SDK
  bool HideSDKLogin = false;    // no platform SDK; log in with a debug account
  bool OnLineUrlLogin = false;  // the online endpoints instead of the test ones
  bool TestPattern = false;     // test mode: debug logging and test functions
  bool CrashReporterDebugMode = false;
  bool IsFightingMsg = false;
  bool IsFightingMsgLog = false;
  std::string remoteDownLoadServerAddr;
  bool FightPveTest = false;
  std::string CurrentServerPath;
  std::string CurrentServerDownloadPath;
  bool IsOuterTestSDK = false;

  // Not in the JSON. The platform SDK changes the type when its login succeeds.
  int PlatformType = 1;
  std::string GameLobbyUrl = "http://127.0.0.1:8782/api?type=login";
};

class GameConfigManager {
 public:
  // How a settings editor presents a field.
  struct FieldInfoDescAttribute {
    std::string_view title;
    bool notInApkName = false;
  };
  // Gives the packaged text, or nothing when there is none.
  using Source = std::function<std::optional<std::string>()>;

  // Read on first use; always the same record.
  static GameConfig& Instance();
  // The running game sets a source at launch. Tools and tests have none, and get the defaults.
  static void SetSource(Source source);
  // Throws when the text is not JSON or a value has the wrong type. Unknown keys are skipped.
  static void Read();
  // Changes only the fields that `json` names.
  static void Apply(std::string_view json);
  // For tools: writes the record below a project folder. The running game is refused, and the
  // refusal goes to the reporter.
  static void Save(const std::filesystem::path& project = ".");
  // The running game hands these failures to its exception reporter; at first they are logged as
  // errors.
  static void SetReporter(std::function<void(const std::exception&)> report);
  static const std::map<std::string_view, FieldInfoDescAttribute>& GameConfigFieldInfoDictionary();

  // Calls visit(key, field) for every field that the JSON holds.
  template <class Config, class Visit>
    requires std::same_as<std::remove_const_t<Config>, GameConfig>
  static void ForEachField(Config& config, Visit visit) {
    visit("ServerPathValue", config.ServerPathValue);
    visit("DefaultLoadMode", config.DefaultLoadMode);
    visit("LanguageType", config.LanguageType);
    visit("CloseHotfix", config.CloseHotfix);
    visit("IsCheckUpdate", config.IsCheckUpdate);
    visit("HideSDKLogin", config.HideSDKLogin);
    visit("OnLineUrlLogin", config.OnLineUrlLogin);
    visit("TestPattern", config.TestPattern);
    visit("CrashReporterDebugMode", config.CrashReporterDebugMode);
    visit("IsFightingMsg", config.IsFightingMsg);
    visit("IsFightingMsgLog", config.IsFightingMsgLog);
    visit("remoteDownLoadServerAddr", config.remoteDownLoadServerAddr);
    visit("FightPveTest", config.FightPveTest);
    visit("CurrentServerPath", config.CurrentServerPath);
    visit("CurrentServerDownloadPath", config.CurrentServerDownloadPath);
    visit("IsOuterTestSDK", config.IsOuterTestSDK);
  }
};
