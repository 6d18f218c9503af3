// The alliance's tables, and following the server.

#include "alliance/model/alliance_model.h"

#include <algorithm>
#include <memory>

#include "alliance/model/alliance_notification_model.h"
#include "alliance/model/alliance_titan_data.h"
#include "config/config_extend.h"
#include "config/lookups/alliance_rows.h"
#include "config/tables/conf_alliance_flag.h"
#include "config/tables/conf_alliance_label.h"
#include "config/tables/conf_alliance_language.h"
#include "config/tables/conf_game_function.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "engine/base/numeric.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

// These values are compared with the type column of the flag table, so they have to agree with its
// data.
enum FlagType { kBackground = 1, kSymbol = 2 };

AllianceModel::Flags FlagsOf(FlagType type) {
  // An empty table gives an empty list, without the two empty slots. Otherwise three rows of the
  // type give five entries, with null at 0 and 4.
  if (ConfAllianceFlag::array().empty()) return {};
  AllianceModel::Flags flags = {nullptr};
  for (const ConfAllianceFlag& row : ConfAllianceFlag::array()) {
    if (row.type == type) flags.emplace_back(&row);
  }
  flags.emplace_back(nullptr);
  return flags;
}

// -1 for an sn without a row, which matches the empty slot; -2 for a row of the other type.
int IndexIn(const AllianceModel::Flags& flags, int sn) {
  // In the list null, A, B, null the row B is found at 2 and gives 1, as the leading empty slot is
  // not counted. If the table is empty there is no slot to match, and even an unknown sn gives -2.
  const auto found = std::ranges::find(flags, ConfAllianceFlag::Get(sn));
  return (found == flags.end() ? -1 : static_cast<int>(found - flags.begin())) - 1;
}

// The names are the keys that RankHasPermission is asked with, so their spelling, "Recell"
// included, has to stay in step with the permission data. A new enumerator needs its own case
// here.
std::string_view NameOf(AllianceJurisdiction jurisdiction) {
  switch (jurisdiction) {
    using enum AllianceJurisdiction;
    case Leave: return "Leave";
    case AllianceChat: return "AllianceChat";
    case Invite: return "Invite";
    case Kick: return "Kick";
    case Recell: return "Recell";
    case AllianceSetting: return "AllianceSetting";
    case ChangeRank: return "ChangeRank";
    case AllianceActive: return "AllianceActive";
    case Transfer: return "Transfer";
  }
}

std::vector<AllianceInfo> Summaries(const AllianceData::Records<msg::DLeagueInfo>& records) {
  std::vector<AllianceInfo> summaries;
  for (const msg::DLeagueInfo& record : records) summaries.emplace_back().SetAllianceInfo(record);
  return summaries;
}

// For the messages that bring a whole alliance.
void Refill(AllianceData& alliance, const auto& message) {
  // Both clears are needed because the member setter merges, so members of the alliance held
  // before would stay in the list. The info goes in before the members, which take their alliance
  // id from it. A message without info leaves it blank.
  alliance.ClearAllianceInfo();
  if (message.getLeagueInfo()) alliance.SetAllianceInfo(*message.getLeagueInfo());
  alliance.ClearAllianceMemberInfos();
  alliance.SetAllianceMemberInfos(message.getMembers());
}

// The player is in no alliance now. What was known of the last one goes, but for the result of its
// last hunt: that is the player's own, paid already, and its pop-up may yet be waiting to show it.
void Forget(AllianceData& alliance) {
  // Taken as a copy, because Clear() replaces the titan object that holds the result. The new
  // object gets it back afterwards.
  const AllianceTitanResult hunted = alliance.AllianceTitanData().TitanResult();
  alliance.Clear();
  alliance.AllianceTitanData().KeepAllianceTitanResult(hunted);
}

bool IsOnMainScreen() {
  using S = ScreenType;
  return std::ranges::any_of(
      std::array{S::HOME_SCREEN, S::SELECT_GATE, S::SELECT_GATE_S2, S::SELECT_GATE_S3,
                 S::SELECT_GATE_S4, S::SELECT_GATE_S5, S::SCREEN_QUEST},
      &ScreenManager::IsActive);
}

}  // namespace

bool AllianceModel::IsHaveJurisdiction(AllianceJurisdiction jurisdiction) const {
  HOTFIX_RETURN(this, jurisdiction);
  // A player without an alliance has a blank member record and not a null one, so this can be
  // asked at any time.
  return RankHasPermission(static_cast<int>(MyAllianceMemberInfo().Type), NameOf(jurisdiction));
}

AllianceSettings AllianceModel::MySettings() const {
  HOTFIX_RETURN(this);
  const AllianceInfo& info = MyAllianceInfo();
  return {.name = info.Name,
          .desc = info.Desc,
          .bannerBackgroud = info.IconBgId,
          .banner = info.IconId,
          .needRequest = info.Type == AllianceType::InviteOnly,
          .requiredTrophies = info.RequiredTrophies,
          .language = info.LanguageId};
}

std::optional<AllianceInfo> AllianceModel::GetRecommendLeagueInfo() {
  HOTFIX_RETURN(this);
  // With three recommendations the calls return the entries 0, 1 and 2. The fourth call goes back
  // to 0, asks the server for more and returns nothing. An empty list asks on the first call.
  if (next_recommendation_ < RecommendLeagueInfo.size())
    return RecommendLeagueInfo[next_recommendation_++];
  next_recommendation_ = 0;
  CSRecommendLeague();
  return std::nullopt;
}

AllianceLimits AllianceModel::Limits() {
  HOTFIX_RETURN(nullptr);
  // The name, description and trophy entries each hold a pair, the minimum first and the maximum
  // second. at() throws if an entry has fewer than two numbers.
  const std::vector<int> name = ConfigExtend::GetIntegerArr("ALLIANCE_NAME_CHARACTER_NUMBER");
  const std::vector<int> desc =
      ConfigExtend::GetIntegerArr("ALLIANCE_DESCRIPTION_CHARACTER_NUMBER");
  const std::vector<int> trophies = ConfigExtend::GetIntegerArr("ALLIANCE_CUP_SECTION");
  return {.AllianceNameMinLength = name.at(0),
          .AllianceNameMaxLength = name.at(1),
          .AllianceDescMinLength = desc.at(0),
          .AllianceDescMaxLength = desc.at(1),
          .AllianceLabelMaxLength = ConfigExtend::GetInteger("ALLIANCE_LABELS_SELECTED_MAX_NUMBER"),
          .RequiredMinTrophies = trophies.at(0),
          .RequiredMaxTrophies = trophies.at(1),
          .RequiredUnitTrophies = ConfigExtend::GetInteger("ALLIANCE_CUP_SECTION_UNIT"),
          .AllianceMessageMaxLength = ConfigExtend::GetInteger("ALLIANCE_NOTICE_CHARACTER_NUMBER")};
}

AllianceModel::Flags AllianceModel::AllianceIconBgList() {
  HOTFIX_RETURN(nullptr);
  return FlagsOf(kBackground);
}

AllianceModel::Flags AllianceModel::AllianceIconList() {
  HOTFIX_RETURN(nullptr);
  return FlagsOf(kSymbol);
}

int AllianceModel::GetAllianceIconBgIndex(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  return IndexIn(AllianceIconBgList(), sn);
}

int AllianceModel::GetAllianceIconIndex(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  return IndexIn(AllianceIconList(), sn);
}

// Gives the position in the table and not the sn, or -1 when no row matches. This list has no
// empty slots, so nothing is subtracted as it is for the flags.
int AllianceModel::GetAllianceLanguageIndex(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  int index = 0;
  for (const ConfAllianceLanguage& row : ConfAllianceLanguage::array()) {
    if (row.sn == sn) return index;
    ++index;
  }
  return -1;
}

Ptr<const ConfAllianceLabel> AllianceModel::GetConfAllianceLabel(int index) {
  HOTFIX_RETURN(nullptr, index);
  const auto& labels = ConfAllianceLabel::array();
  // std::ssize is signed, which keeps the comparison with an int free of unsigned conversion. An
  // index out of range gives null.
  return index >= 0 && index < std::ssize(labels) ? &labels[index] : nullptr;
}

std::vector<int> AllianceModel::GetAllianceLabelIds(const std::vector<int>& indexes) {
  HOTFIX_RETURN(nullptr, indexes);
  std::vector<int> ids;
  for (const int index : indexes) {
    // Indexes without a label are left out, so the result can be shorter than the input.
    if (const auto label = GetConfAllianceLabel(index)) ids.push_back(label->sn);
  }
  return ids;
}

std::string AllianceModel::GetAllianceTypeString(AllianceType type) {
  HOTFIX_RETURN(nullptr, type);
  // Any type other than InviteOnly gets the text for an open alliance.
  return Tr(type == AllianceType::InviteOnly ? "alliance_panel_invite_only_desc_001"
                                             : "alliance_panel_open_desc_001");
}

int AllianceModel::GetOpenAllianceNeedLevel() {
  HOTFIX_RETURN(nullptr);
  const auto function = ConfGameFunction::Get("alliance");
  // Without a row for the alliance function, level 1 is enough.
  return function ? function->needLevel : 1;
}

bool AllianceModel::IsOpenAlliance() {
  HOTFIX_RETURN(nullptr);
  // The needed level itself counts: at a need of 10, a level 10 player is let in.
  return PlayerFacts::Instance().level() >= GetOpenAllianceNeedLevel();
}

int AllianceModel::GetAllianceCreateCost() {
  HOTFIX_RETURN(nullptr);
  // The cost is stored as text, and text that is not a number gives 0.
  return ParseNumber<int>(ConfigExtend::GetString("ALLIANCE_CREATE_COST")).value_or(0);
}

// Replaces everything known of the player's alliance, where SCLeagueUpdate merges changes into it.
void AllianceModel::SCLeagueInit(const msg::SCLeagueInit& push) {
  HOTFIX(this, push);
  has_league_ = push.getHasLeague();
  if (has_league_) {
    Refill(mine_, push);
    // Refill does not touch the requests, and their setter merges, so old ones have to be cleared
    // first.
    mine_.ClearAllianceMemberRequestInfos();
    mine_.SetAllianceMemberRequestInfos(push.getRequests());
    mine_.SetAllianceTitanData(push.getBossInfo().Get());
  } else {
    Forget(mine_);
  }
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_LOGIN_GAME);
  // Sent with or without an alliance, and after the data is in place, so that listeners read the
  // new state.
  Notify(ApplicationCMD::ALLIANCE_REFRESH, push);
  Notify(ApplicationCMD::ALLIANCE_INIT);
}

void AllianceModel::SCLeagueUpdate(const msg::SCLeagueUpdate& push) {
  HOTFIX(this, push);
  const msg::DLeagueUpdateInfo& update = *push.getUpdateInfo();
  has_league_ = update.getHasLeague();
  if (has_league_) {
    if (update.getLeagueInfo()) mine_.SetAllianceInfo(*update.getLeagueInfo());
    // Added and changed members take the same path, since the setter does both. Removals follow,
    // so an id that is both added and removed in one update ends up gone. The requests below keep
    // the same order.
    mine_.SetAllianceMemberInfos(update.getMemberAdd());
    mine_.SetAllianceMemberInfos(update.getMemberMod());
    mine_.RemoveAllianceMemberInfos(update.getMemberDel());
    mine_.SetAllianceMemberRequestInfos(update.getRequestAdd());
    mine_.RemoveAllianceMemberRequestInfos(update.getRequestDel());
    // An update without boss info leaves the titan as it stands.
    if (update.getBossInfo()) mine_.SetAllianceTitanData(update.getBossInfo().Get());
    if (update.getNeedUpdateOnline()) {
      // The whole set is replaced, so an empty list with the flag set leaves nobody online.
      // Without the flag the last set is kept.
      AllianceMemberOnlineStatus = {update.getOnlineMember().begin(),
                                    update.getOnlineMember().end()};
    }
    // Sent only while the player is in an alliance, unlike ALLIANCE_REFRESH below, which goes out
    // in both cases.
    Notify(ApplicationCMD::ALLIANCE_UPDATE, push);
  } else {
    Forget(mine_);
  }
  Notify(ApplicationCMD::ALLIANCE_REFRESH, push);
}

void AllianceModel::SCLeagueNotice(const msg::SCLeagueNotice& notice) {
  HOTFIX(nullptr, notice);
  const auto type = static_cast<AllianceNotice>(notice.getType());
  if (type == AllianceNotice::kBoardMessage) {
    // A board message sets its own dot and marks the board unread. It never becomes a pop-up.
    RedDotManager::Instance().SetPoint(RedDotType::AllianceMeeageChat, 1);
    return AllianceNotificationModel::MarkBoardUnread();
  }
  // Shown at once over the window that it is about, else when the player is idle.
  int shown_over = 0;
  // On other screens shown_over stays 0, so the join and leave events are not sent and the notice
  // goes to the queue.
  if (IsOnMainScreen()) {
    switch (type) {
      case AllianceNotice::kAccepted:
        DataCollectionManager::Instance().AllianceDataCollection();
        Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
        Notify(ApplicationCMD::ALLIANCE_JOIN_COMPLETE, notice);
        shown_over = WindowType::Window_AllianceInfo;
        break;
      case AllianceNotice::kRemoved:
        Notify(ApplicationCMD::ALLIANCE_LEAVE, notice);
        shown_over = WindowType::Window_Alliance;
        break;
      case AllianceNotice::kLeaderRecalled:
      case AllianceNotice::kLeftWar: shown_over = WindowType::Window_Alliance; break;
      // Other types have no window of their own and are queued.
      default: break;
    }
  }
  // An acceptance is shown at once while Window_AllianceInfo is the current window, and is queued
  // under any other. The test for 0 keeps "no window" from being compared at all.
  if (shown_over != 0 && WindowManager::CurrentWindow() == shown_over) {
    return AllianceNotificationModel::ShowAllianceTwiceNotarize(notice);
  }
  MessageQueueManager::Instance().AddMessage(MessageQueueType::AllianceJoin, true,
                                             Payload::List{notice});
}

void AllianceModel::SCLeagueSearch(const msg::SCLeagueSearch& reply) {
  HOTFIX(this, reply);
  // The list is replaced as a whole, so a search without hits empties it.
  SearchAllianceInfoList = Summaries(reply.getLeagueInfo());
  Notify(ApplicationCMD::ALLIANCE_SEARCH, reply);
}

void AllianceModel::SCGetLeagueInfo(const msg::SCGetLeagueInfo& reply) {
  HOTFIX(this, reply);
  // This is the alliance last looked at, so the player's own data and badges are not touched.
  Refill(other_, reply);
  Notify(ApplicationCMD::GET_ALLIANCE_INFO, reply);
}

void AllianceModel::SCRecommendLeague(const msg::SCRecommendLeague& reply) {
  HOTFIX(this, reply);
  // An empty reply keeps the old list but still sends ALLIANCE_RECOMMEND.
  if (!reply.getLeagueInfos().empty()) {
    RecommendLeagueInfo = Summaries(reply.getLeagueInfos());
    // exchange returns the old value, so the first reply with entries finds false and queues the
    // pop-up, and returns without the event. Later ones find true and just send the event.
    if (!std::exchange(was_recommended_before_, true)) {
      MessageQueueManager::Instance().AddMessage(MessageQueueType::AllianceRecommend, true);
      return OfferRecommendationsWhenIdle();
    }
  }
  Notify(ApplicationCMD::ALLIANCE_RECOMMEND);
}

// The queue looks for its next pop-up as a pop-up closes. Recommendations that came while the
// player was busy, at a level-up behind a window or in a battle, wait only until the city is clear
// again.
void AllianceModel::OfferRecommendationsWhenIdle() {
  HOTFIX(this);
  // Ends an earlier watch, so that two never run side by side.
  waiting_to_recommend_.End();
  // Starts as true so that an idle first frame does not count as having just become idle. It is
  // shared because it has to outlive this call and be kept between frames.
  auto was_idle = std::make_shared<bool>(true);
  RunTimer::Instance().OnUpdate.Add(waiting_to_recommend_, [this, was_idle] {
    MessageQueueManager& queue = MessageQueueManager::Instance();
    // The watch has done its work once the message has left the queue or its window is open.
    if (!queue.IsContainKey(MessageQueueType::AllianceRecommend) ||
        WindowManager::IsOpen(WindowType::Window_AllianceRecommend)) {
      return waiting_to_recommend_.End();
    }
    const bool idle = !IsGuideRunning() && ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
                      WindowManager::CurrentWindow() == WindowNavigator::kNone;
    // Fires on the change from busy to idle. For the frames idle, busy, idle, idle the queue is
    // checked once, on the third: the second stored false, the third finds it and stores true, and
    // the fourth finds true. If the message is still queued, the watch goes on to the next such
    // change.
    if (idle && !std::exchange(*was_idle, idle)) return queue.CheckMessageQueue(0);
    *was_idle = idle;
  });
}
