// A mailbox per player: a new account finds a welcome with gifts, news of an update and a notice.
// Reading, deleting and claiming act on one mail; a claim grants what is attached once.

#include <algorithm>

#include "protocol/mail.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/language.h"

namespace sandbox {
namespace {

constexpr char kMailbox[] = "mailbox";
constexpr int kSystemMail = 1;
constexpr int kUpdateMail = 4;
constexpr int kResultOk = 1;
constexpr int64_t kDay = 24LL * 3600 * 1000;

// In each of these pairs the first entry is the title and the second the body.
constexpr SampleText kWelcome[] = {
    {"Welcome, Warden!", "Willkommen, Wächter!"},
    {"The Council welcomes you to Bannerhold. Take these gifts to raise your first banner, and may "
     "your walls stand long.",
     "Der Rat heißt dich in Bannerhold willkommen. Nimm diese Gaben, um dein erstes Banner zu "
     "hissen, und mögen deine Mauern lange stehen."}};
constexpr SampleText kUpdate[] = {
    {"A new version is out", "Eine neue Version ist da"},
    {"The new version brings alliance wars and a calmer chat. Update to play it.",
     "Die neue Version bringt Allianzkriege und einen ruhigeren Chat. Aktualisiere, um sie zu "
     "spielen."}};
constexpr SampleText kMaintenance[] = {
    {"Maintenance on Sunday", "Wartung am Sonntag"},
    {"The realm closes for repairs on Sunday at noon, for about an hour.",
     "Das Reich schließt am Sonntag um zwölf Uhr für etwa eine Stunde zur Ausbesserung."}};
// Retold finds a mail's text by comparing it with this list, title and body apart. A sample text
// left out of it would stay in its old language when the player chooses another.
constexpr SampleText kSampleMails[] = {kWelcome[0], kWelcome[1],     kUpdate[0],
                                       kUpdate[1],  kMaintenance[0], kMaintenance[1]};

// The same numbers travel in the client's requests, where ChangeState takes only kRead and
// kDeleted.
enum MailState { kUnread = 0, kRead = 1, kDeleted = 2 };
// The first value of an attachment, which tells GoodsOf how to read the ones after it.
enum Attachment { kToken = 1, kItem = 2, kHero = 3, kTroop = 4, kAvatar = 5, kArtifact = 6 };

auto& Mails(Player& player) {
  return *player.State<msg::SCGainOperatorMailMessage>(kMailbox).mutable_mailmessage();
}

// Null when no mail has the id. The pointer leads into the mailbox itself, so changes through it
// are kept, and it must not be used once that mail is erased.
msg::DMailMessageInfo* Find(Player& player, const std::string& id) {
  auto& mails = Mails(player);
  const auto found = std::ranges::find(mails, id, &msg::DMailMessageInfo::getMailId);
  return found == mails.end() ? nullptr : &*found;
}

void AddMail(Player& player, const std::string& title, const std::string& text,
             std::vector<std::vector<uint32_t>> attachments, int sub_type = kSystemMail,
             const std::string& url = "", const std::string& update_url = "") {
  msg::DMailMessageInfo& mail = *Mails(player).Add();
  mail.setMailId("mail-" + std::to_string(player.NextId()));
  mail.setCreateTime(static_cast<uint64_t>(player.Now()));
  // The mail carries an end 20 days after its creation, in milliseconds like the creation time.
  mail.setInvalidTimer(static_cast<uint64_t>(player.Now() + 20 * kDay));
  mail.setState(kUnread);
  mail.setMailType(kSystemMail);
  // This flag means that the gifts were claimed, not that there are any; an empty reward list in
  // the content says that.
  mail.setReward(false);
  mail.setMailSubType(static_cast<uint32_t>(sub_type));
  msg::DMailContent& content = *mail.mutable_content();
  content.setTitle(title);
  content.setContent(text);
  content.setUrl(url);
  // Left unset rather than set to an empty text for a mail that has no update link.
  if (!update_url.empty()) content.setUpdateUrl(update_url);
  for (const auto& values : attachments) {
    msg::DIntList& entry = *content.add_reward();
    for (const uint32_t value : values) entry.add_value(value);
  }
}

// Reads an entry as kind, sn and count: {kItem, 5001, 3} is three of item 5001. Values after the
// third are ignored, as the 5 and 2 of the welcome hero are, and an avatar ignores its count too.
Goods GoodsOf(const msg::DIntList& entry) {
  const auto& values = entry.getValue();
  Require(values.size() >= 3, "an attachment too short");
  const int sn = static_cast<int>(values[1]);
  const int64_t count = values[2];
  switch (values[0]) {
    case kToken: return {Kind::kResource, sn, count};
    case kItem: return Goods::Item(sn, count);
    case kHero: return Goods::Hero(sn, count);
    case kTroop: return Goods::Troop(sn, count);
    case kAvatar: return Goods::Avatar(sn);
    case kArtifact: return Goods::Artifact(sn, count);
    default: throw Refusal("an unknown attachment");
  }
}

void SendMailbox(Player& player) {
  player.Send(player.State<msg::SCGainOperatorMailMessage>(kMailbox));
}

// Answers with the mail's id and the state asked for even when it refuses; the result code tells
// the two apart, 0 for a refusal and kResultOk for success.
msg::SCModifyMailStateMessage ChangeState(Player& player,
                                          const msg::CSModifyMailStateMessage& request) {
  msg::SCModifyMailStateMessage reply;
  reply.setResultCode(0);
  reply.setMailType(request.getMailType());
  reply.setMailId(request.getMailId());
  reply.setState(request.getState());
  reply.setReward(false);
  player.IfRefused(reply);
  Require(request.getState() == kRead || request.getState() == kDeleted, "an unknown state");
  msg::DMailMessageInfo* mail = Find(player, request.getMailId());
  Require(mail, "no such mail");
  // A mail can be deleted when it has no attachments or when they were claimed, so gifts cannot be
  // thrown away by mistake.
  Require(request.getState() != kDeleted || mail->getContent()->getReward().empty() ||
              mail->getReward(),
          "deleting gifts that were not claimed");
  // Read before the branch below, since a deletion leaves the mail pointer dangling.
  reply.setReward(mail->getReward());
  reply.setResultCode(kResultOk);
  if (request.getState() == kDeleted) {
    auto& mails = Mails(player);
    // The erase needs an iterator where Find gives a pointer, so the mail is looked up again. It
    // is there, as the check above found it.
    mails.erase(std::ranges::find(mails, request.getMailId(), &msg::DMailMessageInfo::getMailId));
  } else {
    mail->setState(kRead);
  }
  return reply;
}

// Grants the attachments of one mail together and marks it as claimed and read, which also allows
// ChangeState to delete it.
msg::SCReceivingAwardsMessage Claim(Player& player, const msg::CSReceivingAwardsMessage& request) {
  msg::SCReceivingAwardsMessage reply;
  reply.setResultCode(0);
  reply.setMailType(request.getMailType());
  reply.setMailId(request.getMailId());
  reply.setState(kRead);
  reply.setReward(false);
  player.IfRefused(reply);
  msg::DMailMessageInfo* mail = Find(player, request.getMailId());
  Require(mail, "no such mail");
  Require(!mail->getReward(), "claimed already");
  Require(!mail->getContent()->getReward().empty(), "nothing attached");
  // Every entry is turned into goods before the first is granted, so one that is too short or
  // unknown refuses the whole claim with nothing paid out and the mail still unclaimed.
  GoodsList goods;
  for (const msg::DIntList& entry : mail->getContent()->getReward())
    goods.push_back(GoodsOf(entry));
  player.Grant(goods);
  // This flag is what makes a second claim fail the check above.
  mail->setReward(true);
  mail->setState(kRead);
  reply.setResultCode(kResultOk);
  reply.setReward(true);
  return reply;
}

// A player who chooses another language finds the server's own mails in it.
void RetellMails(Player& player, int64_t) {
  const std::string language = AccountLanguage(player);
  for (msg::DMailMessageInfo& mail : Mails(player)) {
    msg::DMailContent& content = *mail.mutable_content();
    // Title and body are matched separately, and a text that is not in the list stays as it is.
    // Ids, states and attachments are untouched, so a claimed mail stays claimed.
    content.setTitle(Retold(language, content.getTitle(), kSampleMails));
    content.setContent(Retold(language, content.getContent(), kSampleMails));
  }
  // The client gets the whole mailbox again, because the texts of several mails may have changed.
  SendMailbox(player);
}

msg::SCGainMailMessage List(Player& player, const msg::CSGainMailMessage& request) {
  msg::SCGainMailMessage list;
  // The page number is only echoed: each page asked for holds the full mailbox.
  list.setPage(request.getPage());
  *list.mutable_mailmessage() = Mails(player);
  return list;
}

msg::SCGainOperatorMailMessage OperatorList(Player& player, const msg::CSGainOperatorMailMessage&) {
  return player.State<msg::SCGainOperatorMailMessage>(kMailbox);
}

}  // namespace

void AddMailRules(Rules& rules) {
  rules.OnNewAccount([](Player& player) {
    // In the language of the account, as a server writes its mails.
    const std::string language = AccountLanguage(player);
    const auto write = [&](const SampleText& text) { return Written(language, text); };
    // The gifts are 200 of resource 1, three of item 5001 and one hero 3301.
    AddMail(player, write(kWelcome[0]), write(kWelcome[1]),
            {{kToken, 1, 200}, {kItem, 5001, 3}, {kHero, 3301, 1, 5, 2}});
    // Only this mail has its own sub type and the two links; the others keep the defaults of
    // AddMail.
    AddMail(player, write(kUpdate[0]), write(kUpdate[1]), {}, kUpdateMail,
            "https://bannerhold.invalid/news", "https://bannerhold.invalid/update");
    AddMail(player, write(kMaintenance[0]), write(kMaintenance[1]), {});
  });
  // RetellMails takes the language from the account's settings, not from the world's spoken
  // language, so it does not depend on whether SpeakAsThePlayer handles the same event before or
  // after it.
  rules.OnEvent(std::string(kLanguageChosen), RetellMails);
  rules.OnLogin(SendMailbox);
  rules.On(ChangeState);
  rules.On(Claim);
  rules.On(List);
  rules.On(OperatorList);
}

}  // namespace sandbox
