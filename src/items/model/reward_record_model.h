// The history of the player's rewards, as the server last gave it.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class RewardRecordModel final : public Singleton<RewardRecordModel> {
 public:
  using Record = std::shared_ptr<const msg::DRewardRecord>;

  // Asks for the history; ApplicationCMD::SCRewardRecord, with the message, tells of the answer.
  void CSRewardRecord();
  void SCRewardRecord(const msg::SCRewardRecord& message);

  // The events in which something was gained, newest first.
  const std::vector<Record>& GetRewardRecords() const { return m_DRewardRecords; }

 private:
  std::vector<Record> m_DRewardRecords;
};
