// Pop-ups wait here until the player is idle on the home screen, and at rest there, and then show
// one at a time:
//
//   MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate, true);
//
// The script layer's presenter opens their windows. Each of those calls CheckMessageQueue(Id())
// when it closes, which brings on the next.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/singleton.h"
#include "engine/base/payload.h"
#include "engine/scene/routine.h"
#include "ui/framework/message_queue_type.h"

// A named type, or any other number.
struct PopUpType {
  PopUpType(int value) : value(value) {}
  PopUpType(MessageQueueType type) : value(static_cast<int>(type)) {}
  operator int() const { return value; }

  int value;
};

class MessageQueueManager final : public Singleton<MessageQueueManager> {
 public:
  // A type that is queued already keeps its place and its data.
  void AddMessage(PopUpType type, bool isCheck = false,
                  std::optional<Payload::List> data = std::nullopt);
  // A type that the presenter has put off still comes back.
  void RemoveMessage(PopUpType type);
  bool IsContainKey(PopUpType type) const;

  // A player who has pressed nothing, and seen no window close, for this long is at rest. A pop-up
  // waits for it, so that one who goes on tapping at once after a return to the city, or after
  // closing the pop-up before, reaches what they tapped; it comes once they rest. Until the first
  // press of a run the player is at rest, so the pop-ups of a start come at once.
  static constexpr double kRestSeconds = 1.5;
  // Whether the player is at rest: other windows that come by themselves wait for it too.
  static bool PlayerIsAtRest();

  // Two frames from now, shows the first pop-up that can be shown, if the player is idle then. One
  // who is at home with nothing open but has not rested yet is looked at again each frame until
  // they have, or until they leave.
  void CheckMessageQueue(int exitWindow = 0);
  // Shows a type that was queued with data at once, wherever the player is.
  void CheckMessageQueue(MessageQueueType msgType);
  void CheckMessageQueueById(PopUpType type);
  // The order of the queue: below 0 when `t1` comes first, 0 for the same place.
  static int SortMessage(int t1, int t2);

  // Shows the first pop-up that can be shown, if the player is idle now. The script layer may
  // follow it with what an idle city begins when no pop-up is left.
  void ShowNext();

  // --- The presenter ---

  bool MessageTip(PopUpType type);
  void InitGiftList();
  // A copy, by type.
  std::map<int, Payload::List> GetMsgDataDict() const;

  // Only the second also forgets what the presenter has put off.
  void ClearData();
  void ClearAllData();

 private:
  void Enqueue(int type);
  void ShowAtRest();

  std::vector<int> messageList;  // In the order of showing.
  std::map<int, Payload::List> messageDataDict;
  std::set<int> delayList;
  // The one wait for rest, which serves every check made meanwhile.
  RoutineHandle resting_;
};
