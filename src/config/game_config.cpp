/*
 * Keeps one settings record in a service and fills it from the packaged JSON on first use.
 * Instance reads while the `read` flag is false, SetSource clears the flag so that the next use
 * reads again, and Apply lays more JSON over the current record. Read and Apply share Overlaid,
 * which changes a copy, so a text that throws leaves the record as it was.
 */
#include "config/game_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/storage/files.h"
#include "script/hot_fix.h"

namespace {

struct BuildSettings {
  GameConfigManager::Source source;
  std::function<void(const std::exception&)> report;
  GameConfig config;
  bool read = false;
};

GameConfig Overlaid(GameConfig config, std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::runtime_error("GameConfig must be a JSON object");
  GameConfigManager::ForEachField(config, [&](const char* key, auto& field) {
    // A key that is absent or null keeps the value that `config` came with. Enums are read as
    // their numbers, so a ServerPathValue of 2 means Test.
    if (const auto value = json.find(key); value != json.end() && !value->is_null()) {
      value->get_to(field);
    }
  });
  return config;
}

}  // namespace

GameConfig& GameConfigManager::Instance() {
  BuildSettings& settings = Service<BuildSettings>();
  if (!settings.read) Read();
  return settings.config;
}

void GameConfigManager::SetSource(Source source) {
  HOTFIX(nullptr, source);
  BuildSettings& settings = Service<BuildSettings>();
  settings.source = std::move(source);
  settings.read = false;
}

void GameConfigManager::SetReporter(std::function<void(const std::exception&)> report) {
  HOTFIX(nullptr, report);
  Service<BuildSettings>().report = std::move(report);
}

void GameConfigManager::Read() {
  HOTFIX(nullptr);
  BuildSettings& settings = Service<BuildSettings>();
  const std::string text = settings.source ? settings.source().value_or("") : "";
  GameConfig fresh;
  // The JSON does not hold these two fields, so they are carried over; otherwise a second read
  // would undo the type that a login has set.
  fresh.PlatformType = settings.config.PlatformType;
  fresh.GameLobbyUrl = settings.config.GameLobbyUrl;
  settings.config = text.empty() ? fresh : Overlaid(fresh, text);
  // Reached only when the overlay did not throw. After a failed first read the flag is still
  // false, and the next Instance call tries again.
  settings.read = true;
  // Without a source the defaults are expected; only a source that gives no text, or an empty one,
  // is an error.
  if (text.empty() && settings.source) {
    LogError(
        "游戏配置未初始化,请停止运行游戏,点击菜单项 游戏配置/Window "
        "选择服务器地址,并点击确定来生成游戏配置");
  }
}

void GameConfigManager::Apply(std::string_view json) {
  HOTFIX(nullptr, json);
  Instance() = Overlaid(Instance(), json);
}

void GameConfigManager::Save(const std::filesystem::path& project) {
  HOTFIX(nullptr, project);
  BuildSettings& settings = Service<BuildSettings>();
  // A source that is set marks the running game. The refusal is handed over as an exception object
  // but not thrown, so the caller carries on.
  if (settings.source) {
    const std::runtime_error refused("写入游戏配置环境错误");
    if (settings.report) {
      settings.report(refused);
    } else {
      LogError("{}", refused.what());
    }
    return;
  }
  // Nothing is written unless the record was read since the last SetSource. A tool that wants to
  // save plain defaults has to call Instance or Read first.
  if (!settings.read) return;
  nlohmann::json json;
  ForEachField(settings.config, [&](const char* key, const auto& field) { json[key] = field; });
  WriteFileAtomically(project / "Assets/Resources/GameConfig.txt", json.dump(2));
}

const std::map<std::string_view, GameConfigManager::FieldInfoDescAttribute>&
GameConfigManager::GameConfigFieldInfoDictionary() {
  // Some fields that ForEachField visits, such as CrashReporterDebugMode, have no entry here, so a
  // lookup by key must allow for a miss.
  static const std::map<std::string_view, FieldInfoDescAttribute> kFields = {
      {"ServerPathValue", {"服务器地址类型"}},
      {"DefaultLoadMode", {"默认加载方式"}},
      {"LanguageType", {"文本语言版本"}},
      {"CloseHotfix", {"关闭热补丁"}},
      {"IsCheckUpdate", {"是否检测更新"}},
      {"HideSDKLogin", {"关闭SDK登录"}},
      {"OnLineUrlLogin", {"线上地址登录"}},
      {"TestPattern", {"测试模式"}},
      {"IsFightingMsg", {"战斗消息时时同步"}},
      {"IsFightingMsgLog", {"战斗消息同步日志输出"}},
      {"remoteDownLoadServerAddr", {"增量资源下载地址", true}},
      {"FightPveTest", {"战斗PVE测试"}},
  };
  return kFields;
}
