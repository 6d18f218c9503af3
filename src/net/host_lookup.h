// Turns a host name into addresses without holding up a frame.
#pragma once

#include <future>
#include <string>
#include <vector>

// Dropping a lookup never waits: the system's resolver cannot be interrupted, so it is left to
// finish on its own thread.
class HostLookup {
 public:
  // A numeric address is done at once.
  explicit HostLookup(std::string host);

  bool Done() const;
  // Numeric, and empty when the name is unknown or the lookup is not done.
  std::vector<std::string> Addresses() const;

 private:
  std::shared_future<std::vector<std::string>> result_;
};

struct IPv6Helper {
  struct Target {
    std::string host;
    int address_family;
  };

  // The host as it is, to be reached over IPv4.
  static Target GetIPType(std::string serverIp, const std::string& serverPorts);
};
