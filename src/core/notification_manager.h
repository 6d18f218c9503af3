// The event bus. Models post an event after a change; whoever cares listens by name.
//
//   Listen(ApplicationCMD::REFRESH_TOKEN, {this, &TokenBar::Refresh});
//   Listen<int>(ApplicationCMD::QUEST_DEL, {this, &QuestList::OnRemoved});
//   Notify(ApplicationCMD::QUEST_DEL, quest_id);
//
// A listener ends with its owner. All listeners of one name take a value, or none does.
#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "core/application_cmd.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/payload.h"
#include "engine/base/strings.h"

// Any thread may post. One re-entrant lock is held throughout every operation, deliveries included.
class NotificationManager final : public SimpleSingleton<NotificationManager> {
 public:
  using MsgCallback = Callback<void(const Payload&)>;
  using MsgCallbackForVoid = Action;

  // A method that already listens is not added again. Throws std::logic_error when the name has had
  // listeners of the other kind.
  void Add(std::string_view name, MsgCallbackForVoid listener);
  // A value that is not a T is logged as the listener's error. Add<Payload> takes any.
  template <class T>
  void Add(std::string_view name, Callback<void(const T&)> listener) {
    const auto cast = [listener](const Payload& value) { listener(value.As<T>()); };
    Register(name, Kind::kWithValue, {listener.Key(), {listener.GetOwner(), cast}});
  }

  // For scripts, which cannot know a name's kind: it hears either, and settles neither.
  void Observe(std::string_view name, MsgCallback listener);

  void Remove(std::string_view name, const MethodKey& listener);
  // Every listener that `owner` has for the name, lambdas included.
  void RemoveAll(std::string_view name, const Owner& owner);

  // Queues the event for the next Update. One posted during a delivery waits for an Update with
  // nothing else to deliver, and goes out in the one after that.
  void Notify(std::string_view name, Payload value = {});
  void NotifyImmediate(std::string_view name, const Payload& value = {});

  // One dispatch step: the first thing in each tick.
  void Update();

  // Of all names together.
  int ListenerCount() const;

 private:
  enum class Kind { kEither, kWithValue, kWithoutValue };

  struct Listener {
    MethodKey key;
    MsgCallback call;
  };

  struct Topic {
    Kind kind;
    std::vector<Listener> listeners;
    int deliveries = 0;  // While one runs, a removed listener is only emptied, so none is skipped.
  };

  using Topics = StringMap<Topic>;

  struct MessageObject {
    Topics::value_type* topic;  // Topics are never erased.
    Payload value;
  };

  void Register(std::string_view name, Kind kind, Listener listener);
  void RemoveIf(std::string_view name, FunctionRef<bool(const Listener&)> matches);
  static void Deliver(Topics::value_type& named_topic, const Payload& value);
  static void Compact(Topic& topic);

  mutable std::recursive_mutex mutex_;
  Topics topics_;
  std::vector<MessageObject> pending_;
  std::vector<MessageObject> delayed_;
  bool is_in_calling_ = false;
};

inline void Listen(std::string_view name, Action listener) {
  NotificationManager::Instance().Add(name, std::move(listener));
}

template <class T>
void Listen(std::string_view name, Callback<void(const T&)> listener) {
  NotificationManager::Instance().Add<T>(name, std::move(listener));
}

// Unlisten(ApplicationCMD::REFRESH_TOKEN, {this, &TokenBar::Refresh});
inline void Unlisten(std::string_view name, const MethodKey& listener) {
  NotificationManager::Instance().Remove(name, listener);
}

// Several values arrive together as a Payload::List.
template <class... Values>
void Notify(std::string_view name, Values... values) {
  NotificationManager::Instance().Notify(name, Payload::Of(std::move(values)...));
}

template <class... Values>
void NotifyImmediate(std::string_view name, Values... values) {
  NotificationManager::Instance().NotifyImmediate(name, Payload::Of(std::move(values)...));
}
