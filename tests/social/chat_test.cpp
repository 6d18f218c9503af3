#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "alliance/model/alliance_model.h"
#include "campaign/map_params.h"
#include "config/config_extend.h"
#include "config/tables/conf_emoji.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/geometry.h"
#include "engine/base/service.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_model.h"
#include "protocol/chat.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/world.h"
#include "social/model/chat_text.h"
#include "social/model/new_chat_model.h"
#include "social/ui/chat/chat_rows.h"
#include "tests/alliance/alliance_list.h"
#include "tests/support/chat_lines.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/utf16.h"

namespace {

using Chat = PlayedGame;

NewChatModel& Model() { return NewChatModel::Instance(); }

// Another player says something in the world room.
void Hear(Driver& player, uint64_t uid, const std::string& name, const std::string& text) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId("101#1_1");
  push.mutable_chatroom()->setRoomType(101);
  push.mutable_chatroom()->setRoomSubType(1);
  msg::DPelChatMessageInfo& line = *push.add_chatmessage();
  line.setRoomId("101#1_1");
  line.setOrder(uid);
  line.setContent(text);
  line.setContentType(0);
  line.mutable_uidinfo()->setUid(uid);
  line.mutable_uidinfo()->setName(name);
  player.Server().PushChat(push);
  player.Settle();
}

TEST_F(Chat, APlayerSendsALineWithAnEmojiFromTheHomeScreen) {
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  player.Type("bottom/inputField", "Hello  there");
  player.Click("bottom/emoji");
  player.Click("Slot1");
  player.Click("TipsPostEvent");  // The panel stays up for more, until a tap elsewhere.
  player.Click("bottom/gameButton_Send");
  player.Settle();
  ASSERT_FALSE(Model().chatRoomMessageInfoList.empty());
  EXPECT_EQ(Model().chatRoomMessageInfoList.back().getContent(),
            "Hello there<sprite name=\"emoji_smile\">");
  EXPECT_TRUE(player.SeesText("Hello there"));
  // The input empties when the server has the line back.
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");
}

// The smiley button opens the emoji panel and a second tap on it closes the panel again, as a tap
// anywhere else does, rather than opening it anew.
TEST_F(Chat, TheSmileyButtonClosesThePanelItOpened) {
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  const Vec2 smiley = ScreenCentreOf(*player.Find("bottom/emoji"));
  player.ClickAt(smiley);
  player.Settle();
  ASSERT_TRUE(player.Sees("ChatEmoji"));
  player.ClickAt(smiley);
  player.Settle();
  EXPECT_FALSE(player.Sees("ChatEmoji"));
  player.ClickAt(smiley);
  player.Settle();
  EXPECT_TRUE(player.Sees("ChatEmoji"));
}

// A line too long for the field, with the emoji panel up and the field left, shows its end, where
// the player writes on, and the emoji just picked.
TEST_F(Chat, ALongLineShowsItsEndBesideTheEmojiPanel) {
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  const std::string line =
      "See you all at the titan hunt tonight, bring your best heroes and plenty of food, and the "
      "healing potions too, for the titan hits hard and long, so we all need to be ready";
  player.Type("bottom/inputField", line);
  player.Click("bottom/emoji");
  player.Click("Slot1");
  ASSERT_TRUE(player.Sees("ChatEmoji"));
  const auto field = player.Find<EditBox>("bottom/inputField");
  ASSERT_FALSE(field->HasFocus());
  const std::string shown = field->TextLabel()->Text();
  EXPECT_TRUE(shown.ends_with("ready" + ConfEmoji::Get(1)->spriteCode)) << shown;
  EXPECT_FALSE(field->TextLabel()->Shown().truncated) << "not cut before its end";
  EXPECT_FALSE(shown.starts_with("See you")) << "the line is longer than the field";
}

// Keys typed while the emoji panel is up, whether an emoji was picked or not, are not lost: the
// panel gives way to the field, which takes them at the end of the line, where it is edited on.
TEST_F(Chat, TypingWithTheEmojiPanelUpWritesInTheField) {
  player.Open(WindowType::Window_Chat);
  const auto field = player.Find<EditBox>("bottom/inputField");
  for (const auto& [picks, typed, line] : {std::tuple{0, " there", "hi there"},
                                           {1, " there", "hi:smile: there"},
                                           {2, "!", "hi:smile::smile:!"}}) {
    SCOPED_TRACE(line);
    player.Type("bottom/inputField", "hi");
    player.Click("bottom/emoji");
    for (int pick = 0; pick < picks; ++pick) player.Click("Slot1");
    ASSERT_TRUE(player.Sees("ChatEmoji"));
    Input& input = Service<Input>();
    ASSERT_TRUE(input.WantsText());
    input.Feed(TextInput{typed});
    player.Settle();
    EXPECT_FALSE(player.Sees("ChatEmoji"));
    EXPECT_TRUE(field->HasFocus());
    EXPECT_EQ(field->Text(), line);
    // The keys after the first go on where it left off.
    input.Feed(TextInput{"?"});
    player.Settle();
    EXPECT_EQ(field->Text(), std::string(line) + "?");
  }
}

// An emoji counts as the characters of the code that the player edits in its place: one that fits
// is added, one that would pass the field's limit is left out whole, so no line goes out cut
// short, and a toast says what that emoji takes and what is left.
TEST_F(Chat, AnEmojiThatWouldPassTheLimitIsLeftOut) {
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  const int limit = ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER");
  const std::string smile = ConfEmoji::Get(1)->spriteCode;
  const std::string typed(limit - Utf16Length(ConfEmoji::Get(1)->imageTxt) - 1, 'a');
  player.Type("bottom/inputField", typed);
  player.Click("bottom/emoji");
  player.Click("Slot1");
  const auto field = player.Find<EditBox>("bottom/inputField");
  EXPECT_EQ(field->Text(), typed + smile);
  EXPECT_EQ(player.TextOf("bottom/char_left"), Tr("alliance_creat_panel_desc_001", 1));

  // What is left stays in sight with the panel open.
  EXPECT_FALSE(player.Find("bottom/char_left")
                   ->CanvasRect()
                   .Overlaps(player.Find("ChatEmoji")->CanvasRect()));

  // ":smile:" takes seven characters, ":sad:" five.
  for (const auto& [language, slot, toast] :
       {std::tuple{"en", "Slot1", "This emoji takes 7 characters; only 1 left."},
        {"de", "Slot1", "Dieses Emoji braucht 7 Zeichen; nur noch 1 frei."},
        {"en", "Slot4", "This emoji takes 5 characters; only 1 left."}}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Click(slot);
    EXPECT_EQ(field->Text(), typed + smile);
    EXPECT_TRUE(player.SeesText(toast)) << language << " " << slot;
    player.Wait(1.5);
  }
  PlayerModel::Instance().SetLanguageSetting("en");
  player.Click("TipsPostEvent");
  player.Click("bottom/gameButton_Send");
  player.Settle();
  ASSERT_FALSE(Model().chatRoomMessageInfoList.empty());
  EXPECT_EQ(Model().chatRoomMessageInfoList.back().getContent(), typed + smile);
}

// The counter under the field waits for the last few characters, but an emoji refused for want of
// room shows it at once, with the figure that the refusal names; typing goes back to the rule.
TEST_F(Chat, ARefusedEmojiShowsTheCounterWithTheFigureThatItNames) {
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  const int limit = ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER");
  player.Type("bottom/inputField", std::string(limit - 4, 'a'));
  EXPECT_FALSE(player.Sees("bottom/char_left"));
  player.Click("bottom/emoji");
  player.Click("Slot1");
  EXPECT_TRUE(player.SeesText("This emoji takes 7 characters; only 4 left."));
  EXPECT_TRUE(player.Sees("bottom/char_left"));
  EXPECT_EQ(player.TextOf("bottom/char_left"), Tr("alliance_creat_panel_desc_001", 4));
  player.Click("TipsPostEvent");
  player.Type("bottom/inputField", std::string(limit - 5, 'a'));
  EXPECT_FALSE(player.Sees("bottom/char_left"));
}

// While the line is edited each emoji stands as its code: a Backspace just after a whole code, or
// a Delete just before one, takes the whole emoji, and leaves the rest of the line as it was. A
// code cut short, or one that the table does not know, is plain text and goes a character a time.
TEST_F(Chat, BackspaceBesideAnEmojiTakesItWhole) {
  player.Open(WindowType::Window_Chat);
  const auto field = player.Find<EditBox>("bottom/inputField");
  player.Type("bottom/inputField", "hi");
  player.Click("bottom/emoji");
  player.Click("Slot7");
  player.Click("Slot7");
  player.Click("TipsPostEvent");
  player.Click("bottom/inputField");
  player.Press(Key::kEnd);
  ASSERT_EQ(field->Text(), "hi:heart::heart:");
  player.Press(Key::kBackspace);
  EXPECT_EQ(field->Text(), "hi:heart:");
  player.Click("Header");
  player.Click("bottom/gameButton_Send");
  player.Settle();
  ASSERT_FALSE(Model().chatRoomMessageInfoList.empty());
  EXPECT_EQ(Model().chatRoomMessageInfoList.back().getContent(),
            "hi" + ConfEmoji::Get(7)->spriteCode);
  player.Wait(1.1);

  struct Case {
    std::string typed;
    std::vector<Key> keys;
    std::string left;
  };
  const Case kCases[] = {
      {"a:smile:", {Key::kBackspace, Key::kBackspace}, ""},
      {"a:smile:b", {Key::kLeft, Key::kBackspace}, "ab"},
      {"a:smile:b", {Key::kHome, Key::kRight, Key::kDelete}, "ab"},
      {":smile:heart:", {Key::kBackspace}, ":smile:heart"},
      {":smil:", {Key::kBackspace}, ":smil"},
      {":nose:", {Key::kBackspace}, ":nose"},
      {":wow: :wow:", {Key::kLeft, Key::kLeft, Key::kLeft, Key::kDelete}, ":wow: :ww:"},
      {":wow: :wow:",
       {Key::kLeft, Key::kLeft, Key::kLeft, Key::kLeft, Key::kLeft, Key::kDelete},
       ":wow: "},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.typed);
    player.Type("bottom/inputField", each.typed);
    for (const Key key : each.keys) player.Press(key);
    EXPECT_EQ(field->Text(), each.left);
  }
}

// A line that the field took goes out: one at the limit with an emoji from the panel, which
// counts as the code that the player edits, is sent in the world room and in the alliance's
// alike, and the field it leaves empty shows no count of what is left.
TEST_F(Chat, ALineAtTheLimitWithAnEmojiGoesOut) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  const int limit = ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER");
  const ConfEmoji& smile = *ConfEmoji::Get(1);
  const std::string letters(limit - Utf16Length(smile.imageTxt), 'a');
  player.Open(WindowType::Window_Chat);
  for (const bool alliance : {false, true}) {
    SCOPED_TRACE(alliance ? "alliance" : "world");
    if (alliance) {
      player.Click("Toggle_Alliance");
      if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
    }
    player.Click("bottom/emoji");
    player.Click("Slot1");
    player.Click("TipsPostEvent");
    player.Click("bottom/inputField");
    Service<Input>().Feed(KeyInput{Key::kEnd});
    Service<Input>().Feed(TextInput{letters});
    player.Settle();
    EXPECT_EQ(player.TextOf("bottom/char_left"), Tr("alliance_creat_panel_desc_001", 0));
    player.Click("Header");
    player.Click("bottom/gameButton_Send");
    player.Settle();
    const auto& lines = alliance ? Model().allianceChatList : Model().chatRoomMessageInfoList;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().getContent(), smile.spriteCode + letters);
    EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");
    // The emptied field has its whole limit again, so the count of the line sent goes with it.
    EXPECT_FALSE(player.Sees("bottom/char_left"));
    player.Wait(1.1);
  }
  // So does a tag that the player typed, which the line carries escaped.
  const std::string tagged = "<b>" + std::string(limit - 3, 'a');
  player.Type("bottom/inputField", tagged);
  player.Click("Header");
  player.Click("bottom/gameButton_Send");
  player.Settle();
  EXPECT_EQ(ChatText::ForInput(Model().allianceChatList.back().getContent()), tagged);
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");
}

// Lines that come while the player reads further up add one row and light the arrow, which
// brings the whole room back; the player's own line goes to the end at once.
TEST_F(Chat, NewLinesAboveTheEndLightTheArrow) {
  for (int line = 0; line < 20; ++line)
    Hear(player, 700 + line, "Osric", "line " + std::to_string(line));
  player.Open(WindowType::Window_Chat);
  player.Settle();
  const auto list = player.Find<VirtualList>("ScrollView_Chat");
  const int rows = list->Count();
  EXPECT_FALSE(player.Sees("arrow"));
  list->SetFraction(kVertical, 1);
  player.Wait(0.1);

  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId("101#1_1");
  push.mutable_chatroom()->setRoomType(101);
  push.mutable_chatroom()->setRoomSubType(1);
  for (int line = 0; line < 3; ++line) {
    msg::DPelChatMessageInfo& said = *push.add_chatmessage();
    said.setRoomId("101#1_1");
    said.setOrder(800 + line);
    said.setContent("more");
    said.mutable_uidinfo()->setUid(777);
    said.mutable_uidinfo()->setName("Osric");
  }
  player.Server().PushChat(push);
  player.Settle();
  EXPECT_EQ(list->Count(), rows + 1);
  EXPECT_TRUE(player.Sees("arrow"));
  player.Click("arrow");
  EXPECT_EQ(list->Count(), static_cast<int>(Model().chatRoomMessageInfoList.size()));
  EXPECT_FALSE(player.Sees("arrow"));
}

// The line to report reads as the chat shows it: the emoji drawn, not as its code, and the
// sender's other mark-up as written.
TEST_F(Chat, TheReportShowsTheLineAsTheChatDoes) {
  Hear(player, 777, "Osric", "hello <sprite name=\"emoji_smile\"> <b>friends</b>");
  player.Open(WindowType::Window_Chat);
  const std::string shown = player.Find<Label>("ChatListItem[0]/mContentText")->Text();
  player.Click("ChatListItem[0]/showBtn");
  player.Click("reportBtn");
  player.WaitForWindow(WindowType::Window_ChatReport);
  const Ref<Label> line = player.Find<Label>("content/Image/msg");
  EXPECT_TRUE(line->IsRich());
  EXPECT_EQ(line->Text(), shown);
  EXPECT_THAT(line->PlainText(), testing::Not(testing::HasSubstr("emoji_smile")));
}

TEST_F(Chat, AReportSendsTheFirstReasonChosenAndBlocksTheSender) {
  Hear(player, 777, "Osric", "buy gems at my shop");
  player.Open(WindowType::Window_Chat);
  player.Click("ChatListItem[0]/showBtn");
  player.Click("reportBtn");
  player.WaitForWindow(WindowType::Window_ChatReport);
  EXPECT_TRUE(player.Sees("warning"));
  player.Click("Harassment");
  player.Click("SeriousViolation");
  EXPECT_FALSE(player.Sees("warning"));
  player.Click("gameButton_Report");
  player.Settle();

  const auto reports = player.Server().Requests<msg::CSReportChat>();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].getReportType(), 2);
  EXPECT_EQ(reports[0].getTargetId(), 777);
  const auto changes = player.Server().Requests<msg::CSPelChatModifyBlackList>();
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0].getModifyType(), 0);
}

TEST_F(Chat, ThePlayersOwnLineOpensNoPopUp) {
  player.Open(WindowType::Window_Chat);
  player.Type("bottom/inputField", "mine");
  player.Click("bottom/gameButton_Send");
  player.Click("ChatListItem[0]/showBtn");
  EXPECT_FALSE(player.Sees("reportBtn"));
}

using ChatOfTheProgram = UnstartedGame;

TEST_F(ChatOfTheProgram, TheWorldRoomOpensWithTheRegularsLinesOnce) {
  player.Server().GetWorld().chat_regulars = true;
  player.LogIn();
  const auto said_by_maelis = [] {
    return std::ranges::count_if(Model().chatRoomMessageInfoList, [](const auto& line) {
      return line.has_uidinfo() && line.uidinfo().getName() == "Maelis";
    });
  };
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  player.Settle();
  EXPECT_TRUE(player.SeesText("Silver Ravens are looking for members."));
  EXPECT_EQ(said_by_maelis(), 1);

  player.Back();
  player.Settle();
  player.Click("GameButton_chat");
  player.WaitForWindow(WindowType::Window_Chat);
  player.Settle();
  EXPECT_EQ(said_by_maelis(), 1);
}

// Each world room has its regulars' lines of its own: the market does not read as the tavern.
TEST_F(ChatOfTheProgram, EachWorldRoomHasItsOwnRegularsLines) {
  player.Server().GetWorld().chat_regulars = true;
  player.LogIn();
  const struct {
    int item;
    const char* line;
  } rooms[] = {
      {0, "Silver Ravens are looking for members."},
      {1, "Quieter in here."},
      {2, "Anyone else buy their iron in the shop?"},
      {3, "Alliance war tonight:"},
  };
  player.Open(WindowType::Window_Chat);
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.line);
    player.Click("select/room");
    player.WaitForWindow(WindowType::Window_ChatRoomList);
    player.Click(fmt::format("ScrollView_RoomType/ItemTemplate1[{}]/itemBtn", room.item));
    player.Click("gameButton_OK");
    player.Wait(1);
    for (const auto& other : rooms) {
      EXPECT_EQ(player.SeesText(other.line), &other == &room) << other.line;
    }
  }
}

// The game's language, chosen in the settings; the home screen again after.
void SpeakInTheGame(Driver& player, const char* language_item) {
  player.Click("GameButton_settings");
  player.ScrollTo("Rect_Setting/ScrollView", "GameButton_Language");
  player.Click("GameButton_Language");
  player.Click(language_item);
  player.Back();
}

constexpr char kEnglish[] = "SettingLanguageItem[0]";
constexpr char kGerman[] = "SettingLanguageItem[1]";

// Back in English after a start in German, the chat is in the first English room again, with its
// regulars' English lines under the names that the rankings give them.
TEST_F(ChatOfTheProgram, AfterAnotherLanguageAndBackTheWorldRoomSpeaksTheFirstAgain) {
  player.Server().GetWorld().chat_regulars = true;
  player.LogIn();
  SpeakInTheGame(player, kGerman);
  player.Restart();
  SpeakInTheGame(player, kEnglish);
  player.Open(WindowType::Window_Chat);
  player.Settle();
  EXPECT_TRUE(player.SeesText("English · Tavern 1"));
  EXPECT_TRUE(player.SeesText("Silver Ravens are looking for members."));
  EXPECT_TRUE(player.SeesText("Bryn Ironsong"));
  EXPECT_FALSE(player.SeesText("Eisenwölfe"));
}

// The regulars spoke once: the room of another language, first opened an hour later, shows their
// lines as old as the first room does, and so with the same age in both languages.
TEST_F(ChatOfTheProgram, TheRegularsLinesAreAsOldInTheRoomOfEachLanguage) {
  player.Server().GetWorld().chat_regulars = true;
  player.LogIn();
  const auto when_maelis_spoke = [] {
    const auto& lines = Model().chatRoomMessageInfoList;
    const auto line = std::ranges::find_if(lines, [](const auto& line) {
      return line.has_uidinfo() && line.uidinfo().getName() == "Maelis";
    });
    return line == lines.end() ? uint64_t{0} : line->getReceivedTime();
  };
  player.Open(WindowType::Window_Chat);
  player.Settle();
  const uint64_t in_english = when_maelis_spoke();
  ASSERT_NE(in_english, 0);
  player.Back();

  player.Server().MoveClock(std::chrono::hours(1));
  SpeakInTheGame(player, kGerman);
  player.Open(WindowType::Window_Chat);
  player.Settle();
  ASSERT_TRUE(player.SeesText("Die Silberraben suchen Mitglieder."));
  EXPECT_EQ(when_maelis_spoke(), in_english);
}

// A room that the player chose stays his through a change of language, and its regulars take the
// names of the new one.
TEST_F(ChatOfTheProgram, ARoomOfThePlayersChoiceStaysAndItsNamesFollowTheLanguage) {
  player.Server().GetWorld().chat_regulars = true;
  player.LogIn();
  player.Open(WindowType::Window_Chat);
  player.Click("select/room");
  player.WaitForWindow(WindowType::Window_ChatRoomList);
  player.Click("ScrollView_Room/ItemTemplate1[1]/itemBtn");
  player.Click("ScrollView_RoomType/ItemTemplate1[0]/itemBtn");
  player.Click("gameButton_OK");
  player.Wait(1);
  player.Back();

  const std::pair<const char*, const char*> kNames[] = {{kGerman, "Bryn Eisensang"},
                                                        {kEnglish, "Bryn Ironsong"}};
  for (const auto& [language, name] : kNames) {
    SCOPED_TRACE(name);
    SpeakInTheGame(player, language);
    player.Open(WindowType::Window_Chat);
    player.Settle();
    ASSERT_TRUE(Model().roomInfo);
    EXPECT_EQ(Model().roomInfo->getRoomId(), "102#1_1");
    EXPECT_TRUE(player.SeesText("Die Silberraben suchen Mitglieder."));
    EXPECT_TRUE(player.SeesText(name));
    player.Back();
  }
}

TEST_F(Chat, ChangingTheRoomLoadsItsLines) {
  player.Open(WindowType::Window_Chat);
  player.Click("select/room");
  player.WaitForWindow(WindowType::Window_ChatRoomList);
  player.Click("ScrollView_RoomType/ItemTemplate1[2]/itemBtn");
  EXPECT_TRUE(player.SeesText("Market 1"));  // The room's name and number, as in the title.
  player.Click("gameButton_OK");
  player.Wait(1);
  ASSERT_TRUE(Model().roomInfo);
  EXPECT_EQ(Model().roomInfo->getRoomId(), "101#2_1");
  EXPECT_TRUE(player.SeesText("English · Market 1"));
}

TEST_F(Chat, LinesAreNormalisedAndOthersMarkUpIsShownAsWritten) {
  const std::pair<std::string, std::string> typed[] = {
      {"a\r\n\r\nb", "a<br>b"},
      {"a   b", "a b"},
      {"\n", ""},
      {"  hi :smile: ", "hi <sprite name=\"emoji_smile\">"},
      {"<size=80>big</size>", " big "},
  };
  for (const auto& [text, sent] : typed) EXPECT_EQ(ChatText::RegexContent(text), sent) << text;
  EXPECT_EQ(ChatText::UnRegexSprite("hi <sprite name=\"emoji_smile\">"), "hi :smile:");
  const std::string shown =
      ChatText::ForDisplay("<color=red>x</color><br><sprite name=\"emoji_sad\">");
  EXPECT_EQ(shown.find("<color"), std::string::npos);
  EXPECT_NE(shown.find("<br><sprite name=\"emoji_sad\">"), std::string::npos);
}

// What a player types reaches every other player as it was typed: tags, entities and lone angle
// brackets alike change nothing of how the line is drawn. Only the emoji and the line breaks that
// the chat itself puts in are drawn as such; size tags go, as on every line that is sent.
TEST_F(Chat, WhatAPlayerTypesIsShownAsTyped) {
  struct Case {
    std::string typed;
    std::string shown;
    size_t emoji = 0;
    int lines = 1;
  };
  const Case kCases[] = {
      {"<size=400>HUGE</size><color=red>red<sprite=3><br><br><br>end",
       "HUGE <color=red>red<sprite=3><br><br><br>end"},
      {"<b>unclosed <i", "<b>unclosed <i"},
      {"a < b <", "a < b <"},
      {"&lt;b&gt; &amp; <BR>x<Br >", "&lt;b&gt; &amp; <BR>x<Br >"},
      {"first\nsecond", "first\nsecond", 0, 2},
      {"hi :smile:", "hi ", 1},
  };
  player.Open(WindowType::Window_Chat);
  // The input shows the line as typed too, and gives it back as typed to edit.
  player.Type("bottom/inputField", "<color=red>x<br>y :smile:");
  player.Click("Header");
  const auto input = player.Find<Label>("bottom/inputField/Text");
  EXPECT_EQ(input->PlainText(), "<color=red>x<br>y ");
  EXPECT_EQ(input->LineCount(), 1);
  player.Click("bottom/inputField");
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "<color=red>x<br>y :smile:");
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& each = kCases[i];
    SCOPED_TRACE(each.typed);
    player.Type("bottom/inputField", each.typed);
    player.Click("bottom/gameButton_Send");
    player.Wait(1.1);
    const auto label = player.Find<Label>("ChatListItem[" + std::to_string(i) + "]/mContentText");
    EXPECT_EQ(label->PlainText(), each.shown);
    EXPECT_EQ(label->LineCount(), each.lines);
    size_t emoji = 0;
    for (const StyledChar& shown : ParseRichText(label->Text(), {}, ChatEmojiSprites())) {
      emoji += shown.sprite ? 1 : 0;
      EXPECT_FALSE(shown.style.color || shown.style.bold || shown.style.italic);
      EXPECT_EQ(shown.style.Size(30), 30);
    }
    EXPECT_EQ(emoji, each.emoji);
  }
  // An emoji picked from the panel is drawn as one, beside a tag that is not.
  SendALineWithAnEmoji(player, "<sprite=0>");
  const auto label =
      player.Find<Label>("ChatListItem[" + std::to_string(std::size(kCases)) + "]/mContentText");
  EXPECT_EQ(label->PlainText(), "<sprite=0>");
  EXPECT_THAT(label->Text(), testing::HasSubstr("<sprite name=\"emoji_smile\">"));
}

TEST(ChatText, TheDailyLimitOfLowLevels) {
  const ChatLimitRules rules{
      .mute_up_to = 5, .limit_up_to = 10, .lines_per_day = 20, .warn_from = 3};
  using V = ChatLimit::Verdict;
  EXPECT_EQ(rules.Judge(5, 0).verdict, V::kMuted);
  const ChatLimit warned = rules.Judge(10, 17);
  EXPECT_EQ(warned.verdict, V::kAllowed);
  EXPECT_EQ(warned.count_after, 18);
  EXPECT_EQ(warned.lines_left, 2);
  EXPECT_EQ(rules.Judge(10, 20).verdict, V::kUsedUp);
  EXPECT_EQ(rules.Judge(10, 5).lines_left, -1);
  const ChatLimit free = rules.Judge(11, 99);
  EXPECT_EQ(free.verdict, V::kAllowed);
  EXPECT_EQ(free.count_after, 0);
}

}  // namespace

namespace {

TEST_F(Chat, BlockingAPlayerFromTheirLineHidesIt) {
  int64_t osric = 0;
  sandbox::World& world = player.Server().GetWorld();
  world.Transact([&] {
    sandbox::Player& other = world.AddPlayer();
    other.Human().setName("Osric");
    osric = other.Id();
  });
  Hear(player, static_cast<uint64_t>(osric), "Osric", "spam spam spam");
  player.Open(WindowType::Window_Chat);
  player.Click("ChatListItem[0]/showBtn");
  player.Click("blockPlayerBtn");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  player.Click("text=Yes");
  player.Settle();
  EXPECT_TRUE(Model().CheckUserInBlackList(static_cast<uint64_t>(osric)));
  EXPECT_FALSE(player.SeesText("spam spam spam"));

  player.Click("gameButton_Setting");
  player.Click("text=Blocked Players");
  player.WaitForWindow(WindowType::Window_ChatBlockList);
  player.Click("mUnBlockBtn");
  player.Click("text=Yes");
  player.Settle();
  EXPECT_TRUE(player.Sees("text_NoBlock"));
  EXPECT_FALSE(Model().CheckUserInBlackList(static_cast<uint64_t>(osric)));
}

// A line's pop-up opens whole on the screen, for the first line of the list as for the last.
TEST_F(Chat, ALinesPopUpOpensWholeOnTheScreen) {
  for (int i = 0; i < 6; ++i) Hear(player, 777 + i, "Osric", fmt::format("line {}", i));
  player.Open(WindowType::Window_Chat);
  const Rect screen = player.Find("Window_Chat")->CanvasRect();
  for (const char* row : {"ChatListItem[0]", "ChatListItem[5]"}) {
    SCOPED_TRACE(row);
    player.Click(fmt::format("{}/showBtn", row));
    player.Wait(0.5);  // The pop-in.
    const Rect tip = player.Find("ChatTips")->CanvasRect();
    EXPECT_GE(tip.min.x, screen.min.x);
    EXPECT_LE(tip.max.x, screen.max.x);
    EXPECT_GE(tip.min.y, screen.min.y);
    EXPECT_LE(tip.max.y, screen.max.y);
    player.ClickAt({540, 80});  // The title: a tap elsewhere puts the pop-up away.
    EXPECT_FALSE(player.Sees("ChatTips"));
  }
}

// A line's picture opens its pop-up as the line does, and the pop-up stands beside the line tapped,
// beside the first line of the list as beside the last.
TEST_F(Chat, ALinesPictureOpensItsPopUpBesideTheLine) {
  for (int i = 0; i < 3; ++i) Hear(player, 777 + i, "Osric", fmt::format("line {}", i));
  player.Open(WindowType::Window_Chat);
  for (const char* row : {"ChatListItem[0]", "ChatListItem[2]"}) {
    for (const char* part : {"avatarItem", "showBtn"}) {
      SCOPED_TRACE(fmt::format("{}/{}", row, part));
      // The picture lies under the line's button: a press on it is a press on the line.
      player.ClickAt(ScreenCentreOf(*player.Find(fmt::format("{}/{}", row, part))));
      player.Wait(0.5);  // The pop-in.
      ASSERT_TRUE(player.Sees("ChatTips"));
      const Rect line = player.Find(row)->CanvasRect();
      const Rect tip = player.Find("ChatTips")->CanvasRect();
      EXPECT_TRUE(tip.Overlaps(line)) << "the line " << line.min.y << ".." << line.max.y
                                      << ", the pop-up " << tip.min.y << ".." << tip.max.y;
      player.ClickAt({540, 80});
    }
  }
}

// The settings button sits in the screen's corner: the pop-ups it opens stay whole on the
// screen, in both rooms, and their buttons lead on.
TEST_F(Chat, TheSettingsPopUpsStayOnTheScreen) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(WindowType::Window_Chat);
  const Rect screen = player.Find("Window_Chat")->CanvasRect();
  const auto whole = [&](const char* tip) {
    player.Click("gameButton_Setting");
    player.Wait(0.5);  // The pop-in.
    const Rect shown = player.Find(tip)->CanvasRect();
    EXPECT_GE(shown.min.x, screen.min.x) << tip;
    EXPECT_LE(shown.max.x, screen.max.x) << tip;
    EXPECT_GE(shown.min.y, screen.min.y) << tip;
    EXPECT_LE(shown.max.y, screen.max.y) << tip;
  };
  whole("ChatSetTip");
  player.Click("ChatSetTip/chatRoomBtn");
  player.WaitForWindow(WindowType::Window_ChatRoomList);
  player.Back();
  player.Settle();

  player.Click("Toggle_Alliance");
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  whole("AllianceChatSetTip");
  player.Click("AllianceChatSetTip/blockPlayerBtn");
  player.WaitForWindow(WindowType::Window_ChatBlockList);
}

// With nothing typed the send button is grey, and a tap on it asks for a message and sends
// nothing; a typed line lights it and goes out.
TEST_F(Chat, TheGreySendButtonAsksForAMessageFirst) {
  player.Open(WindowType::Window_Chat);
  const auto send = [&] { return player.Find<GameButton>("bottom/gameButton_Send"); };
  for (const auto& [language, toast] :
       {std::pair{"en", "Write a message first."}, {"de", "Schreib zuerst eine Nachricht."}}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    EXPECT_FALSE(send()->IsButtonEnable) << language;
    player.Click("bottom/gameButton_Send");
    EXPECT_TRUE(player.SeesText(toast)) << language;
    player.Wait(1.5);
  }
  PlayerModel::Instance().SetLanguageSetting("en");
  EXPECT_THAT(player.Server().Requests<msg::CSPelChatSendMessage>(), testing::IsEmpty());

  player.Type("bottom/inputField", "hello");
  EXPECT_TRUE(send()->IsButtonEnable);
  player.Click("bottom/gameButton_Send");
  player.Settle();
  const auto sent = player.Server().Requests<msg::CSPelChatSendMessage>();
  ASSERT_THAT(sent, testing::SizeIs(1));
  EXPECT_EQ(sent[0].getContent(), "hello");
}

// For a second after a send the button is grey, even with a new line typed: a tap says why, sends
// nothing and keeps the line, which goes out once the second is over.
TEST_F(Chat, TheSendButtonAsksToWaitInTheSecondAfterASend) {
  player.Open(WindowType::Window_Chat);
  const auto send = [&] { return player.Find<GameButton>("bottom/gameButton_Send"); };
  player.Type("bottom/inputField", "first");
  player.Click("bottom/gameButton_Send");
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");  // Back from the server.
  player.Type("bottom/inputField", "second");
  EXPECT_FALSE(send()->IsButtonEnable);
  player.Click("bottom/gameButton_Send");
  EXPECT_TRUE(player.SeesText("Wait a moment before sending again."));
  EXPECT_THAT(player.Server().Requests<msg::CSPelChatSendMessage>(), testing::SizeIs(1));
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "second");

  player.Wait(1);
  EXPECT_TRUE(send()->IsButtonEnable);
  player.Click("bottom/gameButton_Send");
  const auto sent = player.Server().Requests<msg::CSPelChatSendMessage>();
  ASSERT_THAT(sent, testing::SizeIs(2));
  EXPECT_EQ(sent[1].getContent(), "second");
}

// A slow answer to a send clears the field of the line sent, never of one typed since.
TEST_F(Chat, TheOwnLineComingBackLateKeepsALineTypedSince) {
  player.Open(WindowType::Window_Chat);
  player.Server().Script<msg::CSPelChatSendMessage>();  // No answer yet.
  player.Type("bottom/inputField", "first");
  player.Click("bottom/gameButton_Send");
  player.Wait(1);
  player.Type("bottom/inputField", "second");

  Hear(player, PlayerFacts::Instance().id(), "me", "first");
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "second");
  EXPECT_TRUE(player.Find<GameButton>("bottom/gameButton_Send")->IsButtonEnable);
}

// Levelled up since their last line, the player goes by the new level beside a new line, and
// beside the earlier one once the room is loaded again.
TEST_F(Chat, ThePlayersLinesShowTheLevelTheyHaveNow) {
  player.Open(WindowType::Window_Chat);
  SendALineWithAnEmoji(player, "Before");
  const int level = PlayerModel::Instance().Level() + 3;
  player.Give([level](sandbox::Player& account) {
    account.Human().setLevel(level);
    account.Raise("player level", level);
  });
  player.Wait(2);  // The send button asks to wait in the second after a send.
  SendALineWithAnEmoji(player, "After");
  ASSERT_FALSE(Model().chatRoomMessageInfoList.empty());
  EXPECT_EQ(Model().chatRoomMessageInfoList.back().getUidInfo()->getLevel(), level);
  player.Restart();
  player.Open(WindowType::Window_Chat);
  const uint64_t me = static_cast<uint64_t>(PlayerModel::Instance().ID());
  int mine = 0;
  for (const msg::DPelChatMessageInfo& line : Model().chatRoomMessageInfoList) {
    if (line.getUidInfo()->getUid() != me) continue;
    ++mine;
    EXPECT_EQ(line.getUidInfo()->getLevel(), level) << line.getContent();
  }
  EXPECT_EQ(mine, 2);
}

// A line keeps the name and level its writer had when it was written, except beside the player's
// own lines: the player's name and level are known here, and one player shows one of each in the
// room, after a rename too.
TEST_F(Chat, AnOldLineOfThePlayersShowsTheNameAndLevelTheyHaveNow) {
  const int now = PlayerModel::Instance().Level();
  const int then = now + 9;
  const uint64_t me = static_cast<uint64_t>(PlayerModel::Instance().ID());
  PlayerModel::Instance().SetUserName("Tessa Wrenna");
  player.Open(WindowType::Window_Chat);
  const struct {
    uint64_t uid;
    int shown;
    const char* name;
  } kCases[] = {{me, now, "Tessa Wrenna"}, {me + 1, then, "Tessa Wren"}};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    msg::SCPelChatSendMessage push;
    push.mutable_chatroom()->setRoomId("101#1_1");
    push.mutable_chatroom()->setRoomType(101);
    push.mutable_chatroom()->setRoomSubType(1);
    msg::DPelChatMessageInfo& line = *push.add_chatmessage();
    line.setRoomId("101#1_1");
    line.setOrder(i + 1);
    line.setContent("hello");
    line.setContentType(0);
    line.mutable_uidinfo()->setUid(kCases[i].uid);
    line.mutable_uidinfo()->setName("Tessa Wren");
    line.mutable_uidinfo()->setLevel(then);
    player.Server().PushChat(push);
    player.Settle();
    const std::string row = "ChatListItem[" + std::to_string(i) + "]";
    EXPECT_EQ(player.TextOf(row + "/avatarItem/Text_Level"), std::to_string(kCases[i].shown))
        << kCases[i].uid;
    EXPECT_EQ(player.TextOf(row + "/mNameText"), kCases[i].name) << kCases[i].uid;
  }
}

TEST_F(Chat, ALowLevelPlayerIsMutedInTheWorldRoom) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(1); });
  player.Open(WindowType::Window_Chat);
  player.Type("bottom/inputField", "hello");
  player.Click("bottom/gameButton_Send");
  EXPECT_TRUE(player.SeesText("Reach level 2 to chat"));
  EXPECT_THAT(player.Server().Requests<msg::CSPelChatSendMessage>(), testing::IsEmpty());
}

}  // namespace

namespace {

TEST_F(Chat, WithoutAnAllianceItsTabOnlyExplains) {
  player.Open(WindowType::Window_Chat);
  player.Click("Toggle_Alliance");
  EXPECT_TRUE(player.SeesText("Join an alliance to use its chat."));
  EXPECT_EQ(Model().roomType, ChatType::ROOMCHAT);
}

// A player who was last in the alliance's room and has left the alliance comes back to the world.
TEST_F(Chat, AfterLeavingTheAllianceTheChatOpensOnTheWorld) {
  Model().roomType = ChatType::ALLIANCECHAT;
  player.Open(WindowType::Window_Chat);
  EXPECT_EQ(Model().roomType, ChatType::ROOMCHAT);
  EXPECT_TRUE(player.Sees("ScrollView_Chat"));
  EXPECT_FALSE(player.Sees("Alliance_ScrollView_Chat"));
}

// Joined during this session and again after a restart, the alliance's room takes a line.
TEST_F(Chat, AMemberSpeaksInTheAllianceRoom) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  for (const std::string text : {"Hold the bridge", "And the gate"}) {
    player.Open(WindowType::Window_Chat);
    player.Click("Toggle_Alliance");
    // The alliance's notice comes up once.
    if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
    player.Type("bottom/inputField", text);
    player.Click("bottom/gameButton_Send");
    player.Settle();
    ASSERT_FALSE(Model().allianceChatList.empty()) << text;
    EXPECT_EQ(Model().allianceChatList.back().getContent(), text);
    EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");
    player.Restart();
  }
}

// The alliance window's strip shows a line's emoji as the chat does, and a member's mark-up as
// written.
TEST_F(Chat, TheAllianceStripShowsEmojiAndNoMarkUp) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(WindowType::Window_Chat);
  player.Click("Toggle_Alliance");
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  SendALineWithAnEmoji(player, "<b>hi</b>");
  player.Open(WindowType::Window_Alliance);
  const auto strip = player.Find<Label>("Rect_Chat/Item[0]/mNameText");
  EXPECT_TRUE(strip->IsRich());
  EXPECT_THAT(strip->Text(), testing::HasSubstr("<sprite name=\"emoji_smile\">"));
  EXPECT_THAT(strip->Text(), testing::Not(testing::HasSubstr("<b>")));
}

// The strip, too, names the player as they are called now beside a line written before a rename.
TEST_F(Chat, TheAllianceStripNamesThePlayerAsNow) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Open(WindowType::Window_Chat);
  player.Click("Toggle_Alliance");
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  SendALineWithAnEmoji(player, "hi");
  const std::string then = PlayerModel::Instance().Name();
  PlayerModel::Instance().SetUserName(then + "na");
  player.Open(WindowType::Window_Alliance);
  EXPECT_THAT(player.TextOf("Rect_Chat/Item[0]/mNameText"), testing::HasSubstr(then + "na"));
}

// With the emoji panel up, a tap on the field closes the panel and gives the field the caret, and
// goes no further: the map's bar beneath the chat, whose city button lies under the field, is left
// alone, and the chat stays with its draft.
TEST_F(Chat, ATapOnTheFieldBesideTheEmojiPanelStaysInTheChat) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  player.Settle();
  JoinAlliance(player, "Silver Ravens");
  player.Click("Rect_Chat");
  player.WaitForWindow(WindowType::Window_Chat);
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  player.Type("bottom/inputField", "Hi");
  player.Click("bottom/emoji");
  player.Click("Slot7");
  player.ClickAt(ScreenCentreOf(*player.Find("bottom/inputField")));
  player.Settle();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Chat));
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE);
  EXPECT_FALSE(TipManager::IsShown(TipsType::ChatEmoji));
  const auto field = player.Find<EditBox>("bottom/inputField");
  EXPECT_TRUE(field->HasFocus());
  EXPECT_EQ(ChatText::FromInput(field->Text()), "Hi<sprite name=\"emoji_heart\">");
}

// The whole room bar opens the rooms: its caption, the room's name and the caret at its end.
TEST_F(Chat, ATapAnywhereOnTheRoomBarOpensTheRooms) {
  player.Open(WindowType::Window_Chat);
  for (const char* part : {"select/language", "select/room", "select/Caret"}) {
    SCOPED_TRACE(part);
    player.ClickAt(ScreenCentreOf(*player.Find(part)));
    player.Settle();
    EXPECT_TRUE(player.IsOpen(WindowType::Window_ChatRoomList));
    if (player.IsOpen(WindowType::Window_ChatRoomList)) player.Back();
    player.Settle();
  }
}

TEST_F(Chat, ChoosingTheRoomThePlayerIsInSendsNothing) {
  player.Open(WindowType::Window_Chat);
  player.Click("select/room");
  player.WaitForWindow(WindowType::Window_ChatRoomList);
  player.Click("gameButton_OK");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_ChatRoomList));
  EXPECT_THAT(player.Server().Requests<msg::CSPelChatChangeChatRoom>(), testing::IsEmpty());
}

// The line that leads to the chat's rules ends the world room's lines however the player came to
// them: the first time, back from another room, and after a change of language.
TEST_F(Chat, TheRulesLineStaysThroughAChangeOfRoomOrLanguage) {
  const auto choose_room = [this](int item) {
    player.Click("select/room");
    player.WaitForWindow(WindowType::Window_ChatRoomList);
    player.Click(fmt::format("ScrollView_RoomType/ItemTemplate1[{}]/itemBtn", item));
    player.Click("gameButton_OK");
    player.Wait(1);
  };
  const auto rules_line_opens_the_rules = [this](std::string_view step) {
    SCOPED_TRACE(step);
    const std::string line = Tr("chat_main_panel_notice_001");
    ASSERT_TRUE(player.SeesText(line));
    EXPECT_EQ(std::ranges::count(Model().chatRoomMessageInfoList, NewChatModel::NoticeMsgId,
                                 &msg::DPelChatMessageInfo::getRoomId),
              1);
    player.Click("text=" + line);
    EXPECT_TRUE(player.IsOpen(WindowType::Window_ChatRule));
    player.Back();
    player.Settle();
  };
  player.Open(WindowType::Window_Chat);
  player.Settle();
  rules_line_opens_the_rules("first entry");
  choose_room(2);
  choose_room(0);
  rules_line_opens_the_rules("back from another room");
  player.Back();
  player.Settle();
  SpeakInTheGame(player, kGerman);
  player.Open(WindowType::Window_Chat);
  player.Settle();
  rules_line_opens_the_rules("in German");
}

}  // namespace

namespace {

// Another member says something in the alliance's room.
void HearInTheAlliance(Driver& player, const std::string& text) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId(
      fmt::format("alliance#{}", AllianceModel::Instance().MyAllianceInfo().Id));
  push.mutable_chatroom()->setRoomType(NewChatModel::AllianceChat);
  push.mutable_chatroom()->setRoomSubType(0);
  msg::DPelChatMessageInfo& line = *push.add_chatmessage();
  line.setRoomId(push.getChatRoom()->getRoomId());
  line.setOrder(910002);
  line.setContent(text);
  line.setContentType(0);
  line.mutable_uidinfo()->setUid(910002);
  line.mutable_uidinfo()->setName("Bryn");
  player.Server().PushChat(push);
  player.Settle();
}

bool AllianceRoomHolds(std::string_view text) {
  return std::ranges::any_of(Model().allianceChatList,
                             [&](const auto& line) { return line.getContent() == text; });
}

// The alliance's room holds the lines of the alliance the player is in: leaving one takes its
// lines, the line typed in its room and its unread count, and the next alliance brings its own.
TEST_F(Chat, AfterAChangeOfAllianceItsRoomHoldsTheNewOnesLinesAlone) {
  JoinAlliance(player, "Silver Ravens");
  player.Open(WindowType::Window_Chat);
  player.Click("Toggle_Alliance");
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  player.Type("bottom/inputField", "Hold the bridge");
  player.Click("bottom/gameButton_Send");
  player.Settle();
  ASSERT_TRUE(AllianceRoomHolds("Hold the bridge"));
  player.Type("bottom/inputField", "See you at the");
  player.Back();
  HearInTheAlliance(player, "Who holds the gate?");
  ASSERT_GT(RedDotManager::Instance().GetPoint(RedDotType::AllianceChat), 0);

  AllianceModel::CSLeagueLeave(AllianceModel::Instance().MyAllianceInfo().Id);
  player.Settle();
  ASSERT_FALSE(AllianceModel::Instance().HasLeague());
  EXPECT_TRUE(Model().allianceChatList.empty());
  EXPECT_TRUE(Model().allianceOriChatList.empty());
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::AllianceChat), 0);

  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  player.Settle();
  player.Open(WindowType::Window_Alliance);
  EXPECT_FALSE(player.SeesText("Hold the bridge"));
  player.Open(WindowType::Window_Chat);
  player.Click("Toggle_Alliance");
  if (player.IsOpen(WindowType::Window_AllianceNotice)) player.Back();
  EXPECT_FALSE(AllianceRoomHolds("Hold the bridge"));
  EXPECT_FALSE(AllianceRoomHolds("Who holds the gate?"));
  EXPECT_FALSE(player.SeesText("Hold the bridge"));
  EXPECT_EQ(player.TextOf("bottom/inputField/Text"), "");
  player.Type("bottom/inputField", "Moths at dusk");
  player.Click("bottom/gameButton_Send");
  player.Settle();
  EXPECT_TRUE(AllianceRoomHolds("Moths at dusk"));
  // The server's lines of the new alliance, as a restart shows them, are those the room holds.
  const std::vector<msg::DPelChatMessageInfo> held = Model().allianceChatList;
  player.Restart();
  player.Settle();
  ASSERT_EQ(Model().allianceChatList.size(), held.size());
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(Model().allianceChatList[i].getContent(), held[i].getContent());
  }
}

// A new notice of the alliance comes up as the player enters its room, but not over a line that
// the player is typing: not when the field has the keys as the room is shown, nor when the player
// takes to the field before the notice could come up. The keys stay with the field, and the
// notice waits for the next visit to the room.
TEST_F(Chat, ANewNoticeComesNotOverTheLineBeingTyped) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  struct Case {
    const char* what;
    bool typing_first;
  };
  // The first opening of the notice loads it, which gives the player time to take to the field.
  for (const Case& each :
       {Case{"typing before the notice is up", false}, Case{"typing as the room is shown", true}}) {
    SCOPED_TRACE(each.what);
    Service<Preferences>().SetInt(
        fmt::format("AllianceMeeageChat_{}", PlayerFacts::Instance().id()), 0);
    Model().roomType = ChatType::ROOMCHAT;
    player.Open(WindowType::Window_Chat);
    const auto field = player.Find<EditBox>("bottom/inputField");
    if (each.typing_first) field->Focus();
    // As the room is shown without a tap on its tab.
    player.Find<Toggle>("Toggle_Alliance")->SetOn(true);
    if (!each.typing_first) field->Focus();
    player.Settle();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_AllianceNotice));
    player.TypeWithoutClicking("On my way");
    EXPECT_EQ(field->Text(), "On my way");

    player.Click("Toggle_Global");
    player.Click("Toggle_Alliance");
    EXPECT_TRUE(player.IsOpen(WindowType::Window_AllianceNotice));
    player.Back();
    player.Type("bottom/inputField", "");
    player.Back();
    player.Settle();
  }
}

}  // namespace
