/*
 * Keeps the chosen frame rate and the device facts in one AppState that the static methods share.
 * Initialize copies names and memory from the device, then EazyQuality picks the rate and Resume
 * applies it. Pause slows the engine without touching the stored rate, which is how Resume can
 * bring it back.
 */
#include "app/app_manager.h"

#include "core/log_collector.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"

namespace {

constexpr int kFullFrameRate = 60;
constexpr int kReducedFrameRate = 45;
constexpr int kPausedFrameRate = 1;
// Some systems report the size modulo this many megabytes.
constexpr int kMemoryWrap = 4096;

struct AppState {
  int mFrameRate = kFullFrameRate;
  AppManager::DeviceFacts facts;
};

// Lower case without spaces, so that names can be compared whatever their spelling: "My Phone 2"
// becomes "myphone2".
std::string Squeezed(std::string_view name) { return ToLower(ReplaceAll(name, " ", "")); }

// Android devices must earn the full rate. Eight cores at 1900 MHz pass and so does any count
// above 2500 MHz, but four cores at 2400 MHz get the reduced rate.
bool KeepsFullFrameRate(const Device& device) {
  if (device.platform != Platform::Android) return true;
  return device.processor_mhz > 2500 ||
         (device.processor_count >= 8 && device.processor_mhz >= 1900);
}

}  // namespace

void AppManager::Initialize(int frame_rate) {
  Service<AppState>().mFrameRate = frame_rate;
  const Device& device = Service<Device>();
  DeviceFacts& facts = Facts();
  facts.DeviceModel = Squeezed(device.model);
  facts.DeviceName = Squeezed(device.name);
  facts.GraphicsDeviceName = Squeezed(device.graphics_name);
  // A value below 1 has wrapped, so one wrap is added: -1024 becomes 3072 and 0 becomes 4096.
  facts.MemSize = device.memory_mb < 1 ? device.memory_mb + kMemoryWrap : device.memory_mb;
  // No free memory is measured here; -1 can't be mistaken for a real amount.
  facts.AvailableMemSize = -1;
  EazyQuality();
}

void AppManager::EazyQuality() {
  Service<AppState>().mFrameRate =
      KeepsFullFrameRate(Service<Device>()) ? kFullFrameRate : kReducedFrameRate;
  Resume();
}

void AppManager::Pause() {
  // Saving comes before the slowdown. Quit runs through here as well, so leaving the game also
  // saves.
  SaveStoreables();
  Service<Engine>().SetFrameRate(kPausedFrameRate);
}

void AppManager::Resume() { Service<Engine>().SetFrameRate(Service<AppState>().mFrameRate); }

AppManager::DeviceFacts& AppManager::Facts() { return Service<AppState>().facts; }

std::string AppManager::DeviceID() {
  // The identifier "AB-12" gives "androidab12". Until the script layer has set an identifier, the
  // result is just "android".
  return ReplaceAll(ToLower(DeviceTypeString() + Facts().DeviceUniqueIdentifier), "-", "");
}

bool AppManager::HasNetwork() { return Service<Device>().reachability != Reachability::None; }

bool AppManager::IsCarrierData() {
  return Service<Device>().reachability == Reachability::CarrierData;
}

// Seconds since 1970 outgrow a 32-bit int in 2038, hence the saturating cast.
int AppManager::ClientTimeSec() { return SaturateCast<int>(ClientTimeMSec() / 1000); }

// A double holds whole numbers exactly up to 2^53, far beyond today's milliseconds.
double AppManager::ClientTimeMSec() { return static_cast<double>(Clock::UnixMillis()); }

// Ends with a slash, so callers append a name directly, as ClientDataStoragePath does.
std::string AppManager::ClientStoragePath() { return Service<AppFolders>().Data().string() + "/"; }

void AppManager::PrintGlobalSetting() {
  // Indexed by the value of QualityType, so the order must match the enum, and a new quality needs
  // a name here too.
  constexpr const char* kQualityNames[] = {"AUTO", "LOW", "MEDIUM", "HIGH", "ULTRA"};
  const auto print = [](std::string_view label, const auto& value) {
    Log::Info(fmt::format("{}{}", label, value));
  };
  const DeviceFacts& facts = Facts();
  Log::Info("---global setting---");
  print("device model: ", facts.DeviceModel);
  print("device type: ", DeviceTypeString());
  print("graphics device name: ", facts.GraphicsDeviceName);
  print("screenWidth: ", ScreenSize().x);
  print("screenHeight: ", ScreenSize().y);
  print("ref dpi: ", facts.RefDpi);
  print("processor count: ", facts.ProcessorCount);
  print("mem size: ", facts.MemSize);
  print("available mem size: ", facts.AvailableMemSize);
  print("gfx mode:", kQualityNames[static_cast<int>(facts.GfxMode)]);
  print("mem mode: ", kQualityNames[static_cast<int>(facts.MemMode)]);
}
