// The player's mailbox, keyed by mail id, and the requests that read, delete and claim one mail.
// SCMailHandler applies the lists, the pushes and the replies; the open mail window follows
// UpDateData.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data_dictionary.h"
#include "core/singleton.h"
#include "engine/base/signal.h"
#include "net/message_handler.h"
#include "protocol/messages_fwd.h"

// What a mail's state says.
struct MailState {
  static constexpr int kUnread = 0;
  static constexpr int kRead = 1;
  static constexpr int kDeleted = 2;
};

struct EmailData {
  // Sub-type of a mail that announces an update.
  static constexpr int kUpdateMail = 4;

  void InitData(const msg::DMailMessageInfo& info);
  bool HasReward() const { return !Reward.empty(); }

  std::string MailId;
  int64_t CreateTime = 0;    // Unix milliseconds.
  int64_t InvalidTimer = 0;  // When it expires, likewise.
  int State = MailState::kUnread;
  int MailType = 0;  // Only ever sent back.
  std::string Title;
  std::string Content;
  std::string Url;
  std::vector<std::vector<uint32_t>> Reward;  // Kind, id, count, then level and rank or grade.
  std::string UpdateUrl;
  bool IsGetReward = false;
  int MailSubType = 0;
  std::string SenderDesc;  // Localised.
};

class EmailModel final : public SimpleSingleton<EmailModel>,
                         public DataDictionary<std::string, std::shared_ptr<EmailData>> {
 public:
  static void CSModifyMailStateMessage(int mailtype, const std::string& mailid, int state);
  static void CSReceivingAwardsMessage(int mailType, const std::string& mailID);
  static void GetOperationMail();

  int GetAllUnReadMail();
  void GetEmail();
  bool IsGet() const { return is_get_; }
  void SetIsGet(bool value) { is_get_ = value; }

  using Mails = std::vector<std::shared_ptr<EmailData>>;

  // A list replaces the whole store; the operator's also sets the badge.
  void LoadMails(const Mails& mails, bool is_operator_list);
  void AddMails(const Mails& mails);
  void SCModifyMailStateMessage(const msg::SCModifyMailStateMessage& reply);
  void SCReceivingAwardsMessage(const msg::SCReceivingAwardsMessage& reply);
  // What the toast of a claim says: the mail's attachments by name, "Claimed: Gems x200, Isolde".
  static std::string ClaimedText(const EmailData& mail);

  // The mails in the order in which they came. The store moves a mail whose state changes to the
  // end of its values, which would move it among the mails sent at the same moment.
  Mails GetMailsInArrivalOrder() const;

  // After a push, a change of state and a claim.
  Signal<> UpDateData;
  std::vector<std::shared_ptr<EmailData>> totalEmailDatas;  // What the last count went over.
  bool isGet = false;

 private:
  // Takes the state of a reply for one mail; false when there is no such mail.
  bool ApplyState(const std::string& mail_id, int state, bool reward);

  bool is_get_ = false;
  std::unordered_map<std::string, uint64_t> arrival_;  // By mail id; a list starts it afresh.
  uint64_t arrivals_ = 0;
};

class SCMailHandler final : public IMessageHandler {
 public:
  void Register() override;
  // Registered for no message.
  void OnSCReadMailMessage() {}
};

// What the attachments of a mail are, by kind, in the order in which they are shown.
struct MailAttachment {
  int kind = 0;  // RewardKind.
  int id = 0;
  int count = 0;
  int level = 1;  // Heroes and troops.
  int rank = 1;   // A hero's rank, or a troop's grade; 0 for a troop without one.
};

struct MailAttachments {
  // Resources, items and avatar pieces first, then heroes, troops and artifacts, each unit once
  // for each of its count. An entry of an unknown kind, or of an avatar without its row, is left
  // out, and so is one too short to say what it is.
  static std::vector<MailAttachment> Decode(const std::vector<std::vector<uint32_t>>& reward);
};

// A mail's link, ready for the browser: trimmed, with "{0}" as the player's id. Empty for none.
std::string MailLink(std::string_view url);
