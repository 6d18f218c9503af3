/*
 * Gathers facts about a Linux machine from /proc, /sys, os-release, uname, the network interfaces
 * and the locale variables. The constructor takes one snapshot and fills some gaps with fallbacks.
 * The available memory is read afresh on each call, and the unique id is made on first request and
 * lives in Preferences.
 */
#include "engine/system/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/service.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kUniqueIdKey = "DeviceUniqueId";
constexpr int kUniqueIdDigits = 32;
constexpr int64_t kKilo = 1024;

// The value on the first line of a "key: value" or key="value" file that starts with the key.
std::string ReadField(const char* file, std::string_view key = {}) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(key)) continue;
    // Skips whatever separates key and value, so PRETTY_NAME="Debian" gives Debian. With an empty
    // key the first line matches and is the value, as in the one-line files under /sys.
    const size_t first = line.find_first_not_of(" \t:=\"", key.size());
    if (first == std::string::npos) break;
    return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
  }
  return {};
}

// atoll stops at the first character that is no digit, so "16384 kB" gives 16384 and "2400.125"
// gives 2400; a missing field gives 0.
int64_t ReadNumber(const char* file, std::string_view key = {}) {
  return std::atoll(ReadField(file, key).c_str());
}

int ProcessorMhz() {
  const int64_t khz = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // The kernel gives the first figure in kHz, so 3600000 becomes 3600. Machines without frequency
  // scaling lack that file and fall back to cpuinfo.
  return static_cast<int>(khz > 0 ? khz / 1000 : ReadNumber("/proc/cpuinfo", "cpu MHz"));
}

// Loopback counts as a local network, since the servers may run on this machine.
Reachability FindReachability() {
  ifaddrs* interfaces = nullptr;
  // When the interfaces cannot be listed, a network is assumed rather than ruled out.
  if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
  bool any = false, modem = false, cable_or_wireless = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    if (!(each->ifa_flags & IFF_RUNNING)) continue;
    const std::string_view name = each->ifa_name;
    any = true;
    // Linux names mobile modems "ww...", wireless cards "wl..." and wired ones "e...", such as
    // eth0 or enp3s0. A modem decides the answer only when neither of the others is running.
    modem |= name.starts_with("ww");
    cable_or_wireless |= name.starts_with("e") || name.starts_with("wl");
  }
  freeifaddrs(interfaces);
  if (modem && !cable_or_wireless) return Reachability::CarrierData;
  return any ? Reachability::LocalNetwork : Reachability::None;
}

// Such as "en_US.UTF-8".
std::string_view UserLocale() {
  // The order is the POSIX precedence, and a variable set to nothing counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

Device::Device()
    : model(ReadField("/sys/devices/virtual/dmi/id/product_name")),
      operating_system(ReadField("/etc/os-release", "PRETTY_NAME")),
      processor_type(ReadField("/proc/cpuinfo", "model name")),
      processor_count(static_cast<int>(std::thread::hardware_concurrency())),
      processor_mhz(ProcessorMhz()),
      memory_mb(static_cast<int>(ReadNumber("/proc/meminfo", "MemTotal") / kKilo)),
      reachability(FindReachability()) {
  utsname system{};
  uname(&system);
  name = system.nodename;
  os_version = system.release;
  if (model.empty()) model = fmt::format("{} {}", system.sysname, system.machine);
  if (operating_system.empty()) operating_system = system.sysname;

  const std::string_view locale = UserLocale();
  const size_t separator = locale.find('_');
  // "pt_BR.UTF-8" gives "pt" and "BR", the encoding being cut off by the length of two. A locale
  // without an underscore, such as "C", gives "en" and "US".
  language = separator == locale.npos ? "en" : locale.substr(0, separator);
  country = separator == locale.npos ? "US" : locale.substr(separator + 1, 2);
}

std::string Device::UniqueId() const {
  auto& preferences = Service<Preferences>();
  std::string id = preferences.GetString(kUniqueIdKey);
  if (id.empty()) {
    while (id.size() < kUniqueIdDigits) id += fmt::format("{:x}", Random::Range(0, 16));
    preferences.SetString(kUniqueIdKey, id);
    // Saved without waiting for the timed save: if the process died before that, the next run
    // would make a different id.
    preferences.Save();
  }
  return id;
}

int64_t Device::AvailableMemoryBytes() const {
  return ReadNumber("/proc/meminfo", "MemAvailable") * kKilo;
}
