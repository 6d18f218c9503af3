// One alliance with all that the client knows of it. The player's own also keeps the badges.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <map>

#include "alliance/model/alliance_records.h"
#include "alliance/model/alliance_titan_data.h"
#include "alliance/war/model/alliance_war_data.h"
#include "engine/base/lifetime.h"

class AllianceData final : public Object {
 public:
  using Member = std::shared_ptr<AllianceMemberInfo>;
  using Ids = google::protobuf::RepeatedField<int64_t>;
  template <class Record>
  using Records = google::protobuf::RepeatedPtrField<Record>;

  explicit AllianceData(bool isMySelf);

  // For when the player has left. It does nothing to another's alliance.
  void Clear();

  const ::AllianceInfo& AllianceInfo() const { return info_; }
  void SetAllianceInfo(const msg::DLeagueInfo& info);
  void ClearAllianceInfo();

  // Blank until their records come. Asking another's alliance for oneself is an error.
  Member AllianceSelfInfo() const;
  const Member& AllianceLeaderInfo() const { return leader_; }
  const std::map<int64_t, Member>& AllianceMemberInfoDict() const { return members_; }
  // The most trophies first, then the earliest to join. It also counts the officers.
  std::vector<Member> GetAllianceMemberInfos();
  // Adds, or updates in place.
  void SetAllianceMemberInfos(const Records<msg::DLeagueMember>& members);
  void RemoveAllianceMemberInfos(const Ids& ids);
  void ClearAllianceMemberInfos();

  // The oldest first.
  std::vector<AllianceMemberRequestInfo> GetAllianceMemberRequestInfos() const;
  int GetMemberRequestCount() const { return static_cast<int>(requests_.size()); }
  void SetAllianceMemberRequestInfos(const Records<msg::DLeagueRequest>& requests);
  void RemoveAllianceMemberRequestInfos(const Ids& ids);
  void ClearAllianceMemberRequestInfos();

  ::AllianceTitanData& AllianceTitanData() { return *titan_; }
  void SetAllianceTitanData(const msg::DLeagueBoss* leagueBoss);
  void SetAllianceTitanBattleResult(const msg::SCBattleResult& result);
  void SetAllianceTitanResult(const msg::SCLeagueBossResultMsg& result);
  void ClearAllianceTitanResult();

  ::AllianceWarData& AllinaceWarData() { return *war_; }
  const ::AllianceWarData& AllinaceWarData() const { return *war_; }

  void SetAllianceChatRedDot(int count);
  void SetMemberRequestRedDot() const;

  const bool IsMySelf;

 private:
  ::AllianceInfo info_;
  Member self_ = std::make_shared<AllianceMemberInfo>();
  Member leader_ = std::make_shared<AllianceMemberInfo>();
  std::map<int64_t, Member> members_;
  std::map<int64_t, AllianceMemberRequestInfo> requests_;
  std::unique_ptr<::AllianceTitanData> titan_ = std::make_unique<::AllianceTitanData>(*this);
  std::unique_ptr<::AllianceWarData> war_ = std::make_unique<::AllianceWarData>(*this);
  int unread_chat_ = 0;
};
