/*
 * Rates the device as low, medium or high and applies that level. PCs rate high, Android devices
 * are judged by processor speed, graphics memory and main memory, and the rest by model name.
 * AutoSet has deviceInfo work out the rating before passing it to SetQualityLv, which consults
 * deviceInfo again to refuse high on a low device, and then announces how many loads may be in
 * flight.
 */
#include "core/quality_setting.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/system/device.h"

namespace {

using enum QualityLv;

struct Preset {
  std::string_view name;
  int loads_in_flight;
};
// Indexed by the numeric value of QualityLv, so the rows must keep the order of that enum.
constexpr Preset kPresets[] = {{"low", 10}, {"medium", 20}, {"high", 30}};

// The range of a figure that counts as medium, both ends included.
struct MediumRange {
  int first;
  int last;
};
// On Android, a processor at 1489 MHz is low, 1490 to 1520 medium, and 1521 high.
constexpr MediumRange kProcessorMhz{1490, 1520};
constexpr MediumRange kGraphicsMemoryMb{512, 1023};
constexpr MediumRange kMemoryMb{1125, 1600};

// Compared as whole strings; a model that is in neither list rates high.
constexpr std::string_view kLowModels[] = {
    "iPhone1,1", "iPhone1,2", "iPhone3,1", "iPhone3,3", "iPhone4,1", "iPhone5,1",
    "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPad1,1",   "iPad2,1",   "iPad2,2",
    "iPad2,3",   "iPad2,4",   "iPad2,5",   "iPad2,6",   "iPad2,7",   "iPad3,1",
    "iPad3,2",   "iPad3,3",   "iPad3,4",   "iPad3,5",   "iPad3,6"};
constexpr std::string_view kMediumModels[] = {"iPhone6,1", "iPhone6,2", "iPad4,1", "iPad4,2",
                                              "iPad4,3",   "iPad4,4",   "iPad4,5", "iPad4,6",
                                              "iPad4,7",   "iPad4,8",   "iPad4,9"};

const Device& ThisDevice() { return Service<Device>(); }

// Off Android, any figure gives high. On Android, a figure of 0 falls below each of the ranges
// above and gives low.
QualityLv RateOnAndroid(int figure, MediumRange range) {
  if (ThisDevice().platform != Platform::Android || figure > range.last) return high;
  return figure < range.first ? low : medium;
}

// The processor and the memory can each force low. A medium processor caps the result at medium,
// and a low GPU then pulls it down to low. With a high processor, either memory or GPU being high
// is enough: memory high and GPU low gives high, while memory medium and GPU low gives medium.
QualityLv Combine(QualityLv cpu, QualityLv gpu, QualityLv memory) {
  if (cpu == low || memory == low) return low;
  if (cpu == medium) return gpu == low ? low : medium;
  return memory == high || gpu == high ? high : medium;
}

}  // namespace

QualityLv IOSDefine::GetDeviceLevel(std::string_view model) {
  if (std::ranges::count(kLowModels, model) > 0) return low;
  return std::ranges::count(kMediumModels, model) > 0 ? medium : high;
}

void CustomQualitySetting::DeviceInfo::Init() {
  PrintDeviceInfo();
  ComputeHardwarePerformance();
}

void CustomQualitySetting::DeviceInfo::ComputeHardwarePerformance() {
  if (isPCPlatform()) {
    level_ = high;
  } else if (!isAndroidPlatform()) {
    // Taken by any platform that is neither PC nor Android, not just by iPhone.
    level_ = IOSDefine::GetDeviceLevel(ThisDevice().model);
  } else if (IsSimulator()) {
    LogInfo("Simulator");
    level_ = high;
  } else {
    level_ = Combine(GetAndoridCpuQuality(), GetAndoridGpuQuality(), GetAndoridMemoryQuality());
  }
}

bool CustomQualitySetting::DeviceInfo::isAndroidPlatform() {
  return ThisDevice().platform == Platform::Android;
}

bool CustomQualitySetting::DeviceInfo::isIOSPlatform() {
  return ThisDevice().platform == Platform::IPhone;
}

bool CustomQualitySetting::DeviceInfo::isPCPlatform() {
  const Platform platform = ThisDevice().platform;
  return platform == Platform::WindowsPlayer || platform == Platform::WindowsEditor;
}

bool CustomQualitySetting::DeviceInfo::IsSimulator() {
  return ThisDevice().processor_type.find("Intel") != std::string::npos;
}

void CustomQualitySetting::DeviceInfo::PrintDeviceInfo() {
  const Device& device = ThisDevice();
  // The renderer has no programmable shaders.
  constexpr int kShaderLevel = 0;
  LogInfo(
      "processorType {}\nprocessors cnt {}\nprocessorFrequency {}\nmemorySize {}\nshaderLevel {}\n"
      "videoMemory {}\ngraphicsDeviceType {}\n{}",
      device.processor_type, device.processor_count, device.processor_mhz, device.memory_mb,
      kShaderLevel, device.graphics_memory_mb, device.graphics_name,
      isAndroidPlatform() ? fmt::format("AvailMemory {}\n", GetAvailMemory()) : "");
}

int64_t CustomQualitySetting::DeviceInfo::GetAvailMemory() {
  const int64_t bytes = ThisDevice().AvailableMemoryBytes();
  return bytes > 0 ? bytes : -1;
}

QualityLv CustomQualitySetting::DeviceInfo::GetAndoridCpuQuality() {
  return RateOnAndroid(ThisDevice().processor_mhz, kProcessorMhz);
}

QualityLv CustomQualitySetting::DeviceInfo::GetAndoridGpuQuality() {
  return RateOnAndroid(ThisDevice().graphics_memory_mb, kGraphicsMemoryMb);
}

QualityLv CustomQualitySetting::DeviceInfo::GetAndoridMemoryQuality() {
  return RateOnAndroid(ThisDevice().memory_mb, kMemoryMb);
}

void CustomQualitySetting::AutoSet() {
  // Has to come first, because the level passed below and the check in CanChangeTo both rest on
  // the rating that Init computes.
  deviceInfo.Init();
  SetQualityLv(deviceInfo.Quality());
}

void CustomQualitySetting::SetQualityLv(QualityLv level) {
  if (!CanChangeTo(level)) return;
  const Preset& preset = kPresets[static_cast<int>(std::clamp(level, low, high))];
  SetGraphicLv(level);
  // Stored before the signal goes out, so that a listener asking for the level finds the new one.
  level_ = level;
  OnLoadingTaskCnt.Emit(preset.loads_in_flight);
  LogInfo("set quality {}", preset.name);
}

bool CustomQualitySetting::CanChangeTo(QualityLv level) const {
  // A low device may still go to medium. SetQualityLv ignores a refused level without logging it.
  return !(deviceInfo.isLow() && level == high);
}

void CustomQualitySetting::SetBatteryMode(bool saving) {
  Service<Engine>().SetFrameRate(Engine::kDefaultFrameRate / (saving ? 2 : 1));
}
