// Announces assets that were loaded after a download.
#pragma once

#include <array>
#include <string>

#include "assets/loading/asset.h"
#include "assets/loading/load_types.h"
#include "engine/base/signal.h"

class AssetsEventDispatcher {
 public:
  // The path that was asked for, the asset's path in the optional bundles, the asset, success.
  using Event = Signal<const std::string&, const std::string&, const Asset&, bool>;

  void addEventListener(AssetLoadedEvents key, Event::Listener listener);
  void removeEventListener(AssetLoadedEvents key, const MethodKey& listener);
  // False when nobody listens.
  bool dispatchEvent(AssetLoadedEvents key, const std::string& relative_file,
                     const std::string& remote_file, const Asset& asset, bool success);

 private:
  Event* Find(AssetLoadedEvents key);

  std::array<Event, static_cast<std::size_t>(AssetLoadedEvents::count)> events;
};
