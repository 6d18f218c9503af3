// Calls a callback that came from elsewhere, so that its exception never unwinds into the caller.
// A Signal guards its listeners by itself.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "protocol/messages_fwd.h"

class EventHelper final : public SimpleSingleton<EventHelper> {
 public:
  EventHelper();

  // Does nothing for an empty callback.
  template <class F, class... Args>
  static void Do(const F& callback, Args&&... args) {
    if constexpr (requires { callback == nullptr; } && !std::is_empty_v<F>) {
      if (!callback) return;
    }
    try {
      callback(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
      DoException(error);
    } catch (...) {
      DoException("unknown exception");
    }
  }

  // Of the callbacks that are given the items that were used.
  static void DoParam(const Callback<void(const std::vector<msg::DItemUse>&)>& actionParam,
                      const std::vector<msg::DItemUse>& useData) {
    Do(actionParam, useData);
  }

  // Hands a failure to OnException. What that throws in turn is dropped.
  static void DoException(const std::exception& error);
  static void DoException(std::string_view message);

  // At first, logs the text as an error.
  std::function<void(const std::exception&)> OnException;
};
