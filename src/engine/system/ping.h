// The round-trip time to a host.
#pragma once

#include <future>
#include <string>

// Gives milliseconds, or -1 when the host, an address or a name, has no address or is silent for
// `timeout` seconds. Nothing blocks, not even dropping the future.
//
// Echo requests need privileges, so it times a TCP connection to the web port instead: acceptance
// and refusal both take one round trip.
std::future<int> StartPing(const std::string& host, float timeout);
