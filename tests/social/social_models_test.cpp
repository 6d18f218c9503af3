/*
 * Drives a played game against the sandbox server to check the chat models, another player's team
 * and the rankings window. Some tests hand messages they built themselves straight to a model's
 * handler, others push them over the player's connection, and the ranking tests click through the
 * window and read back its labels. The models are singletons, so a test that depends on a flag or
 * a list first waits for it, sets it or measures it. Window tests let the game settle after a tab
 * change before they look at rows.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "assets/asset_resource_manager.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "net/net.h"
#include "protocol/legacy_chat.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules/alliance.h"
#include "social/model/chat_model.h"
#include "social/model/new_chat_model.h"
#include "social/model/other_player_info_model.h"
#include "social/ui/rank/rank_rows.h"
#include "tests/support/played_game.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/target.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "util/utf16.h"

namespace {

using Social = PlayedGame;

NewChatModel& Chat() { return NewChatModel::Instance(); }

TEST_F(Social, ALineComesBackFromTheServerAndHidesWhileItsSenderIsBlocked) {
  // The flag drops once the chat's opening list has been taken in, so the line sent below is not
  // mixed up with that first load.
  player.WaitUntil([] { return !Chat().isNeedRequest; });
  msg::CSPelChatSendMessage line;
  line.setContent("Hello");
  NewChatNet::Send(line, false);
  player.Settle();
  ASSERT_EQ(Chat().GetMainChatMsgItemDataByIndex(0).getContent(), "Hello");

  msg::SCPelChatBlackList blocked;
  *blocked.add_blacklist() = Chat().GetItemDataByIndex(0).uidinfo();
  // The entry blocked is the line's own sender, here the player. The handler filters the lines on
  // show at once, without a new request.
  Chat().SCBlackList(&blocked);
  EXPECT_THAT(Chat().chatRoomMessageInfoList, testing::IsEmpty());
  const msg::SCPelChatBlackList none;
  // An empty list replaces the former one instead of adding to it. The line's return shows that
  // blocking only hid it.
  Chat().SCBlackList(&none);
  EXPECT_EQ(Chat().chatRoomMessageInfoList.size(), 1);
}

TEST_F(Social, NewsOfTheBoardAndBrokenSystemLinesAreNotCountedAsUnread) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomType(NewChatModel::AllianceChat);
  push.add_chatmessage()->setContent("plain");
  // Content type 2 marks a system line, whose content is JSON. The last two are broken in
  // different ways: one has a number for its type, the other does not parse.
  for (const char* content :
       {R"({"type":"SetNewNotice"})", R"({"type":"Joined"})", R"({"type":1})", "{"}) {
    push.add_chatmessage()->setContent(content);
    push.mutable_chatmessage()->rbegin()->setContentType(2);
  }
  Chat().SCSendChatMessage(push);
  // Of the five lines pushed, the notice and the two broken ones are left out, which leaves the
  // plain line and the "Joined" one.
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceChat), 2);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceMeeageChat), 1);
}

TEST_F(Social, AnotherPlayersTeamIsPlacedByPosition) {
  msg::SCGetPlayerInfo reply;
  // Positions count from 1 and the team's slots from 0, so position 3 lands in slot 2. The hero at
  // position 6 adds nothing to the team's power, which equals that of slot 2 alone.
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
  // The reply never gives a time of last activity, and -1 stands for that.
  EXPECT_EQ(other.lastActiveTime, -1);
}

// Builds a line for one fixed room. Callers pass the order as the sender too, so that no two lines
// share a sender.
msg::DPelChatMessageInfo Line(uint64_t order, uint64_t sender) {
  msg::DPelChatMessageInfo line;
  line.setRoomId("101#1_1");
  line.setOrder(order);
  line.mutable_uidinfo()->setUid(sender);
  return line;
}

TEST_F(Social, AFullListIsOrderedAndARoomThatIsNotOpenChangesNothing) {
  // A reply with a non-zero result must leave the request flag up, so that the chat still counts
  // as not loaded. The flag is raised by hand because the login may already have lowered it.
  msg::SCPelChatGainMessage closed;
  closed.setRet(1);
  Chat().isNeedRequest = true;
  Chat().OnSCGainChatMessage(closed);
  EXPECT_TRUE(Chat().isNeedRequest);

  msg::SCPelChatGainMessage list;
  list.mutable_chatroom()->setRoomId("101#1_1");
  list.mutable_chatroom()->setRoomType(101);
  // The orders come shuffled: the full list is sorted to 3, 5, 9, while the line pushed afterwards
  // with order 4 goes to the end, because pushes are appended as they arrive.
  for (const uint64_t order : {5, 3, 9}) *list.add_chatmessage() = Line(order, order);
  Chat().OnSCGainChatMessage(list);
  msg::SCPelChatSendMessage push;
  *push.mutable_chatroom() = *list.getChatRoom();
  *push.add_chatmessage() = Line(4, 4);
  Chat().SCSendChatMessage(push);
  std::vector<uint64_t> orders;
  for (const auto& line : Chat().chatRoomMessageInfoList) orders.push_back(line.getOrder());
  EXPECT_THAT(orders, testing::ElementsAre(3, 5, 9, 4));
  EXPECT_FALSE(Chat().isNeedRequest);
}

TEST_F(Social, EachRoomKeepsOnlyItsLatestLines) {
  // Five lines too many in a single push, so trimming has to drop several at once. Orders 1 to 5
  // go, and the first one kept is total - MaxLines + 1 = 6.
  const uint64_t total = NewChatModel::MaxLines + 5;
  // The two room types fill separate lists, so both are pushed before the five lists are compared.
  for (const unsigned type : {101U, NewChatModel::AllianceChat}) {
    msg::SCPelChatSendMessage push;
    push.mutable_chatroom()->setRoomId("101#1_1");
    push.mutable_chatroom()->setRoomType(type);
    for (uint64_t order = 1; order <= total; ++order) *push.add_chatmessage() = Line(order, order);
    Chat().SCSendChatMessage(push);
  }
  for (const auto* lines :
       {&Chat().oriRoomChatList, &Chat().chatRoomMessageInfoList, &Chat().mainUIChatMsgList,
        &Chat().allianceOriChatList, &Chat().allianceChatList}) {
    // The size is asserted, not merely expected, because front() and back() need a list that is
    // not empty.
    ASSERT_EQ(lines->size(), NewChatModel::MaxLines);
    EXPECT_EQ(lines->front().getOrder(), total - NewChatModel::MaxLines + 1);
    EXPECT_EQ(lines->back().getOrder(), total);
  }
}

TEST_F(Social, RoomsAreListedByLanguageAndOfferedByLevel) {
  msg::SCPelChatGainRoomListMessage list;
  // Type 102 comes first and twice, so the expected 101, 102 shows that types are both sorted and
  // listed once.
  for (const auto& [id, type, sub] : {std::tuple{"102#1_1", 102, 1},
                                      {"101#1_1", 101, 1},
                                      {"101#3_1", 101, 3},
                                      {"102#1_2", 102, 1}}) {
    msg::DPelChatRoomInfo& room = *list.add_roominfos();
    room.setRoomId(id);
    room.setRoomType(type);
    room.setRoomSubType(sub);
  }
  Chat().SCGainRoomListMessage(&list);
  EXPECT_THAT(Chat().roomIds, testing::ElementsAre(101, 102));
  // Only the rooms of the selected type are offered: of the two with type 101, the one with
  // sub-type 3 is held back until level 20.
  Chat().currentSelectRoomType = 101;
  player.Give([](sandbox::Player& account) { account.Human().setLevel(19); });
  EXPECT_EQ(Chat().GetSubChatRoom().size(), 1);  // The war council needs level 20.
  player.Give([](sandbox::Player& account) { account.Human().setLevel(20); });
  EXPECT_EQ(Chat().GetSubChatRoom().size(), 2);
}

TEST_F(Social, TheGameConnectionsChatFillsItsOwnModelOnly) {
  // The count is taken beforehand because the login may already have left lines in this model; the
  // push must not change it.
  const size_t lines = Chat().chatRoomMessageInfoList.size();
  msg::SCGainChatMessage list;
  list.mutable_chatroom()->setRoomId("101#1_1");
  list.mutable_chatroom()->setRoomType(101);
  list.add_chatmessage()->setOrder(1);
  player.Push(list);
  EXPECT_EQ(ChatModel::Instance().chatRoomMessageInfoList.size(), 1);
  EXPECT_EQ(Chat().chatRoomMessageInfoList.size(), lines);

  msg::SCBlackList blocks;
  // The same block list arrives twice because the main screen's lines are filled again for it. One
  // line must stay one, not pile up.
  player.Push(blocks);
  player.Push(blocks);
  EXPECT_EQ(ChatModel::Instance().mainUIChatMsgList.size(), 1);
}

TEST_F(Social, EveryLoginAsksForTheRankingsAndTheRankingWindowShowsThem) {
  // Looks through the requests the sandbox has received so far, before the window is opened, so
  // the request cannot come from the window.
  EXPECT_THAT(player.Server().Requests<msg::CSGainRanking>(),
              testing::Contains(testing::Property(&msg::CSGainRanking::getRankingType, 4)));
  player.Click("GameButton_rank");
  player.WaitForWindow(WindowType::Window_Rank);
  EXPECT_TRUE(player.SeesText("Aldric Stormbane"));
  player.Click("Toggle_Local");
  EXPECT_FALSE(player.SeesText("Aldric Stormbane"));
}

// The player founds the sample alliance and opens the rankings; the alliance's name.
std::string OpenTheRankingsInAnAlliance(Driver& player) {
  std::string alliance;
  player.Give([&alliance](sandbox::Player& account) {
    // The alliance is founded before the window opens, and its name is read back from the account,
    // so callers compare with what the server holds.
    sandbox::FoundSampleAlliance(account);
    alliance = sandbox::AllianceNameOf(account);
  });
  player.Click("GameButton_rank");
  player.WaitForWindow(WindowType::Window_Rank);
  return alliance;
}

TEST_F(Social, ThePlayersOwnRankingRowNamesTheirAlliance) {
  const std::string alliance = OpenTheRankingsInAnAlliance(player);
  player.Settle();
  EXPECT_TRUE(player.SeesText(alliance));
}

// The alliances are ranked by their medals; the player's own is shown below the list, and the
// podium's places glow.
TEST_F(Social, TheRankingWindowRanksTheAlliancesAndShowsThePlayersOwn) {
  const std::string alliance = OpenTheRankingsInAnAlliance(player);
  player.Click("Toggle_Alliance");
  player.Settle();
  ASSERT_GT(player.Count("AllianceList/Item"), 1);
  // Paths match whole node names: the rows under "AllianceList" do not count as "List/Item", nor
  // does "OwnAlliance" count as "Own" below.
  EXPECT_FALSE(player.Sees("List/Item"));
  EXPECT_EQ(player.TextOf("AllianceList/Item[0]/mRankText"), "1");
  const Ref<Label> first = player.Find("AllianceList/Item[0]/mRankText")->Require<Label>();
  EXPECT_GT(first->Decoration().glow_width, 0);
  EXPECT_EQ(player.TextOf("OwnAlliance/mAllianceNameText"), alliance);
  EXPECT_FALSE(player.Sees("Own"));

  player.Click("Toggle_Global");
  player.Settle();
  EXPECT_TRUE(player.SeesText("Aldric Stormbane"));
  EXPECT_FALSE(player.Sees("OwnAlliance"));
}

// Every row of the world's list frames its avatar as the player's own row does: a rival who never
// chose a frame wears the one every newcomer has.
TEST_F(Social, EveryRankingRowFramesItsAvatar) {
  player.Click("GameButton_rank");
  player.WaitForWindow(WindowType::Window_Rank);
  player.Settle();
  ASSERT_TRUE(player.Sees("Own/mPlayerBg"));
  // More than three rows, so that the loop goes past the podium as well.
  ASSERT_GT(player.Count("List/Item"), 3);
  for (int row = 0; row < player.Count("List/Item"); ++row) {
    EXPECT_TRUE(player.Sees(fmt::format("List/Item[{}]/mPlayerBg", row)))
        << player.TextOf(fmt::format("List/Item[{}]/mPlayerNameText", row));
  }
}

// A long name does not stand smaller than the short ones beside it: the names of the world's
// list and of the server's, and the player's own below each, all take the size of the longest.
TEST_F(Social, TheNamesOfARankingShareOneSize) {
  OpenTheRankingsInAnAlliance(player);
  // Gathers 1 for a name of more than 14 UTF-16 units and 0 for a shorter one, over both tabs.
  // Unless both turn up, equal sizes would prove nothing, which the last check guards.
  std::set<int> lengths;
  for (const char* tab : {"Toggle_Global", "Toggle_Local"}) {
    player.Click(tab);
    player.Settle();
    // The size seen is the font size times the scale that fitting applied. Either one alone could
    // match while the drawn names differ.
    const auto size_of = [&](const std::string& path) {
      const Ref<Label> name = player.Find(path)->Require<Label>();
      return name->FontSize() * name->Shown().scale;
    };
    // Made anew for each tab, since names need to agree only within one list and the player's own
    // row below it.
    std::set<float> sizes;
    for (int row = 0; row < player.Count("List/Item"); ++row) {
      const std::string path = fmt::format("List/Item[{}]/mPlayerNameText", row);
      sizes.insert(size_of(path));
      lengths.insert(Utf16Length(player.TextOf(path)) > 14 ? 1 : 0);
    }
    ASSERT_TRUE(player.Sees("Own/mPlayerNameText")) << tab;
    sizes.insert(size_of("Own/mPlayerNameText"));
    EXPECT_EQ(sizes.size(), 1) << tab << ": " << fmt::format("{}", fmt::join(sizes, ", "));
  }
  EXPECT_EQ(lengths.size(), 2) << "the sample names are all long or all short";
}

TEST_F(Social, ARankRowLooksByPlaceAndName) {
  msg::DHumanRankingInfo row;
  // The cases sit on the edges of the length steps: 14 letters give size 50, 20 give 40 and 21
  // give 30. The place shrinks from 80 to 60 when it has three digits, and of these places only
  // the first gets the other badge.
  const std::tuple<int, std::string, std::string, float, float> cases[] = {
      {1, std::string(20, 'a'), "Ui_rank_frame_003", 40, 80},
      {4, std::string(21, 'a'), "Ui_rank_frame_002", 30, 80},
      {100, std::string(14, 'a'), "Ui_rank_frame_002", 50, 60},
  };
  for (const auto& [place, name, badge, name_size, place_size] : cases) {
    row.setRanking(place);
    row.setName(name);
    const MedalRankLook look = MedalRankLook::Of(row);
    EXPECT_EQ(look.badge, badge);
    EXPECT_EQ(look.name_size, name_size);
    EXPECT_EQ(look.place_size, place_size);
    EXPECT_FALSE(look.has_alliance);
  }
}

}  // namespace

namespace {

TEST_F(Social, AMedalRowLettersItsPlaceAndWearsThePlayersAvatarEffect) {
  const Ref<Node> row = InstantiateUI("Window_Rank/MedalRankItem");
  const auto item = row->Require<MedalRankItem>();
  const Ref<Label> place = row->Find("mRankText")->Require<Label>();
  const Ref<Node> avatar = row->Find("Avatar");
  // Counts only active children, so an effect that was switched off but is still attached does not
  // count.
  const auto effects = [&] {
    int count = 0;
    for (const Ref<Node>& child : avatar->Children()) {
      count += child->IsActive() && child->Name() == "avatarEffect";
    }
    return count;
  };
  msg::DHumanRankingInfo info;
  info.setId(77);
  info.setName("Moira");
  info.setLevel(12);
  info.setScore(300);
  info.setAvatarInfo(int64_t{1} << 24);  // the sparkles

  info.setRanking(1);
  item->SetItemData(info, 0, RankItemType::NOMAL_VIEW);
  const TextDecoration first = place->Decoration();
  EXPECT_EQ(effects(), 1);
  EXPECT_NEAR(avatar->Children().back()->Scale().x, 0.7F, 1e-4);

  info.setRanking(5);
  // The same row is filled a second time, so whatever the first player left on it, effect and
  // lettering, has to be undone.
  info.setAvatarInfo(0);
  item->SetItemData(info, 0, RankItemType::NOMAL_VIEW);
  EXPECT_NE(place->Decoration(), first);  // gold for the first, plain for the fifth
  EXPECT_EQ(effects(), 0);
  // The test made this row itself, outside any window, so it also has to remove it.
  row->Destroy();
}

}  // namespace

namespace {

// A ranking row's name and alliance line are drawn at the sizes that their lengths give them, on
// one line and clear of the medals, whatever the letters: a name too wide for the row is cut with
// an ellipsis rather than shrunk. In both languages, in a tall phone's shape and in a tablet's.
TEST(RankingRows, DrawEveryNameAtTheSizeOfItsLength) {
  // A scale of 1 means the label was not shrunk to fit. Clear of the medals means that the label's
  // right edge does not pass their left edge. An inactive label is skipped, as a player without an
  // alliance has no such line.
  const auto check = [](Node& row) {
    const Rect medals = row.Find("mMedalLvImg")->CanvasRect();
    for (const char* name : {"mPlayerNameText", "mAllianceNameText"}) {
      const Ref<Label> label = row.Find(name)->Require<Label>();
      if (!label->GetNode().IsActive()) continue;
      SCOPED_TRACE(label->Text());
      EXPECT_EQ(label->Shown().scale, 1.0F);
      EXPECT_EQ(label->LineCount(), 1);
      EXPECT_LE(label->GetNode().CanvasRect().max.x, medals.min.x);
    }
  };
  InEachLanguageAndShape([&](Driver& player) {
    player.Click("GameButton_rank");
    player.WaitForWindow(WindowType::Window_Rank);
    for (const char* list : {"Toggle_Global", "Toggle_Local"}) {
      player.Click(list);
      player.Settle();
      // Matches can include rows that are not on screen, so only those shown are measured.
      for (const Ref<Node>& row : Target("List/Item").Matches()) {
        if (IsShown(*row)) check(*row);
      }
    }

    // The player's own row, with names of the widest letters.
    const Ref<Node> row = player.Find("Own");
    const auto item = row->Require<MedalRankItem>();
    msg::DHumanRankingInfo info;
    info.setRanking(5);
    info.setScore(99'999);
    // These lengths reach the three name sizes, 50, 40 and 30. Even 14 wide letters overflow the
    // row at their size, so the name is cut each time.
    for (const size_t length : {14, 20, 30}) {
      info.setName(std::string(length, 'W'));
      info.setLeagueName(std::string(length, 'W'));
      item->SetItemData(info, 0, RankItemType::NOMAL_VIEW);
      player.Settle();
      check(*row);
      EXPECT_TRUE(row->Find("mPlayerNameText")->Require<Label>()->Shown().truncated) << length;
    }
  });
}

}  // namespace
