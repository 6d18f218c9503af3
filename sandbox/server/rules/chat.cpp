// One world room, which every player is in.

#include "protocol/chat.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr int kLinesKept = 50;

msg::SCPelChatGainMessage& WorldRoom(Player& player) {
  auto& room = player.GetWorld().State<msg::SCPelChatGainMessage>();
  room.mutable_chatroom()->setRoomId("101#1_1");
  room.mutable_chatroom()->setRoomType(101);
  room.mutable_chatroom()->setRoomSubType(1);
  return room;
}

void Say(Player& player, const msg::CSPelChatSendMessage& request) {
  Require(!request.getContent().empty(), "nothing to say");
  msg::SCPelChatGainMessage& room = WorldRoom(player);
  auto& lines = *room.mutable_chatmessage();
  if (lines.size() == kLinesKept) lines.erase(lines.begin());
  msg::DPelChatMessageInfo& line = *lines.Add();
  line.setRoomId(room.chatroom().getRoomId());
  line.setOrder(player.GetWorld().NextId());
  line.setContent(request.getContent());
  line.setReceivedTime(player.Now());
  line.mutable_uidinfo()->setUid(player.Id());
  line.mutable_uidinfo()->setName(player.Human().getName());
  line.mutable_uidinfo()->setLevel(player.Human().getLevel());
  line.mutable_uidinfo()->setImageId(player.Human().getImageId());

  msg::SCPelChatSendMessage push;
  push.setChatRoom(room.chatroom());
  *push.add_chatmessage() = line;
  for (Player* listener : player.GetWorld().Players()) listener->SendChat(push);
}

}  // namespace

void AddChatRules(Rules& rules) {
  rules.OnChatLogin([](Player& player) { player.SendChat(WorldRoom(player)); });
  rules.On<msg::CSPelChatGainMessage>(
      [](Player& player, const auto&) { return WorldRoom(player); });
  rules.On(Say);
}

}  // namespace sandbox
