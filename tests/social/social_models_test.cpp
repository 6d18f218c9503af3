#include <gmock/gmock.h>

#include "heroes/model/hero_data.h"
#include "net/net.h"
#include "protocol/social.pb.h"
#include "social/model/new_chat_model.h"
#include "social/model/other_player_info_model.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using Social = PlayedGame;

NewChatModel& Chat() { return NewChatModel::Instance(); }

TEST_F(Social, ALineComesBackFromTheServerAndHidesWhileItsSenderIsBlocked) {
  player.WaitUntil([] { return !Chat().isNeedRequest; });
  msg::CSPelChatSendMessage line;
  line.setContent("Hello");
  NewChatNet::Send(line, false);
  player.Settle();
  ASSERT_EQ(Chat().GetMainChatMsgItemDataByIndex(0).getContent(), "Hello");

  msg::SCPelChatBlackList blocked;
  *blocked.add_blacklist() = Chat().GetItemDataByIndex(0).uidinfo();
  Chat().SCBlackList(&blocked);
  EXPECT_THAT(Chat().chatRoomMessageInfoList, testing::IsEmpty());
  const msg::SCPelChatBlackList none;
  Chat().SCBlackList(&none);
  EXPECT_EQ(Chat().chatRoomMessageInfoList.size(), 1);
}

TEST_F(Social, NewsOfTheBoardAndBrokenSystemLinesAreNotCountedAsUnread) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomType(NewChatModel::AllianceChat);
  push.add_chatmessage()->setContent("plain");
  for (const char* content :
       {R"({"type":"SetNewNotice"})", R"({"type":"Joined"})", R"({"type":1})", "{"}) {
    push.add_chatmessage()->setContent(content);
    push.mutable_chatmessage()->rbegin()->setContentType(2);
  }
  Chat().SCSendChatMessage(push);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceChat), 2);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceMeeageChat), 1);
}

TEST_F(Social, AnotherPlayersTeamIsPlacedByPosition) {
  msg::SCGetPlayerInfo reply;
  for (const int position : {3, 6}) {
    msg::DMatchHero& entry = *reply.mutable_result()->add_heros();
    entry.setPosition(position);
    entry.setTroopSn(3);
    entry.setTroopLevel(1);
    entry.mutable_hero()->setConfId(2101);
    entry.mutable_hero()->setLevel(1);
    entry.mutable_hero()->setRank(1);
  }
  player.Push(reply);
  const OtherPlayerInfoModel& other = OtherPlayerInfoModel::Instance();
  ASSERT_TRUE(other.teamHeros[2]);
  EXPECT_EQ(other.teamPower, other.teamHeros[2]->FightNum);
  EXPECT_EQ(other.lastActiveTime, -1);
}

}  // namespace
