#include <fmt/format.h>
#include <gmock/gmock.h>
#include <utf8.h>

#include <iterator>
#include <string>
#include <vector>

#include "config/tables/conf_drops.h"
#include "engine/scene/scene.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "hotupdate/expose.h"
#include "items/model/reward.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules/invites.h"
#include "sandbox/server/world.h"
#include "social/model/email_model.h"
#include "social/model/invite_model.h"
#include "social/params.h"
#include "tests/support/gallery_entry.h"
#include "tests/support/played_game.h"
#include "tests/support/template_references.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_data.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using Mail = PlayedGame;

int Badge() { return RedDotManager::Instance().GetPoint(RedDotType::Email); }

msg::DMailMessageInfo MailInfo(const std::string& id, int state) {
  msg::DMailMessageInfo mail;
  mail.setMailId(id);
  mail.setState(state);
  mail.mutable_content()->setTitle(id);
  return mail;
}

// The lines of the claim toast as drawn, each without the blanks at its ends, its fixed spaces as
// plain ones.
std::vector<std::string> ToastLines() {
  for (const Ref<Label>& label : AllShown<Label>(Service<Scene>().Root())) {
    if (!label->PlainText().starts_with("Claimed:")) continue;
    std::vector<std::string> lines;
    for (const TextLine& line : label->Shown().lines) {
      std::string text;
      for (const PlacedChar& character : label->Shown().CharsOf(line))
        utf8::append(character.code == 0xA0 ? U' ' : character.code, std::back_inserter(text));
      const size_t first = text.find_first_not_of(" \n");
      const size_t last = text.find_last_not_of(" \n");
      if (first != std::string::npos) lines.push_back(text.substr(first, last - first + 1));
    }
    return lines;
  }
  return {};
}

TEST_F(Mail, ClaimingAMailsGiftsThenDeletingIt) {
  const int64_t gems = PlayerModel::Instance().Gem();
  EXPECT_EQ(Badge(), 3);
  player.Click("GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  const std::string claimed = player.TextOf("EmailItem[0]/Text_Title");
  player.Click("EmailItem[0]");
  player.WaitForWindow(WindowType::Window_AwardEmail);
  player.Click("GameButton_Claim");
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 200);
  // The toast names what came in, as the mail listed it, and wraps between the things, never
  // inside a name or before its count.
  const std::vector<std::string> lines = ToastLines();
  std::string said;
  for (const std::string& line : lines) said += (said.empty() ? "" : " ") + line;
  EXPECT_EQ(said, "Claimed: Gems x200, Hero Token x3, Isolde Rime");
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    EXPECT_TRUE(lines[i].ends_with(',') || lines[i].ends_with(':')) << lines[i];
  EXPECT_EQ(Badge(), 2);  // Reading it counted, and the claim leaves the count alone.
  // Claimed, its row shows an opened mail instead of the gift.
  bool found = false;
  for (int row = 0; row < player.Count("EmailItem"); ++row) {
    const Ref<Node> item = player.Find(fmt::format("EmailItem[{}]", row));
    if (player.TextOf(fmt::format("EmailItem[{}]/Text_Title", row)) != claimed) continue;
    found = true;
    EXPECT_FALSE(item->Child("Icon/Image_Award")->IsActive());
    EXPECT_TRUE(item->Child("Icon/Image_OpenIcon")->IsActive());
  }
  EXPECT_TRUE(found) << claimed;

  player.Click("EmailItem[0]");
  EXPECT_FALSE(player.Sees("GameButton_Claim"));
  player.Click("Rect_Button/GameButton_Delete");
  player.Settle();
  EXPECT_EQ(EmailModel::Instance().Length(), 2);
  EXPECT_EQ(player.Count("EmailItem"), 2);
}

// The new account's mails were all sent at one moment, so they stand in the order they came.
// Reading or claiming one moves no row, neither under the open mail nor back in the list.
TEST_F(Mail, ReadingOrClaimingAMailMovesNoRow) {
  const auto titles = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < player.Count("EmailItem"); ++row) {
      shown.push_back(player.TextOf(fmt::format("EmailItem[{}]/Text_Title", row)));
    }
    return shown;
  };
  player.Click("GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  const std::vector<std::string> first = titles();
  ASSERT_EQ(first.size(), 3);
  EXPECT_EQ(first[0], "Welcome, Warden!");
  struct Step {
    int row;
    int unread_after;
  };
  for (const Step step : {Step{1, 2}, Step{2, 1}, Step{0, 0}}) {
    const int row = step.row;
    SCOPED_TRACE(row);
    player.Click(fmt::format("EmailItem[{}]", row));
    player.Settle();
    EXPECT_EQ(Badge(), step.unread_after);  // The reply to the reading has come.
    EXPECT_EQ(titles(), first);
    player.Click(row == 0 ? "GameButton_Claim" : "Image_Bg/GameButton_Close");
    player.Settle();
    EXPECT_EQ(titles(), first);
  }
  EXPECT_EQ(Badge(), 0);
  player.Click("Rect_Top/GameButton_Close");
  player.Click("GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  EXPECT_EQ(titles(), first);
}

// The mail window is kept between mails: its cards are made afresh at each opening, and the
// cards of the last opening give their template back.
TEST_F(Mail, ReopeningAMailHoldsItsCardTemplateOnce) {
  player.Open(WindowType::Window_Email);
  std::shared_ptr<EmailData> gifts;
  for (int i = 0; i < EmailModel::Instance().Length(); ++i) {
    const auto mail = EmailModel::Instance().GetDataByIndex(i);
    if (mail->HasReward()) gifts = mail;
  }
  ASSERT_TRUE(gifts);
  std::vector<int> held;
  for (int i = 0; i < 3; ++i) {
    player.Open(WindowType::Window_AwardEmail, EmailDetailParam{gifts});
    EXPECT_GT(player.Count("ItemForBattleResult"), 0);
    held.push_back(TemplateReferences("Window_BattleResult/ItemForBattleResult"));
    player.Click("Image_Bg/GameButton_Close");
    player.Settle();
  }
  EXPECT_GT(held[0], 0);
  EXPECT_THAT(held, testing::Each(held[0]));
}

// Goods come as item cards with their counts, then each unit as it was sent: the welcome mail's
// hero opens at the level and rank that the mail gives it. The goods' cards name them in capitals,
// as every result list does; a unit's card names it as it is written.
TEST_F(Mail, AGiftedHeroOpensAtTheLevelAndRankOfTheMail) {
  player.Click("GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  player.Click("EmailItem[0]");
  player.WaitForWindow(WindowType::Window_AwardEmail);
  EXPECT_EQ(player.Count("ItemForBattleResult"), 2);  // The gems and the item.
  ASSERT_EQ(player.Count("HeroOrTroopForBattleResult"), 1);
  EXPECT_EQ(player.TextOf("ItemForBattleResult[0]/Text_Name"), "GEMS");
  EXPECT_EQ(player.TextOf("ItemForBattleResult[1]/Text_Name"), "HERO TOKEN");
  EXPECT_EQ(player.TextOf("HeroOrTroopForBattleResult/Text_Name"), "Isolde Rime");
  player.Click("HeroOrTroopForBattleResult/Rect_HeroInfo");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  const auto& shown = WindowManager::GetWindowData(WindowType::WINDOW_HEROINFO)
                          ->Content->Data()
                          .As<HeroInfoParam>();
  ASSERT_TRUE(shown.HeroData);
  EXPECT_EQ(shown.HeroData->HeroLevel, 5);
  EXPECT_EQ(shown.HeroData->Dhero->getRank(), 2);
}

TEST_F(Mail, AnUpdateMailOpensItsNewsAndCannotBeClaimed) {
  player.Open(WindowType::Window_Email);
  player.Click("EmailItem[1]");
  player.WaitForWindow(WindowType::Window_NormalEmail);
  EXPECT_TRUE(player.Sees("Image_Bg/GameButton_Update"));
  player.Click("Rect_Button/GameButton_OK");
  ASSERT_FALSE(Service<Desktop>().OpenedLinks().empty());
  EXPECT_EQ(Service<Desktop>().OpenedLinks().back(), "https://bannerhold.invalid/news");
}

// The script layer counts the unread mails, marks the operator's list as had, and asks whether
// the invitation guide may start, which it may not while a window is open.
TEST_F(Mail, TheLayerReachesTheMailboxAndTheInvitationGuideByName) {
  const auto call = [](const char* name, const ScriptValue::List& args = {}) {
    return Service<ScriptExports>().functions.at(name)(args);
  };
  EXPECT_EQ(call("EmailModel.GetAllUnReadMail").Number(), 3);
  EXPECT_TRUE(call("EmailModel.IsGet").IsTrue());
  call("EmailModel.SetIsGet", {ToScript(false)});
  EXPECT_FALSE(EmailModel::Instance().IsGet());
  player.Open(WindowType::Window_Email);
  EXPECT_FALSE(call("InviteModel.IsInviteAccwiz").IsTrue());
}

TEST_F(Mail, PushesAndRepliesKeepTheStoreAndTheBadge) {
  msg::SCNewMailNotifyMessage push;
  *push.add_mailmessage() = MailInfo(EmailModel::Instance().GetDataByIndex(0)->MailId, 0);
  *push.add_mailmessage() = MailInfo("pushed", 0);
  player.Push(push);
  EXPECT_EQ(EmailModel::Instance().Length(), 4);
  EXPECT_EQ(Badge(), 5);  // The repeated mail counts again, as the server counts it.

  msg::SCModifyMailStateMessage removed;
  removed.setResultCode(1);
  removed.setMailId("pushed");
  removed.setState(MailState::kDeleted);
  player.Push(removed);
  EXPECT_FALSE(EmailModel::Instance().GetDataByKey("pushed"));
  EXPECT_EQ(Badge(), 3);

  removed.setResultCode(0);
  removed.setMailId(EmailModel::Instance().GetDataByIndex(0)->MailId);
  player.Push(removed);
  EXPECT_EQ(EmailModel::Instance().Length(), 3);
}

// A mail's title takes the room its sender leaves: the German welcome stands on one line beside
// "Vom Rat", and a title too long for the row wraps within it instead of widening the panel.
TEST(MailTitle, TakesTheRoomItsSenderLeaves) {
  Driver player({}, "de");
  ShowEntry("1139", player);
  const auto title = [&] { return player.Find<Label>("Rect_Title/Text_Title"); };
  const auto sender = [&] { return player.Find<Label>("Rect_Title/Text_SendBy"); };
  ASSERT_EQ(title()->Text(), "Willkommen, Wächter!");
  EXPECT_EQ(title()->LineCount(), 1);
  EXPECT_EQ(sender()->LineCount(), 1);
  const float panel_width = player.Find("Image_Bg")->CanvasRect().Width();

  std::shared_ptr<EmailData> longer;
  for (const auto& mail : EmailModel::Instance().GetAllValues()) {
    if (mail->HasReward()) longer = std::make_shared<EmailData>(*mail);
  }
  ASSERT_TRUE(longer);
  longer->Title = "Willkommen, Wächter! Der Rat erwartet dich in der Halle der Banner";
  player.Click("Image_Bg/GameButton_Close");
  player.Open(WindowType::Window_AwardEmail, EmailDetailParam{longer});
  EXPECT_GT(title()->LineCount(), 1);
  EXPECT_EQ(sender()->LineCount(), 1);
  EXPECT_LT(DrawnText(*title()).max.x, DrawnText(*sender()).min.x);
  EXPECT_FLOAT_EQ(player.Find("Image_Bg")->CanvasRect().Width(), panel_width);
}

// A mail says who sent it whether or not it carries gifts, in the player's language.
TEST(MailSender, IsShownWithAndWithoutAttachments) {
  struct Case {
    const char* language;
    const char* window;
    const char* sender;
  };
  for (const Case& each :
       {Case{"en", "1138", "From: the Council"}, Case{"de", "1138", "Vom Rat"},
        Case{"en", "1139", "From: the Council"}, Case{"de", "1139", "Vom Rat"}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.language, each.window));
    Driver player({}, each.language);
    ShowEntry(each.window, player);
    ASSERT_TRUE(player.Sees("Rect_Title/Text_SendBy"));
    const Ref<Label> sender = player.Find<Label>("Rect_Title/Text_SendBy");
    EXPECT_EQ(sender->Text(), each.sender);
    EXPECT_EQ(sender->LineCount(), 1);
  }
}

TEST(MailAttachments, GoodsComeFirstAndUnitsOncePerCount) {
  const std::vector<std::vector<uint32_t>> reward = {
      {2, 5001, 5}, {3, 3301, 2}, {4, 12, 1, 3}, {1, 1, 100}, {3, 3301, 1, 30, 4}, {9, 1, 1}, {2}};
  const std::vector<MailAttachment> shown = MailAttachments::Decode(reward);
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[0].kind, RewardKind::kItem);
  EXPECT_EQ(shown[1].kind, RewardKind::kToken);
  EXPECT_EQ(shown[2].level, 1);
  EXPECT_EQ(shown[3].kind, RewardKind::kHero);
  EXPECT_EQ(shown[4].level, 30);
  EXPECT_EQ(shown[4].rank, 4);
  EXPECT_EQ(shown[5].kind, RewardKind::kTroop);
  EXPECT_EQ(shown[5].level, 3);
  EXPECT_EQ(shown[5].rank, 0);
}

using Invites = PlayedGame;

TEST_F(Invites, AnInviteeOfLevelFiveGetsTheRewardOfBeingInvited) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(6); });
  player.Give([](sandbox::Player& account) {
    msg::SCInviteInfoMsg& invites = account.State<msg::SCInviteInfoMsg>("invites");
    invites.setIntroducer(424242);
    invites.setIntroducerName("Brenna");
    account.Send(invites);
  });
  EXPECT_EQ(InviteModel::Instance().introducerName, "Brenna");
  MessageQueueManager::Instance().CheckMessageQueue();
  player.WaitForWindow(WindowType::Window_FriendReward);
  EXPECT_EQ(InviteModel::Instance().introducerRewardIndex, 1);
  // Once every reward is shown, OK is still there to close the window.
  player.Wait(5);
  ASSERT_TRUE(player.CanClick("GameButton_Ok"));
  player.Click("GameButton_Ok");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_FriendReward));
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invite));
}

TEST_F(Invites, AYoungInviteeHearsWhoInvitedThemOnce) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(3); });
  msg::SCInviteInfoMsg info;
  info.setIntroducer(424242);
  info.setIntroducerName("Brenna");
  player.Push(info);
  player.Push(info);
  EXPECT_TRUE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invited));
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invite));
  player.Open(WindowType::Window_Friend);
  EXPECT_TRUE(player.SeesText("Brenna invited you to Bannerhold!"));
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invited));
}

TEST_F(Invites, AnInviterIsOfferedEachStepOnceEarned) {
  msg::SCInviteInfoMsg info;
  info.setInviteNum(0);
  player.Push(info);
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invite));
  info.setInviteNum(1);
  player.Push(info);
  EXPECT_TRUE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::Invite));
  player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});
  EXPECT_TRUE(player.SeesText("Successful invitations: 1"));
}

}  // namespace

namespace {

// Too old to be invited, and invited by nobody: there is no invitation to speak of.
TEST_F(Invites, APlayerPastTheInviteesLevelIsNotToldOfAnAcceptedInvitation) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(5); });
  player.Click("GameButton_mail");
  player.Click("Toggle_Invite");
  EXPECT_TRUE(player.SeesText("Your level is too high to be invited"));
  EXPECT_FALSE(player.SeesText("Invitation accepted"));
  EXPECT_FALSE(player.SeesText("Enter a friend's code"));
}

// The inviter's rewards show a hero as it arrives, not at its best.
TEST_F(Invites, AnInvitersHeroRewardOpensAsItArrives) {
  player.Click("GameButton_mail");
  player.Click("Toggle_Invite");
  const std::string hero = "InviteRewardItem[2]/Content/Cell[1]/GameButton_Item";
  player.ScrollTo("Rect_Invite/ScrollView", hero);
  player.Click(hero);
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  const auto& shown = WindowManager::GetWindowData(WindowType::WINDOW_HEROINFO)
                          ->Content->Data()
                          .As<HeroInfoParam>();
  ASSERT_TRUE(shown.HeroData);
  EXPECT_EQ(shown.HeroData->HeroLevel, 1);
  EXPECT_EQ(shown.HeroData->Dhero->getRank(), 1);
  EXPECT_EQ(shown.OpenHeroInfoType, OpenHeroInfoType::FromBattleResult);
}

// Between the two levels the tab tells when the player may invite others, and asks for no code.
TEST_F(Invites, APlayerBetweenTheInviteesAndTheInvitersLevelIsToldWhenInvitingOpens) {
  player.Give([](sandbox::Player& account) { account.Human().setLevel(7); });
  player.Click("GameButton_mail");
  player.Click("Toggle_Invite");
  EXPECT_TRUE(player.SeesText("From level 10 you can invite friends yourself."));
  EXPECT_TRUE(player.SeesText("Invite friends to Bannerhold."));
  EXPECT_FALSE(player.SeesText("Enter the code of your friend"));
  EXPECT_FALSE(player.Sees("Rect_Invite/bottom"));
}

TEST_F(Invites, ANewPlayerEntersTheCodeOfAFriend) {
  int64_t friend_id = 0;
  sandbox::World& world = player.Server().GetWorld();
  world.Transact([&] {
    sandbox::Player& inviter = world.AddPlayer();
    inviter.Human().setName("Brenna");
    friend_id = inviter.Id();
  });
  player.Give([](sandbox::Player& account) { account.Human().setLevel(3); });
  player.Open(WindowType::Window_Email, EmailParam{.type = EmailParam::kInviteTab});

  ExpectError("OnSCInvitePushMsg === ret===638");
  ExpectError("ChangeInviteTextState state=====638");
  player.Type("Rect_Invite/bottom/inputField", "NOBODY");
  player.Click("Rect_Invite/bottom/gameButton_Send");
  player.WaitUntil([&] { return player.SeesText("That code is not valid"); }, "the refusal");
  EXPECT_FALSE(InviteModel::Instance().HasIntroducer());
  // A refusal reads as what went wrong, not in the colour of an accepted code.
  const auto status_color = [&] {
    return player.Find<Label>("Rect_Invite/sub_text/valid_invite")->Tint();
  };
  const Color refused = status_color();
  EXPECT_GT(refused.r, refused.g);

  player.Type("Rect_Invite/bottom/inputField", fmt::format("{:X}", friend_id));
  player.Wait(1.5);  // The send button rests for a second after each code.
  player.Click("Rect_Invite/bottom/gameButton_Send");
  player.WaitUntil([] { return InviteModel::Instance().HasIntroducer(); }, "the inviter");
  EXPECT_EQ(InviteModel::Instance().introducerName, "Brenna");
  EXPECT_TRUE(player.SeesText("Invitation accepted"));
  EXPECT_NE(status_color(), refused);
  EXPECT_GT(status_color().g, status_color().r);
  world.Transact([&] {
    EXPECT_EQ(world.Find(friend_id)->State<msg::SCInviteInfoMsg>("invites").getInviteNum(), 1);
  });
}

}  // namespace

namespace {

// The stand-in platform has neither a browser nor apps to share with: it shows what it would hand
// on, and copies it for the player to take wherever they like.
using HandedOn = PlayedGame;

TEST_F(HandedOn, TheForumAndAnInvitationAreShownToBeCopied) {
  struct Case {
    const char* tab;
    const char* button;
    std::string shown;
  };
  const std::string code = PlayerModel::Instance().PlayerShrotId();
  const Case cases[] = {
      {"Toggle_Social", "SocialItem[0]", "https://bannerhold.invalid/forum"},
      {"Toggle_Invite", "Rect_Invite/bottom/GameButton_Invite",
       "https://bannerhold.invalid/invite?code=" + code},
  };
  player.Click("GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    player.Click(each.tab);
    player.Click(each.button);
    player.WaitUntil([&] { return player.Sees("ShareSheet"); }, "the sheet");
    EXPECT_THAT(player.TextOf("ShareSheet/Panel/Shared/Text_Shared"),
                testing::HasSubstr(each.shown));
    player.Click("Button_ShareCopy");
    EXPECT_FALSE(player.Sees("ShareSheet"));
    EXPECT_THAT(Service<Desktop>().ClipboardText(), testing::HasSubstr(each.shown));
    EXPECT_TRUE(player.SeesText("Copied to the clipboard."));
  }
  // Closing copies nothing, and leaves the window as it was.
  Service<Desktop>().SetClipboardText("");
  player.Click("Toggle_Social");
  player.Click("SocialItem[0]");
  player.Click("Button_ShareClose");
  EXPECT_FALSE(player.Sees("ShareSheet"));
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Email));
}

TEST(InviteRewardCells, ResourcesComeFirstAndOnlyWhenThereAreAny) {
  ConfDrops drop;
  drop.foodMax = 100;
  drop.sureItem = {5001, 5005};
  drop.itemNum = {2};
  drop.avatarDrop = {301};
  const std::vector<InviteRewardCell> cells = InviteRewardCell::Of(drop);
  ASSERT_EQ(cells.size(), 4);
  EXPECT_EQ(cells[0].kind, RewardKind::kToken);
  EXPECT_EQ(cells[0].id, 2);
  EXPECT_EQ(cells[1].count, 2);
  EXPECT_EQ(cells[2].count, 1);  // An item without its count counts once.
  EXPECT_EQ(cells[3].kind, RewardKind::kAvatar);
}

}  // namespace
