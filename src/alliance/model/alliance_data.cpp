/*
 * Holds one alliance's info, members, join requests and titan state, and merges server records
 * into them by human id. The getters return sorted copies, while self_ and leader_ share their
 * objects with members_ once the records have come, so an update in place shows through all of
 * them. SetAllianceInfo has to run before the member and titan setters, because they pass on
 * info_.Id. Changes to requests, unread chat or the player's own record end in
 * SetMemberRequestRedDot, which works out the badges afresh.
 */
#include "alliance/model/alliance_data.h"

#include <algorithm>

#include "core/log_util.h"
#include "core/notification_manager.h"
#include "protocol/battle_result.pb.h"
#include "protocol/league.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/badges/red_dot.h"

AllianceData::AllianceData(bool isMySelf) : IsMySelf(isMySelf) {
  // Another player's alliance must not react to the chat count, or it would write the same badges
  // from its own data.
  if (IsMySelf)
    Listen<int>(ApplicationCMD::ALLIANCE_CHAT_RED, {this, &AllianceData::SetAllianceChatRedDot});
}

void AllianceData::Clear() {
  HOTFIX(this);
  if (!IsMySelf) return;
  ClearAllianceInfo();
  ClearAllianceMemberInfos();
  requests_.clear();
  // Blank objects and not null, because SetMemberRequestRedDot below and the model's accessors
  // dereference these pointers untested. Anyone still holding the old member keeps it unchanged.
  self_ = std::make_shared<AllianceMemberInfo>();
  leader_ = std::make_shared<AllianceMemberInfo>();
  unread_chat_ = 0;
  // Drops the last hunt's result too, so a caller that still needs it has to copy it first.
  titan_ = std::make_unique<::AllianceTitanData>(*this);
  RedDotManager::Instance().SetPoint(RedDotType::AllianceMeeageChat, 0);
  // Comes last, as it reads the requests, the rank and the chat counts reset above.
  SetMemberRequestRedDot();
}

AllianceData::Member AllianceData::AllianceSelfInfo() const {
  HOTFIX_RETURN(this);
  if (IsMySelf) return self_;
  LogUtil::LogError("Not their own alliance!");
  return nullptr;
}

// Not const, because it also writes the officer counts into info_. They are as fresh as the last
// call of this method, since the member setters leave them alone.
std::vector<AllianceData::Member> AllianceData::GetAllianceMemberInfos() {
  HOTFIX_RETURN(this);
  std::vector<Member> sorted;
  for (const auto& [id, member] : members_) sorted.push_back(member);
  std::ranges::stable_sort(sorted, [](const Member& a, const Member& b) {
    // Trophies are compared with the sides swapped, which puts the higher number first, and join
    // times the usual way. Members with (trophies, joined) of (300, 20), (300, 10) and (500, 30)
    // come out as 500, then 300 joined at 10, then 300 joined at 20.
    return std::tie(b->Trophies, a->JoinTime) < std::tie(a->Trophies, b->JoinTime);
  });
  const auto count = [&](AllianceMemberType rank) {
    return static_cast<int>(std::ranges::count(sorted, rank, &AllianceMemberInfo::Type));
  };
  info_.CurLeaderNum = count(AllianceMemberType::Leader);
  info_.CurCoLeaderNum = count(AllianceMemberType::CoLeader);
  info_.CurElderNum = count(AllianceMemberType::Elder);
  return sorted;
}

void AllianceData::SetAllianceMemberInfos(const Records<msg::DLeagueMember>& members) {
  HOTFIX(this, members);
  for (const msg::DLeagueMember& record : members) {
    // A new id creates a null slot that the next line fills. A known id keeps its object, so
    // pointers held elsewhere see the new values.
    Member& member = members_[record.getHumanId()];
    if (!member) member = std::make_shared<AllianceMemberInfo>();
    member->SetAllianceMemberInfo(info_.Id, record);
    if (member->IsLeader()) leader_ = member;
    if (IsMySelf && member->IsMySelf()) {
      self_ = member;
      // The player's rank decides whether join requests count in the badge, so a change of rank
      // needs a new total.
      SetMemberRequestRedDot();
    }
  }
}

void AllianceData::RemoveAllianceMemberInfos(const Ids& ids) {
  HOTFIX(this, ids);
  if (!IsMySelf) return;
  for (const int64_t id : ids) members_.erase(id);
}

std::vector<AllianceMemberRequestInfo> AllianceData::GetAllianceMemberRequestInfos() const {
  HOTFIX_RETURN(this);
  std::vector<AllianceMemberRequestInfo> sorted;
  for (const auto& [id, request] : requests_) sorted.push_back(request);
  std::ranges::stable_sort(sorted, {}, &AllianceMemberRequestInfo::RequestTime);
  return sorted;
}

void AllianceData::SetAllianceMemberRequestInfos(const Records<msg::DLeagueRequest>& requests) {
  HOTFIX(this, requests);
  for (const msg::DLeagueRequest& request : requests) {
    // A repeated id overwrites its entry, so the request count does not grow.
    requests_[request.getHumanId()].SetAllianceMemberRequestInfo(request);
  }
  SetMemberRequestRedDot();
}

void AllianceData::RemoveAllianceMemberRequestInfos(const Ids& ids) {
  HOTFIX(this, ids);
  for (const int64_t id : ids) requests_.erase(id);
  SetMemberRequestRedDot();
}

void AllianceData::ClearAllianceMemberRequestInfos() {
  HOTFIX(this);
  requests_.clear();
  SetMemberRequestRedDot();
}

void AllianceData::SetAllianceChatRedDot(int count) {
  HOTFIX(this, count);
  unread_chat_ = count;
  SetMemberRequestRedDot();
}

void AllianceData::SetMemberRequestRedDot() const {
  HOTFIX(this);
  RedDotManager& dots = RedDotManager::Instance();
  // With a board point of 1, 4 unread chats and 3 requests, unread is 5. The Alliance badge is
  // then 8 for an officer and 5 for others, and AllianceChat is 5 for both.
  const int unread = dots.GetPoint(RedDotType::AllianceMeeageChat) + unread_chat_;
  dots.SetPoint(RedDotType::Alliance, unread + (self_->IsOfficer() ? GetMemberRequestCount() : 0));
  dots.SetPoint(RedDotType::AllianceChat, unread);
}

void AllianceData::SetAllianceInfo(const msg::DLeagueInfo& info) {
  HOTFIX(this, info);
  info_.SetAllianceInfo(info);
}

void AllianceData::ClearAllianceInfo() {
  HOTFIX(this);
  info_.Clear();
}

void AllianceData::ClearAllianceMemberInfos() {
  HOTFIX(this);
  members_.clear();
}

void AllianceData::SetAllianceTitanData(const msg::DLeagueBoss* leagueBoss) {
  HOTFIX(this, leagueBoss);
  titan_->SetAllianceTitanData(info_.Id, leagueBoss);
}

void AllianceData::SetAllianceTitanBattleResult(const msg::SCBattleResult& result) {
  HOTFIX(this, result);
  titan_->SetAllianceTitanBattleResult(result);
}

void AllianceData::SetAllianceTitanResult(const msg::SCLeagueBossResultMsg& result) {
  HOTFIX(this, result);
  titan_->SetAllianceTitanResult(result);
}

void AllianceData::ClearAllianceTitanResult() {
  HOTFIX(this);
  titan_->ClearAllianceTitanResult();
}
