/*
 * Keeps listeners by event name and delivers to them either at once or from a queue that Update
 * empties. Events posted while Update is delivering go to a second queue, so the first does not
 * change while it is walked. The lock is re-entrant, so a listener may add, remove or post from
 * inside a delivery; a removal then only empties a slot, and Compact drops such slots once no
 * delivery of that topic is running.
 */
#include "core/notification_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/guard.h"

namespace {

// Each of the two queues keeps room for this many events between ticks, and no more: what a burst
// adds is given back once it has gone out, so the bus holds the same whatever came through it.
constexpr std::size_t kQueueRoom = 32;

// Only an empty queue is adjusted. One that has grown is first swapped for a new one, since
// neither clear() nor reserve() gives memory back.
template <class Queue>
void KeepRoom(Queue& queue) {
  if (queue.capacity() == kQueueRoom || !queue.empty()) return;
  if (queue.capacity() > kQueueRoom) Queue().swap(queue);
  queue.reserve(kQueueRoom);
}

}  // namespace

void NotificationManager::Add(std::string_view name, MsgCallbackForVoid listener) {
  Register(name, Kind::kWithoutValue, {listener.Key(), {listener.GetOwner(), listener}});
}

void NotificationManager::Observe(std::string_view name, MsgCallback listener) {
  Register(name, Kind::kEither, {listener.Key(), listener});
}

void NotificationManager::Register(std::string_view name, Kind kind, Listener listener) {
  const std::scoped_lock lock(mutex_);
  auto found = topics_.find(name);
  if (found == topics_.end()) found = topics_.emplace(name, Topic{kind}).first;
  Topic& topic = found->second;
  // The first listener of a definite kind settles the topic for good: after Observe and then Add,
  // an Add<int> of the same name throws, even when both listeners are gone.
  if (topic.kind == Kind::kEither) topic.kind = kind;
  if (topic.kind != kind && kind != Kind::kEither) throw std::logic_error("重复类型注册消息");

  Compact(topic);
  // Emptied slots can still be here during a delivery, so only a live listener counts as a
  // duplicate.
  const auto is_same = [&](const Listener& each) { return each.call && each.key == listener.key; };
  if (listener.key && std::ranges::any_of(topic.listeners, is_same)) return;
  topic.listeners.push_back(std::move(listener));
}

void NotificationManager::Remove(std::string_view name, const MethodKey& listener) {
  RemoveIf(name, [&](const Listener& each) { return listener && each.key == listener; });
}

void NotificationManager::RemoveAll(std::string_view name, const Owner& owner) {
  RemoveIf(name, [&](const Listener& each) { return each.call.GetOwner() == owner; });
}

void NotificationManager::RemoveIf(std::string_view name,
                                   FunctionRef<bool(const Listener&)> matches) {
  const std::scoped_lock lock(mutex_);
  const auto found = topics_.find(name);
  if (found == topics_.end()) return;
  for (Listener& listener : found->second.listeners) {
    if (matches(listener)) listener = {};
  }
  Compact(found->second);
}

// An event whose name has had no listener yet is dropped here, not kept for a later one.
void NotificationManager::Notify(std::string_view name, Payload value) {
  const std::scoped_lock lock(mutex_);
  const auto found = topics_.find(name);
  if (found == topics_.end()) return;
  (is_in_calling_ ? delayed_ : pending_).push_back({&*found, std::move(value)});
}

void NotificationManager::NotifyImmediate(std::string_view name, const Payload& value) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = topics_.find(name); found != topics_.end()) Deliver(*found, value);
}

void NotificationManager::Update() {
  const std::scoped_lock lock(mutex_);
  // A listener that calls Update gets here on the same thread; a nested pass would walk the same
  // queue again.
  if (is_in_calling_) return;
  if (pending_.empty()) {
    // If A posts B while being delivered in tick 1, tick 2 only moves B over and tick 3 delivers
    // it.
    pending_.swap(delayed_);
  } else {
    is_in_calling_ = true;
    for (const MessageObject& message : pending_) Deliver(*message.topic, message.value);
    pending_.clear();
    is_in_calling_ = false;
  }
  KeepRoom(pending_);
  KeepRoom(delayed_);
}

int NotificationManager::ListenerCount() const {
  const std::scoped_lock lock(mutex_);
  int count = 0;
  for (const auto& [name, topic] : topics_) {
    for (const Listener& listener : topic.listeners) count += static_cast<bool>(listener.call);
  }
  return count;
}

void NotificationManager::Deliver(Topics::value_type& named_topic, const Payload& value) {
  auto& [name, topic] = named_topic;
  ++topic.deliveries;
  // By index, because a listener added meanwhile hears this event too.
  for (size_t i = 0; i < topic.listeners.size(); ++i) {
    Guarded(name, [&] { topic.listeners[i].call(value); });
  }
  --topic.deliveries;
  Compact(topic);
}

void NotificationManager::Compact(Topic& topic) {
  // An outer delivery of the same topic may still be counting on its indices.
  if (topic.deliveries > 0) return;
  std::erase_if(topic.listeners, [](const Listener& listener) { return !listener.call; });
}
