// Application services: the frame rate, facts about the device, client time and storage paths.
#pragma once

#include <string>

#include "core/model.h"

enum class QualityType { AUTO, LOW, MEDIUM, HIGH, ULTRA };
enum class OSType { NONE, WIN32, MAC, ANDROID, IOS, WP };
enum class AppDeviceType { PC = 1, ANDROID, IOS, WINPHONE };

class AppManager : public StoredModels {
 public:
  // Initialize fills in the three names and the memory; the rest is left to the script layer.
  struct DeviceFacts {
    std::string DeviceToken;
    std::string DeviceModel;
    std::string DeviceName;
    std::string DeviceUniqueIdentifier;
    std::string OperatingSystem;
    std::string GraphicsDeviceName;
    int MemSize = 0;  // In megabytes.
    int AvailableMemSize = 0;
    int ProcessorCount = 0;
    float RefDpi = 0;
    QualityType GfxMode = QualityType::AUTO;
    QualityType MemMode = QualityType::AUTO;
  };

  static void Initialize(int frame_rate);
  // Chooses the frame rate that the device can keep up, and applies it.
  static void EazyQuality();

  // Saves the stored models and all but stops the frames.
  static void Pause();
  static void Resume();
  static void Quit() { Pause(); }

  static DeviceFacts& Facts();
  static AppDeviceType DeviceType() { return AppDeviceType::ANDROID; }
  static std::string DeviceTypeString() { return "ANDROID"; }
  static std::string DeviceID();
  static bool HasNetwork();
  static bool IsCarrierData();

  // The device's clock, since 1970 UTC.
  static int ClientTimeSec();
  static double ClientTimeMSec();

  static std::string ClientStoragePath();
  static std::string ClientDataStoragePath() { return ClientStoragePath() + "Data//"; }

  static void PrintGlobalSetting();
};
