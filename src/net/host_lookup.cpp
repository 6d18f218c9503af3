/*
 * Resolves a host on a detached thread and lets the caller poll for the result.
 */
#include "net/host_lookup.h"

#include <netdb.h>

#include <thread>

namespace {

std::vector<std::string> Resolve(const std::string& host, int flags) {
  addrinfo hints{};
  hints.ai_flags = flags;
  // One socket type keeps an address from being listed once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return {};

  std::vector<std::string> addresses;
  for (const addrinfo* each = list; each; each = each->ai_next) {
    char text[NI_MAXHOST];
    const int error =
        getnameinfo(each->ai_addr, each->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    if (error == 0) addresses.emplace_back(text);
  }
  freeaddrinfo(list);
  return addresses;
}

}  // namespace

HostLookup::HostLookup(std::string host) {
  std::promise<std::vector<std::string>> promise;
  result_ = promise.get_future();
  // Numeric hosts need no name query, and an empty host finishes at once with no addresses.
  if (auto numeric = Resolve(host, AI_NUMERICHOST); !numeric.empty() || host.empty()) {
    promise.set_value(std::move(numeric));
    return;
  }
  // The thread owns the host and the promise, so it can outlive the HostLookup.
  std::thread([host = std::move(host), promise = std::move(promise)]() mutable {
    promise.set_value(Resolve(host, 0));
  }).detach();
}

bool HostLookup::Done() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::string> HostLookup::Addresses() const {
  // Checking Done first keeps get from blocking, and a shared future can be read repeatedly.
  return Done() ? result_.get() : std::vector<std::string>();
}

IPv6Helper::Target IPv6Helper::GetIPType(std::string serverIp, const std::string&) {
  return {std::move(serverIp), AF_INET};
}
