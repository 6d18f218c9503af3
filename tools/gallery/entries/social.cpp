/*
 * Registers the gallery's showings of mail, friends, chat and leaderboard, each as a set of steps
 * that brings one window or tip to the state to be pictured. AddSocialEntries is the way in and
 * calls AddMailEntries for the mail and friend windows. Steps drive a client through Driver, while
 * account data is changed on the sandbox server through Give or a pushed message. SayHello,
 * BlockTwo and the report and tip entries share a small cast, whose ids and names must stay in
 * step: Brenna 900001, Osric 900002, Ysolde 900003.
 */
#include "battle/raid_params.h"
#include "config/config_extend.h"
#include "config/tables/conf_emoji.h"
#include "items/model/drop_helper.h"
#include "protocol/chat.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/sandbox.h"
#include "sandbox/server/stand_ins.h"
#include "social/model/email_model.h"
#include "social/model/invite_model.h"
#include "social/params.h"
#include "tools/driver/driver.h"
#include "tools/driver/target.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"
#include "util/utf16.h"

namespace {

// The picture is picked from the name alone, not from the uid or level, so a speaker who appears
// in several entries needs the name spelt the same in each.
msg::DPelChatUserInfo Speaker(uint64_t uid, const char* name, int level) {
  msg::DPelChatUserInfo user;
  user.setUid(uid);
  user.setName(name);
  user.setLevel(level);
  user.setImageId(sandbox::StandInHead(name));
  return user;
}

// Lines of other players in the first room of the picture's language, one of them with mark-up
// that must show as typed.
void SayHello(Driver& player) {
  const bool german = player.Language() == "de";
  // The room id begins with the room type, so this and the type set below must change together:
  // 102 for German, 101 for every other language. Each line further down repeats the id.
  const char* room = german ? "102#1_1" : "101#1_1";
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId(room);
  push.mutable_chatroom()->setRoomType(german ? 102 : 101);
  push.mutable_chatroom()->setRoomSubType(1);
  // Built afresh at each call, because the texts depend on the language the player is shown in.
  const std::pair<const char*, std::string> lines[] = {
      {"Brenna", InShownLanguage(player, "Good morning, wardens! <sprite name=\"emoji_smile\">",
                                 "Guten Morgen, Wächter! <sprite name=\"emoji_smile\">")},
      {"Osric", InShownLanguage(player, "Anyone up for the titan hunt tonight? We need two more.",
                                "Wer jagt heute Abend den Titanen mit? Uns fehlen noch zwei.")},
      {"Ysolde", InShownLanguage(player, "<color=red>free gems</color> is not a thing, friends.",
                                 "<color=red>Gratis-Edelsteine</color> gibt es nicht, Freunde.")},
  };
  // Serves as both the writer's id and the line's order, and goes up only once Speaker has taken
  // it. Brenna's line gets 900001 for both, Osric's 900002 and Ysolde's 900003.
  uint64_t uid = 900001;
  for (const auto& [name, text] : lines) {
    msg::DPelChatMessageInfo& line = *push.add_chatmessage();
    line.setRoomId(room);
    line.setOrder(uid);
    line.setContent(text);
    line.setContentType(0);
    // The same for all three lines, so only their order tells which comes first.
    line.setReceivedTime(1736942000000);
    *line.mutable_uidinfo() = Speaker(uid++, name, 12);
  }
  // All three lines travel in one push, and the client settles before any later step looks for
  // them.
  player.Server().PushChat(push);
  player.Settle();
}

void BlockTwo(Driver& player) {
  player.Give([](sandbox::Player& account) {
    auto& list = account.State<msg::SCPelChatBlackList>("chat block list");
    // Emptied first, so that the list ends with exactly these two however often this runs or
    // whatever the account held before.
    list.clear_blacklist();
    *list.add_blacklist() = Speaker(900002, "Osric", 12);
    *list.add_blacklist() = Speaker(900003, "Ysolde", 30);
  });
}

// The first mail of the mailbox, with or without attachments.
void OpenMail(Driver& player, bool with_attachments) {
  // Takes the first mail whose having a reward matches the flag. If the mailbox holds none of that
  // kind, the loop runs out and no window opens.
  for (const auto& mail : EmailModel::Instance().GetAllValues()) {
    if (mail->HasReward() != with_attachments) continue;
    player.Open(with_attachments ? WindowType::Window_AwardEmail : WindowType::Window_NormalEmail,
                EmailDetailParam{mail});
    // Without this, every further mail of the kind would open a window of its own.
    return;
  }
}

void AddMailEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_Email);
  gallery
      .Window(WindowType::Window_Email,
              [](Driver& player) {
                player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
              })
      .Variant("invite");
  // Too far on to be invited, and not yet far enough to invite.
  gallery
      .Window(WindowType::Window_Email,
              [](Driver& player) {
                // The level is changed before the window opens, so that the invite tab is built
                // for level 7 and not for the account's earlier level.
                player.Give([](sandbox::Player& account) { account.Human().setLevel(7); });
                player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
              })
      .Variant("invite-between");
  // A code that names nobody is refused, and the status line says so as what went wrong.
  gallery
      .Window(WindowType::Window_Email,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) { account.Human().setLevel(3); });
                player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
                player.Type("Rect_Invite/bottom/inputField", "NOBODY");
                player.Click("Rect_Invite/bottom/gameButton_Send");
                // Leaves time for the refusal to come back and the status line to change before
                // the picture.
                player.Wait(1);
              })
      .Variant("invite-refused")
      .Allow("ret===638")
      .Allow("state=====638");
  gallery
      .Window(WindowType::Window_Email,
              [](Driver& player) {
                player.Open(WindowType::Window_Email);
                player.Click("Toggle_Social");
              })
      .Variant("community");
  gallery.Window(WindowType::Window_AwardEmail, [](Driver& player) { OpenMail(player, true); });
  gallery.Window(WindowType::Window_NormalEmail, [](Driver& player) { OpenMail(player, false); });
  // Met by a newcomer, still below the level the invitation names.
  gallery
      .Window(WindowType::Window_Friend,
              [](Driver& player) {
                // Set straight on the client's model, and before the window opens, so that the
                // name is there when the window is built.
                InviteModel::Instance().introducerName = "Brenna";
                player.Open(WindowType::Window_Friend, FriendParam{});
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) {
          account.Human().setLevel(2);
          account.Human().setPveEnergy(18);  // Within the smaller store of that level.
        });
      });
  gallery
      .Window(WindowType::Window_FriendReward,
              [](Driver& player) {
                player.Open(WindowType::Window_FriendReward,
                            FriendRewardParam{
                                std::make_shared<msg::DDropInfo>(DropHelper::GetDDropInfo(7100))});
              })
      .ShotAfter(3);  // After the last reward's flash.
}

}  // namespace

void AddSocialEntries(Gallery& gallery) {
  AddMailEntries(gallery);
  gallery.Window(WindowType::Window_Chat).Given(SayHello);
  // A line's pop-up, opened from its writer's picture: it stands beside that line.
  gallery
      .Window(WindowType::Window_Chat,
              [](Driver& player) {
                player.Open(WindowType::Window_Chat);
                // Needs the lines SayHello pushes: without them there is no second item to find.
                player.ClickAt(ScreenCentreOf(*player.Find("ChatListItem[1]/avatarItem")));
              })
      .Given(SayHello)
      .ShotAfter(0.5)
      .Variant("line-menu");
  // A line two characters short of the limit, with an emoji just picked and the panel still open:
  // what is left stays in sight, and a toast says why a second emoji is left out.
  gallery
      .Window(WindowType::Window_Chat,
              [](Driver& player) {
                player.Open(WindowType::Window_Chat);
                // Must be the emoji that Slot1 holds, since the room left in the line is worked
                // out from the length of its code.
                const std::string smile = ConfEmoji::Get(1)->spriteCode;
                const std::string sentence = InShownLanguage(
                    player, "See you all at the titan hunt tonight, bring your best heroes! ",
                    "Bis heute Abend bei der Titanenjagd, bringt eure besten Helden mit! ");
                std::string line;
                // Were the limit 100 and the code 4 units long, room would be 94: two English
                // sentences of 63 make 126, and 32 characters are then dropped. The emoji brings
                // the line to 98, leaving 2. The trimming drops single bytes, so both sentences
                // must stay plain ASCII, or a character could be cut in half. An empty sentence
                // would never end the filling.
                const int room =
                    ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER") - 2 - Utf16Length(smile);
                while (Utf16Length(line) < room) line += sentence;
                while (Utf16Length(line) > room) line.pop_back();
                player.Type("bottom/inputField", line);
                player.Click("bottom/emoji");
                player.Click("Slot1");
                // The same emoji again, now longer than the two characters left.
                player.Click("Slot1");
              })
      .Given(SayHello)
      .Variant("emoji");
  gallery.Window(WindowType::Window_ChatRoomList);
  gallery.Window(WindowType::Window_ChatBlockList).Given(BlockTwo);
  gallery.Window(WindowType::Window_ChatRule);
  gallery.Window(WindowType::Window_Rank);
  // The alliances, with the player's own below the list, as the alliance's leaderboard opens them.
  gallery
      .Window(WindowType::Window_Rank,
              [](Driver& player) {
                player.Open(WindowType::Window_Rank,
                            Window_RankScriptParam{.rankType = Window_RankScriptParam::kAlliances});
                player.Settle();
              })
      .Given([](Driver& player) {
        // Founded in the set-up, so that the player already has an alliance when the leaderboard
        // opens.
        player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
      })
      .Variant("alliances");
  // The reported line is made here and handed to the window, so this entry needs no SayHello. Its
  // room ids follow the same choice by language.
  gallery.Window(WindowType::Window_ChatReport, [](Driver& player) {
    msg::DPelChatMessageInfo line;
    line.setRoomId(player.Language() == "de" ? "102#1_1" : "101#1_1");
    line.setContent(InShownLanguage(
        player, "<color=red>free gems</color> at my shop, send me your password",
        "<color=red>Gratis-Edelsteine</color> in meinem Laden, schick mir dein Passwort"));
    *line.mutable_uidinfo() = Speaker(900003, "Ysolde", 30);
    player.Open(WindowType::Window_ChatReport, line);
  });
  // Tips are shown through TipManager and have no window type, so these entries are registered
  // under a name of their own.
  gallery.Other("chat-line-tip", [](Driver& player) {
    msg::DPelChatMessageInfo line;
    line.setContent(InShownLanguage(player, "Anyone up for the titan hunt tonight?",
                                    "Wer jagt heute Abend den Titanen mit?"));
    *line.mutable_uidinfo() = Speaker(900002, "Osric", 12);
    TipManager::ShowChatTip({0, 1}, line);
  });
  gallery.Other("chat-settings-tip", [](Driver&) { TipManager::ShowChatSetTip({2, 3}); });
  gallery.Other("chat-emoji", [](Driver&) { TipManager::ShowChatEmoji({0, 0}); });
}
