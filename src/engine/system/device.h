// Facts about the machine. One that cannot be found out is empty or 0.
#pragma once

#include <cstdint>
#include <string>

// Numbered as the game reports it.
enum class Reachability { None = 0, CarrierData = 1, LocalNetwork = 2 };

enum class Platform { MacEditor, WindowsPlayer, WindowsEditor, IPhone, Android, Linux };

// Service<Device>(): read from the system at first use; a test may overwrite any of it.
struct Device {
  Device();

  // Random, made once and kept in the preferences: it says nothing about the hardware.
  std::string UniqueId() const;
  int64_t AvailableMemoryBytes() const;

  Platform platform = Platform::Linux;
  std::string model;
  std::string name;
  std::string operating_system;
  std::string os_version;
  std::string language;  // "en"
  std::string country;   // "US"
  std::string processor_type;
  int processor_count = 0;
  int processor_mhz = 0;
  int memory_mb = 0;
  Reachability reachability = Reachability::None;

  // The renderer's name, which whoever opens the window may fill in.
  std::string graphics_name;
  int graphics_memory_mb = 0;
  float screen_dpi = 0;
};
