/*
 * Holds the player's mails and keeps the list, the unread badge and the listeners in step.
 * SCMailHandler turns server messages into EmailData and passes them to the EmailModel singleton,
 * which loads, adds or changes entries in its keyed store. The requests only send: state and
 * rewards change here when the reply arrives. Beside the store, arrival_ records the order in
 * which mails came, so both have to be changed together. MailAttachments unpacks the raw reward
 * lists, which ClaimedText turns into the toast.
 */
#include "social/model/email_model.h"

#include <algorithm>

#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "engine/base/strings.h"
#include "items/model/reward.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/mail.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "util/num_helper.h"

namespace {

constexpr int kResultOk = 1;

int CountUnread(const EmailModel::Mails& mails) {
  // The projection works on shared pointers because std::invoke dereferences them before it reads
  // the member.
  return static_cast<int>(std::ranges::count(mails, MailState::kUnread, &EmailData::State));
}

// A template because the two list messages and the new-mail push are different types with the same
// getMailMessage. An empty list gives an empty result.
template <class List>
EmailModel::Mails MailsOf(const List& list) {
  EmailModel::Mails mails;
  for (const msg::DMailMessageInfo& info : list.getMailMessage()) {
    mails.push_back(std::make_shared<EmailData>());
    mails.back()->InitData(info);
  }
  return mails;
}

EmailModel& Mail() { return EmailModel::Instance(); }

}  // namespace

void EmailData::InitData(const msg::DMailMessageInfo& info) {
  HOTFIX(this, info);
  MailId = info.getMailId();
  CreateTime = static_cast<int64_t>(info.getCreateTime());
  InvalidTimer = static_cast<int64_t>(info.getInvalidTimer());
  State = static_cast<int>(info.getState());
  MailType = static_cast<int>(info.getMailType());
  IsGetReward = info.getReward();
  MailSubType = static_cast<int>(info.getMailSubType());
  // The record must carry a content part, which is dereferenced here.
  const msg::DMailContent& content = *info.getContent();
  Title = content.getTitle();
  Content = content.getContent();
  Url = content.getUrl();
  // The other fields are overwritten, but rewards are appended, so a second InitData on the same
  // object would otherwise keep the old ones.
  Reward.clear();
  for (const msg::DIntList& entry : content.getReward()) {
    Reward.emplace_back(entry.getValue().begin(), entry.getValue().end());
  }
  UpdateUrl = content.getUpdateUrl();
  SenderDesc = content.senderSpecified() ? Tr("mail_main_panel_desc_006", content.getSender())
                                         : Tr("mail_main_panel_desc_003");
}

// Changes nothing locally; the store and the badge follow in SCModifyMailStateMessage once the
// server has agreed.
void EmailModel::CSModifyMailStateMessage(int mailtype, const std::string& mailid, int state) {
  HOTFIX(nullptr, mailtype, mailid, state);
  msg::CSModifyMailStateMessage request;
  request.setMailType(mailtype);
  request.setMailId(mailid);
  request.setState(state);
  Net::Send(request, true);
}

void EmailModel::CSReceivingAwardsMessage(int mailType, const std::string& mailID) {
  HOTFIX(nullptr, mailType, mailID);
  msg::CSReceivingAwardsMessage request;
  request.setMailType(mailType);
  request.setMailId(mailID);
  Net::Send(request, true);
}

void EmailModel::GetOperationMail() {
  HOTFIX(nullptr);
  Net::Send(msg::CSGainOperatorMailMessage(), true);
}

// Also refreshes totalEmailDatas, which becomes empty while the store has not been loaded; the
// count is then 0.
int EmailModel::GetAllUnReadMail() {
  HOTFIX_RETURN(this);
  totalEmailDatas = IsInit() ? GetAllValues() : Mails();
  return CountUnread(totalEmailDatas);
}

EmailModel::Mails EmailModel::GetMailsInArrivalOrder() const {
  HOTFIX_RETURN(this);
  Mails mails = IsInit() ? GetAllValues() : Mails();
  // A mail put into the store some other way counts as the last to come.
  const auto arrival = [this](const std::shared_ptr<EmailData>& mail) {
    const auto found = arrival_.find(mail->MailId);
    // The largest value sorts behind every number given out, and the stable sort leaves several
    // such mails in the store's order.
    return found == arrival_.end() ? UINT64_MAX : found->second;
  };
  std::ranges::stable_sort(mails, std::less<>(), arrival);
  return mails;
}

// Replaces the whole store. Only the operator list sets the badge and marks the mails as fetched;
// for other lists the badge is left to the caller.
void EmailModel::LoadMails(const Mails& mails, bool is_operator_list) {
  HOTFIX(this, mails, is_operator_list);
  if (is_operator_list) RedDotManager::Instance().SetPoint(RedDotType::Email, CountUnread(mails));
  std::vector<std::string> keys;
  arrival_.clear();
  for (const auto& mail : mails) {
    keys.push_back(mail->MailId);
    // The counter is not reset with the map, so numbers keep rising across loads. A repeated id
    // keeps its first place: for a, b, a with the counter at 5, a gets 5 and b gets 6, and the
    // counter ends at 8.
    arrival_.try_emplace(mail->MailId, arrivals_++);
  }
  // Keys and mails are matched by position, so both lists have to be of one length and in one
  // order.
  Load(keys, mails);
  if (is_operator_list) is_get_ = true;
}

void EmailModel::AddMails(const Mails& mails) {
  HOTFIX(this, mails);
  if (IsInit()) {
    for (const auto& mail : mails) {
      // Only a mail that the store accepts gets a new arrival number; one it refuses keeps its old
      // place.
      if (Add(mail->MailId, mail) == DataOperateResult::Success) {
        arrival_.insert_or_assign(mail->MailId, arrivals_++);
      }
    }
  } else {
    // Before any list has come, the pushed mails become the store. With true, the badge would be
    // set from them in LoadMails and then raised by the same mails again below, and the operator
    // list would count as fetched.
    LoadMails(mails, false);
  }
  // A repeated unread mail is counted again, as the server counts it.
  RedDotManager::Instance().SetPoint(RedDotType::Email, CountUnread(mails), RedDotManager::kAdd);
  UpDateData.Emit();
}

// Applies a server reply to one mail. False means that the store is not loaded or does not know
// the id; nothing has changed then, and the callers skip their update signal.
bool EmailModel::ApplyState(const std::string& mail_id, int state, bool reward) {
  HOTFIX_RETURN(this, mail_id, state, reward);
  if (!IsInit()) return false;
  const std::shared_ptr<EmailData> mail = GetDataByKey(mail_id);
  if (!mail) return false;
  // Set even for a mail about to be removed, so that others who share this object see its final
  // state.
  mail->State = state;
  mail->IsGetReward = reward;
  if (state == MailState::kDeleted) {
    Remove(mail_id);
    arrival_.erase(mail_id);
  } else {
    UpdateData(mail_id, mail);
  }
  return true;
}

void EmailModel::SCModifyMailStateMessage(const msg::SCModifyMailStateMessage& reply) {
  HOTFIX(this, reply);
  if (reply.getResultCode() != kResultOk) return;
  if (!ApplyState(reply.getMailId(), reply.getState(), reply.getReward())) return;
  // Counted afresh from the whole store instead of lowered by one, so a repeated reply cannot push
  // the badge off. The call also refreshes totalEmailDatas before listeners hear of the change.
  RedDotManager::Instance().SetPoint(RedDotType::Email, GetAllUnReadMail());
  UpDateData.Emit();
}

void EmailModel::SCReceivingAwardsMessage(const msg::SCReceivingAwardsMessage& reply) {
  HOTFIX(this, reply);
  if (reply.getResultCode() != kResultOk) return;
  const std::shared_ptr<EmailData> mail = IsInit() ? GetDataByKey(reply.getMailId()) : nullptr;
  // Shown before the state is applied and whatever comes of that: for a mail that is not in the
  // store, the general text appears.
  TipManager::ShowErrorTip(mail ? ClaimedText(*mail) : Tr("mail_main_panel_desc_004"), 0, false);
  if (!ApplyState(reply.getMailId(), reply.getState(), reply.getReward())) return;
  UpDateData.Emit();
}

void SCMailHandler::Register() {
  HOTFIX(this);
  // Both list messages replace the store; the flag alone tells the operator list from the other.
  On<msg::SCGainMailMessage>([](const auto& list) { Mail().LoadMails(MailsOf(list), false); });
  On<msg::SCGainOperatorMailMessage>(
      [](const auto& list) { Mail().LoadMails(MailsOf(list), true); });
  On<msg::SCNewMailNotifyMessage>([](const auto& push) { Mail().AddMails(MailsOf(push)); });
  On<msg::SCModifyMailStateMessage>(
      [](const auto& reply) { Mail().SCModifyMailStateMessage(reply); });
  On<msg::SCReceivingAwardsMessage>(
      [](const auto& reply) { Mail().SCReceivingAwardsMessage(reply); });
}

namespace {

// Positions of the values within one reward entry. Level and rank are optional, so the length has
// to be checked before they are read.
enum AttachmentField { kKind, kId, kCount, kLevel, kRank };
constexpr size_t kShortEntry = 3;
constexpr size_t kFullEntry = 5;

}  // namespace

// Goods come first, then heroes, troops and artifacts, each group in the order received. A unit
// entry is repeated by its count: a hero entry with a count of 3 gives three elements, and each of
// them still says 3. Entries of fewer than three values and unlisted kinds are dropped.
std::vector<MailAttachment> MailAttachments::Decode(
    const std::vector<std::vector<uint32_t>>& reward) {
  HOTFIX_RETURN(nullptr, reward);
  std::vector<MailAttachment> goods;
  std::vector<MailAttachment> units[3];  // Heroes, troops, artifacts.
  for (const std::vector<uint32_t>& entry : reward) {
    if (entry.size() < kShortEntry) continue;
    MailAttachment each{.kind = static_cast<int>(entry[kKind]),
                        .id = static_cast<int>(entry[kId]),
                        .count = static_cast<int>(entry[kCount])};
    const bool full = entry.size() >= kFullEntry;
    switch (each.kind) {
      case RewardKind::kToken:
      case RewardKind::kItem: goods.push_back(each); break;
      case RewardKind::kAvatar: {
        const auto head = ConfHeadPhoto::Get(each.id);
        // Only head photos of types 1 to 3 are listed; other types and ids missing from the table
        // are left out.
        if (head && head->type >= 1 && head->type <= 3) goods.push_back(each);
        break;
      }
      case RewardKind::kHero:
        // A hero takes level and rank together or not at all, so with four values both keep their
        // defaults. A troop in the same case does take its level, and gets rank 0.
        if (full) {
          each.level = static_cast<int>(entry[kLevel]);
          each.rank = static_cast<int>(entry[kRank]);
        }
        // A count above the int range turns negative in the cast: 3000000000 becomes -1294967296.
        // Passed to insert as it is, that would be read as a huge size; the max makes it zero
        // copies.
        units[0].insert(units[0].end(), std::max(each.count, 0), each);
        break;
      case RewardKind::kTroop:
        if (entry.size() > kLevel) each.level = static_cast<int>(entry[kLevel]);
        each.rank = full ? static_cast<int>(entry[kRank]) : 0;
        units[1].insert(units[1].end(), std::max(each.count, 0), each);
        break;
      case RewardKind::kArtifact:
        each.rank = 0;
        units[2].insert(units[2].end(), std::max(each.count, 0), each);
        break;
      default: break;
    }
  }
  for (auto& list : units) goods.insert(goods.end(), list.begin(), list.end());
  return goods;
}

std::string EmailModel::ClaimedText(const EmailData& mail) {
  HOTFIX_RETURN(nullptr, mail);
  // The reply names nothing, so the toast names what the mail held: each thing once, with its
  // count where it came more than once.
  std::vector<std::string> names;
  const std::vector<MailAttachment> goods = MailAttachments::Decode(mail.Reward);
  for (auto each = goods.begin(); each != goods.end();) {
    const auto same = [&](const MailAttachment& other) {
      return other.kind == each->kind && other.id == each->id;
    };
    // The element matches itself, so the run holds at least one and the loop moves on.
    const auto end = std::find_if_not(each, goods.end(), same);
    const bool unit = each->kind == RewardKind::kHero || each->kind == RewardKind::kTroop ||
                      each->kind == RewardKind::kArtifact;
    // Units were repeated by Decode, so the length of the run is their number: neighbouring
    // entries of 2 and 1 for the same hero give 3, where the count field of the first would say 2.
    const int count = unit ? static_cast<int>(end - each) : each->count;
    // A thing without a look has no name to show and is passed over; if that leaves no names, the
    // general text is returned.
    if (const auto look = RewardLook::Of(each->kind, each->id)) {
      const std::string item =
          count > 1 ? Tr("mail_claimed_reward_count", look->name, NumHelper::WholeNumber(count))
                    : look->name;
      // A long list wraps between its things, never inside a name or before its count.
      names.push_back(KeptWhole(item));
    }
    each = end;
  }
  if (names.empty()) return Tr("mail_main_panel_desc_004");
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return Tr("mail_claimed_rewards_tips", list);
}

// Trims the address and puts the player's uid in place of "{0}"; an address without that mark
// comes back trimmed only.
std::string MailLink(std::string_view url) {
  const std::string trimmed(Trim(url));
  return ReplaceAll(trimmed, "{0}", PlayerModel::Instance().Uid());
}

void EmailModel::GetEmail() {
  HOTFIX(this);
  isGet = true;
}
