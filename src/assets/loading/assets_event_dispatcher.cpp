/*
 * Keeps one signal per event key in a fixed array, and finds it through Find for adding, removing
 * and dispatching. A key outside the array has no signal: adding then does nothing, removing logs
 * an error and dispatching returns false.
 */
#include "assets/loading/assets_event_dispatcher.h"

#include "engine/base/log.h"

namespace {

std::string_view NameOf(AssetLoadedEvents key) {
  switch (key) {
    case AssetLoadedEvents::none: return "none";
    case AssetLoadedEvents::e_HDHeroInfo: return "e_HDHeroInfo";
    case AssetLoadedEvents::count: break;
  }
  return "count";
}

}  // namespace

void AssetsEventDispatcher::addEventListener(AssetLoadedEvents key, Event::Listener listener) {
  if (Event* event = Find(key)) event->Add(std::move(listener));
}

void AssetsEventDispatcher::removeEventListener(AssetLoadedEvents key, const MethodKey& listener) {
  // A listener that was never added, or was already removed, also ends in the error line.
  if (Event* event = Find(key); event && event->Has(listener)) {
    event->Remove(listener);
  } else {
    LogError("没有这个事件定义:{}", NameOf(key));
  }
}

bool AssetsEventDispatcher::dispatchEvent(AssetLoadedEvents key, const std::string& relative_file,
                                          const std::string& remote_file, const Asset& asset,
                                          bool success) {
  const Event* event = Find(key);
  if (!event || event->Count() == 0) return false;
  event->EmitAs(NameOf(key), relative_file, remote_file, asset, success);
  return true;
}

AssetsEventDispatcher::Event* AssetsEventDispatcher::Find(AssetLoadedEvents key) {
  // A negative key becomes a huge unsigned number, so one comparison covers both ends. The key
  // count is 2, equal to the array's size, and gives null.
  const auto slot = static_cast<std::size_t>(key);
  return slot < events.size() ? &events[slot] : nullptr;
}
