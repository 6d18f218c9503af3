// The player's mailbox, keyed by mail id, and the requests that read, delete and claim one mail.
// SCMailHandler applies the lists, the pushes and the replies; the open mail window follows
// UpDateData.
#pragma once

#include <memory>
#include <string>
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
  void GetEmail() { isGet = true; }
  bool IsGet() const { return is_get_; }

  using Mails = std::vector<std::shared_ptr<EmailData>>;

  // A list replaces the whole store; the operator's also sets the badge.
  void LoadMails(const Mails& mails, bool is_operator_list);
  void AddMails(const Mails& mails);
  void SCModifyMailStateMessage(const msg::SCModifyMailStateMessage& reply);
  void SCReceivingAwardsMessage(const msg::SCReceivingAwardsMessage& reply);

  // After a push, a change of state and a claim.
  Signal<> UpDateData;
  std::vector<std::shared_ptr<EmailData>> totalEmailDatas;  // What the last count went over.
  bool isGet = false;

 private:
  // Takes the state of a reply for one mail; false when there is no such mail.
  bool ApplyState(const std::string& mail_id, int state, bool reward);

  bool is_get_ = false;
};

class SCMailHandler final : public IMessageHandler {
 public:
  void Register() override;
  // Registered for no message.
  void OnSCReadMailMessage() {}
};
