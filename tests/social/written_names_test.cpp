// Names that players give themselves are shown as they wrote them, wherever they are shown: what
// looks like mark-up in them never changes how a text is drawn.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/chat.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/raids.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;
using WrittenNames = PlayedGame;

// Closed pairs, a tag left open, a sprite and a stray tag inside a word, as mark-up can go wrong
// in different ways. The umlaut adds a letter beyond ASCII.
constexpr const char* kNames[] = {"<b>Bold</b>", "<color=red>Red", "<i>Jürgen</i>", "<sprite=0>Ann",
                                  "a<u>b"};

// One line from each of them, in this order.
void HearFrom(Driver& player, const std::vector<std::pair<int64_t, std::string>>& speakers) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId("101#1_1");
  push.mutable_chatroom()->setRoomType(101);
  push.mutable_chatroom()->setRoomSubType(1);
  // Orders run from 1 in the speakers' order, so the row at index i in the chat belongs to
  // speakers[i].
  int order = 0;
  for (const auto& [uid, name] : speakers) {
    msg::DPelChatMessageInfo& line = *push.add_chatmessage();
    line.setRoomId("101#1_1");
    line.setOrder(++order);
    // The content carries mark-up too, so the caller can check that a line's text is shown as
    // written, like its name.
    line.setContent("<b>hi</b>");
    line.setContentType(0);
    line.mutable_uidinfo()->setUid(static_cast<uint64_t>(uid));
    line.mutable_uidinfo()->setName(name);
  }
  player.Server().PushChat(push);
  player.Settle();
}

TEST_F(WrittenNames, TheOwnNameShowsAsTypedInTheProfileTheHeaderAndTheRaids) {
  // The first change of name costs nothing and uses its own button. The later four are paid with
  // tokens and need a second confirmation, so the flag drops after the first round.
  bool free = true;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    player.Click("GameButton_Profile");
    player.Click("GameButton_EditName");
    player.Type("InputField_Name", name);
    if (free) {
      player.Click("GameButton_Notarize");
    } else {
      player.Click("GameButton_TokNotarize");
      player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
    }
    free = false;
    EXPECT_EQ(player.TextOf("Image_NameBg/Text_Name"), name);
    // The profile is closed before the header is read, and the raids window is closed at the end,
    // so that each round starts from the main screen.
    player.Back();
    player.Settle();
    EXPECT_EQ(player.TextOf("Plate/Text_PlayerName"), name);
    player.Open(W::WINDOW_RADIS);
    EXPECT_EQ(player.TextOf("Rect_Player/Name"), name);
    player.Back();
    player.Settle();
  }
}

TEST_F(WrittenNames, OtherPlayersNamesShowAsWrittenInTheChatAndOnTheirCards) {
  std::vector<std::pair<int64_t, std::string>> speakers;
  // The speakers are accounts added on the server, not just made-up ids, because tapping a line's
  // sender looks that player up for the card.
  player.Give([&](sandbox::Player& me) {
    for (const char* name : kNames)
      speakers.emplace_back(sandbox::AddRival(me, name, 1250).Id(), name);
  });
  HearFrom(player, speakers);
  player.Open(W::Window_Chat);
  // Each card is closed before the next row is tapped, since the chat below has to take the click.
  for (size_t i = 0; i < speakers.size(); ++i) {
    const std::string& name = speakers[i].second;
    SCOPED_TRACE(name);
    const std::string row = "ChatListItem[" + std::to_string(i) + "]";
    EXPECT_EQ(player.TextOf(row + "/mNameText"), name);
    EXPECT_EQ(player.TextOf(row + "/mContentText"), "<b>hi</b>");
    player.Click(row + "/showBtn");
    player.Click("viewBtn");
    player.WaitForWindow(W::WINDOW_PLAYERINFO);
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("Rect_Player/Name"), name);
    player.Click("gameButton_Ok");
    player.Settle();
  }
}

}  // namespace
