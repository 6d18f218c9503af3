/*
 * Opens the app's services to the script layer under fixed text names and binds the start window
 * to its type. Static functions are exposed as they are, device facts as pairs of a reader and a
 * setter, and the game loop's events as functions that add a listener.
 */
#include "app/feature.h"

#include "app/app_manager.h"
#include "app/game_loop.h"
#include "app/start_up.h"
#include "app/start_window.h"
#include "hotupdate/expose.h"

namespace {

// The name "MemSize" yields "AppManager.MemSize" to read and "AppManager.SetMemSize" to write.
// Both look up the facts at each call, so a script sees the current value. The reader returns a
// copy, and changing that copy leaves the stored fact alone.
template <class T>
void ExposeFact(const std::string& name, T AppManager::DeviceFacts::* fact) {
  Expose("AppManager." + name, [fact] { return AppManager::Facts().*fact; });
  Expose("AppManager.Set" + name, [fact](T value) { AppManager::Facts().*fact = value; });
}

// Scripts find these entries by their text, so renaming one here breaks the scripts that call it.
void ExposeAppManager() {
  using Facts = AppManager::DeviceFacts;
  ExposeFact("DeviceToken", &Facts::DeviceToken);
  ExposeFact("DeviceModel", &Facts::DeviceModel);
  ExposeFact("DeviceName", &Facts::DeviceName);
  ExposeFact("DeviceUniqueIdentifier", &Facts::DeviceUniqueIdentifier);
  ExposeFact("OperatingSystem", &Facts::OperatingSystem);
  ExposeFact("GraphicsDeviceName", &Facts::GraphicsDeviceName);
  ExposeFact("MemSize", &Facts::MemSize);
  ExposeFact("AvailableMemSize", &Facts::AvailableMemSize);
  ExposeFact("ProcessorCount", &Facts::ProcessorCount);
  ExposeFact("RefDpi", &Facts::RefDpi);
  ExposeFact("GfxMode", &Facts::GfxMode);
  ExposeFact("MemMode", &Facts::MemMode);
  Expose("AppManager.DeviceID", &AppManager::DeviceID);
  Expose("AppManager.ClientTimeSec", &AppManager::ClientTimeSec);
  Expose("AppManager.ClientTimeMSec", &AppManager::ClientTimeMSec);
  Expose("AppManager.HasNetwork", &AppManager::HasNetwork);
  Expose("AppManager.IsCarrierData", &AppManager::IsCarrierData);
  Expose("AppManager.ClientDataStoragePath", &AppManager::ClientDataStoragePath);
  Expose("AppManager.PrintGlobalSetting", &AppManager::PrintGlobalSetting);
}

void ExposeGameLoop() {
  Expose("GameLoop.InitLoadAssetMode", &GameLoop::InitLoadAssetMode);
  Expose("GameLoop.LoadInitAsset", &GameLoop::LoadInitAsset);
  // The event belongs to the GameLoop instance, which is fetched only when a script adds its
  // listener, not at registration.
  Expose("GameLoop.OnFocus",
         [](Callback<void(bool)> listener) { GameLoop::Instance().OnFocus.Add(listener); });
  Expose("GameLoop.OnExit", [](Action listener) { GameLoop::Instance().OnExit.Add(listener); });
  Expose("Main.SwithLogEnabled", [] {
    // SwithLogEnabled belongs to Main, while Instance() gives an AppEngine. If the engine is of
    // another type the cast yields null and the call does nothing.
    if (const auto main = dynamic_cast<Main*>(AppEngine::Instance().Get())) main->SwithLogEnabled();
  });
}

}  // namespace

void RegisterApp() {
  BindWindow<StartWindow>(WindowType::WINDOW_START);
  ExposeAppManager();
  ExposeGameLoop();
}
