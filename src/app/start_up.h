// The root component. It starts the client over a few frames, and then steers the start-up by the
// events of the update, the platform login and the chat connection.
#pragma once

#include <string>
#include <vector>

#include "app/app_engine.h"
#include "config/game_config.h"

// Why the game cannot be played. The start window says it in place of the login, with a button
// that quits. The texts are keys, looked up in the language of the start; `message` is given
// `args`.
struct StartRefusal {
  std::string title;
  std::string message;
  std::vector<std::string> args;
};

class Main final : public AppEngine {
 public:
  // Hands the packaged build settings and tables to their readers. Call it once the folders are
  // set, and before any setting is changed. Throws StorageError when there is no content.
  static void UsePackagedContent();
  // Registers the features and adds the root to the scene. The next frames start the game.
  static Ref<Main> Launch();
  // Before Launch.
  static void RefuseToStart(StartRefusal refusal);
  // False when the game can be played.
  static bool Refused();

  void SwithLogEnabled();

  LoadAssetMode loadMode = LoadAssetMode::LocalAssetBundle;
  // Whether optional bundles are fetched in the background while on Wi-Fi.
  bool enableAutoDownload = true;
  // The step from which the guide's test window starts.
  int GuideStartId = 10000;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Boot()); }

  Routine Boot();
  void RefreshManifest();
  Routine StartApp();
  void ListenToStartUpEvents();
  void BeginLogin();
  void SayWhyItIsRefused();

  void OnGetClientConfigComplete(const std::string& file_list_version);
  void OnClientStartDownLoad();
  void NoGameNotice();
  void LoginSucceed();
  void SdkLoginFiled();
  void StartConnectChatInvoke();
  void CancelConnectChatInvoke();
  void OnConnectChatServer();

  RoutineHandle chat_connect_;
  bool log_enabled_ = true;
};
