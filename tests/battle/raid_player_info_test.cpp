/*
 * Plays the game against a sandbox server and checks what a player's card shows, and what it asks
 * the server, for several ways of opening it. A test first shapes the world: it seeds rivals
 * through Give, pushes server messages, or scripts the reply to CSGetPlayerInfo. Then it opens the
 * card by clicks or directly with a RaidPlayerInfoParam, waits for the data to arrive and the
 * loading mark to go, and reads labels and recorded requests. Whatever the card is to show
 * therefore has to be in place before it opens.
 */
#include <gmock/gmock.h>

#include "alliance/model/alliance_types.h"
#include "battle/raid_params.h"
#include "battle/ui/raid_player_info_window.h"
#include "core/language_manager.h"
#include "engine/controls/virtual_list.h"
#include "heroes/model/hero_model.h"
#include "hotupdate/expose.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/chat.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/world.h"
#include "script/script_convert.h"
#include "tests/support/played_game.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_type.h"

namespace {

using RaidPlayerInfo = PlayedGame;
using Mode = OpenRaidPlayerInfoType;

// Matches the hero rows of the card's team list, so Count(kRows) is the number of heroes shown: 5
// for a full team, 0 for an empty one.
constexpr char kRows[] = "scrollViewLoop_TeamHeroLoopList/Viewport/Content/PlayerInfoHeroTroopItem";

// The rival is created inside the sandbox, so the id comes out through the captured reference. The
// 1250 given here is what the card later prints as "1,250".
int64_t AddOsric(Driver& player) {
  int64_t id = 0;
  player.Give([&id](sandbox::Player& me) { id = sandbox::AddRival(me, "Osric", 1250).Id(); });
  return id;
}

// Delivers one chat line as a server push, so that the chat window has a row whose speaker can be
// tapped. The uid decides whose card opens from that row, so it has to belong to a player the
// sandbox can answer for.
void HearFrom(Driver& player, int64_t uid, const std::string& name) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId("101#1_1");
  push.mutable_chatroom()->setRoomType(101);
  push.mutable_chatroom()->setRoomSubType(1);
  msg::DPelChatMessageInfo& line = *push.add_chatmessage();
  // The line repeats the room id of the chatroom above; the two have to agree for the line to
  // belong to that room.
  line.setRoomId("101#1_1");
  line.setOrder(1);
  line.setContent("Who wants a raid?");
  line.setContentType(0);
  line.mutable_uidinfo()->setUid(static_cast<uint64_t>(uid));
  line.mutable_uidinfo()->setName(name);
  player.Server().PushChat(push);
  player.Settle();
}

// The script layer builds the same hero row for windows of its own.
TEST_F(RaidPlayerInfo, TheLayerBuildsAHeroRowOfItsOwn) {
  auto& exports = Service<ScriptExports>();
  const Ref<Node> parent = LayerManager::GetLayerContainer(LayerType::TipLayer);
  // Exports are looked up by their full name and take and return script values, hence the
  // conversions on both sides. at() throws if the name is not registered.
  const auto row = FromScript<Ref<RaidHeroTroopInfoScript>>(
      exports.functions.at("RaidHeroTroopInfoScript.GetListItemBox")({ToScript(parent)}));
  ASSERT_TRUE(row);
  const HeroPtr hero = HeroModel::Instance().GetAllValues().front();
  const ScriptValue self = ToScript(Ref<Node>(row->GetNode()));
  // Several types may register a method of this name, so the loop walks the whole range and calls
  // the first one that accepts the row's node.
  const auto [first, last] = exports.methods.equal_range("initUI");
  bool called = false;
  for (auto method = first; method != last && !called; ++method) {
    if (!method->second.applies_to(self)) continue;
    // The receiver goes first in the argument list, and the two empty values stand for arguments
    // that this caller does not supply.
    method->second.call(
        {self, ToScript(1), ToScript(hero), ScriptValue(), ScriptValue(), ToScript(0)});
    called = true;
  }
  // Without this a range with no fitting method would pass silently and leave the checks below to
  // read a row that was never filled.
  ASSERT_TRUE(called);
  player.Settle();
  EXPECT_FALSE(row->GetNode().Child("GameButton_NoData")->IsActive());
  EXPECT_EQ(row->GetNode().Child("Hero")->ChildCount(), 1);
  EXPECT_EQ(row->GetNode().Child("Artifact")->ChildCount(), 1);
}

TEST_F(RaidPlayerInfo, AChatRowOpensTheSpeakersCardWithTheirDefenceTeam) {
  // The rival must exist before the chat line arrives, since the line carries the id.
  const int64_t osric = AddOsric(player);
  HearFrom(player, osric, "Osric");
  player.Open(WindowType::Window_Chat);
  player.Click("ChatListItem[0]/showBtn");
  player.Click("viewBtn");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  // The card stays behind the loading mark until a moment after the data.
  EXPECT_TRUE(player.Sees("Rect_Loading"));
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Rect_Loading"));
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), "Osric");
  EXPECT_EQ(player.TextOf("cup_num"), "1,250");
  EXPECT_EQ(player.TextOf("defense_team"), "Defence Team");
  EXPECT_EQ(player.Count(kRows), 5);
  EXPECT_FALSE(player.Sees("team_empty"));
  // Every starting hero carries a troop, and none an artifact yet.
  EXPECT_EQ(player.Count("Troop/EditTeamTroopsItem"), 5);
  // This counts cells, not artifacts: a hero without one still gets its cell.
  EXPECT_EQ(player.Count("Artifact/EditTeamArtifactItem"), 5);
  EXPECT_TRUE(player.Sees("player_alliance_panel/empty"));
  EXPECT_FALSE(player.Sees("Rect_AllianceInfo"));
  // Despite its name, this label holds the time of last activity; the alliance has a panel of its
  // own.
  EXPECT_THAT(player.TextOf("Rect_Player/Alliance"), testing::StartsWith("Last active: "));
  // Below five of the rivals, Garrick and Moira of the sample alliances and Dunstan of the
  // alliance that the wars meet.
  EXPECT_EQ(player.TextOf("global_rank_num"), "Global rank: 9");
  player.Click("gameButton_Ok");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_PLAYERINFO));
}

TEST_F(RaidPlayerInfo, ASpeakersCardShowsTheirAllianceWithItsEmblemAndTheirRank) {
  int64_t speaker = 0;
  player.Give([&speaker](sandbox::Player& me) {
    sandbox::Player& rival = sandbox::AddRival(me, "Osric", 1250);
    // Osric becomes part of a sample alliance before the card asks for him; the name and the rank
    // expected below come from it.
    sandbox::FoundSampleAlliance(rival, 3);
    speaker = rival.Id();
  });
  HearFrom(player, speaker, "Osric");
  player.Open(WindowType::Window_Chat);
  player.Click("ChatListItem[0]/showBtn");
  player.Click("viewBtn");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Rect_AllianceInfo/Image_AllianceIcon/Image_Alliance"));
  EXPECT_EQ(player.TextOf("Text_AllianceName"), "Golden Griffins");
  EXPECT_EQ(player.TextOf("Text_AllianceRank"), "Elder");
}

// Opens the card in five modes with the same teamId, so whether the request carries a team can
// depend on the mode alone.
TEST_F(RaidPlayerInfo, OnlyTheContestModesSendTheirTeam) {
  const int64_t osric = AddOsric(player);
  struct Case {
    Mode mode;
    bool sends_team;
  };
  for (const Case& each :
       {Case{Mode::FromReadyToBattle, false}, Case{Mode::FromeMonthRace, true},
        Case{Mode::FromeTournamentAttack, true}, Case{Mode::FromWorldBossOther, true},
        Case{Mode::FromeBalanceAttack, false}}) {
    SCOPED_TRACE(static_cast<int>(each.mode));
    // Each round expects exactly one request, so those of the round before have to go first.
    player.Server().ForgetRequests();
    player.Open(WindowType::WINDOW_PLAYERINFO,
                RaidPlayerInfoParam{.targetId = osric,
                                    .teamId = 1201,
                                    .isRobot = true,
                                    .OpenRaidPlayerInfoType = each.mode});
    player.Wait(0.5);
    const auto sent = player.Server().Requests<msg::CSGetPlayerInfo>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].getHumanId(), osric);
    EXPECT_TRUE(sent[0].getIsRobot());
    EXPECT_EQ(sent[0].teamIdSpecified(), each.sends_team);
    // The expected title comes from the window's own key for the mode, so this checks that the
    // right key is shown and not how it is worded.
    EXPECT_EQ(player.TextOf("defense_team"), Tr(Window_RaidPlayerInfo::TeamTitleKey(each.mode)));
    // The window is closed so that the next mode starts from a fresh opening.
    player.Click("gameButton_Close");
    player.Settle();
  }
}

TEST_F(RaidPlayerInfo, AnOwnModeShowsTheViewersTeamWithoutAsking) {
  player.Server().ForgetRequests();
  // No targetId is given: in this mode the team comes from the viewer's own data, which is why
  // five rows can appear without a request.
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.teamId = 1, .OpenRaidPlayerInfoType = Mode::FromWorldBoss});
  player.Wait(0.5);
  EXPECT_TRUE(player.Server().Requests<msg::CSGetPlayerInfo>().empty());
  EXPECT_EQ(player.Count(kRows), 5);
  EXPECT_EQ(player.TextOf("defense_team"), "Event Team");
  EXPECT_NE(player.TextOf("team_power_num"), "0");

  // A team that has nobody shows the empty mark.
  player.Click("gameButton_Close");
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.teamId = 2, .OpenRaidPlayerInfoType = Mode::FromeTournament});
  player.Wait(0.5);
  EXPECT_EQ(player.Count(kRows), 0);
  EXPECT_TRUE(player.Sees("team_empty"));
}

TEST_F(RaidPlayerInfo, AnUnknownPlayerLeavesTheCardLoading) {
  player.Open(WindowType::WINDOW_PLAYERINFO, RaidPlayerInfoParam{.targetId = 987654});
  // Twice the half second after which a known player's card is ready elsewhere in these tests, so
  // a mark that still shows means that no data came, not that it is late.
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Rect_Loading"));
  EXPECT_FALSE(player.Sees("Rect_Player"));
}

// The viewer holds `mine` in alliance 42, and looks at a member of `league` who holds `theirs`.
struct Viewing {
  AllianceMemberType mine;
  // 42 puts the viewed player in the viewer's alliance; another value makes them an outsider.
  int64_t league;
  AllianceMemberType theirs;
  // Also enters the viewed player in the pushed member list as its leader; otherwise a member with
  // id 5 takes that place.
  bool is_leader = false;
  // The value 1 is a moment just after the epoch and so counts as long ago, while 0 reads as never
  // seen and offers no recall.
  int64_t last_active = -1;  // -1 sends none
  int64_t joined = 0;        // When the viewer joined.
};

// The same id goes into the member list, the scripted reply and the window's parameter, and the
// kick request must name it.
constexpr int64_t kViewed = 7001;

// Sets up both sides and then opens the card. The alliance push tells the client the viewer's own
// rank, and the scripted reply tells it the viewed player's; the buttons depend on the two
// together. Both come before Open, because opening sends the request that the script answers.
void ViewMember(Driver& player, const Viewing& member) {
  msg::SCLeagueUpdate push;
  msg::DLeagueUpdateInfo& update = push.mutableUpdateInfo();
  update.setHasLeague(true);
  update.mutableLeagueInfo().setLeagueId(42);
  update.mutableLeagueInfo().setName("Ravens");
  const auto add = [&update](int64_t id, AllianceMemberType rank, int64_t joined) {
    msg::DLeagueMember& record = update.addMemberAdd();
    record.setHumanId(id);
    record.setRank(static_cast<int>(rank));
    record.setJoinTime(joined);
  };
  // The viewer's record needs the real player id, or the client would not find its own rank in the
  // list.
  add(PlayerModel::Instance().ID(), member.mine, member.joined);
  add(member.is_leader ? kViewed : 5, AllianceMemberType::Leader, 0);
  player.Push(push);

  msg::SCGetPlayerInfo reply;
  msg::DPlayerInfo& info = reply.mutableResult();
  info.setId(kViewed);
  info.setName("Brenna");
  info.setLevel(20);
  info.setMedal(300);
  info.setImageId(1);
  info.setLeagueId(member.league);
  info.setLeagueName(member.league == 42 ? "Ravens" : "Wolves");
  info.setRank(static_cast<int>(member.theirs));
  // With -1 the field stays unset, which differs from sending 0.
  if (member.last_active != -1) info.setLastActiveTime(member.last_active);
  // From here on CSGetPlayerInfo gets this reply, so a second call of ViewMember replaces the
  // player shown by the first.
  player.Server().Script<msg::CSGetPlayerInfo>(reply);
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.targetId = kViewed,
                                  .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
  player.Wait(0.5);
}

TEST_F(RaidPlayerInfo, AllianceManagementFollowsTheRanksOfBothMembers) {
  using enum AllianceMemberType;
  struct Case {
    const char* what;
    Viewing member;
    // What should show, in order: the button row, the left button, the right button and the recall
    // button.
    bool row, kick_or_demote, promote, recall;
    // Compared only where the left button is expected, so the other cases may leave it empty.
    const char* left = "";
  };
  // In the second case a CoLeader looks at an Elder of alliance 42: the row, the left and the
  // right button show, and the left one reads "Demote". An Elder looking at a Member gets "Kick"
  // on the same button and no right one. In the fourth, the leader's last activity is 1, long ago,
  // so the row holds only the recall.
  const Case cases[] = {
      {"an elder may kick a member but not promote",
       {Elder, 42, Member},
       true,
       true,
       false,
       false,
       "Kick"},
      {"a co-leader demotes an elder and may promote",
       {CoLeader, 42, Elder},
       true,
       true,
       true,
       false,
       "Demote"},
      {"nobody manages a higher rank", {Member, 42, Elder}, true, false, false, false},
      {"a long-gone leader can be recalled",
       {CoLeader, 42, Leader, true, 1},
       true,
       false,
       false,
       true},
      {"a leader never seen cannot be", {CoLeader, 42, Leader, true, 0}, true, false, false, false},
      {"another alliance is only shown", {Leader, 43, Member}, false, false, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ViewMember(player, each.member);
    EXPECT_TRUE(player.Sees("Rect_AllianceInfo"));
    // Comparing with the flag checks absence as well as presence, so a button shown to the wrong
    // rank fails too.
    EXPECT_EQ(player.Sees("Rect_Button"), each.row);
    EXPECT_EQ(player.Sees("gameButton_Left"), each.kick_or_demote);
    EXPECT_EQ(player.Sees("gameButton_Right"), each.promote);
    EXPECT_EQ(player.Sees("GameButton_LeagueDismiss"), each.recall);
    if (each.kick_or_demote) EXPECT_EQ(player.TextOf("Text_gameButton_Left"), each.left);
    player.Click("gameButton_Close");
    player.Settle();
  }
}

// A member too new to recall a leader long away is told so, with the time it takes, and nothing
// is sent; one of long standing is asked to confirm.
TEST_F(RaidPlayerInfo, ANewMemberIsToldHowLongItTakesBeforeTheLeaderCanBeRecalled) {
  using enum AllianceMemberType;
  // 24 * 3600 * 1000 = 86,400,000: the length of a day in milliseconds, the unit of the clock read
  // below.
  constexpr int64_t kDay = 24 * 3600 * 1000;
  // The join times are counted back from the game's own clock, so that the membership's age does
  // not depend on the machine's.
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  // One day of membership is short of the seven that the dialog names.
  ViewMember(player, {Member, 42, Leader, true, 1, now - kDay});
  player.Click("GameButton_LeagueDismiss");
  player.Settle();
  ASSERT_TRUE(player.IsOpen(WindowType::Window_AllianceTwiceNotarize));
  EXPECT_TRUE(player.SeesText("You can recall the leader only after 7 days in the alliance."));
  // The dialog is the same window in both halves; what tells a notice from a question is whether
  // the confirming button shows.
  EXPECT_FALSE(player.Sees("GameButton_Notarize"));
  // The notice lies over the card, so it is closed first and the card after it.
  player.Click("GameButton_OK");
  player.Click("gameButton_Close");
  player.Settle();

  // Eight days are past the seven, with nothing else changed, so the different dialog is due to
  // the join time.
  ViewMember(player, {Member, 42, Leader, true, 1, now - 8 * kDay});
  player.Click("GameButton_LeagueDismiss");
  player.Settle();
  EXPECT_TRUE(player.Sees("GameButton_Notarize"));
  // The log was not cleared between the halves, so this covers both: the refused tap and the
  // question still unanswered.
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueDismiss>().empty());
}

TEST_F(RaidPlayerInfo, AKickIsAskedInTheAllianceDialogAndSentOnlyWhenConfirmed) {
  ViewMember(player, {AllianceMemberType::Elder, 42, AllianceMemberType::Member});
  player.Click("gameButton_Left");
  player.Settle();
  ASSERT_TRUE(player.IsOpen(WindowType::Window_AllianceTwiceNotarize));
  player.Click("GameButton_Cancel");
  player.Settle();
  // Tapping the button only opens the question; cancelling it must leave the server untouched.
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueKick>().empty());

  // Cancelling closes the dialog but not the card, so the same button can be tapped again.
  player.Click("gameButton_Left");
  player.Settle();
  player.Click("GameButton_Notarize");
  player.Settle();
  const auto sent = player.Server().Requests<msg::CSLeagueKick>();
  // Counted over both attempts, since the log still holds whatever the cancelled one might have
  // sent.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.at(0).getHumanId(), kViewed);
}

// The arena's rival is one person: the medals of the match are those of the ranking and the card,
// and the card names the alliance that lists them.
TEST_F(RaidPlayerInfo, TheArenasRivalIsTheSameInTheRankingAndOnTheCard) {
  player.Open(WindowType::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  // Name and medals are read before the window closes, because they are compared with another
  // window later.
  const std::string rival = player.TextOf("Text_Name");
  const std::string medals = player.TextOf("Text_Level");
  player.Click("GameButton_Close");
  player.Click("GameButton_raid");
  player.Click("gameButton_LeaderBoard");
  player.Settle();
  // The first raid's rival is the weakest, far down the world list.
  player.Find<VirtualList>("Window_Rank/Page/Well/List")->SetFraction(kVertical, 0);
  // The list builds rows as it scrolls, so the rival's row has to appear before it can be tapped.
  player.Settle();
  player.Click("text=" + rival);
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(1);
  // The match's label may say more than the medals, so the card's number only has to occur in it,
  // followed by the word.
  EXPECT_THAT(medals, testing::HasSubstr(player.TextOf("cup_num") + " medals"));
  EXPECT_EQ(player.Count(kRows), 5);
  // The alliance is checked for rivals other than Brenna.
  if (rival != "Brenna") EXPECT_EQ(player.TextOf("Text_AllianceName"), "Iron Wolves");
}

// A standing rival of the rankings has a card of their own, not a loading mark that never ends.
TEST_F(RaidPlayerInfo, ARankingRowOpensTheRivalsCard) {
  player.Click("GameButton_raid");
  player.Click("gameButton_LeaderBoard");
  player.Click("text=Bryn Ironsong");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Rect_Loading"));
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), "Bryn Ironsong");
  EXPECT_EQ(player.TextOf("cup_num"), "4,120");
  EXPECT_EQ(player.Count(kRows), 5);
  // What the row tells holds on the card, which has all it reads.
  EXPECT_EQ(player.TextOf("Text_AllianceName"), "Iron Wolves");
  EXPECT_EQ(player.TextOf("Text_AllianceRank"), "Member");
  EXPECT_THAT(player.TextOf("Text_Joined"), testing::StartsWith("Joined: "));
  EXPECT_EQ(player.TextOf("global_rank_num"), "Global rank: 2");  // Of all servers.
  // The whole label has to match, so a missing number on either side of the slash fails, while the
  // values themselves are left open.
  EXPECT_THAT(player.TextOf("team_cost_num"), testing::MatchesRegex("[0-9]+/[0-9]+"));
  EXPECT_THAT(player.TextOf("Rect_Player/Alliance"), testing::StartsWith("Last active: "));
  // The alliance lists them among its members.
  player.Click("gameButton_View");
  // The alliance opens from the card itself, so the name found next shows that card and member
  // list agree.
  player.WaitForWindow(WindowType::Window_AllianceInfo);
  EXPECT_TRUE(player.SeesText("Bryn Ironsong"));
}

// The members of the sample alliances are ranked with everybody else, and their cards say where.
TEST_F(RaidPlayerInfo, AnAllianceStandInHasItsPlaceInTheRankingAndOnItsCard) {
  const std::pair<const char*, const char*> cases[] = {{"Garrick", "Global rank: 5"},
                                                       {"Moira", "Global rank: 6"}};
  // The ranking is opened once; each card is closed again below, which brings back the list for
  // the next name.
  player.Click("GameButton_raid");
  player.Click("gameButton_LeaderBoard");
  player.Settle();
  for (const auto& [name, place] : cases) {
    SCOPED_TRACE(name);
    player.Click(Format("text={0}", name));
    player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Rect_Player/Name"), name);
    EXPECT_EQ(player.TextOf("global_rank_num"), place);
    player.Click("gameButton_Ok");
    player.Settle();
  }
}

// Someone who looks at their own card is playing as they look.
TEST_F(RaidPlayerInfo, ThePlayersOwnCardSaysTheyAreActiveNow) {
  int64_t id = 0;
  std::string name;
  player.Give([&](sandbox::Player& me) {
    id = me.Id();
    name = me.Human().getName();
    // Puts the last login 17 * 60 * 1000 = 1,020,000 ms, or 17 minutes, into the past. A label
    // worked out from that date would speak of minutes, so "Just now" shows that one's own card
    // does not follow it.
    me.Human().setLastLoginDate(me.Now() - 17 * 60 * 1000);
  });
  player.Wait(60);
  player.Click("GameButton_raid");
  player.Click("gameButton_LeaderBoard");
  player.Click("text=" + name);
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), name);
  EXPECT_EQ(player.TextOf("Rect_Player/Alliance"), "Last active: Just now");
}

}  // namespace
