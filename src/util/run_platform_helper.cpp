/*
 * Answers questions about platform, network and device from the Device service, and builds URLs
 * from the folders in AppFolders. The platform predicates carry the rest: the fallback model name,
 * the URL scheme, the packaged path and the platform number are all chosen through them. The
 * device record comes from a packaged JSON table and is held by a service of its own, so callers
 * share one copy by reference.
 */
#include "util/run_platform_helper.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"

namespace {

bool RunsOn(Platform platform) { return Service<Device>().platform == platform; }

std::string FallbackModel() {
  if (RunPlatformHelper::IsAndroid()) return "Unknown_Android";
  return RunPlatformHelper::IsIPhone() ? "Unknown_iPhone" : "Unknown";
}

// A missing file, broken JSON, or no matching entry gives the default record, "UnknownNull" with
// 2048. An entry that is found but lacks a field gives "" or 0 for that field instead.
DeviceRecord ReadDeviceRecord() {
  const auto file = Service<AppFolders>().Content() / "DeviceInfo.txt";
  if (!FileExists(file)) return {};
  try {
    const auto models = nlohmann::json::parse(ReadFile(file));
    auto entry = models.find(Service<Device>().model);
    // The exact model wins; the generic entry for the platform is looked up only when it is
    // absent.
    if (entry == models.end()) entry = models.find(FallbackModel());
    // value() throws for a field of another type, so such an entry ends in the handler below and
    // yields the defaults.
    if (entry != models.end()) return {entry->value("DeviceModel", ""), entry->value("RAMSize", 0)};
  } catch (const nlohmann::json::exception& error) {
    LogError("{}: {}", file.string(), error.what());
  }
  return {};
}

// The member initializer does the reading, so the file is parsed when this object is built and not
// at each query.
struct KnownDevice {
  DeviceRecord record = ReadDeviceRecord();
};

std::string_view DataScheme() {
  if (RunPlatformHelper::IsWindows()) return "file:///";
  return RunPlatformHelper::IsAndroid() ? "jar:file:///" : "file://";
}

}  // namespace

bool RunPlatformHelper::IsAndroid() { return RunsOn(Platform::Android); }
bool RunPlatformHelper::IsIPhone() { return RunsOn(Platform::IPhone); }
bool RunPlatformHelper::IsEditor() { return IsWindowsEditor() || RunsOn(Platform::MacEditor); }
bool RunPlatformHelper::IsWindowsPlayer() { return RunsOn(Platform::WindowsPlayer); }
bool RunPlatformHelper::IsWindowsEditor() { return RunsOn(Platform::WindowsEditor); }

bool RunPlatformHelper::isWIFI() {
  return Service<Device>().reachability == Reachability::LocalNetwork;
}

bool RunPlatformHelper::isCarrierNet() {
  return Service<Device>().reachability == Reachability::CarrierData;
}

const DeviceRecord& RunPlatformHelper::DeviceInfo() { return Service<KnownDevice>().record; }

int UtilityPath::Platform() {
  if (RunPlatformHelper::IsIPhone()) return 1;
  return RunPlatformHelper::IsAndroid() ? 2 : 0;
}

std::string UtilityPath::GetInterPath() {
  const std::filesystem::path& content = Service<AppFolders>().Content();
  const std::string application = content.parent_path();
  if (RunPlatformHelper::IsAndroid()) return fmt::format("jar:file://{}!/assets/", application);
  if (RunPlatformHelper::IsIPhone()) return fmt::format("file://{}/Raw/", application);
  return fmt::format("file://{}/", content.string());
}

std::string UtilityPath::GetExterPath() {
  return fmt::format("{}{}/", DataScheme(), Service<AppFolders>().Data().string());
}

std::string UtilityPath::GetDir(std::string_view url) {
  // The scheme is cut off by length and not compared, so the URL must carry this platform's
  // scheme. A shorter text makes substr throw std::out_of_range.
  return std::string(url.substr(DataScheme().size()));
}

std::string UtilityPath::ConvertLanguageImageDir(std::string path) {
  const size_t root = path.find(AssetDirRootName);
  if (root == std::string::npos) return path;
  // Goes in after the first occurrence of the root. A path that was already converted would get
  // the folder a second time.
  return path.insert(root + AssetDirRootName.size(), fmt::format("/{}", LanguageImageDirName));
}
