// Rates the device once at start-up and applies the rating.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/signal.h"

enum class QualityLv { low, medium, high };

struct IOSDefine {
  // A model that is not known to be slower is high.
  static QualityLv GetDeviceLevel(std::string_view model);
};

class CustomQualitySetting final : public Singleton<CustomQualitySetting> {
 public:
  class DeviceInfo {
   public:
    // Logs the device's figures and rates it.
    void Init();
    void ComputeHardwarePerformance();

    QualityLv Quality() const { return level_; }
    bool isLow() const { return level_ == QualityLv::low; }
    bool isMedium() const { return level_ == QualityLv::medium; }
    bool isHigh() const { return level_ == QualityLv::high; }

    static bool isAndroidPlatform();
    static bool isIOSPlatform();
    static bool isPCPlatform();
    static bool IsSimulator();
    static void PrintDeviceInfo();
    // In bytes; -1 when it cannot be found out.
    static int64_t GetAvailMemory();

    // Each is high on any other platform.
    static QualityLv GetAndoridCpuQuality();
    static QualityLv GetAndoridGpuQuality();
    static QualityLv GetAndoridMemoryQuality();

   private:
    QualityLv level_ = QualityLv::medium;
  };

  void AutoSet();
  QualityLv QualityLevel() const { return level_; }
  // Does nothing unless CanChangeTo(level).
  void SetQualityLv(QualityLv level);
  bool CanChangeTo(QualityLv level) const;
  void SetGraphicLv(QualityLv level) { OnGraphicLv.Emit(level); }
  // Halves the frame rate.
  void SetBatteryMode(bool saving);

  DeviceInfo deviceInfo;

  // For whatever draws differently by level.
  Signal<QualityLv> OnGraphicLv;
  // How many loads the resource loader may have in flight.
  Signal<int> OnLoadingTaskCnt;

 private:
  QualityLv level_ = QualityLv::medium;
};
