/*
 * Routes failures to the OnException handler; a plain message is first wrapped in a runtime_error,
 * and an empty handler drops the report without a trace.
 */
#include "core/event_helper.h"

#include <stdexcept>
#include <string>

#include "core/log_util.h"

EventHelper::EventHelper()
    : OnException([](const std::exception& error) { LogUtil::LogError(error.what()); }) {}

void EventHelper::DoException(const std::exception& error) {
  try {
    if (const auto& handler = Instance().OnException) handler(error);
  } catch (...) {
    // Reporting this one would never end.
  }
}

void EventHelper::DoException(std::string_view message) {
  DoException(std::runtime_error(std::string(message)));
}
